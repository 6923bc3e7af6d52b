// Fonts of the printed page.
#pragma once
#include <QFont>
#include <QString>

// A QFont for an office font name ("바탕", "바탕체", "굴림", "굴림체" or an installed family), set
// up to measure and draw alike on every device.
QFont PrintFont(const QString &officeName, double pointSize, bool bold, bool underline = false);
