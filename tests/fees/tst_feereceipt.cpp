// The brokerage-fee receipt: its 50 receipt lines (index of every entry, amounts grouped with 0
// written empty, the copy kind), the pre-fill from the fee calculator and its "영수증" button,
// the row totals on leaving a share and a share that is not a number, the tax number kept in
// the registry, the office's particulars, and the window's keys and amount edits.
#include "app/programforms.h"
#include "app/programforms.h"
#include "common/formregistry.h"
#include "common/formregistry.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "fees/feecalcscr.h"
#include "fees/feereceiptcontroller.h"
#include "fees/feereceiptscr.h"
#include "fees/freereceiptscr.h"
#include "fees/freereceiptscr.h"
#include "fees/numberedit.h"
#include "fees/receiptformview.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {

OfficeInfo office()
{
    return OfficeInfo::fromRow({{"Brokerfirm", "대치공인중개사"}, {"Brokername", "최대표"}, {"Brokeraddr", "서울특별시 강남구 대치동 1004"},
            {"Permnum", "강남-1234"}, {"Brokertel", "02-562-0000"}});
}

ReceiptSettings settings(int receiptnum = 1)
{
    ReceiptSettings s;
    s.receiptnum = receiptnum;
    return s;
}

void shoot(QWidget &w, const char *name)
{
    const QByteArray dir = qgetenv("RECEIPT_SHOTS");
    if (!dir.isEmpty())
        w.grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

} // namespace

class TestFeeReceipt : public QObject
{
    Q_OBJECT
private slots:
    // Every entry lands on its own line; line 0 and 42 to 49 stay empty.
    void linesByIndex_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("serial number") << "Edit1" << 1 << "2001-07" << "2001-07";
        QTest::newRow("addressee") << "Edit2" << 2 << "이매수" << "이매수";
        QTest::newRow("tax number") << "Edit3" << 3 << "120-81-12345" << "120-81-12345";
        QTest::newRow("office") << "Edit4" << 4 << "대치공인" << "대치공인";
        QTest::newRow("representative") << "Edit5" << 5 << "최대표" << "최대표";
        QTest::newRow("office address") << "Edit6" << 6 << "대치동" << "대치동";
        QTest::newRow("registration") << "Edit7" << 7 << "강남-1" << "강남-1";
        QTest::newRow("date of writing") << "Edit8" << 8 << "2001/03/09" << "2001/03/09";
        QTest::newRow("amount") << "Edit9" << 9 << "#1234567" << "1,234,567";
        QTest::newRow("remark") << "Edit10" << 10 << "현금" << "현금";
        QTest::newRow("row 1 date") << "Edit11" << 11 << "2001/03/09" << "2001/03/09";
        QTest::newRow("row 1 object") << "Edit12" << 12 << "은마아파트" << "은마아파트";
        QTest::newRow("row 1 deal") << "Edit13" << 13 << "#300000000" << "300,000,000";
        QTest::newRow("row 2 seller") << "Edit24" << 20 << "#900" << "900";
        QTest::newRow("row 3 buyer") << "Edit35" << 27 << "#1000" << "1,000";
        QTest::newRow("row 4 total") << "Edit46" << 34 << "#12000000" << "12,000,000";
        QTest::newRow("row 5 date") << "Edit51" << 35 << "2001/12/31" << "2001/12/31";
        QTest::newRow("row 5 total") << "Edit56" << 40 << "#5" << "5";
        QTest::newRow("zero amount") << "Edit9" << 9 << "#0" << "";
        QTest::newRow("blank date") << "Edit21" << 17 << "    /  /  " << "";
    }
    void linesByIndex()
    {
        QFETCH(QString, control);
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TempFolders folders;
        FeeReceiptController c(settings());
        if (typed.startsWith('#'))
            c.setAmount(control, typed.mid(1).toLongLong());
        else
            c.setText(control, typed);
        const QStringList lines = c.receiptLines();
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines.at(line), written);
        QCOMPARE(lines.at(41), QStringLiteral("1"));
        for (int i = 0; i < 50; ++i)
            if (i != line && i != 41)
                QVERIFY2(lines.at(i).isEmpty(), qPrintable(QString::number(i) + ": " + lines.at(i)));
    }

    void copyKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("office") << 1;
        QTest::newRow("seller") << 2;
        QTest::newRow("buyer") << 3;
    }
    void copyKind()
    {
        QFETCH(int, kind);
        TempFolders folders;
        FeeReceiptController c(settings());
        c.setCopyKind(kind);
        QCOMPARE(c.receiptLines().at(41), QString::number(kind));
        c.setCopyKind(7);  // not a kind: nothing changes
        QCOMPARE(c.copyKind(), kind);
    }

    // 30,000 만원 at a fee of 1,200,000 won: the fee as the amount and as each share, the deal
    // amount, the sum, and the date of the first line from the date of writing.
    void prefillFromCalculator()
    {
        TempFolders folders;
        FeeReceiptController c(settings());
        c.open(office());
        c.setText(QStringLiteral("Edit8"), QStringLiteral("2001/03/09"));
        c.prefillFromCalculator({300'000'000, 1'200'000, 0});
        const QStringList lines = c.receiptLines();
        QCOMPARE(lines.at(9), QStringLiteral("1,200,000"));
        QCOMPARE(lines.at(11), QStringLiteral("2001/03/09"));
        QCOMPARE(lines.at(13), QStringLiteral("300,000,000"));
        QCOMPARE(lines.at(14), QStringLiteral("1,200,000"));
        QCOMPARE(lines.at(15), QStringLiteral("1,200,000"));
        QCOMPARE(lines.at(16), QStringLiteral("2,400,000"));
        QVERIFY(lines.at(12).isEmpty());
        // A fee the broker typed above the ceiling, and an empty fee, go over unchanged.
        FeeReceiptController above(settings());
        above.prefillFromCalculator({49'990'000, 299'940, 0});
        QCOMPARE(above.receiptLines().at(9), QStringLiteral("299,940"));
        FeeReceiptController none(settings());
        none.prefillFromCalculator({10'000, 0, 0});
        QCOMPARE(none.receiptLines().at(9), QString());
        QCOMPARE(none.receiptLines().at(16), QString());
        // A general taxpayer's VAT: a line of its own, and the amount received is the sum.
        FeeReceiptController taxed(settings());
        taxed.setText(QStringLiteral("Edit8"), QStringLiteral("2026/12/13"));
        taxed.prefillFromCalculator({300'000'000, 1'200'000, 120'000});
        const QStringList withVat = taxed.receiptLines();
        QCOMPARE(withVat.at(9), QStringLiteral("1,320,000"));
        QCOMPARE(withVat.at(14), QStringLiteral("1,200,000"));
        QCOMPARE(withVat.at(17), QStringLiteral("2026/12/13"));
        QCOMPARE(withVat.at(18), QStringLiteral("부가가치세 (10%)"));
        QCOMPARE(withVat.at(20), QStringLiteral("120,000"));
        QCOMPARE(withVat.at(21), QStringLiteral("120,000"));
        QCOMPARE(withVat.at(22), QStringLiteral("240,000"));
    }

    // Leaving either share of a line sets its total; a share that is not a number is 0 and
    // the person is told so.
    void totalsOnLeavingAShare()
    {
        TempFolders folders;
        ScriptedUi ui;
        ui.install();
        FeeReceiptController c(settings());
        c.setAmount(QStringLiteral("Edit36"), 999);  // typed by hand, replaced on leaving a share
        c.leaveAmount(QStringLiteral("Edit34"), QStringLiteral("150,000"));
        QCOMPARE(c.amount(QStringLiteral("Edit36")), qint64(150'000));
        c.leaveAmount(QStringLiteral("Edit35"), QStringLiteral("250000"));
        QCOMPARE(c.amount(QStringLiteral("Edit36")), qint64(400'000));
        QVERIFY(ui.shown.isEmpty());
        c.leaveAmount(QStringLiteral("Edit35"), QStringLiteral("25만"));
        QCOMPARE(c.amount(QStringLiteral("Edit35")), qint64(0));
        QCOMPARE(c.amount(QStringLiteral("Edit36")), qint64(150'000));
        QCOMPARE(ui.texts(), QStringList{QStringLiteral("3번째 줄 매수(임차)자부담에 적은 \"25만\"은(는) 금액으로 읽을 수 "
                                                        "없어 0으로 합니다.")});
        // Leaving another amount of the line changes no total.
        c.leaveAmount(QStringLiteral("Edit33"), QStringLiteral("1,000,000"));
        QCOMPARE(c.amount(QStringLiteral("Edit36")), qint64(150'000));
        QCOMPARE(c.receiptLines().at(25), QStringLiteral("1,000,000"));
    }

    // The tax number comes back the next time; the office's particulars come from info.
    void taxNumberAndOffice()
    {
        TempFolders folders;
        {
            FeeReceiptController c(settings());
            c.open(office());
            QVERIFY(Registry().contains(QString::fromLatin1(RegistryConfigKey), QStringLiteral("TaxNo")));
            QCOMPARE(c.text(QStringLiteral("Edit3")), QString());
            QCOMPARE(c.text(QStringLiteral("Edit4")), QStringLiteral("대치공인중개사"));
            QCOMPARE(c.text(QStringLiteral("Edit5")), QStringLiteral("최대표"));
            QCOMPARE(c.text(QStringLiteral("Edit6")), QStringLiteral("서울특별시 강남구 대치동 1004"));
            QCOMPARE(c.text(QStringLiteral("Edit7")), QStringLiteral("강남-1234"));
            QCOMPARE(c.text(QStringLiteral("Edit8")), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
            c.setText(QStringLiteral("Edit3"), QStringLiteral("120-81-12345"));
            c.close();
        }
        FeeReceiptController again(settings());
        again.open(office());
        QCOMPARE(again.text(QStringLiteral("Edit3")), QStringLiteral("120-81-12345"));
    }

    // The window: 800 by 574, letters refused in an amount, totals on leaving a share by the
    // keys, the copy kind from its buttons, the tax number written when it closes.
    void window()
    {
        TempFolders folders;
        ScriptedUi ui;
        ui.install();
        TFeeReceiptScr scr(settings(), office());
        scr.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scr));
        QCOMPARE(scr.size(), QSize(800, 574));
        QCOMPARE(scr.windowTitle(), QStringLiteral("중개수수료 영수증"));
        QCOMPARE(scr.view().edit(QStringLiteral("Edit4"))->text(), QStringLiteral("대치공인중개사"));
        QVERIFY(scr.CheckBox1->isChecked());
        QCOMPARE(scr.PrintBtn->toolTip(), QStringLiteral("작성된 영수증을 출력한다."));

        QLineEdit *seller = scr.view().edit(QStringLiteral("Edit14"));
        QVERIFY(qobject_cast<NumberEdit *>(seller));
        seller->setFocus();
        QTest::keyClicks(seller, QStringLiteral("12a0b000"));
        QCOMPARE(seller->text(), QStringLiteral("120000"));
        QTest::keyClick(seller, Qt::Key_Return);
        QCOMPARE(seller->text(), QStringLiteral("120,000"));
        QCOMPARE(QApplication::focusWidget(), scr.view().edit(QStringLiteral("Edit15")));
        QCOMPARE(scr.view().edit(QStringLiteral("Edit16"))->text(), QStringLiteral("120,000"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), seller);
        QCOMPARE(scr.view().edit(QStringLiteral("Edit16"))->text(), QStringLiteral("150,000"));
        QCOMPARE(scr.controller().receiptLines().at(16), QStringLiteral("150,000"));

        scr.CheckBox3->click();
        QCOMPARE(scr.controller().copyKind(), 3);
        QLineEdit *taxNo = scr.view().edit(QStringLiteral("Edit3"));
        taxNo->setFocus();
        QTest::keyClicks(taxNo, QStringLiteral("220-81-00001"));
        shoot(scr, "fee-receipt");
        scr.ExitBtn->click();
        QCOMPARE(Registry().value(QString::fromLatin1(RegistryConfigKey), QStringLiteral("TaxNo")),
                 QStringLiteral("220-81-00001"));
        QVERIFY(ui.shown.isEmpty());
    }

    // The calculator's "영수증" opens the fee receipt filled with its amount and fee.
    void calculatorHandsOver()
    {
        TempFolders folders;
        SetFeeReceiptOpener(OpenFeeReceiptFromCalculator);
        TFeeCalcScr calculator;
        calculator.show();
        auto *amount = calculator.findChild<NumberEdit *>(QStringLiteral("Amount"));
        amount->setValue(30'000);
        calculator.findChild<QPushButton *>(QStringLiteral("CalcBtn"))->click();
        auto *receiptButton = calculator.findChild<QPushButton *>(QStringLiteral("ReceiptBtn"));
        QVERIFY(receiptButton->isEnabled());
        QStringList seen;
        QTimer::singleShot(100, [&seen] {
            auto *scr = qobject_cast<TFeeReceiptScr *>(QApplication::activeModalWidget());
            if (!scr)
                return;
            for (const char *name : {"Edit9", "Edit13", "Edit14", "Edit15", "Edit16", "Edit22", "Edit24", "Edit26"})
                seen << scr->view().edit(QLatin1String(name))->text();
            shoot(*scr, "fee-receipt-from-calculator");
            scr->close();
        });
        receiptButton->click();
        SetFeeReceiptOpener({});
        // Today's table by default, for a general taxpayer: the VAT goes over on its own line.
        QCOMPARE(seen, (QStringList{"1,320,000", "300,000,000", "1,200,000", "1,200,000", "2,400,000",
                                    "부가가치세 (10%)", "120,000", "240,000"}));
    }

    // As the program opens them: the fee receipt from the main menu on the office's own info
    // row, the calculator's "영수증" switched on by the start-up registrations, and the general
    // receipt registered for the lists that issue it.
    void openedByTheProgram()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        office.storeInfo({{"Brokerfirm", "대치공인중개사"}, {"Brokername", "최대표"}, {"Permnum", "강남-1234"}});
        QString firm;
        QTimer::singleShot(100, [&firm] {
            if (auto *scr = qobject_cast<TFeeReceiptScr *>(QApplication::activeModalWidget())) {
                firm = scr->view().edit(QStringLiteral("Edit4"))->text() + '|' + scr->view().edit(QStringLiteral("Edit7"))->text();
                scr->close();
            }
        });
        OpenFeeReceipt(nullptr);
        QCOMPARE(firm, QStringLiteral("대치공인중개사|강남-1234"));

        FormRegistry forms;
        RegisterProgramForms(forms);
        QVERIFY(forms.canOpen(QStringLiteral("TFreeReceiptScr")));
        QString opened;
        QTimer::singleShot(100, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        forms.open(QStringLiteral("TFreeReceiptScr"), QStringLiteral("success"), 3);
        QCOMPARE(opened, QStringLiteral("TFreeReceiptScr"));

        TFeeCalcScr calculator;
        calculator.findChild<NumberEdit *>(QStringLiteral("Amount"))->setValue(3'000);
        calculator.findChild<QPushButton *>(QStringLiteral("CalcBtn"))->click();
        QVERIFY(calculator.findChild<QPushButton *>(QStringLiteral("ReceiptBtn"))->isEnabled());
        SetFeeReceiptOpener({});
    }
};

QTEST_MAIN(TestFeeReceipt)
#include "tst_feereceipt.moc"
