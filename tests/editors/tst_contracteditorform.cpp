// The editor window offscreen: Enter / Up / Down between inputs, a bad date keeping the focus,
// the resident-number jump, Enter on the memo's last line, and the form built for every kind.
#include "common/cp949text.h"
#include "common/moneytext.h"
#include "common/numbertext.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "editors/contracteditor.h"
#include "editors/contracteditorform.h"
#include "editors/contractkinds.h"
#include "editors/contselscr.h"
#include "editors/familykinds.h"
#include "editors/tablerow.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "widgets/limithint.h"
#include "widgets/popupmenus.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {
// Types any text, Korean included, one key event a character.
void typeText(QWidget *widget, const QString &text)
{
    // Each character goes out as one Click event with Qt::Key_unknown and the character as its
    // text, so the widget sees it only through the event text. Iterating by QChar means a
    // character outside the Basic Multilingual Plane would go out as two surrogate events.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}

// Each test slot gets a fresh office fixture from init() and loses it in cleanup(), so no row,
// editor or form outlives the test that opened it.
class TestContractEditorForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<OfficeFixture> m_office;
    // Borrowed from m_office and valid only while the fixture lives; cleanup() clears it before
    // the fixture goes.
    TDM *m_dm = nullptr;
    // The row, the editor built over it and the form built over the editor are reset in reverse
    // order in cleanup(), form first, so none outlives what it was made from.
    std::unique_ptr<TableRow> m_row;
    std::unique_ptr<ContractEditor> m_editor;
    std::unique_ptr<ContractEditorForm> m_form;

    // Builds a form over a freshly appended row of the kind's table, then shows and activates it.
    // Every test calls it at most once, before touching m_form, m_editor or m_row. numeric and
    // office are passed through to the EditorSettings, and the returned reference is owned by
    // m_form.
    ContractEditorForm &open(const QString &id, bool numeric = true, const QHash<QString, QString> &office = {})
    {
        // Sets the shared choices to the same values in every test before the row and editor are
        // made, so each form starts from one known setup.
        Shared().EditExisting = false;
        Shared().ChosenSingle = QStringLiteral("S");
        Shared().ChosenOfferKind = QStringLiteral("아파트");
        Shared().ChosenContKind = QStringLiteral("매매");
        // ContractKind(id) is dereferenced unchecked, so id must name a known kind; its table is
        // opened only when it is not open already.
        DataTable &table = *m_dm->table(ContractKind(id)->table);
        if (!table.isOpen())
            table.open();
        m_row = std::make_unique<TableRow>(table);
        // The appended row stays in the EditorRow::Insert state until a save succeeds, when it
        // becomes EditorRow::Edit, as figuresFollowOnTheForm checks.
        m_row->append();
        EditorSettings settings;
        settings.numeric = numeric;
        settings.msgdisp = false;
        settings.office = office;
        m_editor = std::make_unique<ContractEditor>(*ContractKind(id), *m_row, settings);
        m_form = std::make_unique<ContractEditorForm>(*m_editor);
        m_form->showValues();
        m_form->show();
        // The focus checks depend on an active window, because QApplication::focusWidget() reports
        // focus only inside it; a failed wait only warns, so the later focused() comparisons are
        // the ones that fail.
        QApplication::setActiveWindow(m_form.get());
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("editor window not active");
        return *m_form;
    }
    // Looks an input up by its control name. The result is null for a control the form does not
    // have, which textModeShowsTheTextAreas relies on.
    QWidget *input(const char *control) { return m_form->input(QString::fromLatin1(control)); }
    // Returns the object name of the focused widget, or an empty string when nothing has focus;
    // the tests compare it with control names, so each input's object name is its control name.
    QString focused()
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

private slots:
    void init()
    {
        m_office = std::make_unique<OfficeFixture>();
        // On failure QVERIFY2 returns from init() with the fixture's own error text, and the test
        // slot is not run.
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        m_dm = &m_office->dm();
        // A one-element shared text list, set afresh for every test.
        Shared().SharedTexts = {QStringLiteral("1")};
    }
    void cleanup()
    {
        m_form.reset();
        m_editor.reset();
        m_row.reset();
        m_dm = nullptr;
        m_office.reset();
    }

    void enterUpDownMoveBetweenInputs()
    {
        // While installed, ScriptedUi records the messages the form would show, and sawText(),
        // shown and texts() read them back; it lasts until the end of the slot.
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        // A new row opens with the focus on the address.
        QCOMPARE(focused(), QStringLiteral("Address"));
        // Enter and Down move one input forward, Up one input back; at the first input, Up has
        // nowhere to go.
        QTest::keyClick(input("Address"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("dongnum"));
        QTest::keyClick(input("dongnum"), Qt::Key_Down);
        QCOMPARE(focused(), QStringLiteral("honum"));
        QTest::keyClick(input("honum"), Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("dongnum"));
        QTest::keyClick(input("dongnum"), Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("Address"));
        // Up in the address stays there.
        QTest::keyClick(input("Address"), Qt::Key_Up);
        QCOMPARE(focused(), QStringLiteral("Address"));
        // Entering clcategory of a new row fills its default.
        input("clcategory")->setFocus();
        QCOMPARE(qobject_cast<QLineEdit *>(input("clcategory"))->text(), QStringLiteral("대지"));
    }

    void badDateKeepsTheFocus()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *date = qobject_cast<QLineEdit *>(input("SurpDate"));
        date->setFocus();
        // Eight digits are shown with slashes after the year and the month: "20011301" becomes
        // "2001/13/01". Month 13 lies outside 1–12, so Enter is refused with the month message.
        QTest::keyClicks(date, QStringLiteral("20011301"));
        QCOMPARE(date->displayText(), QStringLiteral("2001/13/01"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("SurpDate"));
        QVERIFY(ui.sawText(QStringLiteral("월을 바르게 입력하세요...(예) 1-12")));
        // Tab runs the check too and the focus comes back.
        QTest::keyClick(date, Qt::Key_Tab);
        // The short wait lets queued events run, so the focus check sees where the focus ends up
        // after the Tab.
        QTest::qWait(20);
        QCOMPARE(focused(), QStringLiteral("SurpDate"));
        // The bad date is selected and typed over with "20010531", which is valid, so Enter now
        // moves on.
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("20010531"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("DlvDate"));
        // Entering the blank delivery date took the balance date; Enter scrolls to 450.
        QCOMPARE(qobject_cast<QLineEdit *>(input("DlvDate"))->text(), QStringLiteral("2001/05/31"));
        QTest::keyClick(input("DlvDate"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("spccont"));
        // The bar cannot go past its maximum, so on a page too short to scroll to 450 the expected
        // value is that maximum.
        QCOMPARE(m_form->scrollBox()->verticalScrollBar()->value(),
                 std::min(450, m_form->scrollBox()->verticalScrollBar()->maximum()));
    }

    // The contract date has a calendar; it opens at today when the date is empty and the day
    // picked goes into the date as typed.
    void contractDateCalendar()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *date = qobject_cast<QLineEdit *>(input("ContDate"));
        // The one action on the line edit is the calendar trigger fired below.
        QCOMPARE(date->actions().size(), 1);
        QDate opened;
        QString month;
        QRect popupPlace;
        // Queued before the trigger so that it fires while the calendar popup is up; if no popup
        // is found, it returns, and the date stays invalid, which fails the QDate::currentDate()
        // comparison.
        QTimer::singleShot(50, [&opened, &month, &popupPlace] {
            auto *calendar = QApplication::activePopupWidget()
                                 ? QApplication::activePopupWidget()->findChild<QCalendarWidget *>()
                                 : nullptr;
            if (!calendar)
                return;
            opened = calendar->selectedDate();
            popupPlace = QApplication::activePopupWidget()->geometry();
            calendar->setSelectedDate(QDate(2001, 3, 9));
            // The month button's text is read after the date is set to March, so it shows how that
            // month is named.
            month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text();
            // Emitting clicked stands for a mouse click on 9 March 2001, which puts that day into
            // the date input.
            emit calendar->clicked(QDate(2001, 3, 9));
        });
        date->actions().first()->trigger();
        QCOMPARE(opened, QDate::currentDate());
        // Korean names, and the whole calendar on the screen.
        QCOMPARE(month, QStringLiteral("3월"));
        // The popup's whole geometry must lie inside the screen's available area; on failure its
        // x, y, width and height are printed.
        QVERIFY2(date->screen()->availableGeometry().contains(popupPlace), qPrintable(QStringLiteral("%1,%2 %3x%4")
                 .arg(popupPlace.x()).arg(popupPlace.y()).arg(popupPlace.width()).arg(popupPlace.height())));
        QCOMPARE(date->displayText(), QStringLiteral("2001/03/09"));
        // The editor's value matches what is shown, so the picked day reached the editor as well
        // as the line edit.
        QCOMPARE(m_editor->text(QStringLiteral("ContDate")), QStringLiteral("2001/03/09"));
    }

    void residentNumberJump()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *id = qobject_cast<QLineEdit *>(input("Saleid"));
        id->setFocus();
        // Typing starts at the very beginning of the input.
        id->setCursorPosition(0);
        QTest::keyClicks(id, QStringLiteral("123456123456"));
        // Twelve digits are not yet a whole number, so the focus stays put.
        QCOMPARE(focused(), QStringLiteral("Saleid"));
        QTest::keyClicks(id, QStringLiteral("7"));
        // The thirteenth digit completes the number and moves the focus on by itself; the stored
        // value has a hyphen after the sixth digit.
        QCOMPARE(focused(), QStringLiteral("saletel"));
        QCOMPARE(m_editor->text(QStringLiteral("Saleid")), QStringLiteral("123456-1234567"));
    }

    void memoEnterOnTheLastLine()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr4"));
        auto *memo = qobject_cast<QPlainTextEdit *>(input("spccont"));
        memo->setFocus();
        // Six passes of a line and Enter give six typed lines plus an empty seventh block, hence
        // seven blocks.
        for (int i = 1; i < 7; ++i) {
            QTest::keyClicks(memo, QStringLiteral("line %1").arg(i));
            QTest::keyClick(memo, Qt::Key_Return);
        }
        QCOMPARE(memo->document()->blockCount(), 7);
        QCOMPARE(focused(), QStringLiteral("spccont"));
        // Enter on line 7 of a joint sale goes to the contract date.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("ContDate"));
        QCOMPARE(memo->document()->blockCount(), 7);
        // Enter on an earlier line of a full memo is refused with the message.
        memo->setFocus();
        // With the cursor on the first line of a full memo, Enter is refused with a message, and
        // the block count stays at seven.
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(ui.sawText(QStringLiteral("이동(수정)을 할때는 방향키를 사용하십시요. !!!")));
        QCOMPARE(memo->document()->blockCount(), 7);
        // The typed lines left the editor modified, even though the last Enter was refused.
        QVERIFY(m_editor->anyModified());
    }

    void textModeShowsTheTextAreas()
    {
        // Opened with numeric false: the plain area input is hidden, its text counterpart is
        // shown, and this kind has no dongnum input at all.
        open(QStringLiteral("TContScr2"), false);
        QVERIFY(!input("LandArea")->isVisible());
        QVERIFY(input("LandAreaX")->isVisible());
        QVERIFY(!input("dongnum"));
    }

    void documentButtonsOfANewRow()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        // A new row has nothing yet to print or receipt, but can be saved.
        QVERIFY(!m_form->button(QStringLiteral("PrintBtn"))->isEnabled());
        QVERIFY(!m_form->button(QStringLiteral("ReceiptBtn"))->isEnabled());
        QVERIFY(m_form->button(QStringLiteral("SaveBtn"))->isEnabled());
        QCOMPARE(m_form->button(QStringLiteral("SaveBtn"))->text(), QStringLiteral("저장"));
        // Escape with the memo panel open closes the panel only.
        m_form->button(QStringLiteral("UrgentMemo"))->click();
        QVERIFY(m_form->memoPanel()->isVisible());
        QTest::keyClick(m_form->input(QStringLiteral("Memo")), Qt::Key_Escape);
        QVERIFY(!m_form->memoPanel()->isVisible());
        QVERIFY(m_form->isVisible());
    }

    // Every kind builds; its wording shows the unit prefix and its title.
    void everyKindBuilds_data()
    {
        QTest::addColumn<QString>("id");
        // One data row for each entry of ContractKinds(), named by its id.
        for (const EditorDescription &d : ContractKinds())
            QTest::newRow(qPrintable(d.id)) << d.id;
    }
    void everyKindBuilds()
    {
        QFETCH(QString, id);
        ContractEditorForm &form = open(id);
        // The window title is the kind's caption, and every form has the same fixed size of 800 by
        // 574.
        QCOMPARE(form.windowTitle(), ContractKind(id)->caption);
        QCOMPARE(form.size(), QSize(800, 574));
        QStringList texts;
        // The wording fragments are looked for among the texts of every label on the form.
        for (QLabel *label : form.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("(만)원정")));
        QVERIFY(texts.contains(QStringLiteral("一金")));
        // Every input in the kind's description must have a widget on the form.
        for (const InputDef &in : form.editor().description().inputs)
            QVERIFY2(form.input(in.control), qPrintable(in.control));
    }

    // Every kind's title stands in the grey title panel, a joint brokerage's on two centred
    // lines ("…계약서" and "[공동]"), every line whole within the panel.
    void titleInTheGreyPanel_data()
    {
        QTest::addColumn<QString>("id");
        // Rows come from each family's editor list, so an id listed in two families runs twice.
        for (const ContractFamily *family : ContractFamilies())
            for (const QString &id : family->editors)
                QTest::newRow(qPrintable(id)) << id;
    }
    void titleInTheGreyPanel()
    {
        QFETCH(QString, id);
        ContractEditorForm &form = open(id);
        auto *panel = form.findChild<QLabel *>(QStringLiteral("TitlePanel"));
        QVERIFY(panel);
        // The title stands only in TitlePanel; a separate TitleLabel must not exist.
        QVERIFY(!form.findChild<QLabel *>(QStringLiteral("TitleLabel")));
        const QStringList lines = panel->text().split(QLatin1Char('\n'));
        // One panel line for each entry of the kind's title list; the first line is the title's
        // first entry, and a second line is the joint marker.
        QCOMPARE(lines.size(), ContractKind(id)->title.size());
        QCOMPARE(lines.first(), ContractKind(id)->title.first());
        if (lines.size() > 1)
            QCOMPARE(lines.last(), QStringLiteral("[공동]"));
        QVERIFY(panel->alignment() & Qt::AlignHCenter);
        // Each line's advance must fit the panel's content width, and the line spacing times the
        // line count must fit its height, so nothing is clipped.
        const QFontMetrics metrics(panel->font());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= panel->contentsRect().width(), qPrintable(line));
        QVERIFY(metrics.lineSpacing() * lines.size() <= panel->contentsRect().height());
        // It stands at the left of the header, beside the buttons, not over the document.
        QVERIFY(form.findChild<QWidget *>(QStringLiteral("HeaderBand"))->isAncestorOf(panel));
    }

    // The address inputs of the store sale and right transfer forms are as wide as the address
    // they may hold (55 characters: 27 Hangul syllables), whose typing limit stays.
    void addressesShowWhole_data()
    {
        // Each row pairs a kind with the control name of its address input, which is not spelled
        // the same in every kind.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("control");
        QTest::newRow("TRightMoveScr 소재지") << "TRightMoveScr" << "address";
        QTest::newRow("TStoreScr1 물건소재지") << "TStoreScr1" << "Address";
        QTest::newRow("TStoreScr2 물건소재지") << "TStoreScr2" << "Address";
    }
    void addressesShowWhole()
    {
        QFETCH(QString, id);
        QFETCH(QString, control);
        ScriptedUi ui;
        ui.install();
        open(id);
        auto *edit = qobject_cast<QLineEdit *>(m_form->input(control));
        // The typing limit itself stays at 55.
        QCOMPARE(m_editor->typingLimit(control), 55);
        const QString address = QStringLiteral("경기도 성남시 분당구 판교역로 235 에이치스퀘어 엔동 1층");
        // Guards the sample: it must be within the limit itself, or the width check below proves
        // nothing.
        QCOMPARE(Cp949Length(address) <= 55, true);
        edit->setFocus();
        edit->setText(address);
        // The text's advance plus 12 pixels must fit the edit's width; on failure both numbers are
        // printed.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(address) + 12 <= edit->width(),
                 qPrintable(QStringLiteral("%1 / %2").arg(edit->fontMetrics().horizontalAdvance(address)).arg(edit->width())));
    }

    // The forms of the pre-sale right, right transfer and store families build whole: every
    // input placed and shown, every label of a ruled box whole, nothing past the window's edge.
    void familyKindsBuild_data()
    {
        QTest::addColumn<QString>("id");
        // Pointers to the three kinds lists, each walked in turn, give one row per id.
        for (const QList<EditorDescription> *kinds : {&TransferKinds(), &RightMoveKinds(), &StoreKinds()})
            for (const EditorDescription &d : *kinds)
                QTest::newRow(qPrintable(d.id)) << d.id;
    }
    void familyKindsBuild()
    {
        QFETCH(QString, id);
        ContractEditorForm &form = open(id);
        QCOMPARE(form.windowTitle(), ContractKind(id)->caption);
        QCOMPARE(form.size(), QSize(800, 574));
        // The GetText widget is built but must not be visible.
        QVERIFY(!form.findChild<QWidget *>(QStringLiteral("GetText"))->isVisible());
        const QWidget *page = form.scrollBox()->widget();
        for (const InputDef &in : form.editor().description().inputs) {
            QWidget *w = form.input(in.control);
            QVERIFY2(w, qPrintable(in.control));
            // Hidden inputs and panel memos are not laid out on the page, so they are checked only
            // for existence.
            if (!form.editor().isShown(in.control) || in.kind == InputKind::PanelMemo)
                continue;
            QVERIFY2(w->isVisible(), qPrintable(in.control));
            // The widget's rectangle in page coordinates; its right edge must fall inside the
            // viewport, so nothing needs a horizontal scroll.
            const QRect at(w->mapTo(page, QPoint(0, 0)), w->size());
            QVERIFY2(at.right() < form.scrollBox()->viewport()->width(), qPrintable(in.control));
        }
        for (QLabel *label : page->findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->sizeHint().width() || label->wordWrap(), qPrintable(label->text()));
    }

    // On the form: a new price typed over the old one moves the balance and its words at once;
    // a balance typed over is refused at the save, with everything typed left on the form.
    void figuresFollowOnTheForm_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("words");
        QTest::newRow("right transfer") << "TRightMoveScr" << "BuySell" << "won1";
        // The store row has no words control, so that comparison is skipped for it.
        QTest::newRow("store") << "TStoreScr1" << "BuySell" << "";
        QTest::newRow("pre-sale right") << "TTransferScr" << "Total" << "won4";
        QTest::newRow("apartment") << "TAptScr1" << "BuySell" << "Won";
    }
    void figuresFollowOnTheForm()
    {
        QFETCH(QString, id);
        QFETCH(QString, price);
        QFETCH(QString, words);
        ScriptedUi ui;
        ui.install();
        open(id);
        // Focuses the input, selects everything and types over it, returning the edit for later
        // checks.
        const auto type = [this](const QString &control, const QString &text) {
            auto *edit = qobject_cast<QLineEdit *>(m_form->input(control));
            edit->setFocus();
            edit->selectAll();
            typeText(edit, text);
            return edit;
        };
        // Price 5000 and earnest 1000, then price 7000: the balance becomes 7000 − 1000 = 6000,
        // shown with grouping as "6,000", while the focus stays on the price.
        type(price, QStringLiteral("5000"));
        type(QStringLiteral("Earnest"), QStringLiteral("1000"));
        auto *priceEdit = type(price, QStringLiteral("7000"));
        QVERIFY(priceEdit->hasFocus());
        auto *surplus = qobject_cast<QLineEdit *>(m_form->input(QStringLiteral("Surplus")));
        QCOMPARE(surplus->text(), QStringLiteral("6,000"));
        if (!words.isEmpty())
            QCOMPARE(qobject_cast<QLineEdit *>(m_form->input(words))->text(),
                     MoneyText(7000, m_editor->settings().moneydisp, m_editor->settings().won) + QStringLiteral("원정"));
        // The balance typed over, then saved: refused, and what was typed stays.
        type(QStringLiteral("Surplus"), QStringLiteral("4000"));
        // Earlier messages are cleared, so exactly one is expected from the save.
        ui.shown.clear();
        m_form->button(QStringLiteral("SaveBtn"))->click();
        // A balance of 4000 against 7000 − 1000 = 6000 does not add up, so the save shows the one
        // balance message and the row stays in Insert.
        QCOMPARE(ui.shown.size(), 1);
        QVERIFY2(ui.shown.first().contains(QStringLiteral("금액이 맞지않읍니다.(잔금계산 오류)")), qPrintable(ui.shown.first()));
        QCOMPARE(m_row->state(), EditorRow::Insert);
        QCOMPARE(surplus->text(), QStringLiteral("4,000"));
        QCOMPARE(priceEdit->text(), QStringLiteral("7,000"));
        // Put right through the price, it is saved.
        type(price, QStringLiteral("5000"));
        QCOMPARE(surplus->text(), QStringLiteral("4,000"));
        m_form->button(QStringLiteral("SaveBtn"))->click();
        QCOMPARE(m_row->state(), EditorRow::Edit);
        QCOMPARE(m_row->value(QStringLiteral("Surplus")).toDouble(), 4000.0);
    }

    // Numbers kept as text refuse letters and what does not fit their field as it is stored; the
    // loan takes any amount.
    void numbersKeptAsTextAtTyping_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Letters are dropped: "1a2.b5" keeps "12.5". Option stops at four characters ("123456"
        // keeps "1234"); the loan keeps nine digits whole, and of "3천만" keeps only the "3".
        QTest::newRow("option, letters") << "Option" << "1a2.b5" << "12.5";
        QTest::newRow("option past its five") << "Option" << "123456" << "1234";
        QTest::newRow("size class") << "Pyung" << "34.56" << "34.56";
        QTest::newRow("loan past ten characters") << "Financing" << "150000000" << "150000000";
        QTest::newRow("loan, letters") << "Financing" << "3천만" << "3";
    }
    void numbersKeptAsTextAtTyping()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TTransferScr"));
        // A price above the loan, so that the balance the loan feeds adds up.
        auto *total = qobject_cast<QLineEdit *>(m_form->input(QStringLiteral("Total")));
        total->setFocus();
        // A price of 1000000000 keeps every loan typed below it, so the balance adds up and the
        // save is not refused.
        typeText(total, QStringLiteral("1000000000"));
        auto *edit = qobject_cast<QLineEdit *>(m_form->input(control));
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        typeText(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Tab leaves the input before the save.
        QTest::keyClick(edit, Qt::Key_Tab);
        m_form->button(QStringLiteral("SaveBtn"))->click();
        const QString field = m_editor->description().input(control)->field;
        // Commas are stripped on both sides, since the stored or shown value may carry grouping.
        QCOMPARE(StripCommas(m_row->value(field).toString()), StripCommas(shown));
    }

    // A number typed past what its field keeps is refused at the key, with a note at the input;
    // the largest number that fits is taken and stored.
    void numbersPastTheirFieldAreRefusedAtTyping_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note");
        // A sixth character that would push a number past what its field holds is refused. "40000"
        // stops at "4000", the note giving 32,767, while "32767" fits with no note; 16 digits stop
        // at 15, and a third decimal is dropped.
        QTest::newRow("term 40000") << "HireTerm" << "40000" << "4000" << "32,767";
        QTest::newRow("term 32767") << "HireTerm" << "32767" << "32767" << "";
        QTest::newRow("amount past 2^53") << "BuySell" << "9007199254740993" << "900719925474099"
                                          << "999,999,999,999,999";
        QTest::newRow("area, third decimal") << "LandArea" << "84.975" << "84.97" << "9,999,999,999,999.99";
    }
    void numbersPastTheirFieldAreRefusedAtTyping()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr2"));
        auto *edit = qobject_cast<QLineEdit *>(m_form->input(control));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // Each checked input carries a hint, shown exactly when the row expects a note.
        LimitHint *hint = LimitHint::of(edit);
        QVERIFY(hint);
        QCOMPARE(hint->isShown(), !note.isEmpty());
        if (!note.isEmpty()) {
            // The note's text comes from NumberLimitNote over the expected figure, and its label
            // must lie within the form.
            QCOMPARE(hint->label()->text(), NumberLimitNote(note));
            QVERIFY(m_form->rect().contains(hint->label()->geometry()));
        }
        // Leaving the input takes the note away.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(!hint->isShown());
        m_form->button(QStringLiteral("SaveBtn"))->click();
        // No recorded message may contain the save-failure text; on failure all recorded texts are
        // printed, joined by "|".
        QVERIFY2(!ui.texts().join(QLatin1Char('|')).contains(QStringLiteral("저장실패")), qPrintable(ui.texts().join(QLatin1Char('|'))));
        const QString field = m_editor->description().input(control)->field;
        // What is stored equals the shown text read as a number once commas are stripped.
        QCOMPARE(m_row->value(field).toDouble(), StripCommas(shown).toDouble());
    }

    // A text input that reaches its width says so at once, under the input and inside the window.
    void textAtItsWidthShowsANote()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *dong = qobject_cast<QLineEdit *>(input("dongnum"));
        dong->setFocus();
        // Two characters leave room, so no note is shown.
        QTest::keyClicks(dong, QStringLiteral("10"));
        LimitHint *hint = LimitHint::of(dong);
        QVERIFY(hint);
        QVERIFY(!hint->isShown());
        // Six characters fill the input, and the note appears with TextLimitNote(6); a seventh is
        // refused, leaving the text unchanged.
        QTest::keyClicks(dong, QStringLiteral("1234"));
        QCOMPARE(dong->text(), QStringLiteral("101234"));
        QVERIFY(hint->isShown());
        QCOMPARE(hint->text(), TextLimitNote(6));
        QTest::keyClicks(dong, QStringLiteral("5"));
        QCOMPARE(dong->text(), QStringLiteral("101234"));
        QVERIFY(hint->isShown());
        const QRect note = hint->label()->geometry();
        QVERIFY(m_form->rect().contains(note));
        // The note's top is one pixel below the input's bottom edge, in form coordinates.
        QCOMPARE(note.top(), dong->mapTo(m_form.get(), QPoint(0, dong->height())).y() + 1);
        // Room again: the note goes.
        QTest::keyClick(dong, Qt::Key_Backspace);
        QVERIFY(!hint->isShown());
    }

    // A joint contract takes the other office's registration number whole.
    void secondOfficeRegistrationNumberWhole()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr4"));
        auto *perm = qobject_cast<QLineEdit *>(input("permnum2"));
        perm->setFocus();
        // The number is typed character by character and must come back whole, fit the input's
        // width, and be stored under the Permnum2 field.
        typeText(perm, QStringLiteral("서울-강남-2026-00123"));
        QCOMPARE(perm->text(), QStringLiteral("서울-강남-2026-00123"));
        QVERIFY(perm->fontMetrics().horizontalAdvance(perm->text()) < perm->contentsRect().width());
        m_form->button(QStringLiteral("SaveBtn"))->click();
        QCOMPARE(m_row->value(QStringLiteral("Permnum2")).toString(), QStringLiteral("서울-강남-2026-00123"));
    }

    // The office's particulars in the broker block are shown whole.
    void officeParticularsShownWhole()
    {
        ScriptedUi ui;
        ui.install();
        // The office values are handed to the editor settings, and the broker block's three inputs
        // must show them without clipping.
        open(QStringLiteral("TAptScr1"), true,
             {{QStringLiteral("Permnum"), QStringLiteral("서울-강남-2026-00123")},
              {QStringLiteral("Brokerfirm"), QStringLiteral("래미안으뜸공인중개사사무소")},
              {QStringLiteral("Brokertel"), QStringLiteral("02-555-1234, 010-1234-5678")}});
        for (const char *control : {"PermNum", "DBEdit1", "DBEdit2"}) {
            auto *edit = qobject_cast<QLineEdit *>(input(control));
            QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->contentsRect().width(), control);
        }
        // PermNum shows the office's Permnum value as given.
        QCOMPARE(qobject_cast<QLineEdit *>(input("PermNum"))->text(), QStringLiteral("서울-강남-2026-00123"));
    }

    // The special terms wrap at the box's edge; the stored text keeps its own lines.
    void specialTermsWrap()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *memo = qobject_cast<QPlainTextEdit *>(input("spccont"));
        // Wrapping at the widget's width leaves the horizontal scroll bar with nothing to scroll
        // before and after typing.
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        memo->setFocus();
        const QString line = QStringLiteral("잔금일에 매도인은 관리비 및 공과금을 정산하고 매수인은 이를 확인한다. ").repeated(3);
        // The sentence, repeated three times with no newline, stays one block that is laid out
        // over several lines.
        typeText(memo, line);
        QCOMPARE(memo->document()->blockCount(), 1);
        QVERIFY(memo->document()->firstBlock().layout()->lineCount() > 1);
        QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
        // The editor's text is the typed text with no line breaks added by the wrapping.
        QCOMPARE(m_editor->text(QStringLiteral("spccont")), line);
    }

    // A right click on the document opens the editors' menu; the office block follows what the
    // menu changed.
    void rightClickOpensTheEditorsMenu()
    {
        ScriptedUi ui;
        ui.install();
        QMenu menu;
        menu.addAction(QStringLiteral("등록정보(&1)"));
        // The factory returns the local menu, so the form's right click shows that menu.
        SetEditorPopupMenu([&menu] { return &menu; });
        open(QStringLiteral("TAptScr1"));
        QLabel *wording = nullptr;
        // The document's heading label is found among the labels of the scrolled page and receives
        // the right click.
        for (QLabel *label : m_form->scrollBox()->widget()->findChildren<QLabel *>())
            if (label->text() == QStringLiteral("특약사항"))
                wording = label;
        QVERIFY(wording);
        QWidget *shown = nullptr;
        // Records whichever popup is up once the click is handled, and closes it so the menu's
        // loop ends.
        QTimer::singleShot(50, [&shown] {
            shown = QApplication::activePopupWidget();
            if (shown)
                shown->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), wording->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(wording, &event);
        // The factory is cleared before the comparison, because a failing QCOMPARE returns at once
        // and the factory would otherwise keep pointing at the destroyed local menu.
        SetEditorPopupMenu({});
        QCOMPARE(shown, &menu);
    }

    void chooserLimitsTypingToTheStoredWidths()
    {
        // A chooser opens on an apartment sale with single brokerage.
        TContSelScr chooser;
        QCOMPARE(chooser.offerKind(), QStringLiteral("아파트"));
        QCOMPARE(chooser.contKind(), QStringLiteral("매매"));
        QVERIFY(chooser.singleBrokerage());
        chooser.OfferKindComboBox->lineEdit()->clear();
        // Typed text longer than the stored width is cut: only the leading part of each typed
        // value is kept.
        typeText(chooser.OfferKindComboBox->lineEdit(), QStringLiteral("아파트형주택"));
        QCOMPARE(chooser.offerKind(), QStringLiteral("아파트형"));
        chooser.ContKindComboBox->lineEdit()->clear();
        typeText(chooser.ContKindComboBox->lineEdit(), QStringLiteral("임대차"));
        QCOMPARE(chooser.contKind(), QStringLiteral("임대"));
        // Checking the double option turns single brokerage off.
        chooser.double_->setChecked(true);
        QVERIFY(!chooser.singleBrokerage());
    }
};

// QTEST_MAIN creates the application the widgets need and runs every private slot; the moc include
// is required because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestContractEditorForm)
#include "tst_contracteditorform.moc"
