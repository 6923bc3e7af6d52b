// davivedo-generate: fills a data folder with a synthetic office, for trying the program and
// the benchmarks on realistic amounts of data.
//   davivedo-generate [--contracts N] [--per-family N] [--seed S] DATAFOLDER
#include "officegenerator.h"

#include "data/database.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // The application object is made before the parser, because process(app) reads the command
    // line from it and prints help or errors on its own.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Fills a data folder with synthetic contracts of every family."));
    parser.addHelpOption();
    const QCommandLineOption contracts(QStringLiteral("contracts"), QStringLiteral("Rows of the contract table."), QStringLiteral("N"), QStringLiteral("1000"));
    // The default of -1 reaches Options unchanged, and generate turns any negative value into a
    // tenth of the contracts: for example, --contracts 1000 gives 100 rows in each other kind
    // table.
    const QCommandLineOption perFamily(QStringLiteral("per-family"), QStringLiteral("Rows of each other kind table (default: a tenth)."), QStringLiteral("N"), QStringLiteral("-1"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the random choices."), QStringLiteral("S"), QStringLiteral("1"));
    parser.addOptions({contracts, perFamily, seed});
    parser.addPositionalArgument(QStringLiteral("DATAFOLDER"), QStringLiteral("The data folder (created when missing)."));
    parser.process(app);
    // showHelp prints the help and ends the process with code 2, so the code below always has
    // exactly one folder.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    OfficeGenerator::Options options;
    options.contracts = parser.value(contracts).toInt();
    options.perFamily = parser.value(perFamily).toInt();
    options.seed = parser.value(seed).toUInt();
    Database db;
    // Both failures are reported through the database's error text and exit code 1.
    if (!db.open(parser.positionalArguments().first()) || !OfficeGenerator::generate(db, options)) {
        fprintf(stderr, "%s\n", qPrintable(db.errorText()));
        return 1;
    }
    // The count printed is the contract table's only; the rows of the other tables are not
    // included.
    printf("%s: %d contracts added\n", qPrintable(db.filePath()), options.contracts);
    return 0;
}
