// A throw-away PostgreSQL cluster of a test's own (scripts/pg-cluster), whose server the test
// stops and starts as if the office's server computer restarted under a running desk. Being
// the test's own, stopping it disturbs no other test that runs at the same time on the cluster
// of the run. While it lives, DAVIVEDO_TEST_PG names it (TestStore::newServerDatabase makes
// databases there).
#pragma once
#include "common/datalocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <unistd.h>

class OwnCluster
{
public:
    // Why a test cannot have one: the run asks for no server tests (DAVIVEDO_TEST_PG unset), or
    // PostgreSQL's server is not installed. Empty when it can.
    static QString missing()
    {
        if (qEnvironmentVariableIsEmpty("DAVIVEDO_TEST_PG"))
            return QStringLiteral("DAVIVEDO_TEST_PG is not set: no server tests in this run (see scripts/pg-cluster)");
        if (bin().isEmpty())
            return QStringLiteral("PostgreSQL's pg_ctl is not installed");
        return {};
    }

    OwnCluster() : m_runsCluster(qgetenv("DAVIVEDO_TEST_PG"))
    {
        QProcess script;
        script.start(QStringLiteral(DAVIVEDO_SOURCE_DIR "/scripts/pg-cluster"), {QStringLiteral("start")});
        if (!script.waitForFinished(120000) || script.exitCode() != 0) {
            qWarning("pg-cluster start: %s", script.readAllStandardError().constData());
            return;
        }
        static const QRegularExpression exported(QStringLiteral("^export (\\w+)='?([^']*)'?$"),
                                                 QRegularExpression::MultilineOption);
        for (auto it = exported.globalMatch(QString::fromUtf8(script.readAllStandardOutput())); it.hasNext();) {
            const auto found = it.next();
            if (found.captured(1) == QLatin1String("PG_CLUSTER_DIR"))
                m_dir = found.captured(2);
            else if (found.captured(1) == QLatin1String("DAVIVEDO_TEST_PG"))
                m_settings = found.captured(2);
        }
        if (!m_dir.isEmpty() && !m_settings.isEmpty())
            qputenv("DAVIVEDO_TEST_PG", m_settings.toUtf8());
    }
    ~OwnCluster()
    {
        qputenv("DAVIVEDO_TEST_PG", m_runsCluster);
        if (!m_dir.isEmpty())
            QProcess::execute(QStringLiteral(DAVIVEDO_SOURCE_DIR "/scripts/pg-cluster"), {QStringLiteral("stop"), m_dir});
    }
    OwnCluster(const OwnCluster &) = delete;
    OwnCluster &operator=(const OwnCluster &) = delete;

    bool ok() const { return !m_dir.isEmpty() && !m_settings.isEmpty(); }
    bool isRunning() const { return QFile::exists(m_dir + QStringLiteral("/data/postmaster.pid")); }
    bool stop() { return pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")}); }
    // Started as scripts/pg-cluster starts it.
    bool start()
    {
        const DataLocation cluster = DataLocation::server(m_settings);
        const QString options = QStringLiteral("-c listen_addresses= -c unix_socket_directories=%1 -p %2 -c fsync=off "
                                               "-c max_connections=100")
                                    .arg(m_dir)
                                    .arg(cluster.port);
        return pgCtl({QStringLiteral("-l"), m_dir + QStringLiteral("/server.log"), QStringLiteral("-o"), options,
                      QStringLiteral("start")});
    }
    bool restart() { return stop() && start(); }

private:
    static QString bin()
    {
        QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
        for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
            const QString ctl = QStringLiteral("/usr/lib/postgresql/%1/bin/pg_ctl").arg(*it);
            if (QFileInfo(ctl).isExecutable())
                return ctl;
        }
        return {};
    }
    bool pgCtl(const QStringList &action)
    {
        QStringList arguments{bin(), QStringLiteral("-D"), m_dir + QStringLiteral("/data"), QStringLiteral("-w"),
                              QStringLiteral("-t"), QStringLiteral("60")};
        arguments += action;
        // The server refuses to run as root: the cluster belongs to nobody then.
        if (geteuid() == 0)
            arguments = QStringList{QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")} + arguments;
        QProcess ctl;
        ctl.setProcessChannelMode(QProcess::MergedChannels);
        ctl.start(geteuid() == 0 ? QStringLiteral("runuser") : arguments.takeFirst(), arguments);
        const bool done = ctl.waitForFinished(90000) && ctl.exitStatus() == QProcess::NormalExit && ctl.exitCode() == 0;
        if (!done)
            qWarning("pg_ctl %s: %s", qPrintable(action.join(QLatin1Char(' '))), ctl.readAll().constData());
        return done;
    }

    QByteArray m_runsCluster;  // DAVIVEDO_TEST_PG as the run set it, put back at the end
    QString m_dir;
    QString m_settings;
};

// Whatever a test did to the server of the cluster, it runs again when the test ends.
class ServerBackAtEnd
{
public:
    explicit ServerBackAtEnd(OwnCluster &cluster) : m_cluster(cluster) {}
    ~ServerBackAtEnd()
    {
        if (!m_cluster.isRunning())
            m_cluster.start();
    }

private:
    OwnCluster &m_cluster;
};

// A test program's initTestCase: skips the program where no cluster of its own can be made,
// else starts one in `cluster` (a std::unique_ptr<OwnCluster>).
#define START_OWN_CLUSTER(cluster)                                                                                     \
    do {                                                                                                               \
        if (!OwnCluster::missing().isEmpty())                                                                          \
            QSKIP(qPrintable(OwnCluster::missing()));                                                                  \
        cluster = std::make_unique<OwnCluster>();                                                                      \
        QVERIFY(cluster->ok());                                                                                        \
    } while (false)
