// TSplashScr: the small window shown while the program starts.
#pragma once
#include <QDialog>

class TSplashScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashScr(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_played = false;
};
