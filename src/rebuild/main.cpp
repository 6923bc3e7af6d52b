// Rebuild: builds the indexes of the data folder's database again and checks the file, telling
// the person in a message when it is damaged. Started and waited for by the office program.
#include "common/sharedstate.h"
#include "common/ui.h"
#include "settings/indexrebuild.h"
#include "settings/loadconfig.h"
#include "widgets/messageboxui.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rebuild"));
    InstallProgramUi();
    LoadConfig();
    QString message;
    const bool ok = RebuildDatabase(Shared().OrgDir, &message);
    if (ok)
        ui().message(message);
    else
        ui().error(message);
    return ok ? 0 : 1;
}
