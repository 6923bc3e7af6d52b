// The diary's storage and flows: saving, moving between days, the print flow, dates, and writing
// while the office program writes to the same database.
#include "diary/diarybook.h"
#include "diary/diarydates.h"
#include "diary/diaryfolders.h"
#include "diaryfixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <atomic>
#include <thread>

namespace {
const QDate March9(2001, 3, 9);

// A second connection to the same file, as the office program has.
class OfficeConnection
{
public:
    // Opens a named Qt SQLite connection on the same file as the diary. The 5000 ms busy timeout
    // makes its statements wait for a lock the diary holds instead of failing at once. The name
    // must differ from that of any other connection alive at the same time, which is why each
    // thread below passes its own. The result of open() is not checked; a failed open shows up as
    // exec returning false.
    explicit OfficeConnection(const QString &file, const QString &name) : m_name(name)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        db.open();
    }
    // database(m_name, false) fetches the connection without opening it again, so it can be closed
    // and then removed from Qt's list of connections.
    ~OfficeConnection()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // Runs one statement on a fresh query and reports only whether it succeeded; the error text is
    // dropped.
    bool exec(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name, false));
        return q.exec(sql);
    }

private:
    QString m_name;
};
}

class TestDiaryBook : public QObject
{
    Q_OBJECT
private slots:
    void monthNames_data();
    void monthNames();
    void calendarSteps_data();
    void calendarSteps();
    void weekdays();

    void saveCreatesTheDay();
    void movingAwaySavesUnderTheDayShown();
    void untouchedNewDayIsNotStored();
    void printCurrentDaySavesItFirst();
    void printRangeInDateOrder();
    void printCancelledStillSaves();
    void printEmptyRangeProducesNothing();

    void worksOnTheOfficeDatabase();
    void dataFolderFromRegistry();
    void waitsForTheOfficeProgram();
    void lockHeldTooLongKeepsTheText();
    void writingAtTheSameTime();
};

// Rows 0 and 13 lie outside 1..12 and expect "kept", the value target starts with. They check that
// MonthName leaves its target as it was rather than writing anything.
void TestDiaryBook::monthNames_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1") << 1 << "January";
    QTest::newRow("9") << 9 << "September";
    QTest::newRow("12") << 12 << "December";
    QTest::newRow("0 keeps") << 0 << "kept";
    QTest::newRow("13 keeps") << 13 << "kept";
}

// MonthName returns its name through the second argument, so a preset value is the only way to see
// that nothing was written.
void TestDiaryBook::monthNames()
{
    QFETCH(int, month);
    QFETCH(QString, expected);
    QString target = QStringLiteral("kept");
    MonthName(month, target);
    QCOMPARE(target, expected);
}

// A step that lands on a day the target month lacks ends on that month's last day. For example, 31
// Jan 2001 plus a month gives 28 Feb, but in 2004 it gives 29 Feb. A year on or back from 29 Feb
// 2000 gives 28 Feb. Steps across a year end change the year too.
void TestDiaryBook::calendarSteps_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("31 Jan next month") << QDate(2001, 1, 31) << "nextMonth" << QDate(2001, 2, 28);
    QTest::newRow("31 Jan leap year") << QDate(2004, 1, 31) << "nextMonth" << QDate(2004, 2, 29);
    QTest::newRow("31 Dec next month") << QDate(2001, 12, 31) << "nextMonth" << QDate(2002, 1, 31);
    QTest::newRow("January previous") << QDate(2001, 1, 15) << "previousMonth" << QDate(2000, 12, 15);
    QTest::newRow("29 Feb next year") << QDate(2000, 2, 29) << "nextYear" << QDate(2001, 2, 28);
    QTest::newRow("29 Feb previous year") << QDate(2000, 2, 29) << "previousYear" << QDate(1999, 2, 28);
}

void TestDiaryBook::calendarSteps()
{
    QFETCH(QDate, from);
    QFETCH(QString, step);
    QFETCH(QDate, expected);
    // Any step name other than the first three falls through to PreviousYear.
    const QDate result = step == "nextMonth"       ? NextMonth(from)
                         : step == "previousMonth" ? PreviousMonth(from)
                         : step == "nextYear"      ? NextYear(from)
                                                   : PreviousYear(from);
    QCOMPARE(result, expected);
}

void TestDiaryBook::weekdays()
{
    // 4 and 10 March 2001 are a Sunday and a Saturday, so both ends of the week are covered.
    // DiaryDateText pads month and day to two digits with slashes, the same text the store uses as
    // a day's key.
    QCOMPARE(WeekdayText(QDate(2001, 3, 4)), QStringLiteral("일요일"));
    QCOMPARE(WeekdayText(March9), QStringLiteral("금요일"));
    QCOMPARE(WeekdayText(QDate(2001, 3, 10)), QStringLiteral("토요일"));
    QCOMPARE(DiaryDateText(March9), QStringLiteral("2001/03/09"));
}

void TestDiaryBook::saveCreatesTheDay()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    ScriptedDiaryPort port;
    DiaryBook book(store, port);
    // A day with no stored row comes up new, and its memos are null strings.
    QVERIFY(book.selectDay(March9));
    QVERIFY(book.isNew());
    QCOMPARE(book.memo(0), QString());
    book.setMemo(0, QStringLiteral("계약 두 건"));
    book.setMemo(3, QStringLiteral("잔금 확인\n등기 서류"));
    QVERIFY(book.save());
    // The saved message is compared with its spaces and punctuation exactly as shown.
    QCOMPARE(port.messages, QStringList{QStringLiteral("     저장이 되었습니다. !!!   ")});
    QVERIFY(!book.isNew());

    const auto row = store.find(QStringLiteral("2001/03/09"));
    QVERIFY(row);
    // The stored week is the Korean weekday text of the day, worked out by the save and not typed
    // by the user.
    QCOMPARE(row->week, QStringLiteral("금요일"));
    QCOMPARE(row->memos[0], QStringLiteral("계약 두 건"));
    QCOMPARE(row->memos[3], QStringLiteral("잔금 확인\n등기 서류"));

    // Back to the day after another: the texts come back.
    QVERIFY(book.selectDay(March9.addDays(1)));
    // The next day was never typed on, so it is shown empty and is not stored by being left.
    QCOMPARE(book.memo(0), QString());
    QVERIFY(book.selectDay(March9));
    QCOMPARE(book.memo(3), QStringLiteral("잔금 확인\n등기 서류"));
}

void TestDiaryBook::movingAwaySavesUnderTheDayShown()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    DiaryBook book(store, port);

    // A new day typed on and left without "저장".
    QVERIFY(book.selectDay(March9));
    book.setMemo(1, QStringLiteral("견적 보내기"));
    QVERIFY(book.selectDay(QDate(2001, 4, 9)));
    // Leaving a changed day stores it without the saved message that save() shows.
    QVERIFY(port.messages.isEmpty()); // saved quietly
    auto left = store.find(QStringLiteral("2001/03/09"));
    QVERIFY(left);
    QCOMPARE(left->memos[1], QStringLiteral("견적 보내기"));
    QCOMPARE(left->week, QStringLiteral("금요일"));
    // The day moved to is not stored just by being shown.
    QVERIFY(!store.find(QStringLiteral("2001/04/09")));

    // A stored day changed and left: the change goes to that day, the new day stays untouched.
    QVERIFY(book.selectDay(March9));
    book.setMemo(1, QStringLiteral("견적 보냄"));
    QVERIFY(book.selectDay(March9.addDays(1)));
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[1], QStringLiteral("견적 보냄"));
    QVERIFY(!store.find(QStringLiteral("2001/03/10")));
    // The new day starts empty, so nothing typed on March 9 is carried over.
    QCOMPARE(book.memo(1), QString());
}

void TestDiaryBook::untouchedNewDayIsNotStored()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.setMemo(0, QStringLiteral("x"));
    // Once the memo is set back to its loaded value, the day counts as unchanged again.
    book.setMemo(0, QString()); // typed and taken back
    QVERIFY(!book.isChanged());
    QVERIFY(book.selectDay(March9.addDays(1)));
    // Keys compare as text, and every "yyyy/MM/dd" key falls between "0000" and "9999". An empty
    // list therefore means no day at all was stored.
    QVERIFY(store.range(QStringLiteral("0000"), QStringLiteral("9999")).isEmpty());
}

void TestDiaryBook::printCurrentDaySavesItFirst()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    // With an empty printFrom, ScriptedDiaryPort answers with the shown day as both ends of the
    // range.
    port.rangeAnswer = PrintRange{}; // "현재 선택된 날짜"
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.print();
    // The port is asked once, with the shown day's key text.
    QCOMPARE(port.askedFor, QStringList{QStringLiteral("2001/03/09")});
    QCOMPARE(port.printed.size(), 1);
    QCOMPARE(port.printed[0].size(), 1);
    QCOMPARE(port.printed[0][0].diarydate, QStringLiteral("2001/03/09"));
    // The day reaches the printed list, yet no saved message is shown on the way.
    QVERIFY(port.messages.isEmpty()); // no saved message on the way
}

void TestDiaryBook::printRangeInDateOrder()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    // Five days are saved out of order, and two of them lie outside March. The text order of
    // "yyyy/MM/dd" keys matches date order, so 03/01..03/31 keeps three days with both ends
    // included.
    for (const char *day : {"2001/03/20", "2001/02/28", "2001/03/01", "2001/04/01", "2001/03/31"})
        QVERIFY(store.save(DiaryEntry{QString::fromLatin1(day), QStringLiteral("월요일"), {QString::fromLatin1(day)}}));
    ScriptedDiaryPort port;
    port.rangeAnswer = PrintRange{QStringLiteral("2001/03/01"), QStringLiteral("2001/03/31")};
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(QDate(2001, 3, 20)));
    book.print();
    QCOMPARE(port.printed.size(), 1);
    QStringList days;
    for (const DiaryEntry &row : port.printed[0])
        days << row.diarydate;
    QCOMPARE(days, (QStringList{"2001/03/01", "2001/03/20", "2001/03/31"}));
}

void TestDiaryBook::printCancelledStillSaves()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    // rangeAnswer is left empty, so askPrintRange returns nothing, as a cancelled dialog would.
    ScriptedDiaryPort port; // no range: cancelled
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.setMemo(2, QStringLiteral("비고 내용"));
    book.print();
    QVERIFY(port.printed.isEmpty());
    // The memo typed before the cancelled print is stored all the same.
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[2], QStringLiteral("비고 내용"));
}

void TestDiaryBook::printEmptyRangeProducesNothing()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    // A range typed in another form compares as text and matches nothing; the text is bound,
    // never part of the query.
    port.rangeAnswer = PrintRange{QStringLiteral("2001-03-01"), QStringLiteral("2001-03-31' OR '1'='1")};
    // '-' sorts before '/', so both bounds fall below every "2001/..." key. As text, the range
    // holds no stored day.
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.print();
    QVERIFY(port.printed.isEmpty());
    // An empty range prints nothing and is not shown as an error.
    QVERIFY(port.errors.isEmpty());
}

void TestDiaryBook::worksOnTheOfficeDatabase()
{
    DiaryFolderFixture folders;
    // The DATA folder is made first because SQLite creates the file but not the folder it lives
    // in.
    QDir().mkpath(folders.base() + QStringLiteral("DATA"));
    {
        // A file the office program made: its info row and a diary table of its own making.
        OfficeConnection office(folders.database(), QStringLiteral("office"));
        // brokerFirm() below reads this info row.
        QVERIFY(office.exec(QStringLiteral("CREATE TABLE info (brokerfirm TEXT, won INTEGER)")));
        QVERIFY(office.exec(QStringLiteral("INSERT INTO info VALUES ('행복부동산', 1)")));
        // The table uses the office program's column names. The store opens it as it is and reads
        // Memo1 as memos[0].
        QVERIFY(office.exec(QStringLiteral(
            "CREATE TABLE diary (Diarydate TEXT, week TEXT, Memo1 TEXT, Memo2 TEXT, Memo3 TEXT, Memo4 TEXT)")));
        QVERIFY(office.exec(QStringLiteral(
            "INSERT INTO diary VALUES ('2001/03/09', '금요일', '있던 글', '', '', '')")));
    }
    DiaryStore store(folders.database());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    QCOMPARE(store.brokerFirm(), QStringLiteral("행복부동산"));
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[0], QStringLiteral("있던 글"));
    QVERIFY(store.save(DiaryEntry{QStringLiteral("2001/03/09"), QStringLiteral("금요일"), {QStringLiteral("고친 글")}}));
    // Saving an existing date replaces its row rather than adding a second one.
    QCOMPARE(store.range(QStringLiteral("2001/03/09"), QStringLiteral("2001/03/09")).size(), 1);
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[0], QStringLiteral("고친 글"));

    // Alone, without the office program's tables: no office name, the diary still works.
    DiaryFolderFixture alone;
    DiaryStore own(alone.database(), QStringLiteral("alone"));
    QVERIFY(own.open());
    // With no info table, open still succeeds and brokerFirm is empty.
    QCOMPARE(own.brokerFirm(), QString());
    QVERIFY(own.save(DiaryEntry{QStringLiteral("2001/03/09"), QStringLiteral("금요일"), {}}));
}

void TestDiaryBook::dataFolderFromRegistry()
{
    DiaryFolderFixture folders;
    // With no registry.ini, the database sits under the DAVIVEDO_HOME folder. Asking for it does
    // not create the ini file.
    QCOMPARE(DiaryFolders::databaseFile(), folders.base() + QStringLiteral("DATA/davivedo.db"));
    QVERIFY(!QFile::exists(folders.config() + QStringLiteral("registry.ini"))); // never seeded

    QDir().mkpath(folders.config());
    QFile ini(folders.config() + QStringLiteral("registry.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The orgdir key in this section sets the data folder, and dataDir adds the trailing slash.
    ini.write("[software\\vuzur\\davivedo\\config]\norgdir=/srv/office/자료\n");
    ini.close();
    QCOMPARE(DiaryFolders::dataDir(), QStringLiteral("/srv/office/자료/"));
}

void TestDiaryBook::waitsForTheOfficeProgram()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.setMemo(0, QStringLiteral("기다렸다 저장"));

    // The office program holds the write lock for a second while the diary saves.
    std::atomic<bool> locked = false;
    std::thread office([&] {
        OfficeConnection connection(folders.database(), QStringLiteral("office-thread"));
        // BEGIN IMMEDIATE takes the write lock at once. The write under it keeps the lock held
        // until the COMMIT a second later.
        connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
        connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS other (x)"));
        locked = true;
        QThread::msleep(1000);
        connection.exec(QStringLiteral("COMMIT"));
    });
    // The guard joins the thread on every way out, a failed QVERIFY's early return included. A
    // std::thread destroyed while still joinable ends the program.
    const auto joinOffice = qScopeGuard([&] { office.join(); });
    // The save is timed only once the lock is really held.
    while (!locked)
        QThread::msleep(5);
    QElapsedTimer timer;
    timer.start();
    const bool saved = book.save();
    QVERIFY2(saved, qPrintable(port.errors.join(QLatin1Char('\n'))));
    // Waiting at least 500 of the 1000 ms hold shows the save waited for the lock. The margin
    // covers the time between setting locked and the save starting.
    QVERIFY(timer.elapsed() >= 500);
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[0], QStringLiteral("기다렸다 저장"));
}

void TestDiaryBook::lockHeldTooLongKeepsTheText()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    DiaryBook book(store, port);
    QVERIFY(book.selectDay(March9));
    book.setMemo(0, QStringLiteral("잃으면 안 되는 글"));

    // Here the lock is taken on this thread and released only after the checks. The diary's save
    // has to give up.
    OfficeConnection office(folders.database(), QStringLiteral("office"));
    QVERIFY(office.exec(QStringLiteral("BEGIN IMMEDIATE")));
    QVERIFY(office.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS other (x)")));
    // Moving to another day cannot save: the error is shown and the day stays with its text.
    QVERIFY(!book.selectDay(March9.addDays(1)));
    // Exactly one error is shown for the failed move.
    QCOMPARE(port.errors.size(), 1);
    QCOMPARE(book.shownDate(), March9);
    QCOMPARE(book.memo(0), QStringLiteral("잃으면 안 되는 글"));
    // The commit releases the lock that made the move fail.
    QVERIFY(office.exec(QStringLiteral("COMMIT")));

    // Once the lock is gone the same move saves it.
    QVERIFY(book.selectDay(March9.addDays(1)));
    QCOMPARE(store.find(QStringLiteral("2001/03/09"))->memos[0], QStringLiteral("잃으면 안 되는 글"));
}

void TestDiaryBook::writingAtTheSameTime()
{
    DiaryFolderFixture folders;
    DiaryStore store(folders.database());
    QVERIFY(store.open());
    ScriptedDiaryPort port;
    DiaryBook book(store, port);

    // The office program keeps posting rows while the diary saves day after day. Both pause a
    // moment between writes, as people do: a writer that never lets go could starve any other.
    std::atomic<bool> stop = false;
    std::atomic<int> posted = 0;
    std::thread office([&] {
        OfficeConnection connection(folders.database(), QStringLiteral("office-writer"));
        // The office thread makes its own table, so its writes never touch the diary's rows.
        connection.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS contract (Recno INTEGER, name TEXT)"));
        for (int i = 0; !stop; ++i) {
            connection.exec(QStringLiteral("BEGIN IMMEDIATE"));
            connection.exec(QStringLiteral("INSERT INTO contract VALUES (%1, 'x')").arg(i));
            // Only a committed transaction counts. A commit that failed while the diary held the
            // lock adds nothing.
            if (connection.exec(QStringLiteral("COMMIT")))
                ++posted;
            QThread::msleep(2);
        }
    });
    // On any exit the writer is told to stop before the join, or the join would wait forever.
    const auto joinOffice = qScopeGuard([&] {
        stop = true;
        office.join();
    });
    // The diary starts only once the writer has committed at least once.
    while (posted == 0)
        QThread::msleep(5);
    // Save day after day until the office program has posted a good number of rows in between.
    const int postedBefore = posted;
    const QDate first(2001, 1, 1);
    int days = 0;
    // At least 31 days are typed, then more until the writer has posted 20 rows during the loop.
    // The loop stops at 365 days in any case; if 20 rows are posted within the first 31 days, days
    // ends at 31.
    for (; days < 31 || (posted - postedBefore < 20 && days < 365); ++days) {
        QVERIFY(book.selectDay(first.addDays(days)));
        book.setMemo(0, QStringLiteral("업무 %1").arg(days));
        QThread::msleep(3); // a person between two days; SQLite's lock wait is not a queue
    }
    // Moving past the last typed day stores it, so days 0..days-1 are all stored. The day shown at
    // the end was never typed on and is not stored.
    QVERIFY(book.selectDay(first.addDays(days)));
    // The count is read before stop is set, so rows committed while the writer winds down are not
    // counted.
    const int postedDuring = posted - postedBefore;
    stop = true;
    QVERIFY2(port.errors.isEmpty(), qPrintable(port.errors.join(QLatin1Char('\n'))));
    QVERIFY2(postedDuring >= 20, qPrintable(QStringLiteral("%1 posted, %2 days, %3 before").arg(postedDuring).arg(days).arg(postedBefore)));
    // days is at most 365, so the last typed day is at most 31 Dec 2001. Every stored day falls in
    // this range, in date order, so row d holds day d.
    const QList<DiaryEntry> rows = store.range(QStringLiteral("2001/01/01"), QStringLiteral("2001/12/31"));
    QCOMPARE(rows.size(), days);
    for (int d = 0; d < days; ++d)
        QCOMPARE(rows[d].memos[0], QStringLiteral("업무 %1").arg(d));
}

// The test runs without a GUI application object.
QTEST_GUILESS_MAIN(TestDiaryBook)
#include "tst_diarybook.moc"
