/*
 * Checks three text helpers on the same inputs. IsBlank is true for empty text or text made only
 * of spaces and tabs. IsNumberText is true only for non-empty text in which every character is an
 * ASCII digit, comma or point. StripCommas removes commas and leaves everything else as it is.
 */
#include "common/numbertext.h"

#include <QtTest>

class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void numberText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<bool>("number");
        QTest::addColumn<QString>("withoutCommas");
        QTest::newRow("empty") << "" << true << false << "";
        QTest::newRow("blanks") << "   " << true << false << "   ";
        QTest::newRow("tab") << "\t" << true << false << "\t";
        QTest::newRow("digits") << "12345" << false << true << "12345";
        QTest::newRow("grouped with point") << "1,234.56" << false << true << "1234.56";
        // Commas or a point on their own still count as number text, and stripping the commas can
        // leave an empty string.
        QTest::newRow("commas only") << ",," << false << true << "";
        QTest::newRow("point only") << "." << false << true << ".";
        QTest::newRow("blank around") << " 12 " << false << false << " 12 ";
        QTest::newRow("minus") << "-12" << false << false << "-12";
        QTest::newRow("letters") << "12a" << false << false << "12a";
        // Full-width digits and the ideographic space are not ASCII, so they count as neither
        // digits nor blanks.
        QTest::newRow("full-width digits") << u"\uFF11\uFF12"_qs << false << false << u"\uFF11\uFF12"_qs;
        QTest::newRow("ideographic space is text") << u"\u3000"_qs << false << false << u"\u3000"_qs;
        QTest::newRow("korean") << u"삼십 평"_qs << false << false << u"삼십 평"_qs;
    }
    void numberText()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QFETCH(bool, number);
        QFETCH(QString, withoutCommas);
        QCOMPARE(IsBlank(text), blank);
        QCOMPARE(IsNumberText(text), number);
        QCOMPARE(StripCommas(text), withoutCommas);
    }
};

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
