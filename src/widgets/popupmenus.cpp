/*
 * Each menu is a provider function kept in a function-local static and asked anew on every call.
 * Setting a provider again replaces the old one, and an empty provider makes the menu read
 * nullptr.
 */
#include "widgets/popupmenus.h"

namespace {
std::function<QMenu *()> &editorProvider()
{
    static std::function<QMenu *()> current;
    return current;
}

std::function<QMenu *()> &mainProvider()
{
    static std::function<QMenu *()> current;
    return current;
}
}  // namespace

void SetEditorPopupMenu(std::function<QMenu *()> menu) { editorProvider() = std::move(menu); }

QMenu *EditorPopupMenu() { return editorProvider() ? editorProvider()() : nullptr; }

void SetMainPopupMenu(std::function<QMenu *()> menu) { mainProvider() = std::move(menu); }

QMenu *MainPopupMenu() { return mainProvider() ? mainProvider()() : nullptr; }
