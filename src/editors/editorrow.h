// The one row an editor works on, as the editor needs it from the table layer: its state, its
// field values, edit / post / cancel, and arming a fresh new row.
#pragma once
#include <QString>
#include <QVariant>

class EditorRow
{
public:
    enum State {
        Browse,  // the row as stored (or no row at all)
        Edit,    // a stored row with changes pending
        Insert   // a new row that lives in memory until its first successful post
    };

    virtual ~EditorRow() = default;
    virtual State state() const = 0;
    // Field values: texts as QString, numbers as double, whole numbers as int, dates as QDate
    // (a null QDate for an empty date).
    virtual QVariant value(const QString &field) const = 0;
    virtual void setValue(const QString &field, const QVariant &value) = 0;
    // Browse -> Edit on the current stored row; false when there is none.
    virtual bool edit() = 0;
    // Stores the pending row; on failure the row keeps its values and state, and *error says why
    // in words for the person (Korean).
    virtual bool post(QString *error) = 0;
    // Drops the pending changes: a stored row shows its stored values again, a new row is gone.
    virtual void cancel() = 0;
    // Arms a new row (numbered by the table's before-insert step into CurrentRecno).
    virtual bool append() = 0;
};
