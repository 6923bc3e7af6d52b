// The forms the office program's command line takes. Anything else is refused with the usage
// text (exit status 2) rather than taken for a plain start: a scheduled "--backup now" that
// opened the window instead would back nothing up without a word.
#pragma once
#include <QString>
#include <QStringList>

// The usage text, in Korean.
QString CommandLineUsage();
// Whether the arguments (without the program's name, Qt's own options already taken out) are
// one of the forms: none; --backup; --copy-data-to <server>; --print <table> <Recno>;
// --edit <table> <Recno>; --edit <table> new <editor>; each with --print-to-pdf <folder> but
// --backup and --copy-data-to.
bool IsKnownCommandLine(const QStringList &arguments);
