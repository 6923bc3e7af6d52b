// One stored row goes to the same forms wherever it is opened from: the editor the list and the
// due alert open, the contract the list prints, what the editor's print button prints, what
// `davivedo --print` prints (the real program, into PDF files) and the confirmation form. And
// every form a family names is part of the program.
#include "app/programforms.h"
#include "data/contractfamily.h"
#include "editors/contractkinds.h"
#include "lists/listdescription.h"
#include "print/contractprint.h"
#include "print/printdata.h"
#include "listfixture.h"

#include <QProcess>

class TestFamilyRoute : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterProgramForms(ProgramForms()); }

    void oneRouteEverywhere_data()
    {
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("cont");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("confirmation");  // with the checklist switch on
        auto row = [](const char *name, const char *single, const char *offer, const char *cont, const char *editor,
                      const char *document, const char *confirmation = "TNConfScr") {
            QTest::newRow(name) << QString::fromUtf8(single) << QString::fromUtf8(offer) << QString::fromUtf8(cont)
                                << QString::fromLatin1(editor) << QString::fromLatin1(document)
                                << QString::fromLatin1(confirmation);
        };
        // The twelve kinds.
        row("apartment sale", "S", "아파트", "매매", "TAptScr1", "TAptPrtScr1");
        row("apartment jeonse", "S", "아파트", "전세", "TAptScr2", "TAptPrtScr2");
        row("apartment monthly", "S", "아파트", "월세", "TAptScr3", "TAptPrtScr3");
        row("apartment sale joint", "D", "아파트", "매매", "TAptScr4", "TAptPrtScr4");
        row("apartment jeonse joint", "D", "아파트", "전세", "TAptScr5", "TAptPrtScr5");
        row("apartment monthly joint", "D", "아파트", "월세", "TAptScr6", "TAptPrtScr6");
        row("villa sale", "S", "빌라", "매매", "TContScr1", "TContPrtScr1");
        row("land jeonse", "S", "토지", "전세", "TContScr2", "TContPrtScr2");
        row("store monthly", "S", "상가", "월세", "TContScr3", "TContPrtScr3");
        row("factory foundation sale joint", "D", "공장재단", "매매", "TContScr4", "TContPrtScr4", "TRealConfirm2");
        row("standing timber jeonse joint", "D", "입목", "전세", "TContScr5", "TContPrtScr5", "TRealConfirm2");
        row("mining foundation monthly joint", "D", "광업재단", "월세", "TContScr6", "TContPrtScr6", "TRealConfirm2");
        // Stray blanks around the values count for nothing.
        row("sale with a trailing blank", "S", "아파트", "매매 ", "TAptScr1", "TAptPrtScr1");
        row("jeonse with a leading blank", "S", "아파트", " 전세", "TAptScr2", "TAptPrtScr2");
        row("apartment with blanks", "D", " 아파트 ", "매매", "TAptScr4", "TAptPrtScr4");
        row("single with a blank", "S ", "빌라", "전세", "TContScr2", "TContPrtScr2");
        row("own confirmation with a blank", "S", "입목 ", "매매", "TContScr1", "TContPrtScr1", "TRealConfirm2");
        // Values the family does not know: joint, general, monthly rent.
        row("unknown contract kind", "S", "아파트", "임대", "TAptScr3", "TAptPrtScr3");
        row("empty contract kind", "S", "빌라", "", "TContScr3", "TContPrtScr3");
        row("unknown single", "X", "아파트", "매매", "TAptScr4", "TAptPrtScr4");
        row("empty single", "", "아파트", "전세", "TAptScr5", "TAptPrtScr5");
        row("longer offer kind", "S", "아파트상가", "매매", "TContScr1", "TContPrtScr1");
        row("empty offer kind", "S", "", "매매", "TContScr1", "TContPrtScr1");
    }
    void oneRouteEverywhere()
    {
        QFETCH(QString, single);
        QFETCH(QString, offer);
        QFETCH(QString, cont);
        QFETCH(QString, editor);
        QFETCH(QString, document);
        QFETCH(QString, confirmation);
        Office office;
        const int recno = addContract(office.contract(), {{QStringLiteral("Single"), single},
                                                          {QStringLiteral("Offerkind"), offer},
                                                          {QStringLiteral("Contkind"), cont},
                                                          {QStringLiteral("Address"), QStringLiteral("대치동 316")}});
        QVERIFY(office.contract().locate(recno));
        const Record record = office.contract().record();
        // The values are stored as typed, blanks included.
        QCOMPARE(record.value(QStringLiteral("Contkind")).toString(), cont);
        const FieldReader stored = [&record](const QString &field) { return record.value(field); };
        const ListDescription &list = ContractListDescription();

        // The editor: as the list, the due alert and the command line open it.
        QCOMPARE(ApartmentFamily().route(stored).editor, editor);
        QCOMPARE(list.editorFor(record), editor);
        QCOMPARE(ContractEditorFor(single, offer, cont), editor);
        QVERIFY(ContractKind(editor));
        // The contract: as the list prints it, as the editor's print button prints it, as the
        // print chain of a stored row chooses it.
        QCOMPARE(list.print.contract(stored).form, document);
        QVERIFY(!list.print.contract(stored).prompt.isEmpty());
        QCOMPARE(ContractKind(editor)->documents.print, document);
        const std::optional<QVariantMap> row = ReadStoredRow(QStringLiteral("contract"), recno);
        QVERIFY(row);
        QCOMPARE(ContractDocumentFor(*row), document);
        // The receipt and the confirmation form, from the list and from the editor.
        QCOMPARE(list.receiptForm, ContractKind(editor)->documents.receipt);
        for (const bool nconf : {true, false}) {
            const QString expected = nconf || confirmation == QLatin1String("TRealConfirm2") ? confirmation
                                                                                             : QStringLiteral("TRealConfirm");
            QCOMPARE(list.confirmationFor(record, nconf), expected);
            QCOMPARE(ContractKind(editor)->confirmationForm(stored, nconf), expected);
        }

        // `davivedo --print contract <Recno>`, by the program itself.
        office.dm.close();
        QTemporaryDir out;
        QProcess program;
        program.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"),
                      {QStringLiteral("--print"), QStringLiteral("contract"), QString::number(recno),
                       QStringLiteral("--print-to-pdf"), out.path()});
        QVERIFY(program.waitForFinished(60000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        const QStringList files = QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        QVERIFY2(files.first() == QStringLiteral("001-%1.pdf").arg(document), qPrintable(files.join(QLatin1Char(' '))));
    }

    // A new row goes where its chosen kind says, from the chooser's answer or the identity the
    // editor writes.
    void newRowRoute()
    {
        Shared().ChosenSingle = QStringLiteral("D");
        Shared().ChosenOfferKind = QStringLiteral("입목");
        Shared().ChosenContKind = QStringLiteral("전세 ");
        const ContractRoute route = ApartmentFamily().routeOfNewRow();
        QCOMPARE(route.editor, QStringLiteral("TContScr5"));
        QVERIFY(route.ownConfirmation);
        QCOMPARE(route.confirmationTable, QStringLiteral("confirm2"));
        QCOMPARE(ContractListDescription().editorForChoice({QStringLiteral("입목"), QStringLiteral("전세 "), QStringLiteral("D")}),
                 route.editor);
    }

    // Every editor, printed contract, receipt and chooser a family names is registered at
    // start-up, and each editor form is an editor description of the family's table (the
    // apartment and real-estate editors always; the other families' once their descriptions
    // are part of the program, until then opening them says so).
    void familyFormsAreRegistered()
    {
        const FormRegistry &forms = ProgramForms();
        for (const ContractFamily *family : ContractFamilies()) {
            QVERIFY(!family->editors.isEmpty());
            for (const QString &editor : family->editors) {
                QVERIFY2(forms.canOpen(editor), qPrintable(editor));
                const EditorDescription *description = ContractKind(editor);
                QVERIFY2(description || family != &ApartmentFamily(), qPrintable(editor));
                if (!description)
                    continue;
                QCOMPARE(description->table, family->table);
                QCOMPARE(description->contName, family->contName);
            }
            QCOMPARE(family->documents.size(), family->editors.size());
            for (const FamilyDocument &document : family->documents + family->followUps)
                QVERIFY2(forms.canPrint(document.form), qPrintable(document.form));
            QVERIFY2(forms.canOpen(family->receipt), qPrintable(family->receipt));
            if (!family->kindChooser.isEmpty())
                QVERIFY2(forms.canChoose(family->kindChooser), qPrintable(family->kindChooser));
            // The checklist is the confirmation form of the program today.
            QVERIFY(family->confirmations.contains(QStringLiteral("TNConfScr")));
            QVERIFY(forms.canOpen(QStringLiteral("TNConfScr")));
        }
    }
};

QTEST_MAIN(TestFamilyRoute)
#include "tst_familyroute.moc"
