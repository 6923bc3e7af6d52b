/*
 * Draws a magnifying glass circling over a page of text lines, one frame every 80 ms while the
 * widget is shown. showEvent starts the QBasicTimer and hideEvent stops it, so isRunning follows
 * visibility; each tick moves m_frame on and repaints, and paintEvent places the glass from
 * m_frame alone.
 */
#include "lists/searchanimation.h"

#include <QPainter>
#include <QTimerEvent>
#include <QtMath>

SearchAnimation::SearchAnimation(QWidget *parent) : QWidget(parent)
{
    setFixedSize(sizeHint());
}

void SearchAnimation::showEvent(QShowEvent *event)
{
    m_timer.start(80, this);
    QWidget::showEvent(event);
}

void SearchAnimation::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QWidget::hideEvent(event);
}

void SearchAnimation::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QWidget::timerEvent(event);
    // 36 frames of 10 degrees each make one turn, so at 80 ms a tick the glass goes round every
    // 2.88 seconds.
    m_frame = (m_frame + 1) % 36;
    update();
}

void SearchAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A page with lines of text.
    const QRectF page(8, 6, 40, 48);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QPen(QColor(150, 150, 150), 2));
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(14, 14 + line * 8), QPointF(line % 2 ? 36 : 42, 14 + line * 8));
    // The glass goes round over the page.
    const double angle = m_frame * 10.0 * M_PI / 180.0;
    // The centre runs on an ellipse of radii 12 and 9 around (34, 28): frame 9 is 90 degrees,
    // which gives (34, 37).
    const QPointF centre(34 + 12 * qCos(angle), 28 + 9 * qSin(angle));
    p.setPen(QPen(QColor(90, 60, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + QPointF(7, 7), centre + QPointF(17, 17));
    p.setPen(QPen(QColor(40, 40, 120), 2));
    p.setBrush(QColor(180, 210, 255, 120));
    p.drawEllipse(centre, 9, 9);
}
