// Restoring groups of tables from a backup generation chosen in the backup folder. The chosen
// backup file is only read: a private copy of the file alone (never a log file lying beside
// it) is checked and read. Before anything live is touched the person is asked, naming the
// backup, and the office as it is now is kept as a generation of its own, so a wrong restore can
// be undone from the same list. Each item of the restore list is a group of tables; a group's
// live rows are replaced by the backup's in one transaction, so a group comes back whole or not
// at all. The shared detail tables (Nconf,
// confirmX) are restored only for the rows of the item's own family, so restoring one family
// never rolls back another's checklists; a restore of everything takes every table whole.
#pragma once
#include "settings/backupgenerations.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class TDM;
class WorkFolderLock;

namespace DataRestore {

// One table of a step: all its rows, or only the rows of the item's family code.
struct TableCopy
{
    QString table;
    bool familyRowsOnly = false;
};

// One reported copy: its tables, the progress text shown when it succeeded and the error text
// shown when it failed.
struct Step
{
    QString progress;
    QString error;
    QList<TableCopy> tables;
};

struct Item
{
    QString caption;
    QString familyCode;  // ContName of the family's rows in the shared detail tables
    QList<Step> steps;
};

// The twelve items, in the order of the list.
const QList<Item> &items();
// The captions in the order a restore of everything takes them.
const QStringList &fullOrder();

// The outcome of one click of "복구".
struct Outcome
{
    bool started = false;       // false: nothing was checked, the person said no, or the backup was refused
    bool clean = false;         // every group came back
    QStringList restoredTables; // tables whose live rows were replaced
    QString keptCopy;           // the generation that holds the office as it was before
};

// Restores the checked items (captions) in list order, or every item when `everything`, from
// the generation `from` into the module's database; the copy of the office before the restore
// goes into `backupFolder`. Messages and the question go through ui(); `progress` receives each
// progress text as its group is committed. Open tables of the module that show restored tables
// are opened again afterwards.
Outcome run(TDM &module, const QString &backupFolder, const BackupGenerations::Generation &from,
            const QStringList &checked, bool everything, const std::function<void(const QString &)> &progress = {});

// The private copy of the chosen backup file a restore reads: in a folder ".restore-…" of its
// own beside the data (held by a WorkFolderLock while the restore runs), removed with it.
class PrivateCopy
{
public:
    explicit PrivateCopy(const QString &beside);
    ~PrivateCopy();
    // Copies the backup file in; false when it could not be copied.
    bool take(const QString &backupFile) const;
    QString file() const;
    // Why take() failed: a full drive named as such, else the backup that could not be read.
    QString failureText(const QString &backupFile) const;

private:
    QTemporaryDir m_folder;
    QString m_beside;
    std::unique_ptr<WorkFolderLock> m_lock;
};

// Removes the private copies that restores cut off (killed, power lost) left beside the data
// folder's file or in the temporary folder; answers the folders removed.
QStringList removeLeftovers(const QString &dataFolder);

// The question asked before a restore, naming the backup; `wholeFile`: the data file itself is
// put back (at a start that could not open it), else the chosen groups.
QString question(const BackupGenerations::Generation &from, bool wholeFile = false);

// At a start on a data file that is missing, emptied or damaged: after the question, the chosen
// backup's database becomes the data folder's file. The backup is first copied privately and
// checked; whatever the data folder holds of the office now (the file and its log, even
// damaged) is kept as a generation "복구 전 자료" first, which the message at the end names.
// False, with the reason said, when anything fails; the data folder is then as it was.
bool replaceOfficeFile(const QString &dataFolder, const QString &backupFolder, const BackupGenerations::Generation &from);

}
