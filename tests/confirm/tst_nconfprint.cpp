// The three printed checklist pages through the report engine into PDF files, read back with
// pdftotext, and as golden texts of a checklist with every field filled. With DAVIVEDO_GRAB_DIR
// set the PDFs are copied there to be looked at.
#include "common/cp949text.h"
#include "common/inistore.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "confirm/checklistfields.h"
#include "confirm/checklistsession.h"
#include "confirm/nconfprint.h"
#include "data/datamodule.h"
#include "data/schema.h"
#include "print/printoutput.h"
#include "support/goldentext.h"
#include "support/officefixture.h"
#include "support/scriptedui.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {
QString squeeze(QString text)
{
    // pdftotext may give compatibility forms, such as the full-width ％, differently from the
    // source strings. Both sides go through NFKC, so they compare equal.
    text = text.normalized(QString::NormalizationForm_KC);
    // -layout pads columns with spaces, so all whitespace goes on both sides; "성명: 김매도" becomes
    // "성명:김매도".
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The value a completely filled checklist holds in a field: a text as wide as the field may be,
// starting with the field's name so that the golden text shows where each one prints; a
// number; the option that carries a detail text (else the last), and every check box ticked.
QVariant fullValue(const Checklist::Field &f)
{
    using namespace Checklist;
    switch (f.kind) {
    case Kind::Text: {
        // The field's width comes from the schema of the Nconf table.
        const int width = Schema::fieldWidth(QStringLiteral("Nconf"), f.name);
        const QString filler = QStringLiteral("가나다라마바사아자차카타파하");
        QString text = f.name;
        // Filler syllables are added only while Cp949Length(text) + 2 stays within the width, so
        // the text stops before it would pass the field's width.
        for (int i = 0; Cp949Length(text) + 2 <= width; ++i)
            text += filler[i % filler.size()];
        return text;
    }
    case Kind::Number:
        // A field with decimals gets 0.25 added, so its decimal places show in print; other
        // numbers become a whole double.
        return f.decimals ? f.number + 0.25 : double(f.number);
    case Kind::Code: {
        // A field with no print options gets 1. Otherwise it takes the first option with a detail
        // to print, so that detail appears in the golden text, or else the last option.
        const QList<Option> options = f.printOptions();
        if (options.isEmpty())
            return 1;
        for (const Option &o : options)
            if (!o.detailPrint.isEmpty())
                return o.code;
        return options.last().code;
    }
    case Kind::Date:
        // Every date field holds the same date as the contract in the other tests.
        return QDate(2024, 3, 5);
    default:
        // Other kinds stay as an invalid QVariant and are skipped when the fields are filled.
        return {};
    }
}
}  // namespace

class TestNConfPrint : public QObject
{
    Q_OBJECT
private slots:
    void pagesPrintFilledIn()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        Database &db = office.dm().database();
        // Check = 2 makes the office's glyph ◆, which the expected page texts below use. The
        // broker columns are the same values the page test checks.
        QVERIFY(db.exec(QStringLiteral(
            "UPDATE info SET msgdisp = 0, sheetpop = 0, confirmnum = 1, \"Check\" = 2, Brokername = '박중개', "
            "Brokerfirm = '행복공인중개사사무소', Permnum = '가-1234', Brokertel = '02-555-6666', "
            "Brokeraddr = '서울 중구 세종대로 1'")));
        DataTable t(db, QStringLiteral("contract"));
        QVERIFY(t.open() && t.append());
        // Address, Dongnum and Honum combine into "…101동 202호" on page 1, and Buildpy = 32.0
        // prints as "32평형".
        const QVariantMap contract{{"ContName", "1"}, {"Offerkind", "아파트"}, {"Address", "서울 강남구 대치동 1"},
                                   {"Dongnum", "101"}, {"Honum", "202"}, {"Salename", "김매도"}, {"Purchname", "이매수"},
                                   {"Saleaddr", "서울 종로구 매도길 1"}, {"Contdate", QDate(2024, 3, 5)}, {"Buildpy", 32.0}};
        for (auto it = contract.constBegin(); it != contract.constEnd(); ++it)
            QVERIFY(t.setValue(it.key(), it.value()));
        QVERIFY(t.post());
        // The contract's record number ties the checklist and its printing to this row.
        const int recno = t.recno();

        ScriptedUi ui;
        ui.install();
        Shared().Numeric = true;
        ChecklistSession s(db, "contract", recno, "1");
        QVERIFY(s.open());
        // F203 = 1 and F209 = 3 tick 용이함 and 전용주차시설 with ◆ on page 3. F111 = 4 ticks 연탄 on page 2.
        const QVariantMap values{{"F004", "남향"}, {"F005", "1998"}, {"F035", 59.99}, {"F105", 2}, {"F125", 3.0},
                                 {"F111", 4}, {"F120", 3}, {"F129", "앞 건물"}, {"F131", "벽 특기"}, {"F203", 1},
                                 {"F209", 3}, {"F201", 8.0}, {"F256", "최소속"}, {"F226", "취득세 약 4.6%"}};
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            QVERIFY(s.setValue(it.key(), it.value()));
        QVERIFY(s.save());

        QTemporaryDir out;
        // PDFs go into the temporary folder, and the setting is cleared again right after
        // printing.
        SetPrintToPdfFolder(out.path());
        // The session calls this for each page number, and it prints that page of this contract
        // and checklist.
        s.setPagePrinter([&](int page) { return PrintChecklistPage(recno, "1", page); });
        // All three pages are reported as printed.
        QCOMPARE(s.print(false, 0), (QList<int>{1, 2, 3}));
        SetPrintToPdfFolder(QString());

        const QStringList pdfs = QDir(out.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        QCOMPARE(pdfs.size(), 3);
        // Fragments are listed in the order they must appear on each page, already in squeezed
        // form apart from NFKC.
        const QList<QStringList> expected{
            {"중개대상물확인·설명서(I)", "서울강남구대치동1101동202호", "32평형", "남향", "1998", "성명:김매도", "59.99％"},
            {"(제2쪽)", "벽특기", "□없음◆있음있음(3)개", "□도시가스□기름□프로판가스◆연탄□기타",
             "□풍부함□보통◆풍부하지못함풍부하지못한이유:앞건물"},
            {"(8)m접근도로", "◆용이함□불편함", "□없음□공동주차시설◆전용주차시설□기타", "취득세약4.6%", "박중개",
             "행복공인중개사사무소", "가-1234", "02-555-6666", "서울중구세종대로1", "최소속", "2024년03월05일",
             "본확인·설명서를충분히읽어보고이에동의함.동의자:서명또는인"}};
        const QString grab = qEnvironmentVariable("DAVIVEDO_GRAB_DIR");
        for (int i = 0; i < 3; ++i) {
            const QString pdf = out.filePath(pdfs[i]);
            QVERIFY(pdfs[i].contains(QStringLiteral("TNConfPrtScr%1").arg(i + 1)));
            if (!grab.isEmpty())
                QFile::copy(pdf, QStringLiteral("%1/nconf-page%2.pdf").arg(grab).arg(i + 1));
            QProcess p;
            // -layout keeps the page's columns, and "-" sends the text to standard output.
            p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            QVERIFY(p.waitForFinished(30000));
            const QString text = squeeze(QString::fromUtf8(p.readAllStandardOutput()));
            QVERIFY2(!text.isEmpty(), qPrintable(pdf));
            // Each fragment is searched from where the previous one started, so fragments must
            // appear in this order. Two fragments may still match at the same place.
            int from = 0;
            for (const QString &fragment : expected[i]) {
                const int at = text.indexOf(squeeze(fragment), from);
                QVERIFY2(at >= 0, qPrintable(QStringLiteral("page %1: %2\n%3").arg(i + 1).arg(fragment, text)));
                from = at;
            }
        }
    }

    // Every field filled to its width, printed with the office's copies (confirmnum) and glyph:
    // each page's display list against its golden text, and the PDFs for the eye.
    void goldenPages()
    {
        OfficeFixture office;
        QVERIFY2(office.ok(), qPrintable(office.error()));
        Database &db = office.dm().database();
        // Through the data module's info row, as the settings dialog posts it.
        const QVariantMap info{{"msgdisp", 0}, {"sheetpop", 0}, {"confirmnum", 2}, {"Check", 2},
                               {"Brokername", "박중개"}, {"Brokerfirm", "행복공인중개사사무소"},
                               {"Permnum", "서울중구-가-2024-001234"}, {"Brokertel", "02-555-6666"},
                               {"Brokeraddr", "서울특별시 중구 세종대로 110 행복빌딩 1층 101호"},
                               {"Title", "행복공인중개사사무소 "}, {"Url", "www.haengbok.kr "},
                               {"Email", "office@haengbok.kr"}, {"Logo", 1}, {"LogoText", "행복"}};
        // The info row is posted through the data module. confirmnum = 2 asks for two copies, but
        // the page printer is still called once per page.
        office.storeInfo(info);
        DataTable t(db, QStringLiteral("contract"));
        QVERIFY(t.open() && t.append());
        // A minimal contract: every checklist field is filled from fullValue below.
        QVERIFY(t.setValue("ContName", "1") && t.setValue("Offerkind", "아파트") && t.post());
        const int recno = t.recno();

        ScriptedUi ui;
        ui.install();
        ChecklistSession s(db, "contract", recno, "1");
        QVERIFY(s.open());
        for (const Checklist::Field &f : Checklist::Fields()) {
            // Only fields the table stores get a value. Fields without one, such as the other
            // kinds, are left unset.
            const QVariant value = f.stored() ? fullValue(f) : QVariant();
            if (value.isValid())
                QVERIFY2(s.setValue(f.name, value), qPrintable(f.name));
        }
        QVERIFY(s.save());

        QTemporaryDir out;
        SetPrintToPdfFolder(out.path());
        QList<DisplayList> printed;
        // The callback builds each page's display list, keeps a copy for the golden check, and
        // then sends it to output. A failed build returns false to the session.
        s.setPagePrinter([&](int page) {
            DisplayList list;
            QString error;
            if (!BuildChecklistPage(recno, "1", page, &list, &error))
                return false;
            printed << list;
            return OutputDocument(list);
        });
        QCOMPARE(s.print(false, 0), (QList<int>{1, 2, 3}));
        SetPrintToPdfFolder(QString());
        // One display list is expected per page.
        QCOMPARE(printed.size(), 3);

        const QString grab = qEnvironmentVariable("DAVIVEDO_GRAB_DIR");
        const QStringList pdfs = QDir(out.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        for (int i = 0; i < 3; ++i) {
            const QString document = ChecklistPageDocument(i + 1);
            // The list is compared with the golden text stored under the same document name.
            QCOMPARE(printed[i].document, document);
            QString why;
            QVERIFY2(MatchesGolden(printed[i], document, &why), qPrintable(why));
            if (!grab.isEmpty())
                QFile::copy(out.filePath(pdfs.value(i)), QStringLiteral("%1/nconf-full-page%2.pdf").arg(grab).arg(i + 1));
        }
    }
};

QTEST_MAIN(TestNConfPrint)
#include "tst_nconfprint.moc"
