// Keeps a second diary from starting: a lock file held for the life of the process. The lock
// belongs to the running process, so a diary that crashed or was killed leaves nothing locked.
#pragma once
#include <QLockFile>
#include <QString>

class InstanceGuard
{
public:
    explicit InstanceGuard(const QString &lockFile);
    // True when this process now holds the lock; false when another diary runs.
    bool acquire();

private:
    QLockFile m_lock;
};

inline constexpr auto AlreadyRunningMessage = "일일업무 프로그램이 이미 실행중입니다...";
