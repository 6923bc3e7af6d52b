// The program's own registrations for the lists: what is part of the program is offered, and
// the checklist record is written from the checklist of the right contract.
#include "app/programforms.h"
#include "common/inistore.h"
#include "confirm/checklistrecord.h"
#include "editors/contentrecord.h"
#include "print/printoutput.h"
#include "lists/listcontroller.h"
#include "listfixture.h"

// Runs the list controller against the forms the program registers itself, rather than a recording
// sink. It checks what the saves and prints leave in the stores and the PDF folder.
class TestProgramForms : public QObject
{
    Q_OBJECT
private slots:
    // As the program does at start-up.
    void initTestCase() { RegisterProgramForms(ProgramForms()); }

    // Two Nconf rows share Recno 1, and the one with ContName "2" is added first. A save that
    // matched on Recno alone would take that row's F004 instead of the expected value from
    // ContName "1".
    void checklistRecordFromTheList()
    {
        Office office;
        addContract(office.contract(), {});
        DataTable nconf(office.dm.database(), QStringLiteral("Nconf"));
        QVERIFY(nconf.open());
        // The same Recno in another family must not be taken.
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("2")}, {QStringLiteral("F004"), QStringLiteral("다른 계약")}});
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("1")}, {QStringLiteral("F004"), QStringLiteral("철근콘크리트")}});
        // Positions the contract dataset on its row, because the controller saves from the current
        // row.
        office.contract().first();

        FormRegistry &forms = ProgramForms();
        // Both checks hold only because initTestCase registered the program's forms.
        QVERIFY(forms.canSaveChecklist());
        QVERIFY(forms.canOpen(QStringLiteral("TNConfScr")));
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), forms);
        controller.create();
        QVERIFY(controller.isEnabled(QStringLiteral("Chk2")));
        // Only the second check, the checklist save, is set. The first check saves the contract
        // content instead, as contentRecordReadByThePaste shows.
        controller.setContentChecks(false, true);
        controller.saveContent();
        // Exactly one message is shown, the checklist-saved notice; no question is asked.
        QCOMPARE(log, QStringList{QStringLiteral("message reredi|현재 계약서에 작성된 확인설명서 내용이 저장되었읍니다...")});
        // Reloaded before reading, so the compared value is the one the save stored.
        ContIni().reload();
        QCOMPARE(ContIni().value(QString::fromLatin1(ChecklistSection), QStringLiteral("F004")), QStringLiteral("철근콘크리트"));
    }

    // "계약서" content save: the record the editors' paste reads back.
    void contentRecordReadByThePaste()
    {
        Office office;
        // The field names differ in case from the keys read back, and Temp3 is read back under
        // LandAreaX.
        addContract(office.contract(), {{QStringLiteral("Address"), QStringLiteral("서울시 강남구 역삼동 1")},
                                        {QStringLiteral("Dongnum"), QStringLiteral("101")},
                                        {QStringLiteral("Honum"), QStringLiteral("1203")},
                                        {QStringLiteral("Salename"), QStringLiteral("김철수")},
                                        {QStringLiteral("Landarea"), 84.97},
                                        {QStringLiteral("Hireterm"), 24},
                                        {QStringLiteral("Temp3"), QStringLiteral("대지권 12.5")},
                                        {QStringLiteral("Brokername2"), QStringLiteral("이공동")}});
        office.contract().first();
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), ProgramForms());
        controller.create();
        QVERIFY(controller.isEnabled(QStringLiteral("Chk1")));
        // Only the contract-content check is set, so no checklist record is written.
        controller.setContentChecks(true, false);
        controller.saveContent();
        QCOMPARE(log, QStringList{QStringLiteral("message reredi|계약서 내용이 저장되었읍니다...")});
        ContIni().reload();
        QCOMPARE(ContentText(QStringLiteral("Address")), QStringLiteral("서울시 강남구 역삼동 1"));
        // Keys match in any case, so "dongnum" finds what was stored from Dongnum.
        QCOMPARE(ContentText(QStringLiteral("dongnum")), QStringLiteral("101"));  // keys in any case
        QCOMPARE(ContentText(QStringLiteral("HoNum")), QStringLiteral("1203"));
        QCOMPARE(ContentText(QStringLiteral("SaleName")), QStringLiteral("김철수"));
        QCOMPARE(ContentText(QStringLiteral("LandAreaX")), QStringLiteral("대지권 12.5"));
        QCOMPARE(ContentText(QStringLiteral("BrokerName2")), QStringLiteral("이공동"));
        // Typed reads: ContentNumber gives 84.97 back as a number and ContentWhole gives 24 as an
        // integer.
        QCOMPARE(ContentNumber(QStringLiteral("LandArea")), 84.97);
        QCOMPARE(ContentWhole(QStringLiteral("HireTerm")), 24);
    }

    // "출 력" of the list prints the contract and the cover through the report engine.
    void printFromTheList()
    {
        Office office;
        // sheetpop off means no copies prompt, nconf off means no checklist step, and contnum 1
        // means one page per document.
        office.setInfo({{QStringLiteral("nconf"), false}, {QStringLiteral("sheetpop"), false}, {QStringLiteral("contnum"), 1}});
        // CoverPrint 1 prints the cover without a question. Only two answers are needed: "yes" to
        // the contract and "no" to the receipt.
        Shared().CoverPrint = 1;
        addContract(office.contract(), {{QStringLiteral("Contdate"), QDate(2024, 5, 1)},
                                        {QStringLiteral("Address"), QStringLiteral("서울시 강남구 역삼동 1")},
                                        {QStringLiteral("Buysell"), 35000}});
        office.contract().first();
        QTemporaryDir pdfs;
        // Prints go to PDF files in the temporary folder. The folder is reset to empty afterwards
        // so later tests print normally.
        SetPrintToPdfFolder(pdfs.path());
        QStringList log;
        LoggingUi ui(&log, {QStringLiteral("yes"), QStringLiteral("no")});
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), ProgramForms());
        controller.create();
        QVERIFY(controller.isEnabled(QStringLiteral("PrintCont")));
        controller.printClicked();
        SetPrintToPdfFolder(QString());
        // Sorted by name, the contract's file comes before the cover's.
        const QStringList files = QDir(pdfs.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 2);
        QVERIFY2(files[0].contains(QStringLiteral("TAptPrtScr1")), qPrintable(files.join(' ')));
        QVERIFY2(files[1].contains(QStringLiteral("TCoverScr")), qPrintable(files.join(' ')));
        // The contract question, then the receipt question (answered no: no receipt editor opens).
        QCOMPARE(log.size(), 2);
        QVERIFY(log[0].contains(QStringLiteral("아파트매매계약서를 출력하겠습니까.???")));
        QVERIFY(log[1].contains(QStringLiteral("영수증을 작성하겠습니까.???")));
    }

    // With nconf on and a checklist written, the chain prints its three pages after the contract.
    void checklistPagesFromTheList()
    {
        Office office;
        // autoprint prints the checklist pages without asking, and nconf makes the chain use the
        // checklist at all.
        office.setInfo({{QStringLiteral("nconf"), true}, {QStringLiteral("autoprint"), true}, {QStringLiteral("sheetpop"), false}});
        Shared().CoverPrint = 0;
        addContract(office.contract(), {{QStringLiteral("Contdate"), QDate(2024, 5, 1)}});
        DataTable nconf(office.dm.database(), QStringLiteral("Nconf"));
        QVERIFY(nconf.open());
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("1")}});
        office.contract().first();
        // Refreshed so the contract row shows Temp "Y", which the Nconf row for ContName "1"
        // brings. The chain offers the checklist pages only then.
        office.contract().refresh();
        QCOMPARE(office.contract().text(QStringLiteral("Temp")), QStringLiteral("Y"));
        QTemporaryDir pdfs;
        SetPrintToPdfFolder(pdfs.path());
        QStringList log;
        // Only the contract question is scripted; the checklist pages need no answer.
        LoggingUi ui(&log, {QStringLiteral("yes")});
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), ProgramForms());
        controller.create();
        controller.printClicked();
        SetPrintToPdfFolder(QString());
        const QStringList files = QDir(pdfs.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        // Four files: the contract first, then pages 1 to 3 at indexes 1 to 3.
        QCOMPARE(files.size(), 4);
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(files[page].contains(QStringLiteral("TNConfPrtScr%1").arg(page)), qPrintable(files.join(' ')));
    }

    void contractFormsAreOffered()
    {
        FormRegistry &forms = ProgramForms();
        QVERIFY(forms.canChoose(QStringLiteral("TContSelScr")));
        // Each of the 24 names (four families, numbers 1 to 6) must be registered either to open
        // or to print.
        for (const char *family : {"TAptScr", "TContScr", "TAptPrtScr", "TContPrtScr"})
            for (int n = 1; n <= 6; ++n) {
                const QString form = QString::fromLatin1(family) + QString::number(n);
                QVERIFY2(forms.canOpen(form) || forms.canPrint(form), qPrintable(form));
            }
        QVERIFY(forms.canPrint(QStringLiteral("TCoverScr")));
        for (int page = 1; page <= 3; ++page)
            QVERIFY(forms.canPrint(QStringLiteral("TNConfPrtScr%1").arg(page)));
        QVERIFY(forms.canSaveContent());
    }
};

QTEST_MAIN(TestProgramForms)
#include "tst_programforms.moc"
