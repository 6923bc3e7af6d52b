// Finds the uninstaller that the installation registered and starts it.
// The registration is the value UninstallString of the section "reredi" in uninstall.ini: the
// user's config folder first, then the system's config folders. Its text is a program path, one
// space, and the program's arguments.
#pragma once
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr auto UninstallIniName = "uninstall.ini";
inline constexpr auto UninstallSection = "reredi";
inline constexpr auto UninstallValue = "UninstallString";
inline constexpr auto NoUninstallerMessage = "There is not Duzaradev Uninstaller!";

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

// Starts the registered uninstaller directly (no shell), without waiting; false when there is no
// registration or the program could not be started.
bool StartRegisteredUninstaller();
