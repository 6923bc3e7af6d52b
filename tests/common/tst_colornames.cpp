/*
 * Table-driven tests for colour names. ColorFromName reads named colours, hex written with $ or
 * 0x, decimal values and system colours, ignoring case and surrounding blanks, and returns an
 * empty optional for anything else. ColorToName writes the named colours by name and every other
 * colour as $00 followed by blue, green and red hex digits.
 */
#include "common/colornames.h"

#include <QtTest>

class TestColorNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("color");
        // Each name must map to exactly this colour in both directions.
        const QList<QPair<const char *, QColor>> named = {
            {"clBlack", QColor(0, 0, 0)}, {"clMaroon", QColor(128, 0, 0)}, {"clGreen", QColor(0, 128, 0)},
            {"clOlive", QColor(128, 128, 0)}, {"clNavy", QColor(0, 0, 128)}, {"clPurple", QColor(128, 0, 128)},
            {"clTeal", QColor(0, 128, 128)}, {"clGray", QColor(128, 128, 128)}, {"clSilver", QColor(192, 192, 192)},
            {"clRed", QColor(255, 0, 0)}, {"clLime", QColor(0, 255, 0)}, {"clYellow", QColor(255, 255, 0)},
            {"clBlue", QColor(0, 0, 255)}, {"clFuchsia", QColor(255, 0, 255)}, {"clAqua", QColor(0, 255, 255)},
            {"clWhite", QColor(255, 255, 255)}, {"clMoneyGreen", QColor(192, 220, 192)},
            {"clSkyBlue", QColor(166, 202, 240)}, {"clCream", QColor(255, 251, 240)},
            {"clMedGray", QColor(160, 160, 164)},
        };
        for (const auto &[name, color] : named)
            QTest::newRow(name) << QString::fromLatin1(name) << color;
        // Colours without a name are stored as $00BBGGRR.
        QTest::newRow("hex") << "$00123456" << QColor(0x56, 0x34, 0x12);
        // Red 1 is not clBlack or any other named colour, so it is written as hex; only exact
        // matches get a name.
        QTest::newRow("hex near a name") << "$00000001" << QColor(1, 0, 0);
    }
    // Both directions: the name reads as the colour and the colour is stored under that name.
    void names()
    {
        QFETCH(QString, name);
        QFETCH(QColor, color);
        QCOMPARE(ColorFromName(name), std::optional<QColor>(color));
        QCOMPARE(ColorToName(color), name);
    }

    void otherSpellings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("upper case name") << "CLRED" << QColor(255, 0, 0);
        QTest::newRow("lower case name") << "clsilver" << QColor(192, 192, 192);
        QTest::newRow("blanks around") << " clGray " << QColor(128, 128, 128);
        QTest::newRow("lower case hex") << "$00c0dcc0" << QColor(192, 220, 192);
        // Hex with fewer digits fills from the red byte: $FF is red 255.
        QTest::newRow("short hex") << "$FF" << QColor(255, 0, 0);
        QTest::newRow("0x hex") << "0x00FF0000" << QColor(0, 0, 255);
        QTest::newRow("decimal") << "255" << QColor(255, 0, 0);
        QTest::newRow("system colour name") << "clWindowText" << QColor(0, 0, 0);
        QTest::newRow("system colour any case") << "CLBTNFACE" << QColor(212, 208, 200);
        QTest::newRow("system colour number") << "$FF000005" << QColor(255, 255, 255);
        // Decimal is read as a signed 32-bit value: -16777201 is $FF00000F, the same system colour
        // slot as clBtnFace in the row above.
        QTest::newRow("system colour decimal") << "-16777201" << QColor(212, 208, 200);
    }
    void otherSpellings()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        QCOMPARE(ColorFromName(text), std::optional<QColor>(color));
    }

    void unknown_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("unknown name") << "clPink";
        QTest::newRow("html name") << "red";
        QTest::newRow("bad hex") << "$00GG0000";
        // More than eight hex digits is refused rather than cut down.
        QTest::newRow("too long hex") << "$100000000";
        QTest::newRow("negative hex") << "$-5";
        // A system-colour number whose index is not known gives no colour.
        QTest::newRow("unknown system colour") << "$FF0000FF";
        QTest::newRow("dollar alone") << "$";
    }
    void unknown()
    {
        QFETCH(QString, text);
        QVERIFY(!ColorFromName(text).has_value());
    }

    void unnamedColoursRoundTrip()
    {
        // Each colour here is outside the named table, so its name must start with $00 and read
        // back to the same colour.
        for (const QColor &color : {QColor(1, 2, 3), QColor(254, 128, 7), QColor(0, 0, 129)}) {
            const QString name = ColorToName(color);
            QVERIFY(name.startsWith(QLatin1String("$00")));
            QCOMPARE(ColorFromName(name), std::optional<QColor>(color));
        }
    }
};

QTEST_GUILESS_MAIN(TestColorNames)
#include "tst_colornames.moc"
