// The database file of a backup, handled at SQLite's own level: the page copy of the live file
// into a new one, and reading a kept backup file as it lies, without ever writing to it or
// beside it. These work on connections of their own, so they may run on any thread.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class Database;

namespace BackupFile {

// Copies the database file `source` into the new file `target` with SQLite's online backup:
// every page in one read of a single committed state, so the copy is consistent while the
// program or the diary keeps writing. The copy is then checked (quick check) as the file alone
// holds it. False with the reason in *error; nothing is left at `target` then.
bool copy(const QString &source, const QString &target, QString *error);

// Copies the office's data on the server `source` into the new data file `target` (named
// Database::fileName()), made from the schema: every table in one read-only snapshot, the row
// counts of both compared, then settled and checked as copy() does. The same single file a
// backup of a data file is. Runs on the caller's thread (the server connection is bound to it).
// `progress` (when given) is told each table's rows copied so far, every few thousand rows and
// when the table is done. A read cut off half-way (the server gone) fails, naming the table and
// the rows read, never as a server that has fewer rows.
using TableProgress = std::function<void(const QString &table, qint64 rows)>;
bool copyFromServer(Database &source, const QString &target, QString *error, const TableProgress &progress = {});

// What a backup file holds, read as an unchanging file: opened read-only, without locks, and
// with any log file lying beside it ignored, so reading never changes the file or its folder.
struct Summary
{
    bool readable = false;
    qint64 contracts = 0;  // rows of the contract tables the file has
};
Summary summarize(const QString &file);

// The contracts of the open database: rows of every numbered table; -1 when they cannot be
// counted.
qint64 contracts(Database &db);

// The tables whose rows are the office's contracts (every numbered table).
QStringList contractTables();

}
