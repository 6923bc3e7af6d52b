// The backup of a generated office (BENCH_CONTRACTS contracts, 100,000 by default; BENCH_OFFICE
// keeps the office), `davivedo --backup`, against SQLite's own shell copying the same file:
// `sqlite3 FILE ".backup COPY"`. Both are started as programs of their own. The program's backup
// copies the pages, checks the copy (quick check) and keeps it as a new generation of the backup
// folder; the shell only copies. "ratio" is the processor time (user and system) of the started
// programs, so that other programs on the machine do not blur it; "wall_ratio" the time waited.
#include "officehome.h"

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
    CompareRounds(
        state, [&](double *wall) { return s.run(QStringLiteral(DAVIVEDO_PROGRAM), {QStringLiteral("--backup")}, wall); },
        [&](double *wall) {
            QFile::remove(copy);
            return s.run(QStringLiteral("sqlite3"), {s.dataFile(), QStringLiteral(".backup '%1'").arg(copy)}, wall);
        });
}
BENCHMARK(Backup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
