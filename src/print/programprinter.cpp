#include "print/programprinter.h"

#include "common/inistore.h"

#include <QPrinterInfo>

namespace {
const QString printerKey = QStringLiteral("Printer");
const QString pdfKey = QStringLiteral("PrintToPdfFile");
QString configKey() { return QString::fromLatin1(RegistryConfigKey); }
}

PrinterChoice PrinterChoice::load()
{
    Registry().reload();
    PrinterChoice choice;
    choice.printerName = Registry().value(configKey(), printerKey).trimmed();
    choice.pdfFile = Registry().boolValue(configKey(), pdfKey, false);
    return choice;
}

void PrinterChoice::save() const
{
    Registry().setValue(configKey(), printerKey, printerName.trimmed());
    Registry().setBool(configKey(), pdfKey, pdfFile);
}

QStringList InstalledPrinters() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

QPrinter &ProgramPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    const QString chosen = PrinterChoice::load().printerName;
    const QString name = !chosen.isEmpty() && InstalledPrinters().contains(chosen) ? chosen : DefaultPrinterName();
    if (!name.isEmpty() && printer.printerName() != name)
        printer.setPrinterName(name);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return printer;
}
