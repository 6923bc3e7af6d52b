// The main window's pop-up menus, handed over by the main window at start-up so that no form
// needs to know the main window: the entry forms' context menu and the one the contract list
// shares with the main window.
#pragma once
#include <functional>

class QMenu;

void SetEditorPopupMenu(std::function<QMenu *()> provider);
// The menu, or nullptr when no main window has handed one over.
QMenu *EditorPopupMenu();

void SetMainPopupMenu(std::function<QMenu *()> provider);
// The menu, or nullptr when no main window has handed one over.
QMenu *MainPopupMenu();
