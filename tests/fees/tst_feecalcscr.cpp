/*
 * Drives the fee calculator dialog TFeeCalcScr with Qt Test: it finds the controls by object name,
 * plays clicks and typing on them, and checks what they show, which are enabled and what gets
 * stored. Each test starts from a fresh OfficeFixture, and init sets this desk's tariff choice to
 * "old", so most tests run on the old table; the current-law tests clear that choice before they
 * build the form. ScriptedUi records every message or question the form raises and supplies
 * scripted replies. SetFeeReceiptOpener swaps in a lambda that captures what the form hands to a
 * receipt, and cleanup clears it again. Amounts are typed in 만원 (10,000 won), so a typed 3000
 * reaches the receipt as 30,000,000 won.
 */
#include "common/inistore.h"
#include "common/ui.h"
#include "fees/feecalcscr.h"
#include "fees/numberedit.h"
#include "fees/slotlabel.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QtTest>

namespace {

// The form writes its percentages with the fullwidth sign U+FF05, so expected texts are written
// with an ASCII '%' and converted here. For example, "0.6%이내" becomes "0.6％이내".
QString percent(const char *text) { return QString::fromUtf8(text).replace(QLatin1Char('%'), QChar(0xFF05)); }

// Looks up a child by objectName and casts it to Widget. qFatal stops the whole run when the name
// is missing or the cast fails, so a renamed control fails loudly instead of dereferencing null.
template <typename Widget = QWidget>
Widget *control(QWidget &form, const char *name)
{
    auto *widget = form.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Which of the controls with enabling rules are on, and which rate list is visible.
QString enablingState(QWidget &form)
{
    // Lists the names in a fixed order, so equal states always give the same string.
    QStringList enabled;
    for (const char *name : {"CalcBtn", "ReceiptBtn", "TariffLbl", "Tariff1", "Tariff2", "Deposit",
                             "MonthlyRent", "Term", "Lbl"})
        if (control(form, name)->isEnabled())
            enabled << QLatin1String(name);
    QStringList visible;
    for (const char *name : {"Tariff1", "Tariff2"})
        if (!control(form, name)->isHidden())
            visible << QLatin1String(name);
    // Builds "enabled names | visible lists". When nothing is enabled the result starts with a
    // space, e.g. " | Tariff1", and the test tables rely on that exact form.
    return enabled.join(QLatin1Char(' ')) + QStringLiteral(" | ") + visible.join(QLatin1Char(' '));
}

// Runs steps such as "amount=3000", "calc", "Rent", "Div2" on the form.
void run(QWidget &form, const QString &steps)
{
    // Empty pieces are skipped, so a trailing or doubled ';' is harmless. Any step that is neither
    // "amount=" nor "calc" is taken as the objectName of a radio button and clicked, e.g. "Rent",
    // "Hire", "Div2".
    for (const QString &step : steps.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (step.startsWith(QStringLiteral("amount=")))
            control<NumberEdit>(form, "Amount")->setValue(step.mid(7).toLongLong());
        else if (step == QStringLiteral("calc"))
            control<QPushButton>(form, "CalcBtn")->click();
        else
            control<QRadioButton>(form, qPrintable(step))->click();
    }
}

// Focus is given first so that the key clicks go through the edit's own key handling, as they
// would for a person.
void typeInto(QWidget *edit, const QString &text)
{
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, text);
}

} // namespace

// Each test builds its own TFeeCalcScr on the stack, so no form outlives the test or the office it
// was opened on.
class TestFeeCalcScr : public QObject
{
    Q_OBJECT
    // Each test on a fresh office (the tax type and posted rate are the office's); the
    // calculator's own tests run on the table it was written with, the current law has tests of
    // its own below.
    std::unique_ptr<OfficeFixture> m_office;

    // What this desk chose before the office kept it (the registry names).
    static void setDeskChoice(const char *key, const QString &value)
    {
        // Writes under the fixture's own config key, which stands for the per-desk registry the
        // form reads when the office has no value of its own.
        Registry().setValue(OfficeFixture::configKey(), QString::fromLatin1(key), value);
    }
    static void chooseTariff(const QString &id)
    {
        // The tariff choice lives under RegistryConfigKey, not under the fixture's key. An empty
        // id leaves no choice, and the form then opens on the current table "2021-10-19", as
        // currentLaw checks.
        Registry().setValue(QString::fromLatin1(RegistryConfigKey), QString::fromLatin1(TFeeCalcScr::TariffKey), id);
    }

private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }
    void init()
    {
        // A new office for every test, so a tax type or posted rate stored by one test is not seen
        // by the next; the test fails with the fixture's error text if it could not be set up.
        m_office = std::make_unique<OfficeFixture>();
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        chooseTariff(QStringLiteral("old"));
    }
    void cleanup()
    {
        // Openers installed by tests capture locals of those tests by reference, so the opener is
        // cleared before the next test runs.
        SetFeeReceiptOpener({});
        m_office.reset();
    }

    void startsAsGiven()
    {
        TFeeCalcScr form;
        QCOMPARE(form.windowTitle(), QStringLiteral("부동산 중개수수료 계산"));
        QCOMPARE(control<QComboBox>(form, "TariffChoice")->currentText(), QStringLiteral("이전 요율표 (2021.10.18까지)"));
        QVERIFY(control<QRadioButton>(form, "Div1")->isChecked());
        QVERIFY(control<QRadioButton>(form, "BuySell")->isChecked());
        // No control with an enabling rule is on before an amount is typed, and only the sale list
        // is shown.
        QCOMPARE(enablingState(form), QStringLiteral(" | Tariff1"));
        auto *sales = control<QComboBox>(form, "Tariff1");
        auto *leases = control<QComboBox>(form, "Tariff2");
        QCOMPARE(sales->currentIndex(), 0);
        QCOMPARE(leases->currentIndex(), 0);
        // With the old table the sale list has eight rates ending at 0.9％, and the lease list has
        // seven ending at 0.8％.
        QCOMPARE(sales->count(), 8);
        QCOMPARE(sales->itemText(7), percent("0.9%"));
        QCOMPARE(leases->count(), 7);
        QCOMPARE(leases->itemText(6), percent("0.8%"));
        QCOMPARE(control<SlotLabel>(form, "Lbl")->text(),
                 QStringLiteral("보증금:           만원    월세:           만원   기간:     개월"));
        QCOMPARE(control<QLabel>(form, "Won")->text(), QStringLiteral("만원"));
        QCOMPARE(control<QLabel>(form, "Note")->text(),
                 QStringLiteral("※ 주택이 있는 토지는 주택에 준하다.\n"
                                "※ 전세의 경우에는 전세금액을, 임대차인 경우에는 임대차금액을\n"
                                "   기준으로 하며, 임대차중 월세인 경우 월세보증금액 + (월세액 x\n"
                                "   계약기간 해당월수)로 산출된 금액을 기준으로 한다.\n"
                                "※ 중개수수료는 거래가액에 수수료율을 곱한 금액으로하되 요금액이\n"
                                "   한도액을 초과하는 경우는 한도액의 범위내에서만 받을 수 있다.\n"
                                "※ 고급주택(매매가 6억원이상 또는 임대가 3억원이상)및 일반주택을\n"
                                "   제외한 중개대상물은 중개의뢰인과 중개업자가 별도 체결하는 \n"
                                "   계약에 따른다."));
        // Collects every button text, group title and label text, so the check below only needs
        // each text to appear somewhere, whichever control carries it.
        QStringList texts;
        for (const QAbstractButton *button : form.findChildren<QAbstractButton *>())
            texts << button->text();
        for (const QGroupBox *group : form.findChildren<QGroupBox *>())
            texts << group->title();
        for (const QLabel *label : form.findChildren<QLabel *>())
            texts << label->text();
        for (const char *text : {"일반주택", "고급주택 및 일반주택을 제외한 중개대상물", "매매", "임대차", "월세",
                                 "계 산", "영수증", "닫기", "중개대상물 구분", "거래구분", "거래(매매)금액",
                                 "적용요율:", "수수료율          수수료(원)         한도액(원)"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
    }

    void enablingRules_data()
    {
        QTest::addColumn<bool>("withReceipt");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");
        // An amount of 3000 is enough to enable 계 산. 영수증 needs both a calculation and an installed
        // receipt opener, as the row with withReceipt false shows.
        QTest::newRow("an amount enables 계 산") << true << "amount=3000" << "CalcBtn | Tariff1";
        QTest::newRow("a calculation enables 영수증") << true << "amount=3000;calc" << "CalcBtn ReceiptBtn | Tariff1";
        // 60000 raises the over-limit message and shows no result, yet 영수증 is still enabled after
        // it.
        QTest::newRow("also after the message") << true << "amount=60000;calc" << "CalcBtn ReceiptBtn | Tariff1";
        QTest::newRow("no amount, no buttons") << true << "amount=3000;calc;amount=0" << " | Tariff1";
        QTest::newRow("영수증 stays off with no fee receipt") << false << "amount=3000;calc" << "CalcBtn | Tariff1";
        QTest::newRow("월세 opens its inputs") << true << "Rent" << "Deposit MonthlyRent Term Lbl | Tariff1";
        QTest::newRow("and closes them again") << true << "Rent;Hire" << " | Tariff1";
        QTest::newRow("other class, sale list") << true << "Div2" << "TariffLbl Tariff1 | Tariff1";
        QTest::newRow("other class, then lease") << true << "Div2;Hire" << "TariffLbl Tariff2 | Tariff2";
        QTest::newRow("lease, then other class") << true << "Hire;Div2" << "TariffLbl Tariff2 | Tariff2";
        QTest::newRow("월세 takes the lease list") << true << "Div2;Rent"
                                                  << "TariffLbl Tariff2 Deposit MonthlyRent Term Lbl | Tariff2";
        QTest::newRow("back to sale") << true << "Div2;Hire;BuySell" << "TariffLbl Tariff1 | Tariff1";
        // Going back to housing keeps whichever rate list was last shown, here Tariff2 after Hire.
        QTest::newRow("housing again keeps the list shown") << true << "Div2;Hire;Div1" << " | Tariff2";
        QTest::newRow("kind changes under housing leave the lists") << true << "Hire" << " | Tariff1";
    }
    void enablingRules()
    {
        QFETCH(bool, withReceipt);
        QFETCH(QString, steps);
        // Without an opener, SetFeeReceiptOpener keeps the value cleanup set, which is what the
        // "no fee receipt" row checks.
        if (withReceipt)
            SetFeeReceiptOpener([](QWidget *, const FeeHandOver &) {});
        // Installed before the form is built, so any message the steps raise goes to the script
        // and not to a real dialog.
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        run(form, steps);
        QTEST(enablingState(form), "state");
    }

    void calculates_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("ceiling");
        // 3000 만원 is 30,000,000 won; at 0.6% that gives 180,000 won, below the 250,000 ceiling.
        QTest::newRow("sale 3,000") << "amount=3000;calc" << percent("0.6%이내") << "180,000" << "250,000";
        // 80,000,000 won at 0.4% gives 320,000. The old table shows this fee even though it is
        // above the 300,000 ceiling.
        QTest::newRow("lease 8,000") << "Hire;amount=8000;calc" << percent("0.4%이내") << "320,000" << "300,000";
        // A second calculation at 60000 raises the message and leaves all three result fields
        // empty, not the earlier 3000 result.
        QTest::newRow("60,000 clears what was shown") << "amount=3000;calc;amount=60000;calc" << "" << "" << "";
        QTest::newRow("lease 30,000 clears what was shown") << "Hire;amount=8000;calc;amount=30000;calc" << "" << "" << "";
        QTest::newRow("a new result after the message") << "amount=60000;calc;amount=3000;calc"
                                                        << percent("0.6%이내") << "180,000" << "250,000";
        // Setting index 7 in calculates only takes effect for Div2: 700,000,000 won at 0.9% gives
        // 6,300,000, with "0" shown as the ceiling.
        QTest::newRow("other class 0.9% at 70,000") << "Div2;amount=70000;calc" << percent("0.9%") << "6,300,000" << "0";
    }
    void calculates()
    {
        QFETCH(QString, steps);
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        control<QComboBox>(form, "Tariff1")->setCurrentIndex(7);  // 0.9％ once the class allows it
        run(form, steps);
        QTEST(control<QLineEdit>(form, "Edit1")->text(), "rate");
        QTEST(control<QLineEdit>(form, "Edit2")->text(), "fee");
        QTEST(control<QLineEdit>(form, "Edit3")->text(), "ceiling");
    }

    void tooLargeAmountsSayWhy()
    {
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        // One sale above the limit and one lease above its limit each raise their own message, in
        // the order the steps run.
        run(form, QStringLiteral("amount=60000;calc;Hire;amount=30000;calc"));
        QCOMPARE(answers.shown, QStringList({
            QStringLiteral("message|reredi|매매가 6억이상은 고급주택 요율을 적용 하시기 바랍니다..."),
            QStringLiteral("message|reredi|임대가 3억이상은 고급주택 요율을 적용 하시기 바랍니다..."),
        }));
        QVERIFY(control<QLineEdit>(form, "Edit1")->text().isEmpty());
    }

    // A decimal point is refused as it is typed or pasted, and the person is told why and in
    // which unit to type; the figure is never read as a different amount.
    void decimalPointIsRefusedWithAWord_data()
    {
        QTest::addColumn<QByteArray>("edit");
        QTest::addColumn<QString>("unit");
        QTest::newRow("amount") << QByteArray("Amount") << QStringLiteral("만원");
        QTest::newRow("deposit") << QByteArray("Deposit") << QStringLiteral("만원");
        QTest::newRow("monthly rent") << QByteArray("MonthlyRent") << QStringLiteral("만원");
        QTest::newRow("term") << QByteArray("Term") << QStringLiteral("개월");
        QTest::newRow("fee") << QByteArray("Edit2") << QStringLiteral("원");
    }
    void decimalPointIsRefusedWithAWord()
    {
        QFETCH(QByteArray, edit);
        QFETCH(QString, unit);
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        // The form must be shown and active so that typed keys and the clipboard paste reach the
        // edit.
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // 월세 is chosen first because it enables Deposit, MonthlyRent and Term, which start
        // disabled.
        control<QRadioButton>(form, "Rent")->click();
        auto *input = control<NumberEdit>(form, edit.constData());
        input->clear();
        typeInto(input, QStringLiteral("1."));
        // The '.' is dropped as it is typed, leaving the "1" before it.
        QCOMPARE(input->text(), QStringLiteral("1"));
        const QString message = QStringLiteral("message|reredi|소수점은 입력할 수 없습니다.\n%1 단위의 정수로 입력하세요.").arg(unit);
        QCOMPARE(answers.shown, QStringList{message});

        // A pasted "1.5" is refused whole, with the same word.
        input->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("1.5"));
        input->paste();
        // A pasted "1.5" is dropped whole rather than read as 15, and it raises the same message a
        // second time.
        QCOMPARE(input->text(), QString());
        QCOMPARE(answers.shown, QStringList({message, message}));

        // Letters stay silently refused, commas and digits are taken.
        typeInto(input, QStringLiteral("a1,2"));
        // "a" is dropped silently and the comma is taken as a digit separator, so the value is 12
        // and no third message appears.
        QCOMPARE(input->value(), 12);
        QCOMPARE(answers.shown.size(), 2);
    }

    // Typing the monthly rent with Enter between the entries: each entry left updates the
    // amount, its words follow, and Enter in the term goes on to the amount without calculating.
    void monthlyRentByKeyboard()
    {
        TFeeCalcScr form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto *rent = control<QRadioButton>(form, "Rent");
        rent->click();
        auto *deposit = control<NumberEdit>(form, "Deposit");
        auto *amount = control<NumberEdit>(form, "Amount");
        // Choosing 월세 moves the focus to Deposit.
        QCOMPARE(QApplication::focusWidget(), deposit);

        QTest::keyClicks(deposit, QStringLiteral("1000"));
        QTest::keyClick(deposit, Qt::Key_Return);
        // Return moves on and reformats the entry with grouping: "1000" becomes "1,000", and
        // Amount already shows 1000.
        QCOMPARE(QApplication::focusWidget(), control(form, "MonthlyRent"));
        QCOMPARE(amount->value(), 1000);
        QCOMPARE(deposit->text(), QStringLiteral("1,000"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("50"));
        // Key_Enter from the keypad acts as Return does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), control(form, "Term"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("24"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), amount);
        // On the old table the amount is the deposit plus rent times term: 1000 + 50 × 24 = 2200
        // 만원. The words label follows it.
        QCOMPARE(amount->value(), 2200);
        QCOMPARE(control<QLabel>(form, "Won")->text(), QStringLiteral("만원  (이천이백만원)"));
        QVERIFY(control<QLineEdit>(form, "Edit1")->text().isEmpty());

        QTest::keyClick(amount, Qt::Key_Return);  // on to 계 산, which Enter then presses
        QCOMPARE(QApplication::focusWidget(), control(form, "CalcBtn"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // 22,000,000 won at 0.5% gives 110,000, below the 200,000 ceiling.
        QCOMPARE(control<QLineEdit>(form, "Edit1")->text(), percent("0.5%이내"));
        QCOMPARE(control<QLineEdit>(form, "Edit2")->text(), QStringLiteral("110,000"));
        QCOMPARE(control<QLineEdit>(form, "Edit3")->text(), QStringLiteral("200,000"));
        // Enter pressed 계 산 and did not accept the dialog, so the form stays open.
        QVERIFY(form.isVisible());
    }

    void wordsFollowTheAmount()
    {
        TFeeCalcScr form;
        auto *amount = control<NumberEdit>(form, "Amount");
        auto *words = control<QLabel>(form, "Won");
        // 12345 만원 is read out as 일억이천삼백사십오만원 after the unit.
        amount->setValue(12345);
        QCOMPARE(words->text(), QStringLiteral("만원  (일억이천삼백사십오만원)"));
        // An empty amount leaves only the unit, with no words in brackets.
        amount->setText(QString());
        QCOMPARE(words->text(), QStringLiteral("만원"));
    }

    void receiptTakesTheTypedFee_data()
    {
        QTest::addColumn<QString>("typedFee");
        QTest::addColumn<qint64>("fee");
        QTest::newRow("typed over") << "123456" << qint64(123456);
        QTest::newRow("emptied") << "" << qint64(0);
    }
    void receiptTakesTheTypedFee()
    {
        QFETCH(QString, typedFee);
        // The value -1 marks "opener never called", so a missed hand-over fails the comparison.
        qint64 handedAmount = -1, handedFee = -1;
        SetFeeReceiptOpener([&](QWidget *, const FeeHandOver &handOver) {
            handedAmount = handOver.amountWon;
            handedFee = handOver.feeWon;
        });
        TFeeCalcScr form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        run(form, QStringLiteral("amount=3000;calc"));
        auto *fee = control<QLineEdit>(form, "Edit2");
        // Selecting all first makes the typed text replace the calculated 180,000.
        fee->selectAll();
        typeInto(fee, typedFee);
        // Typing nothing over a selection removes nothing, so Delete clears the field. The form
        // then hands over a fee of 0.
        if (typedFee.isEmpty())
            QTest::keyClick(fee, Qt::Key_Delete);
        control<QPushButton>(form, "ReceiptBtn")->click();
        QCOMPARE(handedAmount, qint64(30'000'000));
        QTEST(handedFee, "fee");
    }

    // Under the current law: the table by default, its three classes and five kinds, the
    // amount made up from its parts, the cap said, and VAT for a general taxpayer.
    void currentLaw_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<bool>("capped");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QString>("total");
        // 700,000,000 won at 0.4% gives 2,800,000. A general taxpayer adds 10% VAT: 280,000, for a
        // total of 3,080,000.
        QTest::newRow("housing sale 70,000") << "amount=70000;calc" << "70,000" << percent("0.4%이내") << "2,800,000" << false << "280,000" << "3,080,000";
        // 49,990,000 won at 0.6% gives 299,940, which is capped to 250,000. VAT is then taken on
        // the capped fee: 25,000.
        QTest::newRow("housing sale 4,999 capped") << "amount=4999;calc" << "4,999" << percent("0.6%이내") << "250,000" << true << "25,000" << "275,000";
        QTest::newRow("housing lease 8,000 capped") << "Hire;amount=8000;calc" << "8,000" << percent("0.4%이내") << "300,000" << true << "30,000" << "330,000";
        // Under this table the term is ignored and the expected amount is 1000 + 50 × 100 = 6000
        // 만원, which gives 60,000,000 won at 0.4% = 240,000.
        QTest::newRow("monthly rent 1,000 + 50 x 100") << "Rent;deposit=1000;rent=50;calc" << "6,000" << percent("0.4%이내") << "240,000" << false << "24,000" << "264,000";
        // Here the expected amount uses 70 instead: 500 + 30 × 70 = 2600 만원, which at 0.5% gives
        // 130,000.
        QTest::newRow("monthly rent 500 + 30 x 70") << "Rent;deposit=500;rent=30;calc" << "2,600" << percent("0.5%이내") << "130,000" << false << "13,000" << "143,000";
        // For an exchange the larger of the two values is used, so 45000 is used and 30000 is not.
        QTest::newRow("exchange takes the larger") << "Exchange;value1=30000;value2=45000;calc" << "45,000" << percent("0.4%이내") << "1,800,000" << false << "180,000" << "1,980,000";
        // For a pre-sale the amount paid in and the premium are added: 12000 + 3000 = 15000.
        QTest::newRow("pre-sale paid in + premium") << "PreSale;paid=12000;premium=3000;calc" << "15,000" << percent("0.5%이내") << "750,000" << false << "75,000" << "825,000";
        QTest::newRow("officetel sale") << "Div2;amount=70000;calc" << "70,000" << percent("0.5%이내") << "3,500,000" << false << "350,000" << "3,850,000";
        // Div3 takes the rate from the sale list, set to its last item (the posted 0.9%) before
        // the steps: 700,000,000 won at 0.9% gives 6,300,000.
        QTest::newRow("other at the posted 0.9%") << "Div3;amount=70000;calc" << "70,000" << percent("0.9%") << "6,300,000" << false << "630,000" << "6,930,000";
        QTest::newRow("simplified taxpayer, no VAT") << "simplified;amount=70000;calc" << "70,000" << percent("0.4%이내") << "2,800,000" << false << "0" << "2,800,000";
    }
    void currentLaw()
    {
        QFETCH(QString, steps);
        // Clears the "old" choice that init wrote, so the form opens on its default, the current
        // table.
        chooseTariff(QString());
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        QCOMPARE(control<QComboBox>(form, "TariffChoice")->currentData().toString(), QStringLiteral("2021-10-19"));
        QVERIFY(!control(form, "Div3")->isHidden());
        QCOMPARE(control<QRadioButton>(form, "Div2")->text(), QStringLiteral("오피스텔 (전용 85㎡ 이하, 부엌·화장실·목욕시설 갖춤)"));
        auto *sales = control<QComboBox>(form, "Tariff1");
        // The last rate in the sale list is the highest one offered, which is the rate Div3 uses.
        sales->setCurrentIndex(sales->count() - 1);
        // These steps are split without skipping empty pieces. run() skips them itself.
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            // Sets a part's value and emits left(), as leaving the field would.
            const auto set = [&](const char *name, const QString &value) {
                auto *edit = control<NumberEdit>(form, name);
                edit->setValue(value.toLongLong());
                emit edit->left();
            };
            if (step.startsWith(QStringLiteral("deposit=")))
                set("Deposit", step.mid(8));
            else if (step.startsWith(QStringLiteral("rent=")))
                set("MonthlyRent", step.mid(5));
            else if (step.startsWith(QStringLiteral("value1=")))
                set("Value1", step.mid(7));
            else if (step.startsWith(QStringLiteral("value2=")))
                set("Value2", step.mid(7));
            else if (step.startsWith(QStringLiteral("paid=")))
                set("PaidIn", step.mid(5));
            else if (step.startsWith(QStringLiteral("premium=")))
                set("Premium", step.mid(8));
            else if (step == QStringLiteral("simplified"))
                control<QComboBox>(form, "TaxType")->setCurrentText(QStringLiteral("간이과세자"));
            else
                run(form, step);
        }
        QVERIFY(answers.shown.isEmpty());  // no "고급주택" message under today's law
        QTEST(control<QLineEdit>(form, "Amount")->text(), "amount");
        QTEST(control<QLineEdit>(form, "Edit1")->text(), "rate");
        QTEST(control<QLineEdit>(form, "Edit2")->text(), "fee");
        // "capped" is true only on the rows where the ceiling cut the fee.
        QTEST(!control(form, "CapLbl")->isHidden(), "capped");
        QTEST(control<QLineEdit>(form, "Edit4")->text(), "vat");
        QTEST(control<QLineEdit>(form, "Edit5")->text(), "total");
        // The VAT row is hidden exactly when the step list chooses a simplified taxpayer.
        QCOMPARE(control(form, "VatRow")->isHidden(), steps.contains(QStringLiteral("simplified")));
        QVERIFY(!control(form, "Term")->isEnabled());  // the term does not count
    }

    // The tariff is this desk's choice, remembered in its registry; the tax type and the posted
    // rate are the office's, kept in its info row: another desk of the office, whatever it chose
    // before, opens with them.
    void choicesRemembered()
    {
        {
            // The inner scope destroys this form before the stored values are read, so the checks
            // below see what the form stored.
            TFeeCalcScr form;
            QCOMPARE(control<QComboBox>(form, "TariffChoice")->currentData().toString(), QStringLiteral("old"));
            QVERIFY(control(form, "Div3")->isHidden());
            QVERIFY(control(form, "Exchange")->isHidden());
            // Index 1 is the current table, as the new form's "2021-10-19" below shows.
            control<QComboBox>(form, "TariffChoice")->setCurrentIndex(1);
            control<QComboBox>(form, "TaxType")->setCurrentText(QStringLiteral("간이과세자"));
            control<QComboBox>(form, "PostedRate")->setCurrentText(percent("0.5%"));
        }
        QCOMPARE(m_office->stored(QStringLiteral("Taxtype")).toString(), QStringLiteral("간이과세자"));
        QCOMPARE(m_office->stored(QStringLiteral("Postedrate")).toString(), percent("0.5%"));
        // Another desk: its own registry says otherwise.
        setDeskChoice(TFeeCalcScr::TaxTypeKey, QStringLiteral("일반과세자"));
        setDeskChoice(TFeeCalcScr::PostedRateKey, percent("0.9%"));
        // The desk registry now says 일반과세자 and 0.9％, but the office row already holds values, and
        // the new form takes those instead.
        TFeeCalcScr again;
        QCOMPARE(control<QComboBox>(again, "TariffChoice")->currentData().toString(), QStringLiteral("2021-10-19"));
        QCOMPARE(control<QComboBox>(again, "TaxType")->currentText(), QStringLiteral("간이과세자"));
        QCOMPARE(control<QComboBox>(again, "PostedRate")->currentText(), percent("0.5%"));
        auto *sales = control<QComboBox>(again, "Tariff1");
        // With the current table, the sale list stops at the posted rate, so its last item is
        // 0.5％.
        QCOMPARE(sales->itemText(sales->count() - 1), percent("0.5%"));  // up to the posted rate
    }

    // An office that kept no tax type and posted rate yet takes those this desk chose before.
    void desksEarlierChoicesBecomeTheOffices()
    {
        // A fresh office has no tax type stored.
        QVERIFY(m_office->stored(QStringLiteral("Taxtype")).toString().isEmpty());
        setDeskChoice(TFeeCalcScr::TaxTypeKey, QStringLiteral("간이과세자"));
        setDeskChoice(TFeeCalcScr::PostedRateKey, percent("0.7%"));
        TFeeCalcScr form;
        QCOMPARE(control<QComboBox>(form, "TaxType")->currentText(), QStringLiteral("간이과세자"));
        QCOMPARE(control<QComboBox>(form, "PostedRate")->currentText(), percent("0.7%"));
        // The desk's earlier values are copied into the office row when the form opens, while it
        // is still open.
        QCOMPARE(m_office->stored(QStringLiteral("Taxtype")).toString(), QStringLiteral("간이과세자"));
        QCOMPARE(m_office->stored(QStringLiteral("Postedrate")).toString(), percent("0.7%"));
    }

    // The transaction amount is made up from its parts again whenever the table, the kind or a
    // part changes; the amount typed for a sale or a lease comes back with its kind.
    void amountFollowsItsParts_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("fee");
        // On the old table: 1000 + 50 × 24 = 2200 만원, which gives 22,000,000 won at 0.5% =
        // 110,000.
        QTest::newRow("monthly rent, old table") << "Rent;deposit=1000;rent=50;term=24;calc" << "2,200" << "110,000";
        // Switching to today's table rebuilds the amount without the term: 1000 + 50 × 100 = 6000,
        // giving 240,000 at 0.4%.
        QTest::newRow("monthly rent, then today's table") << "Rent;deposit=1000;rent=50;term=24;today;calc" << "6,000"
                                                         << "240,000";
        // Going back to the old table restores the term rule, and a term typed afterwards still
        // counts: 2200.
        QTest::newRow("today's table, then the old") << "today;Rent;deposit=1000;rent=50;old;term=24;calc" << "2,200"
                                                     << "110,000";
        // An edit counts as soon as it is typed, without leaving the field: 1000 + 60 × 24 = 2440,
        // which at 0.5% gives 122,000.
        QTest::newRow("a part changed, not left") << "Rent;deposit=1000;rent=50;term=24;rent=60;calc" << "2,440"
                                                  << "122,000";
        // The 3000 typed for the sale returns when 매매 is chosen again, instead of the monthly-rent
        // total.
        QTest::newRow("sale amount comes back") << "amount=3000;Rent;deposit=1000;rent=50;BuySell;calc" << "3,000"
                                                << "180,000";
        QTest::newRow("monthly rent comes back") << "Rent;deposit=1000;rent=50;term=24;Hire;Rent;calc" << "2,200"
                                                 << "110,000";
        // The exchange values do not carry into the pre-sale: only the 1000 paid in counts, and
        // 10,000,000 won at 0.6% gives 60,000.
        QTest::newRow("exchange, then pre-sale") << "today;Exchange;value1=3000;value2=4500;PreSale;paid=1000;calc"
                                                 << "1,000" << "60,000";
        // A part typed twice uses its last value: 1000 + 1000 = 2000, which at 0.6% gives 120,000.
        QTest::newRow("pre-sale, a part changed") << "today;PreSale;paid=1000;premium=500;premium=1000;calc" << "2,000"
                                                  << "120,000";
        // An amount typed over a computed one is not rebuilt when the tax type changes: 25,000,000
        // won at 0.5% gives 125,000.
        QTest::newRow("an amount typed over the parts stays through the tax type")
            << "Rent;deposit=1000;rent=50;term=24;amount=2500;simplified;calc" << "2,500" << "125,000";
    }
    void amountFollowsItsParts()
    {
        QFETCH(QString, steps);
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        const QHash<QString, const char *> parts = {{"deposit", "Deposit"}, {"rent", "MonthlyRent"}, {"term", "Term"},
                                                    {"value1", "Value1"}, {"value2", "Value2"}, {"paid", "PaidIn"},
                                                    {"premium", "Premium"}};
        for (const QString &step : steps.split(QLatin1Char(';'))) {
            // For steps without '=' the section is the whole step, which then matches none of the
            // parts.
            const QString name = step.section(QLatin1Char('='), 0, 0);
            if (parts.contains(name)) {
                // Typed as a person types, and not left.
                auto *edit = control<NumberEdit>(form, parts.value(name));
                edit->selectAll();
                // insert replaces the selection, as typing over selected text would, and left() is
                // not emitted.
                edit->insert(step.section(QLatin1Char('='), 1));
            } else if (step == QStringLiteral("simplified")) {
                control<QComboBox>(form, "TaxType")->setCurrentText(QStringLiteral("간이과세자"));
            } else if (step == QStringLiteral("today") || step == QStringLiteral("old")) {
                auto *tariffs = control<QComboBox>(form, "TariffChoice");
                const QString id = step == QStringLiteral("old") ? QStringLiteral("old") : QStringLiteral("2021-10-19");
                // The tables are found by their item data, not by their index.
                tariffs->setCurrentIndex(tariffs->findData(id));
            } else {
                run(form, step);
            }
        }
        QTEST(control<QLineEdit>(form, "Amount")->text(), "amount");
        QTEST(control<QLineEdit>(form, "Edit2")->text(), "fee");
    }

    // A fee above the ceiling is said beside it ("법정 한도 초과"), and the receipt asks once
    // before it takes it; one the ceiling cut says "한도액 적용", also after the tax type changed.
    void feeAboveTheCeiling()
    {
        chooseTariff(QString());
        QList<qint64> handed;
        SetFeeReceiptOpener([&](QWidget *, const FeeHandOver &handOver) { handed << handOver.feeWon; });
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        auto *note = control<QLabel>(form, "CapLbl");
        // 4999 gives 299,940 before the cap. The field shows the capped 250,000, with "한도액 적용"
        // beside it.
        run(form, QStringLiteral("amount=4999;calc"));
        QCOMPARE(control<QLineEdit>(form, "Edit2")->text(), QStringLiteral("250,000"));
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("한도액 적용"));
        // Changing the tax type recalculates the fee, and the capped note is still shown.
        control<QComboBox>(form, "TaxType")->setCurrentText(QStringLiteral("간이과세자"));
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("한도액 적용"));

        auto *fee = control<NumberEdit>(form, "Edit2");
        fee->selectAll();
        // Typing the uncapped 299,940 over the fee changes the note to "법정 한도 초과".
        fee->insert(QStringLiteral("299940"));
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), QStringLiteral("법정 한도 초과"));
        const QString question = QStringLiteral("yesno|법정 한도 초과|수수료 299,940원은 법정 한도액 250,000원을 넘습니다.\n"
                                                "그래도 이 수수료로 영수증을 작성하시겠습니까?");
        // Each click answers the yes/no question with the next scripted reply.
        answers.answers = {QStringLiteral("no")};
        auto *receipt = control<QPushButton>(form, "ReceiptBtn");
        receipt->click();
        // After a "no" reply the opener is never called.
        QVERIFY(handed.isEmpty());
        QCOMPARE(answers.shown, QStringList{question});
        answers.answers = {QStringLiteral("yes")};
        receipt->click();
        QCOMPARE(handed, QList<qint64>{299940});
        // The third click does not ask again for the same fee.
        receipt->click();  // asked once for that fee
        QCOMPARE(handed, QList<qint64>({299940, 299940}));
        QCOMPARE(answers.shown, QStringList({question, question}));
        // Back within the ceiling: no word beside it, no question.
        fee->selectAll();
        fee->insert(QStringLiteral("200000"));
        // A fee within the ceiling hides the note, and the next receipt raises no question.
        QVERIFY(note->isHidden());
        receipt->click();
        QCOMPARE(answers.shown.size(), 2);
    }

    // Where the rate is the broker's, it starts at the rate the office posts, and follows the
    // posted rate when that is changed.
    void brokerRateStartsAtThePostedRate()
    {
        chooseTariff(QString());
        ScriptedUi answers;
        answers.install();
        TFeeCalcScr form;
        // A fresh office posts 0.9％ by default.
        QCOMPARE(control<QComboBox>(form, "PostedRate")->currentText(), percent("0.9%"));
        run(form, QStringLiteral("Div3;amount=10000;calc"));
        QCOMPARE(control<QComboBox>(form, "Tariff1")->currentText(), percent("0.9%"));
        // Div3 uses the sale list at the posted rate: 100,000,000 won at 0.9% gives 900,000.
        QCOMPARE(control<QLineEdit>(form, "Edit2")->text(), QStringLiteral("900,000"));
        run(form, QStringLiteral("Hire"));
        QCOMPARE(control<QComboBox>(form, "Tariff2")->currentText(), percent("0.9%"));
        // A new posted rate is applied to the visible broker list.
        control<QComboBox>(form, "PostedRate")->setCurrentText(percent("0.6%"));
        QCOMPARE(control<QComboBox>(form, "Tariff2")->currentText(), percent("0.6%"));
        // A lower rate the broker picks stays while the tax type changes.
        control<QComboBox>(form, "Tariff2")->setCurrentText(percent("0.4%"));
        control<QComboBox>(form, "TaxType")->setCurrentText(QStringLiteral("간이과세자"));
        QCOMPARE(control<QComboBox>(form, "Tariff2")->currentText(), percent("0.4%"));
        // None of these changes raises a message.
        QVERIFY(answers.shown.isEmpty());
    }

    void escapeCloses()
    {
        TFeeCalcScr form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Escape in an edit rejects the whole dialog, which hides it and sets its result.
        QTest::keyClick(control(form, "Amount"), Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
};

// The moc include below is needed because this .cpp file itself declares a Q_OBJECT class.
QTEST_MAIN(TestFeeCalcScr)
#include "tst_feecalcscr.moc"
