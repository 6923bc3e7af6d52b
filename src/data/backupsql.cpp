/*
 * Builds the statement texts of the backup, the restore and the server copy as plain strings for
 * the caller to prepare and bind. Table and column names go through Sql::quoted and are spliced
 * into the text, while file paths, ContName codes and row ids stay as ? placeholders in the order
 * the header gives. Every attached-schema statement names its schema through attached() or
 * AttachedName, so it matches the name attach() creates, and detach() only makes sense after
 * attach() on the same connection.
 */
#include "data/backupsql.h"

#include "data/sqltext.h"

namespace BackupSql {

// Each column goes through Sql::quoted, and the results are joined with ", " in the given order.
// An empty list gives an empty string.
static QString columnList(const QStringList &columns)
{
    QStringList quotedColumns;
    for (const QString &column : columns)
        quotedColumns << Sql::quoted(column);
    return quotedColumns.join(QStringLiteral(", "));
}

static QString attached() { return Sql::quoted(QString::fromLatin1(AttachedName)); }

QString attach() { return QStringLiteral("ATTACH DATABASE ? AS %1").arg(attached()); }
QString detach() { return QStringLiteral("DETACH DATABASE %1").arg(attached()); }
QString attachedIntegrityCheck() { return QStringLiteral("PRAGMA %1.integrity_check").arg(attached()); }

QString attachedTableExists()
{
    // COLLATE NOCASE matches the name whatever its letter case, and a table that is absent counts
    // 0.
    return QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
        .arg(attached());
}

QString attachedColumns()
{
    return QStringLiteral("SELECT name FROM pragma_table_info(?, '%1')").arg(QString::fromLatin1(AttachedName));
}

QString integrityCheck() { return QStringLiteral("PRAGMA integrity_check"); }
QString reindex() { return QStringLiteral("REINDEX"); }
QString quickCheck() { return QStringLiteral("PRAGMA quick_check"); }
// TRUNCATE also cuts the log file to zero bytes once its pages are written back.
QString checkpoint() { return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"); }
QString noJournal() { return QStringLiteral("PRAGMA journal_mode=OFF"); }
QString noSync() { return QStringLiteral("PRAGMA synchronous=OFF"); }
QString smallCache() { return QStringLiteral("PRAGMA cache_size=16"); }
QString rollbackJournal() { return QStringLiteral("PRAGMA journal_mode=DELETE"); }
// Maps up to 1073741824 bytes (1 GiB) of the file.
QString mapFile() { return QStringLiteral("PRAGMA mmap_size=1073741824"); }
QString tableNames() { return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"); }
QString countRows(const QString &table) { return QStringLiteral("SELECT count(*) FROM %1").arg(Sql::quoted(table)); }

QString deleteLiveRows(const QString &table, bool byContName)
{
    // The main. qualifier keeps the delete on the live file even when the attached file has a
    // table of the same name.
    QString text = QStringLiteral("DELETE FROM main.%1").arg(Sql::quoted(table));
    if (byContName)
        text += QStringLiteral(" WHERE \"ContName\" = ?");
    return text;
}

QString copyAttachedRows(const QString &table, const QStringList &columns, bool byContName)
{
    // QString::arg replaces every occurrence of a marker. The same quoted column list therefore
    // fills both %2 places, which keeps the inserted and selected columns in one order.
    QString text = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                       .arg(Sql::quoted(table), columnList(columns), attached());
    if (byContName)
        text += QStringLiteral(" WHERE \"ContName\" = ?");
    return text;
}

QString pageOfRows(const QString &table, const QStringList &columns, bool byContName, int rows)
{
    // The ContName test is spliced in before the rowid test, so the code is bound first and the
    // row id second. The first arg call fills %1 to %3, and the later .arg(rows) fills the
    // remaining %4, so rows 500 ends the text with "LIMIT 500". The next page starts after the
    // largest rowid of the page before.
    return QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3rowid > ? ORDER BY rowid LIMIT %4")
        .arg(columnList(columns), Sql::quoted(table), byContName ? QStringLiteral("\"ContName\" = ? AND ") : QString())
        .arg(rows);
}

QString deleteRows(const QString &table, bool byContName)
{
    return QStringLiteral("DELETE FROM %1%2")
        .arg(Sql::quoted(table), byContName ? QStringLiteral(" WHERE \"ContName\" = ?") : QString());
}

QString insertRows(const QString &table, const QStringList &columns, int rows)
{
    QStringList marks;
    // With 3 columns and rows 2 this gives "VALUES (?, ?, ?), (?, ?, ?)", so the caller binds
    // columns.size() times rows values, one row after another.
    marks.fill(QStringLiteral("?"), columns.size());
    QStringList tuples;
    tuples.fill(QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')'), rows);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(Sql::quoted(table), columnList(columns), tuples.join(QStringLiteral(", ")));
}

QString fitsColumn(const QString &table, const QString &column)
{
    // The condition 1 = 0 matches no row, so nothing is updated.
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE 1 = 0").arg(Sql::quoted(table), Sql::quoted(column));
}

QString serverTableCount()
{
    // Reads PostgreSQL's information_schema and counts only the tables in the connection's current
    // schema.
    return QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()");
}

QString continueRowIds(const QString &table)
{
    // pg_get_serial_sequence wants the table name as text, hence the CAST of the bound parameter.
    // setval then moves the rowid column's sequence to the highest copied rowid. HAVING drops the
    // one aggregate row when the table is empty, so the query returns no row and leaves that
    // sequence unchanged.
    return QStringLiteral("SELECT setval(pg_get_serial_sequence(CAST(? AS text), 'rowid'), max(rowid)) FROM %1 "
                          "HAVING max(rowid) IS NOT NULL")
        .arg(Sql::quoted(table));
}

}
