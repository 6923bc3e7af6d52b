#include "support/tempfolders.h"

#include <QDir>

TempFolders::TempFolders()
    : m_oldHome(qgetenv("DAVIVEDO_HOME")), m_oldConfig(qgetenv("DAVIVEDO_CONFIG"))
{
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    qputenv("DAVIVEDO_HOME", base().toUtf8());
    qputenv("DAVIVEDO_CONFIG", config().toUtf8());
}

TempFolders::~TempFolders()
{
    qputenv("DAVIVEDO_HOME", m_oldHome);
    qputenv("DAVIVEDO_CONFIG", m_oldConfig);
}

QString TempFolders::base() const { return m_dir.path() + QStringLiteral("/home/"); }
QString TempFolders::config() const { return m_dir.path() + QStringLiteral("/config/"); }
