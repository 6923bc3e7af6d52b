// The tables of the data folder, declared once. Field lists keep the notation of the office's
// table definitions ("Name A70" text of 70 bytes, "N" number, "D" date, "S" small integer,
// "M240" memo; "L" yes/no, "I" whole number, "T" date-time for the settings row), optionally
// followed by a display format in quotes.
#include "data/schema.h"

#include <QHash>

namespace {

// contract.DB
const char *const contractFields =
    "Recno N, Single A1, Confirm A1, Contkind A4, Contdate D, Offerkind A8, Address A70, Dongnum "
    "A6, Honum A4, Clcategory A16, Structure A16, Use A16, Hirepart A70, Buysell N, Financing N, "
    "Earnest N, Mwpay1 N, Mwpaydate1 D, Mwpay2 N, Mwpaydate2 D, Surplus N, Surpdate D, Rent N, "
    "Hireterm S, Payday A2, Dlvdate D, Expiration D, Spccont M240, Saleaddr A70, Saleid A16, "
    "Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, "
    "Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, "
    "Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Landarea N, Landpy N, "
    "Buildarea N, Buildpy N, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, "
    "Temp5 A50, Temp6 A60, Temp7 A70, ContName A1 "
    ;
// confirm.db
const char *const confirmFields =
    "Recno N, ContName A1, Address A70, Salename A18, Purchname A18, Buildpy N, Buildarea N, "
    "Structure A16, Use A16, Direction A16, Buildtime A10, Landaddr A70, Clcategory A16, Landpy "
    "N, Landarea N, District A16, Zone A16, Brokername A18, Brokerfirm A28, Brokeraddr A70, "
    "Contdate D, Name A18, Memo M240, Gbuildaddr A70, Gbuildname A18, Gbuildid A14, Glandaddr "
    "A70, Glandname A18, Glandid A14, Usebasis A70, Usecontent A70, Tradebasis A70, Tradecontent "
    "A70, Taxcontent A70, Etc1 A70, Etc2 A70, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 "
    "A40, Temp5 A50, Memo2 M240 "
    ;
// confirm2.db
const char *const confirm2Fields =
    "Recno N, ContName A1, Contdate D, Address A70, Kind N, Brokername A18, Brokerfirm A28, "
    "Brokeraddr A70, Purchname A18, Gname A18, Gaddr A70, Memo1 M240, Memo2 M240, Prepare A70, "
    "Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 "
    ;
// confirmX
const char *const confirmXFields =
    "Recno N, ContName A1, Address A70, Structure A16, Use A16, Direction A16, Buildtime A10, "
    "Landaddr A70, Clcategory A16, District A16, Zone A16, Brokername A18, Brokerfirm A28, "
    "Brokeraddr A70, Contdate D, Name A18, Memo M240, Gbuildaddr A70, Gbuildname A18, Gbuildid "
    "A14, Glandaddr A70, Glandname A18, Glandid A14, Usebasis A70, Usecontent A70, Tradebasis "
    "A70, Tradecontent A70, Taxcontent A70, Etc1 A70, Etc2 A70, Salename A18, Purchname A18, "
    "Buildpy N, Buildarea N, Landpy N, Landarea N, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, "
    "Temp3 A30, Temp4 A40, Temp5 A50 "
    ;
// transfer.DB
const char *const transferFields =
    "Recno N, Confirm A1, Single A1, Address A70, Dongnum A6, Honum A4, Pyung A12, Option A5, "
    "Area A12, Land A15, Buysell N \"###,###,###,###\", Pay N \"###,###,###,##0\", Earnest N "
    "\"###,###,###,##0\", Earnestdate D, Mwpay1 N \"###,###,###,##0\", Mwpay1date D, Nonpay N "
    "\"###,###,###,##0\", Total N \"###,###,###,##0\", Surplus N \"###,###,###,##0\", Surpdate D, "
    "Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid "
    "A16, Purchname A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel "
    "A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, "
    "Brokername2 A18, Contdate D, ContName A1, Memo1 M240, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 "
    ;
// rightmv.DB
const char *const rightmvFields =
    "Recno N, Contdate D, Address A70, Kind A16, Firmname A28, Applynum A17, Buysell N "
    "\"###,###,###,##0\", Earnest N \"###,###,###,##0\", Mwpay1 N \"###,###,###,##0\", Mwpaydate1 "
    "D, Surplus N \"###,###,###,##0\", Surpdate D, Deposit N \"###,###,###,##0\", Rent N "
    "\"###,###,###,##0\", Ownername A18, Ownertel A17, Rentdate D, Rentdate2 D, Spccont M240, "
    "Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname "
    "A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername "
    "A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Single "
    "A1, HireTerm N, ContName A1, Confirm A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 "
    "A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 "
    ;
// store.DB
const char *const storeFields =
    "Recno N, OfferKind A10, Contdate D, Address A70, Firmname A28, Rent N \"###,###,###,##0\", "
    "Premium N \"###,###,###,##0\", Deposit N \"###,###,###,##0\", Buysell N \"###,###,###,##0\", "
    "Earnest N \"###,###,###,##0\", Mwpay1 N, Mwpaydate1 D, Surplus N \"###,###,###,##0\", "
    "Surpdate D, Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr "
    "A70, Purchid A16, Purchname A18, Purchtel A17, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 "
    "A27, Brokertel2 A17, Brokername2 A18, Single A1, Pyung N \"###,###,##0.##\", Area N "
    "\"###,###,##0.##\", FixtureList1 A74, FixtureList2 A74, HireTerm N, ContName A1, Confirm A1, "
    "Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 "
    "A70 "
    ;
// land.DB
const char *const landFields =
    "Recno N, ContName A1, Contdate D, Address A80, Saleid A16, Saleaddr A70, Salename A18, "
    "Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, Single A1, Confirm A1, "
    "LCategory A80, Area N, Pyung N, Buysell N, Financing N, Earnest N, Mwpay1 N, Mwpaydate1 D, "
    "Mwpay2 N, Mwpaydate2 D, Surplus N, Surpdate D, Dlvdate D, Spccont M240, Brokeraddr A70, "
    "Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 "
    "A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 "
    ;
// stlease.DB
const char *const stleaseFields =
    "Recno N, ContName A1, Contdate D, Address A70, Saleaddr A70, Saleid A16, Salename A18, "
    "Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, Expire D, Single A1, "
    "Confirm A1, Contkind A4, Dongnum A6, Honum A4, Offerkind A8, Clcategory A16, Landarea N, "
    "Landpy N, Structure A16, Use A16, Buildarea N, Buildpy N, FirmName A30, Category A30, "
    "Buysell N, Financing N, Earnest N, Mwpay1 N, Mwpaydate1 D, Mwpay2 N, Mwpaydate2 D, Surplus "
    "N, Surpdate D, Rent N, Hireterm S, Payday A2, Dlvdate D, Expiration D, Spccont M240, "
    "Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, "
    "Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Memo2 M240, Temp A2, Temp1 "
    "A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 "
    ;
// stand.DB
const char *const standFields =
    "Recno N, ContDate D, ContName A1, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, "
    "PurchAddr A70, Purchid A16, PurchName A18, PurchTel A18, Single A1, Confirm A1, ReqDiv A1, "
    "ReqEtc A26, NetInfo A20, ValDate1 D, ValDate2 D, Fee N, DivEtc1 A26, DivEtc2 A26, Gubun A1, "
    "OwnerName A18, OwnerID A14, OwnerAddr A70, BuildAddr A70, BuildArea N, BuildPy N, BuildYear "
    "A10, Structure A20, Use A20, LandAddr A70, LandArea N, LandPy N, CurrUse A20, LCategory A20, "
    "District A20, Tax1 A50, Tax2 A50, Tax3 A50, Auth1 A75, Auth2 A75, Restriction1 A75, "
    "Restriction2 A75, ReqAmt N, Etc A40, CKind1 A40, CKind2 A40, HKind1 A40, HKind2 A40, CAmt1 "
    "A40, CAmt2 A40, HAmt1 A40, HAmt2 A40, CArea1 A40, CArea2 A40, HArea1 A40, HArea2 A40, HEtc1 "
    "A75, HEtc2 A75, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 "
    "A18, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, "
    "Temp7 A70 "
    ;
// exch.DB
const char *const exchFields =
    "Recno N, Contdate D, Address1 A70, Desc1 M240, Address2 A70, Desc2 M240, Difference N "
    "\"###,###,###,##0\", Earnest N \"###,###,###,##0\", Mwpay1 N \"###,###,###,##0\", Mwpaydate1 "
    "D, Mwpay2 N \"###,###,###,##0\", Mwpaydate2 D, Surplus N \"###,###,###,##0\", Surpdate D, "
    "Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid "
    "A16, Purchname A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel "
    "A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, "
    "Brokername2 A18, ContName A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 "
    "A40, Temp5 A50, Temp6 A60, Tmep7 A70, Confirm A1, Single A1 "
    ;
// success.DB
const char *const successFields =
    "Recno N, Contdate D, Address A70, Dlvdate D, Effectdate D, Spccont M240, Saleaddr A70, "
    "Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel "
    "A17, Brokeraddr A70, Brokertel A17, Brokername A18, Area1 N, Area2 N, Sumarea N, Area3 N, "
    "Area4 N, Area5 N, ContName A1, Single A1, Confirm A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70, CArea1 A30, CArea2 A30, CArea3 "
    "A30, CArea4 A30, CArea5 A30, CArea6 A30 "
    ;
// consult.DB
const char *const consultFields =
    "Recno N, Contdate D, Address A70, Target A80, Request A80, Request1 A80, Earnest N, Mwpay1 "
    "N, Mwpaydate1 D, Surplus N, Surpdate D, Reqdate1 D, Reqdate2 D, Spccont M240, Saleaddr A70, "
    "Saleid A16, Salename A18, Saletel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, "
    "Brokertel A17, Brokername A18, ContName A1, Single A1, Buysell N, Memo2 M240, Temp A2, Temp1 "
    "A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70, Confirm A1, Request2 "
    "A80, PurchAddr A70, PurchId A16, PurchName A18, PurchTel A18, BrokerAddr2 A70, Brokerfirm2 "
    "A30, Permnum2 A17, BrokerTel2 A18, BrokerName2 A18 "
    ;
// Midiate
const char *const MidiateFields =
    "Recno N, ContDate D, ContName S, F006 A70, F009 A18, F008 A20, F007 A14, F001 S, FDate1 D, "
    "FDate2 D, F002 A20, F003 A20, F004 N \"###.##\", F005 N, F101 A20, F102 A18, F103 A14, F104 "
    "A70, F105 A70, F106 N, F107 N, F108 A10, F109 A20, F110 A20, F111 A70, F112 N, F113 N, F114 "
    "A20, F115 A20, F116 A20, F122 N \"###,###,###,###\", F123 A50, F124 A20, F125 A45, F126 A45, "
    "F127 A45, F128 A45, F129 A45, F130 A45, F131 A45, F134 A70, F159 N, F160 N, F201 S, F202 S, "
    "Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Memo2 M240, "
    "Temps1 S, Temps2 S, Tempn1 N, Tempn2 N, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, "
    "Temp5 A50, Temp6 A60, Temp7 A70, F119 A80, F120 A80, F121 A80, F132 A45, F133 A80, F117 A70, "
    "F118 A70, BuildArea A30, BuildPy A30, LandArea A30, LandPy A30, F135 A30, F136 A30, F137 "
    "A30, F138 A30, F139 A30, F140 A30, F141 A30, F142 A30, F143 A30, F144 A30, F145 A30, F146 "
    "A30, F147 A30, F148 A30, F149 A30, F150 A30, F151 A30, F152 A30, F153 A30, F154 A30, F155 "
    "A30, F156 A30, F157 A30, F158 A30 "
    ;

// The settings row. Widths are those its editors limit typing to. Taxtype and Postedrate are
// the office's standing for the brokerage fee ("일반과세자" / "간이과세자", and the rate it posts
// for what the law leaves to the broker, "0.9％"), kept here so every desk of an office agrees. The office's own particulars
// are wider than the office's old tables had them, so that today's registration numbers
// ("서울-강남-2026-00123"), road-name addresses, office names, telephones, home pages and mail
// addresses fit whole; a width is a declaration only (the column is TEXT), so stored rows keep.
const char *const infoFields =
    "Brokername A18, Permnum A40, Brokerfirm A60, Brokertel A40, Brokeraddr A120, Url A100, "
    "Email A80, Title A60, Logo L, LogoText A10, password A10, version A10, moneydisp A1, won A1, "
    "nconf L, arrival I, autobackup L, BkDate T, BkTime T, ffont A40, fcolor A20, bkfont A40, "
    "bkcolor A20, pcolor L, fontsize I, space I, contframe L, memoload L, msgdisp L, spctocon L, "
    "sheetpop L, autoprint L, contnum I, receiptnum I, confirmnum I, Check I, left I, right I, "
    "top I, bottom I, Taxtype A10, Postedrate A6";

// The work diary: one row a day, the day as "YYYY/MM/DD" text (which sorts in date order).
const char *const diaryFields = "Diarydate A10, week A6, Memo1 M240, Memo2 M240, Memo3 M240, Memo4 M240";

// The checklist row: the contract's key and date, then the fields F001 ... F314 of the checklist
// form. Codes are radio groups and check boxes, numbers numeric edits, all others text.
QString nconfFields()
{
    // Checklist fields kept as numbers ("N"); the loop below picks every other field's kind.
    const QList<int> numbers{35, 36, 125, 128, 201, 202, 205, 207, 211, 213, 215, 221, 223};
    // Codes ("S") outside the run F101 to F124, which the loop treats as codes by range.
    const QList<int> extraCodes{162, 203, 209, 219, 224, 225, 300, 301, 302};
    // Width of a text field by its number. The tests run in order, so the catch-all n >= 303 only
    // takes what the 305, 309 and 311 test missed: F305 gives 40, F312 gives 70, and a number no
    // test names, such as F131, gives 30.
    auto textWidth = [](int n) {
        if (n == 1 || n == 8) return 80;                 // locations
        if (n == 5) return 10;                           // year built
        if (n == 4 || n == 6 || n == 7 || n == 11) return 16;
        if (n >= 12 && n <= 32) return 80;               // registry and rights lines
        if (n == 33 || n == 34) return 30;
        if (n >= 37 && n <= 46) return 70;
        if (n == 126 || n == 127 || n == 129 || n == 130) return 60;
        if (n >= 226 && n <= 229) return 80;             // taxes, data requested
        if (n == 210 || n == 212 || n == 214 || n == 216 || n == 217) return 20;
        if (n == 247 || n == 251 || n == 255 || n == 256) return 18;  // names
        if (n == 248 || n == 252) return 70;             // addresses
        if (n == 249 || n == 253) return 16;             // registration numbers
        if (n == 250 || n == 254) return 17;             // telephones
        if (n == 305 || n == 309 || n == 311) return 40;
        if (n >= 303) return 70;
        return 30;                                       // remarks and short entries
    };
    // The numbers on the form: F001, F004 to F008, F011 to F046, F101 to F162, F201 to F256, F300
    // to F305 and F309 to F314, 172 in all; F002, F003, F009, F010 and the gaps between the runs
    // get no column.
    QList<int> numbersUsed{1};
    for (int n = 4; n <= 8; ++n) numbersUsed << n;
    for (int n = 11; n <= 46; ++n) numbersUsed << n;
    for (int n = 101; n <= 162; ++n) numbersUsed << n;
    for (int n = 201; n <= 256; ++n) numbersUsed << n;
    for (int n = 300; n <= 305; ++n) numbersUsed << n;
    for (int n = 309; n <= 314; ++n) numbersUsed << n;

    // The key and date come first, so the table has 175 fields: these three, then the 172 numbered
    // ones in ascending order.
    QStringList items{QStringLiteral("Recno N"), QStringLiteral("ContName A1"), QStringLiteral("Contdate D")};
    for (int n : numbersUsed) {
        // Zero-padded to three digits: 1 gives "F001", 35 gives "F035", 314 gives "F314".
        const QString name = QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0'));
        // A listed number is "N", F101 to F124 and the extra codes are "S", and every other is
        // text with its width: F125 is N, F110 and F162 are S, F126 is A60 and F247 is A18.
        if (numbers.contains(n))
            items << name + QStringLiteral(" N");
        else if ((n >= 101 && n <= 124) || extraCodes.contains(n))
            items << name + QStringLiteral(" S");
        else
            items << name + QStringLiteral(" A%1").arg(textWidth(n));
    }
    // Joined with ", " into the notation the other field lists use, so parseFields reads it like
    // them.
    return items.join(QStringLiteral(", "));
}

// Parses the field list and sets name, component and computed names; numbering, family code and
// orders are added by the callers below.
TableDef makeTable(const char *name, const char *component, const QString &fields,
                   const QStringList &computed = {})
{
    TableDef table;
    table.name = QString::fromLatin1(name);
    table.component = QString::fromLatin1(component);
    table.fields = Schema::parseFields(fields);
    table.computed = computed;
    return table;
}

// Returns the field's name as the table spells it. indexFields has not run yet (Schema::tables
// calls it after buildTables), so indexOf falls to its case-insensitive scan: asking consult for
// "Purchname" returns "PurchName". A name the table lacks fails the assertion.
QString fieldName(const TableDef &table, const char *name)
{
    const FieldDef *field = table.field(QString::fromLatin1(name));
    Q_ASSERT(field);
    return field->name;
}

// A kind table of a contract family: numbered, opened newest first, ordered also by the
// parties' names. `partyOrders` 0 for none, 1 for the first party only, 2 for both.
void makeFamily(TableDef &table, const char *code, const char *dateField, const char *partyField,
                int partyOrders)
{
    // "Count" goes in front of any computed names given to makeTable, so stand's become Count,
    // ReqGubun, GrGubun.
    table.numbered = true;
    table.familyCode = QString::fromLatin1(code);
    table.computed.prepend(QStringLiteral("Count"));
    const QString prefix = table.name + QLatin1Char('_');
    // idx1 orders by the date field with the second flag set, the flag the contract table sets on
    // its descending orders, so newest first; its index is named after the table, e.g.
    // "transfer_idx1".
    table.orders << OrderDef{QStringLiteral("idx1"), {{fieldName(table, dateField), true, true}}, prefix + QStringLiteral("idx1")};
    // partyOrders 1 adds idx2 on partyField; 2 also adds idx3 on Purchname, looked up through
    // fieldName so a table spelling it otherwise still resolves; 0 leaves idx1 alone.
    if (partyOrders >= 1)
        table.orders << OrderDef{QStringLiteral("idx2"), {{fieldName(table, partyField), false, true}}, prefix + QStringLiteral("idx2")};
    if (partyOrders >= 2)
        table.orders << OrderDef{QStringLiteral("idx3"), {{fieldName(table, "Purchname"), false, true}}, prefix + QStringLiteral("idx3")};
    table.defaultOrder = QStringLiteral("idx1");
}

// Marks a confirmation detail table and gives it one unnamed order on Recno then ContName, with
// the index "<table>_key", e.g. "confirm_key".
void makeConfirmation(TableDef &table)
{
    table.confirmationDetail = true;
    table.orders << OrderDef{QString(), {{QStringLiteral("Recno")}, {QStringLiteral("ContName")}},
                             table.name + QStringLiteral("_key")};
}

// Builds the tables in the order Schema::tables() lists them: info, contract, confirm, confirm2,
// Nconf, the eight families, stand, Midiate, confirmX and diary.
QList<TableDef> buildTables()
{
    QList<TableDef> tables;

    // The settings table gets no numbering, family code or orders.
    tables << makeTable("info", "TB_Info", QString::fromLatin1(infoFields));

    // The main contract table: twenty orders in pairs on ten fields, odd ascending, even
    // descending; newest contract date first by default.
    TableDef contract = makeTable("contract", "TB_Contract", QString::fromLatin1(contractFields), {QStringLiteral("Count")});
    contract.numbered = true;
    contract.familyCode = QStringLiteral("1");
    // Ten keys give idx1 to idx20: key k, counted from 1, gives idx(2k-1) ascending and idx(2k)
    // descending, both on one index; Salename, the fourth, gives idx7 and idx8 on "contract_idx7".
    const char *const contractKeys[] = {"Contdate", "Offerkind", "Contkind", "Salename", "Purchname",
                                        "Mwpaydate1", "Mwpaydate2", "Surpdate", "Dongnum", "Honum"};
    int number = 1;
    for (const char *key : contractKeys) {
        const QString index = QStringLiteral("contract_idx%1").arg(number);
        contract.orders << OrderDef{QStringLiteral("idx%1").arg(number), {{QString::fromLatin1(key), false, false}}, index};
        contract.orders << OrderDef{QStringLiteral("idx%1").arg(number + 1), {{QString::fromLatin1(key), true, false}}, index};
        number += 2;
    }
    // idx2 is Contdate descending, the newest contract first.
    contract.defaultOrder = QStringLiteral("idx2");
    tables << contract;

    for (auto [name, component, fields] : {std::tuple{"confirm", "TB_Confirm", confirmFields},
                                           std::tuple{"confirm2", "TB_Confirm2", confirm2Fields}}) {
        TableDef table = makeTable(name, component, QString::fromLatin1(fields));
        makeConfirmation(table);
        tables << table;
    }
    // Nconf's field list is generated by nconfFields rather than written out.
    TableDef nconf = makeTable("Nconf", "TB_NConf", nconfFields());
    makeConfirmation(nconf);
    tables << nconf;

    // Every family here asks for both party orders, on Salename and Purchname, with Contdate as
    // its date field.
    struct Family { const char *name, *component, *fields, *code; int partyOrders; };
    const Family families[] = {
        {"transfer", "TB_Transfer", transferFields, "2", 2},
        {"rightmv", "TB_RightMv", rightmvFields, "4", 2},
        {"store", "TB_Store", storeFields, "7", 2},
        {"land", "TB_Land", landFields, "9", 2},
        {"stlease", "TB_StLease", stleaseFields, "A", 2},
        {"exch", "TB_Exch", exchFields, "3", 2},
        {"success", "TB_Success", successFields, "5", 2},
        {"consult", "TB_Consult", consultFields, "6", 2},
    };
    for (const Family &f : families) {
        TableDef table = makeTable(f.name, f.component, QString::fromLatin1(f.fields));
        makeFamily(table, f.code, "Contdate", "Salename", f.partyOrders);
        tables << table;
    }

    // The standard contract and the brokerage mandates are numbered like the families but are
    // reached by no checklist code (a mandate's ContName is its kind, 1 general, 2 exclusive).
    TableDef stand = makeTable("stand", "TB_Stand", QString::fromLatin1(standFields),
                               {QStringLiteral("ReqGubun"), QStringLiteral("GrGubun")});
    // An empty family code: familyOf returns nothing for an empty ContName before it scans, so
    // stand and Midiate are never found by code.
    makeFamily(stand, "", "ContDate", "Salename", 1);
    tables << stand;
    TableDef midiate = makeTable("Midiate", "TB_Midiate", QString::fromLatin1(MidiateFields),
                                 {QStringLiteral("Midiate"), QStringLiteral("RightDiv")});
    // Midiate's party order is on F009, and its date field is spelled ContDate.
    makeFamily(midiate, "", "ContDate", "F009", 1);
    tables << midiate;

    TableDef confirmX = makeTable("confirmX", "TB_ConfirmX", QString::fromLatin1(confirmXFields));
    makeConfirmation(confirmX);
    tables << confirmX;

    // The diary has no component; it is keyed by its Diarydate text, with one unnamed order on it
    // and no index name.
    TableDef diary = makeTable("diary", "", QString::fromLatin1(diaryFields));
    diary.textKey = QStringLiteral("Diarydate");
    diary.orders << OrderDef{QString(), {{QStringLiteral("Diarydate")}}, QString()};
    tables << diary;
    return tables;
}

}  // namespace

// Maps each field's exact name to its position for indexOf's fast path; Schema::tables runs it
// once on the built list. If a name occurs twice, the later position replaces the earlier.
void TableDef::indexFields()
{
    exactIndex.clear();
    for (int i = 0; i < fields.size(); ++i)
        exactIndex.insert(fields[i].name, i);
}

// Returns a field's position: first through exactIndex, then by a case-insensitive scan that
// returns the first match, or -1 when none matches.
int TableDef::indexOf(const QString &name) const
{
    // A copy of a table whose fields were changed since may hold a stale place: it is checked.
    if (const auto known = exactIndex.constFind(name); known != exactIndex.cend() && *known < fields.size()
                                                       && fields[*known].name == name)
        return *known;
    // The scan also serves tables whose exactIndex was never filled, as during buildTables, and
    // names in another case: "contdate" finds "Contdate".
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A pointer into fields, valid while the table and its field list stay as they are; nullptr for an
// unknown name.
const FieldDef *TableDef::field(const QString &name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : &fields[i];
}

// Linear search of the orders by name, case ignored: "IDX2" finds idx2.
const OrderDef *TableDef::order(const QString &name) const
{
    for (const OrderDef &o : orders)
        if (o.name.compare(name, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

namespace Schema {

int version() { return 3; }  // the number of migrations (migrations.cpp)

// Built on the first call and kept for the program's life, so the returned reference and pointers
// into it (from table and familyOf) stay valid; C++ runs the initializer once even when threads
// call at the same time.
const QList<TableDef> &tables()
{
    static const QList<TableDef> all = [] {
        QList<TableDef> built = buildTables();
        // indexFields runs on the copies held in the final list, so the indexes belong to the
        // tables that callers see.
        for (TableDef &table : built)
            table.indexFields();
        return built;
    }();
    return all;
}

// Case-insensitive search on the bare name: "CONTRACT" finds contract, but "TB_Contract" must go
// through bareTableName first.
const TableDef *table(const QString &name)
{
    for (const TableDef &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Trims blanks, lowers the case, then drops one "tb_" prefix and one ".db" suffix: "
// TB_Contract.DB " gives "contract".
QString bareTableName(const QString &name)
{
    QString bare = name.trimmed().toLower();
    if (bare.startsWith(QLatin1String("tb_")))
        bare = bare.mid(3);
    if (bare.endsWith(QLatin1String(".db")))
        bare.chop(3);
    return bare;
}

// Exact, case-sensitive comparison with each familyCode, first match in list order: "A" finds
// stlease, but "a" finds nothing.
const TableDef *familyOf(const QString &contName)
{
    if (contName.isEmpty())
        return nullptr;
    for (const TableDef &t : tables())
        if (t.familyCode == contName)
            return &t;
    return nullptr;
}

// The width of an Alpha field only; 0 for an unknown table or field and for other kinds:
// contract's Address gives 70, its Memo2 (M240) gives 0.
int fieldWidth(const QString &tableName, const QString &fieldName)
{
    const TableDef *t = table(tableName);
    const FieldDef *f = t ? t->field(fieldName) : nullptr;
    return f && f->kind == FieldKind::Alpha ? f->width : 0;
}

// One item, "<name> <kind><width>" with an optional quoted display format after it.
static FieldDef parseField(QStringView text)
{
    FieldDef field;
    // The format is everything after the first quote, less its last character, the closing quote:
    // "Buysell N "###,###,###,###"" gives the format ###,###,###,### and leaves "Buysell N".
    const qsizetype quote = text.indexOf(u'"');
    if (quote >= 0) {
        field.format = text.sliced(quote + 1).chopped(1).toString();
        text = text.first(quote).trimmed();
    }
    // The name ends at the first blank; an item with no blank fails the assertion.
    const qsizetype blank = text.indexOf(u' ');
    Q_ASSERT(blank > 0);
    field.name = text.first(blank).toString();
    // The rest, such as "A70", is the kind letter followed by its width.
    const QStringView type = text.sliced(blank).trimmed();
    switch (type.front().unicode()) {
    case 'A': field.kind = FieldKind::Alpha; break;
    case 'N': field.kind = FieldKind::Number; break;
    case 'D': field.kind = FieldKind::Date; break;
    case 'S': field.kind = FieldKind::Short; break;
    case 'M': field.kind = FieldKind::Memo; break;
    case 'L': field.kind = FieldKind::Logical; break;
    case 'I': field.kind = FieldKind::Long; break;
    case 'T': field.kind = FieldKind::Timestamp; break;
    default: Q_ASSERT_X(false, "parseFields", "unknown field kind");
    }
    // The digits after the letter; a bare letter such as "N" gives 0, since toInt on empty text
    // returns 0.
    field.width = type.sliced(1).toInt();
    return field;
}

// Splits on commas outside double quotes, so the commas of a format such as "###,###" stay inside
// its item.
QList<FieldDef> parseFields(const QString &list)
{
    // Items are separated by commas outside quotes (display formats contain commas).
    QList<FieldDef> fields;
    const QStringView all(list);
    bool quoted = false;
    qsizetype start = 0;
    // The loop runs one past the end (at == size) so the last item, with no comma after it, is cut
    // too; trimmed empty items, such as one left by a trailing comma or blank, are skipped.
    for (qsizetype at = 0; at <= all.size(); ++at) {
        if (at < all.size()) {
            if (all[at] == u'"')
                quoted = !quoted;
            if (all[at] != u',' || quoted)
                continue;
        }
        const QStringView item = all.sliced(start, at - start).trimmed();
        if (!item.isEmpty())
            fields << parseField(item);
        start = at + 1;
    }
    return fields;
}

// Column type by kind: Number is REAL except a field named Recno in any case, which is INTEGER;
// Short, Logical and Long are INTEGER; Alpha, Date, Memo and Timestamp fall to TEXT, so a declared
// width is not part of the type.
QString sqlType(const FieldDef &field)
{
    switch (field.kind) {
    case FieldKind::Number:
        return field.name.compare(QStringLiteral("Recno"), Qt::CaseInsensitive) == 0
                   ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
    case FieldKind::Short:
    case FieldKind::Logical:
    case FieldKind::Long:
        return QStringLiteral("INTEGER");
    default:
        return QStringLiteral("TEXT");
    }
}

}  // namespace Schema
