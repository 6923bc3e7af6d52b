// The office server's password when the password file (~/.pgpass, PGPASSFILE) holds none for
// it: asked of the person once per run and kept in memory only, by user@host:port/database,
// never written anywhere. The office program and the Diary connect through the same steps and
// put the same question; each asks it in its own windows.
#pragma once
#include "common/datalocation.h"

#include <QString>
#include <functional>
#include <optional>

namespace ServerPassword {
// The question put to the person.
QString question(const DataLocation &location);
// Whether a connection's failure is the server wanting a password it was not given, or
// refusing the one given (libpq's words).
bool wanted(const QString &connectError);

// Connects through `connect`, which tries the given password (empty: the password file's, or
// the one typed earlier this run) and answers the failure text, empty once connected. When the
// server wants a password, `ask` puts the question once; its answer is tried and, when it
// works, kept for the rest of the run. False with the failure in *error (the first one when
// the question was cancelled).
bool connect(const DataLocation &location, const std::function<QString(const QString &password)> &connect,
             const std::function<std::optional<QString>(const QString &question)> &ask, QString *error);
}
