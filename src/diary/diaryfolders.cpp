/*
 * Works out the diary's data folder, data location, database file and lock file, reading the
 * registry store afresh on each call.
 */
#include "diary/diaryfolders.h"

#include "common/inistore.h"
#include "common/paths.h"

namespace DiaryFolders {

QString dataDir()
{
    const IniStore registry(Paths::registryFile());
    const QString folder = registry.value(QString::fromLatin1(RegistryConfigKey), QStringLiteral("OrgDir")).trimmed();
    // A missing or blank OrgDir falls back to the default folder; a folder that is given gets a
    // trailing slash.
    return folder.isEmpty() ? Paths::defaultDataDir() : Paths::withSlash(folder);
}

DataLocation dataPlace()
{
    const IniStore registry(Paths::registryFile());
    return DataLocation::fromRegistry(registry, QString::fromLatin1(RegistryConfigKey), dataDir());
}

QString databaseFile() { return dataDir() + QStringLiteral("davivedo.db"); }

QString instanceLockFile() { return Paths::configDir() + QStringLiteral("Diary.lock"); }

}
