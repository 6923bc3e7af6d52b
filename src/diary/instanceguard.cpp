#include "diary/instanceguard.h"

#include <QDir>
#include <QFileInfo>

InstanceGuard::InstanceGuard(const QString &lockFile) : m_lock(lockFile)
{
    // Never treat a lock as stale by its age: a diary may stay open for days. A lock whose
    // process is gone is recognised and taken over all the same.
    m_lock.setStaleLockTime(0);
}

bool InstanceGuard::acquire()
{
    QDir().mkpath(QFileInfo(m_lock.fileName()).absolutePath());
    return m_lock.tryLock(0);
}
