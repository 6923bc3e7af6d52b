/*
 * Builds the program's folder and file paths. Each folder comes from its environment variable when
 * that is set and not empty, else from a fixed place under the home folder; it is then cleaned and
 * given one trailing slash, and each file path is a name appended to such a folder.
 */
#include "common/paths.h"

#include <QDir>
#include <QStandardPaths>

namespace Paths {

QString withSlash(const QString &folder)
{
    // An empty text stays empty instead of becoming "/", the root folder.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

static QString fromEnvironment(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    // cleanPath drops a trailing slash and doubled slashes ("/a//b/" becomes "/a/b"), so withSlash
    // adds the one slash back afterwards.
    return withSlash(QDir::cleanPath(value.isEmpty() ? fallback : value));
}

QString baseDir()
{
    return fromEnvironment("DAVIVEDO_HOME", QDir::homePath() + QStringLiteral("/.local/share/davivedo"));
}

QString configDir()
{
    return fromEnvironment("DAVIVEDO_CONFIG", QDir::homePath() + QStringLiteral("/.config/davivedo"));
}

QString defaultDataDir() { return baseDir() + QStringLiteral("DATA/"); }
QString defaultBackupDir() { return baseDir() + QStringLiteral("Backup/"); }
QString registryFile() { return configDir() + QStringLiteral("registry.ini"); }
QString contIniFile() { return configDir() + QStringLiteral("CONT.INI"); }
QString baseFile(const QString &name) { return baseDir() + name; }

}
