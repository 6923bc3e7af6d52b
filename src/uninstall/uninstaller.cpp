#include "uninstall/uninstaller.h"

#include "common/inistore.h"
#include "common/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QStringList UninstallIniFiles()
{
    const QString name = QString::fromLatin1(UninstallIniName);
    QStringList files{Paths::configDir() + name};
    // The system's config folders (XDG_CONFIG_DIRS) hold the registration of an installation
    // made for every user; the first location is the user's own and is covered above.
    const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 1; i < locations.size(); ++i)
        files << locations[i] + QStringLiteral("/davivedo/") + name;
    return files;
}

std::optional<QString> RegisteredUninstallString()
{
    const QString section = QString::fromLatin1(UninstallSection);
    for (const QString &file : UninstallIniFiles()) {
        if (!QFileInfo::exists(file))
            continue;
        const IniStore store(file);
        if (store.sections().contains(section, Qt::CaseInsensitive))
            return store.value(section, QString::fromLatin1(UninstallValue));
    }
    return std::nullopt;
}

UninstallCommand SplitUninstallString(const QString &commandLine)
{
    const qsizetype space = commandLine.indexOf(QLatin1Char(' '));
    if (space < 0)
        return {QString(), QProcess::splitCommand(commandLine)};
    return {commandLine.left(space), QProcess::splitCommand(commandLine.mid(space + 1))};
}

bool StartRegisteredUninstaller()
{
    const std::optional<QString> commandLine = RegisteredUninstallString();
    if (!commandLine)
        return false;
    const UninstallCommand command = SplitUninstallString(*commandLine);
    if (command.program.isEmpty())
        return false;
    // The program itself is started, never a shell: nothing in the text is interpreted.
    return QProcess::startDetached(command.program, command.arguments);
}
