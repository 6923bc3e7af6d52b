// The pure rules of the contract editors and what the twelve kind descriptions say.
#include "data/schema.h"
#include "editors/contractkinds.h"
#include "editors/editorrules.h"
#include "editors/leaseterm.h"

#include <QtTest>

// Each test slot runs once per row of the table its _data slot fills. QFETCH reads a column by
// name and type, so both must match the addColumn declaration exactly.
class TestEditorRules : public QObject
{
    Q_OBJECT
private slots:
    void numericAreas_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("toPyeong");
        QTest::addColumn<double>("expected");
        // QCOMPARE on doubles is a fuzzy compare, so these exact hundredths hold only if the
        // conversion rounds to two decimals. At about 3.3058 m2 per pyeong (33 py gives 109.09
        // m2), 84.97 m2 is 25.703..., kept as 25.70.
        QTest::newRow("84.97 m2") << 84.97 << true << 25.70;
        QTest::newRow("33 py") << 33.0 << false << 109.09;
        QTest::newRow("1 m2") << 1.0 << true << 0.30;
        // Converting back does not restore the start: 25.70 pyeong times about 3.3058 is
        // 84.959..., rounded to 84.96 rather than the 84.97 it came from.
        QTest::newRow("25.7 py back") << 25.7 << false << 84.96;
        QTest::newRow("zero") << 0.0 << true << 0.0;
    }
    void numericAreas()
    {
        QFETCH(double, value);
        QFETCH(bool, toPyeong);
        QFETCH(double, expected);
        // toPyeong picks the direction; false converts pyeong to square metres.
        QCOMPARE(toPyeong ? PyeongFromArea(value) : AreaFromPyeong(value), expected);
    }

    void textAreas_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("toPyeong");
        QTest::addColumn<QString>("expected");  // "-": no conversion
        // Grouping commas are accepted in the text and written in the result: 1,234.5 m2 is
        // 373.437... pyeong, shown as 373.44.
        QTest::newRow("grouped") << "1,234.5" << true << "373.44";
        // The result drops a leading zero and trailing decimal zeros, so 0.30 is shown as .3.
        QTest::newRow("one m2 is .3 py") << "1" << true << ".3";
        QTest::newRow("33 py") << "33" << false << "109.09";
        // 10000 pyeong is 33,057.85 m2, grouped by thousands in the answer.
        QTest::newRow("large") << "10000" << false << "33,057.85";
        // Each of these rows gives no conversion: a unit letter, an inner space, text that is all
        // blank, a second point, or a point with no digit.
        QTest::newRow("letters") << "12평" << true << "-";
        QTest::newRow("space inside") << "12 3" << true << "-";
        QTest::newRow("blank") << "  " << true << "-";
        QTest::newRow("two points") << "1..2" << true << "-";
        QTest::newRow("point only") << "." << true << "-";
    }
    void textAreas()
    {
        QFETCH(QString, text);
        QFETCH(bool, toPyeong);
        QFETCH(QString, expected);
        // ConvertAreaText answers an empty optional when the text is not a number. value_or turns
        // that into "-", so both outcomes compare as strings.
        const std::optional<QString> got = ConvertAreaText(text, toPyeong);
        QCOMPARE(got.value_or(QStringLiteral("-")), expected);
    }

    void amountUnitPrefix_data()
    {
        QTest::addColumn<QString>("won");
        QTest::addColumn<QString>("expected");
        // Only the first character of the won setting counts. 1 gives the ten-thousands mark and 2
        // the thousands mark; any other character, or an empty setting, gives no prefix.
        QTest::newRow("ten-thousands") << "1" << "(만)";
        QTest::newRow("thousands") << "2" << "(천)";
        QTest::newRow("won") << "3" << "";
        QTest::newRow("first character only") << "1x" << "(만)";
        QTest::newRow("empty") << "" << "";
    }
    void amountUnitPrefix()
    {
        QFETCH(QString, won);
        QFETCH(QString, expected);
        QCOMPARE(AmountUnitPrefix(won), expected);
    }

    void memoEnter_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("expected");
        QTest::newRow("tenth line jumps") << 9 << 10 << 10 << int(MemoEnter::JumpToContractDate);
        QTest::newRow("below the last jumps") << 12 << 13 << 10 << int(MemoEnter::JumpToContractDate);
        QTest::newRow("third line of ten") << 2 << 10 << 10 << int(MemoEnter::UseArrowKeys);
        QTest::newRow("third line of nine") << 2 << 9 << 10 << int(MemoEnter::NewLine);
        // The joint forms allow fewer lines: seven for a joint sale and eight for the other joint
        // kinds, matching the memoLines column of kinds_data.
        QTest::newRow("joint sale line 7") << 6 << 7 << 7 << int(MemoEnter::JumpToContractDate);
        QTest::newRow("joint sale line 6 of 6") << 5 << 6 << 7 << int(MemoEnter::NewLine);
        QTest::newRow("joint lease line 7 of 8") << 6 << 8 << 8 << int(MemoEnter::UseArrowKeys);
        // An empty memo still counts as one line, at index 0.
        QTest::newRow("empty memo") << 0 << 1 << 10 << int(MemoEnter::NewLine);
    }
    void memoEnter()
    {
        QFETCH(int, line);
        QFETCH(int, lineCount);
        QFETCH(int, maxLines);
        QFETCH(int, expected);
        // The enum is compared as int because the data column was declared int.
        QCOMPARE(int(MemoEnterRule(line, lineCount, maxLines)), expected);
    }

    void leaseExpiration_data()
    {
        QTest::addColumn<QDate>("contDate");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QDate>("expected");
        // Adding months clamps the day to the end of a shorter month. January 31 plus one month is
        // February 28 in 2001 and February 29 in the leap year 2004.
        QTest::newRow("month end clamps") << QDate(2001, 1, 31) << "1" << QDate(2001, 2, 28);
        QTest::newRow("leap February") << QDate(2004, 1, 31) << "1" << QDate(2004, 2, 29);
        // 24 months from 2001-01-31 keeps the 31st, since January has one.
        QTest::newRow("two years") << QDate(2001, 1, 31) << "24" << QDate(2003, 1, 31);
        // LeaseTermMonths reads text that is not a whole number, or is blank, as 0 months, so the
        // date comes back unchanged.
        QTest::newRow("not a number counts as 0") << QDate(2001, 3, 15) << "two" << QDate(2001, 3, 15);
        QTest::newRow("blank") << QDate(2001, 3, 15) << "" << QDate(2001, 3, 15);
        // A null contract date stays null rather than becoming a date.
        QTest::newRow("no contract date") << QDate() << "12" << QDate();
    }
    void leaseExpiration()
    {
        QFETCH(QDate, contDate);
        QFETCH(QString, term);
        QFETCH(QDate, expected);
        QCOMPARE(LeaseExpiration(contDate, LeaseTermMonths(term)), expected);
    }

    void editorChoice_data()
    {
        QTest::addColumn<QString>("single");
        QTest::addColumn<QString>("offer");
        QTest::addColumn<QString>("cont");
        QTest::addColumn<QString>("editor");
        // single is the single/joint flag, offer the property word and cont the contract word. S
        // picks a form numbered 1 to 3 for sale, jeonse and monthly; any other single value picks
        // the joint number 4 to 6.
        QTest::newRow("apartment sale") << "S" << "아파트" << "매매" << "TAptScr1";
        QTest::newRow("apartment jeonse") << "S" << "아파트" << "전세" << "TAptScr2";
        QTest::newRow("apartment monthly") << "S" << "아파트" << "월세" << "TAptScr3";
        QTest::newRow("joint apartment sale") << "D" << "아파트" << "매매" << "TAptScr4";
        QTest::newRow("joint apartment jeonse") << "D" << "아파트" << "전세" << "TAptScr5";
        QTest::newRow("joint apartment monthly") << "D" << "아파트" << "월세" << "TAptScr6";
        QTest::newRow("villa monthly") << "S" << "빌라" << "월세" << "TContScr3";
        // The apartment forms need the whole word to match. A longer word starting with it falls
        // to the general TContScr family.
        QTest::newRow("longer word than apartment") << "S" << "아파트형" << "매매" << "TContScr1";
        // A contract word that is neither the sale nor the jeonse word picks the monthly number.
        // Both 임대 rows show this, and so does the empty word of the last row.
        QTest::newRow("other lease word") << "S" << "빌라" << "임대" << "TContScr3";
        QTest::newRow("apartment 임대") << "S" << "아파트" << "임대" << "TAptScr3";
        // Only an upper-case S counts as single; X and s both pick a joint form.
        QTest::newRow("any other single value is joint") << "X" << "상가" << "전세" << "TContScr5";
        QTest::newRow("lower-case s is joint") << "s" << "토지" << "매매" << "TContScr4";
        QTest::newRow("joint general monthly") << "D" << "공장" << "" << "TContScr6";
    }
    void editorChoice()
    {
        QFETCH(QString, single);
        QFETCH(QString, offer);
        QFETCH(QString, cont);
        QFETCH(QString, editor);
        QCOMPARE(ContractEditorFor(single, offer, cont), editor);
        // The chosen id must also name a described kind, so every answer of ContractEditorFor here
        // has a description.
        QVERIFY(ContractKind(editor));
    }

    void kinds_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("templateFile");
        QTest::addColumn<int>("memoLines");
        QTest::addColumn<QString>("printForm");
        // Captions are compared character for character, so their inner and trailing spaces are
        // part of each description.
        QTest::newRow("1") << "TAptScr1" << "아 파 트 매 매 계 약 서" << "aptmemo1.txt" << 10 << "TAptPrtScr1";
        QTest::newRow("2") << "TAptScr2" << "아파트 전세 계약서" << "aptmemo2.txt" << 10 << "TAptPrtScr2";
        QTest::newRow("3") << "TAptScr3" << "아파트 월세 계약서" << "aptmemo3.txt" << 10 << "TAptPrtScr3";
        // Joint sale kinds keep seven memo lines and the other joint kinds eight; every single
        // kind keeps ten.
        QTest::newRow("4") << "TAptScr4" << "아 파 트 매 매 계 약 서 (공 동) " << "aptmemo4.txt" << 7 << "TAptPrtScr4";
        QTest::newRow("5") << "TAptScr5" << "아 파 트 전 세 계 약 서 (공 동)" << "aptmemo5.txt" << 8 << "TAptPrtScr5";
        QTest::newRow("6") << "TAptScr6" << "아파트 월세 계약서 (공 동)" << "aptmemo6.txt" << 8 << "TAptPrtScr6";
        QTest::newRow("7") << "TContScr1" << "부 동 산 매  매 계 약 서 " << "contmemo1.txt" << 10 << "TContPrtScr1";
        QTest::newRow("8") << "TContScr2" << "부 동 산 전 세 계 약 서 " << "contmemo2.txt" << 10 << "TContPrtScr2";
        QTest::newRow("9") << "TContScr3" << "부 동 산 월 세 계 약 서 " << "contmemo3.txt" << 10 << "TContPrtScr3";
        QTest::newRow("10") << "TContScr4" << "부 동 산 매  매 계 약 서 (공 동)" << "contmemo4.txt" << 7 << "TContPrtScr4";
        QTest::newRow("11") << "TContScr5" << "부 동 산 전 세 계 약 서 (공 동)" << "contmemo5.txt" << 8 << "TContPrtScr5";
        QTest::newRow("12") << "TContScr6" << "부 동 산 월 세 계 약 서 (공 동) " << "contmemo6.txt" << 8 << "TContPrtScr6";
    }
    void kinds()
    {
        QFETCH(QString, id);
        QFETCH(QString, caption);
        QFETCH(QString, templateFile);
        QFETCH(int, memoLines);
        QFETCH(QString, printForm);
        // ContractKind answers null for an unknown id, and the QVERIFY stops the row before the
        // null is read.
        const EditorDescription *d = ContractKind(id);
        QVERIFY(d);
        QCOMPARE(d->caption, caption);
        QCOMPARE(d->templateFile, templateFile);
        QCOMPARE(d->memoLines, memoLines);
        QCOMPARE(d->documents.print, printForm);
        // Every one of the twelve kinds stores the contract name 1.
        QCOMPARE(d->contName, QStringLiteral("1"));
        // Every input that is saved stores into a field of contract.DB, every field the save
        // writes belongs to an input, and no text limit passes its field's width.
        const TableDef *table = Schema::table(d->table);
        QVERIFY(table);
        // Each saved field must be a column of the kind's table, and some input of the description
        // must write it.
        for (const QString &field : d->saveOrder) {
            QVERIFY2(table->hasField(field), qPrintable(field));
            QVERIFY2(d->inputForField(field), qPrintable(field));
        }
        for (const InputDef &in : d->inputs) {
            // Inputs with no field are not checked, and Office inputs are exempt from the column
            // check. The field of every other input must exist in the table.
            if (!in.field.isEmpty() && in.kind != InputKind::Office)
                QVERIFY2(table->hasField(in.field), qPrintable(in.field));
        }
    }

    // Which fields each kind's save writes beyond the common ones.
    void saveFieldSet_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // These are the second office's five broker fields; only the joint kinds are expected to
        // write them.
        const QStringList broker2 = {"Brokeraddr2", "Permnum2", "Brokerfirm2", "Brokertel2", "Brokername2"};
        QTest::newRow("apartment sale") << "TAptScr1" << QStringList{"Dongnum", "Honum", "Financing", "Mwpay2"}
                                        << (QStringList{"Hirepart", "Hireterm", "Rent", "Payday"} + broker2);
        QTest::newRow("apartment jeonse") << "TAptScr2" << QStringList{"Dongnum", "Hirepart", "Hireterm"}
                                          << QStringList{"Financing", "Mwpay2", "Rent", "Payday"};
        QTest::newRow("general monthly") << "TContScr3" << QStringList{"Hirepart", "Hireterm", "Rent", "Payday"}
                                         << QStringList{"Dongnum", "Honum", "Financing", "Mwpay2"};
        // The joint kinds add the second office's fields to the sale or monthly fields their
        // single counterparts write.
        QTest::newRow("joint general sale") << "TContScr4" << (QStringList{"Financing", "Mwpay2"} + broker2)
                                            << QStringList{"Dongnum", "Honum", "Hirepart"};
        QTest::newRow("joint apartment monthly") << "TAptScr6" << (QStringList{"Dongnum", "Rent", "Payday"} + broker2)
                                                 << QStringList{"Financing", "Mwpay2"};
    }
    void saveFieldSet()
    {
        QFETCH(QString, id);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const EditorDescription *d = ContractKind(id);
        for (const QString &f : present)
            QVERIFY2(d->saveOrder.contains(f), qPrintable(f));
        for (const QString &f : absent)
            QVERIFY2(!d->saveOrder.contains(f), qPrintable(f));
        // The never-written fields of contract.DB.
        for (const char *f : {"Brokeraddr", "Brokername", "Temp1", "Temp6", "Temp7", "Memo2"})
            QVERIFY(!d->saveOrder.contains(QString::fromLatin1(f)));
    }

    void familyDifferences()
    {
        const EditorDescription *apt = ContractKind(QStringLiteral("TAptScr1"));
        const EditorDescription *gen = ContractKind(QStringLiteral("TContScr1"));
        // The apartment sale form has one area pair to convert, and the general sale form has two.
        QCOMPARE(apt->areaPairs.size(), 1);
        QCOMPARE(gen->areaPairs.size(), 2);
        // defaultIfBlank is the text an input takes when left blank. The apartment sale's
        // clcategory has one, while the general sale's has none.
        QCOMPARE(apt->input(QStringLiteral("clcategory"))->defaultIfBlank, QStringLiteral("대지"));
        QVERIFY(gen->input(QStringLiteral("clcategory"))->defaultIfBlank.isEmpty());
        QCOMPARE(ContractKind(QStringLiteral("TContScr2"))->input(QStringLiteral("hirepart"))->defaultIfBlank,
                 QStringLiteral("전체"));
        // Confirmation forms: the own form of three offer kinds (only ever general contracts).
        const auto offer = [](const char *kind) -> FieldReader {
            // offer builds a FieldReader that answers the given word for Offerkind and an invalid
            // QVariant for any other field, so only the offer kind reaches confirmationForm.
            return [kind](const QString &field) {
                return field == QLatin1String("Offerkind") ? QVariant(QString::fromUtf8(kind)) : QVariant();
            };
        };
        // With true, the factory word picks TRealConfirm2 and the villa word the checklist
        // TNConfScr. The apartment kind with false picks TRealConfirm.
        QCOMPARE(gen->confirmationForm(offer("공장재단"), true), QStringLiteral("TRealConfirm2"));
        QCOMPARE(gen->confirmationForm(offer("빌라"), true), QStringLiteral("TNConfScr"));
        QCOMPARE(apt->confirmationForm(offer("아파트"), false), QStringLiteral("TRealConfirm"));
        // buttons is indexed by position: the fifth general button is the Confirm control.
        QCOMPARE(gen->buttons[4].control, QStringLiteral("Confirm"));
        QCOMPARE(apt->buttons[0].caption, QStringLiteral("저장"));
        // Button captions differ between kinds, here only by a space.
        QCOMPARE(ContractKind(QStringLiteral("TAptScr2"))->buttons[0].caption, QStringLiteral("저 장"));
        // enterScroll maps a control to the scroll position Enter moves to. value answers 0 for an
        // absent key, so only the contains check proves that TContScr2 has no DlvDate entry.
        QCOMPARE(apt->enterScroll.value(QStringLiteral("DlvDate")), 450);
        QCOMPARE(ContractKind(QStringLiteral("TContScr4"))->enterScroll.value(QStringLiteral("DlvDate")), 500);
        QCOMPARE(ContractKind(QStringLiteral("TAptScr3"))->enterScroll.value(QStringLiteral("HireTerm")), 450);
        QCOMPARE(ContractKind(QStringLiteral("TContScr2"))->enterScroll.value(QStringLiteral("HireTerm")), 500);
        QVERIFY(!ContractKind(QStringLiteral("TContScr2"))->enterScroll.contains(QStringLiteral("DlvDate")));
    }

    // A number kept as its shown text in a text field: what fits the field is taken, grouped
    // separators and decimals counted as they will be stored; the note names the largest.
    void numberKeptAsTextFitsItsField_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("taken");
        // Width 5 with two decimals: a typed number is taken only if its stored text, grouped and
        // without trailing decimal zeros, has at most five characters.
        QTest::newRow("option 12.5") << 5 << "12.5" << true;
        QTest::newRow("option 99.99") << 5 << "99.99" << true;
        QTest::newRow("option 9999") << 5 << "9999" << true;       // "9,999"
        QTest::newRow("option 12345") << 5 << "12345" << false;    // "12,345"
        QTest::newRow("option 100.50") << 5 << "100.50" << true;   // stored "100.5"
        // 100.55 keeps both decimals and needs six characters.
        QTest::newRow("option 100.55") << 5 << "100.55" << false;
        // A minus sign or a letter is refused whatever the width.
        QTest::newRow("option negative") << 5 << "-1" << false;
        QTest::newRow("option letters") << 5 << "1a" << false;
        // At width 12, 999,999,999 is eleven characters, while 1,000,000,000 is thirteen.
        QTest::newRow("size 999,999,999") << 12 << "999999999" << true;
        QTest::newRow("size 1,000,000,000") << 12 << "1000000000" << false;
        // 9,999,999.99 is exactly twelve characters, and one more digit makes thirteen. A third
        // decimal is refused at any size.
        QTest::newRow("size 9,999,999.99") << 12 << "9999999.99" << true;
        QTest::newRow("size 99,999,999.99") << 12 << "99999999.99" << false;
        QTest::newRow("size third decimal") << 12 << "1.255" << false;
    }
    void numberKeptAsTextFitsItsField()
    {
        QFETCH(int, width);
        QFETCH(QString, typed);
        QFETCH(bool, taken);
        // The limit is built from the field width and two decimals. CheckNumberText answers a
        // QValidator state, and only Acceptable counts as taken.
        const NumberLimit limit = NumberLimitForText(width, 2);
        QCOMPARE(CheckNumberText(typed, limit) == QValidator::Acceptable, taken);
        // LargestNumberText is the largest whole number whose grouped text fits: 9,999 in five
        // characters and 999,999,999 in twelve, since the next one, 1,000,000,000, needs thirteen.
        QCOMPARE(LargestNumberText(limit), width == 5 ? QStringLiteral("9,999") : QStringLiteral("999,999,999"));
    }
};

// Builds a main around a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestEditorRules)
#include "tst_editorrules.moc"
