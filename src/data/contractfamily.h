// A contract family as one record: the table it is kept in, the code its rows carry in
// ContName, the identity fields a new row gets, where a stored row goes (its editor, its
// printed contract, its receipt editor and its confirmation form), and the names of its list,
// its editors, its receipt and its printed documents. The editors, the lists, the print chain,
// `davivedo --print`, the due alert and the cascading delete all ask the family, so one row goes
// to the same forms wherever it is opened from.
// The record names the pieces of the upper layers and holds none of them: each layer keeps its
// pieces by these names (editor descriptions by editor form, the list description by its id,
// receipt kinds by receipt form, layouts by document form, the running program's forms in
// ProgramForms()), and the tests check that every name a family gives is found.
#pragma once
#include "common/formregistry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Where one stored row goes.
struct ContractRoute
{
    QString editor;    // "TAptScr1"
    QString document;  // "TAptPrtScr1"
    QString receipt;   // "TReceiptScr"
    // The offer kinds with a confirmation document of their own (입목, 공장재단, 광업재단) use it
    // whatever the office's checklist switch says; it is kept in its own table.
    bool ownConfirmation = false;
    QString confirmation;       // "TRealConfirm2" or "TRealConfirm"
    QString confirmationPrint;  // "TConfirm2PrtScr" or "TConfirmPrtScr"
    QString confirmationTable;  // "confirm2" or "confirm"
    QString checklist;          // "TNConfScr"

    // The form "확인설명서" opens: the row's own document, else the checklist while `nconf`
    // is on, else the family's confirmation document.
    QString confirmationForm(bool nconf) const
    {
        return ownConfirmation || !nconf ? confirmation : checklist;
    }
};

// A printed contract of the family and the question the lists ask before printing it.
struct FamilyDocument
{
    QString form;    // "TAptPrtScr1"
    QString prompt;  // with its leading blanks, "        아파트매매계약서를 출력하겠습니까.???"
};

// What the cover page (TCoverScr) says of a row: its spaced title, whether it covers a sale or a
// lease, and the rule that prints the property's address (empty: the plain address).
struct CoverText
{
    QString title = QStringLiteral("부 동 산 매 매 계 약 서");
    bool sale = true;
    QString addressRule;
};

// What a family's checklist (TNConfScr) takes from its contract row.
struct ChecklistPrefill
{
    // The area texts of the row: land (F309) and building (F311) from LandArea and BuildArea,
    // or the one area of Area and Pyung as the land's or the building's.
    enum class Areas { LandAndBuilding, Land, Building };
    Areas areas = Areas::LandAndBuilding;
    // A row whose Offerkind is "아파트" gives its building's pyeong as "평형".
    bool apartmentUnit = false;
    // An existing checklist is refreshed from the row each time it opens; `refreshAreas` with
    // the areas.
    bool refreshes = false;
    bool refreshAreas = false;
    // The refreshed location is the plain address, without block and unit.
    bool plainAddress = false;
    // A new checklist gets the refreshed values and the owner lines.
    bool newAsRefreshed = false;
    // Otherwise a new checklist's location is this field of the row (none when empty), its
    // building location (F001) with block and unit when `newLocationWithUnit`, and its areas
    // when `newAreas`.
    QString newLocation = QStringLiteral("Address");
    bool newLocationWithUnit = false;
    bool newAreas = false;
    // Checklist values copied from the row's fields: on a refresh, and into a new checklist.
    QList<std::pair<QString, QString>> refreshedFields = {};
    QList<std::pair<QString, QString>> newFields = {};
};

// The checklist's land category (F011), structure (F006) and use (F007) from the row's
// Clcategory, Structure and Use.
const QList<std::pair<QString, QString>> &ChecklistBuildingFields();

// A field a new row gets when it is first stored, and where its value comes from.
struct IdentityField
{
    QString field;
    std::function<QVariant()> value;
};

struct ContractFamily
{
    QString table;        // "contract"
    QString contName;     // "1"
    QString kindChooser;  // the dialog that picks a new row's kind, "TContSelScr"
    QString list;         // the list description, "TContractList"
    QList<IdentityField> identity;
    QStringList editors;              // every editor form, "TAptScr1" ...
    QList<FamilyDocument> documents;  // every printed contract, "TAptPrtScr1" ...
    // Printed after a contract that printed, each behind its own question and the copies
    // prompt: the pre-sale right's transaction statement ("TTradePrtScr").
    QList<FamilyDocument> followUps;
    // The payment dates the due alert looks at: "Mwpaydate1", "Mwpaydate2", "Surpdate".
    QStringList dueDates;
    bool cover = false;  // the cover page step (TCoverScr) follows the contract
    // What the cover says of a row; a family without it has the plain sale cover.
    std::function<CoverText(const FieldReader &row)> coverText;
    // Every confirmation form the rows can open, with their print forms.
    QStringList confirmations;
    QStringList confirmationPrints;
    QString receipt;  // "TReceiptScr"
    ChecklistPrefill checklistPrefill;
    // The routing rule; its values are read trimmed, and a value it does not know goes to the
    // family's fallback kind (never to nothing).
    std::function<ContractRoute(const FieldReader &row)> route;

    // The route of a new row whose identity is about to be written (the chosen kind).
    ContractRoute routeOfNewRow() const;
    // The route of a new row of the kind chooser's answer.
    ContractRoute routeOf(const KindChoice &choice) const;
    // What the cover says of `row`.
    CoverText coverOf(const FieldReader &row) const { return coverText ? coverText(row) : CoverText{}; }
    // The detail tables whose rows of `row` go when it is deleted: its confirmation document's
    // table and the checklist's.
    QStringList detailTables(const FieldReader &row) const
    {
        return {route(row).confirmationTable, QStringLiteral("Nconf")};
    }
    // The question before printing `form`; empty for a form not of this family.
    QString promptOf(const QString &form) const;
};

// The apartment and real-estate contracts of contract.DB.
const ContractFamily &ApartmentFamily();
// The apartment pre-sale right sales of transfer.DB, the real-estate right transfers of
// rightmv.DB and the store sales of store.DB.
const ContractFamily &TransferFamily();
const ContractFamily &RightMoveFamily();
const ContractFamily &StoreFamily();
// Every family the program has, in menu order.
const QList<const ContractFamily *> &ContractFamilies();
// The family kept in `table` ("contract", "contract.DB", "TB_Contract"), or nullptr.
const ContractFamily *FamilyOfTable(const QString &table);
// The words that name the families on the command line, their tables in menu order:
// "contract, transfer, rightmv, store".
QString FamilyTableWords();
// The editor form a usage text shows as an example, the first family's first: "TAptScr1".
QString ExampleEditorForm();
