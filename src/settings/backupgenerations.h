// The backups kept in the backup folder. Each backup is a folder of its own beside the earlier
// ones, named by the moment it was taken ("2026-12-13_05-44-51"; a second one within the same
// second gets "-2"), holding davivedo.db and the other files of the data folder. The copy of the
// office made just before a restore is named the same with "_복구전" and is counted apart, so
// restores never push real backups out. The last N of each kind are kept (registry.ini,
// BackUpKeep, default 10). A davivedo.db lying in the backup folder itself was written by an
// earlier version of the program: it is listed and restored like the others, and never removed.
#pragma once
#include <QDateTime>
#include <QList>
#include <QString>

namespace BackupGenerations {

enum class Kind { Backup, BeforeRestore, Earlier };

struct Generation
{
    QString folder;  // the folder holding davivedo.db, ending in "/"
    QDateTime taken;
    Kind kind = Kind::Backup;
    int sequence = 1;  // the n-th backup within the same second
    bool readable = false;
    qint64 contracts = 0;
    QString file() const;
};

inline constexpr int DefaultKeep = 10;
// The number of backups of each kind kept (BackUpKeep of the registry; 10 when unset).
int keepCount();
void setKeepCount(int count);

// The name a generation taken now gets in the folder, not yet used there.
QString newName(const QString &backupFolder, const QDateTime &moment, Kind kind);
// The working name of a generation while it is written (the writer holds its WorkFolderLock);
// never listed, and removed when left behind by a backup that was cut off.
QString unfinishedName(const QString &name);

// The generations of the folder, newest first. `withContents` reads what each holds and lists
// only those whose database is there and opens (the ones a restore can use); without it every
// folder named as a generation is listed (the ones pruning counts).
QList<Generation> list(const QString &backupFolder, bool withContents = true);
// The row of a list (newest first) a restore offers first: the newest backup, a copy kept
// before a restore only when nothing else is there (0 for an empty list).
int offeredFirst(const QList<Generation> &generations);
// Removes the oldest generations of the kind beyond `keep` (each renamed out of the list before
// its files go), and the leftovers below; answers the folders removed. Nothing else in the
// folder is touched.
QStringList prune(const QString &backupFolder, Kind kind, int keep);
// Removes what cut-off runs left in the backup folder: unfinished generations no running
// backup holds, and generations caught half-way through their removal.
QStringList removeLeftovers(const QString &backupFolder);

// "2001년3월9일 14시5분7초", as the backup dialog shows a moment.
QString momentText(const QDateTime &moment);
// What the restore list says of a generation's kind.
QString kindText(Kind kind);
}
