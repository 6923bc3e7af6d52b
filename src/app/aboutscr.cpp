/*
 * Builds the about box once, in its constructor. An emblem picture sits beside three lines of
 * text, the last being the product version, enlarged. Below them are a group box with two link
 * labels and a default OK button that accepts the dialog. The dialog is then fixed at its size
 * hint, so it cannot be resized.
 */
#include "app/aboutscr.h"

#include "app/linklabel.h"
#include "app/pictures.h"
#include "common/sharedstate.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TAboutScr::TAboutScr(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TAboutScr"));
    setWindowTitle(QStringLiteral("Davivedo란..."));
    // Clears the context-help hint so the title bar offers no help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *emblem = new QLabel;
    // The emblem is requested at the widget's device pixel ratio along with its 96×96 size, so the
    // pixmap matches the screen's density.
    emblem->setPixmap(Emblem(QSize(96, 96), devicePixelRatioF()));
    auto *ver = new QLabel(Shared().ProductVersion);
    ver->setObjectName(QStringLiteral("Ver"));
    QFont big = ver->font();
    // The version line is bold and 1.4 times the default size; e.g. a 9 pt font becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    ver->setFont(big);

    auto *texts = new QVBoxLayout;
    texts->addWidget(new QLabel(QStringLiteral("진정한 reredi를 위한")));
    texts->addWidget(new QLabel(QStringLiteral("부동산계약관리전문프로그램")));
    texts->addWidget(ver);

    auto *maker = new QGroupBox(QStringLiteral("didure"));
    auto *makerLayout = new QVBoxLayout(maker);
    makerLayout->addWidget(new LinkLabel(QStringLiteral("홈페이지: www.didure.co.kr"), MakerHomePage(),
                                         QStringLiteral("didure 홈페이지에 접속")));
    makerLayout->addWidget(new LinkLabel(QStringLiteral("E-mail: help@didure.co.kr"), MakerMail(),
                                         QStringLiteral("didure 담당자 앞 E-mail 보내기")));

    auto *ok = new QPushButton(QStringLiteral("확인"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(emblem);
    top->addLayout(texts);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(maker);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Runs only after every widget and layout is in place, because the size hint is computed from
    // all of them.
    setFixedSize(sizeHint());
}
