#include "common/askcopies.h"

#include "common/sharedstate.h"
#include "common/ui.h"

#include <algorithm>

bool AskCopies(bool sheetpop)
{
    if (!sheetpop)
        return true;
    const std::optional<int> copies = ui().askCopies(Shared().PrintCopies);
    if (!copies)
        return false;
    Shared().PrintCopies = std::clamp(*copies, 1, 100);
    return true;
}
