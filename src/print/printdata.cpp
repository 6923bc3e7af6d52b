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

// The table a caller names: "contract", "contract.DB" or the data module's "TB_Contract".
static const TableDef *tableNamed(const QString &name)
{
    QString bare = name.trimmed();
    if (bare.startsWith(QLatin1String("TB_"), Qt::CaseInsensitive)) {
        for (const TableDef &t : Schema::tables()) {
            if (t.component.compare(bare, Qt::CaseInsensitive) == 0)
                return &t;
        }
    }
    if (bare.endsWith(QLatin1String(".db"), Qt::CaseInsensitive))
        bare.chop(3);
    return Schema::table(bare);
}

std::optional<QVariantMap> ReadStoredRow(const QString &table, int recno)
{
    if (currentSource().storedRow)
        return currentSource().storedRow(table, recno);
    TDM *dm = TDM::instance();
    const TableDef *def = tableNamed(table);
    if (!dm || !def || !def->hasField(QStringLiteral("Recno")))
        return std::nullopt;
    const SqlStatement statement =
        Sql::selectRows(*def, nullptr, Sql::where(*def, {Condition::equal(QStringLiteral("Recno"), recno)}), 1);
    QSqlQuery query(dm->database().connection());
    if (!dm->database().exec(statement.text, statement.values, &query) || !query.next())
        return std::nullopt;
    QVariantMap row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        if (const FieldDef *field = def->field(record.fieldName(i)))
            row.insert(field->name, FieldValues::fromStorage(*field, query.value(i)));
    }
    return row;
}

QVariantMap ReadInfoRow()
{
    if (currentSource().infoRow)
        return currentSource().infoRow();
    QVariantMap info;
    TDM *dm = TDM::instance();
    if (!dm || !dm->TB_Info || !dm->TB_Info->isOpen() || dm->TB_Info->isEmpty())
        return info;
    // The row as it stands, so settings being edited in a dialog are what prints.
    for (const FieldDef &field : dm->TB_Info->def().fields)
        info.insert(field.name, dm->TB_Info->value(field.name));
    return info;
}
