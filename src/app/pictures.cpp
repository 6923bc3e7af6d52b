/*
 * Draws the picture-button faces, tool-bar icons and emblem with QPainter, all from shared motif
 * drawings laid out in a 100-unit box and scaled to size. Each public drawer goes through
 * DrawnCache::image with a place name and a key built from every drawing input plus a version
 * constant. A changed input or a bumped version makes it draw again; otherwise the kept image is
 * used. For faces, PictureFace::of gathers the inputs, key() fingerprints them, and
 * DrawPictureFace renders.
 */
#include "app/pictures.h"

#include "app/drawncache.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The buffer is sized in physical pixels with the ratio set, so its logical size equals size.
// Example: 120 by 96 at ratio 2 gives a 240 by 192 pixel image.
QImage blank(QSize size, qreal dpr)
{
    QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

// Motifs are drawn in a 100 x 100 box; the caller scales the painter.
void drawMotif(QPainter &p, PictureMotif motif, const QColor &ink, const QColor &fill, const QFont &signFont = {})
{
    // The pen width is in box units, so it scales along with the motif.
    p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    switch (motif) {
    case PictureMotif::Apartment:
        p.drawRect(18, 20, 30, 70);
        p.drawRect(52, 38, 30, 52);
        p.setBrush(ink);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(23 + col * 12, 27 + row * 12, 7, 6);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawRect(57 + col * 12, 45 + row * 13, 7, 6);
        break;
    case PictureMotif::Ticket: {
        p.drawRoundedRect(12, 30, 76, 42, 6, 6);
        p.drawLine(38, 30, 38, 72);
        QPainterPath roof;
        roof.moveTo(50, 62); roof.lineTo(64, 44); roof.lineTo(78, 62); roof.closeSubpath();
        p.drawPath(roof);
        p.drawRect(54, 62, 20, 0);
        break;
    }
    case PictureMotif::Store:
        p.drawRect(18, 44, 64, 44);
        p.setBrush(ink.lighter(170));
        p.drawPolygon(QPolygon({QPoint(12, 44), QPoint(22, 20), QPoint(78, 20), QPoint(88, 44)}));
        p.setBrush(fill);
        p.drawRect(40, 60, 20, 28);
        break;
    case PictureMotif::Handshake:
        p.drawRoundedRect(10, 44, 40, 18, 8, 8);
        p.drawRoundedRect(50, 44, 40, 18, 8, 8);
        p.drawEllipse(QPointF(50, 53), 10, 10);
        p.drawLine(28, 30, 40, 40);
        p.drawLine(72, 30, 60, 40);
        break;
    case PictureMotif::Scroll:
        p.drawRect(24, 18, 52, 66);
        p.drawEllipse(QRectF(18, 10, 64, 12));
        p.drawEllipse(QRectF(18, 80, 64, 12));
        for (int i = 0; i < 5; ++i)
            p.drawLine(32, 32 + i * 10, 68, 32 + i * 10);
        break;
    case PictureMotif::Shop:
        p.drawRect(14, 36, 72, 52);
        p.drawLine(14, 36, 50, 14);
        p.drawLine(86, 36, 50, 14);
        p.setBrush(ink.lighter(160));
        p.drawRect(24, 50, 22, 18);
        p.drawRect(56, 50, 20, 38);
        break;
    case PictureMotif::Exchange:
        p.drawLine(18, 38, 76, 38);
        p.drawLine(64, 26, 78, 38);
        p.drawLine(64, 50, 78, 38);
        p.drawLine(82, 64, 24, 64);
        p.drawLine(36, 52, 22, 64);
        p.drawLine(36, 76, 22, 64);
        break;
    case PictureMotif::Land:
        p.setBrush(fill);
        p.drawPolygon(QPolygon({QPoint(10, 84), QPoint(36, 44), QPoint(54, 66), QPoint(70, 36), QPoint(92, 84)}));
        p.drawEllipse(QPointF(72, 20), 9, 9);
        break;
    case PictureMotif::Mandate:
        p.drawRect(22, 14, 50, 70);
        for (int i = 0; i < 4; ++i)
            p.drawLine(30, 28 + i * 10, 64, 28 + i * 10);
        p.drawLine(56, 86, 86, 56);
        p.drawLine(86, 56, 80, 50);
        break;
    case PictureMotif::Consulting:
        p.drawEllipse(QPointF(36, 36), 14, 14);
        p.drawEllipse(QPointF(66, 36), 14, 14);
        // Arc angles are in sixteenths of a degree: 0 to 180*16 draws the upper half of each
        // ellipse.
        p.drawArc(QRectF(14, 58, 44, 40), 0, 180 * 16);
        p.drawArc(QRectF(44, 58, 44, 40), 0, 180 * 16);
        break;
    case PictureMotif::Survey:
        p.drawRect(20, 14, 54, 72);
        p.drawEllipse(QPointF(62, 62), 16, 16);
        p.drawLine(73, 73, 88, 88);
        for (int i = 0; i < 3; ++i)
            p.drawLine(28, 26 + i * 10, 62, 26 + i * 10);
        break;
    case PictureMotif::Receipt:
        p.drawPolygon(QPolygon({QPoint(24, 10), QPoint(76, 10), QPoint(76, 90), QPoint(68, 84),
                                QPoint(60, 90), QPoint(50, 84), QPoint(40, 90), QPoint(32, 84), QPoint(24, 90)}));
        // Receipt is the only motif that draws text, which is why key() adds signFont only for it.
        p.setFont(signFont);
        p.drawText(QRectF(24, 20, 52, 50), Qt::AlignCenter, QStringLiteral("₩"));
        break;
    }
}

QColor motifColour(PictureMotif motif)
{
    static const QColor colours[] = {
        QColor(0x2f, 0x6f, 0xb5), QColor(0x3a, 0x8f, 0x6a), QColor(0xc2, 0x6b, 0x2b), QColor(0x8a, 0x4f, 0xa8),
        QColor(0x8c, 0x6d, 0x3f), QColor(0xb8, 0x45, 0x45), QColor(0x2e, 0x8b, 0x8b), QColor(0x5d, 0x8a, 0x2f),
        QColor(0x4a, 0x5d, 0xa8), QColor(0xa8, 0x4a, 0x7d), QColor(0x55, 0x6b, 0x7a), QColor(0x9a, 0x7b, 0x1f)};
    // Indexed by the motif's underlying value, one colour for each of the twelve motifs handled in
    // drawMotif.
    return colours[static_cast<int>(motif)];
}

}

// Bumped whenever DrawPictureFace draws differently, so that no face kept from before shows.
constexpr int PictureFaceDrawing = 1;

// Only gathers the inputs and draws nothing. The caption font gets its pixel size later, in
// DrawPictureFace.
PictureFace PictureFace::of(PictureMotif motif, const QString &caption, QSize size, bool highlighted, qreal dpr)
{
    PictureFace face;
    face.motif = motif;
    face.caption = caption;
    face.size = size;
    face.devicePixelRatio = dpr;
    face.highlighted = highlighted;
    face.colour = motifColour(motif);
    face.captionFont = QFont(QStringLiteral("NanumGothic"));
    face.captionFont.setBold(true);
    face.signFont = QFont(QStringLiteral("NanumGothic"), 24, QFont::Bold);
    return face;
}

QByteArray PictureFace::key() const
{
    DrawnCache::Key key("picture-face", PictureFaceDrawing);
    key.add("motif", int(motif))
        .add("caption", caption)
        .add("size", size)
        .add("ratio", devicePixelRatio)
        .add("highlighted", highlighted)
        .add("colour", colour)
        .add("captionFont", captionFont)
        .addFontSetup();
    // Adding signFont only for Receipt keeps the other motifs' keys unaffected by that font.
    if (motif == PictureMotif::Receipt)
        key.add("signFont", signFont);
    return key;
}

QImage DrawPictureFace(const PictureFace &face)
{
    const QSize size = face.size;
    QImage image = blank(size, face.devicePixelRatio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool highlighted = face.highlighted;
    const QColor base = face.colour;
    // The 2-pixel inset leaves room for the border pen, which is up to 2.5 wide.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(2, 2, -2, -2);

    QLinearGradient background(frame.topLeft(), frame.bottomLeft());
    background.setColorAt(0, highlighted ? base.lighter(185) : QColor(0xfa, 0xfa, 0xf6));
    background.setColorAt(1, highlighted ? base.lighter(140) : QColor(0xe4, 0xe6, 0xe2));
    p.setPen(QPen(highlighted ? base.darker(130) : QColor(0x9a, 0x9a, 0x9a), highlighted ? 2.5 : 1.2));
    p.setBrush(background);
    p.drawRoundedRect(frame, 8, 8);

    // The caption takes the bottom 28 percent. Example, 120 by 96: the caption is 26.88 high, the
    // frame is 116 by 92, and side is min(116, 65.12) - 8 = 57.12, so the motif is scaled by
    // 0.5712.
    const qreal captionHeight = size.height() * 0.28;
    const qreal side = std::min(frame.width(), frame.height() - captionHeight) - 8;
    p.save();
    // The motif is centred horizontally, 4 pixels below the top of the frame.
    p.translate(frame.center().x() - side / 2, frame.top() + 4);
    p.scale(side / 100.0, side / 100.0);
    drawMotif(p, face.motif, highlighted ? base.darker(150) : base, QColor(255, 255, 255, 230), face.signFont);
    p.restore();

    QFont font = face.captionFont;
    // The caption keeps to one line: the font shrinks until it fits the button.
    for (int pixels = std::max(11, int(captionHeight * 0.46)); pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(face.caption) <= frame.width() - 10)
            break;
    }
    p.setFont(font);
    p.setPen(highlighted ? base.darker(170) : QColor(0x30, 0x30, 0x30));
    p.drawText(QRectF(frame.left(), frame.bottom() - captionHeight, frame.width(), captionHeight - 2),
               Qt::AlignCenter, face.caption);
    return image;
}

QImage PictureFaceImage(const PictureFace &face, bool *drawn)
{
    // One place per motif and state: a face drawn for another size or look replaces the one kept.
    const QString place = QStringLiteral("face-%1%2").arg(int(face.motif)).arg(face.highlighted ? QLatin1String("-over") : QLatin1String());
    return DrawnCache::image(place, face.key(), [&face] { return DrawPictureFace(face); }, drawn);
}

// Bumped whenever the tool-bar icons or the emblem are drawn differently.
constexpr int IconDrawing = 1;

QIcon ToolIcon(const QString &name)
{
    // Names missing from this table fall back to the Scroll motif.
    static const QHash<QString, PictureMotif> motifs = {
        {QStringLiteral("diary"), PictureMotif::Scroll},     {QStringLiteral("agenda"), PictureMotif::Mandate},
        {QStringLiteral("color"), PictureMotif::Land},       {QStringLiteral("settings"), PictureMotif::Survey},
        {QStringLiteral("backup"), PictureMotif::Store},     {QStringLiteral("restore"), PictureMotif::Exchange},
        {QStringLiteral("password"), PictureMotif::Handshake}, {QStringLiteral("calculator"), PictureMotif::Receipt}};
    const PictureMotif motif = motifs.value(name, PictureMotif::Scroll);
    const QColor colour = motifColour(motif);
    // Maps the 100-unit box onto 24 by 24 logical pixels through the 0.24 scale.
    auto draw = [&name, motif, colour](qreal dpr) {
        QImage image = blank(QSize(24, 24), dpr);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(0.24, 0.24);
        // password and calculator are drawn by hand rather than by drawMotif, but still take their
        // mapped motif's colour.
        if (name == QLatin1String("password")) {
            p.setPen(QPen(colour, 8));
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(28, 8, 44, 50), 0, 180 * 16);
            p.setBrush(colour);
            p.drawRoundedRect(QRectF(18, 40, 64, 52), 8, 8);
        } else if (name == QLatin1String("calculator")) {
            p.setPen(QPen(colour.darker(140), 6));
            p.setBrush(QColor(0xf0, 0xf0, 0xe8));
            p.drawRoundedRect(QRectF(18, 6, 64, 88), 8, 8);
            p.setBrush(colour);
            p.drawRect(QRectF(28, 16, 44, 18));
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    p.drawRect(QRectF(28 + c * 16, 44 + r * 15, 10, 9));
        } else {
            drawMotif(p, motif, colour, QColor(255, 255, 255));
        }
        return image;
    };
    QIcon icon;
    // Images at ratios 1 and 2 are both added, so QIcon can pick the one that suits the screen.
    for (const qreal dpr : {1.0, 2.0}) {
        // Kept among the drawn pictures (no words: no fonts in the key).
        const QByteArray key =
            DrawnCache::Key("tool-icon", IconDrawing).add("name", name).add("colour", colour).add("ratio", dpr);
        const QString place = QStringLiteral("tool-%1@%2x").arg(name).arg(dpr);
        icon.addPixmap(QPixmap::fromImage(DrawnCache::image(place, key, [&] { return draw(dpr); })));
    }
    return icon;
}

QPixmap Emblem(QSize size, qreal dpr)
{
    const QByteArray key = DrawnCache::Key("emblem", IconDrawing).add("size", size).add("ratio", dpr);
    // Only the width is in the place name; the key holds the full size, so a different height with
    // the same width replaces the kept image.
    const QString place = QStringLiteral("emblem-%1@%2x").arg(size.width()).arg(dpr);
    return QPixmap::fromImage(DrawnCache::image(place, key, [size, dpr] { return DrawEmblem(size, dpr); }));
}

QImage DrawEmblem(QSize size, qreal dpr)
{
    QImage image = blank(size, dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(size.width(), size.height());
    // Centres a square of the shorter side. Example: 64 by 48 gives side 48, a shift of (8, 0) and
    // a scale of 0.48.
    p.translate((size.width() - side) / 2, (size.height() - side) / 2);
    p.scale(side / 100.0, side / 100.0);
    QRadialGradient glow(QPointF(50, 40), 60);
    glow.setColorAt(0, QColor(0xfd, 0xf6, 0xd8));
    glow.setColorAt(1, QColor(0x2f, 0x6f, 0xb5));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QRectF(4, 4, 92, 92));
    p.scale(0.7, 0.7);
    // The translation is in the already shrunk units, so the apartment spans 14.7 to 84.7 across
    // and 12.6 to 82.6 down, inside the 4 to 96 circle.
    p.translate(21, 18);
    drawMotif(p, PictureMotif::Apartment, QColor(0x1d, 0x3f, 0x6e), QColor(255, 255, 255, 235));
    return image;
}
