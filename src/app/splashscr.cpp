/*
 * Builds the start-up splash dialog as one picture of the emblem and three text lines, taken from
 * the drawn-picture cache under a key of everything the drawing reads. DrawContents lays out an
 * off-screen widget and renders it only when the cache needs a drawing. The dialog plays the start
 * sound on its first show.
 */
#include "app/splashscr.h"

#include "app/drawncache.h"
#include "app/pictures.h"
#include "app/sounds.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Bumped whenever the splash's contents change, so that no picture kept from before shows.
constexpr int SplashDrawing = 1;
// Shared by the dialog and the off-screen widget, so the cached picture fills the window exactly.
constexpr QSize SplashSize(277, 126);
}

TSplashScr::TSplashScr(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TSplashScr"));
    setWindowTitle(QStringLiteral("didure"));
    setFixedSize(SplashSize);
    // The emblem and the words are shown as one picture kept among the drawn pictures: a start
    // lays out and draws none of the words, nor loads the large bold font of the version.
    const qreal dpr = devicePixelRatioF();
    // The key covers every input DrawContents reads: the ratio, the font, the window and text
    // colours, the style name and the installed fonts. A change in any of them gives a different
    // key and so a fresh drawing.
    const QByteArray key = DrawnCache::Key("splash", SplashDrawing)
                               .add("ratio", dpr)
                               .add("font", font())
                               .add("window", palette().color(QPalette::Window))
                               .add("text", palette().color(QPalette::WindowText))
                               .add("style", style()->name())
                               .addFontSetup();
    auto *face = new QLabel;
    face->setObjectName(QStringLiteral("SplashFace"));
    // The lambda is the drawing handed to the cache; it reads the dialog's font and palette at the
    // moment it runs.
    face->setPixmap(QPixmap::fromImage(DrawnCache::image(QStringLiteral("splash"), key, [this, dpr] {
        return DrawContents(font(), palette(), dpr);
    })));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(face);
}

QImage TSplashScr::DrawContents(const QFont &font, const QPalette &palette, qreal dpr)
{
    // Never shown, only laid out and rendered; it lives on the stack, so the labels, parented to
    // it through the layout, are deleted with it.
    QWidget contents;
    contents.setFont(font);
    contents.setPalette(palette);
    contents.setFixedSize(SplashSize);
    auto *emblem = new QLabel;
    emblem->setPixmap(Emblem(QSize(80, 80), dpr));
    auto *texts = new QVBoxLayout;
    auto *line1 = new QLabel(QStringLiteral("부동산계약관리전문프로그램"));
    auto *line2 = new QLabel(QStringLiteral("Davivedo 2.65"));
    auto *line3 = new QLabel(QStringLiteral("진정한 reredi를 위한"));
    QFont big = font;
    // A 9-point font gives a 13.5-point bold version line.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    line2->setFont(big);
    line2->setStyleSheet(QStringLiteral("color: #1d3f6e"));
    // In this order the tag line stands above the title, and the title above the version.
    texts->addWidget(line3);
    texts->addWidget(line1);
    texts->addWidget(line2);
    auto *layout = new QHBoxLayout(&contents);
    layout->addWidget(emblem);
    layout->addLayout(texts);
    // Sized in physical pixels: at ratio 2, 277×126 becomes 554×252, and setting the image's ratio
    // keeps the painting in logical units.
    QImage image(SplashSize * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels, so the areas the widget leaves unpainted are cleared to
    // transparent first.
    image.fill(Qt::transparent);
    contents.render(&image);
    return image;
}

void TSplashScr::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_played limits the start sound to the dialog's first show; any later show stays silent.
    if (!m_played) {
        m_played = true;
        PlayEffect(QStringLiteral("stsnd.wav"), SoundWait::No);
    }
}
