#include "common/outsideprogram.h"

#include <QCoreApplication>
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
