// Record filters of the table layer: conditions on fields, all of which a row must meet. Values
// are compared as data, never read as a pattern or as SQL.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct Condition
{
    enum Op {
        Equal,       // the field equals the value
        StartsWith,  // the field's text begins with the value, literally
        Contains,    // the value occurs in the field's text; an empty value matches no row
        AtLeast,     // the field is at least the value
        AtMost,      // the field is at most the value
        Between      // the field lies between value and value2, both ends included
    };
    // The condition holds when any one of these fields meets it (usually just one field).
    QStringList fields;
    Op op = Equal;
    QVariant value;
    QVariant value2;

    static Condition equal(const QString &field, const QVariant &v) { return {{field}, Equal, v, {}}; }
    static Condition startsWith(const QString &field, const QString &v) { return {{field}, StartsWith, v, {}}; }
    static Condition contains(const QString &field, const QString &v) { return {{field}, Contains, v, {}}; }
    static Condition between(const QStringList &anyOf, const QVariant &from, const QVariant &to)
    {
        return {anyOf, Between, from, to};
    }
};

// A row passes when it meets every condition. No conditions: every row passes.
using RowFilter = QList<Condition>;
