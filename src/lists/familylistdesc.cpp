// The descriptions of the lists of the families kept in tables of their own: the pre-sale right
// sales (TTransferList), the right transfers (TRightMoveList) and the store sales
// (TStoreListScr). Each orders by contract date (idx1) and goes to a row by its contract date,
// seller or buyer (idx1 to idx3); every form a row opens or prints is its family's routing.
#include "data/contractfamily.h"
#include "lists/listdescription.h"

namespace {

struct Column
{
    const char *field;
    const char *title;
    int width;
};

struct FamilyListDef
{
    const char *id;
    const char *caption;
    const ContractFamily &family;
    QList<Column> columns;       // after "NO"
    QStringList goToTitles;      // the items of idx1, idx2 and idx3
    QStringList dueDateFields;   // drawn red when due
    bool brokerage;              // "중개형식" before New
};

// Dates centred as in every list, amounts to the right, names and texts to the left.
Qt::Alignment alignmentOf(const TableDef *table, const QString &field)
{
    const FieldDef *def = table ? table->field(field) : nullptr;
    if (def && def->kind == FieldKind::Date)
        return Qt::AlignHCenter;
    if (def && def->kind == FieldKind::Number)
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

ListDescription make(const FamilyListDef &d)
{
    const ContractFamily &family = d.family;
    ListDescription l = FamilyListDescription(family);
    l.id = QString::fromLatin1(d.id);
    l.caption = QString::fromUtf8(d.caption);
    const TableDef *table = Schema::table(family.table);
    l.columns << ListColumn{QStringLiteral("Count"), QStringLiteral("NO"), 39, Qt::AlignHCenter, {}, {}};
    for (const Column &c : d.columns) {
        const QString field = QString::fromLatin1(c.field);
        l.columns << ListColumn{field, QString::fromUtf8(c.title), c.width, alignmentOf(table, field), {}, {}};
    }
    for (int i = 0; i < d.goToTitles.size(); ++i)
        l.goToItems << GoToItem{d.goToTitles.at(i), QStringLiteral("idx%1").arg(i + 1)};
    l.originOrder = QStringLiteral("idx1");
    l.dueDateFields = d.dueDateFields;
    l.jointField = QStringLiteral("Single");
    l.jointValue = QStringLiteral("D");
    if (d.brokerage)
        l.brokerageItems = {QStringLiteral("단독중개"), QStringLiteral("공동중개")};
    l.print.confirmation = ConfirmationStep::OtherFamily;
    return l;
}

const QStringList Parties = {QStringLiteral("계약일자"), QStringLiteral("매도인"), QStringLiteral("매수인")};

}  // namespace

const ListDescription &TransferListDescription()
{
    static const ListDescription description = make(
        {"TTransferList", "아파트분양권 매매(양도) 계약서 목록 ", TransferFamily(),
         {{"Contdate", "계약일자", 79}, {"Salename", "매도인", 70}, {"Purchname", "매수인", 70}, {"Buysell", "분양금액", 95},
          {"Earnest", "계약금", 85}, {"Mwpay1date", "중도금지급일", 90}, {"Surplus", "잔  금", 85}, {"Surpdate", "잔금지급일", 90}},
         Parties, {QStringLiteral("Mwpay1date"), QStringLiteral("Surpdate")}, true});
    return description;
}

const ListDescription &RightMoveListDescription()
{
    static const ListDescription description = make(
        {"TRightMoveList", "부동산권리양도계약서목록 ", RightMoveFamily(),
         {{"Contdate", "계약일자", 79}, {"Salename", "양도자", 70}, {"Purchname", "양수자", 70}, {"Buysell", "양도대금", 95},
          {"Earnest", "계약금", 85}, {"Mwpaydate1", "중도금지급일", 90}, {"Surplus", "잔  금", 85}, {"Surpdate", "잔금지급일", 90}},
         {QStringLiteral("계약일자"), QStringLiteral("양도자"), QStringLiteral("양수자")}, {}, false});
    return description;
}

const ListDescription &StoreListDescription()
{
    // The store table keeps one interim payment: its due dates are the interim's and the balance's.
    static const ListDescription description = make(
        {"TStoreListScr", "점포매매(권리양도)계약서 ", StoreFamily(),
         {{"Contdate", "계약일자", 79}, {"Salename", "매도인", 80}, {"Purchname", "매수인", 80}, {"Earnest", "계약금", 95},
          {"Mwpaydate1", "중도금지급일", 95}, {"Surplus", "잔  금", 95}, {"Surpdate", "잔금지급일", 95}},
         Parties, {QStringLiteral("Mwpaydate1"), QStringLiteral("Surpdate")}, true});
    return description;
}
