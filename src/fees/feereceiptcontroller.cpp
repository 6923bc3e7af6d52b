/*
 * Holds and fills the brokerage-fee receipt's values: the header fields, five fee lines of six
 * columns each, and a copy kind. feeForm describes every control once, with its kind, receipt line
 * and maximum length. Form keeps that table in a function-local static for the base
 * ReceiptFormController to work from. open fills the tax number from the registry and the office
 * particulars. Amounts then come from prefillFromCalculator or from the person's typing through
 * leaveAmount, and every change of a share recomputes its line's total through totalRow. print
 * asks for copies and prints receiptLines with the copy kind on its own line, and close writes the
 * tax number back to the registry.
 */
#include "fees/feereceiptcontroller.h"

#include "common/askcopies.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"

#include <QDate>

// The name is "Edit" followed by the row and then the column, each as one digit, so row 3, column
// 4 gives "Edit34"; feeCell reads the two digits back from the same positions.
QString FeeLine::control(int row, int column) { return QStringLiteral("Edit%1%2").arg(row).arg(column); }

namespace {

// The columns of a fee line, by their captions on the form.
const char *const ColumnCaptions[] = {"년 월 일", "중개(확인)대상물", "거 래 액(원)", "매도(임대)자부담",
                                      "매수(임차)자부담", "합계(원)"};
// Columns are numbered from 1, as in the control names: 4 and 5 are the two shares and 6 is their
// total, while column 3 (the transaction amount) is only ever set directly.
constexpr int SellerShare = 4, BuyerShare = 5, Total = 6;

ReceiptForm feeForm()
{
    ReceiptForm f;
    f.printForm = QStringLiteral("TFeeReceiptPrtScr");
    f.lineCount = FeeLine::Count;
    f.amountMask = QStringLiteral("###,###,###");
    f.lineFields = QStringList(FeeLine::Count);
    // Each entry also names its receipt line after its control, so lineFields holds 50 slots and
    // each entry fills the one at its own line.
    const auto add = [&](const QString &control, EntryKind kind, int line, int maxLength) {
        f.entries << ReceiptEntry{control, kind, line, maxLength, {}};
        f.lineFields[line] = control;
    };
    // These are the maximum lengths of the header texts, in the order of their controls.
    const int textLengths[] = {8, 18, 30, 30, 18, 65, 17};  // Edit1 to Edit7
    for (int i = 1; i <= 7; ++i)
        add(QStringLiteral("Edit%1").arg(i), EntryKind::Text, i, textLengths[i - 1]);
    add(QStringLiteral("Edit8"), EntryKind::Date, 8, 0);
    add(QStringLiteral("Edit9"), EntryKind::Amount, 9, 0);
    add(QStringLiteral("Edit10"), EntryKind::Text, 10, 50);
    for (int row = 1; row <= FeeLine::Rows; ++row) {
        add(FeeLine::control(row, 1), EntryKind::Date, FeeLine::line(row, 1), 0);
        add(FeeLine::control(row, 2), EntryKind::Text, FeeLine::line(row, 2), 30);
        for (int column = 3; column <= Total; ++column)
            add(FeeLine::control(row, column), EntryKind::Amount, FeeLine::line(row, column), 0);
    }
    // The copy kind has a line name but no entry; receiptLines writes its value.
    f.lineFields[FeeLine::CopyKind] = QStringLiteral("CopyKind");
    return f;
}

// Row and column of a fee line's control ("Edit34" is row 3, column 4); {0, 0} for others.
std::pair<int, int> feeCell(const QString &control)
{
    // Only six-character names can be fee cells; "Edit8" is too short, and "Edit10" passes this
    // test but fails the next one because its column digit is 0.
    if (control.size() != 6 || !control.startsWith(QLatin1String("Edit")))
        return {0, 0};
    // digitValue gives -1 for a character that is not a digit, and the range check below rejects
    // it.
    const int row = control.at(4).digitValue(), column = control.at(5).digitValue();
    if (row < 1 || row > FeeLine::Rows || column < 1 || column > Total)
        return {0, 0};
    return {row, column};
}

} // namespace

const ReceiptForm &FeeReceiptController::Form()
{
    // The table is built on the first call and then shared by every controller.
    static const ReceiptForm form = feeForm();
    return form;
}

// The base takes the static form, which outlives any controller.
FeeReceiptController::FeeReceiptController(const ReceiptSettings &settings, QObject *parent)
    : ReceiptFormController(Form(), parent), m_settings(settings)
{
}

void FeeReceiptController::open(const OfficeInfo &info)
{
    const QString key = QString::fromLatin1(RegistryConfigKey);
    const QString value = QString::fromLatin1(TaxNoValue);
    IniStore &registry = Registry();
    // The store is read again before the lookup; a tax number that is missing is created empty, so
    // the key exists when close writes to it.
    registry.reload();
    if (!registry.contains(key, value))
        registry.setValue(key, value, QString());
    setText(QStringLiteral("Edit3"), registry.value(key, value));

    setText(QStringLiteral("Edit4"), info.brokerfirm);
    setText(QStringLiteral("Edit5"), info.brokername);
    setText(QStringLiteral("Edit6"), info.brokeraddr);
    setText(QStringLiteral("Edit7"), info.permnum);
    // The date of writing is today, written as year/month/day with slashes.
    setText(QStringLiteral("Edit8"), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
}

void FeeReceiptController::prefillFromCalculator(const FeeHandOver &handOver)
{
    // The fee as the broker left it in the calculator, above the ceiling or not; a general
    // taxpayer's VAT on a line of its own, and the amount received is their sum.
    setAmount(QStringLiteral("Edit9"), handOver.feeWon + handOver.vatWon);
    // Each share line takes the date of writing and puts the same won on both shares, so the total
    // doubles it: a fee of 300,000 gives 300,000, 300,000 and 600,000.
    const auto shares = [this](int row, qint64 won) {
        setText(FeeLine::control(row, 1), text(QStringLiteral("Edit8")));
        setAmount(FeeLine::control(row, SellerShare), won);
        setAmount(FeeLine::control(row, BuyerShare), won);
        totalRow(row);
    };
    shares(1, handOver.feeWon);
    setAmount(FeeLine::control(1, 3), handOver.amountWon);
    // A second line is written only for a positive VAT, with its own caption in the subject
    // column.
    if (handOver.vatWon > 0) {
        shares(2, handOver.vatWon);
        setText(FeeLine::control(2, 2), QStringLiteral("부가가치세 (10%)"));
    }
}

void FeeReceiptController::leaveAmount(const QString &control, const QString &typed)
{
    // An empty result means the text could not be read as an amount.
    const std::optional<qint64> won = ParseWon(typed);
    if (!won) {
        const auto [row, column] = feeCell(control);
        const QString where = row ? QStringLiteral("%1번째 줄 %2").arg(row).arg(QString::fromUtf8(ColumnCaptions[column - 1]))
                                  : QStringLiteral("금  액(원)");
        ui().message(QStringLiteral("%1에 적은 \"%2\"은(는) 금액으로 읽을 수 없어 0으로 합니다.").arg(where, typed));
    }
    // The entry is set even when the text failed to parse, so the field shows 0.
    setAmount(control, won.value_or(0));
    const auto [row, column] = feeCell(control);
    // Only leaving a share recomputes the total; anything typed into the total column is
    // overwritten the next time a share on that row is left.
    if (column == SellerShare || column == BuyerShare)
        totalRow(row);
}

void FeeReceiptController::totalRow(int row)
{
    setAmount(FeeLine::control(row, Total),
              amount(FeeLine::control(row, SellerShare)) + amount(FeeLine::control(row, BuyerShare)));
}

void FeeReceiptController::setCopyKind(int kind)
{
    // Kinds outside 1 to 3 and repeats of the current kind are ignored, so changed is emitted only
    // on a real change.
    if (kind < 1 || kind > 3 || kind == m_copyKind)
        return;
    m_copyKind = kind;
    emit changed();
}

QStringList FeeReceiptController::receiptLines() const
{
    QStringList lines = ReceiptFormController::receiptLines();
    // The copy kind is kept outside the entries, so it overwrites its line after the base has
    // built them all.
    lines[FeeLine::CopyKind] = QString::number(m_copyKind);
    return lines;
}

bool FeeReceiptController::print()
{
    // An empty answer means the prompt was cancelled; nothing is printed and the result is false.
    const std::optional<int> copies = AskCopies(m_settings.sheetpop, m_settings.receiptnum);
    if (!copies)
        return false;
    // The copy count reaches the print through shared state, so it must be set before printLines
    // runs.
    Shared().PrintCopies = *copies;
    const QStringList lines = receiptLines();
    // The print also gets a flag naming the copy: kind 2 gives "copy2".
    return printLines(lines, {QStringLiteral("copy") + lines.at(FeeLine::CopyKind)});
}

void FeeReceiptController::close()
{
    // The tax number is written back as it stands, even when it is empty.
    Registry().setValue(QString::fromLatin1(RegistryConfigKey), QString::fromLatin1(TaxNoValue),
                        text(QStringLiteral("Edit3")));
}
