// Reading through the SQLite connection itself: values and bindings mean what they meant through
// Qt's driver, prepared statements follow changes of the schema, a statement can run twice at
// once, many shapes are fine, and closing the database leaves nothing open.
#include "data/database.h"
#include "data/datatable.h"
#include "data/statementcache.h"
#include "support/tempfolders.h"

#include <QThread>
#include <QtTest>

namespace {
struct Folder
{
    TempFolders folders;
    Database db;
    Folder()
    {
        if (!db.open(folders.base() + QStringLiteral("DATA/")))
            qFatal("%s", qPrintable(db.errorText()));
    }
};

// The value as Qt's driver reads it, on the same connection.
QVariant viaQt(Database &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec() || !q.next())
        qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0);
}

void compareValues(const QVariant &actual, const QVariant &expected)
{
    QCOMPARE(actual.typeId(), expected.typeId());
    QCOMPARE(actual.isNull(), expected.isNull());
    QCOMPARE(actual, expected);
    if (expected.typeId() == QMetaType::QString)
        QCOMPARE(actual.toString().isNull(), expected.toString().isNull());
}

int openDescriptorsOn(const QString &path)
{
    int count = 0;
    const QFileInfo file(path);
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().startsWith(file.canonicalFilePath()))
            ++count;
    return count;
}
}  // namespace

class TestStatementCache : public QObject
{
    Q_OBJECT
private slots:
    // A value of each storage class in a field of each kind, read by the table layer (as the
    // current row and as a page) and by Qt's driver.
    void valuesAsQtReadsThem_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("written");  // bound as Qt binds it; the column's type decides
        QTest::newRow("Korean text") << "Salename" << QVariant(QStringLiteral("김철수 金"));
        QTest::newRow("empty text") << "Salename" << QVariant(QStringLiteral(""));
        QTest::newRow("null text") << "Salename" << QVariant();
        QTest::newRow("text with NUL") << "Spccont" << QVariant(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        QTest::newRow("long text") << "Spccont" << QVariant(QString(100000, QChar(0xAC00)));
        QTest::newRow("number") << "Buysell" << QVariant(45000.25);
        QTest::newRow("whole number in a number field") << "Buysell" << QVariant(45000);
        QTest::newRow("text in a number field") << "Buysell" << QVariant(QStringLiteral("12만"));
        QTest::newRow("null number") << "Buysell" << QVariant();
        QTest::newRow("huge number") << "Buysell" << QVariant(1e308);
        QTest::newRow("date") << "Contdate" << QVariant(QStringLiteral("2024-05-01"));
        QTest::newRow("blob in a text field") << "Spccont" << QVariant(QByteArray("\0\xff\x41", 3));
    }
    void valuesAsQtReadsThem()
    {
        QFETCH(QString, field);
        QFETCH(QVariant, written);
        Folder f;
        QVERIFY(f.db.exec(QStringLiteral("INSERT INTO contract (Recno, ContName, %1) VALUES (7, '1', ?)").arg(field), {written}));
        const QVariant expected = viaQt(f.db, QStringLiteral("SELECT %1 FROM contract").arg(field));
        DataTable table(f.db, QStringLiteral("contract"));
        QVERIFY(table.open(QStringLiteral("idx2")));
        compareValues(table.record().stored(field), expected);
        const QList<Record> page = table.readRows(0, 10);
        QCOMPARE(page.size(), 1);
        compareValues(page[0].stored(field), expected);
        // Every other field of the row as well, all at once and one by one.
        QSqlQuery all(f.db.connection());
        QVERIFY(all.exec(QStringLiteral("SELECT * FROM contract")) && all.next());
        const QVariantList values = page[0].storedValues();
        QCOMPARE(values.size(), all.record().count());
        for (int i = 0; i < values.size(); ++i) {
            compareValues(values[i], all.value(i));
            compareValues(table.record().stored(all.record().fieldName(i)), all.value(i));
        }
    }

    // Values are bound as Qt's driver binds them (a null text is NULL, an empty one is not).
    void bindingAsQtBindsIt_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("null") << QVariant();
        QTest::newRow("null text") << QVariant(QString());
        QTest::newRow("empty text") << QVariant(QStringLiteral(""));
        QTest::newRow("text") << QVariant(QStringLiteral("역삼동 'x' %_"));
        QTest::newRow("int") << QVariant(42);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("long long") << QVariant(qint64(1) << 40);
        QTest::newRow("double") << QVariant(0.1);
        QTest::newRow("date") << QVariant(QDate(2024, 5, 1));
        QTest::newRow("null date") << QVariant(QDate());
        QTest::newRow("bytes") << QVariant(QByteArray("\0\1", 2));
    }
    void bindingAsQtBindsIt()
    {
        QFETCH(QVariant, value);
        Folder f;
        const QString sql = QStringLiteral("SELECT typeof(?) || ':' || quote(?)");
        bool ok = false;
        const QVariant ours = f.db.scalar(sql, {value, value}, &ok);
        QVERIFY2(ok, qPrintable(f.db.errorText()));
        QCOMPARE(ours.toString(), viaQt(f.db, sql, {value, value}).toString());
    }

    // A cached statement of a table that is dropped fails with SQLite's text, and works again
    // on the table made in its place (the checklist conversion swaps tables this way).
    void statementsFollowTheSchema()
    {
        Folder f;
        QVERIFY(f.db.exec(QStringLiteral("CREATE TABLE t (a)")));
        QVERIFY(f.db.exec(QStringLiteral("INSERT INTO t VALUES (1)")));
        const QString count = QStringLiteral("SELECT count(*) FROM t");
        bool ok = false;
        QCOMPARE(f.db.scalar(count, {}, &ok).toInt(), 1);
        QVERIFY(f.db.exec(QStringLiteral("DROP TABLE t")));  // not kept from dropping by the cache
        QVERIFY(!f.db.scalar(count, {}, &ok).isValid());
        QVERIFY(!ok);
        QCOMPARE(f.db.errorText(), QStringLiteral("no such table: t"));
        QVERIFY(f.db.exec(QStringLiteral("CREATE TABLE u (a, b)")));
        QVERIFY(f.db.exec(QStringLiteral("INSERT INTO u VALUES (1, 2), (3, 4)")));
        QVERIFY(f.db.exec(QStringLiteral("ALTER TABLE u RENAME TO t")));
        QCOMPARE(f.db.scalar(count, {}, &ok).toInt(), 2);
        QVERIFY(ok);
    }

    // A read started while another of the same text is still open gets its own statement.
    void sameStatementTwiceAtOnce()
    {
        Folder f;
        QVERIFY(f.db.exec(QStringLiteral("CREATE TABLE t (a)")));
        QVERIFY(f.db.exec(QStringLiteral("INSERT INTO t VALUES (1), (2), (3)")));
        const QString sql = QStringLiteral("SELECT a FROM t WHERE a >= ? ORDER BY a");
        CachedStatement outer(f.db.statements(), sql, {1});
        QList<int> pairs;
        while (outer.next()) {
            CachedStatement inner(f.db.statements(), sql, {outer.value(0)});
            while (inner.next())
                pairs << outer.value(0).toInt() * 10 + inner.value(0).toInt();
            QVERIFY(inner.isValid());
        }
        QVERIFY(outer.isValid());
        QCOMPARE(pairs, (QList<int>{11, 12, 13, 22, 23, 33}));
        // Both are back: the text runs again from the start.
        CachedStatement again(f.db.statements(), sql, {2});
        QVERIFY(again.next());
        QCOMPARE(again.value(0).toInt(), 2);
    }

    // More shapes than the cache keeps: old ones are dropped and prepared again when needed.
    void manyShapes()
    {
        Folder f;
        for (int round = 0; round < 2; ++round)
            for (int n = 0; n < 600; ++n) {
                bool ok = false;
                QCOMPARE(f.db.scalar(QStringLiteral("SELECT %1 + ?").arg(n), {round}, &ok).toInt(), n + round);
                QVERIFY(ok);
            }
    }

    // Wrong use is reported, not run: too few values, a statement SQLite does not know.
    void errorsAreReported()
    {
        Folder f;
        CachedStatement missing(f.db.statements(), QStringLiteral("SELECT ? + ?"), {1});
        QVERIFY(!missing.isValid());
        QVERIFY(!missing.next());
        QVERIFY(missing.errorText().contains(QStringLiteral("Parameter count")));
        CachedStatement bad(f.db.statements(), QStringLiteral("SELEKT 1"), {});
        QVERIFY(!bad.isValid());
        QVERIFY(bad.errorText().contains(QStringLiteral("syntax error")));
        bool ok = true;
        QVERIFY(!f.db.scalar(QStringLiteral("SELECT max(Recno) FROM nowhere"), {}, &ok).isValid());
        QVERIFY(!ok);
        QCOMPARE(f.db.errorText(), QStringLiteral("no such table: nowhere"));
    }

    // Statements kept for reading do not keep the connection, or the file, open.
    void closingLeavesNothingOpen()
    {
        TempFolders folders;
        const QString folder = folders.base() + QStringLiteral("DATA/");
        QString path;
        {
            Database db;
            QVERIFY(db.open(folder));
            path = db.filePath();
            DataTable table(db, QStringLiteral("contract"));
            QVERIFY(table.open());
            table.readRows(0, 10);
            QVERIFY(table.rowCount() >= 0);
            QVERIFY(openDescriptorsOn(path) > 0);
            db.close();
            QCOMPARE(openDescriptorsOn(path), 0);
            QVERIFY(db.open(folder));  // and it opens again with a fresh cache
            DataTable again(db, QStringLiteral("info"));
            QVERIFY(again.open());
            QVERIFY(again.record().isValid());
        }
        QCOMPARE(openDescriptorsOn(path), 0);
    }

    // A lost server whose reopen waited (its computer off: the connect timeout) is not tried
    // again at once, so a list looking every few seconds does not hold the window up each
    // time; one refused at once is tried again at once (a restarting server answers soon).
    void slowFailedReopenWaitsBeforeTheNextTry_data()
    {
        QTest::addColumn<int>("takesMs");
        QTest::addColumn<int>("tries");
        QTest::newRow("refused at once") << 0 << 2;
        QTest::newRow("waited for the timeout") << 1100 << 1;
    }
    void slowFailedReopenWaitsBeforeTheNextTry()
    {
        QFETCH(int, takesMs);
        QFETCH(int, tries);
        StatementCache cache;
        cache.setServer(nullptr);  // a connection that was lost
        int tried = 0;
        cache.setReopen([&](QString *why) {
            ++tried;
            QThread::msleep(takesMs);
            *why = QStringLiteral("timeout expired");
            return false;
        });
        QString why;
        QVERIFY(!cache.reopenIfLost(&why));
        QVERIFY(!cache.reopenIfLost(&why));
        QCOMPARE(tried, tries);
        QCOMPARE(why, QStringLiteral("timeout expired"));
    }
};

QTEST_MAIN(TestStatementCache)
#include "tst_statementcache.moc"
