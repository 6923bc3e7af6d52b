// The rules the data module attaches to its tables, by table name: record numbering before an
// insert, the checklist flag and the shared flags after a post, and the cascading deletes.
#pragma once
#include <QString>

class Database;
class DataTable;
class Record;
struct TableDef;

namespace TableRules {
// Before a row is inserted into a numbered table: CurrentRecno := largest Recno + 1 (1 for an
// empty table). False when the query fails.
bool beforeInsert(DataTable &table);
// Inside the transaction of a post: a posted checklist marks its contract (Temp := "Y") in the
// family table of its ContName, found by (Recno, ContName).
bool afterWrite(Database &db, const TableDef &table, const Record &row);
// Whether afterWrite writes anything for the row.
bool writesAfterWrite(const TableDef &table, const Record &row);
// After the post is committed: DataChanged, PrintFooter after the settings row, and a refresh
// of the open tables whose rows the rules changed.
void afterPost(DataTable &table, const Record &row);
// Inside the transaction of a delete, before the row goes: its confirmation documents and
// checklist (by Recno and ContName).
bool beforeDelete(Database &db, const TableDef &table, const Record &row);
// The offer kinds whose confirmation document is kept in confirm2 instead of confirm (the
// apartment and real-estate family's routing).
bool usesConfirm2(const QString &offerKind);
}
