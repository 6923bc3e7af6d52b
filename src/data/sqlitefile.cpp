// A connection of its own to a database file; see sqlitefile.h.
#include "data/sqlitefile.h"

#include "data/database.h"

#include <QUrl>
#include <sqlite3.h>

// sqlite3_close_v2 does nothing on a null handle, so a file that was never opened closes
// harmlessly; if a Rows still holds a statement, the close waits until that statement is
// finalized.
SqliteFile::~SqliteFile() { sqlite3_close_v2(m_db); }

bool SqliteFile::open(const QString &name, int flags, QString *error)
{
    // Even when opening fails, SQLite usually still sets m_db to a handle that carries the error
    // message for fail to read; m_db stays null only when memory ran out.
    if (sqlite3_open_v2(name.toUtf8().constData(), &m_db, flags, nullptr) == SQLITE_OK) {
        // Another connection's lock is waited on up to the timeout instead of failing at once with
        // SQLITE_BUSY.
        sqlite3_busy_timeout(m_db, Database::BusyTimeoutMs);
        return true;
    }
    return fail(error);
}

bool SqliteFile::openUnchanging(const QString &file, QString *error)
{
    QUrl uri = QUrl::fromLocalFile(file);
    // The immutable query is read only because open passes SQLITE_OPEN_URI; the fully encoded form
    // percent-encodes spaces and other characters in the path.
    uri.setQuery(QStringLiteral("immutable=1"));
    return open(uri.toString(QUrl::FullyEncoded), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, error);
}

bool SqliteFile::openReadOnly(const QString &file, QString *error)
{
    return open(file, SQLITE_OPEN_READONLY, error);
}

bool SqliteFile::column(const QString &sql, QStringList *values, QString *error, const QVariantList &bound)
{
    // A NULL first column becomes an empty string, because a null QVariant converts to an empty
    // QString.
    Rows rows(*this, sql, bound);
    while (rows.next())
        if (values)
            *values << rows.values().value(0).toString();
    return rows.ok(error);
}

bool SqliteFile::run(const QString &sql, QString *first, QString *error, const QVariantList &bound)
{
    QStringList values;
    // Every row is stepped and collected, so the statement runs to its end even though only the
    // first value is kept.
    if (!column(sql, &values, error, bound))
        return false;
    if (first)
        *first = values.value(0);
    return true;
}

bool SqliteFile::fail(QString *error) const
{
    if (error)
        *error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
    return false;
}

SqliteFile::Rows::Rows(SqliteFile &file, const QString &sql, const QVariantList &bound) : m_file(file)
{
    // Only the text's first statement is prepared, and anything after it is left unrun.
    if (sqlite3_prepare_v2(file.handle(), sql.toUtf8().constData(), -1, &m_statement, nullptr) != SQLITE_OK) {
        m_failed = true;
        return;
    }
    // SQLite numbers parameters from 1, and binding stops at the first failure.
    for (int i = 0; i < bound.size() && !m_failed; ++i) {
        const QVariant &value = bound[i];
        int rc;
        if (value.isNull())
            rc = sqlite3_bind_null(m_statement, i + 1);
        else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
            rc = sqlite3_bind_int64(m_statement, i + 1, value.toLongLong());
        else
            rc = sqlite3_bind_text(m_statement, i + 1, value.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        m_failed = rc != SQLITE_OK;
    }
}

SqliteFile::Rows::~Rows() { sqlite3_finalize(m_statement); }

bool SqliteFile::Rows::next()
{
    // m_statement is also null when the text held no statement; next then gives no rows, and ok
    // still reports success.
    if (m_failed || !m_statement)
        return false;
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the normal end; any other code marks the statement as failed.
    m_failed = rc != SQLITE_DONE;
    return false;
}

QVariantList SqliteFile::Rows::values() const
{
    QVariantList row;
    const int columns = sqlite3_column_count(m_statement);
    for (int column = 0; column < columns; ++column) {
        switch (sqlite3_column_type(m_statement, column)) {
        case SQLITE_INTEGER:
            row << QVariant(qint64(sqlite3_column_int64(m_statement, column)));
            break;
        case SQLITE_FLOAT:
            row << QVariant(sqlite3_column_double(m_statement, column));
            break;
        case SQLITE_NULL:
            row << QVariant();
            break;
        case SQLITE_BLOB: {
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, column));
            row << QVariant(QByteArray(bytes, sqlite3_column_bytes(m_statement, column)));
            break;
        }
        default: {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
            QString value = QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column));
            if (value.isNull())
                value = QStringLiteral("");  // empty text is a value, never NULL
            row << QVariant(value);
        }
        }
    }
    return row;
}

// Success leaves *error untouched; on failure the connection's last message fills it.
bool SqliteFile::Rows::ok(QString *error) const { return !m_failed || m_file.fail(error); }
