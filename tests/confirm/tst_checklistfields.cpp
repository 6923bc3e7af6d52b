// The checklist's field table against the checklist row of the schema, and the checklist record
// of CONT.INI written and read back.
#include "common/inistore.h"
#include "common/paths.h"
#include "confirm/checklistfields.h"
#include "confirm/checklistrecord.h"
#include "data/schema.h"
#include "support/tempfolders.h"

#include <QFile>
#include <QtTest>

using namespace Checklist;

// Checks the static checklist field table against the Nconf schema row, and the CheckList section
// that WriteChecklistRecord and ReadChecklistRecord keep in the file at Paths::contIniFile().
class TestChecklistFields : public QObject
{
    Q_OBJECT
private slots:
    // RowFields must list exactly the schema's F columns in the schema's order, because the two
    // name lists are compared as ordered lists. Each table kind must also match one schema kind:
    // Number to Number, Code to Short, Text to Alpha.
    void tableMatchesTheRow()
    {
        const TableDef *nconf = Schema::table(QStringLiteral("Nconf"));
        QVERIFY(nconf);
        // Only names starting with F are gathered, so the schema's other columns take no part in
        // the comparison.
        QStringList schemaF;
        for (const FieldDef &f : nconf->fields)
            if (f.name.startsWith(QLatin1Char('F')))
                schemaF << f.name;
        QStringList tableF;
        int numbers = 0, codes = 0, texts = 0;
        for (const Field *f : RowFields()) {
            tableF << f->name;
            const FieldDef *def = nconf->field(f->name);
            QVERIFY2(def, qPrintable(f->name));
            // Any kind other than these three fails at once and names the field.
            switch (f->kind) {
            case Kind::Number: ++numbers; QCOMPARE(def->kind, FieldKind::Number); break;
            case Kind::Code: ++codes; QCOMPARE(def->kind, FieldKind::Short); break;
            case Kind::Text: ++texts; QCOMPARE(def->kind, FieldKind::Alpha); break;
            default: QFAIL(qPrintable(f->name + QStringLiteral(" has a kind the row cannot hold")));
            }
        }
        QCOMPARE(tableF, schemaF);
        // The three counts add up to the total: 13 + 33 + 126 = 172.
        QCOMPARE(tableF.size(), 172);
        QCOMPARE(numbers, 13);
        QCOMPARE(codes, 33);
        QCOMPARE(texts, 126);
        // FieldName turns a number into a field name, such as F004 for 4 elsewhere in this file.
        // These numbers lie inside the F ranges but have no field in the table.
        for (int skipped : {2, 3, 9, 10, 47, 100, 163, 200, 257, 299, 306, 307, 308, 315})
            QVERIFY(!FieldNamed(FieldName(skipped)));
        // Contdate is still found by name, although RowFields, being equal to the F list, does not
        // contain it.
        QVERIFY(FieldNamed(QStringLiteral("Contdate")));
    }

    // RecordKeys is the full list of keys written to the CheckList section, in ascending number
    // order. PastedKeys is the same list without the six owner lines.
    void recordKeys()
    {
        QStringList expected;
        // The range sizes 2 + 35 + 62 + 49 + 1 + 6 + 6 give the 161 keys, and removing the six
        // owner keys leaves 155.
        const QList<std::pair<int, int>> ranges{{4, 5}, {12, 46}, {101, 162}, {201, 249}, {256, 256}, {300, 305}, {309, 314}};
        for (const auto &[from, to] : ranges)
            for (int n = from; n <= to; ++n)
                expected << FieldName(n);
        QCOMPARE(RecordKeys(), expected);
        QCOMPARE(RecordKeys().size(), 161);
        QStringList pasted = expected;
        for (const char *owner : {"F012", "F013", "F018", "F019", "F024", "F027"})
            pasted.removeOne(QString::fromLatin1(owner));
        QCOMPARE(PastedKeys(), pasted);
        QCOMPARE(PastedKeys().size(), 155);
    }

    // Each row gives a field's option texts in screen order and in printed order. The two orders
    // may differ, and a printed text may drop a tail the screen shows, as the sunlight option
    // loses its '(이유:'.
    void choicesAndDetails_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("screenOrder");
        QTest::addColumn<QStringList>("printOrder");
        QTest::newRow("heating kind") << "F111" << QStringList{"도시가스", "연탄", "기름", "기타", "프로판가스"}
                                      << QStringList{"도시가스", "기름", "프로판가스", "연탄", "기타"};
        QTest::newRow("sunlight") << "F120" << QStringList{"풍부함", "풍부하지못함(이유:", "보통"}
                                  << QStringList{"풍부함", "보통", "풍부하지못함"};
        QTest::newRow("parking") << "F209" << QStringList{"없음", "전용주차시설", "공동주차시설", "기타"}
                                 << QStringList{"없음", "공동주차시설", "전용주차시설", "기타"};
        QTest::newRow("leaks") << "F162" << QStringList{"있음", "없음"} << QStringList{"있음", "없음"};
        QTest::newRow("wallpaper") << "F104" << QStringList{"깨끗함", "보통임", "도배 필요", "해당없음"}
                                   << QStringList{"깨끗함", "보통임", "도배 필요", "해당없음"};
    }
    void choicesAndDetails()
    {
        QFETCH(QString, field);
        QFETCH(QStringList, screenOrder);
        QFETCH(QStringList, printOrder);
        const Field *f = FieldNamed(field);
        QVERIFY(f);
        QStringList screen, print;
        // Screen order comes straight from options; print order comes from printOptions, with each
        // option passed through printed().
        for (const Option &o : f->options)
            screen << o.text;
        for (const Option &o : f->printOptions())
            print << o.printed();
        QCOMPARE(screen, screenOrder);
        QCOMPARE(print, printOrder);
    }

    // Every visible Code field must be a choice: it needs at least one option, its codes must be
    // positive and distinct, and there may be no gaps.
    void everyCodeFieldIsAChoice()
    {
        int radios = 0, checks = 0;
        for (const Field *f : RowFields()) {
            if (f->kind != Kind::Code || f->widget == Widget::Hidden)
                continue;
            QVERIFY2(!f->options.isEmpty(), qPrintable(f->name));
            // seen collects the codes checked so far. With codes 1, 2, 3 the largest is 3 and the
            // count is 3, so the field passes; codes 1, 3 give a largest of 3 against a count of 2
            // and fail below.
            QSet<int> seen;
            for (const Option &o : f->options) {
                // A zero, negative or repeated code fails the field.
                QVERIFY2(o.code > 0 && !seen.contains(o.code), qPrintable(f->name));
                seen.insert(o.code);
            }
            // Codes run 1..n without gaps, so the n-th printed box is code n.
            QCOMPARE(*std::max_element(seen.begin(), seen.end()), int(seen.size()));
            (f->widget == Widget::Radio ? radios : checks)++;
        }
        // Every visible Code field that is not a radio counts as a check. Since 3 + 29 = 32 of the
        // 33 Code fields, exactly one Code field is hidden.
        QCOMPARE(checks, 3);
        QCOMPARE(radios, 29);
        // Details belong to an option of their field.
        const QList<std::tuple<const char *, const char *, int>> details{
            {"F125", "F105", 2}, {"F126", "F106", 2}, {"F127", "F107", 2}, {"F305", "F108", 1},
            {"F129", "F120", 3}, {"F130", "F123", 2}, {"F128", "F109", 1}};
        // Each detail field records its owner field and the owner's option code it belongs to, and
        // the owner must really have an option with that code.
        for (const auto &[detail, owner, code] : details) {
            const Field *d = FieldNamed(QString::fromLatin1(detail));
            QCOMPARE(d->detailOf, QString::fromLatin1(owner));
            QCOMPARE(d->detailCode, code);
            QVERIFY(FieldNamed(d->detailOf)->option(code));
        }
    }

    // Every visible field must appear exactly once across the three pages, either in a row's lines
    // or among its remarks, and every hidden field must not appear at all.
    void everyShownFieldStandsInOneRow()
    {
        QMultiHash<QString, int> placed;
        for (int page = 1; page <= 3; ++page)
            for (const Row &row : RowsOfPage(page)) {
                // Lines may also hold fields that are not F fields, which isF filters out; remarks
                // are counted without that filter.
                for (const auto &line : row.lines)
                    for (const Field *f : line)
                        if (f->isF())
                            placed.insert(f->name, page);
                for (const Field *f : row.remarks)
                    placed.insert(f->name, page);
            }
        for (const Field *f : RowFields()) {
            // values() gathers one entry per placement across all pages, so a field placed twice,
            // even on different pages, counts 2 and fails.
            const int times = int(placed.values(f->name).size());
            QCOMPARE(times, f->widget == Widget::Hidden ? 0 : 1);
        }
        // Page 2 remarks F131 ... F161 stand in the right-hand column.
        for (int n = 131; n <= 161; ++n)
            QVERIFY(FieldNamed(FieldName(n))->remark);
        // Hidden must be set on exactly these eight fields and on no other.
        const QStringList hidden{"F247", "F302", "F303", "F304", "F310", "F312", "F313", "F314"};
        for (const Field *f : RowFields())
            QCOMPARE(f->widget == Widget::Hidden, hidden.contains(f->name));
    }

    // Writes a whole row to the CheckList section, checks the file's lines, then reads it back.
    // Text fields carry their own names, other fields start null, and a few numbers, codes and a
    // multi-line memo are set over them.
    void recordRoundTrip()
    {
        TempFolders folders;
        QVariantMap row;
        for (const Field *f : RowFields())
            row.insert(f->name, f->kind == Kind::Text ? QVariant(QStringLiteral("값 ") + f->name) : QVariant());
        row.insert(QStringLiteral("F035"), 60.25);
        row.insert(QStringLiteral("F201"), 3.5);
        row.insert(QStringLiteral("F205"), 7.0);
        row.insert(QStringLiteral("F111"), 4);
        row.insert(QStringLiteral("F109"), 1);
        row.insert(QStringLiteral("F300"), 0);
        // The memo mixes \n, \r\n and a literal backslash-n, and all of them must come back
        // unchanged.
        row.insert(QStringLiteral("F256"), QStringLiteral("첫 줄\n둘째 줄\r\n셋째 줄 \\n 그대로"));
        row.insert(QStringLiteral("F012"), QStringLiteral("성명: 김매도"));
        // WriteChecklistRecord pulls each value by field name through this accessor.
        QVERIFY(WriteChecklistRecord([&](const QString &f) { return row.value(f); }));

        QFile file(Paths::contIniFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Empty lines are dropped, so the count below holds only if no field's value spreads over
        // several lines.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), QStringLiteral("[CheckList]"));
        QCOMPARE(lines.size(), 1 + 161);  // the memo's line breaks stay inside its line
        // The first key line is F004, the first of RecordKeys, and a text field is written as
        // name=value.
        QCOMPARE(lines.at(1), QStringLiteral("F004=값 F004"));
        QVERIFY(lines.contains(QStringLiteral("F035=60.25")));
        // A null number is written with an empty value and is read back below as 0.0.
        QVERIFY(lines.contains(QStringLiteral("F036=")));

        const QVariantMap back = ReadChecklistRecord();
        // Reading returns the 155 PastedKeys, so owner lines such as F012 are left out even though
        // they are in the file.
        QCOMPARE(back.size(), 155);
        QVERIFY(!back.contains(QStringLiteral("F012")));
        QCOMPARE(back.value("F256").toString(), row.value("F256").toString());
        QCOMPARE(back.value("F035").toDouble(), 60.25);
        QCOMPARE(back.value("F036").toDouble(), 0.0);
        QCOMPARE(back.value("F201").toDouble(), 3.5);  // a road width keeps its fraction
        QCOMPARE(back.value("F205").toDouble(), 7.0);
        QCOMPARE(back.value("F111").toInt(), 4);
        // F101 was written as null and reads back as code 0.
        QCOMPARE(back.value("F101").toInt(), 0);
        QCOMPARE(back.value("F109").toInt(), 1);
        QCOMPARE(back.value("F300").toInt(), 0);
        QCOMPARE(back.value("F229").toString(), QStringLiteral("값 F229"));
    }

    // With only two keys in the section, values that cannot be read as their kind and keys that
    // are absent all read as empty text or zero.
    void pasteWithoutRecordReadsEmpty()
    {
        TempFolders folders;
        ContIni().setValue(QStringLiteral("CheckList"), QStringLiteral("F301"), QStringLiteral("2"));
        ContIni().setValue(QStringLiteral("CheckList"), QStringLiteral("F036"), QStringLiteral("abc"));
        const QVariantMap back = ReadChecklistRecord();
        QCOMPARE(back.value("F301").toInt(), 0);  // only 1 checks the box
        QCOMPARE(back.value("F036").toDouble(), 0.0);
        QCOMPARE(back.value("F004").toString(), QString());
        QCOMPARE(back.value("F203").toInt(), 0);
    }
};

QTEST_MAIN(TestChecklistFields)
#include "tst_checklistfields.moc"
