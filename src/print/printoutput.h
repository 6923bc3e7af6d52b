// Where printed documents go: the program's printer (the default printer), a print preview the
// office can switch on, or numbered PDF files in a folder given by `--print-to-pdf DIR` or by
// the environment variable DAVIVEDO_PRINT_TO_PDF.
#pragma once
#include "print/displaylist.h"

#include <QString>

// The folder every print of this run goes to as PDF files; empty when printing on paper.
QString PrintToPdfFolder();
// Set by the command line; an empty text goes back to the environment's choice.
void SetPrintToPdfFolder(const QString &folder);
// The registry switch of the print preview ("PrintPreview" in the settings key).
bool PrintPreviewOn();

// Writes the document as one PDF file: its pages once per copy, the report title as the PDF's
// title. False (with the reason) when the file cannot be written.
bool WritePdf(const DisplayList &list, const QString &path, QString *error);
// The next free "NNN-<document>.pdf" of the folder.
QString NextPdfPath(const QString &folder, const QString &document);

// Sends a built document where this run's prints go. Reports failures through the Ui and
// answers whether the document was printed.
bool OutputDocument(const DisplayList &list);
