// Field value conversions; see fieldvalues.h.
#include "data/fieldvalues.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {
// Converts field values between three forms, chosen by the field's kind: the program's value, the
// stored value and the text the screens show. toStorage checks and normalises a value before it is
// written: numbers are parsed in the C locale, logicals become 1 or 0, days become "yyyy-MM-dd"
// and moments "yyyy-MM-dd HH:mm:ss". On failure it writes the message to *error and returns a null
// QVariant. fromStorage and displayText read those stored forms back, and the two date helpers
// skip Qt's parser and formatter for the usual four-digit-year shape.
const QString IsoDate = QStringLiteral("yyyy-MM-dd");
const QString IsoDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QDate parseDate(const QString &text)
{
    const QString t = text.trimmed();
    QDate date = QDate::fromString(t, IsoDate);
    // Typed days may also use slashes, so "yyyy/MM/dd" is tried when the ISO shape fails; an
    // invalid result means neither matched.
    if (!date.isValid())
        date = QDate::fromString(t, QStringLiteral("yyyy/MM/dd"));
    return date;
}

// A stored date ("YYYY-MM-DD") without Qt's format parser, which costs more than the rest of a
// list row; any other shape goes through the parser as before.
QDate storedDate(const QString &text, bool *plain = nullptr)
{
    // Returns -1 at the first character that is not an ASCII digit, so a single stray character
    // sends the whole text to the slower parser.
    auto digits = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    // The fast path needs exactly ten characters with dashes at 4 and 7. plain is set even when
    // the digits make no real day (month 13, say); QDate then comes out invalid, and callers must
    // test isValid().
    if (text.size() == 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const int year = digits(0, 4), month = digits(5, 2), day = digits(8, 2);
        if (year >= 0 && month >= 0 && day >= 0) {
            if (plain)
                *plain = true;
            return QDate(year, month, day);
        }
    }
    return QDate::fromString(text, IsoDate);
}

// A day as stored, "YYYY-MM-DD": written digit by digit for the years of four digits (Qt's
// formatting costs more than the rest of a save), through the format otherwise.
QString dateText(const QDate &date)
{
    // Years outside 1..9999 cannot fill the four-digit template, so they go through Qt's format.
    if (date.year() < 1 || date.year() > 9999)
        return date.toString(IsoDate);
    char text[] = "0000-00-00";
    // Writes `digits` digits right to left, dividing by ten each step. A year of 5 leaves the
    // template's zeros in front and gives "0005".
    const auto put = [&text](int at, int value, int digits) {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = char('0' + value % 10);
    };
    put(0, date.year(), 4);
    put(5, date.month(), 2);
    put(8, date.day(), 2);
    return QString::fromLatin1(text, 10);
}

bool isEmptyText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty();
}
}  // namespace

namespace FieldValues {

QVariant toStorage(const FieldDef &field, const QVariant &value, QString *error)
{
    // A null value stays null for every kind.
    if (value.isNull())
        return QVariant();
    switch (field.kind) {
    case FieldKind::Alpha:
    case FieldKind::Memo:
        return value.toString();
    case FieldKind::Number: {
        // Blank or whitespace-only text means "no number" and stores null instead of failing to
        // parse.
        if (isEmptyText(value))
            return QVariant();
        bool ok = false;
        const double number = value.typeId() == QMetaType::QString
                                  ? QLocale::c().toDouble(value.toString().trimmed(), &ok)
                                  : value.toDouble(&ok);
        if (!ok) {
            *error = QStringLiteral("'%1' is not a valid floating point value for field '%2'").arg(value.toString(), field.name);
            return QVariant();
        }
        // Recno is stored as an integer. A value with a fraction, such as 12.5, fails the qint64
        // round trip (12.5 != 12) and is refused.
        if (field.name.compare(QStringLiteral("Recno"), Qt::CaseInsensitive) == 0) {
            if (number != qint64(number)) {
                *error = QStringLiteral("'%1' is not a valid record number").arg(value.toString());
                return QVariant();
            }
            return qint64(number);
        }
        return number;
    }
    case FieldKind::Short:
    case FieldKind::Long: {
        if (isEmptyText(value))
            return QVariant();
        bool ok = false;
        const qlonglong number = value.typeId() == QMetaType::QString ? value.toString().trimmed().toLongLong(&ok)
                                                                      : value.toLongLong(&ok);
        // Only Short is range-checked; Long accepts whatever toLongLong parsed.
        const bool inRange = field.kind == FieldKind::Long || (number >= -32768 && number <= 32767);
        if (!ok || !inRange) {
            *error = QStringLiteral("'%1' is not a valid integer value for field '%2'").arg(value.toString(), field.name);
            return QVariant();
        }
        return number;
    }
    case FieldKind::Logical:
        if (value.typeId() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            if (t.isEmpty())
                return QVariant();
            // Only "true", "1" or "Y" (case-insensitive) give 1. Any other non-blank text, "yes"
            // included, gives 0.
            return t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
                           || t.compare(QStringLiteral("Y"), Qt::CaseInsensitive) == 0
                       ? 1 : 0;
        }
        return value.toBool() ? 1 : 0;
    case FieldKind::Date: {
        // A QDate or QDateTime is taken as is. Text is parsed, and text that fails to parse is
        // refused here with its own message.
        QDate date;
        if (value.typeId() == QMetaType::QDate)
            date = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            date = value.toDateTime().date();
        else if (isEmptyText(value))
            return QVariant();
        else if (!(date = parseDate(value.toString())).isValid()) {
            *error = QStringLiteral("'%1' is not a valid date for field '%2'").arg(value.toString(), field.name);
            return QVariant();
        }
        // A null QDate (nothing set) stores null; a non-null but invalid one is an error.
        if (date.isNull())
            return QVariant();
        if (!date.isValid()) {
            *error = QStringLiteral("'%1' is not a valid date for field '%2'").arg(value.toString(), field.name);
            return QVariant();
        }
        return dateText(date);
    }
    case FieldKind::Timestamp: {
        QDateTime moment;
        if (value.typeId() == QMetaType::QDateTime)
            moment = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            moment = value.toDate().startOfDay();
        else if (isEmptyText(value))
            return QVariant();
        else
            moment = QDateTime::fromString(value.toString().trimmed(), IsoDateTime);
        if (!moment.isValid()) {
            *error = QStringLiteral("'%1' is not a valid date and time for field '%2'").arg(value.toString(), field.name);
            return QVariant();
        }
        return moment.toString(IsoDateTime);
    }
    }
    // Reached only for a kind the switch does not list; such a value is stored unchanged.
    return value;
}

QVariant fromStorage(const FieldDef &field, const QVariant &stored)
{
    switch (field.kind) {
    case FieldKind::Alpha:
    case FieldKind::Memo:
        return stored.isNull() ? QString() : stored.toString();
    case FieldKind::Number:
        if (stored.isNull())
            return QVariant();
        if (field.name.compare(QStringLiteral("Recno"), Qt::CaseInsensitive) == 0)
            return stored.toInt();
        return stored.toDouble();
    case FieldKind::Short:
    case FieldKind::Long:
        return stored.isNull() ? QVariant() : QVariant(stored.toInt());
    case FieldKind::Logical:
        // Unlike the other kinds, a null logical reads back as false, not as a null QVariant.
        return stored.isNull() ? false : stored.toInt() != 0;
    case FieldKind::Date:
        // A null date reads back as a null QDate, so callers can test isNull() without checking
        // the variant's type.
        return stored.isNull() ? QDate() : storedDate(stored.toString());
    case FieldKind::Timestamp:
        return stored.isNull() ? QDateTime() : QDateTime::fromString(stored.toString(), IsoDateTime);
    }
    return stored;
}

QString displayText(const FieldDef &field, const QVariant &stored)
{
    if (stored.isNull())
        return QString();
    switch (field.kind) {
    case FieldKind::Number:
        // Prints the shortest digits that round-trip, with no exponent: a stored 2.50 shows as
        // "2.5".
        return QString::number(stored.toDouble(), 'f', QLocale::FloatingPointShortest);
    case FieldKind::Date: {
        QString text = stored.toString();
        bool plain = false;
        const QDate date = storedDate(text, &plain);
        // Stored text that is not a valid day shows as blank rather than as the raw text.
        if (!date.isValid())
            return QString();
        // On the fast path the stored text already has the display's shape, so only the two dashes
        // are swapped. Years below 1000 go through the format instead.
        if (plain && date.year() > 999) {  // "YYYY-MM-DD" as stored, with slashes
            text[4] = text[7] = QLatin1Char('/');
            return text;
        }
        return date.toString(QStringLiteral("yyyy/MM/dd"));
    }
    case FieldKind::Timestamp:
        return QDateTime::fromString(stored.toString(), IsoDateTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    case FieldKind::Logical:
        return stored.toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    // Alpha, Memo, Short and Long show their stored value as plain text.
    default:
        return stored.toString();
    }
}

}  // namespace FieldValues
