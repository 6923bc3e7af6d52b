/*
 * Runs the data backup in two ways. AutoBackup works on the running program's TDM database and
 * shows a failure as an error. BackupFromCommandLine runs without a window: it loads the settings,
 * opens the database itself, backs up, records the moment in the info table, and reports through
 * stdout, stderr and its return value.
 */
#include "settings/autobackup.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/datatable.h"
#include "data/officedata.h"
#include "settings/databackup.h"
#include "settings/loadconfig.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

void AutoBackup()
{
    TDM *module = TDM::instance();
    if (!module)
        return;
    QString message;
    // Only Result::Failed is reported here, whereas the command line treats any result but Done as
    // a failure.
    if (DataBackup::backUpTo(module->database(), Shared().BackUpDir, DataBackup::Occasion::AtExit, nullptr, nullptr,
                             &message)
        == DataBackup::Result::Failed)
        ui().error(message);
}

static int failWith(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 1;
}

int BackupFromCommandLine()
{
    LoadConfig();
    const QString dataFolder = Shared().OrgDir;
    const QString backupFolder = Shared().BackUpDir;
    const DataLocation location = OfficeDataLocation(dataFolder);
    // A scheduled job never makes a new, empty office of its own out of a missing or empty file.
    const QFileInfo file(QDir(dataFolder).filePath(Database::fileName()));
    // The file checks apply to a local location only; a server location goes straight to open,
    // which is told never to create a database.
    if (!location.isServer() && !file.isFile())
        return failWith(QStringLiteral("자료파일을 찾을수가 없읍니다. : ") + file.filePath());
    if (!location.isServer() && file.size() == 0)
        return failWith(QStringLiteral("자료파일이 비어 있읍니다. : ") + file.filePath());
    Database db;
    if (!db.open(location, Database::Creation::Never))
        return failWith(db.problemText().isEmpty() ? db.errorText() : db.problemText());
    QString made;
    QStringList copied;
    QString message;
    if (DataBackup::backUpTo(db, backupFolder, DataBackup::Occasion::CommandLine, &made, &copied, &message)
        != DataBackup::Result::Done)
        return failWith(message);
    for (const QString &name : std::as_const(copied))
        std::printf("%s\n", QDir(made).filePath(name).toUtf8().constData());
    DataTable info(db, QStringLiteral("info"));
    // An info table that does not open or has no row fails the run, even though the backup files
    // have already been made.
    if (!info.open() || info.isEmpty() || !DataBackup::recordBackup(info, QDateTime::currentDateTime()))
        return failWith(QStringLiteral("자료보관 일자를 기록하지 못했읍니다.\n") + info.errorText());
    info.close();
    db.checkpoint();
    std::printf("%s\n", QStringLiteral("자료보관(BACKUP) 완료.").toUtf8().constData());
    return 0;
}
