#include "common/outsideprogram.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

QString FindOutsideProgram(const QString &name)
{
    const QString own = QStandardPaths::findExecutable(name, {QCoreApplication::applicationDirPath()});
    return own.isEmpty() ? QStandardPaths::findExecutable(name) : own;
}

bool StartOutsideProgram(const QString &name)
{
    const QString path = FindOutsideProgram(name);
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

int RunAndWait(const QString &program)
{
    const QString path = program.contains(QLatin1Char('/')) ? program : FindOutsideProgram(program);
    if (path.isEmpty())
        return -1;
    auto *process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(path, {});
    if (!process->waitForStarted()) {
        delete process;
        return -1;
    }
    process->closeWriteChannel();
    if (process->state() != QProcess::NotRunning) {
        // Quits when the program ends, and also when the application is asked to quit.
        QEventLoop loop;
        QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (process->state() != QProcess::NotRunning) {
        // The application is quitting: deleting the QProcess would kill the program midway
        // (an index rebuild, say), so it is left to finish on its own.
        return ProgramStillRunning;
    }
    const int code = process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    delete process;
    return code;
}
