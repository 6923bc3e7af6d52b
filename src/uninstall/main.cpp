// The uninstall launcher: starts the registered uninstaller, or says there is none.
#include "uninstall/uninstaller.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

int main(int argc, char *argv[])
{
    if (StartRegisteredUninstaller())
        return 0;
    const QString text = QString::fromLatin1(NoUninstallerMessage);
    if (qEnvironmentVariable("DAVIVEDO_UI") == QLatin1String("stderr")) {
        std::fprintf(stderr, "uninstall: %s\n", text.toUtf8().constData());
        return 1;
    }
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("uninstall"), text);
    return 1;
}
