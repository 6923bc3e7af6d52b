/*
 * Tests for the main window TTopMenu: its caption, first-start geometry and saved position, what
 * closing does, its pop-up menus, the office panel, the due-date scan, the switch, the enabled
 * state of every menu command, and start-up failures. The start-up failures are checked by running
 * the built program as a child process. The Office fixture opens the test data, installs a
 * scripted UI port and swaps the sound sink and auto-backup routine for recorders, so each test
 * reads what happened from plain string lists. Each window test declares the fixture before
 * TTopMenu, so the window is destroyed first, while the recorders and port still exist.
 */
#include "app/commands.h"
#include "app/duealert.h"
#include "app/instanceguard.h"
#include "app/sounds.h"
#include "app/topmenu.h"
#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "editors/contracteditor.h"
#include "editors/contracteditorform.h"
#include "editors/contractkinds.h"
#include "editors/tablerow.h"
#include "lists/contractlist.h"
#include "settings/loadconfig.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"
#include "widgets/popupmenus.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


class TestTopMenu : public QObject
{
    Q_OBJECT
private:
    // Per-test office on top of OfficeFixture. If the data cannot be opened it ends the whole run
    // with qFatal rather than failing a single test.
    struct Office : OfficeFixture
    {
        // Scripted message port: tests queue replies in answers and read what was shown through
        // shown and texts().
        ScriptedUi port;
        // Each played sound as its file name, with " sync" added when played with SoundWait::Yes,
        // e.g. "goodby.wav sync".
        QStringList sounds;
        // Records "sound" and "backup" in the order they happen, so a test can check that the
        // backup comes before the closing sound.
        QStringList steps;
        Office()
        {
            if (!ok())
                qFatal("cannot open data: %s", qPrintable(error()));
            // Installed in the constructor, before any test builds a TTopMenu, so every message
            // the window shows goes through the script.
            port.install();
            SetSoundSink([this](const QString &path, SoundWait wait) {
                sounds << QFileInfo(path).fileName() + (wait == SoundWait::Yes ? QStringLiteral(" sync") : QString());
                steps << QStringLiteral("sound");
            });
            SetAutoBackupRoutine([this] { steps << QStringLiteral("backup"); });
        }
        ~Office()
        {
            // Clearing both hooks stops later code from calling lambdas that capture this fixture
            // after it is gone.
            SetSoundSink({});
            SetAutoBackupRoutine({});
        }
    };

    // Runs the office program itself with scripted message boxes; its exit status and stderr.
    static std::pair<int, QString> runProgram()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With this setting the child's messages and the answers it picks show up in stderr, which
        // the start-up tests search for text such as "[choice -> 종료]".
        env.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
        // The offscreen platform lets the child run without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(DAVIVEDO_BINARY_DIR "/davivedo"), {});
        // A child still running after 20 seconds gives status -1, which no test expects, so a hang
        // fails the comparison instead of stalling the run.
        if (!program.waitForFinished(20000))
            return {-1, QStringLiteral("did not finish")};
        return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
    }

private slots:
    // The caption joins the version with the date in Korean year-month-day form, without zero
    // padding: 9 March 2001 becomes "2001년 3월 9일".
    void captionShowsVersionAndDate()
    {
        Shared().ProductVersion = QStringLiteral("Davivedo 2.65");
        QCOMPARE(TTopMenu::captionFor(QDate(2001, 3, 9)),
                 QStringLiteral("★ reredi전문프로그램 - Davivedo 2.65   2001년 3월 9일"));
    }

    void firstStartOpensAtOneOneAndWritesPosition()
    {
        Office office;
        // No position file exists yet, so the window must use its defaults of (1, 1) and 800×574.
        QVERIFY(!QFile::exists(Paths::contIniFile()));
        {
            TTopMenu window;
            QCOMPARE(window.pos(), QPoint(1, 1));
            QCOMPARE(window.size(), QSize(800, 574));
            QCOMPARE(window.findChild<QLabel *>(QStringLiteral("Ver"))->text(), QStringLiteral("Davivedo Ver2.65"));
            window.move(40, 30);
            window.close();
        }
        // The moved position (40, 30) is stored as Left and Top under Pos.
        QCOMPARE(IniStore(Paths::contIniFile()).intValue(QStringLiteral("Pos"), QStringLiteral("Left"), 0), 40);
        QCOMPARE(IniStore(Paths::contIniFile()).intValue(QStringLiteral("Pos"), QStringLiteral("Top"), 0), 30);
        // Closing plays exactly one sound, and waits for it.
        QCOMPARE(office.sounds, QStringList{QStringLiteral("goodby.wav sync")});
    }

    // Only an exact upper-case "Y" turns the closing sound on; lower-case "y" counts as off.
    void closingSoundFollowsPlaySetting_data()
    {
        QTest::addColumn<QString>("play");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("Y") << QStringLiteral("Y") << true;
        QTest::newRow("N") << QStringLiteral("N") << false;
        QTest::newRow("lower-case y") << QStringLiteral("y") << false;
    }
    void closingSoundFollowsPlaySetting()
    {
        QFETCH(QString, play);
        QFETCH(bool, sounds);
        Office office;
        ContIni().setValue(QStringLiteral("Sound"), QStringLiteral("Play"), play);
        TTopMenu window;
        window.close();
        QCOMPARE(!office.sounds.isEmpty(), sounds);
    }

    // A backup runs only when data changed and the autobackup info is "1". When it runs it comes
    // before the closing sound, so every row still ends with "sound".
    void closingBacksUpOnlyAfterAPostWhenAsked_data()
    {
        QTest::addColumn<bool>("posted");
        QTest::addColumn<bool>("autobackup");
        QTest::addColumn<QStringList>("steps");
        const QStringList soundOnly{QStringLiteral("sound")};
        QTest::newRow("posted, on") << true << true << QStringList{QStringLiteral("backup"), QStringLiteral("sound")};
        QTest::newRow("posted, off") << true << false << soundOnly;
        QTest::newRow("nothing posted, on") << false << true << soundOnly;
        QTest::newRow("nothing posted, off") << false << false << soundOnly;
    }
    void closingBacksUpOnlyAfterAPostWhenAsked()
    {
        QFETCH(bool, posted);
        QFETCH(bool, autobackup);
        QFETCH(QStringList, steps);
        Office office;
        QVERIFY(SetOfficeInfoText(QStringLiteral("autobackup"), autobackup ? QStringLiteral("1") : QStringLiteral("0")));
        // DataChanged stands in here for a post having been made before closing.
        Shared().DataChanged = posted;
        TTopMenu window;
        window.close();
        QCOMPARE(office.steps, steps);
    }

    // A right click on a contract editor opens this window's menu of the editors.
    void editorsOpenTheEditorsMenu()
    {
        Office office;
        TTopMenu window;
        // Shared choices for a new contract are set before the row and the editor are built.
        Shared().EditExisting = false;
        Shared().ChosenSingle = QStringLiteral("S");
        Shared().ChosenOfferKind = QStringLiteral("아파트");
        Shared().ChosenContKind = QStringLiteral("매매");
        // A new row is appended to the contract table. It is cancelled at the end if still in
        // insert state, so the test leaves no record behind.
        TableRow row(*TDM::instance()->TB_Contract);
        QVERIFY(row.append());
        ContractEditor editor(*ContractKind(QStringLiteral("TAptScr1")), row, EditorSettings::current());
        ContractEditorForm form(editor);
        form.showValues();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QWidget *shown = nullptr;
        QStringList texts;
        // The timer is queued before the right click so it runs while the menu is open: it records
        // the active pop-up and its action texts, then closes the menu.
        QTimer::singleShot(50, [&] {
            shown = QApplication::activePopupWidget();
            if (auto *menu = qobject_cast<QMenu *>(shown)) {
                for (QAction *action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), form.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&form, &event);
        // The menu that appears is the window's own editorPopupMenu, not one owned by the form.
        QCOMPARE(shown, window.editorPopupMenu());
        // Empty strings are the separators between groups of items.
        QCOMPARE(texts, (QStringList{"등록정보(&1)", "", "비밀번호설정(&2)", "용지여백설정(3)", "", "홈페이지접속(&4)",
                                     "편지보내기(&5)", "", "Davivedo란...(&6)"}));
        if (row.state() == EditorRow::Insert)
            row.cancel();
    }

    // A right click on the contract list opens this window's own pop-up menu, its commands
    // enabled as they are here.
    void contractListOpensTheMainMenu()
    {
        Office office;
        TTopMenu window;
        QWidget *shown = nullptr;
        QStringList texts;
        // The outer timer finds the modal list that OpenContractList shows. It queues the inner
        // timer before sending the right click, so the inner one can read the pop-up, then it
        // closes the list.
        QTimer::singleShot(50, [&] {
            QWidget *list = QApplication::activeModalWidget();
            QVERIFY(list);
            QTimer::singleShot(50, [&] {
                shown = QApplication::activePopupWidget();
                if (auto *menu = qobject_cast<QMenu *>(shown)) {
                    for (QAction *action : menu->actions())
                        texts << action->text();
                    menu->close();
                }
            });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(list, &event);
            list->close();
        });
        // Returns only after the timer has closed the modal list, so shown and texts are filled by
        // the time the checks run.
        OpenContractList(&window);
        QVERIFY(shown);
        QCOMPARE(shown, MainPopupMenu());
        // Expected texts come from MainPopupEntries, so the check follows that table rather than a
        // fixed list.
        QStringList expected;
        for (const MenuEntry &entry : MainPopupEntries())
            expected << entry.text;
        QCOMPARE(texts, expected);
    }

    void officePanelFollowsInfo()
    {
        Office office;
        TTopMenu window;
        // The window's Brokerfirm field picks up the change without being reopened, and it stays
        // disabled.
        QVERIFY(SetOfficeInfoText(QStringLiteral("Brokerfirm"), QStringLiteral("행복공인중개사사무소")));
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Brokerfirm"))->text(), QStringLiteral("행복공인중개사사무소"));
        QVERIFY(!window.findChild<QLineEdit *>(QStringLiteral("Brokerfirm"))->isEnabled());
    }

    void dueDatesAreScannedAfterTheFirstPaint()
    {
        Office office;
        TTopMenu window;
        window.show();
        // Right after show the alert has no model yet. QTRY_VERIFY then polls until the model is
        // set, which happens after the window is exposed.
        QVERIFY(!window.dueAlert()->model());  // not on the way to the first paint
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(window.dueAlert()->model());
    }

    void switchOffAsksBeforeQuitting()
    {
        Office office;
        // The first click answers "no": the switch stays checked and the window stays visible. The
        // second click answers "yes" and the window hides.
        office.port.answers = {QStringLiteral("no")};
        TTopMenu window;
        window.show();
        auto *sw = window.findChild<QAbstractButton *>(QStringLiteral("Switch"));
        sw->click();
        QVERIFY(sw->isChecked());
        QVERIFY(window.isVisible());
        // Port entries are recorded as kind|title|text.
        QCOMPARE(office.port.shown.last(), QStringLiteral("yesno|reredi|프로그램을 종료하시겠습니까???"));
        office.port.answers = {QStringLiteral("yes")};
        sw->click();
        QVERIFY(!window.isVisible());
    }

    // Every command is either served (it opens its window, which we close) or disabled.
    void everyCommandOpensOrIsDisabled()
    {
        Office office;
        TTopMenu window;
        window.show();
        // Handlers in this set are checked for their enabled state only, never triggered.
        const QSet<QString> outside{QStringLiteral("HomePageClick"), QStringLiteral("EmailClick"),
                                    QStringLiteral("N15Click"), QStringLiteral("N14Click"),
                                    QStringLiteral("SUBMquitClick"), QStringLiteral("N25Click")};
        // Entries without a handler have no action to check and are skipped.
        for (const MenuEntry &entry : MainMenuEntries()) {
            if (entry.handler.isEmpty())
                continue;
            const QList<QAction *> actions = window.actions(entry.handler);
            QVERIFY2(!actions.isEmpty(), qPrintable(entry.handler));
            // All actions sharing a handler, such as a menu item and its tool-bar button, must
            // agree with CommandAvailable.
            const bool served = CommandAvailable(entry.handler);
            for (QAction *action : actions)
                QCOMPARE(action->isEnabled(), served);
            if (!served || outside.contains(entry.handler))
                continue;
            QString opened;
            // A modal window without an object name is identified by its class name, so it still
            // counts as opened.
            QTimer::singleShot(50, [&opened] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    opened = modal->objectName().isEmpty() ? QString::fromLatin1(modal->metaObject()->className())
                                                           : modal->objectName();
                    modal->close();
                }
            });
            actions.first()->trigger();
            QVERIFY2(!opened.isEmpty(), qPrintable(entry.handler));
        }
        // Every picture entry must exist as a named child widget of the window.
        for (const PictureEntry &entry : PictureEntries())
            QVERIFY(window.findChild<QWidget *>(entry.name));
    }

    void missingOutsideProgramIsReported()
    {
        Office office;
        const QByteArray path = qgetenv("PATH");
        // With PATH pointing at a folder that does not exist, the lookup of Agenda fails and the
        // warning is shown.
        qputenv("PATH", "/nonexistent");
        StartOutsideProgramOrWarn(QStringLiteral("Agenda"));
        QCOMPARE(office.port.texts(), QStringList{QStringLiteral("외부프로그램 호출 실패!!!")});
        qputenv("PATH", path);
    }

    // 일정관리(2) (the menu item and the tool-bar button) is on only where a schedule program is
    // installed; run where none is, it says so in Korean.
    void scheduleProgramOnlyWhereInstalled_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("none installed") << false;
        QTest::newRow("installed") << true;
    }
    void scheduleProgramOnlyWhereInstalled()
    {
        QFETCH(bool, installed);
        Office office;
        QTemporaryDir programs;
        const QString folder = programs.path();
        if (installed) {
            // A tiny shell script named Agenda, placed in a folder that becomes the whole PATH,
            // makes the program count as installed.
            QFile agenda(folder + QStringLiteral("/Agenda"));
            QVERIFY(agenda.open(QIODevice::WriteOnly));
            agenda.write("#!/bin/sh\nexit 0\n");
            agenda.close();
            // Owner execute permission is needed for the script to be found as a runnable program.
            QVERIFY(agenda.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", folder.toLocal8Bit());
        {
            TTopMenu window;
            const QList<QAction *> actions = window.actions(QStringLiteral("N14Click"));
            QCOMPARE(actions.size(), 2);  // the menu item and the tool-bar button
            for (QAction *action : actions)
                QCOMPARE(action->isEnabled(), installed);
            QCOMPARE(CommandAvailable(QStringLiteral("N14Click")), installed);
            // The handler is called directly, because with no program installed its actions are
            // disabled and cannot be triggered.
            CommandHandlers().value(QStringLiteral("N14Click"))(&window);
        }
        qputenv("PATH", path);
        QCOMPARE(office.port.texts(), installed ? QStringList() : QStringList{QString::fromUtf16(NoScheduleProgram)});
    }

    void unopenableDataFolderEndsStartUp()
    {
        TempFolders folders;
        // OrgDir is pointed beneath an ordinary file, so no data folder can be made at that path.
        QFile blocker(folders.base() + QStringLiteral("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Registry().setValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("OrgDir"),
                            blocker.fileName() + QStringLiteral("/DATA/"));
        const auto [status, errors] = runProgram();
        // Exit status 2 means start-up stopped; the blocker is still a plain file afterwards.
        QCOMPARE(status, 2);
        // Asked, with 종료 as the answer Enter (and a scripted run) gives: nothing is made.
        QVERIFY2(errors.contains(QStringLiteral("자료 폴더를 찾을 수 없습니다.")), qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("[choice -> 종료]")), qPrintable(errors));
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
    }

    // The office's file emptied (or gone) after the first start: the program says so and stops
    // instead of carrying on as a new, empty office.
    void emptiedDataFileIsNotANewOffice()
    {
        TempFolders folders;
        // The configuration is loaded before Paths::defaultDataDir() is used to place the empty
        // file.
        LoadConfig();
        QVERIFY(QDir().mkpath(Paths::defaultDataDir()));
        QFile empty(Paths::defaultDataDir() + QStringLiteral("davivedo.db"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        const auto [status, errors] = runProgram();
        // The program exits with 2 and names the file in its message. The file stays at zero
        // bytes, so nothing was written into it.
        QCOMPARE(status, 2);
        QVERIFY2(errors.contains(QStringLiteral("자료 파일이 비어 있습니다.")), qPrintable(errors));
        QVERIFY(errors.contains(empty.fileName()));
        QCOMPARE(QFileInfo(empty.fileName()).size(), 0);
    }

    void secondCopyIsTurnedAway()
    {
        TempFolders folders;
        // While this guard is held, even a second guard in the same process is refused.
        InstanceGuard first(QStringLiteral("contract"));
        QVERIFY(first.acquired());
        QVERIFY(!InstanceGuard(QStringLiteral("contract")).acquired());

        const auto [status, errors] = runProgram();
        // The second copy exits with status 1.
        QCOMPARE(status, 1);
        QVERIFY(errors.contains(QStringLiteral("Davivedo[계약관리] 프로그램이 이미 실행중입니다...")));
        // Nothing was opened: no data folder was made by the second copy.
        QVERIFY(!QFile::exists(Paths::defaultDataDir()));
    }
};

QTEST_MAIN(TestTopMenu)
#include "tst_topmenu.moc"
