// Opening the checklist; see openchecklist.h.
#include "confirm/openchecklist.h"

#include "common/ui.h"
#include "confirm/checklistsession.h"
#include "confirm/nconfprint.h"
#include "confirm/nconfscr.h"
#include "confirm/checklistprefill.h"
#include "data/datamodule.h"
#include "data/schema.h"
#include "editors/editordocuments.h"

#include <QApplication>

void OpenChecklist(QWidget *parent, const QString &familyTable, int recno, const QString &contName)
{
    TDM *dm = TDM::instance();
    if (!dm) {
        ui().error(QStringLiteral("데이터베이스가 열려 있지 않습니다."));
        return;
    }
    ChecklistSession session(dm->database(), familyTable, recno, contName);
    if (!session.open()) {
        ui().error(session.errorText());
        return;
    }
    session.setPagePrinter([&session](int page) {
        return PrintChecklistPage(session.recno(), session.contName(), page);
    });
    TNConfScr form(session, parent);
    form.exec();
}

bool OpensChecklist(const QString &form, bool nconf)
{
    return form == QLatin1String("TNConfScr") || (form.isEmpty() && nconf);
}

void RegisterChecklist()
{
    ContractDocuments().openConfirmation = [](const QString &form, const QString &table, int recno) {
        TDM *dm = TDM::instance();
        const bool nconf = dm && dm->TB_Info->value(QStringLiteral("nconf")).toBool();
        if (!OpensChecklist(form, nconf)) {
            ui().message(QStringLiteral("이 확인설명서 양식은 아직 준비되지 않았습니다."));
            return;
        }
        const TableDef *family = Schema::table(FamilyName(table));
        OpenChecklist(QApplication::activeWindow(), table, recno, family ? family->familyCode : QString());
    };
}
