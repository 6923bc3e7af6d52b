// The checklist record: section CheckList of CONT.INI, one record holding the contents of the last
// checklist kept, pasted into another contract's checklist ("내용복사").
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

inline constexpr auto ChecklistSection = "CheckList";

// Writes every key of the record from a checklist row, given as a reader of its fields: texts as
// they stand, numbers in their shortest decimal form, codes as whole numbers, empty for a null.
// False when CONT.INI could not be written.
bool WriteChecklistRecord(const std::function<QVariant(const QString &field)> &field);

// The values the paste puts into a checklist row, by field name: every key but the six owner
// lines. Texts as stored; numbers as decimal numbers and codes as whole numbers, 0 when missing
// or unreadable; the three check boxes 1 when stored as 1, else 0.
QVariantMap ReadChecklistRecord();

// The text a field value is written as.
QString RecordText(const QVariant &value);
