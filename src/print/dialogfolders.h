// The folders the file dialogs open in, one for each purpose (saving a PDF, choosing the backup
// folder): the folder last chosen for that purpose, kept in the registry key so that it holds
// from one run to the next.
#pragma once
#include <QString>

// The folder a file dialog for `purpose` opens in: the one last chosen for it while it still
// exists, else `firstTime`.
QString DialogFolder(const QString &purpose, const QString &firstTime);
// Remembers the folder of a chosen file, or the chosen folder itself, for `purpose`.
void RememberDialogFile(const QString &purpose, const QString &chosenFile);
void RememberDialogFolder(const QString &purpose, const QString &chosenFolder);
