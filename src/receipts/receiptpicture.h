// The receipt's background picture "Receipt.bmp": a light guilloche of our own drawing, written
// into the base folder the first time a receipt editor opens, where the office may replace it
// with a picture of its own. The print loads the file from there.
#pragma once
#include <QImage>
#include <QSize>
#include <QString>

inline constexpr auto ReceiptPictureName = "Receipt.bmp";

// The picture file of the base folder.
QString ReceiptPicturePath();
// Draws the pattern at the given size (the proportions of one receipt copy, about 188 x 97 mm).
QImage DrawReceiptPattern(const QSize &size = QSize(1420, 732));
// Writes the picture into the base folder when it is missing; false when it could not be
// written (the print then reports the missing file).
bool InstallReceiptPicture();
