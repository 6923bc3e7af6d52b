/*
 * Runs the office program as child processes in a temporary home and measures them. The
 * constructor readies the home's DATA folder and the environment. run and runToFirstPaint both go
 * through runToEnd. run takes processor time from the resource usage of ended children, and
 * runToFirstPaint takes it from the program's own report. CompareRounds alternates a program and
 * its floor in each benchmark round and turns the totals into per-round counters and ratios.
 */
#include "officehome.h"

#include "officegenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <ctime>
#include <sys/resource.h>

namespace {
// Counts only children that have ended and been waited for, which is why run reads it again after
// runToEnd. User and system time are added: 2 s plus 500,000 µs gives 2.5.
double childrenTime()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
}  // namespace

OfficeHome::OfficeHome()
{
    // A kept office is linked where the program looks for its data.
    const QString data = m_home.path() + QStringLiteral("/DATA/");
    // When BENCH_OFFICE names another folder, <home>/DATA becomes a link to it, so the program
    // finds it where it looks.
    const QString folder = OfficeGenerator::benchmarkOffice(data, 100000);
    if (folder != data && !QFile::link(QDir(folder).absolutePath(), m_home.path() + QStringLiteral("/DATA")))
        qFatal("cannot use the office in %s", qPrintable(folder));
    environment.insert(QStringLiteral("DAVIVEDO_HOME"), m_home.path());
    environment.insert(QStringLiteral("DAVIVEDO_CONFIG"), m_config.path());
    environment.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
}

QString OfficeHome::dataFile() const
{
    return m_home.path() + QStringLiteral("/DATA/davivedo.db");
}

// Runs the program to its end in the home's environment; the benchmark stops when it does not
// end cleanly.
void OfficeHome::runToEnd(QProcess &process, const QString &program, const QStringList &arguments)
{
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    // The wait is up to 600,000 ms. A timeout, a crash or a non-zero exit code stops the whole
    // benchmark.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s %s did not start and end cleanly: %s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
               qPrintable(process.errorString()));
}

double OfficeHome::run(const QString &program, const QStringList &arguments, double *wall)
{
    QProcess process;
    const double before = childrenTime();
    QElapsedTimer waited;
    waited.start();
    runToEnd(process, program, arguments);
    if (wall)
        *wall += double(waited.nsecsElapsed()) * 1e-9;
    // The difference covers only the child just waited for, so earlier children are not counted.
    return childrenTime() - before;
}

double OfficeHome::runToFirstPaint(const QString &program, double *wall)
{
    QProcess process;
    timespec started{};
    clock_gettime(CLOCK_MONOTONIC, &started);
    runToEnd(process, program, {});
    // The output must be exactly three words split on single spaces. For example, "first-paint
    // 0.42 812.3" gives 0.42 s of processor time. The third value is compared with the start time
    // read from the same monotonic clock.
    const QList<QByteArray> said = process.readAllStandardOutput().trimmed().split(' ');
    if (said.size() != 3 || said.at(0) != "first-paint")
        qFatal("%s did not say when it first painted", qPrintable(program));
    if (wall)
        *wall += said.at(2).toDouble() - (double(started.tv_sec) + double(started.tv_nsec) * 1e-9);
    return said.at(1).toDouble();
}

void CompareRounds(benchmark::State &state, const std::function<double(double *wall)> &program,
                   const std::function<double(double *wall)> &floor)
{
    double programTime = 0, floorTime = 0, programWall = 0, floorWall = 0;
    // The program and its floor run back to back in each round, so a change in machine load
    // affects both.
    for (auto _ : state) {
        const double took = program(&programWall);
        programTime += took;
        state.SetIterationTime(took);
        floorTime += floor(&floorWall);
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = benchmark::Counter(floorTime / n * 1e3);
    state.counters["program_ms"] = benchmark::Counter(programTime / n * 1e3);
    // A floor of 10 ms and a program of 30 ms give a ratio of 3. A zero floor gives 0 rather than
    // a division by zero.
    state.counters["ratio"] = benchmark::Counter(floorTime > 0 ? programTime / floorTime : 0);
    state.counters["wall_ratio"] = benchmark::Counter(floorWall > 0 ? programWall / floorWall : 0);
}
