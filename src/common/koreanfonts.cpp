/*
 * Maps office font names to three lists of candidate faces. For each list it picks the first face
 * installed here and caches the choice. That face is applied two ways: as a QFont substitution for
 * every office name, or as the fallback family in OfficeFont. InstallKoreanFontSubstitutions runs
 * its loop only once, and OfficeFont calls it before building each font.
 */
#include "common/koreanfonts.h"

#include <QFontDatabase>
#include <QHash>

namespace {
struct FontChoice
{
    QStringList officeNames;  // matched without regard to case
    QStringList faces;        // the first installed one is used
};

const QStringList Myeongjo = {QStringLiteral("NanumMyeongjo"), QStringLiteral("Noto Serif CJK KR"), QStringLiteral("serif")};
const QStringList Gothic = {QStringLiteral("NanumGothic"), QStringLiteral("Noto Sans CJK KR"), QStringLiteral("sans-serif")};
const QStringList GothicFixed = {QStringLiteral("NanumGothicCoding"), QStringLiteral("NanumGothic"), QStringLiteral("monospace")};

const QList<FontChoice> &choices()
{
    static const QList<FontChoice> table = {
        {{u"바탕"_qs, u"바탕체"_qs, u"Batang"_qs, u"BatangChe"_qs, u"궁서"_qs, u"궁서체"_qs,
          u"Gungsuh"_qs, u"GungsuhChe"_qs, u"순명조"_qs}, Myeongjo},
        {{u"굴림"_qs, u"Gulim"_qs, u"돋움"_qs, u"Dotum"_qs}, Gothic},
        {{u"굴림체"_qs, u"GulimChe"_qs, u"돋움체"_qs, u"DotumChe"_qs}, GothicFixed},
    };
    return table;
}

const FontChoice *choiceFor(const QString &officeName)
{
    // The name is trimmed and compared without case, so " gulim " finds the Gothic list.
    const QString name = officeName.trimmed();
    for (const FontChoice &choice : choices())
        if (choice.officeNames.contains(name, Qt::CaseInsensitive))
            return &choice;
    return nullptr;
}

QString firstInstalled(const QStringList &faces)
{
    // Looked up once per list of faces: the fonts installed do not change while the program runs.
    static QHash<QString, QString> found;
    const QString key = faces.join(QLatin1Char('\n'));
    if (const auto known = found.constFind(key); known != found.cend())
        return *known;
    const QStringList installed = QFontDatabase::families();
    // When no candidate is installed, the first one is still returned, for example
    // "NanumMyeongjo", so the answer is never empty for the lists above. The cache key is the list
    // joined by line feeds.
    QString face = faces.first();
    for (const QString &candidate : faces)
        if (installed.contains(candidate, Qt::CaseInsensitive)) {
            face = candidate;
            break;
        }
    found.insert(key, face);
    return face;
}
}

QString InstalledFontFamily(const QString &officeName)
{
    const FontChoice *choice = choiceFor(officeName);
    return choice ? firstInstalled(choice->faces) : officeName;
}

void InstallKoreanFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const FontChoice &choice : choices()) {
        const QString face = firstInstalled(choice.faces);
        for (const QString &name : choice.officeNames)
            QFont::insertSubstitutions(name, {face});
    }
}

QFont OfficeFont(const QString &officeName, qreal pointSize, bool bold)
{
    InstallKoreanFontSubstitutions();
    QFont font;
    const QString face = InstalledFontFamily(officeName);
    // A name with no mapping comes back unchanged and is listed once. A mapped name stays first,
    // so the font keeps the office's family, with the installed face behind it. A pointSize of
    // zero or less leaves the default size.
    font.setFamilies(face == officeName ? QStringList{officeName} : QStringList{officeName, face});
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}
