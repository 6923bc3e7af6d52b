// The office program: until the main window exists, a plain window titled "reredi".
#include "app/messageboxui.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("reredi"));
    InstallProgramUi();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("reredi"));
    window.resize(800, 574);
    window.show();
    return app.exec();
}
