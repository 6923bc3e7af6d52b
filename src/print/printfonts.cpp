#include "print/printfonts.h"

#include "common/koreanfonts.h"

QFont PrintFont(const QString &officeName, double pointSize, bool bold, bool underline)
{
    QFont font(InstalledFontFamily(officeName.trimmed().isEmpty() ? QStringLiteral("바탕") : officeName.trimmed()));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setUnderline(underline);
    // Measured and painted at high resolution: no hinting, so widths agree on every device.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
