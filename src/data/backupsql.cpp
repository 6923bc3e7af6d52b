#include "data/backupsql.h"

#include "data/sqltext.h"

namespace BackupSql {

static QString attached() { return Sql::quoted(QString::fromLatin1(AttachedName)); }

QString attach() { return QStringLiteral("ATTACH DATABASE ? AS %1").arg(attached()); }
QString detach() { return QStringLiteral("DETACH DATABASE %1").arg(attached()); }
QString attachedIntegrityCheck() { return QStringLiteral("PRAGMA %1.integrity_check").arg(attached()); }

QString attachedTableExists()
{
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
QString checkpoint() { return QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"); }
QString noJournal() { return QStringLiteral("PRAGMA journal_mode=OFF"); }
QString noSync() { return QStringLiteral("PRAGMA synchronous=OFF"); }
QString smallCache() { return QStringLiteral("PRAGMA cache_size=16"); }
QString rollbackJournal() { return QStringLiteral("PRAGMA journal_mode=DELETE"); }
QString mapFile() { return QStringLiteral("PRAGMA mmap_size=1073741824"); }
QString tableNames() { return QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"); }
QString countRows(const QString &table) { return QStringLiteral("SELECT count(*) FROM %1").arg(Sql::quoted(table)); }

QString deleteLiveRows(const QString &table, bool byContName)
{
    QString text = QStringLiteral("DELETE FROM main.%1").arg(Sql::quoted(table));
    if (byContName)
        text += QStringLiteral(" WHERE \"ContName\" = ?");
    return text;
}

QString copyAttachedRows(const QString &table, const QStringList &columns, bool byContName)
{
    QStringList quotedColumns;
    for (const QString &column : columns)
        quotedColumns << Sql::quoted(column);
    const QString list = quotedColumns.join(QStringLiteral(", "));
    QString text = QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM %3.%1")
                       .arg(Sql::quoted(table), list, attached());
    if (byContName)
        text += QStringLiteral(" WHERE \"ContName\" = ?");
    return text;
}

}
