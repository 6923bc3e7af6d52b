// Where a print reads its data: the stored row of a table by its Recno, and the office's info
// row. A print always re-reads the stored row, so unsaved edits never reach the paper.
#pragma once
#include "data/officeinfo.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

struct PrintDataSource
{
    // The row of `table` whose Recno is `recno`; nothing when there is none (or no such table).
    std::function<std::optional<QVariantMap>(const QString &table, int recno)> storedRow;
    // The office's info row (field names in any letter case).
    std::function<QVariantMap()> infoRow;
};

// Replaces the source (tests, or a program run on another database); an empty source goes back
// to the program's data module.
void SetPrintDataSource(PrintDataSource source);
std::optional<QVariantMap> ReadStoredRow(const QString &table, int recno);
// The office's info: the source's row, else the data module's as last posted.
OfficeInfo ReadOfficeInfo();
