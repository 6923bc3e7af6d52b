// The description of TContractList, the apartment and real-estate contract list.
#include "data/contractfamily.h"
#include "lists/listdescription.h"

namespace {

// Starts from the apartment family's common description (table, family code, routing of editors
// and print forms) and sets only what this list adds or overrides.
ListDescription make()
{
    ListDescription d = FamilyListDescription(ApartmentFamily());
    d.id = QStringLiteral("TContractList");
    d.caption = QStringLiteral("아파트/부동산 계약서목록 ");
    const auto centre = Qt::AlignHCenter;
    const auto left = Qt::AlignLeft;
    // Each column gives its field, title, width, alignment and a pair of index names; the NO
    // column has no indexes.
    d.columns = {
        {QStringLiteral("Count"), QStringLiteral("NO"), 39, centre, {}, {}},
        {QStringLiteral("Contdate"), QStringLiteral("계약일자"), 79, centre, QStringLiteral("idx1"), QStringLiteral("idx2")},
        {QStringLiteral("Offerkind"), QStringLiteral("매물종류"), 63, left, QStringLiteral("idx3"), QStringLiteral("idx4")},
        {QStringLiteral("Contkind"), QStringLiteral("계약종류"), 62, centre, QStringLiteral("idx5"), QStringLiteral("idx6")},
        {QStringLiteral("Salename"), QStringLiteral("매도인"), 65, left, QStringLiteral("idx7"), QStringLiteral("idx8")},
        {QStringLiteral("Purchname"), QStringLiteral("매수인"), 62, left, QStringLiteral("idx9"), QStringLiteral("idx10")},
        {QStringLiteral("Mwpaydate1"), QStringLiteral("1차중도금일"), 87, centre, QStringLiteral("idx11"), QStringLiteral("idx12")},
        {QStringLiteral("Mwpaydate2"), QStringLiteral("2차중도금일"), 86, centre, QStringLiteral("idx13"), QStringLiteral("idx14")},
        {QStringLiteral("Surpdate"), QStringLiteral("잔 금 일"), 87, centre, QStringLiteral("idx15"), QStringLiteral("idx16")},
        {QStringLiteral("Dongnum"), QStringLiteral("동수"), 66, left, QStringLiteral("idx17"), QStringLiteral("idx18")},
        {QStringLiteral("Honum"), QStringLiteral("호수"), 46, left, QStringLiteral("idx19"), QStringLiteral("idx20")},
    };
    // The go-to item for the contract date uses idx2, the second index of its column, while every
    // other item uses the first of its column's pair; the balance-date item is titled 잔금일 rather
    // than the column's spaced title.
    d.goToItems = {
        {QStringLiteral("계약일자"), QStringLiteral("idx2")},    {QStringLiteral("매물종류"), QStringLiteral("idx3")},
        {QStringLiteral("계약종류"), QStringLiteral("idx5")},    {QStringLiteral("매도인"), QStringLiteral("idx7")},
        {QStringLiteral("매수인"), QStringLiteral("idx9")},      {QStringLiteral("1차중도금일"), QStringLiteral("idx11")},
        {QStringLiteral("2차중도금일"), QStringLiteral("idx13")}, {QStringLiteral("잔금일"), QStringLiteral("idx15")},
        {QStringLiteral("동수"), QStringLiteral("idx17")},       {QStringLiteral("호수"), QStringLiteral("idx19")},
    };
    d.originOrder = QStringLiteral("idx2");
    // The three payment dates are the ones drawn red when due.
    d.dueDateFields = {QStringLiteral("Mwpaydate1"), QStringLiteral("Mwpaydate2"), QStringLiteral("Surpdate")};
    // A row counts as joint brokerage when its Single field holds D, the value the kind chooser
    // answers for joint.
    d.jointField = QStringLiteral("Single");
    d.jointValue = QStringLiteral("D");
    d.titleSorting = true;
    d.search = true;
    d.contentSave = true;
    d.print.confirmation = ConfirmationStep::ContractFamily;
    return d;
}

}  // namespace

const ListDescription &ContractListDescription()
{
    // Built once, on the first call, and kept for the program's life, so the returned reference
    // stays valid.
    static const ListDescription description = make();
    return description;
}
