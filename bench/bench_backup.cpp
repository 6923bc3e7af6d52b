// The backup of a generated office (BENCH_CONTRACTS contracts, 100,000 by default; BENCH_OFFICE
// keeps the office), `davivedo --backup`, against SQLite's own shell copying the same file:
// `sqlite3 FILE ".backup COPY"`. Both are started as programs of their own. The program's backup
// copies the pages, checks the copy (quick check) and keeps it as a new generation of the backup
// folder; the shell only copies. "ratio" is the processor time (user and system) of the started
// programs, so that other programs on the machine do not blur it; "wall_ratio" the time waited.
#include "officegenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double childrenTime()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Setting
{
    QTemporaryDir home;
    QTemporaryDir config;
    QTemporaryDir copies;
    QString dataFile;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    Setting()
    {
        // The program's data folder is <home>/DATA; a kept office is linked there.
        const QString data = home.path() + QStringLiteral("/DATA/");
        int contracts = 100000;
        if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
            contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
        const QString folder = OfficeGenerator::benchmarkOffice(data, contracts);
        if (folder != data && !QFile::link(QDir(folder).absolutePath(), home.path() + QStringLiteral("/DATA")))
            qFatal("cannot use the office in %s", qPrintable(folder));
        dataFile = home.path() + QStringLiteral("/DATA/davivedo.db");
        environment.insert(QStringLiteral("DAVIVEDO_HOME"), home.path());
        environment.insert(QStringLiteral("DAVIVEDO_CONFIG"), config.path());
        environment.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
        // The first backup writes the office's settings; the backups measured are later ones.
        run(QStringLiteral(DAVIVEDO_PROGRAM), {QStringLiteral("--backup")});
    }

    // Runs a program to its end; answers its processor time and adds the time waited to *wall.
    double run(const QString &program, const QStringList &arguments, double *wall = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double before = childrenTime();
        QElapsedTimer waited;
        waited.start();
        process.start(program, arguments);
        if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s %s did not end cleanly: %s", qPrintable(program), qPrintable(arguments.join(QLatin1Char(' '))),
                   qPrintable(process.errorString()));
        if (wall)
            *wall += double(waited.nsecsElapsed()) * 1e-9;
        return childrenTime() - before;
    }
};

Setting &setting()
{
    static Setting instance;
    return instance;
}

void Backup(benchmark::State &state)
{
    Setting &s = setting();
    const QString copy = s.copies.filePath(QStringLiteral("copy.db"));
    double program = 0, floor = 0, programWall = 0, floorWall = 0;
    for (auto _ : state) {
        const double took = s.run(QStringLiteral(DAVIVEDO_PROGRAM), {QStringLiteral("--backup")}, &programWall);
        program += took;
        state.SetIterationTime(took);
        QFile::remove(copy);
        floor += s.run(QStringLiteral("sqlite3"), {s.dataFile, QStringLiteral(".backup '%1'").arg(copy)}, &floorWall);
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = benchmark::Counter(floor / n * 1e3);
    state.counters["program_ms"] = benchmark::Counter(program / n * 1e3);
    state.counters["ratio"] = benchmark::Counter(floor > 0 ? program / floor : 0);
    state.counters["wall_ratio"] = benchmark::Counter(floorWall > 0 ? programWall / floorWall : 0);
}
BENCHMARK(Backup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
