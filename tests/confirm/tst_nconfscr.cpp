// The checklist form on a real data folder: what it shows, the fields it edits, the memo panel
// and the keys. With DAVIVEDO_GRAB_DIR set, each tab is saved there as a picture.
#include "app/programforms.h"
#include "common/formregistry.h"
#include "common/ui.h"
#include "confirm/checklistsession.h"
#include "confirm/nconfscr.h"
#include "confirm/openchecklist.h"
#include "data/datamodule.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>

// Every test gets a new office folder, contract row and scripted UI from init(), which cleanup()
// tears down.
class TestNConfScr : public QObject
{
    Q_OBJECT
    std::unique_ptr<OfficeFixture> m_office;
    // Points into the data module owned by m_office; it is cleared before the fixture goes away.
    TDM *m_dm = nullptr;
    std::unique_ptr<ScriptedUi> m_ui;
    // The contract row created in init(), which every test opens its checklist on.
    int m_recno = 0;

    Database &db() { return m_dm->database(); }

private slots:
    void init()
    {
        m_office = std::make_unique<OfficeFixture>();
        QVERIFY2(m_office->ok(), qPrintable(m_office->error()));
        m_dm = &m_office->dm();
        // Sets the broker fields the form shows read-only on page 3.
        QVERIFY(db().exec(QStringLiteral(
            "UPDATE info SET msgdisp = 0, Brokername = '박중개', Brokerfirm = '행복공인중개사사무소', Permnum = '가-1234', "
            "Brokertel = '02-555-6666', Brokeraddr = '서울 중구 세종대로 1'")));
        DataTable t(db(), QStringLiteral("contract"));
        QVERIFY(t.open() && t.append());
        const QVariantMap values{{"ContName", "1"}, {"Offerkind", "아파트"}, {"Address", "서울 강남구 대치동 1"},
                                 {"Dongnum", "101"}, {"Honum", "202"}, {"Salename", "김매도"}, {"Purchname", "이매수"},
                                 {"Saleaddr", "서울 종로구 매도길 1"}, {"Contdate", QDate(2024, 3, 5)}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QVERIFY(t.setValue(it.key(), it.value()));
        QVERIFY(t.post());
        m_recno = t.recno();
        m_ui = std::make_unique<ScriptedUi>();
        m_ui->install();
    }
    // The UI goes first, then the pointer is cleared, then the fixture that owns the data module.
    void cleanup()
    {
        m_ui.reset();
        m_dm = nullptr;
        m_office.reset();
    }

    void showsTheFormFilledIn()
    {
        // A session opened without saving is a new, unsaved checklist.
        ChecklistSession session(db(), "contract", m_recno, "1");
        QVERIFY(session.open());
        TNConfScr form(session);
        QCOMPARE(form.windowTitle(), QStringLiteral("확인설명서(체크리스트) - 【부동산중개업법 시행규칙 별지 제15호 서식】"));
        // The form has a fixed size.
        QCOMPARE(form.size(), QSize(800, 574));
        QCOMPARE(form.findChild<QLabel *>("TitlePanel")->text(), QStringLiteral("중개대상물확인·설명서(I)"));
        QStringList tabs;
        for (int i = 0; i < form.pages()->count(); ++i)
            tabs << form.pages()->tabText(i);
        QCOMPARE(tabs, (QStringList{"확인설명서(제1쪽)", "(제 2 쪽)", "(제 3 쪽)", "기재요령(제4쪽)"}));
        QStringList buttons;
        for (const char *name : {"SaveBtn", "PrintBtn", "TextCopy", "ExitBtn", "MemoNote"})
            buttons << form.findChild<QPushButton *>(name)->text();
        QCOMPARE(buttons, (QStringList{"저장", "출력", "내용복사", "종료", "메모장"}));
        QCOMPARE(form.findChild<QCheckBox *>("CurrPage")->text(), QStringLiteral("현재면출력"));
        QCOMPARE(form.findChild<QCheckBox *>("TextCopyChk")->text(), QStringLiteral("내용저장"));
        QCOMPARE(form.findChildren<QPushButton *>(QRegularExpression("^TopBtn")).size(), 3);
        // F001 is made from Address, Dongnum with 동 and Honum with 호.
        QCOMPARE(form.findChild<QLineEdit *>("F001")->text(), QStringLiteral("서울 강남구 대치동 1 101동 202호"));
        QCOMPARE(form.findChild<QLineEdit *>("Brokerfirm")->text(), QStringLiteral("행복공인중개사사무소"));
        // Broker fields come from the info row and cannot be edited here.
        QVERIFY(form.findChild<QLineEdit *>("Brokerfirm")->isReadOnly());
        // The contract date is shown with slashes.
        QCOMPARE(form.findChild<QLineEdit *>("Contdate")->text(), QStringLiteral("2024/03/05"));
        // The radio button's text ends with "(" because the count editor F125 follows it on the
        // form.
        QCOMPARE(form.findChild<QRadioButton *>("F105_2")->text(), QStringLiteral("있음("));
        QVERIFY(form.findChild<QPushButton *>("SaveBtn")->isEnabled());  // a new checklist is unsaved

        // Grabs each tab; the first three tabs are grabbed again scrolled to the bottom, and then
        // the memo panel is grabbed.
        if (const QString dir = qEnvironmentVariable("DAVIVEDO_GRAB_DIR"); !dir.isEmpty()) {
            form.show();
            for (int i = 0; i < form.pages()->count(); ++i) {
                form.pages()->setCurrentIndex(i);
                QCoreApplication::processEvents();
                form.grab().save(QStringLiteral("%1/nconf-tab%2.png").arg(dir).arg(i + 1));
                if (i < 3) {
                    form.page(i)->verticalScrollBar()->setValue(form.page(i)->verticalScrollBar()->maximum());
                    QCoreApplication::processEvents();
                    form.grab().save(QStringLiteral("%1/nconf-tab%2-end.png").arg(dir).arg(i + 1));
                }
            }
            form.findChild<QPushButton *>("MemoNote")->click();
            form.grab().save(dir + QStringLiteral("/nconf-memo.png"));
        }
        // If destroying the form asks about the unsaved checklist, the scripted "no" keeps
        // nothing.
        form.setAttribute(Qt::WA_DontShowOnScreen);
        m_ui->answers = {"no"};
    }

    void editsReachTheRowAndTheSave()
    {
        ChecklistSession session(db(), "contract", m_recno, "1");
        QVERIFY(session.open());
        // Saving first makes the checklist clean, so Save starts disabled.
        QVERIFY(session.save());
        TNConfScr form(session);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(!form.findChild<QPushButton *>("SaveBtn")->isEnabled());

        auto *direction = form.findChild<QLineEdit *>("F004");
        direction->setFocus();
        // Typing marks the session as editing and enables Save, and the text reaches the session
        // at once.
        QTest::keyClicks(direction, "South");
        QVERIFY(session.isEditing());
        QVERIFY(form.findChild<QPushButton *>("SaveBtn")->isEnabled());
        QCOMPARE(session.text("F004"), QStringLiteral("South"));

        // Enter moves on; Down too.
        QTest::keyClick(direction, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("F005"));

        // Choosing the option that needs its detail moves there.
        form.pages()->setCurrentIndex(1);
        // Option 2 of F105 needs the count F125, so clicking it moves the focus there. Option 3 of
        // F120 and check box F109 move to F129 and F128 in the same way.
        form.findChild<QRadioButton *>("F105_2")->click();
        QCOMPARE(session.value("F105").toInt(), 2);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("F125"));
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QCOMPARE(session.value("F125").toDouble(), 3.0);
        form.findChild<QRadioButton *>("F120_3")->click();
        QCOMPARE(session.value("F120").toInt(), 3);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("F129"));
        form.findChild<QCheckBox *>("F109")->click();
        QCOMPARE(session.value("F109").toInt(), 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("F128"));
        auto *percent = form.findChild<QLineEdit *>("F035");
        percent->setFocus();
        QTest::keyClicks(percent, "59.5");
        QCOMPARE(session.value("F035").toDouble(), 59.5);

        // Save ends the editing, and the row then holds the typed values.
        form.findChild<QPushButton *>("SaveBtn")->click();
        QVERIFY(!session.isEditing());
        // SQLite's || joins the stored values; F125 is stored as the real 3.0.
        const QVariant stored = db().scalar("SELECT F035 || '|' || F105 || '|' || F125 || '|' || F109 || '|' || F004 FROM Nconf");
        QCOMPARE(stored.toString(), QStringLiteral("59.5|2|3.0|1|South"));
    }

    void memoPanelSavesThroughTheSave()
    {
        ChecklistSession session(db(), "contract", m_recno, "1");
        QVERIFY(session.open());
        TNConfScr form(session);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // The panel opens at a fixed position on the form.
        form.MemoNoteClick();
        QVERIFY(form.memoShown());
        auto *panel = form.findChild<QFrame *>("MemoPanel");
        QCOMPARE(panel->pos(), QPoint(453, 43));
        auto *memo = form.findChild<QPlainTextEdit *>("Memo");
        // The memo edits F256 directly, and the line editor for F256 shows the same text.
        memo->setPlainText(QStringLiteral("첫 줄\n둘째 줄"));
        QCOMPARE(session.text("F256"), QStringLiteral("첫 줄\n둘째 줄"));
        QCOMPARE(form.findChild<QLineEdit *>("F256")->text(), QStringLiteral("첫 줄\n둘째 줄"));
        // The memo button saves the whole checklist. The Nconf row gets the contract's Recno and
        // ContName "1", and the contract's Temp becomes "Y".
        form.MemoBtnClick();
        // The memo's save is the one save: the row has its key and the contract is marked.
        QCOMPARE(db().scalar("SELECT Recno || ContName || F256 FROM Nconf").toString(),
                 QString::number(m_recno) + QStringLiteral("1첫 줄\n둘째 줄"));
        QCOMPARE(db().scalar("SELECT Temp FROM contract WHERE Recno = ?", {m_recno}).toString(), QStringLiteral("Y"));

        // Escape with the panel up hides it and drops the change.
        memo->setPlainText(QStringLiteral("버릴 내용"));
        // With the panel up, Escape only hides it and puts the memo back to the saved text.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.memoShown());
        QVERIFY(form.isVisible());
        QCOMPARE(session.text("F256"), QStringLiteral("첫 줄\n둘째 줄"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("첫 줄\n둘째 줄"));

        // Escape again is "종료": nothing unsaved, so it closes without a question.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QVERIFY(m_ui->shown.isEmpty());
    }

    void closeAsksAndCancelKeepsTheForm()
    {
        ChecklistSession session(db(), "contract", m_recno, "1");
        QVERIFY(session.open());
        TNConfScr form(session);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // "cancel" keeps the form open; "yes" saves and closes, leaving one Nconf row.
        m_ui->answers = {"cancel"};
        form.findChild<QPushButton *>("ExitBtn")->click();
        QVERIFY(form.isVisible());
        m_ui->answers = {"yes"};
        form.findChild<QPushButton *>("ExitBtn")->click();
        QVERIFY(!form.isVisible());
        QCOMPARE(db().scalar("SELECT COUNT(*) FROM Nconf").toInt(), 1);
    }

    // The editors and the lists open it by its name in the program's forms.
    void theProgramOpensTheChecklist()
    {
        RegisterProgramForms(ProgramForms());
        QVERIFY(ProgramForms().canOpen(QStringLiteral("TNConfScr")));
        QString opened;
        // The zero timer runs from the event loop while open() is still showing the form. It reads
        // F001 and closes with "no".
        QTimer::singleShot(0, this, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *form = qobject_cast<TNConfScr *>(w); form && form->isVisible()) {
                    opened = form->findChild<QLineEdit *>("F001")->text();
                    m_ui->answers = {"no"};
                    form->close();
                }
        });
        // Opens the checklist by form name for the contract table and this record number.
        ProgramForms().open(QStringLiteral("TNConfScr"), QStringLiteral("contract"), m_recno);
        QCOMPARE(opened, QStringLiteral("서울 강남구 대치동 1 101동 202호"));
        QCOMPARE(db().scalar("SELECT COUNT(*) FROM Nconf").toInt(), 0);  // "No" kept nothing
        // The older documents are not there yet (what the editors say of them: tst_contracteditor).
        QVERIFY(!ProgramForms().canOpen(QStringLiteral("TRealConfirm")));
        QVERIFY(!ProgramForms().canOpen(QStringLiteral("TRealConfirm2")));
    }
};

QTEST_MAIN(TestNConfScr)
#include "tst_nconfscr.moc"
