/*
 * Checks IniStore, which reads and writes section, key and value settings in a file, and the Paths
 * helpers that decide where such files live. Each test uses TempFolders, which points the base and
 * config folders at temporary locations while it exists. Values are written through one IniStore
 * and read back through a fresh one on the same path, so they must survive in the file itself.
 * Further tests cover name case, interrupted writes, CP949-encoded files and where registry.ini
 * and CONT.INI end up.
 */
#include "common/inistore.h"
#include "common/paths.h"
#include "support/tempfolders.h"

#include <QFile>
#include <QtTest>

class TestIniStore : public QObject
{
    Q_OBJECT
private slots:
    // The rows hold characters an INI file treats specially, such as '=', quotes, line breaks,
    // backslashes and leading blanks; each must come back unchanged.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("abc");
        QTest::newRow("equals") << QStringLiteral("a=b=c");
        QTest::newRow("commas and quotes") << QStringLiteral("\"x\", 'y', z");
        QTest::newRow("line breaks") << QStringLiteral("line one\nline two\r\nthree");
        QTest::newRow("backslashes") << QStringLiteral("C:\\TEMP\\n not a break");
        QTest::newRow("leading blanks") << QStringLiteral("   indented ");
        QTest::newRow("korean") << QStringLiteral("한글 값 ☐ \uF90A");
        // An empty value must read back as empty, not as the default passed to value().
        QTest::newRow("empty") << QString();
    }
    void roundTrip()
    {
        QFETCH(QString, value);
        TempFolders folders;
        const QString path = folders.config() + QStringLiteral("t.ini");
        {
            IniStore store(path);
            QVERIFY(store.setValue(QStringLiteral("Cont"), QStringLiteral("Key"), value));
        }
        IniStore reread(path);
        QCOMPARE(reread.value(QStringLiteral("Cont"), QStringLiteral("Key"), QStringLiteral("missing")), value);
    }

    void namesAreCaseInsensitive()
    {
        TempFolders folders;
        IniStore store(folders.config() + QStringLiteral("t.ini"));
        store.setValue(QStringLiteral("Pos"), QStringLiteral("Left"), QStringLiteral("10"));
        store.setValue(QStringLiteral("POS"), QStringLiteral("LEFT"), QStringLiteral("20"));
        // The second write hits the same entry, so the section and key keep the spelling of their
        // first write and the value becomes 20.
        QCOMPARE(store.sections(), QStringList{QStringLiteral("Pos")});
        QCOMPARE(store.keys(QStringLiteral("pos")), QStringList{QStringLiteral("Left")});
        QCOMPARE(store.intValue(QStringLiteral("pos"), QStringLiteral("left"), 0), 20);
        // A key that is absent returns the default given, here 7.
        QCOMPARE(store.intValue(QStringLiteral("pos"), QStringLiteral("top"), 7), 7);
    }

    void interruptedWriteLeavesOldFile()
    {
        TempFolders folders;
        const QString path = folders.config() + QStringLiteral("t.ini");
        IniStore store(path);
        store.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("old"));
        // A write that dies before its rename leaves only a temporary file behind.
        QFile stray(path + QStringLiteral(".XXXXXX"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("[A]\nk=half");
        stray.close();
        QCOMPARE(IniStore(path).value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("old"));
        // A write into a folder that cannot be written reports failure and keeps the old value.
        QFile::setPermissions(folders.config(), QFile::ReadOwner | QFile::ExeOwner);
        const bool written = store.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
        QFile::setPermissions(folders.config(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Root can write regardless of permissions, so success here means the check cannot be
        // made.
        if (written)
            QSKIP("running as root: folder permissions are not enforced");
        QCOMPARE(IniStore(path).value(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("old"));
    }

    void readsCp949Files()
    {
        TempFolders folders;
        const QString path = folders.config() + QStringLiteral("old.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Sound]\nPlay=Y\nName=\xC7\xD1\xB1\xDB\n");  // "한글" in CP949
        file.close();
        IniStore store(path);
        // Section and key names are matched regardless of case here too, and the bytes are decoded
        // as CP949 rather than UTF-8.
        QCOMPARE(store.value(QStringLiteral("sound"), QStringLiteral("name")), QStringLiteral("한글"));
        QCOMPARE(store.value(QStringLiteral("Sound"), QStringLiteral("Play")), QStringLiteral("Y"));
    }

    void foldersFollowTheEnvironment()
    {
        TempFolders folders;
        // Every path is built from the TempFolders folders, and folder paths end with a slash.
        QCOMPARE(Paths::baseDir(), folders.base());
        QCOMPARE(Paths::defaultDataDir(), folders.base() + QStringLiteral("DATA/"));
        QCOMPARE(Paths::defaultBackupDir(), folders.base() + QStringLiteral("Backup/"));
        QCOMPARE(Paths::registryFile(), folders.config() + QStringLiteral("registry.ini"));
        // Writing through Registry must create registry.ini in the config folder.
        Registry().setValue(QString::fromLatin1(RegistryConfigKey), QStringLiteral("Numeric"), QStringLiteral("1"));
        QVERIFY(QFile::exists(folders.config() + QStringLiteral("registry.ini")));
        QCOMPARE(ContIni().path(), folders.config() + QStringLiteral("CONT.INI"));
    }
};

QTEST_GUILESS_MAIN(TestIniStore)
#include "tst_inistore.moc"
