#include "print/printfonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {
// The Korean system fonts the documents were designed with, mapped to the installed families:
// serif for 바탕 (Batang), sans for 굴림 (Gulim), the fixed-width coding font for the 체 forms.
QString installedFamily(const QString &officeName)
{
    static const QHash<QString, QStringList> mapping = {
        {QStringLiteral("바탕"), {QStringLiteral("NanumMyeongjo"), QStringLiteral("Noto Serif CJK KR")}},
        {QStringLiteral("바탕체"), {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumMyeongjo")}},
        {QStringLiteral("궁서"), {QStringLiteral("NanumMyeongjo")}},
        {QStringLiteral("굴림"), {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR")}},
        {QStringLiteral("굴림체"), {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic")}},
        {QStringLiteral("돋움"), {QStringLiteral("NanumGothic")}},
        {QStringLiteral("돋움체"), {QStringLiteral("NanumGothicCoding")}},
    };
    const QString name = officeName.trimmed();
    const QStringList families = QFontDatabase::families();
    const auto it = mapping.constFind(name);
    if (it != mapping.constEnd()) {
        for (const QString &family : *it) {
            if (families.contains(family))
                return family;
        }
        return it->first();
    }
    if (name.isEmpty())
        return QStringLiteral("NanumMyeongjo");
    return name;
}
}

QFont PrintFont(const QString &officeName, double pointSize, bool bold, bool underline)
{
    QFont font(installedFamily(officeName));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Measured and painted at high resolution: no hinting, so widths agree on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

std::optional<QColor> ColourFromName(const QString &name)
{
    static const QHash<QString, QRgb> identifiers = {
        {QStringLiteral("clblack"), 0x000000}, {QStringLiteral("clmaroon"), 0x800000},
        {QStringLiteral("clgreen"), 0x008000}, {QStringLiteral("clolive"), 0x808000},
        {QStringLiteral("clnavy"), 0x000080}, {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x008080}, {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0}, {QStringLiteral("clred"), 0xFF0000},
        {QStringLiteral("cllime"), 0x00FF00}, {QStringLiteral("clyellow"), 0xFFFF00},
        {QStringLiteral("clblue"), 0x0000FF}, {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0x00FFFF}, {QStringLiteral("clwhite"), 0xFFFFFF},
        {QStringLiteral("clltgray"), 0xC0C0C0}, {QStringLiteral("cldkgray"), 0x808080},
        {QStringLiteral("clmoneygreen"), 0xC0DCC0}, {QStringLiteral("clskyblue"), 0xA6CAF0},
        {QStringLiteral("clcream"), 0xFFFBF0}, {QStringLiteral("clmedgray"), 0xA0A0A4},
    };
    const QString text = name.trimmed();
    const auto it = identifiers.constFind(text.toLower());
    if (it != identifiers.constEnd())
        return QColor::fromRgb(*it);
    if (text.startsWith(QLatin1Char('#'))) {
        const QColor c = QColor::fromString(text);
        return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
    }
    // A number, hexadecimal with "$" or decimal, in the byte order 00BBGGRR.
    bool ok = false;
    qlonglong value = text.startsWith(QLatin1Char('$')) ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok, 10);
    if (!ok || text.isEmpty() || value < 0 || value > 0xFFFFFFFFLL)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}
