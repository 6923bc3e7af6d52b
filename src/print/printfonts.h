// Fonts and colours as the office names them in its settings, resolved for the printed page.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

// A QFont for an office font name ("바탕", "바탕체", "굴림", "굴림체" or an installed family).
QFont PrintFont(const QString &officeName, double pointSize, bool bold, bool underline = false);
// A colour name of the settings: a colour identifier ("clBlack", "clRed", ...), a number
// ("$00BBGGRR" or decimal, blue in the high byte) or "#RRGGBB". Nothing when it is neither.
std::optional<QColor> ColourFromName(const QString &name);
