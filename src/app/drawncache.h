// Pictures the program draws itself, kept on disk once drawn: a start reads the main window's
// picture-button faces instead of drawing them, and so loads none of the fonts their captions
// need. Each picture has a place of its own (one file) and is kept with a key that names
// everything its pixels depend on; when the key differs, the picture is drawn anew and replaces
// the one kept. A missing, unwritable or damaged folder or file only costs the drawing.
#pragma once
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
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

// A key written as it reads: keyBase(), then one "name=value" line for each input of the
// picture, and the font setup for a picture with words.
class Key
{
public:
    Key(const char *what, int drawingVersion) : m_text(keyBase(what, drawingVersion)) {}

    Key &add(const char *name, const QByteArray &value)
    {
        m_text += name;
        m_text += '=';
        m_text += value;
        m_text += '\n';
        return *this;
    }
    Key &add(const char *name, const QString &value) { return add(name, value.toUtf8()); }
    Key &add(const char *name, bool value) { return add(name, QByteArray(value ? "1" : "0")); }
    Key &add(const char *name, int value) { return add(name, QByteArray::number(value)); }
    Key &add(const char *name, QSize value)
    {
        return add(name, QByteArray::number(value.width()) + 'x' + QByteArray::number(value.height()));
    }
    // A density, written in full.
    Key &add(const char *name, qreal value) { return add(name, QByteArray::number(value, 'g', 17)); }
    Key &add(const char *name, const QColor &value) { return add(name, value.name(QColor::HexArgb).toLatin1()); }
    Key &add(const char *name, const QFont &value) { return add(name, value.toString()); }
    // For a picture with words, beside their fonts.
    Key &addFontSetup()
    {
        m_text += fontSetup();
        m_text += '\n';
        return *this;
    }

    operator QByteArray() const { return m_text; }

private:
    QByteArray m_text;
};
}
