#include "editors/contractkinds.h"

#include "editors/editorrow.h"
#include "editors/leaseterm.h"

namespace {

enum class Pay { Sale, Jeonse, Monthly };

// What sets one of the twelve apart: its family, payment kind and brokerage, and the few
// details in which the forms were drawn differently.
struct KindTraits
{
    QString id, unit, caption, templateFile;
    bool apartment;
    Pay pay;
    bool joint;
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

Piece text(const QString &t) { return {Piece::Text, t}; }
Piece input(const QString &c) { return {Piece::Input, c}; }
Piece unit(const QString &t) { return {Piece::UnitLabel, t}; }
Piece gum() { return {Piece::Gum, QStringLiteral("一金")}; }
Piece red(const QString &t) { return {Piece::Red, t}; }

InputDef textInput(const QString &control, const QString &field, int maxChars, bool korean,
                   const QString &defaultIfBlank = {})
{
    InputDef d;
    d.control = control;
    d.field = field;
    d.kind = InputKind::Text;
    d.maxChars = maxChars;
    d.korean = korean;
    d.defaultIfBlank = defaultIfBlank;
    return d;
}

InputDef areaText(const QString &control, const QString &field)
{
    InputDef d = textInput(control, field, 0, true);
    d.kind = InputKind::AreaText;
    return d;
}

InputDef kindInput(const QString &control, const QString &field, InputKind kind, bool tabStop = true)
{
    InputDef d;
    d.control = control;
    d.field = field;
    d.kind = kind;
    d.tabStop = tabStop;
    return d;
}

// The wording of an apartment document, turned into that of a general real-estate one.
QString forFamily(QString line, bool apartment)
{
    if (apartment)
        return line;
    line.replace(QStringLiteral("아파트를"), QStringLiteral("부동산을"));
    line.replace(QStringLiteral("아파트"), QStringLiteral("부동산"));
    return line;
}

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
    QString returnLine = QStringLiteral("제5조 임대차 계약이 종료한 경우 임차인은 위 아파트를 원상으로 회복하여 임대인에게 돌려주며,");
    lines << returnLine
          << QStringLiteral("임대인은 보증금을 반환한다.")
          << QStringLiteral("제6조 임차인이 임대인에게 중도금(중도금이 없을 때에는 잔금)을 지불하기 전까지는 임대인은 계약금의")
          << QStringLiteral("배액을 배상하고, 임차인은 계약금을 포기하고 이 계약을 해제할 수 있다.")
          << QStringLiteral("제7조 중개수수료는 본 계약체결과 동시에 당사자 쌍방이 각각 지불하며, 중개업자의 고의나 과실없이")
          << QStringLiteral("거래당사자 사정으로 본 계약이 해약되어도 중개수수료는 지급한다.");
    for (QString &line : lines)
        line = forFamily(line, apartment);
    // The general monthly-rent form keeps the apartment's particle in its fifth article.
    if (!apartment && pay == Pay::Monthly)
        lines.replace(lines.indexOf(forFamily(returnLine, false)),
                      QStringLiteral("제5조 임대차 계약이 종료한 경우 임차인은 위 부동산를 원상으로 회복하여 임대인에게 돌려주며,"));
    return lines;
}

DocBlock lines(const QStringList &texts)
{
    DocBlock block;
    block.type = DocBlock::Line;
    for (const QString &t : texts)
        block.rows.append({QString(), {text(t)}});
    return block;
}

DocBlock heading(const QString &title, const QList<Piece> &after = {})
{
    DocBlock block;
    block.type = DocBlock::Heading;
    block.title = title;
    if (!after.isEmpty())
        block.rows.append({QString(), after});
    return block;
}

EditorDescription build(const KindTraits &k)
{
    const bool lease = k.pay != Pay::Sale;
    EditorDescription d;
    d.id = k.id;
    d.unit = k.unit;
    d.caption = k.caption;
    const ContractFamily &record = ApartmentFamily();
    d.family = &record;
    d.table = record.table;
    d.contName = record.contName;
    d.templateFile = k.templateFile;
    d.memoLines = k.memoLines;
    d.firstControl = QStringLiteral("Address");
    d.contDateControl = QStringLiteral("ContDate");
    d.deliveryDate = QStringLiteral("DlvDate");
    d.deliverySource = QStringLiteral("SurpDate");
    // The printed contract of the kind is the family's, paired with its editor.
    d.documents.print = record.documents.value(record.editors.indexOf(k.id)).form;
    d.documents.receipt = record.receipt;

    const QString family = k.apartment ? QStringLiteral("아파트") : QStringLiteral("부동산");
    const QString kindName = k.pay == Pay::Sale ? QStringLiteral("매매")
                             : k.pay == Pay::Jeonse ? QStringLiteral("전세") : QStringLiteral("월세");
    d.title = {family + kindName + QStringLiteral("계약서")};
    if (k.joint) {
        d.title << QStringLiteral("     [공동]");
        d.titlePanel = false;
    }

    // Inputs in tab order.
    QList<InputDef> &in = d.inputs;
    in << textInput(QStringLiteral("Address"), QStringLiteral("Address"), k.addressMax, true);
    if (k.apartment) {
        in << textInput(QStringLiteral("dongnum"), QStringLiteral("Dongnum"), 6, false)
           << textInput(QStringLiteral("honum"), QStringLiteral("Honum"), 4, false);
    }
    const auto aptDefault = [&](const char *text) { return k.apartment ? QString::fromUtf8(text) : QString(); };
    in << textInput(QStringLiteral("clcategory"), QStringLiteral("Clcategory"), 16, true, aptDefault("대지"))
       << kindInput(QStringLiteral("LandArea"), QStringLiteral("Landarea"), InputKind::Area)
       << areaText(QStringLiteral("LandAreaX"), QStringLiteral("Temp3"))
       << kindInput(QStringLiteral("LandPy"), QStringLiteral("Landpy"), InputKind::Area)
       << areaText(QStringLiteral("LandPyX"), QStringLiteral("Temp2"))
       << textInput(QStringLiteral("structure"), QStringLiteral("Structure"), 16, true, aptDefault("철근콘크리트"))
       << textInput(QStringLiteral("use"), QStringLiteral("Use"), 0, true, aptDefault("주거용"))
       << kindInput(QStringLiteral("BuildArea"), QStringLiteral("Buildarea"), InputKind::Area)
       << areaText(QStringLiteral("BuildAreaX"), QStringLiteral("Temp5"))
       << kindInput(QStringLiteral("BuildPy"), QStringLiteral("Buildpy"), InputKind::Area)
       << areaText(QStringLiteral("BuildPyX"), QStringLiteral("Temp4"));
    if (lease)
        in << textInput(QStringLiteral("hirepart"), QStringLiteral("Hirepart"), 64, true, QStringLiteral("전체"));
    in << kindInput(QStringLiteral("BuySell"), QStringLiteral("Buysell"), InputKind::Amount);
    if (!lease)
        in << kindInput(QStringLiteral("Financing"), QStringLiteral("Financing"), InputKind::Amount);
    in << kindInput(QStringLiteral("Earnest"), QStringLiteral("Earnest"), InputKind::Amount)
       << kindInput(QStringLiteral("MwPay1"), QStringLiteral("Mwpay1"), InputKind::Amount)
       << kindInput(QStringLiteral("MwPayDate1"), QStringLiteral("Mwpaydate1"), InputKind::Date);
    if (!lease) {
        in << kindInput(QStringLiteral("MwPay2"), QStringLiteral("Mwpay2"), InputKind::Amount)
           << kindInput(QStringLiteral("MwPayDate2"), QStringLiteral("Mwpaydate2"), InputKind::Date);
    }
    in << kindInput(QStringLiteral("Surplus"), QStringLiteral("Surplus"), InputKind::Amount, false)
       << kindInput(QStringLiteral("SurpDate"), QStringLiteral("Surpdate"), InputKind::Date);
    if (k.pay == Pay::Monthly) {
        in << kindInput(QStringLiteral("Rent"), QStringLiteral("Rent"), InputKind::Amount)
           << textInput(QStringLiteral("payday"), QStringLiteral("Payday"), 2, false);
    }
    InputDef won = kindInput(QStringLiteral("Won"), QString(), InputKind::Words, false);
    if (k.wonHint)
        won.hint = QStringLiteral("금액은 (만원)단위로 입력을 하세요.");
    in << won;
    in << kindInput(QStringLiteral("DlvDate"), QStringLiteral("Dlvdate"), InputKind::Date);
    if (lease)
        in << kindInput(QStringLiteral("HireTerm"), QStringLiteral("Hireterm"), InputKind::Whole);
    InputDef memo = kindInput(QStringLiteral("spccont"), QStringLiteral("Spccont"), InputKind::Memo);
    memo.korean = true;
    in << memo;
    InputDef contDate = kindInput(QStringLiteral("ContDate"), QStringLiteral("Contdate"), InputKind::Date, false);
    contDate.calendar = true;
    in << contDate;
    const auto party = [&](const QString &addr, const QString &id, const QString &tel, const QString &name,
                           const QString &prefix) {
        in << textInput(addr, prefix + QStringLiteral("addr"), 70, true)
           << kindInput(id, prefix + QStringLiteral("id"), InputKind::Id)
           << textInput(tel, prefix + QStringLiteral("tel"), 17, false)
           << textInput(name, prefix + QStringLiteral("name"), 18, true);
    };
    party(QStringLiteral("saleaddr"), QStringLiteral("Saleid"), QStringLiteral("saletel"),
          QStringLiteral("salename"), QStringLiteral("Sale"));
    party(QStringLiteral("purchaddr"), QStringLiteral("purchid"), QStringLiteral("purchtel"),
          QStringLiteral("purchname"), QStringLiteral("Purch"));
    in << kindInput(QStringLiteral("BrokerAddr"), QStringLiteral("Brokeraddr"), InputKind::Office, false)
       << kindInput(QStringLiteral("PermNum"), QStringLiteral("Permnum"), InputKind::Office, false)
       << kindInput(QStringLiteral("DBEdit2"), QStringLiteral("Brokertel"), InputKind::Office, false)
       << kindInput(QStringLiteral("DBEdit1"), QStringLiteral("Brokerfirm"), InputKind::Office, false)
       << kindInput(QStringLiteral("DBEdit3"), QStringLiteral("Brokername"), InputKind::Office, false);
    if (k.joint) {
        in << textInput(QStringLiteral("brokeraddr2"), QStringLiteral("Brokeraddr2"), 70, true)
           // The field's own width: a registration number of today ("서울-강남-2026-00123") fits.
           << textInput(QStringLiteral("permnum2"), QStringLiteral("Permnum2"), 0, false)
           << textInput(QStringLiteral("brokerfirm2"), QStringLiteral("Brokerfirm2"), k.brokerFirm2Max, true)
           << textInput(QStringLiteral("brokertel2"), QStringLiteral("Brokertel2"), 17, false)
           << textInput(QStringLiteral("brokername2"), QStringLiteral("Brokername2"), k.brokerName2Max, true);
    }
    InputDef panelMemo = kindInput(QStringLiteral("Memo"), QStringLiteral("Memo2"), InputKind::PanelMemo, false);
    panelMemo.korean = true;
    in << panelMemo;

    // The fields the save writes, in its order.
    QStringList &save = d.saveOrder;
    save << QStringLiteral("Address");
    if (k.apartment)
        save << QStringLiteral("Dongnum") << QStringLiteral("Honum");
    save << QStringLiteral("Clcategory") << QStringLiteral("Temp2") << QStringLiteral("Temp3")
         << QStringLiteral("Temp4") << QStringLiteral("Temp5") << QStringLiteral("Landarea")
         << QStringLiteral("Landpy") << QStringLiteral("Structure") << QStringLiteral("Use")
         << QStringLiteral("Buildarea") << QStringLiteral("Buildpy") << QStringLiteral("Buysell");
    if (!lease)
        save << QStringLiteral("Financing");
    save << QStringLiteral("Earnest") << QStringLiteral("Mwpay1");
    if (!lease)
        save << QStringLiteral("Mwpay2");
    save << QStringLiteral("Surplus") << QStringLiteral("Spccont") << QStringLiteral("Saleaddr")
         << QStringLiteral("Saleid") << QStringLiteral("Salename") << QStringLiteral("Saletel")
         << QStringLiteral("Purchaddr") << QStringLiteral("Purchid") << QStringLiteral("Purchname")
         << QStringLiteral("Purchtel");
    if (lease)
        save << QStringLiteral("Hirepart") << QStringLiteral("Hireterm");
    if (k.pay == Pay::Monthly)
        save << QStringLiteral("Rent") << QStringLiteral("Payday");
    if (k.joint)
        save << QStringLiteral("Brokeraddr2") << QStringLiteral("Permnum2") << QStringLiteral("Brokerfirm2")
             << QStringLiteral("Brokertel2") << QStringLiteral("Brokername2");
    if (lease) {
        // The lease ends its term in months after the contract date.
        d.afterWrite = [](EditorRow &row, const ContractEditor &) {
            const QDate contDate = row.value(QStringLiteral("Contdate")).toDate();
            const int months = row.value(QStringLiteral("Hireterm")).toInt();
            row.setValue(QStringLiteral("Expiration"), LeaseExpiration(contDate, months));
        };
    }

    // Rules.
    if (lease) {
        d.balances.append({QStringLiteral("Surplus"), QStringLiteral("BuySell"),
                           {QStringLiteral("Earnest"), QStringLiteral("MwPay1")}});
    } else {
        d.balances.append({QStringLiteral("Surplus"), QStringLiteral("BuySell"),
                           {QStringLiteral("Financing"), QStringLiteral("Earnest"), QStringLiteral("MwPay1"),
                            QStringLiteral("MwPay2")}});
    }
    d.words.append({QStringLiteral("BuySell"), QStringLiteral("Won")});
    d.areaPairs.append({QStringLiteral("LandArea"), QStringLiteral("LandPy"), QStringLiteral("LandAreaX"),
                        QStringLiteral("LandPyX")});
    if (!k.apartment)
        d.areaPairs.append({QStringLiteral("BuildArea"), QStringLiteral("BuildPy"), QStringLiteral("BuildAreaX"),
                            QStringLiteral("BuildPyX")});
    d.idJumps.insert(QStringLiteral("Saleid"), QStringLiteral("saletel"));
    d.idJumps.insert(QStringLiteral("purchid"), QStringLiteral("purchtel"));
    if (k.dlvScroll >= 0)
        d.enterScroll.insert(QStringLiteral("DlvDate"), k.dlvScroll);
    if (k.termScroll >= 0)
        d.enterScroll.insert(QStringLiteral("HireTerm"), k.termScroll);

    // The content-save record keys this editor pastes.
    QList<QPair<QString, QString>> &paste = d.pasteKeys;
    paste << qMakePair(QStringLiteral("Address"), QStringLiteral("Address"));
    if (k.apartment)
        paste << qMakePair(QStringLiteral("DongNum"), QStringLiteral("dongnum"))
              << qMakePair(QStringLiteral("HoNum"), QStringLiteral("honum"));
    paste << qMakePair(QStringLiteral("clcategory"), QStringLiteral("clcategory"))
          << qMakePair(QStringLiteral("LandAreaX"), QStringLiteral("LandAreaX"))
          << qMakePair(QStringLiteral("LandPyX"), QStringLiteral("LandPyX"))
          << qMakePair(QStringLiteral("BuildAreaX"), QStringLiteral("BuildAreaX"))
          << qMakePair(QStringLiteral("BuildPyX"), QStringLiteral("BuildPyX"))
          << qMakePair(QStringLiteral("LandArea"), QStringLiteral("LandArea"))
          << qMakePair(QStringLiteral("LandPy"), QStringLiteral("LandPy"))
          << qMakePair(QStringLiteral("Structure"), QStringLiteral("structure"))
          << qMakePair(QStringLiteral("Use"), QStringLiteral("use"))
          << qMakePair(QStringLiteral("BuildArea"), QStringLiteral("BuildArea"))
          << qMakePair(QStringLiteral("BuildPy"), QStringLiteral("BuildPy"))
          << qMakePair(QStringLiteral("SaleAddr"), QStringLiteral("saleaddr"))
          << qMakePair(QStringLiteral("SaleId"), QStringLiteral("Saleid"))
          << qMakePair(QStringLiteral("SaleName"), QStringLiteral("salename"))
          << qMakePair(QStringLiteral("SaleTel"), QStringLiteral("saletel"))
          << qMakePair(QStringLiteral("PurchAddr"), QStringLiteral("purchaddr"))
          << qMakePair(QStringLiteral("PurchId"), QStringLiteral("purchid"))
          << qMakePair(QStringLiteral("PurchName"), QStringLiteral("purchname"))
          << qMakePair(QStringLiteral("PurchTel"), QStringLiteral("purchtel"));
    d.pasteAreaKeys = {QStringLiteral("LandArea"), QStringLiteral("LandPy"), QStringLiteral("BuildArea"),
                       QStringLiteral("BuildPy")};
    if (lease) {
        paste << qMakePair(QStringLiteral("HireTerm"), QStringLiteral("HireTerm"))
              << qMakePair(QStringLiteral("HirePart"), QStringLiteral("hirepart"));
        d.pasteWholeKeys << QStringLiteral("HireTerm");
    }
    if (k.joint)
        paste << qMakePair(QStringLiteral("BrokerAddr2"), QStringLiteral("brokeraddr2"))
              << qMakePair(QStringLiteral("BrokerFirm2"), QStringLiteral("brokerfirm2"))
              << qMakePair(QStringLiteral("PermNum2"), QStringLiteral("permnum2"))
              << qMakePair(QStringLiteral("BrokerTel2"), QStringLiteral("brokertel2"))
              << qMakePair(QStringLiteral("BrokerName2"), QStringLiteral("brokername2"));

    // Buttons of the header band.
    const auto cap = [&](const char *plain, const char *spaced) {
        return QString::fromUtf8(k.spacedButtons ? spaced : plain);
    };
    d.buttons = {
        {QStringLiteral("SaveBtn"), cap("저장", "저 장"), QString(), false},
        {QStringLiteral("PrintBtn"), cap("출력", "출 력"), QString(), false},
        {QStringLiteral("UrgentMemo"), QStringLiteral("메모장"), QStringLiteral("긴급/기타 메모를 적으세요..."), true},
        {QStringLiteral("ReceiptBtn"), QStringLiteral("영수증"), QString(), false},
        {k.confirmButton, QStringLiteral("확인설명서"), QString(), false},
        {QStringLiteral("ExitBtn"), cap("종료", "종 료"), QString(), false},
    };
    d.confirmationForm = [&record](const FieldReader &row, bool nconf) {
        return record.route(row).confirmationForm(nconf);
    };
    d.memoHeading = k.colonHeading ? QStringLiteral("특약사항 :") : QStringLiteral("특약사항");

    // The document, from top to bottom.
    QList<DocBlock> &doc = d.document;
    const QString party1 = lease ? QStringLiteral("임대인") : QStringLiteral("매도인");
    const QString party2 = lease ? QStringLiteral("임차인") : QStringLiteral("매수인");
    QString preamble;
    if (k.pay == Pay::Sale)
        preamble = QStringLiteral("매도인과 매수인 쌍방은 아래 표시 아파트에 관하여 다음 내용과 같이 매매계약을 체결한다.");
    else
        preamble = QStringLiteral("임대인과 임차인은 아래 표시 아파트에 관하여 다음 내용과 같이 합의하여 %1 계약을 체결한다.")
                       .arg(kindName);
    doc << lines({forFamily(preamble, k.apartment)});
    doc << heading(QStringLiteral("1.%1의 표시").arg(family));

    DocBlock property;
    property.type = DocBlock::Box;
    QList<Piece> addressRow = {input(QStringLiteral("Address"))};
    if (k.apartment)
        addressRow << input(QStringLiteral("dongnum")) << text(QStringLiteral("동")) << input(QStringLiteral("honum"))
                   << text(QStringLiteral("호"));
    property.rows.append({QStringLiteral("소 재 지"), addressRow});
    property.rows.append({QStringLiteral("토    지"),
                          {text(QStringLiteral("지  목")), input(QStringLiteral("clcategory")),
                           text(QStringLiteral("면  적")), input(QStringLiteral("LandArea")),
                           input(QStringLiteral("LandAreaX")), text(QStringLiteral("㎡")),
                           input(QStringLiteral("LandPy")), input(QStringLiteral("LandPyX")),
                           text(QStringLiteral("평"))}});
    property.rows.append({QStringLiteral("건    물"),
                          {text(QStringLiteral("구  조")), input(QStringLiteral("structure")),
                           text(QStringLiteral("용  도")), input(QStringLiteral("use")),
                           text(QStringLiteral("면  적")), input(QStringLiteral("BuildArea")),
                           input(QStringLiteral("BuildAreaX")), text(QStringLiteral("㎡")),
                           input(QStringLiteral("BuildPy")), input(QStringLiteral("BuildPyX")),
                           text(k.apartment ? QStringLiteral("평형") : QStringLiteral("평"))}});
    if (lease)
        property.rows.append({QStringLiteral("임대할부분"), {input(QStringLiteral("hirepart"))}});
    doc << property;

    doc << heading(QStringLiteral("2.계약내용"));
    QString article1;
    if (k.pay == Pay::Sale)
        article1 = QStringLiteral("제1조 위 아파트의 매매에 있어 매수인은 매매대금을 아래와 같이 지불하기로 한다.");
    else if (k.pay == Pay::Jeonse)
        article1 = QStringLiteral("제1조 위 아파트의 임대차에 있어 임차인은 전세 보증금을 아래와 같이 지불하기로 한다.");
    else
        article1 = QStringLiteral("제1조 위 아파트의 임대차에 있어 임차인은 월세 보증금 및 월세를 아래와 같이 지불하기로 한다.");
    doc << lines({forFamily(article1, k.apartment)});

    DocBlock payment;
    payment.type = DocBlock::Box;
    payment.rows.append({lease ? QStringLiteral("보 증 금") : QStringLiteral("매매대금"),
                         {gum(), input(QStringLiteral("BuySell")), unit(QStringLiteral("원정")), text(QStringLiteral("(")),
                          input(QStringLiteral("Won")), text(QStringLiteral(")"))}});
    if (!lease)
        payment.rows.append({QStringLiteral("융 자 금"),
                             {gum(), input(QStringLiteral("Financing")), unit(QStringLiteral("원정은 현상태에서 승계함."))}});
    payment.rows.append({QStringLiteral("계 약 금"),
                         {gum(), input(QStringLiteral("Earnest")),
                          unit(lease ? QStringLiteral("원정은 계약시에 지불하고 영수함.")
                                     : QStringLiteral("원정은 계약시 지불하고 영수함."))}});
    payment.rows.append({QStringLiteral("중 도 금"),
                         {gum(), input(QStringLiteral("MwPay1")), unit(QStringLiteral("원정은 ")),
                          input(QStringLiteral("MwPayDate1")), text(QStringLiteral("일에 지불하며"))}});
    if (!lease)
        payment.rows.append({QString(),
                             {gum(), input(QStringLiteral("MwPay2")), unit(QStringLiteral("원정은 ")),
                              input(QStringLiteral("MwPayDate2")), text(QStringLiteral("일에 지불하며"))}});
    payment.rows.append({QStringLiteral("잔    금"),
                         {gum(), input(QStringLiteral("Surplus")), unit(QStringLiteral("원정은 ")),
                          input(QStringLiteral("SurpDate")), text(QStringLiteral("일에 지불한다."))}});
    if (k.pay == Pay::Monthly)
        payment.rows.append({QStringLiteral("월    세"),
                             {gum(), input(QStringLiteral("Rent")), unit(QStringLiteral("원정은 매월")),
                              input(QStringLiteral("payday")), text(QStringLiteral("일에 지급하기로 한다."))}});
    doc << payment;

    DocBlock articles;
    articles.type = DocBlock::Line;
    if (k.pay == Pay::Sale) {
        articles.rows.append({QString(), {text(forFamily(
            QStringLiteral("제2조 매도인은 매수인으로부터 매매대금의 잔금을 수령함과 동시에 매수인에게 소유권 이전등기에 필요한 모든"),
            k.apartment))}});
        articles.rows.append({QString(), {text(forFamily(QStringLiteral("서류를 교부하고 이전등기에 협력하며, 위 아파트를"),
                                                         k.apartment)),
                                          input(QStringLiteral("DlvDate")), text(QStringLiteral("일에 인도한다."))}});
        for (const QString &line : saleArticles(k.apartment))
            articles.rows.append({QString(), {text(line)}});
    } else {
        QString article2 = QStringLiteral("제2조 임대인은 위 아파트를 임대차 목적대로 사용 수익할 수 있는 상태로 하여");
        if (!k.apartment && k.pay == Pay::Monthly)
            article2 = QStringLiteral("제2조 임대인은 위 부동산의 임대차 목적대로 사용 수익할 수 있는 상태로 하여");
        articles.rows.append({QString(), {text(forFamily(article2, k.apartment)), input(QStringLiteral("DlvDate")),
                                          text(QStringLiteral("일까지"))}});
        articles.rows.append({QString(), {text(QStringLiteral("임차인에게 인도하며, 임대차기간은 인도일로부터")),
                                          input(QStringLiteral("HireTerm")), text(QStringLiteral("개월로 한다."))}});
        for (const QString &line : leaseArticles(k.apartment, k.pay))
            articles.rows.append({QString(), {text(line)}});
    }
    doc << articles;

    doc << heading(d.memoHeading, {red(QStringLiteral("[TAB:다음항목]"))});
    DocBlock terms;
    terms.type = DocBlock::Line;
    terms.rows.append({QString(), {input(QStringLiteral("spccont"))}});
    doc << terms;
    DocBlock closing;
    closing.type = DocBlock::Line;
    closing.rows.append({QString(),
                         {text(QStringLiteral("본 계약을 증명하기 위하여 계약당사자가 이의없음을 확인하고 각자 서명, 날인한다. ")),
                          input(QStringLiteral("ContDate"))}});
    doc << closing;

    const auto partyBox = [&](const QString &title, const QString &addr, const QString &id, const QString &tel,
                              const QString &name) {
        DocBlock box;
        box.type = DocBlock::Party;
        box.title = title;
        box.rows.append({QStringLiteral("주        소"), {input(addr)}});
        box.rows.append({QStringLiteral("주민등록번호"),
                         {input(id), text(QStringLiteral("전   화")), input(tel), text(QStringLiteral("성   명")),
                          input(name), red(QStringLiteral("印"))}});
        return box;
    };
    doc << partyBox(party1, QStringLiteral("saleaddr"), QStringLiteral("Saleid"), QStringLiteral("saletel"),
                    QStringLiteral("salename"));
    doc << partyBox(party2, QStringLiteral("purchaddr"), QStringLiteral("purchid"), QStringLiteral("purchtel"),
                    QStringLiteral("purchname"));
    const QString nameLabel = k.nameAsFirm ? QStringLiteral("대 표 자 명 칭") : QStringLiteral("대 표 자 성 명");
    const auto officeBox = [&](const QString &mark, const QString &addr, const QString &perm, const QString &tel,
                               const QString &firm, const QString &name) {
        DocBlock box;
        box.type = DocBlock::Party;
        box.title = QStringLiteral("중개업자");
        box.mark = mark;
        box.rows.append({QStringLiteral("사무소소재지"), {input(addr)}});
        box.rows.append({QStringLiteral("등 록  번 호"), {input(perm), text(QStringLiteral("전        화")), input(tel)}});
        box.rows.append({QStringLiteral("사 무 소 명 칭"),
                         {input(firm), text(nameLabel), input(name), red(QStringLiteral("印"))}});
        return box;
    };
    doc << officeBox(k.joint ? QStringLiteral("(I)") : QString(), QStringLiteral("BrokerAddr"),
                     QStringLiteral("PermNum"), QStringLiteral("DBEdit2"), QStringLiteral("DBEdit1"),
                     QStringLiteral("DBEdit3"));
    if (k.joint)
        doc << officeBox(QStringLiteral("(II)"), QStringLiteral("brokeraddr2"), QStringLiteral("permnum2"),
                         QStringLiteral("brokertel2"), QStringLiteral("brokerfirm2"), QStringLiteral("brokername2"));
    return d;
}

QList<EditorDescription> buildAll()
{
    // id, unit, caption, print form, template, apartment, pay, joint, memo lines, address max,
    // firm2 max, name2 max, spaced buttons, "특약사항 :", won hint, name as firm, confirm button,
    // DlvDate scroll, HireTerm scroll
    const QString confirm = QStringLiteral("CreRealConfirm");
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
    QList<EditorDescription> all;
    for (const KindTraits &k : kinds)
        all.append(build(k));
    return all;
}

} // namespace

const QList<EditorDescription> &ContractKinds()
{
    static const QList<EditorDescription> all = buildAll();
    return all;
}

const EditorDescription *ContractKind(const QString &id)
{
    for (const EditorDescription &d : ContractKinds())
        if (d.id == id)
            return &d;
    return nullptr;
}

QString ContractEditorFor(const QString &single, const QString &offerKind, const QString &contKind)
{
    return ApartmentFamily().routeOf(KindChoice{offerKind, contKind, single}).editor;
}
