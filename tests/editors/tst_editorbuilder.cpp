// The editor builder and the options it gives every family's descriptions: a balance recomputed
// only on chosen inputs, with or without the mismatch message; an amount in words with its own
// suffix; a short description memo with its own Enter and arrow rule; identity fields of the
// family with a kind's own in their place; save positions and names checked when built; numbers
// kept as text; the receipt opened without the unsaved-changes question; the sound before the
// question; GotoTop that leaves the focus where it is.
#include "common/formregistry.h"
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "editors/contracteditor.h"
#include "editors/contractkinds.h"
#include "editors/editorbuilder.h"
#include "editors/editorrow.h"
#include "support/scriptedui.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
const QString Mismatch = QStringLiteral("금액이 맞지않읍니다.(잔금계산 오류)");
const QString DescriptionMessage = QStringLiteral("이동(수정)을 할때는 방항키를 사용하십시요. !!!");

// A row in memory: what the editor writes into it is what a post would store.
class MemoryRow : public EditorRow
{
public:
    State rowState = Insert;
    QVariantMap values;
    int posts = 0;

    State state() const override { return rowState; }
    QVariant value(const QString &field) const override { return values.value(field); }
    void setValue(const QString &field, const QVariant &value) override { values.insert(field, value); }
    bool edit() override
    {
        if (rowState == Browse)
            rowState = Edit;
        return true;
    }
    bool post(QString *) override
    {
        ++posts;
        rowState = Browse;
        return true;
    }
    void cancel() override { rowState = Browse; }
    bool append() override
    {
        rowState = Insert;
        values.clear();
        return true;
    }
};

// A family of the contract table whose new rows take the chosen brokerage, as the families of
// pre-sale rights and stores do.
ContractFamily testFamily()
{
    ContractFamily f;
    f.table = QStringLiteral("contract");
    f.contName = QStringLiteral("1");
    f.identity = {
        {QStringLiteral("Recno"), [] { return QVariant(Shared().CurrentRecno); }},
        {QStringLiteral("Confirm"), [] { return QVariant(QStringLiteral("N")); }},
        {QStringLiteral("Single"), [] { return QVariant(Shared().ChosenSingle); }},
    };
    f.route = [](const FieldReader &) { return ContractRoute(); };
    return f;
}

// A pre-sale right's payment block: the price and what is paid and still to pay, each with its
// words; then the sale, whose balance follows the total and the payment and says when it falls
// below zero.
EditorBuilder paymentEditor(const ContractFamily &family)
{
    EditorBuilder b(family, QStringLiteral("TTestScr"));
    b.firstInput(QStringLiteral("BuySell"));
    b.input(QStringLiteral("BuySell")).field(QStringLiteral("Buysell")).amount()
        .input(QStringLiteral("won1")).amountInWords()
        .input(QStringLiteral("Pay")).field(QStringLiteral("Earnest")).amount()
        .input(QStringLiteral("NonPay")).field(QStringLiteral("Mwpay1")).amount()
        .input(QStringLiteral("won3")).amountInWords()
        .input(QStringLiteral("Total")).field(QStringLiteral("Rent")).amount()
        .input(QStringLiteral("Surplus")).field(QStringLiteral("Surplus")).amount().noTabStop()
        .input(QStringLiteral("Desc1")).field(QStringLiteral("Hirepart")).shortMemo(3, DescriptionMessage)
        .input(QStringLiteral("Address")).field(QStringLiteral("Address")).text(70).save(1)
        .input(QStringLiteral("spccont")).field(QStringLiteral("Spccont")).specialTermsMemo();
    b.balance(QStringLiteral("NonPay"), QStringLiteral("BuySell"), {QStringLiteral("Pay")})
        .replacesTypedFigure()
        .called(QStringLiteral("앞으로 납부할 금액"))
        .noMismatchMessage();
    b.balance(QStringLiteral("Surplus"), QStringLiteral("Total"), {QStringLiteral("Pay")});
    b.wordsOf(QStringLiteral("BuySell"), QStringLiteral("won1"));
    b.wordsOf(QStringLiteral("NonPay"), QStringLiteral("won3")).suffix(QString());
    b.box().row(QStringLiteral("분양금액")).gum().place(QStringLiteral("BuySell")).unitLabel(QStringLiteral("원정"))
        .place(QStringLiteral("won1"))
        .row().place(QStringLiteral("Pay")).place(QStringLiteral("NonPay")).place(QStringLiteral("won3"))
        .row().place(QStringLiteral("Total")).place(QStringLiteral("Surplus"))
        .row().place(QStringLiteral("Desc1")).place(QStringLiteral("Address"));
    b.lines().row().place(QStringLiteral("spccont"));
    return b;
}

EditorSettings plainSettings()
{
    EditorSettings s;
    s.msgdisp = false;
    s.won = QStringLiteral("3");
    s.moneydisp = QStringLiteral("1");
    return s;
}

// The payment editor open on a new row in memory, with a scripted Ui.
struct PaymentForm
{
    ScriptedUi ui;
    ContractFamily family = testFamily();
    EditorDescription description = paymentEditor(family).build();
    MemoryRow row;
    ContractEditor editor{description, row, plainSettings()};

    PaymentForm() { ui.install(); }
};
}  // namespace

class TestEditorBuilder : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        Shared().EditExisting = false;
        Shared().CurrentRecno = 41;
        Shared().ChosenSingle = QStringLiteral("D");
    }

    // The twelve descriptions of contract.DB name nothing that is not there.
    void everyKindIsSound()
    {
        for (const EditorDescription &d : ContractKinds())
            QVERIFY2(d.problems().isEmpty(), qPrintable(d.problems().join(QLatin1Char('\n'))));
    }

    // A name that stands for nothing is found when the description is checked.
    void unknownNamesAreReported()
    {
        const ContractFamily family = testFamily();
        EditorBuilder b = paymentEditor(family);
        b.input(QStringLiteral("Ghost")).field(QStringLiteral("NoSuchField")).text()
            .input(QStringLiteral("Unplaced")).field(QStringLiteral("Salename")).text();
        b.balance(QStringLiteral("Surplus"), QStringLiteral("Missing"), {});
        b.row().place(QStringLiteral("Ghost")).place(QStringLiteral("Nowhere")).place(QStringLiteral("Address"));
        const QString problems = b.build().problems().join(QLatin1Char('\n'));
        QVERIFY2(problems.contains(QStringLiteral("NoSuchField")), qPrintable(problems));
        QVERIFY2(problems.contains(QStringLiteral("Unplaced stands nowhere")), qPrintable(problems));
        QVERIFY2(problems.contains(QStringLiteral("Missing")), qPrintable(problems));
        QVERIFY2(problems.contains(QStringLiteral("Nowhere, which is no input")), qPrintable(problems));
        QVERIFY2(problems.contains(QStringLiteral("Address twice")), qPrintable(problems));
    }

    // Each computed amount follows every input it is made of as it is typed; the one that puts
    // back a figure typed over it does so when it is left; only the sale's balance says when it
    // falls below zero, on leaving one of its inputs.
    void balanceFollowsEveryInput()
    {
        PaymentForm form;
        ScriptedUi &ui = form.ui;
        ContractEditor &editor = form.editor;
        const auto leave = [&editor](const char *control, double amount) {
            editor.typed(QString::fromLatin1(control), amount);
            editor.leaving(QString::fromLatin1(control));
        };
        leave("Total", 1000000000.0);
        QCOMPARE(editor.value(QStringLiteral("Surplus")).toDouble(), 1000000000.0);
        leave("BuySell", 250000000.0);
        QCOMPARE(editor.value(QStringLiteral("NonPay")).toDouble(), 250000000.0);
        // Typed, not yet left: the computed amounts follow already.
        editor.typed(QStringLiteral("Pay"), 50000000.0);
        QCOMPARE(editor.value(QStringLiteral("NonPay")).toDouble(), 200000000.0);
        QCOMPARE(editor.value(QStringLiteral("Surplus")).toDouble(), 950000000.0);
        editor.leaving(QStringLiteral("Pay"));
        // Another figure typed into the computed amount is replaced when it is left.
        leave("NonPay", 1.0);
        QCOMPARE(editor.value(QStringLiteral("NonPay")).toDouble(), 200000000.0);
        // Paid beyond the price: a negative figure, and no message.
        leave("Pay", 260000000.0);
        QCOMPARE(editor.value(QStringLiteral("NonPay")).toDouble(), -10000000.0);
        QVERIFY(!ui.sawText(Mismatch));
        // A lower total: the sale's balance follows it, and says the figures do not add up.
        leave("Total", 100000000.0);
        QCOMPARE(editor.value(QStringLiteral("Surplus")).toDouble(), -160000000.0);
        QVERIFY(ui.sawText(Mismatch));
    }

    // An amount's words end with the rule's own suffix and follow the amount beside them: a
    // computed amount's words read what it shows after its balance replaced a typed figure.
    void wordsWithTheirSuffix()
    {
        PaymentForm form;
        ContractEditor &editor = form.editor;
        editor.typed(QStringLiteral("BuySell"), 30000.0);
        editor.leaving(QStringLiteral("BuySell"));
        editor.typed(QStringLiteral("NonPay"), 20000.0);
        QCOMPARE(editor.text(QStringLiteral("won3")), MoneyText(20000, QStringLiteral("1"), QStringLiteral("3")));
        editor.leaving(QStringLiteral("NonPay"));
        const QString words = MoneyText(30000, QStringLiteral("1"), QStringLiteral("3"));
        QVERIFY(!words.isEmpty());
        QCOMPARE(editor.value(QStringLiteral("NonPay")).toDouble(), 30000.0);
        QCOMPARE(editor.text(QStringLiteral("won3")), words);
        QCOMPARE(editor.text(QStringLiteral("won1")), words + QStringLiteral("원정"));
    }

    // A description memo of three lines: Enter on its last line moves on, Enter earlier in a full
    // memo shows its own message; the arrows leave it from its first and last lines only.
    void shortMemoRule_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("enter");
        QTest::addColumn<bool>("message");
        QTest::newRow("first of one") << 0 << 1 << int(ContractEditor::KeyResult::NewLine) << false;
        QTest::newRow("second of two") << 1 << 2 << int(ContractEditor::KeyResult::NewLine) << false;
        QTest::newRow("third line") << 2 << 3 << int(ContractEditor::KeyResult::Next) << false;
        QTest::newRow("first of a full memo") << 0 << 3 << int(ContractEditor::KeyResult::Stay) << true;
    }
    void shortMemoRule()
    {
        QFETCH(int, line);
        QFETCH(int, lineCount);
        QFETCH(int, enter);
        QFETCH(bool, message);
        PaymentForm form;
        ScriptedUi &ui = form.ui;
        ContractEditor &editor = form.editor;
        QCOMPARE(int(editor.enterPressed(QStringLiteral("Desc1"), line, lineCount).move), enter);
        QCOMPARE(ui.sawText(DescriptionMessage), message);
        QVERIFY(!ui.sawText(QStringLiteral("이동(수정)을 할때는 방향키를 사용하십시요. !!!")));
        // The arrows.
        const auto up = editor.arrowPressed(QStringLiteral("Desc1"), true, line).move;
        const auto down = editor.arrowPressed(QStringLiteral("Desc1"), false, line).move;
        QCOMPARE(up, line == 0 ? ContractEditor::KeyResult::Previous : ContractEditor::KeyResult::Ignore);
        QCOMPARE(down, line == 2 ? ContractEditor::KeyResult::Next : ContractEditor::KeyResult::Ignore);
        // The description is stored with the other inputs and counts as a change.
        editor.typed(QStringLiteral("Desc1"), QStringLiteral("남향\n역세권"));
        QVERIFY(editor.anyModified());
        QVERIFY(editor.saveContract());
        QCOMPARE(form.row.values.value(QStringLiteral("Hirepart")).toString(), QStringLiteral("남향\n역세권"));
    }

    // A new row gets the family's identity, with the kind's own value in place of the family's;
    // the save writes the positioned inputs first, then the others in tab order.
    void identityAndSaveOrder()
    {
        ScriptedUi ui;
        ui.install();
        const ContractFamily family = testFamily();
        for (const bool single : {false, true}) {
            EditorBuilder b = paymentEditor(family);
            if (single)
                b.writesOnInsert(QStringLiteral("Single"), QStringLiteral("S"));
            const EditorDescription d = b.build();
            QCOMPARE(d.saveOrder.first(), QStringLiteral("Address"));
            QCOMPARE(d.saveOrder.mid(1), (QStringList{"Buysell", "Earnest", "Mwpay1", "Rent", "Surplus", "Hirepart", "Spccont"}));
            MemoryRow row;
            ContractEditor editor(d, row, plainSettings());
            QVERIFY(editor.saveContract());
            QCOMPARE(row.values.value(QStringLiteral("Recno")).toInt(), 41);
            QCOMPARE(row.values.value(QStringLiteral("Confirm")).toString(), QStringLiteral("N"));
            QCOMPARE(row.values.value(QStringLiteral("Single")).toString(), single ? QStringLiteral("S") : QStringLiteral("D"));
            QCOMPARE(row.values.value(QStringLiteral("ContName")).toString(), QStringLiteral("1"));
            // A stored row keeps its identity.
            row.values.insert(QStringLiteral("Single"), QStringLiteral("X"));
            QVERIFY(editor.saveContract());
            QCOMPARE(row.values.value(QStringLiteral("Single")).toString(), QStringLiteral("X"));
        }
    }

    // The apartment kinds keep their identity from the family: the chosen texts.
    void apartmentIdentityIsTheFamilys()
    {
        const EditorDescription *d = ContractKind(QStringLiteral("TAptScr1"));
        QVERIFY(d);
        QStringList fields;
        for (const IdentityField &id : d->identityFields())
            fields << id.field;
        QCOMPARE(fields, (QStringList{"Recno", "Confirm", "Temp", "Single", "Contkind", "Offerkind"}));
        QVERIFY(d->contentSave);
    }

    // A number kept as text is shown and stored formatted and read back without its separators;
    // a stored text that reads as no number shows 0 and is written back as it was until the
    // input is changed. An amount kept as text is stored whole past its field's width.
    void numbersKeptAsText_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("typed");  // invalid: not typed
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVariant>("saved");
        QTest::newRow("formatted") << "Size" << QVariant(QStringLiteral("1,234.5")) << QVariant() << "1,234.5"
                                   << QVariant(QStringLiteral("1,234.5"));
        QTest::newRow("no number, untouched") << "Size" << QVariant(QStringLiteral("약 25")) << QVariant() << "0"
                                              << QVariant(QStringLiteral("약 25"));
        QTest::newRow("no number, typed over") << "Size" << QVariant(QStringLiteral("약 25")) << QVariant(30.25)
                                               << "30.25" << QVariant(QStringLiteral("30.25"));
        QTest::newRow("empty, untouched") << "Size" << QVariant() << QVariant() << "0" << QVariant();
        QTest::newRow("typed with decimals") << "Size" << QVariant() << QVariant(1234.5) << "1,234.5"
                                             << QVariant(QStringLiteral("1,234.5"));
        QTest::newRow("loan past its width") << "Loan" << QVariant(QStringLiteral("3,000")) << QVariant(123456789000.0)
                                             << "123,456,789,000" << QVariant(QStringLiteral("123,456,789,000"));
        QTest::newRow("loan read back") << "Loan" << QVariant(QStringLiteral("123,456,789,000")) << QVariant()
                                        << "123,456,789,000" << QVariant(QStringLiteral("123,456,789,000"));
    }
    void numbersKeptAsText()
    {
        QFETCH(QString, control);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, typed);
        QFETCH(QString, shown);
        QFETCH(QVariant, saved);
        ScriptedUi ui;
        ui.install();
        const ContractFamily family = testFamily();
        EditorBuilder b = paymentEditor(family);
        b.input(QStringLiteral("Size")).field(QStringLiteral("Temp2")).numberText(2)
            .input(QStringLiteral("Loan")).field(QStringLiteral("Temp1")).amountText();
        b.row().place(QStringLiteral("Size")).place(QStringLiteral("Loan"));
        const EditorDescription d = b.build();
        MemoryRow row;
        row.rowState = EditorRow::Edit;
        const QString field = d.input(control)->field;
        row.values.insert(field, stored);
        Shared().EditExisting = true;
        ContractEditor editor(d, row, plainSettings());
        editor.show();
        if (typed.isValid())
            editor.typed(control, typed);
        QCOMPARE(editor.text(control), shown);
        QVERIFY(editor.saveContract());
        QCOMPARE(row.values.value(field), saved);
        // The shown text fits the field (Temp2 holds 20); the loan takes what any amount takes.
        QCOMPARE(editor.numberLimit(QStringLiteral("Size")).maxChars, 20);
        QCOMPARE(editor.numberLimit(QStringLiteral("Loan")).maxChars, 0);
        QCOMPARE(editor.numberLimit(QStringLiteral("Loan")).largest, editor.numberLimit(QStringLiteral("Total")).largest);
    }

    // A kind whose receipt works on the stored row opens it at once and leaves the changes
    // pending; the others ask first.
    void receiptWithoutQuestion()
    {
        for (const bool asks : {true, false}) {
            ScriptedUi ui({QStringLiteral("cancel")});
            ui.install();
            const ContractFamily family = testFamily();
            EditorBuilder b = paymentEditor(family);
            b.receipt(QStringLiteral("TTestReceipt"));
            if (!asks)
                b.receiptWithoutQuestion();
            const EditorDescription d = b.build();
            QStringList opened;
            ProgramForms() = FormRegistry();
            ProgramForms().registerOpen(QStringLiteral("TTestReceipt"), [&opened](const QString &, int recno) {
                opened << QString::number(recno);
            });
            MemoryRow row;
            row.rowState = EditorRow::Edit;
            row.values.insert(QStringLiteral("Recno"), 7);
            Shared().EditExisting = true;
            ContractEditor editor(d, row, plainSettings());
            editor.show();
            editor.typed(QStringLiteral("Address"), QStringLiteral("서울"));
            editor.receiptClicked();
            QCOMPARE(ui.sawText(QStringLiteral("             수정된 내용을 저장할까요???")), asks);
            // Asked and cancelled: no receipt; opened at once: the typed text is still pending.
            QCOMPARE(opened, asks ? QStringList() : QStringList{QStringLiteral("7")});
            QVERIFY(editor.anyModified());
            QCOMPARE(row.rowState, EditorRow::Edit);
            ProgramForms() = FormRegistry();
        }
    }

    // The sound of the kind is played just before the question, and only when it is asked.
    void soundBeforeQuestion()
    {
        ScriptedUi ui({QStringLiteral("no")});
        ui.install();
        const ContractFamily family = testFamily();
        const EditorDescription d = paymentEditor(family).soundBeforeQuestion(QStringLiteral("moment.wav")).build();
        MemoryRow row;
        ContractEditor editor(d, row, plainSettings());
        QStringList played;
        editor.setSoundPlayer([&played, &ui](const QString &file) { played << file + QLatin1Char('@') + QString::number(ui.shown.size()); });
        editor.exitClicked();
        QVERIFY(played.isEmpty());
        editor.typed(QStringLiteral("Address"), QStringLiteral("서울"));
        editor.exitClicked();
        QCOMPARE(played, QStringList{QStringLiteral("moment.wav@0")});
        QCOMPARE(ui.shown.size(), 1);
    }

    // GotoTop scrolls to the top; it moves the focus to the first input unless the kind keeps it.
    void gotoTopKeepsFocus()
    {
        for (const bool keeps : {false, true}) {
            const ContractFamily family = testFamily();
            EditorBuilder b = paymentEditor(family);
            if (keeps)
                b.gotoTopKeepsFocus();
            const EditorDescription d = b.build();
            MemoryRow row;
            ContractEditor editor(d, row, plainSettings());
            QSignalSpy scrolled(&editor, &ContractEditor::scrollRequested);
            QSignalSpy focused(&editor, &ContractEditor::focusRequested);
            editor.gotoTop();
            QCOMPARE(scrolled.size(), 1);
            QCOMPARE(scrolled.first().first().toInt(), 0);
            QCOMPARE(focused.size(), keeps ? 0 : 1);
        }
    }
};

QTEST_GUILESS_MAIN(TestEditorBuilder)
#include "tst_editorbuilder.moc"
