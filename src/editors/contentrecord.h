// The content-save record: section Cont of CONT.INI, the particulars of the last contract whose
// contents were kept, pasted into a later one ("내용붙이기").
#pragma once
#include <QString>
#include <QVariant>
#include <functional>

inline constexpr auto ContentSection = "Cont";

// Writes the record from a contract.DB row, given as a reader of its fields: every key in its
// order, texts as they stand, areas as numbers, HireTerm as a whole number.
bool WriteContentRecord(const std::function<QVariant(const QString &field)> &field);

// A text key of the record ("" when missing), a number key (0 when missing or not a number).
QString ContentText(const QString &key);
double ContentNumber(const QString &key);
int ContentWhole(const QString &key);
