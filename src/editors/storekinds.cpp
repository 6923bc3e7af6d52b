// The store sale editors of store.DB: the sale of a shop with its lease right, fixtures and key
// money, with one office (TStoreScr1) or two (TStoreScr2). The area and pyeong convert into each
// other as numbers or, when the office keeps areas as text, as text; the balance complains when
// it falls below zero; the receipt opens at once on the stored row.
#include "data/contractfamily.h"
#include "editors/editorbuilder.h"
#include "editors/familykinds.h"
#include "editors/kindparts.h"

namespace {

EditorDescription storeKind(bool joint)
{
    // One function builds both forms; joint picks the id, unit, caption and the title's second
    // part.
    EditorBuilder b(StoreFamily(), joint ? QStringLiteral("TStoreScr2") : QStringLiteral("TStoreScr1"));
    b.unit(joint ? QStringLiteral("store2") : QStringLiteral("store1"))
        .caption(joint ? QStringLiteral("점포매매(권리양도)계약서[공동] ") : QStringLiteral("점포매매(권리양도)계약서 "));
    if (joint)
        b.title(QStringLiteral("점포매매(권리양도)계약서"), QStringLiteral("     [공동]"));
    else
        b.title(QStringLiteral("점포매매(권리양도)계약서"));
    AddHeaderButtons(b, true, QStringLiteral("ConfirmBtn"));
    // Each form names its own terms template file and passes 8 for the joint form, 10 for the
    // single.
    b.noContentSave()
        .specialTerms(joint ? QStringLiteral("store2.txt") : QStringLiteral("store1.txt"), joint ? 8 : 10,
                      QStringLiteral("특약사항"))
        .firstInput(QStringLiteral("Address"))
        .contractDate(QStringLiteral("ContDate"))
        .receiptWithoutQuestion();
    // Only the joint form plays moment.wav before the unsaved-changes question.
    if (joint)
        b.soundBeforeQuestion(QStringLiteral("moment.wav"));

    // The inputs in tab order.
    b.input(QStringLiteral("Address")).field(QStringLiteral("Address")).text(55).korean();
    b.input(QStringLiteral("FirmName")).field(QStringLiteral("Firmname")).text(28).korean();
    b.input(QStringLiteral("Area")).field(QStringLiteral("Area")).area();
    // LandAreaX and LandPyX hold the same measures as Area and Pyung, but as text in Temp3 and
    // Temp2; areaPair below links all four.
    b.input(QStringLiteral("LandAreaX")).field(QStringLiteral("Temp3")).areaText();
    b.input(QStringLiteral("Pyung")).field(QStringLiteral("Pyung")).area();
    b.input(QStringLiteral("LandPyX")).field(QStringLiteral("Temp2")).areaText();
    b.input(QStringLiteral("Deposit")).field(QStringLiteral("Deposit")).amount();
    b.input(QStringLiteral("Rent")).field(QStringLiteral("Rent")).amount();
    b.input(QStringLiteral("Premium")).field(QStringLiteral("Premium")).amount();
    b.input(QStringLiteral("BuySell")).field(QStringLiteral("Buysell")).amount();
    b.input(QStringLiteral("Earnest")).field(QStringLiteral("Earnest")).amount();
    b.input(QStringLiteral("MwPay1")).field(QStringLiteral("Mwpay1")).amount();
    b.input(QStringLiteral("MwPayDate1")).field(QStringLiteral("Mwpaydate1")).date();
    // Surplus is skipped by Tab because the balance rule below fills it.
    b.input(QStringLiteral("Surplus")).field(QStringLiteral("Surplus")).amount().noTabStop();
    b.input(QStringLiteral("SurpDate")).field(QStringLiteral("Surpdate")).date();
    // Enter in HireTerm scrolls to 400 on the joint form and 500 on the single one.
    b.input(QStringLiteral("HireTerm")).field(QStringLiteral("HireTerm")).whole().enterScrolls(joint ? 400 : 500);
    // The two lines of the fixtures list; the joint form takes the field's whole width.
    b.input(QStringLiteral("FixtureList1")).field(QStringLiteral("FixtureList1")).text(joint ? 80 : 70).korean();
    b.input(QStringLiteral("FixtureList2")).field(QStringLiteral("FixtureList2")).text(joint ? 80 : 70).korean();
    if (joint)
        b.enterScrolls(550);
    // Only joint differs from the closing defaults, so the second office's inputs appear just on
    // TStoreScr2.
    AddClosingInputs(b, {.joint = joint});

    // Unlike the other families' balances, this one keeps its mismatch message, so a negative
    // Surplus is complained about: 30,000,000 − 10,000,000 − 25,000,000 = −5,000,000.
    b.balance(QStringLiteral("Surplus"), QStringLiteral("BuySell"), {QStringLiteral("Earnest"), QStringLiteral("MwPay1")});
    // Converts between ㎡ and 평, using the numeric pair or the text pair according to how the
    // office keeps areas.
    b.areaPair(QStringLiteral("Area"), QStringLiteral("Pyung"), QStringLiteral("LandAreaX"), QStringLiteral("LandPyX"));

    // The document, from top to bottom.
    b.lines({QStringLiteral("매도인과 매수인은 상호 합의하에 부동산매매(권리양도)계약을 아래와 같이 체결한다.")});
    b.heading(QStringLiteral("1. 부동산의 표시"));
    // The number and text twins of each area stand side by side before their unit.
    b.box().row(QStringLiteral("물건소재지")).place(QStringLiteral("Address"))
        .row(QStringLiteral("상      호")).place(QStringLiteral("FirmName"))
        .wording(QStringLiteral("면     적")).place(QStringLiteral("Area")).place(QStringLiteral("LandAreaX"))
        .wording(QStringLiteral("㎡")).place(QStringLiteral("Pyung")).place(QStringLiteral("LandPyX")).wording(QStringLiteral("평"))
        .row(QStringLiteral("임대보증금")).gum().place(QStringLiteral("Deposit")).unitLabel(QStringLiteral("원정"))
        .wording(QStringLiteral("  임대료(월세)")).gum().place(QStringLiteral("Rent")).unitLabel(QStringLiteral("원정"))
        .row(QStringLiteral("시설및권리금")).gum().place(QStringLiteral("Premium")).unitLabel(QStringLiteral("원정"))
        .wording(QStringLiteral("  매도금 합계")).gum().place(QStringLiteral("BuySell")).unitLabel(QStringLiteral("원정"));

    b.heading(QStringLiteral("2. 계약내용 "));
    b.lines({QStringLiteral("제1조 매수인은 부동산매매(권리양도)금액을 아래와 같이 지불하기로 한다.")});
    b.box().row(QStringLiteral("계 약 금")).gum().place(QStringLiteral("Earnest"))
        .unitLabel(QStringLiteral("원정은 계약시에 지불하고 영수함."))
        .row(QStringLiteral("중 도 금")).gum().place(QStringLiteral("MwPay1")).unitLabel(QStringLiteral("원정은 "))
        .place(QStringLiteral("MwPayDate1")).wording(QStringLiteral("일에 지불하며"))
        .row(QStringLiteral("잔    금")).gum().place(QStringLiteral("Surplus")).unitLabel(QStringLiteral("원정은 "))
        .place(QStringLiteral("SurpDate")).wording(QStringLiteral("일에 지불한다."));
    b.lines({
        QStringLiteral("제2조 매도인은 매수인의 입주전까지의 제공과금 및 잡비에 대한 납세필증과 영수증등 제반 서류를"),
        QStringLiteral("매수인에게 제시하여야 하며, 수시 결정이 불가한 것은 매도인의 잔금에서 계산하여 공제키로 한다."),
        QStringLiteral("제3조 계약당일 보유하고 있는 일체가 권리금에 포함되며 만약, 계약 이후파손 또는 분실물이 발생할 시는"),
        QStringLiteral("매도인이 책임지고 원상복구 하기로 한다. "),
    });
    // Clause 4 has an input inside its sentence, so it is built as a row of wording, place and
    // wording instead of a plain line.
    b.row().wording(QStringLiteral("제4조 임대차기간은")).place(QStringLiteral("HireTerm"))
        .wording(QStringLiteral("개월간으로 하며 만일의 경우 보증금 또는 임대료에 변동이 있을 시는 매도인이 책임지며"));
    // The lines after clause 4 are added as one row each, so they continue under that row.
    for (const QString &line : {
             QStringLiteral("건물주와 임대차 갱신도 역시 책임진다."),
             QStringLiteral("제5조 매도인은 위 부동산을 명도 후라도 매도인의 고의 또는 과실로 인하여 매수인의 영업에 지장을 초래"),
             QStringLiteral("하게 했을시는 이에 대한 손해배상의 책임을 지기로 한다."),
             QStringLiteral("제6조 매도인이 본 계약을 위약시 계약금의 배액을 매수인에게 지불하고, 매수인이 본 계약서를 위약시 본"),
             QStringLiteral("계약을 무효로 하며, 매도인은 매수인에게 계약금을 반환치 않는다."),
             QStringLiteral("제7조 중개수수료는 본 계약의 체결과 동시에 당사자 쌍방이 각각 지불하며, 중개업자의 고의나 과실없이"),
             QStringLiteral("거래당사자 사정으로 본 계약이 해약되어도 중개수수료는 지급한다."),
         })
        b.row().wording(line);

    b.heading(QStringLiteral("비품목록"));
    // Each fixtures line takes a full row of its own.
    b.lines().row().place(QStringLiteral("FixtureList1")).row().place(QStringLiteral("FixtureList2"));

    // The default party names and the 특약사항 heading are kept, matching the heading passed to
    // specialTerms.
    AddClosingDocument(b, {.joint = joint});
    return b.build();
}

} // namespace

const QList<EditorDescription> &StoreKinds()
{
    // Index 0 is the single-office form and 1 the joint one; both are built once, on the first
    // call.
    static const QList<EditorDescription> all = {storeKind(false), storeKind(true)};
    return all;
}
