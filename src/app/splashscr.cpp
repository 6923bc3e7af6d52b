#include "app/splashscr.h"

#include "app/pictures.h"
#include "app/sounds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TSplashScr::TSplashScr(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TSplashScr"));
    setWindowTitle(QStringLiteral("didure"));
    setFixedSize(277, 126);
    auto *emblem = new QLabel;
    emblem->setPixmap(Emblem(QSize(80, 80), devicePixelRatioF()));
    auto *texts = new QVBoxLayout;
    auto *line1 = new QLabel(QStringLiteral("부동산계약관리전문프로그램"));
    auto *line2 = new QLabel(QStringLiteral("Davivedo 2.65"));
    auto *line3 = new QLabel(QStringLiteral("진정한 reredi를 위한"));
    QFont big = line2->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    line2->setFont(big);
    line2->setStyleSheet(QStringLiteral("color: #1d3f6e"));
    texts->addWidget(line3);
    texts->addWidget(line1);
    texts->addWidget(line2);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(emblem);
    layout->addLayout(texts);
}

void TSplashScr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_played) {
        m_played = true;
        PlayEffect(QStringLiteral("stsnd.wav"), SoundWait::No);
    }
}
