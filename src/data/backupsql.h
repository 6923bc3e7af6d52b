// The statements of the backup, the restore and the index rebuild. Table and column names come
// only from the schema description; files and values are bound parameters. SQLite's own: ATTACH,
// the checks, the checkpoint, the journal mode and REINDEX (the page copy itself is SQLite's
// online backup interface, see backupfile.h).
#pragma once
#include <QString>
#include <QStringList>

namespace BackupSql {
// The schema name a backup file is attached under.
inline constexpr auto AttachedName = "backupfile";

// ? = file path.
QString attach();
QString detach();
// The attached file's integrity: one row "ok" when sound, else the faults.
QString attachedIntegrityCheck();
// ? = table name; answers the number of tables of that name in the attached file.
QString attachedTableExists();
// ? = table name; the attached table's column names.
QString attachedColumns();
// The live file's integrity and its indexes built again.
QString integrityCheck();
QString reindex();
// The quicker check a fresh copy gets (one row "ok" when sound).
QString quickCheck();
// Every page of the log written into the database file and the log emptied, so that the file
// alone holds all committed rows.
QString checkpoint();
// A new copy written without a journal and without waiting for the disk at each write (it is
// thrown away whole when anything fails, and written out once at the end).
QString noJournal();
QString noSync();
QString smallCache();
// A copy left in rollback-journal mode needs no log file beside it to be read.
QString rollbackJournal();
// The file read through memory mapping (a check reads every page once).
QString mapFile();
// The tables of a file, and the rows of one of them.
QString tableNames();
QString countRows(const QString &table);

// Replacing the live rows of a table by the attached file's: every row, or the rows of one
// ContName (? = the code) where `byContName`.
QString deleteLiveRows(const QString &table, bool byContName);
QString copyAttachedRows(const QString &table, const QStringList &columns, bool byContName);

// Copying a data file's rows into the office server, the same texts read on both sides (the
// server's through Sql::forServer):
// a page of rows in row-id order, the row id first (? = the ContName code where `byContName`,
// then the row id the page starts after).
QString pageOfRows(const QString &table, const QStringList &columns, bool byContName, int rows);
// Every row of the table, or those of one ContName (? = the code).
QString deleteRows(const QString &table, bool byContName);
// `rows` rows of values at once.
QString insertRows(const QString &table, const QStringList &columns, int rows);
// Binds one value to a column of the table as a write would, writing nothing: a value the
// column cannot take fails as its insert would.
QString fitsColumn(const QString &table, const QString &column);
// The server's own: every table of the database's schema (the version table too); the number
// the server gives a new row of a table without Recno set past the copied rows (? = the quoted
// table name).
QString serverTableCount();
QString continueRowIds(const QString &table);
}
