// Colours as the settings store them (fcolor, bkcolor, LogoBold): a colour name such as
// "clBlack" or "clSilver", otherwise "$00BBGGRR" in hexadecimal (blue, green, red bytes).
#pragma once
#include <QColor>
#include <QString>
#include <optional>

// Reads a stored colour: a name of the classic set (case does not matter), "$" or "0x" followed
// by hexadecimal BBGGRR, or the same value as a decimal number. The names of the system colours
// ("clWindowText", "clBtnFace" ...) and their numbers read as the classic defaults of those
// colours. Nothing for a text that is none of these.
std::optional<QColor> ColorFromName(const QString &name);
// The stored form of a colour: its name when it is one of the named colours, else "$00BBGGRR"
// with upper-case digits.
QString ColorToName(const QColor &color);
