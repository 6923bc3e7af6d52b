// Finds the uninstaller that the installation registered and starts it.
// The registration is the value UninstallString of the section "reredi" in uninstall.ini: the one
// that came with the launcher's own installation (share/davivedo/ beside its bin/, as the Debian
// package has it) first, then the user's config folder, then the system's config folders. Its
// text is a program path, one space, and the program's arguments.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr auto UninstallIniName = "uninstall.ini";
inline constexpr auto UninstallSection = "reredi";
inline constexpr auto UninstallValue = "UninstallString";
inline constexpr auto NoUninstallerMessage = "There is not Duzaradev Uninstaller!";
// A registration whose program is pkexec removes a package as the administrator
// ("pkexec apt-get remove --yes davivedo"): the launcher waits for it and, when the removal did
// not happen, tells the command to run instead.
inline constexpr auto AdministratorProgram = "pkexec";

// The uninstall.ini files looked at, in order.
QStringList UninstallIniFiles();
// The registered command line; nothing when no file has the section. A missing value reads as
// an empty text.
std::optional<QString> RegisteredUninstallString();

struct UninstallCommand
{
    QString program;
    QStringList arguments;
};
// Splits at the first space: the program before it, the arguments after it (split as a command
// line would be, quotes keeping blanks together). Without a space the program is empty.
UninstallCommand SplitUninstallString(const QString &commandLine);

struct UninstallOutcome
{
    enum Result {
        Started,         // the uninstaller runs (or, as the administrator, has removed the package)
        NoUninstaller,   // no registration, or its program could not be started
        NotRemoved,      // the removal as the administrator was refused, cancelled or failed
    };
    Result result = NoUninstaller;
    // With NotRemoved: the command an administrator runs in a terminal to remove the program.
    QString command;
};
// Starts the registered uninstaller directly (no shell). An ordinary uninstaller is not waited
// for; a removal through pkexec is, to learn whether it happened.
UninstallOutcome StartRegisteredUninstaller();
// What the person is told when the removal as the administrator did not happen.
QString NotRemovedMessage(const QString &command);
