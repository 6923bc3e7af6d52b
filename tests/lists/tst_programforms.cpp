// The program's own registrations for the lists: what is part of the program is offered, and
// the checklist record is written from the checklist of the right contract.
#include "common/inistore.h"
#include "confirm/checklistrecord.h"
#include "lists/listcontroller.h"
#include "listfixture.h"

class TestProgramForms : public QObject
{
    Q_OBJECT
private slots:
    void checklistRecordFromTheList()
    {
        Office office;
        addContract(office.contract(), {});
        DataTable nconf(office.dm.database(), QStringLiteral("Nconf"));
        QVERIFY(nconf.open());
        // The same Recno in another family must not be taken.
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("2")}, {QStringLiteral("F004"), QStringLiteral("다른 계약")}});
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("1")}, {QStringLiteral("F004"), QStringLiteral("철근콘크리트")}});
        office.contract().first();

        FormRegistry &forms = ProgramForms();
        QVERIFY(forms.canSaveChecklist());
        QVERIFY(forms.canOpen(QStringLiteral("TNConfScr")));
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), forms);
        controller.create();
        QVERIFY(controller.isEnabled(QStringLiteral("Chk2")));
        controller.setContentChecks(false, true);
        controller.saveContent();
        QCOMPARE(log, QStringList{QStringLiteral("message reredi|현재 계약서에 작성된 확인설명서 내용이 저장되었읍니다...")});
        ContIni().reload();
        QCOMPARE(ContIni().value(QString::fromLatin1(ChecklistSection), QStringLiteral("F004")), QStringLiteral("철근콘크리트"));
    }
};

QTEST_MAIN(TestProgramForms)
#include "tst_programforms.moc"
