// The office's data module as the program opens and closes it, and its info row as the windows of
// the shell read and write it.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

#include "data/database.h"

// Creates the data module on a data folder; on failure the reason is written to *failure.
bool OpenOfficeData(const QString &dataFolder, QString *failure,
                    Database::Creation creation = Database::Creation::IfMissing);
bool OpenOfficeData(const DataLocation &location, QString *failure,
                    Database::Creation creation = Database::Creation::IfMissing);

// What kept the last OpenOfficeData() from opening (None when it opened).
Database::Problem OfficeDataProblem();

// Where the registry says the office's data lives: the given data folder (OrgDir), or the
// office server set in the settings.
DataLocation OfficeDataLocation(const QString &dataFolder);

// Closes the data module's tables and its database at the end of the run; the database file
// alone then holds every row.
void CloseOfficeData();

// A field of the info row as last posted, as text ("" when there is none).
QString OfficeInfoText(const QString &field);
// A yes/no field of the info row.
bool OfficeInfoFlag(const QString &field);
// Writes one field of the info row and posts it; false when the post failed.
bool SetOfficeInfoText(const QString &field, const QString &value);
// Calls back (while context lives) after every post of the info row.
void OnOfficeInfoChanged(QObject *context, std::function<void()> callback);
