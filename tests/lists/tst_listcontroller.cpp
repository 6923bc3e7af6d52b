// The list engine on the contract list: orders and title clicks, "NO" numbers, "이동" and
// "원위치", navigation and the enabled controls, due dates and joint rows, delete with its
// cascade, the memo, new / modify, the content save and paging.
#include "lists/contractsearch.h"
#include "lists/listcontroller.h"
#include "lists/orderpositions.h"
#include "listfixture.h"

namespace {
// Five contracts with ties in date, seller and unit number.
void seedFive(DataTable &t)
{
    const struct { const char *date, *seller, *ho; } rows[] = {
        {"2024-03-01", "김철수", "101"}, {"2024-01-15", "박영희", "203"}, {"2024-03-01", "김철수", "102"},
        {"2024-02-10", "이민호", "101"}, {"2024-01-15", "가나다", "305"}};
    for (const auto &r : rows)
        addContract(t, {{QStringLiteral("Contdate"), QString::fromLatin1(r.date)},
                        {QStringLiteral("Salename"), QString::fromUtf8(r.seller)},
                        {QStringLiteral("Honum"), QString::fromLatin1(r.ho)}});
}

// Members are built in the order they are declared, so log exists before sink and ui take its
// address, and office and sink exist before controller is handed office.contract(), office.info()
// and sink; moving controller above them would give it references to unbuilt members.
struct ListFixture
{
    Office office;
    // Collects what the sink and ui report, such as "ask …", "open <form> #<Recno>", "choose …"
    // and "message …", so each test can compare the whole exchange with one list.
    QStringList log;
    RecordingSink sink{&log};
    LoggingUi ui{&log};
    ListController controller{ContractListDescription(), office.contract(), office.info(), sink};
    // Installed in the constructor so that any question or message the controller raises in a test
    // lands in log and takes its reply from ui.answers.
    ListFixture() { ui.install(); }
    // Opens the list the way the program does: the table is placed on a row first, then the
    // controller is created and only then activated. Every test calls this after seeding rows, so
    // the list reads the seeded data.
    void open()
    {
        office.contract().first();  // the data module opens the table on its first row
        controller.create();
        controller.activate();
    }
};

// Maps a field name to its grid column through the list description, then asks the model for that
// cell's data in the given role; an invalid QVariant means the model sets nothing for that role.
QVariant cell(ListController &c, int row, const QString &field, int role)
{
    return c.model().data(c.model().index(row, c.description().columnOf(field)), role);
}
}  // namespace

class TestListController : public QObject
{
    Q_OBJECT
private slots:
    // Each test opens a real database through Office; without the test server the whole case is
    // skipped rather than failed.
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    void defaultOrderAndNumbers()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // With no title click yet, the list runs in idx2, the descending contract-date order.
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx2"));
        // Traced: 2024-03-01 holds Recnos 1 and 3, giving 3 then 1; 2024-02-10 is Recno 4;
        // 2024-01-15 holds 2 and 5, giving 5 then 2.
        QCOMPARE(shownRecnos(f.controller), (QList<int>{3, 1, 4, 5, 2}));  // newest first, ties newest Recno first
        // The "Count" column numbers rows by position in the shown order, 1 to 5, not by Recno.
        for (int r = 0; r < 5; ++r)
            QCOMPARE(cell(f.controller, r, QStringLiteral("Count"), Qt::DisplayRole).toString(), QString::number(r + 1));
        // The stored ISO date 2024-03-01 is shown with slashes.
        QCOMPARE(cell(f.controller, 0, QStringLiteral("Contdate"), Qt::DisplayRole).toString(), QStringLiteral("2024/03/01"));
    }

    void titleClick_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("order");
        // Rows of the generated grid leave this empty and check only the index name; the named
        // rows below also pin the shown order.
        QTest::addColumn<QList<int>>("recnos");  // empty: not checked
        const char *fields[] = {"Contdate", "Offerkind", "Contkind", "Salename", "Purchname",
                                "Mwpaydate1", "Mwpaydate2", "Surpdate", "Dongnum", "Honum"};
        // Field i with choice c selects idx(2i+1+c): for example Contdate (i = 0) gives idx1
        // ascending and idx2 descending, Honum (i = 9) gives idx19 and idx20. The field list order
        // therefore must match the index numbering.
        for (int i = 0; i < 10; ++i)
            for (int choice = 0; choice < 2; ++choice)
                QTest::addRow("%s %d", fields[i], choice) << QString::fromLatin1(fields[i]) << choice
                                                         << QStringLiteral("idx%1").arg(2 * i + 1 + choice) << QList<int>{};
        // Ascending dates: 2024-01-15 holds Recnos 2 and 5, then 2024-02-10 is 4, then 2024-03-01
        // holds 1 and 3; ties run by ascending Recno.
        QTest::newRow("dates ascending, ties by Recno") << "Contdate" << 0 << "idx1" << QList<int>{2, 5, 4, 1, 3};
        // 가나다 (5), 김철수 (1 and 3, ascending Recno), 박영희 (2), 이민호 (4).
        QTest::newRow("seller ascending") << "Salename" << 0 << "idx7" << QList<int>{5, 1, 3, 2, 4};
        // Descending reverses both the names and the tie: 이민호 (4), 박영희 (2), 김철수 (3 then 1), 가나다
        // (5).
        QTest::newRow("seller descending") << "Salename" << 1 << "idx8" << QList<int>{4, 2, 3, 1, 5};
        // Units 101 (Recnos 1 and 4), 102 (3), 203 (2), 305 (5); descending gives the reverse, 5,
        // 2, 3, 4, 1.
        QTest::newRow("unit ascending") << "Honum" << 0 << "idx19" << QList<int>{1, 4, 3, 2, 5};
        QTest::newRow("unit descending") << "Honum" << 1 << "idx20" << QList<int>{5, 2, 3, 4, 1};
    }
    void titleClick()
    {
        QFETCH(QString, field);
        QFETCH(int, choice);
        QFETCH(QString, order);
        QFETCH(QList<int>, recnos);
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // Moving to the last row (Recno 2 in idx2) makes sure the kept row is not just the first
        // row of the new order by chance.
        f.office.contract().last();
        const int current = f.office.contract().recno();
        // The sort choice is set before the click; it decides between the ascending and descending
        // index of the clicked column.
        f.controller.setSortChoice(choice);
        f.controller.titleClicked(f.controller.description().columnOf(field));
        QCOMPARE(f.office.contract().order(), order);
        QCOMPARE(f.office.contract().recno(), current);  // the current row stays current
        // The grid's current row must point at the same record as the table, so the model has been
        // repositioned after the order change.
        QCOMPARE(f.controller.model().recordAt(f.controller.currentRow()).recno(), current);
        if (!recnos.isEmpty())
            QCOMPARE(shownRecnos(f.controller), recnos);
    }

    void titleClickIgnored()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        f.controller.titleClicked(0);  // "NO" has no order
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx2"));
        // While a search result is shown the titles do not sort.
        f.controller.openSearchDialog = [&] {
            f.office.contract().setFilter({Condition::startsWith(QStringLiteral("Salename"), QStringLiteral("김"))});
            Shared().SearchActive = true;
        };
        f.controller.searchClicked();
        QVERIFY(f.controller.searchShown());
        f.controller.titleClicked(f.controller.description().columnOf(QStringLiteral("Salename")));
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx2"));
        // Back on the full list they sort again.
        f.controller.searchClicked();
        f.controller.titleClicked(f.controller.description().columnOf(QStringLiteral("Salename")));
        // idx7 is the ascending seller order, so the sort choice starts at ascending when never
        // set.
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx7"));
    }

    void goTo_data()
    {
        // Item numbers match the field positions of the title list: 0 is Contdate, 3 is Salename,
        // 9 is Honum, and -1 means no column.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("recno");
        // Goes to the seller order idx7, where 박영희 is Recno 2.
        QTest::newRow("seller") << 3 << "박영희" << "idx7" << 2;
        // 김철수 is on Recnos 1 and 3; idx7 puts Recno 1 first, so that one becomes current.
        QTest::newRow("seller tie: first in order") << 3 << "김철수" << "idx7" << 1;
        // A date jump stays in the descending date order idx2, where 2024-01-15 holds Recnos 5 and
        // 2 with 5 first.
        QTest::newRow("date, newest Recno first") << 0 << "2024/01/15" << "idx2" << 5;
        QTest::newRow("date without leading zeros") << 0 << "2024/2/10" << "idx2" << 4;
        // With no match the order still switches but the current row stays on Recno 3, the row
        // that was current before.
        QTest::newRow("not a date: no match") << 0 << "2024/13/45" << "idx2" << 3;
        QTest::newRow("words in a date column") << 0 << "abc" << "idx2" << 3;
        QTest::newRow("no such unit") << 9 << "999" << "idx19" << 3;
        // Only a whole key matches: 박 alone finds nothing, so Recno 3 stays current.
        QTest::newRow("prefix is no key") << 3 << "박" << "idx7" << 3;
        // With no item the current order idx2 is kept and the text is read as a date, which lands
        // on Recno 4.
        QTest::newRow("no item: current order") << -1 << "2024/02/10" << "idx2" << 4;
        // The apostrophe is searched as a plain character; no seller has it, so the row stays on
        // Recno 3.
        QTest::newRow("quote matches itself") << 3 << "o'neil" << "idx7" << 3;
    }
    void goTo()
    {
        QFETCH(int, item);
        QFETCH(QString, text);
        QFETCH(QString, order);
        QFETCH(int, recno);
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // Recno 3 is the first row of idx2, and "원위치" (OrgPos) is off until a jump has been made.
        QCOMPARE(f.office.contract().recno(), 3);
        QVERIFY(!f.controller.isEnabled(QStringLiteral("OrgPos")));
        f.controller.goTo(item, text);
        QCOMPARE(f.office.contract().order(), order);
        QCOMPARE(f.office.contract().recno(), recno);
        QCOMPARE(f.controller.model().recordAt(f.controller.currentRow()).recno(), recno);
        // OrgPos turns on after any jump, matched or not, because the order may have changed
        // either way.
        QVERIFY(f.controller.isEnabled(QStringLiteral("OrgPos")));
        QVERIFY(f.log.isEmpty());  // no message, match or not

        // Going back restores both the order and the row remembered before the jump, and turns
        // OrgPos off again.
        f.controller.backToOrigin();
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx2"));
        QCOMPARE(f.office.contract().recno(), 3);
        QVERIFY(!f.controller.isEnabled(QStringLiteral("OrgPos")));
    }

    void originAfterTheRowIsGone()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        f.controller.rowChosen(2);  // Recno 4
        QCOMPARE(f.office.contract().recno(), 4);
        // Jumps in the seller order to 가나다, Recno 5, remembering idx2 and Recno 4 as the origin.
        f.controller.goTo(3, QStringLiteral("가나다"));
        QCOMPARE(f.office.contract().recno(), 5);
        // Another window deletes the remembered row.
        DataTable other(f.office.dm.database(), QStringLiteral("contract"));
        QVERIFY(other.open());
        QVERIFY(other.locate(4));
        QVERIFY(other.remove());
        // The remembered row no longer exists, so the controller falls back to the first row of
        // the restored order, Recno 3 at row 0.
        f.controller.backToOrigin();
        QCOMPARE(f.office.contract().order(), QStringLiteral("idx2"));
        QCOMPARE(f.office.contract().recno(), 3);  // the first row
        QCOMPARE(f.controller.currentRow(), 0);
    }

    void navigation()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // Row 4 of idx2 is Recno 2.
        f.controller.last();
        QCOMPARE(f.controller.currentRow(), 4);
        f.controller.next();  // already at the end: stays
        QCOMPARE(f.controller.currentRow(), 4);
        // Row 3 of idx2 is Recno 5, and the table follows the grid.
        f.controller.prior();
        QCOMPARE(f.controller.currentRow(), 3);
        QCOMPARE(f.office.contract().recno(), 5);
        f.controller.first();
        QCOMPARE(f.controller.currentRow(), 0);
        // Prior at the top stays on row 0, as next at the bottom stayed on row 4.
        f.controller.prior();
        QCOMPARE(f.controller.currentRow(), 0);
        f.controller.rowChosen(1);
        QCOMPARE(f.office.contract().recno(), 1);
        // Running past either end shows no message.
        QVERIFY(f.log.isEmpty());
    }

    void enabledControls()
    {
        ListFixture f;
        // Opened on an empty table, so only the controls that need no row are on.
        f.open();
        QVERIFY(Shared().ListEmpty);
        const QSet<QString> always{QStringLiteral("ExitCont"), QStringLiteral("Sort"), QStringLiteral("NewCont"),
                                   QStringLiteral("Chk1"), QStringLiteral("Chk2")};
        QCOMPARE(f.controller.enabledControls(), always);

        // Adding a row after open turns ListEmpty off and makes every row command and navigation
        // button available on the next query.
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2024-05-01")}});
        QVERIFY(!Shared().ListEmpty);
        const QSet<QString> rowControls{QStringLiteral("ModCont"), QStringLiteral("DelCont"), QStringLiteral("PrintCont"),
                                        QStringLiteral("FindCont"), QStringLiteral("Receipt"), QStringLiteral("Confirm"),
                                        QStringLiteral("First"), QStringLiteral("Prior"), QStringLiteral("Next"),
                                        QStringLiteral("Last"), QStringLiteral("FindMove"), QStringLiteral("UrgentMemo")};
        QCOMPARE(f.controller.enabledControls(), always + rowControls);

        // The arguments are the contract and checklist checks; with the contract check on SaveText
        // is enabled, with both off it is not.
        f.controller.setContentChecks(true, false);
        QVERIFY(f.controller.isEnabled(QStringLiteral("SaveText")));
        f.controller.setContentChecks(false, false);
        QVERIFY(!f.controller.isEnabled(QStringLiteral("SaveText")));

        // Forms that are not part of the program keep their buttons disabled.
        f.sink.missing = {QStringLiteral("TAptScr1"), QStringLiteral("TAptPrtScr1"), QStringLiteral("TReceiptScr"),
                          QStringLiteral("TRealConfirm"), QStringLiteral("TNConfScr"),
                          QStringLiteral("TContSelScr")};
        f.sink.checklistSaver = false;
        // Each button that would open a missing form or needs the checklist saver drops out;
        // DelCont, FindCont, navigation and the memo need none of them and stay on.
        const QSet<QString> gone{QStringLiteral("ModCont"), QStringLiteral("PrintCont"), QStringLiteral("Receipt"),
                                 QStringLiteral("Confirm"), QStringLiteral("NewCont"), QStringLiteral("Chk2")};
        QCOMPARE(f.controller.enabledControls(), (always + rowControls) - gone);
    }

    void searchState()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // The caption before any search, with its space, differs from the one left after a search
        // that found nothing.
        QCOMPARE(f.controller.findCaption(), QStringLiteral("검 색"));
        // A search that found nothing leaves the full list and the caption "검색".
        f.controller.openSearchDialog = [] { Shared().SearchActive = false; };
        f.controller.searchClicked();
        QVERIFY(!f.controller.searchShown());
        QCOMPARE(f.controller.findCaption(), QStringLiteral("검색"));

        f.controller.openSearchDialog = [&] {
            f.office.contract().setFilter({Condition::equal(QStringLiteral("Salename"), QStringLiteral("박영희"))});
            Shared().SearchActive = true;
        };
        f.controller.searchClicked();
        QVERIFY(f.controller.searchShown());
        // While a result is shown the find button offers the way back to the full list.
        QCOMPARE(f.controller.findCaption(), QStringLiteral("전체목록"));
        QCOMPARE(shownRecnos(f.controller), QList<int>{2});
        // New contracts are not offered while a search result is shown.
        QVERIFY(!f.controller.isEnabled(QStringLiteral("NewCont")));
        // The only row found is deleted: "전체목록" stays usable.
        f.ui.answers = {QStringLiteral("yes")};
        f.controller.deleteClicked();
        QCOMPARE(f.controller.model().rowCount(), 0);
        // With no rows left the find button stays on so the full list can be brought back, while
        // row commands such as ModCont go off.
        QVERIFY(f.controller.isEnabled(QStringLiteral("FindCont")));
        QVERIFY(!f.controller.isEnabled(QStringLiteral("ModCont")));
        // Clicking the find button again drops the filter, shows the four rows left and restores
        // the caption and NewCont.
        f.controller.searchClicked();
        QVERIFY(!f.controller.searchShown());
        QCOMPARE(f.controller.findCaption(), QStringLiteral("검색"));
        QVERIFY(!f.office.contract().isFiltered());
        QCOMPARE(f.controller.model().rowCount(), 4);
        QVERIFY(f.controller.isEnabled(QStringLiteral("NewCont")));
    }

    void searchPlacesTheFirstRowFound()
    {
        // The search leaves the table on no row; the list reads the rows found once and makes
        // the first of them current, wherever the table was before.
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // Moves the table to Recno 2 so the test can show the search places its own first row
        // rather than keeping this one.
        f.controller.last();
        SearchCriteria criteria;
        criteria.salename = QStringLiteral("김");
        // The real contract search runs in the hook with a seller criterion of 김.
        f.controller.openSearchDialog = [&] { QVERIFY(RunContractSearch(f.office.contract(), criteria, QDate(2024, 1, 1))); };
        f.controller.searchClicked();
        QVERIFY(f.controller.searchShown());
        const QList<int> found = shownRecnos(f.controller);
        QVERIFY(!found.isEmpty());
        // The first row found becomes current both in the grid and in the table, and row commands
        // such as DelCont are on.
        QCOMPARE(f.controller.currentRow(), 0);
        QCOMPARE(f.office.contract().recno(), found.first());
        QVERIFY(f.office.contract().text(QStringLiteral("Salename")).startsWith(QStringLiteral("김")));
        QVERIFY(f.controller.isEnabled(QStringLiteral("DelCont")));
    }

    void emptyListCommandsDoNothing()
    {
        ListFixture f;
        f.open();
        // Every command is tried on an empty list; none may ask, open a form, open the memo panel
        // or leave the table out of Browse.
        f.controller.modifyClicked();
        f.controller.deleteClicked();
        f.controller.printClicked();
        f.controller.receiptClicked();
        f.controller.confirmClicked();
        f.controller.goTo(3, QStringLiteral("x"));
        f.controller.openMemo();
        QVERIFY(f.log.isEmpty());
        QVERIFY(!f.controller.memoPanelOpen());
        QCOMPARE(f.office.contract().state(), DataTable::Browse);
    }

    void dueDates_data()
    {
        QTest::addColumn<int>("arrival");
        // Rows with 9999 store no date at all, so the comparison with today is skipped for them.
        QTest::addColumn<int>("offset");  // days from today; 9999 for an empty date
        QTest::addColumn<bool>("red");
        // Red marks dates from today through arrival days ahead: with arrival 0 only today, with
        // arrival 3 today plus 0 to 3 days; past dates are never red.
        QTest::newRow("today, arrival 0") << 0 << 0 << true;
        QTest::newRow("yesterday, arrival 0") << 0 << -1 << false;
        QTest::newRow("tomorrow, arrival 0") << 0 << 1 << false;
        QTest::newRow("last day of arrival") << 3 << 3 << true;
        QTest::newRow("inside arrival") << 3 << 2 << true;
        QTest::newRow("after arrival") << 3 << 4 << false;
        QTest::newRow("empty date") << 3 << 9999 << false;
    }
    void dueDates()
    {
        QFETCH(int, arrival);
        QFETCH(int, offset);
        QFETCH(bool, red);
        ListFixture f;
        // arrival comes from the office info and sets the width of the due window.
        f.office.setInfo({{QStringLiteral("arrival"), arrival}});
        // A fixed today, later pinned on the model, makes the outcome independent of the clock.
        const QDate today(2024, 6, 10);
        const QVariant date = offset == 9999 ? QVariant() : QVariant(today.addDays(offset));
        // Contdate gets the same day as the tested dates, so it would fall in the window too; the
        // final check shows it is never coloured.
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), today.addDays(offset == 9999 ? 0 : offset)},
                                          {QStringLiteral("Surpdate"), date},
                                          {QStringLiteral("Mwpaydate1"), date}});
        f.open();
        // Set after open so the model compares the rows it reads against this day.
        f.controller.model().setToday(today);
        // Surpdate and Mwpaydate1 follow the same due-date rule.
        for (const char *field : {"Surpdate", "Mwpaydate1"}) {
            const QVariant colour = cell(f.controller, 0, QString::fromLatin1(field), Qt::ForegroundRole);
            QCOMPARE(colour.isValid() && colour.value<QColor>() == QColor(Qt::red), red);
        }
        // The contract date is never highlighted.
        QVERIFY(!cell(f.controller, 0, QStringLiteral("Contdate"), Qt::ForegroundRole).isValid());
    }

    void jointRows()
    {
        ListFixture f;
        // The joint row ("D") carries the newer date so it is row 0 in idx2.
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2024-01-01")}, {QStringLiteral("Single"), QStringLiteral("D")}});
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2023-01-01")}, {QStringLiteral("Single"), QStringLiteral("S")}});
        f.open();
        // A joint row shows its Count cell blue and bold; the single row ("S") gets neither, and
        // the other cells of the joint row get no font.
        QCOMPARE(cell(f.controller, 0, QStringLiteral("Count"), Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
        QVERIFY(cell(f.controller, 0, QStringLiteral("Count"), Qt::FontRole).value<QFont>().bold());
        QVERIFY(!cell(f.controller, 1, QStringLiteral("Count"), Qt::ForegroundRole).isValid());
        QVERIFY(!cell(f.controller, 1, QStringLiteral("Count"), Qt::FontRole).isValid());
        QVERIFY(!cell(f.controller, 0, QStringLiteral("Salename"), Qt::FontRole).isValid());
    }

    void deleteWithCascade_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("deleted");
        // Only "yes" deletes; "no" and "cancel" both keep the contract and its details.
        QTest::newRow("yes") << "yes" << true;
        QTest::newRow("no") << "no" << false;
        QTest::newRow("cancel") << "cancel" << false;
    }
    void deleteWithCascade()
    {
        QFETCH(QString, answer);
        QFETCH(bool, deleted);
        ListFixture f;
        Database &db = f.office.dm.database();
        // addContract returns the new Recno; kept is older, so doomed is row 0 and current after
        // open.
        const int kept = addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2024-01-01")}});
        const int doomed = addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2024-02-01")}});
        // Both detail tables get one row for each contract, so the checks can tell a delete
        // limited to doomed from one that removes everything.
        for (const char *detail : {"confirm", "Nconf"}) {
            DataTable t(db, QString::fromLatin1(detail));
            QVERIFY(t.open());
            for (int recno : {kept, doomed})
                addRow(t, {{QStringLiteral("Recno"), recno}, {QStringLiteral("ContName"), QStringLiteral("1")}});
        }
        f.open();
        QCOMPARE(f.office.contract().recno(), doomed);
        f.ui.answers = {answer};
        f.controller.deleteClicked();
        // Exactly one question is asked, with this text, and no follow-up message is shown.
        QCOMPARE(f.log.value(0), QStringLiteral("ask 계약서삭제|           현재계약서를 삭제하겠읍니까???"));
        QCOMPARE(f.log.size(), 1);
        // Counts straight through SQL, bypassing the table layer, so the check sees what was
        // really stored.
        auto count = [&](const char *table, int recno) {
            return db.scalar(QStringLiteral("SELECT count(*) FROM \"%1\" WHERE Recno = ?").arg(QString::fromLatin1(table)), {recno}).toInt();
        };
        // The contract row and its confirm and Nconf rows go together, and only for doomed.
        QCOMPARE(count("contract", doomed), deleted ? 0 : 1);
        QCOMPARE(count("confirm", doomed), deleted ? 0 : 1);
        QCOMPARE(count("Nconf", doomed), deleted ? 0 : 1);
        for (const char *table : {"contract", "confirm", "Nconf"})
            QCOMPARE(count(table, kept), 1);
        // The grid drops the deleted row, and the table ends in Browse whatever the answer.
        QCOMPARE(f.controller.model().rowCount(), deleted ? 1 : 2);
        QCOMPARE(f.office.contract().state(), DataTable::Browse);
    }

    void memoStaysWithItsRow()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        QCOMPARE(f.office.contract().recno(), 3);
        // Opening the panel disables UrgentMemo, and MemoBtn stays off until something is typed.
        f.controller.openMemo();
        QVERIFY(f.controller.memoPanelOpen());
        QVERIFY(!f.controller.isEnabled(QStringLiteral("UrgentMemo")));
        QVERIFY(!f.controller.isEnabled(QStringLiteral("MemoBtn")));
        f.controller.memoTyped(QStringLiteral("잔금 전 등기부 확인"));
        QVERIFY(f.controller.isEnabled(QStringLiteral("MemoBtn")));
        // Moving on posts the memo to its own row first.
        f.controller.rowChosen(1);
        QCOMPARE(f.office.contract().recno(), 1);
        QCOMPARE(f.controller.memoText(), QString());
        // Reads Memo2 directly from the database to see what was posted, not what the panel holds.
        auto stored = [&](int recno) {
            return f.office.dm.database().scalar(QStringLiteral("SELECT Memo2 FROM contract WHERE Recno = ?"), {recno}).toString();
        };
        QCOMPARE(stored(3), QStringLiteral("잔금 전 등기부 확인"));
        QCOMPARE(stored(1), QString());
        // "확인" posts; "닫기" drops what was not confirmed.
        f.controller.memoTyped(QStringLiteral("첫째"));
        // "확인" posts to the current row and keeps the panel open.
        f.controller.memoOk();
        QCOMPARE(stored(1), QStringLiteral("첫째"));
        QVERIFY(f.controller.memoPanelOpen());
        f.controller.memoTyped(QStringLiteral("둘째"));
        // Closing drops the unposted "둘째": the stored memo and the panel text return to "첫째", and
        // UrgentMemo is on again.
        f.controller.memoClose();
        QCOMPARE(stored(1), QStringLiteral("첫째"));
        QCOMPARE(f.controller.memoText(), QStringLiteral("첫째"));
        QVERIFY(!f.controller.memoPanelOpen());
        QVERIFY(f.controller.isEnabled(QStringLiteral("UrgentMemo")));
    }

    void newContract_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("editor");
        // The six rows follow one pattern: 매매, 전세 and 월세 give 1, 2 and 3 for single contracts and
        // 4, 5 and 6 for joint ones; 아파트 uses TAptScr, other offer kinds TContScr.
        QTest::newRow("S 아파트 매매") << "아파트" << "매매" << "S" << "TAptScr1";
        QTest::newRow("S 아파트 월세") << "아파트" << "월세" << "S" << "TAptScr3";
        QTest::newRow("S 빌라 전세") << "빌라" << "전세" << "S" << "TContScr2";
        QTest::newRow("D 아파트 전세") << "아파트" << "전세" << "D" << "TAptScr5";
        QTest::newRow("D 상가 월세") << "상가" << "월세" << "D" << "TContScr6";
        QTest::newRow("D 토지 매매") << "토지" << "매매" << "D" << "TContScr4";
    }
    void newContract()
    {
        QFETCH(QString, offer);
        QFETCH(QString, kind);
        QFETCH(QString, single);
        QFETCH(QString, editor);
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // A jump beforehand leaves the list in the seller order on another row.
        f.controller.goTo(3, QStringLiteral("박영희"));
        Shared().SearchActive = true;  // left over from an earlier search dialog
        // The reply the sink gives for the kind chooser (TContSelScr).
        f.sink.choice = KindChoice{offer, kind, single};
        // Runs while the editor is open: the table must be inserting, the shared fields must carry
        // the chosen kinds, Recno 6 follows the five seeded rows, and the first shared text is
        // "1".
        f.sink.onOpen = [&](const QString &) {
            DataTable &t = f.office.contract();
            QCOMPARE(t.state(), DataTable::Insert);
            QVERIFY(!Shared().EditExisting);
            QCOMPARE(Shared().ChosenOfferKind, offer);
            QCOMPARE(Shared().ChosenContKind, kind);
            QCOMPARE(Shared().ChosenSingle, single);
            QCOMPARE(Shared().CurrentRecno, 6);
            QCOMPARE(Shared().SharedTexts.value(0), QStringLiteral("1"));
            // The editor saves the new contract.
            t.setValue(QStringLiteral("ContName"), QStringLiteral("1"));
            t.setValue(QStringLiteral("Contdate"), QStringLiteral("2024-04-01"));
            QVERIFY(t.post());
        };
        f.controller.newClicked();
        // The chooser opens first, then the editor chosen from the kinds, with the new Recno.
        QCOMPARE(f.log, (QStringList{QStringLiteral("choose TContSelScr"), QStringLiteral("open %1 #6").arg(editor)}));
        // newClicked clears the leftover search flag.
        QVERIFY(!Shared().SearchActive);
        QCOMPARE(f.controller.model().rowCount(), 6);
        // After the save the list shows the sixth row and the first row of its order is current.
        QCOMPARE(f.controller.currentRow(), 0);  // the first row of the order
    }

    void newCancelled()
    {
        ListFixture f;
        seedFive(f.office.contract());
        f.open();
        // With no choice the chooser is cancelled and no editor is opened.
        f.sink.choice.reset();
        f.controller.newClicked();
        QCOMPARE(f.log, QStringList{QStringLiteral("choose TContSelScr")});
        // An editor closed without saving leaves no row behind.
        f.sink.choice = KindChoice{QStringLiteral("아파트"), QStringLiteral("매매"), QStringLiteral("S")};
        // The editor changes a field but never posts; the controller must cancel the pending
        // insert when the editor returns.
        f.sink.onOpen = [&](const QString &) { f.office.contract().setValue(QStringLiteral("Salename"), QStringLiteral("x")); };
        f.controller.newClicked();
        QCOMPARE(f.office.contract().state(), DataTable::Browse);
        QCOMPARE(f.controller.model().rowCount(), 5);
    }

    void modifyOpensTheRowsEditor()
    {
        ListFixture f;
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2024-01-01")},
                                          {QStringLiteral("Single"), QStringLiteral("D")},
                                          {QStringLiteral("Offerkind"), QStringLiteral("상가")},
                                          {QStringLiteral("Contkind"), QStringLiteral("월세")}});
        addContract(f.office.contract(), {{QStringLiteral("Contdate"), QStringLiteral("2023-01-01")},
                                          {QStringLiteral("Single"), QStringLiteral("X")}});
        f.open();
        // Modify puts the table into Edit and flags an existing contract before the editor opens.
        f.sink.onOpen = [&](const QString &) {
            QVERIFY(Shared().EditExisting);
            QCOMPARE(f.office.contract().state(), DataTable::Edit);
        };
        // Row 0 is the joint 상가 월세 contract, so TContScr6 opens for Recno 1.
        f.controller.modifyClicked();
        f.controller.next();
        f.controller.modifyClicked();  // any Single but "S" is joint
        QCOMPARE(f.log, (QStringList{QStringLiteral("open TContScr6 #1"), QStringLiteral("open TAptScr4 #2")}));
        // After each editor returns without saving the table is back in Browse.
        QCOMPARE(f.office.contract().state(), DataTable::Browse);
    }

    void confirmationRouting_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<bool>("nconf");
        QTest::addColumn<QString>("form");
        // For 아파트 the office's nconf flag picks the checklist form or the confirmation form.
        QTest::newRow("checklist") << "아파트" << true << "TNConfScr";
        QTest::newRow("confirmation") << "아파트" << false << "TRealConfirm";
        // These three offer kinds always use TRealConfirm2, whatever nconf says.
        for (const char *kind : {"입목", "공장재단", "광업재단"}) {
            QTest::addRow("%s nconf", kind) << QString::fromUtf8(kind) << true << "TRealConfirm2";
            QTest::addRow("%s", kind) << QString::fromUtf8(kind) << false << "TRealConfirm2";
        }
    }
    void confirmationRouting()
    {
        QFETCH(QString, offer);
        QFETCH(bool, nconf);
        QFETCH(QString, form);
        ListFixture f;
        // nconf is read from the office info.
        f.office.setInfo({{QStringLiteral("nconf"), nconf}});
        addContract(f.office.contract(), {{QStringLiteral("Offerkind"), offer}});
        f.open();
        f.controller.confirmClicked();
        f.controller.receiptClicked();
        // The receipt form does not depend on the offer kind or nconf.
        QCOMPARE(f.log, (QStringList{QStringLiteral("open %1 #1").arg(form), QStringLiteral("open TReceiptScr #1")}));
    }

    void contentSave_data()
    {
        QTest::addColumn<bool>("contract");
        QTest::addColumn<bool>("checklist");
        QTest::addColumn<bool>("hasChecklist");
        QTest::addColumn<QStringList>("expected");
        // Shown when the checklist is to be saved but the current row has none.
        const QString warning = QStringLiteral("message reredi|[경고] 현재 계약서는 확인설명서가 작성되어 있지 않습니다...");
        QTest::newRow("contract") << true << false << false
                                  << QStringList{"content #1", "message reredi|계약서 내용이 저장되었읍니다..."};
        QTest::newRow("checklist missing") << false << true << false << QStringList{warning};
        QTest::newRow("checklist") << false << true << true
                                   << QStringList{"checklist #1", "message reredi|현재 계약서에 작성된 확인설명서 내용이 저장되었읍니다..."};
        QTest::newRow("both") << true << true << true
                              << QStringList{"content #1", "checklist #1", "message reredi|계약서 및 확인설명서 내용이 저장되었읍니다..."};
        // The contract content is still saved before the warning, and no success message follows.
        QTest::newRow("both, checklist missing") << true << true << false << QStringList{"content #1", warning};
    }
    void contentSave()
    {
        QFETCH(bool, contract);
        QFETCH(bool, checklist);
        QFETCH(bool, hasChecklist);
        QFETCH(QStringList, expected);
        ListFixture f;
        addContract(f.office.contract(), {});
        addContract(f.office.contract(), {});
        DataTable nconf(f.office.dm.database(), QStringLiteral("Nconf"));
        QVERIFY(nconf.open());
        // A checklist of another family with the same Recno does not count.
        addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("2")}});
        if (hasChecklist)
            addRow(nconf, {{QStringLiteral("Recno"), 1}, {QStringLiteral("ContName"), QStringLiteral("1")}});
        f.open();
        // Both contracts have no date, so idx2 ties them by newest Recno first; the last row is
        // Recno 1.
        f.controller.last();
        QCOMPARE(f.office.contract().recno(), 1);
        f.controller.setContentChecks(contract, checklist);
        f.controller.saveContent();
        QCOMPARE(f.log, expected);
    }

    void pagesNotWholeTable()
    {
        ListFixture f;
        Database &db = f.office.dm.database();
        QVERIFY(db.begin());
        // 1000 rows in one transaction, with dates rising with Recno, so idx2 row r holds Recno
        // 1000 - r.
        for (int i = 1; i <= 1000; ++i)
            QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Single, Contdate) VALUES (?, '1', 'S', ?)"),
                            {i, QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate)}));
        QVERIFY(db.commit());
        f.open();
        QCOMPARE(f.controller.model().rowCount(), 1000);
        // After open the model keeps no more records than fit one screen, though it reports all
        // 1000 rows.
        QVERIFY(f.controller.model().rowsKept() <= f.controller.model().screenRows());
        for (int r = 0; r < 1000; r += 7)
            QCOMPARE(f.controller.model().recordAt(r).recno(), 1000 - r);
        // Reading every seventh row across the table still leaves the kept records within the
        // model's bound.
        QVERIFY(f.controller.model().rowsKept() <= f.controller.model().rowsKeptAtMost());
        // Row 950 is Recno 1000 - 950 = 50.
        f.controller.rowChosen(950);
        QCOMPARE(f.office.contract().recno(), 50);
        QCOMPARE(f.controller.currentRow(), 950);
    }

    // Positions and pages come from marks of the order and from row keys, not from counting:
    // in every order (with long runs of equal keys and empty dates, more rows than one step of
    // marks), after a change of a row, and under a filter they must agree with the table layer.
    void positionsAndPagesInEveryOrder()
    {
        ListFixture f;
        DataTable &t = f.office.contract();
        Database &db = f.office.dm.database();
        // 700 rows, more than one step of order marks, so positions must be taken from marks and
        // keys, not from a single span.
        const int rows = 700;
        // Names that differ only in case, in ASCII and beyond it (case folds ASCII letters only).
        const QStringList sellers{QStringLiteral("김철수"), QStringLiteral("박영희"), QStringLiteral("Lee"), QStringLiteral("lee"), QString(),
                                  QStringLiteral("Émile"), QStringLiteral("ÉMILE"), QStringLiteral("ＬＥＥ"), QStringLiteral("ｌｅｅ")};
        const QStringList kinds{QStringLiteral("아파트"), QStringLiteral("상가"), QStringLiteral("토지")};
        QVERIFY(db.begin());
        for (int i = 1; i <= rows; ++i) {
            // 7 and the nine names share no factor, so (i * 7) % 9 cycles through all nine
            // sellers, the empty name included.
            const QString seller = sellers[(i * 7) % sellers.size()];
            QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Single, Contdate, Salename, Offerkind, "
                                           "Mwpaydate2, Honum) VALUES (?, '1', 'S', ?, ?, ?, ?, ?)"),
                            {i, QDate(2020, 1, 1).addDays(i % 40).toString(Qt::ISODate), seller.isEmpty() ? QVariant() : seller,
                             kinds[i % 3], i % 2 ? QVariant() : QVariant(QDate(2021, 1, 1).addDays(i % 9).toString(Qt::ISODate)),
                             QString::number(100 + i % 13)}));
        }
        QVERIFY(db.commit());
        f.open();
        // Reads the whole filtered order from the table layer; asking for one more row than exist
        // returns them all.
        auto expected = [&] {
            QList<int> recnos;
            for (const Record &r : t.readRows(0, rows + 1))
                recnos << r.recno();
            return recnos;
        };
        auto check = [&](const QString &what) {
            const QList<int> order = expected();
            QCOMPARE(f.controller.model().rowCount(), order.size());
            // The current row's page (read from its key) holds the current row.
            QCOMPARE(order.indexOf(t.recno()), f.controller.currentRow());
            QCOMPARE(f.controller.model().recordAt(f.controller.currentRow()).recno(), t.recno());
            // A jump into the middle, then the pages on either side of it.
            QList<int> visit;
            // Starts 50 rows past the middle, runs to the end, then walks back to row 0, so pages
            // are loaded both after a jump and in both directions.
            for (int r = order.size() / 2 + 50; r < order.size(); ++r)
                visit << r;
            for (int r = order.size() / 2 + 49; r >= 0; --r)
                visit << r;
            for (int r : std::as_const(visit))
                if (f.controller.model().recordAt(r).recno() != order[r])
                    QFAIL(qPrintable(QStringLiteral("%1: row %2 shows %3, not %4").arg(what).arg(r)
                                         .arg(f.controller.model().recordAt(r).recno()).arg(order[r])));
            // A separate OrderPositions, checked on every third row, must agree with the same
            // order.
            OrderPositions positions(t);
            for (int r = 0; r < order.size(); r += 3) {
                QVERIFY(t.locate(order[r]));
                if (positions.positionOf(t.record()) != r)
                    QFAIL(qPrintable(QStringLiteral("%1: Recno %2 placed at %3, not %4").arg(what).arg(order[r])
                                         .arg(positions.positionOf(t.record())).arg(r)));
            }
        };
        // Every sortable column in both directions; column 0 ("NO") has no order and is skipped.
        for (int choice = 0; choice < 2; ++choice) {
            f.controller.setSortChoice(choice);
            for (int column = 1; column < f.controller.description().columns.size(); ++column) {
                // Recno 233 is made current before each click so the kept row sits deep in the
                // order.
                QVERIFY(t.locate(rows / 3));
                f.controller.titleClicked(column);
                check(t.order());
            }
        }
        // A changed row moves in the order; the marks made before must not be trusted.
        f.controller.setSortChoice(0);
        f.controller.titleClicked(f.controller.description().columnOf(QStringLiteral("Salename")));
        OrderPositions positions(t);
        // Recno 650 is renamed to "가", which moves it in the seller order.
        QVERIFY(t.locate(650));
        const int before = positions.positionOf(t.record());
        QVERIFY(t.edit());
        QVERIFY(t.setValue(QStringLiteral("Salename"), QStringLiteral("가")));
        QVERIFY(t.post());
        // The positions object made before the save must not answer from its old marks.
        QVERIFY(positions.positionOf(t.record()) != before);
        QCOMPARE(positions.positionOf(t.record()), expected().indexOf(650));
        check(QStringLiteral("after a change"));
        // Under a filter.
        QVERIFY(t.setFilter({Condition::equal(QStringLiteral("Offerkind"), QStringLiteral("상가"))}));
        // Item -1 jumps in the current seller order, moving the current row within the filtered
        // rows before the check.
        f.controller.goTo(-1, QStringLiteral("lee"));
        check(QStringLiteral("filtered"));
    }

    // The grid makes its cell texts straight from SQLite's text; whatever is stored, a cell
    // shows what the table layer shows for that value, and a due date is red either way.
    void cellTextsAsTheTableLayerShowsThem()
    {
        ListFixture f;
        Database &db = f.office.dm.database();
        // Today's date, stored as text, gives at least one cell that should be red.
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // Well-formed, impossible, out-of-range, unpadded, spaced, slashed, non-date and empty
        // texts, each stored as is.
        const QStringList stored{QStringLiteral("2023-01-05"), QStringLiteral("2023-02-30"), QStringLiteral("0999-01-01"),
                                 QStringLiteral("2023-1-5"),   QStringLiteral(" 2023-01-05"), QStringLiteral("2023/01/05"),
                                 QStringLiteral("abcd-ef-gh"), QString(),                       today};
        QVERIFY(db.begin());
        for (int i = 0; i < stored.size(); ++i)
            QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Single, Contdate, Surpdate, Salename) "
                                           "VALUES (?, '1', 'S', '2020-01-01', ?, ?)"),
                            {i + 1, stored[i].isNull() ? QVariant() : QVariant(stored[i]), QStringLiteral("매도인%1").arg(i)}));
        QVERIFY(db.commit());
        f.open();
        const int surpdate = f.controller.description().columnOf(QStringLiteral("Surpdate"));
        const int seller = f.controller.description().columnOf(QStringLiteral("Salename"));
        DataTable &t = f.office.contract();
        for (int r = 0; r < f.controller.model().rowCount(); ++r) {
            const int recno = f.controller.model().recordAt(r).recno();
            QVERIFY(t.locate(recno));
            const QModelIndex cell = f.controller.model().index(r, surpdate);
            // The grid and the table layer must show the same text for the same stored value.
            QCOMPARE(cell.data().toString(), t.text(QStringLiteral("Surpdate")));
            QCOMPARE(f.controller.model().index(r, seller).data().toString(), t.text(QStringLiteral("Salename")));
            // The colour must agree with isDue for whatever date the table layer makes of the
            // stored text.
            const bool due = f.controller.model().isDue(t.value(QStringLiteral("Surpdate")).toDate());
            QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red), due);
        }
    }

    // The positions found are kept with the table: a save that moves no row (the memo) keeps
    // them right, a save that moves one is never answered from them, and a second list on the
    // same table finds the same positions.
    void positionsKeptThroughSaves()
    {
        ListFixture f;
        DataTable &t = f.office.contract();
        Database &db = f.office.dm.database();
        QVERIFY(db.begin());
        // 300 rows with 17 repeating dates and 23 repeating names, so both orders have ties.
        for (int i = 1; i <= 300; ++i)
            QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Single, Contdate, Salename) VALUES (?, '1', 'S', ?, ?)"),
                            {i, QDate(2020, 1, 1).addDays(i % 17).toString(Qt::ISODate), QStringLiteral("이름%1").arg(i % 23)}));
        QVERIFY(db.commit());
        f.open();
        // Switches to the ascending seller order, idx7.
        f.controller.titleClicked(f.controller.description().columnOf(QStringLiteral("Salename")));
        // Finds a Recno's place by walking the whole order; -1 if it is not there.
        auto expected = [&](int recno) {
            int position = 0;
            for (const Record &r : t.readRows(0, 400)) {
                if (r.recno() == recno)
                    return position;
                ++position;
            }
            return -1;
        };
        // Made once and kept through both saves below.
        OrderPositions positions(t);
        for (int recno : {250, 7, 131}) {
            QVERIFY(t.locate(recno));
            QCOMPARE(positions.positionOf(t.record()), expected(recno));
        }
        // The memo: nothing moves.
        QVERIFY(t.locate(131));
        QVERIFY(t.edit());
        QVERIFY(t.setValue(QStringLiteral("Memo2"), QStringLiteral("메모")));
        QVERIFY(t.post());
        for (int recno : {250, 7, 131}) {
            QVERIFY(t.locate(recno));
            // A fresh object after the memo save must find the same places as before.
            QCOMPARE(OrderPositions(t).positionOf(t.record()), expected(recno));
        }
        // A new seller name moves the row to the front.
        QVERIFY(t.locate(250));
        QVERIFY(t.edit());
        QVERIFY(t.setValue(QStringLiteral("Salename"), QStringLiteral("가")));
        QVERIFY(t.post());
        // After the move the original object must match a full scan again.
        for (int recno : {250, 7, 131}) {
            QVERIFY(t.locate(recno));
            QCOMPARE(positions.positionOf(t.record()), expected(recno));
        }
        // "가" sorts before every "이름" name, so Recno 250 is first.
        QCOMPARE(expected(250), 0);
    }
};

// Generates main(), which runs every private slot of this class as a test.
QTEST_MAIN(TestListController)
#include "tst_listcontroller.moc"
