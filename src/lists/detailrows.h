// Detail rows of a contract (confirmation documents, checklist) are found by the contract's
// Recno and ContName, asked for explicitly rather than through a shared master-detail link.
#pragma once
#include <QString>

class Database;

bool HasDetailRow(Database &db, const QString &detailTable, int recno, const QString &contName);
