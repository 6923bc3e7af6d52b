// Where printed documents go: the printer the office chose in "프린터설정" (the system's default
// printer until then), a PDF file the person names (when no printer is installed, or when the
// office chose PDF files), or numbered PDF files in a folder given by `--print-to-pdf DIR` or by
// the environment variable DAVIVEDO_PRINT_TO_PDF. With the office's print preview switched on,
// a print to the printer or to a PDF file the person names shows the preview first.
#pragma once
#include "print/displaylist.h"

#include <QList>
#include <QString>
#include <functional>

struct DocumentRequest;

// The folder every print of this run goes to as PDF files; empty when printing on paper.
QString PrintToPdfFolder();
// Set by the command line; an empty text goes back to the environment's choice.
void SetPrintToPdfFolder(const QString &folder);
// The registry switch of the print preview ("PrintPreview" in the settings key).
bool PrintPreviewOn();

// Writes the documents as one PDF file: the pages of each once per copy, the first one's report
// title as the PDF's title, a text layer that is the text drawn. False (with the reason) when
// the file cannot be written.
bool WritePdf(const QList<DisplayList> &lists, const QString &path, QString *error);
bool WritePdf(const DisplayList &list, const QString &path, QString *error);
// The next free "NNN-<document>.pdf" of the folder.
QString NextPdfPath(const QString &folder, const QString &document);
// The file a PDF of this document is first proposed as: its Korean name (PdfFileName) in the
// folder a PDF was last saved in, the user's documents folder the first time.
QString ProposedPdfPath(const DisplayList &list);
// A PDF file name as the person typed it, with ".pdf" added when it has no such ending.
QString WithPdfSuffix(const QString &path);
// The title of the document's preview window: "미리보기 - " and the form's Korean caption.
QString PreviewTitle(const DisplayList &list);
// A file name for the document from its title and the contract: "아파트매매계약서 김매도-이매수
// 2001.03.09.pdf"; characters a file name cannot hold are left out.
QString PdfFileName(const DisplayList &list);

// Documents printed while one is open belong together (a contract and its cover): when they go
// to a PDF file that the person names, they go into one file, named once.
class PrintBatch
{
public:
    PrintBatch();
    ~PrintBatch();
    PrintBatch(const PrintBatch &) = delete;
    PrintBatch &operator=(const PrintBatch &) = delete;

    QString path;              // the PDF file of the batch, once named
    QList<DisplayList> lists;  // what it holds
    // The person cancelled the PDF file of the batch (closed the preview or the file dialog, or
    // declined to save): the documents meant to join it are not offered either.
    bool cancelled = false;
private:
    PrintBatch *m_outer;
};

// Sends a built document where this run's prints go. Reports failures through the Ui and
// answers whether the document was printed.
bool OutputDocument(const DisplayList &list);
// Builds a document's pages and sends them there; a build that fails (false, with the reason)
// is reported through the Ui and nothing prints. Answers whether the document was printed.
using DocumentBuilder = std::function<bool(DisplayList *list, QString *error)>;
bool BuildAndOutputDocument(const DocumentBuilder &build);
// The same for a document of the report engine.
bool BuildAndOutputDocument(const DocumentRequest &request);
