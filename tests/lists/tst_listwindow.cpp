// The contract list window: caption, size and place, columns, the keys of the grid, the search
// caption, the memo panel, and a picture of it with generated rows (LIST_SHOTS=folder keeps it).
#include "lists/listwindow.h"
#include "listfixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableView>

namespace {
// Fills the table with count contracts chosen at random; the dates are taken from today, so the
// rows a run produces depend on the day it runs.
void generate(DataTable &t, int count)
{
    const QStringList offers{"아파트", "빌라", "다세대", "오피스텔", "상가", "단독"};
    const QStringList kinds{"매매", "전세", "월세"};
    const QStringList names{"김민준", "이서연", "박지훈", "최수아", "정우진", "강하은", "조현우", "윤지민", "장서준", "임채원"};
    // A fixed seed gives the same sequence of draws on every run, so the same day always yields
    // the same rows.
    QRandomGenerator random(7);
    const QDate today = QDate::currentDate();
    for (int i = 0; i < count; ++i) {
        // bounded(400) returns 0 to 399, so each contract date lies between today and 399 days
        // before it.
        const QDate contract = today.addDays(-int(random.bounded(400)));
        // About half the rows are apartments: those always get "아파트" and a building and unit
        // number, while the others draw a kind from offers (which also holds "아파트") and leave both
        // numbers empty.
        const bool apartment = random.bounded(2) == 0;
        // bounded(4) == 0 holds for one draw in four, so about a quarter of the rows get "D". The
        // building number is 101 to 112; the unit is (1..20) × 100 + (1..4), so draws of 0 and 2
        // give 103. The balance date runs from 5 days before today to 14 days after it.
        addContract(t, {{QStringLiteral("Single"), random.bounded(4) == 0 ? QStringLiteral("D") : QStringLiteral("S")},
                        {QStringLiteral("Offerkind"), apartment ? QStringLiteral("아파트") : offers[random.bounded(offers.size())]},
                        {QStringLiteral("Contkind"), kinds[random.bounded(3)]},
                        {QStringLiteral("Contdate"), contract},
                        {QStringLiteral("Salename"), names[random.bounded(names.size())]},
                        {QStringLiteral("Purchname"), names[random.bounded(names.size())]},
                        {QStringLiteral("Mwpaydate1"), contract.addDays(30)},
                        {QStringLiteral("Mwpaydate2"), random.bounded(2) ? QVariant(contract.addDays(60)) : QVariant()},
                        {QStringLiteral("Surpdate"), today.addDays(int(random.bounded(20)) - 5)},
                        {QStringLiteral("Dongnum"), apartment ? QString::number(101 + random.bounded(12)) : QString()},
                        {QStringLiteral("Honum"), apartment ? QString::number((1 + random.bounded(20)) * 100 + 1 + random.bounded(4)) : QString()}});
    }
}

// Saves a picture of the widget as name.png in the folder named by LIST_SHOTS; when the variable
// is unset or empty, nothing is written and the result of the save is not checked.
void keep(QWidget &w, const QString &name)
{
    const QByteArray folder = qgetenv("LIST_SHOTS");
    if (!folder.isEmpty())
        w.grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name + QStringLiteral(".png"));
}
}  // namespace

class TestListWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    // The steps share one window, one log and one current row, so their order matters: the log is
    // read at indexes 0 and 1, which holds only because Return and Insert are the first keys that
    // write to it.
    void layoutAndKeys()
    {
        Office office;
        office.setInfo({{QStringLiteral("arrival"), 3}});
        generate(office.contract(), 40);
        office.contract().first();
        QStringList log;
        RecordingSink sink(&log);
        LoggingUi ui(&log);
        ui.install();
        QWidget main;
        // The parent is moved first so the list can be checked to open at the same position.
        main.move(40, 30);
        ListWindow list(ContractListDescription(), office.contract(), office.info(), sink, &main);
        QCOMPARE(list.windowTitle(), QStringLiteral("아파트/부동산 계약서목록 "));
        QCOMPARE(list.size(), QSize(800, 574));
        QCOMPARE(list.pos(), main.pos());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        QTableView *grid = list.grid();
        const QStringList titles{"NO", "계약일자", "매물종류", "계약종류", "매도인", "매수인", "1차중도금일", "2차중도금일", "잔 금 일", "동수", "호수"};
        const QList<int> widths{39, 79, 63, 62, 65, 62, 87, 86, 87, 66, 46};
        for (int c = 0; c < titles.size(); ++c) {
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
            // Column 0 is skipped here because its width is checked below against the font rather
            // than against a fixed number.
            if (c > 0)
                QCOMPARE(grid->columnWidth(c), widths[c]);
        }
        // "NO" is wide enough for six digits, in bold as on joint rows, with the cell's margins.
        QFont bold = grid->font();
        bold.setBold(true);
        QVERIFY2(grid->columnWidth(0) >= QFontMetrics(bold).horizontalAdvance(QStringLiteral("999999")) + 6,
                 qPrintable(QString::number(grid->columnWidth(0))));
        // Opening the window puts the first row current and gives the grid the focus.
        QCOMPARE(grid->currentIndex().row(), 0);
        QVERIFY(grid->hasFocus());
        // The origin order is the contract date's descending one, and its title says so.
        QHeaderView *header = grid->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        keep(list, QStringLiteral("contractlist"));

        // Keys of the grid: Down moves, Enter modifies, Insert starts a new contract.
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(list.controller().currentRow(), 1);
        // The record the list moved to when Down made row 1 current; Return must open that same
        // record.
        const int second = office.contract().recno();
        QTest::keyClick(grid, Qt::Key_Return);
        // The first log line starts with "open T", and the text after its first '#' is the record
        // number that was opened.
        QCOMPARE(log.value(0).section(QLatin1Char('#'), 1).toInt(), second);
        QVERIFY(log.value(0).startsWith(QStringLiteral("open T")));
        QTest::keyClick(grid, Qt::Key_Insert);
        QCOMPARE(log.value(1), QStringLiteral("choose TContSelScr"));
        // A click on a title sorts; the current row stays current.
        list.controller().setSortChoice(1);
        // Emitting the header's signal directly checks the sort without any mouse geometry; the
        // real clicks follow below.
        grid->horizontalHeader()->sectionClicked(4);
        QCOMPARE(office.contract().order(), QStringLiteral("idx8"));
        QCOMPARE(office.contract().recno(), second);
        QCOMPARE(grid->currentIndex().row(), list.controller().currentRow());
        QCOMPARE(header->sortIndicatorSection(), 4);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // A real click on a title, ascending; a click on "NO", which sorts nothing, moves no arrow.
        list.controller().setSortChoice(0);
        // Clicks the centre of the column's title, using the header viewport's coordinates.
        const auto clickTitle = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2));
        };
        clickTitle(5);
        QCOMPARE(office.contract().order(), QStringLiteral("idx9"));
        QCOMPARE(header->sortIndicatorSection(), 5);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // A second click on the same title keeps ascending; it does not flip the order.
        clickTitle(5);
        QCOMPARE(header->sortIndicatorSection(), 5);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // A click on "NO" leaves the arrow on column 5.
        clickTitle(0);
        QCOMPARE(header->sortIndicatorSection(), 5);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);

        // "이동" by Enter in the search text.
        auto *text = qobject_cast<QLineEdit *>(list.control(QStringLiteral("SearchString")));
        // The current record's seller is typed, so the search text matches a row; Enter then
        // enables OrgPos.
        text->setText(office.contract().record().text(QStringLiteral("Salename")));
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(list.control(QStringLiteral("OrgPos"))->isEnabled());

        // The memo panel.
        qobject_cast<QPushButton *>(list.control(QStringLiteral("UrgentMemo")))->click();
        QVERIFY(list.control(QStringLiteral("MemoPanel"))->isVisible());
        // While the memo panel is open, its own button is disabled, so it cannot be opened a
        // second time.
        QVERIFY(!list.control(QStringLiteral("UrgentMemo"))->isEnabled());
        qobject_cast<QPlainTextEdit *>(list.control(QStringLiteral("Memo")))->setPlainText(QStringLiteral("등기부 다시 떼기"));
        QVERIFY(list.control(QStringLiteral("MemoBtn"))->isEnabled());
        keep(list, QStringLiteral("contractlist-memo"));
        // The memo is saved, then the panel is closed with Cancel, and it must be hidden
        // afterwards.
        qobject_cast<QPushButton *>(list.control(QStringLiteral("MemoBtn")))->click();
        qobject_cast<QPushButton *>(list.control(QStringLiteral("MemoCancel")))->click();
        QVERIFY(!list.control(QStringLiteral("MemoPanel"))->isVisible());

        // The search caption.
        list.controller().openSearchDialog = [&] {
            office.contract().setFilter({Condition::equal(QStringLiteral("Contkind"), QStringLiteral("전세"))});
            Shared().SearchActive = true;
        };
        auto *find = qobject_cast<QPushButton *>(list.control(QStringLiteral("FindCont")));
        find->click();
        QCOMPARE(find->text(), QStringLiteral("전체목록"));
        QVERIFY(!list.control(QStringLiteral("NewCont"))->isEnabled());
        keep(list, QStringLiteral("contractlist-search"));
        // A second click returns to the whole list and to the "검색" caption.
        find->click();
        QCOMPARE(find->text(), QStringLiteral("검색"));

        // Escape in the grid closes the list window.
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!list.isVisible());
    }

    // An office with no contracts: only NewCont stays usable, and the grid's Return and Delete do
    // nothing.
    void emptyList()
    {
        Office office;
        QStringList log;
        RecordingSink sink(&log);
        LoggingUi ui(&log);
        ui.install();
        ListWindow list(ContractListDescription(), office.contract(), office.info(), sink);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(Shared().ListEmpty);
        QVERIFY(list.control(QStringLiteral("NewCont"))->hasFocus());
        // Each named control must be disabled; a failure message names the control that is not.
        for (const char *name : {"ModCont", "DelCont", "PrintCont", "FindCont", "Receipt", "Confirm", "First", "Prior", "Next",
                                 "Last", "FindMove", "UrgentMemo", "OrgPos", "SaveText"})
            QVERIFY2(!list.control(QString::fromLatin1(name))->isEnabled(), name);
        QTest::keyClick(list.grid(), Qt::Key_Return);
        QTest::keyClick(list.grid(), Qt::Key_Delete);
        // Neither key writes to the log, so no form was opened and nothing was deleted.
        QVERIFY(log.isEmpty());
        keep(list, QStringLiteral("contractlist-empty"));
    }
};

QTEST_MAIN(TestListWindow)
#include "tst_listwindow.moc"
