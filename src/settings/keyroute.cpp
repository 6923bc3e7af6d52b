/*
 * An event filter, installed on each added control, turns a plain Return, Enter or Down into a Tab
 * and an Up into Shift+Tab. It sends that key back to the same control, so Qt's own focus chain
 * picks the next or previous control.
 */
#include "settings/keyroute.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

void KeyRoute::add(QWidget *control) { control->installEventFilter(this); }

bool KeyRoute::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier other than the keypad one leaves the key alone, so Shift+Enter or Ctrl+Down
    // keep their usual meaning.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    bool forward;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        forward = true;
        break;
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        return false;
    }
    // A Tab of our own lets the window's focus chain choose the next control.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}
