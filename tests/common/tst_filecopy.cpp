/*
 * Checks CopyFiles, which takes a source path ending in a file name or wildcard pattern and copies
 * the matches into a destination folder. Before every test, init rebuilds a from/ folder holding
 * six files, one of them hidden, plus a sub folder with one more file, and an empty to/ folder, so
 * each test starts from the same set. The tests then check which names land in to/, their contents
 * and times, and what happens when the source or destination is bad.
 */
#include "common/filecopy.h"

#include <QtTest>

// Copies between two folders of a temporary directory.
class TestFileCopy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Both helpers end in a slash, so a pattern or file name can be appended directly.
    QString from() const { return m_dir.path() + QStringLiteral("/from/"); }
    QString to() const { return m_dir.path() + QStringLiteral("/to/"); }

    static void write(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as a marker text, so a comparison shows it as missing
        // rather than as empty content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Lists only files, hidden ones included, sorted by name; a copied folder would not show up
    // here, which replacesAndKeepsTimes checks separately.
    QStringList copied() const { return QDir(to()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

private slots:
    void init()
    {
        // Removing the whole temporary tree clears what the previous test left behind; mkpath then
        // recreates both folders.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(from() + QStringLiteral("sub"));
        QDir().mkpath(to());
        write(from() + QStringLiteral("CONTRACT.DB"), "contract");
        write(from() + QStringLiteral("contract.px"), "index");
        write(from() + QStringLiteral("CONFIRM"), "bare");
        write(from() + QStringLiteral("confirm.db"), "confirm");
        write(from() + QStringLiteral("CONFIRM2.DB"), "confirm2");
        write(from() + QStringLiteral(".hidden"), "hidden");
        write(from() + QStringLiteral("sub/inner.db"), "inner");
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("expected");
        // QDir::Name sorts with case, so the dotted hidden file comes first and uppercase names
        // come before lowercase ones; the sub folder and its file never appear.
        const QStringList all = {".hidden", "CONFIRM", "CONFIRM2.DB", "CONTRACT.DB", "confirm.db", "contract.px"};
        QTest::newRow("star") << "*" << all;
        QTest::newRow("star dot star") << "*.*" << all;
        // Matching ignores case, and name.* also matches the bare CONFIRM with no extension;
        // CONFIRM2.DB is not matched because its name part is not confirm.
        QTest::newRow("name dot star, any case") << "confirm.*" << QStringList{"CONFIRM", "confirm.db"};
        QTest::newRow("contract") << "CONTRACT.*" << QStringList{"CONTRACT.DB", "contract.px"};
        QTest::newRow("one file") << "CONFIRM2.DB" << QStringList{"CONFIRM2.DB"};
    }
    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QStringList, expected);
        QVERIFY(CopyFiles(from() + pattern, to()));
        QCOMPARE(copied(), expected);
    }

    void replacesAndKeepsTimes()
    {
        write(to() + QStringLiteral("CONTRACT.DB"), "older and longer content");
        // A fixed modification time is set on the source so the test can check that the copy
        // carries it over.
        const QDateTime stamp(QDate(2001, 2, 3), QTime(4, 5, 6));
        QFile source(from() + QStringLiteral("CONTRACT.DB"));
        QVERIFY(source.open(QIODevice::ReadWrite));
        QVERIFY(source.setFileTime(stamp, QFileDevice::FileModificationTime));
        source.close();
        QVERIFY(CopyFiles(from() + QStringLiteral("*.*"), to()));
        // The longer old content is replaced as a whole, so none of its tail remains.
        QCOMPARE(read(to() + QStringLiteral("CONTRACT.DB")), QByteArray("contract"));
        QCOMPARE(QFileInfo(to() + QStringLiteral("CONTRACT.DB")).lastModified(), stamp);
        QVERIFY(!QFileInfo::exists(to() + QStringLiteral("sub")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("destination");
        QTest::newRow("missing destination") << "CONTRACT.DB" << "nowhere/";
        // The path climbs out of to/ to an existing file, so the destination exists but is not a
        // folder.
        QTest::newRow("destination is a file") << "CONTRACT.DB" << "to/../from/confirm.db";
        QTest::newRow("nothing matches") << "STAND.*" << "to/";
        QTest::newRow("missing file") << "STAND.DB" << "to/";
        QTest::newRow("folder without pattern") << "sub" << "to/";
        QTest::newRow("empty source") << "" << "to/";
    }
    void failures()
    {
        QFETCH(QString, source);
        QFETCH(QString, destination);
        // An empty source is passed unchanged instead of becoming the from/ folder path.
        QVERIFY(!CopyFiles(source.isEmpty() ? source : from() + source, m_dir.path() + QLatin1Char('/') + destination));
        QVERIFY(copied().isEmpty());
        // A failed copy must not create the missing destination folder.
        QVERIFY(!QFileInfo::exists(m_dir.path() + QStringLiteral("/nowhere")));
    }

    // One file that cannot be written fails the copy; the others are still copied, and the
    // one in the way is left as it was.
    void oneFailedFileFailsTheCopy()
    {
        // A folder with the target's name sits in the way, so that one file cannot be written.
        QDir().mkpath(to() + QStringLiteral("CONTRACT.DB"));
        QVERIFY(!CopyFiles(from() + QStringLiteral("CONTRACT.*"), to()));
        QCOMPARE(read(to() + QStringLiteral("contract.px")), QByteArray("index"));
        QVERIFY(QFileInfo(to() + QStringLiteral("CONTRACT.DB")).isDir());
        QCOMPARE(copied(), QStringList{QStringLiteral("contract.px")});
    }
};

QTEST_GUILESS_MAIN(TestFileCopy)
#include "tst_filecopy.moc"
