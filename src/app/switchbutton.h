// The main window's on/off switch: a two-state toggle drawn as a slider.
#pragma once
#include <QAbstractButton>

class SwitchButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit SwitchButton(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {72, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;
};
