// The office's info row as the windows of the shell read and write it.
#pragma once
#include <QObject>
#include <QString>
#include <functional>

// Creates the data module on a data folder (its tables made on first start); on failure the
// reason is written to *failure.
bool OpenOfficeData(const QString &dataFolder, QString *failure);
// Closes the data module's tables and its database at the end of the run; the database file
// alone then holds every row.
void CloseOfficeData();

// A field of the info row as text ("" when there is none).
QString OfficeInfoText(const QString &field);
// A yes/no field of the info row.
bool OfficeInfoFlag(const QString &field);
// Writes one field of the info row and posts it; false when the post failed.
bool SetOfficeInfoText(const QString &field, const QString &value);
// Calls back (while context lives) after every post of the info row.
void OnOfficeInfoChanged(QObject *context, std::function<void()> callback);
