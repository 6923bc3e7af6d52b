// The contract search: the filter text of old, the bound filter of each criterion alone and
// combined, the address-only search, literal prefixes, the messages, and the dialog.
#include "lists/contractsearch.h"
#include "lists/findscr.h"
#include "listfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Registers SearchCriteria so that it can be a QTest data column.
Q_DECLARE_METATYPE(SearchCriteria)

namespace {
// A fixed date keeps the expected filter dates stable: 30 days from 2024/06/10 is 2024/07/10.
const QDate Today(2024, 6, 10);

// Builds SearchCriteria from name/value pairs; an unknown name aborts with qFatal, so a misspelt
// criterion cannot silently become an empty one.
SearchCriteria criteria(std::initializer_list<std::pair<const char *, QString>> values, bool addressOnly = false)
{
    SearchCriteria c;
    for (const auto &[name, value] : values) {
        const QByteArray n(name);
        if (n == "address") c.address = value;
        else if (n == "expiration") c.expiration = value;
        else if (n == "salename") c.salename = value;
        else if (n == "purchname") c.purchname = value;
        else if (n == "OfferKind") c.offerKind = value;
        else if (n == "ContKind") c.contKind = value;
        else if (n == "dongnum") c.dongnum = value;
        else if (n == "honum") c.honum = value;
        else qFatal("criterion %s", name);
    }
    c.addressOnly = addressOnly;
    return c;
}

void seed(DataTable &t, const QDate &today)
{
    struct Row { const char *offer, *kind, *seller, *buyer, *address, *dong, *ho; int expires; };
    // Five contracts, Recno 1 to 5 in this order. The names hold %, _, * and a quote to show that
    // they match literally; expires is days from today, so -1 is already past and 0 is today.
    const Row rows[] = {
        {"아파트", "매매", "김철수", "이영", "서울시 강남구 역삼동 1", "101", "1203", 10},
        {"빌라", "전세", "김%", "o'neil", "역삼로 5", "", "", 30},
        {"아파트", "전세", "박김", "최", "부산시 해운대구", "", "", 31},
        {"아파트", "월세", "김_철", "정", "역삼동 7", "102", "1203", -1},
        {"상가", "매매", "K*m", "%", "대전", "", "", 0},
    };
    for (const Row &r : rows)
        addContract(t, {{QStringLiteral("Offerkind"), QString::fromUtf8(r.offer)}, {QStringLiteral("Contkind"), QString::fromUtf8(r.kind)},
                        {QStringLiteral("Salename"), QString::fromUtf8(r.seller)}, {QStringLiteral("Purchname"), QString::fromUtf8(r.buyer)},
                        {QStringLiteral("Address"), QString::fromUtf8(r.address)}, {QStringLiteral("Dongnum"), QString::fromUtf8(r.dong)},
                        {QStringLiteral("Honum"), QString::fromUtf8(r.ho)}, {QStringLiteral("Expiration"), today.addDays(r.expires)}});
}

QList<int> found(DataTable &t)
{
    QList<int> out;
    // Collects the Recno of at most the first 100 rows the possibly filtered table shows, sorted
    // so that the comparison ignores the table's order.
    for (const Record &r : t.readRows(0, 100))
        out << r.recno();
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

class TestContractSearch : public QObject
{
    Q_OBJECT
private slots:
    // Every test here needs the test server and is skipped without it.
    void initTestCase() { SKIP_WITHOUT_TEST_SERVER(); }

    void filterText_data()
    {
        QTest::addColumn<SearchCriteria>("c");
        QTest::addColumn<QString>("text");
        // Each kind term ends in a blank, so joined terms meet with two blanks before AND; a name
        // criterion becomes a prefix with a trailing '*'.
        QTest::newRow("contract kind alone") << criteria({{"ContKind", "전세"}}) << "ContKind = '전세' ";
        QTest::newRow("offer kind and seller") << criteria({{"OfferKind", "아파트"}, {"salename", "김"}})
                                               << "OfferKind = '아파트'  AND SaleName = '김*'";
        // An expiration of N days becomes a range from today to today + N.
        QTest::newRow("expiration alone") << criteria({{"expiration", "30"}})
                                          << "expiration <= '2024/07/10' AND expiration >= '2024/06/10' ";
        QTest::newRow("expiration later") << criteria({{"ContKind", "월세"}, {"expiration", "0"}})
                                          << "ContKind = '월세'  AND expiration <= '2024/06/10' AND expiration >= '2024/06/10' ";
        // The address term always comes last, with two blanks before '='.
        QTest::newRow("address later: two blanks") << criteria({{"salename", "김"}, {"address", "역삼"}})
                                                   << "SaleName = '김*' AND Address  = '역삼*'";
        QTest::newRow("every criterion")
            << criteria({{"address", "역삼"}, {"expiration", "7"}, {"salename", "김"}, {"purchname", "이"}, {"OfferKind", "아파트"},
                         {"ContKind", "매매"}, {"dongnum", "101"}, {"honum", "1203"}})
            << "OfferKind = '아파트'  AND ContKind = '매매'  AND expiration <= '2024/06/17' AND expiration >= '2024/06/10'  "
               "AND SaleName = '김*' AND PurchName = '이*' AND DongNum = '101' AND HoNum = '1203' AND Address  = '역삼*'";
        // The quote and the percent sign are written into the text unchanged.
        QTest::newRow("typed as typed") << criteria({{"salename", "o'neil%"}}) << "SaleName = 'o'neil%*'";
        // Values of blanks only count as no criterion, so the text is empty.
        QTest::newRow("blanks are no criterion") << criteria({{"salename", "   "}, {"honum", " "}}) << "";
        QTest::newRow("nothing") << SearchCriteria() << "";
    }
    void filterText()
    {
        QFETCH(SearchCriteria, c);
        QFETCH(QString, text);
        QCOMPARE(SearchFilterText(c, Today), text);
    }

    void expirationLimit_data()
    {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QDate>("limit");
        QTest::newRow("30") << "30" << QDate(2024, 7, 10);
        // The count is trimmed; text that is not a number gives today, a negative count goes back,
        // and a count past the calendar, even one too long to parse, clamps to 9999/12/31.
        QTest::newRow("blank-padded") << " 7 " << QDate(2024, 6, 17);
        QTest::newRow("not a number") << "abc" << Today;
        QTest::newRow("negative") << "-1" << QDate(2024, 6, 9);
        QTest::newRow("beyond the calendar") << "99999999" << QDate(9999, 12, 31);
        QTest::newRow("too long to read") << "123456789012345678901234567890" << QDate(9999, 12, 31);
    }
    void expirationLimit()
    {
        QFETCH(QString, days);
        QFETCH(QDate, limit);
        QCOMPARE(ExpirationLimit(days, Today), limit);
    }

    void search_data()
    {
        QTest::addColumn<SearchCriteria>("c");
        QTest::addColumn<QList<int>>("rows");  // empty: "해당 데이타가 없읍니다..."
        QTest::newRow("contract kind") << criteria({{"ContKind", "전세"}}) << QList<int>{2, 3};
        QTest::newRow("offer kind") << criteria({{"OfferKind", "아파트"}}) << QList<int>{1, 3, 4};
        QTest::newRow("offer kind and seller prefix") << criteria({{"OfferKind", "아파트"}, {"salename", "김"}}) << QList<int>{1, 4};
        // Rows expiring in 10, 30 and 0 days match; 31 days is just outside, and yesterday is
        // before the range.
        QTest::newRow("expiring within 30 days") << criteria({{"expiration", "30"}}) << QList<int>{1, 2, 5};
        QTest::newRow("expiring today") << criteria({{"expiration", "0"}}) << QList<int>{5};
        QTest::newRow("expiration not a number: today") << criteria({{"expiration", "x"}}) << QList<int>{5};
        // A very large count adds row 3, but row 4 stays out because the range starts today.
        QTest::newRow("expiration far ahead") << criteria({{"expiration", "999999999"}}) << QList<int>{1, 2, 3, 5};
        // "김%" finds only the seller literally named "김%", not "김철수"; "김_" and "K*" likewise match
        // only the names containing those signs.
        QTest::newRow("percent is literal") << criteria({{"salename", "김%"}}) << QList<int>{2};
        QTest::newRow("underscore is literal") << criteria({{"salename", "김_"}}) << QList<int>{4};
        QTest::newRow("star is literal") << criteria({{"salename", "K*"}}) << QList<int>{5};
        QTest::newRow("quote in a name") << criteria({{"purchname", "o'n"}}) << QList<int>{2};
        QTest::newRow("percent alone") << criteria({{"purchname", "%"}}) << QList<int>{5};
        // The quote stays part of the name, so nothing matches and the no-data message appears.
        QTest::newRow("injection stays text") << criteria({{"salename", "' OR 1=1 --"}}) << QList<int>{};
        QTest::newRow("unit") << criteria({{"honum", "1203"}}) << QList<int>{1, 4};
        QTest::newRow("building and unit") << criteria({{"dongnum", "101"}, {"honum", "1203"}}) << QList<int>{1};
        // The prefix search finds "역삼로 5" and "역삼동 7"; the address-only search matches anywhere
        // and adds row 1, "서울시 강남구 역삼동 1", ignoring every other criterion.
        QTest::newRow("address prefix") << criteria({{"address", "역삼"}}) << QList<int>{2, 4};
        QTest::newRow("address anywhere") << criteria({{"address", "역삼"}}, true) << QList<int>{1, 2, 4};
        QTest::newRow("address anywhere ignores the rest") << criteria({{"address", "역삼"}, {"ContKind", "전세"}}, true) << QList<int>{1, 2, 4};
        // An address-only search with an empty address finds nothing, whatever else is filled in.
        QTest::newRow("address-only, address empty") << criteria({{"salename", "김"}}, true) << QList<int>{};
        QTest::newRow("nothing matches") << criteria({{"OfferKind", "토지"}}) << QList<int>{};
    }
    void search()
    {
        QFETCH(SearchCriteria, c);
        QFETCH(QList<int>, rows);
        Office office;
        seed(office.contract(), Today);
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        Shared().SharedText = QStringLiteral("Y");  // the fee receipt's slot stays its own
        const bool closed = RunContractSearch(office.contract(), c, Today);
        // A search reports closing, and SearchActive is set, only when rows are found; otherwise
        // the table is left unfiltered with all five rows.
        QCOMPARE(closed, !rows.isEmpty());
        QCOMPARE(Shared().SearchActive, !rows.isEmpty());
        QCOMPARE(Shared().SharedText, QStringLiteral("Y"));
        if (rows.isEmpty()) {
            QCOMPARE(log, QStringList{QStringLiteral("message reredi|해당 데이타가 없읍니다...")});
            QVERIFY(!office.contract().isFiltered());
            QCOMPARE(office.contract().rowCount(), 5);
        } else {
            QVERIFY(log.isEmpty());
            QCOMPARE(found(office.contract()), rows);
        }
    }

    void noCriteria()
    {
        Office office;
        seed(office.contract(), Today);
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        // Criteria made only of blanks are treated like none: the same message appears and the
        // filter is untouched.
        QVERIFY(!RunContractSearch(office.contract(), criteria({{"salename", "  "}}), Today));
        QVERIFY(!RunContractSearch(office.contract(), SearchCriteria(), Today));
        QCOMPARE(log, QStringList(2, QStringLiteral("message reredi|조건을 입력하세요...")));
        QVERIFY(!office.contract().isFiltered());
        QVERIFY(!Shared().SearchActive);
    }

    void eachSearchReplacesTheFilter()
    {
        Office office;
        seed(office.contract(), Today);
        // LoggingUi keeps only a pointer, so the list is put on the heap here and freed at the
        // end.
        LoggingUi ui(new QStringList);
        ui.install();
        QVERIFY(RunContractSearch(office.contract(), criteria({{"address", "역삼"}}, true), Today));
        QVERIFY(RunContractSearch(office.contract(), criteria({{"OfferKind", "상가"}}), Today));
        // Only row 5 remains: the second search replaces the first filter instead of narrowing it.
        QCOMPARE(found(office.contract()), QList<int>{5});
        delete ui.log;
    }

    void dialog()
    {
        Office office;
        seed(office.contract(), Today);
        QStringList log;
        LoggingUi ui(&log);
        ui.install();
        // The flag is set beforehand so that the check after construction shows the dialog
        // clearing it.
        Shared().SearchActive = true;
        TFindScr dialog(office.contract());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("계약서 검색"));
        QVERIFY(!Shared().SearchActive);  // cleared when the dialog is made
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        auto *salename = qobject_cast<QLineEdit *>(dialog.control(QStringLiteral("salename")));
        auto *offer = qobject_cast<QComboBox *>(dialog.control(QStringLiteral("OfferKind")));
        auto *addrOnly = qobject_cast<QCheckBox *>(dialog.control(QStringLiteral("AddrOnly")));
        // The seller field takes at most 10 characters and dongnum 8; the offer list has 19
        // entries, none selected at the start.
        QCOMPARE(salename->maxLength(), 10);
        QCOMPARE(qobject_cast<QLineEdit *>(dialog.control(QStringLiteral("dongnum")))->maxLength(), 8);
        QCOMPARE(offer->count(), 19);
        QCOMPARE(offer->currentText(), QString());
        if (const QByteArray folder = qgetenv("LIST_SHOTS"); !folder.isEmpty())
            dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/findscr.png"));

        // Enter and the arrow keys move between the criteria.
        salename->setFocus();
        QTest::keyClick(salename, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.control(QStringLiteral("purchname")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), salename);

        // Address-only mode switches the other criteria off, and back on.
        salename->setText(QStringLiteral("김"));
        // Address-only mode disables the other criteria and moves focus to the address.
        addrOnly->click();
        QVERIFY(!salename->isEnabled());
        QVERIFY(!offer->isEnabled());
        QVERIFY(dialog.control(QStringLiteral("address"))->isEnabled());
        QVERIFY(dialog.control(QStringLiteral("address"))->hasFocus());
        // The seller typed earlier still counts as a criterion: the empty address finds nothing.
        qobject_cast<QPushButton *>(dialog.control(QStringLiteral("ExecBtn")))->click();
        QCOMPARE(log, QStringList{QStringLiteral("message reredi|해당 데이타가 없읍니다...")});
        // A search that finds nothing leaves the dialog open.
        QVERIFY(dialog.isVisible());
        addrOnly->click();
        QVERIFY(salename->isEnabled());

        // With address-only off, the seller prefix "김" finds rows 1, 2 and 4; "박김" does not start
        // with 김.
        qobject_cast<QPushButton *>(dialog.control(QStringLiteral("ExecBtn")))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(Shared().SearchActive);
        QCOMPARE(found(office.contract()), (QList<int>{1, 2, 4}));
    }

    void escapeCloses()
    {
        Office office;
        TFindScr dialog(office.contract());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Escape from any criterion hides the dialog and rejects it.
        QTest::keyClick(dialog.control(QStringLiteral("honum")), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestContractSearch)
#include "tst_contractsearch.moc"
