#include "settings/screencolors.h"

#include "common/colornames.h"
#include "common/koreanfonts.h"
#include "common/ui.h"
#include "settings/inforow.h"

namespace {
QColor storedColor(const char *field)
{
    return ColorFromName(InfoValue(QString::fromLatin1(field)).toString()).value_or(QColor(Qt::black));
}

QString storedFont(const char *field)
{
    const QString name = InfoValue(QString::fromLatin1(field)).toString().trimmed();
    return name.isEmpty() ? ScreenColors().entryFont : name;
}

// The name to store for a colour: the stored name while it still stands for that colour (so
// a name such as "clWindowText" is kept as the office chose it), else the colour's own name.
QString colorName(const char *field, const QColor &color)
{
    const QString stored = InfoValue(QString::fromLatin1(field)).toString();
    const auto current = ColorFromName(stored);
    return current && *current == color ? stored : ColorToName(color);
}

bool chooseColor(QColor *color)
{
    const auto chosen = ui().chooseColor(*color);
    if (!chosen || !chosen->isValid())
        return false;
    *color = *chosen;
    return true;
}

bool chooseFont(QString *name)
{
    const auto chosen = ui().chooseFont(OfficeFont(*name));
    if (!chosen || chosen->family().isEmpty())
        return false;
    // The font dialog knows the installed face that stands for an office name; choosing that
    // face again keeps the office's name.
    if (chosen->family() != InstalledFontFamily(*name))
        *name = chosen->family();
    return true;
}
}  // namespace

ScreenColors ScreenColors::load()
{
    ScreenColors colors;
    colors.entryColor = storedColor("fcolor");
    colors.wordingColor = storedColor("bkcolor");
    colors.entryFont = storedFont("ffont");
    colors.wordingFont = storedFont("bkfont");
    return colors;
}

bool ScreenColors::chooseEntryColor() { return chooseColor(&entryColor); }
bool ScreenColors::chooseWordingColor() { return chooseColor(&wordingColor); }
bool ScreenColors::chooseEntryFont() { return chooseFont(&entryFont); }
bool ScreenColors::chooseWordingFont() { return chooseFont(&wordingFont); }

bool ScreenColors::save() const
{
    return PostInfoValues({{QStringLiteral("fcolor"), colorName("fcolor", entryColor)},
                           {QStringLiteral("bkcolor"), colorName("bkcolor", wordingColor)},
                           {QStringLiteral("ffont"), entryFont},
                           {QStringLiteral("bkfont"), wordingFont}});
}
