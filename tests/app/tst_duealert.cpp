// The payment-due alert: the window of dates, the red dates, the button's states and opening
// the contract of a row by its number.
#include "app/duealert.h"
#include "app/topmenu.h"
#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "editors/contractkinds.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QPushButton>
#include <QTableView>
#include <QtTest>

namespace {

// Fixture for each alert test: it opens the test data through OfficeFixture, installs the scripted
// UI and stores the office's "arrival" days (default 3). The alert treats that count as the width
// of its due window, so with 3 a date from today to today + 3 is due.
struct Office : OfficeFixture
{
    ScriptedUi port;
    // A failed open stops the whole run with qFatal, since no later step could work without the
    // data.
    Office(int arrival = 3)
    {
        if (!ok())
            qFatal("cannot open data: %s", qPrintable(error()));
        port.install();
        ContIni().setValue(QStringLiteral("Sound"), QStringLiteral("Play"), QStringLiteral("N"));
        SetOfficeInfoText(QStringLiteral("arrival"), QString::number(arrival));
    }
    // Clears any opener a test installed. The opener in openingFindsTheContractByItsNumber
    // captures this fixture and test locals by reference, so it must not be kept past them.
    ~Office() { SetDueContractOpener({}); }
    TDM &module() { return *TDM::instance(); }
    // A contract whose three dates lie these many days from today (nothing for an empty date).
    void contract(int recno, const QString &seller, std::optional<int> first, std::optional<int> second,
                  std::optional<int> balance, const QString &single = QStringLiteral("S"),
                  const QString &offer = QStringLiteral("아파트"), const QString &kind = QStringLiteral("매매"))
    {
        // Turns a day offset into an ISO date string counted from the real current date. For
        // example, offset 3 on 2001-03-30 gives "2001-04-02". An empty optional gives a null
        // QVariant, so that date column stays NULL.
        auto day = [](std::optional<int> offset) {
            return offset ? QVariant(QDate::currentDate().addDays(*offset).toString(Qt::ISODate)) : QVariant();
        };
        // Bound values follow the column list, with ContName fixed to '1'. Any SQL failure aborts
        // the run with the database's error text.
        if (!module().database().exec(
                QStringLiteral("INSERT INTO contract (Recno, ContName, Salename, Single, Offerkind, Contkind, "
                               "Mwpaydate1, Mwpaydate2, Surpdate) VALUES (?, '1', ?, ?, ?, ?, ?, ?, ?)"),
                {recno, seller, single, offer, kind, day(first), day(second), day(balance)}))
            qFatal("%s", qPrintable(module().database().errorText()));
        // Reopens the contract table after the raw INSERT.
        module().TB_Contract->open();
    }
};

}  // namespace

class TestDueAlert : public QObject
{
    Q_OBJECT
private slots:
    // A skip raised in initTestCase applies to every test of this class.
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    // Offsets are counted from a fixed day with a window of 3. -1 is before it, 0 and 3 are its
    // two included edges, and 4 is one day past it.
    void window_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("due");
        QTest::newRow("yesterday") << -1 << false;
        QTest::newRow("today") << 0 << true;
        QTest::newRow("today + arrival") << 3 << true;
        QTest::newRow("one day more") << 4 << false;
    }
    void window()
    {
        QFETCH(int, offset);
        QFETCH(bool, due);
        const QDate today(2001, 3, 30);
        QCOMPARE(DueDates::inWindow(today.addDays(offset), today, 3), due);
        QVERIFY(!DueDates::inWindow(QDate(), today, 3));
    }

    // Rows are listed by any date in the window; only the dates in the window are red.
    void listedRowsAndRedDates()
    {
        Office office;
        // With arrival 3: row 1 (balance today), row 2 (first interim in 3 days) and row 4
        // (balance in 2 days) are listed. Row 3 (balance in 4 days), row 5 (no dates) and row 6
        // (only a past date) are not.
        office.contract(1, QStringLiteral("오늘잔금"), {}, {}, 0);
        office.contract(2, QStringLiteral("삼일후중도금"), 3, {}, {});
        office.contract(3, QStringLiteral("사일후"), {}, {}, 4);
        office.contract(4, QStringLiteral("지난날과이틀후"), {}, -1, 2);
        office.contract(5, QStringLiteral("날짜없음"), {}, {}, {});
        office.contract(6, QStringLiteral("지난날만"), -2, {}, {});

        QWidget host;
        // The host parent owns the alert and deletes it with itself. CheckDueDates fills the model
        // without showing any window.
        DueAlert &alert = *new DueAlert(&host);
        alert.CheckDueDates();
        DueGridModel *model = alert.model();
        QStringList sellers;
        QHash<QString, QStringList> red;
        // A cell counts as red when its ForegroundRole brush colour is Qt::red. For each seller
        // the header titles of those cells are collected.
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString seller = model->row(row).text(QStringLiteral("Salename"));
            sellers << seller;
            for (int column = 0; column < model->columnCount(); ++column)
                if (model->data(model->index(row, column), Qt::ForegroundRole).value<QBrush>().color() == Qt::red)
                    red[seller] << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        // Sorted before comparing because this test does not fix the row order.
        sellers.sort();
        QCOMPARE(sellers, (QStringList{QStringLiteral("삼일후중도금"), QStringLiteral("오늘잔금"), QStringLiteral("지난날과이틀후")}));
        QCOMPARE(red.value(QStringLiteral("오늘잔금")), QStringList{QStringLiteral("잔금")});
        QCOMPARE(red.value(QStringLiteral("삼일후중도금")), QStringList{QStringLiteral("1차중도금")});
        // Row 4 is listed for its balance only. Its past second interim date is shown but not red.
        QCOMPARE(red.value(QStringLiteral("지난날과이틀후")), QStringList{QStringLiteral("잔금")});

        QStringList titles;
        for (int column = 0; column < model->columnCount(); ++column)
            titles << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titles, (QStringList{QStringLiteral("매물종류"), QStringLiteral("매도인"), QStringLiteral("매수인"),
                                      QStringLiteral("동수"), QStringLiteral("호수"), QStringLiteral("1차중도금"),
                                      QStringLiteral("2차중도금"), QStringLiteral("잔금")}));
        QVERIFY(alert.grid()->editTriggers() == QAbstractItemView::NoEditTriggers);
    }

    // No match: the button never shows. A match: it blinks; the button opens the panel and
    // stops the blinking with the caption shown; "닫기" goes back to blinking.
    void buttonStates()
    {
        {
            // Inner scope, so this window and fixture are gone before the matching case builds its
            // own.
            Office office;
            office.contract(1, QStringLiteral("먼훗날"), {}, {}, 30);
            TTopMenu window;
            window.show();
            QTRY_VERIFY(window.dueAlert()->model());  // the scan has run
            // A balance 30 days out falls outside the 3-day window, so the button stays hidden.
            QVERIFY(window.dueAlert()->button()->isHidden());
            window.close();
        }
        Office office;
        office.contract(1, QStringLiteral("오늘"), {}, {}, 0);
        TTopMenu window;
        window.show();  // the check runs once the window has first painted
        DueAlert &alert = *window.dueAlert();
        QPushButton *button = alert.button();
        QTRY_VERIFY(button->isVisible());
        QCOMPARE(button->text(), DueAlert::caption());
        QCOMPARE(DueAlert::caption(), QStringLiteral("알림!!!   지급일 도래"));
        // Each tick toggles the text between the caption and empty. Three ticks leave it empty,
        // and the click then shows the caption again.
        alert.Timer1Timer();
        QCOMPARE(button->text(), QString());
        alert.Timer1Timer();
        QCOMPARE(button->text(), DueAlert::caption());
        alert.Timer1Timer();

        button->click();
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), DueAlert::caption());
        QVERIFY(alert.panel()->isVisible());
        // The panel opens at this exact position. panelIsDragged moves it from here.
        QCOMPARE(alert.panel()->pos(), QPoint(112, 173));
        // While the panel is open, ticks leave the caption in place.
        alert.Timer1Timer();
        QCOMPARE(button->text(), DueAlert::caption());

        // HideBtn is looked up by object name. Closing the panel re-enables the button, and the
        // next tick blanks the text again.
        alert.panel()->findChild<QPushButton *>(QStringLiteral("HideBtn"))->click();
        QVERIFY(button->isEnabled());
        QVERIFY(!alert.panel()->isVisible());
        alert.Timer1Timer();
        QCOMPARE(button->text(), QString());
        window.close();
    }

    void panelIsDragged()
    {
        Office office;
        office.contract(1, QStringLiteral("오늘"), {}, {}, 0);
        TTopMenu window;
        window.show();
        QTRY_VERIFY(window.dueAlert()->model());  // the scan has run
        // Opens the panel directly instead of clicking the button.
        window.dueAlert()->AnnounceBtnClick();
        QFrame *panel = window.dueAlert()->panel();
        QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(5, 5));
        // This move event is built by hand so that its buttons value carries the held left button.
        QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), panel->mapToGlobal(QPointF(45, 25)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
        // Pressing at (5,5) and moving to (45,25) is a drag of (40,20), so the panel moves from
        // (112,173) to (152,193).
        QCOMPARE(panel->pos(), QPoint(152, 193));
        window.close();
    }

    // The editor a row opens, by its Single, Offerkind and Contkind (exact comparisons).
    void editorChoice_data()
    {
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("editor");
        // Only an exact "S" picks the first three forms. Lower-case "s" and blank pick forms 4 to
        // 6. Only 아파트 gives TAptScr. 매매 maps to 1 or 4, 전세 to 2 or 5, and any other kind (even
        // empty) to 3 or 6.
        const QString apt = QStringLiteral("아파트"), villa = QStringLiteral("빌라");
        const QString sale = QStringLiteral("매매"), jeonse = QStringLiteral("전세"), rent = QStringLiteral("월세");
        QTest::newRow("S apartment sale") << "S" << apt << sale << "TAptScr1";
        QTest::newRow("S apartment jeonse") << "S" << apt << jeonse << "TAptScr2";
        QTest::newRow("S apartment other") << "S" << apt << rent << "TAptScr3";
        QTest::newRow("S other sale") << "S" << villa << sale << "TContScr1";
        QTest::newRow("S other jeonse") << "S" << villa << jeonse << "TContScr2";
        QTest::newRow("S other other") << "S" << villa << QString() << "TContScr3";
        QTest::newRow("D apartment sale") << "D" << apt << sale << "TAptScr4";
        QTest::newRow("D apartment jeonse") << "D" << apt << jeonse << "TAptScr5";
        QTest::newRow("D apartment other") << "D" << apt << rent << "TAptScr6";
        QTest::newRow("D other sale") << "D" << villa << sale << "TContScr4";
        QTest::newRow("D other jeonse") << "D" << villa << jeonse << "TContScr5";
        QTest::newRow("D villa monthly rent") << "D" << villa << rent << "TContScr6";
        QTest::newRow("lower-case s is joint") << "s" << apt << sale << "TAptScr4";
        QTest::newRow("blank single is joint") << "" << apt << jeonse << "TAptScr5";
    }
    void editorChoice()
    {
        QFETCH(QString, single);
        QFETCH(QString, offer);
        QFETCH(QString, kind);
        QFETCH(QString, editor);
        QCOMPARE(ContractEditorFor(single, offer, kind), editor);
    }

    // Through the program's own opener: the row's editor comes up on the due contract.
    void doubleClickOpensTheRowsEditor()
    {
        Office office;
        // Recno 3 with D, 빌라 and 월세 maps to TContScr6. Its balance is tomorrow, so it is listed.
        office.contract(3, QStringLiteral("공동빌라"), {}, {}, 1, QStringLiteral("D"), QStringLiteral("빌라"), QStringLiteral("월세"));
        QWidget host;
        DueAlert &alert = *new DueAlert(&host);
        alert.CheckDueDates();
        QString title;
        // OpenDueContract blocks while its modal form is open. This timer records the active
        // modal's title and closes it so the call can return.
        QTimer::singleShot(300, [&title] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                modal->close();
            }
        });
        QVERIFY(alert.OpenDueContract(0));
        QCOMPARE(title, QStringLiteral("부 동 산 월 세 계 약 서 (공 동) "));
        // Opening sets the shared current record number to the row's own number.
        QCOMPARE(Shared().CurrentRecno, 3);
    }

    // A row opens the contract of its own number, in edit state, with the shared state of an
    // existing row; a contract deleted since the check is reported and nothing opens.
    void openingFindsTheContractByItsNumber()
    {
        Office office;
        office.contract(7, QStringLiteral("일곱"), {}, {}, 1);
        office.contract(8, QStringLiteral("여덟"), 2, {}, {});
        QStringList opened;
        QWidget host;
        DueAlert &alert = *new DueAlert(&host);
        alert.CheckDueDates();

        SetDueContractOpener([&office, &opened](QWidget *) {
            DataTable &contract = *office.module().TB_Contract;
            opened << QStringLiteral("%1 %2 %3 %4")
                          .arg(contract.recno())
                          .arg(contract.state() == DataTable::Edit ? QStringLiteral("edit") : QStringLiteral("browse"))
                          .arg(Shared().CurrentRecno)
                          .arg(Shared().EditExisting && Shared().CurrentTable == QLatin1String("contract"));
            contract.cancel();
            return true;
        });
        int eighth = -1;
        // The row of contract 8 is searched for because the list order is not fixed.
        for (int row = 0; row < alert.model()->rowCount(); ++row)
            if (alert.model()->row(row).recno() == 8)
                eighth = row;
        QVERIFY(eighth >= 0);
        // Moving the table to 7 shows that the row is found by its own number, not by the table's
        // current row.
        office.module().TB_Contract->locate(7);  // the table's current row is another one
        alert.grid()->setCurrentIndex(alert.model()->index(eighth, 1));
        // Return on the grid opens the current row.
        QTest::keyClick(alert.grid(), Qt::Key_Return);
        QCOMPARE(opened, QStringList{QStringLiteral("8 edit 8 1")});

        // Contract 8 is deleted after the check, but the model keeps its row.
        QVERIFY(office.module().TB_Contract->locate(8) && office.module().TB_Contract->remove());
        office.module().TB_Contract->locate(7);
        QVERIFY(!alert.OpenDueContract(eighth));
        // The opener was not called again, and exactly one message was shown through the scripted
        // UI.
        QCOMPARE(opened.size(), 1);
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("해당 계약서가 없읍니다. (삭제되었읍니다.)")});
        QCOMPARE(office.module().TB_Contract->state(), DataTable::Browse);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestDueAlert)
#include "tst_duealert.moc"
