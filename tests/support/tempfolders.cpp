#include "support/tempfolders.h"

#include "app/drawncache.h"

#include <QDir>

TempFolders::TempFolders()
    : m_oldHome(qgetenv("DAVIVEDO_HOME")), m_oldConfig(qgetenv("DAVIVEDO_CONFIG")), m_oldCache(qgetenv("DAVIVEDO_CACHE"))
{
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
