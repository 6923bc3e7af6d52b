// The report engine: a document's layout, the row to print and the office's settings become a
// display list. The steps, in order: bind every field through its formatting rule, run the
// settings pass (colours, fonts, data size, logo), then lay the blocks out on A4 pages.
#pragma once
#include "print/displaylist.h"
#include "print/layout.h"
#include "print/printsettings.h"

#include <QVariantMap>

// The millimetres between the left of the first "一金" and the amounts in words, by `space`:
// 1 close (29 pixels of the original design), 3 wide (45), anything else normal (37).
double AmountGapMm(int space);

// The settings pass over a document's items, in the order where later steps override earlier
// ones: colours (red seals when printing in colour), fonts, the fixed fonts, the data size and the
// logo. Only the logo step runs when `fullPass` is false (the cover). False, with a message naming
// the setting, when a colour setting cannot be read; nothing may be printed then.
bool PrintSettingsPass(const QList<LayoutSegment *> &items, const PrintSettings &settings, bool fullPass,
                       QString *error, const PassOptions &options = {});

struct DocumentRequest
{
    QString document;              // "TAptPrtScr1"
    QVariantMap row;               // the stored row (field names in any letter case)
    PrintSettings settings;
    int copies = 1;
    QSet<QString> extraFlags;      // chosen by a document's own rules (the cover's kinds)
    QHash<QString, QString> extraVars;
};

// Whether a layout may name this formatting rule ("AmountWords", "PayDateText", ...).
bool IsPrintRule(const QString &name);

// Builds the display list; false with a Korean message when the layout or a setting is unusable.
bool BuildDocument(const DocumentRequest &request, DisplayList *out, QString *error);
// The same for a layout made by the program (documents laid out from a field table) instead of
// one read from the resources; request.document names it.
bool BuildLayoutDocument(Layout layout, const DocumentRequest &request, DisplayList *out, QString *error);
