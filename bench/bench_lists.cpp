// Benchmarks of the contract list on a generated office of 100,000 contracts (BENCH_CONTRACTS
// changes the number): opening the list, re-sorting by a title, "이동" to a name, and the search
// by name prefix, by kinds and by address substring. Each is measured against the bare SQLite
// statements behind it (the row count and the first page of the order, or the indexed look-up),
// and reports "ratio", the list's time over that floor. Both are measured in the thread's
// processor time, so that other programs on the machine do not blur the ratio.
#include "officegenerator.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "lists/contractsearch.h"
#include "lists/listcontroller.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <ctime>
#include <functional>
#include <memory>

namespace {

double processorTime()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// No forms: the list's own work only.
class NoForms : public FormRegistry
{
};

struct Office
{
    QTemporaryDir dir;
    TDM dm;
    sqlite3 *bare = nullptr;
    NoForms forms;
    StderrUi quiet;

    Office()
    {
        int contracts = 100000;
        if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
            contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
        const QString folder = dir.path() + QStringLiteral("/DATA/");
        {
            Database db;
            OfficeGenerator::Options options;
            options.contracts = contracts;
            if (!db.open(folder) || !OfficeGenerator::generate(db, options))
                qFatal("generating the office: %s", qPrintable(db.errorText()));
        }
        if (!dm.open(folder))
            qFatal("opening the office: %s", qPrintable(dm.errorText()));
        if (sqlite3_open_v2(dm.database().filePath().toUtf8().constData(), &bare, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("bare open failed");
        setUi(&quiet);
    }
    ~Office() { sqlite3_close(bare); }

    // Runs statements with their text parameters to the end, reading every column.
    void run(const char *sql, const QList<QByteArray> &params = {})
    {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(bare, sql, -1, &s, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql, sqlite3_errmsg(bare));
        for (int i = 0; i < params.size(); ++i)
            sqlite3_bind_text(s, i + 1, params[i].constData(), int(params[i].size()), SQLITE_TRANSIENT);
        while (sqlite3_step(s) == SQLITE_ROW)
            for (int c = 0, n = sqlite3_column_count(s); c < n; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        sqlite3_finalize(s);
    }
};

Office &office()
{
    static Office instance;
    return instance;
}

void report(benchmark::State &state, double list, double bare)
{
    const double n = double(state.iterations());
    state.counters["bare_us"] = benchmark::Counter(bare / n * 1e6);
    state.counters["list_us"] = benchmark::Counter(list / n * 1e6);
    state.counters["ratio"] = benchmark::Counter(bare > 0 ? list / bare : 0);
}

// The screen of the grid that shows the current row: 30 rows of every column.
void readScreen(ListController &c)
{
    const int rows = c.model().rowCount();
    const int top = std::max(0, std::min(c.currentRow() - 15, rows - 30));
    for (int r = top; r < top + 30 && r < rows; ++r)
        for (int col = 0; col < c.model().columnCount(); ++col)
            benchmark::DoNotOptimize(c.model().data(c.model().index(r, col)));
}

// `after` runs untimed after each round (going back to the state the round starts from).
template <typename ListWork, typename BareWork>
void measure(benchmark::State &state, ListWork listWork, BareWork bareWork, const std::function<void()> &after = {})
{
    double list = 0, floor = 0;
    for (auto _ : state) {
        double started = processorTime();
        listWork();
        const double elapsed = processorTime() - started;
        list += elapsed;
        state.SetIterationTime(elapsed);
        started = processorTime();
        bareWork();
        floor += processorTime() - started;
        if (after)
            after();
    }
    report(state, list, floor);
}

void OpenList(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    measure(
        state,
        [&] {
            t.setOrder(QStringLiteral("idx2"));
            t.first();
            ListController c(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
            c.create();
            readScreen(c);
        },
        [&] {
            o.run("SELECT count(*) FROM contract");
            o.run("SELECT rowid, * FROM contract ORDER BY Contdate DESC, Recno DESC LIMIT 100");
        });
}
BENCHMARK(OpenList)->UseManualTime()->Unit(benchmark::kMicrosecond);

void SortBySeller(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    t.setOrder(QStringLiteral("idx2"));
    t.first();
    ListController c(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
    c.create();
    int choice = 0;
    measure(
        state,
        [&] {
            c.setSortChoice(choice);
            c.titleClicked(4);
            readScreen(c);
            choice = 1 - choice;
        },
        [&] {
            o.run("SELECT count(*) FROM contract");
            o.run(choice ? "SELECT rowid, * FROM contract ORDER BY Salename ASC, Recno ASC LIMIT 100"
                         : "SELECT rowid, * FROM contract ORDER BY Salename DESC, Recno DESC LIMIT 100");
        });
}
BENCHMARK(SortBySeller)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first re-sort of a list just opened: the list has no positions of the new order yet.
void SortBySellerFirstTime(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    std::unique_ptr<ListController> c;
    const auto open = [&] {
        t.setOrder(QStringLiteral("idx2"));
        t.first();
        c = std::make_unique<ListController>(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
        c->create();
    };
    open();
    measure(
        state,
        [&] {
            c->titleClicked(4);
            readScreen(*c);
        },
        [&] {
            o.run("SELECT count(*) FROM contract");
            o.run("SELECT rowid, * FROM contract ORDER BY Salename ASC, Recno ASC LIMIT 100");
        },
        open);
}
BENCHMARK(SortBySellerFirstTime)->UseManualTime()->Unit(benchmark::kMicrosecond);

void GoToName(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    t.setOrder(QStringLiteral("idx2"));
    t.first();
    ListController c(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
    c.create();
    const QString name = t.readRows(5000, 1).value(0).text(QStringLiteral("Salename"));
    const QByteArray bareName = name.toUtf8();
    measure(
        state,
        [&] {
            c.goTo(3, name);
            readScreen(c);
        },
        [&] {
            // The found row and the screen after it, and the row count.
            o.run("SELECT rowid, * FROM contract WHERE Salename >= ? ORDER BY Salename, Recno LIMIT 100", {bareName});
            o.run("SELECT count(*) FROM contract");
        });
}
BENCHMARK(GoToName)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Search(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    t.setOrder(QStringLiteral("idx2"));
    t.first();
    ListController c(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
    c.create();
    const Record sample = t.readRows(777, 1).value(0);
    SearchCriteria criteria;
    QList<QByteArray> params;
    const char *bare = "";
    switch (state.range(0)) {
    case 0:
        criteria.salename = sample.text(QStringLiteral("Salename")).left(1);
        params = {criteria.salename.toUtf8(), criteria.salename.toUtf8()};
        bare = "SELECT rowid, * FROM contract WHERE substr(Salename, 1, length(?)) = ? ORDER BY Contdate DESC, Recno DESC LIMIT 100";
        state.SetLabel("name prefix");
        break;
    case 1:
        criteria.offerKind = QStringLiteral("아파트");
        criteria.contKind = QStringLiteral("전세");
        params = {criteria.offerKind.toUtf8(), criteria.contKind.toUtf8()};
        bare = "SELECT rowid, * FROM contract WHERE Offerkind = ? AND Contkind = ? ORDER BY Contdate DESC, Recno DESC LIMIT 100";
        state.SetLabel("kinds");
        break;
    default:
        criteria.addressOnly = true;
        criteria.address = sample.text(QStringLiteral("Address")).section(QLatin1Char(' '), 2, 2);
        params = {criteria.address.toUtf8()};
        bare = "SELECT rowid, * FROM contract WHERE instr(Address, ?) > 0 ORDER BY Contdate DESC, Recno DESC LIMIT 100";
        state.SetLabel("address substring");
    }
    const QDate today = QDate::currentDate();
    measure(
        state,
        [&] {
            c.openSearchDialog = [&] { RunContractSearch(t, criteria, today); };
            c.searchClicked();
            readScreen(c);
        },
        [&] {
            // The filtered first page and the count of the filtered rows.
            o.run(bare, params);
            const QByteArray count = QByteArray("SELECT count(*) FROM (") + QByteArray(bare).replace("LIMIT 100", "") + ")";
            o.run(count.constData(), params);
        },
        [&] { c.searchClicked(); });  // back to the full list
}
BENCHMARK(Search)->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
