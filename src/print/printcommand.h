// The print options of the command line:
//   --print-to-pdf DIR        every print of the run goes to numbered PDF files in DIR;
//   --print <table> <Recno>   prints the stored document of that row as its list would choose it,
//                             with the office's settings and copies, then ends the program.
#pragma once
#include <QStringList>
#include <optional>

// Takes the print options; answers the exit status when the program has done its work (a
// scripted print), nothing when it should start as usual.
std::optional<int> RunPrintCommandLine(const QStringList &arguments);
