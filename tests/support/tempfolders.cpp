/*
 * Constructing TempFolders saves the three DAVIVEDO_ variables and points them at folders inside a
 * QTemporaryDir. Destroying it puts the saved values back. The temporary folder itself is removed
 * after the destructor body, because members are destroyed last, so DrawnCache::flush can still
 * write into it. LeaveAbandonedWorkFolder reproduces the files a killed run would leave behind.
 */
#include "support/tempfolders.h"

#include "app/drawncache.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>

TempFolders::TempFolders()
    : m_oldHome(qgetenv("DAVIVEDO_HOME")), m_oldConfig(qgetenv("DAVIVEDO_CONFIG")), m_oldCache(qgetenv("DAVIVEDO_CACHE"))
{
    // Only home and config are created here; the cache folder is left for the program to create.
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    qputenv("DAVIVEDO_HOME", base().toUtf8());
    qputenv("DAVIVEDO_CONFIG", config().toUtf8());
    qputenv("DAVIVEDO_CACHE", cache().toUtf8());
}

TempFolders::~TempFolders()
{
    // Pictures drawn during the test are written while their folder is still there.
    DrawnCache::flush();
    qputenv("DAVIVEDO_HOME", m_oldHome);
    qputenv("DAVIVEDO_CONFIG", m_oldConfig);
    qputenv("DAVIVEDO_CACHE", m_oldCache);
}

QString TempFolders::base() const { return m_dir.path() + QStringLiteral("/home/"); }
QString TempFolders::config() const { return m_dir.path() + QStringLiteral("/config/"); }
QString TempFolders::cache() const { return m_dir.path() + QStringLiteral("/cache/"); }

void LeaveAbandonedWorkFolder(const QString &folder)
{
    QDir().mkpath(folder);
    const QString lockFile = QDir(folder).filePath(QStringLiteral(".lock"));
    // A lock file as this program writes it, then given the number of a program that has ended.
    QByteArray contents;
    {
        QLockFile lock(lockFile);
        // tryLock(0) does not wait; the lock exists only so that QLockFile writes its file in its
        // own format.
        lock.tryLock(0);
        QFile written(lockFile);
        written.open(QIODevice::ReadOnly);
        contents = written.readAll();
        lock.unlock();
    }
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    gone.waitForStarted();
    const QByteArray pid = QByteArray::number(gone.processId());
    // Once the process has finished, its number belongs to a process that has ended.
    gone.waitForFinished();
    QFile abandoned(lockFile);
    abandoned.open(QIODevice::WriteOnly);
    // Everything from the first newline on is kept, so only the first line changes, to the number
    // of the ended process.
    abandoned.write(pid + contents.mid(contents.indexOf('\n')));
    QFile half(QDir(folder).filePath(QStringLiteral("davivedo.db")));
    half.open(QIODevice::WriteOnly);
    // 4096 bytes of 'x' are no valid database, like a file that was only half written.
    half.write(QByteArray(4096, 'x'));
}
