// The checklist's flows on a real data folder: prefill and refresh from a contract row of each
// family, the one save routine, the unsaved-changes question before closing and printing, the
// print order and the paste of the stored record.
#include "common/sharedstate.h"
#include "common/ui.h"
#include "confirm/checklistprefill.h"
#include "confirm/checklistsession.h"
#include "data/datamodule.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDate>
#include <QtTest>

namespace {
// A contract row of a family table, posted; answers its Recno.
int addContract(Database &db, const QString &table, const QVariantMap &values)
{
    // Opens the family table, appends a row, sets each given column and posts it. A column that
    // cannot be set only logs a warning. Failing to open, append or post returns -1, which the
    // callers' recno > 0 checks catch.
    DataTable t(db, table);
    if (!t.open() || !t.append())
        return -1;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (!t.setValue(it.key(), it.value()))
            qWarning() << "cannot set" << it.key() << t.errorText();
    if (!t.post()) {
        qWarning() << t.errorText();
        return -1;
    }
    return t.recno();
}

// Reads one value with a bound query; the tests use it to look at what the session left in the
// database.
QVariant stored(Database &db, const QString &sql, const QVariantList &values)
{
    return db.scalar(sql, values);
}

// These are the parties and contract date every contract row starts with. Prefill copies them into
// labelled owner lines such as F012 and F024 and into plain party fields such as F248 and F251.
const QVariantMap seller{{"Salename", "김매도"}, {"Saleid", "600101-1234567"}, {"Saleaddr", "서울 종로구 매도길 1"},
                         {"Saletel", "02-111-2222"}, {"Purchname", "이매수"}, {"Purchid", "700202-2345678"},
                         {"Purchaddr", "부산 해운대구 매수로 2"}, {"Purchtel", "051-333-4444"},
                         {"Contdate", QDate(2024, 3, 5)}};

// base is taken by value, so the shared seller map is never changed. Keys in more replace those in
// base, as pasteBringsTheStoredRecord does to give contract b another Salename.
QVariantMap with(QVariantMap base, const QVariantMap &more)
{
    for (auto it = more.constBegin(); it != more.constEnd(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
}  // namespace

// Each test runs on a fresh office fixture with a ScriptedUi installed. Every question the session
// asks is therefore answered from m_ui->answers or by its default, and is recorded in m_ui->shown.
class TestChecklistSession : public QObject
{
    Q_OBJECT
    std::unique_ptr<OfficeFixture> m_office;
    // Points at the fixture's data module, so cleanup clears it before the fixture is destroyed.
    TDM *m_dm = nullptr;
    std::unique_ptr<ScriptedUi> m_ui;

    Database &db() { return m_dm->database(); }

private slots:
    // Runs before each test. The info settings made here are what each session reads when it
    // opens; confirmnum 2 is the copy count that print sets when no prompt is shown.
    void init()
    {
        m_office = std::make_unique<OfficeFixture>();
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        m_dm = &m_office->dm();
        // The office shows its saved message and asks for no copies.
        QVERIFY(db().exec(QStringLiteral("UPDATE info SET msgdisp = 1, sheetpop = 0, confirmnum = 2")));
        m_ui = std::make_unique<ScriptedUi>();
        m_ui->install();
    }
    // Tears down in the reverse of init's order: the UI first, then the data module pointer, and
    // the fixture last.
    void cleanup()
    {
        m_ui.reset();
        m_dm = nullptr;
        m_office.reset();
    }

    // One contract per family table. numeric chooses whether areas come from number columns
    // (Landarea, Landpy, Buildpy, Area, Pyung) or from the text columns Temp2 to Temp5. expected
    // lists only the fields each row checks.
    void prefillByFamily_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariantMap>("contract");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<QVariantMap>("expected");

        // Landarea 84.5 and Landpy 25.56 give F309 '84.5㎡(25.56평)', and Buildpy 32.0 gives F311
        // '32평형'. Dongnum ' 101 ' is trimmed to '101동' and Honum adds '202호', in both F001 and
        // F008.
        QTest::newRow("apartment, numeric areas")
            << "contract"
            << with(seller, {{"ContName", "1"}, {"Offerkind", "아파트"}, {"Address", "서울 강남구 대치동 1"},
                             {"Dongnum", " 101 "}, {"Honum", "202"}, {"Landarea", 84.5}, {"Landpy", 25.56},
                             {"Buildpy", 32.0}, {"Clcategory", "대"}, {"Structure", "철근콘크리트"}, {"Use", "주거용"}})
            << true
            << QVariantMap{{"F001", "서울 강남구 대치동 1 101동 202호"}, {"F008", "서울 강남구 대치동 1 101동 202호"},
                           {"F309", "84.5㎡(25.56평)"}, {"F311", "32평형"}, {"F011", "대"}, {"F006", "철근콘크리트"},
                           {"F007", "주거용"}, {"F012", "성명: 김매도"}, {"F018", "성명: 김매도"},
                           {"F013", "주민등록번호: 600101-1234567"}, {"F019", "주민등록번호: 600101-1234567"},
                           {"F024", "주소: 서울 종로구 매도길 1"}, {"F027", "주소: 서울 종로구 매도길 1"},
                           {"F249", "600101-1234567"}, {"F253", "700202-2345678"}, {"F247", "이매수"},
                           {"F248", "서울 종로구 매도길 1"}, {"F250", "02-111-2222"}, {"F251", "김매도"},
                           {"F252", "부산 해운대구 매수로 2"}, {"F254", "051-333-4444"}, {"F255", "이매수"},
                           {"Contdate", "2024/03/05"}};
        // Temp3 '100' gives F309 '100㎡' and Temp4 '30' gives F311 '30평', while Landarea 999 is
        // ignored. A block without a unit number leaves '3동 ' with its trailing space.
        QTest::newRow("house, area texts, block only")
            << "contract"
            << with(seller, {{"ContName", "1"}, {"Offerkind", "단독주택"}, {"Address", "수원시 팔달구 2"}, {"Dongnum", "3"},
                             {"Temp3", "100"}, {"Temp4", "30"}, {"Landarea", 999.0}})
            << false << QVariantMap{{"F001", "수원시 팔달구 2 3동 "}, {"F309", "100㎡"}, {"F311", "30평"}};
        // Only the pyeong figure is present, so F309 is '25.56평' with no ㎡ part, and with no
        // building area F311 stays empty.
        QTest::newRow("apartment, pyeong alone")
            << "contract" << with(seller, {{"ContName", "1"}, {"Offerkind", "아파트"}, {"Address", "가"}, {"Landpy", 25.56}})
            << true << QVariantMap{{"F001", "가"}, {"F309", "25.56평"}, {"F311", ""}};
        // Land takes Area and Pyung into F309 and LCategory into F011. The id fields F249 and F253
        // stay empty even though the seller map carries ids.
        QTest::newRow("land")
            << "land"
            << with(seller, {{"ContName", "9"}, {"Address", "양평군 1-2"}, {"LCategory", "전"}, {"Area", 330.0}, {"Pyung", 99.83}})
            << true
            << QVariantMap{{"F001", "양평군 1-2"}, {"F008", "양평군 1-2"}, {"F309", "330㎡(99.83평)"}, {"F311", ""},
                           {"F011", "전"}, {"F249", ""}, {"F253", ""}, {"F018", "성명: 김매도"},
                           {"F255", "이매수"}, {"Contdate", "2024/03/05"}};
        // A store's Pyung fills F311, not F309.
        QTest::newRow("store, pyeong alone")
            << "store" << with(seller, {{"ContName", "7"}, {"Address", "상가 101호"}, {"Pyung", 25.56}})
            << true << QVariantMap{{"F001", "상가 101호"}, {"F311", "25.56평"}, {"F309", ""}};
        // For a shop lease the text columns swap roles compared with the house row: Temp2 '12'
        // fills F309 in 평 and Temp5 '40.5' fills F311 in ㎡.
        QTest::newRow("shop lease, area texts")
            << "stlease"
            << with(seller, {{"ContName", "A"}, {"Address", "점포 1층"}, {"Dongnum", "5"}, {"Temp2", "12"},
                             {"Temp5", "40.5"}, {"Clcategory", "대"}, {"Structure", "조적"}, {"Use", "근린생활"}})
            << false
            << QVariantMap{{"F001", "점포 1층"}, {"F309", "12평"}, {"F311", "40.5㎡"}, {"F006", "조적"},
                           {"F007", "근린생활"}, {"F011", "대"}};
        // Dong and unit numbers are added to F001 only; F008 keeps the bare address and F249 stays
        // empty.
        QTest::newRow("pre-sale transfer")
            << "transfer" << with(seller, {{"ContName", "2"}, {"Address", "분양 아파트"}, {"Dongnum", "105"}, {"Honum", "1203"}})
            << true << QVariantMap{{"F001", "분양 아파트 105동 1203호"}, {"F008", "분양 아파트"}, {"F309", ""}, {"F249", ""}};
        QTest::newRow("right transfer")
            << "rightmv" << with(seller, {{"ContName", "4"}, {"Address", "권리 주소"}})
            << true << QVariantMap{{"F001", "권리 주소"}, {"F008", "권리 주소"}, {"F251", "김매도"}};
        // Address1 is not used, so both location fields stay empty while the owner lines still
        // fill.
        QTest::newRow("exchange has no location")
            << "exch" << with(seller, {{"ContName", "3"}, {"Address1", "교환 주소"}})
            << true << QVariantMap{{"F001", ""}, {"F008", ""}, {"F012", "성명: 김매도"}};
        QTest::newRow("succession")
            << "success" << with(seller, {{"ContName", "5"}, {"Address", "승계 주소"}})
            << true << QVariantMap{{"F001", "승계 주소"}, {"F248", "서울 종로구 매도길 1"}};
        // Target, not the client's Address, becomes the location.
        QTest::newRow("consulting takes its target")
            << "consult" << with(seller, {{"ContName", "6"}, {"Address", "의뢰인 주소"}, {"Target", "상담 대상 주소"}})
            << true << QVariantMap{{"F001", "상담 대상 주소"}, {"F008", "상담 대상 주소"}};
    }
    // Builds the contract row, opens a new session on it and compares each expected field through
    // text(), so Contdate is checked in its shown form with slashes.
    void prefillByFamily()
    {
        QFETCH(QString, table);
        QFETCH(QVariantMap, contract);
        QFETCH(bool, numeric);
        QFETCH(QVariantMap, expected);
        const int recno = addContract(db(), table, contract);
        QVERIFY(recno > 0);
        ChecklistSession session(db(), table, recno, contract.value("ContName").toString());
        QVERIFY2(session.open(), qPrintable(session.errorText()));
        QVERIFY(session.isNew());
        // The settings are read at opening; the area mode is set here, then the row is refilled.
        ChecklistSettings s = session.settings();
        s.numericAreas = numeric;
        session.setSettings(s);
        session.discard();
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
            QCOMPARE(session.text(it.key()), it.value().toString());
        // Nothing is stored until the save.
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), 0);
    }

    // Saving a new checklist stores the Nconf row, shows the saved message and marks the
    // contract's Temp column Y. When the contract changes and the checklist is opened again, the
    // seller address F248 and location F001 are refreshed from it, the owner line F027 and the
    // user's F004 are kept, and the refresh is written to Nconf at once.
    void existingChecklistIsRefreshedAndPosted()
    {
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}, {"Address", "옛 주소"}}));
        {
            // The inner scope ends this session before the second one opens the same row.
            ChecklistSession first(db(), "contract", recno, "1");
            QVERIFY(first.open());
            QVERIFY(first.setValue("F004", "남향"));
            QVERIFY(first.save());
            QVERIFY(m_ui->sawText(ChecklistText::saved()));
        }
        QCOMPARE(stored(db(), "SELECT Temp FROM contract WHERE Recno = ?", {recno}).toString(), QStringLiteral("Y"));
        QVERIFY(db().exec("UPDATE contract SET Saleaddr = '새 매도 주소', Address = '새 주소' WHERE Recno = ?", {recno}));
        ChecklistSession again(db(), "contract", recno, "1");
        QVERIFY(again.open());
        QVERIFY(!again.isNew());
        QVERIFY(!again.isEditing());  // refreshed and posted at once
        QCOMPARE(again.text("F248"), QStringLiteral("새 매도 주소"));
        QCOMPARE(again.text("F001"), QStringLiteral("새 주소"));
        QCOMPARE(again.text("F027"), QStringLiteral("주소: 서울 종로구 매도길 1"));
        QCOMPARE(again.text("F004"), QStringLiteral("남향"));
        QCOMPARE(stored(db(), "SELECT F248 FROM Nconf WHERE Recno = ? AND ContName = '1'", {recno}).toString(),
                 QStringLiteral("새 매도 주소"));
    }

    // The succession family is not refreshed on reopening: F001 and F248 keep what was saved even
    // though the contract row has changed.
    void notRefreshedFamilyKeepsItsTexts()
    {
        const int recno = addContract(db(), "success", with(seller, {{"ContName", "5"}, {"Address", "처음"}}));
        {
            ChecklistSession s(db(), "success", recno, "5");
            QVERIFY(s.open());
            QVERIFY(s.save());
        }
        QVERIFY(db().exec("UPDATE success SET Address = '나중', Saleaddr = '나중 주소' WHERE Recno = ?", {recno}));
        ChecklistSession s(db(), "success", recno, "5");
        QVERIFY(s.open());
        QCOMPARE(s.text("F001"), QStringLiteral("처음"));
        QCOMPARE(s.text("F248"), QStringLiteral("서울 종로구 매도길 1"));
    }

    // The row decides, not the contract's flag.
    void existenceIsTheRow()
    {
        // A Temp of Y without an Nconf row still opens as new.
        const int flagged = addContract(db(), "contract", with(seller, {{"ContName", "1"}, {"Temp", "Y"}}));
        ChecklistSession a(db(), "contract", flagged, "1");
        QVERIFY(a.open());
        QVERIFY(a.isNew());

        // An Nconf row with Temp cleared opens as existing with its stored F004, and opening adds
        // no second row.
        const int unflagged = addContract(db(), "land", with(seller, {{"ContName", "9"}, {"Address", "땅"}}));
        QVERIFY(db().exec("INSERT INTO Nconf (Recno, ContName, F004) VALUES (?, '9', '동향')", {unflagged}));
        QVERIFY(db().exec("UPDATE land SET Temp = '' WHERE Recno = ?", {unflagged}));
        ChecklistSession b(db(), "land", unflagged, "9");
        QVERIFY(b.open());
        QVERIFY(!b.isNew());
        QCOMPARE(b.text("F004"), QStringLiteral("동향"));
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), 1);
    }

    // Saving fills Recno and ContName on the new Nconf row even when the session was given no
    // code. For stlease the code written is A, the same code the shop lease row uses in the
    // prefill data. A second save with no edit pending returns false.
    void saveGivesTheRowItsKey()
    {
        // A contract row whose code was never written still gets a checklist it can find.
        const int recno = addContract(db(), "stlease", with(seller, {{"Address", "점포"}}));
        ChecklistSession s(db(), "stlease", recno, QString());
        QVERIFY(s.open());
        QVERIFY(s.setValue("F035", 60.5));
        QVERIFY(s.setValue("F109", 1));
        QVERIFY(s.save());
        QCOMPARE(stored(db(), "SELECT ContName FROM Nconf WHERE Recno = ?", {recno}).toString(), QStringLiteral("A"));
        QCOMPARE(stored(db(), "SELECT F035 FROM Nconf WHERE Recno = ?", {recno}).toDouble(), 60.5);
        QCOMPARE(stored(db(), "SELECT F109 FROM Nconf WHERE Recno = ?", {recno}).toInt(), 1);
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf WHERE Recno IS NULL OR ContName IS NULL", {}).toInt(), 0);
        QVERIFY(!s.save());  // nothing being edited: nothing to save
    }

    // With msgdisp 0 the save shows nothing at all, so shown stays empty.
    void savedMessageFollowsMsgdisp()
    {
        QVERIFY(db().exec("UPDATE info SET msgdisp = 0"));
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}}));
        ChecklistSession s(db(), "contract", recno, "1");
        QVERIFY(s.open());
        QVERIFY(s.save());
        QVERIFY(m_ui->shown.isEmpty());
    }

    // Each row gives the answer to the unsaved-changes question, whether the session may then
    // close, and how many Nconf rows exist afterwards.
    void closeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("yes saves") << "yes" << true << 1;
        QTest::newRow("no drops") << "no" << true << 0;
        QTest::newRow("cancel stays") << "cancel" << false << 0;
    }
    // The question is shown as yesnocancel with the caption 저장. Yes saves and closes, No closes
    // without storing, and Cancel keeps the session open with the unsaved F005.
    void closeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        QFETCH(int, rowsAfter);
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}}));
        ChecklistSession s(db(), "contract", recno, "1");
        QVERIFY(s.open());
        s.setValue("F005", "1995");
        m_ui->answers = {answer};
        QCOMPARE(s.confirmClose(), closes);
        QVERIFY(m_ui->shown.contains(QStringLiteral("yesnocancel|저장|") + ChecklistText::saveQuestion()));
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), rowsAfter);
        if (!closes)
            QCOMPARE(s.text("F005"), QStringLiteral("1995"));
    }

    // A trigger makes every insert into Nconf abort with 'disk full'. The failed save must then
    // keep the session editing with its values, refuse to close, and stop printing before any
    // page.
    void failedSaveKeepsEverything()
    {
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}}));
        QVERIFY(db().exec("CREATE TRIGGER refuse BEFORE INSERT ON Nconf BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        ChecklistSession s(db(), "contract", recno, "1");
        QVERIFY(s.open());
        s.setValue("F005", "1995");
        int pages = 0;
        // Counts page callbacks; returning true reports the page as printed.
        s.setPagePrinter([&](int) { ++pages; return true; });

        m_ui->answers = {"yes"};
        QVERIFY(!s.confirmClose());
        // The failure says why beside the old words.
        QCOMPARE(m_ui->shown.filter(QStringLiteral("error|reredi|저장실패 !!!\n\n자료를 저장하지 못했습니다. (disk full)")).size(), 1);
        QVERIFY(s.isEditing());
        QCOMPARE(s.text("F005"), QStringLiteral("1995"));

        // Print asks about the unsaved checklist first, and Yes tries the same failing save, so no
        // page is sent and no printing message appears.
        m_ui->answers = {"yes"};
        QVERIFY(s.print(false, 0).isEmpty());
        QCOMPARE(pages, 0);
        QVERIFY(!m_ui->texts().contains(ChecklistText::printing(1)));
        // Neither the Nconf row nor the contract's Temp flag was written.
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), 0);
        QCOMPARE(stored(db(), "SELECT Temp FROM contract WHERE Recno = ?", {recno}).toString(), QString());
    }

    // With currentOnly false, pages 1 to 3 print whatever the tab. With currentOnly true, tab 1
    // prints page 2, tab 0 prints page 1 (as in printQuestionAndCopies), and tab 3, the
    // instruction tab, prints nothing.
    void printOrder_data()
    {
        QTest::addColumn<bool>("currentOnly");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QList<int>>("pages");
        QTest::newRow("all pages") << false << 3 << QList<int>{1, 2, 3};
        QTest::newRow("page 2 only") << true << 1 << QList<int>{2};
        QTest::newRow("instruction tab prints nothing") << true << 3 << QList<int>{};
    }
    void printOrder()
    {
        QFETCH(bool, currentOnly);
        QFETCH(int, tab);
        QFETCH(QList<int>, pages);
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}}));
        ChecklistSession s(db(), "contract", recno, "1");
        QVERIFY(s.open());
        // Saved first, so print has no unsaved question to ask.
        QVERIFY(s.save());
        QList<int> sent;
        QStringList messages;
        s.setPagePrinter([&](int page) {
            sent << page;
            return true;
        });
        // Preset to 9 to show that print sets the copies itself: with sheetpop 0 it takes
        // confirmnum, which is 2.
        Shared().PrintCopies = 9;
        // The last argument collects each page's printing message, and these must match the pages
        // sent, one per page and in order.
        QCOMPARE(s.print(currentOnly, tab, false, [&](const QString &m) { messages << m; }), pages);
        QCOMPARE(sent, pages);
        QCOMPARE(Shared().PrintCopies, 2);  // confirmnum
        QStringList expected;
        for (int p : pages)
            expected << ChecklistText::printing(p);
        QCOMPARE(messages, expected);
    }

    // With sheetpop 1, print first asks about the unsaved new checklist and then asks for the
    // number of copies.
    void printQuestionAndCopies()
    {
        QVERIFY(db().exec("UPDATE info SET sheetpop = 1"));
        const int recno = addContract(db(), "contract", with(seller, {{"ContName", "1"}}));
        ChecklistSession s(db(), "contract", recno, "1");
        QVERIFY(s.open());
        QList<int> sent;
        s.setPagePrinter([&](int page) { sent << page; return true; });
        // No drops the new checklist, then the copies prompt is declined: nothing prints.
        m_ui->answers = {"no", "cancel"};
        QVERIFY(s.print(false, 0).isEmpty());
        QVERIFY(sent.isEmpty());
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), 0);
        // The new checklist starts again from its prefill; Yes saves it, 3 copies.
        QVERIFY(s.isNew());
        m_ui->answers = {"yes", "3"};
        QCOMPARE(s.print(true, 0), QList<int>{1});
        // The answer 3 becomes the copy count in place of confirmnum.
        QCOMPARE(Shared().PrintCopies, 3);
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf", {}).toInt(), 1);
    }

    // Checklist a is saved with save(true). Checklist b, still new, then pastes what that save
    // left, after a yes/no question with the caption 확인설명서 내용복사.
    void pasteBringsTheStoredRecord()
    {
        const int a = addContract(db(), "contract", with(seller, {{"ContName", "1"}, {"Address", "A 주소"}}));
        const int b = addContract(db(), "contract", with(seller, {{"ContName", "1"}, {"Address", "B 주소"}, {"Salename", "박매도"}}));
        {
            ChecklistSession s(db(), "contract", a, "1");
            QVERIFY(s.open());
            s.setValue("F004", "남동향");
            s.setValue("F201", 3.5);
            s.setValue("F035", 59.99);
            s.setValue("F111", 3);
            s.setValue("F300", 1);
            s.setValue("F256", "홍길동\n메모 둘째 줄");
            QVERIFY(s.save(true));
        }
        ChecklistSession s(db(), "contract", b, "1");
        QVERIFY(s.open());
        m_ui->answers = {"no"};
        // No leaves b untouched, and paste returns false.
        QVERIFY(!s.paste());
        QCOMPARE(s.text("F004"), QString());
        m_ui->answers = {"yes"};
        // Yes copies the pasted keys: F004, the numbers with their fractions, the codes and the
        // multi-line memo. F109, never set on a, comes back 0.
        QVERIFY(s.paste());
        QVERIFY(m_ui->shown.contains(QStringLiteral("yesno|확인설명서 내용복사|") + ChecklistText::pasteQuestion()));
        QCOMPARE(s.text("F004"), QStringLiteral("남동향"));
        QCOMPARE(s.value("F201").toDouble(), 3.5);
        QCOMPARE(s.value("F035").toDouble(), 59.99);
        QCOMPARE(s.value("F111").toInt(), 3);
        QCOMPARE(s.value("F300").toInt(), 1);
        QCOMPARE(s.value("F109").toInt(), 0);
        QCOMPARE(s.text("F256"), QStringLiteral("홍길동\n메모 둘째 줄"));
        QCOMPARE(s.text("F012"), QStringLiteral("성명: 박매도"));  // owner lines stay
        QCOMPARE(s.text("F001"), QStringLiteral("B 주소"));        // not in the record
        // Paste only changes the session: it is left editing, and nothing is stored for b until a
        // save.
        QVERIFY(s.isEditing());
        QCOMPARE(stored(db(), "SELECT COUNT(*) FROM Nconf WHERE Recno = ?", {b}).toInt(), 0);
    }

    // CheckGlyph maps check settings 1, 2 and 3 to their own marks, while 0 and 7 both fall back
    // to ■.
    void glyphByCheckSetting_data()
    {
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("1") << 1 << "√";
        QTest::newRow("2") << 2 << "◆";
        QTest::newRow("3") << 3 << "★";
        QTest::newRow("0") << 0 << "■";
        QTest::newRow("7") << 7 << "■";
    }
    void glyphByCheckSetting()
    {
        QFETCH(int, check);
        QFETCH(QString, glyph);
        QCOMPARE(CheckGlyph(check), glyph);
    }
};

QTEST_MAIN(TestChecklistSession)
#include "tst_checklistsession.moc"
