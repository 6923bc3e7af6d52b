// The unattended ports: a question whose default is No is answered No when nobody is asked, so a
// scripted run never deletes or restores by default; other questions keep their old defaults.
#include "common/ui.h"
#include "support/scriptedui.h"

#include <QtTest>

class TestUi : public QObject
{
    Q_OBJECT
private slots:
    void unattendedAnswers_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        QTest::newRow("yes/no") << false << int(Ui::DefaultYes) << int(Ui::Yes);
        QTest::newRow("yes/no, default no") << false << int(Ui::DefaultNo) << int(Ui::No);
        QTest::newRow("yes/no/cancel") << true << int(Ui::DefaultYes) << int(Ui::Cancel);
        QTest::newRow("yes/no/cancel, default no") << true << int(Ui::DefaultNo) << int(Ui::No);
    }
    void unattendedAnswers()
    {
        QFETCH(bool, withCancel);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        const auto button = Ui::DefaultButton(defaultButton);
        const QString question = QStringLiteral("현재계약서를 삭제하겠읍니까???");
        StderrUi stderrUi;
        ScriptedUi scripted;
        for (Ui *port : {static_cast<Ui *>(&stderrUi), static_cast<Ui *>(&scripted)}) {
            const Ui::Answer got = withCancel ? port->askYesNoCancel(question, QStringLiteral("계약서삭제"), button)
                                              : port->askYesNo(question, QStringLiteral("계약서삭제"), button);
            QCOMPARE(int(got), answer);
        }
        // A scripted answer still wins over the default.
        ScriptedUi answered({QStringLiteral("yes")});
        QCOMPARE(int(withCancel ? answered.askYesNoCancel(question, {}, button) : answered.askYesNo(question, {}, button)),
                 int(Ui::Yes));
    }

    // Through ui(), as the controllers ask: the caption and the default both pass.
    void defaultNoThroughThePort()
    {
        ScriptedUi scripted;
        scripted.install();
        QCOMPARE(ui().askYesNo(QStringLiteral("복구하시겠습니까?"), QStringLiteral("reredi"), Ui::DefaultNo), Ui::No);
        QCOMPARE(ui().askYesNo(QStringLiteral("종료?")), Ui::Yes);
        QCOMPARE(scripted.shown, QStringList({QStringLiteral("yesno|reredi|복구하시겠습니까?"),
                                              QStringLiteral("yesno|reredi|종료?")}));
    }
};

QTEST_GUILESS_MAIN(TestUi)
#include "tst_ui.moc"
