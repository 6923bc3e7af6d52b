// "프린터설정": the printer every print of the office goes to, chosen from the printers installed
// here, the system's default printer or PDF files, and remembered (PrinterChoice). The paper is
// A4 and the margins are those of "여백 설정"; the dialog has none of its own.
#pragma once
#include "print/programprinter.h"

#include <QDialog>
#include <QList>

class QComboBox;

struct PrinterEntry
{
    QString caption;
    PrinterChoice choice;
};

// The choices offered: the system's default printer, every installed printer, the remembered
// printer when it is no longer installed (so that the choice is not lost unseen), PDF files.
QList<PrinterEntry> PrinterEntries(const QStringList &installed, const QString &defaultName,
                                   const PrinterChoice &current);

class TPrinterSetScr : public QDialog
{
    Q_OBJECT
public:
    explicit TPrinterSetScr(QWidget *parent = nullptr);
    // The choice the list shows now.
    PrinterChoice choice() const;
    QComboBox *Printers;

private:
    void OkBtnClick();
    QList<PrinterEntry> m_entries;
};
