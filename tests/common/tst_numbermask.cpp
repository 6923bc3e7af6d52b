/*
 * Checks FormatNumber, which lays out a value by a mask in spreadsheet style. '#' is an optional
 * digit, '0' a required one, ',' asks for thousands grouping and '.' splits off the decimals,
 * while other characters are copied as they stand. Each row gives a mask, a value and the expected
 * text, and rounding goes half away from zero at the mask's last decimal place.
 */
#include "common/numbermask.h"

#include <QtTest>

class TestNumberMask : public QObject
{
    Q_OBJECT
private slots:
    void format_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        const QString amount = QStringLiteral("###,###,###,##0");
        QTest::newRow("amount zero") << amount << 0.0 << "0";
        QTest::newRow("amount small") << amount << 7.0 << "7";
        QTest::newRow("amount thousand") << amount << 1000.0 << "1,000";
        QTest::newRow("amount grouped") << amount << 123456789.0 << "123,456,789";
        // Digits beyond the mask's width are not cut off; the grouping continues to the left.
        QTest::newRow("amount wider than the mask") << amount << 1234567890123.0 << "1,234,567,890,123";
        QTest::newRow("amount rounds half up") << amount << 2.5 << "3";
        QTest::newRow("amount rounds half away from zero") << amount << -2.5 << "-3";
        QTest::newRow("amount negative") << amount << -1234.0 << "-1,234";
        QTest::newRow("amount negative rounding to zero") << amount << -0.4 << "0";

        const QString grouped = QStringLiteral("###,###,###");
        // With no '0' in the mask, zero or a value that rounds to zero prints no digits at all.
        QTest::newRow("grouped zero is empty") << grouped << 0.0 << "";
        QTest::newRow("grouped below a half is empty") << grouped << 0.4 << "";
        QTest::newRow("grouped") << grouped << 35000000.0 << "35,000,000";

        const QString area = QStringLiteral("###,###,###.##");
        QTest::newRow("area zero") << area << 0.0 << "";
        // Without a required integer digit, a value below one starts at the point, and unused '#'
        // decimals drop trailing zeros.
        QTest::newRow("area no leading zero") << area << 0.9 << ".9";
        QTest::newRow("area trailing zeros dropped") << area << 12.50 << "12.5";
        QTest::newRow("area whole") << area << 1234.0 << "1,234";
        QTest::newRow("area rounded") << area << 30.255 << "30.26";
        // 99.999 rounds to 100.00, and with both decimals zero the point is dropped as well.
        QTest::newRow("area rounds to whole") << area << 99.999 << "100";
        QTest::newRow("area computed") << area << 100 * 121.0 / 400 << "30.25";
        // 1.005 is stored as a double just below 1.005, yet it must round to 1.01, so the rounding
        // cannot rest on the raw binary value alone.
        QTest::newRow("area 1.005") << area << 1.005 << "1.01";
        QTest::newRow("small mask") << QStringLiteral("###.##") << 0.9 << ".9";
        QTest::newRow("percent mask") << QStringLiteral("###.##") << 0.45 << ".45";

        const QString won = u"(\uFFE6###,###,###,##0)"_qs;
        QTest::newRow("won sign") << won << 123450000.0 << u"(\uFFE6123,450,000)"_qs;
        QTest::newRow("won sign zero") << won << 0.0 << u"(\uFFE60)"_qs;
        QTest::newRow("backslash copied") << QStringLiteral("(\\###,###,###,##0)") << 1500.0 << "(\\1,500)";
        // Literal characters stay even when no digit is printed.
        QTest::newRow("won sign no zero") << u"\uFFE6###,###,###,###"_qs << 0.0 << u"\uFFE6"_qs;

        const QString plain = QStringLiteral("############");
        QTest::newRow("plain") << plain << 123456789.0 << "123456789";
        QTest::newRow("plain rounds to the won") << plain << 1234.5 << "1235";
        QTest::newRow("plain zero") << plain << 0.0 << "";

        QTest::newRow("required decimals") << QStringLiteral("#,##0.00") << 1234.5 << "1,234.50";
        QTest::newRow("required decimals zero") << QStringLiteral("#,##0.00") << 0.0 << "0.00";
        QTest::newRow("required leading zeros") << QStringLiteral("000") << 7.0 << "007";
        // A literal between digit places is filled around, so the four digits of 1234 split as 12
        // and 34.
        QTest::newRow("literal between digits") << QStringLiteral("##-##") << 1234.0 << "12-34";
        // A mask with no integer places still prints every integer digit of the value.
        QTest::newRow("point only") << QStringLiteral(".##") << 12.25 << "12.25";
        // NaN gives an empty string.
        QTest::newRow("not a number") << amount << qQNaN() << "";
    }
    void format()
    {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(FormatNumber(value, mask), expected);
    }
};

QTEST_GUILESS_MAIN(TestNumberMask)
#include "tst_numbermask.moc"
