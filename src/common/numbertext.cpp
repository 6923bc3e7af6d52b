#include "common/numbertext.h"

// Only blanks and control characters count, not every Unicode space: an ideographic space typed
// in a Korean text is content.
static bool isBlankChar(QChar c) { return c.unicode() <= 0x20; }

QString TrimBlanks(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isBlankChar(text.at(from)))
        ++from;
    while (to > from && isBlankChar(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

bool IsBlank(const QString &text) { return TrimBlanks(text).isEmpty(); }

bool IsNumberText(const QString &text)
{
    if (IsBlank(text))
        return false;
    for (QChar c : text)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.')))
            return false;
    return true;
}

QString StripCommas(const QString &text)
{
    QString out = text;
    out.remove(QLatin1Char(','));
    return out;
}
