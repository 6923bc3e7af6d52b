#include "common/moneytext.h"

#include "common/decimaldigits.h"
#include "common/numbermask.h"

namespace {
// The words of one numeral script. Index by digit, by place in a group of four (3 thousand,
// 2 hundred, 1 ten, 0 none) and by group (3 for 10^12, 2 for 10^8, 1 for 10^4, 0 none).
struct Numerals
{
    const char16_t *digits[10];
    const char16_t *places[4];
    const char16_t *groups[4];
};

// The Hanja numerals of legal documents. 參 (U+F96B), 六 (U+F9D1) and 拾 (U+F973) are the
// compatibility ideographs the office's documents have always used; they must not be
// normalised to their unified forms.
const Numerals Hanja = {
    {u"", u"\u58F9", u"\u8CB3", u"\uF96B", u"\u56DB", u"\u4E94", u"\uF9D1", u"\u4E03", u"\u516B", u"\u4E5D"},
    {u"", u"\uF973", u"\u767E", u"\u9621"},
    {u"", u"\u842C", u"\u5104", u"\u5146"},
};

const Numerals Hangul = {
    {u"", u"일", u"이", u"삼", u"사", u"오", u"육", u"칠", u"팔", u"구"},
    {u"", u"십", u"백", u"천"},
    {u"", u"만", u"억", u"조"},
};

// Upper bounds (number of whole digits) of the figures each unit can write in 16 won digits.
constexpr int ManwonDigits = 12;
constexpr int CheonwonDigits = 13;
constexpr int WonDigits = 15;
}

// Words of a whole won figure (at most 16 digits, no leading zeros). A digit writes its word
// and its place in the group; a group that had any digit gets its group word.
static QString wordsOf(const QString &wonDigits, const Numerals &numerals)
{
    QString out;
    bool groupUsed = false;
    for (int i = 0; i < wonDigits.size(); ++i) {
        const int position = wonDigits.size() - 1 - i;
        const int place = position % 4;
        const int digit = wonDigits.at(i).digitValue();
        if (digit > 0) {
            out += QString::fromUtf16(numerals.digits[digit]);
            out += QString::fromUtf16(numerals.places[place]);
            groupUsed = true;
        }
        if (place == 0 && groupUsed) {
            out += QString::fromUtf16(numerals.groups[position / 4]);
            groupUsed = false;
        }
    }
    return out;
}

// Ten-thousands and thousands: rounded to whole units (halves away from zero), then written as
// the won figure.
static QString groupedWords(double amount, int maxDigits, const QString &unitZeros, const Numerals &numerals)
{
    if (!(amount > 0))
        return {};
    const DecimalDigits units = RoundedDigits(amount, 0);
    if (!units.valid || units.whole.isEmpty() || units.whole.size() > maxDigits)
        return {};
    return wordsOf(units.whole + unitZeros, numerals);
}

// Plain won: the fraction is dropped, not rounded.
static QString wonWords(double amount, const Numerals &numerals)
{
    if (!(amount > 0))
        return {};
    const DecimalDigits won = TruncatedDigits(amount);
    if (!won.valid || won.whole.size() > WonDigits)
        return {};
    return wordsOf(won.whole, numerals);
}

QString ManwonToHanja(double amount) { return groupedWords(amount, ManwonDigits, QStringLiteral("0000"), Hanja); }
QString CheonwonToHanja(double amount) { return groupedWords(amount, CheonwonDigits, QStringLiteral("000"), Hanja); }
QString WonToHanja(double amount) { return wonWords(amount, Hanja); }
QString ManwonToHangul(double amount) { return groupedWords(amount, ManwonDigits, QStringLiteral("0000"), Hangul); }
QString CheonwonToHangul(double amount) { return groupedWords(amount, CheonwonDigits, QStringLiteral("000"), Hangul); }
QString WonToHangul(double amount) { return wonWords(amount, Hangul); }

// Grouped digits of the amount in won: rounded to whole entry units first, then multiplied.
static QString amountDigits(double amount, int maxDigits, const QString &unitZeros)
{
    DecimalDigits units = RoundedDigits(amount, 0);
    if (!units.valid || units.whole.size() > maxDigits)
        return {};
    if (!units.whole.isEmpty())
        units.whole += unitZeros;
    return FormatDigits(units, QStringLiteral("###,###,###,##0"));
}

QString MoneyText(double amount, const QString &moneydisp, const QString &won)
{
    const QChar m = moneydisp.isEmpty() ? QChar() : moneydisp.at(0);
    const QChar w = won.isEmpty() ? QChar() : won.at(0);
    const int unit = w == QLatin1Char('1') ? 1 : w == QLatin1Char('2') ? 2 : w == QLatin1Char('3') ? 3 : 0;
    if (unit == 0)
        return {};
    if (m == QLatin1Char('1'))
        return unit == 1 ? ManwonToHanja(amount) : unit == 2 ? CheonwonToHanja(amount) : WonToHanja(amount);
    if (m == QLatin1Char('2'))
        return unit == 1 ? ManwonToHangul(amount) : unit == 2 ? CheonwonToHangul(amount) : WonToHangul(amount);
    if (m == QLatin1Char('3')) {
        if (unit == 1)
            return amountDigits(amount, ManwonDigits, QStringLiteral("0000"));
        if (unit == 2)
            return amountDigits(amount, CheonwonDigits, QStringLiteral("000"));
        return amountDigits(amount, WonDigits, QString());
    }
    return {};
}

static void defaultSettings(QString *moneydisp, QString *won)
{
    *moneydisp = QStringLiteral("1");
    *won = QStringLiteral("1");
}

static MoneySettingsReader settingsReader = defaultSettings;

void SetMoneySettingsReader(MoneySettingsReader reader)
{
    settingsReader = reader ? reader : defaultSettings;
}

QString MoneyText(double amount)
{
    QString moneydisp, won;
    settingsReader(&moneydisp, &won);
    return MoneyText(amount, moneydisp, won);
}
