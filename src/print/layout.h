// The layout description of a printed document, read from the program's resources
// (":/layouts/*.json"). A layout is a column of blocks laid out from the top of the page:
//   grid   rows of cells, ruled as a box with heavy outer and light inner lines, as a plain frame,
//          or not at all; a cell holds lines, a line holds segments (fixed text or fields);
//   memo   a stretching text field (the special terms) that grows with its text;
//   logo   the background logo, behind the block before it or at a given place;
//   space  a vertical gap;
//   picture a picture file of the base folder stretched into a box (the receipts' background).
// A block may be placed at a given height (absolute blocks, used by the cover) instead of below
// the block before it. Strings may use {variables} of the document, and blocks, rows and cells
// may carry a "when" condition on the document's flags ("lease", "joint|monthly", "!sale"), so
// the documents of one family share one layout; a layout may take a run of named blocks of
// another ({"include": "contract", "from": ..., "through": ...}), so families share theirs. A group of blocks may be repeated at several
// heights, each time with flags and variables of its own (the two copies of a receipt).
#pragma once
#include "print/displaylist.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

struct LayoutSegment
{
    ItemRole role = ItemRole::Label;
    QString name;
    QString text;          // fixed text
    QString field;         // a field of the row ("Buysell") ...
    QString infoField;     // ... or of the office's settings ("Brokeraddr")
    QString rule;          // formatting rule of the value, empty for the value as stored
    QString mask;          // number mask of the value
    QString alt;           // the text field printed instead when areas are free text
    bool spring = false;   // takes the spare width of its line
    bool join = false;     // no gap before this segment
    double blank = 0;      // width kept free (mm) when the value is empty, for writing by hand
    bool keepFont = false; // the settings pass leaves it the office's font, not a fixed one
    bool redSeal = true;   // a seal mark printed red when printing in colour
    // An amount in words set off from the "一金" of its own line rather than from the first of
    // the page (amounts standing side by side).
    bool ownGum = false;
    // Design style; the settings pass changes it by role.
    QString font;
    double size = 10;
    bool bold = true;
    bool underline = false;
    QColor color = Qt::black;
    bool enabled = true;
    // Filled in when the document is built.
    QString value;
};
using LayoutLine = QList<LayoutSegment>;

struct LayoutCell
{
    double width = -1;     // -1: the rest of the row
    double percent = 0;    // when given: this share of the block's width
    int align = 0x0001;    // Qt::AlignLeft, AlignHCenter or AlignRight
    int span = 1;          // rows the cell spans
    bool top = false;      // lines start at the top of the cell instead of its middle
    QList<LayoutLine> lines;
};

struct LayoutRow
{
    double height = 6;
    QList<LayoutCell> cells;
};

struct LayoutBlock
{
    enum Kind { Grid, Memo, Logo, Space, Picture };
    enum Rules { NoRules, Box, Frame };
    Kind kind = Grid;
    Rules rules = NoRules;
    QString name;
    QList<LayoutRow> rows;
    double x = 0;          // from the left margin
    double width = 0;      // 0: to the right margin; below 0: that much short of it
    double y = -1;         // from the top margin; -1: below the block before
    double height = 0;     // space: the gap; memo: the least height; logo: the box height
    double padding = 1.2;  // inner margin of the cells
    // All lines of the block shrink alike when one of them needs it (the articles).
    bool uniformFit = false;
    // Pagination: the block stays on the page of the block after it (the closing line and the
    // date before the signatures); its rows stay on one page (the signatures).
    bool keepWithNext = false;
    bool keepTogether = false;
    // A memo whose least height gives way so that the blocks after it stay on its page.
    bool yielding = false;
    LayoutSegment memo;    // memo: the field; logo: the logo text
    QString picture;       // picture: the file name in the base folder
};

// How the settings pass treats a document's items.
struct PassOptions
{
    // Every item takes the wording's colour and font (bkcolor, bkfont), as on the receipts,
    // whose every text is a label.
    bool labelsOnly = false;
    QString titleFont = QStringLiteral("굴림체");
    bool redSeals = true;      // "印" red when printing in colour
};

struct Layout
{
    QString document;      // the print form's class name, "TAptPrtScr1"
    QString caption;       // the form's caption
    QString reportTitle;   // name of the print job
    int designCopies = 1;
    bool duplex = false;
    bool settingsPass = true;  // false: design colours and fonts stay (the cover)
    bool footer = true;
    double footerHeight = 5;
    bool pageFrame = false;    // a frame round the whole page (the cover)
    // The office's frame round the contract page (`contframe`) is drawn; the receipts take only
    // the colours, fonts, logo and footer of the contract settings, never their frame.
    bool officeFrame = true;
    LayoutSegment footerItem;  // the footer line `www`, at the foot of every page
    double defaultMargin = 10;
    PassOptions pass;
    // Gaps in design pixels between "一金" and the amount in words for `space` 1, 2 and 3;
    // empty for the contracts' gaps.
    QList<double> gumGaps;
    // Margins of the design that the office's settings do not replace; below 0: the office's.
    double fixedTop = -1, fixedBottom = -1;
    QSet<QString> flags;
    QHash<QString, QString> vars;
    QList<LayoutBlock> blocks;
};

// The names of the documents the resources describe.
QStringList LayoutDocuments();
// The layout of a document, with its flags and variables applied; extra flags and variables
// (the cover's kind rules) are added first. False with an error text when it cannot be read.
bool LoadLayout(const QString &document, Layout *layout, QString *error,
                const QSet<QString> &extraFlags = {}, const QHash<QString, QString> &extraVars = {});
