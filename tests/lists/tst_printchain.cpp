// The contract list's print chain: scripted answers in, the ordered log of questions, copies
// prompts, documents (with their copies) and the receipt out.
#include "lists/listcontroller.h"
#include "listfixture.h"

namespace {
// The padding is part of the contract between the chain and this test. The expected log strings
// carry the exact number of blanks the chain puts before each question text, so a changed indent
// fails the comparison.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
// Builds the expected log entry for a question: the "ask reredi|" prefix, then n blanks, then the
// text. For example, ask(8, AptSale) is the apartment-sale question with eight leading blanks.
QString ask(int n, const QString &text) { return QStringLiteral("ask reredi|") + blanks(n) + text; }
// The receipt question is logged under its own prefix with 14 blanks. Every row whose chain
// reaches the receipt step ends with this entry, or with it followed by the editor's opening.
const QString ReceiptQuestion = QStringLiteral("ask 영수증발행|") + blanks(14) + QStringLiteral("영수증을 작성하겠습니까.???");
const QString ConfirmI = QStringLiteral("확인설명서(I)를 출력하겠습니까.???");
const QString ConfirmII = QStringLiteral("확인설명서(II)를 출력하겠습니까.???");
const QString AptSale = QStringLiteral("아파트매매계약서를 출력하겠습니까.???");
}  // namespace

class TestPrintChain : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the contract's field values, the switch letters and CoverPrint. It also gives
    // the scripted answers, used in order, the names the sink reports as missing, and the whole
    // expected log, which is compared entry by entry.
    void chain_data()
    {
        // Row: Single, Offerkind, Contkind, Confirm, Temp. Settings: "nconf autoprint sheetpop"
        // as letters n a s, and CoverPrint. contnum 2, confirmnum 3, receiptnum 4.
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("switches");
        QTest::addColumn<int>("cover");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("expected");
        // A single apartment sale with Confirm and Temp both "N". No confirmation or checklist is
        // offered, so the chain goes from the contract to the cover step and then the receipt.
        const QStringList apt{"S", "아파트", "매매", "N", "N"};

        // The only answer declines the contract question. Nothing is printed and the receipt
        // question is never reached.
        QTest::newRow("declined") << apt << "" << 0 << QStringList{"no"} << QStringList{} << QStringList{ask(8, AptSale)};
        // With sheetpop off there is no copies prompt, so the contract prints at contnum (x2). The
        // second "yes" opens the receipt editor.
        QTest::newRow("contract then receipt")
            << apt << "" << 0 << QStringList{"yes", "yes"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ReceiptQuestion, "open TReceiptScr #1"};
        // With sheetpop on, the copies prompt starts at contnum 2. Cancelling it ends the chain
        // before any print or receipt question.
        QTest::newRow("copies cancelled")
            << apt << "s" << 0 << QStringList{"yes", "cancel"} << QStringList{}
            << QStringList{ask(8, AptSale), "copies 2 -> cancel"};
        // CoverPrint 2 asks about the cover. The cover's copies prompt starts from the 5 copies
        // chosen for the contract, not from contnum, and is answered 1.
        QTest::newRow("copies and cover asked")
            << apt << "s" << 2 << QStringList{"yes", "5", "yes", "1", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "copies 2 -> 5", "print TAptPrtScr1 #1 x5",
                           ask(11, QStringLiteral("계약서 표지를 출력하겠습니까.???")), "copies 5 -> 1",
                           "print TCoverScr #1 x1", ReceiptQuestion};
        // CoverPrint 2 without sheetpop: the second answer declines the cover and the third
        // declines the receipt.
        QTest::newRow("cover declined") << apt << "" << 2 << QStringList{"yes", "no", "no"} << QStringList{}
                                        << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2",
                                                       ask(11, QStringLiteral("계약서 표지를 출력하겠습니까.???")), ReceiptQuestion};
        // CoverPrint 1 prints the cover without a question and without its own copies prompt, at
        // the contract's 2 copies, even though sheetpop is on.
        QTest::newRow("cover always") << apt << "s" << 1 << QStringList{"yes", "2", "no"} << QStringList{}
                                      << QStringList{ask(8, AptSale), "copies 2 -> 2", "print TAptPrtScr1 #1 x2",
                                                     "print TCoverScr #1 x2", ReceiptQuestion};
        // "gone" is not a form name; it only turns printResult false. After the contract print
        // reports failure, the chain stops with neither a cover nor a receipt question.
        QTest::newRow("row gone: the chain stops") << apt << "" << 1 << QStringList{"yes"} << QStringList{"gone"}
                                                   << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2"};
        // A joint non-apartment jeonse selects TContPrtScr5, and its question has 4 leading
        // blanks.
        QTest::newRow("joint other jeonse")
            << QStringList{"D", "빌라", "전세", "N", "N"} << "" << 0 << QStringList{"yes", "no"} << QStringList{}
            << QStringList{ask(4, QStringLiteral("부동산전세계약서[공동]를 출력하겠습니까.???")), "print TContPrtScr5 #1 x2", ReceiptQuestion};
        // A single non-apartment sale selects TContPrtScr1, with a 10-blank question.
        QTest::newRow("single other sale")
            << QStringList{"S", "상가", "매매", "N", "N"} << "" << 0 << QStringList{"yes", "no"} << QStringList{}
            << QStringList{ask(10, QStringLiteral("부동산매매계약서를 출력하겠습니까.???")), "print TContPrtScr1 #1 x2", ReceiptQuestion};

        // Confirmation documents.
        QTest::newRow("입목: declining II asks no receipt")
            << QStringList{"S", "입목", "매매", "Y", "N"} << "" << 0 << QStringList{"yes", "no"} << QStringList{}
            << QStringList{ask(10, QStringLiteral("부동산매매계약서를 출력하겠습니까.???")), "print TContPrtScr1 #1 x2", ask(11, ConfirmII)};
        // With nconf on and Confirm "Y", this offer leads to the II document. It prints at
        // confirmnum (x3) before the receipt question.
        QTest::newRow("공장재단: II printed, then receipt")
            << QStringList{"S", "공장재단", "월세", "Y", "N"} << "n" << 0 << QStringList{"yes", "yes", "no"} << QStringList{}
            << QStringList{ask(9, QStringLiteral("부동산월세계약서를 출력하겠습니까.???")), "print TContPrtScr3 #1 x2",
                           ask(11, ConfirmII), "print TConfirm2PrtScr #1 x3", ReceiptQuestion};
        QTest::newRow("apartment: declining I still asks receipt")
            << QStringList{"S", "아파트", "매매", "Y", "N"} << "" << 0 << QStringList{"yes", "no", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ask(12, ConfirmI), ReceiptQuestion};
        // The confirmation's copies prompt starts at confirmnum 3, not at the contract's copy
        // count.
        QTest::newRow("confirmation printed")
            << QStringList{"S", "아파트", "매매", "Y", "N"} << "s" << 0 << QStringList{"yes", "2", "yes", "3", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "copies 2 -> 2", "print TAptPrtScr1 #1 x2", ask(12, ConfirmI), "copies 3 -> 3",
                           "print TConfirmPrtScr #1 x3", ReceiptQuestion};
        // With autoprint on, the confirmation prints at confirmnum without a question and without
        // a copies prompt, although sheetpop is on.
        QTest::newRow("confirmation by autoprint")
            << QStringList{"S", "아파트", "매매", "Y", "N"} << "as" << 0 << QStringList{"yes", "2", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "copies 2 -> 2", "print TAptPrtScr1 #1 x2", "print TConfirmPrtScr #1 x3", ReceiptQuestion};
        // Confirm "N": no confirmation question comes between the contract print and the receipt
        // question.
        QTest::newRow("no confirmation written")
            << apt << "" << 0 << QStringList{"yes", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ReceiptQuestion};
        // nconf with Temp "Y": one question, then the three checklist pages print at confirmnum.
        // Each page is announced through progress, and a progress with empty text follows the
        // third page.
        QTest::newRow("checklist pages")
            << QStringList{"S", "아파트", "매매", "N", "Y"} << "n" << 0 << QStringList{"yes", "yes", "yes"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ask(12, ConfirmI),
                           "progress 확인설명서 1쪽을 출력하고 있읍니다....", "print TNConfPrtScr1 #1 x3",
                           "progress 확인설명서 2쪽을 출력하고 있읍니다....", "print TNConfPrtScr2 #1 x3",
                           "progress 확인설명서 3쪽을 출력하고 있읍니다....", "print TNConfPrtScr3 #1 x3", "progress ",
                           ReceiptQuestion, "open TReceiptScr #1"};
        // Declining the checklist still leads to the receipt question.
        QTest::newRow("checklist declined, receipt follows")
            << QStringList{"S", "아파트", "매매", "N", "Y"} << "n" << 0 << QStringList{"yes", "no", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ask(12, ConfirmI), ReceiptQuestion};
        // With nconf on, Confirm "Y" alone offers nothing while Temp is "N". The chain goes
        // straight on to the cover question and the receipt.
        QTest::newRow("nconf, no checklist written: straight to receipt")
            << QStringList{"S", "아파트", "매매", "Y", "N"} << "n" << 2 << QStringList{"yes", "yes", "no"} << QStringList{}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ask(11, QStringLiteral("계약서 표지를 출력하겠습니까.???")),
                           "print TCoverScr #1 x2", ReceiptQuestion};
        // The sink reports TConfirmPrtScr and TCoverScr as missing. Neither the confirmation nor
        // the cover appears, although Confirm is "Y" and CoverPrint is 1.
        QTest::newRow("a document not in the program is not offered")
            << QStringList{"S", "아파트", "매매", "Y", "N"} << "" << 1 << QStringList{"yes", "no"}
            << QStringList{"TConfirmPrtScr", "TCoverScr"}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2", ReceiptQuestion};
        // Without TReceiptScr the receipt question is not asked, so the log ends after the
        // contract print.
        QTest::newRow("no receipt editor: no question")
            << apt << "" << 0 << QStringList{"yes"} << QStringList{"TReceiptScr"}
            << QStringList{ask(8, AptSale), "print TAptPrtScr1 #1 x2"};
    }
    void chain()
    {
        QFETCH(QStringList, row);
        QFETCH(QString, switches);
        QFETCH(int, cover);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, expected);
        Office office;
        // Each letter present in switches turns one flag on. contnum 2, confirmnum 3 and
        // receiptnum 4 are the starting copy counts seen in the expected logs.
        office.setInfo({{QStringLiteral("nconf"), switches.contains(QLatin1Char('n'))},
                        {QStringLiteral("autoprint"), switches.contains(QLatin1Char('a'))},
                        {QStringLiteral("sheetpop"), switches.contains(QLatin1Char('s'))},
                        {QStringLiteral("contnum"), 2}, {QStringLiteral("confirmnum"), 3}, {QStringLiteral("receiptnum"), 4}});
        // The chain reads CoverPrint from the shared state. As the rows show, 0 means no cover
        // step, 1 prints the cover unasked, and 2 asks first.
        Shared().CoverPrint = cover;
        addContract(office.contract(), {{QStringLiteral("Single"), row[0]}, {QStringLiteral("Offerkind"), row[1]},
                                        {QStringLiteral("Contkind"), row[2]}, {QStringLiteral("Confirm"), row[3]},
                                        {QStringLiteral("Temp"), row[4]}});
        QStringList log;
        RecordingSink sink(&log);
        // Forms named here are reported absent by the sink, which keeps them out of the chain.
        sink.missing = QSet<QString>(missing.begin(), missing.end());
        // Only the "gone" marker makes the sink's print call fail.
        sink.printResult = !missing.contains(QStringLiteral("gone"));
        int receiptCopies = 0;
        // Records the shared copy count at the moment the receipt editor opens.
        sink.onOpen = [&](const QString &) { receiptCopies = Shared().PrintCopies; };
        // The UI answers questions and prompts from the scripted list. It logs into the same list
        // as the sink, so questions and prints interleave in call order.
        LoggingUi ui(&log, answers);
        ui.install();
        ListController controller(ContractListDescription(), office.contract(), office.info(), sink);
        // Progress texts go into the same log, each with a "progress " prefix.
        controller.progress = [&](const QString &text) { log << QStringLiteral("progress ") + text; };
        // create() has to run before printClicked(), which runs the whole chain.
        controller.create();
        controller.printClicked();
        QCOMPARE(log, expected);
        // This is checked only when the receipt editor opened with a nonzero count. The editor
        // must start from receiptnum 4.
        if (receiptCopies)
            QCOMPARE(receiptCopies, 4);  // the receipt editor starts from receiptnum
    }
};

QTEST_MAIN(TestPrintChain)
#include "tst_printchain.moc"
