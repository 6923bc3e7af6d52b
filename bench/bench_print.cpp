// Benchmarks of printing to PDF on a generated office (BENCH_PRINT_CONTRACTS contracts, 300 by
// default), with the office's particulars, the logo and colour printing switched on.
//
// RenderContract/N: one stored contract of document N (TAptPrtScr1 ... TContPrtScr6, then the
// pre-sale right, right transfer and store documents, the transaction statement too) printed to a
// PDF file as the program prints it (row read by Recno, settings, layout, display list, PDF),
// against the floor: the same display list's texts and lines painted with bare QPainter calls on
// a QPdfWriter set up alike, with the fonts chosen beforehand. "Time" is the engine's,
// "bare_us" the floor, "ratio" the engine's time over the floor's; "build_us" is the display
// list alone, "pages" the pages the contract takes. Processor time of the thread, so that other
// programs on the machine do not blur it.
//
// PrintHundred: 100 stored contracts printed to PDF files in one run, each by the form its row
// chooses; reports the resident memory (/proc/self/statm) after 10, 50 and 100 documents and the
// growth per document between 10 and 100: of the resident memory, of the heap in use, of SQLite's
// part of it (its page cache filling with the rows read, up to its cache size) and of the rest,
// the printing's own ("print_growth_B_per_doc"), which must stay at zero.
#include "officegenerator.h"

#include "common/inistore.h"
#include "common/koreanfonts.h"
#include "common/sharedstate.h"
#include "data/contractfamily.h"
#include "data/database.h"
#include "data/datamodule.h"
#include "print/contractprint.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Resident memory of this process in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Bytes the heap has handed out and not taken back, in KiB: finer than the resident pages, which
// a freed block leaves in place.
double heapInUseKiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1024.0;
}

// Of that, SQLite's own: mostly its page cache, which fills with the pages of the rows read up
// to its cache size (2 MiB by default) and is not the printing's.
double sqliteInUseKiB() { return double(sqlite3_memory_used()) / 1024.0; }

// Every printed contract of every family, with the table its rows are kept in: the apartment and
// real-estate contracts first (RenderContract/0 to /11), then the other families' in menu order.
struct FamilyDocumentOf
{
    QString document;
    QString table;
    bool followUp = false;  // printed after the contract of any row (the transaction statement)
};

const QList<FamilyDocumentOf> &Documents()
{
    static const QList<FamilyDocumentOf> documents = [] {
        QList<FamilyDocumentOf> out;
        for (const ContractFamily *family : ContractFamilies()) {
            for (const FamilyDocument &d : family->documents)
                out << FamilyDocumentOf{d.form, family->table, false};
            for (const FamilyDocument &d : family->followUps)
                out << FamilyDocumentOf{d.form, family->table, true};
        }
        return out;
    }();
    return documents;
}

// The generated office in temporary home and configuration folders, opened by the data module
// as the program opens it, and a folder for the PDF files.
struct Office
{
    QTemporaryDir dir;
    QString home = dir.path() + QStringLiteral("/home/");
    QString out = dir.path() + QStringLiteral("/pdf/");
    TDM dm;
    int contracts = 300;

    Office()
    {
        if (qEnvironmentVariableIsSet("BENCH_PRINT_CONTRACTS"))
            contracts = std::max(100, qEnvironmentVariableIntValue("BENCH_PRINT_CONTRACTS"));
        QDir().mkpath(home);
        QDir().mkpath(dir.path() + QStringLiteral("/config"));
        QDir().mkpath(out);
        qputenv("DAVIVEDO_HOME", home.toUtf8());
        qputenv("DAVIVEDO_CONFIG", (dir.path() + QStringLiteral("/config/")).toUtf8());
        const QString data = home + QStringLiteral("DATA/");
        {
            Database db;
            OfficeGenerator::Options options;
            options.contracts = contracts;
            if (!db.open(data) || !OfficeGenerator::generate(db, options))
                qFatal("generating the office: %s", qPrintable(db.errorText()));
        }
        if (!dm.open(data))
            qFatal("opening the office: %s", qPrintable(dm.errorText()));
        DataTable &info = *dm.TB_Info;
        const QVariantMap particulars{
            {"Brokerfirm", "대치공인중개사"}, {"Brokername", "최대표"}, {"Brokeraddr", "서울특별시 강남구 대치동 890"},
            {"Brokertel", "02-562-0000"}, {"Permnum", "강남-0042"}, {"Title", "믿음의 중개 "}, {"Url", "www.daechi.kr"},
            {"contnum", 1}, {"sheetpop", false}, {"Logo", true}, {"LogoText", "대치"}, {"pcolor", true},
            {"fcolor", "clBlue"}, {"bkcolor", "clBlack"}};
        if (!info.edit())
            qFatal("editing the info row: %s", qPrintable(info.errorText()));
        for (auto it = particulars.constBegin(); it != particulars.constEnd(); ++it)
            info.setValue(it.key(), it.value());
        if (!info.post())
            qFatal("posting the info row: %s", qPrintable(info.errorText()));
        Shared().Numeric = true;
        Shared().PrintCopies = 1;
        SetPrintToPdfFolder(out);
    }

    // The first stored contract of its table that prints as the document (any row for a document
    // printed after the contract); 0 when the office has none.
    int recnoFor(const FamilyDocumentOf &document) const
    {
        for (int recno = 1; recno <= contracts; ++recno) {
            const std::optional<QVariantMap> row = ReadStoredRow(document.table, recno);
            if (!row)
                continue;
            if (document.followUp || ContractDocumentFor(*row, document.table) == document.document)
                return recno;
        }
        return 0;
    }

    void emptyOutFolder() const
    {
        QDir folder(out);
        for (const QString &name : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            folder.remove(name);
    }
};

Office &office()
{
    static Office instance;
    return instance;
}

// The floor: the display list's texts and lines painted with plain QPainter calls on a PDF
// writer set up as the program's, fonts made beforehand as a hand-written program would have them.
void paintBare(const DisplayList &list, const QList<QFont> &fonts, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(1200);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(list.reportTitle);
    writer.setCreator(QStringLiteral("davivedo"));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double px = 1200 / 25.4;
    for (int page = 0; page < list.pages; ++page) {
        if (page > 0)
            writer.newPage();
        for (qsizetype i = 0; i < list.items.size(); ++i) {
            const DisplayItem &item = list.items[i];
            if (item.page != page)
                continue;
            if (item.role == ItemRole::Line) {
                QPen pen(Qt::black);
                pen.setWidthF(item.penWidth * px);
                pen.setCapStyle(Qt::SquareCap);
                painter.setPen(pen);
                painter.drawLine(QPointF(item.line.x1() * px, item.line.y1() * px),
                                 QPointF(item.line.x2() * px, item.line.y2() * px));
                continue;
            }
            painter.setFont(fonts[i]);
            painter.setPen(item.color);
            painter.drawText(QRectF(item.rect.x() * px, item.rect.y() * px, item.rect.width() * px, item.rect.height() * px),
                             Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, item.text);
        }
    }
}

QList<QFont> fontsOf(const DisplayList &list)
{
    QList<QFont> fonts;
    for (const DisplayItem &item : list.items) {
        QFont font(InstalledFontFamily(item.fontName.trimmed().isEmpty() ? QStringLiteral("바탕") : item.fontName));
        font.setPointSizeF(item.pointSize);
        font.setBold(item.bold);
        font.setUnderline(item.underline);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setStyleStrategy(QFont::PreferOutline);
        fonts << font;
    }
    return fonts;
}

void RenderContract(benchmark::State &state)
{
    Office &o = office();
    const FamilyDocumentOf of = Documents().value(int(state.range(0)));
    const QString &document = of.document;
    state.SetLabel(document.toStdString());
    const int recno = o.recnoFor(of);
    if (recno == 0) {
        state.SkipWithError("no generated contract prints as this document");
        return;
    }
    // The display list the floor paints: the same one the engine makes of this row.
    DocumentRequest request;
    request.document = document;
    request.row = *ReadStoredRow(of.table, recno);
    request.settings = OfficePrintSettings();
    DisplayList list;
    QString error;
    if (!BuildDocument(request, &list, &error)) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    const QList<QFont> fonts = fontsOf(list);
    const QString barePath = o.out + QStringLiteral("bare.pdf");
    o.emptyOutFolder();
    // Fonts and layouts loaded once, as in a running program.
    PrintStoredDocument(document, of.table, recno, 1);
    paintBare(list, fonts, barePath);

    double engine = 0, floor = 0, build = 0;
    for (auto _ : state) {
        o.emptyOutFolder();
        double started = threadSeconds();
        if (PrintStoredDocument(document, of.table, recno, 1) != PrintOutcome::Printed)
            state.SkipWithError("the engine did not print");
        const double elapsed = threadSeconds() - started;
        engine += elapsed;
        state.SetIterationTime(elapsed);

        started = threadSeconds();
        paintBare(list, fonts, barePath);
        floor += threadSeconds() - started;

        started = threadSeconds();
        DisplayList again;
        BuildDocument(request, &again, &error);
        benchmark::DoNotOptimize(again.items.size());
        build += threadSeconds() - started;
    }
    o.emptyOutFolder();
    const double n = double(state.iterations());
    state.counters["items"] = benchmark::Counter(double(list.items.size()));
    state.counters["pages"] = benchmark::Counter(double(list.pages));
    state.counters["bare_us"] = benchmark::Counter(floor / n * 1e6);
    state.counters["build_us"] = benchmark::Counter(build / n * 1e6);
    state.counters["ratio"] = benchmark::Counter(floor > 0 ? engine / floor : 0);
}
BENCHMARK(RenderContract)->Apply([](benchmark::internal::Benchmark *b) {
    for (int i = 0; i < int(Documents().size()); ++i)
        b->Arg(i);
})->UseManualTime()->Unit(benchmark::kMillisecond);

// 100 contracts to PDF in one run; the resident memory after 10, 50 and 100 documents.
void PrintHundred(benchmark::State &state)
{
    Office &o = office();
    for (auto _ : state) {
        o.emptyOutFolder();
        // One print first, so fonts and layouts are loaded before memory is read.
        PrintStoredDocument(QString(), QStringLiteral("contract"), o.contracts, 1);
        const double start = residentMiB();
        double at10 = 0, at50 = 0, at100 = 0, heap10 = 0, heap100 = 0, sqlite10 = 0, sqlite100 = 0;
        const double started = threadSeconds();
        for (int recno = 1; recno <= 100; ++recno) {
            if (PrintStoredDocument(QString(), QStringLiteral("contract"), recno, 1) != PrintOutcome::Printed)
                state.SkipWithError("a contract did not print");
            if (recno == 10) {
                at10 = residentMiB();
                heap10 = heapInUseKiB();
                sqlite10 = sqliteInUseKiB();
            } else if (recno == 50) {
                at50 = residentMiB();
            } else if (recno == 100) {
                at100 = residentMiB();
                heap100 = heapInUseKiB();
                sqlite100 = sqliteInUseKiB();
            }
        }
        state.SetIterationTime(threadSeconds() - started);
        state.counters["pdfs"] = benchmark::Counter(double(QDir(o.out).entryList({QStringLiteral("*.pdf")}).size()));
        state.counters["rss_start_MiB"] = benchmark::Counter(start);
        state.counters["rss_10_MiB"] = benchmark::Counter(at10);
        state.counters["rss_50_MiB"] = benchmark::Counter(at50);
        state.counters["rss_100_MiB"] = benchmark::Counter(at100);
        state.counters["growth_KiB_per_doc"] = benchmark::Counter((at100 - at10) * 1024 / 90);
        state.counters["heap_growth_B_per_doc"] = benchmark::Counter((heap100 - heap10) * 1024 / 90);
        state.counters["sqlite_growth_B_per_doc"] = benchmark::Counter((sqlite100 - sqlite10) * 1024 / 90);
        state.counters["print_growth_B_per_doc"] =
            benchmark::Counter(((heap100 - sqlite100) - (heap10 - sqlite10)) * 1024 / 90);
        fprintf(stderr, "resident memory: start %.1f MiB, after 10 %.1f, after 50 %.1f, after 100 %.1f MiB; "
                        "heap in use after 10 %.0f KiB (SQLite %.0f), after 100 %.0f KiB (SQLite %.0f)\n",
                start, at10, at50, at100, heap10, sqlite10, heap100, sqlite100);
    }
    o.emptyOutFolder();
}
BENCHMARK(PrintHundred)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Printing needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
