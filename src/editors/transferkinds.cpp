// The apartment pre-sale right sale (분양권) editors of transfer.DB: one office (TTransferScr,
// always "S") or two (TTransferScr2, the chosen brokerage). The form follows the printed
// contract: the property with its size class, option rate and exclusive area kept as text; the
// pre-sale price with what is paid and still to pay; the price of the right with the loan taken
// over (kept as its text in Temp1), the down and interim payments and the balance.
#include "data/contractfamily.h"
#include "editors/editorbuilder.h"
#include "editors/familykinds.h"
#include "editors/kindparts.h"

#include <tuple>

namespace {

EditorDescription transferKind(bool joint)
{
    const QString id = joint ? QStringLiteral("TTransferScr2") : QStringLiteral("TTransferScr");
    EditorBuilder b(TransferFamily(), id);
    b.unit(joint ? QStringLiteral("transfer2") : QStringLiteral("transfer"))
        .caption(joint ? QStringLiteral("아파트 분양권 매매(양도)계약서[공동] ") : QStringLiteral("아파트 분양권 매매(양도)계약서 "));
    if (joint)
        b.title(QStringLiteral("아파트분양권매매계약서"), QStringLiteral("     [공동]"));
    else
        b.title(QStringLiteral("아파트분양권매매계약서")).writesOnInsert(QStringLiteral("Single"), QStringLiteral("S"));
    AddHeaderButtons(b, true, QStringLiteral("ConfirmBtn"));
    b.noContentSave()
        .specialTerms(joint ? QStringLiteral("trans2.txt") : QStringLiteral("trans1.txt"), joint ? 9 : 12,
                      QStringLiteral("특약(기타)사항 "))
        .firstInput(QStringLiteral("address"))
        .contractDate(QStringLiteral("ContDate"));
    if (joint)
        b.gotoTopKeepsFocus();

    // The inputs in tab order.
    b.input(QStringLiteral("address")).field(QStringLiteral("Address")).text(67).korean();
    b.input(QStringLiteral("dongnum")).field(QStringLiteral("Dongnum")).text(6);
    b.input(QStringLiteral("honum")).field(QStringLiteral("Honum")).text(4);
    b.input(QStringLiteral("Pyung")).field(QStringLiteral("Pyung")).numberText(2);
    b.input(QStringLiteral("Option")).field(QStringLiteral("Option")).numberText(2);
    b.input(QStringLiteral("Area")).field(QStringLiteral("Area")).numberText(2);
    b.input(QStringLiteral("land")).field(QStringLiteral("Land")).text(15).korean();
    b.input(QStringLiteral("BuySell")).field(QStringLiteral("Buysell")).amount();
    b.input(QStringLiteral("won1")).amountInWords();
    b.input(QStringLiteral("Pay")).field(QStringLiteral("Pay")).amount();
    b.input(QStringLiteral("won2")).amountInWords();
    b.input(QStringLiteral("NonPay")).field(QStringLiteral("Nonpay")).amount();
    b.input(QStringLiteral("won3")).amountInWords();
    b.input(QStringLiteral("Total")).field(QStringLiteral("Total")).amount();
    b.input(QStringLiteral("won4")).amountInWords();
    b.input(QStringLiteral("Financing")).field(QStringLiteral("Temp1")).amountText();
    b.input(QStringLiteral("Earnest")).field(QStringLiteral("Earnest")).amount();
    b.input(QStringLiteral("MwPay1")).field(QStringLiteral("Mwpay1")).amount();
    b.input(QStringLiteral("MwPayDate1")).field(QStringLiteral("Mwpay1date")).date();
    b.input(QStringLiteral("Surplus")).field(QStringLiteral("Surplus")).amount().noTabStop();
    b.input(QStringLiteral("SurpDate")).field(QStringLiteral("Surpdate")).date().enterScrolls(500);
    AddClosingInputs(b, {.joint = joint});

    // Derived values: what is still to pay of the pre-sale price (a figure typed over it is put
    // back when it is left), and the balance of the sale; neither says anything on leaving when
    // it falls below zero (a save whose figures do not add up is refused all the same). Each
    // words box follows its amount.
    b.balance(QStringLiteral("NonPay"), QStringLiteral("BuySell"), {QStringLiteral("Pay")})
        .replacesTypedFigure()
        .called(QStringLiteral("앞으로 납부할 금액"))
        .noMismatchMessage();
    b.balance(QStringLiteral("Surplus"), QStringLiteral("Total"),
              {QStringLiteral("Financing"), QStringLiteral("Earnest"), QStringLiteral("MwPay1")})
        .noMismatchMessage();
    b.wordsOf(QStringLiteral("BuySell"), QStringLiteral("won1"));
    b.wordsOf(QStringLiteral("Pay"), QStringLiteral("won2"));
    b.wordsOf(QStringLiteral("NonPay"), QStringLiteral("won3"));
    b.wordsOf(QStringLiteral("Total"), QStringLiteral("won4"));

    // The document, from top to bottom.
    b.heading(QStringLiteral("1. 매매물건의표시"));
    b.box().row(QStringLiteral("소 재 지")).place(QStringLiteral("address"))
        .place(QStringLiteral("dongnum")).wording(QStringLiteral("동")).place(QStringLiteral("honum")).wording(QStringLiteral("호"))
        .row(QStringLiteral("평    형")).place(QStringLiteral("Pyung"))
        .wording(QStringLiteral("옵 션")).place(QStringLiteral("Option")).wording(QStringLiteral("％"))
        .wording(QStringLiteral("전용면적")).place(QStringLiteral("Area")).wording(QStringLiteral("㎡"))
        .wording(QStringLiteral("(대지권:")).place(QStringLiteral("land")).wording(QStringLiteral(")"));

    b.heading(QStringLiteral("2.분양금액과 중도금 납부내역"));
    b.box();
    for (const auto &[label, amount, words] :
         {std::tuple{"분   양      금   액", "BuySell", "won1"}, std::tuple{"현재까지 납부한 금액", "Pay", "won2"},
          std::tuple{"앞으로  납부할  금액", "NonPay", "won3"}})
        b.row(QString::fromUtf8(label)).amountWithWords(QString::fromLatin1(amount), QString::fromLatin1(words));

    b.heading(QStringLiteral("3. 위 아파트분양권 매매(양도)계약을 다음과 같이 계약을 이행하는 조건으로 계약을 체결한다"));
    b.lines({
        QStringLiteral("1) 잔금 지불과 동시에 매매물건(분양계약서 당첨권 등)을 넘겨 주어야 하며, 인감증명 등 서류제출이 필요"),
        QStringLiteral("시에는 즉시, 제출해 주어야 한다."),
        QStringLiteral("2) 본 계약을 매도자가 위반한 경우, 계약금액의 배액을 배상해 주어야 하며 매수자가 본 계약을 위반한 "),
        QStringLiteral("경우, 계약금 전액이 매도자의 것으로 된다. 본 계약서에 기재되지 않은 사항은 관련법과 일반관례에"),
        QStringLiteral("따른다. 또한 지정기일중 중도금을 납부하지 않음으로서 발생한 이자등은 잔금일을 기준으로 계산한다."),
        QStringLiteral("3) 중개수수료는 계약체결과 동시에 쌍방이 각각 지불하여야 하며, 이의 계약은 쌍방합의에 의하여 계약을"),
        QStringLiteral("체결하는 것으로 매도자에게 지불할 금액은 다음과 같으며 후일에 확실하게 하기 위하여 기명 날인한다."),
    });

    b.heading(QStringLiteral("4. 주택분양권 매매(양도)금액 지불"));
    b.box().row(QStringLiteral("매매대금")).amountWithWords(QStringLiteral("Total"), QStringLiteral("won4"))
        .row(QStringLiteral("융 자 금")).gum().place(QStringLiteral("Financing")).unitLabel(QStringLiteral("원정은 현상태에서 승계함."))
        .row(QStringLiteral("계 약 금")).gum().place(QStringLiteral("Earnest")).unitLabel(QStringLiteral("원정은 계약시에 지불하고"))
        .row(QStringLiteral("중 도 금")).gum().place(QStringLiteral("MwPay1")).unitLabel(QStringLiteral("원정은"))
        .place(QStringLiteral("MwPayDate1")).wording(QStringLiteral("일에 지불하고"))
        .row(QStringLiteral("잔    금")).gum().place(QStringLiteral("Surplus")).unitLabel(QStringLiteral("원정은"))
        .place(QStringLiteral("SurpDate")).wording(QStringLiteral("일에 지불한다."));

    AddClosingDocument(b, {.termsHeading = QStringLiteral("특약(기타)사항 "), .joint = joint});
    return b.build();
}

} // namespace

const QList<EditorDescription> &TransferKinds()
{
    static const QList<EditorDescription> all = {transferKind(false), transferKind(true)};
    return all;
}
