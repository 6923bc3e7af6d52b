// Where the diary finds the office's data: the same folders as the office program, read the same
// way (DAVIVEDO_HOME, DAVIVEDO_CONFIG, the data folder in registry.ini). The diary only reads
// the registry store; it never writes or seeds it.
#pragma once
#include "common/datalocation.h"

#include <QString>

namespace DiaryFolders {
// The data folder ("OrgDir" of the registry store, else <base>/DATA/), ending in "/".
QString dataDir();
// Where the office's data lives: the data folder's file, or the office server the settings name.
DataLocation dataPlace();
// The office's database file in the data folder.
QString databaseFile();
// The lock file that keeps a second diary from starting, in the config folder.
QString instanceLockFile();
}
