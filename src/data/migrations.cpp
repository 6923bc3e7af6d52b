// The migrations of the database file, in order. Migration 1 makes a new data folder: every
// table and order of the schema, and the one settings row with the office's defaults.
// Migration 2 gives an office on the server its change counters (the file needs none).
// Migration 3 gives the settings row of an older office the fee settings of the office.
#include "data/migrations.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/sqltext.h"

#include <QSqlQuery>

#include <functional>

namespace {

bool insertInfoDefaults(Database &db)
{
    bool ok = false;
    const int rows = db.scalar(Sql::countAll(QStringLiteral("info")), {}, &ok).toInt();
    if (!ok)
        return false;
    if (rows > 0)
        return true;
    const QVariantMap defaults = Migrations::infoDefaults();
    return db.insert(Sql::insertRow(*Schema::table(QStringLiteral("info")), defaults.keys(), db.dialect()), defaults.values());
}

bool createSchema(Database &db)
{
    for (const TableDef &table : Schema::tables()) {
        if (!db.exec(Sql::createTable(table, db.dialect())))
            return false;
        for (const QString &index : Sql::createIndexes(table, db.dialect()))
            if (!db.exec(index))
                return false;
    }
    return insertInfoDefaults(db);
}

// Every table of the server counts the statements that write it, so an open list can tell
// cheaply whether another desk changed its rows. A table added by a later migration needs
// its trigger there too.
bool countChanges(Database &db)
{
    if (db.dialect() != SqlDialect::PostgreSQL)
        return true;  // SQLite's data_version tells it on the file
    for (const QString &statement : Sql::createChangeCounters())
        if (!db.exec(statement))
            return false;
    for (const TableDef &table : Schema::tables())
        if (!db.exec(Sql::countChanges(table)))
            return false;
    return true;
}

// The office's tax type and posted rate, which the fee calculator reads and writes, in the
// settings row (a new office has them from migration 1 already). Left empty: the calculator
// starts from what the desk chose before they were the office's.
bool addFeeSettings(Database &db)
{
    const TableDef &info = *Schema::table(QStringLiteral("info"));
    QSqlQuery q;
    const SqlStatement list = Sql::tableColumns(info.name, db.dialect());
    if (!db.exec(list.text, list.values, &q))
        return false;
    QStringList present;
    while (q.next())
        present << q.value(1).toString().toLower();  // position, name, ...
    const QString added[] = {QStringLiteral("Taxtype"), QStringLiteral("Postedrate")};
    for (const QString &field : added)
        if (!present.contains(field.toLower()) && !db.exec(Sql::addColumn(info, field, db.dialect())))
            return false;
    return true;
}

// Migration n is migrations()[n - 1].
const QList<std::function<bool(Database &)>> &migrations()
{
    static const QList<std::function<bool(Database &)>> all{createSchema, countChanges, addFeeSettings};
    return all;
}

}  // namespace

namespace Migrations {

QVariantMap infoDefaults()
{
    const QString font = QStringLiteral("바탕체");
    const QString black = QStringLiteral("clBlack");
    return {
        {QStringLiteral("Brokername"), QString()}, {QStringLiteral("Permnum"), QString()},
        {QStringLiteral("Brokerfirm"), QString()}, {QStringLiteral("Brokertel"), QString()},
        {QStringLiteral("Brokeraddr"), QString()}, {QStringLiteral("Url"), QString()},
        {QStringLiteral("Email"), QString()},      {QStringLiteral("Title"), QString()},
        {QStringLiteral("Logo"), 0},               {QStringLiteral("LogoText"), QString()},
        {QStringLiteral("password"), QString()},   {QStringLiteral("version"), QStringLiteral("2.65")},
        {QStringLiteral("moneydisp"), QStringLiteral("1")}, {QStringLiteral("won"), QStringLiteral("1")},
        {QStringLiteral("nconf"), 1},              {QStringLiteral("arrival"), 3},
        {QStringLiteral("autobackup"), 1},         {QStringLiteral("ffont"), font},
        {QStringLiteral("fcolor"), black},         {QStringLiteral("bkfont"), font},
        {QStringLiteral("bkcolor"), black},        {QStringLiteral("pcolor"), 0},
        {QStringLiteral("fontsize"), 1},           {QStringLiteral("space"), 2},
        {QStringLiteral("contframe"), 1},          {QStringLiteral("memoload"), 0},
        {QStringLiteral("msgdisp"), 1},            {QStringLiteral("spctocon"), 0},
        {QStringLiteral("sheetpop"), 1},           {QStringLiteral("autoprint"), 0},
        {QStringLiteral("contnum"), 2},            {QStringLiteral("receiptnum"), 2},
        {QStringLiteral("confirmnum"), 2},         {QStringLiteral("Check"), 1},
        {QStringLiteral("top"), 17},               {QStringLiteral("bottom"), 15},
        {QStringLiteral("left"), 12},              {QStringLiteral("right"), 10},
    };
}

int latestVersion() { return int(migrations().size()); }

bool run(Database &db)
{
    bool ok = false;
    if (db.dialect() == SqlDialect::PostgreSQL && !db.exec(Sql::createVersionTable()))
        return false;
    int current = db.scalar(Sql::userVersion(db.dialect()), {}, &ok).toInt();
    if (!ok)
        return false;
    const int target = migrations().size();
    if (current > target) {
        db.setError(QStringLiteral("%1 was written by a newer version of the program (schema %2, this program knows %3)")
                        .arg(db.placeName())
                        .arg(current)
                        .arg(target));
        return false;
    }
    while (current < target) {
        Transaction transaction(db);
        if (!transaction.isOpen())
            return false;
        // Another program (the diary, another desk) may have migrated the data while we waited
        // for the lock; the server has no file lock, so its migrations take one of their own.
        if (db.dialect() == SqlDialect::PostgreSQL) {
            db.scalar(Sql::lockNumbering(), {Sql::MigrationLockKey}, &ok);
            if (!ok)
                return false;
        }
        current = db.scalar(Sql::userVersion(db.dialect()), {}, &ok).toInt();
        if (!ok)
            return false;
        if (current >= target)
            break;
        if (!migrations()[current](db) || !db.exec(Sql::setUserVersion(current + 1, db.dialect())) || !transaction.commit())
            return false;
        ++current;
    }
    return true;
}

}  // namespace Migrations
