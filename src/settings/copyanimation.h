// The file-copy animation of the backup dialog: a sheet of paper flying from one folder to
// another, drawn by the program, turning while a copy runs.
#pragma once
#include <QWidget>

class QTimer;

class CopyAnimation : public QWidget
{
    Q_OBJECT
public:
    explicit CopyAnimation(QWidget *parent = nullptr);
    // Shows the animation and starts it; stop() hides it again.
    void start();
    void stop();
    bool isRunning() const;
    QSize sizeHint() const override { return {272, 60}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimer *m_timer;
    int m_frame = 0;
};
