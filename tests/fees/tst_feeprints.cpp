// The prints of the fee receipt and of the general receipt's two pages: golden display lists,
// the fee receipt's won signs and copy marks, and real PDFs through --print-to-pdf (with
// RECEIPT_SHOTS=dir their pages are kept as PNG files for a look); a print that fails keeps
// everything typed and prints once the fault is gone.
#include "common/sharedstate.h"
#include "common/ui.h"
#include "fees/feereceiptcontroller.h"
#include "fees/freereceiptcontroller.h"
#include "print/printcommand.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"
#include "receipts/receiptpicture.h"
#include "support/goldentext.h"
#include "support/pdftext.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfCheck;

namespace {

// Builds the office's info row from fixed values. Keys in extra replace the defaults of the same
// name, so infoRow({{"receiptnum", 2}}) differs from the default only in receiptnum.
QVariantMap infoRow(const QVariantMap &extra = {})
{
    QVariantMap info{{"Brokerfirm", "대치공인중개사"}, {"Brokertel", "02-562-0000"}, {"Brokername", "최대표"},
                     {"Brokeraddr", "서울특별시 강남구 대치동 1004"}, {"Permnum", "강남-1234"},
                     {"won", "1"}, {"moneydisp", "1"}, {"space", 2}, {"receiptnum", 1}, {"sheetpop", false},
                     {"pcolor", false}, {"bkfont", "굴림"}, {"ffont", "돋움"}, {"bkcolor", "clNavy"},
                     {"fcolor", "clMaroon"}, {"left", 12}, {"right", 10}, {"top", 17}, {"bottom", 15},
                     {"logo", true}, {"LogoText", "대치"}, {"title", "부동산 정보는 "}, {"url", "www.daechi.co.kr "}, {"email", "daechi@daechi.co.kr"}};
    // QVariantMap::insert overwrites an existing key, so an override never leaves a duplicate
    // entry behind.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        info.insert(it.key(), it.value());
    return info;
}

// The office's info row as the prints read it.
struct Office
{
    // Installs a print data source with two callables. The first answers every (name, number)
    // lookup with nullopt, and the second returns the captured info row. The prints therefore see
    // only this row.
    explicit Office(const QVariantMap &info = infoRow())
    {
        SetPrintDataSource({[](const QString &, int) -> std::optional<QVariantMap> { return std::nullopt; },
                            [info] { return info; }});
        Shared().LogoBold = QStringLiteral("clSilver");
    }
    // Clears the data source so a later test never reads this office's row.
    ~Office() { SetPrintDataSource({}); }
};

// A default ReceiptSettings with only receiptnum changed. pdfThroughThePrintFolder passes 2 here,
// together with the same value in the info row.
ReceiptSettings settings(int receiptnum = 1)
{
    ReceiptSettings s;
    s.receiptnum = receiptnum;
    return s;
}

// A fee receipt as a broker fills it: two fee lines, the buyer's copy.
void fillFeeReceipt(FeeReceiptController &c)
{
    c.open(OfficeInfo::fromRow(infoRow()));
    c.setText(QStringLiteral("Edit1"), QStringLiteral("2001-0012"));
    c.setText(QStringLiteral("Edit2"), QStringLiteral("이매수"));
    c.setText(QStringLiteral("Edit3"), QStringLiteral("120-81-12345"));
    c.setText(QStringLiteral("Edit8"), QStringLiteral("2001/03/09"));
    // The test later expects Edit13 as ￦300,000,000, Edit9 as ￦1,200,000 and Edit16 as ￦2,400,000,
    // so these calculator figures feed several printed cells.
    c.prefillFromCalculator({300'000'000, 1'200'000, 0});
    c.setText(QStringLiteral("Edit12"), QStringLiteral("은마아파트 101동 1203호"));
    c.setText(QStringLiteral("Edit21"), QStringLiteral("2001/03/10"));
    c.setText(QStringLiteral("Edit22"), QStringLiteral("확인설명 실비"));
    // Goes through leaveAmount rather than setText. feeReceiptItems expects the neighbouring
    // Edit26 to print as ￦30,000.
    c.leaveAmount(QStringLiteral("Edit25"), QStringLiteral("30,000"));
    c.setText(QStringLiteral("Edit10"), QStringLiteral("현금 수령"));
    // Kind 3 marks the buyer's copy, as copyMarks_data shows. feeList sets the kind again after
    // this call, so its argument wins.
    c.setCopyKind(3);
}

void fillRealEstate(FreeReceiptPage &p)
{
    p.setText(QStringLiteral("no"), QStringLiteral("00000012"));
    p.setText(QStringLiteral("PurchName"), QStringLiteral("박승계"));
    p.setAmount(QStringLiteral("Won"), 25'000'000);
    p.setText(QStringLiteral("Address"), QStringLiteral("서울특별시 마포구 공덕동 1-1"));
    p.setText(QStringLiteral("Content"), QStringLiteral("권리의무승계 대금"));
    p.setText(QStringLiteral("content2"), QStringLiteral("현금"));
    p.setText(QStringLiteral("SaleAddr"), QStringLiteral("서울특별시 용산구 한강로 2"));
    p.setText(QStringLiteral("SaleName"), QStringLiteral("정양도"));
    p.setText(QStringLiteral("IssueDate"), QStringLiteral("2001/11/05"));
}

void fillPlain(FreeReceiptPage &p)
{
    p.setText(QStringLiteral("E1"), QStringLiteral("7"));
    p.setText(QStringLiteral("E2"), QStringLiteral("한수령"));
    p.setAmount(QStringLiteral("E3"), 1'500'000);
    p.setText(QStringLiteral("E5"), QStringLiteral("사무실 집기 대금"));
    p.setText(QStringLiteral("E6"), QStringLiteral("잔액 없음"));
    p.setText(QStringLiteral("E7"), QStringLiteral("오발행"));
    p.setText(QStringLiteral("E8"), QStringLiteral("2002/01/31"));
}

// Pairs line i with field name i. An empty field name drops that line, and a field without a
// matching line gets an empty QString from value(). Settings come from the info row and then from
// readProgramSettings. If BuildDocument fails, only a warning is logged and the list goes back as
// it stands, so the test fails later, at its comparisons.
DisplayList build(const QString &document, const QStringList &lines, const QStringList &fields, const QString &flag,
                  const QVariantMap &info = infoRow())
{
    DocumentRequest request;
    request.document = document;
    for (int i = 0; i < fields.size(); ++i)
        if (!fields.at(i).isEmpty())
            request.row.insert(fields.at(i), lines.value(i));
    PrintSettings s = PrintSettings::fromInfo(OfficeInfo::fromRow(info));
    s.readProgramSettings();
    request.settings = s;
    request.extraFlags.insert(flag);
    DisplayList list;
    QString error;
    if (!BuildDocument(request, &list, &error))
        qWarning() << error;
    return list;
}

// The extra flag is "copy" followed by the receipt line at index 41. at() needs receiptLines to
// hold at least 42 lines.
DisplayList feeList(int copyKind = 3)
{
    FeeReceiptController c(settings());
    fillFeeReceipt(c);
    c.setCopyKind(copyKind);
    const QStringList lines = c.receiptLines();
    return build(QStringLiteral("TFeeReceiptPrtScr"), lines, FeeReceiptController::Form().lineFields,
                 QStringLiteral("copy") + lines.at(41));
}

// Returns only the .pdf files, sorted by name, so a folder with exactly one print compares equal
// to a one-element list.
QStringList pdfFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Does nothing unless RECEIPT_SHOTS is set. Otherwise pdftoppm renders each page at 100 dpi to PNG
// files prefixed with dir/name. The exit status is not checked, so the test's result never depends
// on this step.
void keepPages(const QString &pdf, const QString &name)
{
    const QByteArray dir = qgetenv("RECEIPT_SHOTS");
    if (dir.isEmpty())
        return;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                         QString::fromLocal8Bit(dir) + QLatin1Char('/') + name});
    p.waitForFinished();
}

QString itemText(const DisplayList &list, const QString &name)
{
    const DisplayItem *found = list.find(name);
    return found ? found->text : QStringLiteral("<none>");
}

} // namespace

class TestFeePrints : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs cleanup after every test function, so the print folder and the background switch
    // start each test from these values.
    void cleanup()
    {
        SetPrintToPdfFolder(QString());
        Shared().ReceiptBackgroundOn = true;
    }

    // Of the three copy marks the chosen one prints as "◆ ", the others as "□".
    void copyMarks_data()
    {
        // Kinds 1, 2 and 3 select the office, seller and buyer copies. Exactly one of the three
        // marks carries the diamond in each row.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("office") << 1 << QStringList{"◆ 사무소보관용", "□매도(임대)자용", "□매수(임차)자용"};
        QTest::newRow("seller") << 2 << QStringList{"□사무소보관용", "◆ 매도(임대)자용", "□매수(임차)자용"};
        QTest::newRow("buyer") << 3 << QStringList{"□사무소보관용", "□매도(임대)자용", "◆ 매수(임차)자용"};
    }
    void copyMarks()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, marks);
        TempFolders folders;
        Office office;
        const DisplayList list = feeList(kind);
        // The extra parentheses keep the braced list's commas from splitting QCOMPARE's macro
        // arguments.
        QCOMPARE((QStringList{itemText(list, "CheckBox1"), itemText(list, "CheckBox2"), itemText(list, "CheckBox3")}), marks);
    }

    // Every amount prints behind "￦", and a row's empty amounts print nothing, the sign neither;
    // the heading, the logo and the footer are there.
    void feeReceiptItems()
    {
        TempFolders folders;
        Office office;
        const DisplayList list = feeList();
        QCOMPARE(list.pages, 1);
        QCOMPARE(itemText(list, "Heading"), QStringLiteral("[부동산중개업법 시행규칙 별지 제27호 서식]"));
        QCOMPARE(itemText(list, "Edit9"), QStringLiteral("\uFFE61,200,000"));
        QCOMPARE(itemText(list, "Edit13"), QStringLiteral("\uFFE6300,000,000"));
        QCOMPARE(itemText(list, "Edit16"), QStringLiteral("\uFFE62,400,000"));
        QCOMPARE(itemText(list, "Edit26"), QStringLiteral("\uFFE630,000"));
        QCOMPARE(itemText(list, "Edit24"), QStringLiteral("<none>"));  // nothing typed: nothing printed
        QCOMPARE(itemText(list, "Edit33"), QStringLiteral("<none>"));  // an empty row likewise
        // Any item whose trimmed text starts with the won sign must hold more than that one
        // character, so a lone sign on any item fails the test under that item's name.
        for (const DisplayItem &item : list.items)
            QVERIFY2(!item.text.trimmed().startsWith(QStringLiteral("\uFFE6")) || item.text.trimmed().size() > 1,
                     qPrintable(item.name));
        QCOMPARE(itemText(list, "Logo"), QStringLiteral("대치"));
        // The title and the url in infoRow each end with a space, so joining title, url and email
        // gives single spaces between the three parts.
        QCOMPARE(itemText(list, "www"), QStringLiteral("부동산 정보는 www.daechi.co.kr daechi@daechi.co.kr"));
    }

    void goldenTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("fee receipt") << "TFeeReceiptPrtScr";
        QTest::newRow("real-estate receipt") << "TFreeReceiptPrtScr";
        QTest::newRow("plain receipt") << "TFreeReceiptPrtScr2";
        QTest::newRow("plain receipt, empty form") << "TFreeReceiptPrtScr2-empty";
    }
    // The row name doubles as the golden file's name. The fee receipt comes from feeList. The
    // other rows fill a page of a FreeReceiptController and build its printForm with the
    // "background" flag.
    void goldenTexts()
    {
        QFETCH(QString, name);
        TempFolders folders;
        Office office;
        DisplayList list;
        if (name == QLatin1String("TFeeReceiptPrtScr")) {
            list = feeList();
        } else {
            FreeReceiptController c(settings());
            // "TFreeReceiptPrtScr2-empty" also starts with this prefix, so it fills the plain
            // page. The plain "TFreeReceiptPrtScr" row does not, so it falls to the real-estate
            // page.
            const bool plain = name.startsWith(QLatin1String("TFreeReceiptPrtScr2"));
            FreeReceiptPage &p = c.page(plain ? FreeReceiptController::Plain : FreeReceiptController::RealEstate);
            plain ? fillPlain(p) : fillRealEstate(p);
            // The empty-form row still fills the page but prints emptyLines, so the golden file
            // shows the form without the typed values.
            const QStringList lines = name.endsWith(QLatin1String("-empty")) ? p.emptyLines() : p.receiptLines();
            list = build(p.form().printForm, lines, p.form().lineFields, QStringLiteral("background"));
        }
        QString why;
        QVERIFY2(MatchesGolden(list, name, &why), qPrintable(why));
    }

    // The three prints as the receipts send them, through --print-to-pdf.
    void pdfThroughThePrintFolder_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("fragments");
        // The fragments are written without spaces and must appear in this order. For example, the
        // typed "은마아파트 101동 1203호" is sought as "은마아파트101동1203호". Repeated amounts such as
        // ￦1,200,000 must appear that many times in sequence.
        QTest::newRow("fee receipt")
            << "fee" << "001-TFeeReceiptPrtScr.pdf"
            << QStringList{"[부동산중개업법시행규칙별지제27호서식]", "□사무소보관용", "□매도(임대)자용", "◆매수(임차)자용",
                           "중개수수료영수증", "일련번호:2001-0012", "납세번호:120-81-12345", "이매수", "귀하",
                           "금액(원)", "￦1,200,000", "수수료또는실비", "년월일", "중개(확인)대상물", "거래액(원)",
                           "매도(임대)자부담", "매수(임차)자부담", "합계(원)", "2001/03/09", "은마아파트101동1203호",
                           "￦300,000,000", "￦1,200,000", "￦1,200,000", "￦2,400,000", "2001/03/10", "확인설명실비",
                           "￦30,000", "￦30,000", "비고", "현금수령", "작성년월일:2001/03/09", "중개업자",
                           "사무소명칭", "대치공인중개사", "대표자성명", "최대표", "印", "사무소소재지",
                           "서울특별시강남구대치동1004", "등록번호", "강남-1234", "부동산정보는www.daechi.co.kr"};
        const QStringList realEstate{"(발행인보관용)", "영수증", "NO:00000012", "박승계", "귀하", "(￦25,000,000)", "一金",
                                     "원정", "부동산의표시:서울특별시마포구공덕동1-1", "상기금액을위표시부동산에대한권리의무승계대금",
                                     "현금", "으로", "정히영수하고이에본영수증을발행합니다.2001년11월05일",
                                     "주소:서울특별시용산구한강로2", "성명:정양도", "印", "대치공인중개사Tel:02-562-0000",
                                     "자르는선", "영수증", "NO:00000012", "(￦25,000,000)", "으로", "성명:정양도"};
        QTest::newRow("real-estate receipt") << "realEstate" << "001-TFreeReceiptPrtScr.pdf" << realEstate;
        const QStringList plain{"(발행인보관용)", "영수증", "NO:7", "한수령", "귀하", "(￦1,500,000)", "一金", "원정",
                                "내역:사무실집기대금", "잔액없음", "상기금액을정히영수하였읍니다.", "발행일:2002년01월31일",
                                "발행인:오발행", "印", "대치공인중개사Tel:02-562-0000", "자르는선", "영수증", "NO:7",
                                "내역:사무실집기대금", "발행인:오발행"};
        QTest::newRow("plain receipt") << "plain" << "001-TFreeReceiptPrtScr2.pdf" << plain;
        // Uses the same file and fragments as the plain row, but prints with the background turned
        // off.
        QTest::newRow("plain receipt framed") << "plainFramed" << "001-TFreeReceiptPrtScr2.pdf" << plain;
        // The filled plain page is printed through printEmptyForm, so the fields print blank, as
        // in "NO:" and "발행일:년월일".
        QTest::newRow("plain empty form")
            << "plainEmpty" << "001-TFreeReceiptPrtScr2.pdf"
            << QStringList{"영수증", "NO:", "귀하", "一金", "원정", "내역:", "상기금액을정히영수하였읍니다.", "발행일:년월일",
                           "발행인:", "印", "자르는선", "영수증", "발행일:년월일"};
    }
    void pdfThroughThePrintFolder()
    {
        QFETCH(QString, what);
        QFETCH(QString, file);
        QFETCH(QStringList, fragments);
        TempFolders folders;
        // Sets receiptnum to 2 in both the info row and the settings. The two-page check below
        // relies on this value.
        Office office(infoRow({{"receiptnum", 2}}));
        // The receipt picture must be installed before printing. failedPrintKeepsTheReceipt shows
        // that a print without it fails.
        QVERIFY(InstallReceiptPicture());
        QTemporaryDir out;
        // The test treats a nullopt result as the command line being accepted. From then on,
        // prints go to out as PDF files.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print-to-pdf", out.path()}), std::nullopt);
        // ScriptedUi records every message the code shows in ui.shown. A successful print must
        // leave that list empty.
        ScriptedUi ui;
        ui.install();
        bool printed = false;
        if (what == QLatin1String("fee")) {
            FeeReceiptController c(settings(2));
            fillFeeReceipt(c);
            printed = c.print();
        } else {
            FreeReceiptController c(settings(2));
            c.create();
            c.setBackground(what != QLatin1String("plainFramed"));
            const bool plain = what.startsWith(QLatin1String("plain"));
            c.setActivePage(plain ? FreeReceiptController::Plain : FreeReceiptController::RealEstate);
            plain ? fillPlain(c.page(FreeReceiptController::Plain)) : fillRealEstate(c.page(FreeReceiptController::RealEstate));
            // printEmptyForm is used only for the plainEmpty row. Every other free receipt goes
            // through print.
            printed = what == QLatin1String("plainEmpty") ? c.printEmptyForm() : c.print();
        }
        QVERIFY(printed);
        QVERIFY2(ui.shown.isEmpty(), qPrintable(ui.shown.join('\n')));
        QCOMPARE(pdfFiles(out.path()), QStringList{file});
        const QString pdf = out.filePath(file);
        const QString text = pdfText(pdf);
        QString missing;
        QVERIFY2(inOrder(text, fragments, &missing), qPrintable("missing or out of order: " + missing + "\n" + text));
        // Every won sign stands before an amount; an empty amount prints none.
        const QString compact = folded(text);  // the won sign folds to U+20A9
        // The count of won signs must equal the count of won signs directly followed by a digit,
        // so any sign without an amount breaks the equality.
        QCOMPARE(compact.count(QChar(0x20A9)), compact.count(QRegularExpression(QStringLiteral("\\x{20A9}[0-9]"))));
        const QString info = pdfInfo(pdf);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\b")), qPrintable(info));  // receiptnum copies
        // 595 x 842 points is the A4 page size. The optional decimals allow for fractional widths
        // in pdfinfo's output.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")), qPrintable(info));
        keepPages(pdf, what);
    }

    // A print that fails loses nothing: the lines are the same afterwards, and the same
    // receipt prints once the fault is gone.
    void failedPrintKeepsTheReceipt()
    {
        // The print fails for want of the receipt picture, shows exactly one message, writes no
        // PDF and leaves the lines unchanged. The same controller then prints one PDF once the
        // picture is installed.
        TempFolders folders;
        Office office;
        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        ScriptedUi ui;
        ui.install();
        FreeReceiptController c(settings());
        c.create();
        fillRealEstate(c.page(FreeReceiptController::RealEstate));
        const QStringList before = c.page(FreeReceiptController::RealEstate).receiptLines();
        QVERIFY(!QFile::exists(ReceiptPicturePath()));  // the background picture is missing
        QVERIFY(!c.print());
        QCOMPARE(ui.shown.size(), 1);
        QVERIFY(ui.shown.first().contains(QStringLiteral("영수증 배경 그림 파일을 읽을 수 없어")));
        QVERIFY(pdfFiles(out.path()).isEmpty());
        QCOMPARE(c.page(FreeReceiptController::RealEstate).receiptLines(), before);
        QVERIFY(InstallReceiptPicture());
        QVERIFY(c.print());
        QCOMPARE(pdfFiles(out.path()).size(), 1);

        // A fee receipt whose PDF cannot be written keeps what was typed too.
        QFile blocker(out.filePath(QStringLiteral("blocked")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        SetPrintToPdfFolder(blocker.fileName() + QStringLiteral("/pdf"));
        FeeReceiptController fee(settings());
        fillFeeReceipt(fee);
        const QStringList feeBefore = fee.receiptLines();
        QVERIFY(!fee.print());
        // ui.shown still holds the message from the first failure, so the fee failure must add at
        // least one more, bringing the count to two or more.
        QVERIFY(ui.shown.size() >= 2);
        QCOMPARE(fee.receiptLines(), feeBefore);
    }
};

// QTEST_MAIN supplies main() and runs the slots. The moc include is needed because the Q_OBJECT
// class is defined inside this .cpp file.
QTEST_MAIN(TestFeePrints)
#include "tst_feeprints.moc"
