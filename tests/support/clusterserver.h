// The server of the test cluster (scripts/pg-cluster) stopped and started by a test, as if the
// office's server computer restarted under a running desk.
#pragma once
#include "common/datalocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <unistd.h>

// The cluster's server, stopped and started as scripts/pg-cluster starts it.
class ClusterServer
{
public:
    static QString missing()
    {
        if (qEnvironmentVariableIsEmpty("DAVIVEDO_TEST_PG") || qEnvironmentVariableIsEmpty("PG_CLUSTER_DIR"))
            return QStringLiteral("DAVIVEDO_TEST_PG and PG_CLUSTER_DIR are not set: no cluster of scripts/pg-cluster "
                                  "to stop and start");
        if (bin().isEmpty())
            return QStringLiteral("PostgreSQL's pg_ctl is not installed");
        return {};
    }
    static bool stop() { return pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")}); }
    static bool start()
    {
        const QString dir = qEnvironmentVariable("PG_CLUSTER_DIR");
        const DataLocation cluster = DataLocation::server(qEnvironmentVariable("DAVIVEDO_TEST_PG"));
        const QString options = QStringLiteral("-c listen_addresses= -c unix_socket_directories=%1 -p %2 -c fsync=off "
                                               "-c max_connections=100")
                                    .arg(dir)
                                    .arg(cluster.port);
        return pgCtl({QStringLiteral("-l"), dir + QStringLiteral("/server.log"), QStringLiteral("-o"), options,
                      QStringLiteral("start")});
    }
    static bool restart() { return stop() && start(); }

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
    static bool pgCtl(const QStringList &action)
    {
        QStringList arguments{bin(), QStringLiteral("-D"), qEnvironmentVariable("PG_CLUSTER_DIR") + QStringLiteral("/data"),
                              QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60")};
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
};

// Whatever a test did to the server, it runs again when the test ends.
struct ServerBackAtEnd
{
    ~ServerBackAtEnd()
    {
        if (!QFile::exists(qEnvironmentVariable("PG_CLUSTER_DIR") + QStringLiteral("/data/postmaster.pid")))
            ClusterServer::start();
    }
};
