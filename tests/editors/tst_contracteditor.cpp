// The contract editor's flows, run through its controller with a scripted Ui on a temporary
// data folder: save and reopen, the unsaved-changes question, balance, words, areas, dates,
// defaults, special terms, paste, the memo panel and the print chain.
#include "common/cp949text.h"
#include "common/formregistry.h"
#include "common/inistore.h"
#include "common/numbermask.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/textfile.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "editors/contentrecord.h"
#include "editors/contracteditor.h"
#include "editors/contractkinds.h"
#include "editors/tablerow.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
// The leading blanks are part of the text. sawText and the list comparisons match it exactly, so
// the blanks must stay as they are.
const QString SaveQuestion = QStringLiteral("             수정된 내용을 저장할까요???");
// Shown when the payments exceed the price and the balance goes below zero, as in the "sale
// overpaid" row.
const QString Mismatch = QStringLiteral("금액이 맞지않읍니다.(잔금계산 오류)");

// Shown when the confirmation form a contract asks for is not in the program's registry.
const QString NotBuilt = QStringLiteral("이 확인설명서 양식은 아직 준비되지 않았습니다.");
// The confirmation forms registered by default. confirmationNotBuilt registers only the first of
// them.
const QStringList ConfirmationForms{QStringLiteral("TNConfScr"), QStringLiteral("TRealConfirm"), QStringLiteral("TRealConfirm2")};

// Recording forms in the program's registry: the contract prints, the receipt editor and the
// confirmation forms given.
struct Recorder
{
    // Every print or open through the registry appends a line here, and tests compare the whole
    // list, order included.
    QStringList calls;
    // The registry is reset before registering, so forms from an earlier test do not remain.
    // Twelve print forms are registered, TAptPrtScr1 to 6 and TContPrtScr1 to 6, along with the
    // receipt form and the confirmation forms given.
    void install(const QStringList &confirmations = ConfirmationForms)
    {
        FormRegistry &forms = ProgramForms();
        forms = FormRegistry();
        for (const char *family : {"TAptPrtScr", "TContPrtScr"})
            for (int n = 1; n <= 6; ++n) {
                const QString form = QString::fromLatin1(family) + QString::number(n);
                forms.registerPrint(form, [this, form](const QString &table, int recno) {
                    // Shared().PrintCopies is read when the print runs. With the office's contnum
                    // at 1, a print of stored row 1 records "print TAptPrtScr1 contract 1 x1".
                    calls << QStringLiteral("print %1 %2 %3 x%4").arg(form, table).arg(recno).arg(Shared().PrintCopies);
                    return true;
                });
            }
        forms.registerOpen(QStringLiteral("TReceiptScr"), [this](const QString &, int recno) {
            calls << QStringLiteral("receipt TReceiptScr %1").arg(recno);
        });
        for (const QString &form : confirmations)
            forms.registerOpen(form, [this, form](const QString &, int recno) {
                calls << QStringLiteral("confirm %1 %2").arg(form).arg(recno);
            });
    }
    // Resetting on destruction leaves later tests with an empty registry.
    // buttonsWithoutDocumentsStayDisabled depends on that before it installs a recorder.
    ~Recorder() { ProgramForms() = FormRegistry(); }
};

// An editor on the data module's contract table, as a list opens it.
struct Session
{
    // The row is declared first, so when a Session is destroyed the editor goes before the row it
    // was built on.
    std::unique_ptr<TableRow> row;
    std::unique_ptr<ContractEditor> editor;
    // Lets tests call editor methods directly, as in s->typed(...).
    ContractEditor *operator->() const { return editor.get(); }
};
}

// Each test gets a fresh OfficeFixture in init and drops it in cleanup, so Recnos start at 1.
// Sessions edit the data module's shared contract table, while storedValue and storedRows read the
// database through tables of their own.
class TestContractEditor : public QObject
{
    Q_OBJECT

    std::unique_ptr<OfficeFixture> m_office;
    // Points into m_office. cleanup clears it before the fixture is destroyed.
    TDM *m_dm = nullptr;
    // Reset in init. Tests change it before opening a session, because the editor is built with
    // it.
    EditorSettings m_settings;

    // The shared table every session edits. After a save, callers run contracts().cancel() to end
    // the edit left on it before opening another session.
    DataTable &contracts() { return *m_dm->TB_Contract; }

    // The shared choices are set before the editor is built, since a new contract takes its kind
    // from them. EditExisting false and a freshly appended row make it a new contract.
    Session openNew(const QString &id, const QString &single, const QString &offer, const QString &cont)
    {
        Shared().EditExisting = false;
        Shared().ChosenSingle = single;
        Shared().ChosenOfferKind = offer;
        Shared().ChosenContKind = cont;
        Session s;
        s.row = std::make_unique<TableRow>(contracts());
        s.row->append();
        s.editor = std::make_unique<ContractEditor>(*ContractKind(id), *s.row, m_settings);
        s.editor->show();
        return s;
    }
    // Derives the choices from the kind id. A last digit of 4 to 6 gives "D" and anything else
    // "S". A "TApt" prefix gives 아파트 and anything else 빌라. (n − 1) % 3 picks 매매, 전세 or 월세. For
    // example, TContScr5 gives "D", 빌라 and (5 − 1) % 3 = 1, which is 전세, matching
    // memoPanelSaveOfNewRowStoresItsIdentity.
    Session openNew(const QString &id = QStringLiteral("TAptScr1"))
    {
        const QString single = id.endsWith(QLatin1Char('4')) || id.endsWith(QLatin1Char('5'))
                                       || id.endsWith(QLatin1Char('6'))
                                   ? QStringLiteral("D") : QStringLiteral("S");
        const QString offer = id.startsWith(QStringLiteral("TApt")) ? QStringLiteral("아파트") : QStringLiteral("빌라");
        // Only the last character is read, so this holds for ids ending in a single digit.
        const int n = id.right(1).toInt();
        const QString cont = (n - 1) % 3 == 0 ? QStringLiteral("매매") : (n - 1) % 3 == 1 ? QStringLiteral("전세")
                                                                                          : QStringLiteral("월세");
        return openNew(id, single, offer, cont);
    }
    // qFatal aborts the whole run on a missing row. A function that returns a Session cannot use
    // QVERIFY, which needs to return nothing.
    Session openStored(int recno)
    {
        Shared().EditExisting = true;
        if (!contracts().locate(recno) || !contracts().edit())
            qFatal("stored row %d not found", recno);
        // The editor kind is recovered from the stored Single, Offerkind and Contkind, so a
        // reopened contract gets the kind it was saved with.
        const QString id = ContractEditorFor(contracts().value(QStringLiteral("Single")).toString(),
                                             contracts().value(QStringLiteral("Offerkind")).toString(),
                                             contracts().value(QStringLiteral("Contkind")).toString());
        Session s;
        s.row = std::make_unique<TableRow>(contracts());
        s.editor = std::make_unique<ContractEditor>(*ContractKind(id), *s.row, m_settings);
        s.editor->show();
        return s;
    }
    // Reads through its own DataTable, so it reports what is in the database rather than what the
    // open session holds. A missing row answers "<no row>", which unsavedQuestion uses as the
    // expected name for a new contract that was never saved.
    QVariant storedValue(int recno, const QString &field)
    {
        DataTable table(m_dm->database(), QStringLiteral("contract"));
        table.open();
        return table.locate(recno) ? table.value(field) : QVariant(QStringLiteral("<no row>"));
    }
    int storedRows()
    {
        DataTable table(m_dm->database(), QStringLiteral("contract"));
        table.open();
        return table.rowCount();
    }
    // Saves a new apartment sale with a seller's name; answers its Recno.
    int storeOne(const QString &name)
    {
        Session s = openNew();
        s->typed(QStringLiteral("salename"), name);
        s->saveClicked();
        // The Recno is read from the session's row after the save. The session ends on return, and
        // callers then cancel the shared table's edit.
        return s.row->value(QStringLiteral("Recno")).toInt();
    }

private slots:
    // msgdisp off keeps the saved message out of ui.texts(). With moneydisp "2" and won "3", the
    // defaults match amountWords's first row: Hangul words in whole won.
    void init()
    {
        m_office = std::make_unique<OfficeFixture>();
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        m_dm = &m_office->dm();
        Shared().SharedTexts = {QStringLiteral("1")};
        m_settings = EditorSettings();
        m_settings.msgdisp = false;
        m_settings.won = QStringLiteral("3");
        m_settings.moneydisp = QStringLiteral("2");
    }
    void cleanup()
    {
        // Cleared before the fixture it points into is destroyed.
        m_dm = nullptr;
        m_office.reset();
    }

    // Every input of every kind is stored and comes back when the contract is reopened.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("id");
        // One row for each kind ContractKinds lists.
        for (const EditorDescription &d : ContractKinds())
            QTest::newRow(qPrintable(d.id)) << d.id;
    }
    // Every input the kind describes is filled by its input kind, except the balance target, which
    // the editor computes. The contract is saved, reopened and compared value by value.
    void roundTrip()
    {
        QFETCH(QString, id);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        const EditorDescription &d = s->description();
        QHash<QString, QVariant> typedValues;
        // The balance is not typed: it follows its inputs, whose price is large enough for the
        // figures to add up.
        const BalanceRule &balance = d.balances.first();
        // n counts inputs from 1 and is mixed into each value, so no two inputs hold the same
        // figure or text.
        int n = 0;
        for (const InputDef &in : d.inputs) {
            ++n;
            // The balance target is skipped; its value is taken from the editor after the amounts
            // are in.
            if (in.control == balance.target)
                continue;
            QVariant v;
            switch (in.kind) {
            case InputKind::Text:
            case InputKind::AreaText: {
                // Fill the input to its limit with Korean and a distinguishing number.
                QString text = QString::number(n);
                // The loop adds "나" while the text, as Cp949Length measures it, stays within the
                // input's limit, so each text fills its input without going over.
                const int limit = s->typingLimit(in.control);
                // With no limit, the loop would add nothing and the input's length rule would go
                // untested.
                QVERIFY2(limit > 0, qPrintable(in.control));
                while (Cp949Length(text + QStringLiteral("나")) <= limit)
                    text += QStringLiteral("나");
                v = text;
                break;
            }
            case InputKind::Whole:
                // "24" also drives the Expiration check below: for kinds with HireTerm, the stored
                // Expiration is ContDate plus 24 months.
                v = QStringLiteral("24");
                break;
            case InputKind::Amount:
                // Beyond a 32-bit whole number; the price beyond the sum of the payments.
                v = (in.control == balance.base ? 900000000000.0 : 3000000000.0) + n;
                break;
            case InputKind::Area:
                // Adding n keeps two decimals, for example 84.97 + 3 = 87.97.
                v = 84.97 + n;
                break;
            case InputKind::Id:
                // Fourteen characters in the same shape as a full resident number, ending in the
                // last digit of n.
                v = QStringLiteral("123456-123456%1").arg(n % 10);
                break;
            case InputKind::Memo:
                v = QStringLiteral("첫째 줄\n둘째 줄");
                break;
            case InputKind::Date:
                // 10 + n % 19 runs from 10 to 28, a valid day in January 2001 whatever n is.
                v = QStringLiteral("2001/01/%1").arg(10 + n % 19);
                break;
            default:
                continue;
            }
            s->typed(in.control, v);
            // Leaving has to succeed for every value, which shows each one passes its input's
            // check.
            QVERIFY(s->leaving(in.control));
            // Dates are kept as QDate, so the comparison after reopening does not depend on how a
            // date is formatted.
            typedValues.insert(in.control, in.kind == InputKind::Date
                                               ? QVariant(QDate::fromString(v.toString(), QStringLiteral("yyyy/MM/dd")))
                                               : v);
        }
        // The balance followed the amounts; keep what it shows.
        typedValues.insert(QStringLiteral("Surplus"), s->value(QStringLiteral("Surplus")));
        // After the balance has been copied from the editor, the save writes every input in one
        // go.
        s->saveClicked();
        QVERIFY2(!ui.texts().join(QLatin1Char('|')).contains(QStringLiteral("저장실패")), qPrintable(ui.texts().join('|')));
        const int recno = s.row->value(QStringLiteral("Recno")).toInt();
        // The first contract in a fresh fixture gets Recno 1.
        QCOMPARE(recno, 1);
        // After the save the row is in Edit state, so a later save from the same session updates
        // it instead of inserting again.
        QCOMPARE(s.row->state(), EditorRow::Edit);
        s = {};
        // Ends the edit left on the shared table, so openStored can locate and edit the row again.
        contracts().cancel();

        QCOMPARE(storedValue(recno, QStringLiteral("ContName")).toString(), QStringLiteral("1"));
        QCOMPARE(storedValue(recno, QStringLiteral("Confirm")).toString(), QStringLiteral("N"));
        QCOMPARE(storedValue(recno, QStringLiteral("Temp")).toString(), QStringLiteral("N"));
        // The kind round-trips: the stored Single, Offerkind and Contkind lead back to the same
        // editor id.
        QCOMPARE(ContractEditorFor(storedValue(recno, QStringLiteral("Single")).toString(),
                                   storedValue(recno, QStringLiteral("Offerkind")).toString(),
                                   storedValue(recno, QStringLiteral("Contkind")).toString()),
                 id);
        if (d.has(QStringLiteral("HireTerm")))
            QCOMPARE(storedValue(recno, QStringLiteral("Expiration")).toDate(),
                     typedValues.value(QStringLiteral("ContDate")).toDate().addMonths(24));

        Session again = openStored(recno);
        for (auto it = typedValues.cbegin(); it != typedValues.cend(); ++it) {
            const QVariant got = again->value(it.key());
            // Doubles and dates are compared as values, so display formatting such as grouping
            // does not matter.
            if (it.value().typeId() == QMetaType::Double)
                QCOMPARE(got.toDouble(), it.value().toDouble());
            else if (it.value().typeId() == QMetaType::QDate)
                QCOMPARE(got.toDate(), it.value().toDate());
            else
                QCOMPARE(got.toString(), it.value().toString());
        }
        // Opening and saving unchanged changes nothing, large amounts included.
        again->saveClicked();
        // A save with nothing changed still writes the price, and 900,000,000,000 + n must come
        // back exact.
        QCOMPARE(storedValue(recno, QStringLiteral("Buysell")).toDouble(),
                 typedValues.value(QStringLiteral("BuySell")).toDouble());
    }

    // An untouched resident number is stored as its mask blanks: six blanks, a dash and seven
    // blanks, fourteen characters in all.
    void emptyIdKeepsItsBlanks()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew();
        s->typed(QStringLiteral("salename"), QStringLiteral("홍길동"));
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Saleid")).toString(), QStringLiteral("      -       "));
    }

    void balance_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("controls");
        QTest::addColumn<QList<double>>("amounts");
        QTest::addColumn<double>("balance");
        QTest::addColumn<bool>("mismatch");
        // 300,000,000 − 30,000,000 − 100,000,000 = 170,000,000.
        QTest::newRow("sale") << "TAptScr1" << QStringList{"BuySell", "Earnest", "MwPay1"}
                              << QList<double>{300000000, 30000000, 100000000} << 170000000.0 << false;
        // The loan counts as a payment too: 500 − 100 − 50 − 100 − 100 = 150.
        QTest::newRow("sale with loan and second interim")
            << "TContScr4" << QStringList{"BuySell", "Financing", "Earnest", "MwPay1", "MwPay2"}
            << QList<double>{500, 100, 50, 100, 100} << 150.0 << false;
        // 300,000,000 − 250,000,000 − 100,000,000 = −50,000,000, which raises the mismatch
        // message.
        QTest::newRow("sale overpaid") << "TAptScr1" << QStringList{"BuySell", "Earnest", "MwPay1"}
                                       << QList<double>{300000000, 250000000, 100000000} << -50000000.0 << true;
        QTest::newRow("jeonse") << "TAptScr2" << QStringList{"BuySell", "Earnest", "MwPay1"}
                                << QList<double>{200000000, 20000000, 80000000} << 100000000.0 << false;
        // Rent does not count: 200,000,000 − 20,000,000 − 80,000,000 = 100,000,000, and the
        // 500,000 is ignored.
        QTest::newRow("rent is no part of it") << "TContScr3" << QStringList{"BuySell", "Earnest", "MwPay1", "Rent"}
                                               << QList<double>{200000000, 20000000, 80000000, 500000}
                                               << 100000000.0 << false;
    }
    void balance()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, controls);
        QFETCH(QList<double>, amounts);
        QFETCH(double, balance);
        QFETCH(bool, mismatch);
        ScriptedUi ui;
        ui.install();
        Session s = openNew(id);
        // Each amount is left after typing, since the balance may be computed on leaving.
        for (int i = 0; i < controls.size(); ++i) {
            s->typed(controls[i], amounts[i]);
            s->leaving(controls[i]);
        }
        QCOMPARE(s->value(QStringLiteral("Surplus")).toDouble(), balance);
        QCOMPARE(ui.sawText(Mismatch), mismatch);
        // Typed amounts are changes the unsaved-changes question knows of.
        QVERIFY(s->anyModified());
        // A balance that adds up is stored; one below zero is kept on the form and not stored.
        s->saveClicked();
        // A negative balance is not stored, and the row stays Insert, so nothing was written.
        if (balance >= 0)
            QCOMPARE(storedValue(1, QStringLiteral("Surplus")).toDouble(), balance);
        else
            QCOMPARE(s.row->state(), EditorRow::Insert);
        QCOMPARE(s->value(QStringLiteral("Surplus")).toDouble(), balance);
    }

    // moneydisp picks the script (2 Hangul, 1 Hanja, 3 digits) and won picks the unit the amount
    // is typed in (3 won, 1 ten-thousands, 2 thousands). With won "2", 12,345 reads as 12,345,000
    // won, and the label shows the unit in brackets.
    void amountWords_data()
    {
        QTest::addColumn<QString>("moneydisp");
        QTest::addColumn<QString>("won");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("unitLabel");
        QTest::newRow("Hangul won") << "2" << "3" << 123456789.0 << "일억이천삼백사십오만육천칠백팔십구원정" << "원정";
        QTest::newRow("Hanja ten-thousands") << "1" << "1" << 1000.0 << "壹阡萬원정" << "(만)원정";
        QTest::newRow("digits thousands") << "3" << "2" << 12345.0 << "12,345,000원정" << "(천)원정";
        // Three billion is beyond a 32-bit whole number and must still convert to words.
        QTest::newRow("large amount") << "2" << "3" << 3000000000.0 << "삼십억원정" << "원정";
    }
    void amountWords()
    {
        QFETCH(QString, moneydisp);
        QFETCH(QString, won);
        QFETCH(double, amount);
        QFETCH(QString, words);
        QFETCH(QString, unitLabel);
        m_settings.moneydisp = moneydisp;
        m_settings.won = won;
        ScriptedUi ui;
        ui.install();
        Session s = openNew();
        s->typed(QStringLiteral("BuySell"), amount);
        s->leaving(QStringLiteral("BuySell"));
        // The words appear in the Won text once the price is left.
        QCOMPARE(s->text(QStringLiteral("Won")), words);
        QCOMPARE(s->unitLabel(QStringLiteral("원정")), unitLabel);
        // A stored contract shows its words when it opens.
        s->saveClicked();
        s = {};
        contracts().cancel();
        Session again = openStored(1);
        QCOMPARE(again->text(QStringLiteral("Won")), words);
    }

    // The expected figures match square metres × 0.3025 rounded to two places: 84.97 × 0.3025 =
    // 25.703 gives 25.7, and 33 ÷ 0.3025 = 109.09. An existing partner is recomputed only with P2M
    // on. The apartment's building pair never converts, while the general kind's pair does.
    void numericAreas_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("p2m");
        QTest::addColumn<QString>("control");
        QTest::addColumn<double>("typed");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<double>("partnerBefore");
        QTest::addColumn<double>("partnerAfter");
        QTest::newRow("land m2 to empty py") << "TAptScr1" << false << "LandArea" << 84.97 << "LandPy" << 0.0 << 25.7;
        QTest::newRow("land py to empty m2") << "TAptScr1" << false << "LandPy" << 33.0 << "LandArea" << 0.0 << 109.09;
        QTest::newRow("kept without P2M") << "TAptScr1" << false << "LandArea" << 84.97 << "LandPy" << 25.0 << 25.0;
        QTest::newRow("recomputed with P2M") << "TAptScr1" << true << "LandArea" << 84.97 << "LandPy" << 25.0 << 25.7;
        QTest::newRow("apartment building pair stays")
            << "TAptScr1" << true << "BuildArea" << 84.97 << "BuildPy" << 0.0 << 0.0;
        QTest::newRow("general building pair converts")
            << "TContScr1" << false << "BuildArea" << 84.97 << "BuildPy" << 0.0 << 25.7;
    }
    void numericAreas()
    {
        QFETCH(QString, id);
        QFETCH(bool, p2m);
        QFETCH(QString, control);
        QFETCH(double, typed);
        QFETCH(QString, partner);
        QFETCH(double, partnerBefore);
        QFETCH(double, partnerAfter);
        m_settings.numeric = true;
        m_settings.p2m = p2m;
        Session s = openNew(id);
        // The partner is filled before typing, so each row can test whether an existing value is
        // kept or recomputed.
        s->put(partner, partnerBefore);
        s->typed(control, typed);
        s->leaving(control);
        QCOMPARE(s->value(partner).toDouble(), partnerAfter);
        // A typed area is a change the unsaved-changes question knows of.
        QVERIFY(s->anyModified());
    }

    // With P2M on, passing through the pyeong input without changing it leaves the square metres
    // exactly as typed, in the editor and in the stored row; changing the pyeong converts.
    void passingThroughPyeongWithP2M_data()
    {
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("pyeong");       // converted from the area
        QTest::addColumn<double>("typedPyeong");  // then typed into the pyeong input
        QTest::addColumn<double>("areaAfter");    // converted back from it
        // 84.97 × 0.3025 = 25.703 gives 25.7 pyeong. Typing 30 pyeong then gives 30 ÷ 0.3025 =
        // 99.17.
        QTest::newRow("84.97") << 84.97 << 25.7 << 30.0 << 99.17;
        // 50 × 0.3025 = 15.125, which rounds up to 15.13. 15 pyeong converts back to 49.59.
        QTest::newRow("50") << 50.0 << 15.13 << 15.0 << 49.59;
        QTest::newRow("45") << 45.0 << 13.61 << 13.0 << 42.98;
    }
    // Converting back from the rounded pyeong would drift the area: 25.7 ÷ 0.3025 = 84.96, not
    // 84.97. Entering and leaving the pyeong without a change must therefore leave the square
    // metres as typed.
    void passingThroughPyeongWithP2M()
    {
        QFETCH(double, area);
        QFETCH(double, pyeong);
        QFETCH(double, typedPyeong);
        QFETCH(double, areaAfter);
        m_settings.p2m = true;
        ScriptedUi ui;
        ui.install();
        Session s = openNew();
        s->entered(QStringLiteral("LandArea"));
        s->typed(QStringLiteral("LandArea"), area);
        s->leaving(QStringLiteral("LandArea"));
        QCOMPARE(s->value(QStringLiteral("LandPy")).toDouble(), pyeong);
        // Through the pyeong and back, twice, without a change.
        for (int pass = 0; pass < 2; ++pass) {
            // Passing through twice shows a second round does not drift either.
            s->entered(QStringLiteral("LandPy"));
            s->leaving(QStringLiteral("LandPy"));
            s->entered(QStringLiteral("LandArea"));
            s->leaving(QStringLiteral("LandArea"));
        }
        QCOMPARE(s->value(QStringLiteral("LandArea")).toDouble(), area);
        // The text is the area formatted with "#,##0.##", so a drifted figure would show here as
        // well as in the value.
        QCOMPARE(s->text(QStringLiteral("LandArea")), FormatNumber(area, QStringLiteral("#,##0.##")));
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Landarea")).toDouble(), area);
        QCOMPARE(storedValue(1, QStringLiteral("Landpy")).toDouble(), pyeong);
        // Typing the same figure again is no change either.
        s->typed(QStringLiteral("LandPy"), pyeong);
        // Typing the figure the pyeong already holds is no change, so the area stays at 84.97
        // rather than becoming 84.96.
        s->leaving(QStringLiteral("LandPy"));
        QCOMPARE(s->value(QStringLiteral("LandArea")).toDouble(), area);
        // A pyeong the person changed converts into the square metres.
        s->entered(QStringLiteral("LandPy"));
        s->typed(QStringLiteral("LandPy"), typedPyeong);
        // A real change converts: 30 ÷ 0.3025 = 99.17 with the 45 m² row's own figures giving
        // 42.98 for 13 pyeong.
        s->leaving(QStringLiteral("LandPy"));
        QCOMPARE(s->value(QStringLiteral("LandArea")).toDouble(), areaAfter);
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Landarea")).toDouble(), areaAfter);
        QCOMPARE(storedValue(1, QStringLiteral("Landpy")).toDouble(), typedPyeong);
    }

    // The same in text mode: the text pair converts only from the input the person changed.
    void passingThroughTextPyeongWithP2M()
    {
        m_settings.numeric = false;
        m_settings.p2m = true;
        Session s = openNew(QStringLiteral("TContScr1"));
        // TContScr1 has text pairs for both land and building, so each pair is run through the
        // same steps.
        for (const auto &[area, py] : {std::pair{"LandAreaX", "LandPyX"}, std::pair{"BuildAreaX", "BuildPyX"}}) {
            s->typed(QString::fromLatin1(area), QStringLiteral("84.97"));
            s->leaving(QString::fromLatin1(area));
            // Text mode converts the same way, and 84.97 × 0.3025 shows as "25.7".
            QCOMPARE(s->text(QString::fromLatin1(py)), QStringLiteral("25.7"));
            s->entered(QString::fromLatin1(py));
            s->leaving(QString::fromLatin1(py));
            QCOMPARE(s->text(QString::fromLatin1(area)), QStringLiteral("84.97"));
        }
    }

    void textAreas_data()
    {
        QTest::addColumn<bool>("p2m");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("partner");
        QTest::addColumn<QString>("partnerBefore");
        QTest::addColumn<QString>("partnerAfter");
        // Grouping commas are read: 1,234.5 × 0.3025 = 373.436, which becomes 373.44.
        QTest::newRow("grouped area") << false << "LandAreaX" << "1,234.5" << "LandPyX" << "" << "373.44";
        // 1 × 0.3025 shows as ".3", without a leading zero.
        QTest::newRow("one m2") << false << "LandAreaX" << "1" << "LandPyX" << "" << ".3";
        // A partner of only blanks counts as empty, so 33 pyeong fills it with 109.09.
        QTest::newRow("pyeong to area") << false << "LandPyX" << "33" << "LandAreaX" << "  " << "109.09";
        QTest::newRow("partner kept") << false << "LandAreaX" << "100" << "LandPyX" << "30평" << "30평";
        // With P2M, even a partner holding text is replaced: 100 × 0.3025 = 30.25.
        QTest::newRow("partner replaced with P2M") << true << "LandAreaX" << "100" << "LandPyX" << "30평" << "30.25";
        // Text that is not a plain number, whether with words or with two points, leaves the
        // partner as it was, with or without P2M.
        QTest::newRow("not a number") << true << "LandAreaX" << "약 100" << "LandPyX" << "30" << "30";
        QTest::newRow("two points leave the partner") << true << "LandAreaX" << "1..2" << "LandPyX" << "30" << "30";
    }
    void textAreas()
    {
        QFETCH(bool, p2m);
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, partner);
        QFETCH(QString, partnerBefore);
        QFETCH(QString, partnerAfter);
        m_settings.numeric = false;
        m_settings.p2m = p2m;
        ScriptedUi ui;
        ui.install();
        Session s = openNew();
        // In text mode the text inputs are shown and the numeric ones hidden.
        QVERIFY(s->isShown(control));
        QVERIFY(!s->isShown(QStringLiteral("LandArea")));
        s->put(partner, partnerBefore);
        s->typed(control, typed);
        s->leaving(control);
        QCOMPARE(s->text(partner), partnerAfter);
        // A text that cannot be converted is left alone without any message.
        QVERIFY(ui.shown.isEmpty());
        // The numeric pair's rule does nothing in text mode.
        s->typed(QStringLiteral("LandArea"), 100.0);
        s->leaving(QStringLiteral("LandArea"));
        // Typing into the hidden numeric pair converts nothing while text mode is on.
        QCOMPARE(s->value(QStringLiteral("LandPy")).toDouble(), 0.0);
    }

    void dates_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("message");
        QTest::newRow("good") << "2001/05/31" << true << "";
        // The empty mask counts as no date and passes.
        QTest::newRow("blank edit") << "    /  /  " << true << "";
        QTest::newRow("month") << "2001/13/01" << false << "월을 바르게 입력하세요...(예) 1-12";
        // 2001 is not a leap year, so 29 February is reported as a bad day.
        QTest::newRow("day") << "2001/02/29" << false << "일을 바르게 입력하세요...(예) 1-31";
        QTest::newRow("short") << "2001/1/5" << false << "날짜 형식이 틀립니다...(예)1999/12/30";
        // A year alone gets the format message, not the month or day message.
        QTest::newRow("year alone is no date") << "2001" << false << "날짜 형식이 틀립니다...(예)1999/12/30";
    }
    void dates()
    {
        QFETCH(QString, typed);
        QFETCH(bool, passes);
        QFETCH(QString, message);
        ScriptedUi ui;
        ui.install();
        Session s = openNew();
        s->typed(QStringLiteral("SurpDate"), typed);
        const ContractEditor::KeyResult enter = s->enterPressed(QStringLiteral("SurpDate"));
        // Enter moves on only when the date passes its check.
        QCOMPARE(enter.move == ContractEditor::KeyResult::Next, passes);
        if (!passes) {
            QCOMPARE(ui.texts(), QStringList{message});
            // Leaving by Tab or the mouse checks too, and a save stores no invalid date.
            QVERIFY(!s->leaving(QStringLiteral("SurpDate")));
            s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
            s->saveClicked();
            QCOMPARE(storedRows(), 0);
        } else {
            QVERIFY(ui.shown.isEmpty());
            QCOMPARE(s->value(QStringLiteral("SurpDate")).toDate(), QDate::fromString(typed, "yyyy/MM/dd"));
        }
    }

    void dateEnterScrolls()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TAptScr1"));
        // Enter on a date may also ask the view to scroll. scrollTo gives the position, and −1
        // means no scroll.
        ContractEditor::KeyResult r = s->enterPressed(QStringLiteral("DlvDate"));
        QCOMPARE(r.move, ContractEditor::KeyResult::Next);
        QCOMPARE(r.scrollTo, 450);
        Session lease = openNew(QStringLiteral("TAptScr2"));
        // The same input can scroll in one kind and not in another, as DlvDate does here in the
        // sale and the lease.
        QCOMPARE(lease->enterPressed(QStringLiteral("DlvDate")).scrollTo, -1);
        QCOMPARE(lease->enterPressed(QStringLiteral("HireTerm")).scrollTo, 450);
        Session general = openNew(QStringLiteral("TContScr5"));
        QCOMPARE(general->enterPressed(QStringLiteral("HireTerm")).scrollTo, 500);
    }

    void deliveryDateFill()
    {
        Session s = openNew();
        // Entering an empty delivery date with no balance date leaves it empty.
        s->entered(QStringLiteral("DlvDate"));
        QVERIFY(!s->value(QStringLiteral("DlvDate")).toDate().isValid());
        s->typed(QStringLiteral("SurpDate"), QStringLiteral("2001/05/31"));
        QVERIFY(s->leaving(QStringLiteral("SurpDate")));
        // Entering the empty delivery date copies the balance date, 2001/05/31.
        s->entered(QStringLiteral("DlvDate"));
        QCOMPARE(s->value(QStringLiteral("DlvDate")).toDate(), QDate(2001, 5, 31));
        // A delivery date already there stays.
        s->typed(QStringLiteral("DlvDate"), QStringLiteral("2001/06/10"));
        s->leaving(QStringLiteral("DlvDate"));
        s->entered(QStringLiteral("DlvDate"));
        QCOMPARE(s->value(QStringLiteral("DlvDate")).toDate(), QDate(2001, 6, 10));
    }

    void defaultsOnlyForBlankNewRows()
    {
        ScriptedUi ui;
        ui.install();
        // Entering an empty input on a new row fills its default, as clcategory becomes 대지.
        // Something typed first is kept. After a save the row is stored, so an empty input stays
        // empty on entry.
        Session s = openNew();
        s->entered(QStringLiteral("clcategory"));
        QCOMPARE(s->text(QStringLiteral("clcategory")), QStringLiteral("대지"));
        s->typed(QStringLiteral("structure"), QStringLiteral("목조"));
        s->entered(QStringLiteral("structure"));
        QCOMPARE(s->text(QStringLiteral("structure")), QStringLiteral("목조"));
        s->saveClicked();
        s->entered(QStringLiteral("use"));
        QCOMPARE(s->text(QStringLiteral("use")), QString());
        // Defaults put in by the editor are no modification.
        Session other = openNew();
        other->entered(QStringLiteral("use"));
        QCOMPARE(other->text(QStringLiteral("use")), QStringLiteral("주거용"));
        // A new row with only defaults filled in has no changes, so closing it would not ask the
        // question.
        QVERIFY(!other->anyModified());
    }

    void idJump()
    {
        Session s = openNew();
        QSignalSpy focus(s.editor.get(), &ContractEditor::focusRequested);
        // A resident number with blanks left is incomplete and moves no focus.
        s->typed(QStringLiteral("Saleid"), QStringLiteral("123456-123    "));
        QCOMPARE(focus.count(), 0);
        // A full fourteen-character number asks for the focus on the matching phone input, saletel
        // for the seller and purchtel for the buyer.
        s->typed(QStringLiteral("Saleid"), QStringLiteral("123456-1234567"));
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("saletel"));
        s->typed(QStringLiteral("purchid"), QStringLiteral("123456-1234567"));
        QCOMPARE(focus.at(1).at(0).toString(), QStringLiteral("purchtel"));
        // A typed resident number is a change the unsaved-changes question knows of.
        QVERIFY(s->anyModified());
    }

    // The unsaved-changes question by row (new / stored), answer and what was changed.
    void unsavedQuestion_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("change");  // "text" or "amount"
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<QString>("storedName");
        // Four rows for each of a new and a stored contract. A new contract's name before any save
        // is "<no row>", as storedValue answers for a missing row.
        for (bool storedRow : {false, true}) {
            const QString before = storedRow ? QStringLiteral("원래") : QStringLiteral("<no row>");
            const char *prefix = storedRow ? "stored" : "new";
            QTest::addRow("%s text yes", prefix) << storedRow << "text" << "yes" << true << true << "바뀜";
            QTest::addRow("%s text no", prefix) << storedRow << "text" << "no" << true << true << before;
            QTest::addRow("%s text cancel", prefix) << storedRow << "text" << "cancel" << true << false << before;
            // "Yes" stores the new contract with its amount and no name, or the stored one unchanged.
            QTest::addRow("%s amount only", prefix) << storedRow << "amount" << "yes" << true << true
                                                    << (storedRow ? before : QString());
        }
    }
    void unsavedQuestion()
    {
        QFETCH(bool, stored);
        QFETCH(QString, change);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        QFETCH(QString, storedName);
        int recno = 1;
        // The stored row is made with a ScriptedUi of its own, so its messages and answers do not
        // mix with those of the test.
        if (stored) {
            ScriptedUi setup;
            setup.install();
            recno = storeOne(QStringLiteral("원래"));
            contracts().cancel();
        }
        // The scripted answer is given to the unsaved-changes question.
        ScriptedUi ui({answer});
        ui.install();
        Session s = stored ? openStored(recno) : openNew();
        QSignalSpy closing(s.editor.get(), &ContractEditor::closeRequested);
        if (change == QStringLiteral("text"))
            s->typed(QStringLiteral("salename"), QStringLiteral("바뀜"));
        else
            s->typed(QStringLiteral("BuySell"), 5000.0);
        s->exitClicked();
        QCOMPARE(ui.sawText(SaveQuestion), asked);
        if (asked)
            QVERIFY(ui.shown.first().startsWith(QStringLiteral("yesnocancel|확인하세요|")));
        QCOMPARE(closing.count(), closed ? 1 : 0);
        // Yes stores the change, No leaves the stored name as it was, and Cancel stores nothing
        // and keeps the editor open.
        QCOMPARE(storedValue(recno, QStringLiteral("Salename")).toString(), storedName);
        if (!closed) {
            // Cancel keeps the typed text in the plain input.
            QCOMPARE(s->text(QStringLiteral("salename")), QStringLiteral("바뀜"));
        }
    }

    // Every input the save writes counts: changing only it and pressing "종료" asks the question;
    // "Yes" stores the change, "No" leaves the stored contract as it was.
    void everySavedInputAsksBeforeClosing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("storedAfterYes");
        QTest::addColumn<QString>("answer");
        const QString sale = QStringLiteral("TAptScr1");
        for (const char *answer : {"yes", "no"}) {
            // Names each row by the kind of input and the answer, for example "amount yes".
            const auto row = [&](const char *kind) -> QTestData & { return QTest::addRow("%s %s", kind, answer); };
            row("amount") << sale << "BuySell" << QVariant(160000.0) << "Buysell" << QVariant(160000.0) << answer;
            row("area") << sale << "LandArea" << QVariant(84.97) << "Landarea" << QVariant(84.97) << answer;
            row("ID number") << sale << "Saleid" << QVariant(QStringLiteral("800101-1234567")) << "Saleid"
                             << QVariant(QStringLiteral("800101-1234567")) << answer;
            row("date") << sale << "SurpDate" << QVariant(QStringLiteral("2026/12/24")) << "Surpdate"
                        << QVariant(QDate(2026, 12, 24)) << answer;
            row("text") << sale << "salename" << QVariant(QStringLiteral("바뀜")) << "Salename"
                        << QVariant(QStringLiteral("바뀜")) << answer;
            // The term is typed as text and stored as the whole number 24.
            row("term") << QStringLiteral("TAptScr2") << "HireTerm" << QVariant(QStringLiteral("24")) << "Hireterm"
                        << QVariant(24) << answer;
            // The memo panel's "Memo" input is stored in the Memo2 field.
            row("memo panel") << sale << "Memo" << QVariant(QStringLiteral("열쇠 보관")) << "Memo2"
                              << QVariant(QStringLiteral("열쇠 보관")) << answer;
        }
    }
    void everySavedInputAsksBeforeClosing()
    {
        QFETCH(QString, id);
        QFETCH(QString, control);
        QFETCH(QVariant, typed);
        QFETCH(QString, field);
        QFETCH(QVariant, storedAfterYes);
        QFETCH(QString, answer);
        {
            // The block stores a contract with only a price of 150,000, then ends the table's edit
            // before the test reopens it.
            ScriptedUi setup;
            setup.install();
            Session s = openNew(id);
            s->typed(QStringLiteral("BuySell"), 150000.0);
            s->saveClicked();
            contracts().cancel();
        }
        // Read before the change, so "no" can be checked against what was stored.
        const QVariant before = storedValue(1, field);
        ScriptedUi ui({answer});
        ui.install();
        Session s = openStored(1);
        // A freshly opened stored contract has no changes; only the one input typed below makes it
        // modified.
        QVERIFY(!s->anyModified());
        QSignalSpy closing(s.editor.get(), &ContractEditor::closeRequested);
        s->typed(control, typed);
        QVERIFY(s->anyModified());
        s->exitClicked();
        // Exactly one message, the question, so neither a save failure nor a saved message was
        // shown.
        QCOMPARE(ui.shown, QStringList{QStringLiteral("yesnocancel|확인하세요|") + SaveQuestion});
        QCOMPARE(closing.count(), 1);
        QCOMPARE(storedValue(1, field), answer == QStringLiteral("yes") ? storedAfterYes : before);
        // A save of another input leaves the stored price of 150,000 untouched.
        if (control != QStringLiteral("BuySell"))
            QCOMPARE(storedValue(1, QStringLiteral("Buysell")).toDouble(), 150000.0);
    }

    // "Cancel" keeps the editor open with everything typed, the dates included, for a later save.
    void cancelKeepsEveryTypedValue()
    {
        ScriptedUi ui({QStringLiteral("cancel")});
        ui.install();
        Session s = openNew();
        s->typed(QStringLiteral("SurpDate"), QStringLiteral("2026/12/24"));
        s->typed(QStringLiteral("DlvDate"), QStringLiteral("2026/12/31"));
        QVERIFY(s->leaving(QStringLiteral("DlvDate")));
        s->typed(QStringLiteral("BuySell"), 160000.0);
        s->exitClicked();
        // Only the question was shown; Cancel adds nothing more.
        QCOMPARE(ui.texts(), QStringList{SaveQuestion});
        QCOMPARE(s->text(QStringLiteral("SurpDate")), QStringLiteral("2026/12/24"));
        QCOMPARE(s->value(QStringLiteral("DlvDate")).toDate(), QDate(2026, 12, 31));
        // The row is still Insert, so the later save inserts it with every value typed before the
        // Cancel.
        QCOMPARE(s.row->state(), EditorRow::Insert);
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Surpdate")).toDate(), QDate(2026, 12, 24));
        QCOMPARE(storedValue(1, QStringLiteral("Dlvdate")).toDate(), QDate(2026, 12, 31));
        QCOMPARE(storedValue(1, QStringLiteral("Buysell")).toDouble(), 160000.0);
    }

    // The memo panel's "취 소" takes back what was typed into the memo, nothing else.
    void memoCancelKeepsTheContractsDates()
    {
        ScriptedUi ui;
        ui.install();
        storeOne(QStringLiteral("홍"));
        contracts().cancel();
        Session s = openStored(1);
        s->typed(QStringLiteral("SurpDate"), QStringLiteral("2026/12/24"));
        QVERIFY(s->leaving(QStringLiteral("SurpDate")));
        s->openMemoPanel();
        s->typed(QStringLiteral("Memo"), QStringLiteral("버릴 메모"));
        // Cancel takes back only the memo. The balance date typed before opening the panel stays
        // in the editor and is stored by the next save.
        s->memoCancel();
        QCOMPARE(s->value(QStringLiteral("Memo")).toString(), QString());
        QCOMPARE(s->value(QStringLiteral("SurpDate")).toDate(), QDate(2026, 12, 24));
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Surpdate")).toDate(), QDate(2026, 12, 24));
        QCOMPARE(storedValue(1, QStringLiteral("Memo2")).toString(), QString());
        // A memo stored with "확 인" stays when the panel is then cancelled.
        s->openMemoPanel();
        s->typed(QStringLiteral("Memo"), QStringLiteral("남길 메모"));
        // OK writes Memo2 at once, so the Cancel that follows has nothing left to take back.
        s->memoOk();
        s->memoCancel();
        QCOMPARE(storedValue(1, QStringLiteral("Memo2")).toString(), QStringLiteral("남길 메모"));
        QCOMPARE(s->value(QStringLiteral("Memo")).toString(), QStringLiteral("남길 메모"));
    }

    // Number inputs take what their fields keep exactly: the lease term a small whole number,
    // amounts 15 digits (nothing past 2^53), areas 15 digits with two decimals.
    void numberInputsTakeWhatTheirFieldsKeep_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const QString lease = QStringLiteral("TAptScr2");
        const QString sale = QStringLiteral("TAptScr1");
        // 32767 is the largest signed 16-bit number. 40000 is above it and is refused.
        QTest::newRow("term 32767") << lease << "HireTerm" << "32767" << true;
        QTest::newRow("term 40000") << lease << "HireTerm" << "40000" << false;
        QTest::newRow("term 100000") << lease << "HireTerm" << "100000" << false;
        // Fifteen digits stay below 2^53 = 9,007,199,254,740,992, so every amount accepted is held
        // exactly by a double.
        QTest::newRow("amount 15 digits") << sale << "BuySell" << "999,999,999,999,999" << true;
        QTest::newRow("amount 16 digits") << sale << "BuySell" << "1000000000000000" << false;
        // 2^53 + 1 cannot be held exactly by a double, so it is refused.
        QTest::newRow("amount 2^53 + 1") << sale << "BuySell" << "9007199254740993" << false;
        QTest::newRow("amount 2^63") << sale << "BuySell" << "9223372036854775808" << false;
        QTest::newRow("amount 25 digits") << sale << "BuySell" << "1000000000000000000000000" << false;
        // A negative figure is accepted in the balance, which can go below zero, but not in an
        // area.
        QTest::newRow("negative amount") << sale << "Surplus" << "-150,000" << true;
        // Thirteen whole digits and two decimals make the fifteen an area keeps. Fourteen whole
        // digits or a third decimal is refused.
        QTest::newRow("area 13 digits") << sale << "LandArea" << "9,999,999,999,999.99" << true;
        QTest::newRow("area 14 digits") << sale << "LandArea" << "10000000000000" << false;
        QTest::newRow("area 3 decimals") << sale << "LandArea" << "84.975" << false;
        QTest::newRow("negative area") << sale << "LandArea" << "-1" << false;
    }
    void numberInputsTakeWhatTheirFieldsKeep()
    {
        QFETCH(QString, id);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        Session s = openNew(id);
        // Only the number check is run, with the input's limit. No editor flow is involved.
        QCOMPARE(CheckNumberText(text, s->numberLimit(control)) == QValidator::Acceptable, accepted);
    }

    // The largest amount and term are stored and read back exactly.
    void largestNumbersAreStoredExactly()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TAptScr2"));
        // The largest 15-digit amount must survive storing and reading back exactly.
        const double largest = 999999999999999.0;
        s->typed(QStringLiteral("BuySell"), largest);
        s->typed(QStringLiteral("HireTerm"), QStringLiteral("32767"));
        s->saveClicked();
        QVERIFY2(!ui.texts().join(QLatin1Char('|')).contains(QStringLiteral("저장실패")), qPrintable(ui.texts().join(QLatin1Char('|'))));
        QCOMPARE(storedValue(1, QStringLiteral("Buysell")).toDouble(), largest);
        QCOMPARE(storedValue(1, QStringLiteral("Hireterm")).toInt(), 32767);
        contracts().cancel();
        Session again = openStored(1);
        // When reopened, the amount shows with grouping commas.
        QCOMPARE(again->text(QStringLiteral("BuySell")), QStringLiteral("999,999,999,999,999"));
        QCOMPARE(again->text(QStringLiteral("HireTerm")), QStringLiteral("32767"));
    }

    // The broker block shows the office's particulars as they are now: a registration changed
    // while the editor is open (from its right-click menu) shows once the menu has closed.
    void officeParticularsFollowTheRegistration()
    {
        Session s = openNew();
        QCOMPARE(s->text(QStringLiteral("PermNum")), QString());
        // The spy records which inputs the editor reports as changed when the office is reloaded.
        QSignalSpy changed(s.editor.get(), &ContractEditor::valueChanged);
        DataTable &info = *m_dm->TB_Info;
        QVERIFY(info.edit());
        // The registration is changed through the data module's info table while the editor stays
        // open.
        QVERIFY(info.setValue(QStringLiteral("Permnum"), QStringLiteral("서울-강남-2026-00123")));
        QVERIFY(info.post());
        // reloadOffice re-reads the office block, so the new number shows without reopening.
        s->reloadOffice();
        QCOMPARE(s->text(QStringLiteral("PermNum")), QStringLiteral("서울-강남-2026-00123"));
        QVERIFY(changed.contains(QVariantList{QStringLiteral("PermNum")}));
    }

    // After a new row was dropped, a save makes a new contract and never touches a stored one.
    void droppedNewRowNeverWritesAnotherContract()
    {
        // Stores a first contract, then opens a new one.
        ScriptedUi setup;
        setup.install();
        const int first = storeOne(QStringLiteral("첫계약"));
        contracts().cancel();
        ScriptedUi ui({QStringLiteral("cancel")});
        ui.install();
        Session s = openNew();
        s->typed(QStringLiteral("salename"), QStringLiteral("둘째"));
        s->exitClicked();  // Cancel: the new row stays pending with what was typed
        QCOMPARE(s.row->state(), EditorRow::Insert);
        // While the new row is pending, the shared current Recno already names the next number,
        // first + 1.
        QCOMPARE(Shared().CurrentRecno, first + 1);
        s->saveClicked();
        // The save inserts at first + 1 and leaves the first contract's name unchanged.
        QCOMPARE(storedValue(first, QStringLiteral("Salename")).toString(), QStringLiteral("첫계약"));
        QCOMPARE(storedValue(first + 1, QStringLiteral("Salename")).toString(), QStringLiteral("둘째"));
        QCOMPARE(storedRows(), 2);
    }

    void memoPanelCancelOfNewRow()
    {
        ScriptedUi setup;
        setup.install();
        storeOne(QStringLiteral("첫계약"));
        contracts().cancel();
        Session s = openNew();
        s->openMemoPanel();
        s->typed(QStringLiteral("Memo"), QStringLiteral("메모"));
        // Escape closes the memo panel without writing anything. The row stays Insert, and the
        // later save makes contract 2.
        s->escapePressed();
        QVERIFY(!s->memoPanelOpen());
        QCOMPARE(s.row->state(), EditorRow::Insert);
        s->typed(QStringLiteral("salename"), QStringLiteral("새계약"));
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Salename")).toString(), QStringLiteral("첫계약"));
        QCOMPARE(storedValue(2, QStringLiteral("Salename")).toString(), QStringLiteral("새계약"));
    }

    void memoPanelSaveOfNewRowStoresItsIdentity()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TContScr5"));
        s->openMemoPanel();
        s->typed(QStringLiteral("Memo"), QStringLiteral("잔금일 변경 가능"));
        // OK on a new row writes the whole row at once, with the identity openNew derived for
        // TContScr5: "D", 전세 and 빌라. The panel stays open afterwards.
        s->memoOk();
        QVERIFY(s->memoPanelOpen());
        QCOMPARE(storedValue(1, QStringLiteral("Memo2")).toString(), QStringLiteral("잔금일 변경 가능"));
        QCOMPARE(storedValue(1, QStringLiteral("Recno")).toInt(), 1);
        QCOMPARE(storedValue(1, QStringLiteral("ContName")).toString(), QStringLiteral("1"));
        QCOMPARE(storedValue(1, QStringLiteral("Single")).toString(), QStringLiteral("D"));
        QCOMPARE(storedValue(1, QStringLiteral("Contkind")).toString(), QStringLiteral("전세"));
        QCOMPARE(storedValue(1, QStringLiteral("Offerkind")).toString(), QStringLiteral("빌라"));
        QCOMPARE(storedValue(1, QStringLiteral("Confirm")).toString(), QStringLiteral("N"));
        QCOMPARE(storedValue(1, QStringLiteral("Temp")).toString(), QStringLiteral("N"));
        // A later save updates that row.
        s->typed(QStringLiteral("salename"), QStringLiteral("임대인"));
        s->saveClicked();
        // The later save updates the row OK already wrote, so there is still one row.
        QCOMPARE(storedRows(), 1);
        QCOMPARE(storedValue(1, QStringLiteral("Salename")).toString(), QStringLiteral("임대인"));
    }

    void contNameFromTheKind()
    {
        ScriptedUi ui;
        ui.install();
        // The shared texts are changed here, and ContName is still stored as "1".
        Shared().SharedTexts = {QStringLiteral("350000"), QStringLiteral("x")};
        storeOne(QStringLiteral("이름"));
        QCOMPARE(storedValue(1, QStringLiteral("ContName")).toString(), QStringLiteral("1"));
    }

    void savedMessage_data()
    {
        QTest::addColumn<bool>("msgdisp");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void savedMessage()
    {
        QFETCH(bool, msgdisp);
        m_settings.msgdisp = msgdisp;
        ScriptedUi ui;
        ui.install();
        Recorder recorder;
        recorder.install();
        Session s = openNew();
        // Print is disabled until the contract has been saved.
        QVERIFY(!s->buttonEnabled(QStringLiteral("PrintBtn")));
        s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
        s->saveClicked();
        // With msgdisp on, a save shows the saved message, blanks included; with it off, nothing
        // is shown.
        QCOMPARE(ui.sawText(QStringLiteral("     저장 되었습니다. !!!   ")), msgdisp);
        QVERIFY(s->buttonEnabled(QStringLiteral("PrintBtn")));
        QVERIFY(s->buttonEnabled(QStringLiteral("ReceiptBtn")));
        QVERIFY(s->buttonEnabled(QStringLiteral("CreRealConfirm")));
        // A successful save leaves no unsaved changes behind.
        QVERIFY(!s->anyModified());
    }

    void buttonsWithoutDocumentsStayDisabled()
    {
        ScriptedUi ui;
        ui.install();
        storeOne(QStringLiteral("홍"));
        contracts().cancel();
        Session s = openStored(1);
        // With no print forms registered, Print stays disabled even on a stored contract.
        QVERIFY(!s->buttonEnabled(QStringLiteral("PrintBtn")));
        Recorder recorder;
        recorder.install();
        // Registering the forms enables Print without reopening, so the button follows the
        // registry as it is when asked.
        QVERIFY(s->buttonEnabled(QStringLiteral("PrintBtn")));
    }

    void failedSave()
    {
        ScriptedUi ui({QStringLiteral("yes")});
        ui.install();
        Recorder recorder;
        recorder.install();
        Session s = openNew(QStringLiteral("TAptScr3"));
        QSignalSpy closing(s.editor.get(), &ContractEditor::closeRequested);
        // The table cannot be written while it is moved away.
        Database &db = m_dm->database();
        // The SQL rename makes every write to "contract" fail until the table is renamed back.
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE contract RENAME TO contract_away")));
        s->typed(QStringLiteral("payday"), QStringLiteral("25"));
        s->saveClicked();
        // The failure says why beside the old words.
        const QString failed = QStringLiteral("저장실패 !!!\n\n자료를 저장하지 못했습니다. (no such table: contract)");
        QVERIFY2(ui.sawText(failed), qPrintable(ui.texts().join('|')));
        // A failed save keeps the changes marked and Print disabled.
        QVERIFY(s->anyModified());
        QVERIFY(!s->buttonEnabled(QStringLiteral("PrintBtn")));
        // "Yes" to the question saves, fails again, and nothing closes.
        ui.shown.clear();
        s->exitClicked();
        // Yes to the question tries the save again. It fails again, and the editor does not close.
        QCOMPARE(ui.texts(), (QStringList{SaveQuestion, failed}));
        QCOMPARE(closing.count(), 0);
        QCOMPARE(s.row->state(), EditorRow::Insert);
        // Once mended, the save goes through.
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE contract_away RENAME TO contract")));
        s->saveClicked();
        QCOMPARE(storedValue(1, QStringLiteral("Payday")).toString(), QStringLiteral("25"));
    }

    void specialTermsTemplate()
    {
        ScriptedUi ui;
        ui.install();
        const QString file = Paths::baseFile(QStringLiteral("aptmemo2.txt"));
        // The template is written with CRLF line ends.
        QVERIFY(WriteTextFile(file, QStringLiteral("관리비는 임차인 부담\r\n애완동물 금지\r\n")));
        Session s = openNew(QStringLiteral("TAptScr2"));
        QSignalSpy caret(s.editor.get(), &ContractEditor::caretToEndRequested);
        s->entered(QStringLiteral("spccont"));
        // aptmemo2.txt belongs to TAptScr2. When read, the CRLF ends become "\n" and the last line
        // end is dropped. The caret is asked to move to the end once.
        QCOMPARE(s->text(QStringLiteral("spccont")), QStringLiteral("관리비는 임차인 부담\n애완동물 금지"));
        QCOMPARE(caret.count(), 1);
        // Filling the template is not a change the question knows of.
        QVERIFY(!s->anyModified());
        s->typed(QStringLiteral("spccont"), QStringLiteral("새 특약"));
        s->leaving(QStringLiteral("spccont"));
        // Leaving writes the new special terms back to the template, with a trailing "\n".
        QCOMPARE(ReadTextFile(file), QStringLiteral("새 특약\n"));
        // Another kind's template is its own.
        QVERIFY(!QFileInfo::exists(Paths::baseFile(QStringLiteral("aptmemo1.txt"))));

        // memoload off: the template is not read, but still written.
        m_settings.memoload = false;
        Session off = openNew(QStringLiteral("TAptScr2"));
        off->entered(QStringLiteral("spccont"));
        // With memoload off, entering the input leaves it empty.
        QCOMPARE(off->text(QStringLiteral("spccont")), QString());
    }

    void storedContractLeavesTheTemplateAlone()
    {
        ScriptedUi ui;
        ui.install();
        storeOne(QStringLiteral("홍"));
        contracts().cancel();
        const QString file = Paths::baseFile(QStringLiteral("aptmemo1.txt"));
        QVERIFY(WriteTextFile(file, QStringLiteral("틀\n")));
        Session s = openStored(1);
        s->entered(QStringLiteral("spccont"));
        // A stored contract neither reads the template on entry nor writes it on leaving.
        QCOMPARE(s->text(QStringLiteral("spccont")), QString());
        s->typed(QStringLiteral("spccont"), QStringLiteral("바뀐 특약"));
        s->leaving(QStringLiteral("spccont"));
        QCOMPARE(ReadTextFile(file), QStringLiteral("틀\n"));
    }

    void contentSaveAndPaste()
    {
        ScriptedUi ui({QStringLiteral("yes"), QStringLiteral("yes")});
        ui.install();
        Session first = openNew(QStringLiteral("TAptScr5"));
        // With content save on, a successful save also writes the inputs to ContIni under the
        // "Cont" section, which the test reads with either case of the name.
        first->setContentSave(true);
        first->typed(QStringLiteral("Address"), QStringLiteral("서울시 강남구"));
        first->typed(QStringLiteral("dongnum"), QStringLiteral("101"));
        first->typed(QStringLiteral("LandArea"), 84.97);
        first->typed(QStringLiteral("LandAreaX"), QStringLiteral("약 85"));
        first->typed(QStringLiteral("Saleid"), QStringLiteral("123456-1234567"));
        first->typed(QStringLiteral("HireTerm"), QStringLiteral("24"));
        first->typed(QStringLiteral("hirepart"), QStringLiteral("전체"));
        first->typed(QStringLiteral("brokerfirm2"), QStringLiteral("둘째공인"));
        first->typed(QStringLiteral("BuySell"), 1000.0);
        first->saveClicked();
        QCOMPARE(ContIni().value(QStringLiteral("cont"), QStringLiteral("address")), QStringLiteral("서울시 강남구"));
        QCOMPARE(ContIni().value(QStringLiteral("Cont"), QStringLiteral("LandArea")), QStringLiteral("84.97"));
        QCOMPARE(ContIni().value(QStringLiteral("Cont"), QStringLiteral("HireTerm")), QStringLiteral("24"));
        first = {};
        contracts().cancel();

        // Pasted into a joint apartment jeonse: everything but the amounts.
        Session second = openNew(QStringLiteral("TAptScr5"));
        QSignalSpy focus(second.editor.get(), &ContractEditor::focusRequested);
        // The scripted "yes" answers the paste question. Every saved input comes back except the
        // amounts, so the price stays 0.
        second->pasteClicked();
        QCOMPARE(second->text(QStringLiteral("Address")), QStringLiteral("서울시 강남구"));
        QCOMPARE(second->text(QStringLiteral("dongnum")), QStringLiteral("101"));
        QCOMPARE(second->value(QStringLiteral("LandArea")).toDouble(), 84.97);
        QCOMPARE(second->text(QStringLiteral("LandAreaX")), QStringLiteral("약 85"));
        QCOMPARE(second->text(QStringLiteral("HireTerm")), QStringLiteral("24"));
        QCOMPARE(second->text(QStringLiteral("brokerfirm2")), QStringLiteral("둘째공인"));
        QCOMPARE(second->value(QStringLiteral("BuySell")).toDouble(), 0.0);
        // The resident number does not move the focus while pasting.
        QCOMPARE(focus.count(), 1);
        QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("Address"));
        // A paste does not mark the editor as changed.
        QVERIFY(!second->anyModified());

        // A general editor reads no unit numbers.
        Session general = openNew(QStringLiteral("TContScr1"));
        // The general editor pastes the address but has no unit-number input to fill.
        general->pasteClicked();
        QCOMPARE(general->text(QStringLiteral("Address")), QStringLiteral("서울시 강남구"));
        QVERIFY(!general->description().has(QStringLiteral("dongnum")));
    }

    void pasteWithoutRecord()
    {
        ScriptedUi ui({QStringLiteral("yes"), QStringLiteral("no")});
        ui.install();
        QVERIFY(WriteTextFile(Paths::baseFile(QStringLiteral("aptmemo1.txt")), QStringLiteral("틀 특약\n")));
        Session s = openNew();
        s->typed(QStringLiteral("Address"), QStringLiteral("지울 주소"));
        s->typed(QStringLiteral("LandArea"), 10.0);
        s->pasteClicked();
        // "yes" goes to the paste question. With nothing saved to paste in this fixture, the paste
        // empties Address and LandArea and refills the special terms from the template.
        QCOMPARE(ui.shown.first(), QStringLiteral("yesnocancel|계약서 내용복사| 저장된 내용을 불러와서 붙이기를 하시겠읍니까???"));
        QCOMPARE(s->text(QStringLiteral("Address")), QString());
        QCOMPARE(s->value(QStringLiteral("LandArea")).toDouble(), 0.0);
        QCOMPARE(s->text(QStringLiteral("spccont")), QStringLiteral("틀 특약"));
        // "No" to the question pastes nothing.
        s->typed(QStringLiteral("Address"), QStringLiteral("남는 주소"));
        // "no" to the question pastes nothing, so the address typed just before stays.
        s->pasteClicked();
        QCOMPARE(s->text(QStringLiteral("Address")), QStringLiteral("남는 주소"));
    }

    void printAfterQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("storedName");
        QTest::newRow("yes saves, then prints") << "yes" << QStringList{"print TAptPrtScr1 contract 1 x1"} << "바뀜";
        QTest::newRow("no drops, then prints") << "no" << QStringList{"print TAptPrtScr1 contract 1 x1"} << "홍";
        QTest::newRow("cancel prints nothing") << "cancel" << QStringList{} << "홍";
    }
    void printAfterQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, calls);
        QFETCH(QString, storedName);
        {
            ScriptedUi setup;
            setup.install();
            storeOne(QStringLiteral("홍"));
            contracts().cancel();
            // The chain prints the office's contnum copies, without the copies prompt.
            DataTable &info = *m_dm->TB_Info;
            // With contnum 1 and sheetpop off, the print chain prints one copy without asking for
            // copies.
            QVERIFY(info.edit() && info.setValue(QStringLiteral("contnum"), 1)
                    && info.setValue(QStringLiteral("sheetpop"), false) && info.post());
        }
        ScriptedUi ui({answer});
        ui.install();
        Recorder recorder;
        recorder.install();
        Session s = openStored(1);
        s->typed(QStringLiteral("salename"), QStringLiteral("바뀜"));
        // An unsaved change asks the question first. Yes saves and prints, No drops the change and
        // prints, and Cancel prints nothing.
        s->printClicked();
        QCOMPARE(recorder.calls, calls);
        QCOMPARE(storedValue(1, QStringLiteral("Salename")).toString(), storedName);
        // sheetpop off: no copies prompt at all.
        QVERIFY(!ui.shown.join('\n').contains(QStringLiteral("copies|")));
    }

    void receiptAndConfirmation_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<bool>("nconf");
        QTest::addColumn<QString>("form");
        // With nconf on, an apartment opens TNConfScr. With nconf off, the older form TRealConfirm
        // opens.
        QTest::newRow("apartment, checklist") << "아파트" << true << "TNConfScr";
        QTest::newRow("apartment, old document") << "아파트" << false << "TRealConfirm";
        // 공장재단 opens TRealConfirm2 even with nconf on.
        QTest::newRow("factory foundation") << "공장재단" << true << "TRealConfirm2";
        QTest::newRow("villa, old document") << "빌라" << false << "TRealConfirm";
    }
    void receiptAndConfirmation()
    {
        QFETCH(QString, offer);
        QFETCH(bool, nconf);
        QFETCH(QString, form);
        m_settings.nconf = nconf;
        ScriptedUi ui;
        ui.install();
        Recorder recorder;
        recorder.install();
        const QString id = offer == QStringLiteral("아파트") ? QStringLiteral("TAptScr1") : QStringLiteral("TContScr1");
        // The choices are given directly, so the offer kind can be one openNew would not derive.
        Session s = openNew(id, QStringLiteral("S"), offer, QStringLiteral("매매"));
        s->typed(QStringLiteral("salename"), QStringLiteral("홍"));
        s->saveClicked();
        s->receiptClicked();
        s->confirmationClicked();
        // The receipt and the confirmation each open once, both on Recno 1, in the order clicked.
        QCOMPARE(recorder.calls, (QStringList{QStringLiteral("receipt TReceiptScr 1"),
                                              QStringLiteral("confirm %1 1").arg(form)}));
    }

    // The confirmation form a kind names is opened by that name; a kind that names none gets the
    // checklist while nconf is on; a document the program does not have says so.
    void confirmationNotBuilt_data()
    {
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("nconf");
        QTest::addColumn<QStringList>("calls");
        // With no form named and nconf on, the checklist TNConfScr opens.
        QTest::newRow("no form named, nconf: the checklist") << "" << true << QStringList{"confirm TNConfScr 1"};
        QTest::newRow("no form named, no nconf") << "" << false << QStringList{};
        // Only TNConfScr is registered, so a kind naming TRealConfirm or TRealConfirm2 opens
        // nothing and shows NotBuilt.
        QTest::newRow("older document, even with nconf") << "TRealConfirm" << true << QStringList{};
        QTest::newRow("factory foundation document") << "TRealConfirm2" << false << QStringList{};
    }
    void confirmationNotBuilt()
    {
        QFETCH(QString, named);
        QFETCH(bool, nconf);
        QFETCH(QStringList, calls);
        m_settings.nconf = nconf;
        ScriptedUi ui;
        ui.install();
        storeOne(QStringLiteral("홍"));
        contracts().cancel();
        Recorder recorder;
        recorder.install({QStringLiteral("TNConfScr")});  // the program's only confirmation form
        EditorDescription kind = *ContractKind(QStringLiteral("TAptScr1"));
        // The kind is copied so its confirmation choice can be replaced without touching the
        // registered kinds. nullptr means the kind names no form.
        kind.confirmationForm = nullptr;
        if (!named.isEmpty())
            kind.confirmationForm = [named](const FieldReader &, bool) { return named; };
        // The stored row is opened by hand, as openStored does, but with the changed kind.
        Shared().EditExisting = true;
        QVERIFY(contracts().locate(1) && contracts().edit());
        TableRow row(contracts());
        ContractEditor editor(kind, row, m_settings);
        editor.show();
        // The button is enabled even when the form turns out to be missing; the missing form is
        // reported only on click.
        QVERIFY(editor.buttonEnabled(QStringLiteral("CreRealConfirm")));
        editor.confirmationClicked();
        QCOMPARE(recorder.calls, calls);
        // NotBuilt is shown exactly when nothing was opened.
        QCOMPARE(ui.sawText(NotBuilt), calls.isEmpty());
    }

    void keyboardRoute()
    {
        m_settings.numeric = true;
        Session s = openNew();
        // The route runs through the numeric area pair after clcategory while numeric is on. The
        // text editor below runs through LandAreaX instead.
        QCOMPARE(s->neighbour(QStringLiteral("Address"), true), QStringLiteral("dongnum"));
        QCOMPARE(s->neighbour(QStringLiteral("clcategory"), true), QStringLiteral("LandArea"));
        QCOMPARE(s->neighbour(QStringLiteral("LandArea"), true), QStringLiteral("LandPy"));
        QCOMPARE(s->neighbour(QStringLiteral("MwPayDate2"), true), QStringLiteral("SurpDate"));
        QCOMPARE(s->neighbour(QStringLiteral("SurpDate"), true), QStringLiteral("DlvDate"));
        QCOMPARE(s->neighbour(QStringLiteral("spccont"), true), QStringLiteral("saleaddr"));
        QCOMPARE(s->neighbour(QStringLiteral("saleaddr"), false), QStringLiteral("spccont"));
        // The arrow results for Address differ by the second argument: true is ignored, false
        // moves on.
        QCOMPARE(s->arrowPressed(QStringLiteral("Address"), true).move, ContractEditor::KeyResult::Ignore);
        QCOMPARE(s->arrowPressed(QStringLiteral("Address"), false).move, ContractEditor::KeyResult::Next);
        QCOMPARE(s->arrowPressed(QStringLiteral("spccont"), true).move, ContractEditor::KeyResult::Ignore);
        m_settings.numeric = false;
        Session text = openNew();
        QCOMPARE(text->neighbour(QStringLiteral("clcategory"), true), QStringLiteral("LandAreaX"));
    }

    void memoEnterRule()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TAptScr4"));
        // With the same third argument of 7, a second argument of 6 moves the focus to ContDate. 2
        // stays and shows the arrow-key message, and 2 with 5 answers NewLine.
        ContractEditor::KeyResult r = s->enterPressed(QStringLiteral("spccont"), 6, 7);
        QCOMPARE(r.move, ContractEditor::KeyResult::Focus);
        QCOMPARE(r.target, QStringLiteral("ContDate"));
        r = s->enterPressed(QStringLiteral("spccont"), 2, 7);
        QCOMPARE(r.move, ContractEditor::KeyResult::Stay);
        QVERIFY(ui.sawText(QStringLiteral("이동(수정)을 할때는 방향키를 사용하십시요. !!!")));
        QCOMPARE(s->enterPressed(QStringLiteral("spccont"), 2, 5).move, ContractEditor::KeyResult::NewLine);
    }

    void expirationFollowsTheContractDate()
    {
        ScriptedUi ui;
        ui.install();
        Session s = openNew(QStringLiteral("TAptScr2"));
        s->typed(QStringLiteral("ContDate"), QStringLiteral("2001/01/31"));
        s->typed(QStringLiteral("HireTerm"), QStringLiteral("1"));
        s->saveClicked();
        // QDate::addMonths clamps the day, so 31 January plus one month gives 28 February 2001.
        QCOMPARE(storedValue(1, QStringLiteral("Expiration")).toDate(), QDate(2001, 2, 28));
        s->typed(QStringLiteral("ContDate"), QStringLiteral("    /  /  "));
        s->saveClicked();
        // Blanking the contract date and saving clears the stored expiration.
        QVERIFY(!storedValue(1, QStringLiteral("Expiration")).toDate().isValid());
    }
};

// QTEST_MAIN makes the application object the editors and the signal spies run under.
QTEST_MAIN(TestContractEditor)
#include "tst_contracteditor.moc"
