#include "settings/databackup.h"

#include "common/diskroom.h"
#include "common/filecopy.h"
#include "common/paths.h"
#include "common/workfolder.h"
#include "common/ui.h"
#include "data/backupfile.h"
#include "data/database.h"
#include "data/datatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <memory>

namespace DataBackup {

namespace {

QString partialSuffix() { return QStringLiteral(".partial"); }

// The absolute path of a folder with links resolved as far as it exists, so that two texts
// naming one folder compare equal even before the missing part is created.
QString resolvedFolder(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(path) && path != QDir::rootPath()) {
        missing.prepend(QFileInfo(path).fileName());
        path = QFileInfo(path).absolutePath();
    }
    QString resolved = QFileInfo(path).canonicalFilePath();
    if (resolved.isEmpty())
        resolved = path;
    for (const QString &part : std::as_const(missing))
        resolved = QDir(resolved).filePath(part);
    return Paths::withSlash(QDir::cleanPath(resolved));
}

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool renameFolder(const QString &from, const QString &to, QString *error)
{
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), code);
    if (code)
        return fail(error, QStringLiteral("%1: %2").arg(to, QString::fromLocal8Bit(code.message().c_str())));
    return true;
}

// Runs the work on a thread of its own; meanwhile this thread's events turn (timers, painting,
// no user input), so an animation moves and the window is drawn.
bool runAside(const std::function<bool()> &work)
{
    bool result = false;
    std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        thread->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    } else {
        thread->start();
    }
    thread->wait();
    return result;
}

// The files of one generation, written into its working folder: the database first, then
// every other file of the data folder. Touches no connection of the program, so it runs aside.
bool writeFiles(const QString &database, const QString &dataFolder, const QString &into, QStringList *copied,
                QString *error)
{
    if (!BackupFile::copy(database, QDir(into).filePath(Database::fileName()), error))
        return false;
    *copied << Database::fileName();
    QStringList failed;
    const QDir data(dataFolder);
    for (const QString &name : data.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (isDatabaseFile(name))
            continue;
        if (CopyFiles(data.filePath(name), into))
            *copied << name;
        else
            failed << name;
    }
    if (!failed.isEmpty())
        return fail(error, QStringLiteral("Not copied: %1").arg(failed.join(QStringLiteral(", "))));
    return true;
}

QString contractsText(qint64 count) { return QLocale(QLocale::Korean).toString(count); }

}  // namespace

bool isDatabaseFile(const QString &fileName)
{
    const QString db = Database::fileName();
    if (!fileName.startsWith(db, Qt::CaseInsensitive))
        return false;
    const QString rest = fileName.mid(db.size());
    return rest.isEmpty() || rest.compare(QLatin1String("-wal"), Qt::CaseInsensitive) == 0
           || rest.compare(QLatin1String("-shm"), Qt::CaseInsensitive) == 0
           || rest.compare(QLatin1String("-journal"), Qt::CaseInsensitive) == 0
           || rest.endsWith(partialSuffix(), Qt::CaseInsensitive);
}

bool isInsideDataFolder(const QString &folder, const QString &dataFolder)
{
    if (dataFolder.isEmpty())  // the data on the office server
        return false;
    return resolvedFolder(folder).startsWith(resolvedFolder(dataFolder));
}

FolderState prepareFolder(const QString &backupFolder, const QString &dataFolder)
{
    if (backupFolder.trimmed().isEmpty())
        return FolderState::CannotCreate;
    if (isInsideDataFolder(backupFolder, dataFolder))
        return FolderState::InsideDataFolder;
    const QString backup = resolvedFolder(backupFolder);
    if (!QDir().mkpath(backup) || !QFileInfo(backup).isDir())
        return FolderState::CannotCreate;
    return FolderState::Ready;
}

QString folderMessage(FolderState state, const QString &folder, bool atExit)
{
    switch (state) {
    case FolderState::Ready:
        return {};
    case FolderState::InsideDataFolder:
        return QStringLiteral("자료폴더 안에는 자료를 보관할 수 없읍니다. : ") + folder;
    case FolderState::CannotCreate:
        break;
    }
    return (atExit ? QStringLiteral("디렉토리를 만들수 없읍니다 : ") : QStringLiteral("디렉토리를 만들수 없읍니다. : "))
           + folder;
}

bool newGeneration(const QString &backupFolder, BackupGenerations::Kind kind,
                   const std::function<bool(const QString &working, QString *error)> &write, QString *made,
                   QString *error)
{
    const QDir into(backupFolder);
    if (!into.exists())
        return fail(error, QStringLiteral("%1: the folder does not exist").arg(backupFolder));
    // What cut-off backups left behind goes first: it may hold the room this one needs.
    BackupGenerations::removeLeftovers(backupFolder);
    const QString name = BackupGenerations::newName(backupFolder, QDateTime::currentDateTime(), kind);
    const QString working = into.filePath(BackupGenerations::unfinishedName(name));
    const QString finished = into.filePath(name);
    if (!into.mkdir(BackupGenerations::unfinishedName(name)))
        return fail(error, QStringLiteral("%1: the folder cannot be created").arg(working));
    // Held while the files are written, so that another program's clean-up leaves it alone.
    WorkFolderLock lock(working);
    bool done = write(working, error);
    lock.release();
    done = done && renameFolder(working, finished, error);
    if (!done) {
        QDir(working).removeRecursively();
        return false;
    }
    BackupGenerations::prune(backupFolder, kind, BackupGenerations::keepCount());
    if (made)
        *made = Paths::withSlash(finished);
    return true;
}

bool backUp(Database &db, const QString &backupFolder, BackupGenerations::Kind kind, QString *made,
            QStringList *copied, QString *error)
{
    if (!db.isOpen())
        return fail(error, QStringLiteral("The database is not open"));
    QStringList names;
    const QString database = db.filePath();
    const QString dataFolder = db.folder();
    const auto write = [&](const QString &working, QString *why) {
        // The server's connection belongs to this thread, and the server has no data folder
        // whose other files would go with it.
        if (!db.isServer())
            return runAside([&] { return writeFiles(database, dataFolder, working, &names, why); });
        if (!BackupFile::copyFromServer(db, QDir(working).filePath(Database::fileName()), why))
            return false;
        names << Database::fileName();
        return true;
    };
    if (!newGeneration(backupFolder, kind, write, made, error))
        return false;
    // The live file alone holds what the backup holds, should the program end without closing.
    if (db.transactionDepth() == 0)
        db.checkpoint();
    if (copied)
        *copied = names;
    return true;
}

qint64 contractsAtRisk(Database &db, const QString &backupFolder)
{
    if (BackupFile::contracts(db) != 0)
        return 0;
    qint64 fullest = 0;
    for (const BackupGenerations::Generation &generation : BackupGenerations::list(backupFolder))
        if (generation.readable)
            fullest = std::max(fullest, generation.contracts);
    return fullest;
}

Result backUpTo(Database &db, const QString &backupFolder, Occasion occasion, QString *made, QStringList *copied,
                QString *message, const std::function<void()> &copying)
{
    const FolderState state = prepareFolder(backupFolder, db.folder());
    if (state != FolderState::Ready) {
        fail(message, folderMessage(state, backupFolder, occasion == Occasion::AtExit));
        return Result::Failed;
    }
    if (const qint64 atRisk = contractsAtRisk(db, backupFolder); atRisk > 0) {
        if (occasion != Occasion::Dialog) {
            fail(message, QStringLiteral("지금 자료에는 계약서가 한 건도 없어 자료보관(BACKUP)을 하지 않았읍니다.\n"
                                         "보관된 자료(계약서 %1건)는 그대로 두었읍니다.\n보관폴더 : %2")
                              .arg(contractsText(atRisk), backupFolder));
            return Result::Failed;
        }
        const QString question = QStringLiteral("지금 자료에는 계약서가 한 건도 없읍니다.\n"
                                                "보관된 자료에는 계약서가 %1건 있읍니다.\n\n"
                                                "계약서가 없는 지금 자료를 보관하시겠습니까???")
                                     .arg(contractsText(atRisk));
        if (ui().askYesNo(question, QString::fromLatin1(DefaultCaption), Ui::DefaultNo) != Ui::Yes)
            return Result::Declined;
    }
    if (copying)
        copying();
    QString reason;
    if (backUp(db, backupFolder, BackupGenerations::Kind::Backup, made, copied, &reason))
        return Result::Done;
    fail(message, failureText(db, backupFolder, reason));
    return Result::Failed;
}

QString failureText(Database &db, const QString &backupFolder, const QString &reason)
{
    // A drive without room for another copy of the office is named as the cause; the engine's
    // or the system's own words follow for whoever looks further.
    const qint64 needed = std::max<qint64>(1, db.sizeOnDisk());
    const bool saidFull = reason.contains(QLatin1String("full"), Qt::CaseInsensitive)
                          || reason.contains(QLatin1String("No space"), Qt::CaseInsensitive);
    QString cause = NoRoomText(backupFolder, needed);
    if (cause.isEmpty() && saidFull)
        cause = QStringLiteral("보관폴더의 드라이브에 빈 자리가 없습니다.\n필요 없는 파일을 지우거나 다른 드라이브를 고른 뒤 다시 "
                               "하십시오.");
    if (cause.isEmpty())
        cause = QStringLiteral("보관폴더에 자료를 쓰지 못했습니다.\n보관폴더가 있는 드라이브가 연결되어 있는지, 그 폴더에 쓸 수 "
                               "있는지 확인한 뒤 다시 보관하십시오.");
    QString text = QStringLiteral("자료 보관시 Error가발생되었습니다.\n") + cause + QStringLiteral("\n보관폴더 : ")
                   + QDir::toNativeSeparators(backupFolder);
    if (!reason.isEmpty())
        text += QStringLiteral("\n(%1)").arg(reason);
    return text;
}

QString lastBackupText(const QDateTime &bkDate, const QDateTime &bkTime)
{
    const QDate day = bkDate.date();
    if (!day.isValid() || day == QDate(1899, 12, 30))
        return QStringLiteral("자료보관을 한번도 하지않았음.!!!");
    return BackupGenerations::momentText(QDateTime(day, bkTime.time()));
}

bool recordBackup(DataTable &info, const QDateTime &moment)
{
    if (!info.isOpen() || !info.edit())
        return false;
    // BkDate keeps the day, BkTime the time of that day, as the label reads them.
    if (!info.setValue(QStringLiteral("BkDate"), QDateTime(moment.date(), QTime(0, 0)))
        || !info.setValue(QStringLiteral("BkTime"), moment) || !info.post()) {
        info.cancel();
        return false;
    }
    return true;
}

}
