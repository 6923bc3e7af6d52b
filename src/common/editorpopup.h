// The entry forms' context menu: the main window's shared pop-up menu, handed over by the main
// window at start-up so that no form needs to know the main window.
#pragma once
#include <functional>

class QMenu;

void SetEditorPopupMenu(std::function<QMenu *()> provider);
// The menu, or nullptr when no main window has handed one over.
QMenu *EditorPopupMenu();
