// Keeps a second copy of a program from running: a lock file in the runtime folder. A copy that
// crashed leaves no lock behind (the lock dies with its process).
#pragma once
#include <QLockFile>
#include <QString>
#include <memory>

class InstanceGuard
{
public:
    // name: "contract" for the office program.
    explicit InstanceGuard(const QString &name);
    // True when no other running copy holds the lock (this one holds it from now on).
    bool acquired() const { return m_acquired; }
    static QString lockPath(const QString &name);

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_acquired = false;
};
