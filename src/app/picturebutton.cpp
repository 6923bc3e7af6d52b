/*
 * A tool button that paints its whole face as one image from PictureFaceImage, picking the plain
 * or highlighted face by hover state. Entering and leaving flip that state and schedule a repaint.
 */
#include "app/picturebutton.h"

#include <QPainter>

PictureButton::PictureButton(PictureMotif motif, const QString &caption, QWidget *parent)
    : QToolButton(parent), m_motif(motif), m_caption(caption)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A disabled button never shows the highlighted face.
    const bool highlighted = m_highlighted && isEnabled();
    // Slot 1 holds the highlighted face and slot 0 the plain one. Each is rebuilt only when the
    // button's logical size or pixel ratio no longer matches.
    QImage &face = m_faces[highlighted ? 1 : 0];
    if (face.isNull() || face.deviceIndependentSize().toSize() != size() || face.devicePixelRatio() != devicePixelRatioF())
        face = PictureFaceImage(PictureFace::of(m_motif, m_caption, size(), highlighted, devicePixelRatioF()));
    if (!isEnabled()) {
        // Disabled is shown by fading the same face to 45 percent, not by a separate image.
        p.setOpacity(0.45);
    }
    p.drawImage(0, 0, face);
}

void PictureButton::enterEvent(QEnterEvent *event)
{
    m_highlighted = true;
    update();
    QToolButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent *event)
{
    m_highlighted = false;
    update();
    QToolButton::leaveEvent(event);
}
