#include "settings/papermargins.h"

#include "settings/inforow.h"

PaperMargins PaperMargins::load()
{
    PaperMargins margins;
    margins.top = InfoValue(QStringLiteral("top")).toInt();
    margins.bottom = InfoValue(QStringLiteral("bottom")).toInt();
    margins.left = InfoValue(QStringLiteral("left")).toInt();
    margins.right = InfoValue(QStringLiteral("right")).toInt();
    return margins;
}

bool PaperMargins::save() const
{
    return PostInfoValues({{QStringLiteral("top"), top},
                           {QStringLiteral("bottom"), bottom},
                           {QStringLiteral("left"), left},
                           {QStringLiteral("right"), right}});
}
