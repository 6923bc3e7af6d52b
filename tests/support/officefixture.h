// A fresh office for a test: temporary base and config folders (the registry and CONT.INI
// start empty), fresh shared state, and the data module opened on a new data folder, its info
// row made with the first-start defaults. The data module is the program's own for the
// fixture's lifetime (TDM::instance()).
#pragma once
#include "common/inistore.h"
#include "data/datamodule.h"
#include "support/tempfolders.h"

#include <QVariantMap>

class OfficeFixture
{
public:
    OfficeFixture();
    OfficeFixture(const OfficeFixture &) = delete;
    OfficeFixture &operator=(const OfficeFixture &) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_dm.errorText(); }
    TDM &dm() { return m_dm; }
    const TempFolders &folders() const { return m_folders; }
    QString dataFolder() const { return m_data; }

    // A field of info as it is on disk, read over a connection of its own.
    QVariant stored(const QString &field) const;
    // Writes fields of info and posts them through the data module, as if an earlier run had
    // stored them; a failure fails the test.
    void storeInfo(const QVariantMap &values);

    static QString configKey() { return QString::fromLatin1(RegistryConfigKey); }

private:
    TempFolders m_folders;
    QString m_data;
    TDM m_dm;
    bool m_ok = false;
};
