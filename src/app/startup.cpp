#include "app/startup.h"

#include "app/instanceguard.h"
#include "app/sounds.h"
#include "app/splashscr.h"
#include "app/topmenu.h"
#include "common/firstpaint.h"
#include "common/paths.h"
#include "common/sound.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/officecheck.h"
#include "data/officedata.h"
#include "editors/opencontracteditor.h"
#include "settings/autobackup.h"
#include "settings/loadconfig.h"
#include "settings/passwordscr.h"
#include "settings/settingscr.h"
#include "settings/startoffice.h"
#include "widgets/messageboxui.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

namespace {
// Runs `then` from the event loop once the watched window has painted for the first time (the
// whole window, children included, is drawn by then).
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(this, m_then, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> m_then;
};
}  // namespace

int RunOfficeProgram(QApplication &app)
{
    InstallProgramUi();
    InstanceGuard guard(QStringLiteral("contract"));
    if (!guard.acquired()) {
        ui().message(QStringLiteral("Davivedo[계약관리] 프로그램이 이미 실행중입니다..."));
        return 1;
    }

    // The data folder comes from the registry store, so it is read before anything opens it.
    // A start without any settings yet is the office's first start.
    const bool firstStart = !QFileInfo::exists(Paths::registryFile());
    LoadConfig();
    // A data place that cannot be opened is never a dead end: the person may restore, change
    // the place on the settings page, try again or quit.
    const auto changePlace = [] {
        TSettingScr page(nullptr, TSettingScr::placePage());
        return page.exec() == QDialog::Accepted;
    };
    if (!OpenOfficeAtStart(firstStart, changePlace))
        return 2;
    if (!AskProgramPassword(OfficeInfoText(QStringLiteral("password"))))
        return 0;
    // "--edit contract ..." opens one editor without the main window.
    if (const int edited = RunEditCommand(app.arguments()); edited >= 0)
        return edited;

    InstallDefaultFiles();
    HoldSounds();
    TSplashScr splash;
    splash.show();
    splash.repaint();
    QApplication::processEvents();
    QApplication::setApplicationName(QStringLiteral("reredi"));

    TTopMenu window;
    LoadConfig();
    SetAutoBackupRoutine(AutoBackup);
    splash.hide();
    // The start sound, held since the splash, plays once the window is up; should the window not
    // be painted soon (minimized), it plays all the same.
    new AfterFirstPaint(&window, ReleaseHeldSounds);
    QTimer::singleShot(1000, &window, ReleaseHeldSounds);
    // The office's data file is checked once the window is up, on a thread of its own.
    new AfterFirstPaint(&window, [&window] { StartOfficeCheck(&window); });
    // What backups and restores cut off in an earlier run left behind goes once the window is
    // up (the backup folder may be on a slow drive; a backup clears it before it writes too).
    new AfterFirstPaint(&window, RemoveLeftoversAtStart);
    // DAVIVEDO_QUIT_AT_FIRST_PAINT: the program ends as soon as the main window has painted once,
    // and says on its standard output when that was (the start-up benchmark times a start to that
    // moment). Installed last, its filter sees the paint first, so this runs before anything else
    // the paint set off (the due-date scan, the start sound).
    if (qEnvironmentVariableIsSet("DAVIVEDO_QUIT_AT_FIRST_PAINT"))
        new AfterFirstPaint(&window, [] {
            ReportFirstPaint();
            QApplication::exit(0);
        });
    window.show();
    // DAVIVEDO_SCREENSHOT=FILE saves a picture of the main window once it is up, then quits:
    // for the README and for looking at the window without a screen.
    const QString screenshot = qEnvironmentVariable("DAVIVEDO_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(500, &window, [&window, screenshot] {
            window.grab().save(screenshot);
            QApplication::exit(0);
        });
    }
    return app.exec();
}
