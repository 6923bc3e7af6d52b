#include "print/printcommand.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "data/schema.h"
#include "print/contractprint.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"

#include <QTextStream>

namespace {
int fail(const QString &text, int status)
{
    QTextStream(stderr) << text << Qt::endl;
    return status;
}

// The registry settings a print reads, as the program loads them at start.
void loadPrintConfig()
{
    IniStore &registry = Registry();
    const QString key = QString::fromLatin1(RegistryConfigKey);
    Shared().OrgDir = registry.value(key, QStringLiteral("OrgDir"), Paths::defaultDataDir());
    Shared().Numeric = registry.boolValue(key, QStringLiteral("Numeric"), false);
    Shared().LogoBold = registry.value(key, QStringLiteral("LogoBold"));
    Shared().CoverPrint = registry.intValue(key, QStringLiteral("CoverPrint"), 0);
}

}

std::optional<int> RunPrintCommandLine(const QStringList &arguments)
{
    const qsizetype pdf = arguments.indexOf(QStringLiteral("--print-to-pdf"));
    if (pdf >= 0) {
        if (pdf + 1 >= arguments.size())
            return fail(QStringLiteral("--print-to-pdf 다음에 PDF 파일을 만들 폴더를 지정하세요."), 2);
        SetPrintToPdfFolder(arguments.at(pdf + 1));
    }
    const qsizetype print = arguments.indexOf(QStringLiteral("--print"));
    if (print < 0)
        return std::nullopt;
    if (print + 2 >= arguments.size())
        return fail(QStringLiteral("사용법: davivedo --print <테이블> <Recno> [--print-to-pdf 폴더]"), 2);
    const QString table = arguments.at(print + 1);
    bool ok = false;
    const int recno = arguments.at(print + 2).toInt(&ok);
    if (!ok)
        return fail(QStringLiteral("Recno가 숫자가 아닙니다: %1").arg(arguments.at(print + 2)), 2);
    // Every contract family's stored documents can be printed from here.
    if (!FamilyOfTable(table))
        return fail(QStringLiteral("출력할 수 없는 테이블입니다: %1").arg(table), 2);

    // A scripted run never waits on a dialog: messages go to stderr, questions take their default.
    StderrUi scriptedUi;
    setUi(&scriptedUi);
    struct Restore { ~Restore() { setUi(nullptr); } } restore;

    loadPrintConfig();
    TDM dataModule;
    // A scripted print never makes an office of its own.
    if (!dataModule.open(OfficeDataLocation(Shared().OrgDir), Database::Creation::Never))
        return fail(dataModule.problemText().isEmpty() ? dataModule.errorText() : dataModule.problemText(), 2);
    const PrintSettings settings = OfficePrintSettings();
    Shared().PrintFooter = settings.printFooter;
    switch (PrintContract(table, recno, QString(), PrintCaller::CommandLine)) {
    case PrintOutcome::Printed:
        return 0;
    case PrintOutcome::RowMissing:
        // A row on a damaged page could not be read: that is no missing contract.
        if (const QString damage = dataModule.database().damageText(); !damage.isEmpty())
            return fail(QStringLiteral("계약서(%1 Recno %2)를 읽을 수 없습니다.\n%3").arg(table).arg(recno).arg(damage), 1);
        return fail(QStringLiteral("출력할 계약서가 없습니다: %1 Recno %2").arg(table).arg(recno), 3);
    case PrintOutcome::NotPrinted:
        break;
    }
    return 1;
}
