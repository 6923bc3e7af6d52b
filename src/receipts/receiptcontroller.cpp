/*
 * Drives a receipt screen through shared state. create() locks the controls and seeds the copy
 * count from the office settings. prefill() stores the row with lower-cased keys and fills the
 * control texts. choosePayment() sets the amount in won, rebuilds the words and enables editing
 * and printing. print() asks for copies, puts the receipt lines into Shared().ReceiptLines, then
 * sends them through the installed routine or PrintReceipt.
 */
#include "receipts/receiptcontroller.h"

#include "common/askcopies.h"
#include "common/moneytext.h"
#include "common/numbermask.h"
#include "common/sharedstate.h"
#include "data/officeinfo.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptprint.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

ReceiptPrintRoutine &printRoutine()
{
    // This stays empty until SetReceiptPrintRoutine stores a routine, and send() uses PrintReceipt
    // while it is empty.
    static ReceiptPrintRoutine routine;
    return routine;
}

// Only the first character of a setting is compared; an empty setting matches none of the "1", "2"
// or "3" branches.
QString firstChar(const QString &text) { return text.left(1); }

const QString NoEdit = QStringLiteral("no");
const QString IssueDate = QStringLiteral("IssueDate");

} // namespace

void SetReceiptPrintRoutine(ReceiptPrintRoutine routine) { printRoutine() = std::move(routine); }

ReceiptSettings ReceiptSettings::current()
{
    ReceiptSettings s;
    const OfficeInfo &info = OfficeInfo::current();
    // Without office info, the struct's own defaults are returned.
    if (!info.present)
        return s;
    s.won = firstChar(info.won);
    s.moneydisp = firstChar(info.moneydisp);
    s.receiptnum = info.receiptnum;
    s.sheetpop = info.sheetpop;
    // Assigns only the OfficeLook part of s from info, leaving the fields set above.
    static_cast<OfficeLook &>(s) = info;
    return s;
}

const QStringList &ReceiptController::EditNames()
{
    // These are the controls that clear() empties. "save" is included, so clearing also blanks the
    // "(발행인보관용)" text set in the constructor.
    static const QStringList names{NoEdit,
                                   QStringLiteral("PurchName"),
                                   QStringLiteral("Hwon"),
                                   QStringLiteral("Address"),
                                   QStringLiteral("Content"),
                                   QStringLiteral("content2"),
                                   QStringLiteral("SaleAddr"),
                                   QStringLiteral("SaleName"),
                                   QStringLiteral("save")};
    return names;
}

ReceiptController::ReceiptController(const ReceiptKind &kind, const ReceiptSettings &settings, QObject *parent)
    : QObject(parent), m_kind(kind), m_settings(settings)
{
    m_texts.insert(QStringLiteral("save"), QStringLiteral("(발행인보관용)"));
    m_texts.insert(IssueDate, QString());
    m_message = kind.messageDesign;
}

void ReceiptController::create()
{
    m_editsEnabled = false;
    m_dateEnabled = false;
    m_printEnabled = false;
    // Each time the screen is created, the copy count restarts at the office's receiptnum.
    Shared().PrintCopies = m_settings.receiptnum;
    LoadReceiptBackground();
    emit changed();
}

// Keys are lowered in prefill, so field names match in any case. A missing field gives an invalid
// QVariant, which reads as empty text or 0.
QVariant ReceiptController::field(const QString &name) const { return m_row.value(name.toLower()); }

QString ReceiptController::dateText(const QVariant &stored)
{
    // A text value is read from its first ten characters, with dashes turned into slashes.
    QDate date = stored.toDate();
    if (!date.isValid())
        date = QDate::fromString(stored.toString().left(10).replace(QLatin1Char('-'), QLatin1Char('/')),
                                 QStringLiteral("yyyy/MM/dd"));
    // The null date of the table engine of old: what a payment without a date shows.
    if (!date.isValid())
        date = QDate(1899, 12, 30);
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

void ReceiptController::prefill(int recno, const QVariantMap &row)
{
    m_recno = recno;
    m_row.clear();
    for (auto it = row.constBegin(); it != row.constEnd(); ++it)
        m_row.insert(it.key().toLower(), it.value());
    const auto trimmed = [&](const QString &name) { return field(name).toString().trimmed(); };

    // Record number 42 becomes "00000042".
    m_texts[NoEdit] = QStringLiteral("%1").arg(recno, 8, 10, QLatin1Char('0'));
    m_texts[QStringLiteral("PurchName")] = field(m_kind.payerField).toString();
    QString property;
    switch (m_kind.property) {
    // Address "X" with Dongnum "101" and an empty Honum gives "X 101동". The space after the
    // address is added even when both units are empty.
    case PropertyRule::AddressWithUnit: {
        property = field(QStringLiteral("Address")).toString() + QLatin1Char(' ');
        if (!trimmed(QStringLiteral("Dongnum")).isEmpty())
            property += trimmed(QStringLiteral("Dongnum")) + QStringLiteral("동");
        if (!trimmed(QStringLiteral("Honum")).isEmpty())
            property += trimmed(QStringLiteral("Honum")) + QStringLiteral("호");
        break;
    }
    case PropertyRule::Address: property = field(QStringLiteral("Address")).toString(); break;
    case PropertyRule::Target: property = field(QStringLiteral("Target")).toString(); break;
    case PropertyRule::Empty: break;
    }
    m_texts[QStringLiteral("Address")] = property;
    m_texts[QStringLiteral("SaleAddr")] = field(m_kind.issuerAddrField).toString();
    m_texts[QStringLiteral("SaleName")] = field(m_kind.issuerNameField).toString();
    m_texts[IssueDate] = dateText(field(QStringLiteral("Contdate")));
    emit changed();
}

void ReceiptController::choosePayment(int index)
{
    // An index outside the payments list leaves everything unchanged.
    if (index < 0 || index >= m_kind.payments.size())
        return;
    const ReceiptPayment &payment = m_kind.payments.at(index);
    m_message = payment.message;
    const double stored = field(payment.amountField).toDouble();
    // Whole entry units first (halves away from zero, as the amount in words rounds), then won.
    setAmount(std::llround(stored));
    // This text survives only when moneydisp is not "1", "2" or "3", because setAmount below calls
    // wonChange, which overwrites it.
    m_texts[QStringLiteral("Hwon")] = MoneyText(stored, m_settings.moneydisp, m_settings.won);
    // With won "1", a stored 12.5 rounds to 13 and becomes 130000 won; with "2" the factor is
    // 1000.
    qint64 won = m_amount;
    if (m_settings.won == QLatin1String("1"))
        won *= 10000;
    else if (m_settings.won == QLatin1String("2"))
        won *= 1000;
    setAmount(won);
    m_texts[QStringLiteral("Content")] = payment.content;
    m_texts[IssueDate] = dateText(field(payment.dateField));
    m_editsEnabled = true;
    m_dateEnabled = true;
    m_printEnabled = true;
    emit changed();
    // The cursor moves to the payer name, which is the first editable field.
    emit focusRequested(QStringLiteral("PurchName"));
}

void ReceiptController::setAmount(qint64 won)
{
    m_amount = won;
    m_amountEmpty = false;
    // The words are rebuilt after every amount change, so Hwon always follows m_amount for styles
    // 1 to 3.
    wonChange();
    emit changed();
}

void ReceiptController::setAmountEmpty()
{
    m_amount = 0;
    m_amountEmpty = true;
    wonChange();
    emit changed();
}

void ReceiptController::wonChange()
{
    const QString style = m_settings.moneydisp;
    QString &words = m_texts[QStringLiteral("Hwon")];
    // Any other style leaves the words as they were.
    if (style == QLatin1String("1"))
        words = WonToHanja(double(m_amount));
    else if (style == QLatin1String("2"))
        words = WonToHangul(double(m_amount));
    else if (style == QLatin1String("3"))
        // Digits: an amount typed by hand shows as it will print, never the previous payment's.
        words = m_amountEmpty ? QString() : MoneyText(double(m_amount), style, QStringLiteral("3"));
}

void ReceiptController::setText(const QString &control, const QString &text)
{
    // Setting an unchanged text emits nothing.
    if (m_texts.value(control) == text)
        return;
    m_texts[control] = text;
    emit changed();
}

void ReceiptController::clear()
{
    for (const QString &name : EditNames())
        m_texts[name].clear();
    m_editsEnabled = true;
    // For styles 1 and 2 the words are rebuilt from 0; only the digit style shows them blank.
    setAmountEmpty();
    emit focusRequested(NoEdit);
}

// The flag lives in shared state, so it outlives this controller; close() saves it.
void ReceiptController::setBackground(bool on) { Shared().ReceiptBackgroundOn = on; }

bool ReceiptController::background() const { return Shared().ReceiptBackgroundOn; }

void ReceiptController::close() { SaveReceiptBackground(Shared().ReceiptBackgroundOn); }

QStringList ReceiptController::receiptLines() const
{
    // The list is sized to ReceiptLine::Count and indexed by the line constants, so every slot
    // exists even when empty.
    QStringList lines(ReceiptLine::Count);
    lines[ReceiptLine::No] = text(NoEdit);
    lines[ReceiptLine::PurchName] = text(QStringLiteral("PurchName"));
    // The won line comes from m_amount rather than a control, so after clear() it is 0 formatted
    // by the kind's mask.
    lines[ReceiptLine::Won] = FormatNumber(double(m_amount), m_kind.digitsMask);
    lines[ReceiptLine::Words] = text(QStringLiteral("Hwon"));
    lines[ReceiptLine::Address] = text(QStringLiteral("Address"));
    lines[ReceiptLine::Content] = text(QStringLiteral("Content"));
    lines[ReceiptLine::Content2] = text(QStringLiteral("content2"));
    lines[ReceiptLine::SaleAddr] = text(QStringLiteral("SaleAddr"));
    lines[ReceiptLine::SaleName] = text(QStringLiteral("SaleName"));
    lines[ReceiptLine::Date] = ReceiptDateText(text(IssueDate));
    lines[ReceiptLine::Save] = text(QStringLiteral("save"));
    return lines;
}

bool ReceiptController::send()
{
    if (printRoutine())
        return printRoutine()(m_kind, m_recno);
    return PrintReceipt(m_kind, m_recno);
}

bool ReceiptController::askCopies()
{
    // On cancel, PrintCopies keeps its previous value and nothing is printed.
    const std::optional<int> copies = AskCopies(m_settings.sheetpop, Shared().PrintCopies);
    if (!copies)
        return false;
    Shared().PrintCopies = *copies;
    return true;
}

bool ReceiptController::print()
{
    // Printing before a payment is chosen is refused without asking for copies.
    if (!m_printEnabled || !askCopies())
        return false;
    // The lines are placed in shared state first; send passes only the kind and the record number.
    Shared().ReceiptLines = receiptLines();
    return send();
}

bool ReceiptController::printEmptyForm()
{
    if (!askCopies())
        return false;
    // A blank form needs no chosen payment, so m_printEnabled is not checked.
    Shared().ReceiptLines = EmptyReceiptLines();
    return send();
}
