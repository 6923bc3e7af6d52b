/*
 * Fills a read-only combo box with the office's eight Korean names first, then every installed
 * family that is not private and not already listed, each item drawn in the font OfficeFont
 * answers for its name. The font substitutions are installed before any item's font is made.
 */
#include "settings/fontnamebox.h"

#include "common/koreanfonts.h"

#include <QFontDatabase>

namespace {
// The names an office knows from its documents; each draws with an installed Korean face.
const QStringList officeNames = {
    QStringLiteral("바탕"), QStringLiteral("바탕체"), QStringLiteral("굴림"), QStringLiteral("굴림체"),
    QStringLiteral("돋움"), QStringLiteral("돋움체"), QStringLiteral("궁서"), QStringLiteral("궁서체"),
};
}  // namespace

FontNameBox::FontNameBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    setMaxVisibleItems(20);
    InstallKoreanFontSubstitutions();
    QStringList names = officeNames;
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && !names.contains(family))
            names << family;
    for (const QString &name : std::as_const(names)) {
        addItem(name);
        setItemData(count() - 1, OfficeFont(name), Qt::FontRole);
    }
}

void FontNameBox::setFontName(const QString &name)
{
    int i = findText(name, Qt::MatchFixedString);
    // The match ignores case. An unknown non-empty name is appended and shown, while an empty name
    // leaves index -1, which clears the choice.
    if (i < 0 && !name.isEmpty()) {
        addItem(name);
        i = count() - 1;
    }
    setCurrentIndex(i);
}
