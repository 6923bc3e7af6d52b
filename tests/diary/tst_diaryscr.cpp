// The diary window and the range dialog: keys, spin buttons, labels, the day-change save.
#include "diary/diarymessages.h"
#include "diary/diaryscr.h"
#include "diary/printtingscr.h"
#include "diary/spinbutton.h"
#include "diaryfixture.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

// Widget tests for the diary window and the print-range dialog. Every calendar and window test
// makes its own DiaryFolderFixture and DiaryStore, so each data row starts from an empty database.
// The range-dialog tests need no store at all.
class TestDiaryScr : public QObject
{
    Q_OBJECT
private slots:
    void calendarKeys_data();
    void calendarKeys();
    void spinButtons_data();
    void spinButtons();
    void labelsAndOfficeName();
    void typingThenMovingSavesTheDayTyped();
    void rangeDialog();
    void rangeDialogShortDate();
    void rangeDialogDateForms_data();
    void rangeDialogDateForms();
};

namespace {
// Key clicks go to the calendar's table view rather than to the QCalendarWidget, and the tests
// rely on that view turning keys into date moves. findChild answers the first QTableView found
// below the calendar.
QWidget *calendarView(TDiaryScr &window)
{
    return window.calendar()->findChild<QTableView *>();
}

// The range dialog up with "날짜 범위 지정" chosen; its messages are caught in `shown`.
struct RangeDialog
{
    // Every text the dialog passes to the message hook, in order. Tests compare the whole list, so
    // both which messages appeared and how many of them are checked.
    QStringList shown;
    TPrinttingScr dialog{QStringLiteral("2001/03/09")};
    // A QVERIFY inside the constructor would only return from the constructor, not fail the test.
    // The exposure result is therefore kept here, and each test checks it first.
    bool exposed = false;
    // The hook is set before the dialog is shown, so a message raised while showing or while
    // clicking the range button is also caught. The click comes after exposure, so the dialog is
    // on screen when the from edit is enabled and takes the focus.
    RangeDialog()
    {
        // The lambda captures this, so messages land in this object's list for as long as it
        // lives.
        SetDiaryMessageHook([this](const QString &text) { shown << text; });
        dialog.show();
        exposed = QTest::qWaitForWindowExposed(&dialog);
        dialog.rangeButton()->click();
    }
    // Clearing the hook keeps later tests from writing into the list of a destroyed object.
    ~RangeDialog() { SetDiaryMessageHook({}); }
};
}

// Page Up moves to the next month and Page Down to the previous one. Up and Down move seven days,
// and Left and Right move one day. A day the target month lacks is clamped to that month's last
// day.
void TestDiaryScr::calendarKeys_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("expected");
    // February 2001 has 28 days, so the 31st clamps to the 28th.
    QTest::newRow("Page Up: 31 Jan to Feb") << QDate(2001, 1, 31) << int(Qt::Key_PageUp) << QDate(2001, 2, 28);
    QTest::newRow("Page Up: 31 Dec to Jan") << QDate(2001, 12, 31) << int(Qt::Key_PageUp) << QDate(2002, 1, 31);
    QTest::newRow("Page Down: Jan to Dec") << QDate(2001, 1, 15) << int(Qt::Key_PageDown) << QDate(2000, 12, 15);
    QTest::newRow("Left across month") << QDate(2001, 3, 1) << int(Qt::Key_Left) << QDate(2001, 2, 28);
    QTest::newRow("Right across year") << QDate(2001, 12, 31) << int(Qt::Key_Right) << QDate(2002, 1, 1);
    // Moving back seven days from 5 March crosses into February: 5 − 7 = −2, and 28 − 2 = 26.
    QTest::newRow("Up a week") << QDate(2001, 3, 5) << int(Qt::Key_Up) << QDate(2001, 2, 26);
    QTest::newRow("Down a week") << QDate(2001, 3, 29) << int(Qt::Key_Down) << QDate(2001, 4, 5);
}

// Both the calendar's selection and the page the book shows are checked, so a key has to move the
// page as well as the highlighted day.
void TestDiaryScr::calendarKeys()
{
    QFETCH(QDate, from);
    QFETCH(int, key);
    QFETCH(QDate, expected);
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    TDiaryScr window(store);
    window.calendar()->setSelectedDate(from);
    QTest::keyClick(calendarView(window), Qt::Key(key));
    QCOMPARE(window.calendar()->selectedDate(), expected);
    // The book follows the calendar without any extra call, so the window must connect the
    // calendar's selection to the page shown.
    QCOMPARE(window.book().shownDate(), expected);
}

// The year buttons keep the month and day where they can. 2001 has no 29 February, so going up a
// year from 29 Feb 2000 lands on the 28th.
void TestDiaryScr::spinButtons_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("year up from 29 Feb") << QDate(2000, 2, 29) << "year up" << QDate(2001, 2, 28);
    QTest::newRow("year down") << QDate(2001, 3, 9) << "year down" << QDate(2000, 3, 9);
    QTest::newRow("month up from Dec") << QDate(2001, 12, 9) << "month up" << QDate(2002, 1, 9);
    QTest::newRow("month down from Jan") << QDate(2001, 1, 9) << "month down" << QDate(2000, 12, 9);
}

void TestDiaryScr::spinButtons()
{
    QFETCH(QDate, from);
    QFETCH(QString, button);
    QFETCH(QDate, expected);
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    TDiaryScr window(store);
    window.calendar()->setSelectedDate(from);
    // The row's button name picks the spin button by its first word and the arrow by its last
    // word.
    SpinButton *spin = button.startsWith("year") ? window.yearButton() : window.monthButton();
    QTest::mouseClick(button.endsWith("up") ? spin->upButton() : spin->downButton(), Qt::LeftButton);
    QCOMPARE(window.calendar()->selectedDate(), expected);
}

// The office name comes from an info table written through a second connection named "office".
// That connection lives in its own block, so it is closed before the window's store opens the same
// file.
void TestDiaryScr::labelsAndOfficeName()
{
    DiaryFolderFixture folders;
    {
        DiaryStore office(folders.database(), QStringLiteral("office"));
        QVERIFY(office.open());
        // The window's "Depart" label is expected to show the brokerfirm value of this row.
        QSqlQuery(QSqlDatabase::database(QStringLiteral("office")))
            .exec(QStringLiteral("CREATE TABLE info (brokerfirm TEXT)"));
        QSqlQuery(QSqlDatabase::database(QStringLiteral("office")))
            .exec(QStringLiteral("INSERT INTO info VALUES ('행복공인중개사사무소')"));
    }
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    TDiaryScr window(store);
    QCOMPARE(window.windowTitle(), QStringLiteral("하루일을 신나게, 즐겁게... 그리고 내일을 위하여....."));
    QCOMPARE(window.calendar()->firstDayOfWeek(), Qt::Sunday);
    window.calendar()->setSelectedDate(QDate(2001, 3, 9));
    QCOMPARE(window.label("yyyy")->text(), QStringLiteral("2001"));
    // "mm" shows the month without a leading zero, while "mmmm" shows the month's English name.
    QCOMPARE(window.label("mm")->text(), QStringLiteral("3"));
    QCOMPARE(window.label("mmmm")->text(), QStringLiteral("March"));
    QCOMPARE(window.label("day")->text(), QStringLiteral("9"));
    QCOMPARE(window.label("week")->text(), QStringLiteral("금요일"));
    QCOMPARE(window.label("Depart")->text(), QStringLiteral("행복공인중개사사무소"));
    // It opens in the middle of the screen.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A 40-pixel Manhattan tolerance allows for the frame and for rounding when the window is
    // centred.
    const QPoint middle = window.screen()->availableGeometry().center();
    const QPoint centre = window.frameGeometry().center();
    QVERIFY2((centre - middle).manhattanLength() <= 40,
             qPrintable(QStringLiteral("%1,%2 / %3,%4").arg(centre.x()).arg(centre.y()).arg(middle.x()).arg(middle.y())));

    // Screenshots are taken only when DIARY_GRAB_DIR is set. Without it, this block is skipped and
    // the test asserts nothing more.
    const QString grabs = qEnvironmentVariable("DIARY_GRAB_DIR");
    if (!grabs.isEmpty()) {
        window.memoEdit(0)->setPlainText(QStringLiteral("오전: 아파트 매매 계약서 작성\n오후: 전세 상담 두 건"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab().save(grabs + QStringLiteral("/diary-window.png"));
        TPrinttingScr dialog(QStringLiteral("2001/03/09"), &window);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.grab().save(grabs + QStringLiteral("/range-dialog.png"));
    }
}

// Moving to another day saves what was typed under the day it was typed on, before the next day is
// shown. Coming back reloads it.
void TestDiaryScr::typingThenMovingSavesTheDayTyped()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    TDiaryScr window(store);
    window.calendar()->setSelectedDate(QDate(2001, 3, 9));
    QTest::keyClicks(window.memoEdit(2), QStringLiteral("remark"));
    QTest::keyClick(calendarView(window), Qt::Key_Right);
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[2], QStringLiteral("remark"));
    // A day passed through without typing makes no row, so find answers false for 10 March.
    QVERIFY(!store.find(QStringLiteral("2001/03/10")));
    QCOMPARE(window.memoEdit(2)->toPlainText(), QString());
    QTest::keyClick(calendarView(window), Qt::Key_Left);
    QCOMPARE(window.memoEdit(2)->toPlainText(), QStringLiteral("remark"));
}

// The dialog opens on the day shown, with the date edits disabled. Choosing a range disables OK
// until both dates are valid. Focus moves on by itself once a full date is typed.
void TestDiaryScr::rangeDialog()
{
    TPrinttingScr dialog(QStringLiteral("2001/03/09"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.currentDayButton()->isChecked());
    QVERIFY(!dialog.fromEdit()->isEnabled());
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.range().printFrom, QStringLiteral("2001/03/09"));

    dialog.rangeButton()->click();
    QVERIFY(dialog.fromEdit()->isEnabled());
    QVERIFY(!dialog.okButton()->isEnabled());
    // QTRY_COMPARE keeps processing events until the focus has reached the from edit after the
    // click.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.fromEdit()));
    QTest::keyClicks(dialog.fromEdit(), QStringLiteral("2001/03/01"));
    // The tenth character completes the date and sends focus to the to edit, with no Enter needed.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.toEdit()));
    QTest::keyClicks(dialog.toEdit(), QStringLiteral("2001/03/31"));
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.okButton()));
    // A range once entered holds even after going back to the day shown.
    dialog.currentDayButton()->click();
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.range().printFrom, QStringLiteral("2001/03/01"));
    QCOMPARE(dialog.range().printTo, QStringLiteral("2001/03/31"));
}

void TestDiaryScr::rangeDialogShortDate()
{
    RangeDialog range;
    QVERIFY(range.exposed);
    TPrinttingScr &dialog = range.dialog;
    const QStringList &shown = range.shown;
    // "2001/3/1" has only eight characters. It never completes a date on its own; only Enter
    // checks it and shows the one-line message.
    QTest::keyClicks(dialog.fromEdit(), QStringLiteral("2001/3/1"));
    QTest::keyClick(dialog.fromEdit(), Qt::Key_Return);
    QCOMPARE(shown, QStringList{QStringLiteral("날짜를 올바르게 입력 하세요...")});
    QVERIFY(dialog.isVisible()); // Enter never closes the dialog
    // Escape rejects the dialog, which Enter never does.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// Days typed with dashes or points are taken as with slashes and handed on in the stored form;
// ten characters that are no day say so and are not taken.
void TestDiaryScr::rangeDialogDateForms_data()
{
    // The messages column is what must have been shown after typing alone, before any Enter. A
    // complete ten-character date is checked as soon as it is typed.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("printFrom");
    QTest::addColumn<QString>("printTo");
    QTest::addColumn<QStringList>("messages");
    const QStringList none;
    const QStringList noDay{QStringLiteral("날짜를 올바르게 입력 하세요...\n(예) 1999/08/15 또는 1999-08-15")};
    QTest::newRow("slashes") << "2026/12/01" << "2026/12/31" << "2026/12/01" << "2026/12/31" << none;
    QTest::newRow("dashes") << "2026-12-01" << "2026-12-31" << "2026/12/01" << "2026/12/31" << none;
    QTest::newRow("points") << "2026.12.01" << "2026.12.31" << "2026/12/01" << "2026/12/31" << none;
    QTest::newRow("mixed forms") << "2026-12-01" << "2026/12/31" << "2026/12/01" << "2026/12/31" << none;
    // An empty "to" means only the from edit is typed. Its bad day stops the test there, and the
    // empty expected range is never compared.
    QTest::newRow("month 13") << "2026-13-01" << "" << "" << "" << noDay;
    // February 2026 has 28 days, so the 30th is no day even though month and day are each in
    // range.
    QTest::newRow("30 February") << "2026/02/30" << "" << "" << "" << noDay;
    QTest::newRow("letters") << "2026/12/0a" << "" << "" << "" << noDay;
    QTest::newRow("no day at the end") << "2026/12/01" << "2026-12-32" << "" << "" << noDay;
}

void TestDiaryScr::rangeDialogDateForms()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, messages);
    RangeDialog range;
    QVERIFY(range.exposed);
    TPrinttingScr &dialog = range.dialog;
    const QStringList &shown = range.shown;
    QTest::keyClicks(dialog.fromEdit(), from);
    if (!to.isEmpty())
        QTest::keyClicks(dialog.toEdit(), to);
    // The message appears on the tenth character of a bad date, so the list is already complete
    // here.
    QCOMPARE(shown, messages);
    if (messages.isEmpty()) {
        QVERIFY(dialog.okButton()->isEnabled());
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QTEST(dialog.range().printFrom, "printFrom");
        QTEST(dialog.range().printTo, "printTo");
    } else {
        QVERIFY(!dialog.okButton()->isEnabled());
        // Enter in the edit says it again and stays.
        QLineEdit *wrong = to.isEmpty() ? dialog.fromEdit() : dialog.toEdit();
        // Enter in the edit that holds the bad date repeats the message and keeps the focus there.
        QTest::keyClick(wrong, Qt::Key_Return);
        // One message from typing and one from Enter.
        QCOMPARE(shown.size(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(wrong));
    }
}

// QTEST_MAIN makes a QApplication, which the widgets and their focus handling need.
QTEST_MAIN(TestDiaryScr)
#include "tst_diaryscr.moc"
