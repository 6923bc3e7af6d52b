// The display fields computed from a row: ReqGubun and GrGubun of the standard contract,
// Midiate and RightDiv of the brokerage mandates. (Count, the row's position in the order,
// comes from the table layer.)
#pragma once
#include <QString>
#include <QVariant>

class Record;

namespace ComputedFields {
// ReqGubun from Gubun: blank none, before "4" "권리이전", else "권리취득".
QString ReqGubun(const QString &gubun);
// GrGubun from ReqDiv: "1" "매각", "2" "임대", "3" "매입", "4" "임차", "5" "기타".
QString GrGubun(const QString &reqDiv);
// Midiate from the mandate kind: 1 "일반", 2 "전속".
QString Midiate(const QVariant &contName);
// RightDiv: F201 above 0 "귄리이전", else F202 above 0 "권리취득".
QString RightDiv(const QVariant &f201, const QVariant &f202);
// The computed field `name` of a row of its table; a null QVariant when the table has none.
QVariant value(const Record &row, const QString &name);
}
