// The printed documents of the pre-sale right sales, the right transfers and the store sales:
// their display lists (golden texts), one page at both data sizes with the frame on and off,
// the loan kept as text, the settings-pass differences, and the PDFs `davivedo --print` makes;
// and, over the contracts of every family, the page holding as many special-terms lines as the
// editor allows, each amount in words off its own 一金, and an empty lease term left blank.
#include "app/programforms.h"
#include "common/formregistry.h"
#include "common/inistore.h"
#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "editors/contractkinds.h"
#include "editors/editordescription.h"
#include "print/contractprint.h"
#include "print/printcommand.h"
#include "print/printoutput.h"
#include "print/reportengine.h"
#include "support/goldentext.h"
#include "support/officefixture.h"
#include "support/pdftext.h"
#include "support/printsamples.h"
#include "support/tempfolders.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace PdfCheck;

namespace {

// The party, second-office and special-terms fields that every sample row shares. Spccont holds
// two terms joined by '\n', so it prints as two lines. Contdate is fixed, so the expected PDF text
// can name the date it prints as, "2001년 03월 09일".
QVariantMap parties()
{
    return {{"Spccont", "1. 현 시설 상태에서의 계약임.\n2. 잔금 시 공과금은 정산한다."},
            {"Saleaddr", "서울특별시 송파구 잠실동 22"}, {"Saleid", "550101-1234567"}, {"Saletel", "02-555-1234"},
            {"Salename", "김매도"}, {"Purchaddr", "경기도 성남시 분당구 정자동 1"}, {"Purchid", "600202-2345678"},
            {"Purchtel", "031-777-8888"}, {"Purchname", "이매수"}, {"Brokeraddr2", "서울 서초구 서초동 1"},
            {"Permnum2", "서초-123"}, {"Brokerfirm2", "서초공인중개사"}, {"Brokertel2", "02-3333-4444"},
            {"Brokername2", "박중개"}, {"Contdate", QDate(2001, 3, 9)}, {"Confirm", "N"}, {"Temp", "N"}};
}

// Takes the row by value and returns the copy with every shared field it lacks filled in from
// parties(). A key the row already sets wins, so a sample can override any party field.
QVariantMap withParties(QVariantMap row)
{
    const QVariantMap common = parties();
    // Inserts only the missing keys rather than merging blindly, so a row's own Spccont or
    // Contdate is never replaced by the shared one.
    for (auto it = common.begin(); it != common.end(); ++it)
        if (!row.contains(it.key()))
            row.insert(it.key(), it.value());
    return row;
}

// A pre-sale right sale: 250,000,000 of which 50,000,000 paid, sold for 30,000,000 with a loan
// of 5,000,000 taken over (stored as the editor showed it).
QVariantMap transferRow(const QString &single)
{
    // Money is stored in units of ten thousand won: Buysell 25000 is the ￦250,000,000 and Pay 5000
    // the ￦50,000,000 in the expected PDF text. Temp1 is the loan as text ("500" prints as 五百萬).
    // `single` is "S" for one office or "D" for the joint form; sampleRowFor passes "D" for
    // documents whose name ends in '2'.
    return withParties({{"ContName", "2"}, {"Single", single}, {"Address", "경기도 화성시 동탄대로 100 동탄자이"},
                        {"Dongnum", "101"}, {"Honum", "1203"}, {"Pyung", "34"}, {"Option", "2.5"}, {"Area", "84.97"},
                        {"Land", "38.12㎡"}, {"Buysell", 25000}, {"Pay", 5000}, {"Nonpay", 20000}, {"Total", 3000},
                        {"Temp1", "500"}, {"Earnest", 300}, {"Mwpay1", 1000}, {"Mwpay1date", QDate(2001, 4, 9)},
                        {"Surplus", 1200}, {"Surpdate", QDate(2001, 6, 30)}});
}

QVariantMap rightmvRow()
{
    // Always a single-office row. Deposit 3000 and Rent 150 print as ￦30,000,000 and ￦1,500,000.
    // HireTerm 24 gives the "24 개월로 한다." fragment expected from the command-line PDF.
    return withParties({{"ContName", "4"}, {"Single", "S"}, {"Address", "서울특별시 마포구 서교동 395 1층"},
                        {"Kind", "일반음식점"}, {"Firmname", "홍대분식"}, {"Applynum", "105-12-34567"},
                        {"Buysell", 5000}, {"Earnest", 500}, {"Mwpay1", 1500}, {"Mwpaydate1", QDate(2001, 4, 9)},
                        {"Surplus", 3000}, {"Surpdate", QDate(2001, 6, 30)}, {"Deposit", 3000}, {"Rent", 150},
                        {"Ownername", "정건물"}, {"Ownertel", "02-333-1234"}, {"Rentdate", QDate(2001, 7, 1)},
                        {"Rentdate2", QDate(2003, 6, 30)}, {"HireTerm", 24}});
}

QVariantMap storeRow(const QString &single)
{
    // The row holds both the numeric areas (Area, Pyung) and the free-text ones (Temp3, Temp2).
    // storeFreeTextAreas turns numericAreas off to check that only the text prints. The two
    // fixture lists fill the fixtures article of the store contract.
    return withParties({{"ContName", "7"}, {"Single", single}, {"Address", "서울특별시 종로구 종로 1가 1 지하상가 12호"},
                        {"Firmname", "종로문구"}, {"Area", 33.06}, {"Pyung", 10}, {"Temp3", "약 33"}, {"Temp2", "약 10"},
                        {"Deposit", 2000}, {"Rent", 120}, {"Premium", 3000}, {"Buysell", 5000}, {"Earnest", 500},
                        {"Mwpay1", 1500}, {"Mwpaydate1", QDate(2001, 4, 9)}, {"Surplus", 3000},
                        {"Surpdate", QDate(2001, 6, 30)}, {"HireTerm", 24},
                        {"FixtureList1", "진열대 6개, 계산대 1개, 냉장고 2대"}, {"FixtureList2", "간판 1개, 에어컨 1대"}});
}

// An apartment or real-estate contract of the kind `document` prints (TAptPrtScr1 ... TContPrtScr6).
QVariantMap apartmentRow(const QString &document)
{
    // The last character picks the kind. For "TAptPrtScr2", number is 2, giving a single office
    // and kinds[1]. For "TContPrtScr6", number is 6, giving a joint row ("D") and kinds[2]. Names
    // ending in 1 to 3 are single and 4 to 6 are joint.
    const int number = document.right(1).toInt();
    const char *kinds[] = {"매매", "전세", "월세"};
    // Offerkind follows the name prefix: TApt documents get the apartment offer and every other
    // name gets the store/building one.
    return withParties({{"ContName", "1"}, {"Single", number <= 3 ? "S" : "D"},
                        {"Offerkind", document.startsWith("TApt") ? QStringLiteral("아파트") : QStringLiteral("상가")},
                        {"Contkind", QString::fromUtf8(kinds[(number - 1) % 3])}, {"Address", "서울특별시 강남구 대치동 316"},
                        {"Dongnum", "101"}, {"Honum", "1203"}, {"Clcategory", "대"}, {"Structure", "철근콘크리트조"},
                        {"Use", "주거용"}, {"Landarea", 45.67}, {"Landpy", 13.81}, {"Buildarea", 84.97}, {"Buildpy", 25.7},
                        {"Buysell", 35000}, {"Financing", 10000}, {"Earnest", 3500}, {"Mwpay1", 10000},
                        {"Mwpaydate1", QDate(2001, 4, 9)}, {"Mwpay2", 5000}, {"Mwpaydate2", QDate(2001, 5, 9)},
                        {"Surplus", 16500}, {"Surpdate", QDate(2001, 6, 30)}, {"Dlvdate", QDate(2001, 6, 30)},
                        {"Rent", 50}, {"Payday", "25"}, {"Hireterm", 24}, {"Hirepart", "전부"}});
}

// The row a document of any family prints from.
QVariantMap sampleRowFor(const QString &document)
{
    // Both the transfer contracts and the statement that follows them print from a transfer row.
    // Only a name ending in '2' is joint, so TTradePrtScr gets the single row.
    if (document.startsWith(QLatin1String("TTransfer")) || document == QLatin1String("TTradePrtScr"))
        return transferRow(document.endsWith(QLatin1Char('2')) ? "D" : "S");
    if (document == QLatin1String("TRightmvPrtScr"))
        return rightmvRow();
    // Both store documents print from a store row. TStorePrtScr2 gets the joint one.
    if (document.startsWith(QLatin1String("TStore")))
        return storeRow(document.endsWith(QLatin1Char('2')) ? "D" : "S");
    // Any name not matched above is treated as an apartment or real-estate contract, so a new
    // family's document falls through to apartmentRow unless it is routed here first.
    return apartmentRow(document);
}

// Special terms of `lines` lines, each as long as one printed line of the large data holds: what
// a broker types when the editor's box is full.
QString fullSpecialTerms(int lines)
{
    // The terms are numbered from 1 and joined with '\n'. fullSpecialTermsFitThePage counts one
    // printed line per term, so each must fit one line at the large data size without wrapping.
    QStringList terms;
    for (int i = 1; i <= lines; ++i)
        terms << QStringLiteral("%1. 잔금일까지 발생한 관리비와 제세공과금은 매도인이 부담하고 이후는 매수인이 부담하기로 한다.").arg(i);
    return terms.join(QLatin1Char('\n'));
}

// The documents and the rows they print.
struct Document
{
    // The document name that BuildDocument and the golden texts are keyed by.
    QString form;
    // The family's table name without the "TB_" prefix. familyRoutesItsDocument checks routing
    // with and without that prefix, and the command-line test passes it on the command line.
    QString table;
    QVariantMap row;
};

// The six documents of the three families. TTradePrtScr is the statement that a transfer row
// prints after its contract, so it shares the transfer table and row.
QList<Document> documents()
{
    return {{"TTransferPrtScr", "transfer", transferRow("S")}, {"TTransferPrtScr2", "transfer", transferRow("D")},
            {"TTradePrtScr", "transfer", transferRow("S")},    {"TRightmvPrtScr", "rightmv", rightmvRow()},
            {"TStorePrtScr1", "store", storeRow("S")},         {"TStorePrtScr2", "store", storeRow("D")}};
}

// Returns a default Document, with an empty form and row, for an unknown name. Every caller passes
// a name taken from documents(), so that case is not expected.
Document documentNamed(const QString &form)
{
    for (const Document &d : documents())
        if (d.form == form)
            return d;
    return {};
}

// A failed build is only logged. The caller gets the list as BuildDocument left it, and its own
// checks (page count, items) report the failure.
DisplayList build(const QString &document, const QVariantMap &row, const PrintSettings &settings)
{
    DocumentRequest request;
    request.document = document;
    request.row = row;
    request.settings = settings;
    DisplayList list;
    QString error;
    if (!BuildDocument(request, &list, &error))
        qWarning("%s", qPrintable(error));
    return list;
}

// Returns the first item with that name, or nullptr. The pointer points into `list`, so it is only
// valid while that list is alive.
const DisplayItem *itemNamed(const DisplayList &list, const QString &name)
{
    for (const DisplayItem &item : list.items)
        if (item.name == name)
            return &item;
    return nullptr;
}

// Keeps the order of list.items. Tests that index the result (gums[4], seals[3]) therefore depend
// on the order in which BuildDocument emits items of a role.
QList<const DisplayItem *> itemsWithRole(const DisplayList &list, ItemRole role)
{
    QList<const DisplayItem *> out;
    for (const DisplayItem &item : list.items)
        if (item.role == role)
            out << &item;
    return out;
}

}  // namespace

class tst_familyprint : public QObject
{
    Q_OBJECT

    TempFolders *m_folders = nullptr;

private slots:
    // The temporary folders live for the whole run. The Numeric setting is switched on in the
    // registry, and the program's forms are registered before any document is built.
    void initTestCase()
    {
        m_folders = new TempFolders;
        Registry().setBool(QString::fromLatin1(RegistryConfigKey), QStringLiteral("Numeric"), true);
        RegisterProgramForms(ProgramForms());
    }
    void cleanupTestCase() { delete m_folders; }
    // Each test starts from a fresh shared state with PDF output switched off, so one test's print
    // settings or PDF folder cannot carry into the next.
    void init()
    {
        Shared() = SharedState{};
        SetPrintToPdfFolder(QString());
    }


    // Each stored row prints through the document its family routes it to.
    void familyRoutesItsDocument_data()
    {
        // TTradePrtScr is left out because no stored row routes to it. It is printed after the
        // transfer contract, as the two files of the command-line test show.
        QTest::addColumn<QString>("document");
        for (const Document &d : documents())
            if (d.form != QLatin1String("TTradePrtScr"))
                QTest::newRow(qPrintable(d.form)) << d.form;
    }
    void familyRoutesItsDocument()
    {
        QFETCH(QString, document);
        const Document d = documentNamed(document);
        // Routing must give the same document whether the table is named bare or with its "TB_"
        // prefix.
        QCOMPARE(ContractDocumentFor(d.row, d.table), document);
        QCOMPARE(ContractDocumentFor(d.row, QStringLiteral("TB_") + d.table), document);
    }

    void goldenTexts_data()
    {
        QTest::addColumn<QString>("document");
        for (const Document &d : documents())
            QTest::newRow(qPrintable(d.form)) << d.form;
    }
    void goldenTexts()
    {
        QFETCH(QString, document);
        const DisplayList list = build(document, documentNamed(document).row, samplePrintSettings());
        // Every golden document must fit on one page before its display list is compared.
        QCOMPARE(list.pages, 1);
        QString why;
        QVERIFY2(MatchesGolden(list, document, &why), qPrintable(why));
    }

    // One A4 page at both data sizes, with the frame on and off; every text inside the margins
    // and above the footer.
    void onePage_data()
    {
        // Six documents times two data sizes times frame off and on gives 24 rows.
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("fontsize");
        QTest::addColumn<bool>("frame");
        for (const Document &d : documents())
            for (int fontsize : {1, 2})
                for (bool frame : {false, true})
                    QTest::newRow(qPrintable(QStringLiteral("%1 size %2 frame %3").arg(d.form).arg(fontsize).arg(frame ? "on" : "off")))
                        << d.form << fontsize << frame;
    }
    void onePage()
    {
        QFETCH(QString, document);
        QFETCH(int, fontsize);
        QFETCH(bool, frame);
        PrintSettings s = samplePrintSettings();
        s.fontsize = fontsize;
        s.contframe = frame;
        const DisplayList list = build(document, documentNamed(document).row, s);
        QCOMPARE(list.pages, 1);
        for (const DisplayItem &item : list.items) {
            // A line has no rect of its own, so its bounding box is taken from its endpoints.
            // normalized() keeps left below right even when a line is drawn right to left.
            const QRectF r = item.role == ItemRole::Line ? QRectF(item.line.p1(), item.line.p2()).normalized() : item.rect;
            // Logos are exempt from the margin and footer checks.
            if (item.role == ItemRole::Logo)
                continue;
            // Widths are in millimetres on 210 mm wide A4. The 0.01 mm slack absorbs rounding of
            // positions computed from the margins.
            QVERIFY2(r.left() >= s.left - 0.01 && r.right() <= 210 - s.right + 0.01, qPrintable(item.name + " " + item.text));
            // Footer text and lines may reach the bottom margin. Everything else must end 5 mm
            // above it, the footer's strip. With a 10 mm bottom margin, that is 287 mm for the
            // footer and 282 mm for body text.
            const double floor = item.role == ItemRole::Footer || item.role == ItemRole::Line ? 297 - s.bottom : 297 - s.bottom - 5;
            QVERIFY2(r.bottom() <= floor + 0.01, qPrintable(item.name + " " + item.text));
        }
        // The frame is drawn only when asked for.
        bool framed = false;
        // The frame is recognised only as a Line item named "Frame", so renaming it in the layout
        // would break this check.
        for (const DisplayItem &item : list.items)
            framed = framed || (item.role == ItemRole::Line && item.name == QLatin1String("Frame"));
        QCOMPARE(framed, frame);
    }

    // Every printed contract of every family keeps its closing line, date and signatures on its
    // one page with as many special-terms lines as its editor lets a person type, at both data
    // sizes, frame on and off; each line of the terms prints as one line, and nothing runs off
    // the paper or into the footer's strip.
    void fullSpecialTermsFitThePage_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("fontsize");
        QTest::addColumn<bool>("frame");
        // One row per contract editor of every family, at both sizes and frame settings. The line
        // count is that editor's memoLines, the most special-terms lines it accepts.
        for (const ContractFamily *family : ContractFamilies()) {
            for (const QString &editor : family->editors) {
                // An editor listed by a family without a contract kind fails the data function
                // itself, naming the editor.
                const EditorDescription *kind = ContractKind(editor);
                QVERIFY2(kind, qPrintable(editor));
                for (int fontsize : {1, 2})
                    for (bool frame : {false, true})
                        QTest::newRow(qPrintable(QStringLiteral("%1 %2 lines size %3 frame %4").arg(kind->documents.print)
                                                     .arg(kind->memoLines).arg(fontsize).arg(frame ? "on" : "off")))
                            << kind->documents.print << kind->memoLines << fontsize << frame;
            }
        }
    }
    void fullSpecialTermsFitThePage()
    {
        QFETCH(QString, document);
        QFETCH(int, lines);
        QFETCH(int, fontsize);
        QFETCH(bool, frame);
        PrintSettings s = samplePrintSettings();
        s.fontsize = fontsize;
        s.contframe = frame;
        QVariantMap row = sampleRowFor(document);
        // Replaces the two sample terms with a full box of terms.
        row["Spccont"] = fullSpecialTerms(lines);
        const DisplayList list = build(document, row, s);
        QCOMPARE(list.pages, 1);
        // The set of distinct tops of the Spccont items. It equals `lines` only if each term
        // prints as exactly one line, with no wrap and no two terms on one line.
        QSet<double> termLines;
        for (const DisplayItem &item : list.items) {
            if (item.name == QLatin1String("Spccont"))
                termLines.insert(item.rect.top());
        }
        QCOMPARE(termLines.size(), lines);
        // The date, the parties' and first office's addresses and names, and the closing sentence
        // must all stay on page 0, the contract's one page.
        QStringList signatures{"Contdate", "Saleaddr", "Salename", "Purchaddr", "Purchname", "Brokeraddr", "Brokername"};
        for (const DisplayItem &item : list.items) {
            if (signatures.contains(item.name) || item.text.startsWith(QStringLiteral("본 계약을 증명하기")))
                QVERIFY2(item.page == 0, qPrintable(item.name));
            // The same bounds as in onePage, checked here with the terms box full.
            const QRectF r = item.role == ItemRole::Line ? QRectF(item.line.p1(), item.line.p2()).normalized() : item.rect;
            if (item.role == ItemRole::Logo)
                continue;
            QVERIFY2(r.left() >= s.left - 0.01 && r.right() <= 210 - s.right + 0.01, qPrintable(item.name + " " + item.text));
            const double floor = item.role == ItemRole::Footer || item.role == ItemRole::Line ? 297 - s.bottom : 297 - s.bottom - 5;
            QVERIFY2(r.bottom() <= floor + 0.01, qPrintable(item.name + " " + item.text));
        }
    }

    // Every amount in words of every family's contracts stands off its own "一金" by the gap of
    // `space`, wherever that 一金 stands (the right transfer's price, payments and lease boxes put
    // theirs at three different places).
    void wordsGapFromOwnGum_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("space");
        for (const ContractFamily *family : ContractFamilies()) {
            // The follow-up documents (such as the statement after a transfer) are included,
            // because their amounts in words must keep the same gap.
            QList<FamilyDocument> printed = family->documents;
            printed << family->followUps;
            for (const FamilyDocument &d : printed)
                for (int space : {1, 2, 3})
                    QTest::newRow(qPrintable(QStringLiteral("%1 space %2").arg(d.form).arg(space))) << d.form << space;
        }
    }
    void wordsGapFromOwnGum()
    {
        QFETCH(QString, document);
        QFETCH(int, space);
        PrintSettings s = samplePrintSettings();
        s.space = space;
        const DisplayList list = build(document, sampleRowFor(document), s);
        // Both lists keep display order. Each amount in words is then matched to its own 一金 by
        // position, not by index.
        const QList<const DisplayItem *> gums = itemsWithRole(list, ItemRole::HanjaGum);
        const QList<const DisplayItem *> words = itemsWithRole(list, ItemRole::AmountWords);
        // Every document checked here must print at least one amount in words, so the loop below
        // cannot pass while checking nothing.
        QVERIFY(!words.isEmpty());
        for (const DisplayItem *w : words) {
            const DisplayItem *own = nullptr;
            for (const DisplayItem *g : gums) {
                // The gum must be on the same page and row, with vertical centres less than 1 mm
                // apart. It must also lie to the left, and the nearest such gum wins (the largest
                // left edge). A row with several 一金 therefore pairs each amount with the one just
                // before it.
                if (g->page == w->page && qAbs(g->rect.center().y() - w->rect.center().y()) < 1
                    && g->rect.left() < w->rect.left() && (!own || g->rect.left() > own->rect.left()))
                    own = g;
            }
            QVERIFY2(own, qPrintable(w->name));
            // The gap is measured left edge to left edge and must equal AmountGapMm(space) to
            // within 0.05 mm.
            const double gap = w->rect.left() - own->rect.left();
            QVERIFY2(qAbs(gap - AmountGapMm(space)) < 0.05, qPrintable(QStringLiteral("%1: %2 mm").arg(w->name).arg(gap)));
        }
    }

    // A lease term left empty (stored as nothing or as 0) prints as a blank to be written by
    // hand, never as "0개월"; a term prints as typed. Read back from the PDF.
    void emptyLeaseTermBlank_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("term");
        QTest::addColumn<QString>("expected");
        // The text just before and just after the term in each document. They are written without
        // blanks, because they are compared with the PDF text after folded(). The right transfer's
        // term follows its end date, which is why Rentdate2 is set below.
        const QList<std::tuple<const char *, const char *, const char *, const char *>> documents{
            {"TRightmvPrtScr", "HireTerm", "2003년06월30일까지", "개월로한다."},
            {"TStorePrtScr1", "HireTerm", "임대차기간은", "개월간으로하며"},
            {"TStorePrtScr2", "HireTerm", "임대차기간은", "개월간으로하며"},
            {"TAptPrtScr2", "Hireterm", "인도일로부터", "개월로한다."},
            {"TContPrtScr3", "Hireterm", "인도일로부터", "개월로한다."}};
        for (const auto &[document, field, before, after] : documents) {
            const QString b = QString::fromUtf8(before), a = QString::fromUtf8(after);
            // An empty value and a stored 0 must both print nothing between the two fragments. 24
            // must print as "24".
            QTest::newRow(qPrintable(QStringLiteral("%1 empty").arg(document))) << document << field << QVariant() << b + a;
            QTest::newRow(qPrintable(QStringLiteral("%1 zero").arg(document))) << document << field << QVariant(0.0) << b + a;
            QTest::newRow(qPrintable(QStringLiteral("%1 24").arg(document))) << document << field << QVariant(24.0)
                                                                             << b + QStringLiteral("24") + a;
        }
    }
    void emptyLeaseTermBlank()
    {
        QFETCH(QString, document);
        QFETCH(QString, field);
        QFETCH(QVariant, term);
        QFETCH(QString, expected);
        QVariantMap row = sampleRowFor(document);
        // The documents spell the field differently (HireTerm or Hireterm), so both spellings are
        // removed before only the tested one is inserted.
        row.remove(QStringLiteral("HireTerm"));
        row.remove(QStringLiteral("Hireterm"));
        row.insert(field, term);
        // A fixed end date keeps the text before the right transfer's term equal to
        // "2003년06월30일까지".
        row.insert(QStringLiteral("Rentdate2"), QDate(2003, 6, 30));
        const DisplayList list = build(document, row, samplePrintSettings());
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("term.pdf"));
        QString error;
        // The check reads the written PDF back, so it covers what is actually drawn rather than
        // only the display list.
        QVERIFY2(WritePdf(list, pdf, &error), qPrintable(error));
        const QString text = folded(pdfText(pdf));
        QVERIFY2(text.contains(expected), qPrintable(text));
        // No "0개월" may appear anywhere on the page, not just at the term's place.
        QVERIFY(!text.contains(QStringLiteral("0개월")));
    }

    // The loan taken over is kept as the text the editor showed; it prints as its amount in
    // words, and an empty or unreadable text prints as 0 rather than stopping the print.
    void loanKeptAsText_data()
    {
        QTest::addColumn<QString>("loan");
        QTest::addColumn<double>("amount");
        QTest::newRow("3,000") << "3,000" << 3000.0;
        QTest::newRow("plain") << "500" << 500.0;
        // A loan text longer than ten characters must still be read in full as 1,234,567,890.
        QTest::newRow("beyond ten characters") << "1,234,567,890" << 1234567890.0;
        // Surrounding blanks are ignored when the text is read as a number.
        QTest::newRow("with blanks") << " 12,500 " << 12500.0;
        QTest::newRow("empty") << "" << 0.0;
        // Text that is not a number prints as 0, the same as an empty loan, and the document is
        // still built on one page.
        QTest::newRow("not a number") << "승계없음" << 0.0;
    }
    void loanKeptAsText()
    {
        QFETCH(QString, loan);
        QFETCH(double, amount);
        QVariantMap row = transferRow("S");
        row["Temp1"] = loan;
        const PrintSettings s = samplePrintSettings();
        // Both the contract and the statement that follows it print the loan as words in the item
        // named Gumak5.
        for (const QString &document : {QStringLiteral("TTransferPrtScr"), QStringLiteral("TTradePrtScr")}) {
            const DisplayList list = build(document, row, s);
            QCOMPARE(list.pages, 1);
            const DisplayItem *words = itemNamed(list, QStringLiteral("Gumak5"));
            // A missing Gumak5 compares as an empty string and fails this comparison instead of
            // dereferencing null. The expected words come from MoneyText with the same settings'
            // money display and won options.
            QCOMPARE(words ? words->text : QString(), MoneyText(amount, s.moneydisp, s.won));
        }
    }

    // The settings pass: the seals red in colour, except the second office's on the joint
    // pre-sale right contract, which keeps the wording's font and colour like its loan row's
    // 一金; the statement's loan row and the store's property amounts keep the office's fonts.
    void settingsPassDifferences()
    {
        // Colour printing is on, with distinct font and colour settings for the two kinds of text.
        // Each expected font below shows which setting a given item follows, and which items keep
        // the default 바탕체.
        PrintSettings s = samplePrintSettings();
        s.pcolor = true;
        s.fcolor = QStringLiteral("clBlue");
        s.bkcolor = QStringLiteral("clGreen");
        s.ffont = QStringLiteral("굴림");
        s.bkfont = QStringLiteral("돋움");

        const DisplayList joint = build("TTransferPrtScr2", transferRow("D"), s);
        const QList<const DisplayItem *> seals = itemsWithRole(joint, ItemRole::Seal);
        // The joint contract prints four seals. The first three are red in 바탕체. The last, the
        // second office's, follows the background font, and clGreen comes out as Qt::darkGreen.
        QCOMPARE(seals.size(), 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(seals[i]->color, QColor(Qt::red));
            QCOMPARE(seals[i]->fontName, QStringLiteral("바탕체"));
        }
        QCOMPARE(seals[3]->color, QColor(Qt::darkGreen));
        QCOMPARE(seals[3]->fontName, QStringLiteral("돋움"));
        QList<const DisplayItem *> gums = itemsWithRole(joint, ItemRole::HanjaGum);
        // Eight 一金 on the joint contract. Index 4, the loan row, takes bkfont, while its words
        // (Gumak5) and the 一金 before it stay in 바탕체.
        QCOMPARE(gums.size(), 8);
        QCOMPARE(gums[4]->fontName, QStringLiteral("돋움"));   // the loan row's 一金
        QCOMPARE(gums[3]->fontName, QStringLiteral("바탕체"));
        QCOMPARE(itemNamed(joint, "Gumak5")->fontName, QStringLiteral("바탕체"));

        const DisplayList single = build("TTransferPrtScr", transferRow("S"), s);
        for (const DisplayItem *seal : itemsWithRole(single, ItemRole::Seal))
            QCOMPARE(seal->color, QColor(Qt::red));
        // On the single contract every seal is red and the loan row's 一金 keeps 바탕체, unlike on the
        // joint one.
        QCOMPARE(itemsWithRole(single, ItemRole::HanjaGum)[4]->fontName, QStringLiteral("바탕체"));

        const DisplayList trade = build("TTradePrtScr", transferRow("S"), s);
        // On the statement the loan row's 一金 takes bkfont and its words take ffont, while Gumak4
        // keeps 바탕체.
        QCOMPARE(itemsWithRole(trade, ItemRole::HanjaGum)[4]->fontName, QStringLiteral("돋움"));
        QCOMPARE(itemNamed(trade, "Gumak5")->fontName, QStringLiteral("굴림"));
        QCOMPARE(itemNamed(trade, "Gumak4")->fontName, QStringLiteral("바탕체"));
        QVERIFY(!itemNamed(trade, "www"));  // the statement has no footer

        const DisplayList store = build("TStorePrtScr1", storeRow("S"), s);
        // The store's four property amounts (Gum1 to Gum4) take ffont. Its first four 一金 take
        // bkfont and the remaining three keep 바탕체.
        for (const char *name : {"Gum1", "Gum2", "Gum3", "Gum4"})
            QCOMPARE(itemNamed(store, name)->fontName, QStringLiteral("굴림"));
        gums = itemsWithRole(store, ItemRole::HanjaGum);
        QCOMPARE(gums.size(), 7);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(gums[i]->fontName, QStringLiteral("돋움"));
        for (int i = 4; i < 7; ++i)
            QCOMPARE(gums[i]->fontName, QStringLiteral("바탕체"));
        QCOMPARE(itemNamed(store, "Gumak2")->fontName, QStringLiteral("바탕체"));
    }

    // `space` moves the store's property amounts off their own 一金, the right-hand ones too.
    void storeAmountsSpacing()
    {
        // The left column's gap is Gum1 against the first 一金, and the right column's is Gum3
        // against the second. One gap of each is collected for space 1, 2 and 3.
        QList<double> left, right;
        for (int space : {1, 2, 3}) {
            PrintSettings s = samplePrintSettings();
            s.space = space;
            const DisplayList list = build("TStorePrtScr1", storeRow("S"), s);
            const QList<const DisplayItem *> gums = itemsWithRole(list, ItemRole::HanjaGum);
            left << itemNamed(list, "Gum1")->rect.left() - gums[0]->rect.left();
            right << itemNamed(list, "Gum3")->rect.left() - gums[1]->rect.left();
        }
        // Both columns must move by the same amounts, AmountGapMm(1) to AmountGapMm(3), within
        // 0.05 mm.
        for (const QList<double> &gaps : {left, right}) {
            QVERIFY2(qAbs(gaps[0] - AmountGapMm(1)) < 0.05, qPrintable(QString::number(gaps[0])));
            QVERIFY2(qAbs(gaps[1] - AmountGapMm(2)) < 0.05, qPrintable(QString::number(gaps[1])));
            QVERIFY2(qAbs(gaps[2] - AmountGapMm(3)) < 0.05, qPrintable(QString::number(gaps[2])));
        }
    }

    // Areas kept as free text print in the store's area cell; the numbers do not.
    void storeFreeTextAreas()
    {
        PrintSettings s = samplePrintSettings();
        // With numeric areas off, the cell must show Temp3 and Temp2 as typed, and Area's 33.06
        // must not appear.
        s.numericAreas = false;
        const DisplayList list = build("TStorePrtScr1", storeRow("S"), s);
        // Joining with '|' keeps a fragment from matching across the boundary of two neighbouring
        // items.
        const QString all = list.texts().join(QLatin1Char('|'));
        QVERIFY(all.contains(QStringLiteral("약 33")));
        QVERIFY(all.contains(QStringLiteral("약 10")));
        QVERIFY(!all.contains(QStringLiteral("33.06")));
    }

    // A right transfer without a contract date prints an empty date line.
    void emptyContractDate()
    {
        QVariantMap row = rightmvRow();
        // A null date, not a missing key, is what the editor stores for an unset contract date.
        row["Contdate"] = QVariant();
        const DisplayList list = build("TRightmvPrtScr", row, samplePrintSettings());
        QCOMPARE(list.pages, 1);
        // The texts are joined with no separator, and must not hold "년" followed by two blanks
        // anywhere.
        QVERIFY(!list.texts().join(QString()).contains(QStringLiteral("년  ")));
    }

    // `davivedo --print transfer|rightmv|store <Recno>`: the stored row's contract (and the
    // pre-sale right's statement after it) as PDF files, read back with pdftotext.
    void pdfThroughCommandLine_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QList<QStringList>>("fragments");
        // The first office's firm and broker name. They come from storeInfo in the test itself,
        // and are appended to the fragments that each contract and statement must contain.
        const QStringList office{"대치공인중개사", "최대표"};
        // The single transfer makes two files, the contract and then the statement. Each list of
        // fragments must appear in that order in its file's text.
        QTest::newRow("transfer single")
            << "TTransferPrtScr" << QStringList{"001-TTransferPrtScr", "002-TTradePrtScr"}
            << QList<QStringList>{
                   QStringList{"아파트분양권매매(양도)계약서", "1. 매매 물건의 표시", "동탄자이 101동 1203호", "평   형", "34", "옵  션",
                    "2.5", "％", "전용면적", "84.97", "㎡", "(대지권:", "38.12㎡", ")", "2. 분양금액과 중도금등 납부내역",
                    "분 양 금 액", "一金", "貳億五阡萬", "원정", "(￦250,000,000)", "현재까지 납부금액", "五阡萬",
                    "(￦50,000,000)", "앞으로 납부할 금액", "貳億", "(￦200,000,000)", "3. 위 아파트 분양권",
                    "1) 잔금 지불과 동시에", "기명 날인한다.", "4. 주택분양권 매매(양도)금액", "매매대금", "參阡萬",
                    "(￦30,000,000)", "융 자 금", "五百萬", "원정은 현상태에서 승계함.", "계 약 금", "參百萬",
                    "원정은 계약시 지불하고", "중 도 금", "壹阡萬", "2001년04월09일", "에 지불하며", "잔    금",
                    "壹阡貳百萬", "2001년06월30일", "에 지불한다.", "특약사항", "1. 현 시설 상태에서의 계약임.",
                    "본 계약을 증명하기", "2001년 03월 09일", "김매도", "이매수"} + office + QStringList{"믿음의 중개"},
                   QStringList{"거 래 사 실 확 인 서", "1. 매매 물건의 표시", "2. 분양금액과 중도금 납부내역", "분 양 금 액",
                    "3. 분양권의 매매에 있어 매수인은 매매대금을 아래와 같이 지불하기로 한다.", "매매대금", "융 자 금",
                    "五百萬", "4. 계약일자 :", "2001년 03월 09일", "하기 본인은 상기와 같이 거래한 사실이 있음을 확인한다.",
                    "첨부 : 인감증명서 1부(거래사실확인용)", "2001년 03월 09일", "김매도", "이매수"} + office};
        // Only a few fragments are checked for the joint forms: the title and both offices' names.
        QTest::newRow("transfer joint")
            << "TTransferPrtScr2" << QStringList{"001-TTransferPrtScr2", "002-TTradePrtScr"}
            << QList<QStringList>{{"아파트분양권매매(양도)계약서", "대치공인중개사", "서초공인중개사", "박중개"},
                                  {"거 래 사 실 확 인 서"}};
        QTest::newRow("right transfer")
            << "TRightmvPrtScr" << QStringList{"001-TRightmvPrtScr"}
            << QList<QStringList>{QStringList{"부 동 산 권 리 양 도 계 약 서", "양도인과 양수인은 상호 합의하에", "1. 부동산의 표시",
                                   "소재지", "서교동 395", "영업종류", "일반음식점", "상  호", "홍대분식", "등록번호",
                                   "105-12-34567", "2. 권리양도 금액(시설비 포함)", "五阡萬", "(￦50,000,000)",
                                   "3. 권리양도 계약내용", "제1조 양수인은", "원정은 계약시에 지불하고 영수함.",
                                   "2001년04월09일", "에 지불하며,", "제 2 조", "제 3 조", "제 4 조",
                                   "부동산 소유자와의 임대차 계약내용", "임대보증금", "參阡萬", "(￦30,000,000)", "월 세",
                                   "壹百五拾萬", "(￦1,500,000)", "소유자성명", "정건물", "임대차기간", "2001년07월01일",
                                   "부터", "2003년06월30일", "까지", "24", "개월로 한다.", "제 5 조", "제 6 조", "특약사항",
                                   "양", "도", "인", "김매도", "양", "수", "인", "이매수"} + office};
        QTest::newRow("store single")
            << "TStorePrtScr1" << QStringList{"001-TStorePrtScr1"}
            << QList<QStringList>{QStringList{"점포매매(권리양도)계약서", "매도인과 매수인은 상호 합의하에", "물건소재지", "지하상가 12호",
                                   "상      호", "종로문구", "면     적", "33.06", "㎡", "10", "평", "임대보증금",
                                   "貳阡萬", "임대료(월세)", "壹百貳拾萬", "시설및권리금", "參阡萬", "매도금 합계", "五阡萬",
                                   "2. 계약내용", "제1조 매수인은", "계 약 금", "제 2 조", "제 4 조", "임대차기간은", "24",
                                   "개월간으로 하며", "제 7 조", "진열대 6개", "비품목록", "간판 1개", "특약사항", "김매도",
                                   "이매수"} + office};
        QTest::newRow("store joint")
            << "TStorePrtScr2" << QStringList{"001-TStorePrtScr2"}
            << QList<QStringList>{{"점포매매(권리양도)계약서", "대치공인중개사", "서초공인중개사", "박중개"}};
    }
    void pdfThroughCommandLine()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, files);
        QFETCH(QList<QStringList>, fragments);
        const Document d = documentNamed(document);
        // The office is set up with the Numeric setting "1". storeInfo gives the first office's
        // details, a copies number of 1 and money display options that the printed amounts follow.
        OfficeFixture office({{QStringLiteral("Numeric"), QStringLiteral("1")}});
        QVERIFY2(office.ok(), qPrintable(office.error()));
        office.storeInfo({{"Brokerfirm", "대치공인중개사"}, {"Brokername", "최대표"}, {"Brokeraddr", "서울 강남구 대치동 890"},
                          {"Brokertel", "02-562-0000"}, {"Permnum", "강남-0042"}, {"Title", "믿음의 중개 "},
                          {"Url", "www.daechi.kr"}, {"Email", ""}, {"contnum", 1}, {"sheetpop", true},
                          {"Logo", false}, {"won", "1"}, {"moneydisp", "1"}});
        // The table is opened if it is not open already. The row is appended and each sample field
        // set by name, so a field the table lacks fails with its key. The row is then posted, and
        // its record number is what the command line is given.
        DataTable &table = *office.dm().table(d.table);
        QVERIFY(table.isOpen() || table.open());
        QVERIFY(table.append());
        for (auto it = d.row.begin(); it != d.row.end(); ++it)
            QVERIFY2(table.setValue(it.key(), it.value()), qPrintable(it.key()));
        QVERIFY2(table.post(), qPrintable(table.errorText()));
        const int recno = table.recno();
        office.dm().close();  // the command line opens the office itself, as another start would
        QTemporaryDir out;
        // The command line asks nothing: the copies prompt takes the office's number.
        QCOMPARE(RunPrintCommandLine({"davivedo", "--print", d.table, QString::number(recno), "--print-to-pdf", out.path()}),
                 std::optional<int>(0));
        // Files are listed by name, so "001-" comes before "002-" and matches the order of
        // `files`.
        QStringList made = QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(made.size(), files.size());
        for (int i = 0; i < files.size(); ++i) {
            QVERIFY2(made[i].startsWith(files[i]), qPrintable(made.join(' ')));
            const QString path = out.filePath(made[i]);
            // pdfinfo must report exactly one page for each file.
            QVERIFY(pdfInfo(path).contains(QRegularExpression("Pages:\\s+1\\n")));
            QString missing;
            const QString text = pdfText(path);
            // inOrder reports the first fragment that is missing or out of place.
            QVERIFY2(inOrder(text, fragments[i], &missing), qPrintable(made[i] + ": missing or out of order: " + missing));
            // The joint contracts mark their two office blocks.
            const bool joint = made[i].contains(QStringLiteral("PrtScr2"));
            // Only files whose name contains "PrtScr2" may carry the office marks "(I)" and
            // "(II)", and those files must carry both.
            QCOMPARE(folded(text).contains(QStringLiteral("(I)")), joint);
            QCOMPARE(folded(text).contains(QStringLiteral("(II)")), joint);
        }
    }
};

QTEST_MAIN(tst_familyprint)
#include "tst_familyprint.moc"
