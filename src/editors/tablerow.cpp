/*
 * Adapts a DataTable to EditorRow, mapping its states and holding refused values until post()
 * reports them.
 */
#include "editors/tablerow.h"

#include "data/datatable.h"

EditorRow::State TableRow::state() const
{
    switch (m_table.state()) {
    case DataTable::Edit:
        return Edit;
    case DataTable::Insert:
        return Insert;
    default:
        // Any other table state counts as Browse.
        return Browse;
    }
}

QVariant TableRow::value(const QString &field) const
{
    return m_table.value(field);
}

void TableRow::setValue(const QString &field, const QVariant &value)
{
    // A later accepted value for the same field clears that field's earlier refusal.
    if (m_table.setValue(field, value))
        m_refused.remove(field);
    else
        m_refused.insert(field, QStringLiteral("'%1' 항목에 '%2'을(를) 저장할 수 없습니다.").arg(field, value.toString()));
}

bool TableRow::edit()
{
    return m_table.edit();
}

bool TableRow::post(QString *error)
{
    // Refusals stop the post before the table is asked; only the first, in field-name order, is
    // reported.
    if (!m_refused.isEmpty()) {
        if (error)
            *error = m_refused.first();
        return false;
    }
    if (!m_table.post()) {
        if (error)
            *error = m_table.failureText();
        return false;
    }
    return true;
}

void TableRow::cancel()
{
    // cancel and append both drop pending refusals, which belonged to the values being discarded.
    m_refused.clear();
    m_table.cancel();
}

bool TableRow::append()
{
    m_refused.clear();
    return m_table.append();
}
