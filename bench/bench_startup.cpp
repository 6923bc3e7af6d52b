// Start-up of the office program up to the first paint of its main window, against a bare Qt
// Widgets window of the same size (bare_window), both started as programs of their own under
// the same platform plugin and ended at their first paint. The office is a generated one of
// BENCH_CONTRACTS contracts (100,000 by default; BENCH_OFFICE keeps it), to show that start-up
// does no work that grows with the data. Times are the processor time of the started program
// (user and system) up to its first paint, as each program says it then, so that other
// programs on the machine do not blur the ratio and what a program does to end is not counted.
#include "officehome.h"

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
    CompareRounds(
        state, [&](double *wall) { return s.runToFirstPaint(QStringLiteral(DAVIVEDO_PROGRAM), wall); },
        [&](double *wall) { return s.runToFirstPaint(QStringLiteral(BARE_WINDOW_PROGRAM), wall); });
}
BENCHMARK(StartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
