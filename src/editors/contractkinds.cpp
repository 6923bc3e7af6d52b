/*
 * Builds the editor descriptions of twelve contract kinds: apartment or general real estate, sale,
 * jeonse or monthly rent, single or joint. Each kind comes from one trait record, and a single
 * build function turns it into a description. The build function feeds an EditorBuilder in a fixed
 * order: the header, the inputs in tab order, the derived values, an after-write hook for leases,
 * then the document rows from top to bottom and the closing section. The descriptions are built
 * once into a function-local static list. Lookup by id then searches that list and three other
 * kind lists.
 */
#include "editors/contractkinds.h"

#include "editors/editorbuilder.h"
#include "editors/editorrow.h"
#include "editors/familykinds.h"
#include "editors/kindparts.h"
#include "editors/leaseterm.h"

namespace {

// Sale is the only kind that is not a lease; Jeonse and Monthly both count as lease everywhere
// below.
enum class Pay { Sale, Jeonse, Monthly };

// What sets one of the twelve apart: its family, payment kind and brokerage, and the few
// details in which the forms were drawn differently.
struct KindTraits
{
    // id is what ContractKind matches, templateFile and caption go to the builder, and unit is
    // passed on to it unchanged.
    QString id, unit, caption, templateFile;
    bool apartment;
    Pay pay;
    bool joint;
    // The number of memo lines handed to specialTerms; the kinds use 10, 8 or 7.
    int memoLines;
    int addressMax;          // 70 or 64
    int brokerFirm2Max;      // 28 or 26
    int brokerName2Max;      // 18 or 26
    bool spacedButtons;      // "저 장" rather than "저장"
    bool colonHeading;       // "특약사항 :"
    bool wonHint;            // the (만원) hint on the amount in words
    bool nameAsFirm;         // "대 표 자 명 칭" for the representative
    QString confirmButton;   // control name of the confirmation button
    int dlvScroll;           // Enter in DlvDate scrolls here (sale editors), -1 none
    int termScroll;          // Enter in HireTerm scrolls here (lease editors), -1 none
};

// The wording of an apartment document, turned into that of a general real-estate one.
QString forFamily(QString line, bool apartment)
{
    // Apartment wording is the source text, so it passes through untouched.
    if (apartment)
        return line;
    // The object-particle form is replaced first because the general word ends in a consonant and
    // takes 을, while a bare replacement would leave "부동산를"; e.g. "위 아파트를" becomes "위 부동산을", and
    // only then "아파트의" becomes "부동산의".
    line.replace(QStringLiteral("아파트를"), QStringLiteral("부동산을"));
    line.replace(QStringLiteral("아파트"), QStringLiteral("부동산"));
    return line;
}

// Articles 3 to 6 of a sale, already wrapped into the printed lines, then converted to the
// family's wording.
QStringList saleArticles(bool apartment)
{
    QStringList lines = {
        QStringLiteral("제3조 매도인은 위 아파트에 설정된 저당권, 지상권, 임차권등 소유권의 행사를 제한하는 사유가 있거나, 조세공과"),
        QStringLiteral("기타 부담금의 미납금등이 있을 때에는 잔금 지급일까지 그 권리의 하자 및 부담등을 제거하여 완전한 소유권"),
        QStringLiteral("을 매수인에게 이전한다. 다만, 승계하기로 합의하는 권리 및 금액은 그러하지 아니하다."),
        QStringLiteral("제4조 위 아파트에 관하여 발생한 수익과 제세공과금등의 부담금은 위 아파트의 인도일을 기준으로 하여 그 전일까지"),
        QStringLiteral("의 것은 매도인에게, 그 이후의 것은 매수인에게 각각 귀속한다. 다만, 지방세의 납부책임은 지방세법의"),
        QStringLiteral("납세의무자로 한다."),
        QStringLiteral("제5조 매수인이 매도인에게 중도금(중도금이 없을 때에는 잔금)을 지불하기 전까지는 매도인은 계약금의 배액을 배상"),
        QStringLiteral("하고, 매수인은 계약금을 포기하고 이 계약을 해제할 수 있다."),
        QStringLiteral("제6조 중개수수료는 본 계약의 체결과 동시에 당사자 쌍방이 각각 지불하며, 중개업자의 고의나 과실없이 거래당사자"),
        QStringLiteral("사정으로 본 계약이 해약되어도 중개수수료는 지급한다."),
    };
    for (QString &line : lines)
        line = forFamily(line, apartment);
    return lines;
}

// Articles 3 to 7 of a lease; only article 4 differs by payment kind, one line for monthly rent
// and two wrapped lines otherwise.
QStringList leaseArticles(bool apartment, Pay pay)
{
    QStringList lines = {
        QStringLiteral("제3조 임차인은 임대인의 동의 없이는 위 아파트의 용도나 구조등을 변경하거나 전대, 임차권 양도 또는"),
        QStringLiteral("담보제공을 하지 못하며 임대차 목적 이외의 용도에 사용할 수 없다."),
    };
    if (pay == Pay::Monthly) {
        lines << QStringLiteral("제4조 임차인이 월세를 2기에 달하도록 지불하지 않은 경우, 임대인은 임대차계약을 해지할 수 있다.");
    } else {
        lines << QStringLiteral("제4조 임대인은 아파트 인도시까지 부과되는 공과금(관리비,사용료등)을 부담하고 이후는 임차인이 부담")
              << QStringLiteral("한다.");
    }
    // Kept in a variable so the converted copy can be found again by value after the whole list is
    // converted.
    QString returnLine = QStringLiteral("제5조 임대차 계약이 종료한 경우 임차인은 위 아파트를 원상으로 회복하여 임대인에게 돌려주며,");
    lines << returnLine
          << QStringLiteral("임대인은 보증금을 반환한다.")
          << QStringLiteral("제6조 임차인이 임대인에게 중도금(중도금이 없을 때에는 잔금)을 지불하기 전까지는 임대인은 계약금의")
          << QStringLiteral("배액을 배상하고, 임차인은 계약금을 포기하고 이 계약을 해제할 수 있다.")
          << QStringLiteral("제7조 중개수수료는 본 계약체결과 동시에 당사자 쌍방이 각각 지불하며, 중개업자의 고의나 과실없이")
          << QStringLiteral("거래당사자 사정으로 본 계약이 해약되어도 중개수수료는 지급한다.");
    // The conversion runs before the monthly special case, so indexOf searches for the converted
    // return line and finds it.
    for (QString &line : lines)
        line = forFamily(line, apartment);
    // The general monthly-rent form keeps the apartment's particle in its fifth article.
    if (!apartment && pay == Pay::Monthly)
        lines.replace(lines.indexOf(forFamily(returnLine, false)),
                      QStringLiteral("제5조 임대차 계약이 종료한 경우 임차인은 위 부동산를 원상으로 회복하여 임대인에게 돌려주며,"));
    return lines;
}

// Produces one description. The builder is stateful: inputs must be declared before the derived
// values and document rows that name them, and input order is tab order.
EditorDescription build(const KindTraits &k)
{
    // lease and monthly select the optional inputs, rows and articles; e.g. an apartment jeonse
    // gives name "아파트전세계약서".
    const bool lease = k.pay != Pay::Sale;
    const bool monthly = k.pay == Pay::Monthly;
    const QString family = k.apartment ? QStringLiteral("아파트") : QStringLiteral("부동산");
    const QString kindName = k.pay == Pay::Sale ? QStringLiteral("매매")
                             : k.pay == Pay::Jeonse ? QStringLiteral("전세") : QStringLiteral("월세");
    const QString name = family + kindName + QStringLiteral("계약서");
    // The defaults an apartment's blank inputs take on a new row.
    const auto aptDefault = [&](const char *text) { return k.apartment ? QString::fromUtf8(text) : QString(); };

    // Both families are built on ApartmentFamily, and k.id keys the resulting description.
    EditorBuilder b(ApartmentFamily(), k.id);
    b.unit(k.unit).caption(k.caption);
    // Joint kinds append the "[공동]" suffix to the same title.
    if (k.joint)
        b.title(name, QStringLiteral("     [공동]"));
    else
        b.title(name);
    // The confirm button name is "Confirm" only for TContScr1 and "CreRealConfirm" for the rest;
    // spaced labels are off only for TAptScr1.
    AddHeaderButtons(b, k.spacedButtons, k.confirmButton);
    // The special-terms heading given here must match the one passed to AddClosingDocument, which
    // is why both read colonHeading.
    b.specialTerms(k.templateFile, k.memoLines, k.colonHeading ? QStringLiteral("특약사항 :") : QStringLiteral("특약사항"))
        .firstInput(QStringLiteral("Address"))
        .contractDate(QStringLiteral("ContDate"));

    // The inputs in tab order, each with where the save writes it and the content-save key it
    // pastes from.
    b.input(QStringLiteral("Address")).field(QStringLiteral("Address")).text(k.addressMax).korean()
        .paste(QStringLiteral("Address")).save(1);
    // Dong and ho exist only on apartments; the document places them under the same condition, so
    // the two checks must change together.
    if (k.apartment) {
        b.input(QStringLiteral("dongnum")).field(QStringLiteral("Dongnum")).text(6).paste(QStringLiteral("DongNum")).save(2);
        b.input(QStringLiteral("honum")).field(QStringLiteral("Honum")).text(4).paste(QStringLiteral("HoNum")).save(3);
    }
    // The save numbers do not follow tab order (LandArea 9, LandAreaX 6), so they cannot be
    // renumbered by position.
    b.input(QStringLiteral("clcategory")).field(QStringLiteral("Clcategory")).text(16).korean()
        .defaultIfBlank(aptDefault("대지")).paste(QStringLiteral("clcategory")).save(4);
    // Each area is a numeric input paired with a text input stored in a Temp field; the pairs are
    // linked in the derived values.
    b.input(QStringLiteral("LandArea")).field(QStringLiteral("Landarea")).area().paste(QStringLiteral("LandArea")).save(9);
    b.input(QStringLiteral("LandAreaX")).field(QStringLiteral("Temp3")).areaText().paste(QStringLiteral("LandAreaX")).save(6);
    b.input(QStringLiteral("LandPy")).field(QStringLiteral("Landpy")).area().paste(QStringLiteral("LandPy")).save(10);
    b.input(QStringLiteral("LandPyX")).field(QStringLiteral("Temp2")).areaText().paste(QStringLiteral("LandPyX")).save(5);
    b.input(QStringLiteral("structure")).field(QStringLiteral("Structure")).text(16).korean()
        .defaultIfBlank(aptDefault("철근콘크리트")).paste(QStringLiteral("Structure")).save(11);
    b.input(QStringLiteral("use")).field(QStringLiteral("Use")).text().korean()
        .defaultIfBlank(aptDefault("주거용")).paste(QStringLiteral("Use")).save(12);
    b.input(QStringLiteral("BuildArea")).field(QStringLiteral("Buildarea")).area().paste(QStringLiteral("BuildArea")).save(13);
    b.input(QStringLiteral("BuildAreaX")).field(QStringLiteral("Temp5")).areaText().paste(QStringLiteral("BuildAreaX")).save(8);
    b.input(QStringLiteral("BuildPy")).field(QStringLiteral("Buildpy")).area().paste(QStringLiteral("BuildPy")).save(14);
    b.input(QStringLiteral("BuildPyX")).field(QStringLiteral("Temp4")).areaText().paste(QStringLiteral("BuildPyX")).save(7);
    // The rented-part input exists only for leases and falls back to "전체" in both families.
    if (lease)
        b.input(QStringLiteral("hirepart")).field(QStringLiteral("Hirepart")).text(64).korean()
            .defaultIfBlank(QStringLiteral("전체")).paste(QStringLiteral("HirePart")).save(30);
    // BuySell is the sale price in sales and the deposit in leases; the row label chooses the
    // wording.
    b.input(QStringLiteral("BuySell")).field(QStringLiteral("Buysell")).amount().save(15);
    // Financing and the second interim payment exist only in sales, matching the two balance
    // calls.
    if (!lease)
        b.input(QStringLiteral("Financing")).field(QStringLiteral("Financing")).amount().save(16);
    b.input(QStringLiteral("Earnest")).field(QStringLiteral("Earnest")).amount().save(17);
    b.input(QStringLiteral("MwPay1")).field(QStringLiteral("Mwpay1")).amount().save(18);
    b.input(QStringLiteral("MwPayDate1")).field(QStringLiteral("Mwpaydate1")).date();
    if (!lease) {
        b.input(QStringLiteral("MwPay2")).field(QStringLiteral("Mwpay2")).amount().save(19);
        b.input(QStringLiteral("MwPayDate2")).field(QStringLiteral("Mwpaydate2")).date();
    }
    // Surplus is the target of the balance and is kept out of the tab order.
    b.input(QStringLiteral("Surplus")).field(QStringLiteral("Surplus")).amount().noTabStop().save(20);
    b.input(QStringLiteral("SurpDate")).field(QStringLiteral("Surpdate")).date();
    // Rent and the pay day exist only for monthly rent.
    if (monthly) {
        b.input(QStringLiteral("Rent")).field(QStringLiteral("Rent")).amount().save(32);
        b.input(QStringLiteral("payday")).field(QStringLiteral("Payday")).text(2).save(33);
    }
    // Won has no field and takes the amount in words from BuySell.
    b.input(QStringLiteral("Won")).amountInWords();
    // Only the joint sale kinds, TAptScr4 and TContScr4, set wonHint.
    if (k.wonHint)
        b.hint(QStringLiteral("금액은 (만원)단위로 입력을 하세요."));
    // Sale kinds scroll on Enter here (450 for TAptScr1, 500 for the others) and leases pass -1;
    // HireTerm takes the opposite values.
    b.input(QStringLiteral("DlvDate")).field(QStringLiteral("Dlvdate")).date().takesDateOf(QStringLiteral("SurpDate"))
        .enterScrolls(k.dlvScroll);
    if (lease)
        b.input(QStringLiteral("HireTerm")).field(QStringLiteral("Hireterm")).whole().paste(QStringLiteral("HireTerm"))
            .save(31).enterScrolls(k.termScroll);
    // The closing save numbers are the same for every kind; only TAptScr4 widens the second firm
    // to 28 and only TContScr5 the second name to 26.
    AddClosingInputs(b, {.termsSave = 21,
                         .partiesSave = 22,
                         .secondOfficeSave = 34,
                         .pasted = true,
                         .joint = k.joint,
                         .secondFirmMax = k.brokerFirm2Max,
                         .secondNameMax = k.brokerName2Max});

    // Derived values.
    if (lease)
        b.balance(QStringLiteral("Surplus"), QStringLiteral("BuySell"), {QStringLiteral("Earnest"), QStringLiteral("MwPay1")});
    else
        b.balance(QStringLiteral("Surplus"), QStringLiteral("BuySell"),
                  {QStringLiteral("Financing"), QStringLiteral("Earnest"), QStringLiteral("MwPay1"), QStringLiteral("MwPay2")});
    // Keeps the words input following the BuySell amount.
    b.wordsOf(QStringLiteral("BuySell"), QStringLiteral("Won"));
    // Land area and pyeong are linked in every kind, but building area only in general kinds, so
    // apartment building values are entered on their own.
    b.areaPair(QStringLiteral("LandArea"), QStringLiteral("LandPy"), QStringLiteral("LandAreaX"), QStringLiteral("LandPyX"));
    if (!k.apartment)
        b.areaPair(QStringLiteral("BuildArea"), QStringLiteral("BuildPy"), QStringLiteral("BuildAreaX"), QStringLiteral("BuildPyX"));
    // Recomputed after each write, so Expiration follows any later change of the contract date or
    // term.
    if (lease) {
        // The lease ends its term in months after the contract date.
        b.afterWrite([](EditorRow &row, const ContractEditor &) {
            // The row is read by field names ("Contdate", "Hireterm"), not by the control names
            // used for the inputs.
            const QDate contDate = row.value(QStringLiteral("Contdate")).toDate();
            // A blank or non-numeric term gives 0 months.
            const int months = row.value(QStringLiteral("Hireterm")).toInt();
            row.setValue(QStringLiteral("Expiration"), LeaseExpiration(contDate, months));
        });
    }

    // The document, from top to bottom.
    const QString party1 = lease ? QStringLiteral("임대인") : QStringLiteral("매도인");
    // Party names feed the closing section; the preamble names its parties directly.
    const QString party2 = lease ? QStringLiteral("임차인") : QStringLiteral("매수인");
    // For leases the payment kind is inserted, e.g. "합의하여 월세 계약을 체결한다."
    const QString preamble =
        k.pay == Pay::Sale
            ? QStringLiteral("매도인과 매수인 쌍방은 아래 표시 아파트에 관하여 다음 내용과 같이 매매계약을 체결한다.")
            : QStringLiteral("임대인과 임차인은 아래 표시 아파트에 관하여 다음 내용과 같이 합의하여 %1 계약을 체결한다.").arg(kindName);
    b.lines({forFamily(preamble, k.apartment)});
    // Gives "1.아파트의 표시" or "1.부동산의 표시".
    b.heading(QStringLiteral("1.%1의 표시").arg(family));

    // place puts each declared input at its spot in the row, and wording adds fixed text between
    // inputs.
    b.box().row(QStringLiteral("소 재 지")).place(QStringLiteral("Address"));
    if (k.apartment)
        b.place(QStringLiteral("dongnum")).wording(QStringLiteral("동")).place(QStringLiteral("honum")).wording(QStringLiteral("호"));
    // The numeric and text area inputs sit side by side before each unit label.
    b.row(QStringLiteral("토    지"))
        .wording(QStringLiteral("지  목")).place(QStringLiteral("clcategory"))
        .wording(QStringLiteral("면  적")).place(QStringLiteral("LandArea")).place(QStringLiteral("LandAreaX")).wording(QStringLiteral("㎡"))
        .place(QStringLiteral("LandPy")).place(QStringLiteral("LandPyX")).wording(QStringLiteral("평"));
    b.row(QStringLiteral("건    물"))
        .wording(QStringLiteral("구  조")).place(QStringLiteral("structure"))
        .wording(QStringLiteral("용  도")).place(QStringLiteral("use"))
        .wording(QStringLiteral("면  적")).place(QStringLiteral("BuildArea")).place(QStringLiteral("BuildAreaX")).wording(QStringLiteral("㎡"))
        .place(QStringLiteral("BuildPy")).place(QStringLiteral("BuildPyX"))
        .wording(k.apartment ? QStringLiteral("평형") : QStringLiteral("평"));
    // The rented-part row appears only in leases, alongside its input.
    if (lease)
        b.row(QStringLiteral("임대할부분")).place(QStringLiteral("hirepart"));

    b.heading(QStringLiteral("2.계약내용"));
    // Article 1 is chosen by payment kind and then converted to the family wording.
    QString article1;
    if (k.pay == Pay::Sale)
        article1 = QStringLiteral("제1조 위 아파트의 매매에 있어 매수인은 매매대금을 아래와 같이 지불하기로 한다.");
    else if (k.pay == Pay::Jeonse)
        article1 = QStringLiteral("제1조 위 아파트의 임대차에 있어 임차인은 전세 보증금을 아래와 같이 지불하기로 한다.");
    else
        article1 = QStringLiteral("제1조 위 아파트의 임대차에 있어 임차인은 월세 보증금 및 월세를 아래와 같이 지불하기로 한다.");
    b.lines({forFamily(article1, k.apartment)});

    // The amount table opens with BuySell and its words together; the row label switches between
    // deposit and sale price.
    b.box().row(lease ? QStringLiteral("보 증 금") : QStringLiteral("매매대금"))
        .amountWithWords(QStringLiteral("BuySell"), QStringLiteral("Won"));
    if (!lease)
        b.row(QStringLiteral("융 자 금")).gum().place(QStringLiteral("Financing")).unitLabel(QStringLiteral("원정은 현상태에서 승계함."));
    b.row(QStringLiteral("계 약 금")).gum().place(QStringLiteral("Earnest"))
        .unitLabel(lease ? QStringLiteral("원정은 계약시에 지불하고 영수함.") : QStringLiteral("원정은 계약시 지불하고 영수함."));
    b.row(QStringLiteral("중 도 금")).gum().place(QStringLiteral("MwPay1")).unitLabel(QStringLiteral("원정은 "))
        .place(QStringLiteral("MwPayDate1")).wording(QStringLiteral("일에 지불하며"));
    // An unlabeled row continues the interim payment with the second instalment of a sale.
    if (!lease)
        b.row().gum().place(QStringLiteral("MwPay2")).unitLabel(QStringLiteral("원정은 "))
            .place(QStringLiteral("MwPayDate2")).wording(QStringLiteral("일에 지불하며"));
    b.row(QStringLiteral("잔    금")).gum().place(QStringLiteral("Surplus")).unitLabel(QStringLiteral("원정은 "))
        .place(QStringLiteral("SurpDate")).wording(QStringLiteral("일에 지불한다."));
    if (monthly)
        b.row(QStringLiteral("월    세")).gum().place(QStringLiteral("Rent")).unitLabel(QStringLiteral("원정은 매월"))
            .place(QStringLiteral("payday")).wording(QStringLiteral("일에 지급하기로 한다."));

    b.lines();
    // Sale article 2 wraps across two rows, with the delivery date inline in the second.
    if (k.pay == Pay::Sale) {
        b.row().wording(forFamily(
            QStringLiteral("제2조 매도인은 매수인으로부터 매매대금의 잔금을 수령함과 동시에 매수인에게 소유권 이전등기에 필요한 모든"),
            k.apartment));
        b.row().wording(forFamily(QStringLiteral("서류를 교부하고 이전등기에 협력하며, 위 아파트를"), k.apartment))
            .place(QStringLiteral("DlvDate")).wording(QStringLiteral("일에 인도한다."));
        for (const QString &line : saleArticles(k.apartment))
            b.row().wording(line);
    } else {
        // The general monthly form uses its own wording, "부동산의 임대차 목적대로"; it has no apartment
        // word, so forFamily leaves it as written.
        QString article2 = QStringLiteral("제2조 임대인은 위 아파트를 임대차 목적대로 사용 수익할 수 있는 상태로 하여");
        if (!k.apartment && monthly)
            article2 = QStringLiteral("제2조 임대인은 위 부동산의 임대차 목적대로 사용 수익할 수 있는 상태로 하여");
        b.row().wording(forFamily(article2, k.apartment)).place(QStringLiteral("DlvDate")).wording(QStringLiteral("일까지"));
        // The lease term in months sits inline in the continuation of article 2.
        b.row().wording(QStringLiteral("임차인에게 인도하며, 임대차기간은 인도일로부터")).place(QStringLiteral("HireTerm"))
            .wording(QStringLiteral("개월로 한다."));
        for (const QString &line : leaseArticles(k.apartment, k.pay))
            b.row().wording(line);
    }

    // The representative label reads "명 칭" only for TContScr1 and TContScr2.
    AddClosingDocument(b, {.termsHeading = k.colonHeading ? QStringLiteral("특약사항 :") : QStringLiteral("특약사항"),
                           .party1 = party1,
                           .party2 = party2,
                           .nameLabel = k.nameAsFirm ? QStringLiteral("대 표 자 명 칭") : QStringLiteral("대 표 자 성 명"),
                           .joint = k.joint});
    // Turns everything gathered by the builder into the finished description.
    return b.build();
}

// The list order here is the order ContractKinds returns.
QList<EditorDescription> buildAll()
{
    // id, unit, caption, print form, template, apartment, pay, joint, memo lines, address max,
    // firm2 max, name2 max, spaced buttons, "특약사항 :", won hint, name as firm, confirm button,
    // DlvDate scroll, HireTerm scroll
    const QString confirm = QStringLiteral("CreRealConfirm");
    // Records are initialized by position in KindTraits field order, so adding or moving a field
    // shifts every row below.
    const QList<KindTraits> kinds = {
        {"TAptScr1", "aptcont1", "아 파 트 매 매 계 약 서", "aptmemo1.txt", true, Pay::Sale, false, 10,
         70, 26, 18, false, false, false, false, confirm, 450, -1},
        {"TAptScr2", "aptcont2", "아파트 전세 계약서", "aptmemo2.txt", true, Pay::Jeonse, false, 10,
         64, 26, 18, true, false, false, false, confirm, -1, 450},
        {"TAptScr3", "aptcont3", "아파트 월세 계약서", "aptmemo3.txt", true, Pay::Monthly, false, 10,
         64, 26, 18, true, false, false, false, confirm, -1, 450},
        {"TAptScr4", "aptcont4", "아 파 트 매 매 계 약 서 (공 동) ", "aptmemo4.txt", true, Pay::Sale,
         true, 7, 64, 28, 18, true, true, true, false, confirm, 500, -1},
        {"TAptScr5", "aptcont5", "아 파 트 전 세 계 약 서 (공 동)", "aptmemo5.txt", true, Pay::Jeonse,
         true, 8, 64, 26, 18, true, false, false, false, confirm, -1, 500},
        {"TAptScr6", "aptcont6", "아파트 월세 계약서 (공 동)", "aptmemo6.txt", true, Pay::Monthly,
         true, 8, 64, 26, 18, true, false, false, false, confirm, -1, 500},
        {"TContScr1", "cont1", "부 동 산 매  매 계 약 서 ", "contmemo1.txt", false, Pay::Sale, false,
         10, 70, 26, 18, true, true, false, true, QStringLiteral("Confirm"), 500, -1},
        {"TContScr2", "cont2", "부 동 산 전 세 계 약 서 ", "contmemo2.txt", false, Pay::Jeonse, false,
         10, 64, 26, 18, true, false, false, true, confirm, -1, 500},
        {"TContScr3", "cont3", "부 동 산 월 세 계 약 서 ", "contmemo3.txt", false, Pay::Monthly,
         false, 10, 64, 26, 18, true, false, false, false, confirm, -1, 500},
        {"TContScr4", "cont4", "부 동 산 매  매 계 약 서 (공 동)", "contmemo4.txt", false, Pay::Sale,
         true, 7, 70, 26, 18, true, true, true, false, confirm, 500, -1},
        {"TContScr5", "cont5", "부 동 산 전 세 계 약 서 (공 동)", "contmemo5.txt", false, Pay::Jeonse,
         true, 8, 64, 26, 26, true, false, false, false, confirm, -1, 500},
        {"TContScr6", "cont6", "부 동 산 월 세 계 약 서 (공 동) ", "contmemo6.txt", false,
         Pay::Monthly, true, 8, 64, 26, 18, true, false, false, false, confirm, -1, 500},
    };
    // Each kind is built independently from its own traits.
    QList<EditorDescription> all;
    for (const KindTraits &k : kinds)
        all.append(build(k));
    return all;
}

} // namespace

// The function-local static is built on first call only, so the returned reference and pointers
// into it last for the program's lifetime.
const QList<EditorDescription> &ContractKinds()
{
    static const QList<EditorDescription> all = buildAll();
    return all;
}

// Searches contract kinds first, then the transfer, right-move and store kinds; the first matching
// id wins, and nullptr means no list has it.
const EditorDescription *ContractKind(const QString &id)
{
    for (const QList<EditorDescription> *kinds : {&ContractKinds(), &TransferKinds(), &RightMoveKinds(), &StoreKinds()})
        for (const EditorDescription &d : *kinds)
            if (d.id == id)
                return &d;
    return nullptr;
}

// The choice is built with offerKind first and single last, so the argument order differs from the
// parameter order.
QString ContractEditorFor(const QString &single, const QString &offerKind, const QString &contKind)
{
    return ApartmentFamily().routeOf(KindChoice{offerKind, contKind, single}).editor;
}
