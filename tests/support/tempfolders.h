// A fresh base and config folder for one test: points DAVIVEDO_HOME and DAVIVEDO_CONFIG at
// temporary folders for the fixture's lifetime.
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

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome, m_oldConfig;
};
