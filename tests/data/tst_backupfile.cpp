// The check a fresh backup copy gets: a copy of a damaged file is refused and removed, whatever
// part of the file the damage is in (a table, an index, a page nobody owns), and a sound file
// passes.
#include "data/backupfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

namespace {

QString answer(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    QString first;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    return first;
}

// A file with a table of rows, its index, and pages left free by a dropped table.
void makeOffice(const QString &file)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK);
    const char *sql = "CREATE TABLE t (a TEXT, b TEXT);"
                      "CREATE INDEX ti ON t (a);"
                      "CREATE TABLE junk (x);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
                      " INSERT INTO t SELECT printf('이름%05d', i), hex(randomblob(40)) FROM n;"
                      "INSERT INTO junk SELECT b FROM t;"
                      "DROP TABLE junk;";
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY(answer(db, "PRAGMA freelist_count").toInt() > 1);
    sqlite3_close(db);
}

// The page number and size of a leaf page of `object`, read before the file is damaged.
QPair<int, int> leafPage(const QString &file, const QString &object)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    const QByteArray sql = "SELECT pageno FROM dbstat WHERE name = '" + object.toUtf8() + "' AND pagetype = 'leaf' LIMIT 1";
    const int page = answer(db, sql.constData()).toInt();
    const int size = answer(db, "PRAGMA page_size").toInt();
    sqlite3_close(db);
    return {page, size};
}

void overwrite(const QString &file, qint64 at, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(at));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

}  // namespace

class TestBackupFile : public QObject
{
    Q_OBJECT
private slots:
    void damagedFileIsRefused_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("sound") << QString();
        QTest::newRow("a page of the table") << QStringLiteral("t");
        QTest::newRow("a page of the index") << QStringLiteral("ti");
        QTest::newRow("a page nobody owns") << QStringLiteral("freelist");
    }
    void damagedFileIsRefused()
    {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("office.db"));
        const QString target = dir.filePath(QStringLiteral("copy.db"));
        makeOffice(source);
        if (damage == QLatin1String("freelist")) {
            // The header counts one free page fewer than the free list holds.
            sqlite3 *db = nullptr;
            sqlite3_open(source.toUtf8().constData(), &db);
            const quint32 free = answer(db, "PRAGMA freelist_count").toUInt() - 1;
            sqlite3_close(db);
            overwrite(source, 36, QByteArray(1, char(free >> 24)) + char(free >> 16) + char(free >> 8) + char(free));
        } else if (!damage.isEmpty()) {
            // The cell pointers of a leaf page point outside the page.
            const auto [page, size] = leafPage(source, damage);
            QVERIFY(page > 1);
            overwrite(source, qint64(page - 1) * size + 8, QByteArray(24, char(0xFF)));
        }
        // The fixture is what the row says: the whole file's own check agrees.
        sqlite3 *db = nullptr;
        sqlite3_open(source.toUtf8().constData(), &db);
        const QString wholeCheck = answer(db, "PRAGMA quick_check");
        sqlite3_close(db);
        QCOMPARE(wholeCheck == QLatin1String("ok"), damage.isEmpty());

        QString error;
        const bool copied = BackupFile::copy(source, target, &error);
        QCOMPARE(copied, damage.isEmpty());
        QCOMPARE(QFile::exists(target), damage.isEmpty());
        if (!copied)
            QVERIFY2(error.contains(QLatin1String("check")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestBackupFile)
#include "tst_backupfile.moc"
