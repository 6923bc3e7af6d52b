// Prefill and refresh of a checklist from its contract; see checklistprefill.h.
#include "confirm/checklistprefill.h"

#include "data/schema.h"

#include <QDate>

namespace {
bool is(const QString &family, const char *name)
{
    return family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

QString text(const ContractReader &contract, const char *field)
{
    const QVariant v = contract(QString::fromLatin1(field));
    return v.isNull() ? QString() : v.toString();
}

// One area: the square metres, then the pyeong with its unit, in brackets when metres stand
// before it. Numbers are used when above 0, texts when not blank.
QString areaText(const ContractReader &contract, bool numeric, const char *areaField, const char *areaText,
                 const char *pyField, const char *pyText, const QString &unit)
{
    auto part = [&](const char *numberField, const char *textField) -> QString {
        if (numeric) {
            const QVariant v = contract(QString::fromLatin1(numberField));
            bool ok = false;
            const double number = v.toDouble(&ok);
            return ok && number > 0 ? QString::number(number, 'g', 15) : QString();
        }
        const QString t = text(contract, textField);
        return t.trimmed().isEmpty() ? QString() : t;
    };
    QString out;
    const QString area = part(areaField, areaText);
    if (!area.isEmpty())
        out = area + QStringLiteral("㎡");
    const QString py = part(pyField, pyText);
    if (!py.isEmpty())
        out += out.isEmpty() ? py + unit : QStringLiteral("(") + py + unit + QStringLiteral(")");
    return out;
}

void ownerLines(QVariantMap &v, const ContractReader &contract)
{
    const QString name = QStringLiteral("성명: ") + text(contract, "SaleName");
    const QString id = QStringLiteral("주민등록번호: ") + text(contract, "SaleID");
    const QString addr = QStringLiteral("주소: ") + text(contract, "SaleAddr");
    v.insert(QStringLiteral("F012"), name);
    v.insert(QStringLiteral("F018"), name);
    v.insert(QStringLiteral("F013"), id);
    v.insert(QStringLiteral("F019"), id);
    v.insert(QStringLiteral("F027"), addr);
    v.insert(QStringLiteral("F024"), addr);
}

void parties(QVariantMap &v, const ContractReader &contract)
{
    v.insert(QStringLiteral("F247"), text(contract, "PurchName"));
    v.insert(QStringLiteral("F248"), text(contract, "SaleAddr"));
    v.insert(QStringLiteral("F250"), text(contract, "SaleTel"));
    v.insert(QStringLiteral("F251"), text(contract, "SaleName"));
    v.insert(QStringLiteral("F252"), text(contract, "PurchAddr"));
    v.insert(QStringLiteral("F254"), text(contract, "PurchTel"));
    v.insert(QStringLiteral("F255"), text(contract, "PurchName"));
}

void areas(QVariantMap &v, const QString &family, const ContractReader &contract, bool numeric)
{
    const AreaTexts a = AreaTextsOf(family, contract, numeric);
    if (is(family, "land")) {
        v.insert(QStringLiteral("F309"), a.land);
    } else if (is(family, "store")) {
        v.insert(QStringLiteral("F311"), a.building);
    } else {
        v.insert(QStringLiteral("F309"), a.land);
        v.insert(QStringLiteral("F311"), a.building);
    }
}

QString addressWithUnit(const ContractReader &contract)
{
    const QString unit = BlockAndUnitText(text(contract, "DongNum"), text(contract, "HoNum"));
    const QString address = text(contract, "Address");
    return unit.isEmpty() ? address : address + QLatin1Char(' ') + unit;
}
}  // namespace

QString FamilyName(const QString &table) { return Schema::bareTableName(table); }

QString BlockAndUnitText(const QString &dongnum, const QString &honum)
{
    QString out;
    if (!dongnum.trimmed().isEmpty())
        out += dongnum.trimmed() + QStringLiteral("동 ");
    if (!honum.trimmed().isEmpty())
        out += honum.trimmed() + QStringLiteral("호");
    return out;
}

AreaTexts AreaTextsOf(const QString &family, const ContractReader &contract, bool numeric)
{
    if (is(family, "land") || is(family, "store")) {
        const QString t = areaText(contract, numeric, "Area", "Temp3", "Pyung", "Temp2", QStringLiteral("평"));
        return is(family, "land") ? AreaTexts{t, {}} : AreaTexts{{}, t};
    }
    const bool apartment = is(family, "contract") && text(contract, "OfferKind") == QStringLiteral("아파트");
    return {areaText(contract, numeric, "LandArea", "Temp3", "LandPy", "Temp2", QStringLiteral("평")),
            areaText(contract, numeric, "BuildArea", "Temp5", "BuildPy", "Temp4",
                     apartment ? QStringLiteral("평형") : QStringLiteral("평"))};
}

bool RefreshesOnOpen(const QString &family)
{
    for (const char *name : {"contract", "store", "stlease", "land", "transfer"})
        if (is(family, name))
            return true;
    return false;
}

QVariantMap RefreshedChecklistValues(const QString &family, const ContractReader &contract, bool numeric)
{
    QVariantMap v;
    if (!RefreshesOnOpen(family))
        return v;
    if (!is(family, "transfer"))
        areas(v, family, contract, numeric);
    const bool plainAddress = is(family, "land") || is(family, "store") || is(family, "stlease");
    const QString location = plainAddress ? text(contract, "Address") : addressWithUnit(contract);
    v.insert(QStringLiteral("F001"), location);
    v.insert(QStringLiteral("F008"), location);
    v.insert(QStringLiteral("F249"), text(contract, "SaleId"));
    v.insert(QStringLiteral("F253"), text(contract, "PurchId"));
    v.insert(QStringLiteral("Contdate"), contract(QStringLiteral("ContDate")));
    parties(v, contract);
    if (is(family, "contract") || is(family, "stlease")) {
        v.insert(QStringLiteral("F011"), text(contract, "Clcategory"));
        v.insert(QStringLiteral("F006"), text(contract, "Structure"));
        v.insert(QStringLiteral("F007"), text(contract, "Use"));
    }
    return v;
}

QVariantMap NewChecklistValues(const QString &family, const ContractReader &contract, bool numeric)
{
    if (is(family, "contract")) {
        QVariantMap v = RefreshedChecklistValues(family, contract, numeric);
        ownerLines(v, contract);
        return v;
    }
    QVariantMap v;
    QString location;
    if (is(family, "consult"))
        location = text(contract, "Target");
    else if (!is(family, "exch"))
        location = text(contract, "Address");
    v.insert(QStringLiteral("F001"), location);
    v.insert(QStringLiteral("F008"), location);
    // The building of a pre-sale right carries its block and unit; the land location stays the
    // plain address until the first refresh.
    if (is(family, "transfer"))
        v.insert(QStringLiteral("F001"), addressWithUnit(contract));
    v.insert(QStringLiteral("Contdate"), contract(QStringLiteral("ContDate")));
    ownerLines(v, contract);
    parties(v, contract);
    if (is(family, "stlease")) {
        areas(v, family, contract, numeric);
        v.insert(QStringLiteral("F006"), text(contract, "Structure"));
        v.insert(QStringLiteral("F007"), text(contract, "Use"));
        v.insert(QStringLiteral("F011"), text(contract, "Clcategory"));
    } else if (is(family, "land") || is(family, "store")) {
        areas(v, family, contract, numeric);
        if (is(family, "land"))
            v.insert(QStringLiteral("F011"), text(contract, "lcategory"));
    }
    return v;
}
