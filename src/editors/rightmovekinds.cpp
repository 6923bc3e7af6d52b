// The real-estate right transfer editor of rightmv.DB (TRightMoveScr): the transfer of a lease
// right on business premises, with the price of the right and its payments, and the lease with
// the owner. It keeps no special-terms template; its receipt opens at once on the stored row,
// and the unsaved-changes question comes with the "moment" sound.
#include "data/contractfamily.h"
#include "editors/editorbuilder.h"
#include "editors/familykinds.h"
#include "editors/kindparts.h"

namespace {

EditorDescription rightMoveKind()
{
    // The family and the editor id go to the builder first; every later call adds to this one
    // description.
    EditorBuilder b(RightMoveFamily(), QStringLiteral("TRightMoveScr"));
    b.unit(QStringLiteral("rightmvcont")).caption(QStringLiteral("부 동 산 권 리 양 도 계 약 서 "))
        .title(QStringLiteral("부동산권리양도계약서"));
    // Spaced captions and a confirmation button named ConfirmBtn, the same call the store editors
    // make.
    AddHeaderButtons(b, true, QStringLiteral("ConfirmBtn"));
    // Unlike the store forms, an empty template name is passed, so no special-terms template file
    // is named.
    b.noContentSave()
        .specialTerms(QString(), 11, QStringLiteral("특약사항"))
        .firstInput(QStringLiteral("address"))
        .contractDate(QStringLiteral("ContDate"))
        .receiptWithoutQuestion()
        .soundBeforeQuestion(QStringLiteral("moment.wav"));

    // The inputs in tab order.
    b.input(QStringLiteral("address")).field(QStringLiteral("Address")).text(55).korean();
    b.input(QStringLiteral("kind")).field(QStringLiteral("Kind")).text(16).korean();
    b.input(QStringLiteral("firmname")).field(QStringLiteral("Firmname")).text(28).korean();
    b.input(QStringLiteral("applynum")).field(QStringLiteral("Applynum")).text(17);
    b.input(QStringLiteral("BuySell")).field(QStringLiteral("Buysell")).amount();
    // won1 has no field: it only shows BuySell in words, filled by the wordsOf rule below.
    b.input(QStringLiteral("won1")).amountInWords();
    b.input(QStringLiteral("Earnest")).field(QStringLiteral("Earnest")).amount();
    b.input(QStringLiteral("Mwpay1")).field(QStringLiteral("Mwpay1")).amount();
    b.input(QStringLiteral("MwPayDate1")).field(QStringLiteral("Mwpaydate1")).date();
    // Surplus is skipped by Tab because the balance rule below fills it.
    b.input(QStringLiteral("Surplus")).field(QStringLiteral("Surplus")).amount().noTabStop();
    b.input(QStringLiteral("SurpDate")).field(QStringLiteral("Surpdate")).date();
    b.input(QStringLiteral("Deposit")).field(QStringLiteral("Deposit")).amount();
    b.input(QStringLiteral("won2")).amountInWords();
    b.input(QStringLiteral("Rent")).field(QStringLiteral("Rent")).amount();
    b.input(QStringLiteral("won3")).amountInWords();
    b.input(QStringLiteral("ownername")).field(QStringLiteral("Ownername")).text(18).korean();
    b.input(QStringLiteral("ownertel")).field(QStringLiteral("Ownertel")).text(17);
    b.input(QStringLiteral("RentDate")).field(QStringLiteral("Rentdate")).date();
    b.input(QStringLiteral("RentDate2")).field(QStringLiteral("Rentdate2")).date();
    // Enter in HireTerm scrolls the document (500) before the closing inputs take over the tab
    // order.
    b.input(QStringLiteral("HireTerm")).field(QStringLiteral("HireTerm")).whole().enterScrolls(500);
    // All closing defaults: not joint, positions in tab order, parties not pasted, second-office
    // limits 28 and 18.
    AddClosingInputs(b, {});

    // Derived values: the balance follows the price and the down and interim payments, and says
    // nothing on leaving them (a save whose figures do not add up is refused all the same).
    b.balance(QStringLiteral("Surplus"), QStringLiteral("BuySell"), {QStringLiteral("Earnest"), QStringLiteral("Mwpay1")})
        .noMismatchMessage();
    b.wordsOf(QStringLiteral("BuySell"), QStringLiteral("won1"));
    b.wordsOf(QStringLiteral("Deposit"), QStringLiteral("won2"));
    b.wordsOf(QStringLiteral("Rent"), QStringLiteral("won3"));

    // The document, from top to bottom.
    b.lines({QStringLiteral("양도인과 양수인은 상호 합의하에 부동산권리양도계약을 아래와 같이 체결한다.")});
    b.heading(QStringLiteral("1. 부동산의 표시"));
    // One box of two rows, each with a labeled input and a second worded label and input beside
    // it.
    b.box().row(QStringLiteral("소재지")).place(QStringLiteral("address"))
        .wording(QStringLiteral("영업종류")).place(QStringLiteral("kind"))
        .row(QStringLiteral("상  호")).place(QStringLiteral("firmname"))
        .wording(QStringLiteral("등록번호")).place(QStringLiteral("applynum"));

    b.heading(QStringLiteral("2. 권리양도 금액(시설비 포함) "));
    b.lines().row().amountWithWords(QStringLiteral("BuySell"), QStringLiteral("won1"));

    b.heading(QStringLiteral("3. 권리양도 계약내용"));
    b.lines({QStringLiteral("제1조 양수인은 부동산의 권리양도금액을 아래와 같이 지불하기로 한다.")});
    // Earnest, Mwpay1 and Surplus here are the inputs the balance rule ties together, each with
    // its payment date after it in the same row.
    b.box().row(QStringLiteral("계 약 금")).gum().place(QStringLiteral("Earnest"))
        .unitLabel(QStringLiteral("원정은 계약시 지불하고 영수함."))
        .row(QStringLiteral("중 도 금")).gum().place(QStringLiteral("Mwpay1")).unitLabel(QStringLiteral("원정은"))
        .place(QStringLiteral("MwPayDate1")).wording(QStringLiteral("에 지불하며"))
        .row(QStringLiteral("잔    금")).gum().place(QStringLiteral("Surplus")).unitLabel(QStringLiteral("원정은"))
        .place(QStringLiteral("SurpDate")).wording(QStringLiteral("에 지불한다."));
    b.lines({
        QStringLiteral("제2조 양도인은 임차권 행사를 방해하게 하는 제반사항을 제거하고, 전액을 수령함과 동시에 양수인이"),
        QStringLiteral("즉시 영업을 할 수 있도록 모든 시설을 포함 인계하여 주어야 한다."),
        QStringLiteral("제3조 상기 부동산의 인도일을 기준으로 하여 당해 부동산에 관하여 발생한 수익과 비용은 인도일 전일까지"),
        QStringLiteral("의 것은 양도인에게 귀속하며, 그 이후의 것은 양수인에게 귀속한다."),
    });

    b.heading(QStringLiteral("제4조 부동산 소유자와의 임대차 계약내용"));
    // amountWithWords pairs each amount with its words box, the same pairs wordsOf links above.
    b.box().row(QStringLiteral("임대보증금")).amountWithWords(QStringLiteral("Deposit"), QStringLiteral("won2"))
        .row(QStringLiteral("월 세")).amountWithWords(QStringLiteral("Rent"), QStringLiteral("won3"))
        .row(QStringLiteral("소유자성명")).place(QStringLiteral("ownername"))
        .wording(QStringLiteral("전 화")).place(QStringLiteral("ownertel"))
        .row(QStringLiteral("임대차기간")).place(QStringLiteral("RentDate")).wording(QStringLiteral("부터"))
        .place(QStringLiteral("RentDate2")).wording(QStringLiteral("까지")).place(QStringLiteral("HireTerm"))
        .wording(QStringLiteral("개월로 한다."));
    b.lines({
        QStringLiteral("제5조 중도금(중도금이 없을때에는 잔금)지불하기 전까지 해약할 수 있으며, 양도인이 해약할 경우에는"),
        QStringLiteral("계약금의 배액을 양수인에게 배상하며, 양수인이 해약할 경우에는 계약금은 양도인에게 귀속된다."),
        QStringLiteral("제6조 중개수수료는 본 계약의 체결과 동시에 양도인과 양수인 쌍방이 각각 지불하여야 한다."),
    });

    // Designated initializers rename only the parties, keeping the default terms heading, name
    // label and single office.
    AddClosingDocument(b, {.party1 = QStringLiteral("양도인"), .party2 = QStringLiteral("양수인")});
    return b.build();
}

} // namespace

const QList<EditorDescription> &RightMoveKinds()
{
    // Built once, on the first call; this family holds this one editor.
    static const QList<EditorDescription> all = {rightMoveKind()};
    return all;
}
