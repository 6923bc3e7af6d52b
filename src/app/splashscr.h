// TSplashScr: the small window shown while the program starts.
#pragma once
#include <QDialog>
#include <QImage>

class TSplashScr : public QDialog
{
    Q_OBJECT
public:
    explicit TSplashScr(QWidget *parent = nullptr);
    // The splash's emblem and words (its labels "진정한 reredi를 위한", "부동산계약관리전문프로그램" and
    // "Davivedo 2.65") laid out and drawn as the window shows them; the window shows this picture.
    static QImage DrawContents(const QFont &font, const QPalette &palette, qreal devicePixelRatio);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_played = false;
};
