// The parts every contract form of every family has in common: the header buttons, and at the
// end of the document the special terms, the contract date, the two parties and the brokers'
// offices (the office's own particulars, and a second office typed in for a joint contract).
#pragma once
#include <QString>

class EditorBuilder;

// Save, print, the memo panel, receipt, the confirmation document and exit; `spaced` captions
// read "저 장", "출 력", "종 료".
void AddHeaderButtons(EditorBuilder &b, bool spaced, const QString &confirmButton);

// The inputs at the end of a contract, in tab order: the special terms, the contract date, the
// seller and the buyer, the office's particulars, the second office of a joint contract, and
// the memo panel's memo.
struct ClosingInputs
{
    // Where the save writes them (the parties from partiesSave in the order address, number,
    // name, telephone); 0: in tab order after the inputs that have a position.
    int termsSave = 0;
    int partiesSave = 0;
    int secondOfficeSave = 0;
    bool pasted = false;  // the parties and the second office come from the content-save record
    bool joint = false;
    int secondFirmMax = 28;
    int secondNameMax = 18;
};
void AddClosingInputs(EditorBuilder &b, const ClosingInputs &inputs);

// The end of the document: the special terms under their heading, the contract date line, the
// boxes of the two parties (titled "매도인" and "매수인", or as the kind names them) and of the
// office, marked (I) with the second office (II) under it when joint.
struct ClosingDocument
{
    QString termsHeading = QStringLiteral("특약사항");
    QString party1 = QStringLiteral("매도인");
    QString party2 = QStringLiteral("매수인");
    QString nameLabel = QStringLiteral("대 표 자 성 명");
    bool joint = false;
};
void AddClosingDocument(EditorBuilder &b, const ClosingDocument &document);
