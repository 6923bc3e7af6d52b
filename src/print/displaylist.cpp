/*
 * Names item roles and gives a DisplayList its page order, test text and lookup by name, then
 * paints one page through a QPainter. PaintPage converts the list's millimetre coordinates to
 * device pixels from the device's logical DPI and walks pageItems, so pictures and the logo are
 * drawn first and text and lines over them.
 */
#include "print/displaylist.h"

#include "print/printfonts.h"

#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>

QString RoleName(ItemRole role)
{
    switch (role) {
    case ItemRole::Label: return QStringLiteral("label");
    case ItemRole::Data: return QStringLiteral("data");
    case ItemRole::Title: return QStringLiteral("title");
    case ItemRole::HanjaGum: return QStringLiteral("gum");
    case ItemRole::AmountWords: return QStringLiteral("words");
    case ItemRole::Seal: return QStringLiteral("seal");
    case ItemRole::Logo: return QStringLiteral("logo");
    case ItemRole::Footer: return QStringLiteral("footer");
    case ItemRole::Line: return QStringLiteral("line");
    case ItemRole::Picture: return QStringLiteral("picture");
    }
    return {};
}

// Two passes keep the items' own order within each group: the underneath items first, then the
// rest.
QList<const DisplayItem *> DisplayList::pageItems(int page) const
{
    // Pictures and the logo first, so that text lies over them.
    const auto underneath = [](const DisplayItem &item) {
        return item.role == ItemRole::Picture || item.role == ItemRole::Logo;
    };
    QList<const DisplayItem *> out;
    for (const DisplayItem &item : items) {
        if (item.page == page && underneath(item))
            out << &item;
    }
    for (const DisplayItem &item : items) {
        if (item.page == page && !underneath(item))
            out << &item;
    }
    return out;
}

QString DisplayList::goldenText() const
{
    QString out;
    for (const DisplayItem &item : items) {
        // Lines and empty texts are left out; pages count from 1 in this text.
        if (item.role == ItemRole::Line || item.text.isEmpty())
            continue;
        if (item.role == ItemRole::Picture) {
            out += QStringLiteral("%1\t%2\tpicture\t%3\n").arg(item.page + 1).arg(item.name, item.text);
            continue;
        }
        // A 14-point bold 바탕체 item named Title with the Title role on page index 0 gives the
        // tab-separated fields 1, Title, title, "바탕체 14 bold" and its text; an unnamed item shows
        // "-" as its name.
        out += QStringLiteral("%1\t%2\t%3\t%4 %5%6%7\t%8\n")
                   .arg(item.page + 1)
                   .arg(item.name.isEmpty() ? QStringLiteral("-") : item.name, RoleName(item.role), item.fontName)
                   .arg(item.pointSize)
                   .arg(item.bold ? QStringLiteral(" bold") : QString(),
                        item.underline ? QStringLiteral(" underline") : QString(), item.text);
    }
    return out;
}

QStringList DisplayList::texts() const
{
    QStringList out;
    for (const DisplayItem &item : items) {
        if (item.role != ItemRole::Line && item.role != ItemRole::Picture && !item.text.isEmpty())
            out << item.text;
    }
    return out;
}

// Returns the first item with exactly that name, or null when none has it.
const DisplayItem *DisplayList::find(const QString &name) const
{
    for (const DisplayItem &item : items) {
        if (item.name == name)
            return &item;
    }
    return nullptr;
}

void PaintPage(QPainter &painter, const DisplayList &list, int page)
{
    const QPaintDevice *device = painter.device();
    // At 300 dpi a millimetre is 300 / 25.4 ≈ 11.81 pixels, so an A4 width of 210 mm spans about
    // 2480 pixels.
    const double pxPerMmX = device->logicalDpiX() / 25.4;
    const double pxPerMmY = device->logicalDpiY() / 25.4;
    auto toDevice = [&](const QPointF &p) { return QPointF(p.x() * pxPerMmX, p.y() * pxPerMmY); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Each picture file is read once per page, so its copies share one image.
    QHash<QString, QImage> pictures;
    for (const DisplayItem *item : list.pageItems(page)) {
        if (item->role == ItemRole::Picture) {
            auto it = pictures.find(item->picturePath);
            if (it == pictures.end())
                it = pictures.insert(item->picturePath, QImage(item->picturePath));
            const QRectF rect(toDevice(item->rect.topLeft()), toDevice(item->rect.bottomRight()));
            if (!it->isNull())
                painter.drawImage(rect, *it);
            continue;
        }
        if (item->role == ItemRole::Line) {
            QPen pen(Qt::black);
            // The pen width, given in millimetres, is scaled by the horizontal resolution alone.
            pen.setWidthF(item->penWidth * pxPerMmX);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(toDevice(item->line.p1()), toDevice(item->line.p2()));
            continue;
        }
        QFont font = PrintFont(item->fontName, item->pointSize, item->bold, item->underline);
        painter.setFont(font);
        painter.setPen(item->color);
        const QRectF rect(toDevice(item->rect.topLeft()), toDevice(item->rect.bottomRight()));
        // Text is centred vertically in its box, takes the item's horizontal alignment, stays on
        // one line and may run past the box.
        painter.drawText(rect, int(Qt::AlignVCenter) | item->align | Qt::TextSingleLine | Qt::TextDontClip,
                         item->text);
    }
    painter.restore();
}
