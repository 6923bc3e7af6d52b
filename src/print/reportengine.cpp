#include "print/reportengine.h"

#include "common/colornames.h"
#include "common/paths.h"
#include "print/printfonts.h"
#include "print/printrules.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextBoundaryFinder>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numeric>

namespace {

constexpr double MmPerPoint = 25.4 / 72.0;
constexpr double LineSpacing = 1.22;     // line box height per font size
constexpr double SegmentGap = 1.2;       // mm between two pieces of one line
constexpr double ShrinkFloor = 0.72;     // smallest scale before a line wraps
constexpr double HeavyPen = 0.5;         // mm: outer lines of a ruled box
constexpr double LightPen = 0.18;        // mm: inner lines
constexpr double FramePen = 0.3;
constexpr int MeasureDpi = 1200;

// Text widths in millimetres, measured once per font at a high resolution.
class Measure
{
public:
    static Measure &instance()
    {
        static Measure m;
        return m;
    }
    double width(const QString &text, const QFont &font)
    {
        if (text.isEmpty())
            return 0;
        return metrics(font).horizontalAdvance(text) * 25.4 / MeasureDpi;
    }

private:
    Measure() : m_device(1, 1, QImage::Format_RGB32)
    {
        const int dotsPerMeter = qRound(MeasureDpi / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }
    QFontMetricsF &metrics(const QFont &font)
    {
        const QString key = font.key();
        auto it = m_metrics.find(key);
        if (it == m_metrics.end())
            it = m_metrics.insert(key, std::make_shared<QFontMetricsF>(font, &m_device));
        return **it;
    }
    QImage m_device;
    QHash<QString, std::shared_ptr<QFontMetricsF>> m_metrics;
};

double textWidth(const LayoutSegment &s, const QString &text, double scale)
{
    return Measure::instance().width(text, PrintFont(s.font, s.size * scale, s.bold, s.underline));
}

double lineHeightOf(double pointSize) { return pointSize * MmPerPoint * LineSpacing; }

bool isLabelRole(ItemRole role)
{
    return role == ItemRole::Label || role == ItemRole::Title || role == ItemRole::HanjaGum
           || role == ItemRole::Seal || role == ItemRole::Footer;
}

// A case-insensitive view of the row.
class Row
{
public:
    explicit Row(const QVariantMap &row)
    {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            m_values.insert(it.key().toLower(), it.value());
    }
    QVariant value(const QString &field) const { return m_values.value(field.toLower()); }
    QString text(const QString &field) const { return PlainText(value(field)); }

private:
    QHash<QString, QVariant> m_values;
};

QString infoValue(const QString &field, const PrintSettings &s)
{
    const QString f = field.toLower();
    if (f == QLatin1String("brokeraddr")) return s.brokeraddr;
    if (f == QLatin1String("permnum")) return s.permnum;
    if (f == QLatin1String("brokerfirm")) return s.brokerfirm;
    if (f == QLatin1String("brokertel")) return s.brokertel;
    if (f == QLatin1String("brokername")) return s.brokername;
    if (f == QLatin1String("logotext")) return s.logoText;
    return {};
}

// The named formatting rules: how a stored value (or the office's settings) becomes the text
// printed in its place.
using PrintRule = std::function<QString(const QVariant &stored, const Row &row, const PrintSettings &settings)>;

const QHash<QString, PrintRule> &printRules()
{
    static const QHash<QString, PrintRule> rules = {
        {QStringLiteral("AmountDigitsText"),
         [](const QVariant &v, const Row &, const PrintSettings &s) { return AmountDigitsText(v, s.won); }},
        {QStringLiteral("AmountWords"),
         [](const QVariant &v, const Row &, const PrintSettings &s) { return AmountWordsText(v, s.moneydisp, s.won); }},
        {QStringLiteral("ContractDateText"), [](const QVariant &v, const Row &, const PrintSettings &) { return ContractDateText(v); }},
        {QStringLiteral("PayDateText"), [](const QVariant &v, const Row &, const PrintSettings &) { return PayDateText(v); }},
        {QStringLiteral("PropertyAddressText"),
         [](const QVariant &, const Row &row, const PrintSettings &) {
             return PropertyAddressText(row.text(QStringLiteral("Address")), row.text(QStringLiteral("Dongnum")),
                                        row.text(QStringLiteral("Honum")));
         }},
        {QStringLiteral("Footer"), [](const QVariant &, const Row &, const PrintSettings &s) { return s.printFooter; }},
        {QStringLiteral("Telephone"),
         [](const QVariant &, const Row &, const PrintSettings &s) { return QStringLiteral("\u260E ") + s.brokertel; }},
        {QStringLiteral("Certificate"),
         [](const QVariant &, const Row &, const PrintSettings &s) {
             return s.brokerfirm + QStringLiteral("에서 ") + QStringLiteral("공인중개사 ") + s.brokername
                    + QStringLiteral("의 중개와");
         }},
        {QStringLiteral("OfficeLine"),
         [](const QVariant &, const Row &, const PrintSettings &s) {
             return s.brokerfirm + QStringLiteral("         Tel: ") + s.brokertel;
         }},
        {QStringLiteral("OfficeName"), [](const QVariant &, const Row &, const PrintSettings &s) { return SpacedOfficeName(s.brokerfirm); }},
        // An amount behind the won sign; nothing at all when there is no amount.
        {QStringLiteral("WonSign"),
         [](const QVariant &v, const Row &, const PrintSettings &) {
             const QString amount = PlainText(v).trimmed();
             return amount.isEmpty() ? QString() : QStringLiteral("\uFFE6") + amount;
         }},
        // A term in months; an empty or zero term leaves its blank to be written by hand.
        {QStringLiteral("MonthsText"),
         [](const QVariant &v, const Row &, const PrintSettings &) {
             const QString months = PlainText(v).trimmed();
             bool number = false;
             const double value = months.toDouble(&number);
             return number && value == 0 ? QString() : months;
         }},
    };
    return rules;
}

// The text a field prints: its value through the rule the layout names.
void bind(LayoutSegment &s, const Row &row, const PrintSettings &settings)
{
    if (s.field.isEmpty() && s.infoField.isEmpty() && s.rule.isEmpty()) {
        s.value = s.text;
        return;
    }
    QString field = s.field;
    if (!s.alt.isEmpty() && !settings.numericAreas) {
        // Areas kept as free text: the text field prints in the number's place.
        field = s.alt;
        s.name = s.alt;
        s.value = row.text(field);
        return;
    }
    if (s.name.isEmpty())
        s.name = !s.field.isEmpty() ? s.field : s.infoField;
    const QVariant stored = s.field.isEmpty() ? QVariant(infoValue(s.infoField, settings)) : row.value(field);
    // The loader refuses a rule it does not know, so an empty rule is the only other case.
    const auto rule = printRules().constFind(s.rule);
    if (rule != printRules().constEnd())
        s.value = (*rule)(stored, row, settings);
    else if (!s.mask.isEmpty())
        s.value = MaskedNumberText(stored, s.mask);
    else
        s.value = PlainText(stored);
}

// ---- lines ----------------------------------------------------------------------------------

struct Placed
{
    const LayoutSegment *segment;
    QString text;
    double x;      // from the left of the cell's content
    double width;
    double scale;
};

struct VisualLine
{
    QList<Placed> items;
    double height = 0;
};

struct LineContext
{
    double firstGumX = std::numeric_limits<double>::quiet_NaN();  // page x of the first "一金"
    double gumGap = 9.8;
};

bool shown(const LayoutSegment &s) { return s.enabled && (s.spring || !s.value.isEmpty() || s.blank > 0); }

// Lays one line out on one row at a scale; answers the width it takes.
double placeOneRow(const LayoutLine &line, double cellX, double width, int align, double scale,
                   LineContext &ctx, VisualLine *out)
{
    VisualLine result;
    double x = 0;
    bool first = true;
    QList<int> springs;
    double localGumX = ctx.firstGumX;
    double lineGumX = std::numeric_limits<double>::quiet_NaN();
    for (const LayoutSegment &s : line) {
        if (!shown(s))
            continue;
        if (s.spring) {
            springs << int(result.items.size());
            continue;
        }
        const double before = x;
        if (!first && !s.join)
            x += SegmentGap * scale;
        const double gumX = s.ownGum ? lineGumX : localGumX;

        if (s.role == ItemRole::AmountWords && !std::isnan(gumX))
            x = std::max(before, gumX + ctx.gumGap - cellX);
        const double w = s.value.isEmpty() ? s.blank : std::max(textWidth(s, s.value, scale), 0.0);
        if (s.role == ItemRole::HanjaGum && std::isnan(localGumX))
            localGumX = cellX + x;
        if (s.role == ItemRole::HanjaGum && std::isnan(lineGumX))
            lineGumX = cellX + x;
        result.items << Placed{&s, s.value, x, w, scale};
        x += w;
        first = false;
    }
    const double used = x;
    const double spare = width - used;
    if (spare > 0) {
        if (!springs.isEmpty()) {
            const double share = spare / springs.size();
            for (int i = 0; i < springs.size(); ++i) {
                for (int k = springs[i]; k < result.items.size(); ++k)
                    result.items[k].x += share;
            }
        } else if (align & (Qt::AlignHCenter | Qt::AlignRight)) {
            const double shift = (align & Qt::AlignRight) ? spare : spare / 2;
            for (Placed &p : result.items)
                p.x += shift;
        }
    }
    for (const Placed &p : result.items)
        result.height = std::max(result.height, lineHeightOf(p.segment->size * p.scale));
    if (out)
        *out = result;
    return used;
}

// Breaks a text into the pieces a line may end after.
QStringList breakUnits(const QString &text)
{
    QStringList units;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        if (finder.position() > start)
            units << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    if (start < text.size())
        units << text.mid(start);
    return units;
}

QString leftTrimmed(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        out << text.mid(start, finder.position() - start);
        start = finder.position();
    }
    return out;
}

// Lays a line that does not fit on one row out on several, at the given scale.
QList<VisualLine> wrapLine(const LayoutLine &line, double width, double scale)
{
    QList<VisualLine> lines(1);
    double x = 0;
    auto newLine = [&]() {
        lines.append(VisualLine{});
        x = 0;
    };
    auto put = [&](const LayoutSegment &s, const QString &piece, double w) {
        VisualLine &current = lines.last();
        if (!current.items.isEmpty() && current.items.last().segment == &s
            && std::abs(current.items.last().x + current.items.last().width - x) < 1e-6) {
            current.items.last().text += piece;
            current.items.last().width += w;
        } else {
            current.items << Placed{&s, piece, x, w, scale};
        }
        x += w;
    };
    for (const LayoutSegment &s : line) {
        if (!shown(s) || s.spring)
            continue;
        if (x > 0 && !s.join)
            x += SegmentGap * scale;
        if (s.value.isEmpty()) {
            if (x + s.blank > width && x > 0)
                newLine();
            put(s, QString(), s.blank);
            continue;
        }
        for (QString piece : breakUnits(s.value)) {
            if (x == 0)
                piece = leftTrimmed(piece);
            if (piece.isEmpty())
                continue;
            if (x > 0 && x + textWidth(s, piece.trimmed(), scale) > width) {
                newLine();
                piece = leftTrimmed(piece);
                if (piece.isEmpty())
                    continue;
            }
            if (textWidth(s, piece.trimmed(), scale) <= width) {
                put(s, piece, textWidth(s, piece, scale));
                continue;
            }
            // A piece wider than the whole line: by characters.
            for (const QString &g : graphemes(piece)) {
                const double gw = textWidth(s, g, scale);
                if (x + gw > width && x > 0)
                    newLine();
                put(s, g, gw);
            }
        }
    }
    for (VisualLine &l : lines) {
        for (const Placed &p : l.items)
            l.height = std::max(l.height, lineHeightOf(p.segment->size * p.scale));
        if (l.height == 0)
            l.height = lineHeightOf(10 * scale);
    }
    return lines;
}

// The scale at which a line fits its width on one row (1 when it fits as designed).
double fittingScale(const LayoutLine &line, double cellX, double width, double cap, LineContext ctx)
{
    double scale = cap;
    while (scale > ShrinkFloor - 1e-9) {
        if (placeOneRow(line, cellX, width, Qt::AlignLeft, scale, ctx, nullptr) <= width + 1e-6)
            return scale;
        scale -= 0.02;
    }
    return 0;  // wraps
}

// One line of text, fitted: on one row (shrunk if need be), else wrapped.
QList<VisualLine> fitLine(const LayoutLine &line, double cellX, double width, int align, double cap,
                          LineContext &ctx, double floor = ShrinkFloor)
{
    double scale = cap;
    for (; scale > floor - 1e-9; scale -= 0.02) {
        VisualLine row;
        if (placeOneRow(line, cellX, width, align, scale, ctx, &row) <= width + 1e-6) {
            for (const Placed &p : row.items) {
                if (p.segment->role == ItemRole::HanjaGum && std::isnan(ctx.firstGumX))
                    ctx.firstGumX = cellX + p.x;
            }
            if (row.height == 0)
                row.height = lineHeightOf(10);
            return {row};
        }
    }
    return wrapLine(line, width, floor);
}

// ---- pages ----------------------------------------------------------------------------------

class Builder
{
public:
    Builder(const Layout &layout, const PrintSettings &settings, DisplayList &out)
        : m_layout(layout), m_settings(settings), m_out(out)
    {
        m_left = settings.left;
        m_top = layout.fixedTop >= 0 ? layout.fixedTop : settings.top;
        m_pageBottom = out.pageSize.height() - (layout.fixedBottom >= 0 ? layout.fixedBottom : settings.bottom);
        m_width = out.pageSize.width() - settings.left - settings.right;
        m_bottom = m_pageBottom - (layout.footer ? layout.footerHeight : 0);
        m_ctx.gumGap = AmountGapMm(settings.space);
        if (layout.gumGaps.size() == 3) {
            const int at = settings.space == 1 ? 0 : settings.space == 3 ? 2 : 1;
            m_ctx.gumGap = layout.gumGaps.at(at) * 25.4 / 96;
        }
        m_y = m_top;
    }

    void run()
    {
        m_yScale = absoluteScale();
        for (int index = 0; index < m_layout.blocks.size(); ++index) {
            const LayoutBlock &block = m_layout.blocks.at(index);
            if (block.y >= 0)
                m_y = m_top + block.y * m_yScale;
            keepTogether(index);
            const double start = m_y;
            const int startPage = m_page;
            switch (block.kind) {
            case LayoutBlock::Grid: grid(block); break;
            case LayoutBlock::Memo: memo(block, index); break;
            case LayoutBlock::Logo: logo(block); break;
            case LayoutBlock::Space: m_y += block.height; break;
            case LayoutBlock::Picture: picture(block); break;
            }
            if (block.kind != LayoutBlock::Logo && block.kind != LayoutBlock::Picture) {
                m_lastTop = m_page == startPage ? start : m_top;
                m_lastBottom = m_y;
            }
        }
        m_out.pages = m_page + 1;
        for (int page = 0; page < m_out.pages; ++page) {
            if (m_layout.footer)
                footer(page);
            if (m_settings.contframe && m_layout.settingsPass && m_layout.officeFrame)
                rectangle(QRectF(m_left, m_top, m_width, m_bottom - m_top), FramePen, QStringLiteral("Frame"), page);
            if (m_layout.pageFrame)
                rectangle(QRectF(m_left, m_top, m_width, m_bottom - m_top), HeavyPen, QStringLiteral("Frame"), page);
        }
    }

private:
    void newPage()
    {
        ++m_page;
        m_y = m_top;
    }

    // The height a flowing block takes, laid out as it would be now: a memo its least height.
    double blockHeight(const LayoutBlock &block) const
    {
        switch (block.kind) {
        case LayoutBlock::Grid: {
            LineContext ctx = m_ctx;
            return planGrid(block, ctx).height();
        }
        case LayoutBlock::Memo:
        case LayoutBlock::Space: return block.height;
        case LayoutBlock::Logo:
        case LayoutBlock::Picture: return 0;
        }
        return 0;
    }

    // Blocks placed at given heights (the cover) move up alike when wide margins leave less of the
    // page than they were drawn for, so that the last of them still ends on the page.
    double absoluteScale() const
    {
        double scale = 1;
        for (const LayoutBlock &block : m_layout.blocks) {
            if (block.y > 0)
                scale = std::min(scale, (m_bottom - m_top - blockHeight(block)) / block.y);
        }
        return std::max(scale, 0.0);
    }

    // The height of the flowing blocks after `index`, up to the first one placed at a given height.
    double heightAfter(int index) const
    {
        double h = 0;
        for (int k = index + 1; k < m_layout.blocks.size() && m_layout.blocks.at(k).y < 0; ++k)
            h += blockHeight(m_layout.blocks.at(k));
        return h;
    }

    // A block that keeps together (the signatures), with the blocks kept with it before it (the
    // closing line and the date), moves whole to a new page when the rest of this one cannot
    // hold it and an empty page can.
    void keepTogether(int index)
    {
        const auto kept = [this](int k) {
            const LayoutBlock &b = m_layout.blocks.at(k);
            return b.keepWithNext || b.keepTogether;
        };
        if (!kept(index) || (index > 0 && m_layout.blocks.at(index - 1).keepWithNext))
            return;
        double h = 0;
        for (int k = index; k < m_layout.blocks.size(); ++k) {
            h += blockHeight(m_layout.blocks.at(k));
            if (!m_layout.blocks.at(k).keepWithNext)
                break;
        }
        if (m_y + h > m_bottom + 1e-6 && m_y > m_top + 1e-6 && h <= m_bottom - m_top)
            newPage();
    }

    void line(const QLineF &l, double pen, const QString &name, int page = -1)
    {
        DisplayItem item;
        item.role = ItemRole::Line;
        item.name = name;
        item.page = page < 0 ? m_page : page;
        item.line = l;
        item.penWidth = pen;
        m_out.items << item;
    }

    void rectangle(const QRectF &r, double pen, const QString &name, int page = -1)
    {
        line(QLineF(r.topLeft(), r.topRight()), pen, name, page);
        line(QLineF(r.topRight(), r.bottomRight()), pen, name, page);
        line(QLineF(r.bottomLeft(), r.bottomRight()), pen, name, page);
        line(QLineF(r.topLeft(), r.bottomLeft()), pen, name, page);
    }

    void text(const Placed &p, double x, double top, double height, int page = -1)
    {
        if (p.text.isEmpty())
            return;
        const LayoutSegment &s = *p.segment;
        DisplayItem item;
        item.role = s.role;
        item.name = s.name;
        item.page = page < 0 ? m_page : page;
        item.rect = QRectF(x + p.x, top, p.width, height);
        item.text = p.text;
        item.fontName = s.font;
        item.pointSize = std::round(s.size * p.scale * 100) / 100;
        item.bold = s.bold;
        item.underline = s.underline;
        item.color = s.color;
        item.align = Qt::AlignLeft;
        m_out.items << item;
    }

    void emitLines(const QList<VisualLine> &lines, double x, double top)
    {
        double y = top;
        for (const VisualLine &l : lines) {
            for (const Placed &p : l.items)
                text(p, x, y, l.height);
            y += l.height;
        }
    }

    static double linesHeight(const QList<VisualLine> &lines)
    {
        double h = 0;
        for (const VisualLine &l : lines)
            h += l.height;
        return h;
    }

    struct CellPlan
    {
        const LayoutCell *cell;
        int row;
        double x, width;
        QList<VisualLine> lines;
    };

    // Where a grid's cells stand, their lines and the rows' heights, before it is placed.
    struct GridPlan
    {
        double blockX = 0, blockWidth = 0, padV = 0, padH = 0;
        QList<CellPlan> plans;
        QList<double> heights;
        double height() const { return std::accumulate(heights.begin(), heights.end(), 0.0); }
    };

    GridPlan planGrid(const LayoutBlock &block, LineContext &ctx) const
    {
        GridPlan plan;
        const double blockX = plan.blockX = m_left + block.x;
        const double blockWidth = plan.blockWidth = block.width > 0 ? block.width : m_width - block.x + block.width;
        // Ruled cells keep a little more room above and below their text than plain ones; with
        // the data at its large size the text fills its rows closer to the rules, so that the
        // larger data takes no more paper than it must.
        const bool largeData = m_settings.fontsize == 2 && !m_layout.pass.labelsOnly;
        plan.padV = block.rules == LayoutBlock::NoRules || largeData ? 0.3 : 0.5;
        const double padH = plan.padH = block.padding;
        QList<CellPlan> &plans = plan.plans;

        // Where each cell stands: cells spanning rows stand at the left of the rows they span.
        // Cells of a given width narrow alike when wide margins leave the block narrower than
        // they were drawn for, so that no cell runs past the margin.
        struct Span { double x, width; int firstRow, lastRow; };
        QList<Span> spans;
        const auto place = [&](double narrowing) {
            plans.clear();
            spans.clear();
            for (int r = 0; r < block.rows.size(); ++r) {
                double x = 0;
                // Steps over the cells of rows above that reach down into this row.
                auto skipSpans = [&]() {
                    for (bool moved = true; moved;) {
                        moved = false;
                        for (const Span &s : spans) {
                            if (s.lastRow >= r && s.firstRow < r && std::abs(s.x - x) < 1e-6) {
                                x += s.width;
                                moved = true;
                            }
                        }
                    }
                };
                for (const LayoutCell &c : block.rows[r].cells) {
                    skipSpans();
                    const double w = c.percent > 0 ? blockWidth * c.percent / 100
                                     : c.width < 0 ? blockWidth - x
                                                   : c.width * narrowing;
                    plans << CellPlan{&c, r, x, w, {}};
                    if (c.span > 1)
                        spans << Span{x, w, r, r + c.span - 1};
                    x += w;
                }
            }
        };
        place(1);
        constexpr double LeastRestCell = 12;  // mm left for a cell that takes the rest of its row
        double needed = 0;
        for (const CellPlan &p : std::as_const(plans))
            needed = std::max(needed, p.cell->width < 0 && p.cell->percent <= 0 ? p.x + LeastRestCell : p.x + p.width);
        if (needed > blockWidth + 1e-6)
            place(blockWidth / needed);

        // Lines shrink alike in a block that asks for it.
        double cap = 1;
        if (block.uniformFit) {
            for (const CellPlan &p : plans) {
                for (const LayoutLine &l : p.cell->lines) {
                    const double s = fittingScale(l, blockX + p.x + padH, p.width - 2 * padH, 1, ctx);
                    if (s > 0)
                        cap = std::min(cap, s);
                }
            }
        }
        for (CellPlan &p : plans) {
            for (const LayoutLine &l : p.cell->lines) {
                if (l.isEmpty())
                    continue;
                p.lines << fitLine(l, blockX + p.x + padH, p.width - 2 * padH, p.cell->align, cap, ctx);
            }
        }

        // Row heights: as designed, or taller where their cells need it.
        QList<double> &heights = plan.heights;
        for (const LayoutRow &r : block.rows)
            heights << r.height;
        for (const CellPlan &p : plans) {
            const double need = linesHeight(p.lines) + 2 * plan.padV;
            const int last = p.row + p.cell->span - 1;
            double have = 0;
            for (int r = p.row; r <= std::min(last, int(heights.size()) - 1); ++r)
                have += heights[r];
            if (need > have)
                heights[std::min(last, int(heights.size()) - 1)] += need - have;
        }
        return plan;
    }

    void grid(const LayoutBlock &block)
    {
        const GridPlan plan = planGrid(block, m_ctx);
        const double blockX = plan.blockX, blockWidth = plan.blockWidth, padV = plan.padV, padH = plan.padH;
        const QList<CellPlan> &plans = plan.plans;
        const QList<double> &heights = plan.heights;

        // Rows tied by a spanning cell stay on one page.
        QList<int> groupEnd(block.rows.size());
        for (int r = 0; r < block.rows.size(); ++r)
            groupEnd[r] = r;
        for (const CellPlan &p : plans) {
            for (int r = p.row; r < p.row + p.cell->span && r < groupEnd.size(); ++r)
                groupEnd[r] = std::max(groupEnd[r], p.row + p.cell->span - 1);
        }
        QList<double> rowTop(block.rows.size());
        QList<int> rowPage(block.rows.size());
        double partTop = m_y;
        int r = 0;
        while (r < block.rows.size()) {
            int end = groupEnd[r];
            for (int k = r; k <= end; ++k)
                end = std::max(end, groupEnd[k]);
            double h = 0;
            for (int k = r; k <= end; ++k)
                h += heights[k];
            if (m_y + h > m_bottom + 1e-6 && m_y > m_top + 1e-6) {
                closeBox(block, blockX, blockWidth, partTop, m_y);
                newPage();
                partTop = m_y;
            }
            for (int k = r; k <= end; ++k) {
                rowTop[k] = m_y;
                rowPage[k] = m_page;
                m_y += heights[k];
            }
            r = end + 1;
        }
        closeBox(block, blockX, blockWidth, partTop, m_y);

        for (const CellPlan &p : plans) {
            const int last = std::min(p.row + p.cell->span - 1, int(heights.size()) - 1);
            double h = 0;
            for (int k = p.row; k <= last; ++k)
                h += heights[k];
            const QRectF rect(blockX + p.x, rowTop[p.row], p.width, h);
            const int page = rowPage[p.row];
            if (block.rules == LayoutBlock::Box)
                rectangle(rect, LightPen, QStringLiteral("Grid"), page);
            const double top = p.cell->top ? rect.top() + padV : rect.top() + (rect.height() - linesHeight(p.lines)) / 2;
            const int savedPage = m_page;
            m_page = page;
            emitLines(p.lines, rect.left() + padH, top);
            m_page = savedPage;
        }
    }

    void closeBox(const LayoutBlock &block, double x, double width, double top, double bottom)
    {
        if (bottom <= top + 1e-6)
            return;
        const QString name = block.name.isEmpty() ? QStringLiteral("Box") : block.name;
        if (block.rules == LayoutBlock::Box)
            rectangle(QRectF(x, top, width, bottom - top), HeavyPen, name);
        else if (block.rules == LayoutBlock::Frame)
            rectangle(QRectF(x, top, width, bottom - top), FramePen, name);
    }

    // The stretching memo: its lines wrap at the box width, the box grows with them and what
    // follows moves down; lines that do not fit on the page go on to the next.
    void memo(const LayoutBlock &block, int index)
    {
        const double x = m_left + block.x;
        const double width = (block.width > 0 ? block.width : m_width - block.x + block.width) - 2 * block.padding;
        const double start = m_y;
        const int startPage = m_page;
        QString content = block.memo.value;
        content.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        double y = m_y + block.padding / 2;
        for (const QString &paragraph : content.split(QLatin1Char('\n'))) {
            LayoutSegment piece = block.memo;
            piece.value = paragraph;
            QList<VisualLine> lines;
            if (paragraph.trimmed().isEmpty())
                lines << VisualLine{{}, lineHeightOf(piece.size)};
            else
                lines = wrapLine(LayoutLine{piece}, width, 1);
            for (const VisualLine &l : lines) {
                if (y + l.height > m_bottom + 1e-6) {
                    newPage();
                    y = m_y;
                }
                for (Placed p : l.items) {
                    p.segment = &block.memo;
                    text(p, x + block.padding, y, l.height);
                }
                y += l.height;
            }
        }
        m_y = y + block.padding / 2;
        if (m_page == startPage) {
            // The empty part of the box is room to write by hand; it gives way to what follows
            // rather than push it onto another page.
            double least = block.height;
            if (block.yielding)
                least = std::min(least, std::max(0.0, m_bottom - heightAfter(index) - start));
            m_y = std::max(m_y, start + least);
        }
    }

    void logo(const LayoutBlock &block)
    {
        LayoutSegment s = block.memo;
        if (!s.enabled || s.value.trimmed().isEmpty())
            return;
        QRectF box(m_left, m_lastTop, m_width, m_lastBottom - m_lastTop);
        if (block.y >= 0)
            box = QRectF(m_left, m_top + block.y * m_yScale, m_width, block.height);
        // The logo shrinks to the page width rather than running off it.
        const double w = textWidth(s, s.value, 1);
        const double scale = w > m_width ? m_width / w : 1;
        const double h = lineHeightOf(s.size * scale);
        const Placed p{&block.memo, s.value, (m_width - w * scale) / 2, w * scale, scale};
        text(p, m_left, box.center().y() - h / 2, h);
    }

    // A picture stretched into its box; it does not move what follows.
    void picture(const LayoutBlock &block)
    {
        if (block.picture.isEmpty())
            return;
        DisplayItem item;
        item.role = ItemRole::Picture;
        item.name = block.name;
        item.page = m_page;
        const double width = block.width > 0 ? block.width : m_width - block.x + block.width;
        item.rect = QRectF(m_left + block.x, m_y, width, block.height);
        item.text = block.picture;
        item.picturePath = Paths::baseFile(block.picture);
        m_out.items << item;
    }

    void footer(int page)
    {
        const LayoutSegment &s = m_layout.footerItem;
        if (s.value.isEmpty())
            return;
        // The laid-out pieces point into the line's segments: the line lives until they are drawn.
        const LayoutLine line{s};
        QList<VisualLine> lines = fitLine(line, m_left, m_width, Qt::AlignLeft, 1, m_ctx);
        if (lines.isEmpty())
            return;
        const double top = m_pageBottom - m_layout.footerHeight;
        const int saved = m_page;
        m_page = page;
        emitLines(lines.mid(0, 1), m_left, top + (m_layout.footerHeight - lines.first().height) / 2);
        m_page = saved;
    }

    const Layout &m_layout;
    const PrintSettings &m_settings;
    DisplayList &m_out;
    LineContext m_ctx;
    double m_left = 0, m_top = 0, m_width = 0, m_bottom = 0, m_y = 0;
    double m_pageBottom = 0;  // the paper's bottom margin; the footer stands above it
    double m_yScale = 1;      // of the heights blocks are placed at
    double m_lastTop = 0, m_lastBottom = 0;
    int m_page = 0;
};

// What a file of the document is called: the form's caption without its blanks, the parties of
// the contract and its date ("아파트매매계약서 김매도-이매수 2001.03.09").
QString fileTitle(const Layout &layout, const Row &row)
{
    QString caption = layout.caption;
    caption.remove(QLatin1Char(' '));
    QStringList parts{caption.isEmpty() ? QStringLiteral("출력문서") : caption};
    QStringList parties;
    for (const char *field : {"Salename", "Purchname"}) {
        const QString name = row.text(QString::fromLatin1(field)).simplified();
        if (!name.isEmpty())
            parties << name;
    }
    if (!parties.isEmpty())
        parts << parties.join(QLatin1Char('-'));
    const QString date = PayDateText(row.value(QStringLiteral("Contdate")));
    if (!date.isEmpty())
        parts << QStringLiteral("%1.%2.%3").arg(date.left(4), date.mid(5, 2), date.mid(8, 2));
    return parts.join(QLatin1Char(' '));
}

void collect(Layout &layout, QList<LayoutSegment *> &out)
{
    if (layout.footer)
        out << &layout.footerItem;
    for (LayoutBlock &b : layout.blocks) {
        if (b.kind == LayoutBlock::Memo || b.kind == LayoutBlock::Logo)
            out << &b.memo;
        for (LayoutRow &r : b.rows)
            for (LayoutCell &c : r.cells)
                for (LayoutLine &l : c.lines)
                    for (LayoutSegment &s : l)
                        out << &s;
    }
}
}

double AmountGapMm(int space)
{
    const double pixel = 25.4 / 96;
    if (space == 1)
        return 29 * pixel;
    if (space == 3)
        return 45 * pixel;
    return 37 * pixel;
}

static bool colourSetting(const QString &value, const QString &title, QColor *out, QString *error)
{
    const auto colour = ColorFromName(value);
    if (!colour) {
        *error = QStringLiteral("%1 설정이 올바르지 않아 출력할 수 없습니다: \"%2\"\n환경설정에서 색상을 다시 지정하세요.").arg(title, value);
        return false;
    }
    *out = *colour;
    return true;
}

bool PrintSettingsPass(const QList<LayoutSegment *> &items, const PrintSettings &s, bool fullPass, QString *error,
                       const PassOptions &options)
{
    const auto labelLike = [&](ItemRole role) { return options.labelsOnly || isLabelRole(role); };
    if (fullPass) {
        // Colours: fixed wording in bkcolor, data in fcolor, seals red; all black without colour.
        QColor dataColour = Qt::black, labelColour = Qt::black;
        if (s.pcolor) {
            if (!colourSetting(s.fcolor, QStringLiteral("입력글꼴색상(fcolor)"), &dataColour, error)
                || !colourSetting(s.bkcolor, QStringLiteral("바탕글꼴색상(bkcolor)"), &labelColour, error))
                return false;
        }
        for (LayoutSegment *item : items) {
            item->color = labelLike(item->role) ? labelColour : dataColour;
            if (item->role == ItemRole::Seal && options.redSeals && item->redSeal)
                item->color = s.pcolor ? QColor(Qt::red) : QColor(Qt::black);
        }
        // Fonts, then the fixed fonts that override them.
        for (LayoutSegment *item : items) {
            const QString &font = labelLike(item->role) ? s.bkfont : s.ffont;
            if (!font.trimmed().isEmpty())
                item->font = font;
            if (item->keepFont)
                continue;
            if (item->role == ItemRole::Title)
                item->font = options.titleFont;
            else if (item->role == ItemRole::HanjaGum || item->role == ItemRole::AmountWords
                     || item->role == ItemRole::Seal)
                item->font = QStringLiteral("바탕체");
        }
        // Large data.
        if (s.fontsize == 2) {
            for (LayoutSegment *item : items) {
                if (!labelLike(item->role))
                    item->size = 12;
            }
        }
    }
    // The logo, last: its own settings replace what the steps above gave it.
    for (LayoutSegment *item : items) {
        if (item->role != ItemRole::Logo)
            continue;
        if (!s.logo) {
            item->enabled = false;
            continue;
        }
        const QString fallbackFont = fullPass ? QStringLiteral("굴림체") : QStringLiteral("굴림");
        item->font = s.logoFont && !s.logoFont->trimmed().isEmpty() ? *s.logoFont : fallbackFont;
        bool sizeOk = false;
        const int size = s.logoSize ? s.logoSize->trimmed().toInt(&sizeOk) : 0;
        item->size = sizeOk && size > 0 ? size : 150;
        QString colourName = s.logoBold && !s.logoBold->trimmed().isEmpty() ? *s.logoBold : s.logoColour;
        if (colourName.trimmed().isEmpty())
            colourName = QStringLiteral("clSilver");
        if (!colourSetting(colourName, QStringLiteral("로고 색상(LogoBold)"), &item->color, error))
            return false;
        item->bold = true;
    }
    return true;
}

bool BuildDocument(const DocumentRequest &request, DisplayList *out, QString *error)
{
    Layout layout;
    // Layouts may lay themselves out tighter for the large data texts (flag "large").
    QSet<QString> flags = request.extraFlags;
    if (request.settings.fontsize == 2)
        flags.insert(QStringLiteral("large"));
    if (!LoadLayout(request.document, &layout, error, flags, request.extraVars))
        return false;
    return BuildLayoutDocument(std::move(layout), request, out, error);
}

bool BuildLayoutDocument(Layout layout, const DocumentRequest &request, DisplayList *out, QString *error)
{
    QList<LayoutSegment *> items;
    collect(layout, items);

    const Row row(request.row);
    int gums = 0, seals = 0;
    for (LayoutSegment *s : items) {
        bind(*s, row, request.settings);
        if (s->role == ItemRole::HanjaGum && s->name.isEmpty())
            s->name = QStringLiteral("HanjaGum%1").arg(++gums);
        else if (s->role == ItemRole::Seal && s->name.isEmpty())
            s->name = QStringLiteral("HanjaIn%1").arg(++seals);
    }
    if (!PrintSettingsPass(items, request.settings, layout.settingsPass, error, layout.pass))
        return false;

    // Margins stored before their limits, or given by a caller, never leave too little paper.
    PrintSettings settings = request.settings;
    settings.limitMargins();
    DisplayList list;
    list.document = layout.document;
    list.reportTitle = layout.reportTitle;
    list.fileTitle = fileTitle(layout, row);
    list.caption = layout.caption;
    list.copies = std::max(1, request.copies);
    list.duplex = layout.duplex;
    Builder(layout, settings, list).run();
    *out = std::move(list);
    return true;
}

bool IsPrintRule(const QString &name)
{
    return printRules().contains(name);
}
