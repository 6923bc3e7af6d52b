// Copying a data file's rows into the office server and checking them; see rowcopy.h.
#include "data/rowcopy.h"

#include "data/backupsql.h"
#include "data/database.h"
#include "data/migrations.h"
#include "data/schema.h"
#include "data/sqlitefile.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

namespace RowCopy {

namespace {

// Values per statement: a page of a wide table is a few rows, of a narrow one many.
constexpr int ValuesPerPage = 8000;

bool failed(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

// One value in the form both engines give alike: its kind, then its value (a real number in
// the shortest text that reads back as the same number).
QByteArray canonical(const QVariant &read)
{
    if (read.isNull())
        return QByteArrayLiteral("N");
    // Every whole number as a 64-bit one, whichever type the driver chose.
    const QVariant value = StatementCache::fromServer(read);
    switch (value.typeId()) {
    case QMetaType::LongLong:
        return 'I' + QByteArray::number(value.toLongLong());
    case QMetaType::Double:
        return 'R' + QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QByteArray:
        return 'B' + value.toByteArray().toHex();
    default:
        return 'T' + value.toString().toUtf8();
    }
}

int pageSize(const TableRows &rows) { return std::max<int>(1, ValuesPerPage / int(rows.columns.size() + 1)); }

bool withRowIds(const TableRows &rows) { return rows.keepRowIds && !rows.table->numbered; }

QVariantList pageValues(const TableRows &rows, qint64 after)
{
    QVariantList values;
    if (rows.contName)
        values << *rows.contName;
    values << after;
    return values;
}

// The next page of rows after the row id `after`, each row with its row id first.
bool readPage(SqliteFile &file, const QString &sql, const QVariantList &values, QList<QVariantList> *page, QString *error)
{
    SqliteFile::Rows rows(file, sql, values);
    while (rows.next())
        *page << rows.values();
    return rows.ok(error);
}

bool readPage(Database &db, const QString &sql, const QVariantList &values, QList<QVariantList> *page, QString *error)
{
    QSqlQuery query;
    if (!db.exec(sql, values, &query))
        return failed(error, db.errorText());
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
        *page << row;
    }
    return true;
}

// Reads the rows page by page in row-id order; `each` gets every page (false stops).
template<class Side>
bool readRows(Side &side, const TableRows &rows, QString *error, const std::function<bool(const QList<QVariantList> &)> &each)
{
    const QString sql = BackupSql::pageOfRows(rows.table->name, rows.columns, rows.contName.has_value(), pageSize(rows));
    // Before the first row id (SQLite's may be zero or negative).
    qint64 after = std::numeric_limits<qint64>::min() + 1;
    for (;;) {
        QList<QVariantList> page;
        if (!readPage(side, sql, pageValues(rows, after), &page, error))
            return false;
        if (page.isEmpty())
            return true;
        if (!each(page))
            return false;
        after = page.last().first().toLongLong();
    }
}

// A row as it is compared and inserted: its row id only where it is kept.
QVariantList copiedPart(const TableRows &rows, const QVariantList &row)
{
    return withRowIds(rows) ? row : row.mid(1);
}

QString describedTable(const TableRows &rows)
{
    return rows.contName ? QStringLiteral("%1(%2)").arg(rows.table->name, *rows.contName) : rows.table->name;
}

// The values of a row as they are sent (NULL as a null text, as the table layer binds it).
QVariantList sendable(const QVariantList &part)
{
    QVariantList values;
    values.reserve(part.size());
    for (const QVariant &value : part)
        values << (value.isNull() ? QVariant(QMetaType::fromType<QString>()) : value);
    return values;
}

// A row of the file as the person can find it: by its Recno, else by its row id.
QString rowName(const TableRows &rows, const QVariantList &row)
{
    const int recno = int(rows.columns.indexOf(QStringLiteral("Recno")));
    if (recno >= 0 && !row.value(recno + 1).isNull())
        return QStringLiteral("Recno %1").arg(row.value(recno + 1).toString());
    return QStringLiteral("행 번호 %1").arg(row.value(0).toString());
}

// After the server refused a page: the first row of it that it refuses alone and, when one of
// its values is what the server cannot take, that field and its value, each tried in a
// savepoint that is rolled back. `pageFailure` is the server's word on the page.
QString refusedValue(Database &to, const TableRows &rows, const QStringList &columns, const QList<QVariantList> &page,
                     const QString &pageFailure)
{
    const auto tried = [&](const QString &sql, const QVariantList &values, QString *failure) {
        if (!to.begin())
            return false;
        const bool done = to.exec(sql, values);
        if (!done && failure)
            *failure = to.errorText();
        to.rollback();
        return done;
    };
    const QString table = describedTable(rows);
    for (const QVariantList &row : page) {
        const QVariantList values = sendable(copiedPart(rows, row));
        QString rowFailure;
        if (tried(BackupSql::insertRows(rows.table->name, columns, 1), values, &rowFailure))
            continue;
        const int first = withRowIds(rows) ? 1 : 0;  // the row id is not a field of the person's
        for (int i = first; i < columns.size(); ++i) {
            QString fieldFailure;
            if (tried(BackupSql::fitsColumn(rows.table->name, columns[i]), {values[i]}, &fieldFailure))
                continue;
            QString shown = values[i].toString();
            if (shown.size() > 40)
                shown = shown.left(40) + QStringLiteral("…");
            return QStringLiteral("%1 표 %2의 %3 항목 값 \"%4\"을(를) 서버에 넣을 수 없읍니다.\n(%5)")
                .arg(table, rowName(rows, row), columns[i], shown, fieldFailure);
        }
        return QStringLiteral("%1 표 %2을(를) 서버에 넣을 수 없읍니다.\n(%3)").arg(table, rowName(rows, row), rowFailure);
    }
    return pageFailure;
}

template<class Side>
bool tallyOf(Side &side, const TableRows &rows, Tally *result, QString *error)
{
    return readRows(side, rows, error, [&](const QList<QVariantList> &page) {
        for (const QVariantList &row : page)
            result->add(copiedPart(rows, row));
        return true;
    });
}

// The server's numbering of a table's rows without Recno goes on after the copied rows. The
// server's tables are named in lower case (see Sql::forServer), and so is the name given here.
bool continueRowIds(Database &server, const TableDef &table)
{
    return table.numbered || server.exec(BackupSql::continueRowIds(table.name), {Sql::quoted(table.name.toLower())});
}

}  // namespace

void Tally::add(const QVariantList &row)
{
    ++m_rows;
    for (const QVariant &value : row) {
        const QByteArray text = canonical(value);
        m_hash.addData(QByteArray::number(text.size()) + ':');
        m_hash.addData(text);
    }
    m_hash.addData(QByteArrayView("\n"));
}

QStringList sharedColumns(SqliteFile &file, const TableDef &table)
{
    QStringList fileColumns;
    SqliteFile::Rows rows(file, Sql::tableColumns(table.name));
    while (rows.next())
        fileColumns << rows.values().value(1).toString();
    return columnsIn(table, fileColumns);
}

QStringList columnsIn(const TableDef &table, const QStringList &present)
{
    QStringList columns;
    for (const FieldDef &field : table.fields)
        if (present.contains(field.name, Qt::CaseInsensitive))
            columns << field.name;
    return columns;
}

bool checkFile(SqliteFile &file, const QStringList &tables, QString *error)
{
    QString verdict;
    QString reason;
    if (!file.run(BackupSql::integrityCheck(), &verdict, &reason))
        return failed(error, QStringLiteral("자료파일을 읽을 수 없읍니다. (%1)").arg(reason));
    if (verdict != QLatin1String("ok"))
        return failed(error, QStringLiteral("자료파일이 손상되었읍니다. (%1)").arg(verdict));
    for (const QString &table : tables) {
        QString found;
        if (!file.run(Sql::tableExists(), &found, &reason, {table}) || found.toInt() != 1)
            return failed(error, QStringLiteral("자료파일에 %1 표가 없읍니다.").arg(table));
    }
    return true;
}

bool tally(SqliteFile &file, const TableRows &rows, Tally *result, QString *error)
{
    return tallyOf(file, rows, result, error);
}

bool tally(Database &db, const TableRows &rows, Tally *result, QString *error)
{
    return tallyOf(db, rows, result, error);
}

bool copyRows(SqliteFile &from, Database &to, const TableRows &rows, QString *error, const RowsSoFar &inserted)
{
    if (rows.columns.isEmpty())
        return failed(error, QStringLiteral("자료파일의 %1 표에 옮길 항목이 없읍니다.").arg(rows.table->name));
    QStringList columns = rows.columns;
    if (withRowIds(rows))
        columns.prepend(QStringLiteral("rowid"));
    Tally read;
    QString reason;
    const bool allRead = readRows(from, rows, &reason, [&](const QList<QVariantList> &page) {
        QVariantList values;
        for (const QVariantList &row : page) {
            const QVariantList part = copiedPart(rows, row);
            read.add(part);
            values << sendable(part);
        }
        // Each page in a savepoint of its own, so that a page the server refuses can be gone
        // through to the row and the field it refused.
        if (to.begin()) {
            if (to.exec(BackupSql::insertRows(rows.table->name, columns, int(page.size())), values) && to.commit()) {
                if (inserted)
                    inserted(read.rows());
                return true;
            }
            reason = to.errorText();
            to.rollback();
            reason = refusedValue(to, rows, columns, page, reason);
        } else {
            reason = to.errorText();
        }
        return false;
    });
    if (!allRead)
        return failed(error, QStringLiteral("%1 표를 서버에 옮겨 적지 못했읍니다. (%2)").arg(describedTable(rows), reason));
    Tally written;
    if (!tally(to, rows, &written, &reason))
        return failed(error, QStringLiteral("서버의 %1 표를 읽을 수 없읍니다. (%2)").arg(describedTable(rows), reason));
    if (written.rows() != read.rows())
        return failed(error, QStringLiteral("%1 표: 자료파일에는 %2건, 서버에는 %3건이 있읍니다.")
                                 .arg(describedTable(rows)).arg(read.rows()).arg(written.rows()));
    if (!(written == read))
        return failed(error, QStringLiteral("%1 표: 서버에 옮긴 내용이 자료파일과 다릅니다. (검사값 %2, 서버 %3)")
                                 .arg(describedTable(rows), QString::fromLatin1(read.checksum().left(12)),
                                      QString::fromLatin1(written.checksum().left(12))));
    return true;
}

bool replaceRows(SqliteFile &from, Database &to, const TableRows &rows, QString *error, const RowsSoFar &inserted)
{
    const QVariantList code = rows.contName ? QVariantList{*rows.contName} : QVariantList{};
    if (!to.exec(BackupSql::deleteRows(rows.table->name, rows.contName.has_value()), code))
        return failed(error, QStringLiteral("서버의 %1 표를 지우지 못했읍니다. (%2)").arg(describedTable(rows), to.errorText()));
    return copyRows(from, to, rows, error, inserted);
}

bool copyOffice(const QString &dataFile, Database &server, const Progress &progress, QString *error)
{
    SqliteFile file;
    QString reason;
    QString version;
    if (!file.openReadOnly(dataFile, &reason) || !file.run(Sql::userVersion(), &version, &reason))
        return failed(error, QStringLiteral("자료파일을 읽을 수 없읍니다. : %1\n(%2)").arg(dataFile, reason));
    if (version.toInt() != Migrations::latestVersion())
        return failed(error, QStringLiteral("자료파일(%1)의 형식이 이 프로그램의 것과 다릅니다 (%2, 프로그램 %3).\n"
                                            "이 프로그램으로 자료파일을 한 번 연 뒤에 다시 옮기십시오.")
                                 .arg(dataFile, version)
                                 .arg(Migrations::latestVersion()));
    const QList<TableDef> &all = Schema::tables();
    const auto tell = [&](const Step &step) {
        if (progress)
            progress(step);
    };
    tell({QString(), 0, 0, int(all.size()), false});
    QStringList names;
    for (const TableDef &table : all)
        names << table.name;
    if (!checkFile(file, names, &reason))
        return failed(error, reason + QStringLiteral(" : ") + dataFile);
    // Every table is read from one snapshot of the file while the diary may go on writing.
    if (!file.run(QStringLiteral("BEGIN"), nullptr, &reason))
        return failed(error, QStringLiteral("자료파일을 읽을 수 없읍니다. : %1\n(%2)").arg(dataFile, reason));

    Transaction transaction(server);
    bool ok = false;
    int tables = 0;
    // A desk making a new office there, or moving another one, waits for this copy to end.
    if (transaction.isOpen()) {
        server.scalar(Sql::lockNumbering(), {Sql::MigrationLockKey}, &ok);
        if (ok)
            tables = server.scalar(BackupSql::serverTableCount(), {}, &ok).toInt();
    }
    if (!ok)
        return failed(error, QStringLiteral("서버의 데이터베이스를 읽을 수 없읍니다. (%1)").arg(server.errorText()));
    if (tables > 0)
        return failed(error, QStringLiteral("서버의 데이터베이스(%1)가 비어 있지 않아 자료를 옮기지 않았읍니다.\n"
                                            "이 데이터베이스에는 이미 표가 %2개 있읍니다.\n"
                                            "자료는 아무 표도 없는 새 데이터베이스로만 옮길 수 있읍니다.")
                                 .arg(server.placeName())
                                 .arg(tables));
    // The tables as a new office on the server has them; their first rows (the settings row
    // of a new office) give way to the file's.
    if (!Migrations::run(server))
        return failed(error, QStringLiteral("서버에 표를 만들지 못했읍니다. (%1)").arg(server.errorText()));
    for (int i = 0; i < all.size(); ++i) {
        const TableDef &table = all[i];
        const TableRows rows{&table, sharedColumns(file, table), std::nullopt, true};
        Step step{table.name, 0, i, int(all.size()), false};
        const auto inserted = [&](qint64 rowsSoFar) {
            step.rows = rowsSoFar;
            tell(step);
        };
        if (!replaceRows(file, server, rows, error, inserted))
            return false;
        if (!continueRowIds(server, table))
            return failed(error, QStringLiteral("서버의 %1 표의 번호를 맞추지 못했읍니다. (%2)").arg(table.name, server.errorText()));
        step.tablesDone = i + 1;
        step.finished = true;
        tell(step);
    }
    if (!transaction.commit())
        return failed(error, QStringLiteral("서버에 옮긴 자료를 확정하지 못했읍니다. (%1)").arg(server.errorText()));
    return true;
}

}  // namespace RowCopy
