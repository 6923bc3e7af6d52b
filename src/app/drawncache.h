// Pictures the program draws itself, kept on disk once drawn: a start reads the main window's
// picture-button faces instead of drawing them, and so loads none of the fonts their captions
// need. Each picture has a place of its own (one file) and is kept with a key that names
// everything its pixels depend on; when the key differs, the picture is drawn anew and replaces
// the one kept. A missing, unwritable or damaged folder or file only costs the drawing.
#pragma once
#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QString>
#include <functional>

namespace DrawnCache {
// $DAVIVEDO_CACHE, else the user's cache folder (~/.cache/davivedo); ends in "/".
QString folder();

// The picture kept at place under key, else draw()'s, which is kept there. *drawn tells which.
// Pictures drawn are written a moment later (a window being resized draws many sizes; only the
// last is written), and at the latest when the program quits.
QImage image(const QString &place, const QByteArray &key, const std::function<QImage()> &draw,
             bool *drawn = nullptr);
// Writes the pictures drawn and not yet written.
void flush();

// The start of every key: what any drawn picture depends on besides its own inputs (Qt's
// version, which draws it, the window system, whose font settings it follows, and the density
// of a picture's points).
QByteArray keyBase(const char *what, int drawingVersion);
// The fonts installed and their rendering setup as fontconfig sees them: its font folders and
// configuration files with their dates. A font installed, removed or updated, or set up to
// render differently, changes it. Pictures with words put it in their keys beside their fonts.
QByteArray fontSetup();
}
