// What a printed document draws, page by page, in millimetres from the paper's top left corner:
// texts with their fonts and colours, and ruled lines. The report engine produces it from a
// layout and a row; tests read it; PaintDisplayList draws it on a printer, a PDF or a preview.
#pragma once
#include <QColor>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

// What an item is in the document; the office's colour, font and size settings go by it.
enum class ItemRole {
    Label,        // fixed wording
    Data,         // a value of the row or of the office
    Title,        // the document title
    HanjaGum,     // "一金" in front of an amount in words
    AmountWords,  // an amount in words
    Seal,         // "印" behind a signature line
    Logo,         // the background logo text
    Footer,       // the footer line
    Line,         // a ruled line
    Picture       // a picture file stretched into `rect` (text: its name)
};

QString RoleName(ItemRole role);

struct DisplayItem
{
    ItemRole role = ItemRole::Label;
    QString name;        // the item's name in the layout ("Title", "Gumak1", "Buysell", ...)
    int page = 0;
    QRectF rect;         // text: the box the text is drawn in (one line)
    QString text;
    QString fontName;    // as the office names it ("바탕체")
    double pointSize = 10;
    bool bold = true;
    bool underline = false;
    QColor color = Qt::black;
    int align = 0;       // Qt::Alignment flags (horizontal part)
    QLineF line;         // Line: the line and its pen width in millimetres
    double penWidth = 0;
    QString picturePath; // Picture: the file drawn
};

struct DisplayList
{
    QString document;      // "TAptPrtScr1"
    QString reportTitle;   // the print job's name and the PDF's title
    QString fileTitle;     // its name for a file: form caption, parties, contract date
    QString caption;       // the print form's caption ("아파트매매계약서"), the preview's title
    QSizeF pageSize{210, 297};
    int pages = 1;
    int copies = 1;
    bool duplex = false;
    QList<DisplayItem> items;

    // Items of one page in drawing order (logo first, so text lies over it).
    QList<const DisplayItem *> pageItems(int page) const;
    // Every text item (page, name, role, font, text) in reading order, one a line.
    QString goldenText() const;
    // The texts alone, in reading order.
    QStringList texts() const;
    const DisplayItem *find(const QString &name) const;
};

// Draws one page; the painter's device decides the resolution.
void PaintPage(QPainter &painter, const DisplayList &list, int page);
