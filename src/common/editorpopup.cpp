/*
 * Keeps one provider in a function-local static; each request calls it afresh, and an unset
 * provider yields nullptr.
 */
#include "common/editorpopup.h"

namespace {
std::function<QMenu *()> &provider()
{
    static std::function<QMenu *()> current;
    return current;
}
}  // namespace

void SetEditorPopupMenu(std::function<QMenu *()> menu) { provider() = std::move(menu); }

QMenu *EditorPopupMenu() { return provider() ? provider()() : nullptr; }
