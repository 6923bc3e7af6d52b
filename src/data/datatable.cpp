// The table layer; see datatable.h.
#include "data/datatable.h"

#include "common/sharedstate.h"
#include "data/database.h"
#include "data/fieldvalues.h"
#include "data/savefailure.h"
#include "data/sqltext.h"
#include "data/statementcache.h"

#include <QMetaMethod>
#include <optional>

namespace {
TableHooks &hooks()
{
    static TableHooks rules;
    return rules;
}

QVariant computedValue(const Record &row, const QString &field)
{
    return hooks().computedValue ? hooks().computedValue(row, field) : QVariant();
}
}  // namespace

// ---- Record ----

QVariant Record::storedAt(int index) const
{
    if (m_read)
        return m_read->value(index);
    return m_stored.value(index);
}

QVariantList &Record::editable()
{
    if (m_read) {
        m_stored = m_read->values();
        m_read.reset();
    }
    return m_stored;
}

QVariant Record::stored(const QString &field) const
{
    const int i = m_table ? m_table->indexOf(field) : -1;
    return i < 0 ? QVariant() : storedAt(i);
}

QVariant Record::value(const QString &field) const
{
    if (!m_table)
        return QVariant();
    const int i = m_table->indexOf(field);
    if (i < 0)
        return computedValue(*this, field);
    return FieldValues::fromStorage(m_table->fields[i], storedAt(i));
}

QString Record::text(const QString &field) const
{
    if (!m_table)
        return QString();
    const int i = m_table->indexOf(field);
    if (i < 0)
        return computedValue(*this, field).toString();
    return FieldValues::displayText(m_table->fields[i], storedAt(i));
}

// ---- DataTable ----

void DataTable::setHooks(TableHooks rules) { hooks() = std::move(rules); }

namespace {
const QString NotOpen = QStringLiteral("Cannot perform this operation on a closed dataset");
const QString NotEditing = QStringLiteral("Dataset not in edit or insert mode");
const QString NoCurrentRow = QStringLiteral("Cannot perform this operation on an empty dataset");
const QString RowDeleted = QStringLiteral("Record was deleted by another user");

// Two stored values are the same value (numbers compare by value, a null only equals a null).
bool sameStored(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}
}  // namespace

DataTable::DataTable(Database &db, const QString &tableName, QObject *parent)
    : QObject(parent), m_db(db), m_def(Schema::table(tableName))
{
    Q_ASSERT_X(m_def, "DataTable", qPrintable(tableName));
    m_order = m_def->order(m_def->defaultOrder);
}

DataTable::~DataTable()
{
    close();
}

bool DataTable::checkOpen()
{
    return isOpen() || fail(NotOpen);
}

bool DataTable::open(const QString &orderName)
{
    m_error.clear();
    if (!m_db.isOpen())
        return fail(m_db.errorText().isEmpty() ? QStringLiteral("The database is not open") : m_db.errorText());
    const OrderDef *order = m_def->order(orderName.isEmpty() ? m_def->defaultOrder : orderName);
    if (!orderName.isEmpty() && !order)
        return fail(QStringLiteral("Index '%1' not found in table '%2'").arg(orderName, m_def->name));
    m_order = order;
    m_current = Record();
    m_followPending = false;
    // Reading the first row also tells a missing table ("no such table: ...").
    if (!loadFirst(false) && !m_error.isEmpty())
        return false;
    m_db.attach(this);
    setState(Browse);
    return true;
}

void DataTable::close()
{
    if (m_state == Inactive)
        return;
    if (m_state == Edit || m_state == Insert)
        cancel();
    m_db.detach(this);
    m_current = Record();
    m_followPending = false;
    setState(Inactive);
}

void DataTable::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

bool DataTable::setOrder(const QString &name)
{
    const OrderDef *order = m_def->order(name);
    if (!order && !(name.isEmpty() && m_def->order(QString())))
        return fail(QStringLiteral("Index '%1' not found in table '%2'").arg(name, m_def->name));
    m_order = order;
    return true;
}

bool DataTable::convertFilter(const RowFilter &in, RowFilter *out)
{
    out->clear();
    for (Condition condition : in) {
        for (const QString &name : condition.fields) {
            const FieldDef *field = m_def->field(name);
            if (!field)
                return fail(QStringLiteral("Field '%1' not found in table '%2'").arg(name, m_def->name));
            if (condition.op == Condition::StartsWith || condition.op == Condition::Contains)
                continue;  // compared as text
            QString error;
            condition.value = FieldValues::toStorage(*field, condition.value, &error);
            if (condition.op == Condition::Between && error.isEmpty())
                condition.value2 = FieldValues::toStorage(*field, condition.value2, &error);
            if (!error.isEmpty())
                return fail(error);
        }
        if (condition.op == Condition::StartsWith || condition.op == Condition::Contains)
            condition.value = condition.value.toString();
        *out << condition;
    }
    return true;
}

bool DataTable::setFilter(const RowFilter &filter)
{
    return setFilterUnplaced(filter) && (loadFirst(false) || m_error.isEmpty());
}

bool DataTable::setFilterUnplaced(const RowFilter &filter)
{
    if (!checkOpen() || !finishEdit())
        return false;
    RowFilter converted;
    if (!convertFilter(filter, &converted))
        return false;
    m_filter = converted;
    m_followPending = false;
    if (m_current.isValid())
        setCurrent(Record());
    return true;
}

bool DataTable::hasRows()
{
    m_error.clear();
    if (!checkOpen())
        return false;
    bool ok = false;
    const SqlStatement any = Sql::anyRow(*m_def, Sql::where(*m_def, effectiveFilter()));
    const bool found = m_db.scalar(any.text, any.values, &ok).toInt() != 0;
    if (!ok)
        failFromDatabase();
    return ok && found;
}

void DataTable::setMasterLink(DataTable *master, const QStringList &fields)
{
    if (m_masterConnection)
        disconnect(m_masterConnection);
    m_master = master;
    m_linkFields = master ? fields : QStringList();
    if (master) {
        m_masterConnection = connect(master, &DataTable::currentChanged, this, &DataTable::followMaster);
        if (isOpen())
            followMaster();
    }
}

void DataTable::followMaster()
{
    if (!isOpen())
        return;
    if (!finishEdit())
        cancel();  // the edit could not be posted; it must not move to another master row
    m_followPending = true;
    if (isSignalConnected(QMetaMethod::fromSignal(&DataTable::currentChanged)))
        readFollowedRow();
}

void DataTable::readFollowedRow()
{
    m_followPending = false;
    // A read that failed leaves no row rather than the previous master's.
    if (!loadFirst(false) && m_current.isValid())
        setCurrent(Record());
}

RowFilter DataTable::effectiveFilter(const RowFilter &extra) const
{
    RowFilter filter = m_filter;
    if (m_master) {
        for (const QString &field : m_linkFields) {
            // The master's value in this table's stored form (no link value matches no row).
            QVariant value = m_master->record().stored(field);
            if (value.isNull())
                filter << Condition{{field}, Condition::Equal, QVariant(), {}};
            else
                filter << Condition::equal(field, value);
        }
    }
    return filter + extra;
}

int DataTable::rowCount()
{
    if (!checkOpen())
        return -1;
    bool ok = false;
    const SqlStatement count = Sql::countRows(*m_def, Sql::where(*m_def, effectiveFilter()));
    const int rows = m_db.scalar(count.text, count.values, &ok).toInt();
    if (!ok) {
        failFromDatabase();
        return -1;
    }
    return rows;
}

QList<Record> DataTable::readRows(int offset, int limit)
{
    QList<Record> rows;
    if (!checkOpen())
        return rows;
    const SqlStatement select = Sql::selectRows(*m_def, m_order, Sql::where(*m_def, effectiveFilter()), limit, offset);
    CachedStatement q(m_db.statements(), select.text, select.values);
    if (limit > 0)
        rows.reserve(limit);
    while (q.next())
        rows << recordOf(q);
    if (!q.isValid()) {
        failFromStatement(q);
        return {};
    }
    return rows;
}

QVariantList DataTable::keyOf(const Record &row) const
{
    QVariantList key;
    if (m_order)
        for (const OrderPart &part : m_order->parts)
            key << row.stored(part.field);
    key << (m_def->numbered ? row.stored(QStringLiteral("Recno")) : QVariant(row.rowId()));
    return key;
}

Record DataTable::recordOf(const CachedStatement &row) const
{
    // Every select of the layer reads the row id, then the fields in the table's order.
    return Record(m_def, row.int64(0), row.row(1, m_def->fields.size()));
}

// Runs a select of at most one row; an invalid record when it finds none or fails (the
// failure then in m_error). The statement is done before anyone hears of the row.
Record DataTable::selectOne(const SqlStatement &select, bool *ok)
{
    CachedStatement q(m_db.statements(), select.text, select.values);
    Record row;
    if (q.next())
        row = recordOf(q);
    *ok = q.isValid();
    if (!*ok)
        failFromStatement(q);
    return row;
}

bool DataTable::setCurrent(const Record &row)
{
    m_current = row;
    m_original = Record();
    m_modified.clear();
    emit currentChanged();
    return row.isValid();
}

// Makes the first row (last when reversed) that passes the filter, the link and `extra`
// current. Finding none is not an error: the table is then empty, or the move fails.
bool DataTable::loadWhere(const RowFilter &extra, bool reversed)
{
    const RowFilter filter = effectiveFilter(extra);
    // A field asked to equal NULL passes no row (a detail of a master row not yet saved): there
    // is nothing to ask the database.
    for (const Condition &c : filter)
        if (c.op == Condition::Equal && c.value.isNull())
            return false;
    SqlStatement condition = Sql::where(*m_def, filter);
    bool ok = false;
    const Record row = selectOne(Sql::selectRows(*m_def, m_order, condition, 1, 0, reversed), &ok);
    return row.isValid() && setCurrent(row);
}

bool DataTable::loadFirst(bool reversed)
{
    m_error.clear();
    if (loadWhere({}, reversed))
        return true;
    if (m_error.isEmpty() && m_current.isValid())
        setCurrent(Record());  // nothing passes: no current row
    return false;
}

bool DataTable::finishEdit()
{
    if (m_state != Edit && m_state != Insert)
        return true;
    if (isModified())
        return post();
    cancel();
    return true;
}

bool DataTable::first()
{
    m_error.clear();
    m_followPending = false;
    return checkOpen() && finishEdit() && loadFirst(false);
}

bool DataTable::last()
{
    m_error.clear();
    m_followPending = false;
    return checkOpen() && finishEdit() && loadFirst(true);
}

bool DataTable::moveFrom(bool backwards)
{
    catchUp();
    m_error.clear();
    if (!checkOpen() || !finishEdit())
        return false;
    if (!m_current.isValid())
        return false;
    // The rows after the current one are the rows before it in the reversed order.
    const SqlStatement beyond = Sql::before(*m_def, m_order, keyOf(m_current), !backwards);
    SqlStatement condition = Sql::where(*m_def, effectiveFilter());
    condition.text = QStringLiteral("(%1) AND (%2)").arg(condition.text, beyond.text);
    condition.values += beyond.values;
    bool ok = false;
    const Record row = selectOne(Sql::selectRows(*m_def, m_order, condition, 1, 0, backwards), &ok);
    return row.isValid() && setCurrent(row);
}

bool DataTable::next() { return moveFrom(false); }
bool DataTable::prior() { return moveFrom(true); }

bool DataTable::locate(int recno) { return locate(QStringLiteral("Recno"), recno); }

bool DataTable::locate(const QString &field, const QVariant &value)
{
    catchUp();  // a failed locate keeps the current row
    m_error.clear();
    if (!checkOpen() || !finishEdit())
        return false;
    RowFilter extra;
    if (!convertFilter({Condition::equal(field, value)}, &extra))
        return false;
    return loadWhere(extra, false);
}

int DataTable::position()
{
    catchUp();
    if (!checkOpen() || !m_current.isValid() || m_state == Insert)
        return 0;
    const SqlStatement earlier = Sql::before(*m_def, m_order, keyOf(m_current));
    SqlStatement condition = Sql::where(*m_def, effectiveFilter());
    condition.text = QStringLiteral("(%1) AND (%2)").arg(condition.text, earlier.text);
    condition.values += earlier.values;
    const SqlStatement count = Sql::countRows(*m_def, condition);
    bool ok = false;
    const int rows = m_db.scalar(count.text, count.values, &ok).toInt();
    if (!ok) {
        failFromDatabase();
        return 0;
    }
    return rows + 1;
}

QVariant DataTable::value(const QString &field)
{
    catchUp();
    if (field.compare(QStringLiteral("Count"), Qt::CaseInsensitive) == 0 && m_def->computed.contains(QStringLiteral("Count")))
        return m_current.isValid() && m_state != Insert ? QString::number(position()) : QString();
    if (!m_current.isValid()) {
        // An empty table reads as empty values of the field's kind.
        const FieldDef *f = m_def->field(field);
        return f ? FieldValues::fromStorage(*f, QVariant()) : QVariant();
    }
    return m_current.value(field);
}

QString DataTable::text(const QString &field)
{
    catchUp();
    if (field.compare(QStringLiteral("Count"), Qt::CaseInsensitive) == 0)
        return value(field).toString();
    return m_current.isValid() ? m_current.text(field) : QString();
}

bool DataTable::setValue(const QString &field, const QVariant &value)
{
    m_error.clear();
    if (m_state != Edit && m_state != Insert)
        return fail(NotEditing);
    const int i = m_def->indexOf(field);
    if (i < 0)
        return fail(QStringLiteral("Field '%1' not found in table '%2'").arg(field, m_def->name));
    QString error;
    const QVariant stored = FieldValues::toStorage(m_def->fields[i], value, &error);
    if (!error.isEmpty())
        return fail(error);
    m_current.editable()[i] = stored;
    // A stored row's field counts as changed only when it differs from the row as read, so a
    // post writes just what this screen changed and leaves the rest to whoever changed it.
    if (m_state == Edit && m_original.isValid() && sameStored(stored, m_original.storedAt(i)))
        m_modified.removeAll(i);
    else if (!m_modified.contains(i))
        m_modified << i;
    return true;
}

bool DataTable::append()
{
    catchUp();
    m_error.clear();
    if (!checkOpen() || !finishEdit())
        return false;
    if (hooks().beforeInsert && !hooks().beforeInsert(*this))
        return failFromDatabase();
    m_beforeInsert = m_current;
    m_current = Record(m_def, 0, QVariantList(m_def->fields.size()));
    m_original = Record();
    m_modified.clear();
    setState(Insert);
    // The new row already carries its number and its master's key; the editor may set them
    // again.
    if (m_def->numbered)
        setValue(QStringLiteral("Recno"), Shared().CurrentRecno);
    if (m_master)
        for (const QString &f : m_linkFields)
            if (const int i = m_def->indexOf(f); i >= 0) {
                m_current.editable()[i] = m_master->record().stored(f);
                if (!m_modified.contains(i))
                    m_modified << i;
            }
    if (beforeInsert)
        beforeInsert(*this);
    emit currentChanged();
    return true;
}

bool DataTable::edit()
{
    catchUp();
    m_error.clear();
    if (!checkOpen())
        return false;
    if (m_state == Edit || m_state == Insert)
        return true;
    if (!m_current.isValid())
        return fail(NoCurrentRow);
    // Start from the row as it is on disk now (another program or a rule may have changed it).
    bool ok = false;
    const Record fresh = readRow(m_current.rowId(), &ok);
    if (!ok)
        return false;
    if (!fresh.isValid())
        return fail(RowDeleted, Failure::Deleted);
    m_current = fresh;
    m_original = fresh;
    m_modified.clear();
    setState(Edit);
    return true;
}

// `largest` is the table's largest Recno, read as the posting transaction began: on the server
// the transaction holds no lock of its own, and the table's numbering lock, taken with that
// read, keeps two desks from reading the same MAX until this one commits.
bool DataTable::numberNewRow(const QVariant &largest, QStringList *fields, QVariantList *values)
{
    const int recnoIndex = m_def->indexOf(QStringLiteral("Recno"));
    const qint64 taken = largest.isNull() ? 0 : largest.toLongLong();
    const QVariant chosen = m_current.storedAt(recnoIndex);
    // A number given beyond every stored one stays; any other (none, or one another program
    // took since the row was started) becomes the next free number.
    if (!chosen.isNull() && chosen.toLongLong() > taken)
        return true;
    const qint64 next = taken + 1;
    m_current.editable()[recnoIndex] = next;
    const QString recno = m_def->fields[recnoIndex].name;
    if (const int at = fields->indexOf(recno); at >= 0)
        (*values)[at] = next;
    else {
        *fields << recno;
        *values << next;
    }
    if (!m_modified.contains(recnoIndex))
        m_modified << recnoIndex;
    return true;
}

// On the server a new numbered row that no rule follows up is numbered by its own insert, one
// statement committed by itself (a save is one exchange with the server instead of five). The
// statement holds the numbering lock until it commits, so a desk numbering under the lock waits
// for it and then sees its row. Two self-numbering inserts that take the same number meanwhile
// meet at the unique Recno: the later one fails on the duplicate and tries again under the lock.
bool DataTable::insertNumberingItself(QStringList fields, QVariantList values)
{
    const int recnoIndex = m_def->indexOf(QStringLiteral("Recno"));
    const QString recno = m_def->fields[recnoIndex].name;
    const QVariant given = m_current.storedAt(recnoIndex);
    if (const int at = int(fields.indexOf(recno)); at >= 0)
        values[at] = given;
    else {
        fields << recno;
        values << given;
    }
    m_lastPostWrote = true;
    qint64 rowId = 0;
    if (!m_db.insert(Sql::insertNumberedRow(*m_def, fields), values, &rowId))
        return insertFailed();
    bool ok = true;
    const Record written = insertedRow(rowId, fields, values, &ok);
    if (ok)
        m_written = written;
    return false;
}

// After a failed insert of a new row: true when it may be tried again, numbered afresh (its
// number was taken meanwhile by another program); the failure is in m_error.
bool DataTable::insertFailed()
{
    failFromDatabase();
    if (!m_def->numbered || !m_db.lastFailureWasDuplicate())
        return false;
    m_current.editable()[m_def->indexOf(QStringLiteral("Recno"))] = QVariant(QMetaType::fromType<QString>());
    return true;
}

// The row an insert wrote. The server keeps the values as they were sent and answers with the
// row id, which in a numbered table is the Recno it took: the row is known without reading it
// back, unless a value is of a kind the column keeps otherwise. The file's row is read.
Record DataTable::insertedRow(qint64 rowId, const QStringList &fields, const QVariantList &values, bool *ok)
{
    if (m_db.isServer()) {
        QVariantList stored(m_def->fields.size(), QVariant(QMetaType::fromType<QString>()));
        bool known = true;
        for (int i = 0; known && i < fields.size(); ++i) {
            const int at = m_def->indexOf(fields[i]);
            known = at >= 0 && StatementCache::storedAsSent(m_def->fields[at], values[i], &stored[at]);
        }
        if (known) {
            if (m_def->numbered)
                stored[m_def->indexOf(QStringLiteral("Recno"))] = rowId;
            *ok = true;
            return Record(m_def, rowId, std::move(stored));
        }
    }
    return readRow(rowId, ok);
}

bool DataTable::checkNoConflict()
{
    // Read under the write lock (SQLite) or with the row locked until the commit (the server),
    // so that nobody can change it between this check and the write.
    bool ok = false;
    const Record now = m_db.isServer() ? selectOne({Sql::selectByIdentityForUpdate(*m_def), {m_current.rowId()}}, &ok)
                                       : readRow(m_current.rowId(), &ok);
    if (!ok)
        return false;
    if (!now.isValid())
        return fail(RowDeleted, Failure::Deleted);
    QStringList conflicts;
    for (int i : std::as_const(m_modified)) {
        const QVariant base = m_original.storedAt(i);
        const QVariant theirs = now.storedAt(i);
        if (sameStored(theirs, base) || sameStored(theirs, m_current.storedAt(i)))
            continue;
        const FieldDef &field = m_def->fields[i];
        QString shown = FieldValues::displayText(field, theirs);
        if (shown.trimmed().isEmpty())
            shown = QStringLiteral("(빈 값)");
        conflicts << QStringLiteral("%1: %2").arg(field.name, shown);
        // The other value is now known here: saving again deliberately writes this screen's.
        m_original.editable()[i] = theirs;
    }
    if (conflicts.isEmpty())
        return true;
    return fail(QStringLiteral("다른 곳에서 이 자료를 먼저 고쳐 저장했습니다. 그쪽에서 저장한 값:\n%1\n"
                               "이 화면에 입력한 내용은 그대로 있습니다. 다시 저장하면 이 화면의 값으로 바뀝니다.")
                    .arg(conflicts.join(QLatin1Char('\n'))),
                Failure::Conflict);
}

QString DataTable::failureText() const
{
    return SaveFailureReason(m_failure, m_failureCode, m_error);
}

bool DataTable::failFromDatabase()
{
    m_error = m_db.errorText();
    m_failure = m_db.lastFailureWasLostServer()   ? Failure::Unreachable
                : m_db.lastFailureWasRowNotStored() ? Failure::NotStored
                                                    : Failure::Database;
    m_failureCode = m_db.errorCode();
    return false;
}

bool DataTable::failFromStatement(const CachedStatement &statement)
{
    m_error = statement.errorText();
    m_failure = StatementCache::isLostState(statement.sqlState()) ? Failure::Unreachable : Failure::Database;
    m_failureCode = statement.errorCode();
    return false;
}

bool DataTable::fail(const QString &text, Failure kind)
{
    m_error = text;
    m_failure = kind;
    m_failureCode = 0;
    return false;
}

Record DataTable::readRow(qint64 rowId, bool *ok)
{
    return selectOne({Sql::selectByIdentity(*m_def), {rowId}}, ok);
}

bool DataTable::post()
{
    m_error.clear();
    if (m_state != Edit && m_state != Insert)
        return fail(NotEditing);
    // A number another program took between the MAX and the insert (one that does not take
    // the numbering lock, or another desk's insert that numbers itself) is a duplicate key: the
    // post runs again with the next number, unseen by the person.
    constexpr int Attempts = 20;
    for (int attempt = 1;; ++attempt) {
        const bool duplicate = postOnce(attempt > 1);
        if (!duplicate || attempt == Attempts)
            break;
    }
    return m_error.isEmpty() ? finishPost() : false;
}

// One try of post(): writes the row in a transaction. True when it failed on a duplicate
// Recno of a new row and may be tried again; the outcome is in m_error (empty on success) and
// m_written. A retry numbers under the lock, so a desk that keeps losing the race of the
// self-numbering insert to a busier one waits its turn instead.
bool DataTable::postOnce(bool retry)
{
    m_error.clear();
    // Only the fields that were changed are written, so a change made meanwhile to another
    // field of the same row (by a rule or by the other program) is never overwritten.
    QStringList fields;
    QVariantList values;
    for (int i : std::as_const(m_modified)) {
        if (m_state == Insert && m_current.storedAt(i).isNull())
            continue;
        fields << m_def->fields[i].name;
        values << m_current.storedAt(i);
    }
    const bool numbering = m_state == Insert && m_def->numbered;
    if (numbering && !retry && m_db.isServer() && m_db.transactionDepth() == 0
        && !(hooks().writesAfterWrite && hooks().writesAfterWrite(*m_def, m_current)))
        return insertNumberingItself(fields, values);
    QVariant largest;
    std::optional<Transaction> transaction;
    if (numbering)
        transaction.emplace(m_db, *m_def, &largest);
    else
        transaction.emplace(m_db);
    if (!transaction->isOpen())
        return failFromDatabase();
    // The number of a new row is taken under the write lock, so two programs on one data
    // folder can never both take the same one.
    if (numbering && !numberNewRow(largest, &fields, &values))
        return false;
    if (m_state == Edit && !checkNoConflict())
        return false;
    qint64 rowId = m_current.rowId();
    m_lastPostWrote = m_state == Insert || !fields.isEmpty();
    if (m_state == Insert) {
        if (!m_db.insert(Sql::insertRow(*m_def, fields, m_db.dialect()), values, &rowId))
            return insertFailed();
    } else if (!fields.isEmpty()) {
        int written = 0;
        if (!m_db.write(Sql::updateRow(*m_def, fields), values + QVariantList{rowId}, &written))
            return failFromDatabase();
        if (written == 0)
            return fail(RowDeleted, Failure::Deleted);
    }
    bool ok = true;
    const Record written = m_state == Insert ? insertedRow(rowId, fields, values, &ok) : readRow(rowId, &ok);
    if (!ok)
        return false;
    if (hooks().afterWrite && !hooks().afterWrite(m_db, *m_def, written))
        return failFromDatabase();
    if (!transaction->commit())
        return failFromDatabase();
    m_written = written;
    return false;
}

bool DataTable::finishPost()
{
    const Record written = m_written;
    m_written = Record();
    if (m_def->numbered && m_state == Insert)
        Shared().CurrentRecno = written.recno();

    m_beforeInsert = Record();
    setState(Browse);
    setCurrent(written);
    if (hooks().afterPost)
        hooks().afterPost(*this, written);
    if (afterPost)
        afterPost(*this);
    emit posted();
    return true;
}

void DataTable::cancel()
{
    m_error.clear();
    if (m_state == Insert) {
        const Record previous = m_beforeInsert;
        m_beforeInsert = Record();
        setState(Browse);
        setCurrent(previous);
    } else if (m_state == Edit) {
        const Record original = m_original;
        setState(Browse);
        setCurrent(original);
    }
}

bool DataTable::remove()
{
    catchUp();
    m_error.clear();
    if (!checkOpen())
        return false;
    if (m_state == Insert) {  // a new row is only in memory: dropping it is its delete
        cancel();
        return true;
    }
    if (m_state == Edit)
        cancel();
    if (!m_current.isValid())
        return fail(NoCurrentRow);
    const Record doomed = m_current;
    {
        Transaction transaction(m_db);
        if (!transaction.isOpen())
            return failFromDatabase();
        if ((hooks().beforeDelete && !hooks().beforeDelete(m_db, *m_def, doomed)) || !m_db.exec(Sql::deleteRow(*m_def), {doomed.rowId()}))
            return failFromDatabase();
        if (!transaction.commit())
            return failFromDatabase();
    }
    if (hooks().afterDelete)
        hooks().afterDelete(*this);
    placeAfter(doomed);
    return true;
}

// The row after `gone` in the order becomes current, or the last row when none follows it
// (no row when none is left).
bool DataTable::placeAfter(const Record &gone)
{
    const SqlStatement beyond = Sql::before(*m_def, m_order, keyOf(gone), true);
    SqlStatement condition = Sql::where(*m_def, effectiveFilter());
    condition.text = QStringLiteral("(%1) AND (%2)").arg(condition.text, beyond.text);
    condition.values += beyond.values;
    bool ok = false;
    const Record following = selectOne(Sql::selectRows(*m_def, m_order, condition, 1, 0, false), &ok);
    if (!ok)
        return false;
    if (following.isValid())
        return setCurrent(following);
    m_current = Record();
    loadFirst(true);
    if (!m_current.isValid())
        emit currentChanged();
    return m_current.isValid();
}

ChangeStamp DataTable::changeStamp() const
{
    return m_db.changeStamp(*m_def);
}

bool DataTable::refresh()
{
    if (m_followPending) {
        readFollowedRow();  // read now, so read afresh
        return m_current.isValid();
    }
    m_error.clear();
    if (!checkOpen() || !m_current.isValid() || m_state == Insert)
        return false;
    bool ok = false;
    if (m_state == Edit) {
        const Record fresh = readRow(m_current.rowId(), &ok);
        if (!ok)
            return false;
        // Keep the typed changes; take everything else from the file.
        if (!fresh.isValid())
            return fail(RowDeleted, Failure::Deleted);
        Record merged = fresh;
        for (int i : std::as_const(m_modified))
            merged.editable()[i] = m_current.storedAt(i);
        m_current = merged;
        m_original = fresh;
        emit currentChanged();
        return true;
    }
    // The row as this table shows it: only while it passes the filter and the link, which
    // look at its values as they are now.
    const SqlStatement among = Sql::withRowId(Sql::where(*m_def, effectiveFilter()), m_current.rowId());
    const Record fresh = selectOne(Sql::selectRows(*m_def, m_order, among, 1), &ok);
    if (!ok)
        return false;
    return fresh.isValid() ? setCurrent(fresh) : placeAfter(m_current);
}
