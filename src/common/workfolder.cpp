/*
 * Marks a work folder as in use with a lock file inside it, and later clears away work folders
 * that no running program holds. WorkFolderLock takes the lock once, when it is built, without
 * waiting. RemoveAbandonedWorkFolders tries to take each lock it finds to learn whether the holder
 * is gone. When a folder has no lock file, it goes by the folder's age instead.
 */
#include "common/workfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {
const QString lockName = QStringLiteral(".lock");

// The lock counts as stale only when its program is gone, however long a run takes.
std::unique_ptr<QLockFile> lockOf(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(QDir(folder).filePath(lockName));
    lock->setStaleLockTime(0);
    return lock;
}
}  // namespace

// tryLock(0) does not wait: when another program holds the lock, the object is still built and
// isHeld() answers false.
WorkFolderLock::WorkFolderLock(const QString &folder) : m_lock(lockOf(folder)) { m_lock->tryLock(0); }

WorkFolderLock::~WorkFolderLock() { release(); }

bool WorkFolderLock::isHeld() const { return m_lock && m_lock->isLocked(); }

void WorkFolderLock::release()
{
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}

QStringList RemoveAbandonedWorkFolders(const QString &parent, const QStringList &nameFilters, qint64 unlockedAgeSecs)
{
    QStringList removed;
    // A blank parent would make QDir list the current folder, so nothing is removed then.
    if (parent.trimmed().isEmpty())
        return removed;
    const QDir folder(parent);
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-unlockedAgeSecs);
    for (const QFileInfo &entry :
         folder.entryInfoList(nameFilters, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString path = entry.absoluteFilePath();
        bool abandoned = false;
        if (QFileInfo::exists(QDir(path).filePath(lockName))) {
            // Taking the lock succeeds only when the program that held it is gone.
            const std::unique_ptr<QLockFile> lock = lockOf(path);
            abandoned = lock->tryLock(0);
            // The lock is given up at once; removeRecursively then deletes the lock file along
            // with the rest.
            if (abandoned)
                lock->unlock();
        } else {
            // With the default of 60 seconds, a folder without a lock that was last changed 90
            // seconds ago is removed, and one changed 30 seconds ago is kept.
            abandoned = entry.lastModified() < longAgo;
        }
        if (abandoned && QDir(path).removeRecursively())
            removed << path;
    }
    return removed;
}
