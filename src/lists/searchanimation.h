// The small searching picture of the search dialog: a magnifying glass sweeping over a page
// while the dialog is open.
#pragma once
#include <QBasicTimer>
#include <QWidget>

class SearchAnimation : public QWidget
{
public:
    explicit SearchAnimation(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {72, 60}; }
    bool isRunning() const { return m_timer.isActive(); }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QBasicTimer m_timer;
    int m_frame = 0;
};
