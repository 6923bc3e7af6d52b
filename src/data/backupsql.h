// The statements of the backup, the restore and the index rebuild. Table and column names come
// only from the schema description; files and values are bound parameters. SQLite's own: the
// online copy (VACUUM INTO), ATTACH, the integrity check and REINDEX.
#pragma once
#include <QString>
#include <QStringList>

namespace BackupSql {
// The schema name a backup file is attached under.
inline constexpr auto AttachedName = "backupfile";

// A consistent copy of the whole database into a new file; ? = file path.
QString vacuumInto();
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

// Replacing the live rows of a table by the attached file's: every row, or the rows of one
// ContName (? = the code) where `byContName`.
QString deleteLiveRows(const QString &table, bool byContName);
QString copyAttachedRows(const QString &table, const QStringList &columns, bool byContName);
}
