// A fresh office for a test: temporary base and config folders (the registry and CONT.INI
// start empty), fresh shared state, and the data module opened on a new data folder, its info
// row made with the first-start defaults. The data module is the program's own for the
// fixture's lifetime (TDM::instance()).
#pragma once
#include "common/inistore.h"
#include "common/datalocation.h"
#include "data/datamodule.h"
#include "support/tempfolders.h"

#include <QVariantMap>

// The store a test's data lives in. A test program runs on the data file; CTest runs the data
// layer's programs a second time with DAVIVEDO_TEST_STORE=server, on the cluster that
// DAVIVEDO_TEST_PG names ("host=...;port=...;dbname=...;user=...", set by scripts/test).
namespace TestStore {
bool onServer();
// Why a server run cannot go on (no cluster named), for QSKIP; empty when it can.
QString missingServer();
// Where the office of a data folder lives in this run: the folder's file, or a database of its
// own on the server, empty the first time the folder is asked for.
DataLocation location(const QString &dataFolder);
// A new, empty database of its own on the cluster DAVIVEDO_TEST_PG names, whatever the store
// of the run (for the tests of the program's entry points on a server).
DataLocation newServerDatabase();
}

// Skips a test that needs the cluster when DAVIVEDO_TEST_PG names none.
#define SKIP_WITHOUT_CLUSTER()                                                                                         \
    do {                                                                                                               \
        if (qEnvironmentVariableIsEmpty("DAVIVEDO_TEST_PG"))                                                           \
            QSKIP("DAVIVEDO_TEST_PG is not set: no PostgreSQL cluster (see scripts/pg-cluster)");                      \
    } while (false)

// Skips the whole test program on a server run without a cluster (a developer's build).
#define SKIP_WITHOUT_TEST_SERVER()                                                                                      \
    do {                                                                                                               \
        if (!TestStore::missingServer().isEmpty())                                                                     \
            QSKIP(qPrintable(TestStore::missingServer()));                                                             \
    } while (false)

// Skips a test of the data file itself on a server run.
#define SKIP_ON_SERVER(why)                                                                                            \
    do {                                                                                                               \
        if (TestStore::onServer())                                                                                     \
            QSKIP(why);                                                                                                \
    } while (false)

class OfficeFixture
{
public:
    // Registry values under the config key, as an earlier run's settings left them: written
    // before the office opens.
    using RegistryValues = QList<QPair<QString, QString>>;

    explicit OfficeFixture(const RegistryValues &registry = {});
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
    // The same in another office's data module (an office on the server).
    static void storeInfo(TDM &dm, const QVariantMap &values);

    static QString configKey() { return QString::fromLatin1(RegistryConfigKey); }

private:
    TempFolders m_folders;
    QString m_data;
    TDM m_dm;
    bool m_ok = false;
};
