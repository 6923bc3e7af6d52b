#include "app/switchbutton.h"

#include <QPainter>

SwitchButton::SwitchButton(QWidget *parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setChecked(true);
    setCursor(Qt::PointingHandCursor);
}

void SwitchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(isChecked() ? QColor(0x3a, 0x9a, 0x4a) : QColor(0xb0, 0xb0, 0xb0));
    p.drawRoundedRect(track, radius, radius);
    const qreal knob = track.height() - 4;
    const qreal x = isChecked() ? track.right() - knob - 2 : track.left() + 2;
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(x, track.top() + 2, knob, knob));
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(int(track.height() * 0.45));
    p.setFont(font);
    const QRectF label = isChecked() ? QRectF(track.left() + 6, track.top(), track.width() - knob - 10, track.height())
                                     : QRectF(track.left() + knob + 4, track.top(), track.width() - knob - 10, track.height());
    p.drawText(label, Qt::AlignCenter, isChecked() ? QStringLiteral("ON") : QStringLiteral("OFF"));
}
