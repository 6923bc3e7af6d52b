// The contract documents: the formatting rules, the settings pass, the layouts as display lists
// (golden texts) and as PDF files made through the command line, the print chain, and the PDF
// files the person names (their name, their folder, the preview before them).
#include "app/programforms.h"
#include "common/formregistry.h"
#include "common/inistore.h"
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "editors/contracteditor.h"
#include "editors/contractkinds.h"
#include "editors/tablerow.h"
#include "print/contractprint.h"
#include "print/printcommand.h"
#include "print/printdata.h"
#include "print/printersetscr.h"
#include "print/printoutput.h"
#include "print/printrules.h"
#include "print/programprinter.h"
#include "print/reportengine.h"
#include "support/goldentext.h"
#include "support/officefixture.h"
#include "support/pdftext.h"
#include "support/printsamples.h"
#include "support/scriptedui.h"
#include "support/tempfolders.h"

#include <QAction>
#include <QComboBox>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QtTest>

using namespace PdfCheck;

namespace {
// Longer than the seller's address cell. longDataFits uses it to make the cell shrink and wrap.
const QString Long = QStringLiteral("서울특별시 강남구 대치동 316 은마아파트 상가동 지하 1층 101호 옆 관리사무소 뒤편 주차장 입구 쪽 두번째 출입문 안쪽 작은 사무실");

// A full contract row for every layout: offer, kind and single pick the document, and the rest is
// the same for all. Amounts are scaled by the money setting; for example, Buysell 35000 prints as
// (￦350,000,000) under setting "1".
QVariantMap sampleRow(const QString &offer, const QString &kind, const QString &single)
{
    return {{"Single", single}, {"Offerkind", offer}, {"Contkind", kind}, {"ContName", "1"},
            {"Address", "서울특별시 강남구 대치동 316"}, {"Dongnum", "101"}, {"Honum", "1203"},
            {"Clcategory", "대"}, {"Structure", "철근콘크리트조"}, {"Use", "주거용"},
            {"Landarea", 45.67}, {"Landpy", 13.81}, {"Buildarea", 84.97}, {"Buildpy", 25.7},
            {"Temp3", "대지권 45"}, {"Temp2", "약14"}, {"Temp5", "전용 84"}, {"Temp4", "34"},
            {"Buysell", 35000}, {"Financing", 10000}, {"Earnest", 3500}, {"Mwpay1", 10000},
            {"Mwpaydate1", QDate(2001, 4, 9)}, {"Mwpay2", 5000}, {"Mwpaydate2", QDate(2001, 5, 9)},
            {"Surplus", 16500}, {"Surpdate", QDate(2001, 6, 30)}, {"Dlvdate", QDate(2001, 6, 30)},
            {"Contdate", QDate(2001, 3, 9)}, {"Rent", 50}, {"Payday", "25"}, {"Hireterm", 24},
            {"Hirepart", "전부"}, {"Spccont", "1. 현 시설 상태에서의 계약임.\n2. 잔금 시 공과금은 정산한다."},
            {"Saleaddr", "서울특별시 송파구 잠실동 22"}, {"Saleid", "550101-1234567"}, {"Saletel", "02-555-1234"},
            {"Salename", "김매도"}, {"Purchaddr", "경기도 성남시 분당구 정자동 1"}, {"Purchid", "600202-2345678"},
            {"Purchtel", "031-777-8888"}, {"Purchname", "이매수"}, {"Brokeraddr2", "서울 서초구 서초동 1"},
            {"Permnum2", "서초-123"}, {"Brokerfirm2", "서초공인중개사"}, {"Brokertel2", "02-3333-4444"},
            {"Brokername2", "박중개"}};
}

// The registry of the offices the print chains run on: areas printed as numbers.
const OfficeFixture::RegistryValues NumericAreas{{QStringLiteral("Numeric"), QStringLiteral("1")}};

// Builds one document's display list without printing it. The list is returned even when
// BuildDocument fails, and it is then empty, which badColourStopsPrint relies on. The error is
// written only if the caller passed a pointer.
DisplayList build(const QString &document, const QVariantMap &row, const PrintSettings &settings,
                  QString *error = nullptr)
{
    DocumentRequest request;
    request.document = document;
    request.row = row;
    request.settings = settings;
    // The cover needs CoverKind to fill its extra flags and variables from the table name and the
    // row before building. Contract documents need neither.
    if (document == QLatin1String("TCoverScr"))
        CoverKind(QStringLiteral("contract"), row, &request.extraFlags, &request.extraVars);
    DisplayList list;
    QString failure;
    if (!BuildDocument(request, &list, &failure) && error)
        *error = failure;
    return list;
}

// The twelve contract layouts: six apartment forms and six others.
const QStringList ContractDocuments = {"TAptPrtScr1", "TAptPrtScr2", "TAptPrtScr3", "TAptPrtScr4", "TAptPrtScr5",
                                       "TAptPrtScr6", "TContPrtScr1", "TContPrtScr2", "TContPrtScr3", "TContPrtScr4",
                                       "TContPrtScr5", "TContPrtScr6"};

// The row a contract document is printed from (the kind its document stands for).
QVariantMap rowFor(const QString &document)
{
    // Only the last character is read, so a name must end in a single digit from 1 to 6. Callers
    // map TCoverScr to TAptPrtScr1 before calling.
    const int number = document.right(1).toInt();
    const char *kinds[] = {"매매", "전세", "월세"};
    // Digits 1 to 3 are single and 4 to 6 joint, and the kind cycles sale, jeonse, monthly. For
    // example, TContPrtScr5 gives (5-1)%3 = 1, which is jeonse, joint, on the non-apartment offer.
    return sampleRow(document.startsWith("TApt") ? QStringLiteral("아파트") : QStringLiteral("상가"),
                     QString::fromUtf8(kinds[(number - 1) % 3]), number <= 3 ? "S" : "D");
}

// Every item of the list lies on the paper; texts lie inside the margins.
bool onThePaper(const DisplayList &list, const PrintSettings &s, QString *why)
{
    for (const DisplayItem &item : list.items) {
        // A line's two points may come in any order, so its box is normalized before comparing.
        const QRectF r = item.role == ItemRole::Line ? QRectF(item.line.p1(), item.line.p2()).normalized() : item.rect;
        // Lines and the logo may reach the paper's edges. Every other item must stay inside the
        // side margins.
        const bool text = item.role != ItemRole::Line && item.role != ItemRole::Logo;
        const double left = text ? s.left : 0, right = text ? 210 - s.right : 210;
        // Measured in millimetres on a 210 by 297 page. The top only has to be on the paper and
        // the bottom above the bottom margin, each with 0.01 mm of slack for rounding.
        if (r.left() < left - 0.01 || r.right() > right + 0.01 || r.top() < 0 || r.bottom() > 297 - s.bottom + 0.01) {
            *why = QStringLiteral("%1 \"%2\" at %3,%4 %5x%6").arg(item.name, item.text).arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
            return false;
        }
    }
    return true;
}

// The pages the named items stand on.
QSet<int> pagesOf(const DisplayList &list, const QStringList &names)
{
    // Pages are numbered from 0, so a result of {1} means the second page.
    QSet<int> pages;
    for (const DisplayItem &item : list.items) {
        if (names.contains(item.name))
            pages.insert(item.page);
    }
    return pages;
}

// Characters of a text, blanks left out, counted.
QMap<char32_t, int> characters(const QString &text)
{
    // Counts each code point. toUcs4 keeps a character outside the Basic Multilingual Plane as one
    // entry rather than two halves.
    QMap<char32_t, int> count;
    for (char32_t c : text.toUcs4()) {
        // Blanks are left out so the comparison counts only printed characters, whatever spacing
        // the extraction produces.
        if (!QChar::isSpace(c))
            ++count[c];
    }
    return count;
}

}

// Builds documents directly and runs the print chain through PrintContract, the editor and the
// command line. It checks the display lists, the prompts shown and the PDF files produced. Tests
// that need stored data each create their own OfficeFixture.
class tst_contractprint : public QObject
{
    Q_OBJECT

    TempFolders *m_folders = nullptr;

    // Stores a row in the contract table; answers its Recno.
    int storeRow(TDM &dm, const QVariantMap &row)
    {
        // The row goes through append, then setValue for each field, then post. A failed append or
        // post returns -1, which callers check where they need a real Recno.
        DataTable &t = *dm.TB_Contract;
        if (!t.append())
            return -1;
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            t.setValue(it.key(), it.value());
        if (!t.post())
            return -1;
        // The Recno as the table reports it after posting.
        return t.recno();
    }

    QStringList pdfFiles(const QString &dir)
    {
        // Sorted by name, so the 001-, 002- prefixes list the files in print order.
        return QDir(dir).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

private slots:
    void initTestCase()
    {
        // One set of temporary folders serves the whole run and is deleted in cleanupTestCase.
        m_folders = new TempFolders;
        // Turns numeric areas on in the registry, where the chains that build settings from the
        // office read it.
        Registry().setBool(QString::fromLatin1(RegistryConfigKey), QStringLiteral("Numeric"), true);
        // As the program does at start-up: the chains print through the program's forms.
        RegisterProgramForms(ProgramForms());
    }
    void cleanupTestCase() { delete m_folders; }
    void init()
    {
        // Each test starts from a fresh shared state, so a CoverPrint or EditExisting set by one
        // test never reaches the next.
        Shared() = SharedState{};
        // Prints go to printers again unless the test itself sets a PDF folder.
        SetPrintToPdfFolder(QString());
    }

    // Worked examples of the formatting rules. Amount setting "1" multiplies by 10000 (35000
    // becomes 350,000,000), "2" multiplies by 1000 and "3" leaves the value as it is; a null
    // amount counts as 0. A contract date has two blanks before the month and the day, a pay date
    // none, and a null, an empty text or 1899-12-30 gives an empty text. Blank block or unit
    // numbers are dropped from the address, masked areas drop trailing zeros, and office names get
    // one blank between characters with their own blanks removed.
    void rules_data()
    {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits man-won") << AmountDigitsText(35000, "1") << QStringLiteral("(\uFFE6350,000,000)");
        QTest::newRow("digits thousands") << AmountDigitsText(35000, "2") << QStringLiteral("(\uFFE635,000,000)");
        QTest::newRow("digits won unchanged") << AmountDigitsText(35000, "3") << QStringLiteral("(\uFFE635,000)");
        QTest::newRow("digits null is 0") << AmountDigitsText(QVariant(), "1") << QStringLiteral("(\uFFE60)");
        QTest::newRow("words null as 0") << AmountWordsText(QVariant(), "1", "1") << MoneyText(0, "1", "1");
        QTest::newRow("words") << AmountWordsText(35000, "1", "1") << MoneyText(35000, "1", "1");
        QTest::newRow("contract date") << ContractDateText(QDate(2001, 3, 9)) << QStringLiteral("2001년  03월  09일");
        QTest::newRow("contract date text") << ContractDateText("2001/03/09") << QStringLiteral("2001년  03월  09일");
        QTest::newRow("contract date null") << ContractDateText(QVariant()) << QString();
        QTest::newRow("contract date 1899") << ContractDateText(QDate(1899, 12, 30)) << QString();
        QTest::newRow("contract date empty text") << ContractDateText(QString()) << QString();
        QTest::newRow("pay date") << PayDateText(QDate(2001, 3, 9)) << QStringLiteral("2001년03월09일");
        QTest::newRow("pay date 1899") << PayDateText("1899/12/30") << QString();
        QTest::newRow("address block and unit") << PropertyAddressText("대치동 316", "101", "1203") << QStringLiteral("대치동 316 101동 1203호");
        QTest::newRow("address blank") << PropertyAddressText("대치동 316", " ", "") << QStringLiteral("대치동 316");
        QTest::newRow("address unit only") << PropertyAddressText("대치동 316", "", "1203") << QStringLiteral("대치동 316 1203호");
        QTest::newRow("address block only") << PropertyAddressText("대치동 316", " 101 ", "") << QStringLiteral("대치동 316 101동 ");
        QTest::newRow("area mask") << MaskedNumberText(1234.5, "###,###,###.##") << QStringLiteral("1,234.5");
        QTest::newRow("area null") << MaskedNumberText(QVariant(), "###,###,###.##") << QString();
        QTest::newRow("office name seven") << SpacedOfficeName("대치공인중개사") << QStringLiteral("대 치 공 인 중 개 사");
        QTest::newRow("office name blanks dropped") << SpacedOfficeName("대치 부동산") << QStringLiteral("대 치 부 동 산");
        QTest::newRow("office name latin") << SpacedOfficeName("K1 하우스") << QStringLiteral("K 1 하 우 스");
    }
    // Each row already holds the computed result, so this only compares.
    void rules()
    {
        QFETCH(QString, result);
        QFETCH(QString, expected);
        QCOMPARE(result, expected);
    }

    // pcolor decides whether the stored colour names are used at all.
    void colours_data()
    {
        QTest::addColumn<bool>("pcolor");
        QTest::newRow("colour") << true;
        QTest::newRow("black") << false;
    }
    void colours()
    {
        QFETCH(bool, pcolor);
        PrintSettings s = samplePrintSettings();
        s.pcolor = pcolor;
        s.fcolor = QStringLiteral("clBlue");
        s.bkcolor = QStringLiteral("clRed");
        // A joint form, so that four seals appear.
        const DisplayList list = build("TAptPrtScr4", sampleRow("아파트", "매매", "D"), s);
        int seals = 0;
        for (const DisplayItem &item : list.items) {
            // Seals and labels take bkcolor (clRed) and data takes fcolor (clBlue); with pcolor
            // off, all three are black. Seals keep their own font whatever the settings say.
            if (item.role == ItemRole::Seal) {
                ++seals;
                QCOMPARE(item.color, pcolor ? QColor(Qt::red) : QColor(Qt::black));
                QCOMPARE(item.fontName, QStringLiteral("바탕체"));
            } else if (item.role == ItemRole::Data) {
                QCOMPARE(item.color, pcolor ? QColor(Qt::blue) : QColor(Qt::black));
            } else if (item.role == ItemRole::Label) {
                QCOMPARE(item.color, pcolor ? QColor(Qt::red) : QColor(Qt::black));
            }
        }
        QCOMPARE(seals, 4);  // two parties, two offices
    }

    void fonts()
    {
        // ffont applies to data items and bkfont to labels. The title and the amount items keep
        // fixed fonts regardless.
        PrintSettings s = samplePrintSettings();
        s.ffont = QStringLiteral("굴림");
        s.bkfont = QStringLiteral("돋움");
        // fontsize 2 makes data items 12 points, while the Hanja amount stays at 10.
        s.fontsize = 2;
        const DisplayList list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s);
        QCOMPARE(list.find("Title")->fontName, QStringLiteral("굴림체"));
        QCOMPARE(list.find("Gumak1")->fontName, QStringLiteral("바탕체"));
        QCOMPARE(list.find("HanjaGum1")->fontName, QStringLiteral("바탕체"));
        QCOMPARE(list.find("Salename")->fontName, QStringLiteral("굴림"));
        QCOMPARE(list.find("Salename")->pointSize, 12.0);
        QCOMPARE(list.find("HanjaGum1")->pointSize, 10.0);
        for (const DisplayItem &item : list.items) {
            if (item.role == ItemRole::Label && item.text == QStringLiteral("주민등록번호"))
                QCOMPARE(item.fontName, QStringLiteral("돋움"));
        }
    }

    void logo()
    {
        PrintSettings s = samplePrintSettings();
        // Missing registry values: 굴림체, 150 and the start-up colour.
        DisplayList list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s);
        QVERIFY(list.find("Logo"));
        QCOMPARE(list.find("Logo")->fontName, QStringLiteral("굴림체"));
        QCOMPARE(list.find("Logo")->pointSize, 150.0);
        QCOMPARE(list.find("Logo")->color, QColor(0xC0, 0xC0, 0xC0));
        // logoSize is read from text, and logoBold holds a colour name: clGray gives 0x808080.
        s.logoFont = QStringLiteral("바탕");
        s.logoSize = QStringLiteral("120");
        s.logoBold = QStringLiteral("clGray");
        list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s);
        QCOMPARE(list.find("Logo")->fontName, QStringLiteral("바탕"));
        QCOMPARE(list.find("Logo")->pointSize, 120.0);
        QCOMPARE(list.find("Logo")->color, QColor(0x80, 0x80, 0x80));
        // With the logo switched off, no item named Logo is built.
        s.logo = false;
        list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s);
        QVERIFY(!list.find("Logo"));
    }

    // Each row spoils one colour setting with a name the engine does not know.
    void badColourStopsPrint_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("fcolor") << QStringLiteral("fcolor");
        QTest::newRow("bkcolor") << QStringLiteral("bkcolor");
        QTest::newRow("LogoBold") << QStringLiteral("LogoBold");
    }
    void badColourStopsPrint()
    {
        QFETCH(QString, setting);
        PrintSettings s = samplePrintSettings();
        // pcolor is on so the colour names are read at all. Both start valid, so only the spoiled
        // one can fail.
        s.pcolor = true;
        s.fcolor = s.bkcolor = QStringLiteral("clBlack");
        if (setting == "fcolor") s.fcolor = QStringLiteral("파랑");
        if (setting == "bkcolor") s.bkcolor = QStringLiteral("clNoSuch");
        if (setting == "LogoBold") s.logoBold = QStringLiteral("진하게");
        QString error;
        const DisplayList list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s, &error);
        // A bad colour stops the whole document: the list has no items and the error names the
        // setting.
        QVERIFY(list.items.isEmpty());
        QVERIFY2(error.contains(setting), qPrintable(error));
    }

    // space picks the gap, in 96-dpi pixels, between the left edges of the Hanja amount and of the
    // amount items. 1 gives 29, 2 gives 37, 3 gives 45, and any other value falls back to 37.
    void amountSpacing_data()
    {
        QTest::addColumn<int>("space");
        QTest::addColumn<double>("pixels");
        QTest::newRow("close") << 1 << 29.0;
        QTest::newRow("normal") << 2 << 37.0;
        QTest::newRow("wide") << 3 << 45.0;
        QTest::newRow("other") << 7 << 37.0;
    }
    void amountSpacing()
    {
        QFETCH(int, space);
        QFETCH(double, pixels);
        PrintSettings s = samplePrintSettings();
        s.space = space;
        const DisplayList list = build("TAptPrtScr1", sampleRow("아파트", "매매", "S"), s);
        const double gum = list.find("HanjaGum1")->rect.left();
        for (const char *name : {"Gumak1", "Gumak2", "Gumak3", "Gumak4", "Gumak5", "Gumak6"})
            QVERIFY2(qAbs(list.find(name)->rect.left() - gum - pixels * 25.4 / 96) < 0.01, name);
    }

    void numericAreas()
    {
        PrintSettings s = samplePrintSettings();
        const QVariantMap row = sampleRow("아파트", "매매", "S");
        QStringList texts = build("TAptPrtScr1", row, s).texts();
        // The sample settings print areas as numbers: Landarea and Buildpy appear, and Temp3's
        // text does not.
        QVERIFY(texts.contains("45.67") && texts.contains("25.7"));
        QVERIFY(!texts.contains("대지권 45"));
        // With numeric areas off, the Temp2 to Temp5 texts replace the numbers, and the item is
        // named Temp3 instead of Landarea.
        s.numericAreas = false;
        const DisplayList list = build("TAptPrtScr1", row, s);
        texts = list.texts();
        for (const char *t : {"대지권 45", "약14", "전용 84", "34"})
            QVERIFY2(texts.contains(QString::fromUtf8(t)), t);
        QVERIFY(!texts.contains("45.67") && !texts.contains("25.7"));
        QVERIFY(list.find("Temp3") && !list.find("Landarea"));
    }

    // The special terms are never clipped: the box grows, and a page that overflows goes on to
    // a second page that has the footer too.
    void memoGrowsOntoNextPage()
    {
        QVariantMap row = sampleRow("아파트", "매매", "S");
        QStringList lines;
        // Forty numbered lines, more than the memo box can hold on one page.
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("%1. 특약 사항 줄 %1: 매도인은 잔금일까지 하자를 보수하기로 한다.").arg(i);
        row["Spccont"] = lines.join('\n');
        const DisplayList list = build("TAptPrtScr1", row, samplePrintSettings());
        // The overflow makes exactly one more page.
        QCOMPARE(list.pages, 2);
        int footers = 0;
        for (const DisplayItem &item : list.items) {
            if (item.role == ItemRole::Footer)
                ++footers;
            // The same bound everyContractOnOnePage writes as 297 - s.bottom - 5, here with 15 mm
            // for the bottom margin. Footers and lines are exempt.
            if (item.role != ItemRole::Line && item.role != ItemRole::Footer)
                QVERIFY2(item.rect.bottom() <= 297 - 15 - 5 + 0.01, qPrintable(item.text));
        }
        // Both pages carry a footer.
        QCOMPARE(footers, 2);
        const QString all = list.texts().join('\n');
        // The last line reached the second page, so nothing was clipped.
        QVERIFY(all.contains("40. 특약 사항 줄 40"));
        // What follows the memo moved on with it.
        QCOMPARE(list.find("Contdate")->page, 1);
    }

    // Data longer than its cell shrinks to fit, and wraps below a floor; never runs past the cell.
    void longDataFits()
    {
        // A long address and a long seller name in the same layout, both wider than their cells.
        QVariantMap row = sampleRow("아파트", "매매", "S");
        row["Saleaddr"] = Long;
        row["Salename"] = QStringLiteral("김매도외삼인공동명의대표자");
        const DisplayList list = build("TAptPrtScr1", row, samplePrintSettings());
        const double right = 210 - 10;
        QString address;
        for (const DisplayItem &item : list.items) {
            if (item.role != ItemRole::Line)
                QVERIFY2(item.rect.right() <= right + 0.01, qPrintable(item.text));
            if (item.name == QLatin1String("Saleaddr"))
                address += item.text;
        }
        // Blanks are removed before comparing, because a wrap can fall on a blank.
        QCOMPARE(address.remove(' '), QString(Long).remove(' '));
        QVERIFY(list.find("Saleaddr")->pointSize < 10);
    }

    // Whatever margins are stored, a page keeps enough paper to print on: a stored 999 mm prints
    // within the largest margins the margin dialog accepts.
    void storedHugeMarginsStaySane_data()
    {
        // The rows cover a margin far too large, a negative one, and one at the limits.
        QTest::addColumn<int>("margin");
        QTest::newRow("999") << 999;
        QTest::newRow("negative") << -50;
        QTest::newRow("at the limits") << 40;
    }
    void storedHugeMarginsStaySane()
    {
        QFETCH(int, margin);
        // fromInfo limits the stored margins to between 0 and MaxMargins on every side.
        const PrintSettings stored = PrintSettings::fromInfo(OfficeInfo::fromRow({{"top", margin}, {"bottom", margin}, {"left", margin}, {"right", margin}}));
        QVERIFY(stored.top >= 0 && stored.top <= MaxMargins.top && stored.bottom <= MaxMargins.bottom);
        QVERIFY(stored.left >= 0 && stored.left <= MaxMargins.left && stored.right <= MaxMargins.right);
        // The engine limits what a caller hands it too.
        PrintSettings s = samplePrintSettings();
        s.top = s.bottom = s.left = s.right = margin;
        // The engine is given the raw margins. Its output is checked against a limited copy, which
        // holds the margins it has to use.
        PrintSettings limited = s;
        limited.limitMargins();
        for (const QString &document : {QStringLiteral("TAptPrtScr1"), QStringLiteral("TContPrtScr4"), QStringLiteral("TCoverScr")}) {
            // The cover takes the TAptPrtScr1 row, because rowFor needs a contract name.
            const DisplayList list = build(document, rowFor(document == "TCoverScr" ? "TAptPrtScr1" : document), s);
            // Even the largest margins leave room for the document on at most two pages, with the
            // seller's name still printed.
            QVERIFY2(list.pages <= 2, qPrintable(QStringLiteral("%1: %2 pages").arg(document).arg(list.pages)));
            QString why;
            QVERIFY2(onThePaper(list, limited, &why), qPrintable(document + ": " + why));
            QVERIFY(list.texts().contains("김매도"));
        }
    }

    // Every contract document fits one A4 page for ordinary data, at both data sizes and with
    // the frame on and off.
    void everyContractOnOnePage_data()
    {
        // 12 documents times 2 font sizes times frame off and on gives 48 rows.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("fontsize");
        QTest::addColumn<bool>("frame");
        for (const QString &document : ContractDocuments)
            for (int fontsize : {1, 2})
                for (bool frame : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 size %2 frame %3").arg(document).arg(fontsize).arg(frame ? "on" : "off")))
                        << document << fontsize << frame;
    }
    void everyContractOnOnePage()
    {
        QFETCH(QString, document);
        QFETCH(int, fontsize);
        QFETCH(bool, frame);
        PrintSettings s = samplePrintSettings();
        s.fontsize = fontsize;
        s.contframe = frame;
        const DisplayList list = build(document, rowFor(document), s);
        // The ordinary sample row fits on one page.
        QCOMPARE(list.pages, 1);
        QString why;
        QVERIFY2(onThePaper(list, s, &why), qPrintable(why));
        // Nothing runs into the footer's strip.
        for (const DisplayItem &item : list.items) {
            if (item.role != ItemRole::Footer && item.role != ItemRole::Line)
                QVERIFY2(item.rect.bottom() <= 297 - s.bottom - 5 + 0.01, qPrintable(item.text));
        }
    }

    // Special terms that push the signature block over the page move it whole: the closing
    // line, the date, the parties and the offices stand together on the next page.
    void signatureBlockKeptTogether_data()
    {
        // Four documents, single and joint, each with 6, 10 and 14 clauses, and each tried at both
        // font sizes below.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("clauses");
        for (const QString &document : {QStringLiteral("TAptPrtScr1"), QStringLiteral("TAptPrtScr4"), QStringLiteral("TContPrtScr3"),
                                        QStringLiteral("TContPrtScr6")})
            for (int clauses : {6, 10, 14})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 clauses").arg(document).arg(clauses))) << document << clauses;
    }
    void signatureBlockKeptTogether()
    {
        QFETCH(QString, document);
        QFETCH(int, clauses);
        QVariantMap row = rowFor(document);
        QStringList terms;
        for (int i = 1; i <= clauses; ++i)
            terms << QStringLiteral("%1. 매도인은 잔금일까지 현 시설물의 하자를 보수하고 관리비와 공과금을 정산하며, 매수인은 이를 확인한 뒤 잔금을 지급하기로 하고, 어느 쪽도 이의를 제기하지 않기로 한다.").arg(i);
        row["Spccont"] = terms.join('\n');
        for (int fontsize : {1, 2}) {
            PrintSettings s = samplePrintSettings();
            s.fontsize = fontsize;
            const DisplayList list = build(document, row, s);
            // The items that make up the signature block. Joint forms (numbers over 3) add the
            // second office.
            QStringList block{"Contdate", "Saleaddr", "Salename", "Purchaddr", "Purchname", "Brokeraddr", "Brokername"};
            if (document.right(1).toInt() > 3)
                block << "Brokeraddr2" << "Brokername2";
            // The whole block sits on one page, and that page is the last (pages count from 0).
            QCOMPARE(pagesOf(list, block).size(), 1);
            QCOMPARE(pagesOf(list, block).values().first(), list.pages - 1);
            for (const DisplayItem &item : list.items)
                if (item.text.startsWith(QStringLiteral("본 계약을 증명하기")))
                    QCOMPARE(item.page, list.pages - 1);
            // The signature box's lines too.
            QSet<int> boxPages;
            for (const DisplayItem &item : list.items)
                if (item.role == ItemRole::Line && item.name == QLatin1String("signatures"))
                    boxPages.insert(item.page);
            // All lines of the signature box are on one page as well.
            QCOMPARE(boxPages.size(), 1);
            // Every clause printed, none lost at the break.
            const QString all = list.texts().join(QString());
            // The last clause, numbered with the clause count, is printed, so nothing was dropped
            // at the page break.
            QVERIFY(all.contains(QStringLiteral("%1. 매도인은").arg(clauses)));
            QString why;
            QVERIFY2(onThePaper(list, s, &why), qPrintable(why));
        }
    }

    // The text a PDF reader finds is the text drawn: every character, Hanja as drawn (no radicals,
    // no unified twins of the compatibility ideographs), blanks as blanks, no control characters.
    void pdfTextLayerIsTheDrawnText_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("moneydisp");
        // Every contract document and the cover with amount setting "1", plus TAptPrtScr1 with
        // settings "2" and "3".
        for (const QString &document : ContractDocuments + QStringList{"TCoverScr"})
            QTest::newRow(qPrintable(document)) << document << QStringLiteral("1");
        QTest::newRow("TAptPrtScr1 in Hangul words") << QStringLiteral("TAptPrtScr1") << QStringLiteral("2");
        QTest::newRow("TAptPrtScr1 in digits") << QStringLiteral("TAptPrtScr1") << QStringLiteral("3");
    }
    void pdfTextLayerIsTheDrawnText()
    {
        QFETCH(QString, document);
        QFETCH(QString, moneydisp);
        PrintSettings s = samplePrintSettings();
        s.moneydisp = moneydisp;
        s.logo = false;  // the logo lies under the text; pdftotext may read it into a line
        QVariantMap row = rowFor(document == "TCoverScr" ? "TAptPrtScr1" : document);
        row["Buysell"] = 36600;  // 參億六阡六百萬: two compatibility ideographs
        const DisplayList list = build(document, row, s);
        QTemporaryDir out;
        const QString path = out.filePath("doc.pdf");
        QString error;
        // Writes the display list as a PDF, and rawPdfText then reads back its text layer.
        QVERIFY2(WritePdf(list, path, &error), qPrintable(error));
        const QString text = rawPdfText(path);
        QVERIFY(!text.isEmpty());
        // Only newlines and form feeds, which separate pages in extracted text, may lie below
        // U+0020.
        for (QChar c : text)
            QVERIFY2(c.unicode() >= 0x20 || c == '\n' || c == '\f', qPrintable(QStringLiteral("control character U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
        // Each drawn character must be read back exactly as many times as it was drawn.
        const QMap<char32_t, int> drawn = characters(list.texts().join(QString()));
        const QMap<char32_t, int> read = characters(text);
        for (auto it = drawn.begin(); it != drawn.end(); ++it)
            QVERIFY2(read.value(it.key()) == it.value(), qPrintable(QStringLiteral("U+%1 \"%2\" drawn %3 times, read %4")
                                                                   .arg(quint32(it.key()), 4, 16, QLatin1Char('0')).arg(QString::fromUcs4(&it.key(), 1))
                                                                   .arg(it.value()).arg(read.value(it.key()))));
        // Nothing may be read that was not drawn, so the counts are compared in both directions.
        for (auto it = read.begin(); it != read.end(); ++it)
            QVERIFY2(drawn.contains(it.key()), qPrintable(QStringLiteral("U+%1 read but not drawn").arg(quint32(it.key()), 4, 16, QLatin1Char('0'))));
        // Under setting "1" a contract document prints the amount in words, checked here against
        // MoneyText for 36600.
        if (document != "TCoverScr" && moneydisp == "1") {
            QVERIFY(text.contains(QStringLiteral("\u4E00\u91D1")));
            QVERIFY(text.contains(MoneyText(36600, "1", "1")));
        }
        // Blanks of the Gothic title read as blanks.
        if (document == "TAptPrtScr1")
            QVERIFY(text.contains(QStringLiteral("아 파 트 매 매 계 약 서")));
    }

    // A PDF of a document is proposed under a Korean name made of the form's title, the parties
    // and the contract date, in the documents folder; names never reach the path as folders.
    void pdfNameProposal_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("seller");
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("name");
        // Rows: a plain name, a joint caption, a missing buyer and date, path characters in the
        // names, and the cover.
        QTest::newRow("apartment sale") << "TAptPrtScr1" << "김매도" << "이매수" << QVariant(QDate(2001, 3, 9))
                                        << QStringLiteral("아파트매매계약서 김매도-이매수 2001.03.09.pdf");
        QTest::newRow("joint, caption blanks dropped") << "TAptPrtScr4" << "김매도" << "이매수" << QVariant(QDate(2001, 3, 9))
                                                        << QStringLiteral("아파트매매계약서(공동) 김매도-이매수 2001.03.09.pdf");
        QTest::newRow("no buyer, no date") << "TContPrtScr2" << "김임대" << "" << QVariant()
                                           << QStringLiteral("부동산전세계약서 김임대.pdf");
        // Slashes, colons, stars and question marks become blanks. Dots stay, but with no slash
        // left, no part of a name can become a folder.
        QTest::newRow("slashes and dots") << "TContPrtScr3" << "../../etc/passwd" << "a:b*c?" << QVariant(QDate(2001, 3, 9))
                                          << QStringLiteral("부동산월세계약서 .. .. etc passwd-a b c 2001.03.09.pdf");
        QTest::newRow("cover") << "TCoverScr" << "김매도" << "이매수" << QVariant(QDate(2001, 3, 9))
                               << QStringLiteral("계약서표지 김매도-이매수 2001.03.09.pdf");
    }
    void pdfNameProposal()
    {
        QFETCH(QString, document);
        QFETCH(QString, seller);
        QFETCH(QString, buyer);
        QFETCH(QVariant, date);
        QFETCH(QString, name);
        QVariantMap row = rowFor(document == "TCoverScr" ? "TAptPrtScr1" : document);
        // Seller, buyer and date come from the row. The name is the caption, then "seller-buyer",
        // then the date as yyyy.MM.dd. An empty buyer drops "-buyer" and a null date drops the
        // date.
        row["Salename"] = seller;
        row["Purchname"] = buyer;
        row["Contdate"] = date;
        const DisplayList list = build(document, row, samplePrintSettings());
        QCOMPARE(PdfFileName(list), name);
        const QString proposed = ProposedPdfPath(list);
        QCOMPARE(QFileInfo(proposed).fileName(), name);
        QCOMPARE(QFileInfo(proposed).absolutePath(),
                 QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absoluteFilePath());
    }

    // Saved as PDF (the office chose PDF files, or no printer is installed), a contract and its
    // cover go into one file, named once.
    void contractAndCoverInOnePdf_data()
    {
        QTest::addColumn<bool>("chosen");  // PDF files chosen in 프린터설정; else no printer installed
        QTest::newRow("PDF chosen") << true;
        QTest::newRow("no printer") << false;
    }
    void contractAndCoverInOnePdf()
    {
        QFETCH(bool, chosen);
        // The no-printer row can run only where no printer is installed.
        if (!chosen && !InstalledPrinters().isEmpty())
            QSKIP("a printer is installed here");
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        TDM &dm = office.dm();
        // sheetpop off leaves no copies prompt, and contnum 1 gives each document one page.
        office.storeInfo({{"sheetpop", false}, {"contnum", 1}});
        const int recno = storeRow(dm, sampleRow("아파트", "매매", "S"));
        // The printer choice is stored outside the test, so it is read first and restored right
        // after the print.
        const PrinterChoice before = PrinterChoice::load();
        PrinterChoice{QString(), chosen}.save();
        QTemporaryDir out;
        const QString path = out.filePath("계약서.pdf");
        Shared().CoverPrint = 1;
        // The save dialog takes the path. Without the PDF choice, a question comes first and takes
        // the "yes", so two things are shown.
        ScriptedUi scripted(chosen ? QStringList{path} : QStringList{"yes", path});
        scripted.install();
        // The editor caller with CoverPrint 1 prints the cover after the contract without asking.
        QCOMPARE(PrintContract("contract", recno, "TAptPrtScr1", PrintCaller::Editor), PrintOutcome::Printed);
        before.save();
        // Only one save dialog, although two documents are printed.
        QCOMPARE(scripted.shown.filter(QRegularExpression("^save\\|")).size(), 1);
        QCOMPARE(scripted.shown.size(), chosen ? 1 : 2);
        // The one file has two pages: the contract, then the cover.
        QVERIFY(pdfInfo(path).contains(QRegularExpression("Pages:\\s+2\\n")));
        QString missing;
        // Texts from both pages must appear in order; the last two come from the cover.
        QVERIFY2(inOrder(pdfText(path), {"아 파 트 매 매 계 약 서", "김매도", "※매도인 구비서류", "대치동 316 101동 1203호"}, &missing),
                 qPrintable(missing));
    }

    // Saved as a PDF file the person names: ".pdf" is added to a name typed without it, the next
    // file is proposed in the same folder, and cancelling the contract's file ends the print
    // (no second dialog for the cover).
    void pdfFileNamed_data()
    {
        QTest::addColumn<QString>("typed");  // in the chosen folder; empty: the dialog cancelled
        QTest::addColumn<QString>("written");
        QTest::newRow("typed without .pdf") << "계약서" << "계약서.pdf";
        QTest::newRow("typed with .PDF") << "계약서.PDF" << "계약서.PDF";
        QTest::newRow("another ending") << "계약서.2001" << "계약서.2001.pdf";
        QTest::newRow("cancelled") << "" << "";
    }
    void pdfFileNamed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        office.storeInfo({{"sheetpop", false}, {"contnum", 1}});
        const int recno = storeRow(office.dm(), sampleRow("아파트", "매매", "S"));
        const PrinterChoice before = PrinterChoice::load();
        // PDF files are chosen, so no question comes before the save dialog.
        PrinterChoice{QString(), true}.save();
        QTemporaryDir out;
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("보관")));
        const QString folder = out.filePath(QStringLiteral("보관"));
        Shared().CoverPrint = 1;
        // An empty answer cancels the dialog.
        ScriptedUi scripted({typed.isEmpty() ? QString() : folder + QLatin1Char('/') + typed});
        scripted.install();
        const PrintOutcome outcome = PrintContract("contract", recno, "TAptPrtScr1", PrintCaller::Editor);
        before.save();
        // The dialog is shown once, with its caption. A cancelled contract file gets no second
        // dialog for the cover.
        QCOMPARE(scripted.shown, QStringList{QStringLiteral("save|PDF 파일로 저장|")});
        const QStringList files = QDir(folder).entryList(QDir::Files);
        if (typed.isEmpty()) {
            QCOMPARE(outcome, PrintOutcome::NotPrinted);
            QVERIFY(files.isEmpty());
            return;
        }
        QCOMPARE(outcome, PrintOutcome::Printed);
        // A ".PDF" ending in any case counts as a PDF name; any other ending gets ".pdf" appended.
        QCOMPARE(files, QStringList{written});
        // The cover joins the named file as its second page.
        QVERIFY(pdfInfo(QDir(folder).filePath(written)).contains(QRegularExpression("Pages:\\s+2\\n")));  // and the cover
        const DisplayList next = build("TAptPrtScr2", rowFor("TAptPrtScr2"), samplePrintSettings());
        // The next document's proposal is in the folder just used, not the documents folder.
        QCOMPARE(QFileInfo(ProposedPdfPath(next)).absolutePath(), QFileInfo(folder).absoluteFilePath());
    }

    // With the print preview switched on, a print to a PDF file shows the preview first, titled
    // in Korean; its "PDF 파일로 저장" goes on to the file, closing it ends the print. The cover
    // joins the contract's file without a second preview or dialog.
    void previewBeforePdf_data()
    {
        QTest::addColumn<bool>("chosen");  // PDF files chosen in 프린터설정; else no printer installed
        QTest::addColumn<bool>("save");
        QTest::newRow("PDF chosen, saved") << true << true;
        QTest::newRow("PDF chosen, preview closed") << true << false;
        QTest::newRow("no printer, saved") << false << true;
        QTest::newRow("no printer, preview closed") << false << false;
    }
    void previewBeforePdf()
    {
        QFETCH(bool, chosen);
        QFETCH(bool, save);
        if (!chosen && !InstalledPrinters().isEmpty())
            QSKIP("a printer is installed here");
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        office.storeInfo({{"sheetpop", false}, {"contnum", 1}});
        const int recno = storeRow(office.dm(), sampleRow("아파트", "매매", "S"));
        const PrinterChoice before = PrinterChoice::load();
        PrinterChoice{QString(), chosen}.save();
        // The preview is switched on in the registry and switched off again after the print.
        Registry().setBool(QString::fromLatin1(RegistryConfigKey), QStringLiteral("PrintPreview"), true);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("계약서.pdf"));
        Shared().CoverPrint = 1;
        ScriptedUi scripted({path});
        scripted.install();
        QStringList previews;
        // PrintContract blocks inside the modal preview. A timer polls every 20 ms for the dialog,
        // records its title, and either triggers the save action or rejects the dialog.
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            previews << dialog->windowTitle();
            QAction *toFile = nullptr;
            // The action is found by its text, its Korean caption.
            for (QAction *action : dialog->findChildren<QAction *>())
                if (action->text() == QStringLiteral("PDF 파일로 저장"))
                    toFile = action;
            if (save && toFile)
                toFile->trigger();
            else
                dialog->reject();
        });
        answer.start();
        const PrintOutcome outcome = PrintContract("contract", recno, "TAptPrtScr1", PrintCaller::Editor);
        // Stopped before the checks so it cannot fire during them.
        answer.stop();
        Registry().setBool(QString::fromLatin1(RegistryConfigKey), QStringLiteral("PrintPreview"), false);
        before.save();
        // Exactly one preview: the cover joins without its own.
        QCOMPARE(previews, QStringList{QStringLiteral("미리보기 - 아파트매매계약서")});
        if (!save) {
            QCOMPARE(outcome, PrintOutcome::NotPrinted);
            // Closing the preview ends the print before any save dialog appears or any file is
            // written.
            QVERIFY(scripted.shown.isEmpty());
            QVERIFY(!QFile::exists(path));
            return;
        }
        QCOMPARE(outcome, PrintOutcome::Printed);
        // Saving from the preview still opens the save dialog once.
        QCOMPARE(scripted.shown, QStringList{QStringLiteral("save|PDF 파일로 저장|")});
        QVERIFY(pdfInfo(path).contains(QRegularExpression("Pages:\\s+2\\n")));
    }

    // The preview's title is the form's Korean caption, never a print job's name.
    void previewTitleKorean_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("title");
        // Joint captions keep their spaced form in the preview title, unlike in the PDF names.
        QTest::newRow("TAptPrtScr1") << "TAptPrtScr1" << "미리보기 - 아파트매매계약서";
        QTest::newRow("TAptPrtScr4") << "TAptPrtScr4" << "미리보기 - 아파트매매계약서 (공 동)";
        QTest::newRow("TContPrtScr2") << "TContPrtScr2" << "미리보기 - 부동산전세계약서";
    }
    void previewTitleKorean()
    {
        QFETCH(QString, document);
        QFETCH(QString, title);
        QCOMPARE(PreviewTitle(build(document, rowFor(document), samplePrintSettings())), title);
    }

    // "프린터설정" offers the installed printers, the default one and PDF files, and the office's
    // choice is remembered, a printer no longer installed included.
    void printerChoiceRemembered()
    {
        const PrinterChoice before = PrinterChoice::load();
        // A printer name that is not installed here.
        PrinterChoice{QStringLiteral("사무실_레이저"), false}.save();
        {
            TPrinterSetScr dialog;
            QCOMPARE(dialog.choice(), (PrinterChoice{QStringLiteral("사무실_레이저"), false}));
            // The stored name is still shown and selected, marked as not found.
            QCOMPARE(dialog.Printers->currentText(), QStringLiteral("사무실_레이저 (찾을 수 없음)"));
            dialog.Printers->setCurrentIndex(dialog.Printers->findText(QStringLiteral("PDF 파일로 저장")));
            // OK stores the selection: PDF files, with no printer name.
            dialog.findChild<QAbstractButton *>("OkBtn")->click();
        }
        QCOMPARE(PrinterChoice::load(), (PrinterChoice{QString(), true}));
        {
            TPrinterSetScr dialog;
            QCOMPARE(dialog.Printers->currentText(), QStringLiteral("PDF 파일로 저장"));
            // Cancel leaves the stored choice as it was.
            dialog.Printers->setCurrentIndex(0);  // back to the default printer, but cancelled
            dialog.findChild<QAbstractButton *>("CancelBtn")->click();
        }
        QCOMPARE(PrinterChoice::load(), (PrinterChoice{QString(), true}));
        // Restores the choice read at the start.
        before.save();

        // Printers A and B are installed, B is the default, and A is the stored choice.
        const QList<PrinterEntry> entries = PrinterEntries({"A", "B"}, "B", PrinterChoice{"A", false});
        QStringList captions;
        for (const PrinterEntry &e : entries)
            captions << e.caption;
        // The default entry comes first and names the default printer; PDF files come last.
        QCOMPARE(captions, (QStringList{"기본 프린터 (B)", "A", "B", "PDF 파일로 저장"}));
        QCOMPARE(entries[1].choice, (PrinterChoice{"A", false}));
        // The default entry holds an empty choice, while a named printer's entry holds its name.
        QCOMPARE(entries[0].choice, PrinterChoice{});
    }

    void goldenTexts_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("single");
        const char *kinds[] = {"매매", "전세", "월세"};
        // Same cycling as rowFor: i 0 to 2 are single and 3 to 5 joint, with the kind taken from i
        // % 3. Both families share each row except for the offer.
        for (int i = 0; i < 6; ++i) {
            const QString kind = QString::fromUtf8(kinds[i % 3]);
            const QString single = i < 3 ? "S" : "D";
            QTest::newRow(qPrintable(QStringLiteral("TAptPrtScr%1").arg(i + 1))) << QStringLiteral("TAptPrtScr%1").arg(i + 1) << QStringLiteral("아파트") << kind << single;
            QTest::newRow(qPrintable(QStringLiteral("TContPrtScr%1").arg(i + 1))) << QStringLiteral("TContPrtScr%1").arg(i + 1) << QStringLiteral("상가") << kind << single;
        }
        QTest::newRow("TCoverScr") << QStringLiteral("TCoverScr") << QStringLiteral("아파트") << QStringLiteral("매매") << QStringLiteral("S");
    }
    // Each document's golden text (support/goldentext.h).
    void goldenTexts()
    {
        QFETCH(QString, document);
        QFETCH(QString, offer);
        QFETCH(QString, kind);
        QFETCH(QString, single);
        const QVariantMap row = sampleRow(offer, kind, single);
        // The sample row must select the document under test; the cover's row selects TAptPrtScr1.
        QCOMPARE(ContractDocumentFor(row), document == "TCoverScr" ? "TAptPrtScr1" : document);
        const DisplayList list = build(document, row, samplePrintSettings());
        QCOMPARE(list.pages, 1);
        QString why;
        // why receives the description of the mismatch for the failure message.
        QVERIFY2(MatchesGolden(list, document, &why), qPrintable(why));
    }

    void pdfThroughCommandLine_data()
    {
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("single");
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QStringList>("absent");
        // The closing part of the apartment sale's expected text.
        const QStringList saleTail = {"제 2 조", "위 아파트를", "2001년06월30일", "인도한다.", "제 6 조",
                                      "특약사항", "1. 현 시설 상태에서의 계약임.", "본 계약을 증명하기", "2001년 03월 09일"};
        QTest::newRow("apartment sale") << QStringLiteral("아파트") << QStringLiteral("매매") << QStringLiteral("S")
            << (QStringList{"아 파 트 매 매 계 약 서", "매도인과 매수인 쌍방은 아래 표시 아파트에 관하여",
                            "대치동 316 101동 1203호", "45.67", "84.97", "평형", "매매대금", "一金", "參億五阡萬", "원정",
                            "(￦350,000,000)", "융 자 금", "壹億", "원정은 현상태에서 승계함.", "2001년04월09일",
                            "2001년05월09일", "잔    금"} + saleTail + QStringList{"김매도", "이매수", "대치공인중개사", "최대표", "믿음의 중개 www.daechi.kr"})
            << QStringList{"(I)", "보 증 금", "임대할부분"};
        QTest::newRow("real-estate jeonse") << QStringLiteral("토지") << QStringLiteral("전세") << QStringLiteral("S")
            << QStringList{"부 동 산 전 세 계 약 서", "임대인과 임차인은 아래 표시 부동산에 관하여 다음 내용과 같이 합의하여 전세 계약을",
                           "1. 부동산의 표시", "대치동 316", "임대할부분", "전부", "보 증 금", "(￦350,000,000)",
                           "2001년04월09일", "위 부동산을 임대차 목적대로", "인도일로부터", "24개월로 한다.", "제 7 조", "임대인", "임차인"}
            << QStringList{"융 자 금", "101동", "1203호", "2001년05월09일", "평형"};
        QTest::newRow("apartment monthly joint") << QStringLiteral("아파트") << QStringLiteral("월세") << QStringLiteral("D")
            << QStringList{"아 파 트 월 세 계 약 서", "월세 보증금 및 월세", "월    세", "원정은 매월", "25일에 지급하기로 한다.",
                           "2기에 달하도록", "대치공인중개사", "서초공인중개사", "박중개"}
            << QStringList{"융 자 금"};
        // The wording is checked exactly as the layout prints it.
        QTest::newRow("real-estate monthly typo kept") << QStringLiteral("상가") << QStringLiteral("월세") << QStringLiteral("S")
            << QStringList{"위 부동산의 임대차 목적대로", "위 부동산를 원상으로", "전   화", "성   명"}
            << QStringList{"101동"};
    }
    void pdfThroughCommandLine()
    {
        QFETCH(QString, offer);
        QFETCH(QString, kind);
        QFETCH(QString, single);
        QFETCH(QStringList, fragments);
        QFETCH(QStringList, absent);
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        // The firm, the broker's name, the title and the web address appear in the apartment sale
        // fragments. contnum 2 prints the page twice.
        office.storeInfo({{"Brokerfirm", "대치공인중개사"}, {"Brokername", "최대표"}, {"Brokeraddr", "서울 강남구 대치동 890"},
                          {"Brokertel", "02-562-0000"}, {"Permnum", "강남-0042"}, {"Title", "믿음의 중개 "},
                          {"Url", "www.daechi.kr"}, {"Email", ""}, {"contnum", 2}, {"Logo", true}, {"LogoText", "대치"}});
        const int recno = storeRow(office.dm(), sampleRow(offer, kind, single));
        QVERIFY(recno > 0);
        office.dm().close();  // the command line opens the office itself, as another start would
        QTemporaryDir out;
        // Program name, then --print with table and Recno, then --print-to-pdf with the folder. A
        // status is returned only for a print command.
        const std::optional<int> status = RunPrintCommandLine({"davivedo", "--print", "contract", QString::number(recno),
                                                               "--print-to-pdf", out.path()});
        QCOMPARE(status, std::optional<int>(0));
        const QStringList files = pdfFiles(out.path());
        QCOMPARE(files.size(), 1);
        const QString path = out.filePath(files.first());
        // Files written through the command line are numbered from 001.
        QVERIFY(files.first().startsWith("001-T"));
        const QString text = pdfText(path);
        QString missing;
        QVERIFY2(inOrder(text, fragments, &missing), qPrintable("missing or out of order: " + missing));
        for (const QString &a : absent)
            QVERIFY2(!folded(text).contains(folded(a)), qPrintable("should be absent: " + a));
        // The joint forms mark the two office blocks.
        QCOMPARE(folded(text).contains("(I)"), single == "D");
        QCOMPARE(folded(text).contains("(II)"), single == "D");
        const QString info = pdfInfo(path);
        // 595 by 842 points is A4.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression("Pages:\\s+2\\n")));  // contnum 2: the page twice
    }

    // With the office's data on the server, `--print` prints the server's row.
    void pdfThroughCommandLineFromServer()
    {
        // Needs a database server; the test is skipped without one.
        SKIP_WITHOUT_CLUSTER();
        OfficeFixture office(NumericAreas);  // the desk's folders and settings
        QVERIFY2(office.ok(), qPrintable(office.error()));
        office.dm().close();
        const DataLocation server = TestStore::newServerDatabase();
        int recno = 0;
        {
            TDM dm;
            QVERIFY2(dm.open(server), qPrintable(dm.errorText()));
            OfficeFixture::storeInfo(dm, {{"Brokerfirm", "서버공인중개사"}, {"contnum", 1}});
            recno = storeRow(dm, sampleRow(QStringLiteral("아파트"), QStringLiteral("월세"), QStringLiteral("S")));
            QVERIFY(recno > 0);
        }
        const QString key = QString::fromLatin1(RegistryConfigKey);
        // Points the registry at the server, so the command line opens it instead of the desk's
        // folder.
        QVERIFY(server.toRegistry(Registry(), key));
        QTemporaryDir out;
        const std::optional<int> status = RunPrintCommandLine({"davivedo", "--print", "contract", QString::number(recno),
                                                               "--print-to-pdf", out.path()});
        // Points the registry back at the desk's data folder before any check can fail.
        QVERIFY(DataLocation::file(office.dataFolder()).toRegistry(Registry(), key));
        QCOMPARE(status, std::optional<int>(0));
        const QStringList files = pdfFiles(out.path());
        QCOMPARE(files.size(), 1);
        const QString text = pdfText(out.filePath(files.first()));
        // The firm stored only on the server appears, so the server's info and row were used.
        QVERIFY2(folded(text).contains(folded(QStringLiteral("서버공인중개사"))), qPrintable(text));
        QVERIFY(folded(text).contains(folded(QStringLiteral("아 파 트 월 세 계 약 서"))));
    }

    void commandLineErrors()
    {
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        QTemporaryDir out;
        // An unknown table gives status 2.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print", "nosuch", "1", "--print-to-pdf", out.path()}), std::optional<int>(2));
        // A Recno that is not found gives status 3.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print", "contract", "999999", "--print-to-pdf", out.path()}), std::optional<int>(3));
        // A Recno that is not a number gives status 2, even without a PDF folder.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print", "contract", "x"}), std::optional<int>(2));
        // None of the failed calls wrote a file.
        QVERIFY(pdfFiles(out.path()).isEmpty());
        // Without --print the arguments are not a print command, so no status is returned.
        QCOMPARE(RunPrintCommandLine({"davivedo"}), std::nullopt);
    }

    // The chain of the print buttons: copies prompt, contract, cover step.
    void printChain_data()
    {
        QTest::addColumn<int>("caller");  // 0 editor, 1 list
        QTest::addColumn<int>("coverPrint");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("expectedFiles");
        QTest::addColumn<int>("asked");  // copies prompts and questions shown
        // Copies 3 and CoverPrint 1: the contract prints with 3 pages, then the cover unasked,
        // after a single prompt.
        QTest::newRow("editor, cover automatic") << 0 << 1 << QStringList{"3"} << QStringList{"001-TAptPrtScr2.pdf", "002-TCoverScr.pdf"} << 1;
        // After the contract's copies are cancelled, the editor still goes on to the cover
        // question. The list, in the next row, ends its chain instead.
        QTest::newRow("editor cancels copies, cover still asked") << 0 << 2 << QStringList{"cancel", "yes", "1"} << QStringList{"001-TCoverScr.pdf"} << 3;
        QTest::newRow("list cancels copies: chain ends") << 1 << 2 << QStringList{"cancel"} << QStringList{} << 1;
        QTest::newRow("list, cover on request declined") << 1 << 2 << QStringList{"2", "no"} << QStringList{"001-TAptPrtScr2.pdf"} << 2;
        QTest::newRow("no cover") << 1 << 0 << QStringList{"2"} << QStringList{"001-TAptPrtScr2.pdf"} << 1;
        QTest::newRow("editor, no cover, copies cancelled") << 0 << 0 << QStringList{"cancel"} << QStringList{} << 1;
        QTest::newRow("editor, cover asked, yes")
            << 0 << 2 << QStringList{"2", "yes", "1"} << QStringList{"001-TAptPrtScr2.pdf", "002-TCoverScr.pdf"} << 3;
        QTest::newRow("editor, cover asked, no") << 0 << 2 << QStringList{"2", "no"} << QStringList{"001-TAptPrtScr2.pdf"} << 2;
        // Cancelling the cover's copies leaves only the contract file.
        QTest::newRow("editor, cover asked, copies cancelled")
            << 0 << 2 << QStringList{"2", "yes", "cancel"} << QStringList{"001-TAptPrtScr2.pdf"} << 3;
    }
    void printChain()
    {
        QFETCH(int, caller);
        QFETCH(int, coverPrint);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, expectedFiles);
        QFETCH(int, asked);
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        TDM &dm = office.dm();
        // sheetpop on gives a copies prompt that starts at contnum 3.
        office.storeInfo({{"sheetpop", true}, {"contnum", 3}});
        // An apartment jeonse row, which selects TAptPrtScr2.
        const int recno = storeRow(dm, sampleRow("아파트", "전세", "S"));
        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        Shared().CoverPrint = coverPrint;
        ScriptedUi scripted(answers);
        scripted.install();
        // The editor names TAptPrtScr2, while the list caller passes no name and the chain takes
        // the document from the row.
        PrintContract("contract", recno, caller == 0 ? "TAptPrtScr2" : QString(),
                      caller == 0 ? PrintCaller::Editor : PrintCaller::List);
        QCOMPARE(pdfFiles(out.path()), expectedFiles);
        QCOMPARE(scripted.shown.size(), asked);
        // Three copies give the contract three pages.
        if (!expectedFiles.isEmpty() && answers.first() == "3")
            QVERIFY(pdfInfo(out.filePath(expectedFiles.first())).contains(QRegularExpression("Pages:\\s+3\\n")));
        if (coverPrint == 2 && scripted.shown.size() > 1)
            QVERIFY(scripted.sawText("           계약서 표지를 출력하겠습니까.???"));
        // The copies prompt starts at contnum.
        QVERIFY(scripted.shown.first().startsWith("copies|"));
        QVERIFY(scripted.shown.first().endsWith("|3"));
    }

    // The editors' print button runs this chain through the program's forms.
    void editorsPrintThroughTheChain()
    {
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        TDM &dm = office.dm();
        office.storeInfo({{"sheetpop", false}, {"contnum", 2}});
        const int recno = storeRow(dm, sampleRow("아파트", "매매", "S"));
        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        Shared().CoverPrint = 1;
        ScriptedUi scripted;
        scripted.install();
        // The existing row is located and put into edit mode before the editor opens on it.
        Shared().EditExisting = true;
        QVERIFY(dm.TB_Contract->locate(recno) && dm.TB_Contract->edit());
        TableRow row(*dm.TB_Contract);
        // The editor for TAptScr1 prints TAptPrtScr1.
        ContractEditor editor(*ContractKind(QStringLiteral("TAptScr1")), row, EditorSettings());
        editor.show();
        QVERIFY(editor.buttonEnabled(QStringLiteral("PrintBtn")));
        // No scripted answers are needed: sheetpop off and CoverPrint 1 ask nothing.
        editor.printClicked();
        QCOMPARE(pdfFiles(out.path()), (QStringList{"001-TAptPrtScr1.pdf", "002-TCoverScr.pdf"}));
        // contnum 2 gives the contract two pages.
        QVERIFY(pdfInfo(out.filePath("001-TAptPrtScr1.pdf")).contains(QRegularExpression("Pages:\\s+2\\n")));
    }

    void rowGoneStopsChain()
    {
        OfficeFixture office(NumericAreas);
        QVERIFY2(office.ok(), qPrintable(office.error()));
        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        Shared().CoverPrint = 1;
        ScriptedUi scripted;
        scripted.install();
        // This Recno was never stored. Both callers return RowMissing before asking anything or
        // printing.
        QCOMPARE(PrintContract("contract", 987654, QString(), PrintCaller::List), PrintOutcome::RowMissing);
        QCOMPARE(PrintContract("contract", 987654, "TAptPrtScr1", PrintCaller::Editor), PrintOutcome::RowMissing);
        QVERIFY(pdfFiles(out.path()).isEmpty());
        QVERIFY(scripted.shown.isEmpty());
    }

    void coverKinds_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The sale cover lists the seller's papers; the lease kinds in the next rows print the
        // lease heading instead.
        QTest::newRow("apartment sale") << QStringLiteral("contract") << QStringLiteral("아파트") << QStringLiteral("매매")
            << QStringList{"아 파 트 매 매 계 약 서", "※매도인 구비서류 ", "② 도장", "서울특별시 강남구 대치동 316 101동 1203호", "매", "도"}
            << QStringList{"임"};
        QTest::newRow("apartment jeonse") << QStringLiteral("contract") << QStringLiteral("아파트") << QStringLiteral("전세")
            << QStringList{"아 파 트 임 대 차 계 약 서", "임", "대", "차"} << QStringList{"※매도인 구비서류 ", "② 도장", "매"};
        QTest::newRow("real-estate monthly") << QStringLiteral("contract") << QStringLiteral("상가") << QStringLiteral("월세")
            << QStringList{"부 동 산 임 대 차 계 약 서"} << QStringList{"※매수인 구비서류 "};
        // The shop-lease table prints the lease heading even for a sale row, and leaves out the
        // block and unit numbers and the papers list.
        QTest::newRow("shop lease") << QStringLiteral("stlease") << QStringLiteral("상가") << QStringLiteral("매매")
            << QStringList{"부 동 산 임 대 차 계 약 서", "서울특별시 강남구 대치동 316"} << QStringList{"서울특별시 강남구 대치동 316 101동 1203호", "① 주민등록 1통"};
    }
    void coverKinds()
    {
        QFETCH(QString, table);
        QFETCH(QString, offer);
        QFETCH(QString, kind);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        DocumentRequest request;
        request.document = "TCoverScr";
        request.row = sampleRow(offer, kind, "S");
        request.settings = samplePrintSettings();
        // Fills the cover's flags and variables from the table name and row, as build() does for
        // "contract".
        CoverKind(table, request.row, &request.extraFlags, &request.extraVars);
        DisplayList list;
        QString error;
        QVERIFY2(BuildDocument(request, &list, &error), qPrintable(error));
        const QStringList texts = list.texts();
        for (const QString &p : present)
            QVERIFY2(texts.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!texts.contains(a), qPrintable(a));
        // Every kind shows the first office: its spaced name, its phone after the telephone sign,
        // and the closing wording. The row holds only the second office's details.
        QVERIFY(texts.contains("대 치 공 인 중 개 사"));
        QVERIFY(texts.contains("\u260E 02-562-0000"));
        QVERIFY(texts.contains("대치공인중개사에서 공인중개사 최대표의 중개와"));
        // Rebuilt into the same list with the logo switched off.
        request.settings.logo = false;
        QVERIFY(BuildDocument(request, &list, &error));
        QVERIFY(!list.find("Logo"));
    }
};

QTEST_MAIN(tst_contractprint)
#include "tst_contractprint.moc"
