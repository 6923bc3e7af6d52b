// Prefill and refresh of a checklist from its contract; see checklistprefill.h.
#include "confirm/checklistprefill.h"

#include "data/contractfamily.h"
#include "data/schema.h"

#include <QDate>

namespace {
using Areas = ChecklistPrefill::Areas;

// The rules of the tables whose families have no record yet; any other table's checklist takes
// the plain defaults.
ChecklistPrefill unrecordedRules(const QString &family)
{
    // Family names are compared in lower case, so "Land" and "LAND" get the same rules.
    const QString name = family.toLower();
    if (name == QLatin1String("land"))
        return {.areas = Areas::Land, .refreshes = true, .refreshAreas = true, .plainAddress = true, .newAreas = true,
                .newFields = {{QStringLiteral("F011"), QStringLiteral("lcategory")}}};
    // The stlease family copies the same building field pairs both when a checklist is refreshed
    // and when a new one is made.
    if (name == QLatin1String("stlease"))
        return {.refreshes = true, .refreshAreas = true, .plainAddress = true, .newAreas = true,
                .refreshedFields = ChecklistBuildingFields(), .newFields = ChecklistBuildingFields()};
    // The consult family takes its location from the contract's Target field, while exch names no
    // field, which gives blank F001 and F008 on a new checklist.
    if (name == QLatin1String("consult"))
        return {.newLocation = QStringLiteral("Target")};
    if (name == QLatin1String("exch"))
        return {.newLocation = QString()};
    return {};
}

// A family that has a ContractFamily record uses that record's rules, even when its name also
// matches one of the cases above.
ChecklistPrefill rulesOf(const QString &family)
{
    const ContractFamily *recorded = FamilyOfTable(family);
    return recorded ? recorded->checklistPrefill : unrecordedRules(family);
}

// A null value reads as an empty string, so a missing contract field gives a blank text.
QString text(const ContractReader &contract, const QString &field)
{
    const QVariant v = contract(field);
    return v.isNull() ? QString() : v.toString();
}

// One area: the square metres, then the pyeong with its unit, in brackets when metres stand
// before it. Numbers are used when above 0, texts when not blank.
QString areaText(const ContractReader &contract, bool numeric, const char *areaField, const char *areaText,
                 const char *pyField, const char *pyText, const QString &unit)
{
    // In numeric mode the number field is written with up to 15 significant digits, so 84.5 stays
    // "84.5", and 0, a negative or an unreadable value gives nothing. Otherwise the text field is
    // used as it is, unless it is blank.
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
    // Example: area 84.5 and pyeong 25.6 give "84.5㎡(25.6평)". With no area, the pyeong stands
    // alone as "25.6평".
    const QString py = part(pyField, pyText);
    if (!py.isEmpty())
        out += out.isEmpty() ? py + unit : QStringLiteral("(") + py + unit + QStringLiteral(")");
    return out;
}

// Each of the seller's name, ID and address fills two checklist fields, with its label in front
// even when the contract value is empty.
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

// The buyer's name fills both F247 and F255.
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

AreaTexts areaTexts(const ChecklistPrefill &rules, const ContractReader &contract, bool numeric)
{
    // Families with only land or only building read the single Area/Pyung pair and put it on the
    // matching side, leaving the other side empty.
    if (rules.areas != Areas::LandAndBuilding) {
        const QString t = areaText(contract, numeric, "Area", "Temp3", "Pyung", "Temp2", QStringLiteral("평"));
        return rules.areas == Areas::Land ? AreaTexts{t, {}} : AreaTexts{{}, t};
    }
    // For an apartment under an apartmentUnit rule, the building pyeong is written with 평형 instead
    // of 평.
    const bool apartment = rules.apartmentUnit && text(contract, "OfferKind") == QStringLiteral("아파트");
    return {areaText(contract, numeric, "LandArea", "Temp3", "LandPy", "Temp2", QStringLiteral("평")),
            areaText(contract, numeric, "BuildArea", "Temp5", "BuildPy", "Temp4",
                     apartment ? QStringLiteral("평형") : QStringLiteral("평"))};
}

void areas(QVariantMap &v, const ChecklistPrefill &rules, const ContractReader &contract, bool numeric)
{
    const AreaTexts a = areaTexts(rules, contract, numeric);
    // Only the sides the rules cover are inserted, so a land-only family never overwrites F311 and
    // a building-only family never overwrites F309.
    if (rules.areas != Areas::Building)
        v.insert(QStringLiteral("F309"), a.land);
    if (rules.areas != Areas::Land)
        v.insert(QStringLiteral("F311"), a.building);
}

// Each pair maps a checklist item to a contract field, and its insert replaces any value already
// set for that item.
void copyFields(QVariantMap &v, const QList<std::pair<QString, QString>> &fields, const ContractReader &contract)
{
    for (const auto &[item, field] : fields)
        v.insert(item, text(contract, field));
}

// The block-and-unit text follows the address after one space. When DongNum and HoNum are both
// blank, the bare address is returned.
QString addressWithUnit(const ContractReader &contract)
{
    const QString unit = BlockAndUnitText(text(contract, "DongNum"), text(contract, "HoNum"));
    const QString address = text(contract, "Address");
    return unit.isEmpty() ? address : address + QLatin1Char(' ') + unit;
}
}  // namespace

QString FamilyName(const QString &table) { return Schema::bareTableName(table); }

// Example: " 3 " and "101" give "3동 101호", "101" alone gives "101호", and two blanks give an empty
// string.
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
    return areaTexts(rulesOf(family), contract, numeric);
}

bool RefreshesOnOpen(const QString &family) { return rulesOf(family).refreshes; }

// When the family does not refresh, an empty map is returned, so merging the result changes
// nothing.
QVariantMap RefreshedChecklistValues(const QString &family, const ContractReader &contract, bool numeric)
{
    QVariantMap v;
    const ChecklistPrefill rules = rulesOf(family);
    if (!rules.refreshes)
        return v;
    if (rules.refreshAreas)
        areas(v, rules, contract, numeric);
    // The plainAddress rule keeps the unit text out of the location fields.
    const QString location = rules.plainAddress ? text(contract, "Address") : addressWithUnit(contract);
    v.insert(QStringLiteral("F001"), location);
    v.insert(QStringLiteral("F008"), location);
    v.insert(QStringLiteral("F249"), text(contract, "SaleId"));
    v.insert(QStringLiteral("F253"), text(contract, "PurchId"));
    // Contdate gets the raw contract value rather than its text, so its type is kept.
    v.insert(QStringLiteral("Contdate"), contract(QStringLiteral("ContDate")));
    parties(v, contract);
    // copyFields runs last, so entries in refreshedFields override any value set above for the
    // same key.
    copyFields(v, rules.refreshedFields, contract);
    return v;
}

QVariantMap NewChecklistValues(const QString &family, const ContractReader &contract, bool numeric)
{
    const ChecklistPrefill rules = rulesOf(family);
    // These families start from the refreshed values and add only the owner lines on top.
    if (rules.newAsRefreshed) {
        QVariantMap v = RefreshedChecklistValues(family, contract, numeric);
        ownerLines(v, contract);
        return v;
    }
    QVariantMap v;
    // An empty newLocation leaves both location fields blank instead of reading a contract field.
    const QString location = rules.newLocation.isEmpty() ? QString() : text(contract, rules.newLocation);
    v.insert(QStringLiteral("F001"), location);
    v.insert(QStringLiteral("F008"), location);
    // The building of a pre-sale right carries its block and unit; the land location stays the
    // plain address until the first refresh.
    if (rules.newLocationWithUnit)
        v.insert(QStringLiteral("F001"), addressWithUnit(contract));
    v.insert(QStringLiteral("Contdate"), contract(QStringLiteral("ContDate")));
    ownerLines(v, contract);
    parties(v, contract);
    if (rules.newAreas)
        areas(v, rules, contract, numeric);
    // copyFields runs last, so newFields entries such as F011 for land override values set
    // earlier.
    copyFields(v, rules.newFields, contract);
    return v;
}
