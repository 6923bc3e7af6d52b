// Backing the data folder up: the database through SQLite's own online copy (a consistent
// picture even while the program or the diary writes), written to a temporary file that is
// checked and then renamed into place, and every other file of the data folder beside it.
#pragma once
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

// Copies the open database and the other files of its folder into the backup folder, which
// must be ready. `copied` receives the names written; `step` runs between files (the dialog
// keeps its animation turning). False with the reason in *error when anything failed; a
// database copy that failed leaves the previous backup file as it was.
bool backUp(Database &db, const QString &backupFolder, QStringList *copied, QString *error,
            const std::function<void()> &step = {});

// The folder check and the copy in one, as every caller needs them: false with the message.
bool backUpTo(Database &db, const QString &backupFolder, bool atExit, QStringList *copied, QString *message,
              const std::function<void()> &step = {});

// The last-backup label: "자료보관을 한번도 하지않았음.!!!" when never, else "2001년3월9일 14시5분7초".
QString lastBackupText(const QDateTime &bkDate, const QDateTime &bkTime);
// Writes the moment to info's BkDate and BkTime and posts it.
bool recordBackup(DataTable &info, const QDateTime &moment);

// The database file's own names, which are never copied as plain files.
bool isDatabaseFile(const QString &fileName);
}
