// The rows of a list as a table model: the list's table in its current order and filter, read
// a page at a time (a few pages are kept; the table is never loaded whole), and of each row only
// the fields the list shows (with its Recno, its joint mark and the order's key). A page next to
// one already read, or the page of the current row, is read from that row's key, which the index
// seeks to; only a jump into the middle of the order skips rows from its nearer end. Column 0 is
// the row's number in the shown order ("NO"). Due payment dates are red, the number of a joint
// row bold blue.
#pragma once
#include "data/sqltext.h"
#include "lists/listdescription.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFont>
#include <QHash>

class ListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int PageSize = 100;
    static constexpr int PagesKept = 8;

    ListModel(const ListDescription &description, DataTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Reads the row count again and forgets the pages read (after a change of order, filter or
    // rows).
    void refresh();
    // The row shown at `row` (the list's fields only); an invalid record outside the rows.
    Record recordAt(int row) const;
    // The row of the grid that shows the table's current row (-1 for none); the indicator
    // marks it. Its page is read from the current row's key.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);
    // The grid row of a table row among the pages read so far (-1 when not read).
    int loadedRowOf(qint64 rowId) const;

    // A payment date is due when it lies between today and today + `arrival` days.
    void setArrival(int days) { m_arrival = days; }
    void setToday(const QDate &today) { m_today = today; }
    // The grid's font, which the bold number of a joint row is drawn in.
    void setFont(const QFont &font) { m_font = font; }
    bool isDue(const QDate &date) const;
    bool isJoint(const Record &row) const;

    // Pages read so far that are still kept (memory does not grow with the table).
    int pagesKept() const { return m_pages.size(); }

private:
    QList<Record> readPage(int page) const;
    QList<Record> readFrom(const Record &row, int limit, bool backwards) const;
    QList<Record> read(const SqlStatement &condition, int limit, int offset, bool reversed) const;

    const ListDescription &m_desc;
    DataTable &m_table;
    int m_rows = 0;
    int m_currentRow = -1;
    int m_arrival = 0;
    QDate m_today;
    QFont m_font;
    QStringList m_fields;  // the fields read of each row
    mutable QHash<int, QList<Record>> m_pages;
    mutable QList<int> m_pageUse;  // least recently used first
};
