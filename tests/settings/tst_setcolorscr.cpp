// Screen colours and fonts: what they show, what they store, and that the colour the office
// chose reads back exactly.
#include "support/officefixture.h"

#include "common/colornames.h"
#include "common/koreanfonts.h"
#include "common/ui.h"
#include "settings/setcolorscr.h"
#include "support/scriptedui.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

// Each test builds its own OfficeFixture and checks ok() before touching settings; where a chooser
// is scripted, ScriptedUi hands out its answers in order, one per prompt.
class TestSetColorScr : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs what the chooser answers with the text the store must hold. A colour with a
    // name is stored by that name, as with "#c0c0c0" and clSilver. Any other colour is stored as
    // "$00" followed by its blue, green and red bytes, so "#123456" becomes "$00563412" and
    // "#010000" becomes "$00000001".
    void chosenColourReadsBackExactly_data()
    {
        QTest::addColumn<QString>("answer");   // what the colour dialog gives
        QTest::addColumn<QString>("stored");
        QTest::newRow("named colour") << "#c0c0c0" << "clSilver";
        QTest::newRow("red") << "#ff0000" << "clRed";
        QTest::newRow("other colour") << "#123456" << "$00563412";
        QTest::newRow("near black") << "#010000" << "$00000001";
    }

    void chosenColourReadsBackExactly()
    {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        // Two copies of the answer, used in order by the entry colour choice and then the wording
        // colour choice.
        ScriptedUi script({answer, answer});
        script.install();

        ScreenColors colors = ScreenColors::load();
        QVERIFY(colors.chooseEntryColor());
        QVERIFY(colors.chooseWordingColor());
        // fcolor holds the entry colour and bkcolor the wording colour, which is why both must
        // hold the same text here.
        QVERIFY(colors.save());
        QCOMPARE(office.stored("fcolor").toString(), stored);
        QCOMPARE(office.stored("bkcolor").toString(), stored);
        // Loading parses the stored text back into a colour, so the round trip must give exactly
        // the QColor that was chosen, including the one-step red of the near black row.
        const ScreenColors again = ScreenColors::load();
        QCOMPARE(again.entryColor, QColor(answer));
        QCOMPARE(again.wordingColor, QColor(answer));
        // Saving again without a change keeps the text as it is.
        QVERIFY(again.save());
        QCOMPARE(office.stored("fcolor").toString(), stored);
    }

    void unchangedNamesAreKept()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // A system colour name and a "$00…" text are stored directly. "$00FF0000" loads as blue,
        // which shows that the wording colour is read in blue, green, red byte order.
        office.storeInfo({{"fcolor", "clWindowText"}, {"bkcolor", "$00FF0000"}, {"ffont", "굴림"}});
        ScreenColors colors = ScreenColors::load();
        QCOMPARE(colors.wordingColor, QColor(Qt::blue));
        QCOMPARE(colors.entryFont, QStringLiteral("굴림"));
        // Saving without any choice must write back the original texts, so clWindowText is not
        // replaced by the colour it resolved to on load.
        QVERIFY(colors.save());
        QCOMPARE(office.stored("fcolor").toString(), QStringLiteral("clWindowText"));
        QCOMPARE(office.stored("bkcolor").toString(), QStringLiteral("$00FF0000"));
        QCOMPARE(office.stored("ffont").toString(), QStringLiteral("굴림"));
    }

    void fontsAndCancelledChoices()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // The answers go in order to chooseEntryColor, chooseEntryFont and chooseWordingFont.
        // "cancel" makes that choice return false and leaves its value as loaded.
        ScriptedUi script({"cancel", "NanumGothic", "cancel"});
        script.install();
        ScreenColors colors = ScreenColors::load();
        QVERIFY(!colors.chooseEntryColor());
        // Nothing is stored by this test, so the cancelled entry colour stays at the black that
        // load gave it.
        QCOMPARE(colors.entryColor, QColor(Qt::black));
        QVERIFY(colors.chooseEntryFont());
        QVERIFY(!colors.chooseWordingFont());
        QCOMPARE(colors.entryFont, QStringLiteral("NanumGothic"));
        // The cancelled wording font keeps 바탕체, the same face that DefaultBtn puts back in
        // dialogAppliesDefaultsAndStoresOnOk.
        QCOMPARE(colors.wordingFont, QStringLiteral("바탕체"));
        QVERIFY(colors.save());
        QCOMPARE(office.stored("ffont").toString(), QStringLiteral("NanumGothic"));
        QCOMPARE(office.stored("bkfont").toString(), QStringLiteral("바탕체"));
    }

    void officeFontNameKeptWhenItsFaceIsChosen()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"ffont", "굴림"}});
        // The chooser answers with whatever family name InstalledFontFamily returns for 굴림.
        // Choosing that face must keep the office's own name rather than the family text.
        ScriptedUi script({InstalledFontFamily("굴림")});
        script.install();
        ScreenColors colors = ScreenColors::load();
        QVERIFY(colors.chooseEntryFont());
        QCOMPARE(colors.entryFont, QStringLiteral("굴림"));
    }

    void dialogAppliesDefaultsAndStoresOnOk()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"fcolor", "clRed"}, {"bkcolor", "clNavy"}, {"ffont", "굴림"}, {"bkfont", "굴림체"}});
        // Constructing the dialog reads the stored settings and applies them to the sample widgets
        // before it is ever shown.
        TSetColorScr dialog;
        QCOMPARE(dialog.sampleEdits().first()->palette().color(QPalette::Text), QColor(Qt::red));
        // clNavy must arrive as QColor(0, 0, 0x80). It is checked on the wording sample's
        // WindowText role, while the entry samples use the Text role.
        QCOMPARE(dialog.sampleWording().first()->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(dialog.sampleEdits().first()->font().family(), QStringLiteral("굴림"));

        // DefaultBtn resets the samples to black and 바탕체 inside the dialog only.
        dialog.findChild<QAbstractButton *>("DefaultBtn")->click();
        QCOMPARE(dialog.sampleEdits().first()->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(dialog.sampleWording().first()->font().family(), QStringLiteral("바탕체"));
        // Nothing is stored until "확인".
        QCOMPARE(office.stored("fcolor").toString(), QStringLiteral("clRed"));
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // After OK both colours are stored by name as clBlack, and both fonts as 바탕체.
        for (const char *field : {"fcolor", "bkcolor"})
            QCOMPARE(office.stored(field).toString(), QStringLiteral("clBlack"));
        for (const char *field : {"ffont", "bkfont"})
            QCOMPARE(office.stored(field).toString(), QStringLiteral("바탕체"));
    }

    void colourDialogClosedWithoutSaving_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("닫기") << false;
    }

    void colourDialogClosedWithoutSaving()
    {
        QFETCH(bool, escape);
        OfficeFixture office;
        QVERIFY(office.ok());
        ScriptedUi script({"#00ff00"});
        script.install();
        TSetColorScr dialog;
        dialog.show();
        // The scripted "#00ff00" is picked through EntryColorBtn and shows on the entry sample at
        // once, so the close below has an unsaved change to drop.
        dialog.findChild<QAbstractButton *>("EntryColorBtn")->click();
        QCOMPARE(dialog.sampleEdits().first()->palette().color(QPalette::Text), QColor(Qt::green));
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.findChild<QAbstractButton *>("CloseBtn")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // fcolor still reads clBlack, the value present when the test stores nothing.
        QCOMPARE(office.stored("fcolor").toString(), QStringLiteral("clBlack"));
    }
};

QTEST_MAIN(TestSetColorScr)
#include "tst_setcolorscr.moc"
