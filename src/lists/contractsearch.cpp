/*
 * Turns the search dialog's criteria into a filter on the contract table and applies it.
 * SearchFilter builds the conditions that RunContractSearch sets on the table, while
 * SearchFilterText builds the matching old-style text, which is used here only to tell whether any
 * criterion was given. ExpirationLimit gives both of them the far end of the expiration range. A
 * criterion counts only when it has non-blank text.
 */
#include "lists/contractsearch.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/datatable.h"

#include <QRegularExpression>

namespace {
bool given(const QString &text) { return !text.trimmed().isEmpty(); }

QString dateText(const QDate &date) { return date.toString(QStringLiteral("yyyy/MM/dd")); }
}  // namespace

// toLongLong fails both on non-numbers and on numbers too long for 64 bits, and the digit pattern
// tells these apart. So "30" gives today plus 30 days, "abc" gives today, and a twenty-digit count
// becomes a billion days, which the clamp below turns into 9999/12/31.
QDate ExpirationLimit(const QString &days, const QDate &today)
{
    static const QDate lastDay(9999, 12, 31);
    const QString text = days.trimmed();
    qint64 count = 0;
    bool ok = false;
    count = text.toLongLong(&ok);
    if (!ok) {
        // A whole number too long to read still counts as that many days (far beyond the end).
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        count = digits.match(text).hasMatch() ? (text.startsWith(QLatin1Char('-')) ? -1000000000LL : 1000000000LL) : 0;
    }
    // Past the last day of the calendar the limit stays on that day.
    const qint64 room = today.daysTo(lastDay);
    if (count >= room)
        return lastDay;
    return today.addDays(count);
}

QString SearchFilterText(const SearchCriteria &c, const QDate &today)
{
    QString text;
    // The first term has no leading AND; the closing "*'" marks the name and address terms as
    // begins-with, and the others as equal.
    auto add = [&](const QString &value, const QString &first, const QString &later, const QString &closing) {
        if (!given(value))
            return;
        text += (text.isEmpty() ? first : later) + value + closing;
    };
    add(c.offerKind, QStringLiteral("OfferKind = '"), QStringLiteral(" AND OfferKind = '"), QStringLiteral("' "));
    add(c.contKind, QStringLiteral("ContKind = '"), QStringLiteral(" AND ContKind = '"), QStringLiteral("' "));
    if (given(c.expiration)) {
        const QString term = QStringLiteral("expiration <= '%1' AND expiration >= '%2' ")
                                 .arg(dateText(ExpirationLimit(c.expiration, today)), dateText(today));
        text += (text.isEmpty() ? QString() : QStringLiteral(" AND ")) + term;
    }
    add(c.salename, QStringLiteral("SaleName = '"), QStringLiteral(" AND SaleName = '"), QStringLiteral("*'"));
    add(c.purchname, QStringLiteral("PurchName = '"), QStringLiteral(" AND PurchName = '"), QStringLiteral("*'"));
    add(c.dongnum, QStringLiteral("DongNum = '"), QStringLiteral(" AND DongNum = '"), QStringLiteral("'"));
    add(c.honum, QStringLiteral("HoNum = '"), QStringLiteral(" AND HoNum = '"), QStringLiteral("'"));
    add(c.address, QStringLiteral("Address = '"), QStringLiteral(" AND Address  = '"), QStringLiteral("*'"));
    return text;
}

RowFilter SearchFilter(const SearchCriteria &c, const QDate &today)
{
    // Address-only mode ignores every other criterion.
    if (c.addressOnly)
        return TDM::addressFilter(c.address);
    RowFilter filter;
    if (given(c.offerKind))
        filter << Condition::equal(QStringLiteral("Offerkind"), c.offerKind);
    if (given(c.contKind))
        filter << Condition::equal(QStringLiteral("Contkind"), c.contKind);
    // Runs from today up to the limit, the same range as the text's expiration term.
    if (given(c.expiration))
        filter << Condition::between({QStringLiteral("Expiration")}, today, ExpirationLimit(c.expiration, today));
    if (given(c.salename))
        filter << Condition::startsWith(QStringLiteral("Salename"), c.salename);
    if (given(c.purchname))
        filter << Condition::startsWith(QStringLiteral("Purchname"), c.purchname);
    if (given(c.dongnum))
        filter << Condition::equal(QStringLiteral("Dongnum"), c.dongnum);
    if (given(c.honum))
        filter << Condition::equal(QStringLiteral("Honum"), c.honum);
    if (given(c.address))
        filter << Condition::startsWith(QStringLiteral("Address"), c.address);
    return filter;
}

bool RunContractSearch(DataTable &table, const SearchCriteria &criteria, const QDate &today)
{
    // The text is empty exactly when no criterion is given, so it serves as that test.
    if (SearchFilterText(criteria, today).isEmpty()) {
        ui().message(QStringLiteral("조건을 입력하세요..."));
        return false;
    }
    // The list reads the rows found and places the table on the first; here only whether
    // there are any is asked, so that the filtered rows are not sorted twice.
    const bool set = table.setFilterUnplaced(SearchFilter(criteria, today));
    const bool found = set && table.hasRows();
    // A filter that could not be set, or an empty result with an error on the table, is reported
    // and the filter dropped, so the table is not left filtered.
    if (!set || (!found && !table.errorText().isEmpty())) {
        ui().error(table.errorText());
        table.clearFilter();
        return false;
    }
    if (!found) {
        table.clearFilter();
        ui().message(QStringLiteral("해당 데이타가 없읍니다..."));
        return false;
    }
    Shared().SearchActive = true;
    return true;
}
