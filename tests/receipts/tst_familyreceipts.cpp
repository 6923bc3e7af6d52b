// The receipts of the pre-sale right sales (TTReceiptScr), the right transfers (TRReceiptScr)
// and the store sales (TSReceiptScr), described on the receipt editor: their pre-fill and
// payment buttons as a table, their captions, and their prints (red seals, title fonts, the
// lower copy's amount in the wording's font) with golden texts, and their PDFs.
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/reportengine.h"
#include "receipts/receiptcontroller.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptscr.h"
#include "support/goldentext.h"
#include "support/pdftext.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A stored row of any of the three tables: the interim payment's date under both of its names.
QVariantMap familyRow()
{
    // Amounts count in the unit that settings() selects. The earnest 300 prints as 3,000,000 won,
    // the interim 1000 as 10,000,000 and the balance 1200 as 12,000,000. Recno matches the 12 that
    // every test passes to prefill.
    return {{"Recno", 12},
            {"Address", "경기도 화성시 동탄대로 100 동탄자이"},
            {"Dongnum", "101"},
            {"Honum", "1203"},
            {"Purchname", "이매수"},
            {"Saleaddr", "서울특별시 송파구 잠실동 22"},
            {"Salename", "김매도"},
            {"Contdate", QDate(2001, 3, 9)},
            {"Earnest", 300.0},
            {"Mwpay1", 1000.0},
            {"Mwpay1date", QDate(2001, 4, 9)},
            {"Mwpaydate1", QDate(2001, 4, 10)},
            {"Surplus", 1200.0},
            {"Surpdate", QDate(2001, 6, 30)}};
}

// With won "1", each stored amount counts ten thousand won (300 → 3,000,000). moneydisp "1" is the
// words style that fill_data rebuilds with MoneyText(stored, "1", "1"). receiptnum 2 is the copy
// count that create() puts in Shared().PrintCopies.
ReceiptSettings settings()
{
    ReceiptSettings s;
    s.won = QStringLiteral("1");
    s.moneydisp = QStringLiteral("1");
    s.receiptnum = 2;
    return s;
}

// These are the request field names in the order of the receipt lines: index 0 is the number, 9
// the printed date and 10 the keeper's note, matching what receiptLines() returns.
const char *const LineFields[] = {"No", "PurchName", "Won", "Words", "Address", "Content",
                                  "Content2", "SaleAddr", "SaleName", "Date", "Save"};

// Builds the print layout of one form from its lines, with colour printing on, blue text, a green
// background, the background font 돋움 and the frame flag. If BuildDocument fails, the error is only
// warned about and whatever list it left is returned, so the callers' page and item checks are
// what fail.
DisplayList build(const QString &document, const QStringList &lines)
{
    DocumentRequest request;
    request.document = document;
    // Only the first eleven lines are copied into the row; lines.value(i) yields an empty string
    // for a missing index, so a short list leaves the trailing fields empty.
    for (int i = 0; i < 11; ++i)
        request.row.insert(QString::fromLatin1(LineFields[i]), lines.value(i));
    request.settings.brokerfirm = QStringLiteral("대치공인중개사");
    request.settings.brokertel = QStringLiteral("02-562-0000");
    // Colour printing is the case in which prints() expects red seals; the 돋움 below is the font
    // that the lower copy's 一金 and words must carry.
    request.settings.pcolor = true;
    request.settings.fcolor = QStringLiteral("clBlue");
    request.settings.bkcolor = QStringLiteral("clGreen");
    request.settings.bkfont = QStringLiteral("돋움");
    request.extraFlags.insert(QStringLiteral("frame"));
    DisplayList list;
    QString error;
    if (!BuildDocument(request, &list, &error))
        qWarning() << error;
    return list;
}

// Returns the first item with that name, or null; the pointer points into list.items and is valid
// only while that list lives.
const DisplayItem *itemNamed(const DisplayList &list, const QString &name)
{
    for (const DisplayItem &item : list.items)
        if (item.name == name)
            return &item;
    return nullptr;
}

}  // namespace

class TestFamilyReceipts : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before every test function, so each one starts from a default shared state
    // and no copy count or lines carry over between them.
    void init() { Shared() = SharedState{}; }

    void captions_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("printForm");
        QTest::addColumn<QString>("message");
        // Each row ties a form name to its stored table, its window caption, its print layout name
        // and the note shown on the editor.
        QTest::newRow("pre-sale right") << "TTReceiptScr" << "transfer" << "아파트분양권(양도)영수증" << "TTReceiptPrtScr"
                                        << "아파트 분양권 영수증을 발행합니다.";
        QTest::newRow("right transfer") << "TRReceiptScr" << "rightmv" << "부동산권리양도 영수증" << "TRReceiptPrtScr"
                                        << "부동산권리양도 영수증을 발행합니다.";
        QTest::newRow("store") << "TSReceiptScr" << "store" << "상가/점포매매(권리양도) 영수증" << "TSReceiptPrtScr"
                               << "점포매매(권리양도)영수증을 발행합니다.";
    }
    void captions()
    {
        QFETCH(QString, form);
        QFETCH(QString, table);
        QFETCH(QString, caption);
        QFETCH(QString, printForm);
        QFETCH(QString, message);
        // The kind is looked up by the editor's form name; a null result stops the test before the
        // dereferences below.
        const ReceiptKind *kind = FindReceiptKind(form);
        QVERIFY(kind);
        QCOMPARE(kind->table, table);
        QCOMPARE(kind->caption, caption);
        QCOMPARE(kind->printForm, printForm);
        QCOMPARE(kind->messageDesign, message);
        QCOMPARE(kind->secondLineTail, QStringLiteral("(으)로"));  // on screen; the print reads "으로"
        // Buttons are compared in order as caption/handler pairs, so each of the three kinds must
        // offer exactly these three payments, earnest first.
        QStringList buttons;
        for (const ReceiptPayment &p : kind->payments)
            buttons << p.caption + QLatin1Char('/') + p.handler;
        QCOMPARE(buttons, (QStringList{"계 약 금/EarnestBtnClick", "중 도 금/MwpayBtnClick", "잔   금/SurplusBtnClick"}));
        // The window shows the kind's texts.
        TReceiptScr window(*kind, settings());
        QCOMPARE(window.windowTitle(), caption);
        QStringList labels;
        for (const QLabel *label : window.findChildren<QLabel *>())
            labels << label->text();
        QVERIFY2(labels.contains(QStringLiteral("(으)로")), qPrintable(labels.join('|')));
        QVERIFY2(labels.contains(message), qPrintable(labels.join('|')));
    }

    // The lines each payment button fills from the stored row: the property as stored (no
    // block or unit), the payer and issuer, the amount in won in digits and words, the payment
    // name and its date (the interim payment's from the family's own date field).
    void fill_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("lines");
        // Builds the twelve lines the editor should hand to the print: the number padded to eight
        // digits, the amount in won with grouping, and the words made by MoneyText in the style
        // the settings use. The keeper's note follows, then an empty last line.
        const auto lines = [](const QString &won, double stored, const QString &content, const QString &date) {
            return QStringList{"00000012", "이매수", won, MoneyText(stored, "1", "1"), "경기도 화성시 동탄대로 100 동탄자이",
                               content, "", "서울특별시 송파구 잠실동 22", "김매도", date, "(발행인보관용)", ""};
        };
        for (const char *form : {"TTReceiptScr", "TRReceiptScr", "TSReceiptScr"}) {
            // Only the pre-sale right receipt reads the interim date from Mwpay1date (April 9) and
            // keeps the trailing dots on its interim note. The other two read Mwpaydate1 (April
            // 10) and end that note without them.
            const bool transfer = QLatin1String(form) == QLatin1String("TTReceiptScr");
            QTest::newRow(qPrintable(QStringLiteral("%1 earnest").arg(form)))
                << form << 0 << "계약금 영수증을 발행합니다..."
                << lines("(\uFFE63,000,000)", 300, "계약금", "2001년 03월 09일");
            QTest::newRow(qPrintable(QStringLiteral("%1 interim").arg(form)))
                << form << 1 << (transfer ? "중도금 영수증을 발행합니다..." : "중도금 영수증을 발행합니다")
                << lines("(\uFFE610,000,000)", 1000, "중도금", transfer ? "2001년 04월 09일" : "2001년 04월 10일");
            QTest::newRow(qPrintable(QStringLiteral("%1 balance").arg(form)))
                << form << 2 << "잔금 영수증을 발행합니다..."
                << lines("(\uFFE612,000,000)", 1200, "잔금", "2001년 06월 30일");
        }
    }
    void fill()
    {
        QFETCH(QString, form);
        QFETCH(int, button);
        QFETCH(QString, message);
        QFETCH(QStringList, lines);
        // The kind is dereferenced unchecked; captions() is the test that proves all three names
        // resolve.
        ReceiptController c(*FindReceiptKind(form), settings());
        c.create();
        // create() copies receiptnum, 2 here, into the shared copy count.
        QCOMPARE(Shared().PrintCopies, 2);
        c.prefill(12, familyRow());
        // Prefill takes the issue date from Contdate in the editor's yyyy/MM/dd form, while the
        // printed line becomes 2001년 03월 09일.
        QCOMPARE(c.text(QStringLiteral("IssueDate")), QStringLiteral("2001/03/09"));
        // Print stays off until a payment button fills the amount.
        QVERIFY(!c.printEnabled());
        c.choosePayment(button);
        QVERIFY(c.printEnabled());
        QCOMPARE(c.message(), message);
        QCOMPARE(c.receiptLines(), lines);
    }

    // The prints: seals red when printing in colour, the title in the receipt's own font, the
    // upper copy's 一金 and words fixed, the lower copy's in the wording's font.
    void prints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("titleFont");
        QTest::newRow("TTReceiptPrtScr") << "TTReceiptScr" << "바탕체";
        QTest::newRow("TRReceiptPrtScr") << "TRReceiptScr" << "굴림체";
        QTest::newRow("TSReceiptPrtScr") << "TSReceiptScr" << "바탕체";
    }
    void prints()
    {
        QFETCH(QString, form);
        QFETCH(QString, titleFont);
        const ReceiptKind &kind = *FindReceiptKind(form);
        ReceiptController c(kind, settings());
        c.prefill(12, familyRow());
        // Button 1 is the interim payment: the stored 1000 becomes 10,000,000 won, the value
        // checked on the Won item below.
        c.choosePayment(1);
        // A free second line is typed so that the layout's content2 field is filled when it is
        // compared with the golden text.
        c.setText(QStringLiteral("content2"), QStringLiteral("현금 지급분"));
        // The lines go to the kind's own print layout name, the same one that captions() checks.
        const DisplayList list = build(kind.printForm, c.receiptLines());
        // Both copies, upper and lower, fit on a single page.
        QCOMPARE(list.pages, 1);
        for (const char *seal : {"HanjaIn", "HanjaIn2"}) {
            QVERIFY(itemNamed(list, seal));
            QCOMPARE(itemNamed(list, seal)->color, QColor(Qt::red));
        }
        QCOMPARE(itemNamed(list, "Title")->fontName, titleFont);
        QCOMPARE(itemNamed(list, "Title2")->fontName, titleFont);
        // The upper copy keeps 바탕체 for every kind, while the lower copy takes 돋움 from build()'s
        // background font.
        QCOMPARE(itemNamed(list, "HanjaGum")->fontName, QStringLiteral("바탕체"));
        QCOMPARE(itemNamed(list, "Gumak1")->fontName, QStringLiteral("바탕체"));
        QCOMPARE(itemNamed(list, "HanjaGum2")->fontName, QStringLiteral("돋움"));
        QCOMPARE(itemNamed(list, "GumAk2")->fontName, QStringLiteral("돋움"));
        QCOMPARE(itemNamed(list, "Won")->text, QStringLiteral("(\uFFE610,000,000)"));
        QString why;
        // Any difference from the stored golden text of this layout is reported through why.
        QVERIFY2(MatchesGolden(list, kind.printForm, &why), qPrintable(why));
    }

    // The PDF of each receipt, as its editor prints it: the free second line ends in "으로" as on
    // the apartment receipt; "(으)로" is the editor's caption only.
    void pdfReadsEuro_data()
    {
        QTest::addColumn<QString>("form");
        for (const char *form : {"TTReceiptScr", "TRReceiptScr", "TSReceiptScr"})
            QTest::newRow(form) << form;
    }
    void pdfReadsEuro()
    {
        QFETCH(QString, form);
        const ReceiptKind &kind = *FindReceiptKind(form);
        TempFolders folders;
        // The print reads its row and settings through this source: only record 12 exists, and the
        // settings ask for one copy with sheetpop off.
        SetPrintDataSource({[](const QString &, int recno) -> std::optional<QVariantMap> {
                                if (recno == 12)
                                    return familyRow();
                                return std::nullopt;
                            },
                            [] {
                                return QVariantMap{{"Brokerfirm", "대치공인중개사"}, {"Brokertel", "02-562-0000"},
                                                   {"won", "1"}, {"moneydisp", "1"}, {"receiptnum", 1}, {"sheetpop", false}};
                            }});
        QTemporaryDir out;
        // Printing is redirected to PDF files in the temporary folder, which the check below
        // expects to hold exactly one file.
        SetPrintToPdfFolder(out.path());
        ScriptedUi ui;
        // The scripted UI records every message shown, and those messages become the failure text
        // if printing fails.
        ui.install();
        ReceiptController c(kind, settings());
        c.create();
        c.setBackground(false);
        c.prefill(12, familyRow());
        c.choosePayment(0);
        c.setText(QStringLiteral("content2"), QStringLiteral("현금 지급분"));
        const bool printed = c.print();
        // Both hooks are reset before any check, because a failing QVERIFY returns at once and
        // would otherwise leave them installed for the next data row.
        SetPrintToPdfFolder(QString());
        SetPrintDataSource({});
        QVERIFY2(printed, qPrintable(ui.shown.join('\n')));
        const QStringList files = QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString text = PdfCheck::pdfText(out.filePath(files.first()));
        QString missing;
        // The extracted text has no spaces, so the typed 현금 지급분 is sought as 현금지급분. The sequence
        // must appear once above 자르는선 and once below it, in that order.
        QVERIFY2(PdfCheck::inOrder(text, {"현금지급분", "으로", "정히영수하고", "자르는선", "현금지급분", "으로", "정히영수하고"}, &missing),
                 qPrintable(missing + "\n" + text));
        QVERIFY2(!text.contains(QStringLiteral("(으)로")), qPrintable(text));
    }
};

QTEST_MAIN(TestFamilyReceipts)
#include "tst_familyreceipts.moc"
