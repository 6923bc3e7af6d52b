// The migrations of the database file, in order. Migration 1 makes a new data folder: every
// table and order of the schema, and the one settings row with the office's defaults.
#include "data/migrations.h"

#include "data/database.h"
#include "data/schema.h"
#include "data/sqltext.h"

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
    return db.exec(Sql::insertRow(*Schema::table(QStringLiteral("info")), defaults.keys()), defaults.values());
}

bool createSchema(Database &db)
{
    for (const TableDef &table : Schema::tables()) {
        if (!db.exec(Sql::createTable(table)))
            return false;
        for (const QString &index : Sql::createIndexes(table))
            if (!db.exec(index))
                return false;
    }
    return insertInfoDefaults(db);
}

// Migration n is migrations()[n - 1].
const QList<std::function<bool(Database &)>> &migrations()
{
    static const QList<std::function<bool(Database &)>> all{createSchema};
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
    int current = db.scalar(Sql::userVersion(), {}, &ok).toInt();
    if (!ok)
        return false;
    const int target = migrations().size();
    if (current > target) {
        db.setError(QStringLiteral("%1 was written by a newer version of the program (schema %2, this program knows %3)")
                        .arg(db.filePath())
                        .arg(current)
                        .arg(target));
        return false;
    }
    while (current < target) {
        Transaction transaction(db);
        if (!transaction.isOpen())
            return false;
        // Another program (the diary) may have migrated the file while we waited for the lock.
        current = db.scalar(Sql::userVersion(), {}, &ok).toInt();
        if (!ok)
            return false;
        if (current >= target)
            break;
        if (!migrations()[current](db) || !db.exec(Sql::setUserVersion(current + 1)) || !transaction.commit())
            return false;
        ++current;
    }
    return true;
}

}  // namespace Migrations
