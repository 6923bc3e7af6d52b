// TNConfPrtScr1 ... TNConfPrtScr3: the printed checklist pages as layouts of the report engine,
// laid out from the page texts (a ruled grid like the form's), and their printing.
#pragma once
#include "confirm/nconfpages.h"
#include "print/layout.h"

// The layout of a page: the title (page 1), the ruled grid of its rows, the consent line (page 3).
// `widthMm` is the width between the margins.
Layout ChecklistLayout(const PrintedPage &page, double widthMm);
// The stored checklist (Recno, ContName), read by the page's own query; an empty map when none.
QVariantMap ReadStoredChecklist(int recno, const QString &contName);
// One page of the stored checklist as the document that prints: PrintCopies copies, the
// office's settings. False with the reason when it cannot be laid out.
bool BuildChecklistPage(int recno, const QString &contName, int page, DisplayList *list, QString *error);
// Prints that page where this run's prints go.
bool PrintChecklistPage(int recno, const QString &contName, int page);
