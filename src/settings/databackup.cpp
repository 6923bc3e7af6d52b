#include "settings/databackup.h"

#include "common/filecopy.h"
#include "common/paths.h"
#include "data/backupsql.h"
#include "data/database.h"
#include "data/datatable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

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

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), code);
    if (code)
        return fail(error, QStringLiteral("%1: %2").arg(to, QString::fromLocal8Bit(code.message().c_str())));
    return true;
}

// The online copy of the database into `target`: a temporary file first, checked by opening
// it and running the integrity check, then renamed over the old backup.
bool copyDatabase(Database &db, const QString &target, QString *error)
{
    if (db.transactionDepth() > 0)
        return fail(error, QStringLiteral("A transaction is open; the database cannot be copied now"));
    const QString partial = target + partialSuffix();
    QFile::remove(partial);
    if (!db.exec(BackupSql::vacuumInto(), {partial})) {
        QFile::remove(partial);
        return fail(error, db.errorText());
    }
    bool checked = db.exec(BackupSql::attach(), {partial});
    if (checked) {
        bool ok = false;
        const QString verdict = db.scalar(BackupSql::attachedIntegrityCheck(), {}, &ok).toString();
        checked = ok && verdict == QLatin1String("ok");
        const QString reason = ok ? verdict : db.errorText();
        db.exec(BackupSql::detach());
        if (!checked)
            db.setError(QStringLiteral("The copy of the database does not pass its check: %1").arg(reason));
    }
    if (!checked) {
        QFile::remove(partial);
        return fail(error, db.errorText());
    }
    // A log left beside an older copy would be replayed into the new one when it is opened.
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    if (!replaceFile(partial, target, error)) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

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

bool backUp(Database &db, const QString &backupFolder, QStringList *copied, QString *error,
            const std::function<void()> &step)
{
    if (!db.isOpen())
        return fail(error, QStringLiteral("The database is not open"));
    const QDir into(backupFolder);
    if (!into.exists())
        return fail(error, QStringLiteral("%1: the folder does not exist").arg(backupFolder));

    if (step)
        step();
    if (!copyDatabase(db, into.filePath(Database::fileName()), error))
        return false;
    if (copied)
        *copied << Database::fileName();

    bool allCopied = true;
    QStringList failed;
    const QDir data(db.folder());
    const QStringList files = data.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : files) {
        if (isDatabaseFile(name))
            continue;
        if (step)
            step();
        if (CopyFiles(data.filePath(name), into.absolutePath())) {
            if (copied)
                *copied << name;
        } else {
            allCopied = false;
            failed << name;
        }
    }
    if (!allCopied)
        return fail(error, QStringLiteral("Not copied: %1").arg(failed.join(QStringLiteral(", "))));
    return true;
}

bool backUpTo(Database &db, const QString &backupFolder, bool atExit, QStringList *copied, QString *message,
              const std::function<void()> &step)
{
    const FolderState state = prepareFolder(backupFolder, db.folder());
    if (state != FolderState::Ready)
        return fail(message, folderMessage(state, backupFolder, atExit));
    QString reason;
    if (backUp(db, backupFolder, copied, &reason, step))
        return true;
    return fail(message, QStringLiteral("자료 보관시 Error가발생되었습니다."));
}

QString lastBackupText(const QDateTime &bkDate, const QDateTime &bkTime)
{
    const QDate day = bkDate.date();
    if (!day.isValid() || day == QDate(1899, 12, 30))
        return QStringLiteral("자료보관을 한번도 하지않았음.!!!");
    const QTime time = bkTime.time();
    return QStringLiteral("%1년%2월%3일 %4시%5분%6초")
        .arg(day.year()).arg(day.month()).arg(day.day())
        .arg(time.hour()).arg(time.minute()).arg(time.second());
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
