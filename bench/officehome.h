// The office program started as a program of its own on a generated office, as the benchmarks
// that time whole runs of it need it: a home whose data folder <home>/DATA holds (or links to)
// the office of BENCH_CONTRACTS contracts (100,000 by default; BENCH_OFFICE keeps it), settings
// in a folder of their own, and messages on the standard error.
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <functional>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class OfficeHome
{
public:
    OfficeHome();

    QString dataFile() const;
    // The environment the programs run in (the benchmark may add to it).
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    // Runs a program to its end and answers its processor time (user and system), so that other
    // programs on the machine do not blur a ratio; adds the time waited for it to *wall. The
    // benchmark stops when the program does not end cleanly.
    double run(const QString &program, const QStringList &arguments = {}, double *wall = nullptr);

    // Runs a program that ends at its first paint and says then on its standard output
    // "first-paint <processor seconds> <monotonic clock seconds>"; answers the processor time up to
    // that moment and adds the time from its start to it to *wall, so that what the program does
    // to end is not counted as start-up.
    double runToFirstPaint(const QString &program, double *wall);

private:
    void runToEnd(QProcess &process, const QString &program, const QStringList &arguments);

    QTemporaryDir m_home;
    QTemporaryDir m_config;
};

namespace benchmark {
class State;
}

// Runs the program and its floor once each round (each answers its processor time and adds the
// time waited to *wall); the round's time is the program's, and the counters give both per round
// and their ratios in processor time and in time waited.
void CompareRounds(benchmark::State &state, const std::function<double(double *wall)> &program,
                   const std::function<double(double *wall)> &floor);
