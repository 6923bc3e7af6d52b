// The diary's rows in the office database: one row per day in the table "diary", found and
// ordered by its day text "YYYY/MM/DD". The office program may have the same file open and be
// writing: every write waits for the database lock (busy timeout) and reports what it could not
// overcome instead of dropping the text.
#pragma once
#include "common/datalocation.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

struct DiaryEntry
{
    QString diarydate;            // "YYYY/MM/DD"
    QString week;                 // "일요일" ... "토요일"
    std::array<QString, 4> memos; // Memo1 to Memo4

    bool operator==(const DiaryEntry &) const = default;
};

class DiaryStore
{
public:
    // The database file; the connection name keeps two stores of one process apart.
    explicit DiaryStore(QString file, QString connectionName = QStringLiteral("diary"));
    // The office's data where the settings keep it: the data file, or the office server's
    // database (its password from the password file, ~/.pgpass, as the office program reads it).
    explicit DiaryStore(DataLocation place, QString connectionName = QStringLiteral("diary"));
    ~DiaryStore();
    DiaryStore(const DiaryStore &) = delete;
    DiaryStore &operator=(const DiaryStore &) = delete;

    // Opens the file (creating its folder and the diary table when missing) with the settings
    // shared with the office program: WAL journal, full sync, 5 s busy timeout. On the server
    // the office program has made the diary table with the rest of the office's tables.
    bool open();
    // The error text of the last call that failed; empty after one that succeeded.
    const QString &lastError() const { return m_error; }

    // The row of one day; nothing when the day has no row or the lookup failed (see lastError).
    std::optional<DiaryEntry> find(const QString &diarydate);
    // Writes the row of entry.diarydate, replacing the one stored; true once it is on disk.
    bool save(const DiaryEntry &entry);
    // The rows whose day text lies between from and to (compared as texts), in day order.
    QList<DiaryEntry> range(const QString &from, const QString &to);
    // The office name of the office program's "info" row; empty when there is none.
    QString brokerFirm();

private:
    bool fail(const QString &what, const QString &detail);
    bool exec(const QString &sql);

    bool openServer();

    QString m_file;
    DataLocation m_place;
    QString m_connection;
    QString m_error;
};
