// Why a write to the database failed, said in Korean for the message beside "저장실패 !!!".
#pragma once
#include "data/datatable.h"

#include <QString>

// `code` is SQLite's extended result code of a database failure; `engineText` the table
// layer's own text (kept as the detail where no plainer words fit).
QString SaveFailureReason(DataTable::Failure failure, int code, const QString &engineText);
