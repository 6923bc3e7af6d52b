/*
 * Draws a sheet flying from a left folder to a right one inside a widget that stays hidden until
 * start(). A 60 ms timer steps m_frame through 16 frames and repaints, and paintEvent places the
 * sheet from the frame alone. start() restarts at frame 0; stop() halts the timer and hides the
 * widget.
 */
#include "settings/copyanimation.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

// Frame f gives t = f / 15, so the sheet's path runs from t 0 to 1 and then starts over.
static constexpr int Frames = 16;

CopyAnimation::CopyAnimation(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("Animate1"));
    // paintEvent places the right folder at width() - 56, so it depends on this fixed 272 by 60
    // size.
    setFixedSize(sizeHint());
    m_timer->setInterval(60);
    connect(m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % Frames;
        update();
    });
    hide();
}

void CopyAnimation::start()
{
    m_frame = 0;
    show();
    m_timer->start();
    // repaint() draws at once rather than at the next event turn, so frame 0 shows even before the
    // copy lets events run.
    repaint();
}

void CopyAnimation::stop()
{
    m_timer->stop();
    hide();
}

bool CopyAnimation::isRunning() const { return m_timer->isActive(); }

static void drawFolder(QPainter &p, const QRectF &r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + 6);
    path.lineTo(r.left() + r.width() * 0.35, r.top() + 6);
    path.lineTo(r.left() + r.width() * 0.42, r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(QColor(120, 90, 0), 1.2));
    p.setBrush(QColor(250, 210, 90));
    p.drawPath(path);
    p.setBrush(QColor(255, 228, 130));
    p.drawRect(QRectF(r.left(), r.top() + 12, r.width(), r.height() - 12));
}

void CopyAnimation::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF from(8, 18, 48, 36);
    const QRectF to(width() - 56, 18, 48, 36);
    drawFolder(p, from);
    drawFolder(p, to);

    // The sheet rises out of the left folder, arcs over and drops into the right one.
    const double t = double(m_frame) / (Frames - 1);
    const double x = from.center().x() + (to.center().x() - from.center().x()) * t;
    // A parabola over t: y is 30 at both ends and about 4.1 at frames 7 and 8 (t = 7/15 gives 30 -
    // 26 * 0.9956).
    const double y = 30 - 26 * 4 * t * (1 - t);
    const QRectF sheet(x - 9, y - 11, 18, 22);
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(QPen(QColor(80, 80, 160), 1));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(sheet.left() + 3, sheet.top() + 5 + line * 4), QPointF(sheet.right() - 3, sheet.top() + 5 + line * 4));
}
