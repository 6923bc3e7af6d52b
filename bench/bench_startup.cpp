// Start-up of the office program up to the first paint of its main window, against a bare Qt
// Widgets window of the same size (bare_window), both started as programs of their own under
// the same platform plugin and ended at their first paint. The office is a generated one of
// BENCH_CONTRACTS contracts (100,000 by default; BENCH_OFFICE keeps it), to show that start-up
// does no work that grows with the data. Times are the processor time of the started program
// (user and system), so that other programs on the machine do not blur the ratio.
#include "officehome.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

struct Setting : OfficeHome
{
    Setting()
    {
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("DAVIVEDO_QUIT_AT_FIRST_PAINT"), QStringLiteral("1"));
        // The first start of an office writes its settings; the starts measured are later ones.
        run(QStringLiteral(DAVIVEDO_PROGRAM));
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
