// Writes an editor description the way the form reads, for every contract family:
//
//     EditorBuilder(family, "TAptScr1").unit("aptcont1").caption("아 파 트 매 매 계 약 서")
//         .input("BuySell").field("Buysell").amount().paste("BuySell").save(15)
//         .balance("Surplus", "BuySell", {"Financing", "Earnest", "MwPay1", "MwPay2"})
//         .box().row("매매대금").gum().place("BuySell").unitLabel("원정")
//         ...
//         .build();
//
// input() starts an input (in tab order) and the calls after it describe that input: its stored
// field, its kind, its options, where the save writes it and the content-save key pasted into
// it, so each input is named once. The rule calls add a derived value; a call right after one
// tunes it (replacesTypedFigure, noMismatchMessage, suffix). The document calls write the form from
// top to bottom: a block (lines, heading, box, party), then its rows, then the pieces of each
// row, with place() standing an input in its blank.
#pragma once
#include "editors/editordescription.h"

#include <functional>

class ContractEditor;
class EditorRow;

class EditorBuilder
{
public:
    EditorBuilder(const ContractFamily &family, const QString &id);

    // The window.
    EditorBuilder &unit(const QString &unit);
    EditorBuilder &caption(const QString &caption);
    // The grey title panel's title, on one line or (joint brokerage) two.
    EditorBuilder &title(const QString &title);
    EditorBuilder &title(const QString &first, const QString &second);
    EditorBuilder &button(const QString &control, const QString &caption, const QString &hint = {}, bool red = false);
    // No content-save box and paste button in the header.
    EditorBuilder &noContentSave();
    // The special terms: template file, the most lines Enter lets them reach, their heading.
    EditorBuilder &specialTerms(const QString &templateFile, int lines, const QString &heading);
    EditorBuilder &firstInput(const QString &control);
    EditorBuilder &contractDate(const QString &control);
    // The printed contract and the receipt editor the kind hands its row to.
    EditorBuilder &prints(const QString &document);
    EditorBuilder &receipt(const QString &form);
    // An identity field this kind writes into a new row in place of its family's.
    EditorBuilder &writesOnInsert(const QString &field, const QVariant &value);
    EditorBuilder &afterWrite(std::function<void(EditorRow &row, const ContractEditor &editor)> hook);
    EditorBuilder &confirmationForm(std::function<QString(const FieldReader &row, bool nconf)> route);
    // The receipt editor opens at once, without the unsaved-changes question.
    EditorBuilder &receiptWithoutQuestion();
    // A sound played just before the unsaved-changes question.
    EditorBuilder &soundBeforeQuestion(const QString &file);
    // GotoTop scrolls to the top and leaves the focus where it is.
    EditorBuilder &gotoTopKeepsFocus();

    // An input, then what it is.
    EditorBuilder &input(const QString &control);
    EditorBuilder &field(const QString &field);
    EditorBuilder &text(int maxChars = 0);
    EditorBuilder &areaText();
    EditorBuilder &whole();
    EditorBuilder &amount();
    EditorBuilder &area();
    // A number kept in a text field as it is shown, with `decimals` decimals; its shown text fits
    // the field.
    EditorBuilder &numberText(int decimals);
    // An amount kept in a text field as it is shown ("3,000"): it takes what every amount takes
    // and is stored whole, past the field's width if need be.
    EditorBuilder &amountText();
    EditorBuilder &residentNumber();
    EditorBuilder &date();
    EditorBuilder &specialTermsMemo();
    EditorBuilder &shortMemo(int lines, const QString &message);
    EditorBuilder &amountInWords();
    EditorBuilder &office(const QString &infoField);
    EditorBuilder &panelMemo();
    // ... and its options.
    EditorBuilder &korean();
    EditorBuilder &noTabStop();
    EditorBuilder &calendar();
    EditorBuilder &hint(const QString &hint);
    EditorBuilder &defaultIfBlank(const QString &text);
    EditorBuilder &takesDateOf(const QString &control);
    EditorBuilder &paste(const QString &key);
    EditorBuilder &save(int position);
    EditorBuilder &enterScrolls(int y);
    EditorBuilder &jumpWhenFull(const QString &control);

    // Derived values.
    EditorBuilder &balance(const QString &target, const QString &base, const QStringList &subtracted);
    // Leaving the computed amount puts back what its parts give.
    EditorBuilder &replacesTypedFigure();
    // How a refused save names the computed amount ("잔금" unless said).
    EditorBuilder &called(const QString &name);
    EditorBuilder &noMismatchMessage();
    EditorBuilder &wordsOf(const QString &amount, const QString &words);
    EditorBuilder &suffix(const QString &suffix);
    EditorBuilder &areaPair(const QString &area, const QString &py, const QString &areaText, const QString &pyText);

    // The document: blocks from top to bottom, rows, pieces.
    EditorBuilder &lines(const QStringList &wording);
    EditorBuilder &lines();
    EditorBuilder &heading(const QString &title);
    EditorBuilder &box();
    EditorBuilder &party(const QString &title, const QString &mark = {});
    EditorBuilder &row(const QString &label = {});
    EditorBuilder &wording(const QString &text);
    EditorBuilder &red(const QString &text);
    EditorBuilder &place(const QString &control);
    EditorBuilder &unitLabel(const QString &text);
    EditorBuilder &gum();
    // "一金 [amount] 원정 ( [words] )": an amount with its words beside it.
    EditorBuilder &amountWithWords(const QString &amount, const QString &words);

    // The description, with its views of the inputs made.
    EditorDescription build() const;

private:
    InputDef &current();
    EditorBuilder &kind(InputKind kind);
    EditorBuilder &block(DocBlock::Type type, const QString &title = {}, const QString &mark = {});
    EditorBuilder &piece(Piece::Type type, const QString &text);

    EditorDescription m_d;
    enum class Last { None, Balance, Words } m_last = Last::None;
};
