// "인덱스 재생성": the four contract tables are closed while the program's Rebuild builds the
// database's indexes again and checks it, then opened again. Rebuild itself is a small program
// of its own, started and waited for with the event loop turning.
#pragma once
#include <QString>

class TDM;

// Closes contract, confirm, Nconf and confirm2 where open, runs `program` and waits for it, then
// opens again each of the four that is closed. Answers the program's exit code (not used by the
// menu command; -1 when it could not be started).
int RebuildIndexes(TDM &module, const QString &program = QStringLiteral("Rebuild"));

// The work of Rebuild on a data folder: the integrity check, then every index built again. The
// Korean text for the person comes back in *message. False for a missing or damaged file.
bool RebuildDatabase(const QString &dataFolder, QString *message);
