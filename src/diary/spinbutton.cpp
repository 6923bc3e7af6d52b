/*
 * Stacks two arrow tool buttons with no margin or spacing and re-emits their clicks as the up and
 * down signals. Auto-repeat makes a held button keep firing.
 */
#include "diary/spinbutton.h"

#include <QToolButton>
#include <QVBoxLayout>

SpinButton::SpinButton(const QString &hint, QWidget *parent) : QWidget(parent)
{
    m_up = new QToolButton;
    m_down = new QToolButton;
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setToolTip(hint);
        b->setAutoRepeat(true);
        // The buttons never take keyboard focus, so focus stays where it was.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(20, 18);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::up);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::down);
}
