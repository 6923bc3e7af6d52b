// The data location and its registry keys; see datalocation.h.
#include "common/datalocation.h"

#include "common/inistore.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
const QString PlaceKey = QStringLiteral("DataPlace");
const QString HostKey = QStringLiteral("ServerHost");
const QString PortKey = QStringLiteral("ServerPort");
const QString DatabaseKey = QStringLiteral("ServerDatabase");
const QString UserKey = QStringLiteral("ServerUser");
const QString SslModeKey = QStringLiteral("ServerSslMode");
const QString ServerPlace = QStringLiteral("server");
}  // namespace

DataLocation DataLocation::file(const QString &folder)
{
    DataLocation location;
    location.folder = folder;
    if (!location.folder.isEmpty() && !location.folder.endsWith(QLatin1Char('/')))
        location.folder += QLatin1Char('/');
    return location;
}

DataLocation DataLocation::server(const QString &settings)
{
    DataLocation location;
    location.kind = Kind::Server;
    for (const QString &pair : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        const QString key = pair.left(equals).trimmed().toLower();
        const QString value = equals < 0 ? QString() : pair.mid(equals + 1).trimmed();
        if (key == QLatin1String("host"))
            location.host = value;
        else if (key == QLatin1String("port"))
            location.port = value.toInt();
        else if (key == QLatin1String("dbname") || key == QLatin1String("database"))
            location.database = value;
        else if (key == QLatin1String("user"))
            location.user = value;
        else if (key == QLatin1String("sslmode"))
            location.sslMode = value;
        else
            return DataLocation{Kind::Server, {}, {}, 0, {}, {}, {}};
    }
    return location;
}

QString DataLocation::connectOptions() const
{
    static const QRegularExpression sslWord(QStringLiteral("^[a-z-]+$"));
    QStringList options{QStringLiteral("connect_timeout=10")};
    if (sslWord.match(sslMode).hasMatch())
        options << QStringLiteral("sslmode=") + sslMode;
    return options.join(QLatin1Char(';'));
}

QString DataLocation::displayName() const
{
    if (!isServer())
        return folder;
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

DataLocation DataLocation::fromRegistry(const IniStore &registry, const QString &section, const QString &dataFolder)
{
    DataLocation location = file(dataFolder);
    if (registry.value(section, PlaceKey).compare(ServerPlace, Qt::CaseInsensitive) != 0)
        return location;
    location.kind = Kind::Server;
    location.host = registry.value(section, HostKey);
    location.port = registry.intValue(section, PortKey, 5432);
    location.database = registry.value(section, DatabaseKey);
    location.user = registry.value(section, UserKey);
    location.sslMode = registry.value(section, SslModeKey);
    return location;
}

bool DataLocation::toRegistry(IniStore &registry, const QString &section) const
{
    if (!isServer())
        return registry.setValue(section, PlaceKey, QStringLiteral("file"));
    return registry.setValue(section, PlaceKey, ServerPlace) && registry.setValue(section, HostKey, host)
           && registry.setInt(section, PortKey, port) && registry.setValue(section, DatabaseKey, database)
           && registry.setValue(section, UserKey, user) && registry.setValue(section, SslModeKey, sslMode);
}
