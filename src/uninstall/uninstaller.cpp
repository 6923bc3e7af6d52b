#include "uninstall/uninstaller.h"

#include "common/inistore.h"
#include "common/paths.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QStringList UninstallIniFiles()
{
    const QString name = QString::fromLatin1(UninstallIniName);
    QStringList files;
    // The installation this launcher belongs to: <prefix>/share/davivedo/ beside <prefix>/bin/.
    const QString launcher = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (!launcher.isEmpty())
        files << QFileInfo(launcher).absolutePath() + QStringLiteral("/../share/davivedo/") + name;
    files << Paths::configDir() + name;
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

UninstallOutcome StartRegisteredUninstaller()
{
    const std::optional<QString> commandLine = RegisteredUninstallString();
    if (!commandLine)
        return {};
    const UninstallCommand command = SplitUninstallString(*commandLine);
    if (command.program.isEmpty())
        return {};
    // The program itself is started, never a shell: nothing in the text is interpreted.
    if (QFileInfo(command.program).fileName() != QLatin1String(AdministratorProgram)) {
        if (!QProcess::startDetached(command.program, command.arguments))
            return {};
        return {UninstallOutcome::Started, QString()};
    }
    // pkexec asks for the administrator's password itself and ends with the removal's status
    // (126 or 127 when it was cancelled or not allowed, apt-get's own when that failed).
    QProcess removal;
    removal.setProcessChannelMode(QProcess::ForwardedChannels);
    removal.start(command.program, command.arguments);
    if (removal.waitForStarted(-1) && removal.waitForFinished(-1) && removal.exitStatus() == QProcess::NormalExit
        && removal.exitCode() == 0)
        return {UninstallOutcome::Started, QString()};
    return {UninstallOutcome::NotRemoved, QStringLiteral("sudo ") + command.arguments.join(QLatin1Char(' '))};
}

QString NotRemovedMessage(const QString &command)
{
    return QStringLiteral("reredi를 제거하지 못했습니다. 관리자 권한이 없거나 취소되었습니다.\n"
                          "관리자 권한이 있는 사용자가 터미널에서 다음 명령을 실행하면 제거됩니다.\n\n")
           + command;
}
