// What a contract editor is made of, as data: its inputs (control, stored field, kind, typing
// limit, label), the document it shows (fixed wording with inputs standing in the blanks), its
// derived-value rules, its special-terms memo and template, its buttons, its print form and its
// keyboard route. One engine (ContractEditor and ContractEditorForm) runs every description.
#pragma once
#include "common/formregistry.h"
#include "data/contractfamily.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// How an input is edited, loaded and saved.
enum class InputKind {
    Text,      // plain single-line text; the person's changes count as modifications
    AreaText,  // free text of an area, shown instead of the Area input when areas are text
    Whole,     // a text read as a whole number when saved (a term in months)
    Amount,    // an amount, whole units, shown with thousands separators
    Area,      // an area or pyeong figure, two decimals
    NumberText, // a number kept in a text field as it is shown ("25.7", "3,000"), read back
                // without its separators; a stored text that is no number shows 0 and is
                // written back as it was unless the input is changed
    Id,        // a resident number typed through the mask "999999-9999999", blanks kept
    Date,      // a date "YYYY/MM/DD", bound: it lives in the row itself
    Memo,      // the special-terms memo, one stored text of lines
    ShortMemo, // a short memo of a few lines (a description), with its own Enter and arrow rule
    Words,     // read-only amount in words beside an amount (not stored)
    Office,    // read-only particulars of the office from the info row (not stored)
    PanelMemo  // the memo panel's memo, bound to the row
};

struct InputDef
{
    QString control;        // control name: "BuySell"
    QString field;          // stored field ("Buysell"); the info field for Office inputs
    InputKind kind = InputKind::Text;
    int maxChars = 0;       // the form's own limit in characters (0: the field width only)
    bool korean = false;    // switches the input method to Hangul on entry
    bool tabStop = true;    // false: skipped by Enter / Up / Down and Tab (still clickable)
    bool saved = true;      // written by the save (false for inputs left to other forms)
    bool calendar = false;  // a date with a calendar to pick it from (opens at today when empty)
    QString hint;
    // Put into the blank input of a new row when it is entered.
    QString defaultIfBlank;
    // A date entered blank takes the date of this date input (the delivery date takes the
    // balance date).
    QString takesDateOf;
    // The key of the content-save record pasted into it ("내용붙이기"); read as a number for an
    // area, as a whole number for a term, as text otherwise. Empty: not pasted.
    QString pasteKey;
    // Where the save writes it among the saved inputs (smaller first); inputs without one follow
    // in tab order.
    int savePosition = NoSavePosition;
    // Enter in it also scrolls the document to this height (-1: no scrolling).
    int enterScroll = -1;
    // The input the focus jumps to once it is typed full (the resident numbers).
    QString jumpWhenFull;
    // A short memo: the most lines Enter lets it reach, and what Enter before the last line of a
    // full memo shows.
    int lines = 0;
    QString linesMessage;
    // A number kept as text: its decimals, and whether its shown text must fit the field (an
    // amount takes what every amount takes and is stored whole, however long its text).
    int decimals = 0;
    bool textFitsField = true;

    static constexpr int NoSavePosition = 1 << 20;
};

// A piece of one line of the document: fixed wording, an input, or a marker.
struct Piece
{
    enum Type {
        Text,       // fixed wording
        Red,        // red wording (the seal mark, hints)
        Input,      // the input of that control
        UnitLabel,  // wording after an amount; gets the amount-unit prefix "(만)" / "(천)"
        Gum,        // the "一金" label before an amount (always in 바탕체)
        Stretch     // pushes what follows to the right edge
    };
    Type type = Text;
    QString text;  // wording, or the control name of an Input

    static Piece text_(const QString &t) { return {Text, t}; }
};

// One row of the document: an optional label cell, then its pieces from left to right.
struct DocRow
{
    QString label;
    QList<Piece> pieces;
};

// One block of the document, from top to bottom.
struct DocBlock
{
    enum Type {
        Line,     // rows of running wording, no frame
        Heading,  // a heading line in bold
        Box,      // a ruled box of labelled rows
        Party     // a ruled box with a title written downwards in its first column
    };
    Type type = Line;
    QString title;  // Heading text; the downward title of a Party box ("매도인")
    QString mark;   // a small mark under the downward title ("(I)")
    QList<DocRow> rows;
    // Inputs shown only when the area mode is numeric / text.
};

// Surplus = base - the others. The computed amount follows each of them as it changes; leaving
// one of them says when it falls below zero; and a save is refused while the computed amount is
// not what they give, or is below zero: the stored, printed and receipted figures add up.
struct BalanceRule
{
    QString target;          // "Surplus"
    QString base;            // "BuySell"
    QStringList subtracted;  // "Financing", "Earnest", ...
    // How a refused save names the computed amount.
    QString name = QStringLiteral("잔금");
    // Leaving the computed amount itself puts back what the others give (a figure typed over it
    // is replaced); otherwise a figure typed over it stays until one of the others changes.
    bool replacesTypedFigure = false;
    bool mismatchMessage = true;  // "금액이 맞지않읍니다.(잔금계산 오류)" on leaving, below zero

    bool feedsOn(const QString &control) const { return control == base || subtracted.contains(control); }
    bool recomputesOn(const QString &control) const
    {
        return feedsOn(control) || (replacesTypedFigure && control == target);
    }
};

// The amount in words shown beside an amount, followed by its suffix. It follows every change
// of the amount, typed or computed, so it never reads another figure than the one beside it.
struct WordsRule
{
    QString amount;  // "BuySell"
    QString words;   // "Won"
    QString suffix = QStringLiteral("원정");
};

// A pair of area inputs converted into each other (numeric pair and its text pair).
struct AreaPair
{
    QString area, py;          // numeric inputs: square metres, pyeong
    QString areaText, pyText;  // their free-text companions (text mode)
};

struct ButtonDef
{
    QString control;  // "SaveBtn"
    QString caption;  // "저장" / "저 장"
    QString hint;
    bool red = false;
};

// The document forms a description hands its row to (by name; the document sink opens them).
struct DocumentNames
{
    QString print;    // "TAptPrtScr1"
    QString receipt;  // "TReceiptScr"
};

struct EditorDescription
{
    QString id;           // class name, "TAptScr1"
    QString unit;         // "aptcont1"
    QString caption;      // window caption
    QStringList title;    // title of the header band's grey panel, one line or two (joint)
    QString table;        // stored table, "contract"
    QString contName;     // family code written into ContName, "1"
    const ContractFamily *family = nullptr;  // the family whose identity fields a new row gets
    QList<InputDef> inputs;  // in tab order
    QList<DocBlock> document;
    QList<ButtonDef> buttons;
    QList<BalanceRule> balances;
    QList<WordsRule> words;
    QList<AreaPair> areaPairs;
    QString memoControl = QStringLiteral("spccont");
    QString templateFile;     // "aptmemo1.txt", in the base folder
    int memoLines = 10;
    QString memoHeading;      // "특약사항"
    QString firstControl;     // gets the focus on show and after GotoTop / paste
    QString contDateControl;  // where Enter on the memo's last line goes
    // Views of the inputs, made when the description is built (EditorBuilder): the fields the
    // save writes, in its order, and the scrolling after Enter by input.
    QStringList saveOrder;
    QHash<QString, int> enterScroll;
    // The header's content-save box and paste button ("내용저장", "내용붙이기").
    bool contentSave = true;
    // Identity fields of a new row this kind writes otherwise than its family (a single
    // brokerage editor writing "S" into Single whatever was chosen).
    QList<IdentityField> identity;
    DocumentNames documents;
    // Which confirmation form the "확인설명서" button opens for the row (the family's routing),
    // with the office's checklist switch.
    std::function<QString(const FieldReader &row, bool nconf)> confirmationForm;
    // The receipt editor opens only after the unsaved-changes question; false: at once, on the
    // stored row, with the changes left pending in the editor.
    bool receiptAsksToSave = true;
    // A sound file played just before the unsaved-changes question ("moment.wav").
    QString questionSound;
    // GotoTop gives the first input the focus as well as scrolling to the top.
    bool gotoTopMovesFocus = true;
    // Kind hooks: run after the save has written the inputs (Expiration of leases).
    std::function<void(class EditorRow &row, const class ContractEditor &editor)> afterWrite;

    const InputDef *input(const QString &control) const;
    const InputDef *inputForField(const QString &field) const;
    int indexOf(const QString &control) const;
    bool has(const QString &control) const { return indexOf(control) >= 0; }
    // The header button that opens the confirmation document ("CreRealConfirm", "Confirm",
    // "ConfirmBtn"): the one button that is none of the other commands.
    bool isConfirmationButton(const QString &control) const;
    // The identity fields a new row gets: the family's, with this kind's own in their place.
    QList<IdentityField> identityFields() const;
    // What is wrong with the description's names: a piece, rule or jump naming no input, an
    // input placed nowhere or twice, a stored field the table lacks. Empty when sound.
    QStringList problems() const;
};
