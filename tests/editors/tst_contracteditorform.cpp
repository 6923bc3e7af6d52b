// The editor window offscreen: Enter / Up / Down between inputs, a bad date keeping the focus,
// the resident-number jump, Enter on the memo's last line, and the form built for every kind.
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "editors/contracteditor.h"
#include "editors/contracteditorform.h"
#include "editors/contractkinds.h"
#include "editors/contselscr.h"
#include "editors/tablerow.h"
#include "support/tempfolders.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}
}

class TestContractEditorForm : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<TDM> m_dm;
    std::unique_ptr<TableRow> m_row;
    std::unique_ptr<ContractEditor> m_editor;
    std::unique_ptr<ContractEditorForm> m_form;

    ContractEditorForm &open(const QString &id, bool numeric = true)
    {
        Shared().EditExisting = false;
        Shared().ChosenSingle = QStringLiteral("S");
        Shared().ChosenOfferKind = QStringLiteral("아파트");
        Shared().ChosenContKind = QStringLiteral("매매");
        m_row = std::make_unique<TableRow>(*m_dm->TB_Contract);
        m_row->append();
        EditorSettings settings;
        settings.numeric = numeric;
        settings.msgdisp = false;
        m_editor = std::make_unique<ContractEditor>(*ContractKind(id), *m_row, settings);
        m_form = std::make_unique<ContractEditorForm>(*m_editor);
        m_form->showValues();
        m_form->show();
        QApplication::setActiveWindow(m_form.get());
        if (!QTest::qWaitForWindowActive(m_form.get()))
            qWarning("editor window not active");
        return *m_form;
    }
    QWidget *input(const char *control) { return m_form->input(QString::fromLatin1(control)); }
    QString focused()
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }

private slots:
    void init()
    {
        m_folders = std::make_unique<TempFolders>();
        m_dm = std::make_unique<TDM>();
        QVERIFY(m_dm->open(m_folders->base() + QStringLiteral("DATA/")));
        Shared().SharedTexts = {QStringLiteral("1")};
    }
    void cleanup()
    {
        m_form.reset();
        m_editor.reset();
        m_row.reset();
        m_dm.reset();
        m_folders.reset();
    }

    void enterUpDownMoveBetweenInputs()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        QCOMPARE(focused(), QStringLiteral("Address"));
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
        QTest::keyClicks(date, QStringLiteral("20011301"));
        QCOMPARE(date->displayText(), QStringLiteral("2001/13/01"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("SurpDate"));
        QVERIFY(ui.sawText(QStringLiteral("월을 바르게 입력하세요...(예) 1-12")));
        // Tab runs the check too and the focus comes back.
        QTest::keyClick(date, Qt::Key_Tab);
        QTest::qWait(20);
        QCOMPARE(focused(), QStringLiteral("SurpDate"));
        date->selectAll();
        QTest::keyClicks(date, QStringLiteral("20010531"));
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("DlvDate"));
        // Entering the blank delivery date took the balance date; Enter scrolls to 450.
        QCOMPARE(qobject_cast<QLineEdit *>(input("DlvDate"))->text(), QStringLiteral("2001/05/31"));
        QTest::keyClick(input("DlvDate"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("spccont"));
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
        QCOMPARE(date->actions().size(), 1);
        QDate opened;
        QString month;
        QRect popupPlace;
        QTimer::singleShot(50, [&opened, &month, &popupPlace] {
            auto *calendar = QApplication::activePopupWidget()
                                 ? QApplication::activePopupWidget()->findChild<QCalendarWidget *>()
                                 : nullptr;
            if (!calendar)
                return;
            opened = calendar->selectedDate();
            popupPlace = QApplication::activePopupWidget()->geometry();
            calendar->setSelectedDate(QDate(2001, 3, 9));
            month = calendar->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"))->text();
            emit calendar->clicked(QDate(2001, 3, 9));
        });
        date->actions().first()->trigger();
        QCOMPARE(opened, QDate::currentDate());
        // Korean names, and the whole calendar on the screen.
        QCOMPARE(month, QStringLiteral("3월"));
        QVERIFY2(date->screen()->availableGeometry().contains(popupPlace), qPrintable(QStringLiteral("%1,%2 %3x%4")
                 .arg(popupPlace.x()).arg(popupPlace.y()).arg(popupPlace.width()).arg(popupPlace.height())));
        QCOMPARE(date->displayText(), QStringLiteral("2001/03/09"));
        QCOMPARE(m_editor->text(QStringLiteral("ContDate")), QStringLiteral("2001/03/09"));
    }

    void residentNumberJump()
    {
        ScriptedUi ui;
        ui.install();
        open(QStringLiteral("TAptScr1"));
        auto *id = qobject_cast<QLineEdit *>(input("Saleid"));
        id->setFocus();
        id->setCursorPosition(0);
        QTest::keyClicks(id, QStringLiteral("123456123456"));
        QCOMPARE(focused(), QStringLiteral("Saleid"));
        QTest::keyClicks(id, QStringLiteral("7"));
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
        memo->moveCursor(QTextCursor::Start);
        QTest::keyClick(memo, Qt::Key_Return);
        QVERIFY(ui.sawText(QStringLiteral("이동(수정)을 할때는 방향키를 사용하십시요. !!!")));
        QCOMPARE(memo->document()->blockCount(), 7);
        QVERIFY(m_editor->anyModified());
    }

    void textModeShowsTheTextAreas()
    {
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
        for (const EditorDescription &d : ContractKinds())
            QTest::newRow(qPrintable(d.id)) << d.id;
    }
    void everyKindBuilds()
    {
        QFETCH(QString, id);
        ContractEditorForm &form = open(id);
        QCOMPARE(form.windowTitle(), ContractKind(id)->caption);
        QCOMPARE(form.size(), QSize(800, 574));
        QStringList texts;
        for (QLabel *label : form.findChildren<QLabel *>())
            texts << label->text();
        QVERIFY(texts.contains(QStringLiteral("(만)원정")));
        QVERIFY(texts.contains(QStringLiteral("一金")));
        for (const InputDef &in : form.editor().description().inputs)
            QVERIFY2(form.input(in.control), qPrintable(in.control));
    }

    void chooserLimitsTypingToTheStoredWidths()
    {
        TContSelScr chooser;
        QCOMPARE(chooser.offerKind(), QStringLiteral("아파트"));
        QCOMPARE(chooser.contKind(), QStringLiteral("매매"));
        QVERIFY(chooser.singleBrokerage());
        chooser.OfferKindComboBox->lineEdit()->clear();
        typeText(chooser.OfferKindComboBox->lineEdit(), QStringLiteral("아파트형주택"));
        QCOMPARE(chooser.offerKind(), QStringLiteral("아파트형"));
        chooser.ContKindComboBox->lineEdit()->clear();
        typeText(chooser.ContKindComboBox->lineEdit(), QStringLiteral("임대차"));
        QCOMPARE(chooser.contKind(), QStringLiteral("임대"));
        chooser.double_->setChecked(true);
        QVERIFY(!chooser.singleBrokerage());
    }
};

QTEST_MAIN(TestContractEditorForm)
#include "tst_contracteditorform.moc"
