// Benchmarks of the contract list on a generated office of 100,000 contracts (BENCH_CONTRACTS
// changes the number; BENCH_OFFICE keeps the office in a folder for later runs): opening the
// list, re-sorting by a title, "이동" to a name, and the search by name prefix, by kinds and by
// address substring. Each is measured against a floor of bare SQLite statements that returns
// exactly what the list shows: the row count, the rows of the screen around the current row with
// the columns the grid shows, and the current row's "NO" position, on a connection with the
// settings of the program's own (page cache, pragmas). The floor's rows are checked against the
// list's. "ratio" is the list's time over the floor's; both are measured in the thread's
// processor time, so that other programs on the machine do not blur the ratio.
#include "officegenerator.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"
#include "data/schema.h"
#include "data/sqltext.h"
#include "lists/contractsearch.h"
#include "lists/listcontroller.h"
#include "lists/orderpositions.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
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

constexpr int ScreenRows = 30;

// What a screen of the grid shows: the row count, the "NO" of its top row, its rows, and every
// cell as the grid paints it: its text and its colour ('r' a due date, 'b' the joint mark on
// "NO", ' ' plain).
struct Screen
{
    int rows = 0;
    int top = 0;
    QList<qint64> ids;
    QStringList texts;
    QByteArray colours;
    bool operator==(const Screen &) const = default;
};

// One row of the floor: its id, and its cells after "NO" as the grid shows them.
struct BareRow
{
    qint64 id = 0;
    QStringList texts;
    QByteArray colours;
    bool joint = false;
};

struct Office
{
    QTemporaryDir dir;
    TDM dm;
    sqlite3 *bare = nullptr;
    NoForms forms;
    StderrUi quiet;
    int contracts = 100000;
    QByteArray shownColumns;  // rowid and the fields the grid shows, then the joint field, for the floors
    QList<bool> dateColumn;   // per shown field: a date, shown "YYYY/MM/DD"
    QList<bool> dueColumn;    // per shown field: red when the date is due
    QDate today = QDate::currentDate();
    int arrival = 0;          // the office's due days

    Office()
    {
        if (qEnvironmentVariableIsSet("BENCH_CONTRACTS"))
            contracts = qEnvironmentVariableIntValue("BENCH_CONTRACTS");
        const QString folder = OfficeGenerator::benchmarkOffice(dir.path() + QStringLiteral("/DATA/"), contracts);
        if (!dm.open(folder))
            qFatal("opening the office: %s", qPrintable(dm.errorText()));
        if (sqlite3_open_v2(dm.database().filePath().toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("bare open failed");
        // The settings of the program's connection.
        for (const QString &pragma : {Sql::fullSync(), Sql::cacheSize(Database::CacheKiB)})
            if (sqlite3_exec(bare, pragma.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
                qFatal("%s: %s", qPrintable(pragma), sqlite3_errmsg(bare));
        sqlite3_busy_timeout(bare, Database::BusyTimeoutMs);
        QStringList columns{QStringLiteral("rowid")};
        const ListDescription &d = ContractListDescription();
        const TableDef *contract = Schema::table(QStringLiteral("contract"));
        for (const ListColumn &column : d.columns)
            if (const FieldDef *field = contract->field(column.field)) {
                columns << column.field;
                dateColumn << (field->kind == FieldKind::Date);
                dueColumn << d.dueDateFields.contains(column.field);
            }
        columns << d.jointField;
        arrival = OfficeInfo::of(dm.database()).arrival;
        shownColumns = columns.join(QStringLiteral(", ")).toUtf8();
        setUi(&quiet);
        // BENCH_TRACE: every statement the program runs, with its time, to find where it goes.
        if (qEnvironmentVariableIsSet("BENCH_TRACE"))
            sqlite3_trace_v2(dm.database().statements().connection(), SQLITE_TRACE_PROFILE,
                             [](unsigned, void *, void *statement, void *nanoseconds) {
                                 fprintf(stderr, "%8.1f us  %.160s\n", double(*static_cast<qint64 *>(nanoseconds)) / 1000,
                                         sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
                                 return 0;
                             },
                             nullptr);
    }
    ~Office()
    {
        for (sqlite3_stmt *s : std::as_const(statements))
            sqlite3_finalize(s);
        sqlite3_close(bare);
    }

    sqlite3_stmt *prepare(const QByteArray &sql, const QList<QByteArray> &params)
    {
        // Prepared once and kept, as the program keeps its statements.
        sqlite3_stmt *&s = statements[sql];
        if (!s && sqlite3_prepare_v3(bare, sql.constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            qFatal("%s: %s", sql.constData(), sqlite3_errmsg(bare));
        for (int i = 0; i < params.size(); ++i)
            sqlite3_bind_text(s, i + 1, params[i].constData(), int(params[i].size()), SQLITE_STATIC);
        return s;
    }
    // Reads up to `limit` rows of the shown columns, each cell turned into the text and colour
    // the grid shows.
    QList<BareRow> rows(const QByteArray &where, const QByteArray &orderBy, const QList<QByteArray> &params, int limit)
    {
        QList<BareRow> read;
        if (limit <= 0)
            return read;
        sqlite3_stmt *s = prepare("SELECT " + shownColumns + " FROM contract WHERE " + where + " ORDER BY " + orderBy
                                      + " LIMIT ?",
                                  params);
        sqlite3_bind_int(s, int(params.size()) + 1, limit);
        const int fields = int(dateColumn.size());
        while (sqlite3_step(s) == SQLITE_ROW) {
            BareRow row;
            row.id = sqlite3_column_int64(s, 0);
            row.texts.reserve(fields);
            for (int f = 0; f < fields; ++f) {
                const char *text = reinterpret_cast<const char *>(sqlite3_column_text(s, f + 1));
                QString shown = QString::fromUtf8(text, sqlite3_column_bytes(s, f + 1));
                char colour = ' ';
                if (dateColumn[f] && shown.size() == 10) {
                    const QDate date = QDate::fromString(shown, Qt::ISODate);
                    shown[4] = shown[7] = QLatin1Char('/');
                    if (dueColumn[f] && date >= today && date <= today.addDays(arrival))
                        colour = 'r';
                }
                row.texts << shown;
                row.colours += colour;
            }
            row.joint = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(s, fields + 1)), "D") == 0;
            read << std::move(row);
        }
        sqlite3_reset(s);
        return read;
    }
    qint64 scalar(const QByteArray &sql, const QList<QByteArray> &params = {})
    {
        sqlite3_stmt *s = prepare(sql, params);
        const qint64 value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_reset(s);
        return value;
    }
    QByteArray text(const QByteArray &sql, const QList<QByteArray> &params)
    {
        sqlite3_stmt *s = prepare(sql, params);
        const QByteArray value = sqlite3_step(s) == SQLITE_ROW ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)))
                                                               : QByteArray();
        sqlite3_reset(s);
        return value;
    }

    QHash<QByteArray, sqlite3_stmt *> statements;
};

Office &office()
{
    static Office instance;
    return instance;
}

// A piece of an order for the floor: the rows of one range, read in one direction.
struct Segment
{
    QByteArray where;
    QByteArray orderBy;
    QList<QByteArray> params;
};

// The floor of a screen in the order of one field (then Recno, in the same direction) under a
// filter: the row count, the current row's position by counting through the index up to it,
// and the screen's rows read from it both ways. `key` and `recno` give the current row; none
// (recno 0) is the first row.
Screen bareScreen(const QByteArray &field, bool descending, const QByteArray &filter, const QList<QByteArray> &filterParams,
                  const QByteArray &key = {}, qint64 recno = 0)
{
    Office &o = office();
    const QByteArray asc = " ASC", desc = " DESC";
    const QByteArray forward = field + (descending ? desc : asc) + ", Recno" + (descending ? desc : asc);
    const QByteArray backward = field + (descending ? asc : desc) + ", Recno" + (descending ? asc : desc);
    const QByteArray recnoForward = "Recno" + (descending ? desc : asc), recnoBackward = "Recno" + (descending ? asc : desc);
    const QByteArray r = QByteArray::number(recno);
    auto and_ = [&](const QByteArray &w) { return "(" + filter + ") AND " + w; };
    QList<Segment> before, from;
    if (recno == 0) {
        from << Segment{filter, forward, filterParams};
    } else {
        // Before the row, nearest first; NULL comes first in an ascending order, last in a descending one.
        before << Segment{and_(field + " = ? AND Recno " + (descending ? ">" : "<") + " ?"), recnoBackward, filterParams + QList{key, r}}
               << Segment{and_(field + (descending ? " > ?" : " < ?")), backward, filterParams + QList{key}};
        from << Segment{and_(field + " = ? AND Recno " + (descending ? "<=" : ">=") + " ?"), recnoForward, filterParams + QList{key, r}}
             << Segment{and_(field + (descending ? " < ?" : " > ?")), forward, filterParams + QList{key}};
        (descending ? from : before) << Segment{and_(field + " IS NULL"), descending ? recnoForward : recnoBackward, filterParams};
    }
    Screen screen;
    screen.rows = int(o.scalar(filter == "1 = 1" ? QByteArray("SELECT count(*) FROM contract")
                                                 : "SELECT count(*) FROM contract WHERE " + filter,
                               filterParams));
    int position = 0;
    for (const Segment &s : before)
        position += int(o.scalar("SELECT count(*) FROM contract WHERE " + s.where, s.params));
    screen.top = std::max(0, std::min(position - ScreenRows / 2, screen.rows - ScreenRows));
    const int shown = std::min(ScreenRows, screen.rows - screen.top);
    QList<BareRow> rows;
    for (const Segment &s : before)
        for (BareRow &row : o.rows(s.where, s.orderBy, s.params, position - screen.top - int(rows.size())))
            rows.prepend(std::move(row));
    for (const Segment &s : from)
        rows += o.rows(s.where, s.orderBy, s.params, shown - int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        screen.ids << rows[i].id;
        screen.texts << QString::number(screen.top + i + 1) << rows[i].texts;
        screen.colours += (rows[i].joint ? 'b' : ' ') + rows[i].colours;
    }
    return screen;
}

// The screen of the grid that shows the current row, every column of it as the grid paints it.
Screen readScreen(ListController &c)
{
    Screen screen;
    screen.rows = c.model().rowCount();
    screen.top = std::max(0, std::min(c.currentRow() - ScreenRows / 2, screen.rows - ScreenRows));
    for (int r = screen.top; r < screen.top + ScreenRows && r < screen.rows; ++r) {
        for (int col = 0; col < c.model().columnCount(); ++col) {
            const QModelIndex cell = c.model().index(r, col);
            screen.texts << c.model().data(cell).toString();
            const QVariant colour = c.model().data(cell, Qt::ForegroundRole);
            screen.colours += !colour.isValid() ? ' ' : colour.value<QColor>() == QColor(Qt::red) ? 'r' : 'b';
        }
        screen.ids << c.model().rowIdAt(r);
    }
    return screen;
}

// Runs the list's work and the floor in turn; `after` runs untimed after each round (going back
// to the state the round starts from). Stops with an error when the floor shows other rows.
void measure(benchmark::State &state, const std::function<Screen()> &listWork, const std::function<Screen()> &bareWork,
             const std::function<void()> &after = {})
{
    double list = 0, floor = 0;
    for (auto _ : state) {
        double started = processorTime();
        const Screen shown = listWork();
        const double elapsed = processorTime() - started;
        list += elapsed;
        state.SetIterationTime(elapsed);
        started = processorTime();
        const Screen bare = bareWork();
        floor += processorTime() - started;
        if (!(shown == bare)) {
            int cell = 0;
            while (cell < shown.texts.size() && cell < bare.texts.size() && shown.texts[cell] == bare.texts[cell]
                   && shown.colours.at(cell) == bare.colours.at(cell))
                ++cell;
            const auto colour = [&](const Screen &screen) { return QChar::fromLatin1(cell < screen.colours.size() ? screen.colours[cell] : '-'); };
            state.SkipWithError(qPrintable(QStringLiteral("the floor shows another screen: %1 rows from %2 against %3 from %4; "
                                                          "cell %5 \"%6\" (%7) against \"%8\" (%9)")
                                               .arg(shown.rows).arg(shown.top).arg(bare.rows).arg(bare.top).arg(cell)
                                               .arg(shown.texts.value(cell), colour(shown),
                                                    bare.texts.value(cell), colour(bare))));
            break;
        }
        if (after)
            after();
    }
    const double n = double(state.iterations());
    state.counters["bare_us"] = benchmark::Counter(floor / n * 1e6);
    state.counters["list_us"] = benchmark::Counter(list / n * 1e6);
    state.counters["ratio"] = benchmark::Counter(floor > 0 ? list / floor : 0);
}

// The list opened afresh in its origin order, on the row at `percent` of that order, with no
// position of any order known yet (the positions a list finds outlive it on the table).
std::unique_ptr<ListController> openList(int percent)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    OrderPositions(t).forget();
    t.setOrder(QStringLiteral("idx2"));
    t.first();
    if (percent > 0)
        t.locate(t.readRows(o.contracts * percent / 100, 1).value(0).recno());
    auto c = std::make_unique<ListController>(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
    c->model().setScreenRows(ScreenRows);  // as the window tells it the rows it shows
    c->create();
    return c;
}

void OpenList(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    // The table as the list finds it: in its origin order on its first row.
    t.setOrder(QStringLiteral("idx2"));
    t.first();
    OrderPositions(t).forget();
    measure(
        state,
        [&] {
            ListController c(ContractListDescription(), t, *o.dm.TB_Info, o.forms);
            c.model().setScreenRows(ScreenRows);
            c.create();
            return readScreen(c);
        },
        [&] { return bareScreen("Contdate", true, "1 = 1", {}); },
        [&] { OrderPositions(t).forget(); });  // the next opens afresh: nothing kept from this window
}
BENCHMARK(OpenList)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor of the seller's order with the current row where the list has it.
Screen bareSellerScreen(qint64 recno, bool descending)
{
    Office &o = office();
    const QByteArray id = QByteArray::number(recno);
    const QByteArray seller = o.text("SELECT Salename FROM contract WHERE rowid = ?", {id});
    return bareScreen("Salename", descending, "1 = 1", {}, seller, recno);
}

// Re-sorting by the seller, the current row at `range(0)` percent of the origin order; every
// round after the first switches between the two orders.
void SortBySeller(benchmark::State &state)
{
    std::unique_ptr<ListController> c = openList(int(state.range(0)));
    int choice = 0;
    measure(
        state,
        [&] {
            c->setSortChoice(choice);
            c->titleClicked(4);
            return readScreen(*c);
        },
        [&] {
            const Screen screen = bareSellerScreen(c->table().recno(), choice == 1);
            choice = 1 - choice;
            return screen;
        });
}
BENCHMARK(SortBySeller)->Arg(0)->Arg(50)->Arg(99)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first re-sort of a list just opened: the list has no positions of the new order yet.
void SortBySellerFirstTime(benchmark::State &state)
{
    const int percent = int(state.range(0));
    std::unique_ptr<ListController> c = openList(percent);
    measure(
        state,
        [&] {
            c->titleClicked(4);
            return readScreen(*c);
        },
        [&] { return bareSellerScreen(c->table().recno(), false); },
        [&] {
            c.reset();
            c = openList(percent);
        });
}
BENCHMARK(SortBySellerFirstTime)->Arg(0)->Arg(50)->Arg(99)->UseManualTime()->Unit(benchmark::kMicrosecond);

// "이동" by seller to the name at `range(0)` percent of the seller's order.
void goToName(benchmark::State &state, bool firstTime)
{
    Office &o = office();
    std::unique_ptr<ListController> c = openList(0);
    const QByteArray bareName = o.text("SELECT Salename FROM contract ORDER BY Salename, Recno LIMIT 1 OFFSET ?",
                                       {QByteArray::number(std::min<qint64>(o.contracts - 1, o.contracts * state.range(0) / 100))});
    const QString name = QString::fromUtf8(bareName);
    measure(
        state,
        [&] {
            c->goTo(3, name);
            return readScreen(*c);
        },
        [&] {
            // The first row of that name in the order, then its screen.
            const QByteArray recno = o.text("SELECT Recno FROM contract WHERE Salename = ? ORDER BY Salename, Recno LIMIT 1", {bareName});
            return bareScreen("Salename", false, "1 = 1", {}, bareName, recno.toLongLong());
        },
        [&] {
            if (firstTime) {
                c.reset();
                c = openList(0);
            }
        });
}
void GoToName(benchmark::State &state) { goToName(state, false); }
void GoToNameFirstTime(benchmark::State &state) { goToName(state, true); }
BENCHMARK(GoToName)->Arg(0)->Arg(50)->Arg(99)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(GoToNameFirstTime)->Arg(0)->Arg(50)->Arg(99)->UseManualTime()->Unit(benchmark::kMicrosecond);

void Search(benchmark::State &state)
{
    Office &o = office();
    DataTable &t = *o.dm.TB_Contract;
    std::unique_ptr<ListController> c = openList(0);
    const Record sample = t.readRows(777, 1).value(0);
    SearchCriteria criteria;
    QList<QByteArray> params;
    QByteArray filter;
    switch (state.range(0)) {
    case 0: {
        // A bare range of the seller's index is the same rows as the prefix.
        criteria.salename = sample.text(QStringLiteral("Salename")).left(1);
        QString ceiling = criteria.salename;
        ceiling.back() = QChar(ceiling.back().unicode() + 1);
        params = {criteria.salename.toUtf8(), ceiling.toUtf8()};
        filter = "Salename >= ? AND Salename < ?";
        state.SetLabel("name prefix");
        break;
    }
    case 1:
        criteria.offerKind = QStringLiteral("아파트");
        criteria.contKind = QStringLiteral("전세");
        params = {criteria.offerKind.toUtf8(), criteria.contKind.toUtf8()};
        filter = "Offerkind = ? AND Contkind = ?";
        state.SetLabel("kinds");
        break;
    default:
        criteria.addressOnly = true;
        criteria.address = sample.text(QStringLiteral("Address")).section(QLatin1Char(' '), 2, 2);
        params = {criteria.address.toUtf8()};
        filter = "instr(Address, ?) > 0";
        state.SetLabel("address substring");
    }
    const QDate today = QDate::currentDate();
    measure(
        state,
        [&] {
            c->openSearchDialog = [&] { RunContractSearch(t, criteria, today); };
            c->searchClicked();
            return readScreen(*c);
        },
        [&] { return bareScreen("Contdate", true, filter, params); },
        [&] {
            c->searchClicked();  // back to the full list
            OrderPositions(t).forget();  // the next search counts afresh
        });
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
