/*
 * Passes the copy count through unchanged unless prompting is on; then it asks the Ui port and
 * keeps the answer within bounds.
 */
#include "common/askcopies.h"

#include "common/ui.h"

#include <algorithm>

std::optional<int> AskCopies(bool sheetpop, int copies)
{
    if (!sheetpop)
        return copies;
    const std::optional<int> chosen = ui().askCopies(copies);
    if (!chosen)
        return std::nullopt;
    // A typed 0 becomes 1 and 250 becomes 100.
    return std::clamp(*chosen, 1, 100);
}
