// Benchmarks of the table layer on a generated office of 100,000 contracts (BENCH_CONTRACTS
// changes the number; BENCH_OFFICE keeps it in a folder for later runs). Every benchmark runs the layer's operation and the bare SQLite
// statements doing the same work, on the same file and in the same durability mode, and
// reports both and their ratio: "Time" is the layer's, "bare_us" the floor, "ratio" the
// layer's time over the floor's. Reading also reports the same statement through Qt's SQLite
// driver, the layer's former floor ("qt_us", "qt_ratio"), and what reading and then turning every
// value of the 50 rows into a Qt value costs over the bare read ("all_values_ratio").
#include "officegenerator.h"

#include "common/sharedstate.h"
#include "data/datamodule.h"
#include "data/sqltext.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>

namespace {

// Reading is measured in the thread's processor time, so that other programs on the machine
// do not blur the ratio; writing in wall time, since waiting for the disk is its cost.
struct Stopwatch
{
    bool processorTime = false;
    double started = now();
    double now() const
    {
        timespec t{};
        clock_gettime(processorTime ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    void restart() { started = now(); }
    double elapsed() const { return now() - started; }
};

// The generated office, made once per run, with the data module and a bare connection on it.
struct Office
{
    QTemporaryDir dir;
    TDM dm;
    sqlite3 *bare = nullptr;
    int contracts = 100000;

    Office()
    {
        if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
            contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
        // BENCH_OFFICE names a folder to keep the office in between runs (made on the first).
        const QString kept = qEnvironmentVariable("BENCH_OFFICE");
        const QString folder = kept.isEmpty() ? dir.path() + QStringLiteral("/DATA/") : kept + QStringLiteral("/");
        const Stopwatch watch;
        if (!kept.isEmpty() && QFile::exists(folder + Database::fileName())) {
            fprintf(stderr, "using the office in %s as it is\n", qPrintable(folder));
        } else {
            Database db;
            OfficeGenerator::Options options;
            options.contracts = contracts;
            if (!db.open(folder) || !OfficeGenerator::generate(db, options))
                qFatal("generating the office: %s", qPrintable(db.errorText()));
            fprintf(stderr, "generated %d contracts (and a tenth of that in each other family) in %.1f s\n",
                    contracts, watch.elapsed());
        }
        if (!dm.open(folder))
            qFatal("opening the office: %s", qPrintable(dm.errorText()));
        if (sqlite3_open_v2(dm.database().filePath().toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("bare open failed");
        // The settings of the program's connection: durability, waiting and page cache.
        exec(Sql::fullSync().toUtf8().constData());
        exec(Sql::cacheSize(Database::CacheKiB).toUtf8().constData());
        sqlite3_busy_timeout(bare, Database::BusyTimeoutMs);
    }
    ~Office() { sqlite3_close(bare); }

    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(bare, sql, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("%s: %s", sql, error);
    }
    sqlite3_stmt *prepare(const QString &sql)
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(bare, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(bare));
        return statement;
    }
    // Steps a statement to its end, reading every column of every row as the layer does.
    int drain(sqlite3_stmt *statement)
    {
        int rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0, n = sqlite3_column_count(statement); i < n; ++i) {
                switch (sqlite3_column_type(statement, i)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, i)); break;
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(statement, i)); break;
                case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(statement, i)); break;
                default: break;
                }
            }
            ++rows;
        }
        sqlite3_reset(statement);
        return rows;
    }
};

Office &office()
{
    static Office instance;
    return instance;
}

// Reports the layer's time as the benchmark's and the floor beside it.
void report(benchmark::State &state, double layer, double bare)
{
    const double n = double(state.iterations());
    state.counters["bare_us"] = benchmark::Counter(bare / n * 1e6);
    state.counters["layer_us"] = benchmark::Counter(layer / n * 1e6);
    state.counters["ratio"] = benchmark::Counter(bare > 0 ? layer / bare : 0);
}

// Opening the contract table in one of its twenty orders and reading its first 50 rows.
void OpenOrderFirst50(benchmark::State &state)
{
    Office &o = office();
    const QString order = QStringLiteral("idx%1").arg(state.range(0));
    const TableDef &def = *Schema::table(QStringLiteral("contract"));
    const OrderDef *orderDef = def.order(order);
    // The bare statement: the same rows, columns and order, straight from SQLite.
    sqlite3_stmt *bare = o.prepare(Sql::selectRows(def, orderDef, Sql::where(def, {}), 50, 0).text);
    QSqlQuery viaQt(o.dm.database().connection());
    viaQt.setForwardOnly(true);
    viaQt.prepare(Sql::selectRows(def, orderDef, Sql::where(def, {}), 50, 0).text);
    double layer = 0, floor = 0, qtFloor = 0, conversion = 0;
    Stopwatch watch{true};
    for (auto _ : state) {
        watch.restart();
        DataTable table(o.dm.database(), QStringLiteral("contract"));
        if (!table.open(order))
            state.SkipWithError(qPrintable(table.errorText()));
        const QList<Record> rows = table.readRows(0, 50);
        benchmark::DoNotOptimize(rows.size());
        const double elapsed = watch.elapsed();
        layer += elapsed;
        state.SetIterationTime(elapsed);

        // A row turns its values into Qt values on first use; what turning all of them costs
        // is reported beside the read.
        watch.restart();
        for (const Record &row : rows)
            benchmark::DoNotOptimize(row.storedValues().size());
        conversion += watch.elapsed();

        watch.restart();
        sqlite3_bind_int(bare, 1, 50);
        sqlite3_bind_int(bare, 2, 0);
        if (o.drain(bare) != 50)
            state.SkipWithError("bare read fewer rows");
        floor += watch.elapsed();

        // The same statement through Qt's SQLite driver, reading every value as the layer does.
        watch.restart();
        viaQt.bindValue(0, 50);
        viaQt.bindValue(1, 0);
        int rowsViaQt = 0;
        if (viaQt.exec()) {
            const int columns = viaQt.record().count();
            while (viaQt.next()) {
                for (int i = 0; i < columns; ++i)
                    benchmark::DoNotOptimize(viaQt.value(i));
                ++rowsViaQt;
            }
        }
        viaQt.finish();
        if (rowsViaQt != 50)
            state.SkipWithError("Qt read fewer rows");
        qtFloor += watch.elapsed();
    }
    sqlite3_finalize(bare);
    state.counters["qt_us"] = benchmark::Counter(qtFloor / double(state.iterations()) * 1e6);
    state.counters["qt_ratio"] = benchmark::Counter(layer / qtFloor);
    state.counters["all_values_ratio"] = benchmark::Counter((layer + conversion) / floor);
    report(state, layer, floor);
}
BENCHMARK(OpenOrderFirst50)->DenseRange(1, 20)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Record numbering, insert and post of a new contract, against MAX(Recno) and an INSERT.
void AppendPost(benchmark::State &state)
{
    Office &o = office();
    DataTable &contract = *o.dm.TB_Contract;
    sqlite3_stmt *max = o.prepare(QStringLiteral("SELECT max(Recno) FROM contract"));
    sqlite3_stmt *insert = o.prepare(QStringLiteral(
        "INSERT INTO contract (Recno, Salename, Address, Buysell, Contdate, ContName) VALUES (?, ?, ?, ?, ?, ?)"));
    const QByteArray name = QStringLiteral("김철수").toUtf8();
    const QByteArray address = QStringLiteral("서울특별시 강남구 역삼동 123-4").toUtf8();
    double layer = 0, floor = 0;
    Stopwatch watch;
    for (auto _ : state) {
        watch.restart();
        if (!contract.append() || !contract.setValue(QStringLiteral("Salename"), QStringLiteral("김철수"))
            || !contract.setValue(QStringLiteral("Address"), QStringLiteral("서울특별시 강남구 역삼동 123-4"))
            || !contract.setValue(QStringLiteral("Buysell"), 45000) || !contract.setValue(QStringLiteral("Contdate"), QDate(2024, 5, 1))
            || !contract.setValue(QStringLiteral("ContName"), QStringLiteral("1")) || !contract.post())
            state.SkipWithError(qPrintable(contract.errorText()));
        const double elapsed = watch.elapsed();
        layer += elapsed;
        state.SetIterationTime(elapsed);

        watch.restart();
        sqlite3_step(max);
        const sqlite3_int64 next = sqlite3_column_int64(max, 0) + 1;
        sqlite3_reset(max);
        sqlite3_bind_int64(insert, 1, next);
        sqlite3_bind_text(insert, 2, name.constData(), name.size(), SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, address.constData(), address.size(), SQLITE_STATIC);
        sqlite3_bind_double(insert, 4, 45000);
        sqlite3_bind_text(insert, 5, "2024-05-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 6, "1", -1, SQLITE_STATIC);
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(o.bare));
        sqlite3_reset(insert);
        floor += watch.elapsed();
    }
    sqlite3_finalize(max);
    sqlite3_finalize(insert);
    report(state, layer, floor);
}
BENCHMARK(AppendPost)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Deleting a contract with its confirmation document and checklist, against the same reads
// and deletes in one transaction.
void CascadeDelete(benchmark::State &state)
{
    Office &o = office();
    DataTable &contract = *o.dm.TB_Contract;
    sqlite3_stmt *read = o.prepare(QStringLiteral("SELECT * FROM contract WHERE Recno = ?"));
    sqlite3_stmt *confirm = o.prepare(QStringLiteral("DELETE FROM confirm WHERE Recno = ? AND ContName = ?"));
    sqlite3_stmt *nconf = o.prepare(QStringLiteral("DELETE FROM Nconf WHERE Recno = ? AND ContName = ?"));
    sqlite3_stmt *row = o.prepare(QStringLiteral("DELETE FROM contract WHERE Recno = ?"));
    auto addVictim = [&](int recno) {
        const QByteArray sql = QStringLiteral(
            "INSERT INTO contract (Recno, Offerkind, ContName, Contdate) VALUES (%1, '아파트', '1', '2024-05-01');"
            "INSERT INTO confirm (Recno, ContName) VALUES (%1, '1');"
            "INSERT INTO Nconf (Recno, ContName) VALUES (%1, '1');").arg(recno).toUtf8();
        o.exec("BEGIN");
        o.exec(sql.constData());
        o.exec("COMMIT");
    };
    double layer = 0, floor = 0;
    int recno = 10'000'000;
    Stopwatch watch;
    for (auto _ : state) {
        addVictim(++recno);
        watch.restart();
        if (!contract.locate(recno) || !contract.remove())
            state.SkipWithError(qPrintable(contract.errorText()));
        const double elapsed = watch.elapsed();
        layer += elapsed;
        state.SetIterationTime(elapsed);

        addVictim(++recno);
        watch.restart();
        sqlite3_bind_int(read, 1, recno);
        o.drain(read);
        o.exec("BEGIN IMMEDIATE");
        for (sqlite3_stmt *detail : {confirm, nconf}) {
            sqlite3_bind_int(detail, 1, recno);
            sqlite3_bind_text(detail, 2, "1", -1, SQLITE_STATIC);
            sqlite3_step(detail);
            sqlite3_reset(detail);
        }
        sqlite3_bind_int(row, 1, recno);
        sqlite3_step(row);
        sqlite3_reset(row);
        o.exec("COMMIT");
        floor += watch.elapsed();
    }
    for (sqlite3_stmt *s : {read, confirm, nconf, row})
        sqlite3_finalize(s);
    report(state, layer, floor);
}
BENCHMARK(CascadeDelete)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
