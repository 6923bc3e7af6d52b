// A contract list is a description: its table, its grid columns, its orders, the forms it opens
// and the print chain of its rows. One engine (ListController, ListWindow) runs every list.
#pragma once
#include "data/contractfamily.h"
#include "data/datatable.h"
#include "print/printchain.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct ListColumn
{
    QString field;
    QString title;
    int width = 60;
    Qt::Alignment alignment = Qt::AlignLeft;
    // The ascending and descending orders that a click on the title selects (none when empty).
    QString ascendingOrder;
    QString descendingOrder;
};

// An item of "내용을 찾아서 이동": its title and the order whose key the typed text is looked up in.
struct GoToItem
{
    QString title;
    QString order;
};

struct ListDescription
{
    QString id;        // "TContractList"
    QString caption;
    QString table;     // "contract"
    QString familyCode;
    QList<ListColumn> columns;  // the first is the computed "NO" (Count)
    QList<GoToItem> goToItems;
    QString originOrder;        // the order "원위치" returns to
    QStringList dueDateFields;  // drawn red when due within `arrival` days
    // Rows whose `jointField` holds `jointValue` show their number in bold blue.
    QString jointField;
    QString jointValue;

    bool titleSorting = false;  // the sort choice and title clicks
    bool search = false;        // "검 색" / "전체목록"
    bool contentSave = false;   // "계약서 내용저장"
    QString kindChooser;        // chooser before New ("TContSelScr"); empty for none
    // The radio group "중개형식" ("단독중개", "공동중개"): New writes its choice into ChosenSingle
    // ("S" for the first item, "D" for the second) and opens that editor; empty for none.
    QStringList brokerageItems;

    // The editor of a row, and of a new row from the chooser's answer.
    std::function<QString(const Record &row)> editorFor;
    std::function<QString(const KindChoice &choice)> editorForChoice;
    // The confirmation form that "확인설명서" opens for the row; empty for none.
    std::function<QString(const Record &row, bool nconf)> confirmationFor;
    QString receiptForm;  // "영수증"; empty for none
    PrintChainDef print;

    int columnOf(const QString &field) const;
};

// What a family's list takes from the family record: its table and code, its kind chooser, and
// where a row goes (editor, printed contract and what follows it, receipt, confirmation form).
// The list's own description adds its id, caption, columns and orders.
ListDescription FamilyListDescription(const ContractFamily &family);

// The apartment and real-estate contract list.
const ListDescription &ContractListDescription();
// The lists of the pre-sale right sales, the right transfers and the store sales.
const ListDescription &TransferListDescription();
const ListDescription &RightMoveListDescription();
const ListDescription &StoreListDescription();
// Every list description, and the one a family names (family.list), or nullptr.
QList<const ListDescription *> ListDescriptions();
const ListDescription *ListOfFamily(const ContractFamily &family);
