// The one-time conversion of the checklist table: an update of the program may leave the newer
// checklist table, named "New", in the database, waiting to replace "Nconf" while the data are
// older than version 2.5. The old rows are copied into it by column position, the tables are
// swapped and info's version becomes "2.65", all in one transaction: a failure leaves
// everything as it was, and the conversion is tried again at the next start.
#pragma once
#include <QString>

class Database;

namespace NconfMigration {
enum Result { NotNeeded, Converted, Failed };
inline constexpr auto WaitingTable = "New";
inline constexpr auto ConvertedVersion = "2.65";

// `version` is info's version as a number. On Failed, *error holds the reason.
Result MigrateNconf(Database &db, double version, QString *error);
// info's version text as a number; false when it is not a decimal number.
bool versionNumber(const QString &text, double *number, QString *error);
}
