// Start-up of the office program up to the first paint of its main window, against a bare Qt
// Widgets window of the same size (bare_window), both started as programs of their own under
// the same platform plugin and ended at their first paint. The office is a generated one of
// BENCH_CONTRACTS contracts (100,000 by default; BENCH_OFFICE keeps it), to show that start-up
// does no work that grows with the data. Times are the processor time of the started program
// (user and system), so that other programs on the machine do not blur the ratio.
#include "officegenerator.h"

#include <QCoreApplication>
#include <QDir>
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
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();

    Setting()
    {
        // The program's data folder is <home>/DATA; a kept office is linked there.
        const QString data = home.path() + QStringLiteral("/DATA/");
        const QString folder = OfficeGenerator::benchmarkOffice(data, 100000);
        if (folder != data && !QFile::link(QDir(folder).absolutePath(), home.path() + QStringLiteral("/DATA")))
            qFatal("cannot use the office in %s", qPrintable(folder));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DAVIVEDO_HOME"), home.path());
        environment.insert(QStringLiteral("DAVIVEDO_CONFIG"), config.path());
        environment.insert(QStringLiteral("DAVIVEDO_UI"), QStringLiteral("stderr"));
        environment.insert(QStringLiteral("DAVIVEDO_QUIT_AT_FIRST_PAINT"), QStringLiteral("1"));
        // The first start of an office writes its settings; the starts measured are later ones.
        run(QStringLiteral(DAVIVEDO_PROGRAM));
    }

    // Runs a program to its end and answers its processor time.
    double run(const QString &program)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const double before = childrenTime();
        process.start(program, {});
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            qFatal("%s did not start and end cleanly: %s", qPrintable(program), qPrintable(process.errorString()));
        return childrenTime() - before;
    }
};

Setting &setting()
{
    static Setting instance;
    return instance;
}

void StartUp(benchmark::State &state)
{
    Setting &s = setting();
    double program = 0, floor = 0;
    for (auto _ : state) {
        const double took = s.run(QStringLiteral(DAVIVEDO_PROGRAM));
        program += took;
        state.SetIterationTime(took);
        floor += s.run(QStringLiteral(BARE_WINDOW_PROGRAM));
    }
    const double n = double(state.iterations());
    state.counters["bare_ms"] = benchmark::Counter(floor / n * 1e3);
    state.counters["program_ms"] = benchmark::Counter(program / n * 1e3);
    state.counters["ratio"] = benchmark::Counter(floor > 0 ? program / floor : 0);
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
