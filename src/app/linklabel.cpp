/*
 * Provides labels that open a fixed address through the desktop when left-clicked, and emit
 * clicked. Entering and leaving the label swap the cursor and the text colour through setHover.
 * Free functions give the maker's two addresses and open them.
 */
#include "app/linklabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

QUrl MakerHomePage() { return QUrl(QStringLiteral("https://www.didure.co.kr/")); }
QUrl MakerMail() { return QUrl(QStringLiteral("mailto:help@didure.co.kr")); }
bool OpenMakerHomePage() { return QDesktopServices::openUrl(MakerHomePage()); }
bool OpenMakerMail() { return QDesktopServices::openUrl(MakerMail()); }

LinkLabel::LinkLabel(const QString &text, const QUrl &target, const QString &hint, QWidget *parent)
    : QLabel(text, parent), m_target(target)
{
    setToolTip(hint);
    setAutoFillBackground(true);
    // The label starts in its non-hover look.
    setHover(false);
}

void LinkLabel::setHover(bool over)
{
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, over ? Qt::blue : Qt::black);
    // The background is set the same in both states; autoFillBackground is needed for it to be
    // painted.
    pal.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    setPalette(pal);
}

void LinkLabel::enterEvent(QEnterEvent *event)
{
    setHover(true);
    QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent *event)
{
    setHover(false);
    QLabel::leaveEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the label cancels the click, as with a button. clicked is emitted even if
    // the desktop refused to open the address.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        QDesktopServices::openUrl(m_target);
        emit clicked();
    }
    QLabel::mouseReleaseEvent(event);
}
