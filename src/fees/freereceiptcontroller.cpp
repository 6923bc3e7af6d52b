/*
 * Describes the two pages of the general receipt as ReceiptForm tables and drives them. Each page
 * is a FreeReceiptPage, a ReceiptFormController over its own static form, which rewrites the
 * amount in words whenever the amount changes. FreeReceiptController owns both pages and tracks
 * which one is active. When created, it sets today's date on both pages. It prints only the active
 * page, filled or as an empty form, after asking for copies. The background switch is kept in
 * shared state: create calls LoadReceiptBackground, background and setBackground read and write
 * the flag, and close passes it to SaveReceiptBackground.
 */
#include "fees/freereceiptcontroller.h"

#include "common/askcopies.h"
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptprint.h"

#include <QDate>

namespace {

// Both pages start their copy-note entry with this text.
const QString CopyNote = QStringLiteral("(발행인보관용)");
// Both pages print their amount through this mask.
const QString AmountMask = QStringLiteral("(\uFFE6###,###,###,##0)");

// What both pages share: twelve lines, the amount "(￦30,000,000)" (nothing for an amount nobody
// typed) and the date "2001년 03월 09일".
ReceiptForm pageForm(const QString &printForm)
{
    ReceiptForm f;
    f.printForm = printForm;
    f.lineCount = ReceiptLine::Count;
    f.amountMask = AmountMask;
    f.emptyAmountBlank = true;
    f.receiptDate = true;
    return f;
}

// The real-estate page: the payment receipt's entries and lines, free of any contract.
ReceiptForm realEstateForm()
{
    ReceiptForm f = pageForm(QStringLiteral("TFreeReceiptPrtScr"));
    // Each entry gives its control name, kind, receipt line, maximum length and starting text.
    f.entries = {
        {QStringLiteral("no"), EntryKind::Text, ReceiptLine::No, 8, {}},
        {QStringLiteral("PurchName"), EntryKind::Text, ReceiptLine::PurchName, 18, {}},
        {QStringLiteral("Won"), EntryKind::Amount, ReceiptLine::Won, 0, {}},
        {QStringLiteral("Hwon"), EntryKind::Words, ReceiptLine::Words, 44, {}},
        {QStringLiteral("Address"), EntryKind::Text, ReceiptLine::Address, 70, {}},
        {QStringLiteral("Content"), EntryKind::Text, ReceiptLine::Content, 54, {}},
        {QStringLiteral("content2"), EntryKind::Text, ReceiptLine::Content2, 77, {}},
        {QStringLiteral("SaleAddr"), EntryKind::Text, ReceiptLine::SaleAddr, 70, {}},
        {QStringLiteral("SaleName"), EntryKind::Text, ReceiptLine::SaleName, 18, {}},
        {QStringLiteral("IssueDate"), EntryKind::Date, ReceiptLine::Date, 0, {}},
        {QStringLiteral("save"), EntryKind::Text, ReceiptLine::Save, 0, CopyNote},
    };
    // Line fields are the names of the printed lines, taken in the same order as the lines.
    f.lineFields = QStringList{QStringLiteral("No"),       QStringLiteral("PurchName"), QStringLiteral("Won"),
                               QStringLiteral("Words"),    QStringLiteral("Address"),   QStringLiteral("Content"),
                               QStringLiteral("Content2"), QStringLiteral("SaleAddr"),  QStringLiteral("SaleName"),
                               QStringLiteral("Date"),     QStringLiteral("Save")};
    // On an empty-form print, only the date line carries text: the blank pattern for year, month
    // and day.
    f.emptyForm = {{ReceiptLine::Date, QStringLiteral("     년   월   일")}};
    return f;
}

// The plain page: number, payer, amount and its words, two lines of particulars, issuer, date
// and copy note on lines 1 to 9.
ReceiptForm plainForm()
{
    ReceiptForm f = pageForm(QStringLiteral("TFreeReceiptPrtScr2"));
    f.entries = {
        {QStringLiteral("E1"), EntryKind::Text, 1, 8, {}},
        {QStringLiteral("E2"), EntryKind::Text, 2, 18, {}},
        {QStringLiteral("E3"), EntryKind::Amount, 3, 0, {}},
        {QStringLiteral("E4"), EntryKind::Words, 4, 44, {}},
        {QStringLiteral("E5"), EntryKind::Text, 5, 70, {}},
        {QStringLiteral("E6"), EntryKind::Text, 6, 70, {}},
        {QStringLiteral("E7"), EntryKind::Text, 7, 18, {}},
        {QStringLiteral("E8"), EntryKind::Date, 8, 0, {}},
        {QStringLiteral("E9"), EntryKind::Text, 9, 0, CopyNote},
    };
    f.lineFields = QStringList{QString(),          QStringLiteral("No"),     QStringLiteral("PurchName"),
                               QStringLiteral("Won"), QStringLiteral("Words"), QStringLiteral("Detail"),
                               QStringLiteral("DetailNext"), QStringLiteral("SaleName"), QStringLiteral("Date"),
                               QStringLiteral("Save")};
    f.emptyForm = {{8, QStringLiteral("년     월     일")}};
    return f;
}

// The first entry of the kind is returned, or an empty name when there is none; each page has
// exactly one Amount entry and one Words entry.
QString controlOfKind(const ReceiptForm &form, EntryKind kind)
{
    for (const ReceiptEntry &e : form.entries) {
        if (e.kind == kind)
            return e.control;
    }
    return {};
}

} // namespace

FreeReceiptPage::FreeReceiptPage(const ReceiptForm &form, const ReceiptSettings &settings, QObject *parent)
    : ReceiptFormController(form, parent), m_settings(settings)
{
}

QString FreeReceiptPage::amountControl() const { return controlOfKind(form(), EntryKind::Amount); }

QString FreeReceiptPage::wordsControl() const { return controlOfKind(form(), EntryKind::Words); }

void FreeReceiptPage::amountChanged(const ReceiptEntry &entry)
{
    // Only a change to the amount rewrites the words; changes to other entries are ignored.
    if (entry.kind != EntryKind::Amount)
        return;
    // The words follow every change of the amount, so they never read another figure: Hanja,
    // Hangul, or with the digits setting the grouped digits (as the payment receipts show them).
    const double won = double(amount(entry.control));
    // The setting "1" writes the amount in Hanja and "2" in Hangul; any other value writes grouped
    // digits, and leaves them blank when the amount is empty.
    if (m_settings.moneydisp == QLatin1String("1"))
        setText(wordsControl(), WonToHanja(won));
    else if (m_settings.moneydisp == QLatin1String("2"))
        setText(wordsControl(), WonToHangul(won));
    else
        setText(wordsControl(),
                amountEmpty(entry.control) ? QString() : MoneyText(won, QStringLiteral("3"), QStringLiteral("3")));
}

const ReceiptForm &FreeReceiptController::RealEstateForm()
{
    // Each form is built once on first use and is then shared.
    static const ReceiptForm form = realEstateForm();
    return form;
}

const ReceiptForm &FreeReceiptController::PlainForm()
{
    static const ReceiptForm form = plainForm();
    return form;
}

QString FreeReceiptController::PageCaption(Page page)
{
    // Any page other than Plain gets the real-estate caption.
    return page == Plain ? QStringLiteral("일반영수증") : QStringLiteral("부동산영수증");
}

// m_settings is declared before the pages, so it is ready when the pages copy the same settings.
FreeReceiptController::FreeReceiptController(const ReceiptSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_realEstate(RealEstateForm(), settings),
      m_plain(PlainForm(), settings)
{
}

void FreeReceiptController::create()
{
    // The background switch is loaded before anything reads it; the constructor's check box takes
    // its state right after create.
    LoadReceiptBackground();
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // Each page gets today's date in its own date control.
    m_realEstate.setText(QStringLiteral("IssueDate"), today);
    m_plain.setText(QStringLiteral("E8"), today);
}

void FreeReceiptController::setBackground(bool on) { Shared().ReceiptBackgroundOn = on; }

bool FreeReceiptController::background() const { return Shared().ReceiptBackgroundOn; }

void FreeReceiptController::close() { SaveReceiptBackground(Shared().ReceiptBackgroundOn); }

// Both prints pass through here: a cancelled prompt returns false without printing, and otherwise
// the count goes to shared state before the active page prints.
bool FreeReceiptController::send(const QStringList &lines)
{
    const std::optional<int> copies = AskCopies(m_settings.sheetpop, m_settings.receiptnum);
    if (!copies)
        return false;
    Shared().PrintCopies = *copies;
    // The background flag is taken at print time, so a switch changed since the dialog opened
    // takes effect.
    return page(m_active).printLines(lines, {ReceiptBackgroundFlag()});
}

bool FreeReceiptController::print()
{
    return send(page(m_active).receiptLines());
}

// The empty lines come from the page form's emptyForm texts.
bool FreeReceiptController::printEmptyForm() { return send(page(m_active).emptyLines()); }
