#include "print/printoutput.h"

#include "common/inistore.h"
#include "common/ui.h"
#include "print/dialogfolders.h"
#include "print/pdftextlayer.h"
#include "print/programprinter.h"
#include "print/reportengine.h"

#include <QApplication>
#include <QBuffer>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

static QString &pdfFolderOverride()
{
    static QString folder;
    return folder;
}

QString PrintToPdfFolder()
{
    if (!pdfFolderOverride().isEmpty())
        return pdfFolderOverride();
    return QString::fromLocal8Bit(qgetenv("DAVIVEDO_PRINT_TO_PDF"));
}

void SetPrintToPdfFolder(const QString &folder) { pdfFolderOverride() = folder; }

bool PrintPreviewOn()
{
    Registry().reload();
    return Registry().boolValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("PrintPreview"), false);
}

// Paints every page of each document once per copy; the device starts on the first page.
static bool paintCopies(QPagedPaintDevice &device, const QList<const DisplayList *> &lists)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (const DisplayList *list : lists) {
        const int copies = std::max(1, list->copies);
        for (int copy = 0; copy < copies; ++copy) {
            for (int page = 0; page < list->pages; ++page) {
                if (!first && !device.newPage())
                    return false;
                first = false;
                PaintPage(painter, *list, page);
            }
        }
    }
    return painter.end();
}

bool WritePdf(const QList<DisplayList> &lists, const QString &path, QString *error)
{
    const QString failed = QStringLiteral("PDF 파일을 만들 수 없습니다: %1").arg(QDir::toNativeSeparators(path));
    QByteArray pdf;
    QStringList drawn;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(lists.isEmpty() ? QString() : lists.first().reportTitle);
        writer.setCreator(QStringLiteral("davivedo"));
        QList<const DisplayList *> pointers;
        for (const DisplayList &list : lists) {
            pointers << &list;
            drawn << list.texts();
        }
        if (lists.isEmpty() || !paintCopies(writer, pointers)) {
            *error = failed;
            return false;
        }
    }
    // Written whole or not at all: an earlier file of the same name stays until this one is done.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WithDrawnTextLayer(pdf, drawn)) < 0 || !file.commit()) {
        *error = failed;
        return false;
    }
    return true;
}

bool WritePdf(const DisplayList &list, const QString &path, QString *error)
{
    return WritePdf(QList<DisplayList>{list}, path, error);
}

QString NextPdfPath(const QString &folder, const QString &document)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\d{3,})-"));
    QDir dir(folder);
    int last = 0;
    for (const QString &name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        const auto match = numbered.match(name);
        if (match.hasMatch())
            last = std::max(last, match.captured(1).toInt());
    }
    return dir.filePath(QStringLiteral("%1-%2.pdf").arg(last + 1, 3, 10, QLatin1Char('0')).arg(document));
}

QString PdfFileName(const DisplayList &list)
{
    // Names typed into a contract never reach the path as folders or devices.
    static const QRegularExpression unfit(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F\\x7F]"));
    QString name = list.fileTitle;
    name.replace(unfit, QStringLiteral(" "));
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    name = name.left(120).trimmed();
    if (name.isEmpty())
        name = QStringLiteral("출력문서");
    return name + QStringLiteral(".pdf");
}

// The purpose the PDF file dialog remembers its folder under.
static const QString PdfFolderPurpose = QStringLiteral("Pdf");

QString ProposedPdfPath(const DisplayList &list)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(DialogFolder(PdfFolderPurpose, folder)).filePath(PdfFileName(list));
}

QString WithPdfSuffix(const QString &path)
{
    if (path.isEmpty() || QFileInfo(path).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0)
        return path;
    return path + QStringLiteral(".pdf");
}

QString PreviewTitle(const DisplayList &list)
{
    QString name = list.caption.trimmed();
    if (name.isEmpty())
        name = list.fileTitle.trimmed();
    if (name.isEmpty())
        name = list.reportTitle;
    return QStringLiteral("미리보기 - %1").arg(name);
}

static PrintBatch *&currentBatch()
{
    static PrintBatch *batch = nullptr;
    return batch;
}

PrintBatch::PrintBatch() : m_outer(currentBatch()) { currentBatch() = this; }

PrintBatch::~PrintBatch() { currentBatch() = m_outer; }

static bool toPdfFolder(const DisplayList &list, const QString &folder)
{
    if (!QDir().mkpath(folder)) {
        ui().error(QStringLiteral("PDF 출력 폴더를 만들 수 없습니다: %1").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    QString error;
    if (!WritePdf(list, NextPdfPath(folder, list.document), &error)) {
        ui().error(error);
        return false;
    }
    return true;
}

static bool preview(const DisplayList &list, bool toFile = false);

// A PDF file the person names, proposed from the document, after the preview when the office
// shows one. A document of a batch whose file is already named goes into that file after the
// documents before it; one whose file the person cancelled is not offered again.
static bool toChosenPdf(const DisplayList &list, bool askFirst)
{
    PrintBatch *batch = currentBatch();
    if (batch && batch->cancelled)
        return false;
    if (!batch || batch->path.isEmpty()) {
        const auto cancelled = [batch] {
            if (batch)
                batch->cancelled = true;
            return false;
        };
        // The preview's "PDF 파일로 저장" answers the question a print without a printer asks.
        if (PrintPreviewOn() && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            if (!preview(list, true))
                return cancelled();
        } else if (askFirst
                   && ui().askYesNo(QStringLiteral("설치된 프린터가 없어 인쇄할 수 없습니다.\nPDF 파일로 저장하시겠습니까?"))
                          != Ui::Yes) {
            return cancelled();
        }
        const QString path = WithPdfSuffix(ui().chooseSaveFile(QStringLiteral("PDF 파일로 저장"), ProposedPdfPath(list),
                                                               QStringLiteral("PDF 파일 (*.pdf)")));
        if (path.isEmpty())
            return cancelled();
        RememberDialogFile(PdfFolderPurpose, path);
        QString error;
        if (!WritePdf(list, path, &error)) {
            ui().error(error);
            return false;
        }
        if (batch) {
            batch->path = path;
            batch->lists = {list};
        }
        return true;
    }
    QList<DisplayList> lists = batch->lists;
    lists << list;
    QString error;
    if (!WritePdf(lists, batch->path, &error)) {
        ui().error(error);
        return false;
    }
    batch->lists = lists;
    return true;
}

static void setUpPrinter(QPrinter &printer, const DisplayList &list)
{
    printer.setDocName(list.reportTitle);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    // The whole sheet: the program's own margins are the only margins.
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, list.copies));
    printer.setDuplex(list.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
}

// Paints on a printer: the printer makes the copies when it can, else the pages are repeated.
static bool toPrinter(QPrinter &printer, const DisplayList &list)
{
    DisplayList copies = list;
    copies.copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return paintCopies(printer, {&copies});
}

// The preview's print button of a document that goes to a PDF file: it goes on to the file's
// name instead of a printer, and the page set-up, which has nothing to set for a file, goes.
static void saveInsteadOfPrint(QPrintPreviewDialog &dialog)
{
    const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction *action : dialog.findChildren<QAction *>()) {
        if (action->text() == print) {
            QObject::disconnect(action, nullptr, &dialog, nullptr);
            action->setText(QStringLiteral("PDF 파일로 저장"));
            action->setToolTip(QStringLiteral("PDF 파일로 저장"));
            QObject::connect(action, &QAction::triggered, &dialog, &QDialog::accept);
        } else if (action->text() == pageSetup) {
            action->setVisible(false);
        }
    }
}

// The preview of a document: on the office's printer, whose print button prints it; or, when
// it goes to a PDF file (`toFile`), on a page of a file. False when it was closed without.
static bool preview(const DisplayList &list, bool toFile)
{
    QPrinter file(QPrinter::HighResolution);
    QPrinter &printer = toFile ? file : ProgramPrinter();
    setUpPrinter(printer, list);
    if (toFile)
        printer.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(PreviewTitle(list));
    bool printed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *p) {
        printed = toPrinter(*p, list) || printed;
    });
    if (toFile)
        saveInsteadOfPrint(dialog);
    return dialog.exec() == QDialog::Accepted && (toFile || printed);
}

bool OutputDocument(const DisplayList &list)
{
    const QString folder = PrintToPdfFolder();
    if (!folder.isEmpty())
        return toPdfFolder(list, folder);

    const PrinterChoice choice = PrinterChoice::load();
    if (choice.pdfFile)
        return toChosenPdf(list, false);
    if (InstalledPrinters().isEmpty() || (choice.printerName.isEmpty() && DefaultPrinterName().isEmpty())) {
        // Say so instead of failing silently, and offer a PDF file (asked once for a batch).
        const PrintBatch *batch = currentBatch();
        return toChosenPdf(list, !batch || batch->path.isEmpty());
    }
    if (!choice.printerName.isEmpty() && !InstalledPrinters().contains(choice.printerName))
        ui().message(QStringLiteral("프린터설정에서 고른 프린터(%1)를 찾을 수 없어 기본 프린터로 인쇄합니다.")
                         .arg(choice.printerName));

    if (PrintPreviewOn() && qobject_cast<QApplication *>(QCoreApplication::instance()))
        return preview(list);

    QPrinter &printer = ProgramPrinter();
    setUpPrinter(printer, list);
    if (!toPrinter(printer, list)) {
        ui().error(QStringLiteral("인쇄하지 못했습니다. 프린터 상태를 확인하세요."));
        return false;
    }
    return true;
}

bool BuildAndOutputDocument(const DocumentBuilder &build)
{
    DisplayList list;
    QString error;
    if (!build(&list, &error)) {
        ui().error(error);
        return false;
    }
    return OutputDocument(list);
}

bool BuildAndOutputDocument(const DocumentRequest &request)
{
    return BuildAndOutputDocument([&request](DisplayList *list, QString *error) { return BuildDocument(request, list, error); });
}
