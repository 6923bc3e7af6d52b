// The receipt editor's controller: the pre-fill from a stored row, the payment buttons in every
// entry unit and words style, the lines handed to the print, the clear button, the copies
// prompt and the background switch kept in the registry store.
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "receipts/receiptcontroller.h"
#include "receipts/receiptlines.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDate>
#include <QtTest>

namespace {

// This is the contract receipt kind; the expected notes show its buttons 0 to 3 as earnest, first
// interim, second interim and balance.
const ReceiptKind &contractKind() { return *FindReceiptKind(QStringLiteral("TReceiptScr")); }

QVariantMap contractRow()
{
    // Each value targets an edge case. Dongnum has surrounding blanks for the property line to
    // trim, and Mwpay1 has a fraction to round. Mwpay2 exceeds 2^31 won once scaled, Mwpaydate2 is
    // a null date and Surplus sits exactly on a half.
    return {{QStringLiteral("Recno"), 57},
            {QStringLiteral("Address"), QStringLiteral("서울시 강남구 대치동 은마아파트")},
            {QStringLiteral("Dongnum"), QStringLiteral(" 101 ")},
            {QStringLiteral("Honum"), QStringLiteral("1203")},
            {QStringLiteral("Purchname"), QStringLiteral("김매수")},
            {QStringLiteral("Saleaddr"), QStringLiteral("서울시 서초구 반포동 1-1")},
            {QStringLiteral("Salename"), QStringLiteral("이매도")},
            {QStringLiteral("Contdate"), QDate(2001, 3, 9)},
            {QStringLiteral("Earnest"), 3000.0},
            {QStringLiteral("Mwpay1"), 12345.6},
            {QStringLiteral("Mwpaydate1"), QDate(2001, 4, 10)},
            {QStringLiteral("Mwpay2"), 300000.0},
            {QStringLiteral("Mwpaydate2"), QDate()},
            {QStringLiteral("Surplus"), 2.5},
            {QStringLiteral("Surpdate"), QDate(2001, 6, 30)}};
}

// Builds settings with the given amount unit and words style; receiptnum 3 is the copy count that
// create() installs and that the empty-form print uses.
ReceiptSettings settings(const QString &won, const QString &moneydisp)
{
    ReceiptSettings s;
    s.won = won;
    s.moneydisp = moneydisp;
    s.receiptnum = 3;
    return s;
}

// Records what reaches the print.
struct PrintLog
{
    // Holds one entry per print call, in order: the shared lines and copy count as they stood when
    // the routine ran, and the record number it was given.
    QList<QStringList> lines;
    QList<int> copies;
    QList<int> recnos;
    PrintLog()
    {
        // The routine captures this, so a PrintLog must outlive every print made while it is
        // installed. It reports success, so the controller's print returns true.
        SetReceiptPrintRoutine([this](const ReceiptKind &, int recno) {
            lines << Shared().ReceiptLines;
            copies << Shared().PrintCopies;
            recnos << recno;
            return true;
        });
    }
    // Restores an empty routine so that later tests do not call into a destroyed log.
    ~PrintLog() { SetReceiptPrintRoutine({}); }
};

} // namespace

class TestReceiptController : public QObject
{
    Q_OBJECT
private slots:
    void paymentButtons_data()
    {
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("moneydisp");
        QTest::addColumn<int>("button");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("date");

        const QString earnest = QStringLiteral("계약금 영수증을 발행합니다...");
        // Row values are the won unit, words style, button, amount in won, words, note, payment
        // name and issue date. With won "1", the stored 3000.0 becomes 3000 × 10000 = 30,000,000.
        QTest::newRow("만원 hanja earnest") << "1" << "1" << 0 << qint64(30000000) << QStringLiteral("\uF96B阡萬") << earnest
                                          << QStringLiteral("계약금") << QStringLiteral("2001/03/09");
        QTest::newRow("만원 hangul earnest") << "1" << "2" << 0 << qint64(30000000) << QStringLiteral("삼천만")
                                           << earnest << QStringLiteral("계약금") << QStringLiteral("2001/03/09");
        QTest::newRow("만원 digits earnest") << "1" << "3" << 0 << qint64(30000000) << QStringLiteral("30,000,000")
                                           << earnest << QStringLiteral("계약금") << QStringLiteral("2001/03/09");
        // 12345.6 thousands: whole units first (12346), then won.
        QTest::newRow("천원 hangul interim 1")
            << "2" << "2" << 1 << qint64(12346000) << QStringLiteral("일천이백삼십사만육천")
            << QStringLiteral("1차중도금 영수증을 발행합니다") << QStringLiteral("1차중도금") << QStringLiteral("2001/04/10");
        QTest::newRow("천원 hanja interim 1")
            << "2" << "1" << 1 << qint64(12346000) << QStringLiteral("壹阡貳百\uF96B\uF973四萬\uF9D1阡")
            << QStringLiteral("1차중도금 영수증을 발행합니다") << QStringLiteral("1차중도금") << QStringLiteral("2001/04/10");
        // Three billion won: past 2^31, and a payment without a date shows the null date.
        QTest::newRow("만원 hangul interim 2 above 2^31")
            << "1" << "2" << 2 << qint64(3000000000) << QStringLiteral("삼십억")
            << QStringLiteral("2차중도금 영수증을 발행합니다") << QStringLiteral("2차중도금") << QStringLiteral("1899/12/30");
        // 3000000000 does not fit in 32 bits, so the amount column is qint64 and a truncated
        // result would fail the comparison.
        QTest::newRow("만원 digits interim 2 above 2^31")
            << "1" << "3" << 2 << qint64(3000000000) << QStringLiteral("3,000,000,000")
            << QStringLiteral("2차중도금 영수증을 발행합니다") << QStringLiteral("2차중도금") << QStringLiteral("1899/12/30");
        // 2.5 won rounds half away from zero.
        QTest::newRow("원 hanja balance") << "3" << "1" << 3 << qint64(3) << QStringLiteral("\uF96B")
                                         << QStringLiteral("잔금 영수증을 발행합니다...") << QStringLiteral("잔금")
                                         << QStringLiteral("2001/06/30");
        // With won "3" no scaling applies, so the rounded 3 is the whole amount; the digits style
        // shows it with no grouping.
        QTest::newRow("원 digits balance") << "3" << "3" << 3 << qint64(3) << QStringLiteral("3")
                                          << QStringLiteral("잔금 영수증을 발행합니다...") << QStringLiteral("잔금")
                                          << QStringLiteral("2001/06/30");
    }
    void paymentButtons()
    {
        QFETCH(QString, won);
        QFETCH(QString, moneydisp);
        QFETCH(int, button);
        QFETCH(qint64, amount);
        QFETCH(QString, words);
        QFETCH(QString, message);
        QFETCH(QString, content);
        QFETCH(QString, date);
        TempFolders folders;
        ReceiptController c(contractKind(), settings(won, moneydisp));
        c.create();
        c.prefill(57, contractRow());
        // Before a payment is chosen, the edits, the print button and the issue date are all
        // disabled.
        QVERIFY(!c.editsEnabled() && !c.printEnabled() && !c.dateEnabled());
        // The spy is attached after prefill, so it sees only the focus request made by choosing a
        // payment; that request's first argument names the edit to focus.
        QSignalSpy focus(&c, &ReceiptController::focusRequested);
        c.choosePayment(button);
        QCOMPARE(c.amount(), amount);
        QCOMPARE(c.text(QStringLiteral("Hwon")), words);
        QCOMPARE(c.message(), message);
        QCOMPARE(c.text(QStringLiteral("Content")), content);
        QCOMPARE(c.text(QStringLiteral("IssueDate")), date);
        QVERIFY(c.editsEnabled() && c.printEnabled() && c.dateEnabled());
        QCOMPARE(focus.last().at(0).toString(), QStringLiteral("PurchName"));
        const QStringList lines = c.receiptLines();
        // The Won line wraps the amount, grouped by the English locale, in the sign and
        // parentheses: 30000000 appears as 30,000,000 inside them.
        QCOMPARE(lines[ReceiptLine::Won], QStringLiteral("(\uFFE6%1)").arg(QLocale(QLocale::English).toString(amount)));
        QCOMPARE(lines[ReceiptLine::Words], words);
    }

    // Another button refills the amount, words, payment name and date; the rest stays.
    void anotherPaymentRefills()
    {
        TempFolders folders;
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("2")));
        c.create();
        c.prefill(57, contractRow());
        c.choosePayment(0);
        c.setText(QStringLiteral("content2"), QStringLiteral("현금"));
        c.setText(QStringLiteral("PurchName"), QStringLiteral("박대리"));
        // Button 3 after button 0: Surplus 2.5 rounds to 3 before the ten-thousand scaling, giving
        // 30000 rather than 25000.
        c.choosePayment(3);
        QCOMPARE(c.amount(), qint64(30000));
        QCOMPARE(c.text(QStringLiteral("Hwon")), QStringLiteral("삼만"));
        QCOMPARE(c.text(QStringLiteral("Content")), QStringLiteral("잔금"));
        QCOMPARE(c.text(QStringLiteral("IssueDate")), QStringLiteral("2001/06/30"));
        QCOMPARE(c.text(QStringLiteral("content2")), QStringLiteral("현금"));
        QCOMPARE(c.text(QStringLiteral("PurchName")), QStringLiteral("박대리"));
    }

    // An amount typed by hand: words follow it in every style.
    void typedAmountRefreshesWords_data()
    {
        QTest::addColumn<QString>("moneydisp");
        QTest::addColumn<QString>("words");
        QTest::newRow("hanja") << "1" << QStringLiteral("壹億貳阡\uF96B百四\uF973五萬\uF9D1阡七百八\uF973九");
        QTest::newRow("hangul") << "2" << QStringLiteral("일억이천삼백사십오만육천칠백팔십구");
        QTest::newRow("digits") << "3" << QStringLiteral("123,456,789");
    }
    void typedAmountRefreshesWords()
    {
        QFETCH(QString, moneydisp);
        QFETCH(QString, words);
        TempFolders folders;
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), moneydisp));
        c.create();
        c.prefill(57, contractRow());
        c.choosePayment(0);
        // A typed amount is taken in won as given, with no unit scaling, so 123456789 reads
        // 123,456,789 in the digits style.
        c.setAmount(123456789);
        QCOMPARE(c.text(QStringLiteral("Hwon")), words);
        // Emptying the amount empties the words rather than writing a zero.
        c.setAmountEmpty();
        QCOMPARE(c.text(QStringLiteral("Hwon")), QString());
    }

    void prefill_data()
    {
        QTest::addColumn<int>("recno");
        QTest::addColumn<QString>("dongnum");
        QTest::addColumn<QString>("honum");
        QTest::addColumn<QVariant>("contdate");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("date");
        const QString a = QStringLiteral("서울시 강남구 대치동 은마아파트");
        // Row values are the record number, block, unit, contract date (invalid means none),
        // number text, property line and issue date. The block " 101 " is trimmed before 동 is
        // appended.
        QTest::newRow("block and unit") << 57 << " 101 " << "1203" << QVariant(QDate(2001, 3, 9)) << "00000057"
                                        << a + QStringLiteral(" 101동1203호") << "2001/03/09";
        QTest::newRow("unit only") << 1 << "" << "1203" << QVariant(QDate(2010, 12, 1)) << "00000001"
                                   << a + QStringLiteral(" 1203호") << "2010/12/01";
        // An eight-digit record number needs no padding, and a unit made only of blanks counts as
        // absent.
        QTest::newRow("block only") << 12345678 << "7" << "  " << QVariant(QDate(2010, 12, 1)) << "12345678"
                                    << a + QStringLiteral(" 7동") << "2010/12/01";
        // An invalid contract date becomes a null QDate when the row is built, and the editor
        // shows that date as 1899/12/30.
        QTest::newRow("neither keeps the blank") << 0 << "" << "" << QVariant() << "00000000" << a + QStringLiteral(" ")
                                                 << "1899/12/30";
    }
    void prefill()
    {
        QFETCH(int, recno);
        QFETCH(QString, dongnum);
        QFETCH(QString, honum);
        QFETCH(QVariant, contdate);
        QFETCH(QString, number);
        QFETCH(QString, property);
        QFETCH(QString, date);
        TempFolders folders;
        QVariantMap row = contractRow();
        row[QStringLiteral("Dongnum")] = dongnum;
        row[QStringLiteral("Honum")] = honum;
        // A null QDate is stored rather than an invalid QVariant, so the row always carries a
        // date-typed value.
        row[QStringLiteral("Contdate")] = contdate.isValid() ? contdate : QVariant(QDate());
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("1")));
        c.create();
        c.prefill(recno, row);
        QCOMPARE(c.text(QStringLiteral("no")), number);
        QCOMPARE(c.text(QStringLiteral("Address")), property);
        QCOMPARE(c.text(QStringLiteral("PurchName")), QStringLiteral("김매수"));
        QCOMPARE(c.text(QStringLiteral("SaleAddr")), QStringLiteral("서울시 서초구 반포동 1-1"));
        QCOMPARE(c.text(QStringLiteral("SaleName")), QStringLiteral("이매도"));
        QCOMPARE(c.text(QStringLiteral("IssueDate")), date);
        QCOMPARE(c.text(QStringLiteral("save")), QStringLiteral("(발행인보관용)"));
        // Before a payment, the note is the generic one, with no payment name in it.
        QCOMPARE(c.message(), QStringLiteral("영수증을  발행합니다."));
        // The amount, words and payment lines wait for a payment button.
        QVERIFY(c.amountEmpty());
        QCOMPARE(c.text(QStringLiteral("Hwon")), QString());
        QCOMPARE(c.text(QStringLiteral("Content")), QString());
        QCOMPARE(c.text(QStringLiteral("content2")), QString());
    }

    void receiptLinesOfAFilledForm()
    {
        TempFolders folders;
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("1")));
        c.create();
        c.prefill(57, contractRow());
        c.choosePayment(0);
        c.setText(QStringLiteral("content2"), QStringLiteral("현금"));
        // These are twelve lines in ReceiptLine order. The editor's 2001/03/09 is rewritten in the
        // printed form, and the last line stays empty.
        const QStringList expected{QStringLiteral("00000057"),
                                   QStringLiteral("김매수"),
                                   QStringLiteral("(\uFFE630,000,000)"),
                                   QStringLiteral("\uF96B阡萬"),
                                   QStringLiteral("서울시 강남구 대치동 은마아파트 101동1203호"),
                                   QStringLiteral("계약금"),
                                   QStringLiteral("현금"),
                                   QStringLiteral("서울시 서초구 반포동 1-1"),
                                   QStringLiteral("이매도"),
                                   QStringLiteral("2001년 03월 09일"),
                                   QStringLiteral("(발행인보관용)"),
                                   QString()};
        QCOMPARE(c.receiptLines(), expected);
    }

    void receiptDateText_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("printed");
        // Only a valid, non-null date yields digits; the blank mask, an empty text and the null
        // date all give the blank template.
        QTest::newRow("date") << "2001/03/09" << QStringLiteral("2001년 03월 09일");
        QTest::newRow("blank edit") << "    /  /  " << QStringLiteral("    년   월   일");
        QTest::newRow("empty text") << "" << QStringLiteral("    년   월   일");
        QTest::newRow("null date prints blank") << "1899/12/30" << QStringLiteral("    년   월   일");
    }
    void receiptDateText()
    {
        QFETCH(QString, edit);
        QFETCH(QString, printed);
        QCOMPARE(ReceiptDateText(edit), printed);
    }

    void emptyForm()
    {
        // All twelve lines are empty except index 9, the date, which holds the blank template.
        QStringList expected(12);
        expected[9] = QStringLiteral("    년   월   일");
        QCOMPARE(EmptyReceiptLines(), expected);

        TempFolders folders;
        PrintLog log;
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("1")));
        c.create();
        c.prefill(57, contractRow());
        // The blank form goes out with the copy count set by create(), 3 here, and carries none of
        // the prefilled record, as the comparison with the empty lines shows.
        QVERIFY(c.printEmptyForm());  // usable before a payment is chosen
        QCOMPARE(log.lines.size(), 1);
        QCOMPARE(log.lines[0], expected);
        QCOMPARE(log.copies[0], 3);
    }

    void clearEmptiesEverything()
    {
        TempFolders folders;
        ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("2")));
        c.create();
        c.prefill(57, contractRow());
        QSignalSpy focus(&c, &ReceiptController::focusRequested);
        c.clear();
        // Every named edit is emptied; IssueDate is not among them, since its text survives below.
        for (const QString &name : ReceiptController::EditNames())
            QVERIFY2(c.text(name).isEmpty(), qPrintable(name));
        QVERIFY(c.amountEmpty());
        QVERIFY(c.editsEnabled());
        // The issue date and the print button stay as they were.
        QVERIFY(!c.printEnabled());
        QVERIFY(!c.dateEnabled());
        QCOMPARE(c.text(QStringLiteral("IssueDate")), QStringLiteral("2001/03/09"));
        // Clearing sends the focus back to the number edit.
        QCOMPARE(focus.last().at(0).toString(), QStringLiteral("no"));

        // Once a payment has turned print and date on, a clear leaves them on.
        c.choosePayment(1);
        c.clear();
        QVERIFY(c.printEnabled() && c.dateEnabled());
    }

    void printFlow()
    {
        TempFolders folders;
        PrintLog log;
        // Scripted answers to the copies prompt are used in order: the first print that prompts is
        // cancelled, and the next one gets 5.
        ScriptedUi ui({QStringLiteral("cancel"), QStringLiteral("5")});
        ui.install();
        ReceiptSettings s = settings(QStringLiteral("1"), QStringLiteral("1"));
        // sheetpop is set so that print asks how many copies to make.
        s.sheetpop = true;
        ReceiptController c(contractKind(), s);
        // The value 99 shows that create() overwrites the shared count instead of keeping it.
        Shared().PrintCopies = 99;
        c.create();
        QCOMPARE(Shared().PrintCopies, 3);  // receiptnum, once when the editor opens
        c.prefill(57, contractRow());
        // The refused print returns false without prompting, which the prompt count of 2 below
        // confirms.
        QVERIFY(!c.print());                 // no payment chosen: the button is off
        QVERIFY(log.lines.isEmpty());
        c.choosePayment(0);
        QVERIFY(!c.print());                 // copies prompt cancelled
        QVERIFY(log.lines.isEmpty());
        QVERIFY(c.print());                  // five copies
        QCOMPARE(log.copies, QList<int>{5});
        QCOMPARE(log.recnos, QList<int>{57});
        QCOMPARE(log.lines[0], c.receiptLines());
        QCOMPARE(Shared().ReceiptLines, c.receiptLines());
        // Only two prompts were recorded: the cancelled one and the one answered 5.
        QCOMPARE(ui.shown.filter(QStringLiteral("copies|")).size(), 2);
        // The next prompt starts from the last answer; the editor stays usable.
        QVERIFY(c.print());
        QCOMPARE(log.copies, (QList<int>{5, 5}));
    }

    // The switch is one registry value, created as on, shared by every receipt editor.
    void backgroundSwitch()
    {
        TempFolders folders;
        // The switch is stored under this product key as the ReceiptBackground value, read as "1"
        // or "0".
        const QString key = QString::fromLatin1(RegistryProductKey);
        {
            ReceiptController c(contractKind(), settings(QStringLiteral("1"), QStringLiteral("1")));
            // The shared flag is set against the stored value to show that create() loads the
            // switch from the registry.
            Shared().ReceiptBackgroundOn = false;
            c.create();
            QVERIFY(c.background());
            QCOMPARE(Registry().value(key, QStringLiteral("ReceiptBackground")), QStringLiteral("1"));
            // Switching off updates the shared flag at once; the registry holds "0" by the time
            // the editor has closed and left its scope.
            c.setBackground(false);
            QVERIFY(!Shared().ReceiptBackgroundOn);
            c.close();
        }
        QCOMPARE(Registry().value(key, QStringLiteral("ReceiptBackground")), QStringLiteral("0"));
        // The flag is set to true so that the second editor must override it from the stored "0".
        Shared().ReceiptBackgroundOn = true;
        ReceiptController again(contractKind(), settings(QStringLiteral("1"), QStringLiteral("1")));
        again.create();
        QVERIFY(!again.background());
        QVERIFY(!Shared().ReceiptBackgroundOn);
    }
};

QTEST_MAIN(TestReceiptController)
#include "tst_receiptcontroller.moc"
