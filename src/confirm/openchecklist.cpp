// Opening the checklist; see openchecklist.h.
#include "confirm/openchecklist.h"

#include "common/ui.h"
#include "confirm/checklistsession.h"
#include "confirm/nconfprint.h"
#include "confirm/nconfscr.h"
#include "data/datamodule.h"

void OpenChecklist(QWidget *parent, const QString &familyTable, int recno, const QString &contName)
{
    TDM *dm = TDM::instance();
    if (!dm) {
        ui().error(QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return;
    }
    // A session that fails to open shows its errorText, and no form is shown.
    ChecklistSession session(dm->database(), familyTable, recno, contName);
    if (!session.open()) {
        ui().error(session.errorText());
        return;
    }
    // The printer captures the local session by reference; the session lives until exec returns
    // and the function ends.
    session.setPagePrinter([&session](int page) {
        return PrintChecklistPage(session.recno(), session.contName(), page);
    });
    TNConfScr form(session, parent);
    form.exec();
}
