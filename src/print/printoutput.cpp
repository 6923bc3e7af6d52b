#include "print/printoutput.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/ui.h"
#include "print/programprinter.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QRegularExpression>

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
    return Registry().boolValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("PrintPreview"), false);
}

// Paints every page once per copy; the device starts on the first page.
static bool paintCopies(QPagedPaintDevice &device, const DisplayList &list, int copies)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool first = true;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < list.pages; ++page) {
            if (!first && !device.newPage())
                return false;
            first = false;
            PaintPage(painter, list, page);
        }
    }
    return painter.end();
}

bool WritePdf(const DisplayList &list, const QString &path, QString *error)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(list.reportTitle);
    writer.setCreator(QStringLiteral("davivedo"));
    if (!paintCopies(writer, list, std::max(1, list.copies))) {
        *error = QStringLiteral("PDF 파일을 만들 수 없습니다: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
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

static void setUpPrinter(QPrinter &printer, const DisplayList &list)
{
    printer.setDocName(list.reportTitle);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCopyCount(std::max(1, list.copies));
    printer.setDuplex(list.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
}

// Paints on a printer: the printer makes the copies when it can, else the pages are repeated.
static bool toPrinter(QPrinter &printer, const DisplayList &list)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    return paintCopies(printer, list, copies);
}

static bool preview(const DisplayList &list)
{
    QPrinter &printer = ProgramPrinter();
    setUpPrinter(printer, list);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("미리보기 - %1").arg(list.reportTitle));
    bool printed = false;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *p) {
        printed = toPrinter(*p, list) || printed;
    });
    return dialog.exec() == QDialog::Accepted && printed;
}

bool OutputDocument(const DisplayList &list)
{
    const QString folder = PrintToPdfFolder();
    if (!folder.isEmpty())
        return toPdfFolder(list, folder);

    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty() || QPrinterInfo::defaultPrinter().isNull();
    if (noPrinter) {
        // Say so instead of failing silently, and offer a PDF file.
        if (ui().askYesNo(QStringLiteral("설치된 프린터가 없어 인쇄할 수 없습니다.\nPDF 파일로 저장하시겠습니까?"))
            != Ui::Yes)
            return false;
        const QString path = ui().chooseSaveFile(QStringLiteral("PDF 파일로 저장"),
                                                 Paths::baseDir() + list.document + QStringLiteral(".pdf"),
                                                 QStringLiteral("PDF 파일 (*.pdf)"));
        if (path.isEmpty())
            return false;
        QString error;
        if (!WritePdf(list, path, &error)) {
            ui().error(error);
            return false;
        }
        return true;
    }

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
