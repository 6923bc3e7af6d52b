/*
 * Keeps, for each purpose, the last folder a file dialog used, under the product's Folders section
 * of the registry store; the store is reloaded before each read and write.
 */
#include "print/dialogfolders.h"

#include "common/inistore.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString &section()
{
    static const QString name = QString::fromLatin1(RegistryProductKey) + QStringLiteral("\\Folders");
    return name;
}
}  // namespace

QString DialogFolder(const QString &purpose, const QString &firstTime)
{
    Registry().reload();
    const QString last = Registry().value(section(), purpose);
    // A remembered folder that has since been removed falls back to firstTime.
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return firstTime;
}

void RememberDialogFile(const QString &purpose, const QString &chosenFile)
{
    // A cancelled dialog's empty result leaves the stored folder as it is.
    if (!chosenFile.isEmpty())
        RememberDialogFolder(purpose, QFileInfo(chosenFile).absolutePath());
}

void RememberDialogFolder(const QString &purpose, const QString &chosenFolder)
{
    if (chosenFolder.isEmpty())
        return;
    Registry().reload();
    Registry().setValue(section(), purpose, QDir::cleanPath(QFileInfo(chosenFolder).absoluteFilePath()));
}
