// LoadConfig at start-up: the first start's settings, the seeded folders, and what is read
// into the shared state.
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "settings/loadconfig.h"
#include "support/tempfolders.h"

#include <QtTest>

namespace {
// The configuration section both tests read and write; every check goes through this key, so the
// stored entries and the shared state are compared against one place.
const QString key = QString::fromLatin1(RegistryConfigKey);
}

class TestLoadConfig : public QObject
{
    Q_OBJECT
private slots:
    // With nothing stored yet, LoadConfig writes the first-start values: both folders built under
    // the temporary base with a trailing slash, P2M and Numeric on, CoverPrint 0 and LogoBold as
    // shown. Each value is then checked again in the shared state, so the store and Shared() must
    // agree.
    void firstStart()
    {
        TempFolders folders;
        LoadConfig();
        IniStore &registry = Registry();
        QCOMPARE(registry.value(key, "BackUpDir"), folders.base() + "Backup/");
        QCOMPARE(registry.value(key, "OrgDir"), folders.base() + "DATA/");
        // The default given here is false, so the check passes only if true was actually written.
        QCOMPARE(registry.boolValue(key, "P2M", false), true);
        QCOMPARE(registry.boolValue(key, "Numeric", false), true);
        // The -1 default likewise proves that a 0 was stored rather than merely defaulted.
        QCOMPARE(registry.intValue(key, "CoverPrint", -1), 0);
        QCOMPARE(registry.value(key, "LogoBold"), QStringLiteral("clSilver"));

        const SharedState &shared = Shared();
        QCOMPARE(shared.BackUpDir, folders.base() + "Backup/");
        QCOMPARE(shared.OrgDir, folders.base() + "DATA/");
        QVERIFY(shared.P2M);
        QVERIFY(shared.Numeric);
        QCOMPARE(shared.CoverPrint, 0);
        QCOMPARE(shared.LogoBold, QStringLiteral("clSilver"));
    }

    void laterStartReadsWhatIsThere()
    {
        TempFolders folders;
        IniStore &registry = Registry();
        registry.setValue(key, "OrgDir", "/srv/office/DATA");
        registry.setValue(key, "LogoBold", "clGray");
        registry.setInt(key, "CoverPrint", 2);
        LoadConfig();
        // Missing P2M and Numeric read as no and are not written; BackUpDir is seeded.
        QVERIFY(!registry.contains(key, "P2M"));
        QVERIFY(!registry.contains(key, "Numeric"));
        QVERIFY(!Shared().P2M);
        QVERIFY(!Shared().Numeric);
        QCOMPARE(Shared().OrgDir, QStringLiteral("/srv/office/DATA/"));
        // The shared state gets the trailing slash, but the stored OrgDir keeps its value as
        // written.
        QCOMPARE(registry.value(key, "OrgDir"), QStringLiteral("/srv/office/DATA"));
        // BackUpDir was absent, so it is seeded under the temporary base just as on a first start.
        QCOMPARE(Shared().BackUpDir, folders.base() + "Backup/");
        QCOMPARE(Shared().LogoBold, QStringLiteral("clGray"));
        QCOMPARE(Shared().CoverPrint, 2);
    }
};

QTEST_MAIN(TestLoadConfig)
#include "tst_loadconfig.moc"
