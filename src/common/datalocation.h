// Where the office's data lives: the data file in a folder of this computer (the default, which
// needs nothing set up), or a database on the office's PostgreSQL server shared by several
// desks. Kept in registry.ini beside OrgDir. A password is never part of it: libpq reads the
// standard password file (~/.pgpass, or PGPASSFILE) itself, and a password asked of the person
// is kept in memory for the rest of the run only (see Database).
#pragma once
#include <QString>

class IniStore;

struct DataLocation
{
    enum class Kind { File, Server };
    Kind kind = Kind::File;
    QString folder;        // the data folder of a file location, ending in "/"
    QString host;          // a name, an address, or a Unix socket folder (starting with "/")
    int port = 5432;
    QString database;
    QString user;
    // libpq's sslmode ("prefer" when empty: TLS when the server offers it).
    QString sslMode;

    bool isServer() const { return kind == Kind::Server; }
    static DataLocation file(const QString &folder);
    // "host=...;port=...;dbname=...;user=...;sslmode=..." (the form the tests and
    // --copy-data-to are given; port and sslmode may be left out); a kind of Server. Read
    // strictly: an unknown key (a password too: it is never given this way), a key given twice,
    // a pair without "=" or a port that is no number from 1 to 65535 make it invalid (empty
    // host), with the reason in Korean in *problem.
    static DataLocation server(const QString &settings, QString *problem = nullptr);
    // The server's fields a connection cannot do without that are empty, in Korean ("서버 주소",
    // "데이터베이스", "사용자"), joined by ", "; empty when none is missing.
    QString missingServerFields() const;
    // The connect options of Qt's PostgreSQL driver for the server: a 10 s connect timeout and
    // the TLS mode (only libpq's own words pass, so the setting can add nothing else).
    QString connectOptions() const;
    // The place as the person reads it: the folder, or "user@host:port/database".
    QString displayName() const;

    // DataPlace in the section: "file" (or missing) or "server", with ServerHost, ServerPort,
    // ServerDatabase, ServerUser and ServerSslMode; the folder is the given data folder (OrgDir).
    static DataLocation fromRegistry(const IniStore &registry, const QString &section, const QString &dataFolder);
    bool toRegistry(IniStore &registry, const QString &section) const;
};
