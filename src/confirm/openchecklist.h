// Opening a contract's confirmation checklist, as the contract editors and lists do it.
#pragma once
#include <QString>

class QWidget;

// Shows TNConfScr modally on the checklist of the row `recno` of the family table (by its name,
// "contract", "TB_Land", ...) whose code is `contName`; the form is freed when it closes.
void OpenChecklist(QWidget *parent, const QString &familyTable, int recno, const QString &contName);
