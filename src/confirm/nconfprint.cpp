// The printed checklist pages; see nconfprint.h.
#include "confirm/nconfprint.h"

#include "common/sharedstate.h"
#include "confirm/checklistsession.h"
#include "data/datamodule.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {
// Column widths of the grid in millimetres.
constexpr double SectionMm = 30, GroupMm = 17, LabelMm = 25, RemarkMm = 40;

// Only Title segments are bold.
LayoutSegment text(const QString &value, ItemRole role, const QString &font, double size)
{
    LayoutSegment s;
    s.role = role;
    s.text = value;
    s.font = font;
    s.size = size;
    s.bold = role == ItemRole::Title;
    return s;
}

LayoutCell labelCell(const QString &caption, double width, int span)
{
    LayoutCell c;
    c.width = width;
    c.span = span;
    c.align = Qt::AlignHCenter;
    // Each newline in a caption starts a new centred line within the same label cell.
    for (const QString &line : caption.split(QLatin1Char('\n')))
        c.lines << LayoutLine{text(line, ItemRole::Label, QStringLiteral("굴림체"), 8.5)};
    return c;
}

LayoutCell dataCell(const QString &value, double width)
{
    LayoutCell c;
    c.width = width;
    c.lines << LayoutLine{text(value, ItemRole::Data, QStringLiteral("바탕"), 9)};
    return c;
}

// Lines of the rows from `from` that share its section (or its group, when `byGroup`).
int spanOf(const QList<PrintedRow> &rows, int from, bool byGroup)
{
    int lines = 0;
    for (int j = from; j < rows.size() && rows[j].section == rows[from].section
                       && (!byGroup || rows[j].group == rows[from].group);
         ++j)
        lines += rows[j].lineCount();
    return lines;
}
}  // namespace

Layout ChecklistLayout(const PrintedPage &page, double widthMm)
{
    Layout layout;
    layout.document = page.document;
    layout.caption = page.caption;
    layout.reportTitle = page.caption;
    layout.footerItem.role = ItemRole::Footer;
    layout.footerItem.rule = QStringLiteral("Footer");
    layout.footerItem.name = QStringLiteral("www");
    layout.footerItem.font = QStringLiteral("바탕체");
    layout.footerItem.size = 9;

    // Page 1 opens with its joined title line. The other pages open with a right-aligned page
    // number instead.
    if (!page.title.isEmpty()) {
        LayoutBlock title;
        LayoutRow row;
        row.height = 14;
        LayoutCell cell;
        cell.align = Qt::AlignHCenter;
        LayoutLine line;
        for (const QString &part : page.title) {
            LayoutSegment s = text(part, ItemRole::Title, QStringLiteral("굴림체"), 20);
            s.name = QStringLiteral("Title");
            s.join = true;
            line << s;
        }
        cell.lines << line;
        row.cells << cell;
        title.rows << row;
        layout.blocks << title;
    } else {
        LayoutBlock heading;
        LayoutRow row;
        row.height = 6;
        LayoutCell cell;
        cell.align = Qt::AlignRight;
        cell.lines << LayoutLine{text(QStringLiteral("(제 %1 쪽)").arg(page.page), ItemRole::Label, QStringLiteral("굴림체"), 9)};
        row.cells << cell;
        heading.rows << row;
        layout.blocks << heading;
    }

    LayoutBlock grid;
    grid.kind = LayoutBlock::Grid;
    grid.rules = LayoutBlock::Box;
    grid.name = QStringLiteral("Checklist");
    grid.padding = 1;
    const QList<PrintedRow> &rows = page.rows;
    for (int i = 0; i < rows.size(); ++i) {
        const PrintedRow &r = rows[i];
        // Each row is compared only with the row before it. A section that appears again after
        // another one therefore starts a new label cell.
        const bool newSection = i == 0 || rows[i - 1].section != r.section;
        const bool newGroup = newSection || rows[i - 1].group != r.group;
        // A wide row has no labels at all, and its data starts at the left edge. A bare row has
        // only a section, so its section cell takes all three label widths.
        const bool wide = r.section.isEmpty() && r.group.isEmpty() && r.label.isEmpty();
        const bool bare = r.group.isEmpty() && r.label.isEmpty();
        for (int l = 0; l < r.lineCount(); ++l) {
            LayoutRow row;
            row.height = 5.0;
            // Label cells are added only on a row's first line; their span value covers the row's
            // remaining lines.
            if (l == 0 && !wide) {
                if (newSection)
                    row.cells << labelCell(r.section, bare ? SectionMm + GroupMm + LabelMm : SectionMm,
                                           spanOf(rows, i, false));
                if (!r.group.isEmpty()) {
                    if (newGroup)
                        row.cells << labelCell(r.group, GroupMm, spanOf(rows, i, true));
                    row.cells << labelCell(r.label, LabelMm, r.lineCount());
                } else if (!r.label.isEmpty()) {
                    row.cells << labelCell(r.label, GroupMm + LabelMm, r.lineCount());
                }
            }
            const bool remarks = page.remarks && !r.remarks.isEmpty();
            const double before = wide ? 0 : SectionMm + GroupMm + LabelMm;
            // With remarks, the data width is whatever the remark column leaves. For example,
            // widthMm 190 gives 190 − 72 − 40 = 78 mm. value(l) gives an empty text when a row has
            // fewer lines than remarks.
            row.cells << dataCell(r.lines.value(l), remarks ? widthMm - before - RemarkMm : -1);
            if (remarks)
                row.cells << dataCell(r.remarks.value(l), RemarkMm);
            grid.rows << row;
        }
    }
    layout.blocks << grid;

    // The office's background logo lies behind the grid, as on every printed document.
    LayoutBlock logo;
    logo.kind = LayoutBlock::Logo;
    logo.memo.role = ItemRole::Logo;
    logo.memo.name = QStringLiteral("Logo");
    logo.memo.infoField = QStringLiteral("LogoText");
    logo.memo.font = QStringLiteral("굴림체");
    logo.memo.size = 150;
    logo.memo.color = Qt::gray;
    layout.blocks << logo;

    if (!page.consent.isEmpty()) {
        LayoutBlock space;
        space.kind = LayoutBlock::Space;
        space.height = 3;
        layout.blocks << space;
        LayoutBlock consent;
        LayoutRow row;
        row.height = 6;
        LayoutCell cell;
        LayoutSegment s = text(page.consent, ItemRole::Label, QStringLiteral("굴림체"), 9.5);
        s.name = QStringLiteral("Signature");
        cell.lines << LayoutLine{s};
        row.cells << cell;
        consent.rows << row;
        layout.blocks << consent;
    }
    return layout;
}

// Returns an empty map when there is no data module, the query fails, or no row matches. Only the
// first matching row is read, with field names as the database returns them; the page lowercases
// the names, so their case does not matter.
QVariantMap ReadStoredChecklist(int recno, const QString &contName)
{
    QVariantMap row;
    TDM *dm = TDM::instance();
    if (!dm)
        return row;
    QSqlQuery q(dm->database().connection());
    q.prepare(QStringLiteral("  SELECT *                              FROM Nconf                            WHERE recno = :r  and contname = :c "));
    q.bindValue(QStringLiteral(":r"), recno);
    q.bindValue(QStringLiteral(":c"), contName);
    if (!q.exec() || !q.next())
        return row;
    const QSqlRecord record = q.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

bool BuildChecklistPage(int recno, const QString &contName, int page, DisplayList *list, QString *error)
{
    // The office's print settings are read for the margins used in the width below.
    const PrintSettings settings = OfficePrintSettings();
    TDM *dm = TDM::instance();
    // Without a data module, the settings keep their defaults: no office particulars and check
    // code 1.
    const ChecklistSettings office = dm ? ChecklistSettings::read(dm->database()) : ChecklistSettings{};
    const PrintedPage content = ChecklistPage(page, ReadStoredChecklist(recno, contName), office.office,
                                              CheckGlyph(office.check), ChecklistConsentLine());
    DocumentRequest request;
    request.document = content.document;
    request.settings = settings;
    request.copies = Shared().PrintCopies;
    // The grid width is 210 minus both margins; for example, margins of 15 and 15 give 180 mm. The
    // copies come from the shared count that print() set.
    return BuildLayoutDocument(ChecklistLayout(content, 210.0 - settings.left - settings.right), request, list, error);
}

bool PrintChecklistPage(int recno, const QString &contName, int page)
{
    // The page building is handed to BuildAndOutputDocument as a callback, which captures the
    // arguments by reference.
    return BuildAndOutputDocument(
        [&](DisplayList *list, QString *error) { return BuildChecklistPage(recno, contName, page, list, error); });
}
