// A fresh base, config and cache folder for one test: points DAVIVEDO_HOME, DAVIVEDO_CONFIG and
// DAVIVEDO_CACHE at temporary folders for the fixture's lifetime.
#pragma once
#include <QString>
#include <QTemporaryDir>

class TempFolders
{
public:
    TempFolders();
    ~TempFolders();
    QString base() const;    // ends in "/"
    QString config() const;  // ends in "/"
    QString cache() const;   // ends in "/"; made when a drawn picture is first kept

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig, m_oldCache;
};

// Makes `folder` (with its parents) as a run that was killed while working in it leaves it: its
// WorkFolderLock's file naming a program that is gone, and a file of what it was writing.
void LeaveAbandonedWorkFolder(const QString &folder);
