// The program's own pictures, drawn with QPainter so they stay sharp at any screen density:
// the twelve picture buttons of the main window, the tool-bar icons and the splash/about emblem.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

enum class PictureMotif { Apartment, Ticket, Store, Handshake, Scroll, Shop, Exchange, Land, Mandate,
                          Consulting, Survey, Receipt };

// A picture button face of the given logical size; highlighted while the mouse is over it.
QPixmap PictureButtonFace(PictureMotif motif, const QString &caption, QSize size, bool highlighted,
                          qreal devicePixelRatio);
// Tool-bar icons by name: "diary", "agenda", "color", "settings", "backup", "restore", "password",
// "calculator".
QIcon ToolIcon(const QString &name);
// The emblem of the splash window and the about box.
QPixmap Emblem(QSize size, qreal devicePixelRatio);
