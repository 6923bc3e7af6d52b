// The uninstall launcher: starts the registered uninstaller, or says there is none (or, for a
// removal as the administrator that did not happen, the command that removes the program).
#include "uninstall/uninstaller.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

int main(int argc, char *argv[])
{
    const UninstallOutcome outcome = StartRegisteredUninstaller();
    if (outcome.result == UninstallOutcome::Started)
        return 0;
    const QString text = outcome.result == UninstallOutcome::NotRemoved ? NotRemovedMessage(outcome.command)
                                                                        : QString::fromLatin1(NoUninstallerMessage);
    if (qEnvironmentVariable("DAVIVEDO_UI") == QLatin1String("stderr")) {
        std::fprintf(stderr, "uninstall: %s\n", text.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("uninstall"), text);
    return 1;
}
