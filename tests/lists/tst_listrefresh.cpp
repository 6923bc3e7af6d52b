// An open list and another desk on the same office (a second connection, as a second program
// or desk has): the other desk adds, changes and deletes contracts, and a refresh of the list
// shows them with its current row kept; with nothing changed a refresh reads only the change
// counter; a memo being typed is never disturbed.
#include "lists/contractsearch.h"
#include "lists/listcontroller.h"
#include "lists/listwindow.h"
#include "listfixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>

namespace {
QString shownText(ListController &c, int row, const QString &field)
{
    return c.model().data(c.model().index(row, c.description().columnOf(field))).toString();
}

// The list on one connection, the other desk on a second connection to the same office.
struct TwoDesks
{
    Office office;
    QStringList log;
    RecordingSink sink{&log};
    LoggingUi ui{&log};
    ListController controller{ContractListDescription(), office.contract(), office.info(), sink};
    TDM other;

    TwoDesks()
    {
        ui.install();
        if (!other.open(TestStore::location(office.dataFolder()), Database::Creation::Never))
            qFatal("the other desk: %s", qPrintable(other.errorText()));
        // Five contracts, two on one day (ties run by Recno).
        const struct { const char *date, *seller; } rows[] = {{"2024-03-01", "김철수"}, {"2024-01-15", "박영희"},
                                                              {"2024-03-01", "김영수"}, {"2024-02-10", "이민호"},
                                                              {"2024-01-20", "최민수"}};
        for (const auto &r : rows)
            addContract(office.contract(), {{QStringLiteral("Contdate"), QString::fromLatin1(r.date)},
                                            {QStringLiteral("Salename"), QString::fromUtf8(r.seller)}});
        office.contract().first();
        controller.create();
        controller.activate();
    }
    DataTable &theirs() { return *other.TB_Contract; }
    // The other desk changes one field of a stored contract.
    void change(int recno, const QString &field, const QVariant &value)
    {
        QVERIFY(theirs().locate(recno));
        QVERIFY(theirs().edit());
        QVERIFY(theirs().setValue(field, value));
        QVERIFY2(theirs().post(), qPrintable(theirs().errorText()));
    }
    void remove(int recno)
    {
        QVERIFY(theirs().locate(recno));
        QVERIFY2(theirs().remove(), qPrintable(theirs().errorText()));
    }
    quint64 statementsRun() { return office.dm.database().statements().statementsRun(); }
};
}  // namespace

class TestListRefresh : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    void othersAddChangeAndDelete()
    {
        TwoDesks d;
        QCOMPARE(shownRecnos(d.controller), (QList<int>{3, 1, 4, 5, 2}));  // newest first
        d.controller.rowChosen(2);
        QCOMPARE(d.office.contract().recno(), 4);

        // A new contract of a later day comes first; the current row stays, one row lower.
        const int added = addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("2024-04-01")},
                                                   {QStringLiteral("Salename"), QStringLiteral("정다운")}});
        QCOMPARE(added, 6);
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(shownRecnos(d.controller), (QList<int>{6, 3, 1, 4, 5, 2}));
        QCOMPARE(d.office.contract().recno(), 4);
        QCOMPARE(d.controller.currentRow(), 3);
        QCOMPARE(shownText(d.controller, 0, QStringLiteral("Salename")), QStringLiteral("정다운"));

        // A changed seller shows; a changed date moves its row; the current row is read again.
        d.change(1, QStringLiteral("Salename"), QStringLiteral("김철수2"));
        d.change(4, QStringLiteral("Purchname"), QStringLiteral("홍길동"));
        d.change(2, QStringLiteral("Contdate"), QDate(2024, 5, 1));
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(shownRecnos(d.controller), (QList<int>{2, 6, 3, 1, 4, 5}));
        QCOMPARE(shownText(d.controller, 3, QStringLiteral("Salename")), QStringLiteral("김철수2"));
        QCOMPARE(d.office.contract().recno(), 4);
        QCOMPARE(d.office.contract().text(QStringLiteral("Purchname")), QStringLiteral("홍길동"));
        QCOMPARE(d.controller.currentRow(), 4);

        // The current row is deleted there: the row that followed it takes its place.
        d.remove(4);
        d.remove(6);
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(shownRecnos(d.controller), (QList<int>{2, 3, 1, 5}));
        QCOMPARE(d.office.contract().recno(), 5);
        QCOMPARE(d.controller.currentRow(), 3);
        QCOMPARE(d.controller.model().recordAt(d.controller.currentRow()).recno(), 5);

        // The last row goes too: the new last row is current.
        d.remove(5);
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(shownRecnos(d.controller), (QList<int>{2, 3, 1}));
        QCOMPARE(d.office.contract().recno(), 1);
        QCOMPARE(d.controller.currentRow(), 2);

        // Every row goes, then one comes back: an empty list fills again.
        for (int recno : {1, 2, 3})
            d.remove(recno);
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(d.controller.model().rowCount(), 0);
        QVERIFY(d.office.contract().isEmpty());
        QVERIFY(!d.controller.isEnabled(QStringLiteral("ModCont")));
        addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("2024-06-01")}});
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(d.controller.model().rowCount(), 1);
        QCOMPARE(d.controller.currentRow(), 0);
        QVERIFY(d.controller.isEnabled(QStringLiteral("ModCont")));
    }

    // Nothing changed: one read of the counter, and the grid hears nothing.
    void noChangeReadsOnlyTheCounter()
    {
        TwoDesks d;
        d.controller.rowChosen(1);
        QVERIFY(!d.controller.refreshIfChanged());  // the list read everything after its own move
        QSignalSpy reset(&d.controller.model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(&d.controller.model(), &QAbstractItemModel::dataChanged);
        QSignalSpy current(&d.controller, &ListController::currentRowChanged);
        const int kept = d.controller.model().rowsKept();
        const quint64 before = d.statementsRun();
        QVERIFY(!d.controller.refreshIfChanged());
        QCOMPARE(d.statementsRun() - before, quint64(1));
        QCOMPARE(reset.count() + changed.count() + current.count(), 0);
        QCOMPARE(d.controller.model().rowsKept(), kept);
        // The other desk reads but writes nothing: still nothing to do.
        QVERIFY(d.theirs().locate(2));
        QVERIFY(!d.controller.refreshIfChanged());
        // Its write is seen once.
        d.change(2, QStringLiteral("Salename"), QStringLiteral("새이름"));
        QVERIFY(d.controller.refreshIfChanged());
        QVERIFY(!d.controller.refreshIfChanged());
    }

    // The list's own saves are read at once and not again by the next refresh.
    void ownSavesAreNotReadAgain()
    {
        TwoDesks d;
        d.controller.openMemo();
        d.controller.memoTyped(QStringLiteral("잔금 확인"));
        d.controller.memoOk();
        const quint64 before = d.statementsRun();
        QVERIFY(!d.controller.refreshIfChanged());
        QCOMPARE(d.statementsRun() - before, quint64(1));
    }

    // A memo being typed is left alone, whatever the other desk does; once it is saved the
    // list shows both.
    void typedMemoIsNotDisturbed()
    {
        TwoDesks d;
        const int recno = d.office.contract().recno();
        d.controller.openMemo();
        d.controller.memoTyped(QStringLiteral("등기부 확인할 것"));
        addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("2024-12-01")}});
        d.change(recno, QStringLiteral("Salename"), QStringLiteral("다른자리"));
        QVERIFY(!d.controller.refreshIfChanged());
        QCOMPARE(d.office.contract().state(), DataTable::Edit);
        QCOMPARE(d.office.contract().value(QStringLiteral("Memo2")).toString(), QStringLiteral("등기부 확인할 것"));
        QCOMPARE(d.controller.model().rowCount(), 5);
        d.controller.memoOk();
        QCOMPARE(d.controller.model().rowCount(), 6);
        QCOMPARE(d.office.contract().recno(), recno);
        QCOMPARE(d.office.contract().text(QStringLiteral("Salename")), QStringLiteral("다른자리"));
        QCOMPARE(d.office.contract().text(QStringLiteral("Memo2")), QStringLiteral("등기부 확인할 것"));
        QCOMPARE(d.controller.model().recordAt(d.controller.currentRow()).recno(), recno);
    }

    // Under a search result, rows the other desk adds that match show, and a current row it
    // changed so that it no longer matches gives its place to the next row found.
    void searchResultFollowsTheOtherDesk()
    {
        TwoDesks d;
        SearchCriteria criteria;
        criteria.salename = QStringLiteral("김");
        d.controller.openSearchDialog = [&] { QVERIFY(RunContractSearch(d.office.contract(), criteria, QDate(2024, 1, 1))); };
        d.controller.searchClicked();
        QCOMPARE(shownRecnos(d.controller), (QList<int>{3, 1}));
        QCOMPARE(d.office.contract().recno(), 3);
        addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("2023-01-01")}, {QStringLiteral("Salename"), QStringLiteral("김하나")}});
        addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("2023-01-01")}, {QStringLiteral("Salename"), QStringLiteral("박하나")}});
        d.change(3, QStringLiteral("Salename"), QStringLiteral("이영수"));
        QVERIFY(d.controller.refreshIfChanged());
        QCOMPARE(shownRecnos(d.controller), (QList<int>{1, 6}));
        QCOMPARE(d.office.contract().recno(), 1);
        QCOMPARE(d.controller.currentRow(), 0);
        QVERIFY(d.controller.searchShown());
    }

    // The window: a refresh that changes nothing on the screen's rows keeps the grid where it
    // was (no jump), and the rows shown are the new ones.
    void gridStaysWhereItWas()
    {
        TwoDesks d;
        Database &db = d.other.database();
        QVERIFY(db.begin());
        for (int i = 10; i < 200; ++i)
            QVERIFY(db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, Single, Contdate, Salename) VALUES (?, '1', 'S', ?, ?)"),
                            {i, QDate(2022, 1, 1).addDays(-i).toString(Qt::ISODate), QStringLiteral("매도인%1").arg(i)}));
        QVERIFY(db.commit());
        ListWindow window(ContractListDescription(), d.office.contract(), d.office.info(), d.sink);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.controller().rowChosen(100);
        QScrollBar *scroll = window.grid()->verticalScrollBar();
        const int top = scroll->value();
        QVERIFY(top > 0);
        const int recno = d.office.contract().recno();
        // A row far below the screen changes, and one is added at the end of the order.
        d.change(150, QStringLiteral("Salename"), QStringLiteral("바뀐이름"));
        addContract(d.theirs(), {{QStringLiteral("Contdate"), QStringLiteral("1990-01-01")}});
        QSignalSpy reset(&window.controller().model(), &QAbstractItemModel::modelReset);
        QVERIFY(window.controller().refreshIfChanged());
        QCOMPARE(reset.count(), 0);
        QCOMPARE(scroll->value(), top);
        QCOMPARE(d.office.contract().recno(), recno);
        QCOMPARE(window.grid()->currentIndex().row(), 100);
        QCOMPARE(window.controller().model().rowCount(), 5 + 190 + 1);
    }
};

QTEST_MAIN(TestListRefresh)
#include "tst_listrefresh.moc"
