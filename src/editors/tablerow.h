// The editor's row on a table of the data module.
#pragma once
#include "editors/editorrow.h"

#include <QMap>

class DataTable;

class TableRow : public EditorRow
{
public:
    explicit TableRow(DataTable &table) : m_table(table) {}

    State state() const override;
    QVariant value(const QString &field) const override;
    // A value the field cannot hold is refused by the table; the refusal surfaces at post().
    void setValue(const QString &field, const QVariant &value) override;
    bool edit() override;
    bool post(QString *error) override;
    void cancel() override;
    bool append() override;

    DataTable &table() const { return m_table; }

private:
    DataTable &m_table;
    // Fields whose last value the table refused, with the reason.
    QMap<QString, QString> m_refused;
};
