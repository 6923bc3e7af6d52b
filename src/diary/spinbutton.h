// A pair of small up and down arrow buttons, stacked, as beside the diary's calendar.
#pragma once
#include <QWidget>

class QToolButton;

class SpinButton : public QWidget
{
    Q_OBJECT
public:
    explicit SpinButton(const QString &hint, QWidget *parent = nullptr);
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void up();
    void down();

private:
    QToolButton *m_up;
    QToolButton *m_down;
};
