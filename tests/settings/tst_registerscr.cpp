// The office registration: what it shows, what "확인" stores, and that any other way out
// leaves the office's particulars as they were.
#include "support/officefixture.h"

#include "common/sharedstate.h"
#include "data/officedata.h"
#include "settings/fontnamebox.h"
#include "settings/registerscr.h"
#include "widgets/limithint.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// Nearly every slot opens its own OfficeFixture before building a TRegisterScr, so each dialog
// reads a fresh office row and registry. fontListOffersInstalledFonts needs no office data and
// builds only a FontNameBox.
class TestRegisterScr : public QObject
{
    Q_OBJECT
private slots:
    // Only the dialog's constructor runs here, so any LogoSize or LogoFont found afterwards was
    // written by that constructor, not by a save.
    void freshRegistrySeedsLogoSizeAndFont()
    {
        OfficeFixture office;
        // The fixture's error text is passed along, so a failure here reports why the office data
        // could not be opened instead of failing later in the dialog.
        QVERIFY2(office.ok(), qPrintable(office.error()));
        TRegisterScr dialog;
        const QString key = OfficeFixture::configKey();
        // The default of 0 tells a missing key apart from the seeded 150.
        QCOMPARE(Registry().intValue(key, "LogoSize", 0), 150);
        QCOMPARE(Registry().value(key, "LogoFont"), QStringLiteral("굴림체"));
        // LogoBold is not seeded: only a save writes it. Without it the dialog shows "엷게".
        QVERIFY(!Registry().contains(key, "LogoBold"));
        QVERIFY(dialog.findChild<QRadioButton *>("PaleRadio")->isChecked());
    }

    void showsStoredSettings()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // Title ends with a space and Email starts with one. The expected preview has exactly one
        // space between the parts, so joining them with extra spaces would fail the check.
        office.storeInfo({{"Brokerfirm", "한빛공인중개사사무소"}, {"Title", "믿음의 중개 "},
                          {"Url", "www.hanbit.example"}, {"Email", " hanbit@example.com"}, {"Logo", true},
                          {"LogoText", "한빛"}});
        const QString key = OfficeFixture::configKey();
        // The test stores "clGray" and then expects logo.strong to be true, so this stored value
        // is what the dialog reads as the strong choice.
        Registry().setValue(key, "LogoBold", "clGray");
        Registry().setInt(key, "LogoSize", 220);
        Registry().setValue(key, "LogoFont", "바탕");

        TRegisterScr dialog;
        QCOMPARE(dialog.edit("Brokerfirm")->text(), QStringLiteral("한빛공인중개사사무소"));
        QCOMPARE(dialog.edit("LogoText")->text(), QStringLiteral("한빛"));
        QCOMPARE(dialog.footerPreview(), QStringLiteral("믿음의 중개 www.hanbit.example hanbit@example.com"));
        // The logo settings are read back from the dialog's controls, not from the registry.
        const LogoSettings logo = dialog.logo();
        QVERIFY(logo.print);
        QVERIFY(logo.strong);
        QCOMPARE(logo.size, 220);
        QCOMPARE(logo.font, QStringLiteral("바탕"));
        // Existing values are not overwritten by the seeding.
        QCOMPARE(Registry().intValue(key, "LogoSize", 0), 220);

        // The preview follows every change of the three parts.
        dialog.edit("Url")->setText("hanbit.example");
        QCOMPARE(dialog.footerPreview(), QStringLiteral("믿음의 중개 hanbit.example hanbit@example.com"));
    }

    void okStoresEverything()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        // The main window's office panel follows the posts of info.
        QObject panel;
        QStringList panelNames;
        // The callback reads Brokerfirm at the moment it is notified. A single recorded "새봄부동산"
        // therefore shows one notification, arriving after the new name was stored.
        OnOfficeInfoChanged(&panel, [&] { panelNames << OfficeInfoText("Brokerfirm"); });
        TRegisterScr dialog;
        dialog.show();
        // QMap iterates in key order, so the fields are filled alphabetically. The result must not
        // depend on that order.
        const QMap<QString, QString> typed = {
            {"Brokername", "김대표"}, {"Permnum", "가123-4567"}, {"Brokerfirm", "새봄부동산"},
            {"Brokertel", "02-123-4567"}, {"Brokeraddr", "서울특별시 종로구 1"}, {"Url", "www.saebom.example"},
            {"Email", "saebom@example.com"}, {"Title", "새봄 "}, {"LogoText", "새봄"},
        };
        for (auto it = typed.begin(); it != typed.end(); ++it)
            dialog.edit(it.key())->setText(it.value());
        dialog.findChild<QCheckBox *>("Logo")->setChecked(true);
        dialog.findChild<QRadioButton *>("StrongRadio")->setChecked(true);
        dialog.findChild<QSpinBox *>("LogoSize")->setValue(300);
        dialog.findChild<FontNameBox *>("LogoFont")->setFontName("바탕체");
        // Clicking OkBtn is the only save path these tests use.
        dialog.findChild<QAbstractButton *>("OkBtn")->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        for (auto it = typed.begin(); it != typed.end(); ++it)
            QCOMPARE(office.stored(it.key()).toString(), it.value());
        // The checked Logo box is stored as the integer 1, the same form the Esc/close test checks
        // as 0.
        QCOMPARE(office.stored("Logo").toInt(), 1);
        // The open info table must show the new name too, not only the stored row.
        QCOMPARE(office.dm().TB_Info->value("Brokerfirm").toString(), QStringLiteral("새봄부동산"));
        QCOMPARE(panelNames, QStringList{"새봄부동산"});
        const QString key = OfficeFixture::configKey();
        // Choosing StrongRadio and pressing OK writes "clGray", the same value showsStoredSettings
        // reads as strong.
        QCOMPARE(Registry().value(key, "LogoBold"), QStringLiteral("clGray"));
        QCOMPARE(Registry().intValue(key, "LogoSize", 0), 300);
        QCOMPARE(Registry().value(key, "LogoFont"), QStringLiteral("바탕체"));
        QCOMPARE(Shared().LogoBold, QStringLiteral("clGray"));
    }

    // Both signals feed one counter, so any edit state change or post of the info table fails the
    // test, even when the visible values end up the same.
    void okWithoutChangesPostsNothing()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        int edits = 0;
        connect(office.dm().TB_Info, &DataTable::stateChanged, this, [&] { ++edits; });
        connect(office.dm().TB_Info, &DataTable::posted, this, [&] { ++edits; });
        TRegisterScr dialog;
        dialog.findChild<QRadioButton *>("StrongRadio")->setChecked(true);
        dialog.findChild<QAbstractButton *>("OkBtn")->click();
        QCOMPARE(edits, 0);
        // The logo choice is still saved with no change to the info row, so the registry save does
        // not hang on the table post.
        QCOMPARE(Registry().value(OfficeFixture::configKey(), "LogoBold"), QStringLiteral("clGray"));
    }

    // The escape row leaves with Esc sent to the focused edit; the other row calls close(), as the
    // window's close box does.
    void leavingWithoutOkKeepsOldName_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("close box") << false;
    }

    void leavingWithoutOkKeepsOldName()
    {
        QFETCH(bool, escape);
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"Brokerfirm", "옛이름부동산"}});
        QObject panel;
        int posts = 0;
        OnOfficeInfoChanged(&panel, [&] { ++posts; });
        {
            TRegisterScr dialog;
            dialog.show();
            // The dialog must be exposed before keyClicks, otherwise the simulated keys may not
            // reach the line edit.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QLineEdit *firm = dialog.edit("Brokerfirm");
            firm->setFocus();
            // Selecting all first makes the typed text replace the old name instead of being
            // appended to it.
            firm->selectAll();
            QTest::keyClicks(firm, "NewName");
            dialog.findChild<QCheckBox *>("Logo")->setChecked(true);
            dialog.findChild<QRadioButton *>("StrongRadio")->setChecked(true);
            if (escape)
                QTest::keyClick(firm, Qt::Key_Escape);
            else
                dialog.close();
            // Both ways out must end as Rejected, never Accepted.
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(office.stored("Brokerfirm").toString(), QStringLiteral("옛이름부동산"));
        QCOMPARE(office.dm().TB_Info->value("Brokerfirm").toString(), QStringLiteral("옛이름부동산"));
        // The Logo box was checked in the dialog, but the stored flag stays 0.
        QCOMPARE(office.stored("Logo").toInt(), 0);
        QCOMPARE(posts, 0);
        QCOMPARE(OfficeInfoText("Brokerfirm"), QStringLiteral("옛이름부동산"));
        QVERIFY(!Registry().contains(OfficeFixture::configKey(), "LogoBold"));
        // A later save of another setting does not bring the abandoned text back.
        office.storeInfo({{"top", 20}});
        QCOMPARE(office.stored("Brokerfirm").toString(), QStringLiteral("옛이름부동산"));
    }

    void logoSwitchEnablesItsControls()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TRegisterScr dialog;
        auto *logo = dialog.findChild<QCheckBox *>("Logo");
        QVERIFY(!logo->isChecked());
        // The count is checked first, so the two loops below cannot pass vacuously over an empty
        // list.
        QCOMPARE(dialog.logoControls().size(), 8);
        for (QWidget *control : dialog.logoControls())
            QVERIFY(!control->isEnabled());
        logo->setChecked(true);
        for (QWidget *control : dialog.logoControls())
            QVERIFY(control->isEnabled());
    }

    void defaultButtonSetsSizeAndFont()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        office.storeInfo({{"Logo", true}});
        // The size and font start away from the defaults (40 and 바탕), so the button's 150 and 굴림체
        // are seen replacing them.
        Registry().setInt(OfficeFixture::configKey(), "LogoSize", 40);
        Registry().setValue(OfficeFixture::configKey(), "LogoFont", "바탕");
        TRegisterScr dialog;
        dialog.findChild<QRadioButton *>("StrongRadio")->setChecked(true);
        dialog.findChild<QAbstractButton *>("DefaultBtn")->click();
        const LogoSettings logo = dialog.logo();
        QCOMPARE(logo.size, 150);
        QCOMPARE(logo.font, QStringLiteral("굴림체"));
        // The default button resets size and font but leaves the strong/pale choice as the person
        // set it.
        QVERIFY(logo.strong);
        // Nothing is stored before "확인".
        QCOMPARE(Registry().intValue(OfficeFixture::configKey(), "LogoSize", 0), 40);
    }

    void fontListOffersInstalledFonts()
    {
        FontNameBox box;
        QStringList names;
        for (int i = 0; i < box.count(); ++i)
            names << box.itemText(i);
        // Private system families are skipped. Every other family the font database reports must
        // appear in the box.
        for (const QString &family : QFontDatabase::families())
            if (!QFontDatabase::isPrivateFamily(family))
                QVERIFY2(names.contains(family), qPrintable(family));
        // This name is required on every machine the test runs on, whether or not the font is
        // installed there.
        QVERIFY(names.contains(QStringLiteral("굴림체")));
        // A stored name no longer installed still shows as it was chosen.
        box.setFontName(QStringLiteral("HY견고딕"));
        QCOMPARE(box.fontName(), QStringLiteral("HY견고딕"));
        // Setting a second name replaces the first, including one that is not installed.
        box.setFontName(QStringLiteral("바탕"));
        QCOMPARE(box.fontName(), QStringLiteral("바탕"));
    }

    void enterAndArrowsMoveBetweenEdits()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TRegisterScr dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Activating the window makes keyboard focus land in the dialog. QTRY_VERIFY then waits
        // for it, because activation arrives asynchronously.
        dialog.activateWindow();
        const QStringList order = {"Brokername", "Permnum", "Brokerfirm", "Brokertel", "Brokeraddr"};
        dialog.edit(order.first())->setFocus();
        QTRY_VERIFY(dialog.edit(order.first())->hasFocus());
        // Each key goes to whatever widget holds focus now, so every step follows the previous
        // move.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(dialog.edit("Permnum")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(dialog.edit("Brokerfirm")->hasFocus());
        // Keypad Enter moves on the same way Return does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(dialog.edit("Brokertel")->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QVERIFY(dialog.edit("Brokerfirm")->hasFocus());
        // Enter moves on; it never closes the dialog.
        QVERIFY(dialog.isVisible());
    }

    void typingIsLimitedToTheFieldWidth()
    {
        OfficeFixture office;
        QVERIFY(office.ok());
        TRegisterScr dialog;
        dialog.show();
        QLineEdit *name = dialog.edit("Brokername");  // 18 bytes: nine Hangul syllables
        name->setFocus();
        // Typed one key at a time, as an input method hands Hangul over.
        for (QChar syllable : QStringLiteral("가나다라마바사아자차카")) {
            // The key code is unknown and only the event text carries the syllable, as with a
            // committed input-method character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(syllable));
            QApplication::sendEvent(name, &press);
        }
        QCOMPARE(name->text(), QStringLiteral("가나다라마바사아자"));
        // The limit says so at the input at once, inside the dialog.
        LimitHint *hint = LimitHint::of(name);
        QVERIFY(hint && hint->isShown());
        QCOMPARE(hint->label()->text(), QStringLiteral("더 이상 입력할 수 없습니다 (최대 영문·숫자 18자, 한글 9자)"));
        QVERIFY(dialog.rect().contains(hint->label()->geometry()));
        // One syllable fewer drops below the limit, and the hint disappears at once.
        QTest::keyClick(name, Qt::Key_Backspace);
        QVERIFY(!hint->isShown());
    }

    // Today's particulars of an office fit their inputs whole, are stored whole and shown whole.
    void todaysParticularsFitWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // Each row is a realistic long value. For example, the office name has 20 syllables and
        // one space, which is 41 bytes under the two-bytes-per-syllable count the hint states.
        QTest::newRow("registration number") << "Permnum" << "서울-강남-2026-00123";
        QTest::newRow("office name") << "Brokerfirm" << "주식회사 래미안으뜸부동산공인중개사사무소";
        QTest::newRow("address") << "Brokeraddr"
                                 << "서울특별시 강남구 테헤란로 152, 강남파이낸스센터 12층 1203호 (역삼동)";
        QTest::newRow("telephone") << "Brokertel" << "02-555-1234, 010-1234-5678";
        QTest::newRow("home page") << "Url" << "https://blog.naver.com/raemian-eutteum-realestate";
        QTest::newRow("e-mail") << "Email" << "raemian.eutteum.gangnam.2026@example.co.kr";
    }
    void todaysParticularsFitWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        OfficeFixture office;
        QVERIFY(office.ok());
        {
            TRegisterScr dialog;
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // Url and Email are reached on page 1, the other fields on page 0, so the edit being
            // typed into is on the shown page.
            dialog.pages()->setCurrentIndex(field == QStringLiteral("Url") || field == QStringLiteral("Email") ? 1 : 0);
            QLineEdit *edit = dialog.edit(field);
            edit->setFocus();
            // Characters go one event at a time, as in the Hangul limit test, so the byte limit is
            // applied after each character.
            for (QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
            }
            QCOMPARE(edit->text(), text);
            // No hint shows here, because the whole value fits within the field's limit.
            QVERIFY(!LimitHint::of(edit)->isShown());
            dialog.findChild<QAbstractButton *>("OkBtn")->click();
        }
        // The dialog's scope has closed, so this reads what OK stored, not the edit's text.
        QCOMPARE(office.stored(field).toString(), text);
        // Shown whole when the dialog opens again: the registration number in one glance.
        TRegisterScr again;
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QLineEdit *edit = again.edit(field);
        QCOMPARE(edit->text(), text);
        // Only the registration number and the address must fit the edit's visible width without
        // scrolling. The other fields may scroll.
        if (field == QStringLiteral("Permnum") || field == QStringLiteral("Brokeraddr"))
            QVERIFY(edit->fontMetrics().horizontalAdvance(text) < edit->contentsRect().width());
        // The footer preview wraps a long home page or e-mail instead of cutting it at the edge.
        auto *footer = again.findChild<QPlainTextEdit *>(QStringLiteral("FooterPreview"));
        QVERIFY(footer);
        QCOMPARE(footer->toPlainText(), again.footerPreview());
        // A horizontal scroll range of 0 means every footer line wraps within the preview's width.
        QCOMPARE(footer->horizontalScrollBar()->maximum(), 0);
    }
};

// QTEST_MAIN creates the QApplication that the widgets and focus handling need, then runs every
// private slot.
QTEST_MAIN(TestRegisterScr)
#include "tst_registerscr.moc"
