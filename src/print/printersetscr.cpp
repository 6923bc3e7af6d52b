/*
 * Builds the list of printer choices and the dialog that shows it. PrinterEntries pairs each
 * caption with the PrinterChoice it stands for. The dialog keeps those entries in m_entries in the
 * same order as the combo box items, so the current index selects the choice. OK saves that choice
 * and closes the dialog; cancel closes it without saving.
 */
#include "print/printersetscr.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QList<PrinterEntry> PrinterEntries(const QStringList &installed, const QString &defaultName,
                                   const PrinterChoice &current)
{
    QList<PrinterEntry> entries;
    // The default entry names the system's default printer, or "없음" when there is none, and
    // carries an empty choice.
    entries << PrinterEntry{QStringLiteral("기본 프린터 (%1)").arg(defaultName.isEmpty() ? QStringLiteral("없음") : defaultName),
                            PrinterChoice{}};
    for (const QString &name : installed)
        entries << PrinterEntry{name, PrinterChoice{name, false}};
    // For example, a remembered "A" with only "B" installed gives: default, B, "A (찾을 수 없음)", PDF
    // file. The dialog can then show "A" as selected instead of silently falling back to the
    // default.
    if (!current.printerName.isEmpty() && !installed.contains(current.printerName))
        entries << PrinterEntry{QStringLiteral("%1 (찾을 수 없음)").arg(current.printerName),
                                PrinterChoice{current.printerName, false}};
    entries << PrinterEntry{QStringLiteral("PDF 파일로 저장"), PrinterChoice{QString(), true}};
    return entries;
}

TPrinterSetScr::TPrinterSetScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPrinterSetScr"));
    setWindowTitle(QStringLiteral("프린터설정"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const PrinterChoice current = PrinterChoice::load();
    m_entries = PrinterEntries(InstalledPrinters(), DefaultPrinterName(), current);
    Printers = new QComboBox;
    Printers->setObjectName(QStringLiteral("Printers"));
    Printers->setMinimumWidth(320);
    int shown = 0;
    // If no entry equals the loaded choice, index 0, the default printer, stays selected.
    for (int i = 0; i < m_entries.size(); ++i) {
        Printers->addItem(m_entries[i].caption);
        if (m_entries[i].choice == current)
            shown = i;
    }
    Printers->setCurrentIndex(shown);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("프린터"), Printers);
    form->addRow(QStringLiteral("용지"), new QLabel(QStringLiteral("A4 (세로)")));
    auto *note = new QLabel(QStringLiteral("여백은 [여백 설정]에서 정한 값으로 인쇄합니다.\n"
                                           "PDF 파일로 저장하면 인쇄할 때마다 저장할 파일을 묻습니다."));
    note->setWordWrap(true);

    auto *ok = new QPushButton(QStringLiteral("확인"));
    ok->setObjectName(QStringLiteral("OkBtn"));
    auto *cancel = new QPushButton(QStringLiteral("취소"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TPrinterSetScr::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addLayout(buttons);
}

// QList::value gives a default entry for an out-of-range index such as -1, so that case yields the
// empty choice, which is the default printer.
PrinterChoice TPrinterSetScr::choice() const { return m_entries.value(Printers->currentIndex()).choice; }

void TPrinterSetScr::OkBtnClick()
{
    choice().save();
    accept();
}
