// The store a benchmark runs on, and its floor: the generated office in a data file (the
// default) or on an office server (BENCH_STORE=server: the server BENCH_SERVER names, else the
// test cluster of DAVIVEDO_TEST_PG; the database BENCH_DATABASE, else "bench_<contracts>",
// generated there once and kept). The floor is a bare connection on the same data with the
// settings of the program's own: SQLite's C interface on the file, libpq on the server, each
// statement prepared once and kept, values bound as text.
#pragma once
#include "common/datalocation.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Database;

namespace BenchStore {
bool onServer();
// Where the office of `contracts` contracts is, generated when it is not there yet (in
// `scratch` or BENCH_OFFICE for the file). The program stops when that fails.
DataLocation office(const QString &scratch, int contracts);
// Processor time in seconds: this thread's, plus the server process that serves `backend`
// (0 for none) on the server store, so the work done on either side of the socket counts and
// other programs on the machine do not blur it.
double processorTime(qint64 backend = 0);
double wallTime();
}

// One row of a bare read: its columns as text (NULL as a null pointer).
class BareRow
{
public:
    virtual ~BareRow() = default;
    virtual const char *text(int column) const = 0;
    virtual int columnCount() const = 0;
};

// A bare connection on the benchmark's office. Statements are written with "?" for values;
// ascending()/descending() give the order words that sort NULL as the program's orders do.
class BareConnection
{
public:
    static std::unique_ptr<BareConnection> open(const Database &program);
    virtual ~BareConnection() = default;
    // Runs the statement (prepared once) and calls `row` on each row; false on failure.
    virtual bool each(const QByteArray &sql, const QList<QByteArray> &params, const std::function<void(const BareRow &)> &row) = 0;
    // Runs a statement without values and without preparing it (set-up, clean-up).
    virtual bool exec(const QByteArray &sql) = 0;
    virtual QByteArray ascending() const { return " ASC"; }
    virtual QByteArray descending() const { return " DESC"; }
    // The server process of this connection (0 on the file).
    virtual qint64 backend() const { return 0; }
    virtual QByteArray errorText() const = 0;

    // The first column of the first row (-1 / empty when none).
    qint64 scalar(const QByteArray &sql, const QList<QByteArray> &params = {});
    QByteArray text(const QByteArray &sql, const QList<QByteArray> &params = {});
};
