// The receipt editor window: its controls follow the controller, typing reaches it, the keys
// move as the office's forms always did, the issue date is checked on Enter, and it opens on a
// stored row of a real data folder. Saves a picture of itself for a look (RECEIPT_SHOTS=dir).
#include "app/programforms.h"
#include "common/formregistry.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "receipts/receiptpicture.h"
#include "receipts/receiptscr.h"
#include "receipts/wonedit.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Dereferences the lookup at once, so these tests rely on the "TReceiptScr" kind existing.
const ReceiptKind &contractKind() { return *FindReceiptKind(QStringLiteral("TReceiptScr")); }

// A contract whose Earnest of 3000 is expected to show as ￦30,000,000, with "삼천만" as its words.
QVariantMap row()
{
    return {{QStringLiteral("Address"), QStringLiteral("서울시 강남구 대치동 은마아파트")},
            {QStringLiteral("Dongnum"), QStringLiteral("101")},
            {QStringLiteral("Honum"), QStringLiteral("1203")},
            {QStringLiteral("Purchname"), QStringLiteral("김매수")},
            {QStringLiteral("Saleaddr"), QStringLiteral("서울시 서초구 반포동 1-1")},
            {QStringLiteral("Salename"), QStringLiteral("이매도")},
            {QStringLiteral("Contdate"), QDate(2001, 3, 9)},
            {QStringLiteral("Earnest"), 3000.0},
            {QStringLiteral("Surplus"), 27000.0},
            {QStringLiteral("Surpdate"), QDate(2001, 6, 30)}};
}

// With won "1" and moneydisp "2", the words come out in hangul. opensOnAStoredRow, with moneydisp
// "1", gets them in hanja.
ReceiptSettings settings()
{
    ReceiptSettings s;
    s.won = QStringLiteral("1");
    s.moneydisp = QStringLiteral("2");
    return s;
}

// Saves a PNG of the window into RECEIPT_SHOTS when that variable is set.
void shoot(QWidget &w, const char *name)
{
    const QByteArray dir = qgetenv("RECEIPT_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

void key(QWidget *w, Qt::Key k) { QTest::keyClick(w, k); }

} // namespace

class TestReceiptScr : public QObject
{
    Q_OBJECT
private slots:
    void controlsFollowThePayment()
    {
        TempFolders folders;
        TReceiptScr scr(contractKind(), settings());
        scr.prefill(57, row());
        scr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scr));
        // Before a payment is chosen, the number, issue date, amount and print button are
        // disabled; only the empty-form and clear buttons work.
        QCOMPARE(scr.size(), QSize(800, 574));
        QCOMPARE(scr.windowTitle(), QStringLiteral("영수증 발행하기"));
        QCOMPARE(scr.edit(QStringLiteral("no"))->text(), QStringLiteral("00000057"));
        QCOMPARE(scr.edit(QStringLiteral("Address"))->text(), QStringLiteral("서울시 강남구 대치동 은마아파트 101동1203호"));
        QCOMPARE(scr.edit(QStringLiteral("IssueDate"))->displayText(), QStringLiteral("2001/03/09"));
        QCOMPARE(scr.Msg->text(), QStringLiteral("영수증을  발행합니다."));
        QVERIFY(!scr.edit(QStringLiteral("no"))->isEnabled());
        QVERIFY(!scr.edit(QStringLiteral("IssueDate"))->isEnabled());
        QVERIFY(!scr.Won->isEnabled());
        QVERIFY(!scr.PrintBtn->isEnabled());
        QVERIFY(scr.EmptyReceipt->isEnabled() && scr.ClearBtn->isEnabled());
        QVERIFY(scr.IsReceiptBackground->isChecked());
        QStringList captions;
        for (QPushButton *b : scr.paymentButtons)
            captions << b->text();
        QCOMPARE(captions, (QStringList{QStringLiteral("계 약 금"), QStringLiteral("1차중도금"), QStringLiteral("2차중도금"),
                                        QStringLiteral("잔   금")}));
        shoot(scr, "receipt-editor-opened");

        // Choosing the earnest fills the amount, words and content. It also enables printing and
        // the number, and moves focus to the payer.
        scr.paymentButtons[0]->click();
        QCOMPARE(scr.Won->text(), QStringLiteral("\uFFE630,000,000"));
        QCOMPARE(scr.edit(QStringLiteral("Hwon"))->text(), QStringLiteral("삼천만"));
        QCOMPARE(scr.edit(QStringLiteral("Content"))->text(), QStringLiteral("계약금"));
        QCOMPARE(scr.Msg->text(), QStringLiteral("계약금 영수증을 발행합니다..."));
        QVERIFY(scr.PrintBtn->isEnabled() && scr.edit(QStringLiteral("no"))->isEnabled());
        QCOMPARE(QApplication::focusWidget(), scr.edit(QStringLiteral("PurchName")));
        shoot(scr, "receipt-editor-earnest");

        // Typing an amount formats it and refreshes the words.
        scr.Won->setFocus();
        scr.Won->selectAll();
        QTest::keyClicks(scr.Won, QStringLiteral("1234567"));
        QCOMPARE(scr.Won->text(), QStringLiteral("\uFFE61,234,567"));
        QCOMPARE(scr.controller().amount(), qint64(1234567));
        QCOMPARE(scr.edit(QStringLiteral("Hwon"))->text(), QStringLiteral("일백이십삼만사천오백육십칠"));

        // Clear empties the fields and puts focus back on the number.
        scr.ClearBtn->click();
        QVERIFY(scr.Won->text().isEmpty());
        QVERIFY(scr.edit(QStringLiteral("Address"))->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), scr.edit(QStringLiteral("no")));
    }

    void keysMoveAndCheckTheDate()
    {
        TempFolders folders;
        ScriptedUi ui;
        ui.install();
        TReceiptScr scr(contractKind(), settings());
        scr.prefill(57, row());
        scr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scr));
        // The fourth payment button also puts focus on the payer.
        scr.paymentButtons[3]->click();
        QLineEdit *payer = scr.edit(QStringLiteral("PurchName"));
        QCOMPARE(QApplication::focusWidget(), payer);
        // Return moves forward and Down moves on to Address. Up from Address goes back to the
        // amount, skipping the words field.
        key(payer, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), scr.Won);
        key(scr.Won, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), scr.edit(QStringLiteral("Address")));
        key(scr.edit(QStringLiteral("Address")), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), scr.Won);  // the words are skipped
        QLineEdit *name = scr.edit(QStringLiteral("SaleName"));
        name->setFocus();
        // Return on the seller's name jumps to the issue date.
        key(name, Qt::Key_Return);
        QLineEdit *date = scr.edit(QStringLiteral("IssueDate"));
        QCOMPARE(QApplication::focusWidget(), date);

        date->selectAll();
        // The date edit inserts slashes as digits are typed, so "20011301" is stored as
        // "2001/13/01". Month 13 is rejected only on Enter, which shows the month message and
        // keeps focus on the date.
        QTest::keyClicks(date, QStringLiteral("20011301"));
        QCOMPARE(scr.controller().text(QStringLiteral("IssueDate")), QStringLiteral("2001/13/01"));
        key(date, Qt::Key_Return);
        QVERIFY(ui.sawText(QStringLiteral("월을 바르게 입력하세요...(예) 1-12")));
        QCOMPARE(QApplication::focusWidget(), date);
        date->selectAll();
        // A valid date moves focus to print and becomes the tenth receipt line, written with 년, 월
        // and 일.
        QTest::keyClicks(date, QStringLiteral("20010228"));
        key(date, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), scr.PrintBtn);
        QCOMPARE(scr.controller().receiptLines().at(9), QStringLiteral("2001년 02월 28일"));
    }

    void escClosesAndKeepsTheBackgroundChoice()
    {
        TempFolders folders;
        {
            TReceiptScr scr(contractKind(), settings());
            scr.prefill(57, row());
            scr.show();
            QVERIFY(QTest::qWaitForWindowExposed(&scr));
            // Unchecking the box changes the shared background choice at once.
            scr.IsReceiptBackground->click();
            QVERIFY(!Shared().ReceiptBackgroundOn);
            // Escape hides the window. The choice is stored as "0" under ReceiptBackground, so a
            // new editor opens with the box unchecked.
            key(&scr, Qt::Key_Escape);
            QVERIFY(!scr.isVisible());
        }
        QCOMPARE(Registry().value(QString::fromLatin1(RegistryProductKey), QStringLiteral("ReceiptBackground")),
                 QStringLiteral("0"));
        TReceiptScr again(contractKind(), settings());
        QVERIFY(!again.IsReceiptBackground->isChecked());
    }

    // Opened as the editors and lists open it: on a stored row of the data folder, with the
    // office's settings, and the background picture put into the base folder.
    void opensOnAStoredRow()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        // storeInfo saves won "2", moneydisp "1" and receiptnum 4 as the office's settings.
        office.storeInfo({{QStringLiteral("won"), QStringLiteral("2")},
                          {QStringLiteral("moneydisp"), QStringLiteral("1")},
                          {QStringLiteral("receiptnum"), 4}});
        DataTable *contract = office.dm().TB_Contract;
        // Appends and posts a contract; its recno is the row the editor must open on.
        QVERIFY(contract->append());
        const int recno = contract->recno();
        QVERIFY(contract->setValue(QStringLiteral("Address"), QStringLiteral("부산시 해운대구 우동")));
        QVERIFY(contract->setValue(QStringLiteral("Honum"), QStringLiteral("1203")));
        QVERIFY(contract->setValue(QStringLiteral("Purchname"), QStringLiteral("최매수")));
        QVERIFY(contract->setValue(QStringLiteral("Earnest"), 50000.0));
        QVERIFY(contract->setValue(QStringLiteral("Contdate"), QDate(2011, 5, 2)));
        QVERIFY2(contract->post(), qPrintable(contract->errorText()));
        // No picture exists yet; opening the editor must put it into the base folder.
        QVERIFY(!QFile::exists(ReceiptPicturePath()));

        bool checked = false;
        // The editor opens as a modal window, so the checks run from a zero-delay timer inside its
        // event loop. checked proves the callback ran, and ExitBtn closes the window so open can
        // return.
        QTimer::singleShot(0, [&] {
            auto *scr = qobject_cast<TReceiptScr *>(QApplication::activeModalWidget());
            QVERIFY(scr);
            checked = true;
            // The office's receiptnum of 4 becomes the shared print copy count.
            QCOMPARE(Shared().PrintCopies, 4);
            // The number is the recno padded with zeros to eight digits.
            QCOMPARE(scr->edit(QStringLiteral("no"))->text(), QStringLiteral("%1").arg(recno, 8, 10, QLatin1Char('0')));
            QCOMPARE(scr->edit(QStringLiteral("Address"))->text(), QStringLiteral("부산시 해운대구 우동 1203호"));
            QCOMPARE(scr->edit(QStringLiteral("PurchName"))->text(), QStringLiteral("최매수"));
            scr->paymentButtons[0]->click();
            // With won "2", the stored 50000 shows as ￦50,000,000, and moneydisp "1" writes its
            // words in hanja.
            QCOMPARE(scr->Won->text(), QStringLiteral("\uFFE650,000,000"));
            QCOMPARE(scr->edit(QStringLiteral("Hwon"))->text(), QStringLiteral("五阡萬"));
            scr->ExitBtn->click();
        });
        // As the contract editors' and lists' "영수증" reach it.
        RegisterProgramForms(ProgramForms());
        QVERIFY(ProgramForms().canOpen(QStringLiteral("TReceiptScr")));
        ProgramForms().open(QStringLiteral("TReceiptScr"), QStringLiteral("contract"), recno);
        QVERIFY(checked);
        QVERIFY(QFile::exists(ReceiptPicturePath()));
        // The installed picture must be a readable 1420 by 732 image.
        QCOMPARE(QImage(ReceiptPicturePath()).size(), QSize(1420, 732));
    }
};

QTEST_MAIN(TestReceiptScr)
#include "tst_receiptscr.moc"
