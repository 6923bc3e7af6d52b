/*
 * Decides where a test's office lives: the data file, or a PostgreSQL database of its own on the
 * cluster that DAVIVEDO_TEST_PG names. location hands each data folder one database per process,
 * made by newServerDatabase, which drops and creates it through onCluster. The fixture writes
 * registry values and resets shared state before it opens its data module on that location, where
 * stored and storeInfo then work.
 */
#include "support/officefixture.h"

#include "common/sharedstate.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QCoreApplication>
#include <QHash>
#include <QUuid>

namespace TestStore {

bool onServer() { return qEnvironmentVariable("DAVIVEDO_TEST_STORE") == QLatin1String("server"); }

QString missingServer()
{
    // A file run needs no cluster, so it gets an empty answer even when DAVIVEDO_TEST_PG is unset.
    if (onServer() && qEnvironmentVariableIsEmpty("DAVIVEDO_TEST_PG"))
        return QStringLiteral("DAVIVEDO_TEST_PG is not set: no PostgreSQL cluster to test the server store on "
                              "(scripts/test starts one; see scripts/pg-cluster)");
    return {};
}

namespace {
// Runs statements on the cluster's maintenance database over a connection of its own.
bool onCluster(const DataLocation &cluster, const QStringList &statements)
{
    // A unique connection name keeps these statements off any connection the data module holds.
    const QString name = QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(cluster.host);
        db.setPort(cluster.port);
        db.setDatabaseName(cluster.database);
        db.setUserName(cluster.user);
        ok = db.open();
        // Once a statement fails, ok stays false and the remaining statements are not run.
        for (const QString &sql : statements)
            ok = ok && QSqlQuery(db).exec(sql);
    }
    // The handle's scope closed above, so no QSqlDatabase still uses the connection when it is
    // removed.
    QSqlDatabase::removeDatabase(name);
    return ok;
}
}  // namespace

DataLocation location(const QString &dataFolder)
{
    if (!onServer())
        return DataLocation::file(dataFolder);
    // One database per data folder, named by the program, its process and a count.
    static QHash<QString, DataLocation> made;
    // Asking again for a folder, as stored does, must reach the same database and not a new empty
    // one.
    if (const auto found = made.constFind(dataFolder); found != made.cend())
        return *found;
    const DataLocation location = newServerDatabase();
    made.insert(dataFolder, location);
    return location;
}

DataLocation newServerDatabase()
{
    static int count = 0;
    const DataLocation cluster = DataLocation::server(qEnvironmentVariable("DAVIVEDO_TEST_PG"));
    DataLocation location = cluster;
    // The name is lowered and has no dashes, to suit an unquoted identifier. For example, program
    // test-print with pid 4321 on its third call gives t_testprint_4321_2.
    location.database = QStringLiteral("t_%1_%2_%3")
                            .arg(QCoreApplication::applicationName().toLower().remove(QLatin1Char('-')))
                            .arg(QCoreApplication::applicationPid())
                            .arg(count++);
    // The drop clears a leftover database of the same name. Any failed statement ends the whole
    // process.
    if (!onCluster(cluster, {QStringLiteral("DROP DATABASE IF EXISTS %1").arg(location.database),
                             // As an office's database made by createdb on a UTF-8 system: its
                             // default case rules know letters beyond ASCII.
                             QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                            "LC_COLLATE 'C.utf8' LC_CTYPE 'C.utf8'").arg(location.database)}))
        qFatal("Cannot make the test database %s on %s", qPrintable(location.database), qPrintable(cluster.host));
    return location;
}

}  // namespace TestStore

OfficeFixture::OfficeFixture(const RegistryValues &registry)
{
    if (!registry.isEmpty() && !Registry().setValues(configKey(), registry))
        qFatal("Cannot write the test registry %s", qPrintable(Registry().path()));
    // Reset before the open, so state left by an earlier fixture in the process does not reach
    // this office.
    Shared() = SharedState();
    m_data = m_folders.base() + QStringLiteral("DATA/");
    m_ok = m_dm.open(TestStore::location(m_data));
}

QVariant OfficeFixture::stored(const QString &field) const
{
    const QString name = QUuid::createUuid().toString();
    QVariant value;
    if (TestStore::onServer()) {
        Database db;
        if (db.open(TestStore::location(m_data), Database::Creation::Never))
            value = db.scalar(QStringLiteral("SELECT \"%1\" FROM info").arg(field));
        return value;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_data + QStringLiteral("davivedo.db"));
        if (db.open()) {
            QSqlQuery q(db);
            // With no row, value stays an invalid QVariant, as it does when the open or the query
            // fails.
            if (q.exec(QStringLiteral("SELECT \"%1\" FROM info").arg(field)) && q.next())
                value = q.value(0);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

void OfficeFixture::storeInfo(const QVariantMap &values) { storeInfo(m_dm, values); }

void OfficeFixture::storeInfo(TDM &dm, const QVariantMap &values)
{
    DataTable *info = dm.TB_Info;
    // A failed check returns from this function, so nothing after it is set or posted.
    QVERIFY2(info->edit(), qPrintable(info->errorText()));
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY2(info->setValue(it.key(), it.value()), qPrintable(info->errorText()));
    QVERIFY2(info->post(), qPrintable(info->errorText()));
}
