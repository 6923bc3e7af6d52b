// Opening a contract's confirmation checklist, as the contract editors and lists do it.
#pragma once
#include <QString>

class QWidget;

// Shows TNConfScr modally on the checklist of the row `recno` of the family table (by its name,
// "contract", "TB_Land", ...) whose code is `contName`; the form is freed when it closes.
void OpenChecklist(QWidget *parent, const QString &familyTable, int recno, const QString &contName);

// Registers the checklist as the confirmation document the contract editors open: their
// "확인설명서" opens TNConfScr for the form "TNConfScr", and for the families that name no form
// while the info setting nconf is on. The older confirmation documents are not built yet; asking
// for one tells so.
void RegisterChecklist();
// Whether `form` (as an editor names it) of that family table opens the checklist.
bool OpensChecklist(const QString &form, bool nconf);
