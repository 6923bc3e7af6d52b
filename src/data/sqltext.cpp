// The SQL texts of the program. See sqltext.h for the rules they follow.
#include "data/sqltext.h"

#include <QHash>
#include <QRegularExpression>

namespace Sql {

QString quoted(const QString &identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// SQLite only.
QString walMode() { return QStringLiteral("PRAGMA journal_mode=WAL"); }
QString fullSync() { return QStringLiteral("PRAGMA synchronous=FULL"); }
QString busyTimeout(int milliseconds) { return QStringLiteral("PRAGMA busy_timeout=%1").arg(milliseconds); }
QString cacheSize(int kibibytes) { return QStringLiteral("PRAGMA cache_size=-%1").arg(kibibytes); }
QString dataVersion() { return QStringLiteral("PRAGMA data_version"); }

namespace {
bool onServer(Dialect dialect) { return dialect == Dialect::PostgreSQL; }
// The server's tables of this database (its current schema), the program's own bookkeeping
// (the schema version, the change counters) left out.
const QString ServerTables = QStringLiteral(
    "SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema() "
    "AND table_name NOT IN ('davivedo_schema', 'davivedo_changes')");
}  // namespace

QString userVersion(Dialect dialect)
{
    return onServer(dialect) ? QStringLiteral("SELECT coalesce(max(version), 0) FROM davivedo_schema")
                             : QStringLiteral("PRAGMA user_version");
}
QString tableCount(Dialect dialect)
{
    return onServer(dialect) ? ServerTables : QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
}
QString setUserVersion(int version, Dialect dialect)
{
    // The server keeps every version a migration reached; the highest is the schema's.
    return onServer(dialect) ? QStringLiteral("INSERT INTO davivedo_schema (version) VALUES (%1)").arg(version)
                             : QStringLiteral("PRAGMA user_version=%1").arg(version);
}
QString createVersionTable()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS davivedo_schema (version bigint NOT NULL)");
}

QStringList createChangeCounters()
{
    return {QStringLiteral("CREATE TABLE IF NOT EXISTS davivedo_changes "
                           "(table_name text COLLATE ucs_basic PRIMARY KEY, changes bigint NOT NULL)"),
            QStringLiteral("CREATE OR REPLACE FUNCTION davivedo_count_change() RETURNS trigger LANGUAGE plpgsql AS $body$ "
                           "BEGIN "
                           "INSERT INTO davivedo_changes AS c (table_name, changes) VALUES (TG_TABLE_NAME, 1) "
                           "ON CONFLICT (table_name) DO UPDATE SET changes = c.changes + 1; "
                           "RETURN NULL; "
                           "END $body$")};
}

QString countChanges(const TableDef &table)
{
    return QStringLiteral("CREATE OR REPLACE TRIGGER davivedo_count_change AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                          "ON %1 FOR EACH STATEMENT EXECUTE FUNCTION davivedo_count_change()")
        .arg(quoted(table.name.toLower()));
}

QString tableChanges()
{
    return QStringLiteral("SELECT coalesce(max(changes), 0) FROM davivedo_changes WHERE table_name = lower(CAST(? AS text))");
}

namespace {
QString spellForServer(const QString &sqliteText)
{
    static const QRegularExpression noCaseComparison(
        QStringLiteral(R"(("(?:[^"]|"")*") COLLATE NOCASE( (?:>=|<=|=|<|>) )\?)"));
    static const QRegularExpression noCaseColumn(QStringLiteral(R"(("(?:[^"]|"")*") COLLATE NOCASE)"));
    QString text = sqliteText;
    // NOCASE folds both sides of a comparison.
    // The value folds under the column's byte-wise rules too, not the database's default
    // (a UTF-8 locale there would fold letters beyond ASCII, É or full-width Ａ, and the two
    // sides would disagree).
    text.replace(noCaseComparison, QStringLiteral("lower(\\1)\\2lower(CAST(? AS text) COLLATE ucs_basic)"));
    text.replace(noCaseColumn, QStringLiteral("lower(\\1)"));
    text.replace(QStringLiteral("instr("), QStringLiteral("strpos("));
    text.replace(QStringLiteral("length(?)"), QStringLiteral("length(CAST(? AS text))"));
    // SQLite sorts NULL before every value; the server after, unless told.
    static const QRegularExpression ascending(QStringLiteral(R"( ASC\b)"));
    static const QRegularExpression descending(QStringLiteral(R"( DESC\b)"));
    text.replace(ascending, QStringLiteral(" ASC NULLS FIRST"));
    text.replace(descending, QStringLiteral(" DESC NULLS LAST"));
    // Names compare without case in SQLite, quoted or not; the server folds only unquoted
    // names (to lower case). Its tables and columns are made in lower case, and quoted names
    // are written so too, so a name means the same however a statement spells it.
    QChar quote;
    for (QChar &c : text) {
        if (quote.isNull() && (c == QLatin1Char('"') || c == QLatin1Char('\'')))
            quote = c;
        else if (c == quote)
            quote = QChar();
        else if (quote == QLatin1Char('"') && c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return text;
}
}  // namespace

QString forServer(const QString &sqliteText)
{
    // The same few texts come again and again (transactions, the table layer's writes): each is
    // spelled once per thread.
    thread_local QHash<QString, QString> spelled;
    if (const auto found = spelled.constFind(sqliteText); found != spelled.cend())
        return *found;
    if (spelled.size() >= 1024)
        spelled.clear();
    const QString text = spellForServer(sqliteText);
    spelled.insert(sqliteText, text);
    return text;
}

QString lockNumbering() { return QStringLiteral("SELECT pg_advisory_xact_lock(?)"); }

QString beginWithNumberingLock(const TableDef &table)
{
    // Two statements in one exchange, neither answering anything the caller reads (Qt's driver
    // gives only the first one's answer). The key is the program's own number, never outside
    // input.
    return QStringLiteral("BEGIN; SELECT pg_advisory_xact_lock(%1)").arg(numberingLockKey(table));
}

qint64 numberingLockKey(const TableDef &table)
{
    // A key that every desk computes alike from the table's name (FNV-1a), in a range of
    // its own so that it meets no other program's locks by chance.
    quint32 hash = 2166136261u;
    for (const char c : table.name.toLower().toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return (qint64(0x64617669) << 32) | hash;
}

QString beginImmediate(Dialect dialect)
{
    // The server has no file lock to take: numbering and edited rows take their own locks.
    return onServer(dialect) ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE");
}
QString commit() { return QStringLiteral("COMMIT"); }
QString rollback() { return QStringLiteral("ROLLBACK"); }
QString savepoint(int depth) { return QStringLiteral("SAVEPOINT sp%1").arg(depth); }
QString release(int depth) { return QStringLiteral("RELEASE sp%1").arg(depth); }
QString rollbackTo(int depth) { return QStringLiteral("ROLLBACK TO sp%1").arg(depth); }

namespace {
QString serverType(const FieldDef &field)
{
    const QString type = Schema::sqlType(field);
    if (type == QLatin1String("INTEGER"))
        return QStringLiteral("bigint");
    if (type == QLatin1String("REAL"))
        return QStringLiteral("double precision");
    return QStringLiteral("text COLLATE ucs_basic");  // by code point, as SQLite compares UTF-8
}
}  // namespace

QString createTable(const TableDef &table, Dialect dialect)
{
    QStringList columns;
    for (const FieldDef &field : table.fields) {
        QString column = quoted(field.name) + QLatin1Char(' ') + (onServer(dialect) ? serverType(field) : Schema::sqlType(field));
        if (table.numbered && field.name == QLatin1String("Recno"))
            column += QStringLiteral(" PRIMARY KEY");  // the row id: unique, MAX is one step
        if (field.name == table.textKey)
            column += QStringLiteral(" NOT NULL PRIMARY KEY");
        columns << column;
    }
    // The server's stand-in for SQLite's row id: Recno itself in a numbered table, else a
    // number the server gives each new row.
    if (onServer(dialect))
        columns << (table.numbered ? QStringLiteral("rowid bigint GENERATED ALWAYS AS (\"Recno\") STORED")
                                   : QStringLiteral("rowid bigint GENERATED BY DEFAULT AS IDENTITY %1")
                                         .arg(table.textKey.isEmpty() ? QStringLiteral("PRIMARY KEY") : QStringLiteral("UNIQUE")));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(quoted(table.name), columns.join(QStringLiteral(", ")));
}

QString addColumn(const TableDef &table, const QString &field, Dialect dialect)
{
    const FieldDef *def = table.field(field);
    Q_ASSERT_X(def, "Sql::addColumn", "a field of the schema");
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
        .arg(quoted(table.name), quoted(def->name), onServer(dialect) ? serverType(*def) : Schema::sqlType(*def));
}

QStringList createIndexes(const TableDef &table, Dialect dialect)
{
    QStringList statements;
    QStringList made;
    for (const OrderDef &order : table.orders) {
        if (order.index.isEmpty() || made.contains(order.index))
            continue;
        made << order.index;
        QStringList columns;
        for (const OrderPart &part : order.parts) {
            if (onServer(dialect))  // NULL first, as the orders read it (see forServer)
                columns << (part.noCase ? QStringLiteral("lower(%1)").arg(quoted(part.field)) : quoted(part.field))
                               + QStringLiteral(" NULLS FIRST");
            else
                columns << quoted(part.field) + (part.noCase ? QStringLiteral(" COLLATE NOCASE") : QString());
        }
        if (table.numbered)
            columns << quoted(QStringLiteral("Recno"));
        statements << QStringLiteral("CREATE %1INDEX IF NOT EXISTS %2 ON %3 (%4)")
                          .arg(table.confirmationDetail ? QStringLiteral("UNIQUE ") : QString(),
                               quoted(order.index), quoted(table.name), columns.join(QStringLiteral(", ")));
    }
    if (onServer(dialect) && table.numbered)  // rows are read by their rowid
        statements << QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1 ON %2 (rowid)")
                          .arg(quoted(table.name + QStringLiteral("_rowid")), quoted(table.name));
    return statements;
}

QString tableExists(Dialect dialect)
{
    if (onServer(dialect))
        return ServerTables + QStringLiteral(" AND lower(table_name) = lower(CAST(? AS text))");
    return QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
}

QString tableColumns(const QString &table) { return QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)); }

SqlStatement tableColumns(const QString &table, Dialect dialect)
{
    if (onServer(dialect))
        return {QStringLiteral("SELECT ordinal_position, column_name FROM information_schema.columns "
                               "WHERE table_schema = current_schema() AND table_name = lower(CAST(? AS text)) "
                               "ORDER BY ordinal_position"),
                {table}};
    return {tableColumns(table), {}};
}
QString dropTable(const QString &table) { return QStringLiteral("DROP TABLE %1").arg(quoted(table)); }
QString renameTable(const QString &from, const QString &to)
{
    return QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(from), quoted(to));
}

namespace {
QString column(const OrderPart &part)
{
    if (part.field == QLatin1String("rowid"))
        return part.field;  // SQLite's row id, not a declared column
    return quoted(part.field) + (part.noCase ? QStringLiteral(" COLLATE NOCASE") : QString());
}

// The order's parts followed by the identity, which takes the direction of the last part.
QList<OrderPart> keyParts(const TableDef &table, const OrderDef *order)
{
    QList<OrderPart> parts = order ? order->parts : QList<OrderPart>{};
    const bool descending = !parts.isEmpty() && parts.last().descending;
    parts << OrderPart{table.identity(), descending, false};
    return parts;
}
}  // namespace

QString orderBy(const TableDef &table, const OrderDef *order, bool reversed)
{
    QStringList terms;
    for (const OrderPart &part : keyParts(table, order)) {
        const bool descending = part.descending != reversed;
        terms << column(part) + (descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    return terms.join(QStringLiteral(", "));
}

namespace {
// The order whose index starts with the field, if any.
const OrderPart *indexedPart(const TableDef &table, const FieldDef &field)
{
    for (const OrderDef &order : table.orders)
        if (!order.index.isEmpty() && !order.parts.isEmpty()
            && order.parts.first().field.compare(field.name, Qt::CaseInsensitive) == 0)
            return &order.parts.first();
    return nullptr;
}

// ASCII letters in lower case, the rest as it is: how NOCASE sees a text.
QString foldedAscii(const QString &text)
{
    QString folded = text;
    for (QChar &c : folded)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return folded;
}

// A text above every text that begins with `prefix` under the index's comparison: the prefix
// with its last character raised by one (NOCASE compares ASCII letters folded to lower case,
// so the prefix is folded first). Empty when there is none (only U+10FFFF characters).
QString prefixCeiling(const QString &prefix, bool noCase)
{
    QList<uint> points = (noCase ? foldedAscii(prefix) : prefix).toUcs4();
    while (!points.isEmpty() && points.last() >= 0x10FFFF)
        points.removeLast();
    if (points.isEmpty())
        return QString();
    uint &last = points.last();
    last = last + 1 == 0xD800 ? 0xE000 : last + 1;  // surrogates are no characters
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(points.constData()), points.size());
}

QString prefixTest(const TableDef &table, const FieldDef &field, const QString &prefix, QVariantList *values)
{
    // The exact test: the field's text begins with the prefix, byte for byte.
    const QString f = quoted(field.name);
    QString test = QStringLiteral("substr(%1, 1, length(?)) = ?").arg(f);
    const OrderPart *indexed = Schema::sqlType(field) == QLatin1String("TEXT") ? indexedPart(table, field) : nullptr;
    if (!indexed || prefix.isEmpty()) {
        *values << prefix << prefix;
        return test;
    }
    // A range on the indexed column, compared as the index compares, so that SQLite reads only
    // the rows whose names begin so; under NOCASE the exact test stays for the case the range
    // lets through.
    const QString c = column(*indexed);
    const QString ceiling = prefixCeiling(prefix, indexed->noCase);
    *values << prefix;
    QString range = QStringLiteral("%1 >= ?").arg(c);
    if (!ceiling.isEmpty()) {
        range += QStringLiteral(" AND %1 < ?").arg(c);
        *values << ceiling;
    }
    // Compared byte for byte (no NOCASE), the closed range is exactly the texts that begin
    // with the prefix: no test of each row is needed.
    if (!indexed->noCase && !ceiling.isEmpty())
        return range;
    *values << prefix << prefix;
    return QStringLiteral("(%1 AND %2)").arg(range, test);
}
}  // namespace

SqlStatement where(const TableDef &table, const RowFilter &filter)
{
    SqlStatement result;
    QStringList terms;
    for (const Condition &condition : filter) {
        QStringList alternatives;
        for (const QString &name : condition.fields) {
            const FieldDef *field = table.field(name);
            Q_ASSERT(field);
            const QString f = quoted(field->name);
            switch (condition.op) {
            case Condition::Equal:
                alternatives << f + QStringLiteral(" = ?");
                result.values << condition.value;
                break;
            case Condition::StartsWith:
                alternatives << prefixTest(table, *field, condition.value.toString(), &result.values);
                break;
            case Condition::Contains:
                if (condition.value.toString().isEmpty()) {
                    alternatives << QStringLiteral("0 = 1");
                } else {
                    alternatives << QStringLiteral("instr(%1, ?) > 0").arg(f);  // SQLite
                    result.values << condition.value;
                }
                break;
            case Condition::AtLeast:
                alternatives << f + QStringLiteral(" >= ?");
                result.values << condition.value;
                break;
            case Condition::AtMost:
                alternatives << f + QStringLiteral(" <= ?");
                result.values << condition.value;
                break;
            case Condition::Between:
                alternatives << QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(f);
                result.values << condition.value << condition.value2;
                break;
            }
        }
        terms << QLatin1Char('(') + alternatives.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    }
    result.text = terms.isEmpty() ? QStringLiteral("1 = 1") : terms.join(QStringLiteral(" AND "));
    return result;
}

SqlStatement before(const TableDef &table, const OrderDef *order, const QVariantList &key, bool reversed)
{
    // Lexicographic comparison written out, because NULL sorts first in ascending order and
    // last in descending order and never compares with "<":
    //   before(i) = less(i) OR (same(i) AND before(i + 1)), and before(last) = less(last).
    const QList<OrderPart> parts = keyParts(table, order);
    Q_ASSERT(key.size() == parts.size());
    SqlStatement result;
    QString text;
    QString closing;
    for (int i = 0; i < parts.size(); ++i) {
        const OrderPart &part = parts[i];
        const bool descending = part.descending != reversed;
        const QString f = column(part);
        const QVariant &v = key[i];
        QString less;
        if (v.isNull()) {
            less = descending ? f + QStringLiteral(" IS NOT NULL") : QStringLiteral("0 = 1");
        } else {
            less = descending ? QStringLiteral("%1 > ?").arg(f)
                              : QStringLiteral("(%1 IS NULL OR %1 < ?)").arg(f);
            result.values << v;
        }
        if (i == parts.size() - 1) {
            text += less;
            break;
        }
        text += QLatin1Char('(') + less + QStringLiteral(" OR (");
        if (v.isNull()) {
            text += f + QStringLiteral(" IS NULL AND ");
        } else {
            text += f + QStringLiteral(" = ? AND ");
            result.values << v;
        }
        closing += QStringLiteral("))");
    }
    result.text = text + closing;
    return result;
}

namespace {
// A table of the schema, whose texts are kept; a description made on the fly is not one.
bool inSchema(const TableDef &table)
{
    const QList<TableDef> &schema = Schema::tables();
    return &table >= schema.constData() && &table < schema.constData() + schema.size();
}

// The same statements are asked for again and again (a list paging, the table layer moving, a
// form saving its row), and writing out sixty columns each time cost more than reading a row:
// the texts for the schema's tables are kept, per thread, by their shape; a description made on
// the fly has its text written each time.
template<class Shape, class Make>
QString kept(const TableDef &table, const Shape &shape, Make make)
{
    if (!inSchema(table))
        return make();
    thread_local QHash<Shape, QString> texts;
    if (const auto found = texts.constFind(shape); found != texts.cend())
        return *found;
    if (texts.size() >= 1024)  // keyset moves write texts that vary with the row's NULLs
        texts.clear();
    const QString text = make();
    texts.insert(shape, text);
    return text;
}

QString makeColumnList(const TableDef &table)
{
    QStringList columns{QStringLiteral("rowid")};  // SQLite: the row's identity
    for (const FieldDef &field : table.fields)
        columns << quoted(field.name);
    return columns.join(QStringLiteral(", "));
}

// Every read names all columns; a table's list is written out when the table is first read.
QString columnList(const TableDef &table)
{
    return kept(table, &table, [&] { return makeColumnList(table); });
}
}  // namespace

namespace {
QString makeSelectText(const TableDef &table, const OrderDef *order, const QString &where, bool limited, bool reversed)
{
    QString text = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4")
                       .arg(columnList(table), quoted(table.name), where, orderBy(table, order, reversed));
    if (limited)
        text += QStringLiteral(" LIMIT ? OFFSET ?");
    return text;
}

struct SelectShape
{
    const TableDef *table;
    const OrderDef *order;
    QString where;
    bool limited;
    bool reversed;
    bool operator==(const SelectShape &) const = default;
};

size_t qHash(const SelectShape &shape, size_t seed = 0)
{
    return qHashMulti(seed, shape.table, shape.order, shape.where, shape.limited, shape.reversed);
}

QString selectText(const TableDef &table, const OrderDef *order, const QString &where, bool limited, bool reversed)
{
    return kept(table, SelectShape{&table, order, where, limited, reversed},
                [&] { return makeSelectText(table, order, where, limited, reversed); });
}
}  // namespace

SqlStatement selectRows(const TableDef &table, const OrderDef *order, const SqlStatement &condition,
                        int limit, int offset, bool reversed)
{
    SqlStatement result;
    result.text = selectText(table, order, condition.text, limit >= 0, reversed);
    result.values = condition.values;
    if (limit >= 0)
        result.values << limit << offset;
    return result;
}

SqlStatement countRows(const TableDef &table, const SqlStatement &condition)
{
    // Without a WHERE clause SQLite counts the b-tree's pages instead of stepping every row.
    if (condition.text == QLatin1String("1 = 1"))
        return {QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table.name)), {}};
    return {QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(quoted(table.name), condition.text),
            condition.values};
}

SqlStatement anyRow(const TableDef &table, const SqlStatement &condition)
{
    return {QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(quoted(table.name), condition.text),
            condition.values};
}

SqlStatement withRowId(const SqlStatement &condition, qint64 rowId)
{
    return {QStringLiteral("(%1) AND rowid = ?").arg(condition.text), condition.values + QVariantList{rowId}};
}

QString selectByIdentity(const TableDef &table)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columnList(table), quoted(table.name));
}

QString selectByIdentityForUpdate(const TableDef &table)
{
    return selectByIdentity(table) + QStringLiteral(" FOR UPDATE");
}

namespace {
// The statements of a new row, kept by the fields they write.
enum class Write { Insert, ServerInsert, NumberedInsert, MaxRecno };
struct WriteShape
{
    const TableDef *table;
    QStringList fields;
    Write write;
    bool operator==(const WriteShape &) const = default;
};

size_t qHash(const WriteShape &shape, size_t seed = 0)
{
    return qHashMulti(seed, shape.table, shape.fields, int(shape.write));
}

QString makeInsertRow(const TableDef &table, const QStringList &fields, Dialect dialect)
{
    // The server answers with the new row's id (SQLite tells it through its last insert id). It
    // is all the server makes of its own: a numbered table's row id is its Recno as stored, and
    // the other values are kept as sent (see StatementCache::storedAsSent).
    const QString returning = onServer(dialect) ? QStringLiteral(" RETURNING rowid") : QString();
    if (fields.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table.name)) + returning;
    QStringList columns, marks;
    for (const QString &f : fields) {
        columns << quoted(f);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
               .arg(quoted(table.name), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))
           + returning;
}

QString makeInsertNumberedRow(const TableDef &table, const QStringList &fields)
{
    // The number given stays when it is beyond every stored one, else the next free number
    // (GREATEST passes over a NULL given). The third term takes the table's numbering lock
    // (held until the statement commits) and counts for nothing.
    QString text = makeInsertRow(table, fields, Dialect::PostgreSQL);
    QStringList marks;
    for (const QString &f : fields)
        marks << (f.compare(QLatin1String("Recno"), Qt::CaseInsensitive) == 0
                      ? QStringLiteral("GREATEST(CAST(? AS bigint), (SELECT coalesce(max(%1), 0) + 1 FROM %2),"
                                       " (SELECT 0 FROM (SELECT pg_advisory_xact_lock(%3)) AS numbering))")
                            .arg(quoted(QStringLiteral("Recno")), quoted(table.name))
                            .arg(numberingLockKey(table))
                      : QStringLiteral("?"));
    const int values = int(text.indexOf(QLatin1String(" VALUES (")));
    const int end = int(text.indexOf(QLatin1String(") RETURNING ")));
    return text.left(values) + QStringLiteral(" VALUES (") + marks.join(QStringLiteral(", ")) + text.mid(end);
}
}  // namespace

QString maxRecno(const TableDef &table)
{
    return kept(table, WriteShape{&table, {}, Write::MaxRecno},
                    [&] { return QStringLiteral("SELECT max(\"Recno\") FROM %1").arg(quoted(table.name)); });
}

QString insertRow(const TableDef &table, const QStringList &fields, Dialect dialect)
{
    return kept(table, WriteShape{&table, fields, onServer(dialect) ? Write::ServerInsert : Write::Insert},
                    [&] { return makeInsertRow(table, fields, dialect); });
}

QString insertNumberedRow(const TableDef &table, const QStringList &fields)
{
    return kept(table, WriteShape{&table, fields, Write::NumberedInsert},
                [&] { return makeInsertNumberedRow(table, fields); });
}

QString updateRow(const TableDef &table, const QStringList &fields)
{
    QStringList sets;
    for (const QString &f : fields)
        sets << quoted(f) + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(quoted(table.name), sets.join(QStringLiteral(", ")));
}

QString deleteRow(const TableDef &table)
{
    return QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted(table.name));
}

QString deleteDetailRows(const TableDef &detail)
{
    return QStringLiteral("DELETE FROM %1 WHERE \"Recno\" = ? AND \"ContName\" = ?").arg(quoted(detail.name));
}

QString markChecklistSaved(const TableDef &family)
{
    return QStringLiteral("UPDATE %1 SET \"Temp\" = ? WHERE \"Recno\" = ? AND \"ContName\" = ?").arg(quoted(family.name));
}

QString countAll(const QString &table) { return QStringLiteral("SELECT count(*) FROM %1").arg(quoted(table)); }

QString setInfoVersion() { return QStringLiteral("UPDATE \"info\" SET \"version\" = ?"); }

QString copyRowsByPosition(const QString &from, const QStringList &fromColumns, const QString &to,
                           const QStringList &toColumns)
{
    QStringList source, target;
    for (const QString &c : fromColumns)
        source << quoted(c);
    for (const QString &c : toColumns)
        target << quoted(c);
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
        .arg(quoted(to), target.join(QStringLiteral(", ")), source.join(QStringLiteral(", ")), quoted(from));
}

QList<SqlStatement> rangesAfter(const TableDef &table, const OrderDef *order, const QVariantList &key, bool reversed)
{
    // Written as separate ranges rather than one "(f > k) OR (f = k AND id > r)", which SQLite
    // can only answer by scanning the index from its start. NULL sorts first in an ascending
    // order and last in a descending one.
    const QList<OrderPart> parts = keyParts(table, order);
    if (parts.size() > 2 || key.size() != parts.size() || key.last().isNull())
        return {};
    const OrderPart &last = parts.last();
    const bool descending = last.descending != reversed;
    const QString id = column(last);
    const QString idBeyond = id + (descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?"));
    const QVariant r = key.last();
    if (parts.size() == 1)
        return {{idBeyond, {r}}};
    const OrderPart &part = parts.first();
    const QString f = column(part);
    const QVariant &k = key.first();
    if (k.isNull()) {
        if (descending)
            return {{f + QStringLiteral(" IS NULL AND ") + idBeyond, {r}}};
        return {{f + QStringLiteral(" IS NULL AND ") + idBeyond, {r}}, {f + QStringLiteral(" IS NOT NULL"), {}}};
    }
    QList<SqlStatement> ranges{{f + QStringLiteral(" = ? AND ") + idBeyond, {k, r}},
                               {f + (descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?")), {k}}};
    if (descending)
        ranges << SqlStatement{f + QStringLiteral(" IS NULL"), {}};
    return ranges;
}

SqlStatement selectFields(const TableDef &table, const QStringList &fields, const OrderDef *order,
                          const SqlStatement &condition, int limit, int offset, bool reversed)
{
    QStringList columns{QStringLiteral("rowid")};  // SQLite: the row's identity
    for (const QString &field : fields)
        columns << quoted(field);
    SqlStatement result{QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT ? OFFSET ?")
                            .arg(columns.join(QStringLiteral(", ")), quoted(table.name), condition.text,
                                 orderBy(table, order, reversed)),
                        condition.values};
    result.values << limit << offset;
    return result;
}

}  // namespace Sql
