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
#include <functional>

class TDM;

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

// The question asked before a restore, naming the backup.
QString question(const BackupGenerations::Generation &from);

}
