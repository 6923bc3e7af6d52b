// Restoring groups of tables from the backup folder's database file. Each item of the restore
// list is a group of tables; a group's live rows are replaced by the backup's in one
// transaction, so a group comes back whole or not at all. The shared detail tables (Nconf,
// confirmX) are restored only for the rows of the item's own family, so restoring one family
// never rolls back another's checklists; a restore of everything takes every table whole.
#pragma once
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
    bool started = false;       // false: nothing was checked, or the backup was refused
    bool clean = false;         // every group came back
    QStringList restoredTables; // tables whose live rows were replaced
};

// Restores the checked items (captions) in list order, or every item when `everything`, from
// the database file of `backupFolder` into the module's database. Messages go through ui();
// `progress` receives each progress text as its group is committed. Open tables of the module
// that show restored tables are opened again afterwards.
Outcome run(TDM &module, const QString &backupFolder, const QStringList &checked, bool everything,
            const std::function<void(const QString &)> &progress = {});

}
