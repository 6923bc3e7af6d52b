// The general receipt: the receipt lines of its two pages and of their empty forms, the words
// that follow the amount by moneydisp (the grouped digits with the digits setting), the
// background switch, and the window's pages, keys and amount edits.
#include "app/commands.h"
#include "app/sounds.h"
#include "app/topmenu.h"
#include "common/inistore.h"
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "fees/freereceiptcontroller.h"
#include "fees/freereceiptscr.h"
#include "fees/receiptformview.h"
#include "receipts/receiptlines.h"
#include "receipts/wonedit.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QCheckBox>
#include <QDate>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace {

// Builds receipt settings that differ only in moneydisp; the tests use "1" (the default), "2" and
// "3", which wordsFollowTheAmount pairs with Hanja words, Hangul words and grouped digits.
ReceiptSettings settings(const QString &moneydisp = QStringLiteral("1"))
{
    ReceiptSettings s;
    s.moneydisp = moneydisp;
    return s;
}

// Saves a PNG of the widget only when RECEIPT_SHOTS names a folder; with the variable unset or
// empty, nothing is written.
void shoot(QWidget &w, const char *name)
{
    const QByteArray dir = qgetenv("RECEIPT_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

using Page = FreeReceiptController::Page;

} // namespace

class TestFreeReceipt : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and restores the shared background flag, because
    // backgroundSwitch changes it and later tests would otherwise start from whatever it left.
    void cleanup() { Shared().ReceiptBackgroundOn = true; }

    // Each page's entries on their lines, the amount "(￦…)" and the date as the receipt prints it.
    void linesOfBothPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("typed");  // control=text, or control=#amount
        QTest::addColumn<QStringList>("lines");
        // The amount 25000000 appears twice among the twelve expected lines: grouped behind the
        // won sign in parentheses, and as "@25000000", which the test turns into the Hanja words.
        // The last two lines are the fixed "(발행인보관용)" and an empty line.
        QTest::newRow("real-estate")
            << int(FreeReceiptController::RealEstate)
            << QStringList{"no=00000012", "PurchName=박승계", "Won=#25000000", "Address=서울시 마포구 공덕동 1",
                           "Content=권리의무승계 대금", "content2=현금", "SaleAddr=서울시 용산구 1", "SaleName=정양도",
                           "IssueDate=2001/11/05"}
            << QStringList{"00000012", "박승계", "(\uFFE625,000,000)", "@25000000", "서울시 마포구 공덕동 1",
                           "권리의무승계 대금", "현금", "서울시 용산구 1", "정양도", "2001년 11월 05일",
                           "(발행인보관용)", ""};
        // On the plain page the first receipt line stays empty and the entries start on the second
        // line, with two empty lines at the end; the date 2002/01/31 prints as "2002년 01월 31일".
        QTest::newRow("plain")
            << int(FreeReceiptController::Plain)
            << QStringList{"E1=7", "E2=한수령", "E3=#1500000", "E5=사무실 집기 대금", "E6=잔액 없음", "E7=오발행",
                           "E8=2002/01/31"}
            << QStringList{"", "7", "한수령", "(\uFFE61,500,000)", "@1500000", "사무실 집기 대금", "잔액 없음", "오발행",
                           "2002년 01월 31일", "(발행인보관용)", "", ""};
        // Only the date edit's blank mask is typed; its blanks carry through into "    년   월   일"
        // while every other line stays empty.
        QTest::newRow("plain with nothing typed")
            << int(FreeReceiptController::Plain) << QStringList{"E8=    /  /  "}
            << QStringList{"", "", "", "", "", "", "", "", "    년   월   일", "(발행인보관용)", "", ""};
    }
    void linesOfBothPages()
    {
        QFETCH(int, page);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, lines);
        TempFolders folders;
        FreeReceiptController c(settings());
        FreeReceiptPage &p = c.page(Page(page));
        for (const QString &entry : typed) {
            // The entry is split at its first '='; section('=', 1) keeps everything after it, so a
            // value may itself contain '='.
            const QString control = entry.section('=', 0, 0), value = entry.section('=', 1);
            if (value.startsWith('#'))
                p.setAmount(control, value.mid(1).toLongLong());
            else
                p.setText(control, value);
        }
        // "@n": the Hanja words of n won, as the numeral routines write them.
        for (QString &line : lines)
            if (line.startsWith('@'))
                line = WonToHanja(line.mid(1).toDouble());
        // The whole list is compared, so the count of twelve lines is checked along with each
        // line.
        QCOMPARE(p.receiptLines(), lines);
    }

    void emptyForms()
    {
        TempFolders folders;
        FreeReceiptController c(settings());
        // An empty form is twelve empty lines except for one date skeleton: index 9 on the
        // real-estate page, index 8 on the plain one, spaced differently from a filled date.
        QStringList realEstate(12), plain(12);
        realEstate[9] = QStringLiteral("     년   월   일");
        plain[8] = QStringLiteral("년     월     일");
        QCOMPARE(c.page(FreeReceiptController::RealEstate).emptyLines(), realEstate);
        QCOMPARE(c.page(FreeReceiptController::Plain).emptyLines(), plain);
    }

    // The words follow every change of the amount in Hanja, Hangul or grouped digits, over
    // whatever they read before.
    void wordsFollowTheAmount_data()
    {
        QTest::addColumn<QString>("moneydisp");
        QTest::addColumn<QStringList>("words");  // after 30,000,000, 1,234,567 and emptying
        // The Hanja words are taken from WonToHanja itself, so this row checks only that the words
        // are refreshed; the Hangul and digit rows spell out the expected text.
        QTest::newRow("hanja") << "1" << QStringList{WonToHanja(30'000'000), WonToHanja(1'234'567), ""};
        QTest::newRow("hangul") << "2" << QStringList{"삼천만", "일백이십삼만사천오백육십칠", ""};
        QTest::newRow("digits") << "3" << QStringList{"30,000,000", "1,234,567", ""};
    }
    void wordsFollowTheAmount()
    {
        QFETCH(QString, moneydisp);
        QFETCH(QStringList, words);
        TempFolders folders;
        FreeReceiptController c(settings(moneydisp));
        for (Page page : {FreeReceiptController::RealEstate, FreeReceiptController::Plain}) {
            FreeReceiptPage &p = c.page(page);
            // The words are first filled by hand, so the first check shows that setting the amount
            // overwrites them rather than keeping the typed "삼천만원".
            p.setText(p.wordsControl(), QStringLiteral("삼천만원"));
            QStringList seen;
            p.setAmount(p.amountControl(), 30'000'000);
            seen << p.text(p.wordsControl());
            p.setAmount(p.amountControl(), 1'234'567);
            seen << p.text(p.wordsControl());
            // Emptying the amount must also empty the words, in every setting.
            p.setAmountEmpty(p.amountControl());
            seen << p.text(p.wordsControl());
            QCOMPARE(seen, words);
        }
    }

    // With the digits setting the receipt prints the amount's digits between "一金" and "원정".
    void digitWordsArePrinted()
    {
        TempFolders folders;
        ScriptedUi ui;
        ui.install();
        // With the digits setting, the plain page's receipt line at index 4 carries the grouped
        // digits; setting 7,000 after 500,000 shows that the later amount replaces the earlier
        // one.
        FreeReceiptController c(settings(QStringLiteral("3")));
        c.setActivePage(FreeReceiptController::Plain);
        FreeReceiptPage &plain = c.page(FreeReceiptController::Plain);
        plain.setAmount(QStringLiteral("E3"), 500'000);
        QCOMPARE(plain.receiptLines().at(4), QStringLiteral("500,000"));
        plain.setAmount(QStringLiteral("E3"), 7'000);
        QCOMPARE(plain.receiptLines().at(4), QStringLiteral("7,000"));
        // The scripted Ui is installed only to catch output; an empty record shows that neither
        // amount produced a message.
        QVERIFY(ui.texts().isEmpty());
    }

    // The switch is read when the receipt opens and written when it closes.
    void backgroundSwitch()
    {
        TempFolders folders;
        // The stored value is false at the start, so the unchecked box shows that the value was
        // read when the window was built.
        Registry().setBool(QString::fromLatin1(RegistryProductKey), QStringLiteral("ReceiptBackground"), false);
        TFreeReceiptScr scr(settings());
        QVERIFY(!scr.IsReceiptBackground->isChecked());
        scr.IsReceiptBackground->click();
        QVERIFY(Shared().ReceiptBackgroundOn);
        scr.ExitBtn->click();
        // The value is read with a default of false, so only a write on close can make this check
        // pass.
        QVERIFY(Registry().boolValue(QString::fromLatin1(RegistryProductKey), QStringLiteral("ReceiptBackground"), false));
    }

    // The window: two pages, today's dates, amounts that refuse letters and refresh the words,
    // Enter through the entries, the words typed by hand with the digits setting.
    void window()
    {
        TempFolders folders;
        // The Hangul setting makes the word refresh visible: 30,000 becomes "삼만".
        TFreeReceiptScr scr(settings(QStringLiteral("2")));
        scr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scr));
        QCOMPARE(scr.size(), QSize(800, 574));
        QCOMPARE(scr.windowTitle(), QStringLiteral("영수증발행"));
        QCOMPARE(scr.Pages->tabText(0), QStringLiteral("부동산영수증"));
        QCOMPARE(scr.Pages->tabText(1), QStringLiteral("일반영수증"));
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
        ReceiptFormView &realEstate = scr.view(FreeReceiptController::RealEstate);
        QCOMPARE(realEstate.edit(QStringLiteral("IssueDate"))->displayText(), today);
        QCOMPARE(realEstate.edit(QStringLiteral("save"))->text(), QStringLiteral("(발행인보관용)"));
        QVERIFY(realEstate.edit(QStringLiteral("Hwon"))->isReadOnly());

        QLineEdit *payer = realEstate.edit(QStringLiteral("PurchName"));
        payer->setFocus();
        // Return on the payer moves focus to the next entry, the amount.
        QTest::keyClick(payer, Qt::Key_Return);
        QLineEdit *won = realEstate.edit(QStringLiteral("Won"));
        QCOMPARE(QApplication::focusWidget(), won);
        // The letter 'x' is refused, so the digits 30000 remain and are shown grouped behind the
        // won sign.
        QTest::keyClicks(won, QStringLiteral("3x0000"));
        QCOMPARE(won->text(), QStringLiteral("\uFFE630,000"));
        QCOMPARE(realEstate.edit(QStringLiteral("Hwon"))->text(), QStringLiteral("삼만"));
        QTest::keyClick(won, Qt::Key_Down);  // the words are skipped
        QCOMPARE(QApplication::focusWidget(), realEstate.edit(QStringLiteral("Address")));
        shoot(scr, "free-receipt-real-estate");

        // Selecting tab index 1 also switches the controller's active page to Plain.
        scr.Pages->setCurrentIndex(1);
        QCOMPARE(scr.controller().activePage(), FreeReceiptController::Plain);
        ReceiptFormView &plain = scr.view(FreeReceiptController::Plain);
        QCOMPARE(plain.edit(QStringLiteral("E8"))->displayText(), today);
        QLineEdit *amount = plain.edit(QStringLiteral("E3"));
        amount->setFocus();
        // Typing 1500000 into E3 fills E4, the plain page's words, with "일백오십만".
        QTest::keyClicks(amount, QStringLiteral("1500000"));
        QCOMPARE(plain.edit(QStringLiteral("E4"))->text(), QStringLiteral("일백오십만"));
        shoot(scr, "free-receipt-plain");

        // With the digits setting the words are the amount's digits, never a figure typed for
        // an earlier amount.
        TFreeReceiptScr digits(settings(QStringLiteral("3")));
        digits.show();
        QVERIFY(QTest::qWaitForWindowExposed(&digits));
        ReceiptFormView &shownDigits = digits.view(FreeReceiptController::RealEstate);
        QLineEdit *words = shownDigits.edit(QStringLiteral("Hwon"));
        // With the digits setting the words field stays read-only, yet it follows each keystroke:
        // "700", then "7,000" once one more zero is typed.
        QVERIFY(words->isReadOnly());
        QLineEdit *digitsWon = shownDigits.edit(QStringLiteral("Won"));
        digitsWon->setFocus();
        QTest::keyClicks(digitsWon, QStringLiteral("700"));
        QCOMPARE(words->text(), QStringLiteral("700"));
        QTest::keyClicks(digitsWon, QStringLiteral("0"));
        QCOMPARE(words->text(), QStringLiteral("7,000"));
        // Return on the amount skips the words field, just as Down does on the Hangul window.
        QTest::keyClick(digitsWon, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), shownDigits.edit(QStringLiteral("Address")));
        // On the real-estate page the digits print at line index 3, one line earlier than at index
        // 4 on the plain page.
        QCOMPARE(digits.controller().page(FreeReceiptController::RealEstate).receiptLines().at(3), QStringLiteral("7,000"));
    }

    // The main window's "영수증발행(&3)" and its twelfth picture button open the general
    // receipt, "수수료영수증(&2)" the fee receipt.
    void openedFromTheMainWindow()
    {
        // The office fixture supplies the data the main window needs; the scripted Ui and the
        // silent sound sink keep it from showing real messages or playing sounds.
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        ScriptedUi ui;
        ui.install();
        SetSoundSink([](const QString &, SoundWait) {});
        TTopMenu window;
        window.show();
        // Arms a 100 ms timer before calling the trigger, which is expected to block inside the
        // modal dialog it opens; the timer fires within that dialog's event loop, records the
        // active modal widget's objectName and closes it. If no modal is showing, the result stays
        // empty.
        const auto opens = [](const std::function<void()> &trigger) {
            QString opened;
            QTimer::singleShot(100, [&opened] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    opened = modal->objectName();
                    modal->close();
                }
            });
            trigger();
            return opened;
        };
        auto *picture = window.findChild<QToolButton *>(QStringLiteral("EffImage12"));
        // The picture button must exist and be enabled, otherwise the click would open nothing and
        // the comparison would fail on an empty name.
        QVERIFY(picture && picture->isEnabled());
        QCOMPARE(opens([picture] { picture->click(); }), QStringLiteral("TFreeReceiptScr"));
        QCOMPARE(opens([&window] { window.actions(QStringLiteral("SUBMFeeReceiptClick")).first()->trigger(); }),
                 QStringLiteral("TFreeReceiptScr"));
        QCOMPARE(opens([&window] { window.actions(QStringLiteral("N6Click")).first()->trigger(); }),
                 QStringLiteral("TFeeReceiptScr"));
        // Clears the sound sink so that no later code calls the lambda installed above.
        SetSoundSink({});
    }
};

QTEST_MAIN(TestFreeReceipt)
#include "tst_freereceipt.moc"
