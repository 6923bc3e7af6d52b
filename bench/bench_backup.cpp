// The backup of a generated office (BENCH_CONTRACTS contracts, 100,000 by default; BENCH_OFFICE
// keeps the office), `davivedo --backup`, against SQLite's own shell copying the same file:
// `sqlite3 FILE ".backup COPY"`. Both are started as programs of their own. The program's backup
// copies the pages, checks the copy (quick check) and keeps it as a new generation of the backup
// folder; the shell only copies. "ratio" is the processor time (user and system) of the started
// programs, so that other programs on the machine do not blur it; "wall_ratio" the time waited.
#include "officehome.h"

#include <QCoreApplication>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct Setting : OfficeHome
{
    QTemporaryDir copies;

    Setting()
    {
        // The first backup writes the office's settings; the backups measured are later ones.
        run(QStringLiteral(DAVIVEDO_PROGRAM), {QStringLiteral("--backup")});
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
        floor += s.run(QStringLiteral("sqlite3"), {s.dataFile(), QStringLiteral(".backup '%1'").arg(copy)}, &floorWall);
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
