// The data location and its registry keys; see datalocation.h.
#include "common/datalocation.h"

#include "common/inistore.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
// These are the key names inside the registry section. ServerPlace is the DataPlace value that
// selects a server, and it is compared without regard to case.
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
    // Appends the separator so callers can add a file name directly; an empty folder stays empty.
    if (!location.folder.isEmpty() && !location.folder.endsWith(QLatin1Char('/')))
        location.folder += QLatin1Char('/');
    return location;
}

DataLocation DataLocation::server(const QString &settings, QString *problem)
{
    DataLocation location;
    location.kind = Kind::Server;
    // Every failure returns a fresh Server location with every field empty and port 0, so partly
    // read values never leak out. The reason goes to *problem only when it is given.
    const auto invalid = [&](const QString &why) {
        if (problem)
            *problem = why;
        return DataLocation{Kind::Server, {}, {}, 0, {}, {}, {}};
    };
    QStringList seen;
    // Empty pairs from a doubled or trailing ';' are skipped, so "host=a;;user=b;" is accepted.
    for (const QString &pair : settings.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The split is at the first '=', so a value may itself contain '='.
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        if (equals < 0)
            return invalid(QStringLiteral("\"%1\"에 \"=\"가 없읍니다.").arg(pair.trimmed()));
        // Keys are trimmed and lower-cased; values keep their case.
        const QString key = pair.left(equals).trimmed().toLower();
        const QString value = pair.mid(equals + 1).trimmed();
        // "database" is mapped to "dbname" before the duplicate check, so giving both counts as
        // the same key twice.
        const QString name = key == QLatin1String("database") ? QStringLiteral("dbname") : key;
        if (seen.contains(name))
            return invalid(QStringLiteral("%1이(가) 두 번 적혀 있읍니다.").arg(key));
        seen << name;
        if (name == QLatin1String("host")) {
            location.host = value;
        } else if (name == QLatin1String("port")) {
            bool number = false;
            // "abc", "0" and "70000" all fail the check that follows.
            location.port = value.toInt(&number);
            if (!number || location.port < 1 || location.port > 65535)
                return invalid(QStringLiteral("포트 \"%1\"는 1부터 65535까지의 숫자여야 합니다.").arg(value));
        } else if (name == QLatin1String("dbname")) {
            location.database = value;
        } else if (name == QLatin1String("user")) {
            location.user = value;
        } else if (name == QLatin1String("sslmode")) {
            location.sslMode = value;
        } else {
            return invalid(QStringLiteral("\"%1\"은(는) 쓸 수 없는 항목입니다. "
                                          "(host, port, dbname, user, sslmode만 씁니다. 암호는 적지 않습니다.)")
                               .arg(key));
        }
    }
    // On success, any earlier reason left in *problem is cleared.
    if (problem)
        problem->clear();
    return location;
}

QString DataLocation::missingServerFields() const
{
    QStringList missing;
    if (host.isEmpty())
        missing << QStringLiteral("서버 주소");
    if (database.isEmpty())
        missing << QStringLiteral("데이터베이스");
    if (user.isEmpty())
        missing << QStringLiteral("사용자");
    return missing.join(QStringLiteral(", "));
}

QString DataLocation::connectOptions() const
{
    // Only lower-case letters and hyphens, such as "verify-full", may reach the options string. An
    // sslmode holding ';' or '=' is dropped rather than adding options of its own.
    static const QRegularExpression sslWord(QStringLiteral("^[a-z-]+$"));
    QStringList options{QStringLiteral("connect_timeout=10")};
    if (sslWord.match(sslMode).hasMatch())
        options << QStringLiteral("sslmode=") + sslMode;
    // Gives "connect_timeout=10;sslmode=require", or just the timeout when sslMode is empty.
    return options.join(QLatin1Char(';'));
}

QString DataLocation::displayName() const
{
    if (!isServer())
        return folder;
    // For example "u@h:5432/d"; the port is inserted as a number.
    return QStringLiteral("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

DataLocation DataLocation::fromRegistry(const IniStore &registry, const QString &section, const QString &dataFolder)
{
    DataLocation location = file(dataFolder);
    // Any DataPlace other than "server", a missing one included, yields the file location at the
    // given folder.
    if (registry.value(section, PlaceKey).compare(ServerPlace, Qt::CaseInsensitive) != 0)
        return location;
    location.kind = Kind::Server;
    location.host = registry.value(section, HostKey);
    // 5432 is the default handed to intValue when the key is absent.
    location.port = registry.intValue(section, PortKey, 5432);
    location.database = registry.value(section, DatabaseKey);
    location.user = registry.value(section, UserKey);
    location.sslMode = registry.value(section, SslModeKey);
    return location;
}

bool DataLocation::toRegistry(IniStore &registry, const QString &section) const
{
    // A file location writes only DataPlace; server keys from earlier stay in the store and are
    // ignored when read.
    if (!isServer())
        return registry.setValue(section, PlaceKey, QStringLiteral("file"));
    // The && chain stops at the first write that fails, leaving the later keys unwritten and the
    // result false.
    return registry.setValue(section, PlaceKey, ServerPlace) && registry.setValue(section, HostKey, host)
           && registry.setInt(section, PortKey, port) && registry.setValue(section, DatabaseKey, database)
           && registry.setValue(section, UserKey, user) && registry.setValue(section, SslModeKey, sslMode);
}
