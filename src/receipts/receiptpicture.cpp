#include "receipts/receiptpicture.h"

#include "common/paths.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Pale sea-green ink: dark enough to be seen on paper, light enough for text to lie over it.
const QColor Ink(126, 178, 160);
const QColor FaintInk(196, 222, 212);
const QColor RosetteInk(212, 231, 224);

// A closed epitrochoid (the curve of a pen on a wheel rolling round a wheel): the classic
// rosette of banknotes and cheques.
QPainterPath rosette(QPointF centre, double fixedR, double rollingR, double pen, double scaleX, double scaleY)
{
    QPainterPath path;
    const int turns = int(rollingR);
    const int steps = 24000 * turns / 10;
    for (int i = 0; i <= steps; ++i) {
        const double t = 2 * Pi * turns * i / steps;
        const double sum = fixedR + rollingR;
        const double x = sum * std::cos(t) - pen * std::cos(sum / rollingR * t);
        const double y = sum * std::sin(t) - pen * std::sin(sum / rollingR * t);
        const QPointF p(centre.x() + x * scaleX, centre.y() + y * scaleY);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

// A band of interlaced waves running round a rectangle: two families of sine strands whose
// phases drift apart, so they cross like a twisted rope.
void ropeBorder(QPainter &p, const QRectF &outer, double depth, int strands, double wavelength)
{
    const double perimeter = 2 * (outer.width() + outer.height());
    const QRectF mid = outer.adjusted(depth / 2, depth / 2, -depth / 2, -depth / 2);
    const double midPerimeter = 2 * (mid.width() + mid.height());
    // Where a distance along the middle line falls, and the inward normal there.
    auto along = [&](double s, QPointF *point, QPointF *normal) {
        s = std::fmod(s, midPerimeter);
        const double w = mid.width(), h = mid.height();
        if (s < w) {
            *point = QPointF(mid.left() + s, mid.top());
            *normal = QPointF(0, 1);
        } else if (s < w + h) {
            *point = QPointF(mid.right(), mid.top() + s - w);
            *normal = QPointF(-1, 0);
        } else if (s < 2 * w + h) {
            *point = QPointF(mid.right() - (s - w - h), mid.bottom());
            *normal = QPointF(0, -1);
        } else {
            *point = QPointF(mid.left(), mid.bottom() - (s - 2 * w - h));
            *normal = QPointF(1, 0);
        }
    };
    const int waves = std::max(1, int(std::round(midPerimeter / wavelength)));
    Q_UNUSED(perimeter);
    for (int k = 0; k < strands; ++k) {
        for (int family = 0; family < 2; ++family) {
            QPainterPath path;
            const double phase = 2 * Pi * k / strands + (family ? Pi / strands : 0);
            const int steps = int(midPerimeter);
            for (int i = 0; i <= steps; ++i) {
                const double s = midPerimeter * i / steps;
                QPointF point, normal;
                along(s, &point, &normal);
                const double angle = 2 * Pi * waves * s / midPerimeter;
                const double offset = depth / 2 * (family ? std::sin(angle + phase) : std::sin(-angle + phase));
                const QPointF q = point + normal * offset * 0.92;
                if (i == 0)
                    path.moveTo(q);
                else
                    path.lineTo(q);
            }
            p.drawPath(path);
        }
    }
}

} // namespace

QString ReceiptPicturePath() { return Paths::baseFile(QString::fromLatin1(ReceiptPictureName)); }

QImage DrawReceiptPattern(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    const double unit = h / 732.0;  // drawn for 732 pixels high, scaled for other sizes

    // A faint field of fine waves over the whole copy.
    p.setPen(QPen(FaintInk, 0.9 * unit));
    for (double y = 0; y < h + 20 * unit; y += 9 * unit) {
        QPainterPath wave;
        for (double x = 0; x <= w; x += 4 * unit) {
            const QPointF q(x, y + 3.2 * unit * std::sin(x / (38 * unit) + y / (61 * unit)));
            if (x == 0)
                wave.moveTo(q);
            else
                wave.lineTo(q);
        }
        p.drawPath(wave);
    }

    // The rope border.
    const double margin = 14 * unit;
    const QRectF outer(margin, margin, w - 2 * margin, h - 2 * margin);
    p.setPen(QPen(Ink, 1.1 * unit));
    ropeBorder(p, outer, 26 * unit, 3, 58 * unit);
    p.setPen(QPen(Ink, 1.6 * unit));
    p.drawRect(outer);
    p.drawRect(outer.adjusted(26 * unit, 26 * unit, -26 * unit, -26 * unit));

    // The rosette in the middle, lighter still: it lies under the amount.
    const QPointF centre(w / 2, h / 2 + 20 * unit);
    p.setPen(QPen(RosetteInk, 0.7 * unit));
    p.drawPath(rosette(centre, 170, 13, 80, 1.2 * unit, 1.0 * unit));
    p.drawPath(rosette(centre, 70, 7, 38, 1.2 * unit, 1.0 * unit));
    p.end();
    return image;
}

bool InstallReceiptPicture()
{
    const QString path = ReceiptPicturePath();
    if (QFile::exists(path))
        return true;
    QDir().mkpath(Paths::baseDir());
    return DrawReceiptPattern().save(path, "BMP");
}
