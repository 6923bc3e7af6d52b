// The checklist record; see checklistrecord.h.
#include "confirm/checklistrecord.h"

#include "common/inistore.h"
#include "confirm/checklistfields.h"

#include <QDate>

using namespace Checklist;

QString RecordText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    default:
        return value.toString();
    }
}

// Builds one pair per key, in the order RecordKeys() gives them. Each value is read through the
// caller's reader and turned into text by RecordText. The whole list then goes to CONT.INI in a
// single setValues call, and that call's result is returned.
bool WriteChecklistRecord(const std::function<QVariant(const QString &field)> &field)
{
    QList<QPair<QString, QString>> values;
    for (const QString &key : RecordKeys())
        values << qMakePair(key, RecordText(field(key)));
    return ContIni().setValues(QString::fromLatin1(ChecklistSection), values);
}

QVariantMap ReadChecklistRecord()
{
    IniStore &ini = ContIni();
    // Reloads the store before any key is read, so the values come from the store's reloaded state
    // rather than from what it held earlier.
    ini.reload();
    const QString section = QString::fromLatin1(ChecklistSection);
    QVariantMap values;
    // Only fields marked pasted get an entry. The paste sets only the keys of this map, so every
    // other field of the row keeps its value.
    for (const Field *f : RowFields()) {
        if (!f->pasted)
            continue;
        const QString text = ini.value(section, f->name);
        bool ok = false;
        switch (f->kind) {
        case Kind::Number: {
            // The text is trimmed before parsing, so " 12.5 " gives 12.5. An empty or non-numeric
            // text gives 0.0.
            const double number = text.trimmed().toDouble(&ok);
            values.insert(f->name, ok ? number : 0.0);
            break;
        }
        case Kind::Code: {
            const int code = text.trimmed().toInt(&ok);
            // A check box is 1 only for a stored code of exactly 1. For example, "2", "" and "x"
            // all give 0.
            if (f->widget == Widget::Check)
                values.insert(f->name, ok && code == 1 ? 1 : 0);
            else
                values.insert(f->name, ok ? code : 0);
            break;
        }
        default:
            values.insert(f->name, text);
        }
    }
    return values;
}
