// Every name a family record gives is found: its editors are sound editor descriptions of its
// table, its list description is the family's, its receipt is a receipt editor of its table, its
// documents are layouts, and every form it names is registered at start-up, except the
// confirmation documents that are known not to be built yet (and those must then really be
// missing, so the list below never goes stale).
#include "app/programforms.h"
#include "common/formregistry.h"
#include "data/contractfamily.h"
#include "editors/contractkinds.h"
#include "lists/listdescription.h"
#include "print/layout.h"
#include "receipts/receiptkind.h"

#include <QtTest>

namespace {
// Confirmation documents of the families whose forms are not part of the program yet; the editors
// and lists say so when asked for them.
const QStringList NotBuiltYet = {QStringLiteral("TRealConfirm"),  QStringLiteral("TRealConfirm2"),
                                 QStringLiteral("TConfirmPrtScr"), QStringLiteral("TConfirm2PrtScr"),
                                 QStringLiteral("TConfirmXScr"),   QStringLiteral("TConfirmXPrtScr"),
                                 // the editors of the pre-sale, right-transfer and store families
                                 QStringLiteral("TTransferScr"),   QStringLiteral("TTransferScr2"),
                                 QStringLiteral("TRightMoveScr"),  QStringLiteral("TStoreScr1"),
                                 QStringLiteral("TStoreScr2")};
}

class TestFamilyForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { RegisterProgramForms(ProgramForms()); }

    void everyNameIsFound_data()
    {
        QTest::addColumn<QString>("table");
        for (const ContractFamily *family : ContractFamilies())
            QTest::newRow(qPrintable(family->table)) << family->table;
    }
    void everyNameIsFound()
    {
        QFETCH(QString, table);
        const ContractFamily *family = FamilyOfTable(table);
        QVERIFY(family);
        const FormRegistry &forms = ProgramForms();

        QVERIFY(!family->editors.isEmpty());
        for (const QString &editor : family->editors) {
            QVERIFY2(forms.canOpen(editor), qPrintable(editor));
            const EditorDescription *d = ContractKind(editor);
            // An editor not built yet is registered (it says so when opened) but has no description.
            QVERIFY2(bool(d) != NotBuiltYet.contains(editor), qPrintable(editor));
            if (!d)
                continue;
            QCOMPARE(d->family, family);
            QCOMPARE(d->table, family->table);
            QVERIFY2(d->problems().isEmpty(), qPrintable(d->problems().join(QLatin1Char('\n'))));
            QVERIFY2(family->documents.value(family->editors.indexOf(editor)).form == d->documents.print,
                     qPrintable(editor));
        }

        const ListDescription *list = ListOfFamily(*family);
        QVERIFY2(list, qPrintable(family->list));
        QCOMPARE(list->table, family->table);
        QCOMPARE(list->familyCode, family->contName);
        QCOMPARE(list->kindChooser, family->kindChooser);
        QCOMPARE(list->receiptForm, family->receipt);
        if (!family->kindChooser.isEmpty())
            QVERIFY2(forms.canChoose(family->kindChooser), qPrintable(family->kindChooser));

        QVERIFY2(forms.canOpen(family->receipt), qPrintable(family->receipt));
        if (const ReceiptKind *receipt = FindReceiptKind(family->receipt)) {
            QCOMPARE(receipt->table, family->table);
            QVERIFY2(LayoutDocuments().contains(receipt->printForm), qPrintable(receipt->printForm));
        }

        QCOMPARE(family->documents.size(), family->editors.size());
        for (const FamilyDocument &document : family->documents) {
            QVERIFY2(forms.canPrint(document.form), qPrintable(document.form));
            QVERIFY2(LayoutDocuments().contains(document.form), qPrintable(document.form));
            QVERIFY2(!document.prompt.trimmed().isEmpty(), qPrintable(document.form));
        }

        for (const QString &form : family->confirmations)
            QVERIFY2(forms.canOpen(form) != NotBuiltYet.contains(form), qPrintable(form));
        for (const QString &form : family->confirmationPrints)
            QVERIFY2(forms.canPrint(form) != NotBuiltYet.contains(form), qPrintable(form));
    }
};

QTEST_MAIN(TestFamilyForms)
#include "tst_familyforms.moc"
