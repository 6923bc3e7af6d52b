#include "common/cp949text.h"
#include "widgets/cp949validator.h"

#include <QLineEdit>
#include <QtTest>

// Types each character as a key press carrying its text, as a keyboard layout would.
static void type(QLineEdit *edit, const QString &text)
{
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Commits a syllable as the Korean input method does.
static void commit(QLineEdit *edit, const QString &text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(edit, &event);
}

class TestCp949Text : public QObject
{
    Q_OBJECT
private slots:
    void length_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("ascii") << "Apt 101-1203" << 12;
        QTest::newRow("hangul") << u"아파트"_qs << 6;
        QTest::newRow("mixed") << u"101동 1203호"_qs << 12;
        QTest::newRow("hanja") << u"\u58F9\uF973"_qs << 4;
        QTest::newRow("full-width won sign") << u"\uFFE6"_qs << 2;
        QTest::newRow("square metre sign") << u"㎡"_qs << 2;
        QTest::newRow("outside the BMP counts once") << u"\U0001F600"_qs << 2;
    }
    void length()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QCOMPARE(Cp949Length(text), bytes);
    }

    void typingStopsAtTheWidth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("ascii") << "1234567" << "123456";
        QTest::newRow("hangul") << u"가나다라"_qs << u"가나다"_qs;
        // A two-byte character does not fit in the one byte left.
        QTest::newRow("mixed") << u"12345가"_qs << "12345";
        QTest::newRow("mixed fits") << u"1234가"_qs << u"1234가"_qs;
    }
    void typingStopsAtTheWidth()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QLineEdit edit;
        LimitCp949Length(&edit, 6);
        type(&edit, typed);
        QCOMPARE(edit.text(), kept);
    }

    void programTextIsNeverCut()
    {
        QLineEdit edit;
        LimitCp949Length(&edit, 4);
        edit.setText(u"서울특별시"_qs);  // 10 bytes
        QCOMPARE(edit.text(), u"서울특별시"_qs);
        QVERIFY(edit.hasAcceptableInput());
        // Typing more is refused, shortening is allowed, and after that it may not grow again.
        edit.end(false);
        type(&edit, QStringLiteral("x"));
        QCOMPARE(edit.text(), u"서울특별시"_qs);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), u"서울특별"_qs);
        type(&edit, QStringLiteral("x"));
        QCOMPARE(edit.text(), u"서울특별"_qs);
        // Typing over a selected character with one of the same width is fine.
        QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
        type(&edit, u"시"_qs);
        QCOMPARE(edit.text(), u"서울특시"_qs);
        // Once the program sets a short text the width applies again.
        edit.setText(QStringLiteral("ab"));
        type(&edit, QStringLiteral("cdef"));
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
    }

    void inputMethodCommitsAreLimited()
    {
        QLineEdit edit;
        LimitCp949Length(&edit, 5);
        commit(&edit, u"서"_qs);
        commit(&edit, u"울"_qs);
        commit(&edit, u"시"_qs);
        QCOMPARE(edit.text(), u"서울"_qs);
        commit(&edit, QStringLiteral("1"));
        QCOMPARE(edit.text(), u"서울1"_qs);
    }

    // Pasting text that would pass the width is refused whole.
    void pasteOverTheWidthIsRefused()
    {
        QLineEdit edit;
        LimitCp949Length(&edit, 6);
        type(&edit, QStringLiteral("ab"));
        edit.insert(u"가나다"_qs);
        QCOMPARE(edit.text(), QStringLiteral("ab"));
        edit.insert(u"가나"_qs);
        QCOMPARE(edit.text(), u"ab가나"_qs);
    }
};

QTEST_MAIN(TestCp949Text)
#include "tst_cp949text.moc"
