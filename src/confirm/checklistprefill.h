// What a checklist takes from its contract: the particulars filled into a new checklist, and those
// refreshed in an existing one of the families whose particulars may change (contract, store, shop
// lease, land, pre-sale transfer). The contract row is read by field name, so one routine serves
// every family; a field the family does not have reads as empty.
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

using ContractReader = std::function<QVariant(const QString &field)>;

// The family table's plain name ("contract", "TB_Contract" and "contract.DB" name the same table).
QString FamilyName(const QString &table);

// Values of a new checklist of that family's row.
QVariantMap NewChecklistValues(const QString &family, const ContractReader &contract, bool numericAreas);
// Values refreshed in an existing checklist; empty for the families that are not refreshed.
QVariantMap RefreshedChecklistValues(const QString &family, const ContractReader &contract, bool numericAreas);
bool RefreshesOnOpen(const QString &family);

// "101동 202호": the trimmed block number followed by "동 " and the trimmed unit number followed
// by "호", each when not blank.
QString BlockAndUnitText(const QString &dongnum, const QString &honum);
// The land text (F309) and building text (F311) of the family's row; an empty text for none.
struct AreaTexts { QString land, building; };
AreaTexts AreaTextsOf(const QString &family, const ContractReader &contract, bool numericAreas);
