// Moving an office from its data file onto the office server: every table copied into an empty
// server database in one transaction and checked (see data/rowcopy.h), from the "자료 위치"
// settings page or from the command line (`davivedo --copy-data-to <server settings>`). The data
// file itself is only read and stays where it is.
#pragma once
#include "common/datalocation.h"
#include "data/rowcopy.h"

#include <QString>
#include <QStringList>

namespace DataMove {

// The question before the copy, naming the data file and the server.
QString question(const QString &dataFile, const DataLocation &server);

// Copies the office of the data file into the server's database, which must be empty. Connects
// to the server as the program does (a password from the password file, else asked once this
// run). `progress` is told how far the copy has got. On success *report holds the tables and their
// rows ("contract 3건"); on failure *message says why in Korean and the server is as it was.
bool copyToServer(const QString &dataFile, const DataLocation &server, const RowCopy::Progress &progress,
                  QStringList *report, QString *message);

// The success message, naming the server and the rows copied.
QString doneText(const DataLocation &server, const QStringList &report);

// `davivedo --copy-data-to "host=...;port=...;dbname=...;user=...;sslmode=..."`: the data file of
// the data folder the settings name (missing or empty refused, its schema brought up to date as a
// start does) copied to that server. Prints each table copied, then the result; answers the exit
// status: 0 when done, 1 on any failure or refusal (reason on stderr).
int CopyDataFromCommandLine(const QString &settings);

}
