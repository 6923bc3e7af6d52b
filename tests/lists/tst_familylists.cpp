// The lists of the pre-sale right sales (TTransferList), the right transfers (TRightMoveList)
// and the store sales (TStoreListScr): their print chains as scripted tables, "중개형식" for New,
// the editors rows open, "이동" / "원위치" on idx1 to idx3, the windows, and the honest answer
// when an editor is not part of the program yet.
#include "app/commands.h"
#include "app/programforms.h"
#include "editors/contractkinds.h"
#include "editors/opencontracteditor.h"
#include "lists/listcontroller.h"
#include "lists/listwindow.h"
#include "lists/orderpositions.h"
#include "listfixture.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTableView>

namespace {
// Expected log lines are built from these helpers: blanks(3) gives three spaces, and ask() puts
// the "ask reredi|" caption, n blanks and then the question text together, exactly as the log
// records them.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString ask(int n, const QString &text) { return QStringLiteral("ask reredi|") + blanks(n) + text; }
// The receipt question has its own caption before the bar, so it is written out here instead of
// going through ask().
const QString ReceiptQuestion = QStringLiteral("ask 영수증발행|") + blanks(14) + QStringLiteral("영수증을 작성하겠습니까.???");
// These three questions recur across many chain rows, so they are built once and shared.
const QString ConfirmI = ask(12, QStringLiteral("확인설명서(I)를 출력하겠습니까.???"));
const QString Statement = ask(8, QStringLiteral("거래사실확인서를 출력하겠습니까.???"));
const QString Transfer = ask(8, QStringLiteral("분양권매매계약서를 출력하겠습니까.???"));

// Searches only the three family descriptions this test covers. An id outside them stops the run
// with qFatal instead of returning a reference to nothing.
const ListDescription &listNamed(const QString &id)
{
    for (const ListDescription *d : {&TransferListDescription(), &RightMoveListDescription(), &StoreListDescription()})
        if (d->id == id)
            return *d;
    qFatal("no list %s", qPrintable(id));
}

// The family's table of the office, open as the list opens it.
DataTable &familyTable(Office &office, const ListDescription &list)
{
    DataTable &table = *office.dm.table(list.table);
    // The table is opened only when it is not already open, and then in the list's origin order. A
    // failed open stops the run and reports the table's own error text.
    if (!table.isOpen() && !table.open(list.originOrder))
        qFatal("%s: %s", qPrintable(list.table), qPrintable(table.errorText()));
    return table;
}

// values is taken by copy, so the caller's map is never changed. ContName is always overwritten
// with the family code, even when the caller supplies one. Confirm and Temp become "N" only when
// they are missing, so a chain row's "Y" is kept.
int addFamilyRow(DataTable &table, const ListDescription &list, QVariantMap values)
{
    values.insert(QStringLiteral("ContName"), list.familyCode);
    for (const char *field : {"Confirm", "Temp"})
        if (!values.contains(QString::fromLatin1(field)))
            values.insert(QString::fromLatin1(field), QStringLiteral("N"));
    return addRow(table, values);
}
}  // namespace

class TestFamilyLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    // Each row gives the stored row, the info switches and the answers that LoggingUi hands out in
    // order. The expected column is the whole log. For example, "statement declined, receipt
    // asked" answers yes to the contract, which prints with contnum 2 copies, then declines the
    // statement and the receipt.
    void chain_data()
    {
        // Row: list, Single, Confirm, Temp. Switches "nconf autoprint sheetpop" as letters n a s.
        // contnum 2, confirmnum 3, receiptnum 4.
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expected");
        const QStringList transfer{"TTransferList", "S", "N", "N"};

        QTest::newRow("transfer declined") << transfer << "" << QStringList{"no"} << QStringList{Transfer};
        QTest::newRow("statement declined, receipt asked")
            << transfer << "" << QStringList{"yes", "no", "no"}
            << QStringList{Transfer, "print TTransferPrtScr #1 x2", Statement, ReceiptQuestion};
        QTest::newRow("statement printed, receipt opened")
            << transfer << "" << QStringList{"yes", "yes", "yes"}
            << QStringList{Transfer, "print TTransferPrtScr #1 x2", Statement, "print TTradePrtScr #1 x2", ReceiptQuestion,
                           "open TTReceiptScr #1"};
        // With sheetpop ("s") a copies prompt comes before each print. The answer "3" prints three
        // copies. Cancelling the statement's copies prints nothing for it, but the receipt
        // question is still asked.
        QTest::newRow("statement's copies cancelled prints nothing more")
            << transfer << "s" << QStringList{"yes", "3", "yes", "cancel", "no"}
            << QStringList{Transfer, "copies 2 -> 3", "print TTransferPrtScr #1 x3", Statement, "copies 3 -> cancel",
                           ReceiptQuestion};
        // Cancelling the contract's copies ends the chain at once, so the log stops before the
        // statement question.
        QTest::newRow("contract's copies cancelled: no statement question")
            << transfer << "s" << QStringList{"yes", "cancel"} << QStringList{Transfer, "copies 2 -> cancel"};
        // Single "D" switches to the joint prompt, with its own padding, and to the second print
        // form.
        QTest::newRow("joint transfer")
            << QStringList{"TTransferList", "D", "N", "N"} << "" << QStringList{"yes", "no", "no"}
            << QStringList{ask(4, QStringLiteral("분양권매매계약서[공동]를 출력하겠습니까.???")), "print TTransferPrtScr2 #1 x2",
                           Statement, ReceiptQuestion};
        // Confirm "Y" adds the confirmation question after the statement. Its copies prompt starts
        // at confirmnum 3, while the contract's prompt starts at contnum 2.
        QTest::newRow("confirmation document printed")
            << QStringList{"TTransferList", "S", "Y", "N"} << "s" << QStringList{"yes", "2", "no", "yes", "3", "no"}
            << QStringList{Transfer, "copies 2 -> 2", "print TTransferPrtScr #1 x2", Statement, ConfirmI, "copies 3 -> 3",
                           "print TConfirmXPrtScr #1 x3", ReceiptQuestion};
        // Declining the confirmation ends the chain, so no receipt question follows.
        QTest::newRow("confirmation declined ends the chain")
            << QStringList{"TTransferList", "S", "Y", "N"} << "" << QStringList{"yes", "no", "no"}
            << QStringList{Transfer, "print TTransferPrtScr #1 x2", Statement, ConfirmI};
        // Temp "Y" with nconf prints the three checklist pages at confirmnum 3 copies each. The
        // progress hook is installed but adds no lines, and the right-transfer family asks no
        // statement question.
        QTest::newRow("checklist pages without a progress panel")
            << QStringList{"TRightMoveList", "S", "N", "Y"} << "n" << QStringList{"yes", "yes", "no"}
            << QStringList{ask(5, QStringLiteral("부동산권리양도계약서를 출력하겠습니까.???")), "print TRightmvPrtScr #1 x2",
                           ConfirmI, "print TNConfPrtScr1 #1 x3", "print TNConfPrtScr2 #1 x3", "print TNConfPrtScr3 #1 x3",
                           ReceiptQuestion};
        // With autoprint the checklist question is not asked. Only two answers are consumed: the
        // contract and the receipt. The yes to the receipt opens the family's receipt form.
        QTest::newRow("checklist by autoprint")
            << QStringList{"TRightMoveList", "S", "N", "Y"} << "na" << QStringList{"yes", "yes"}
            << QStringList{ask(5, QStringLiteral("부동산권리양도계약서를 출력하겠습니까.???")), "print TRightmvPrtScr #1 x2",
                           "print TNConfPrtScr1 #1 x3", "print TNConfPrtScr2 #1 x3", "print TNConfPrtScr3 #1 x3",
                           ReceiptQuestion, "open TRReceiptScr #1"};
        // The store family asks neither the statement nor the confirmation question. The chain
        // goes from the contract print directly to the receipt.
        QTest::newRow("store: nothing written, straight to the receipt")
            << QStringList{"TStoreListScr", "S", "N", "N"} << "" << QStringList{"yes", "yes"}
            << QStringList{ask(4, QStringLiteral("점포매매(권리양도)계약서를 출력하겠습니까.???")), "print TStorePrtScr1 #1 x2",
                           ReceiptQuestion, "open TSReceiptScr #1"};
        QTest::newRow("joint store")
            << QStringList{"TStoreListScr", "D", "N", "N"} << "" << QStringList{"yes", "no"}
            << QStringList{ask(1, QStringLiteral("점포매매(권리양도)계약서[공동]를 출력하겠습니까.???")),
                           "print TStorePrtScr2 #1 x2", ReceiptQuestion};
    }
    void chain()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, switches);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expected);
        const ListDescription &list = listNamed(row[0]);
        Office office;
        // Each switch letter turns on one info flag. The copy counts are fixed, so the "xN" in
        // every expected line can be traced to contnum, confirmnum, a copies answer or receiptnum.
        office.setInfo({{QStringLiteral("nconf"), switches.contains(QLatin1Char('n'))},
                        {QStringLiteral("autoprint"), switches.contains(QLatin1Char('a'))},
                        {QStringLiteral("sheetpop"), switches.contains(QLatin1Char('s'))},
                        {QStringLiteral("contnum"), 2}, {QStringLiteral("confirmnum"), 3}, {QStringLiteral("receiptnum"), 4}});
        // CoverPrint is turned on, yet no expected log contains a cover print. That shows these
        // families ignore the flag.
        Shared().CoverPrint = 1;  // never for these families
        DataTable &table = familyTable(office, list);
        addFamilyRow(table, list, {{QStringLiteral("Single"), row[1]}, {QStringLiteral("Confirm"), row[2]},
                                   {QStringLiteral("Temp"), row[3]}});
        QStringList log;
        RecordingSink sink(&log);
        // LoggingUi answers every question from the answers list and logs it. It has to be
        // installed before printClicked so the chain's questions reach it.
        LoggingUi ui(&log, answers);
        ui.install();
        ListController controller(list, table, office.info(), sink);
        // Any progress text would show up in the log. Because the whole log is compared, rows
        // without progress lines prove no panel was shown.
        controller.progress = [&](const QString &text) { log << QStringLiteral("progress ") + text; };
        controller.create();
        // create() puts the family code into the first shared text before any printing happens.
        QCOMPARE(Shared().SharedTexts.value(0), list.familyCode);
        controller.printClicked();
        QCOMPARE(log, expected);
    }

    // "중개형식" picks the single or the joint editor of a new row and hands the choice on in
    // ChosenSingle; a family with one editor opens it.
    void newByBrokerage_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("single");
        // Item 0 is single brokerage and item 1 is joint. The right-transfer family has no items,
        // so ChosenSingle stays empty and its only editor opens.
        QTest::newRow("transfer single") << "TTransferList" << 0 << "TTransferScr" << "S";
        QTest::newRow("transfer joint") << "TTransferList" << 1 << "TTransferScr2" << "D";
        QTest::newRow("store single") << "TStoreListScr" << 0 << "TStoreScr1" << "S";
        QTest::newRow("store joint") << "TStoreListScr" << 1 << "TStoreScr2" << "D";
        QTest::newRow("right transfer") << "TRightMoveList" << 0 << "TRightMoveScr" << "";
    }
    void newByBrokerage()
    {
        QFETCH(QString, list);
        QFETCH(int, item);
        QFETCH(QString, editor);
        QFETCH(QString, single);
        const ListDescription &d = listNamed(list);
        // Only the right-transfer list has no brokerage choices, which is why its row passes item
        // 0 anyway.
        QCOMPARE(d.brokerageItems.isEmpty(), list == QLatin1String("TRightMoveList"));
        Office office;
        QStringList log;
        RecordingSink sink(&log);
        ListController controller(d, familyTable(office, d), office.info(), sink);
        controller.create();
        // The brokerage choice has to be set before newClicked, because New reads it to pick the
        // editor.
        controller.setBrokerage(item);
        controller.newClicked();
        QCOMPARE(log, QStringList{QStringLiteral("open %1 #1").arg(editor)});
        QCOMPARE(Shared().ChosenSingle, single);
        // New always clears EditExisting, so the editor starts a fresh row.
        QVERIFY(!Shared().EditExisting);
        // The new row's identity, as the family writes it on its first save.
        const ContractFamily *family = FamilyOfTable(d.table);
        QVERIFY(family);
        QCOMPARE(family->routeOfNewRow().editor, editor);
    }

    // "수 정" opens the joint editor for any Single but "S"; nothing while the list is empty.
    void modifyOpensTheRowsEditor()
    {
        Office office;
        const ListDescription &d = TransferListDescription();
        DataTable &table = familyTable(office, d);
        QStringList log;
        RecordingSink sink(&log);
        {
            // This controller lives only inside the block, so it is gone before rows are added. On
            // an empty list only New is enabled, and Modify logs nothing.
            ListController empty(d, table, office.info(), sink);
            empty.create();
            QVERIFY(!empty.isEnabled(QStringLiteral("ModCont")));
            QVERIFY(!empty.isEnabled(QStringLiteral("PrintCont")));
            QVERIFY(!empty.isEnabled(QStringLiteral("Receipt")));
            QVERIFY(empty.isEnabled(QStringLiteral("NewCont")));
            empty.modifyClicked();
            QVERIFY(log.isEmpty());
        }
        // The two rows have different contract dates, so the idx1 order fixes which one first()
        // lands on. The expected log shows the "S" row first. " X " is not "S", so that row opens
        // the joint editor.
        addFamilyRow(table, d, {{QStringLiteral("Single"), QStringLiteral("S")}, {QStringLiteral("Contdate"), QDate(2001, 3, 9)}});
        addFamilyRow(table, d, {{QStringLiteral("Single"), QStringLiteral(" X ")}, {QStringLiteral("Contdate"), QDate(2001, 3, 8)}});
        ListController controller(d, table, office.info(), sink);
        controller.create();
        controller.first();
        // Once a row is current, every row command and every move button is enabled.
        for (const char *name : {"ModCont", "DelCont", "PrintCont", "Receipt", "Confirm", "UrgentMemo", "FindMove", "First",
                                 "Prior", "Next", "Last"})
            QVERIFY2(controller.isEnabled(QString::fromLatin1(name)), name);
        controller.modifyClicked();
        controller.next();
        controller.modifyClicked();
        QCOMPARE(log, (QStringList{"open TTransferScr #1", "open TTransferScr2 #2"}));
        // Modify sets EditExisting, the opposite of New.
        QVERIFY(Shared().EditExisting);
    }

    // "이동" looks the text up in idx1 (contract date), idx2 (seller) or idx3 (buyer);
    // "원위치" goes back to contract-date order and the row the last "이동" started from.
    void goToAndBack()
    {
        Office office;
        const ListDescription &d = StoreListDescription();
        // The go-to item index picks the index one above it: item 1 is idx2 and item 2 is idx3.
        QCOMPARE(d.goToItems.size(), 3);
        DataTable &table = familyTable(office, d);
        addFamilyRow(table, d, {{QStringLiteral("Salename"), QStringLiteral("가매도")}, {QStringLiteral("Purchname"), QStringLiteral("하매수")},
                                {QStringLiteral("Contdate"), QDate(2001, 3, 9)}});
        addFamilyRow(table, d, {{QStringLiteral("Salename"), QStringLiteral("나매도")}, {QStringLiteral("Purchname"), QStringLiteral("다매수")},
                                {QStringLiteral("Contdate"), QDate(2001, 5, 1)}});
        QStringList log;
        RecordingSink sink(&log);
        ListController controller(d, table, office.info(), sink);
        controller.create();
        QCOMPARE(table.order(), QStringLiteral("idx1"));
        controller.goTo(2, QStringLiteral("하매수"));
        QCOMPARE(table.order(), QStringLiteral("idx3"));
        QCOMPARE(table.value(QStringLiteral("Purchname")).toString(), QStringLiteral("하매수"));
        QVERIFY(controller.isEnabled(QStringLiteral("OrgPos")));
        // start is recorded after the first "이동", because "원위치" returns to the row the last "이동"
        // started from, not to the row before the first one.
        const int start = table.recno();
        controller.goTo(1, QStringLiteral("나매도"));
        QCOMPARE(table.order(), QStringLiteral("idx2"));
        QCOMPARE(table.value(QStringLiteral("Salename")).toString(), QStringLiteral("나매도"));
        controller.backToOrigin();
        QCOMPARE(table.order(), QStringLiteral("idx1"));
        QCOMPARE(table.recno(), start);
        // After "원위치" there is no origin left to return to, so OrgPos turns off.
        QVERIFY(!controller.isEnabled(QStringLiteral("OrgPos")));
    }

    // The names' orders compare without case as NOCASE does (ASCII letters only; É and
    // full-width Ａ keep theirs), empty names first, ties by Recno: the grid's pages (read on
    // from a row's key) and the current row's place agree with that order on either store.
    void namesOrderWithoutCase()
    {
        const ListDescription &d = TransferListDescription();
        Office office;
        DataTable &table = familyTable(office, d);
        // The twelve names cover ASCII case variants, accented and full-width letters, Hangul, a
        // null name and the near neighbours "lea" and "LEB".
        const QStringList names{QStringLiteral("Lee"), QStringLiteral("lee"), QStringLiteral("LEE"), QStringLiteral("Émile"),
                                QStringLiteral("ÉMILE"), QStringLiteral("émile"), QStringLiteral("ＬＥＥ"), QStringLiteral("ｌｅｅ"),
                                QStringLiteral("김철수"), QString(), QStringLiteral("lea"), QStringLiteral("LEB")};
        const int rows = 240;
        Database &db = office.dm.database();
        QVERIFY(db.begin());
        for (int i = 1; i <= rows; ++i) {
            // 5 and 12 share no factor, so every run of twelve i hits each name once, and the 240
            // rows hold 20 of each. For example, i=1 gives index 5 ("émile") and i=2 gives index
            // 10 ("lea").
            const QString name = names[(i * 5) % names.size()];
            // Rows are inserted straight into the store in one transaction with explicit Recno =
            // i, so ties can be predicted. A null name is stored as SQL NULL, not as an empty
            // string.
            QVERIFY(db.exec(QStringLiteral("INSERT INTO transfer (Recno, ContName, Single, Contdate, Salename) VALUES (?, ?, 'S', ?, ?)"),
                            {i, d.familyCode, QDate(2024, 1, 1).addDays(i % 7).toString(Qt::ISODate),
                             name.isNull() ? QVariant() : QVariant(name)}));
        }
        QVERIFY(db.commit());
        // The order as the data file's NOCASE gives it.
        QList<QPair<QString, int>> byName;
        for (int i = 1; i <= rows; ++i)
            byName << qMakePair(names[(i * 5) % names.size()], i);
        // Only the bytes 'A' to 'Z' are lowered. UTF-8 bytes of other letters lie outside that
        // range and stay as they are, so "É" and "Ａ" keep their case.
        auto folded = [](const QString &name) {
            QByteArray bytes = name.toUtf8();
            for (char &c : bytes)
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            return bytes;
        };
        // Null names sort first, then the folded bytes, then Recno. For example, "Lee", "lee" and
        // "LEE" fold to the same bytes and fall into Recno order, while "lea" comes before "LEB"
        // ("leb"), which comes before "lee".
        std::stable_sort(byName.begin(), byName.end(), [&](const auto &a, const auto &b) {
            if (a.first.isNull() != b.first.isNull())
                return a.first.isNull();
            const int c = folded(a.first).compare(folded(b.first));
            return c != 0 ? c < 0 : a.second < b.second;
        });
        QList<int> expected;
        for (const auto &row : std::as_const(byName))
            expected << row.second;

        QStringList log;
        RecordingSink sink(&log);
        ListController controller(d, table, office.info(), sink);
        // Twenty screen rows over 240 records means the grid has to page many times in both
        // directions.
        controller.model().setScreenRows(20);
        controller.create();
        // The search for "Lee" starts from the middle record, not from either end of the table.
        QVERIFY(table.locate(rows / 2));
        controller.goTo(1, QStringLiteral("Lee"));  // the seller's order, idx2
        QCOMPARE(table.order(), QStringLiteral("idx2"));
        QCOMPARE(table.text(QStringLiteral("Salename")), QStringLiteral("Lee"));
        QCOMPARE(controller.currentRow(), int(expected.indexOf(table.recno())));
        // The pages after the current one, then those before it, each read from a neighbour's key.
        QList<int> shown(rows);
        // Rows from the current one onward are read first, then those before it going backward.
        // Each page is therefore fetched from a neighbouring row's key in both directions.
        for (int r = controller.currentRow(); r < rows; ++r)
            shown[r] = controller.model().recordAt(r).recno();
        for (int r = controller.currentRow() - 1; r >= 0; --r)
            shown[r] = controller.model().recordAt(r).recno();
        QCOMPARE(shown, expected);
        // Every row's place, counted in the order's index.
        for (int r = 0; r < rows; r += 7) {
            controller.rowChosen(r);
            QCOMPARE(table.recno(), expected[r]);
            OrderPositions positions(table);
            QCOMPARE(positions.positionOf(table.record()), r);
        }
    }

    // The windows: caption, grid titles, "중개형식" where the family has joint contracts, and
    // the main window's commands that open them.
    // Amounts show through their field's display mask, as the forms show them.
    void amountsShowWithTheirMask()
    {
        const ListDescription &d = TransferListDescription();
        Office office;
        DataTable &table = familyTable(office, d);
        // 1234567 tests separators across more than one group, giving "1,234,567".
        addFamilyRow(table, d, {{QStringLiteral("Buysell"), 30000}, {QStringLiteral("Earnest"), 3500},
                                {QStringLiteral("Surplus"), 1234567}, {QStringLiteral("Contdate"), QDate(2026, 12, 1)}});
        addFamilyRow(table, d, {{QStringLiteral("Buysell"), 0}, {QStringLiteral("Earnest"), 0}});
        QStringList log;
        RecordingSink sink(&log);
        ListWindow window(d, table, office.info(), sink);
        QAbstractItemModel *model = window.grid()->model();
        QMap<QString, QString> shown;
        // Column 0 (NO) is skipped. Each cell is keyed by its row number and column title.
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 1; c < model->columnCount(); ++c)
                shown.insert(QStringLiteral("%1 %2").arg(r).arg(model->headerData(c, Qt::Horizontal).toString()),
                             model->index(r, c).data().toString());
        // Which model row holds which record is not fixed, so the row with a blank sale amount is
        // taken as the zero row.
        const int first = shown.value(QStringLiteral("0 분양금액")).isEmpty() ? 1 : 0;
        const QString row = QString::number(first), other = QString::number(1 - first);
        QCOMPARE(shown.value(row + QStringLiteral(" 분양금액")), QStringLiteral("30,000"));
        QCOMPARE(shown.value(row + QStringLiteral(" 계약금")), QStringLiteral("3,500"));
        QCOMPARE(shown.value(row + QStringLiteral(" 잔  금")), QStringLiteral("1,234,567"));
        // Contract dates show as year/month/day with slashes.
        QCOMPARE(shown.value(row + QStringLiteral(" 계약일자")), QStringLiteral("2026/12/01"));
        // "###,###,###,###" shows nothing for 0, "###,###,###,##0" shows "0".
        QCOMPARE(shown.value(other + QStringLiteral(" 분양금액")), QString());
        QCOMPARE(shown.value(other + QStringLiteral(" 계약금")), QStringLiteral("0"));
    }

    void windows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("command");
        QTest::newRow("transfer") << "TTransferList" << "아파트분양권 매매(양도) 계약서 목록 "
                                  << QStringList{"NO", "계약일자", "매도인", "매수인", "분양금액", "계약금", "중도금지급일", "잔  금", "잔금지급일"}
                                  << "SUBMTranserClick";
        QTest::newRow("right transfer") << "TRightMoveList" << "부동산권리양도계약서목록 "
                                        << QStringList{"NO", "계약일자", "양도자", "양수자", "양도대금", "계약금", "중도금지급일", "잔  금", "잔금지급일"}
                                        << "SUBMRightMoveClick";
        // The store list has no sale-amount column, so it has eight titles instead of nine.
        QTest::newRow("store") << "TStoreListScr" << "점포매매(권리양도)계약서 "
                               << QStringList{"NO", "계약일자", "매도인", "매수인", "계약금", "중도금지급일", "잔  금", "잔금지급일"}
                               << "N8Click";
    }
    void windows()
    {
        QFETCH(QString, list);
        QFETCH(QString, caption);
        QFETCH(QStringList, titles);
        QFETCH(QString, command);
        const ListDescription &d = listNamed(list);
        Office office;
        QStringList log;
        RecordingSink sink(&log);
        ListWindow window(d, familyTable(office, d), office.info(), sink);
        QCOMPARE(window.windowTitle(), caption);
        QCOMPARE(window.size(), QSize(800, 574));
        QStringList shown;
        for (int c = 0; c < window.grid()->model()->columnCount(); ++c)
            shown << window.grid()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(shown, titles);
        // Only families with joint contracts have the brokerage group, so the right-transfer
        // window has none.
        auto *brokerage = qobject_cast<QGroupBox *>(window.control(QStringLiteral("Brokerage")));
        QCOMPARE(bool(brokerage), list != QLatin1String("TRightMoveList"));
        if (brokerage) {
            QCOMPARE(brokerage->title(), QStringLiteral("중개형식"));
            const QList<QRadioButton *> items = brokerage->findChildren<QRadioButton *>();
            QCOMPARE(items.size(), 2);
            QCOMPARE(items[0]->text(), QStringLiteral("단독중개"));
            // The first choice is checked by default. Clicking the second must reach the
            // controller as brokerage 1.
            QVERIFY(items[0]->isChecked());
            items[1]->click();
            QCOMPARE(window.controller().brokerage(), 1);
        }
        QVERIFY(window.control(QStringLiteral("Receipt")));
        QVERIFY(window.control(QStringLiteral("Confirm")));
        // These controls must not exist in any of these three windows.
        QVERIFY(!window.control(QStringLiteral("FindCont")));
        QVERIFY(!window.control(QStringLiteral("Sort")));
        QVERIFY(!window.control(QStringLiteral("Chk1")));
        QVERIFY(CommandHandlers().contains(command));
    }

    // A family whose editor is not part of the program: New and Modify say so in Korean and
    // leave no new row behind. The pre-sale right family is taken with its editors renamed to
    // ones no description has, its list and forms opening them as the program's would.
    void missingEditorSaysSo()
    {
        Office office;
        // Renames a form name, for example "TTransferScr2" becomes "TMissingScr2". The lambda's
        // parameter is a copy, so replace() does not touch the caller's string.
        const auto missing = [](QString editor) {
            return editor.replace(QStringLiteral("TTransfer"), QStringLiteral("TMissing"));
        };
        ContractFamily family = TransferFamily();
        // The new route wraps the transfer family's original route, captured by value, and renames
        // only its editor.
        family.route = [missing, route = TransferFamily().route](const FieldReader &row) {
            ContractRoute r = route(row);
            r.editor = missing(r.editor);
            return r;
        };
        ListDescription d = TransferListDescription();
        // Both lookups are wrapped: editorFor serves Modify on a stored row, and editorForChoice
        // serves New.
        d.editorFor = [missing, editorFor = d.editorFor](const Record &row) { return missing(editorFor(row)); };
        d.editorForChoice = [missing, editorFor = d.editorForChoice](const KindChoice &choice) {
            return missing(editorFor(choice));
        };
        FormRegistry forms;
        // These names must have no editor description. Their openers still go through
        // OpenContractEditor with the renamed family, which produces the error just as the
        // program's own forms would. family is captured by reference and lives for the whole test.
        for (const char *editor : {"TMissingScr", "TMissingScr2"}) {
            QVERIFY(!ContractKind(QString::fromLatin1(editor)));
            forms.registerOpen(QString::fromLatin1(editor),
                               [&family](const QString &, int) { OpenContractEditor(nullptr, family); });
        }
        DataTable &table = familyTable(office, d);
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        // The FormRegistry is passed where the other tests pass a RecordingSink, so opening a form
        // really runs the registered opener.
        ListController controller(d, table, office.info(), forms);
        controller.create();
        QVERIFY(controller.isEnabled(QStringLiteral("NewCont")));
        controller.newClicked();
        // A failed New leaves no row behind and leaves the table browsing, not inserting.
        QVERIFY(table.isEmpty());
        QCOMPARE(table.state(), DataTable::Browse);
        QCOMPARE(log, QStringList{QStringLiteral("error reredi|계약서 화면이 없습니다: TMissingScr")});
        // Single "D" routes to the joint editor. create() runs again so the controller sees the
        // new row and enables Modify.
        addFamilyRow(table, d, {{QStringLiteral("Single"), QStringLiteral("D")}});
        controller.create();
        // The log is cleared so the next comparison sees only Modify's error.
        log.clear();
        QVERIFY(controller.isEnabled(QStringLiteral("ModCont")));
        controller.modifyClicked();
        QCOMPARE(table.state(), DataTable::Browse);
        QCOMPARE(log, QStringList{QStringLiteral("error reredi|계약서 화면이 없습니다: TMissingScr2")});
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order.
QTEST_MAIN(TestFamilyLists)
#include "tst_familylists.moc"
