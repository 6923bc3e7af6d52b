// The pre-sale right (TTransferScr, TTransferScr2), right transfer (TRightMoveScr) and store
// sale (TStoreScr1, TStoreScr2) editors on a temporary data folder: every input stored and read
// back, the loan and the numbers kept as text, the derived amounts and their words, the typing
// limits, memo lines and scrolling, the special-terms templates, the receipt and confirmation
// routes, the print chain and the sound before the unsaved-changes question.
#include "common/formregistry.h"
#include "common/moneytext.h"
#include "common/numbermask.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/textfile.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "editors/contracteditor.h"
#include "editors/contractkinds.h"
#include "editors/familykinds.h"
#include "editors/tablerow.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <memory>

namespace {
// The three question texts are matched exactly, leading spaces included, against what the scripted
// UI recorded.
const QString SaveQuestion = QStringLiteral("             수정된 내용을 저장할까요???");
const QString Mismatch = QStringLiteral("금액이 맞지않읍니다.(잔금계산 오류)");
const QString TradeQuestion = QStringLiteral("        거래사실확인서를 출력하겠습니까.???");
// These are the five kinds this file tests. Their table and contract name come from the family
// that lists each of them in ContractFamilies.
const QStringList FamilyKindIds = {QStringLiteral("TTransferScr"), QStringLiteral("TTransferScr2"),
                                   QStringLiteral("TRightMoveScr"), QStringLiteral("TStoreScr1"),
                                   QStringLiteral("TStoreScr2")};

// Finds the family whose editor list holds the id. An id in no family stops the whole run with
// qFatal, so callers always get a family.
const ContractFamily &familyOf(const QString &id)
{
    for (const ContractFamily *family : ContractFamilies())
        if (family->editors.contains(id))
            return *family;
    qFatal("no family for %s", qPrintable(id));
}

// Records what the program's forms were asked to do: prints, receipts, confirmation forms.
struct Recorder
{
    QStringList calls;
    // Replaces the program's form registry with an empty one. It registers a print handler for
    // each print form and an open handler for each receipt and confirmation form. Each handler
    // appends one line naming the form, the table and the record number, and every print reports
    // success.
    Recorder()
    {
        FormRegistry &forms = ProgramForms();
        forms = FormRegistry();
        for (const char *form : {"TTransferPrtScr", "TTransferPrtScr2", "TTradePrtScr", "TRightmvPrtScr", "TStorePrtScr1",
                                 "TStorePrtScr2", "TCoverScr"})
            forms.registerPrint(QString::fromLatin1(form), [this, form](const QString &table, int recno) {
                calls << QStringLiteral("print %1 %2 %3").arg(QString::fromLatin1(form), table).arg(recno);
                return true;
            });
        for (const char *form : {"TTReceiptScr", "TRReceiptScr", "TSReceiptScr", "TNConfScr", "TConfirmXScr"})
            forms.registerOpen(QString::fromLatin1(form), [this, form](const QString &table, int recno) {
                calls << QStringLiteral("open %1 %2 %3").arg(QString::fromLatin1(form), table).arg(recno);
            });
    }
    // Empties the registry again, so no handler capturing this Recorder outlives it, and the next
    // test starts with no forms.
    ~Recorder() { ProgramForms() = FormRegistry(); }
};

// row is declared before editor, so the editor is destroyed first while the row it was given still
// exists.
struct Session
{
    std::unique_ptr<TableRow> row;
    std::unique_ptr<ContractEditor> editor;
    // Lets tests call editor methods as s->typed(...).
    ContractEditor *operator->() const { return editor.get(); }
};

// "BuySell=250000000,Pay=50000000": each amount typed and left in turn.
void typeAndLeave(ContractEditor &editor, const QString &steps)
{
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList pair = step.split(QLatin1Char('='));
        editor.entered(pair[0]);
        editor.typed(pair[0], pair[1].toDouble());
        editor.leaving(pair[0]);
    }
}
}

// init builds a fresh office fixture for every test row and cleanup drops it. Each new contract is
// therefore the first row of its table, and no test sees rows left by another.
class TestFamilyKinds : public QObject
{
    Q_OBJECT

    std::unique_ptr<OfficeFixture> m_office;
    // Points into the current fixture; it is valid only between init and cleanup.
    TDM *m_dm = nullptr;
    // Settings handed to every editor. init resets them, and tests that change nconf or moneydisp
    // do so before opening an editor.
    EditorSettings m_settings;

    // The family's table of the data module, opened as its list opens it.
    DataTable &tableOf(const QString &id)
    {
        // Opens the table only when it is not yet open, and stops the run if the open fails.
        DataTable &table = *m_dm->table(familyOf(id).table);
        if (!table.isOpen() && !table.open())
            qFatal("%s: %s", qPrintable(table.name()), qPrintable(table.errorText()));
        return table;
    }

    Session openNew(const QString &id, const QString &single = QStringLiteral("S"))
    {
        // Marks a new contract in the shared state, with the chosen single value and the family's
        // contract name, before the editor is built over a freshly appended row.
        Shared().EditExisting = false;
        Shared().ChosenSingle = single;
        Shared().SharedTexts = {familyOf(id).contName};
        Session s;
        s.row = std::make_unique<TableRow>(tableOf(id));
        s.row->append();
        s.editor = std::make_unique<ContractEditor>(*ContractKind(id), *s.row, m_settings);
        s.editor->show();
        return s;
    }
    // The stored row is put into edit mode on the family's table. The family's route then picks
    // the editor from the row's own fields rather than from id, so a stored row opens in whatever
    // editor its contents choose.
    Session openStored(const QString &id, int recno)
    {
        Shared().EditExisting = true;
        DataTable &table = tableOf(id);
        if (!table.locate(recno) || !table.edit())
            qFatal("stored row %d not found", recno);
        // The family routes the stored row to its editor.
        const QString routed = familyOf(id).route([&table](const QString &field) { return table.value(field); }).editor;
        Session s;
        s.row = std::make_unique<TableRow>(table);
        s.editor = std::make_unique<ContractEditor>(*ContractKind(routed), *s.row, m_settings);
        s.editor->show();
        return s;
    }
    QVariant stored(const QString &id, int recno, const QString &field)
    {
        // Reads through a separate table object on the same database, so it sees what was written
        // rather than the editing row's pending values. A missing row answers a text that matches
        // no expected value.
        DataTable table(m_dm->database(), familyOf(id).table);
        table.open();
        return table.locate(recno) ? table.value(field) : QVariant(QStringLiteral("<no row>"));
    }
    // A new contract of the kind, saved with a seller's name; answers its Recno.
    int storeOne(const QString &id)
    {
        // Ids ending in 2 are the joint forms and open with D; the others open with S. A seller's
        // name is typed so there is something to save, and the Recno is read from the row after
        // the save.
        Session s = openNew(id, id.endsWith(QLatin1Char('2')) ? QStringLiteral("D") : QStringLiteral("S"));
        s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
        s->saveClicked();
        return s.row->value(QStringLiteral("Recno")).toInt();
    }

private slots:
    // QtTest calls init before each test function and before each of its data rows, so every row
    // gets a new temporary data folder.
    void init()
    {
        m_office = std::make_unique<OfficeFixture>();
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        m_dm = &m_office->dm();
        m_settings = EditorSettings();
        // With these settings, MoneyText is called below with moneydisp 2 and won 3 unless a test
        // changes them.
        m_settings.msgdisp = false;
        m_settings.won = QStringLiteral("3");
        m_settings.moneydisp = QStringLiteral("2");
    }
    void cleanup()
    {
        // The pointer into the fixture is cleared before the fixture is destroyed.
        m_dm = nullptr;
        m_office.reset();
    }

    // Every input of every kind is stored and comes back when the contract is reopened; a new
    // row gets its family's identity.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("single");
        // chosen is the single value passed when opening, and single is what must be stored.
        // TTransferScr and TRightMoveScr store S even when opened with D.
        QTest::newRow("TTransferScr writes S") << "TTransferScr" << "D" << "S";
        QTest::newRow("TTransferScr2") << "TTransferScr2" << "D" << "D";
        QTest::newRow("TRightMoveScr writes S") << "TRightMoveScr" << "D" << "S";
        QTest::newRow("TStoreScr1") << "TStoreScr1" << "S" << "S";
        QTest::newRow("TStoreScr2") << "TStoreScr2" << "D" << "D";
    }
    void roundTrip()
    {
        QFETCH(QString, id);
        QFETCH(QString, chosen);
        QFETCH(QString, single);
        ScriptedUi ui;
        ui.install();
        Shared().CurrentRecno = 0;
        Session s = openNew(id, chosen);
        const EditorDescription &d = s->description();
        QHash<QString, QString> shown;
        // The computed amounts are not typed: they follow their inputs, whose prices are large
        // enough for every figure to add up.
        QStringList computed, prices;
        // Balance targets are computed and so skipped. Their bases get 1e12 plus n, far above
        // every other amount typed, so no balance falls below zero.
        for (const BalanceRule &rule : d.balances) {
            computed << rule.target;
            prices << rule.base;
        }
        // n is the input's position, which makes each typed value distinct.
        int n = 0;
        for (const InputDef &in : d.inputs) {
            ++n;
            if (computed.contains(in.control))
                continue;
            QVariant v;
            switch (in.kind) {
            case InputKind::Text: {
                // Text inputs get a short distinct text cut to half the typing limit, or to ten
                // characters when there is no limit.
                const int limit = s->typingLimit(in.control);
                v = QStringLiteral("가%1").arg(n).left(limit > 0 ? limit / 2 : 10);
                break;
            }
            case InputKind::AreaText: v = QStringLiteral("약 %1").arg(n); break;
            case InputKind::Whole: v = QString::number(n); break;
            // Amounts that are not bases get 1000 times n.
            case InputKind::Amount: v = prices.contains(in.control) ? 1e12 + n : 1000.0 * n; break;
            case InputKind::Area: v = n + 0.25; break;
            // Numbers kept as text that must fit their field get n plus a half, so a stored Pyung
            // ends in .5. The loan gets 123,456,789,000, which is fifteen characters once grouped
            // and longer than its ten-character field.
            case InputKind::NumberText: v = in.textFitsField ? n + 0.5 : 123456789000.0; break;
            // IDs get a two-digit suffix from n modulo 10. Dates fall in January on day n modulo
            // 28 plus 1, which always lies between 1 and 28.
            case InputKind::Id: v = QStringLiteral("800101-12345%1").arg(n % 10, 2, 10, QLatin1Char('0')); break;
            case InputKind::Date: v = QStringLiteral("2026/01/%1").arg(n % 28 + 1, 2, 10, QLatin1Char('0')); break;
            case InputKind::Memo: v = QStringLiteral("특약 하나\n특약 둘"); break;
            // Inputs of other kinds are neither typed nor checked.
            default: continue;
            }
            s->typed(in.control, v);
            // The expected text on reopening is what the editor shows after typing, not what was
            // typed.
            shown.insert(in.control, s->text(in.control));
        }
        for (const QString &target : std::as_const(computed))
            shown.insert(target, s->text(target));
        QVERIFY2(s->saveContract(), qPrintable(ui.texts().join(QLatin1Char('|'))));
        const int recno = s.row->value(QStringLiteral("Recno")).toInt();
        // The fixture is fresh, so the first save gets Recno 1.
        QCOMPARE(recno, 1);
        QCOMPARE(stored(id, recno, QStringLiteral("Single")).toString(), single);
        QCOMPARE(stored(id, recno, QStringLiteral("ContName")).toString(), familyOf(id).contName);
        // A new row is stored with Confirm and Temp set to N.
        QCOMPARE(stored(id, recno, QStringLiteral("Confirm")).toString(), QStringLiteral("N"));
        QCOMPARE(stored(id, recno, QStringLiteral("Temp")).toString(), QStringLiteral("N"));
        if (id.startsWith(QStringLiteral("TTransfer"))) {
            // The loan whole, past its field's ten characters; the size class as it is shown.
            QCOMPARE(stored(id, recno, QStringLiteral("Temp1")).toString(), QStringLiteral("123,456,789,000"));
            QCOMPARE(stored(id, recno, QStringLiteral("Pyung")).toString(), shown.value(QStringLiteral("Pyung")));
            QVERIFY(stored(id, recno, QStringLiteral("Pyung")).toString().endsWith(QStringLiteral(".5")));
        }
        // The table's edit is cancelled and the editor dropped before the row is opened again from
        // storage.
        s.row->cancel();
        s.editor.reset();

        ScriptedUi again;
        again.install();
        Session back = openStored(id, recno);
        QCOMPARE(back->description().id, id);
        // Every typed input and computed amount must show, on reopening, the same text it showed
        // before the save.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(back->text(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2 / %3").arg(it.key(), back->text(it.key()), it.value())));
        // Every words box shows its loaded amount.
        for (const WordsRule &rule : back->description().words)
            QCOMPARE(back->text(rule.words),
                     MoneyText(back->value(rule.amount).toDouble(), m_settings.moneydisp, m_settings.won) + QStringLiteral("원정"));
        // Opening and saving again changes nothing stored.
        const QVariant loan = stored(id, recno, QStringLiteral("Temp1"));
        // A second save of the reopened row must leave the stored loan text unchanged.
        QVERIFY(back->saveContract());
        QCOMPARE(stored(id, recno, QStringLiteral("Temp1")), loan);
        QVERIFY(ui.texts().isEmpty() || !ui.texts().join(QLatin1Char('|')).contains(QStringLiteral("저장실패")));
    }

    // Numbers kept as text that read as no number show 0 and stay as they were until typed
    // over; an empty or unreadable loan shows 0.
    void textNumbersOfOlderRows()
    {
        ScriptedUi ui;
        ui.install();
        // The saved row is then written directly with values that are not numbers: Pyung with a
        // unit, Option empty and the loan as words.
        const int recno = storeOne(QStringLiteral("TTransferScr"));
        {
            DataTable &table = tableOf(QStringLiteral("TTransferScr"));
            QVERIFY(table.locate(recno) && table.edit());
            QVERIFY(table.setValue(QStringLiteral("Pyung"), QStringLiteral("34평형")));
            QVERIFY(table.setValue(QStringLiteral("Option"), QStringLiteral("")));
            QVERIFY(table.setValue(QStringLiteral("Temp1"), QStringLiteral("승계없음")));
            QVERIFY(table.post());
        }
        Session s = openStored(QStringLiteral("TTransferScr"), recno);
        // Each of the three shows 0 in the editor.
        QCOMPARE(s->text(QStringLiteral("Pyung")), QStringLiteral("0"));
        QCOMPARE(s->text(QStringLiteral("Option")), QStringLiteral("0"));
        QCOMPARE(s->text(QStringLiteral("Financing")), QStringLiteral("0"));
        // With only Total given, the balance comes to 1000.
        typeAndLeave(*s.editor, QStringLiteral("Total=1000"));
        s->typed(QStringLiteral("Area"), 84.97);
        QVERIFY(s->saveContract());
        // Saving without touching Pyung or the loan keeps their stored text, while the typed Area
        // and the computed balance are written.
        QCOMPARE(stored(QStringLiteral("TTransferScr"), recno, QStringLiteral("Pyung")).toString(), QStringLiteral("34평형"));
        QCOMPARE(stored(QStringLiteral("TTransferScr"), recno, QStringLiteral("Temp1")).toString(), QStringLiteral("승계없음"));
        QCOMPARE(stored(QStringLiteral("TTransferScr"), recno, QStringLiteral("Area")).toString(), QStringLiteral("84.97"));
        QCOMPARE(stored(QStringLiteral("TTransferScr"), recno, QStringLiteral("Surplus")).toDouble(), 1000.0);
        // Once Pyung is typed over, its number replaces the stored text.
        s->typed(QStringLiteral("Pyung"), 34.0);
        QVERIFY(s->saveContract());
        QCOMPARE(stored(QStringLiteral("TTransferScr"), recno, QStringLiteral("Pyung")).toString(), QStringLiteral("34"));
    }

    // The derived amounts, each following its own inputs; only the store editors complain of a
    // balance below zero as it is left.
    void derivedAmounts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("mismatch");
        for (const char *id : {"TTransferScr", "TTransferScr2"}) {
            const QString kind = QString::fromLatin1(id);
            // Still to pay is the price less what was paid: 250,000,000 minus 50,000,000 is
            // 200,000,000. A figure typed over it is recomputed when left.
            QTest::addRow("%s still to pay", id) << kind << "BuySell=250000000,Pay=50000000" << "NonPay" << 200000000.0 << false;
            QTest::addRow("%s still to pay typed over", id)
                << kind << "BuySell=250000000,Pay=50000000,NonPay=1" << "NonPay" << 200000000.0 << false;
            // The balance is Total less Financing, Earnest and MwPay1: 30,000,000 minus 0,
            // 3,000,000 and 10,000,000 is 17,000,000. A loan of 5,000,000 typed last makes it
            // 12,000,000.
            QTest::addRow("%s balance", id)
                << kind << "Total=30000000,Financing=0,Earnest=3000000,MwPay1=10000000" << "Surplus" << 17000000.0 << false;
            QTest::addRow("%s balance with a loan", id)
                << kind << "Total=30000000,Earnest=3000000,MwPay1=10000000,Financing=5000000" << "Surplus" << 12000000.0 << false;
            // 1000 less 3000 gives -2000, with no mismatch message on the pre-sale kinds.
            QTest::addRow("%s below zero", id) << kind << "Total=1000,Earnest=3000" << "Surplus" << -2000.0 << false;
        }
        // For the right transfer, the balance is BuySell less Earnest and Mwpay1: 10,000,000 minus
        // 1,000,000 and 2,000,000 is 7,000,000. A price of 20,000,000, typed either after or
        // between the payments, gives 17,000,000.
        QTest::newRow("right transfer") << "TRightMoveScr" << "BuySell=10000000,Earnest=1000000,Mwpay1=2000000" << "Surplus"
                                        << 7000000.0 << false;
        QTest::newRow("right transfer, a new price") << "TRightMoveScr"
                                                     << "BuySell=10000000,Earnest=1000000,Mwpay1=2000000,BuySell=20000000"
                                                     << "Surplus" << 17000000.0 << false;
        QTest::newRow("right transfer, payment left again")
            << "TRightMoveScr" << "BuySell=10000000,Earnest=1000000,BuySell=20000000,Mwpay1=2000000" << "Surplus"
            << 17000000.0 << false;
        QTest::newRow("right transfer below zero") << "TRightMoveScr" << "BuySell=1000,Earnest=3000" << "Surplus" << -2000.0
                                                   << false;
        for (const char *id : {"TStoreScr1", "TStoreScr2"}) {
            QTest::addRow("%s balance", id) << QString::fromLatin1(id) << "BuySell=50000000,Earnest=5000000,MwPay1=20000000"
                                            << "Surplus" << 25000000.0 << false;
            // Only the store kinds show the mismatch message when the balance left behind is below
            // zero.
            QTest::addRow("%s below zero", id) << QString::fromLatin1(id) << "BuySell=1000,Earnest=3000" << "Surplus"
                                               << -2000.0 << true;
        }
    }
    void derivedAmounts()
    {
        QFETCH(QString, id);
        QFETCH(QString, steps);
        QFETCH(QString, target);
        QFETCH(double, expected);
        QFETCH(bool, mismatch);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        typeAndLeave(*s.editor, steps);
        QCOMPARE(s->value(target).toDouble(), expected);
        // sawText tells whether the mismatch text was shown at any point during the steps.
        QCOMPARE(ui.sawText(Mismatch), mismatch);
    }

    // Each words box reads the amount beside it: the one still to pay as it is computed, also
    // after a figure typed over it was put back.
    void wordsBoxes_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("words");
        QTest::addColumn<double>("amount");
        // won1 to won4 are the words boxes beside the amounts. Their text must be MoneyText of the
        // amount in the current settings followed by 원정.
        QTest::newRow("price") << "TTransferScr" << "BuySell=250000000" << "won1" << 250000000.0;
        QTest::newRow("paid") << "TTransferScr" << "Pay=50000000" << "won2" << 50000000.0;
        QTest::newRow("still to pay, not left") << "TTransferScr" << "BuySell=250000000,Pay=50000000" << "won3" << 200000000.0;
        // NonPay typed over is put back to the computed figure on leaving, and its words follow
        // the computed 200,000,000.
        QTest::newRow("still to pay, typed over") << "TTransferScr2" << "BuySell=250000000,Pay=50000000,NonPay=1" << "won3"
                                                  << 200000000.0;
        // 80,000 less 45,000 is 35,000. The typed 99,999 is refused, and the words read 35,000.
        QTest::newRow("still to pay, refused 99,999") << "TTransferScr2" << "BuySell=80000,Pay=45000,NonPay=99999" << "won3"
                                                      << 35000.0;
        QTest::newRow("sale price") << "TTransferScr" << "Total=30000000" << "won4" << 30000000.0;
        // Earnest and Financing alone leave won4 empty, because the sale price box was never given
        // an amount.
        QTest::newRow("sale price untouched by the loan") << "TTransferScr" << "Earnest=5,Financing=7" << "won4" << -1.0;
        // Once Total is given, the loan typed after it leaves won4 at 900.
        QTest::newRow("sale price, after the price") << "TTransferScr2" << "Total=900,Financing=7" << "won4" << 900.0;
        QTest::newRow("deposit") << "TRightMoveScr" << "Deposit=20000000" << "won2" << 20000000.0;
        QTest::newRow("rent") << "TRightMoveScr" << "Rent=500000" << "won3" << 500000.0;
        QTest::newRow("right price") << "TRightMoveScr" << "BuySell=10000000" << "won1" << 10000000.0;
        // A price typed a second time replaces the first in the words.
        QTest::newRow("right price typed again") << "TRightMoveScr" << "BuySell=10000000,BuySell=70000000" << "won1"
                                                 << 70000000.0;
    }
    void wordsBoxes()
    {
        QFETCH(QString, id);
        QFETCH(QString, steps);
        QFETCH(QString, words);
        QFETCH(double, amount);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        typeAndLeave(*s.editor, steps);
        // -1: an amount never given, whose words stay empty.
        QCOMPARE(s->text(words), amount < 0 ? QString() : MoneyText(amount, m_settings.moneydisp, m_settings.won) + QStringLiteral("원정"));
    }

    // Words follow every amount of every kind as it is typed, before it is left, in every
    // words setting.
    void wordsFollowWhatIsTyped_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("moneydisp");
        // The rows cover every kind of every family that has words boxes, not only the five of
        // this file, with each of the three moneydisp styles.
        for (const ContractFamily *family : ContractFamilies())
            for (const QString &id : family->editors)
                for (const char *style : {"1", "2", "3"})
                    if (!ContractKind(id)->words.isEmpty())
                        QTest::addRow("%s moneydisp %s", qPrintable(id), style) << id << QString::fromLatin1(style);
    }
    void wordsFollowWhatIsTyped()
    {
        QFETCH(QString, id);
        QFETCH(QString, moneydisp);
        m_settings.moneydisp = moneydisp;
        // won is 1 for these rows, whereas init sets 3.
        m_settings.won = QStringLiteral("1");
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        for (const WordsRule &rule : s->description().words) {
            // Each amount is typed without being left, and the words must already match. Typing
            // 99,999 and then 35,000 shows the words also follow a smaller figure. The suffix is
            // taken from the rule.
            for (const double amount : {99999.0, 35000.0}) {
                s->typed(rule.amount, amount);
                QCOMPARE(s->text(rule.words), MoneyText(s->value(rule.amount).toDouble(), moneydisp, m_settings.won) + rule.suffix);
            }
        }
    }

    // Every computed amount of every kind follows each input it is made of, typed and not yet
    // left, and is stored as it is shown; its words follow it.
    void balanceFollowsEachInput_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("input");
        for (const ContractFamily *family : ContractFamilies())
            for (const QString &id : family->editors) {
                const EditorDescription *d = ContractKind(id);
                for (int r = 0; r < d->balances.size(); ++r) {
                    const BalanceRule &rule = d->balances[r];
                    // There is one row per input of each balance rule: the base first, then each
                    // subtracted part.
                    for (const QString &input : QStringList{rule.base} + rule.subtracted)
                        QTest::addRow("%s %s <- %s", qPrintable(id), qPrintable(rule.target), qPrintable(input))
                            << id << r << input;
                }
            }
    }
    void balanceFollowsEachInput()
    {
        QFETCH(QString, id);
        QFETCH(int, rule);
        QFETCH(QString, input);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        const BalanceRule &balance = s->description().balances[rule];
        // The base gets 100,000,000 and the i-th subtracted part (i+1) times 1,000,000, each typed
        // and left.
        typeAndLeave(*s.editor, QStringLiteral("%1=100000000").arg(balance.base));
        for (int i = 0; i < balance.subtracted.size(); ++i)
            typeAndLeave(*s.editor, QStringLiteral("%1=%2").arg(balance.subtracted[i]).arg(1000000 * (i + 1)));
        // The chosen input is then entered and typed, 70,000,000 for the base or 4,000,000 for a
        // part, but not left; the target must already follow. For a rule with one part, retyping
        // the base gives 70,000,000 less 1,000,000, which is 69,000,000.
        s->entered(input);
        s->typed(input, input == balance.base ? 70000000.0 : 4000000.0);
        // expected is recomputed from what the editor holds, so it does not depend on which input
        // was retyped.
        double expected = s->value(balance.base).toDouble();
        for (const QString &part : balance.subtracted)
            expected -= s->value(part).toDouble();
        // Guards that the chosen figures keep the balance positive, since a negative balance would
        // make the save below be refused.
        QVERIFY(expected > 0);
        QCOMPARE(s->value(balance.target).toDouble(), expected);
        for (const WordsRule &words : s->description().words)
            if (words.amount == balance.target)
                QCOMPARE(s->text(words.words), MoneyText(expected, m_settings.moneydisp, m_settings.won) + words.suffix);
        QVERIFY2(s->saveContract(), qPrintable(ui.texts().join(QLatin1Char('|'))));
        // The target's stored field is found through its input definition.
        const QString field = s->description().input(balance.target)->field;
        QCOMPARE(stored(id, s.row->value(QStringLiteral("Recno")).toInt(), field).toDouble(), expected);
    }

    // A save whose computed amount is not what its inputs give, or is below zero, is refused
    // with the mismatch message and the figures; nothing is stored and nothing typed is lost.
    // Once the figures add up, it is stored.
    void saveRefusedUnlessFiguresAddUp_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("typedOver");
        for (const ContractFamily *family : ContractFamilies())
            for (const QString &id : family->editors) {
                const EditorDescription *d = ContractKind(id);
                for (int r = 0; r < d->balances.size(); ++r) {
                    QTest::addRow("%s %s typed over", qPrintable(id), qPrintable(d->balances[r].target)) << id << r << true;
                    QTest::addRow("%s %s below zero", qPrintable(id), qPrintable(d->balances[r].target)) << id << r << false;
                }
            }
    }
    void saveRefusedUnlessFiguresAddUp()
    {
        QFETCH(QString, id);
        QFETCH(int, rule);
        QFETCH(bool, typedOver);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        const BalanceRule &balance = s->description().balances[rule];
        // When typed over, base 5000 less the first part's 3000 computes 2000 but 1234 is typed
        // in. When below zero, base 1000 less 3000 gives -2000.
        typeAndLeave(*s.editor, QStringLiteral("%1=%2").arg(balance.base).arg(typedOver ? 5000 : 1000));
        typeAndLeave(*s.editor, QStringLiteral("%1=3000").arg(balance.subtracted.first()));
        if (typedOver)
            s->typed(balance.target, 1234.0);  // typed, the save pressed before it is left
        const QString shown = s->text(balance.target);
        // Earlier messages are cleared, so the refusal must be the only message shown.
        ui.shown.clear();
        QVERIFY(!s->saveContract());
        QCOMPARE(ui.shown.size(), 1);
        const QString message = ui.shown.first();
        // The message names the balance with its shown figure. When the balance was typed over,
        // the message also gives the computed 2,000.
        QVERIFY2(message.contains(Mismatch) && message.contains(balance.name + QStringLiteral(": ") + shown),
                 qPrintable(message));
        if (typedOver)
            QVERIFY2(message.contains(QStringLiteral("계산한 %1: 2,000").arg(balance.name)), qPrintable(message));
        // After the refusal, the row is still an unsaved insert and the typed figures remain.
        QCOMPARE(s.row->state(), EditorRow::Insert);
        QCOMPARE(s->text(balance.target), shown);
        QCOMPARE(s->value(balance.base).toDouble(), typedOver ? 5000.0 : 1000.0);
        // Put right, it is stored as it is shown.
        typeAndLeave(*s.editor, QStringLiteral("%1=9000").arg(balance.base));
        QVERIFY2(s->saveContract(), qPrintable(ui.texts().join(QLatin1Char('|'))));
        QCOMPARE(stored(id, 1, s->description().input(balance.target)->field).toDouble(), 6000.0);
    }

    // An older stored row whose figures add up only to within their decimals saves; one whose
    // balance is off is refused until it is put right, and nothing of it changes meanwhile.
    void storedFiguresAreCheckedOnSave()
    {
        ScriptedUi ui;
        ui.install();
        const int recno = storeOne(QStringLiteral("TStoreScr1"));
        // Writes price, earnest and balance straight into the stored row, without the editor.
        const auto store = [&](double price, double earnest, double balance) {
            DataTable &table = tableOf(QStringLiteral("TStoreScr1"));
            QVERIFY(table.locate(recno) && table.edit());
            QVERIFY(table.setValue(QStringLiteral("Buysell"), price));
            QVERIFY(table.setValue(QStringLiteral("Earnest"), earnest));
            QVERIFY(table.setValue(QStringLiteral("Surplus"), balance));
            QVERIFY(table.post());
        };
        // 1000.3 less 0.1 equals 1000.2 only to within floating-point decimals, and such a row
        // still saves.
        store(1000.3, 0.1, 1000.2);
        {
            Session s = openStored(QStringLiteral("TStoreScr1"), recno);
            QVERIFY2(s->saveContract(), qPrintable(ui.texts().join(QLatin1Char('|'))));
            // The edit is cancelled so the table can be edited again by the next store call.
            s.row->cancel();
        }
        store(7000, 2000, 4000);  // saved before the balance followed the price
        Session s = openStored(QStringLiteral("TStoreScr1"), recno);
        s->typed(QStringLiteral("salename"), QStringLiteral("홍길동"));
        ui.shown.clear();
        // 7000 less 2000 is 5000, not the stored 4000, so the save is refused.
        QVERIFY(!s->saveContract());
        // The message is the mismatch text, a blank line, then the shown balance and the computed
        // balance.
        QCOMPARE(ui.texts(), QStringList{Mismatch + QStringLiteral("\n\n잔금: 4,000\n계산한 잔금: 5,000")});
        QCOMPARE(s->text(QStringLiteral("Surplus")), QStringLiteral("4,000"));  // nothing changed behind the back
        QCOMPARE(stored(QStringLiteral("TStoreScr1"), recno, QStringLiteral("Surplus")).toDouble(), 4000.0);
        // The seller's name typed in this session is not stored either.
        QCOMPARE(stored(QStringLiteral("TStoreScr1"), recno, QStringLiteral("Salename")).toString(), QStringLiteral("홍"));
    }

    // Typing limits: the form's own or the field's width, whichever is smaller.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("limit");
        // Each limit is the smaller of the form's own limit and the field's width. The joint store
        // form's FixtureList2 takes its field's 74.
        QTest::newRow("pre-sale address") << "TTransferScr" << "address" << 67;
        QTest::newRow("land share") << "TTransferScr2" << "land" << 15;
        QTest::newRow("second office's firm") << "TTransferScr2" << "brokerfirm2" << 28;
        QTest::newRow("right transfer address") << "TRightMoveScr" << "address" << 55;
        QTest::newRow("kind of business") << "TRightMoveScr" << "kind" << 16;
        QTest::newRow("registration number") << "TRightMoveScr" << "applynum" << 17;
        QTest::newRow("store firm") << "TStoreScr1" << "FirmName" << 28;
        QTest::newRow("fixtures") << "TStoreScr1" << "FixtureList1" << 70;
        QTest::newRow("fixtures, joint form: the field's 74") << "TStoreScr2" << "FixtureList2" << 74;
    }
    void typingLimits()
    {
        QFETCH(QString, id);
        QFETCH(QString, control);
        QFETCH(int, limit);
        Session s = openNew(id);
        QCOMPARE(s->typingLimit(control), limit);
    }

    // Numbers kept as text take what fits their field as it will be stored; the loan takes any
    // amount; a term in months takes a whole number.
    void numberLimits_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<qint64>("largest");
        // maxChars is the limit on the stored text's length. 12 allows up to 999,999,999, as width
        // 12 does in the rules tests, and 5 allows up to 9999.
        QTest::newRow("size class") << "Pyung" << 12 << qint64(999999999);
        QTest::newRow("option rate") << "Option" << 5 << qint64(9999);
        QTest::newRow("exclusive area") << "Area" << 12 << qint64(999999999);
        // The loan has no character limit (0) and takes up to fifteen nines.
        QTest::newRow("loan") << "Financing" << 0 << qint64(999999999999999);
    }
    void numberLimits()
    {
        QFETCH(QString, control);
        QFETCH(int, maxChars);
        QFETCH(qint64, largest);
        Session s = openNew(QStringLiteral("TTransferScr"));
        QCOMPARE(s->numberLimit(control).maxChars, maxChars);
        QCOMPARE(s->numberLimit(control).largest, largest);
        // The terms of the right transfer and store forms are kept in number fields, and saved as
        // whole numbers.
        Session store = openNew(QStringLiteral("TStoreScr1"));
        // A term kept in a whole-number field is bounded by the 32-bit int maximum, 2,147,483,647.
        QCOMPARE(store->numberLimit(QStringLiteral("HireTerm")).largest, qint64(2147483647));
    }

    // Enter on the memo's last line goes to the contract date; Enter after a valid date or a term
    // scrolls the document.
    void memoLinesAndScrolling_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("memoLines");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("scroll");
        // memoLines is the kind's memo line count. control is the input whose Enter scrolls, and
        // scroll is the position it scrolls to, with -1 meaning no scroll.
        QTest::newRow("TTransferScr") << "TTransferScr" << 12 << "SurpDate" << 500;
        QTest::newRow("TTransferScr2") << "TTransferScr2" << 9 << "SurpDate" << 500;
        QTest::newRow("TRightMoveScr") << "TRightMoveScr" << 11 << "HireTerm" << 500;
        QTest::newRow("TStoreScr1") << "TStoreScr1" << 10 << "HireTerm" << 500;
        QTest::newRow("TStoreScr2") << "TStoreScr2" << 8 << "HireTerm" << 400;
        QTest::newRow("TStoreScr2 fixtures") << "TStoreScr2" << 8 << "FixtureList2" << 550;
        // RentDate moves on with Enter but scrolls nothing.
        QTest::newRow("TRightMoveScr lease start") << "TRightMoveScr" << 11 << "RentDate" << -1;
    }
    void memoLinesAndScrolling()
    {
        QFETCH(QString, id);
        QFETCH(int, memoLines);
        QFETCH(QString, control);
        QFETCH(int, scroll);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        // Enter on the last memo line, zero-based memoLines-1, moves focus to ContDate.
        const auto last = s->enterPressed(QStringLiteral("spccont"), memoLines - 1, memoLines);
        QCOMPARE(last.move, ContractEditor::KeyResult::Focus);
        QCOMPARE(last.target, QStringLiteral("ContDate"));
        // One line earlier, with room left in the memo, Enter adds a line.
        QCOMPARE(s->enterPressed(QStringLiteral("spccont"), memoLines - 2, memoLines - 1).move,
                 ContractEditor::KeyResult::NewLine);
        const bool date = s->description().input(control)->kind == InputKind::Date;
        if (date) {
            // An impossible date stays with its message and scrolls nothing.
            s->typed(control, QStringLiteral("2026/02/30"));
            const auto bad = s->enterPressed(control);
            QCOMPARE(bad.move, ContractEditor::KeyResult::Stay);
            QCOMPARE(bad.scrollTo, -1);
            QVERIFY(!ui.texts().isEmpty());
            // A valid date is then typed so the next Enter can move on.
            s->typed(control, QStringLiteral("2026/02/28"));
        }
        const auto enter = s->enterPressed(control);
        QCOMPARE(enter.move, ContractEditor::KeyResult::Next);
        QCOMPARE(enter.scrollTo, scroll);
    }

    // The special terms typed into a new contract become the kind's template; the right transfer
    // form keeps none.
    void templates_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("file");
        QTest::newRow("TTransferScr") << "TTransferScr" << "trans1.txt";
        QTest::newRow("TTransferScr2") << "TTransferScr2" << "trans2.txt";
        QTest::newRow("TRightMoveScr") << "TRightMoveScr" << "";
        QTest::newRow("TStoreScr1") << "TStoreScr1" << "store1.txt";
        QTest::newRow("TStoreScr2") << "TStoreScr2" << "store2.txt";
    }
    void templates()
    {
        QFETCH(QString, id);
        QFETCH(QString, file);
        ScriptedUi ui;
        ui.install();
        // Files in the base folder are listed before and after, which proves the right transfer
        // form writes none.
        const QStringList before = QDir(Paths::baseDir()).entryList(QDir::Files);
        {
            Session s = openNew(id);
            // The memo is entered, typed and left in a new contract. The editor is gone before the
            // file is read.
            s->entered(QStringLiteral("spccont"));
            s->typed(QStringLiteral("spccont"), QStringLiteral("잔금시 명도\n하자 없음"));
            s->leaving(QStringLiteral("spccont"));
        }
        const QStringList after = QDir(Paths::baseDir()).entryList(QDir::Files);
        if (file.isEmpty()) {
            QCOMPARE(after, before);
            return;
        }
        bool ok = false;
        // The stored template ends with a newline, which the editor does not show.
        QCOMPARE(ReadTextFile(Paths::baseFile(file), &ok), QStringLiteral("잔금시 명도\n하자 없음\n"));
        QVERIFY(ok);
        // The next new contract of the kind starts from it.
        Session next = openNew(id);
        next->entered(QStringLiteral("spccont"));
        QCOMPARE(next->text(QStringLiteral("spccont")), QStringLiteral("잔금시 명도\n하자 없음"));
    }

    // The pre-sale right's receipt comes after the unsaved-changes question; the right transfer's
    // and the store's at once, on the stored row, the changes left pending.
    void receiptRoute_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("receipt");
        QTest::addColumn<bool>("asks");
        // receipt is the form opened, and asks is whether the unsaved-changes question comes
        // first.
        QTest::newRow("TTransferScr") << "TTransferScr" << "TTReceiptScr" << true;
        QTest::newRow("TTransferScr2") << "TTransferScr2" << "TTReceiptScr" << true;
        QTest::newRow("TRightMoveScr") << "TRightMoveScr" << "TRReceiptScr" << false;
        QTest::newRow("TStoreScr1") << "TStoreScr1" << "TSReceiptScr" << false;
        QTest::newRow("TStoreScr2") << "TStoreScr2" << "TSReceiptScr" << false;
    }
    void receiptRoute()
    {
        QFETCH(QString, id);
        QFETCH(QString, receipt);
        QFETCH(bool, asks);
        // The row is stored under its own scripted UI. The table's edit is then cancelled so
        // openStored can edit the row again.
        const int recno = [&] {
            ScriptedUi setup;
            setup.install();
            const int stored = storeOne(id);
            tableOf(id).cancel();
            return stored;
        }();
        Recorder recorder;
        // Any question in this test is answered no.
        ScriptedUi ui({QStringLiteral("no")});
        ui.install();
        Session s = openStored(id, recno);
        QVERIFY(s->buttonEnabled(QStringLiteral("ReceiptBtn")));
        // A change is typed, but not saved, before the receipt button is pressed.
        s->typed(QStringLiteral("salename"), QStringLiteral("바뀜"));
        s->receiptClicked();
        QCOMPARE(ui.sawText(SaveQuestion), asks);
        // In every row exactly one receipt form opens, on the family's table and the stored row.
        QCOMPARE(recorder.calls, QStringList{QStringLiteral("open %1 %2 %3").arg(receipt, familyOf(id).table).arg(recno)});
        // Asked and answered No: the row's pending changes are dropped; opened at once: the
        // change is still pending in the editor.
        QCOMPARE(s.row->state() == EditorRow::Edit, !asks);
        if (!asks)
            QVERIFY(s->anyModified());
        // In both cases the stored seller's name is still the first one.
        QCOMPARE(stored(id, recno, QStringLiteral("Salename")).toString(), QStringLiteral("홍"));
    }

    // "확인설명서": the checklist while the office's switch is on, else the family's own document;
    // off until the new contract is stored.
    void confirmationRoute_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("nconf");
        QTest::addColumn<QString>("form");
        for (const QString &id : FamilyKindIds) {
            // With nconf on, the checklist TNConfScr opens; with it off, the family's TConfirmXScr
            // opens.
            QTest::addRow("%s checklist", qPrintable(id)) << id << true << "TNConfScr";
            QTest::addRow("%s document", qPrintable(id)) << id << false << "TConfirmXScr";
        }
    }
    void confirmationRoute()
    {
        QFETCH(QString, id);
        QFETCH(bool, nconf);
        QFETCH(QString, form);
        Recorder recorder;
        // Every question in this test is answered yes.
        ScriptedUi ui({QStringLiteral("yes")});
        ui.install();
        m_settings.nconf = nconf;
        Session s = openNew(id, id.endsWith(QLatin1Char('2')) ? QStringLiteral("D") : QStringLiteral("S"));
        // Confirmation, print and receipt stay disabled until the first save.
        QVERIFY(!s->buttonEnabled(QStringLiteral("ConfirmBtn")));
        QVERIFY(!s->buttonEnabled(QStringLiteral("PrintBtn")));
        QVERIFY(!s->buttonEnabled(QStringLiteral("ReceiptBtn")));
        s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
        s->saveClicked();
        QVERIFY(s->buttonEnabled(QStringLiteral("ConfirmBtn")));
        QVERIFY(s->buttonEnabled(QStringLiteral("PrintBtn")));
        // A change typed since is asked about first; Yes stores it.
        s->typed(QStringLiteral("salename"), QStringLiteral("김"));
        s->confirmationClicked();
        QVERIFY(ui.sawText(SaveQuestion));
        // The form opens on row 1, the only row in the fresh fixture, after the yes has stored the
        // new name.
        QCOMPARE(recorder.calls, QStringList{QStringLiteral("open %1 %2 1").arg(form, familyOf(id).table)});
        QCOMPARE(stored(id, 1, QStringLiteral("Salename")).toString(), QStringLiteral("김"));
    }

    // The print button: the family's contract, no cover page; the pre-sale right asks for its
    // transaction statement after it.
    void printChain_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        // The pre-sale kinds ask whether to print the transaction statement after the contract.
        // Yes adds TTradePrtScr; no leaves only the contract.
        QTest::newRow("pre-sale, statement too") << "TTransferScr" << "yes"
                                                 << QStringList{"print TTransferPrtScr transfer 1", "print TTradePrtScr transfer 1"};
        QTest::newRow("joint pre-sale, no statement") << "TTransferScr2" << "no" << QStringList{"print TTransferPrtScr2 transfer 1"};
        // The other kinds ask nothing, so they are given no answers.
        QTest::newRow("right transfer") << "TRightMoveScr" << "" << QStringList{"print TRightmvPrtScr rightmv 1"};
        QTest::newRow("store") << "TStoreScr1" << "" << QStringList{"print TStorePrtScr1 store 1"};
        QTest::newRow("joint store") << "TStoreScr2" << "" << QStringList{"print TStorePrtScr2 store 1"};
    }
    void printChain()
    {
        QFETCH(QString, id);
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        {
            ScriptedUi setup;
            setup.install();
            storeOne(id);
            tableOf(id).cancel();
            DataTable &info = *m_dm->TB_Info;
            // sheetpop is switched off in the info table, and the TCoverScr handler that Recorder
            // registers must not be called.
            QVERIFY(info.edit() && info.setValue(QStringLiteral("sheetpop"), false) && info.post());
        }
        Recorder recorder;
        ScriptedUi ui(answer.isEmpty() ? QStringList() : QStringList{answer});
        ui.install();
        Session s = openStored(id, 1);
        s->printClicked();
        QCOMPARE(recorder.calls, calls);
        const bool statement = id.startsWith(QStringLiteral("TTransfer"));
        // Each shown entry joins the dialog kind, title and text with bars, as this comparison
        // expects. Only the pre-sale kinds show the statement question, and the others show
        // nothing at all.
        QCOMPARE(ui.shown.contains(QStringLiteral("yesnocancel|확인하세요|") + TradeQuestion), statement);
        if (!statement)
            QVERIFY(ui.shown.isEmpty());
    }

    // The right transfer and joint store forms play "moment.wav" just before the question.
    void soundBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("plays");
        // Only TRightMoveScr and TStoreScr2 play the sound.
        QTest::newRow("TTransferScr") << "TTransferScr" << false;
        QTest::newRow("TTransferScr2") << "TTransferScr2" << false;
        QTest::newRow("TRightMoveScr") << "TRightMoveScr" << true;
        QTest::newRow("TStoreScr1") << "TStoreScr1" << false;
        QTest::newRow("TStoreScr2") << "TStoreScr2" << true;
    }
    void soundBeforeTheQuestion()
    {
        QFETCH(QString, id);
        QFETCH(bool, plays);
        // cancel answers the unsaved-changes question that exit raises.
        ScriptedUi ui({QStringLiteral("cancel")});
        ui.install();
        Session s = openNew(id);
        QStringList played;
        // The sound player is replaced by one that only records the file name.
        s->setSoundPlayer([&played](const QString &file) { played << file; });
        s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
        s->exitClicked();
        QVERIFY(ui.sawText(SaveQuestion));
        QCOMPARE(played, plays ? QStringList{QStringLiteral("moment.wav")} : QStringList());
    }

    // A failed save says so and keeps what was typed.
    void failedSaveKeepsTheInputs()
    {
        Recorder recorder;
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TStoreScr1"));
        s->typed(QStringLiteral("FirmName"), QStringLiteral("행복상회"));
        s->typed(QStringLiteral("HireTerm"), QStringLiteral("24"));
        // The table cannot be written while it is moved away.
        Database &db = m_dm->database();
        // Renaming the store table through SQL makes the save fail while the editor keeps its row.
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE store RENAME TO store_away")));
        s->saveClicked();
        QVERIFY2(ui.texts().join(QLatin1Char('|')).contains(QStringLiteral("저장실패 !!!")), qPrintable(ui.texts().join('|')));
        QCOMPARE(s->text(QStringLiteral("FirmName")), QStringLiteral("행복상회"));
        QCOMPARE(s->text(QStringLiteral("HireTerm")), QStringLiteral("24"));
        QVERIFY(s->anyModified());
        // The receipt button stays off after a failed save, and it comes on once a save succeeds.
        QVERIFY(!s->buttonEnabled(QStringLiteral("ReceiptBtn")));
        // With the table renamed back, the same editor's next save writes row 1.
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE store_away RENAME TO store")));
        s->saveClicked();
        QCOMPARE(stored(QStringLiteral("TStoreScr1"), 1, QStringLiteral("HireTerm")).toDouble(), 24.0);
        QVERIFY(s->buttonEnabled(QStringLiteral("ReceiptBtn")));
    }
};

// Builds a main around a QCoreApplication, so the editors are driven through their methods with no
// display.
QTEST_GUILESS_MAIN(TestFamilyKinds)
#include "tst_familykinds.moc"
