// The texts of the three printed checklist pages: boxes with the office's glyph in the chosen
// option, the detail texts, remarks, the broker block, the dates and the consent line.
#include "common/inistore.h"
#include "confirm/checklistsession.h"
#include "confirm/nconfpages.h"
#include "support/tempfolders.h"

#include <QDate>
#include <QtTest>

namespace {
// Every text of a page in reading order, one a line.
QString pageText(const PrintedPage &p)
{
    // Starts from the title texts; each row then adds its section, group and label, and pairs the
    // line and remark of every index below lineCount(). value(i) yields an empty string when a row
    // has fewer remarks than lines, so a row with two lines and one remark still adds both lines.
    QStringList out = p.title;
    for (const PrintedRow &r : p.rows) {
        out << r.section << r.group << r.label;
        for (int i = 0; i < r.lineCount(); ++i)
            out << r.lines.value(i) << r.remarks.value(i);
    }
    // The consent line always comes last, after every row.
    out << p.consent;
    // Drops the empty texts left by blank sections, groups, missing remarks or an empty consent,
    // so each line of the result is a printed text.
    out.removeAll(QString());
    return out.join(QLatin1Char('\n'));
}

// The broker block for the pages; the same values are written into the info row by the print and
// form tests, so page 3's broker texts can be matched against known strings.
const QHash<QString, QString> office{{"Brokername", "박중개"}, {"Brokerfirm", "행복공인중개사사무소"},
                                     {"Permnum", "가-1234"}, {"Brokertel", "02-555-6666"},
                                     {"Brokeraddr", "서울 중구 세종대로 1"}};
}  // namespace

class TestNConfPages : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the field values fed to ChecklistPage, the glyph number passed to CheckGlyph,
    // and the texts that must appear on page 2. As expected here, glyph 1 prints √, 2 prints ◆, 3
    // prints ★, and both 0 and 4 print ■.
    void boxesAndDetails_data()
    {
        QTest::addColumn<QVariantMap>("row");
        QTest::addColumn<int>("check");
        QTest::addColumn<QStringList>("fragments");
        // F105 = 2 ticks the second option, and the count F125 = 3.0 prints without decimals as "(
        // 3 )".
        QTest::newRow("count of damages, glyph 2")
            << QVariantMap{{"F105", 2}, {"F125", 3.0}} << 2 << QStringList{"□없음  ◆있음  있음( 3 )개"};
        // The key is given in lower case and the fourth code still ticks the fourth box, 연탄, with
        // the other boxes printed unticked in code order.
        QTest::newRow("heating kind in code order")
            << QVariantMap{{"f111", 4}} << 1 << QStringList{"□도시가스  □기름  □프로판가스  √연탄  □기타"};
        // Option 3 of F120 carries a detail, so F129's text follows the boxes after its own
        // caption.
        QTest::newRow("sunlight reason")
            << QVariantMap{{"F120", 3}, {"F129", "앞 건물"}} << 3
            << QStringList{"□풍부함  □보통  ★풍부하지못함  풍부하지못한 이유: 앞 건물"};
        // The location is stored with spaces at both ends and must print trimmed; glyph 0 ticks
        // with ■.
        QTest::newRow("hydrant location trimmed")
            << QVariantMap{{"F108", 1}, {"F305", "  1층 복도  "}} << 0
            << QStringList{"■있음  □없음  *소화전이있는위치: 1층 복도"};
        // Independent check boxes: F109 and F301 are ticked, and F109's count F128 = 2.0 prints as
        // "( 2 )". 비상사다리 has no value in the row and stays unticked.
        QTest::newRow("fire equipment check boxes")
            << QVariantMap{{"F109", 1}, {"F128", 2.0}, {"F301", 1}} << 4
            << QStringList{"■소화기  있음( 2 )개  □비상사다리  ■비상벨"};
        QTest::newRow("unchosen details stay unprinted")
            << QVariantMap{{"F106", 1}, {"F126", "욕실"}, {"F123", 1}, {"F130", "공장"}} << 4
            << QStringList{"■정상적임  □부족함", "■없음  □있음"};
        // Option 2 of F106, F123 and F107 each prints its detail inside the option's own brackets.
        QTest::newRow("shortage and nuisance")
            << QVariantMap{{"F106", 2}, {"F126", "욕실"}, {"F123", 2}, {"F130", "공장"}, {"F107", 2}, {"F127", "배전반"}} << 4
            << QStringList{"부족(부족한부분: 욕실)", "교체(교체할부분: 배전반)", "있음(종류: 공장)"};
        // F131 and F161 are both remark fields and each prints as its own line.
        QTest::newRow("remarks")
            << QVariantMap{{"F131", "특기 1"}, {"F161", "특기 31"}} << 1 << QStringList{"특기 1", "특기 31"};
    }
    void boxesAndDetails()
    {
        QFETCH(QVariantMap, row);
        QFETCH(int, check);
        QFETCH(QStringList, fragments);
        // All of this data sits on page 2; it is built with an empty consent, which pageText then
        // drops.
        const QString text = pageText(ChecklistPage(2, row, office, CheckGlyph(check), {}));
        for (const QString &f : fragments)
            QVERIFY2(text.contains(f), qPrintable(f + QStringLiteral("\n---\n") + text));
        // Contains-checks cannot prove that a text is absent, so this one case adds negative
        // checks.
        if (QTest::currentDataTag() == QLatin1String("unchosen details stay unprinted")) {
            QVERIFY(!text.contains(QStringLiteral("욕실")));
            QVERIFY(!text.contains(QStringLiteral("공장")));
        }
    }

    void pageOneAndThree()
    {
        // One row serves both pages 1 and 3; Contdate is a QDate, and F035 is a plain double.
        const QVariantMap row{{"F001", "서울 강남구 1 101동 202호"}, {"F309", "84.5㎡(25.56평)"}, {"F035", 59.99},
                              {"F018", "성명: 김매도"}, {"F203", 2}, {"F209", 3}, {"F201", 6.0}, {"F205", 5.0},
                              {"F204", "대치역"}, {"F256", "최소속"}, {"F251", "김매도"}, {"F255", "이매수"},
                              {"Contdate", QDate(2024, 3, 5)}};
        const PrintedPage one = ChecklistPage(1, row, office, CheckGlyph(1), {});
        // Page 1 prints under the document name TNConfPrtScr1, and its caption carries the form's
        // revision note.
        QCOMPARE(one.document, QStringLiteral("TNConfPrtScr1"));
        QCOMPARE(one.caption, QStringLiteral("중개대상물확인설명서(I) - 개정된 확인설명서(2000.7.29)"));
        const QString first = pageText(one);
        // 59.99 prints as "59.99 ％" with a full-width percent sign. The page title is split into
        // two texts, so each half is looked for separately.
        for (const char *f : {"중개대상물확인", "설명서(I)", "서울 강남구 1 101동 202호", "84.5㎡(25.56평)", "59.99 ％", "성명: 김매도"})
            QVERIFY2(first.contains(QString::fromUtf8(f)), f);

        // The consent text passed as the last argument must show up on page 3.
        const PrintedPage three = ChecklistPage(3, row, office, CheckGlyph(1), QStringLiteral("동의 문구"));
        // Page 3's caption differs from page 1's only in the date inside the parentheses.
        QCOMPARE(three.caption, QStringLiteral("중개대상물확인설명서(I) - 개정된 확인설명서(2000.1.28)"));
        const QString third = pageText(three);
        // F201 = 6.0 prints as "( 6 )m". Glyph 1 ticks option 2 of F203, 불편함, and option 3 of
        // F209, 전용주차시설. F204 and F205 form the station line, and F251 and F255 print after a
        // spaced "성   명:" label.
        for (const char *f : {"( 6 )m 접근도로,", "□용이함  √불편함", "□없음  □공동주차시설  √전용주차시설  □기타",
                              "대치역 정류장  소요시간: 5 분", "박중개", "행복공인중개사사무소", "가-1234", "02-555-6666",
                              "서울 중구 세종대로 1", "최소속", "성   명: 김매도", "성   명: 이매수", "동의 문구"})
            QVERIFY2(third.contains(QString::fromUtf8(f)), qPrintable(QString::fromUtf8(f) + "\n---\n" + third));
        // Contdate prints twice on page 3 as year, month and day, with months and days zero-padded
        // and two spaces between the parts.
        QCOMPARE(third.count(QStringLiteral("2024년  03월  05일")), 2);
    }

    void dates_data()
    {
        // The same date given as a QDate or as stored ISO text must format identically. 1899-12-30
        // and an empty QVariant both give an empty text.
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << QVariant(QDate(2001, 3, 9)) << "2001년  03월  09일";
        QTest::newRow("stored text") << QVariant("2001-03-09") << "2001년  03월  09일";
        QTest::newRow("1899") << QVariant(QDate(1899, 12, 30)) << "";
        QTest::newRow("none") << QVariant() << "";
    }
    void dates()
    {
        QFETCH(QVariant, date);
        QFETCH(QString, text);
        QCOMPARE(ChecklistDateText(date), text);
    }

    void consentLineFromTheRegistry()
    {
        TempFolders folders;
        const QString key = QString::fromLatin1(RegistryConfigKey);
        const QString standard = QStringLiteral("본 확인·설명서를 충분히 읽어보고 이에 동의함. 동의자:                     서명 또는 인");
        // The first call finds no Signature entry, so it writes Signature = true and the standard
        // text into the registry and returns that text.
        QVERIFY(!Registry().contains(key, "Signature"));
        QCOMPARE(ChecklistConsentLine(), standard);
        QVERIFY(Registry().boolValue(key, "Signature", false));
        QCOMPARE(Registry().value(key, "SignatureText"), standard);
        // Once a text is stored, it replaces the standard one.
        Registry().setValue(key, "SignatureText", "내 문구");
        QCOMPARE(ChecklistConsentLine(), QStringLiteral("내 문구"));
        // With Signature off, no consent line is printed at all: the result is an empty string.
        Registry().setBool(key, "Signature", false);
        QCOMPARE(ChecklistConsentLine(), QString());
    }
};

QTEST_MAIN(TestNConfPages)
#include "tst_nconfpages.moc"
