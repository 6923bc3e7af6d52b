/*
 * Builds, through an EditorBuilder, the parts most contract kinds share: the header buttons, the
 * closing inputs (special terms, contract date, both parties, the office, an optional second
 * office, the panel memo) and the closing document that places them. The two must agree, because
 * the description's problems check reports any input placed nowhere or twice. So a kind passing
 * joint to one must pass the same joint to the other.
 */
#include "editors/kindparts.h"

#include "editors/editorbuilder.h"

#include <tuple>

void AddHeaderButtons(EditorBuilder &b, bool spaced, const QString &confirmButton)
{
    // The six buttons keep this order, and spaced changes only three captions. The confirmation
    // button takes whatever name the kind passes; the description recognises it as the one button
    // outside the five fixed names.
    b.button(QStringLiteral("SaveBtn"), spaced ? QStringLiteral("저 장") : QStringLiteral("저장"))
        .button(QStringLiteral("PrintBtn"), spaced ? QStringLiteral("출 력") : QStringLiteral("출력"))
        .button(QStringLiteral("UrgentMemo"), QStringLiteral("메모장"), QStringLiteral("긴급/기타 메모를 적으세요..."), true)
        .button(QStringLiteral("ReceiptBtn"), QStringLiteral("영수증"))
        .button(confirmButton, QStringLiteral("확인설명서"))
        .button(QStringLiteral("ExitBtn"), spaced ? QStringLiteral("종 료") : QStringLiteral("종료"));
}

namespace {
// The save position and the paste key of an input, where the kind gives them.
void positioned(EditorBuilder &b, int save, const char *pasteKey, bool pasted)
{
    // A position of zero or less leaves the input without one, so the save writes it after the
    // positioned inputs, in tab order.
    if (save > 0)
        b.save(save);
    if (pasted)
        b.paste(QString::fromLatin1(pasteKey));
}
}

void AddClosingInputs(EditorBuilder &b, const ClosingInputs &c)
{
    b.input(QStringLiteral("spccont")).field(QStringLiteral("Spccont")).specialTermsMemo();
    // The memo is never pasted; it only takes a save position when termsSave is positive.
    positioned(b, c.termsSave, "", false);
    b.input(QStringLiteral("ContDate")).field(QStringLiteral("Contdate")).date().noTabStop().calendar();
    // Each party: address, resident number, telephone, name in tab order; saved address, number,
    // name, telephone.
    const auto at = [&c](int offset) { return c.partiesSave > 0 ? c.partiesSave + offset : 0; };
    b.input(QStringLiteral("saleaddr")).field(QStringLiteral("Saleaddr")).text(70).korean();
    positioned(b, at(0), "SaleAddr", c.pasted);
    // Once the resident number is typed full, the focus moves on to the telephone.
    b.input(QStringLiteral("Saleid")).field(QStringLiteral("Saleid")).residentNumber().jumpWhenFull(QStringLiteral("saletel"));
    positioned(b, at(1), "SaleId", c.pasted);
    b.input(QStringLiteral("saletel")).field(QStringLiteral("Saletel")).text(17);
    positioned(b, at(3), "SaleTel", c.pasted);
    b.input(QStringLiteral("salename")).field(QStringLiteral("Salename")).text(18).korean();
    positioned(b, at(2), "SaleName", c.pasted);
    b.input(QStringLiteral("purchaddr")).field(QStringLiteral("Purchaddr")).text(70).korean();
    positioned(b, at(4), "PurchAddr", c.pasted);
    b.input(QStringLiteral("purchid")).field(QStringLiteral("Purchid")).residentNumber().jumpWhenFull(QStringLiteral("purchtel"));
    positioned(b, at(5), "PurchId", c.pasted);
    b.input(QStringLiteral("purchtel")).field(QStringLiteral("Purchtel")).text(17);
    positioned(b, at(7), "PurchTel", c.pasted);
    b.input(QStringLiteral("purchname")).field(QStringLiteral("Purchname")).text(18).korean();
    positioned(b, at(6), "PurchName", c.pasted);

    // Read-only particulars filled from the office info row; they get no save position or paste
    // key.
    b.input(QStringLiteral("BrokerAddr")).office(QStringLiteral("Brokeraddr"));
    b.input(QStringLiteral("PermNum")).office(QStringLiteral("Permnum"));
    b.input(QStringLiteral("DBEdit2")).office(QStringLiteral("Brokertel"));
    b.input(QStringLiteral("DBEdit1")).office(QStringLiteral("Brokerfirm"));
    b.input(QStringLiteral("DBEdit3")).office(QStringLiteral("Brokername"));
    if (c.joint) {
        const auto office = [&c](int offset) { return c.secondOfficeSave > 0 ? c.secondOfficeSave + offset : 0; };
        b.input(QStringLiteral("brokeraddr2")).field(QStringLiteral("Brokeraddr2")).text(70).korean();
        positioned(b, office(0), "BrokerAddr2", c.pasted);
        // The field's own width: a registration number of today ("서울-강남-2026-00123") fits.
        b.input(QStringLiteral("permnum2")).field(QStringLiteral("Permnum2")).text();
        positioned(b, office(1), "PermNum2", c.pasted);
        b.input(QStringLiteral("brokerfirm2")).field(QStringLiteral("Brokerfirm2")).text(c.secondFirmMax).korean();
        positioned(b, office(2), "BrokerFirm2", c.pasted);
        b.input(QStringLiteral("brokertel2")).field(QStringLiteral("Brokertel2")).text(17);
        positioned(b, office(3), "BrokerTel2", c.pasted);
        b.input(QStringLiteral("brokername2")).field(QStringLiteral("Brokername2")).text(c.secondNameMax).korean();
        positioned(b, office(4), "BrokerName2", c.pasted);
    }
    // Kept in Memo2; the closing document below never places it.
    b.input(QStringLiteral("Memo")).field(QStringLiteral("Memo2")).panelMemo();
}

void AddClosingDocument(EditorBuilder &b, const ClosingDocument &d)
{
    b.heading(d.termsHeading).red(QStringLiteral("[TAB:다음항목]"));
    b.lines().row().place(QStringLiteral("spccont"));
    b.lines().row()
        .wording(QStringLiteral("본 계약을 증명하기 위하여 계약당사자가 이의없음을 확인하고 각자 서명, 날인한다. "))
        .place(QStringLiteral("ContDate"));

    // The prefix builds the address, telephone and name controls ("saleaddr", "saletel",
    // "salename"). The resident number is passed separately because its capitalisation differs
    // between the two parties.
    for (const auto &[title, prefix, idControl] : {std::tuple{d.party1, QStringLiteral("sale"), QStringLiteral("Saleid")},
                                                   std::tuple{d.party2, QStringLiteral("purch"), QStringLiteral("purchid")}})
        b.party(title)
            .row(QStringLiteral("주        소")).place(prefix + QStringLiteral("addr"))
            .row(QStringLiteral("주민등록번호")).place(idControl)
            .wording(QStringLiteral("전   화")).place(prefix + QStringLiteral("tel"))
            .wording(QStringLiteral("성   명")).place(prefix + QStringLiteral("name")).red(QStringLiteral("印"));
    const auto officeBox = [&](const QString &mark, const QString &addr, const QString &perm, const QString &tel,
                               const QString &firm, const QString &representative) {
        b.party(QStringLiteral("중개업자"), mark)
            .row(QStringLiteral("사무소소재지")).place(addr)
            .row(QStringLiteral("등 록  번 호")).place(perm).wording(QStringLiteral("전        화")).place(tel)
            .row(QStringLiteral("사 무 소 명 칭")).place(firm).wording(d.nameLabel).place(representative).red(QStringLiteral("印"));
    };
    // The mark is shown only when a second office box follows.
    officeBox(d.joint ? QStringLiteral("(I)") : QString(), QStringLiteral("BrokerAddr"), QStringLiteral("PermNum"),
              QStringLiteral("DBEdit2"), QStringLiteral("DBEdit1"), QStringLiteral("DBEdit3"));
    if (d.joint)
        officeBox(QStringLiteral("(II)"), QStringLiteral("brokeraddr2"), QStringLiteral("permnum2"),
                  QStringLiteral("brokertel2"), QStringLiteral("brokerfirm2"), QStringLiteral("brokername2"));
}
