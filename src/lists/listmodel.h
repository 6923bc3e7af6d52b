// The rows of a list as a table model: the list's table in its current order and filter, read
// a page at a time (a few pages are kept; the table is never loaded whole). Column 0 is the
// row's number in the shown order ("NO"). Due payment dates are red, the number of a joint row
// bold blue.
#pragma once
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
    // The stored row shown at `row`; an invalid record outside the rows.
    Record recordAt(int row) const;
    // The row that shows the table's current row (-1 for none); the indicator marks it.
    int currentRow() const { return m_currentRow; }
    void setCurrentRow(int row);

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
    const ListDescription &m_desc;
    DataTable &m_table;
    int m_rows = 0;
    int m_currentRow = -1;
    int m_arrival = 0;
    QDate m_today;
    QFont m_font;
    mutable QHash<int, QList<Record>> m_pages;
    mutable QList<int> m_pageUse;  // least recently used first
};
