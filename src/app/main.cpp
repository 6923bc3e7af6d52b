// The office program.
#include "app/startup.h"
#include "print/printcommand.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Scripted printing (--print, --print-to-pdf) runs before, or instead of, the windows.
    if (const std::optional<int> status = RunPrintCommandLine(app.arguments()))
        return *status;
    QApplication::setApplicationName(QStringLiteral("davivedo"));
    return RunOfficeProgram(app);
}
