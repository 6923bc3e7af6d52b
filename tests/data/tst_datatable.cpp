// The table layer and the data module's rules: numbering, post / cancel / delete, the checklist
// mark, the cascades, detail rows, filters, orders and the computed fields.
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "data/computedfields.h"
#include "data/datamodule.h"
#include "data/fieldvalues.h"
#include "data/sqltext.h"
#include "support/officefixture.h"

#include <QtTest>
#include <bit>

// A filter as one value of a data table.
struct RowFilterHolder
{
    // The filter this holder carries; wrapping it in a struct gives QTest one metatype to store in
    // a data column and hand back through QFETCH.
    RowFilter filter;
};
// Registers the holder with QVariant, which QTest::addColumn<RowFilterHolder> and QFETCH need in
// filterConditions.
Q_DECLARE_METATYPE(RowFilterHolder)

namespace {
// A data module on a fresh data folder.
struct Office : OfficeFixture
{
    // Initialised before the constructor body runs, so the ok() check below looks at a module that
    // has already been set up.
    TDM &dm = OfficeFixture::dm();
    Office()
    {
        // A fixture that could not be set up ends the whole run with qFatal, rather than letting
        // every test fail on its own for the same reason.
        if (!ok())
            qFatal("%s", qPrintable(error()));
    }
    // Runs one scalar query with bound values and returns it as an int; a NULL or non-numeric
    // answer reads as 0 through toInt().
    int count(const QString &sql, const QVariantList &values = {})
    {
        return dm.database().scalar(sql, values).toInt();
    }
};

// Appends and posts a row with these values; returns its Recno.
int addRow(DataTable &table, const QVariantMap &values)
{
    // Each failure ends the run with qFatal, so no test goes on with a half-built row. The values
    // are set in the QVariantMap's key order, which is sorted by field name, not the order the
    // caller wrote them in.
    if (!table.append())
        qFatal("append: %s", qPrintable(table.errorText()));
    for (auto it = values.begin(); it != values.end(); ++it)
        if (!table.setValue(it.key(), it.value()))
            qFatal("set %s: %s", qPrintable(it.key()), qPrintable(table.errorText()));
    if (!table.post())
        qFatal("post: %s", qPrintable(table.errorText()));
    // Read after post(), so this is the number the saved row keeps, including one that append()
    // assigned.
    return table.recno();
}

// Lists the Recno of each row in the table's current order and filter. Only the first 1000 rows
// are read, which is far more than any test here adds.
QList<int> recnos(DataTable &table)
{
    QList<int> out;
    // readRows takes an offset and a count; Record::recno() gives each row's number.
    for (const Record &row : table.readRows(0, 1000))
        out << row.recno();
    return out;
}
}  // namespace

class TestDataTable : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    void numbering_data()
    {
        QTest::addColumn<QString>("table");
        // One test row for each numbered table named here; each gets its own fresh office, so each
        // table starts out empty.
        for (const char *t : {"contract", "transfer", "consult", "exch", "rightmv", "success", "store",
                              "stand", "land", "stlease", "Midiate"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    // append() picks the next number and publishes it in Shared().CurrentRecno before anything is
    // stored, so the number can be checked while the row is still being entered.
    void numbering()
    {
        QFETCH(QString, table);
        Office office;
        DataTable rows(office.dm.database(), table);
        QVERIFY(rows.open());
        QVERIFY(rows.append());
        QCOMPARE(Shared().CurrentRecno, 1);  // an empty table starts at 1
        QVERIFY(rows.post());
        for (int expected = 2; expected <= 3; ++expected) {
            QVERIFY(rows.append());
            QCOMPARE(Shared().CurrentRecno, expected);
            QCOMPARE(rows.value("Recno").toInt(), expected);
            QVERIFY(rows.post());
        }
        // Deleting the top number frees it; a number in the middle is never reused.
        QVERIFY(rows.locate(3));
        // With rows 1, 2 and 3 stored, deleting 3 and then 1 leaves only row 2. The next number is
        // the highest left plus one: 2 + 1 = 3. So 3 comes back, while 1 lies below the top and is
        // not offered.
        QVERIFY(rows.remove());
        QVERIFY(rows.locate(1));
        QVERIFY(rows.remove());
        QVERIFY(rows.append());
        QCOMPARE(Shared().CurrentRecno, 3);
        // Cancelled so the table is not left in Insert state.
        rows.cancel();
    }

    // A new row with a value in every field, of every kind and some awkward ones: the row the
    // table shows after the save is the row as stored, value for value and type for type, as
    // another connection reads it; and what was typed is what is stored.
    void newRowAsShownIsTheRowAsStored_data()
    {
        QTest::addColumn<QString>("table");
        // Covers each table of the schema, so a newly added table is tested without this list
        // being edited.
        for (const TableDef &table : Schema::tables())
            if (table.name != QLatin1String("info"))  // the office's one settings row
                QTest::newRow(qPrintable(table.name)) << table.name;
    }
    void newRowAsShownIsTheRowAsStored()
    {
        QFETCH(QString, table);
        // The texts hold quotes, a backslash, placeholder-like sequences (?, $1, :name),
        // characters outside the Basic Multilingual Plane, leading and trailing spaces, an empty
        // string and control characters. Any quoting, binding or trimming step that changed one of
        // them would show up here.
        const QStringList texts{QStringLiteral("김철수 O'Brien \"인용\" \\ 끝"), QStringLiteral("  앞뒤 공백  "), QString(""),
                                QStringLiteral("물음표 ? 와 $1, :name"), QStringLiteral("😀 이모지 𝄞"),
                                QStringLiteral("줄\n바꿈\t탭")};
        // 0.1 + 0.2 is not exactly 0.3, 5e-324 is the smallest subnormal double, and -0.0 differs
        // from 0.0 only in its sign bit. All of them must survive storage to the last bit.
        const QList<double> numbers{0.1 + 0.2, -1234.5678e-7, 123456789.123456, 1e300, 5e-324, -0.0};
        // The bounds of a 16-bit signed whole number, plus zero.
        const QList<qint64> wholes{-32768, 32767, 0};
        // 9007199254740993 is 2^53 + 1, which no double can hold exactly, so any path through a
        // double would change it. -2147483649 lies just below the 32-bit range.
        const QList<qint64> longs{9007199254740993LL, -2147483649LL, 1};
        Office office;
        DataTable rows(office.dm.database(), table);
        QVERIFY2(rows.open(), qPrintable(rows.errorText()));
        QVERIFY(rows.append());
        QVariantMap typed;
        // Each value is picked by field index modulo the list size, so neighbouring fields of one
        // kind get different values.
        for (int i = 0; i < rows.def().fields.size(); ++i) {
            const FieldDef &field = rows.def().fields[i];
            QVariant value;
            // A numbered table's Recno is left to append(). An invalid QVariant marks it, and the
            // loop below skips it; other tables get Recno 1 set by hand.
            if (field.name == QLatin1String("Recno"))
                value = rows.def().numbered ? QVariant() : QVariant(1);
            else if (field.name == QLatin1String("ContName"))
                value = QStringLiteral("1");
            else if (field.kind == FieldKind::Alpha || field.kind == FieldKind::Memo)
                value = texts[i % texts.size()];
            else if (field.kind == FieldKind::Number)
                value = numbers[i % numbers.size()];
            else if (field.kind == FieldKind::Short)
                value = wholes[i % wholes.size()];
            else if (field.kind == FieldKind::Long)
                value = longs[i % longs.size()];
            else if (field.kind == FieldKind::Logical)
                value = i % 2 == 0;
            else if (field.kind == FieldKind::Date)
                value = i % 2 == 0 ? QDate(1999, 12, 31) : QDate(2024, 2, 29);
            else
                value = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58));
            if (!value.isValid())
                continue;
            // A refused value names its field in the failure message, so the failing field can be
            // seen at once.
            QVERIFY2(rows.setValue(field.name, value), qPrintable(field.name + QLatin1String(": ") + rows.errorText()));
            typed.insert(field.name, value);
        }
        QVERIFY2(rows.post(), qPrintable(rows.errorText()));
        // Taken right after the save: this is what the table shows for the new row.
        const Record shown = rows.record();

        // A second, separate connection reads the data, so the comparison is against what was
        // stored, not against this connection's buffer.
        Database other;
        QVERIFY(other.open(TestStore::location(office.dataFolder())));
        DataTable fresh(other, table);
        QVERIFY(fresh.open());
        const QList<Record> stored = fresh.readRows(0, 10);
        QCOMPARE(stored.size(), 1);
        // rowId ties the shown row to the stored one; the table holds exactly one row, so a
        // mismatch means a different row was read back.
        QCOMPARE(shown.rowId(), stored[0].rowId());
        for (int i = 0; i < rows.def().fields.size(); ++i) {
            const QString &name = rows.def().fields[i].name;
            const QVariant a = shown.storedValues().value(i), b = stored[0].storedValues().value(i);
            // Type and nullness must match field by field. A NULL shown as an empty value, or the
            // other way round, fails here.
            QVERIFY2(a.typeId() == b.typeId() && a.isNull() == b.isNull(), qPrintable(name));
            // For texts, QString keeps null and empty apart, and the empty string in the list must
            // stay empty, not become NULL.
            if (a.typeId() == QMetaType::QString)  // an empty text is no NULL
                QVERIFY2(a.toString().isNull() == b.toString().isNull(), qPrintable(name));
            // Doubles are compared by their bits, because == treats -0.0 and 0.0 as equal.
            if (a.typeId() == QMetaType::Double)
                QVERIFY2(std::bit_cast<quint64>(a.toDouble()) == std::bit_cast<quint64>(b.toDouble()), qPrintable(name));
            else
                QVERIFY2(a == b, qPrintable(QStringLiteral("%1: %2 / %3").arg(name, a.toString(), b.toString())));
            // For each field the test typed, the shown value must equal that value sent through
            // toStorage and then fromStorage. What was typed is what was stored, once the field's
            // own conversion is allowed for.
            if (typed.contains(name)) {
                const FieldDef &field = rows.def().fields[i];
                QString error;
                QVERIFY2(shown.value(name) == FieldValues::fromStorage(field, FieldValues::toStorage(field, typed[name], &error)),
                         qPrintable(name));
            }
        }
    }

    // A text with the character U+0000: the file keeps it whole; the server cannot store it,
    // and says so instead of cutting the text short, keeping the new row on the screen.
    void textWithNulIsKeptWholeOrRefused()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        // A text with a NUL character in the middle, between two other characters.
        const QString text = QStringLiteral("앞") + QChar(0) + QStringLiteral("뒤");
        QVERIFY(contract.append());
        QVERIFY(contract.setValue("Salename", text));
        // On the server the save fails and the error names U+0000. The row stays in Insert state
        // with the whole text in its buffer, and the count shows nothing reached the table.
        if (TestStore::onServer()) {
            QVERIFY(!contract.post());
            QVERIFY2(contract.errorText().contains(QStringLiteral("U+0000")), qPrintable(contract.errorText()));
            QCOMPARE(contract.state(), DataTable::Insert);
            QCOMPARE(contract.value("Salename").toString(), text);
            QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM contract")), 0);
            contract.cancel();
            return;
        }
        // On the file the row is saved, and after refresh() the text reads back whole, past the
        // NUL.
        QVERIFY2(contract.post(), qPrintable(contract.errorText()));
        QVERIFY(contract.refresh());
        QCOMPARE(contract.value("Salename").toString(), text);
    }

    void newRowLivesInMemoryUntilPosted()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        addRow(contract, {{"Salename", QStringLiteral("김철수")}});
        // append() writes nothing: while the new row is being entered, the table still counts only
        // the one saved row.
        QVERIFY(contract.append());
        QCOMPARE(contract.state(), DataTable::Insert);
        QVERIFY(contract.setValue("Salename", QStringLiteral("이영희")));
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM contract")), 1);
        contract.cancel();
        QCOMPARE(contract.state(), DataTable::Browse);
        QCOMPARE(contract.value("Salename").toString(), QStringLiteral("김철수"));  // back on the old row
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM contract")), 1);
        // A cancelled number is offered again.
        QVERIFY(contract.append());
        // Row 1 is stored and the cancelled row never was, so 1 + 1 = 2 is offered again.
        QCOMPARE(Shared().CurrentRecno, 2);
        contract.cancel();
    }

    void postIsOnDiskAndFlagged()
    {
        Office office;
        // Cleared first, so the check after the save shows that this post set the flag.
        Shared().DataChanged = false;
        DataTable &contract = *office.dm.TB_Contract;
        const QString longAddress = QStringLiteral("서울특별시 강남구 역삼동 123-45 행복아파트 101동 1001호 그리고 아주 긴 설명이 이어지는 주소");
        // Surpdate goes in as text with slashes. It is stored as 2001-05-31, as the other
        // connection sees below, and text() shows it again as 2001/05/31.
        const int recno = addRow(contract, {{"Address", longAddress},
                                            {"Buysell", 123456789.123456},
                                            {"Contdate", QDate(2001, 3, 9)},
                                            {"Surpdate", QStringLiteral("2001/05/31")},
                                            {"Hireterm", 24},
                                            {"ContName", QStringLiteral("1")}});
        QVERIFY(Shared().DataChanged);
        // Another connection sees it at once: nothing is cut to a width, nothing rounded.
        Database other;
        QVERIFY(other.open(TestStore::location(office.dataFolder())));
        QCOMPARE(other.scalar(QStringLiteral("SELECT Address FROM contract WHERE Recno = ?"), {recno}).toString(), longAddress);
        QCOMPARE(other.scalar(QStringLiteral("SELECT Buysell FROM contract WHERE Recno = ?"), {recno}).toDouble(), 123456789.123456);
        QCOMPARE(other.scalar(QStringLiteral("SELECT Surpdate FROM contract WHERE Recno = ?"), {recno}).toString(), QStringLiteral("2001-05-31"));
        QCOMPARE(contract.value("Contdate").toDate(), QDate(2001, 3, 9));
        QCOMPARE(contract.text("Surpdate"), QStringLiteral("2001/05/31"));
        // A date field that was never set shows as an empty text and a null QDate, not a
        // placeholder date.
        QCOMPARE(contract.text("Mwpaydate1"), QString());
        QVERIFY(contract.value("Mwpaydate1").toDate().isNull());
    }

    void editCancelAndBadValues()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        addRow(contract, {{"Salename", QStringLiteral("김철수")}, {"Buysell", 5000}});
        // setValue outside Edit or Insert state is refused and leaves an error text.
        QVERIFY(!contract.setValue("Salename", QStringLiteral("x")));  // not editing
        QVERIFY(!contract.errorText().isEmpty());
        QVERIFY(contract.edit());
        QVERIFY(contract.setValue("Salename", QStringLiteral("박민수")));
        contract.cancel();
        QCOMPARE(contract.value("Salename").toString(), QStringLiteral("김철수"));
        QVERIFY(contract.edit());
        // A non-numeric text for an amount is refused, and the error quotes what was typed.
        QVERIFY(!contract.setValue("Buysell", QStringLiteral("오천")));
        QVERIFY(contract.errorText().contains(QStringLiteral("오천")));
        // 30 February does not exist, so the date is refused rather than rolled over into March.
        QVERIFY(!contract.setValue("Contdate", QStringLiteral("2001/02/30")));
        // This value and the unknown field name below are refused as well. None of the refused
        // calls leaves a trace in the row that is saved.
        QVERIFY(!contract.setValue("Hireterm", 40000));
        QVERIFY(!contract.setValue("NoSuchField", 1));
        // An empty text for an amount clears it, so after the save Buysell is NULL and not 0.
        QVERIFY(contract.setValue("Buysell", QString()));  // an empty amount is no amount
        QVERIFY(contract.post());
        QVERIFY(contract.value("Buysell").isNull());
        QCOMPARE(contract.value("Salename").toString(), QStringLiteral("김철수"));
    }

    void movingPostsAModifiedEdit()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        addRow(contract, {{"Contdate", QDate(2001, 1, 1)}});
        addRow(contract, {{"Contdate", QDate(2002, 1, 1)}});
        // The default order puts the latest Contdate first: 2002 (row 2) comes before 2001 (row
        // 1).
        QVERIFY(contract.first());
        QCOMPARE(contract.recno(), 2);  // idx2: newest first
        QVERIFY(contract.edit());
        QVERIFY(contract.setValue("Memo2", QStringLiteral("잔금 확인")));
        // Moving away while an edit has a change saves that change first. Row 2's Memo2 is on
        // disk, and row 1 shows its own empty Memo2.
        QVERIFY(contract.next());
        QCOMPARE(contract.recno(), 1);
        QCOMPARE(contract.value("Memo2").toString(), QString());
        QCOMPARE(office.dm.database().scalar(QStringLiteral("SELECT Memo2 FROM contract WHERE Recno = 2")).toString(),
                 QStringLiteral("잔금 확인"));
    }

    void settingsPostRebuildsFooter()
    {
        Office office;
        DataTable &info = *office.dm.TB_Info;
        QVERIFY(info.edit());
        // The title and the address are typed with a trailing space each.
        QVERIFY(info.setValue("Title", QStringLiteral("친절한 중개 ")));
        QVERIFY(info.setValue("Url", QStringLiteral("www.example.kr ")));
        QVERIFY(info.setValue("Email", QStringLiteral("office@example.kr")));
        QVERIFY(info.setValue("won", QStringLiteral("3")));
        QVERIFY(info.post());
        // After the settings row is saved, the print footer is built again from the title, the web
        // address and the mail address.
        QCOMPARE(Shared().PrintFooter, QStringLiteral("친절한 중개 www.example.kr office@example.kr"));
        // MoneyText reads the office's amount settings from the row.
        QCOMPARE(MoneyText(1234567), MoneyText(1234567, QStringLiteral("1"), QStringLiteral("3")));
    }

    void checklistMarksItsOwnContract()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        // Two contracts, both of the ContName "1" family, numbered 1 and 2.
        addRow(contract, {{"ContName", "1"}, {"Temp", "N"}, {"Contdate", QDate(2001, 1, 1)}});
        addRow(contract, {{"ContName", "1"}, {"Temp", "N"}, {"Contdate", QDate(2002, 1, 1)}});
        DataTable &transfer = *office.dm.TB_Transfer;
        QVERIFY(transfer.open());
        // The transfer family numbers its own rows, so this transfer is also Recno 1, told apart
        // only by ContName "2".
        addRow(transfer, {{"ContName", "2"}, {"Temp", "N"}});  // Recno 1 as well
        // The contract list's cursor is on contract 2, an editor of contract 1 is open elsewhere.
        QVERIFY(contract.locate(2));
        // A second DataTable on the same database, holding an unsaved change to contract 1, like
        // an editor window open at the same time.
        DataTable editor(office.dm.database(), QStringLiteral("contract"));
        QVERIFY(editor.open());
        QVERIFY(editor.locate(1));
        QVERIFY(editor.edit());
        QVERIFY(editor.setValue("Salename", QStringLiteral("최지우")));

        // Nconf is the checklist table; its row points at a contract by the pair Recno and
        // ContName.
        DataTable checklist(office.dm.database(), QStringLiteral("Nconf"));
        QVERIFY(checklist.open());
        QVERIFY(checklist.append());
        QVERIFY(checklist.setValue("Recno", 1));
        QVERIFY(checklist.setValue("ContName", "1"));
        QVERIFY(checklist.setValue("F001", QStringLiteral("서울시 101동 202호")));
        // The save marks Temp = 'Y' on the row that matches both Recno and ContName. It goes by
        // that key, not by where the contract list's cursor is.
        QVERIFY(checklist.post());

        // Reads Temp straight from the database, past any table's buffer.
        auto temp = [&](const char *table, int recno) {
            return office.dm.database().scalar(QStringLiteral("SELECT Temp FROM %1 WHERE Recno = ?").arg(QLatin1String(table)), {recno}).toString();
        };
        QCOMPARE(temp("contract", 1), QStringLiteral("Y"));
        QCOMPARE(temp("contract", 2), QStringLiteral("N"));   // not the row under the cursor
        QCOMPARE(temp("transfer", 1), QStringLiteral("N"));   // same Recno, other family
        // The open editor sees the mark, and its own post does not undo it.
        QCOMPARE(editor.value("Temp").toString(), QStringLiteral("Y"));
        // The editor's own save writes its name change and keeps the 'Y' it did not set.
        QVERIFY(editor.post());
        QCOMPARE(temp("contract", 1), QStringLiteral("Y"));
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM contract WHERE Salename = ?"), {QStringLiteral("최지우")}), 1);

        // A transfer checklist marks the transfer row.
        QVERIFY(checklist.append());
        QVERIFY(checklist.setValue("Recno", 1));
        QVERIFY(checklist.setValue("ContName", "2"));
        QVERIFY(checklist.post());
        QCOMPARE(temp("transfer", 1), QStringLiteral("Y"));
        // A second checklist of the same contract is refused.
        QVERIFY(checklist.append());
        QVERIFY(checklist.setValue("Recno", 1));
        QVERIFY(checklist.setValue("ContName", "2"));
        QVERIFY(!checklist.post());
        QVERIFY(checklist.errorText().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive));
        QCOMPARE(checklist.state(), DataTable::Insert);  // still there to be corrected
        checklist.cancel();
    }

    void contractCascade_data()
    {
        QTest::addColumn<QString>("offerKind");
        QTest::addColumn<bool>("confirmKept");
        QTest::addColumn<bool>("confirm2Kept");
        // Offerkind decides which document table goes with a deleted contract. For an apartment,
        // confirm goes and confirm2 stays; for the other three kinds it is the other way round.
        QTest::newRow("아파트") << QStringLiteral("아파트") << false << true;
        QTest::newRow("입목") << QStringLiteral("입목") << true << false;
        QTest::newRow("공장재단") << QStringLiteral("공장재단") << true << false;
        QTest::newRow("광업재단") << QStringLiteral("광업재단") << true << false;
    }
    void contractCascade()
    {
        QFETCH(QString, offerKind);
        QFETCH(bool, confirmKept);
        QFETCH(bool, confirm2Kept);
        Office office;
        Database &db = office.dm.database();
        addRow(*office.dm.TB_Contract, {{"ContName", "1"}, {"Offerkind", offerKind}});
        addRow(*office.dm.TB_Contract, {{"ContName", "1"}, {"Offerkind", offerKind}});
        // Each document table gets three rows: the deleted contract's key (1, '1'), the other
        // contract's (2, '1'), and the transfer with the same number (1, '2'). Only the first may
        // disappear.
        for (const char *t : {"confirm", "confirm2", "Nconf", "confirmX"})
            for (const char *key : {"(1, '1')", "(2, '1')", "(1, '2')"})
                QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 (Recno, ContName) VALUES %2").arg(QLatin1String(t), QLatin1String(key))));
        QVERIFY(office.dm.TB_Contract->locate(1));
        // Deleting contract 1 runs the cascade, guided by Offerkind.
        QVERIFY(office.dm.TB_Contract->remove());
        auto has = [&](const char *t, int recno, const char *code) {
            return office.count(QStringLiteral("SELECT count(*) FROM %1 WHERE Recno = ? AND ContName = ?").arg(QLatin1String(t)),
                                {recno, QString::fromLatin1(code)}) == 1;
        };
        QCOMPARE(has("confirm", 1, "1"), confirmKept);
        QCOMPARE(has("confirm2", 1, "1"), confirm2Kept);
        // The checklist of the deleted contract goes whatever the Offerkind.
        QVERIFY(!has("Nconf", 1, "1"));
        QVERIFY(has("confirmX", 1, "1"));  // not a document of the contract table
        for (const char *t : {"confirm", "confirm2", "Nconf", "confirmX"}) {
            QVERIFY(has(t, 2, "1"));       // the other contract keeps its documents
            QVERIFY(has(t, 1, "2"));       // and so does the transfer with the same number
        }
        QCOMPARE(office.dm.TB_Contract->recno(), 2);  // the next row becomes current
    }

    void familyCascade_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("cascades");
        // Each family table, paired with the ContName code its rows carry; for each of them the
        // test expects the cascade.
        for (auto [t, c] : {std::pair{"transfer", "2"}, {"consult", "6"}, {"exch", "3"}, {"rightmv", "4"},
                             {"success", "5"}, {"store", "7"}, {"land", "9"}, {"stlease", "A"}})
            QTest::newRow(t) << QString::fromLatin1(t) << QString::fromLatin1(c) << true;
        // stand and Midiate carry a code here but expect no cascade: their deletes must leave the
        // documents alone.
        QTest::newRow("stand") << QStringLiteral("stand") << QStringLiteral("2") << false;
        QTest::newRow("Midiate") << QStringLiteral("Midiate") << QStringLiteral("2") << false;
    }
    void familyCascade()
    {
        QFETCH(QString, table);
        QFETCH(QString, code);
        QFETCH(bool, cascades);
        Office office;
        Database &db = office.dm.database();
        DataTable rows(db, table);
        QVERIFY(rows.open());
        // The table is empty, so this first row is Recno 1, the same number as the document rows
        // below.
        addRow(rows, {{"ContName", code}});
        // For each document table, one row with this table's code and one with the contract code
        // "1", both with Recno 1.
        for (const char *t : {"Nconf", "confirmX", "confirm"})
            for (const QString &c : {code, QStringLiteral("1")})
                QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 (Recno, ContName) VALUES (1, ?)").arg(QLatin1String(t)), {c}));
        QVERIFY(rows.remove());
        QVERIFY(rows.isEmpty());
        auto has = [&](const char *t, const QString &c) {
            return office.count(QStringLiteral("SELECT count(*) FROM %1 WHERE Recno = 1 AND ContName = ?").arg(QLatin1String(t)), {c}) == 1;
        };
        // Nconf and confirmX lose the family's row only where the family cascades. confirm,
        // checked next, keeps it in every case.
        QCOMPARE(has("Nconf", code), !cascades);
        QCOMPARE(has("confirmX", code), !cascades);
        QVERIFY(has("confirm", code));
        for (const char *t : {"Nconf", "confirmX", "confirm"})
            QVERIFY(has(t, QStringLiteral("1")));  // the contract with the same number keeps them
    }

    void failedDeleteKeepsTheDocuments()
    {
        Office office;
        Database &db = office.dm.database();
        addRow(*office.dm.TB_Contract, {{"ContName", "1"}, {"Offerkind", "아파트"}});
        QVERIFY(db.exec(QStringLiteral("INSERT INTO confirm (Recno, ContName) VALUES (1, '1')")));
        QVERIFY(db.exec(QStringLiteral("INSERT INTO Nconf (Recno, ContName) VALUES (1, '1')")));
        // The parent's delete fails after the cascade ran: all of it is undone.
        if (TestStore::onServer()) {
            // The server needs a plpgsql function for its trigger, while the file's trigger calls
            // RAISE(ABORT) directly. Either way, each delete on contract fails with the test's
            // message.
            QVERIFY(db.exec(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql "
                                           "AS $$BEGIN RAISE EXCEPTION 'locked by test'; END$$")));
            QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON contract FOR EACH ROW EXECUTE FUNCTION refuse()")));
        } else {
            QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON contract BEGIN SELECT RAISE(ABORT, 'locked by test'); END")));
        }
        // The delete fails, and the trigger's own message reaches the caller's error text.
        QVERIFY(!office.dm.TB_Contract->remove());
        QVERIFY(office.dm.TB_Contract->errorText().contains(QStringLiteral("locked by test")));
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM contract")), 1);
        // The document rows the cascade had deleted are back, so the cascade and the parent's
        // delete are undone together.
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM confirm")), 1);
        QCOMPARE(office.count(QStringLiteral("SELECT count(*) FROM Nconf")), 1);
    }

    void detailRowsFollowTheirContract()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        DataTable &confirm = *office.dm.TB_Confirm;
        addRow(contract, {{"ContName", "1"}, {"Contdate", QDate(2001, 1, 1)}});
        addRow(contract, {{"ContName", "1"}, {"Contdate", QDate(2002, 1, 1)}});
        // On contract 1, the confirm detail is filtered to key (1, '1'), which holds no row yet.
        QVERIFY(contract.locate(1));
        QVERIFY(confirm.isEmpty());
        // A new detail row takes the master's key.
        QVERIFY(confirm.append());
        QVERIFY(confirm.setValue("Address", QStringLiteral("첫째")));
        QVERIFY(confirm.post());
        QCOMPARE(confirm.value("Recno").toInt(), 1);
        QCOMPARE(confirm.value("ContName").toString(), QStringLiteral("1"));
        // Written past the table: (2, '1') belongs to contract 2, and (2, '2') to transfer 2,
        // which must never show under a contract.
        QVERIFY(office.dm.database().exec(QStringLiteral("INSERT INTO confirm (Recno, ContName, Address) VALUES (2, '1', '둘째'), (2, '2', '남의 것')")));
        QVERIFY(contract.locate(2));
        // One row and not two, so the link matches on ContName as well as Recno.
        QCOMPARE(confirm.rowCount(), 1);
        QCOMPARE(confirm.value("Address").toString(), QStringLiteral("둘째"));
        QVERIFY(contract.locate(1));
        QCOMPARE(confirm.value("Address").toString(), QStringLiteral("첫째"));
        // While the master is on a new row, no detail row shows.
        QVERIFY(contract.append());
        QVERIFY(confirm.isEmpty());
        contract.cancel();
        QCOMPARE(confirm.value("Address").toString(), QStringLiteral("첫째"));

        // A detail nobody watches reads its row only when asked; a watched one at every move.
        auto movesCost = [&] {
            const quint64 before = office.dm.database().statements().statementsRun();
            contract.locate(2);
            contract.locate(1);
            return office.dm.database().statements().statementsRun() - before;
        };
        // With no one connected to the detail, the moves cost no detail reads; the value() call
        // below reads the row when it is asked.
        const quint64 unwatched = movesCost();
        QCOMPARE(confirm.value("Address").toString(), QStringLiteral("첫째"));
        // Connecting to currentChanged makes the detail watched.
        QSignalSpy watching(&confirm, &DataTable::currentChanged);
        // From now on each move also reads the detail: 2 moves cost 2 more statements, and the
        // detail sends 2 signals.
        QCOMPARE(movesCost(), unwatched + 2);
        QCOMPARE(watching.count(), 2);
        QCOMPARE(confirm.value("Address").toString(), QStringLiteral("첫째"));
    }

    void addressFilter()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        addRow(contract, {{"Address", QStringLiteral("서울시 강남구 역삼동 1")}});
        addRow(contract, {{"Address", QStringLiteral("역삼아파트 2")}});
        addRow(contract, {{"Address", QStringLiteral("부산시 해운대구 100%")}});
        addRow(contract, {{"Address", QStringLiteral("대전시 유성구")}});
        // An empty search text turns the filter on but lets no row through, rather than letting
        // every row through.
        Shared().SharedText = QString();
        QVERIFY(office.dm.filterContractByAddress(true));
        QCOMPARE(contract.rowCount(), 0);  // an empty text passes no row
        QVERIFY(contract.isEmpty());
        // "역삼" is found anywhere in the address: in the middle for row 1, at the start for row 2.
        // Both rows are undated, so in the default order the tie puts the higher number first: {2,
        // 1}.
        Shared().SharedText = QStringLiteral("역삼");
        QVERIFY(office.dm.filterContractByAddress(true));
        QCOMPARE(contract.rowCount(), 2);
        QCOMPARE(recnos(contract), (QList<int>{2, 1}));
        // The percent sign is matched as itself, so only row 3 matches.
        Shared().SharedText = QStringLiteral("100%");  // a percent sign is only a character
        QVERIFY(office.dm.filterContractByAddress(true));
        QCOMPARE(recnos(contract), QList<int>{3});
        // Turning the filter off shows all four rows again.
        QVERIFY(office.dm.filterContractByAddress(false));
        QCOMPARE(contract.rowCount(), 4);
    }

    void filterConditions_data()
    {
        QTest::addColumn<RowFilterHolder>("filter");
        QTest::addColumn<QList<int>>("expected");
        // Expected Recnos come in the default order, latest Contdate first: row 3 (3 Jan) comes
        // before row 1 (1 Jan).
        QTest::newRow("prefix") << RowFilterHolder{{Condition::startsWith("Salename", QStringLiteral("김"))}} << QList<int>{3, 1};
        // Taken as LIKE wildcards, "_%" would match every non-empty name, which is all four rows.
        // Taken literally, it matches only "_%x".
        QTest::newRow("prefix is literal") << RowFilterHolder{{Condition::startsWith("Salename", QStringLiteral("_%"))}} << QList<int>{4};
        QTest::newRow("quote") << RowFilterHolder{{Condition::equal("Salename", QStringLiteral("O'Brien"))}} << QList<int>{2};
        // Conditions are combined with AND: of the two names starting with 김, only row 3 is 전세.
        QTest::newRow("kind and prefix") << RowFilterHolder{{Condition::equal("Contkind", QStringLiteral("전세")),
                                                             Condition::startsWith("Salename", QStringLiteral("김"))}} << QList<int>{3};
        // A row passes if any of the three dates lies in the range. Row 1's Mwpaydate1 (1 March)
        // and row 2's Surpdate (10 March) pass; row 3's 11 March does not.
        QTest::newRow("due dates") << RowFilterHolder{{Condition::between({"Mwpaydate1", "Mwpaydate2", "Surpdate"},
                                                                          QDate(2001, 3, 1), QDate(2001, 3, 10))}} << QList<int>{2, 1};
        // A range of one day includes that day: Surpdate 10 March passes.
        QTest::newRow("date bounds included") << RowFilterHolder{{Condition::between({"Surpdate"}, QDate(2001, 3, 10), QDate(2001, 3, 10))}} << QList<int>{2};
    }
    void filterConditions()
    {
        QFETCH(RowFilterHolder, filter);
        QFETCH(QList<int>, expected);
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        // These four rows serve every data row above. Their Contdates rise from 1 to 4 January,
        // which fixes the default order to 4, 3, 2, 1.
        addRow(contract, {{"Salename", QStringLiteral("김철수")}, {"Contkind", "매매"}, {"Mwpaydate1", QDate(2001, 3, 1)}, {"Contdate", QDate(2001, 1, 1)}});
        addRow(contract, {{"Salename", QStringLiteral("O'Brien")}, {"Contkind", "매매"}, {"Surpdate", QDate(2001, 3, 10)}, {"Contdate", QDate(2001, 1, 2)}});
        addRow(contract, {{"Salename", QStringLiteral("김영희")}, {"Contkind", "전세"}, {"Surpdate", QDate(2001, 3, 11)}, {"Contdate", QDate(2001, 1, 3)}});
        addRow(contract, {{"Salename", QStringLiteral("_%x")}, {"Contkind", "월세"}, {"Contdate", QDate(2001, 1, 4)}});
        QVERIFY2(contract.setFilter(filter.filter), qPrintable(contract.errorText()));
        QCOMPARE(recnos(contract), expected);
        QCOMPARE(contract.rowCount(), expected.size());
    }

    void prefixSearchKeepsCaseAndEdges_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("expected");
        // Both kinds of name index: the contract's compares bytes, a family's folds ASCII case.
        for (const char *table : {"contract", "transfer"}) {
            // Case counts in both tables: "K" finds only the names that start with a capital K.
            QTest::addRow("%s: case counts", table) << table << "K" << QStringList{"KZa", "K[", "Kim"};
            QTest::addRow("%s: lower case", table) << table << "k" << QStringList{"kim", "kz"};
            // 'Z' (U+005A) and '[' (U+005B) are neighbours in code order, so "K[" sorts right
            // after every "KZ…" name and must not be taken for one.
            QTest::addRow("%s: Z before [", table) << table << "KZ" << QStringList{"KZa"};
            QTest::addRow("%s: Korean", table) << table << "김" << QStringList{"김", "김철수"};
            // U+D7FF is the last code point before the surrogate range, and U+10FFFF, next, is the
            // last code point of all. No character follows them to close the search range.
            QTest::addRow("%s: last before surrogates", table) << table << "\uD7FF" << QStringList{"\uD7FF끝"};
            QTest::addRow("%s: last character", table) << table << QString::fromUcs4(U"\U0010FFFF")
                                                       << QStringList{QString::fromUcs4(U"\U0010FFFF"), QString::fromUcs4(U"\U0010FFFFa")};
            QTest::addRow("%s: no row", table) << table << "x" << QStringList{};
        }
    }
    void prefixSearchKeepsCaseAndEdges()
    {
        // The index range narrows the search; what it finds is still the exact prefix.
        QFETCH(QString, table);
        QFETCH(QString, prefix);
        QFETCH(QStringList, expected);
        Office office;
        DataTable t(office.dm.database(), table);
        // Opens the table on its name index: idx7 for the contract, idx2 for a family.
        QVERIFY2(t.open(QStringLiteral("idx%1").arg(table == QLatin1String("contract") ? 7 : 2)), qPrintable(t.errorText()));
        // The names are chosen as near misses for the prefixes above: other case, neighbouring
        // characters, and the highest code points.
        for (const QString &name : {QStringLiteral("Kim"), QStringLiteral("kim"), QStringLiteral("KZa"), QStringLiteral("K["),
                                    QStringLiteral("kz"), QStringLiteral("김철수"), QStringLiteral("김"), QStringLiteral("긷"),
                                    QString::fromUcs4(U"\uD7FF끝"), QString::fromUcs4(U"\U0010FFFF"),
                                    QString::fromUcs4(U"\U0010FFFFa")})
            addRow(t, {{"Salename", name}});
        QVERIFY2(t.setFilter({Condition::startsWith(QStringLiteral("Salename"), prefix)}), qPrintable(t.errorText()));
        QStringList found;
        for (const Record &row : t.readRows(0, 100))
            found << row.text(QStringLiteral("Salename"));
        // Both lists are sorted, so only which rows match counts here, not the index's order.
        found.sort();
        QStringList wanted = expected;
        wanted.sort();
        QCOMPARE(found, wanted);
        QCOMPARE(t.rowCount(), expected.size());
    }

    void ordersBreakTiesByRecno()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        addRow(contract, {{"Salename", "b"}, {"Contdate", QDate(2001, 5, 1)}});
        addRow(contract, {{"Salename", "a"}, {"Contdate", QDate(2001, 5, 1)}});
        addRow(contract, {{"Salename", "b"}});  // no contract date
        addRow(contract, {{"Salename", "B"}, {"Contdate", QDate(2002, 1, 1)}});
        addRow(contract, {{"Salename", "a"}, {"Contdate", QDate(2000, 1, 1)}});
        // Default order, idx2: the latest Contdate comes first (4 from 2002), then rows 2 and 1 of
        // the same day with the higher number first, then 5 from 2000, and last the undated row 3.
        QCOMPARE(recnos(contract), (QList<int>{4, 2, 1, 5, 3}));  // idx2: newest first, undated last
        QVERIFY(contract.setOrder("idx1"));
        // idx1 is the reverse by date with undated first: 3, then 5 from 2000. The tie of 1 and 2
        // is broken by the lower number first, and 4 comes last.
        QCOMPARE(recnos(contract), (QList<int>{3, 5, 1, 2, 4}));
        QVERIFY(contract.setOrder("idx7"));
        // By name in code order, capitals first: "B" (4), then "a" (2, 5), then "b" (1, 3). Ties
        // go by the lower number first.
        QCOMPARE(recnos(contract), (QList<int>{4, 2, 5, 1, 3}));  // case counts in the contract orders
        QVERIFY(contract.setOrder("idx8"));
        // idx8 is idx7 exactly reversed, ties included: b (3, 1), a (5, 2), B (4).
        QCOMPARE(recnos(contract), (QList<int>{3, 1, 5, 2, 4}));
        // An order by the name idx21 is refused.
        QVERIFY(!contract.setOrder("idx21"));

        // Stepping through the order visits the rows read in that order; Count is the place.
        DataTable &land = *office.dm.TB_Land;
        QVERIFY(land.open());
        addRow(land, {{"Salename", "b"}});
        addRow(land, {{"Salename", "A"}});
        addRow(land, {{"Salename", "a"}});
        addRow(land, {{"Salename", "B"}});
        // Case is ignored: A (2) and a (3) tie and go by number, then b (1) and B (4) likewise.
        QVERIFY(land.setOrder("idx2"));  // without case
        QCOMPARE(recnos(land), (QList<int>{2, 3, 1, 4}));
        QList<int> visited, counts;
        for (bool more = land.first(); more; more = land.next()) {
            visited << land.recno();
            // Count is the row's place in the current order, counted from 1.
            counts << land.value("Count").toInt();
        }
        QCOMPARE(visited, (QList<int>{2, 3, 1, 4}));
        QCOMPARE(counts, (QList<int>{1, 2, 3, 4}));
        QVERIFY(land.last());
        // last() is row 4, and prior() from there is row 1, the one before it in this order.
        QVERIFY(land.prior());
        QCOMPARE(land.recno(), 1);
        QVERIFY(contract.setOrder("idx2"));
        QVERIFY(contract.last());
        QCOMPARE(contract.recno(), 3);
        QVERIFY(contract.prior());
        QCOMPARE(contract.recno(), 5);
        // In the contract's idx2 order 4, 2, 1, 5, 3, row 5 is fourth, so Count shows "4".
        QCOMPARE(contract.value("Count").toString(), QStringLiteral("4"));
    }

    void computedFields_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ReqGubun blank") << "stand" << "ReqGubun" << QVariantMap{{"Gubun", " "}} << "";
        QTest::newRow("ReqGubun 1") << "stand" << "ReqGubun" << QVariantMap{{"Gubun", "1"}} << "권리이전";
        QTest::newRow("ReqGubun 3") << "stand" << "ReqGubun" << QVariantMap{{"Gubun", "3"}} << "권리이전";
        QTest::newRow("ReqGubun 4") << "stand" << "ReqGubun" << QVariantMap{{"Gubun", "4"}} << "권리취득";
        QTest::newRow("ReqGubun 9") << "stand" << "ReqGubun" << QVariantMap{{"Gubun", "9"}} << "권리취득";
        QTest::newRow("GrGubun 1") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "1"}} << "매각";
        QTest::newRow("GrGubun 2") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "2"}} << "임대";
        QTest::newRow("GrGubun 3") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "3"}} << "매입";
        QTest::newRow("GrGubun 4") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "4"}} << "임차";
        QTest::newRow("GrGubun 5") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "5"}} << "기타";
        QTest::newRow("GrGubun 6") << "stand" << "GrGubun" << QVariantMap{{"ReqDiv", "6"}} << "";
        QTest::newRow("GrGubun blank") << "stand" << "GrGubun" << QVariantMap{} << "";
        QTest::newRow("Midiate 1") << "Midiate" << "Midiate" << QVariantMap{{"ContName", 1}} << "일반";
        QTest::newRow("Midiate 2") << "Midiate" << "Midiate" << QVariantMap{{"ContName", 2}} << "전속";
        QTest::newRow("Midiate 3") << "Midiate" << "Midiate" << QVariantMap{{"ContName", 3}} << "";
        // A nonzero F201 decides RightDiv; with F201 at 0, F202 = 2 decides it. With F201 at 0 and
        // no F202, RightDiv is empty.
        QTest::newRow("RightDiv 201") << "Midiate" << "RightDiv" << QVariantMap{{"F201", 1}, {"F202", 1}} << "귄리이전";
        QTest::newRow("RightDiv 202") << "Midiate" << "RightDiv" << QVariantMap{{"F201", 0}, {"F202", 2}} << "권리취득";
        QTest::newRow("RightDiv none") << "Midiate" << "RightDiv" << QVariantMap{{"F201", 0}} << "";
    }
    // Each computed value is checked twice, in the current row's buffer and in a row from
    // readRows, so both paths must compute it the same way.
    void computedFields()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QVariantMap, row);
        QFETCH(QString, expected);
        Office office;
        DataTable rows(office.dm.database(), table);
        QVERIFY(rows.open());
        addRow(rows, row);
        QCOMPARE(rows.value(field).toString(), expected);
        QCOMPARE(rows.readRows(0, 1).value(0).value(field).toString(), expected);
    }

    void errorsReachTheCaller()
    {
        Office office;
        DataTable &contract = *office.dm.TB_Contract;
        // The table is dropped behind the data module's back, so open() meets a missing table.
        QVERIFY(office.dm.database().exec(QStringLiteral("DROP TABLE transfer")));
        QVERIFY(!office.dm.TB_Transfer->open());
        // The error names the table that failed.
        QVERIFY2(office.dm.TB_Transfer->errorText().contains(QStringLiteral("transfer")), qPrintable(office.dm.TB_Transfer->errorText()));
        // post() without an edit under way fails, and says why.
        QVERIFY(!contract.post());
        QVERIFY(!contract.errorText().isEmpty());
        // The contract table holds no row, so there is nothing to delete, and remove() reports
        // that too.
        QVERIFY(!contract.remove());  // empty table
        QVERIFY(!contract.errorText().isEmpty());
    }

    // A new row that the database takes without storing it (a rule of its own, a trigger, drops
    // it: on the server the insert answers no row id, on the file it changes no row) is a failed
    // save, its buffer kept, never a saved row numbered 0 or another row read back.
    void insertThatStoresNoRowIsAFailedSave_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("contract") << QStringLiteral("contract");  // numbered by its own insert on the server
        QTest::newRow("consult") << QStringLiteral("consult");
    }
    void insertThatStoresNoRowIsAFailedSave()
    {
        QFETCH(QString, table);
        Office office;
        Database &db = office.dm.database();
        DataTable rows(db, table);
        QVERIFY(rows.open());
        // One row saved first, so there is a row to return to and a known number to check against.
        const int kept = addRow(rows, {{QStringLiteral("ContName"), QStringLiteral("1")}});
        // Only rows with ContName '9' are dropped. The server's BEFORE trigger returns NULL, which
        // skips the row; the file's trigger calls RAISE(IGNORE). Neither reports an error, so the
        // table must notice on its own that no row was stored.
        const QStringList trigger =
            TestStore::onServer()
                ? QStringList{QStringLiteral("CREATE FUNCTION drop_row() RETURNS trigger LANGUAGE plpgsql AS "
                                             "$$ BEGIN RETURN NULL; END $$"),
                              QStringLiteral("CREATE TRIGGER drop_row BEFORE INSERT ON %1 FOR EACH ROW "
                                             "WHEN (NEW.\"ContName\" = '9') EXECUTE FUNCTION drop_row()").arg(table)}
                : QStringList{QStringLiteral("CREATE TRIGGER drop_row BEFORE INSERT ON %1 WHEN NEW.ContName = '9' "
                                             "BEGIN SELECT RAISE(IGNORE); END").arg(table)};
        for (const QString &sql : trigger)
            QVERIFY2(db.exec(sql), qPrintable(db.errorText()));

        QVERIFY(rows.append());
        QVERIFY(rows.setValue(QStringLiteral("ContName"), QStringLiteral("9")));
        // The save is reported as failed, with the NotStored failure and its message text.
        QVERIFY(!rows.post());
        QCOMPARE(rows.failure(), DataTable::Failure::NotStored);
        QVERIFY2(rows.failureText().startsWith(QStringLiteral("자료가 저장되지 않았습니다")), qPrintable(rows.failureText()));
        // The new row stays in Insert state with its value, and the table still shows only the
        // kept row.
        QCOMPARE(rows.state(), DataTable::Insert);
        QCOMPARE(rows.value(QStringLiteral("ContName")).toString(), QStringLiteral("9"));
        QCOMPARE(rows.rowCount(), 1);
        // append() had numbered the dropped row kept + 1; no stored row took that number.
        QCOMPARE(Shared().CurrentRecno, kept + 1);  // as append() numbered it; no row took it
        rows.cancel();
        // Cancelling goes back to the row that was saved before.
        QCOMPARE(rows.recno(), kept);
    }

    // What an open list asks before it reads again: a write by another connection moves the
    // table's change stamp, reading does not, and the own connection's writes move it too.
    // On the server the stamp is the table's own: a write to another table leaves it.
    void changeStampMovesWithWrites()
    {
        Office office;
        DataTable &mine = *office.dm.TB_Contract;
        // A second data module on the same office, opened with Creation::Never: it is another
        // connection, like another desk.
        TDM other;
        QVERIFY(other.open(TestStore::location(office.dataFolder()), Database::Creation::Never));
        const ChangeStamp start = mine.changeStamp();
        QVERIFY(start.isValid());
        // Reading through the other connection leaves the stamp where it was.
        other.TB_Contract->first();
        QCOMPARE(other.TB_Contract->rowCount(), 0);
        QCOMPARE(mine.changeStamp(), start);
        // A write by the other connection moves this table's stamp.
        addRow(*other.TB_Contract, {{QStringLiteral("ContName"), QStringLiteral("1")}});
        const ChangeStamp afterTheirs = mine.changeStamp();
        QVERIFY(afterTheirs.isValid() && !(afterTheirs == start));
        // A write by this connection moves the stamp as well.
        addRow(mine, {{QStringLiteral("ContName"), QStringLiteral("1")}});
        const ChangeStamp afterMine = mine.changeStamp();
        QVERIFY(!(afterMine == afterTheirs));
        // A write by the other connection to another table. Only on the server must it leave the
        // contract's stamp alone; on the file the stamp is not checked here.
        QVERIFY(other.TB_Info->edit() && other.TB_Info->setValue(QStringLiteral("Brokerfirm"), QStringLiteral("행복부동산")));
        QVERIFY(other.TB_Info->post());
        if (TestStore::onServer())
            QCOMPARE(mine.changeStamp(), afterMine);
    }

    // An office on the server made before the change counters gets them when a desk opens it.
    void serverOfficeFromBeforeTheCountersGetsThem()
    {
        if (!TestStore::onServer())
            QSKIP("the change counters are the server's (the data file has SQLite's data_version)");
        Office office;
        Database &db = office.dm.database();
        // Removes the change counters and the schema rows above version 1, so the office looks as
        // if it was made before the counters existed.
        QVERIFY(db.exec(QStringLiteral("DROP FUNCTION davivedo_count_change() CASCADE")));
        QVERIFY(db.exec(QStringLiteral("DROP TABLE davivedo_changes")));
        QVERIFY(db.exec(QStringLiteral("DELETE FROM davivedo_schema WHERE version > 1")));
        TDM later;
        // A data module opened later brings the schema up again: its version reads back as
        // Schema::version().
        QVERIFY2(later.open(TestStore::location(office.dataFolder()), Database::Creation::Never), qPrintable(later.errorText()));
        QCOMPARE(later.database().scalar(Sql::userVersion(SqlDialect::PostgreSQL)).toInt(), Schema::version());
        const ChangeStamp before = later.TB_Contract->changeStamp();
        QVERIFY(before.isValid());
        // One row saved by the first connection raises the later module's count of others' changes
        // by exactly one.
        addRow(*office.dm.TB_Contract, {{QStringLiteral("ContName"), QStringLiteral("1")}});
        QCOMPARE(later.TB_Contract->changeStamp().others, before.others + 1);
    }
};

QTEST_GUILESS_MAIN(TestDataTable)
#include "tst_datatable.moc"
