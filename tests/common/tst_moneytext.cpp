/*
 * Checks the routines that spell a money amount in Hangul or Hanja words, and MoneyText, which
 * picks a form from two settings. WonToHangul and WonToHanja take whole won; the Manwon and
 * Cheonwon routines take amounts in ten-thousands and thousands and must agree with the won
 * routines on the multiplied value. MoneyText reads a display setting (1 Hanja, 2 Hangul, 3
 * digits) and a unit setting (1 ten-thousands, 2 thousands, 3 won). Its one-argument form gets
 * both settings from a reader that can be installed and removed.
 */
#include "common/moneytext.h"

#include <QtTest>

// Words are compared as written in the office's documents; the Hanja literals below use \u
// escapes for the compatibility ideographs 參 (U+F96B), 六 (U+F9D1) and 拾 (U+F973).
class TestMoneyText : public QObject
{
    Q_OBJECT
private slots:
    void wonWords_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("hangul");
        QTest::addColumn<QString>("hanja");
        // Amounts that are zero, negative or below one won give an empty string in both scripts.
        QTest::newRow("zero") << 0.0 << QString() << QString();
        QTest::newRow("negative") << -5000.0 << QString() << QString();
        QTest::newRow("below one") << 0.9 << QString() << QString();
        QTest::newRow("1") << 1.0 << u"일"_qs << u"\u58F9"_qs;
        // The digit one is written before ten, so 10 reads as one-ten rather than plain ten.
        QTest::newRow("10") << 10.0 << u"일십"_qs << u"\u58F9\uF973"_qs;
        QTest::newRow("11") << 11.0 << u"일십일"_qs << u"\u58F9\uF973\u58F9"_qs;
        QTest::newRow("10000") << 10000.0 << u"일만"_qs << u"\u58F9\u842C"_qs;
        // Empty four-digit groups are skipped entirely: 100010001 is one hundred-million, one
        // ten-thousand and one, with no words for the zero digits between them.
        QTest::newRow("100010001") << 100010001.0 << u"일억일만일"_qs << u"\u58F9\u5104\u58F9\u842C\u58F9"_qs;
        QTest::newRow("123456789") << 123456789.0 << u"일억이천삼백사십오만육천칠백팔십구"_qs
                                   << u"\u58F9\u5104\u8CB3\u9621\uF96B\u767E\u56DB\uF973\u4E94\u842C\uF9D1\u9621\u4E03\u767E\u516B\uF973\u4E5D"_qs;
        QTest::newRow("10^12") << 1000000000000.0 << u"일조"_qs << u"\u58F9\u5146"_qs;
        QTest::newRow("2000000020000") << 2000000020000.0 << u"이조이만"_qs << u"\u8CB3\u5146\u8CB3\u842C"_qs;
        // Fractions are cut off, not rounded, so 35000000.9 reads as 35000000 and 19999.99 reads
        // as 19999.
        QTest::newRow("fraction dropped") << 35000000.9 << u"삼천오백만"_qs << u"\uF96B\u9621\u4E94\u767E\u842C"_qs;
        QTest::newRow("fraction never rounds up") << 19999.99 << u"일만구천구백구십구"_qs
                                                  << u"\u58F9\u842C\u4E5D\u9621\u4E5D\u767E\u4E5D\uF973\u4E5D"_qs;
        // A computed amount that is a hair below its whole value still reads as that value.
        QTest::newRow("computed 0.29*100") << 0.29 * 100 << u"이십구"_qs << u"\u8CB3\uF973\u4E5D"_qs;
        // The largest amount spelled is 10^15 - 1; 10^15, infinity and NaN all give an empty
        // string.
        QTest::newRow("largest") << 999999999999999.0 << u"구백구십구조구천구백구십구억구천구백구십구만구천구백구십구"_qs
                                 << u"\u4E5D\u767E\u4E5D\uF973\u4E5D\u5146\u4E5D\u9621\u4E5D\u767E\u4E5D\uF973\u4E5D\u5104\u4E5D\u9621\u4E5D\u767E\u4E5D\uF973\u4E5D\u842C\u4E5D\u9621\u4E5D\u767E\u4E5D\uF973\u4E5D"_qs;
        QTest::newRow("10^15 out of range") << 1e15 << QString() << QString();
        QTest::newRow("infinity") << qInf() << QString() << QString();
        QTest::newRow("not a number") << qQNaN() << QString() << QString();
    }
    void wonWords()
    {
        QFETCH(double, amount);
        QFETCH(QString, hangul);
        QFETCH(QString, hanja);
        QCOMPARE(WonToHangul(amount), hangul);
        QCOMPARE(WonToHanja(amount), hanja);
    }

    // The grouped routines and the won routines agree on the same whole amount.
    void groupedAgreesWithWon_data()
    {
        QTest::addColumn<double>("units");
        // Each amount times 10000 stays below 10^15, so every row is within the won routines'
        // range.
        for (double units : {1.0, 10.0, 1000.0, 1001.0, 12345.0, 100000000.0, 99999999.0, 10001.0, 99999999999.0})
            QTest::newRow(QByteArray::number(units, 'f', 0).constData()) << units;
    }
    void groupedAgreesWithWon()
    {
        QFETCH(double, units);
        QCOMPARE(ManwonToHangul(units), WonToHangul(units * 10000));
        QCOMPARE(ManwonToHanja(units), WonToHanja(units * 10000));
        QCOMPARE(CheonwonToHangul(units), WonToHangul(units * 1000));
        QCOMPARE(CheonwonToHanja(units), WonToHanja(units * 1000));
    }

    void groupedWords_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("manwon 12345") << "ManwonToHangul" << 12345.0 << u"일억이천삼백사십오만"_qs;
        QTest::newRow("cheonwon 12345") << "CheonwonToHangul" << 12345.0 << u"일천이백삼십사만오천"_qs;
        // Unlike the won routines, the grouped routines first round to whole units, halves away
        // from zero: 0.4 gives 0 and so no words, 0.5 gives one ten-thousand, and 2.5 gives three.
        QTest::newRow("manwon 0.4 rounds to 0") << "ManwonToHangul" << 0.4 << QString();
        QTest::newRow("manwon 0.5 rounds up") << "ManwonToHangul" << 0.5 << u"일만"_qs;
        QTest::newRow("manwon 2.5 rounds away") << "ManwonToHangul" << 2.5 << u"삼만"_qs;
        // 0.5 thousand rounds to one thousand, written as one-thousand.
        QTest::newRow("cheonwon 0.5") << "CheonwonToHanja" << 0.5 << u"\u58F9\u9621"_qs;
        QTest::newRow("manwon hanja 1000") << "ManwonToHanja" << 1000.0 << u"\u58F9\u9621\u842C"_qs;
        QTest::newRow("manwon zero") << "ManwonToHanja" << 0.0 << QString();
        QTest::newRow("manwon negative") << "ManwonToHangul" << -3.0 << QString();
        QTest::newRow("cheonwon negative") << "CheonwonToHanja" << -3.0 << QString();
        // Ten-thousand amounts are accepted up to 999999999999 units, about 10^16 won, which is
        // past the won routines' limit; 10^12 units gives an empty string.
        QTest::newRow("manwon largest") << "ManwonToHangul" << 999999999999.0
                                        << u"구천구백구십구조구천구백구십구억구천구백구십구만"_qs;
        QTest::newRow("manwon 10^12 out of range") << "ManwonToHangul" << 1e12 << QString();
        // 999999999999.5 rounds away from zero to 10^12, which is out of range, so rounding
        // happens before the range check.
        QTest::newRow("manwon rounds out of range") << "ManwonToHanja" << 999999999999.5 << QString();
        QTest::newRow("cheonwon largest") << "CheonwonToHangul" << 9999999999999.0
                                          << u"구천구백구십구조구천구백구십구억구천구백구십구만구천"_qs;
        QTest::newRow("cheonwon 10^13 out of range") << "CheonwonToHangul" << 1e13 << QString();
    }
    void groupedWords()
    {
        QFETCH(QString, routine);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        const QHash<QString, QString (*)(double)> routines = {
            {"ManwonToHangul", ManwonToHangul}, {"CheonwonToHangul", CheonwonToHangul},
            {"ManwonToHanja", ManwonToHanja}, {"CheonwonToHanja", CheonwonToHanja}};
        // The routine is looked up by name, so one data table covers all four grouped routines.
        QCOMPARE(routines.value(routine)(amount), expected);
    }

    // The printed "參阡萬" must keep the compatibility ideographs, not their unified forms.
    void hanjaKeepsCompatibilityCodePoints()
    {
        const QString words = ManwonToHanja(3610);  // 參阡六百壹拾萬
        // The expected code points keep the compatibility forms for three, six and ten; the checks
        // below make sure their unified twins appear nowhere.
        const QList<uint> expected = {0xF96B, 0x9621, 0xF9D1, 0x767E, 0x58F9, 0xF973, 0x842C};
        QCOMPARE(words.toUcs4(), expected);
        QVERIFY(!words.contains(QChar(0x53C3)));  // unified 參
        QVERIFY(!words.contains(QChar(0x516D)));  // unified 六
        QVERIFY(!words.contains(QChar(0x62FE)));  // unified 拾
    }

    void moneyText_data()
    {
        QTest::addColumn<QString>("moneydisp");
        QTest::addColumn<QString>("won");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        // In digit form the amount is multiplied by the unit and grouped by thousands: 12345
        // ten-thousands prints as 123,450,000.
        QTest::newRow("digits manwon") << "3" << "1" << 12345.0 << "123,450,000";
        QTest::newRow("digits cheonwon") << "3" << "2" << 12345.0 << "12,345,000";
        QTest::newRow("digits won") << "3" << "3" << 12345.0 << "12,345";
        QTest::newRow("digits zero manwon") << "3" << "1" << 0.0 << "0";
        QTest::newRow("digits zero cheonwon") << "3" << "2" << 0.0 << "0";
        QTest::newRow("digits zero won") << "3" << "3" << 0.0 << "0";
        QTest::newRow("digits negative manwon") << "3" << "1" << -12.0 << "-120,000";
        QTest::newRow("digits negative won") << "3" << "3" << -1234567.0 << "-1,234,567";
        // Rounded to whole entry units first, halves away from zero, then multiplied.
        QTest::newRow("digits manwon 0.5") << "3" << "1" << 0.5 << "10,000";
        QTest::newRow("digits manwon 0.4") << "3" << "1" << 0.4 << "0";
        QTest::newRow("digits manwon -0.5") << "3" << "1" << -0.5 << "-10,000";
        // -0.4 rounds to zero, and zero prints without a minus sign.
        QTest::newRow("digits manwon -0.4 no minus") << "3" << "1" << -0.4 << "0";
        QTest::newRow("digits cheonwon 1.5") << "3" << "2" << 1.5 << "2,000";
        QTest::newRow("digits won 2.5") << "3" << "3" << 2.5 << "3";
        QTest::newRow("digits won -2.5") << "3" << "3" << -2.5 << "-3";
        // The digit form keeps the grouped routines' range: 999999999999 ten-thousands still
        // prints, while 10^12 prints nothing.
        QTest::newRow("digits manwon largest") << "3" << "1" << 999999999999.0 << "9,999,999,999,990,000";
        QTest::newRow("digits manwon out of range") << "3" << "1" << 1e12 << "";
        QTest::newRow("digits cheonwon out of range") << "3" << "2" << 1e13 << "";
        // For won the limit applies to the magnitude, so -10^15 also gives an empty string.
        QTest::newRow("digits won out of range") << "3" << "3" << -1e15 << "";
        QTest::newRow("hanja manwon") << "1" << "1" << 1000.0 << u"\u58F9\u9621\u842C"_qs;
        // 10 thousands is one ten-thousand, so it reads the same as the manwon row with 1.
        QTest::newRow("hanja cheonwon") << "1" << "2" << 10.0 << u"\u58F9\u842C"_qs;
        QTest::newRow("hanja won") << "1" << "3" << 11.0 << u"\u58F9\uF973\u58F9"_qs;
        QTest::newRow("hangul manwon") << "2" << "1" << 12345.0 << u"일억이천삼백사십오만"_qs;
        QTest::newRow("hangul cheonwon") << "2" << "2" << 12345.0 << u"일천이백삼십사만오천"_qs;
        QTest::newRow("hangul won") << "2" << "3" << 35000000.9 << u"삼천오백만"_qs;
        // Only the first character of each setting is read, so any trailing text is ignored.
        QTest::newRow("first character only") << "2한글" << "1(만원)" << 1.0 << u"일만"_qs;
        // An unknown display or unit, or empty settings, give an empty string.
        QTest::newRow("unknown display") << "4" << "1" << 1.0 << "";
        QTest::newRow("unknown unit") << "1" << "4" << 1.0 << "";
        QTest::newRow("empty settings") << "" << "" << 1.0 << "";
    }
    void moneyText()
    {
        QFETCH(QString, moneydisp);
        QFETCH(QString, won);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(MoneyText(amount, moneydisp, won), expected);
    }

    void oneArgumentFormReadsTheSettings()
    {
        QCOMPARE(MoneyText(1.0), u"\u58F9\u842C"_qs);  // until a reader is installed: Hanja, ten-thousands
        SetMoneySettingsReader([](QString *moneydisp, QString *won) {
            *moneydisp = QStringLiteral("3");
            *won = QStringLiteral("2");
        });
        QCOMPARE(MoneyText(12345.0), QStringLiteral("12,345,000"));
        // Passing nullptr removes the reader and brings back the default of Hanja in
        // ten-thousands.
        SetMoneySettingsReader(nullptr);
        QCOMPARE(MoneyText(1.0), u"\u58F9\u842C"_qs);
    }
};

QTEST_GUILESS_MAIN(TestMoneyText)
#include "tst_moneytext.moc"
