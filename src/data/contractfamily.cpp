/*
 * Defines the four contract families (contract, transfer, rightmv, store), each built once, and
 * works out which editor, printed document and confirmation forms a row should open. Each family's
 * route function reads a row's fields through a FieldReader and picks its editor and document by
 * the same position, so editors and documents must stay in matching order. routeOfNewRow feeds the
 * route the family's identity values, which read the shared state's current choices, while routeOf
 * feeds it the kinds picked in a KindChoice. Lookups by table name go through ContractFamilies,
 * whose order is fixed.
 */
#include "data/contractfamily.h"
#include "data/schema.h"

#include "common/sharedstate.h"

namespace {

QString trimmed(const FieldReader &row, const char *field)
{
    // A field the reader lacks gives a null QVariant, whose text is empty.
    return row(QString::fromLatin1(field)).toString().trimmed();
}

// The twelve kinds of contract.DB, in the order of their names: apartment, then other real
// estate; within each 1 sale, 2 jeonse, 3 monthly rent with one office, 4 to 6 the same with two.
// "S" is single brokerage and any other Single joint; "아파트" the apartment family and any other
// offer kind general; "매매" sale, "전세" jeonse and any other contract kind monthly rent.
int apartmentKindIndex(const FieldReader &row)
{
    const QString contKind = trimmed(row, "Contkind");
    // Example: 월세 gives 2, a joint row adds 3 to make 5, and a non-apartment offer adds 6 to make
    // 11. The result runs 0 to 11 and matches the order in which makeApartmentFamily appends its
    // editors and documents.
    int index = contKind == QStringLiteral("매매") ? 0 : contKind == QStringLiteral("전세") ? 1 : 2;
    if (trimmed(row, "Single") != QLatin1String("S"))
        index += 3;
    if (trimmed(row, "Offerkind") != QStringLiteral("아파트"))
        index += 6;
    return index;
}

// The offer kinds whose confirmation document has a form and a table of its own.
bool hasOwnConfirmation(const QString &offerKind)
{
    return offerKind == QStringLiteral("입목") || offerKind == QStringLiteral("공장재단")
           || offerKind == QStringLiteral("광업재단");
}

ContractFamily makeApartmentFamily()
{
    ContractFamily f;
    f.table = QStringLiteral("contract");
    f.contName = QStringLiteral("1");
    f.kindChooser = QStringLiteral("TContSelScr");
    f.list = QStringLiteral("TContractList");
    // The lambdas read Shared() each time a new row's route is worked out, not when this static
    // family is built. That is how the current Recno and the latest chosen kinds reach each new
    // row.
    f.identity = {
        {QStringLiteral("Recno"), [] { return QVariant(Shared().CurrentRecno); }},
        {QStringLiteral("Confirm"), [] { return QVariant(QStringLiteral("N")); }},
        {QStringLiteral("Temp"), [] { return QVariant(QStringLiteral("N")); }},
        {QStringLiteral("Single"), [] { return QVariant(Shared().ChosenSingle); }},
        {QStringLiteral("Contkind"), [] { return QVariant(Shared().ChosenContKind); }},
        {QStringLiteral("Offerkind"), [] { return QVariant(Shared().ChosenOfferKind); }},
    };
    // Blanks before each question, as the office has always seen them: single apartment,
    // joint apartment, single other, joint other; by sale, jeonse, monthly rent.
    static const int blanks[4][3] = {{8, 9, 9}, {4, 4, 4}, {10, 9, 9}, {5, 4, 4}};
    const QString contWords[3] = {QStringLiteral("매매"), QStringLiteral("전세"), QStringLiteral("월세")};
    // The loops run apartment before other, single before joint, then sale, jeonse and rent, so
    // each position equals apartmentKindIndex. For example, other, joint, jeonse is 6+3+1=10,
    // which is "TContScr5".
    for (const bool apartment : {true, false})
        for (const bool joint : {false, true})
            for (int n = 0; n < 3; ++n) {
                // Single contracts are numbered 1 to 3 and joint contracts 4 to 6.
                const QString number = QString::number(joint ? n + 4 : n + 1);
                f.editors << (apartment ? QStringLiteral("TAptScr") : QStringLiteral("TContScr")) + number;
                const QString noun = (apartment ? QStringLiteral("아파트") : QStringLiteral("부동산")) + contWords[n]
                                     + QStringLiteral("계약서") + (joint ? QStringLiteral("[공동]") : QString());
                // Chooses the row of blanks: 0 for apartment single, 1 for apartment joint, 2 for
                // other single, 3 for other joint. An other joint monthly-rent contract thus gets
                // blanks[3][2], which is 4 spaces.
                const int group = (apartment ? 0 : 2) + (joint ? 1 : 0);
                f.documents << FamilyDocument{
                    (apartment ? QStringLiteral("TAptPrtScr") : QStringLiteral("TContPrtScr")) + number,
                    QString(blanks[group][n], QLatin1Char(' ')) + noun + QStringLiteral("를 출력하겠습니까.???")};
            }
    // The confirmation documents: the checklist or the ordinary document by the office's switch,
    // and the own document of 입목, 공장재단 and 광업재단 with its own table.
    const QString checklist = QStringLiteral("TNConfScr");
    // Each list holds the editor form, the print form and the table, in the order the route reads
    // them as forms[0] to forms[2].
    const QStringList confirmation = {QStringLiteral("TRealConfirm"), QStringLiteral("TConfirmPrtScr"),
                                      QStringLiteral("confirm")};
    const QStringList ownConfirmation = {QStringLiteral("TRealConfirm2"), QStringLiteral("TConfirm2PrtScr"),
                                         QStringLiteral("confirm2")};
    f.confirmations = {checklist, confirmation[0], ownConfirmation[0]};
    f.confirmationPrints = {confirmation[1], ownConfirmation[1]};
    f.receipt = QStringLiteral("TReceiptScr");
    f.dueDates = {QStringLiteral("Mwpaydate1"), QStringLiteral("Mwpaydate2"), QStringLiteral("Surpdate")};
    f.cover = true;
    f.checklistPrefill = {.apartmentUnit = true, .refreshes = true, .refreshAreas = true, .newAsRefreshed = true,
                          .refreshedFields = ChecklistBuildingFields()};
    // Jeonse and monthly rent both make sale false, so both get the lease title.
    f.coverText = [](const FieldReader &row) {
        const bool sale = trimmed(row, "Contkind") == QStringLiteral("매매");
        const bool apartment = trimmed(row, "Offerkind") == QStringLiteral("아파트");
        const QString title = apartment ? (sale ? QStringLiteral("아 파 트 매 매 계 약 서") : QStringLiteral("아 파 트 임 대 차 계 약 서"))
                                        : (sale ? QStringLiteral("부 동 산 매 매 계 약 서") : QStringLiteral("부 동 산 임 대 차 계 약 서"));
        return CoverText{title, sale, QStringLiteral("PropertyAddressText")};
    };
    // f is captured by value here, so the copy holds the editors, documents and receipt already
    // set but not this route itself. The route only reads those fields.
    f.route = [f, checklist, confirmation, ownConfirmation](const FieldReader &row) {
        const int index = apartmentKindIndex(row);
        ContractRoute r;
        r.editor = f.editors.at(index);
        r.document = f.documents.at(index).form;
        r.receipt = f.receipt;
        r.checklist = checklist;
        // Decided by Offerkind alone, apart from the index, and it switches the confirmation
        // editor, print form and table together.
        r.ownConfirmation = hasOwnConfirmation(trimmed(row, "Offerkind"));
        const QStringList &forms = r.ownConfirmation ? ownConfirmation : confirmation;
        r.confirmation = forms[0];
        r.confirmationPrint = forms[1];
        r.confirmationTable = forms[2];
        return r;
    };
    return f;
}

// A family of one table with a single-brokerage editor and, where it has joint contracts, a
// joint one ("S" single, anything else joint), each with its printed contract; its confirmation
// document is the checklist or the family's own (confirmX), by the office's switch.
struct OtherFamilyDef
{
    // Both names are converted with fromLatin1, so they hold only Latin-1 text.
    const char *table;
    const char *contName;
    // The Single a new row gets: the list's "중개형식" choice, or always "S".
    bool singleChosen;
    QStringList editors;              // single, then joint
    QList<FamilyDocument> documents;  // in the editors' order
    const char *receipt;
    const char *list;
    ChecklistPrefill checklistPrefill = {};
};

ContractFamily makeOtherFamily(const OtherFamilyDef &d)
{
    ContractFamily f;
    f.table = QString::fromLatin1(d.table);
    f.contName = QString::fromLatin1(d.contName);
    const bool chosen = d.singleChosen;
    f.identity = {
        {QStringLiteral("Recno"), [] { return QVariant(Shared().CurrentRecno); }},
        {QStringLiteral("Confirm"), [] { return QVariant(QStringLiteral("N")); }},
        {QStringLiteral("Temp"), [] { return QVariant(QStringLiteral("N")); }},
        {QStringLiteral("Single"), [chosen] { return QVariant(chosen ? Shared().ChosenSingle : QStringLiteral("S")); }},
    };
    f.editors = d.editors;
    f.documents = d.documents;
    const QString checklist = QStringLiteral("TNConfScr");
    const QString confirmation = QStringLiteral("TConfirmXScr");
    const QString confirmationPrint = QStringLiteral("TConfirmXPrtScr");
    f.confirmations = {checklist, confirmation};
    f.confirmationPrints = {confirmationPrint};
    f.receipt = QString::fromLatin1(d.receipt);
    f.list = QString::fromLatin1(d.list);
    f.checklistPrefill = d.checklistPrefill;
    f.route = [f, checklist, confirmation, confirmationPrint](const FieldReader &row) {
        // "S" picks the first editor and anything else the last. A family with one editor, such as
        // rightmv, therefore always gets index 0.
        const int index = trimmed(row, "Single") == QLatin1String("S") ? 0 : int(f.editors.size()) - 1;
        ContractRoute r;
        r.editor = f.editors.at(index);
        r.document = f.documents.at(index).form;
        r.receipt = f.receipt;
        r.checklist = checklist;
        r.confirmation = confirmation;
        r.confirmationPrint = confirmationPrint;
        r.confirmationTable = QStringLiteral("confirmX");
        return r;
    };
    return f;
}

// The question before a document, with the blanks the office has always seen before it.
FamilyDocument document(const char *form, int blanks, const char *noun)
{
    // The noun is read as UTF-8 because it holds Korean text. A blanks count of 1 puts a single
    // space before it.
    return {QString::fromLatin1(form),
            QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(noun) + QStringLiteral("를 출력하겠습니까.???")};
}

ContractFamily makeTransferFamily()
{
    // Single comes from the list's choice, with two editors and documents in single-then-joint
    // order.
    ContractFamily f = makeOtherFamily({"transfer", "2", true, {QStringLiteral("TTransferScr"), QStringLiteral("TTransferScr2")},
                                        {document("TTransferPrtScr", 8, "분양권매매계약서"),
                                         document("TTransferPrtScr2", 4, "분양권매매계약서[공동]")},
                                        "TTReceiptScr", "TTransferList",
                                        {.refreshes = true, .newLocationWithUnit = true}});
    // Kept apart from documents, so promptOf never finds this form.
    f.followUps = {document("TTradePrtScr", 8, "거래사실확인서")};
    return f;
}

}  // namespace

ContractRoute ContractFamily::routeOfNewRow() const
{
    // Identity fields are matched case-insensitively, and a field not in identity answers a null
    // QVariant. For an other family whose ChosenSingle is "S", the route takes index 0.
    return route([this](const QString &field) {
        for (const IdentityField &id : identity)
            if (id.field.compare(field, Qt::CaseInsensitive) == 0)
                return id.value();
        return QVariant();
    });
}

ContractRoute ContractFamily::routeOf(const KindChoice &choice) const
{
    // Unlike routeOfNewRow, names here match case-sensitively and only Single, Offerkind and
    // Contkind answer. These are the only fields any route reads.
    return route([&choice](const QString &field) {
        if (field == QLatin1String("Single"))
            return QVariant(choice.single);
        if (field == QLatin1String("Offerkind"))
            return QVariant(choice.offerKind);
        if (field == QLatin1String("Contkind"))
            return QVariant(choice.contKind);
        return QVariant();
    });
}

QString ContractFamily::promptOf(const QString &form) const
{
    // The first matching form wins. A form missing from documents, followUps included, gives an
    // empty prompt.
    for (const FamilyDocument &d : documents)
        if (d.form == form)
            return d.prompt;
    return {};
}

const QList<std::pair<QString, QString>> &ChecklistBuildingFields()
{
    static const QList<std::pair<QString, QString>> fields = {{QStringLiteral("F011"), QStringLiteral("Clcategory")},
                                                              {QStringLiteral("F006"), QStringLiteral("Structure")},
                                                              {QStringLiteral("F007"), QStringLiteral("Use")}};
    return fields;
}

const ContractFamily &ApartmentFamily()
{
    // A function-local static is built on the first call, and C++ makes that initialization happen
    // once even across threads. The family then lives for the rest of the program.
    static const ContractFamily family = makeApartmentFamily();
    return family;
}

const ContractFamily &TransferFamily()
{
    static const ContractFamily family = makeTransferFamily();
    return family;
}

const ContractFamily &RightMoveFamily()
{
    static const ContractFamily family =
        makeOtherFamily({"rightmv", "4", false, {QStringLiteral("TRightMoveScr")},
                         {document("TRightmvPrtScr", 5, "부동산권리양도계약서")}, "TRReceiptScr",
                         "TRightMoveList"});
    return family;
}

const ContractFamily &StoreFamily()
{
    static const ContractFamily family =
        makeOtherFamily({"store", "7", true, {QStringLiteral("TStoreScr1"), QStringLiteral("TStoreScr2")},
                         {document("TStorePrtScr1", 4, "점포매매(권리양도)계약서"),
                          document("TStorePrtScr2", 1, "점포매매(권리양도)계약서[공동]")},
                         "TSReceiptScr", "TStoreListScr",
                         {.areas = ChecklistPrefill::Areas::Building, .refreshes = true, .refreshAreas = true,
                          .plainAddress = true, .newAreas = true}});
    return family;
}

const QList<const ContractFamily *> &ContractFamilies()
{
    // The apartment family comes first, and ExampleEditorForm depends on that.
    static const QList<const ContractFamily *> all = {&ApartmentFamily(), &TransferFamily(), &RightMoveFamily(),
                                                      &StoreFamily()};
    return all;
}

const ContractFamily *FamilyOfTable(const QString &table)
{
    // The name is passed through Schema::bareTableName and then compared case-insensitively, so
    // "Contract" finds the apartment family. An unknown table gives nullptr.
    const QString name = Schema::bareTableName(table);
    for (const ContractFamily *f : ContractFamilies())
        if (f->table.compare(name, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

QString FamilyTableWords()
{
    QStringList tables;
    for (const ContractFamily *f : ContractFamilies())
        tables << f->table;
    // Gives "contract, transfer, rightmv, store" in the families' order.
    return tables.join(QStringLiteral(", "));
}

// The first editor of the apartment family is "TAptScr1".
QString ExampleEditorForm() { return ContractFamilies().first()->editors.first(); }
