// The printer the whole program prints on. The office chooses it in "프린터설정" (a printer by
// name, the system's default printer, or PDF files) and the choice is remembered in the registry
// key; until then prints go to the system's default printer. Margins are not the printer's: every
// page is laid out with the program's own margins (여백 설정) on the whole sheet.
#pragma once
#include <QPrinter>
#include <QString>
#include <QStringList>

struct PrinterChoice
{
    QString printerName;   // empty: the system's default printer
    bool pdfFile = false;  // every print is saved as a PDF file instead

    static PrinterChoice load();
    void save() const;
    bool operator==(const PrinterChoice &) const = default;
};

// The printers installed on this machine, and the system's default one (empty when none).
QStringList InstalledPrinters();
QString DefaultPrinterName();

// The printer the chosen printer's name stands for now: the chosen one when it is installed,
// else the system's default printer. The printer of the whole run, set up on every call.
QPrinter &ProgramPrinter();
