#include "settings/autobackup.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "data/datatable.h"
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
    if (!DataBackup::backUpTo(module->database(), Shared().BackUpDir, true, nullptr, &message))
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
    // A scheduled job never makes a new, empty data folder of its own.
    if (!QFileInfo(QDir(dataFolder).filePath(Database::fileName())).isFile())
        return failWith(QStringLiteral("자료파일을 찾을수가 없읍니다. : ") + QDir(dataFolder).filePath(Database::fileName()));
    Database db;
    if (!db.open(dataFolder))
        return failWith(db.errorText());
    const DataBackup::FolderState state = DataBackup::prepareFolder(backupFolder, db.folder());
    if (state != DataBackup::FolderState::Ready)
        return failWith(DataBackup::folderMessage(state, backupFolder));
    QStringList copied;
    QString reason;
    if (!DataBackup::backUp(db, backupFolder, &copied, &reason))
        return failWith(QStringLiteral("자료 보관시 Error가발생되었습니다.\n") + reason);
    for (const QString &name : std::as_const(copied))
        std::printf("%s\n", QDir(backupFolder).filePath(name).toUtf8().constData());
    DataTable info(db, QStringLiteral("info"));
    if (!info.open() || info.isEmpty() || !DataBackup::recordBackup(info, QDateTime::currentDateTime()))
        return failWith(QStringLiteral("자료보관 일자를 기록하지 못했읍니다.\n") + info.errorText());
    std::printf("%s\n", QStringLiteral("자료보관(BACKUP) 완료.").toUtf8().constData());
    return 0;
}
