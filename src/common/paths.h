// Where the program keeps its files. Folder texts always end in "/".
#pragma once
#include <QString>

namespace Paths {
// $DAVIVEDO_HOME, else ~/.local/share/davivedo: templates, sounds, pictures and the
// default data and backup folders live here.
QString baseDir();
// $DAVIVEDO_CONFIG, else ~/.config/davivedo: registry.ini and CONT.INI.
QString configDir();
// Defaults of the data and backup folders (the registry's OrgDir and BackUpDir override them).
QString defaultDataDir();
QString defaultBackupDir();
// registry.ini and CONT.INI in the config folder.
QString registryFile();
QString contIniFile();
// Adds the trailing "/" a folder text must have.
QString withSlash(const QString &folder);
// A file of the base folder, such as a template or a sound.
QString baseFile(const QString &name);
}
