#include "app/switchbutton.h"

#include "app/drawncache.h"

#include <QPainter>

namespace {
// Bumped whenever drawFace draws differently, so that no face kept from before shows.
constexpr int SwitchDrawing = 1;

QFont wordFont(const QFont &widgetFont, int height)
{
    QFont font = widgetFont;
    font.setBold(true);
    font.setPixelSize(int((height - 2) * 0.45));
    return font;
}

// Drawn over the window's own colour, as the switch is drawn on the window, so that its soft
// edges blend just as they do there.
QImage drawFace(QSize size, qreal dpr, bool on, const QFont &font, const QColor &background)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(on ? QColor(0x3a, 0x9a, 0x4a) : QColor(0xb0, 0xb0, 0xb0));
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = on ? track.right() - knob - 2 : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    p.setPen(Qt::white);
    p.setFont(font);
    const QRectF label = on ? QRectF(track.left() + 6, track.top(), track.width() - knob - 10, track.height())
                            : QRectF(track.left() + knob + 4, track.top(), track.width() - knob - 10, track.height());
    p.drawText(label, Qt::AlignCenter, on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    return image;
}
}  // namespace

SwitchButton::SwitchButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setChecked(true);
    setCursor(Qt::PointingHandCursor);
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    // The face is kept among the drawn pictures: its word would otherwise load a bold font
    // size of its own on the way to the main window's first paint.
    const bool on = isChecked();
    const qreal dpr = devicePixelRatioF();
    const QFont font = wordFont(this->font(), height());
    const QBrush background = palette().brush(backgroundRole());
    if (background.style() != Qt::SolidPattern) {
        // Not a plain colour behind it: drawn where it stands.
        QPainter(this).drawImage(0, 0, drawFace(size(), dpr, on, font, Qt::transparent));
        return;
    }
    const QByteArray key = DrawnCache::Key("switch", SwitchDrawing)
                               .add("on", on)
                               .add("size", size())
                               .add("ratio", dpr)
                               .add("background", background.color())
                               .add("font", font)
                               .addFontSetup();
    const QImage face = DrawnCache::image(on ? QStringLiteral("switch-on") : QStringLiteral("switch-off"), key,
                                          [&] { return drawFace(size(), dpr, on, font, background.color()); });
    QPainter(this).drawImage(0, 0, face);
}
