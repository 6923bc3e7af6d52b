// The description of TContractList, the apartment and real-estate contract list.
#include "data/tablerules.h"
#include "lists/listdescription.h"

namespace {

// The twelve kinds of contract.DB: apartment or other real estate, then 1 sale, 2 jeonse,
// 3 monthly rent with one office, 4 to 6 the same with two. Any Single but "S" is joint, any
// contract kind but 매매 and 전세 is monthly rent.
struct Kind
{
    bool apartment;
    int number;
    QString contWord;  // 매매, 전세, 월세
};

Kind kindOf(const QString &single, const QString &offerKind, const QString &contKind)
{
    Kind kind;
    kind.apartment = offerKind == QStringLiteral("아파트");
    int n = 3;
    kind.contWord = QStringLiteral("월세");
    if (contKind == QStringLiteral("매매")) {
        n = 1;
        kind.contWord = contKind;
    } else if (contKind == QStringLiteral("전세")) {
        n = 2;
        kind.contWord = contKind;
    }
    kind.number = single == QStringLiteral("S") ? n : n + 3;
    return kind;
}

Kind kindOf(const FieldReader &row)
{
    return kindOf(row(QStringLiteral("Single")).toString(), row(QStringLiteral("Offerkind")).toString(),
                  row(QStringLiteral("Contkind")).toString());
}

Kind kindOf(const Record &row)
{
    return kindOf([&row](const QString &field) { return row.value(field); });
}

QString editorOf(const Kind &kind)
{
    return (kind.apartment ? QStringLiteral("TAptScr") : QStringLiteral("TContScr")) + QString::number(kind.number);
}

ContractDocument documentOf(const Kind &kind)
{
    // Blanks before each question, as the office has always seen them: single apartment,
    // single other, joint apartment, joint other; by sale, jeonse, monthly rent.
    static const int blanks[4][3] = {{8, 9, 9}, {10, 9, 9}, {4, 4, 4}, {5, 4, 4}};
    const bool joint = kind.number > 3;
    const int n = (kind.number - 1) % 3;
    const int group = (joint ? 2 : 0) + (kind.apartment ? 0 : 1);
    const QString noun = (kind.apartment ? QStringLiteral("아파트") : QStringLiteral("부동산")) + kind.contWord
                         + QStringLiteral("계약서") + (joint ? QStringLiteral("[공동]") : QString());
    return {(kind.apartment ? QStringLiteral("TAptPrtScr") : QStringLiteral("TContPrtScr")) + QString::number(kind.number),
            QString(blanks[group][n], QLatin1Char(' ')) + noun + QStringLiteral("를 출력하겠습니까.???")};
}

ListDescription make()
{
    ListDescription d;
    d.id = QStringLiteral("TContractList");
    d.caption = QStringLiteral("아파트/부동산 계약서목록 ");
    d.table = QStringLiteral("contract");
    d.familyCode = QStringLiteral("1");
    const auto centre = Qt::AlignHCenter;
    const auto left = Qt::AlignLeft;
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
    d.goToItems = {
        {QStringLiteral("계약일자"), QStringLiteral("idx2")},    {QStringLiteral("매물종류"), QStringLiteral("idx3")},
        {QStringLiteral("계약종류"), QStringLiteral("idx5")},    {QStringLiteral("매도인"), QStringLiteral("idx7")},
        {QStringLiteral("매수인"), QStringLiteral("idx9")},      {QStringLiteral("1차중도금일"), QStringLiteral("idx11")},
        {QStringLiteral("2차중도금일"), QStringLiteral("idx13")}, {QStringLiteral("잔금일"), QStringLiteral("idx15")},
        {QStringLiteral("동수"), QStringLiteral("idx17")},       {QStringLiteral("호수"), QStringLiteral("idx19")},
    };
    d.originOrder = QStringLiteral("idx2");
    d.dueDateFields = {QStringLiteral("Mwpaydate1"), QStringLiteral("Mwpaydate2"), QStringLiteral("Surpdate")};
    d.jointField = QStringLiteral("Single");
    d.jointValue = QStringLiteral("D");
    d.titleSorting = true;
    d.search = true;
    d.contentSave = true;
    d.kindChooser = QStringLiteral("TContSelScr");
    d.editorFor = [](const Record &row) { return editorOf(kindOf(row)); };
    d.editorForChoice = [](const KindChoice &c) { return editorOf(kindOf(c.single, c.offerKind, c.contKind)); };
    d.confirmationFor = [](const Record &row, bool nconf) {
        if (TableRules::usesConfirm2(row.text(QStringLiteral("Offerkind"))))
            return QStringLiteral("TRealConfirm2");
        return nconf ? QStringLiteral("TNConfScr") : QStringLiteral("TRealConfirm");
    };
    d.receiptForm = QStringLiteral("TReceiptScr");
    d.print.contract = [](const FieldReader &row) { return documentOf(kindOf(row)); };
    d.print.cover = true;
    d.print.confirmation = ConfirmationStep::ContractFamily;
    d.print.receiptForm = QStringLiteral("TReceiptScr");
    return d;
}

}  // namespace

int ListDescription::columnOf(const QString &field) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const ListDescription &ContractListDescription()
{
    static const ListDescription description = make();
    return description;
}
