// The tables of a new data folder against the office's table definitions: every field under
// its name, kind and width in the given order, every order served by an index, the keys, the
// settings row of a first start, and the migrations.
#include "data/database.h"
#include "data/datamodule.h"
#include "data/migrations.h"
#include "data/schema.h"
#include "data/sqltext.h"
#include "support/officefixture.h"
#include "support/tempfolders.h"

#include <QSqlQuery>
#include <QtTest>

namespace {
// Maps the one-letter kind of a definition string to the column type the created table must
// report. N gives REAL, except that a field named Recno gives INTEGER. S gives INTEGER. Every
// other letter (A, D and M here) gives TEXT. So "Hireterm S" expects INTEGER, "Contdate D" expects
// TEXT and "Recno N" expects INTEGER.
QString typeOf(const QString &letter, const QString &name)
{
    if (letter == QLatin1String("N"))
        return name == QLatin1String("Recno") ? QStringLiteral("INTEGER") : QStringLiteral("REAL");
    if (letter == QLatin1String("S"))
        return QStringLiteral("INTEGER");
    return QStringLiteral("TEXT");
}

// Runs the statement with its bound values and collects one column of every result row as text. On
// failure it returns a single "error: ..." entry instead of an empty list. A comparison or a
// contains() check then fails and shows the database's message.
QStringList queryColumn(Database &db, const QString &sql, int column, const QVariantList &values = {})
{
    QSqlQuery q;
    // The caller's query object is handed to exec so that the rows can be stepped through here.
    if (!db.exec(sql, values, &q))
        return {QStringLiteral("error: ") + db.errorText()};
    QStringList out;
    while (q.next())
        out << q.value(column).toString();
    return out;
}
}  // namespace

// Each test opens its own database in a new temporary folder, so tables start empty. Plans, keys
// and defaults are checked against a fresh file.
class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    // Each row names a table and its definition as "Name KindWidth" items joined by ", ". A
    // numeric item may carry a quoted display mask. Items are listed in the order the columns must
    // appear, because the test compares the whole list in order.
    void fieldsAsDefined_data()
    {
        // The column names here must match the QFETCH names in fieldsAsDefined.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("fields");
        // The trailing space after the last item is removed by trimmed() when the string is split.
        QTest::newRow("contract") << QStringLiteral("contract") << QStringLiteral(
    "Recno N, Single A1, Confirm A1, Contkind A4, Contdate D, Offerkind A8, Address A70, Dongnum "
    "A6, Honum A4, Clcategory A16, Structure A16, Use A16, Hirepart A70, Buysell N, Financing N, "
    "Earnest N, Mwpay1 N, Mwpaydate1 D, Mwpay2 N, Mwpaydate2 D, Surplus N, Surpdate D, Rent N, "
    "Hireterm S, Payday A2, Dlvdate D, Expiration D, Spccont M240, Saleaddr A70, Saleid A16, "
    "Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, "
    "Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, "
    "Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Landarea N, Landpy N, "
    "Buildarea N, Buildpy N, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, "
    "Temp5 A50, Temp6 A60, Temp7 A70, ContName A1 ");
        QTest::newRow("confirm") << QStringLiteral("confirm") << QStringLiteral(
    "Recno N, ContName A1, Address A70, Salename A18, Purchname A18, Buildpy N, Buildarea N, "
    "Structure A16, Use A16, Direction A16, Buildtime A10, Landaddr A70, Clcategory A16, Landpy "
    "N, Landarea N, District A16, Zone A16, Brokername A18, Brokerfirm A28, Brokeraddr A70, "
    "Contdate D, Name A18, Memo M240, Gbuildaddr A70, Gbuildname A18, Gbuildid A14, Glandaddr "
    "A70, Glandname A18, Glandid A14, Usebasis A70, Usecontent A70, Tradebasis A70, Tradecontent "
    "A70, Taxcontent A70, Etc1 A70, Etc2 A70, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 "
    "A40, Temp5 A50, Memo2 M240 ");
        QTest::newRow("confirm2") << QStringLiteral("confirm2") << QStringLiteral(
    "Recno N, ContName A1, Contdate D, Address A70, Kind N, Brokername A18, Brokerfirm A28, "
    "Brokeraddr A70, Purchname A18, Gname A18, Gaddr A70, Memo1 M240, Memo2 M240, Prepare A70, "
    "Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 ");
        QTest::newRow("confirmX") << QStringLiteral("confirmX") << QStringLiteral(
    "Recno N, ContName A1, Address A70, Structure A16, Use A16, Direction A16, Buildtime A10, "
    "Landaddr A70, Clcategory A16, District A16, Zone A16, Brokername A18, Brokerfirm A28, "
    "Brokeraddr A70, Contdate D, Name A18, Memo M240, Gbuildaddr A70, Gbuildname A18, Gbuildid "
    "A14, Glandaddr A70, Glandname A18, Glandid A14, Usebasis A70, Usecontent A70, Tradebasis "
    "A70, Tradecontent A70, Taxcontent A70, Etc1 A70, Etc2 A70, Salename A18, Purchname A18, "
    "Buildpy N, Buildarea N, Landpy N, Landarea N, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, "
    "Temp3 A30, Temp4 A40, Temp5 A50 ");
        // The masks contain commas without a following space, so splitting on ", " leaves "Buysell
        // N \"###,###,###,###\"" as one item.
        QTest::newRow("transfer") << QStringLiteral("transfer") << QStringLiteral(
    "Recno N, Confirm A1, Single A1, Address A70, Dongnum A6, Honum A4, Pyung A12, Option A5, "
    "Area A12, Land A15, Buysell N \"###,###,###,###\", Pay N \"###,###,###,##0\", Earnest N "
    "\"###,###,###,##0\", Earnestdate D, Mwpay1 N \"###,###,###,##0\", Mwpay1date D, Nonpay N "
    "\"###,###,###,##0\", Total N \"###,###,###,##0\", Surplus N \"###,###,###,##0\", Surpdate D, "
    "Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid "
    "A16, Purchname A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel "
    "A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, "
    "Brokername2 A18, Contdate D, ContName A1, Memo1 M240, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 ");
        QTest::newRow("rightmv") << QStringLiteral("rightmv") << QStringLiteral(
    "Recno N, Contdate D, Address A70, Kind A16, Firmname A28, Applynum A17, Buysell N "
    "\"###,###,###,##0\", Earnest N \"###,###,###,##0\", Mwpay1 N \"###,###,###,##0\", Mwpaydate1 "
    "D, Surplus N \"###,###,###,##0\", Surpdate D, Deposit N \"###,###,###,##0\", Rent N "
    "\"###,###,###,##0\", Ownername A18, Ownertel A17, Rentdate D, Rentdate2 D, Spccont M240, "
    "Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname "
    "A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername "
    "A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Single "
    "A1, HireTerm N, ContName A1, Confirm A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 "
    "A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 ");
        QTest::newRow("store") << QStringLiteral("store") << QStringLiteral(
    "Recno N, OfferKind A10, Contdate D, Address A70, Firmname A28, Rent N \"###,###,###,##0\", "
    "Premium N \"###,###,###,##0\", Deposit N \"###,###,###,##0\", Buysell N \"###,###,###,##0\", "
    "Earnest N \"###,###,###,##0\", Mwpay1 N, Mwpaydate1 D, Surplus N \"###,###,###,##0\", "
    "Surpdate D, Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr "
    "A70, Purchid A16, Purchname A18, Purchtel A17, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 "
    "A27, Brokertel2 A17, Brokername2 A18, Single A1, Pyung N \"###,###,##0.##\", Area N "
    "\"###,###,##0.##\", FixtureList1 A74, FixtureList2 A74, HireTerm N, ContName A1, Confirm A1, "
    "Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 "
    "A70 ");
        QTest::newRow("land") << QStringLiteral("land") << QStringLiteral(
    "Recno N, ContName A1, Contdate D, Address A80, Saleid A16, Saleaddr A70, Salename A18, "
    "Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, Single A1, Confirm A1, "
    "LCategory A80, Area N, Pyung N, Buysell N, Financing N, Earnest N, Mwpay1 N, Mwpaydate1 D, "
    "Mwpay2 N, Mwpaydate2 D, Surplus N, Surpdate D, Dlvdate D, Spccont M240, Brokeraddr A70, "
    "Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 "
    "A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 ");
        QTest::newRow("stlease") << QStringLiteral("stlease") << QStringLiteral(
    "Recno N, ContName A1, Contdate D, Address A70, Saleaddr A70, Saleid A16, Salename A18, "
    "Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel A17, Expire D, Single A1, "
    "Confirm A1, Contkind A4, Dongnum A6, Honum A4, Offerkind A8, Clcategory A16, Landarea N, "
    "Landpy N, Structure A16, Use A16, Buildarea N, Buildpy N, FirmName A30, Category A30, "
    "Buysell N, Financing N, Earnest N, Mwpay1 N, Mwpaydate1 D, Mwpay2 N, Mwpaydate2 D, Surplus "
    "N, Surpdate D, Rent N, Hireterm S, Payday A2, Dlvdate D, Expiration D, Spccont M240, "
    "Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel A17, Brokername A18, Brokeraddr2 A70, "
    "Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, Brokername2 A18, Memo2 M240, Temp A2, Temp1 "
    "A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70 ");
        QTest::newRow("stand") << QStringLiteral("stand") << QStringLiteral(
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
    "Temp7 A70 ");
        QTest::newRow("exch") << QStringLiteral("exch") << QStringLiteral(
    "Recno N, Contdate D, Address1 A70, Desc1 M240, Address2 A70, Desc2 M240, Difference N "
    "\"###,###,###,##0\", Earnest N \"###,###,###,##0\", Mwpay1 N \"###,###,###,##0\", Mwpaydate1 "
    "D, Mwpay2 N \"###,###,###,##0\", Mwpaydate2 D, Surplus N \"###,###,###,##0\", Surpdate D, "
    "Spccont M240, Saleaddr A70, Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid "
    "A16, Purchname A18, Purchtel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, Brokertel "
    "A17, Brokername A18, Brokeraddr2 A70, Brokerfirm2 A28, Permnum2 A27, Brokertel2 A17, "
    "Brokername2 A18, ContName A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 A20, Temp3 A30, Temp4 "
    "A40, Temp5 A50, Temp6 A60, Tmep7 A70, Confirm A1, Single A1 ");
        QTest::newRow("success") << QStringLiteral("success") << QStringLiteral(
    "Recno N, Contdate D, Address A70, Dlvdate D, Effectdate D, Spccont M240, Saleaddr A70, "
    "Saleid A16, Salename A18, Saletel A17, Purchaddr A70, Purchid A16, Purchname A18, Purchtel "
    "A17, Brokeraddr A70, Brokertel A17, Brokername A18, Area1 N, Area2 N, Sumarea N, Area3 N, "
    "Area4 N, Area5 N, ContName A1, Single A1, Confirm A1, Memo2 M240, Temp A2, Temp1 A10, Temp2 "
    "A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70, CArea1 A30, CArea2 A30, CArea3 "
    "A30, CArea4 A30, CArea5 A30, CArea6 A30 ");
        QTest::newRow("consult") << QStringLiteral("consult") << QStringLiteral(
    "Recno N, Contdate D, Address A70, Target A80, Request A80, Request1 A80, Earnest N, Mwpay1 "
    "N, Mwpaydate1 D, Surplus N, Surpdate D, Reqdate1 D, Reqdate2 D, Spccont M240, Saleaddr A70, "
    "Saleid A16, Salename A18, Saletel A17, Brokeraddr A70, Brokerfirm A28, Permnum A17, "
    "Brokertel A17, Brokername A18, ContName A1, Single A1, Buysell N, Memo2 M240, Temp A2, Temp1 "
    "A10, Temp2 A20, Temp3 A30, Temp4 A40, Temp5 A50, Temp6 A60, Temp7 A70, Confirm A1, Request2 "
    "A80, PurchAddr A70, PurchId A16, PurchName A18, PurchTel A18, BrokerAddr2 A70, Brokerfirm2 "
    "A30, Permnum2 A17, BrokerTel2 A18, BrokerName2 A18 ");
        // In this table ContName is kind S, so its column is expected as INTEGER. In the other
        // tables it is "A1" and so TEXT.
        QTest::newRow("Midiate") << QStringLiteral("Midiate") << QStringLiteral(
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
    "A30, F156 A30, F157 A30, F158 A30 ");
    }
    // Builds the expected "name TYPE" list from the definition string and compares it, in order,
    // with the columns of the created table. Along the way it checks each field's width in Schema.
    // Only A kinds carry a width. "Address A70" expects 70, while "Spccont M240", "Contdate D" and
    // "Buysell N" all expect 0.
    void fieldsAsDefined()
    {
        QFETCH(QString, table);
        QFETCH(QString, fields);
        TempFolders folders;
        Database db;
        // Opening the folder creates the tables, so the column list read next is that of the file
        // just made.
        QVERIFY2(db.open(folders.base() + QStringLiteral("DATA")), qPrintable(db.errorText()));
        QSqlQuery q;
        QVERIFY(db.exec(Sql::tableColumns(table), {}, &q));
        QStringList actual;
        // The test reads column 1 as the name and column 2 as the declared type, giving entries
        // such as "Recno INTEGER".
        while (q.next())
            actual << q.value(1).toString() + QLatin1Char(' ') + q.value(2).toString();
        QStringList expected;
        // Splitting on comma-plus-space keeps the commas of a display mask inside their item.
        for (QString item : fields.split(QStringLiteral(", "))) {
            item = item.trimmed();
            // The mask is cut at the first quote, so "Pay N \"###,###,###,##0\"" becomes "Pay N".
            if (item.contains(QLatin1Char('"')))
                item = item.left(item.indexOf(QLatin1Char('"'))).trimmed();
            const QString name = item.section(QLatin1Char(' '), 0, 0);
            const QString kind = item.section(QLatin1Char(' '), 1, 1);
            // Only the first letter of the kind picks the type, so "A70" and "A1" both become
            // TEXT.
            expected << name + QLatin1Char(' ') + typeOf(kind.left(1), name);
            // The width of a text field is kept for the editors.
            const int width = kind.startsWith(QLatin1Char('A')) ? kind.mid(1).toInt() : 0;
            // This check fails on the first field whose width differs, before the column list
            // itself is compared.
            QCOMPARE(Schema::fieldWidth(table, name), width);
        }
        QCOMPARE(actual, expected);
    }

    // Nconf is checked loosely: only its first three columns in order, then the presence of each
    // wanted field. The info table is checked for presence only. The diary table must match its
    // column list exactly and in order.
    void checklistAndSettingsFields()
    {
        TempFolders folders;
        Database db;
        QVERIFY(db.open(folders.base() + QStringLiteral("DATA")));
        const QStringList nconf = queryColumn(db, Sql::tableColumns(QStringLiteral("Nconf")), 1);
        // Only these three columns have a fixed position. Every later Nconf column is checked by
        // name alone.
        QCOMPARE(nconf.mid(0, 3), (QStringList{"Recno", "ContName", "Contdate"}));
        // Every field the checklist binds, pastes or carries along is there, with its kind.
        QStringList wanted{"F001", "F006", "F007", "F008", "F011", "F247", "F250", "F251", "F252",
                           "F253", "F254", "F255", "F256", "F302", "F303", "F304", "F310", "F312",
                           "F313", "F314"};
        // Adds the names "F" plus the number padded to three digits, so 4 gives "F004" and 101
        // gives "F101". The bounds are inclusive.
        auto range = [&](int from, int to) {
            for (int n = from; n <= to; ++n)
                wanted << QStringLiteral("F%1").arg(n, 3, 10, QLatin1Char('0'));
        };
        // Some of these ranges repeat names from the explicit list, such as F247 and F302. Repeats
        // are harmless because each name is only tested with contains. Numbers in no range and not
        // listed, such as F009 or F047, are not checked.
        range(4, 5); range(12, 46); range(101, 162); range(201, 249); range(300, 305); range(309, 314);
        for (const QString &f : wanted)
            QVERIFY2(nconf.contains(f), qPrintable(f));
        const TableDef *def = Schema::table(QStringLiteral("Nconf"));
        // A field's kind is checked here against its definition, not against the column type.
        QCOMPARE(def->field(QStringLiteral("F035"))->kind, FieldKind::Number);
        QCOMPARE(def->field(QStringLiteral("F223"))->kind, FieldKind::Number);
        QCOMPARE(def->field(QStringLiteral("F109"))->kind, FieldKind::Short);
        QCOMPARE(def->field(QStringLiteral("F302"))->kind, FieldKind::Short);
        QCOMPARE(def->field(QStringLiteral("F305"))->kind, FieldKind::Alpha);
        // F248 only has to have some positive width. Its exact value is not fixed by this test.
        QVERIFY(Schema::fieldWidth(QStringLiteral("Nconf"), QStringLiteral("F248")) > 0);

        // Column 1 of each row is the column name, as in the Nconf check above.
        const QStringList info = queryColumn(db, Sql::tableColumns(QStringLiteral("info")), 1);
        for (const char *f : {"Brokername", "Permnum", "Brokerfirm", "Brokertel", "Brokeraddr", "Url", "Email",
                              "Title", "Logo", "LogoText", "password", "version", "moneydisp", "won", "nconf",
                              "arrival", "autobackup", "BkDate", "BkTime", "ffont", "fcolor", "bkfont",
                              "bkcolor", "pcolor", "fontsize", "space", "contframe", "memoload", "msgdisp",
                              "spctocon", "sheetpop", "autoprint", "contnum", "receiptnum", "confirmnum",
                              "Check", "left", "right", "top", "bottom"})
            QVERIFY2(info.contains(QString::fromLatin1(f)), f);
        // Unlike the other two tables, diary must have exactly these six columns in this order.
        QCOMPARE(queryColumn(db, Sql::tableColumns(QStringLiteral("diary")), 1),
                 (QStringList{"Diarydate", "week", "Memo1", "Memo2", "Memo3", "Memo4"}));
    }

    // Each row gives a table, an order name and the exact ORDER BY text Sql::orderBy must produce
    // for it. Recno always closes the clause in the same direction, so rows with equal keys still
    // have a fixed order.
    void ordersAsDefined_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("orderBy");
        const char *contractKeys[] = {"Contdate", "Offerkind", "Contkind", "Salename", "Purchname",
                                      "Mwpaydate1", "Mwpaydate2", "Surpdate", "Dongnum", "Honum"};
        // Each contract key yields an ascending and a descending order. Key i becomes idx(2i+1)
        // ascending and idx(2i+2) descending. So Salename, at i = 3, gives idx7 and idx8, and
        // Purchname, at i = 4, gives idx9 and idx10. Contract orders carry no COLLATE clause.
        for (int i = 0; i < 10; ++i) {
            const QString key = QString::fromLatin1(contractKeys[i]);
            QTest::addRow("contract idx%d", 2 * i + 1) << "contract" << QStringLiteral("idx%1").arg(2 * i + 1)
                << QStringLiteral("\"%1\" ASC, \"Recno\" ASC").arg(key);
            QTest::addRow("contract idx%d", 2 * i + 2) << "contract" << QStringLiteral("idx%1").arg(2 * i + 2)
                << QStringLiteral("\"%1\" DESC, \"Recno\" DESC").arg(key);
        }
        // These eight tables share three case-insensitive orders: date descending, seller
        // ascending and buyer ascending.
        for (const char *t : {"transfer", "rightmv", "store", "land", "stlease", "exch", "success", "consult"}) {
            // The consult table spells its buyer column PurchName, as in its field list, so its
            // idx3 names that spelling.
            const QString purch = QString::fromLatin1(t) == QLatin1String("consult") ? QStringLiteral("PurchName")
                                                                                    : QStringLiteral("Purchname");
            QTest::addRow("%s idx1", t) << t << "idx1" << "\"Contdate\" COLLATE NOCASE DESC, \"Recno\" DESC";
            QTest::addRow("%s idx2", t) << t << "idx2" << "\"Salename\" COLLATE NOCASE ASC, \"Recno\" ASC";
            QTest::addRow("%s idx3", t) << t << "idx3" << QStringLiteral("\"%1\" COLLATE NOCASE ASC, \"Recno\" ASC").arg(purch);
        }
        // The stand and Midiate tables spell the date ContDate, and Midiate sorts idx2 by F009
        // instead of a seller name.
        QTest::newRow("stand idx1") << "stand" << "idx1" << "\"ContDate\" COLLATE NOCASE DESC, \"Recno\" DESC";
        QTest::newRow("stand idx2") << "stand" << "idx2" << "\"Salename\" COLLATE NOCASE ASC, \"Recno\" ASC";
        QTest::newRow("Midiate idx1") << "Midiate" << "idx1" << "\"ContDate\" COLLATE NOCASE DESC, \"Recno\" DESC";
        QTest::newRow("Midiate idx2") << "Midiate" << "idx2" << "\"F009\" COLLATE NOCASE ASC, \"Recno\" ASC";
        // For the confirmation tables the row expects the empty order name to yield the key order:
        // Recno, then ContName, with rowid settling any tie.
        for (const char *t : {"confirm", "confirm2", "confirmX", "Nconf"})
            QTest::addRow("%s key", t) << t << "" << "\"Recno\" ASC, \"ContName\" ASC, rowid ASC";
    }
    // First checks the generated ORDER BY text. It then asks SQLite for the query plan of a select
    // in that order over an empty condition list. SQLite reports a TEMP B-TREE step when it must
    // sort the rows itself. So the plan must name an index and must not contain that step.
    void ordersAsDefined()
    {
        QFETCH(QString, table);
        QFETCH(QString, order);
        QFETCH(QString, orderBy);
        const TableDef *def = Schema::table(table);
        QVERIFY(def);
        const OrderDef *o = def->order(order);
        QVERIFY(o);
        QCOMPARE(Sql::orderBy(*def, o), orderBy);
        // The order is read from an index, never sorted afresh.
        TempFolders folders;
        Database db;
        QVERIFY(db.open(folders.base() + QStringLiteral("DATA")));
        const SqlStatement select = Sql::selectRows(*def, o, Sql::where(*def, {}), 50, 0);
        // Column 3 of each EXPLAIN QUERY PLAN row is its detail text. The rows are joined with '|'
        // so that one string holds the whole plan for the checks and for the failure message.
        const QString plan = queryColumn(db, QStringLiteral("EXPLAIN QUERY PLAN ") + select.text, 3, select.values).join(QLatin1Char('|'));
        QVERIFY2(plan.contains(QStringLiteral("INDEX")) && !plan.contains(QStringLiteral("TEMP B-TREE")), qPrintable(plan));
    }

    // Pairs a name field with the index expected to serve a prefix search on it. Contract indexes
    // follow the numbering of the ordersAsDefined data: Salename is idx7 and Purchname is idx9.
    // The transfer and land indexes are the case-insensitive idx2 and idx3.
    void prefixSearchReadsTheNameIndex_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("index");
        QTest::newRow("contract seller") << "contract" << "Salename" << "contract_idx7";
        QTest::newRow("contract buyer") << "contract" << "Purchname" << "contract_idx9";
        QTest::newRow("transfer seller, no case") << "transfer" << "Salename" << "transfer_idx2";
        QTest::newRow("land buyer, no case") << "land" << "Purchname" << "land_idx3";
    }
    void prefixSearchReadsTheNameIndex()
    {
        // A name prefix is searched as a range of the name's index, not by reading every row,
        // both for the count and for the rows in the name's own order.
        QFETCH(QString, table);
        // The table is empty, so the prefix below matters only as bound values. What is tested is
        // the shape of the plan.
        QFETCH(QString, field);
        QFETCH(QString, index);
        const TableDef *def = Schema::table(table);
        QVERIFY(def);
        TempFolders folders;
        Database db;
        QVERIFY(db.open(folders.base() + QStringLiteral("DATA")));
        // The prefix condition is turned into a where clause whose text and values are reused for
        // both the count and the select.
        const SqlStatement where = Sql::where(*def, {Condition::startsWith(field, QStringLiteral("김Z"))});
        const SqlStatement count = Sql::countRows(*def, where);
        QString plan = queryColumn(db, QStringLiteral("EXPLAIN QUERY PLAN ") + count.text, 3, count.values).join(QLatin1Char('|'));
        // SEARCH on the named index with a "<?" term means the prefix became a bounded range on
        // that index rather than a scan of every row.
        QVERIFY2(plan.contains(QStringLiteral("SEARCH")) && plan.contains(index) && plan.contains(QStringLiteral("<?")), qPrintable(plan));
        const OrderDef *byName = nullptr;
        // The first order whose index matches is kept. If two orders shared an index, the earlier
        // one in def->orders would be used.
        for (const OrderDef &o : def->orders)
            if (o.index == index && !byName)
                byName = &o;
        QVERIFY(byName);
        const SqlStatement select = Sql::selectRows(*def, byName, where, 50, 0);
        plan = queryColumn(db, QStringLiteral("EXPLAIN QUERY PLAN ") + select.text, 3, select.values).join(QLatin1Char('|'));
        // The rows must be read along the same index in the name's order, with no separate sort
        // step.
        QVERIFY2(plan.contains(QStringLiteral("SEARCH")) && plan.contains(index) && !plan.contains(QStringLiteral("TEMP B-TREE")),
                 qPrintable(plan));
    }

    // Each table opens in its default order. For contract that is idx2, Contdate descending by the
    // ordersAsDefined data. For the other tables it is idx1, which is also Contdate or ContDate
    // descending.
    void tablesOpenInTheirDefaultOrder()
    {
        QCOMPARE(Schema::table(QStringLiteral("contract"))->defaultOrder, QStringLiteral("idx2"));
        for (const char *t : {"transfer", "rightmv", "store", "land", "stlease", "exch", "success", "consult", "stand", "Midiate"})
            QCOMPARE(Schema::table(QString::fromLatin1(t))->defaultOrder, QStringLiteral("idx1"));
    }

    // In each confirmation table the pair (Recno, ContName) must be unique. The same Recno may
    // repeat with a different ContName, but inserting the pair (7, '1') a second time must fail.
    // The database's error text must say UNIQUE.
    void confirmationDetailsAreUnique()
    {
        TempFolders folders;
        Database db;
        QVERIFY(db.open(folders.base() + QStringLiteral("DATA")));
        for (const char *t : {"confirm", "confirm2", "confirmX", "Nconf"}) {
            const QString table = QString::fromLatin1(t);
            // Both rows are put into the same table, so the second insert checks that Recno alone
            // is not the key.
            QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 (Recno, ContName) VALUES (7, '1')").arg(table)));
            QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 (Recno, ContName) VALUES (7, '2')").arg(table)));
            // Repeating the first pair is refused, so the pair together forms the key.
            QVERIFY(!db.exec(QStringLiteral("INSERT INTO %1 (Recno, ContName) VALUES (7, '1')").arg(table)));
            QVERIFY2(db.errorText().contains(QStringLiteral("UNIQUE")), qPrintable(db.errorText()));
        }
    }

    void firstStartMakesFolderAndDefaults()
    {
        TempFolders folders;
        const QString data = folders.base() + QStringLiteral("DATA/");
        // The folder is checked absent first, so that its creation is proven to come from dm.open.
        QVERIFY(!QFile::exists(data));
        TDM dm;
        QVERIFY2(dm.open(data), qPrintable(dm.errorText()));
        QVERIFY(QFile::exists(data + QStringLiteral("davivedo.db")));
        DataTable &info = *dm.TB_Info;
        QCOMPARE(info.rowCount(), 1);
        // QString compares null and empty as equal, so these pass whether the column is NULL or
        // holds an empty string.
        for (const char *f : {"Brokername", "Permnum", "Brokerfirm", "Brokertel", "Brokeraddr", "password", "Url", "Email", "Title"})
            QCOMPARE(info.value(QString::fromLatin1(f)).toString(), QString());
        QCOMPARE(info.value("moneydisp").toString(), QStringLiteral("1"));
        QCOMPARE(info.value("won").toString(), QStringLiteral("1"));
        QCOMPARE(info.value("version").toString(), QStringLiteral("2.65"));
        for (const char *f : {"contnum", "confirmnum", "receiptnum"})
            QCOMPARE(info.value(QString::fromLatin1(f)).toInt(), 2);
        QCOMPARE(info.value("arrival").toInt(), 3);
        QCOMPARE(info.value("space").toInt(), 2);
        QCOMPARE(info.value("fontsize").toInt(), 1);
        QCOMPARE(info.value("Check").toInt(), 1);
        // These only need a value that QVariant reads as true. The test does not fix whether it is
        // stored as a number or as text.
        for (const char *f : {"autobackup", "msgdisp", "sheetpop", "contframe", "nconf"})
            QCOMPARE(info.value(QString::fromLatin1(f)).toBool(), true);
        for (const char *f : {"Logo", "pcolor", "memoload", "spctocon", "autoprint"})
            QCOMPARE(info.value(QString::fromLatin1(f)).toBool(), false);
        QCOMPARE(info.value("ffont").toString(), QStringLiteral("바탕체"));
        QCOMPARE(info.value("bkfont").toString(), QStringLiteral("바탕체"));
        QCOMPARE(info.value("fcolor").toString(), QStringLiteral("clBlack"));
        QCOMPARE(info.value("bkcolor").toString(), QStringLiteral("clBlack"));
        QCOMPARE(info.value("top").toInt(), 17);
        QCOMPARE(info.value("bottom").toInt(), 15);
        QCOMPARE(info.value("left").toInt(), 12);
        QCOMPARE(info.value("right").toInt(), 10);
        // A NULL or empty BkDate converts to a null date-time, so no backup date is set on a first
        // start.
        QVERIFY(info.value("BkDate").toDateTime().isNull());
        // The file is in write-ahead mode with full synchronisation.
        QCOMPARE(dm.database().scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(dm.database().scalar(QStringLiteral("PRAGMA synchronous")).toInt(), 2);
        // SQLite waits up to 5000 milliseconds for a lock held by another connection before a
        // statement fails.
        QCOMPARE(dm.database().scalar(QStringLiteral("PRAGMA busy_timeout")).toInt(), 5000);
    }

    // Each braced block opens and closes its own Database on the same file, so every open is a
    // fresh start. The blocks run in order: create, reopen, forced rerun of the migrations, then a
    // file stamped with a newer version.
    void migrationsRunOnce()
    {
        TempFolders folders;
        const QString data = folders.base() + QStringLiteral("DATA/");
        {
            Database db;
            QVERIFY(db.open(data));
            // After the first open the file's user_version equals the current schema version.
            QCOMPARE(db.scalar(Sql::userVersion()).toInt(), Schema::version());
            // The office's own value is written so that the later opens can show it was not
            // replaced by defaults.
            QVERIFY(db.exec(QStringLiteral("UPDATE info SET Brokerfirm = ?"), {QStringLiteral("행복부동산")}));
        }
        {
            // A second start changes nothing: still one settings row, the office's own.
            Database db;
            QVERIFY(db.open(data));
            QCOMPARE(db.scalar(Sql::countAll(QStringLiteral("info"))).toInt(), 1);
            QCOMPARE(db.scalar(QStringLiteral("SELECT Brokerfirm FROM info")).toString(), QStringLiteral("행복부동산"));
            // Migration 1 over existing tables (as when another program made one first) is harmless.
            QVERIFY(db.exec(Sql::setUserVersion(0)));
        }
        {
            Database db;
            QVERIFY2(db.open(data), qPrintable(db.errorText()));
            // The rerun must succeed and restore the version without adding a second settings row
            // or overwriting Brokerfirm.
            QCOMPARE(db.scalar(Sql::userVersion()).toInt(), Schema::version());
            QCOMPARE(db.scalar(Sql::countAll(QStringLiteral("info"))).toInt(), 1);
            QCOMPARE(db.scalar(QStringLiteral("SELECT Brokerfirm FROM info")).toString(), QStringLiteral("행복부동산"));
            // One above the current version stands for a file from a newer program.
            QVERIFY(db.exec(Sql::setUserVersion(Schema::version() + 1)));
        }
        // A file from a newer program is refused, not written into.
        Database db;
        // Open must fail, and its error text must contain "newer".
        QVERIFY(!db.open(data));
        QVERIFY2(db.errorText().contains(QStringLiteral("newer")), qPrintable(db.errorText()));
    }

    // An office made before the fee settings were the office's gets their two fields in its
    // settings row, empty, with its own particulars kept: on the data file and on the server.
    void olderOfficeGetsTheFeeSettings_data()
    {
        // The same check runs on a local data file and on a server database.
        QTest::addColumn<bool>("server");
        QTest::newRow("data file") << false;
        QTest::newRow("office server") << true;
    }
    void olderOfficeGetsTheFeeSettings()
    {
        QFETCH(bool, server);
        // The server row runs only past SKIP_WITHOUT_CLUSTER.
        if (server)
            SKIP_WITHOUT_CLUSTER();
        TempFolders folders;
        const DataLocation location =
            server ? TestStore::newServerDatabase() : DataLocation::file(folders.base() + QStringLiteral("DATA/"));
        // PostgreSQL folds unquoted identifiers to lower case, so mixed-case names such as
        // Brokerfirm are quoted there. SQLite takes them as written.
        const auto column = [](Database &db, const char *field) {
            return db.dialect() == SqlDialect::PostgreSQL ? QStringLiteral("\"%1\"").arg(QLatin1String(field))
                                                          : QString::fromLatin1(field);
        };
        // Both helpers build their statements through column, so the same field names work on
        // either dialect.
        const auto set = [&](Database &db, const char *field, const QString &value) {
            return db.exec(QStringLiteral("UPDATE info SET %1 = ?").arg(column(db, field)), {value});
        };
        const auto read = [&](Database &db, const char *field) {
            return db.scalar(QStringLiteral("SELECT %1 FROM info").arg(column(db, field)));
        };
        {
            Database db;
            QVERIFY2(db.open(location), qPrintable(db.errorText()));
            QVERIFY(set(db, "Brokerfirm", QStringLiteral("행복부동산")));
            // As the office was before: no such fields, schema 2.
            for (const char *field : {"Taxtype", "Postedrate"})
                QVERIFY2(db.exec(QStringLiteral("ALTER TABLE info DROP COLUMN %1").arg(column(db, field))),
                         qPrintable(db.errorText()));
            // The file keeps its version in user_version. On the server, rows of the schema table
            // above 2 are deleted to roll the version back.
            QVERIFY(db.exec(server ? QStringLiteral("DELETE FROM davivedo_schema WHERE version > 2")
                                   : Sql::setUserVersion(2)));
        }
        Database db;
        QVERIFY2(db.open(location), qPrintable(db.errorText()));
        // Reopening must run the migrations from 2 up to the current version.
        QCOMPARE(db.scalar(Sql::userVersion(db.dialect())).toInt(), Schema::version());
        QCOMPARE(read(db, "Brokerfirm").toString(), QStringLiteral("행복부동산"));
        // The re-added column is empty, and the office's own Brokerfirm survives the migration.
        QVERIFY(read(db, "Taxtype").isNull());
        // The re-added column stores the text given and reads it back unchanged.
        QVERIFY(set(db, "Postedrate", QStringLiteral("0.9\uFF05")));
        QCOMPARE(read(db, "Postedrate").toString(), QStringLiteral("0.9\uFF05"));
    }

    // Deleting every info row stands for a lost settings row. dm.open must make one row again, and
    // its version value must be "2.65".
    void lostSettingsRowIsMadeAgain()
    {
        TempFolders folders;
        const QString data = folders.base() + QStringLiteral("DATA/");
        {
            Database db;
            QVERIFY(db.open(data));
            QVERIFY(db.exec(QStringLiteral("DELETE FROM info")));
        }
        TDM dm;
        QVERIFY2(dm.open(data), qPrintable(dm.errorText()));
        QCOMPARE(dm.TB_Info->rowCount(), 1);
        QCOMPARE(dm.TB_Info->value("version").toString(), QStringLiteral("2.65"));
    }

    void unreadableFolderIsAnError()
    {
        TempFolders folders;
        // A plain file is created where the path below expects a folder, so "file/DATA" cannot be
        // created.
        QFile blocker(folders.base() + QStringLiteral("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TDM dm;
        // Open must fail and must leave a non-empty error text.
        QVERIFY(!dm.open(folders.base() + QStringLiteral("file/DATA")));
        QVERIFY(!dm.errorText().isEmpty());
    }
};

// Runs the tests without a GUI application object. The moc include that follows is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
