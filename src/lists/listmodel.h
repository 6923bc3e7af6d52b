// The rows of a list as a table model: the list's table in its current order and filter, read a
// screen at a time (a few screens are kept; the table is never loaded whole), and of each row
// only the fields the list shows (with its Recno, its joint mark and the order's key). Rows next
// to rows already read, and the screen of the current row, are read from a row's key, which the
// index seeks to; only a jump into the middle of the order skips rows from its nearer end. The
// text of every cell, and whether it is drawn red or bold blue, is made once when its row is
// read, not on every paint. Column 0 is the row's number in the shown order ("NO"). Due payment
// dates are red, the number of a joint row bold blue.
#pragma once
#include "data/sqltext.h"
#include "lists/listdescription.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFont>
#include <QHash>

#include <map>
#include <memory>

class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Rows read at a time until the grid says how many it shows.
    static constexpr int DefaultScreenRows = 30;
    // Screens of rows kept around the rows last asked for.
    static constexpr int ScreensKept = 8;

    ListModel(const ListDescription &description, DataTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // How many rows the grid shows at once: the rows read in one go.
    void setScreenRows(int rows) { m_screenRows = std::max(1, rows); }
    int screenRows() const { return m_screenRows; }

    // Reads the row count again and forgets the rows read (after a change of order, filter or
    // rows).
    void refresh();
    // The same for rows that others changed, without resetting the grid: the rows it shows stay
    // where they are on the screen (rows come and go at the end, if the count changed) and are
    // read again as it paints them; the current row is to be placed again (setCurrentRow).
    void refreshRows();
    // The row shown at `row` with the fields of its key (the order's fields, the identity) and
    // its joint mark; an invalid record outside the rows.
    Record recordAt(int row) const;
    // Its row id (0 outside the rows).
    qint64 rowIdAt(int row) const;
    // The row of the grid that shows the table's current row (-1 for none); the indicator
    // marks it. Its screen is read from the current row's key.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    // The grid row of a table row among the rows read so far (-1 when not read).
    int loadedRowOf(qint64 rowId) const;

    // A payment date is due when it lies between today and today + `arrival` days.
    void setArrival(int days) { m_arrival = days; m_shown.clear(); }
    void setToday(const QDate &today) { m_today = today; m_shown.clear(); }
    // The grid's font, which the bold number of a joint row is drawn in.
    void setFont(const QFont &font);
    bool isDue(const QDate &date) const;
    bool isJoint(const Record &row) const;

    // Why the rows could not be read (the office server out of reach, a damaged data file), in
    // Korean; empty once they were read again. The window shows it over the grid, so a list
    // that could not read its rows is never taken for an office without them.
    QString problem() const { return m_problem; }
    // Sets the problem a read beside the model met (the change counter's); empty clears it.
    void setProblem(const QString &text) const;

    // Rows read so far that are still kept (memory does not grow with the table).
    int rowsKept() const { return int(m_shown.size()); }
    int rowsKeptAtMost() const { return (ScreensKept + 1) * m_screenRows; }

signals:
    void problemChanged(const QString &text);

private:
    // A row as the grid shows it: its identity, the values of its key and joint mark (in
    // m_fields' order; the other fields' are null) and the text and colours of its cells.
    struct ShownRow
    {
        qint64 rowId = 0;
        QVariantList values;
        QStringList texts;  // by column; the number column's is made from the row's place
        quint64 red = 0;    // a bit per column drawn red (a due date)
        bool joint = false;
    };
    bool isDue(const QDate &date, const QDate &today) const;
    const ShownRow *shown(int row) const;
    void readAround(int row) const;
    QString cellText(const FieldDef &field, QByteArrayView utf8, bool *due) const;
    ShownRow fromRecord(const Record &record) const;
    QVariantList keyOf(const ShownRow &row) const;
    QList<ShownRow> readFrom(const QVariantList &key, int limit, bool backwards) const;
    QList<ShownRow> readBefore(const QVariantList &key, int limit) const;
    QList<ShownRow> read(const SqlStatement &condition, int limit, int offset, bool reversed) const;
    QList<ShownRow> readAt(int start, int count) const;
    Record recordAt(qint64 rowId, const ShownRow &row) const;

    const ListDescription &m_desc;
    DataTable &m_table;
    int m_rows = 0;
    int m_currentRow = -1;
    int m_screenRows = DefaultScreenRows;
    int m_arrival = 0;
    QDate m_today;
    QFont m_font;
    QFont m_bold;
    // What is read of each row and where it goes, for one order and shape of filter; made once
    // and shared by every list window on the same table, order and filter shape.
    struct Layout
    {
        QStringList fields;       // the fields read of each row
        QList<int> fieldIndex;    // of each of them in the table
        QList<int> keyFields;     // the order's fields and the identity among them (-1: the row id)
        QList<int> columnField;   // by column, its field among them (-1: none)
        int jointField = -1;      // the joint mark among them
        QList<bool> isValue;      // by field read: its value is kept (the key, the joint mark)
        QList<bool> dueColumn;    // by column: a payment date drawn red when due
        QHash<QString, QString> selects;  // read statements by the shape of their condition
    };
    std::shared_ptr<Layout> layoutFor(const SqlStatement &where) const;
    std::shared_ptr<Layout> m_layout;
    SqlStatement m_where;      // the filter's condition
    mutable QDate m_shownToday;  // today, for the rows being read
    mutable std::map<int, ShownRow> m_shown;  // by grid row
    mutable QString m_problem;
};
