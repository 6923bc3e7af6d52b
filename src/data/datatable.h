// The table layer the screens work with: one class for every table of the schema. A table is
// opened in one of its orders, optionally narrowed by a record filter and by a master row
// (detail rows share the master's Recno and ContName), and has a current row known by Recno.
// The current row is edited in a buffer: append / edit, set values, post or cancel; a new row
// exists only in memory until its first successful post. The data module's rules (numbering
// before insert, flags after post, cascading deletes, computed fields) apply to every table of
// their name, whoever opened it: the table layer calls them through the hooks the data module
// sets (TableHooks). Failures return false and leave their text in errorText().
#pragma once
#include "data/rowfilter.h"
#include "data/schema.h"
#include "data/storedrow.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>

class CachedStatement;
class Database;
class DataTable;
class Record;
struct ChangeStamp;
struct SqlStatement;

// One row as stored: the row id and the stored values in the table's field order. A row read
// from the file keeps SQLite's values and converts each on its first use (storedrow.h); the
// edit buffer holds its values as set.
class Record
{
public:
    Record() = default;
    Record(const TableDef *table, qint64 rowId, QVariantList stored)
        : m_table(table), m_rowId(rowId), m_stored(std::move(stored)) {}
    Record(const TableDef *table, qint64 rowId, StoredRowPtr read)
        : m_table(table), m_rowId(rowId), m_read(std::move(read)) {}

    bool isValid() const { return m_table != nullptr; }
    const TableDef *table() const { return m_table; }
    qint64 rowId() const { return m_rowId; }
    // The program value of a stored field, or of a computed field other than Count (see
    // computedfields.h); a null QVariant for an unknown name.
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;  // as the screens show it
    QVariant stored(const QString &field) const;
    const QVariantList &storedValues() const { return m_read ? m_read->values() : m_stored; }
    int recno() const { return value(QStringLiteral("Recno")).toInt(); }

private:
    friend class DataTable;
    QVariant storedAt(int index) const;
    // The values as a list the edit buffer can change.
    QVariantList &editable();

    const TableDef *m_table = nullptr;
    qint64 m_rowId = 0;
    QVariantList m_stored;
    StoredRowPtr m_read;  // when set, the values as read (m_stored is then unused)
};

// The data module's rules, set once for every table of every database (DataTable::setHooks);
// an empty one is no rule.
struct TableHooks
{
    // Before a new row is started (a numbered table's next number). False when it failed, with
    // the database's error.
    std::function<bool(DataTable &)> beforeInsert;
    // Inside the transaction of a post, after the row is written. False when it failed.
    std::function<bool(Database &, const TableDef &, const Record &)> afterWrite;
    // Whether afterWrite writes anything for the row.
    std::function<bool(const TableDef &, const Record &)> writesAfterWrite;
    // After the post is committed, before the screens' own step.
    std::function<void(DataTable &, const Record &)> afterPost;
    // Inside the transaction of a delete, before the row goes. False when it failed.
    std::function<bool(Database &, const TableDef &, const Record &)> beforeDelete;
    // After the delete is committed.
    std::function<void(DataTable &)> afterDelete;
    // The computed field `name` of a row (other than Count); a null QVariant when it has none.
    std::function<QVariant(const Record &, const QString &)> computedValue;
};

class DataTable : public QObject
{
    Q_OBJECT
public:
    enum State { Inactive, Browse, Edit, Insert };

    DataTable(Database &db, const QString &tableName, QObject *parent = nullptr);
    ~DataTable() override;

    const TableDef &def() const { return *m_def; }
    QString name() const { return m_def->name; }
    Database &database() const { return m_db; }
    QString errorText() const { return m_error; }

    // What kind of failure the last one was, and why in words the office reads (Korean),
    // for the message beside a failed save.
    enum class Failure {
        Other,
        Database,
        Deleted,
        Conflict,
        Unreachable,  // the office server's connection was lost and could not be opened again
        NotStored     // the database took the insert but stored no row (a trigger dropped it)
    };
    Failure failure() const { return m_failure; }
    QString failureText() const;

    // Opens the table in an order (its default order when empty) on its first row.
    bool open(const QString &order = QString());
    // Closes the table; an unposted edit is cancelled.
    void close();
    bool isOpen() const { return m_state != Inactive; }
    State state() const { return m_state; }

    QString order() const { return m_order ? m_order->name : QString(); }
    // Switches the order; the current row stays current.
    bool setOrder(const QString &name);

    // The record filter; rows that do not meet it are not shown. The current row moves to the
    // first row that passes.
    bool setFilter(const RowFilter &filter);
    // Sets the filter without reading its first row, for a caller that reads the filtered rows
    // itself and then places the table (the list after a search): no row is current until then.
    bool setFilterUnplaced(const RowFilter &filter);
    // Whether any row passes the filter and the link (false, with the error, when it failed).
    bool hasRows();
    void clearFilter() { setFilter({}); }
    const RowFilter &filter() const { return m_filter; }
    bool isFiltered() const { return !m_filter.isEmpty(); }

    // Makes this table a detail of `master`: it shows only the rows whose `fields` equal the
    // master's current row, follows the master when its current row changes, and gives new
    // rows the master's values. nullptr ends the link. A detail nobody watches (no receiver of
    // currentChanged) reads the row it follows to only when it is next asked for, so moving
    // through masters reads none of their details on the way.
    void setMasterLink(DataTable *master, const QStringList &fields = {QStringLiteral("Recno"), QStringLiteral("ContName")});
    DataTable *master() const { return m_master; }

    // Rows that pass the filter and the link, in the current order.
    int rowCount();
    QList<Record> readRows(int offset, int limit);
    bool isEmpty() const
    {
        catchUp();
        return !m_current.isValid();
    }

    // Moving the current row. A modified edit is posted first, an unmodified one cancelled;
    // a move that finds no row returns false and keeps the current row.
    bool first();
    bool last();
    bool next();
    bool prior();
    bool locate(int recno);
    bool locate(const QString &field, const QVariant &value);

    // The current row. Count is its 1-based position in the current order.
    int recno() const
    {
        catchUp();
        return m_current.recno();
    }
    int position();
    QVariant value(const QString &field);
    QString text(const QString &field);
    Record record() const
    {
        catchUp();
        return m_current;
    }
    // A row's place in the current order: the order's stored values, then Recno (or the row
    // id), the tie-breaker.
    QVariantList keyOf(const Record &row) const;
    bool setValue(const QString &field, const QVariant &value);
    bool isModified() const { return !m_modified.isEmpty(); }

    // Editing. append() runs the before-insert step and starts a new row in memory; post()
    // writes the row (new or edited) and runs the after-post step; cancel() drops the
    // changes; remove() deletes the current row with its cascade in one transaction.
    // A new row of a numbered table gets its Recno inside the posting transaction (the next
    // free number when the one it carries was taken meanwhile; CurrentRecno follows). An
    // edit writes only the fields that differ from the row as read, and is refused (the
    // other value named, the buffer kept) when another connection changed one of them since;
    // posting again then writes this buffer's value.
    bool append();
    bool edit();
    bool post();
    void cancel();
    bool remove();
    // Reads the current row again from the file (changes made by others or by the rules).
    // Outside an edit, a row that is gone, or no longer passes the filter and the link, gives
    // its place to the row that now follows it in the order (the last row when none does).
    bool refresh();
    // Whether the table may have changed since an earlier stamp (see Database::changeStamp).
    ChangeStamp changeStamp() const;
    // Whether the last successful post wrote anything (an edit that changed no field writes
    // nothing).
    bool lastPostWrote() const { return m_lastPostWrote; }

    // The data module's rules for every table (see TableHooks).
    static void setHooks(TableHooks hooks);

    // Screens' own steps, run after the data module's rules.
    std::function<void(DataTable &)> beforeInsert;
    std::function<void(DataTable &)> afterPost;

signals:
    void currentChanged();
    void stateChanged();
    // After every successful post (windows that show the row refresh themselves).
    void posted();

private:
    bool fail(const QString &text, Failure kind = Failure::Other);
    bool failFromDatabase();
    bool failFromStatement(const CachedStatement &statement);
    bool postOnce(bool retry);
    bool finishPost();
    bool numberNewRow(const QVariant &largest, QStringList *fields, QVariantList *values);
    bool checkNoConflict();
    bool checkOpen();
    bool finishEdit();  // post when modified, else cancel
    bool loadFirst(bool reversed);
    bool moveFrom(bool backwards);
    bool loadWhere(const RowFilter &extra, bool reversed);
    bool setCurrent(const Record &row);
    bool placeAfter(const Record &gone);
    RowFilter effectiveFilter(const RowFilter &extra = {}) const;
    bool convertFilter(const RowFilter &in, RowFilter *out);
    Record readRow(qint64 rowId, bool *ok);
    Record insertedRow(qint64 rowId, const QStringList &fields, const QVariantList &values, bool *ok);
    Record recordOf(const CachedStatement &row) const;
    Record selectOne(const SqlStatement &select, bool *ok);
    void followMaster();
    // Reads the row a move of the master left to be read (see setMasterLink()).
    void catchUp() const
    {
        if (m_followPending)
            const_cast<DataTable *>(this)->readFollowedRow();
    }
    void readFollowedRow();
    bool insertNumberingItself(QStringList fields, QVariantList values);
    bool insertFailed();
    void setState(State state);

    Database &m_db;
    const TableDef *m_def;
    const OrderDef *m_order = nullptr;
    State m_state = Inactive;
    RowFilter m_filter;        // in stored form
    QPointer<DataTable> m_master;
    QStringList m_linkFields;
    QMetaObject::Connection m_masterConnection;
    Record m_current;          // the current row (the edit buffer while editing)
    bool m_followPending = false;  // the master moved; m_current is read when asked for
    Record m_original;         // the row as read, while editing
    Record m_beforeInsert;     // the row that was current before append()
    Record m_written;          // the row a post wrote, until the post finishes
    QList<int> m_modified;     // field indexes changed in the buffer
    QString m_error;
    Failure m_failure = Failure::Other;
    int m_failureCode = 0;
    bool m_lastPostWrote = false;
};
