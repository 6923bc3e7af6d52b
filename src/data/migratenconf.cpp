// The checklist table conversion; see migratenconf.h.
#include "data/migratenconf.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/sqltext.h"

#include <QLocale>
#include <QSqlQuery>

namespace {
// Appends the second column of each row of the dialect's column listing, which is the name, to
// *columns. Returns false when the listing fails, leaving the database's error for the caller.
bool columnsOf(Database &db, const QString &table, QStringList *columns)
{
    QSqlQuery q;
    const SqlStatement list = Sql::tableColumns(table, db.dialect());
    if (!db.exec(list.text, list.values, &q))
        return false;
    while (q.next())
        *columns << q.value(1).toString();  // position, name, ...
    return true;
}
}  // namespace

namespace NconfMigration {

bool versionNumber(const QString &text, double *number, QString *error)
{
    bool ok = false;
    *number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        *error = QStringLiteral("'%1' is not a valid floating point value").arg(text);
    return ok;
}

Result MigrateNconf(Database &db, double version, QString *error)
{
    if (version >= 2.5)
        return NotNeeded;
    const QString waiting = QString::fromLatin1(WaitingTable);
    bool ok = false;
    const bool present = db.scalar(Sql::tableExists(db.dialect()), {waiting}, &ok).toInt() > 0;
    if (!ok) {
        *error = db.errorText();
        return Failed;
    }
    if (!present)
        return NotNeeded;

    const TableDef &nconf = *Schema::table(QStringLiteral("Nconf"));
    Transaction transaction(db);
    QStringList oldColumns, newColumns;
    // Each step runs only when the one before it succeeded, so a failure anywhere leaves the
    // transaction uncommitted. Only as many columns as both tables share are paired: with 12 old
    // and 14 new columns, the first 12 of each are copied by position and the last 2 new ones are
    // left out of the copy.
    const bool done = transaction.isOpen()
        && columnsOf(db, nconf.name, &oldColumns) && columnsOf(db, waiting, &newColumns)
        && db.exec(Sql::copyRowsByPosition(nconf.name, oldColumns.mid(0, newColumns.size()), waiting,
                                           newColumns.mid(0, oldColumns.size())))
        && db.exec(Sql::dropTable(nconf.name))
        && db.exec(Sql::renameTable(waiting, nconf.name))
        && [&] {
               // The indexes are made again after the rename, because dropping the old Nconf also
               // removed its indexes.
               for (const QString &index : Sql::createIndexes(nconf, db.dialect()))
                   if (!db.exec(index))
                       return false;
               return true;
           }()
        && db.exec(Sql::setInfoVersion(), {QString::fromLatin1(ConvertedVersion)})
        && transaction.commit();
    if (!done) {
        *error = db.errorText();
        return Failed;
    }
    return Converted;
}

}  // namespace NconfMigration
