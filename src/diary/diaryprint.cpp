/*
 * Prints diary rows on A4 in two stages. LayOutDiary wraps each row's four memos against the
 * target device and builds pages of frames, lines and texts placed in millimetres; PaintDiary
 * scales those millimetres to device pixels and draws the items. Each row gets its own pages, all
 * with the same header and band, and a memo too long for the band continues on the next page.
 */
#include "diary/diaryprint.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

using namespace DiaryPage;

constexpr double MmPerInch = 25.4;
constexpr double TitleColumn = 11; // the narrow column of the vertical section titles
constexpr double Padding = 2;      // around a memo inside its section
// The largest vertical step, in mm, between the characters of a section title.
constexpr double TitleCharStep = 7;

struct Section
{
    std::array<const char *, 4> title; // one character per line
    int titleLength;
    // In mm; a section with little text still takes this much unless the band runs out.
    double minHeight;
};

// The four sections at 0, 77, 117 and 153 mm of the band.
const std::array<Section, 4> Sections = {{
    {{"업", "무", "내", "용"}, 4, 77},
    {{"지", "시", "사", "항"}, 4, 40},
    {{"비", "고", nullptr, nullptr}, 2, 36},
    {{"내", "일", "할", "일"}, 4, 73},
}};

const std::array<const char *, 5> Ranks = {"담당", "과장", "차장", "실장", "사장"};

QFont fontFor(DiaryPrintItem::Font font)
{
    QFont f(QStringLiteral("NanumGothic"));
    f.setStyleHint(QFont::SansSerif);
    switch (font) {
    case DiaryPrintItem::Title:
        f.setPointSizeF(22);
        f.setBold(true);
        break;
    case DiaryPrintItem::SectionTitle:
        f.setPointSizeF(12);
        f.setBold(true);
        break;
    case DiaryPrintItem::Normal:
        f.setPointSizeF(10);
        break;
    }
    return f;
}

// frame, line and text take coordinates relative to the layout origin and add Left and Top to make
// them page millimetres.
DiaryPrintItem frame(double x, double y, double w, double h)
{
    return {DiaryPrintItem::Frame, QRectF(Left + x, Top + y, w, h), {}, DiaryPrintItem::Normal, 0};
}

DiaryPrintItem line(double x1, double y1, double x2, double y2)
{
    // The two points become the rect's corners as given, and PaintDiary draws from its top-left to
    // its bottom-right, which is that segment.
    return {DiaryPrintItem::Line, QRectF(QPointF(Left + x1, Top + y1), QPointF(Left + x2, Top + y2)), {},
            DiaryPrintItem::Normal, 0};
}

DiaryPrintItem text(double x, double y, double w, double h, const QString &s,
                    DiaryPrintItem::Font font = DiaryPrintItem::Normal, int align = Qt::AlignCenter)
{
    return {DiaryPrintItem::Text, QRectF(Left + x, Top + y, w, h), s, font, align};
}

// "2001/03/09" prints as "2001년  03월  09일".
QString printedDate(const QString &diarydate)
{
    // Takes fixed positions (year 0 to 3, month 5 and 6, day 8 and 9), so it relies on the stored
    // "YYYY/MM/DD" form.
    return diarydate.mid(0, 4) + QStringLiteral("년  ") + diarydate.mid(5, 2) + QStringLiteral("월  ")
           + diarydate.mid(8, 2) + QStringLiteral("일");
}

DiaryPrintPage headerPage(const QString &diarydate)
{
    DiaryPrintPage page;
    page.diarydate = diarydate;
    auto &items = page.items;
    // A title box on the left and the approval grid to its right, both HeaderHeight tall; the grid
    // has a narrow first column and a heading row over the rank columns.
    constexpr double LeftBox = 92, ApprovalWidth = Width - LeftBox, FirstColumn = 10, HeadingHeight = 8;
    items << frame(0, 0, LeftBox, HeaderHeight)
          << text(0, 1.5, LeftBox, 12.5, QStringLiteral("업 무 일 지"), DiaryPrintItem::Title)
          << text(0, 14, LeftBox, 7.5, printedDate(diarydate));

    items << frame(LeftBox, 0, ApprovalWidth, HeaderHeight)
          << line(LeftBox + FirstColumn, 0, LeftBox + FirstColumn, HeaderHeight)
          << text(LeftBox, 2, FirstColumn, HeaderHeight / 2 - 2, QStringLiteral("결"))
          << text(LeftBox, HeaderHeight / 2, FirstColumn, HeaderHeight / 2 - 2, QStringLiteral("재"))
          << line(LeftBox + FirstColumn, HeadingHeight, Width, HeadingHeight);
    // The ranks share what is left after the first column equally: an approval box of 100 mm would
    // give (100 - 10) / 5 = 18 mm each.
    const double rankWidth = (ApprovalWidth - FirstColumn) / Ranks.size();
    for (size_t i = 0; i < Ranks.size(); ++i) {
        const double x = LeftBox + FirstColumn + i * rankWidth;
        if (i > 0)
            items << line(x, 0, x, HeaderHeight);
        items << text(x, 0, rankWidth, HeadingHeight, QString::fromUtf8(Ranks[i]));
    }

    items << frame(0, HeaderHeight, Width, BandHeight)
          << line(TitleColumn, HeaderHeight, TitleColumn, HeaderHeight + BandHeight);
    return page;
}

// The memo's lines as they wrap in the section's width.
QStringList wrapLines(const QString &memo, const QFont &font, QPaintDevice *device, double widthMm)
{
    QStringList lines;
    const double dpi = device->logicalDpiX();
    // Widths are measured in device pixels: 100 mm at 1200 dpi is 100 * 1200 / 25.4, about 4724
    // px.
    const double widthPx = widthMm * dpi / MmPerInch;
    QString textOnly = memo;
    textOnly.replace(QLatin1Char('\t'), QStringLiteral("    "));
    textOnly.remove(QLatin1Char('\r'));
    // An empty memo yields no lines at all, while "a\n" yields "a" and a blank line, since the
    // split keeps the empty last paragraph.
    if (textOnly.isEmpty())
        return lines;
    for (const QString &paragraph : textOnly.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(widthPx);
            lines << paragraph.mid(l.textStart(), l.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// One piece of a section on one page.
struct Part
{
    int section;
    double top, height; // within the band
    QStringList lines;
};

// Turns a page's parts into items: a divider under each part that ends above the band's bottom,
// the section title centred in the title column, and the memo lines stacked from the part's top.
void addParts(DiaryPrintPage &page, QList<Part> parts, double lineHeight)
{
    if (parts.isEmpty())
        return;
    // The last section of a page reaches down to the bottom of the frame.
    parts.last().height = BandHeight - parts.last().top;
    for (const Part &part : parts) {
        const double top = HeaderHeight + part.top;
        const double bottom = top + part.height;
        // The small tolerance keeps a part that ends at the band's bottom, up to rounding, from
        // drawing a line over the frame.
        if (part.top + part.height < BandHeight - 0.01)
            page.items << line(0, bottom, Width, bottom);
        const Section &section = Sections[part.section];
        // Example: a 20 mm part with four title characters gets min(7, 18 / 4) = 4.5 mm per
        // character, the block starting 1 mm below the part's top; a 77 mm part keeps 7 mm steps,
        // with its 28 mm block centred 24.5 mm down.
        const double step = std::min(TitleCharStep, (part.height - 2) / section.titleLength);
        double y = top + (part.height - step * section.titleLength) / 2;
        for (int i = 0; i < section.titleLength; ++i, y += step)
            page.items << text(0, y, TitleColumn, step, QString::fromUtf8(section.title[i]),
                               DiaryPrintItem::SectionTitle);
        double lineTop = top + Padding;
        for (const QString &l : part.lines) {
            page.items << text(TitleColumn + Padding, lineTop, Width - TitleColumn - 2 * Padding, lineHeight, l,
                               DiaryPrintItem::Normal, Qt::AlignLeft | Qt::AlignVCenter);
            lineTop += lineHeight;
        }
    }
}

// Draws a line of text word by word where the whole line would put each word. A PDF then
// holds no glyph for a blank (the Korean fonts name theirs by a control character, which a
// reader drops, so "10시 한빛아파트" would read "10시한빛아파트"): a reader puts the blanks back
// from the gaps between the words, and the print looks the same.
void drawWords(QPainter &painter, const QRectF &rect, int align, const QString &text)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double width = metrics.horizontalAdvance(text);
    double x = rect.left();
    // The starting x comes from the whole line's width and the requested alignment.
    if (align & Qt::AlignRight)
        x = rect.right() - width;
    else if (align & Qt::AlignHCenter)
        x = rect.center().x() - width / 2;
    const int vertical = align & Qt::AlignVertical_Mask;
    qsizetype start = 0;
    while (start < text.size()) {
        while (start < text.size() && text.at(start).isSpace())
            ++start;
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        if (end > start) {
            const QString word = text.mid(start, end - start);
            // Each word starts at the advance of everything before it, blanks included, which is
            // where drawing the whole line would have put it.
            const double left = x + metrics.horizontalAdvance(text.left(start));
            // One extra pixel and no clipping keep the word's rect from cutting off its last
            // glyph.
            painter.drawText(QRectF(left, rect.top(), metrics.horizontalAdvance(word) + 1, rect.height()),
                             Qt::AlignLeft | vertical | Qt::TextSingleLine | Qt::TextDontClip, word);
        }
        start = end;
    }
}

} // namespace

QStringList DiaryPrintPage::texts() const
{
    QStringList out;
    for (const DiaryPrintItem &item : items)
        if (item.kind == DiaryPrintItem::Text)
            out << item.text;
    return out;
}

QList<DiaryPrintPage> LayOutDiary(const QList<DiaryEntry> &rows, QPaintDevice *device)
{
    QList<DiaryPrintPage> pages;
    const QFont memoFont = fontFor(DiaryPrintItem::Normal);
    // The memo line height in mm: a line spacing of 200 px at 1200 dpi gives 200 * 25.4 / 1200,
    // about 4.23 mm.
    const double lineHeight = QFontMetricsF(memoFont, device).lineSpacing() * MmPerInch / device->logicalDpiY();
    const double memoWidth = Width - TitleColumn - 2 * Padding;

    for (const DiaryEntry &row : rows) {
        DiaryPrintPage page = headerPage(row.diarydate);
        QList<Part> parts;
        double y = 0;
        // Closes the current page with its parts and starts a fresh page with the same header for
        // the same row.
        auto nextPage = [&] {
            addParts(page, parts, lineHeight);
            pages << page;
            page = headerPage(row.diarydate);
            parts.clear();
            y = 0;
        };
        for (int s = 0; s < int(Sections.size()); ++s) {
            const QStringList lines = wrapLines(row.memos[s], memoFont, device, memoWidth);
            qsizetype next = 0;
            for (;;) {
                const double space = BandHeight - y;
                const qsizetype rest = lines.size() - next;
                const double content = 2 * Padding + rest * lineHeight;
                const double natural = std::max(Sections[s].minHeight, content);
                // The rest goes on this page if it fits at its natural height, or if at least its
                // text fits. A section can then shrink below its minimum: a 73 mm section with
                // three 4 mm lines and 30 mm left gets 30 mm.
                if (natural <= space || content <= space) {
                    const double height = std::min(natural, space);
                    parts << Part{s, y, height, lines.mid(next)};
                    y += height;
                    break;
                }
                // The text goes on past the page: fill what is left and continue overleaf.
                const qsizetype fit = qsizetype(std::floor((space - 2 * Padding) / lineHeight));
                // When not one line fits and the page already has parts, the section starts over
                // on a new page.
                if (fit < 1 && y > 0) {
                    nextPage();
                    continue;
                }
                const qsizetype take = std::max<qsizetype>(fit, 1);
                // At least one line is taken, so even an empty band makes progress. Example: with
                // 50 mm left and 20 lines of 4 mm, (50 - 4) / 4 lets 11 lines fit; this part takes
                // them at the full 50 mm, and 9 lines go overleaf.
                parts << Part{s, y, space, lines.mid(next, take)};
                next += take;
                nextPage();
            }
        }
        // The row's last page is closed here, so every row ends on its own page.
        addParts(page, parts, lineHeight);
        pages << page;
    }
    return pages;
}

// A4 portrait with no margins, so the layout's millimetres count from the paper's corner.
void SetUpDiaryPage(QPagedPaintDevice *device)
{
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageOrientation(QPageLayout::Portrait);
    device->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PaintDiary(const QList<DiaryEntry> &rows, QPagedPaintDevice *device)
{
    // Laid out against the same device it is painted on, so wrapping and drawing measure alike.
    const QList<DiaryPrintPage> pages = LayOutDiary(rows, device);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Pixels per mm, taken from the horizontal resolution and used for both axes; 1200 dpi gives
    // about 47.2.
    const double scale = device->logicalDpiX() / MmPerInch;
    auto px = [scale](const QRectF &mm) {
        return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale);
    };
    QPen pen(Qt::black);
    pen.setWidthF(0.3 * scale);
    painter.setPen(pen);
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device->newPage();
        for (const DiaryPrintItem &item : pages[p].items) {
            switch (item.kind) {
            case DiaryPrintItem::Frame:
                painter.drawRect(px(item.rect));
                break;
            case DiaryPrintItem::Line: {
                const QRectF r = px(item.rect);
                painter.drawLine(r.topLeft(), r.bottomRight());
                break;
            }
            case DiaryPrintItem::Text:
                // Building the font for the device makes its point sizes resolve against the
                // device's resolution.
                painter.setFont(QFont(fontFor(item.font), device));
                drawWords(painter, px(item.rect), item.align, item.text);
                break;
            }
        }
    }
    return painter.end();
}

// error must point to a QString; on failure it receives the folder or file that failed, and an
// empty path is returned.
QString WriteDiaryPdf(const QString &folder, const QList<DiaryEntry> &rows, QString *error)
{
    QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        *error = folder;
        return {};
    }
    QString path;
    for (int number = 1;; ++number) {
        // The first name not yet taken wins: diary-001.pdf, then diary-002.pdf and so on, with the
        // number padded to at least three digits.
        path = dir.filePath(QStringLiteral("diary-%1.pdf").arg(number, 3, 10, QLatin1Char('0')));
        if (!QFile::exists(path))
            break;
    }
    {
        // The writer is confined to this block so it is destroyed, and its file closed, before the
        // path is returned.
        QPdfWriter writer(path);
        writer.setTitle(QStringLiteral("업무일지"));
        writer.setCreator(QStringLiteral("Diary"));
        SetUpDiaryPage(&writer);
        if (!PaintDiary(rows, &writer)) {
            *error = path;
            return {};
        }
    }
    return path;
}
