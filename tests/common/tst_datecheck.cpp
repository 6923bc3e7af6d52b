/*
 * Table-driven checks of CheckDate and DaysInMonth. Each row of checkDate_data gives a date text,
 * whether CheckDate should accept it, and which message, if any, it should show. checkDate
 * installs a ScriptedUi so that shown messages are recorded instead of displayed, then compares
 * both the return value and the recorded list. daysInMonth passes year and month pairs straight to
 * DaysInMonth, including months outside 1 to 12.
 */
#include "common/datecheck.h"
#include "common/ui.h"
#include "support/scriptedui.h"

#include <QtTest>

class TestDateCheck : public QObject
{
    Q_OBJECT
private slots:
    void checkDate_data()
    {
        // These are the three expected messages; a row with an empty QString expects CheckDate to
        // show nothing at all.
        const QString format = QStringLiteral("날짜 형식이 틀립니다...(예)1999/12/30");
        const QString month = QStringLiteral("월을 바르게 입력하세요...(예) 1-12");
        const QString day = QStringLiteral("일을 바르게 입력하세요...(예) 1-31");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("leap day of 2000") << "2000/02/29" << true << QString();
        QTest::newRow("leap day of 2004") << "2004/02/29" << true << QString();
        // 1900 is divisible by 100 but not by 400, so February has 28 days and day 29 is refused
        // with the day message rather than the format one.
        QTest::newRow("1900 not leap") << "1900/02/29" << false << day;
        QTest::newRow("2001 not leap") << "2001/02/29" << false << day;
        QTest::newRow("month 13") << "2001/13/01" << false << month;
        QTest::newRow("month 0") << "2001/00/10" << false << month;
        QTest::newRow("day 0") << "2001/01/00" << false << day;
        QTest::newRow("day 31 of a 30-day month") << "2001/04/31" << false << day;
        QTest::newRow("day 31 of a 31-day month") << "2001/12/31" << true << QString();
        QTest::newRow("short date") << "2001/1/5" << false << format;
        // Texts shorter than the full ten-character form are accepted when they hold only a year
        // or only blanks, as the next two rows also show; nine or three characters are refused.
        QTest::newRow("year alone") << "2001" << true << QString();
        QTest::newRow("blank date edit") << "    /  /  " << true << QString();
        QTest::newRow("year with blanks") << "  2001  " << true << QString();
        QTest::newRow("nine characters") << "2001/01/1" << false << format;
        // Parts that are not whole numbers answer no with the format message.
        QTest::newRow("letters in the day") << "2001/01/ab" << false << format;
        // A year with blank month and day is refused, unlike the all-blank edit above.
        QTest::newRow("half-typed date") << "2001/  /  " << false << format;
        // Year 0 is a format error while year 1 below is accepted, so the lowest year allowed is
        // 1.
        QTest::newRow("year 0") << "0000/01/01" << false << format;
        QTest::newRow("year 0 with blanks") << "   0/01/01" << false << format;
        QTest::newRow("negative year") << "-001/01/01" << false << format;
        QTest::newRow("year 1") << "0001/01/01" << true << QString();
        QTest::newRow("empty") << "" << false << format;
        QTest::newRow("three characters") << "200" << false << format;
        // The parts are read by position; the separators themselves are not looked at.
        QTest::newRow("other separators") << "2001-03-05" << true << QString();
        // Characters after the tenth are not checked, so this row is expected to pass as
        // 2001/03/05.
        QTest::newRow("time after the date") << "2001/03/05 12:00" << true << QString();
    }
    void checkDate()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        ScriptedUi scripted;
        scripted.install();
        QCOMPARE(CheckDate(text), accepted);
        // Expected entries carry the fixed prefix the scripted UI puts on each message it records;
        // an accepted date expects an empty list.
        const QStringList expectedShown = message.isEmpty()
            ? QStringList{}
            : QStringList{QStringLiteral("message|reredi|") + message};
        QCOMPARE(scripted.shown, expectedShown);
    }

    void daysInMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        // These are the month lengths of a common year; 2001 is not a leap year, so every month is
        // checked against this table.
        const int common[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m)
            QTest::addRow("2001/%d", m) << 2001 << m << common[m - 1];
        QTest::newRow("divisible by 4") << 1996 << 2 << 29;
        QTest::newRow("divisible by 100") << 1900 << 2 << 28;
        QTest::newRow("divisible by 400") << 2000 << 2 << 29;
        // 2100 is divisible by 100 and not by 400, so February has 28 days; 2400 is divisible by
        // 400, so it has 29.
        QTest::newRow("2100") << 2100 << 2 << 28;
        QTest::newRow("2400") << 2400 << 2 << 29;
        // Months outside 1 to 12 yield 0 rather than failing.
        QTest::newRow("month 0") << 2001 << 0 << 0;
        QTest::newRow("month 13") << 2001 << 13 << 0;
    }
    void daysInMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        // Values are cast to quint16 for the call; every row fits that range.
        QCOMPARE(DaysInMonth(quint16(year), quint16(month)), days);
    }
};

QTEST_GUILESS_MAIN(TestDateCheck)
#include "tst_datecheck.moc"
