#include "app/instanceguard.h"

#include <QDir>
#include <QStandardPaths>

QString InstanceGuard::lockPath(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The config folder is part of the name so separate offices (or tests) do not meet.
    const QByteArray config = qgetenv("DAVIVEDO_CONFIG");
    const QString tag = config.isEmpty() ? QString()
                                         : QLatin1Char('-') + QString::number(qHash(config), 16);
    return folder + QStringLiteral("/davivedo-") + name + tag + QStringLiteral(".lock");
}

InstanceGuard::InstanceGuard(const QString &name)
    : m_lock(std::make_unique<QLockFile>(lockPath(name)))
{
    m_lock->setStaleLockTime(0);  // only a living process holds the lock
    m_acquired = m_lock->tryLock(0);
    if (!m_acquired && m_lock->error() == QLockFile::LockFailedError) {
        // A lock left by a process that no longer runs is removed and taken over.
        if (m_lock->removeStaleLockFile())
            m_acquired = m_lock->tryLock(0);
    }
}
