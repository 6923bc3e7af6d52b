// Backing the data folder up: a new generation in the backup folder (see backupgenerations.h)
// holding the database, copied page by page in one consistent picture even while the program
// or the diary writes, checked, and every other file of the data folder beside it.
#pragma once
#include "settings/backupgenerations.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class Database;
class DataTable;

namespace DataBackup {

enum class FolderState { Ready, InsideDataFolder, CannotCreate };

// Makes the backup folder ready: refuses the data folder itself and any folder inside it (a
// backup there would be copied into itself and lost with the data), then creates it with all
// its missing parents.
FolderState prepareFolder(const QString &backupFolder, const QString &dataFolder);

// True when the folder is the data folder or lies inside it (existing or not).
bool isInsideDataFolder(const QString &folder, const QString &dataFolder);

// The message for a folder that is not Ready; `atExit` gives the exit wording of old.
QString folderMessage(FolderState state, const QString &folder, bool atExit = false);

// Where a backup is asked for: in the dialog a person can be asked; at exit and on the command
// line nobody can.
enum class Occasion { Dialog, AtExit, CommandLine };

// Makes a new generation of the kind in the backup folder, which must be ready: `write` fills its
// working folder (held by a WorkFolderLock meanwhile), and only when it succeeded does the
// generation take its name; then the oldest generations of its kind beyond the number kept are
// removed. `made` receives the new folder. False with the reason in *error; nothing is left.
bool newGeneration(const QString &backupFolder, BackupGenerations::Kind kind,
                   const std::function<bool(const QString &working, QString *error)> &write, QString *made,
                   QString *error);

// Writes a new generation of the kind into the backup folder, which must be ready: the database
// by SQLite's page copy (checked), then every other file of the data folder. The generation's
// folder takes its name only once it is complete; then the oldest generations of its kind
// beyond the number kept are removed and the live database is checkpointed. The copying runs on
// a thread of its own while the caller's events turn (without user input), so windows stay
// drawn. `made` receives the new folder, `copied` the names written. False with the reason in
// *error; the generations already there are left as they were.
bool backUp(Database &db, const QString &backupFolder, BackupGenerations::Kind kind, QString *made,
            QStringList *copied, QString *error);

// When the open office holds no contract: the contracts of the fullest backup kept in the
// folder (a backup of the empty office beside it needs a person's yes). Otherwise 0.
qint64 contractsAtRisk(Database &db, const QString &backupFolder);

enum class Result { Done, Declined, Failed };
// The backup as the dialog, the exit and the command line ask for it: the folder check, the
// empty-office check (a question in the dialog, a refusal elsewhere) and the backup. Failed
// with the message to show; Declined when the person said no. `copying` runs when the copy
// begins (the dialog starts its animation).
Result backUpTo(Database &db, const QString &backupFolder, Occasion occasion, QString *made, QStringList *copied,
                QString *message, const std::function<void()> &copying = {});

// What a failed backup says: "자료 보관시 Error가발생되었습니다.", then the cause in Korean (a full
// drive named as such) and what to do, the backup folder, and the reason in parentheses.
QString failureText(Database &db, const QString &backupFolder, const QString &reason);

// The last-backup label: "자료보관을 한번도 하지않았음.!!!" when never, else "2001년3월9일 14시5분7초".
QString lastBackupText(const QDateTime &bkDate, const QDateTime &bkTime);
// Writes the moment to info's BkDate and BkTime and posts it.
bool recordBackup(DataTable &info, const QDateTime &moment);

// The database file's own names, which are never copied as plain files.
bool isDatabaseFile(const QString &fileName);
}
