/*
 * Checks how font names used in the office's documents map to installed font families. OfficeFont
 * builds a QFont that keeps the office name as its family, while QFontInfo reports the face
 * actually chosen, so both the stored name and the drawn face are checked.
 * InstallKoreanFontSubstitutions extends the same mapping to fonts created directly by name.
 */
#include "common/koreanfonts.h"

#include <QtTest>

class TestKoreanFonts : public QObject
{
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<QString>("officeName");
        QTest::addColumn<QString>("face");
        QTest::newRow("바탕") << u"바탕"_qs << "NanumMyeongjo";
        QTest::newRow("바탕체") << u"바탕체"_qs << "NanumMyeongjo";
        QTest::newRow("굴림") << u"굴림"_qs << "NanumGothic";
        QTest::newRow("굴림체") << u"굴림체"_qs << "NanumGothicCoding";
        QTest::newRow("돋움체") << u"돋움체"_qs << "NanumGothicCoding";
        QTest::newRow("순명조") << u"순명조"_qs << "NanumMyeongjo";
        // Latin names are matched regardless of case, and a name that is already an installed face
        // maps to itself.
        QTest::newRow("english name any case") << "batangche" << "NanumMyeongjo";
        QTest::newRow("installed face stays") << "NanumGothic" << "NanumGothic";
    }
    void mapping()
    {
        QFETCH(QString, officeName);
        QFETCH(QString, face);
        QCOMPARE(InstalledFontFamily(officeName), face);
        const QFont font = OfficeFont(officeName, 12, true);
        QCOMPARE(font.family(), officeName);  // the settings keep the office's own name
        QCOMPARE(QFontInfo(font).family(), face);
        QVERIFY(font.bold());
        QCOMPARE(font.pointSizeF(), 12.0);
    }

    // A font made elsewhere by the office's name alone also draws with the installed face.
    void substitutionsReachPlainFonts()
    {
        InstallKoreanFontSubstitutions();
        QCOMPARE(QFontInfo(QFont(u"굴림체"_qs)).family(), QStringLiteral("NanumGothicCoding"));
        QCOMPARE(QFontInfo(QFont(u"바탕"_qs)).family(), QStringLiteral("NanumMyeongjo"));
    }

    // 굴림체 keeps its fixed columns: every ASCII character one cell, a Hangul syllable two.
    void fixedWidthFaceKeepsColumns()
    {
        const QFontMetricsF metrics(OfficeFont(u"굴림체"_qs, 20));
        // The width of 'W' is one cell; a narrow letter and two blanks must match it exactly,
        // while the syllable gets a small tolerance.
        const qreal cell = metrics.horizontalAdvance(QLatin1Char('W'));
        QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), cell);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("  ")), 2 * cell);
        QVERIFY(qAbs(metrics.horizontalAdvance(u"가"_qs) - 2 * cell) < 0.1);
    }
};

// QTEST_MAIN is used here rather than the GUI-less form, since font matching needs a GUI
// application.
QTEST_MAIN(TestKoreanFonts)
#include "tst_koreanfonts.moc"
