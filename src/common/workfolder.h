// Folders a run writes into before the result takes its real place: a backup being written, the
// private copy of a backup a restore reads. While the run lives the folder holds a lock file, so
// a later run tells a folder left behind by a run that was cut off (killed, power lost) from one
// still at work in another program, and removes only the former.
#pragma once
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

class WorkFolderLock
{
public:
    // Takes the lock of an existing folder; held until release() or destruction.
    explicit WorkFolderLock(const QString &folder);
    ~WorkFolderLock();
    bool isHeld() const;
    // Gives the lock up and removes its file, so the folder holds only what the run wrote.
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Removes the folders of `parent` whose names match one of `nameFilters` (wildcards) and that no
// running program holds: their lock's program is gone, or they have no lock and were last
// changed more than `unlockedAgeSecs` ago (a run cut off before it took the lock, or one of an
// earlier version). Answers the folders removed.
QStringList RemoveAbandonedWorkFolders(const QString &parent, const QStringList &nameFilters, qint64 unlockedAgeSecs = 60);
