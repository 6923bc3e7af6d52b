// The receipt's print: two copies of the receipt lines on one A4 sheet with the cutting line,
// the office's colours and fonts as a receipt takes them, the gap of the amount in words, the
// background picture or the framed box, golden display lists, and real PDFs through
// --print-to-pdf (RECEIPT_SHOTS=dir keeps their pages as PNG files for a look).
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "print/printcommand.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"
#include "receipts/receiptcontroller.h"
#include "receipts/receiptlines.h"
#include "receipts/receiptpicture.h"
#include "receipts/receiptprint.h"
#include "support/goldentext.h"
#include "support/pdftext.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace PdfCheck;

namespace {

// Looks up the contract receipt kind by its form name and dereferences the result at once, so
// every test here relies on FindReceiptKind finding "TReceiptScr".
const ReceiptKind &contractKind() { return *FindReceiptKind(QStringLiteral("TReceiptScr")); }

// One stored contract, record 57. With the info row's won of "1", its Earnest of 3500 is expected
// to print as (￦35,000,000). Its Dongnum and Honum are expected to appear after the address as
// "101동1203호".
QVariantMap contractRow()
{
    return {{"Recno", 57},
            {"Address", "서울특별시 강남구 대치동 316 은마아파트"},
            {"Dongnum", "101"},
            {"Honum", "1203"},
            {"Purchname", "이매수"},
            {"Saleaddr", "서울특별시 송파구 잠실동 22"},
            {"Salename", "김매도"},
            {"Contdate", QDate(2001, 3, 9)},
            {"Earnest", 3500.0},
            {"Mwpay1", 300000.0},
            {"Mwpaydate1", QDate(2001, 4, 9)},
            {"Surplus", 16500.0},
            {"Surpdate", QDate(2001, 6, 30)}};
}

// Builds the default office info row and then copies extra over it key by key. For example,
// infoRow({{"space", 3}}) changes only the gap setting and keeps every other default.
QVariantMap infoRow(const QVariantMap &extra = {})
{
    QVariantMap info{{"Brokerfirm", "대치공인중개사"}, {"Brokertel", "02-562-0000"}, {"Brokername", "최대표"},
                     {"won", "1"},  {"moneydisp", "1"}, {"space", 2}, {"receiptnum", 1}, {"sheetpop", false},
                     {"pcolor", false}, {"bkfont", "굴림"}, {"ffont", "돋움"}, {"bkcolor", "clNavy"},
                     {"fcolor", "clMaroon"}, {"left", 12}, {"right", 10}, {"top", 17}, {"bottom", 15}};
    // QVariantMap::insert replaces a key that already exists, so a key in extra always wins over
    // the default.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        info.insert(it.key(), it.value());
    return info;
}

// The data the print reads: one stored contract and the office's info row.
struct Office
{
    // Installs a data source with two lookups. The record lookup answers only table "contract"
    // with recno 57 and gives nullopt for anything else, which is how record 58 counts as a
    // contract that is gone. The info lookup returns the copy of info captured when the object is
    // built.
    explicit Office(const QVariantMap &info = infoRow())
    {
        SetPrintDataSource({[](const QString &table, int recno) -> std::optional<QVariantMap> {
                                if (table == QLatin1String("contract") && recno == 57)
                                    return contractRow();
                                return std::nullopt;
                            },
                            [info] { return info; }});
    }
    // Clears the data source when the object is destroyed, so one test's office does not reach the
    // next. An Office must therefore outlive every build or print that reads it.
    ~Office() { SetPrintDataSource({}); }
};

// Takes only the four receipt keys from the info row for the controller. Colours, fonts and
// margins reach the print separately, through PrintSettings in build.
ReceiptSettings receiptSettings(const QVariantMap &info)
{
    ReceiptSettings s;
    s.won = info.value("won").toString();
    s.moneydisp = info.value("moneydisp").toString();
    s.receiptnum = info.value("receiptnum").toInt();
    s.sheetpop = info.value("sheetpop").toBool();
    return s;
}

// The lines of the earnest receipt of the sample contract.
QStringList filledLines(const QVariantMap &info = infoRow())
{
    // Drives the controller in the editor's order. It prefills from contract 57, chooses the first
    // payment (the earnest, shown by the "계약금" content), types the second content line, and only
    // then reads the lines back.
    ReceiptController c(contractKind(), receiptSettings(info));
    c.prefill(57, contractRow());
    c.choosePayment(0);
    c.setText(QStringLiteral("content2"), QStringLiteral("현금 지급분"));
    return c.receiptLines();
}

// Turns receipt lines into a TReceiptPrtScr request, builds its display list with the office's
// print settings, and adds either the background flag or the frame flag.
DisplayList build(const QStringList &lines, bool background, const QVariantMap &info = infoRow())
{
    DocumentRequest request;
    request.document = QStringLiteral("TReceiptPrtScr");
    // These field names are matched to the lines by position, so their order must follow
    // receiptLines(). For example, lines[3] is the amount in words, which the tests compare with
    // GumAk2.
    const char *const fields[] = {"No", "PurchName", "Won", "Words", "Address", "Content",
                                  "Content2", "SaleAddr", "SaleName", "Date", "Save"};
    // lines.value(i) gives an empty string past the end of the list, so a short list still fills
    // all eleven fields.
    for (int i = 0; i < 11; ++i)
        request.row.insert(QString::fromLatin1(fields[i]), lines.value(i));
    request.settings = PrintSettings::fromInfo(OfficeInfo::fromRow(info));
    request.extraFlags.insert(background ? QStringLiteral("background") : QStringLiteral("frame"));
    DisplayList list;
    QString error;
    // A failed build is only logged. The empty or partial list is still returned, so the failure
    // shows up in the caller's comparisons.
    if (!BuildDocument(request, &list, &error))
        qWarning() << error;
    return list;
}

// Starts an external program, waits with QProcess's default timeout, and returns its standard
// output decoded as UTF-8. A program that cannot start yields an empty string.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Lists only the *.pdf files, sorted by name, so the result can be compared directly with an
// expected list.
QStringList pdfFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

// Renders each page of the PDF to PNG at 100 dpi with pdftoppm, prefixed by name, into the
// RECEIPT_SHOTS folder. Does nothing when the variable is unset or empty.
void keepPages(const QString &pdf, const QString &name)
{
    const QByteArray dir = qgetenv("RECEIPT_SHOTS");
    if (!dir.isEmpty())
        run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"), pdf,
                                         QString::fromLocal8Bit(dir) + QLatin1Char('/') + name});
}

// A name that is not found returns a shared default-constructed item instead of failing.
// Comparisons on it then fail on their values rather than crashing the test.
const DisplayItem &item(const DisplayList &list, const QString &name)
{
    static const DisplayItem none;
    const DisplayItem *found = list.find(name);
    return found ? *found : none;
}

} // namespace

class TestReceiptPrint : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function. It turns off the PDF folder redirection and sets the shared
    // background choice back to on, since missingPicturePrintsNothing changes both.
    void cleanup()
    {
        SetPrintToPdfFolder(QString());
        Shared().ReceiptBackgroundOn = true;
    }

    // Both copies hold the same lines; only the upper one has the copy note.
    void twoCopiesOfTheLines()
    {
        // Keeps the sample contract and office row installed as the data source for the whole
        // test.
        Office office;
        const QStringList lines = filledLines();
        const DisplayList list = build(lines, true);
        QCOMPARE(list.pages, 1);
        // The empty suffix checks the upper copy's items and "2" checks the lower copy's, for
        // example No and No2.
        for (const QString &suffix : {QString(), QStringLiteral("2")}) {
            QCOMPARE(item(list, "No" + suffix).text, QStringLiteral("00000057"));
            QCOMPARE(item(list, "PurchName" + suffix).text, QStringLiteral("이매수"));
            QCOMPARE(item(list, "Won" + suffix).text, QStringLiteral("(\uFFE635,000,000)"));
            QCOMPARE(item(list, "Address" + suffix).text, QStringLiteral("서울특별시 강남구 대치동 316 은마아파트 101동1203호"));
            QCOMPARE(item(list, "SaleAddr" + suffix).text, QStringLiteral("서울특별시 송파구 잠실동 22"));
            QCOMPARE(item(list, "SaleName" + suffix).text, QStringLiteral("김매도"));
            QCOMPARE(item(list, "ContDate" + suffix).text, QStringLiteral("2001년 03월 09일"));
            QCOMPARE(item(list, "Title" + suffix).text, QStringLiteral("영  수  증"));
            QCOMPARE(item(list, "HanjaIn" + suffix).text, QStringLiteral("\u5370"));
        }
        // The amount in words is checked once per copy: Gumak1 in the upper copy against its
        // expected text, and GumAk2 in the lower copy against the fourth receipt line.
        QCOMPARE(item(list, "Gumak1").text, QStringLiteral("\uF96B阡五百萬"));
        QCOMPARE(item(list, "GumAk2").text, lines[3]);
        // Content and Content3 hold the chosen payment's label in the two copies. Content2 and
        // Content4 hold the typed second line.
        QCOMPARE(item(list, "Content").text, QStringLiteral("계약금"));
        QCOMPARE(item(list, "Content3").text, QStringLiteral("계약금"));
        QCOMPARE(item(list, "Content2").text, QStringLiteral("현금 지급분"));
        QCOMPARE(item(list, "Content4").text, QStringLiteral("현금 지급분"));
        // The office line is the firm name and the telephone joined by a fixed run of spaces. It
        // is checked under both of its item names.
        QCOMPARE(item(list, "QRLabel25").text, QStringLiteral("대치공인중개사         Tel: 02-562-0000"));
        QCOMPARE(item(list, "QRLabel1").text, QStringLiteral("대치공인중개사         Tel: 02-562-0000"));
        QCOMPARE(item(list, "Save").text, QStringLiteral("(발행인보관용)"));
        // Counting across all texts proves the keep-copy note appears once on the sheet, not once
        // per copy.
        QCOMPARE(list.texts().count(QStringLiteral("(발행인보관용)")), 1);
        QCOMPARE(item(list, "CutLine").text,
                 QStringLiteral("---------------------------------- 자르는 선 --------- (서명 또는 인) -------------------------------"));
        // The lower copy is the upper one moved down past the cutting band.
        const double shift = item(list, "No2").rect.top() - item(list, "No").rect.top();
        // On failure the measured shift is printed. On the picture the lower copy moves down by
        // 131; backgroundOrFrame shows the framed layout moves it by 135.
        QVERIFY2(qAbs(shift - 131) < 0.01, qPrintable(QString::number(shift)));
        QCOMPARE(item(list, "No2").rect.left(), item(list, "No").rect.left());
        // The cutting line must lie strictly between the bottom of the upper office line and the
        // top of the lower title.
        QVERIFY(item(list, "CutLine").rect.top() > item(list, "QRLabel25").rect.bottom());
        QVERIFY(item(list, "CutLine").rect.bottom() < item(list, "Title2").rect.top());
        // Top and bottom margins are the form's own; left and right the office's.
        QVERIFY(qAbs(item(list, "Image1").rect.top() - 30) < 0.01);
        QVERIFY(qAbs(item(list, "Image1").rect.left() - 12) < 0.01);
        QVERIFY(qAbs(item(list, "Image1").rect.width() - 188) < 0.01);
    }

    // With the background: each copy on the picture; without: a framed, taller box.
    void backgroundOrFrame()
    {
        Office office;
        const DisplayList pictured = build(filledLines(), true);
        // On the picture, each copy is a picture item loaded from ReceiptPicturePath and 97 high.
        // The lower one starts at 30 + 131.
        QCOMPARE(item(pictured, "Image1").role, ItemRole::Picture);
        QCOMPARE(item(pictured, "Image1").picturePath, ReceiptPicturePath());
        QVERIFY(qAbs(item(pictured, "Image1").rect.height() - 97) < 0.01);
        QVERIFY(qAbs(item(pictured, "Image2").rect.top() - (30 + 131)) < 0.01);
        // A pictured receipt draws no Receipt1 box.
        QVERIFY(!pictured.find("Receipt1"));

        const DisplayList framed = build(filledLines(), false);
        // The framed layout has no picture items. Instead, each band is exactly four line items
        // named after the band.
        QVERIFY(!framed.find("Image1") && !framed.find("Image2"));
        for (const QString &band : {QStringLiteral("Receipt1"), QStringLiteral("Receipt2")}) {
            QList<QLineF> sides;
            for (const DisplayItem &i : framed.items) {
                if (i.name == band && i.role == ItemRole::Line)
                    sides << i.line;
            }
            QCOMPARE(sides.size(), 4);
            QRectF box;
            // Joins the normalized rectangle spanned by each side, so the sides' direction does
            // not matter. The starting null QRectF is ignored by united.
            for (const QLineF &l : sides)
                box = box.united(QRectF(l.p1(), l.p2()).normalized());
            // The framed box is 101 high, taller than the 97 of the picture. Its width of 188
            // matches the picture's.
            QVERIFY2(qAbs(box.height() - 101) < 0.01, qPrintable(QString::number(box.height())));
            QVERIFY(qAbs(box.width() - 188) < 0.01);
        }
        const double shift = item(framed, "No2").rect.top() - item(framed, "No").rect.top();
        QVERIFY(qAbs(shift - 135) < 0.01);
    }

    // The receipts take the colours, fonts, logo and footer of the contract settings but never
    // the contract's page frame: with `contframe` on, the framed receipts draw only their own
    // boxes, and the pictured ones no box at all.
    void noContractFrame_data()
    {
        // Every receipt document is tried both framed and on the picture. The fee receipt gets a
        // single row and no flag.
        QTest::addColumn<QString>("document");
        QTest::addColumn<bool>("background");
        for (const char *document : {"TReceiptPrtScr", "TTReceiptPrtScr", "TRReceiptPrtScr", "TSReceiptPrtScr",
                                     "TFreeReceiptPrtScr", "TFreeReceiptPrtScr2"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 framed").arg(document))) << document << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 on the picture").arg(document))) << document << true;
        }
        QTest::newRow("TFeeReceiptPrtScr") << "TFeeReceiptPrtScr" << false;
    }
    void noContractFrame()
    {
        QFETCH(QString, document);
        QFETCH(bool, background);
        // contframe asks for the contract's page frame. pcolor turns colour on, which with bkcolor
        // clNavy gives the navy (0, 0, 128) checked on the titles.
        const QVariantMap info = infoRow({{"contframe", true}, {"pcolor", true}, {"fontsize", 2}, {"Logo", true},
                                          {"LogoText", "대치"}, {"Url", "www.daechi.kr"}});
        DocumentRequest request;
        request.document = document;
        request.settings = PrintSettings::fromInfo(OfficeInfo::fromRow(info));
        // Set after fromInfo, so this value replaces whatever the info row produced.
        request.settings.logoColour = QStringLiteral("clSilver");
        // Checks the premise. If contframe did not reach the settings, the absence of a frame
        // below would prove nothing.
        QVERIFY(request.settings.contframe);
        // The fee receipt is built without a background or frame flag.
        if (document != QLatin1String("TFeeReceiptPrtScr"))
            request.extraFlags.insert(background ? QStringLiteral("background") : QStringLiteral("frame"));
        DisplayList list;
        QString error;
        QVERIFY2(BuildDocument(request, &list, &error), qPrintable(error));
        // Collects the names of all line items, so the check covers every ruled element whatever
        // it is called.
        QSet<QString> ruled;
        for (const DisplayItem &i : list.items) {
            if (i.role == ItemRole::Line)
                ruled.insert(i.name);
        }
        // No line item may be named Frame. On failure, the message lists every ruled name that was
        // found.
        QVERIFY2(!ruled.contains(QStringLiteral("Frame")), qPrintable(QStringList(ruled.values()).join(' ')));
        if (document == QLatin1String("TFeeReceiptPrtScr")) {
            // The fee receipt keeps the logo and the office's footer line.
            QVERIFY(list.find(QStringLiteral("Logo")));
            QVERIFY(list.find(QStringLiteral("www")));
            QCOMPARE(list.find(QStringLiteral("Title"))->color, QColor(0, 0, 128));
        } else {
            // The receipt boxes are drawn exactly when the receipt is framed, and never on the
            // picture.
            QCOMPARE(ruled.contains(QStringLiteral("Receipt1")), !background);
            QCOMPARE(ruled.contains(QStringLiteral("Receipt2")), !background);
            QCOMPARE(list.find(QStringLiteral("Title"))->color, QColor(0, 0, 128));
        }
    }

    // Every text is a label: bkcolor and bkfont; fixed 바탕체 for the titles, the upper "一金",
    // both amounts in words and both "印"; the lower "一金" keeps the label font; no red seal.
    void coloursAndFonts_data()
    {
        QTest::addColumn<bool>("pcolor");
        QTest::newRow("colour") << true;
        QTest::newRow("black") << false;
    }
    void coloursAndFonts()
    {
        QFETCH(bool, pcolor);
        const QVariantMap info = infoRow({{"pcolor", pcolor}});
        Office office(info);
        const DisplayList list = build(filledLines(info), true, info);
        // Every text item must take this colour: navy with pcolor on, black otherwise.
        const QColor label = pcolor ? QColor(0, 0, 128) : QColor(Qt::black);
        // The names that must use the fixed 바탕체 face. HanjaGum2, the lower "一金", is left out and
        // checked on its own below.
        const QSet<QString> fixed{"Title", "Title2", "HanjaGum", "Gumak1", "GumAk2", "HanjaIn", "HanjaIn2"};
        for (const DisplayItem &i : list.items) {
            // Lines and pictures carry no text colour or font, so they are skipped.
            if (i.role == ItemRole::Line || i.role == ItemRole::Picture)
                continue;
            QCOMPARE(i.color, label);
            // Every other text item uses bkfont 굴림, never ffont 돋움.
            const QString font = fixed.contains(i.name) ? QStringLiteral("바탕체") : QStringLiteral("굴림");
            QVERIFY2(i.fontName == font, qPrintable(i.name + ": " + i.fontName));
        }
        QCOMPARE(item(list, "HanjaGum2").fontName, QStringLiteral("굴림"));
    }

    // The amount in words stands 47, 52 or 62 pixels right of its "一金" by `space`.
    void wordsGap_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<double>("pixels");
        QTest::newRow("close") << 1 << 47.0;
        QTest::newRow("normal") << 2 << 52.0;
        QTest::newRow("wide") << 3 << 62.0;
        // A space value outside 1 to 3 falls back to the normal gap of 52.
        QTest::newRow("other") << 0 << 52.0;
    }
    void wordsGap()
    {
        QFETCH(int, space);
        QFETCH(double, pixels);
        const QVariantMap info = infoRow({{"space", space}});
        Office office(info);
        const DisplayList list = build(filledLines(info), true, info);
        // Converts the pixel gap to millimetres at 96 per inch. For example, 52 × 25.4 / 96 ≈
        // 13.76; 47 gives ≈ 12.44 and 62 gives ≈ 16.40.
        const double mm = pixels * 25.4 / 96;
        // Measures from the left edge of each copy's "一金" to the left edge of its amount in words,
        // in both copies.
        QVERIFY(qAbs(item(list, "Gumak1").rect.left() - item(list, "HanjaGum").rect.left() - mm) < 0.01);
        QVERIFY(qAbs(item(list, "GumAk2").rect.left() - item(list, "HanjaGum2").rect.left() - mm) < 0.01);
    }

    // Each printed document's golden text (support/goldentext.h).
    void goldenTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("background");
        QTest::newRow("filled on the picture") << "TReceiptPrtScr" << false << true;
        QTest::newRow("empty form framed") << "TReceiptPrtScr-empty" << true << false;
    }
    void goldenTexts()
    {
        QFETCH(QString, name);
        QFETCH(bool, empty);
        QFETCH(bool, background);
        Office office;
        // The empty row uses EmptyReceiptLines with the frame; the filled row uses the sample
        // lines on the picture. MatchesGolden explains a mismatch through why.
        const DisplayList list = build(empty ? EmptyReceiptLines() : filledLines(), background);
        QString why;
        QVERIFY2(MatchesGolden(list, name, &why), qPrintable(why));
    }

    // The print as the editor sends it, through --print-to-pdf: one sheet per copy, both
    // receipts in reading order with the cutting line and the office line between and below.
    void pdfThroughThePrintFolder_data()
    {
        QTest::addColumn<bool>("emptyForm");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QStringList>("fragments");
        // One copy's texts in reading order, written without spaces; for example, the title "영  수
        // 증" is written as "영수증".
        const QStringList copy{"영수증", "NO:00000057", "이매수", "귀하", "(￦35,000,000)", "一金", "\uF96B阡五百萬", "원정",
                               "부동산의표시:서울특별시강남구대치동316은마아파트101동1203호", "상기금액을위표시부동산에대한계약금",
                               "현금지급분", "으로", "정히영수하고이에본영수증을발행합니다.2001년03월09일",
                               "주소:서울특별시송파구잠실동22", "발행인", "성명:김매도", "印",
                               "대치공인중개사Tel:02-562-0000"};
        // The filled sheet reads as the keep-copy note, one copy, the cutting line, then the
        // second copy.
        QStringList both = QStringList{"(발행인보관용)"} + copy;
        both << "----------------------------------자르는선---------(서명또는인)-------------------------------";
        both << copy;
        QTest::newRow("receipt on the picture") << false << true << both;
        QTest::newRow("receipt framed") << false << false << both;
        // The empty form keeps only the fixed labels. Its date is "년월일" with no digits, and it has
        // no keep-copy note.
        const QStringList emptyCopy{"영수증", "NO:", "귀하", "一金", "원정", "부동산의표시:", "상기금액을위표시부동산에대한",
                                    "으로", "정히영수하고이에본영수증을발행합니다.", "년월일", "주소:", "발행인", "성명:", "印",
                                    "대치공인중개사Tel:02-562-0000"};
        QTest::newRow("empty form") << true << true
                                    << emptyCopy + QStringList{"자르는선"} + emptyCopy;
    }
    void pdfThroughThePrintFolder()
    {
        QFETCH(bool, emptyForm);
        QFETCH(bool, background);
        QFETCH(QStringList, fragments);
        TempFolders folders;
        // receiptnum 2 is given both to the data source and to the controller settings. It is
        // checked below as the PDF's page count.
        Office office(infoRow({{"receiptnum", 2}}));
        QVERIFY(InstallReceiptPicture());
        QTemporaryDir out;
        // Running the command line with --print-to-pdf and a folder returns nullopt on success and
        // sends printing into that folder as PDF.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print-to-pdf", out.path()}), std::nullopt);
        ScriptedUi ui;
        ui.install();
        ReceiptController c(contractKind(), receiptSettings(infoRow({{"receiptnum", 2}})));
        c.create();
        c.setBackground(background);
        c.prefill(57, contractRow());
        c.choosePayment(0);
        c.setText(QStringLiteral("content2"), QStringLiteral("현금 지급분"));
        // The print must succeed without any message shown through the scripted UI.
        QVERIFY(emptyForm ? c.printEmptyForm() : c.print());
        QVERIFY2(ui.shown.isEmpty(), qPrintable(ui.shown.join('\n')));
        const QStringList files = pdfFiles(out.path());
        // All copies go into a single PDF, named with a running number and the document name.
        QCOMPARE(files, QStringList{QStringLiteral("001-TReceiptPrtScr.pdf")});
        const QString pdf = out.filePath(files.first());
        const QString text = pdfText(pdf);
        QString missing;
        // inOrder names the first fragment it could not find after the previous one, and the
        // message shows the extracted text.
        QVERIFY2(inOrder(text, fragments, &missing), qPrintable("missing or out of order: " + missing + "\n" + text));
        // Once a sheet: the upper copy only.
        QCOMPARE(folded(text).count(folded(QStringLiteral("(발행인보관용)"))), emptyForm ? 0 : 2);
        const QString info = pdfInfo(pdf);
        // 595 x 842 points is the A4 page size.
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\b")), qPrintable(info));  // receiptnum copies
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")), qPrintable(info));
        // The row's data tag, with spaces replaced by dashes, names the kept PNG pages.
        keepPages(pdf, QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'));
    }

    // A missing picture with the background on is found before anything is printed.
    void missingPicturePrintsNothing()
    {
        TempFolders folders;
        Office office;
        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        ScriptedUi ui;
        ui.install();
        // The fresh temp folders hold no picture, which is what makes printing with the background
        // fail.
        QVERIFY(!QFile::exists(ReceiptPicturePath()));
        Shared().ReceiptBackgroundOn = true;
        // PrintReceipt reads the receipt lines from shared state, not from a controller.
        Shared().ReceiptLines = filledLines();
        // Fails before printing. It shows exactly one message about the unreadable background
        // picture and writes no PDF.
        QVERIFY(!PrintReceipt(contractKind(), 57));
        QCOMPARE(ui.shown.size(), 1);
        QVERIFY(ui.shown.first().contains(QStringLiteral("영수증 배경 그림 파일을 읽을 수 없어")));
        QVERIFY(pdfFiles(out.path()).isEmpty());
        // Without the background the same receipt prints.
        Shared().ReceiptBackgroundOn = false;
        QVERIFY(PrintReceipt(contractKind(), 57));
        QCOMPARE(pdfFiles(out.path()).size(), 1);
        // A contract that is gone prints nothing either.
        QVERIFY(!PrintReceipt(contractKind(), 58));
        QCOMPARE(pdfFiles(out.path()).size(), 1);
    }
};

QTEST_MAIN(TestReceiptPrint)
#include "tst_receiptprint.moc"
