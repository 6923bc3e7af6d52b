/*
 * Maps stored colour texts to QColor and back through two tables of names with their 0x00BBGGRR
 * values. ColorFromName tries the named table, then the system table, then a hexadecimal or
 * decimal number. fromNumber splits that number into a system index or a plain BBGGRR, and fromBgr
 * turns the bytes into red, green and blue. ColorToName searches only the named table, so a system
 * colour's value comes back as the first named colour with that value, or as a $ number.
 */
#include "common/colornames.h"

namespace {
struct NamedColor
{
    const char *name;
    // Red is the low byte and blue the third, so 0x0000FF is clRed.
    quint32 bgr;  // 0x00BBGGRR
};

// In this order ColorToName prefers a name.
const NamedColor Named[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

// The system colours, numbered 0xFF000000 + index, with the classic desktop's default values.
const NamedColor System[] = {
    {"clScrollBar", 0xC8D0D4}, {"clBackground", 0xA56E3A}, {"clActiveCaption", 0x6A240A},
    {"clInactiveCaption", 0x808080}, {"clMenu", 0xC8D0D4}, {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x000000}, {"clMenuText", 0x000000}, {"clWindowText", 0x000000},
    {"clCaptionText", 0xFFFFFF}, {"clActiveBorder", 0xC8D0D4}, {"clInactiveBorder", 0xC8D0D4},
    {"clAppWorkSpace", 0x808080}, {"clHighlight", 0x6A240A}, {"clHighlightText", 0xFFFFFF},
    {"clBtnFace", 0xC8D0D4}, {"clBtnShadow", 0x808080}, {"clGrayText", 0x808080},
    {"clBtnText", 0x000000}, {"clInactiveCaptionText", 0xC8D0D4}, {"clBtnHighlight", 0xFFFFFF},
    {"cl3DDkShadow", 0x404040}, {"cl3DLight", 0xC8D0D4}, {"clInfoText", 0x000000},
    {"clInfoBk", 0xE1FFFF},
};
}

static QColor fromBgr(quint32 bgr)
{
    // Unpacks BBGGRR: 0x008080 gives red 0x80, green 0x80 and blue 0, the table's clOlive.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A colour number: 0x00BBGGRR, or 0xFF0000nn for system colour nn. Other high bytes (palette
// forms) keep their BBGGRR.
static std::optional<QColor> fromNumber(quint32 value)
{
    // A high byte of 0xFF marks a system colour: 0xFF000005 is index 5, clWindow, read as white.
    if ((value >> 24) == 0xFF) {
        const quint32 index = value & 0x00FFFFFF;
        // An index past the 25 system entries gives no colour at all.
        if (index < std::size(System))
            return fromBgr(System[index].bgr);
        return std::nullopt;
    }
    // Any other high byte is dropped, so 0x02FF0000 reads as plain blue.
    return fromBgr(value & 0x00FFFFFF);
}

std::optional<QColor> ColorFromName(const QString &name)
{
    const QString text = name.trimmed();
    // Named colours are tried before system colours, and case is ignored for both.
    for (const NamedColor &c : Named)
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return fromBgr(c.bgr);
    for (const NamedColor &c : System)
        if (text.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return fromBgr(c.bgr);

    // Numbers are 32-bit: up to 8 hexadecimal digits, or a signed decimal (the system colours
    // are negative there).
    bool ok = false;
    qint64 value = 0;
    qint64 lowest = 0;
    if (text.startsWith(QLatin1Char('$')))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else {
        // Only the decimal form may be negative. The two's-complement form of a system colour,
        // such as -16777211 for 0xFF000005, passes, and the cast to quint32 below restores its
        // high byte.
        value = text.toLongLong(&ok, 10);
        lowest = -0x80000000LL;
    }
    // The hexadecimal forms keep a lowest value of 0, so "$-5" is refused; anything above
    // 0xFFFFFFFF or unparsed also gives nothing.
    if (!ok || value < lowest || value > 0xFFFFFFFFLL)
        return std::nullopt;
    return fromNumber(quint32(value));
}

QString ColorToName(const QColor &color)
{
    // Packs the colour back into BBGGRR; the alpha channel plays no part.
    const quint32 bgr = quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16;
    for (const NamedColor &c : Named)
        if (c.bgr == bgr)
            return QLatin1String(c.name);
    // Eight upper-case digits are always written: red 1, green 2, blue 3 becomes "$00030201".
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}
