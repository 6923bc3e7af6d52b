// A generator of realistic synthetic offices: fills a data folder's database with contracts of
// every family (Korean names, addresses with 동 and 호, amounts, payment dates spread over the
// years, special terms) and with confirmation documents and checklists for some of them. The
// same seed gives the same office. Used by tests, benchmarks and the davivedo-generate tool.
#pragma once
#include <QString>

class Database;

namespace OfficeGenerator {
struct Options
{
    int contracts = 1000;       // rows of the main contract table
    int perFamily = -1;         // rows of every other kind table; -1: a tenth of `contracts`
    int documentsPercent = 30;  // contracts with a confirmation document
    int checklistsPercent = 20; // contracts with a checklist (their Temp is "Y")
    unsigned seed = 1;
    int firstYear = 2000;       // contract dates spread from here ...
    int lastYear = 2024;        // ... to here
};

// Adds the rows to the (opened) database, in one transaction. False with the database's error
// text on failure, leaving the database as it was.
bool generate(Database &db, const Options &options);

// The data folder (ending in "/") of a benchmark: BENCH_OFFICE when set, else `scratch`. An
// office of BENCH_CONTRACTS contracts (`contracts` when that is not set) is generated there when
// it holds none yet; the program stops when that fails.
QString benchmarkOffice(const QString &scratch, int contracts);
}
