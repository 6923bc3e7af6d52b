// Computed display fields; see computedfields.h.
#include "data/computedfields.h"

#include "data/datatable.h"

namespace ComputedFields {

// Only the first character is compared, by its code unit: "1" to "3" give 권리이전, and "4" upward
// give 권리취득.
QString ReqGubun(const QString &gubun)
{
    if (gubun.trimmed().isEmpty())
        return QString();
    return gubun.at(0) < QLatin1Char('4') ? QStringLiteral("권리이전") : QStringLiteral("권리취득");
}

QString GrGubun(const QString &reqDiv)
{
    static const QStringList texts{QStringLiteral("매각"), QStringLiteral("임대"), QStringLiteral("매입"),
                                   QStringLiteral("임차"), QStringLiteral("기타")};
    if (reqDiv.isEmpty())
        return QString();
    // The first character's code minus '1' is the index: "3" gives 2, so 매입. Anything outside "1"
    // to "5", such as "0" giving -1, yields an empty string.
    const int n = reqDiv.at(0).unicode() - '1';
    return n >= 0 && n < texts.size() ? texts[n] : QString();
}

QString Midiate(const QVariant &contName)
{
    // A null value and any number other than 1 or 2 yield an empty string. Text that toInt cannot
    // read counts as 0.
    switch (contName.isNull() ? 0 : contName.toInt()) {
    case 1: return QStringLiteral("일반");
    case 2: return QStringLiteral("전속");
    default: return QString();
    }
}

QString RightDiv(const QVariant &f201, const QVariant &f202)
{
    if (f201.toInt() > 0)
        return QStringLiteral("귄리이전");  // the office's lists have always shown it so
    if (f202.toInt() > 0)
        return QStringLiteral("권리취득");
    return QString();
}

QVariant value(const Record &row, const QString &name)
{
    const TableDef *table = row.table();
    if (!table)
        return QVariant();
    // Names match case-insensitively. A field is answered only when the row's table lists it in
    // computed, so any other table gets a null QVariant, just as an unknown name does.
    auto is = [&](const char *n) { return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    auto hasComputed = [&](const char *n) { return table->computed.contains(QString::fromLatin1(n)); };
    if (is("ReqGubun") && hasComputed("ReqGubun"))
        return ReqGubun(row.value(QStringLiteral("Gubun")).toString());
    if (is("GrGubun") && hasComputed("GrGubun"))
        return GrGubun(row.value(QStringLiteral("ReqDiv")).toString());
    if (is("Midiate") && hasComputed("Midiate"))
        return Midiate(row.value(QStringLiteral("ContName")));
    if (is("RightDiv") && hasComputed("RightDiv"))
        return RightDiv(row.value(QStringLiteral("F201")), row.value(QStringLiteral("F202")));
    return QVariant();
}

}  // namespace ComputedFields
