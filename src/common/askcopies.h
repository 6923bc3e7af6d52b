// The copies prompt before a print.
#pragma once

// When `sheetpop` is on, asks for the number of copies starting at PrintCopies (1 to 100):
// OK sets PrintCopies and answers true, Cancel answers false and leaves it. When it is off,
// answers true and leaves PrintCopies as the caller set it.
bool AskCopies(bool sheetpop);
