// The program's own pictures, drawn with QPainter so they stay sharp at any screen density:
// the twelve picture buttons of the main window, the tool-bar icons and the splash/about emblem.
#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

enum class PictureMotif { Apartment, Ticket, Store, Handshake, Scroll, Shop, Exchange, Land, Mandate,
                          Consulting, Survey, Receipt };

// Everything a picture button's face is drawn from.
struct PictureFace
{
    PictureMotif motif = PictureMotif::Apartment;
    QString caption;
    QSize size;  // logical
    qreal devicePixelRatio = 1;
    bool highlighted = false;  // while the mouse is over the button
    QColor colour;             // the motif's own: its picture, and its frame and caption when highlighted
    QFont captionFont;         // shrunk, by pixels, until the caption fits on one line
    QFont signFont;            // the won sign of the receipt

    // The face of a main-window button: its motif's colour, captions in NanumGothic.
    static PictureFace of(PictureMotif motif, const QString &caption, QSize size, bool highlighted,
                          qreal devicePixelRatio);
    // Everything the face's pixels depend on, the installed fonts included.
    QByteArray key() const;
};

// Draws the face.
QImage DrawPictureFace(const PictureFace &face);
// The face as kept in the cache of drawn pictures, drawn (and kept) when it is not kept there
// yet or something it depends on changed; *drawn tells which.
QImage PictureFaceImage(const PictureFace &face, bool *drawn = nullptr);
// Tool-bar icons by name: "diary", "agenda", "color", "settings", "backup", "restore", "password",
// "calculator"; kept among the drawn pictures.
QIcon ToolIcon(const QString &name);
// The emblem of the splash window and the about box, as kept among the drawn pictures; and drawn.
QPixmap Emblem(QSize size, qreal devicePixelRatio);
QImage DrawEmblem(QSize size, qreal devicePixelRatio);
