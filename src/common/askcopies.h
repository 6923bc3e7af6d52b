// The copies prompt before a print.
#pragma once
#include <optional>

// The copies of a print: when `sheetpop` is on, asks for them starting at `copies` and answers
// the number chosen (1 to 100), or nothing when cancelled; when it is off, answers `copies`.
std::optional<int> AskCopies(bool sheetpop, int copies);
