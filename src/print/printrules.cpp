#include "print/printrules.h"

#include "common/moneytext.h"
#include "common/numbermask.h"
#include "common/numbertext.h"

#include <QDate>
#include <QDateTime>
#include <QTextBoundaryFinder>

double AmountValue(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return 0;
    bool ok = false;
    // An amount kept as the text an editor showed ("5,000,000") reads without its separators.
    const double value = stored.typeId() == QMetaType::QString ? StripCommas(stored.toString()).trimmed().toDouble(&ok)
                                                                : stored.toDouble(&ok);
    return ok ? value : 0;
}

QString AmountDigitsText(const QVariant &stored, const QString &won)
{
    double amount = AmountValue(stored);
    if (won.startsWith(QLatin1Char('1')))
        amount *= 10000;
    else if (won.startsWith(QLatin1Char('2')))
        amount *= 1000;
    return FormatNumber(amount, QStringLiteral("(\uFFE6###,###,###,##0)"));
}

QString AmountWordsText(const QVariant &stored, const QString &moneydisp, const QString &won)
{
    return MoneyText(AmountValue(stored), moneydisp, won);
}

QString StoredDateText(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    QDate date;
    if (stored.typeId() == QMetaType::QDate)
        date = stored.toDate();
    else if (stored.typeId() == QMetaType::QDateTime)
        date = stored.toDateTime().date();
    else {
        const QString text = stored.toString().trimmed().left(10);
        date = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
        if (!date.isValid())
            date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    }
    // The table engine of old stored "no date" as a day of 1899.
    if (!date.isValid() || date.year() == 1899)
        return {};
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

static QString joinedDate(const QVariant &stored, const QString &afterYear, const QString &afterMonth)
{
    const QString text = StoredDateText(stored);
    if (text.isEmpty())
        return {};
    return text.left(4) + afterYear + text.mid(5, 2) + afterMonth + text.mid(8, 2) + QStringLiteral("일");
}

QString ContractDateText(const QVariant &stored)
{
    return joinedDate(stored, QStringLiteral("년  "), QStringLiteral("월  "));
}

QString PayDateText(const QVariant &stored)
{
    return joinedDate(stored, QStringLiteral("년"), QStringLiteral("월"));
}

QString PropertyAddressText(const QString &address, const QString &dongnum, const QString &honum)
{
    QString suffix;
    if (!dongnum.trimmed().isEmpty())
        suffix = dongnum.trimmed() + QStringLiteral("동 ");
    if (!honum.trimmed().isEmpty())
        suffix += honum.trimmed() + QStringLiteral("호");
    if (suffix.trimmed().isEmpty())
        return address;
    return address + QLatin1Char(' ') + suffix;
}

QString MaskedNumberText(const QVariant &stored, const QString &mask)
{
    if (stored.isNull() || !stored.isValid() || stored.toString().trimmed().isEmpty())
        return {};
    bool ok = false;
    const double value = stored.toDouble(&ok);
    return ok ? FormatNumber(value, mask) : stored.toString();
}

QString PlainText(const QVariant &stored)
{
    if (stored.isNull() || !stored.isValid())
        return {};
    switch (stored.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return StoredDateText(stored);
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(stored.toDouble(), 'g', 15);
    default:
        return stored.toString();
    }
}

QString SpacedOfficeName(const QString &name)
{
    // By user-perceived characters, so a syllable typed as separate jamo stays one.
    QStringList characters;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const QString piece = name.mid(start, finder.position() - start);
        start = finder.position();
        if (!piece.trimmed().isEmpty())
            characters << piece;
    }
    return characters.join(QLatin1Char(' '));
}
