// Numbered schema migrations. The database file records in PRAGMA user_version the last one
// applied; opening a folder applies the ones after it, each in its own transaction. Every
// migration is written so that running it over tables that already exist changes nothing.
#pragma once
#include <QVariantMap>

class Database;

namespace Migrations {
// Brings the database to Schema::version(). False (with the database's error text) when a
// migration fails or the file comes from a newer program.
bool run(Database &db);
// The schema version this program writes (the number of migrations).
int latestVersion();
// The settings row a new data folder starts with.
QVariantMap infoDefaults();
}
