// The office program.
#include "app/commandline.h"
#include "app/programforms.h"
#include "app/startup.h"
#include "common/formregistry.h"
#include "common/koreantranslations.h"
#include "data/officedata.h"
#include "print/printcommand.h"
#include "settings/autobackup.h"
#include "settings/datamove.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // --backup: the backup of a scheduled job, without a window.
    if (argc == 2 && std::strcmp(argv[1], "--backup") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("davivedo"));
        return BackupFromCommandLine();
    }
    // --copy-data-to "host=...;dbname=...;user=...": the office's data file copied onto an empty
    // server database, without a window.
    if (argc >= 2 && std::strcmp(argv[1], "--copy-data-to") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("davivedo"));
        return DataMove::CopyDataFromCommandLine(argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString());
    }
    QApplication app(argc, argv);
    // Anything the program does not know is refused, never taken for a plain start.
    if (!IsKnownCommandLine(app.arguments().mid(1))) {
        std::fprintf(stderr, "%s\n", CommandLineUsage().toUtf8().constData());
        return 2;
    }
    InstallKoreanTranslations(app);
    // Every part hands its forms to the one registry before anything can ask for them.
    RegisterProgramForms(ProgramForms());
    // Scripted printing (--print, --print-to-pdf) runs before, or instead of, the windows.
    if (const std::optional<int> status = RunPrintCommandLine(app.arguments()))
        return *status;
    QApplication::setApplicationName(QStringLiteral("davivedo"));
    const int status = RunOfficeProgram(app);
    CloseOfficeData();
    return status;
}
