// Moves the focus the way the office's forms always did: Enter and the down arrow go to the
// next control, the up arrow to the previous one.
#pragma once
#include <QObject>

class QWidget;

class KeyRoute : public QObject
{
    Q_OBJECT
public:
    explicit KeyRoute(QObject *parent) : QObject(parent) {}
    // Routes the keys of this control.
    void add(QWidget *control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
