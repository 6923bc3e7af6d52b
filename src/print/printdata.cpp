/*
 * Reads the data a print uses: a stored table row by its Recno and the office's info row. A
 * function-local static holds the current PrintDataSource, which SetPrintDataSource replaces.
 * ReadStoredRow and ReadOfficeInfo call the source's functions when they are set, and otherwise
 * query the data module's database or use OfficeInfo::current().
 */
#include "print/printdata.h"

#include "data/datamodule.h"
#include "data/fieldvalues.h"
#include "data/schema.h"
#include "data/sqltext.h"

#include <QSqlQuery>
#include <QSqlRecord>

static PrintDataSource &currentSource()
{
    static PrintDataSource source;
    return source;
}

void SetPrintDataSource(PrintDataSource source) { currentSource() = std::move(source); }

std::optional<QVariantMap> ReadStoredRow(const QString &table, int recno)
{
    if (currentSource().storedRow)
        return currentSource().storedRow(table, recno);
    TDM *dm = TDM::instance();
    const TableDef *def = Schema::table(Schema::bareTableName(table));
    // Nothing is read when there is no data module, when the bare table name has no definition, or
    // when that table has no Recno field.
    if (!dm || !def || !def->hasField(QStringLiteral("Recno")))
        return std::nullopt;
    const SqlStatement statement =
        Sql::selectRows(*def, nullptr, Sql::where(*def, {Condition::equal(QStringLiteral("Recno"), recno)}), 1);
    QSqlQuery query(dm->database().connection());
    if (!dm->database().exec(statement.text, statement.values, &query) || !query.next())
        return std::nullopt;
    QVariantMap row;
    const QSqlRecord record = query.record();
    // Columns the table definition does not know are left out, and each kept value is converted
    // from its stored form by its field.
    for (int i = 0; i < record.count(); ++i) {
        if (const FieldDef *field = def->field(record.fieldName(i)))
            row.insert(field->name, FieldValues::fromStorage(*field, query.value(i)));
    }
    return row;
}

OfficeInfo ReadOfficeInfo()
{
    if (currentSource().infoRow)
        return OfficeInfo::fromRow(currentSource().infoRow());
    return OfficeInfo::current();
}
