// The confirmation checklist described once: every field of the checklist row (F001 ... F314 and
// the contract date), the office particulars and fixed wording the form shows, in the order the
// form shows them. The form, the save, the checklist record of CONT.INI and the three printed
// pages are all built from this table.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace Checklist {

// How an entry is kept.
enum class Kind {
    Text,    // text field of the row
    Number,  // floating value of the row, typed in a numeric edit
    Code,    // small whole number of the row: a radio group's code, or a check box's 1 / 0
    Date,    // the row's Contdate
    Office,  // a particular of the office (info), shown read-only, not kept in the row
    Note     // fixed wording
};

// How the form shows it.
enum class Widget { Hidden, Line, Number, Radio, Check, Date, ReadOnly, Label };

// Where the entry stands within its row on the form and on paper.
enum class Place {
    NewRow,    // starts a row of the grid (with the row label)
    SameLine,  // follows the entry before it on the same line
    NextLine   // a further line of the same row
};

// How the printed page shows it.
enum class Print {
    Not,      // not printed
    Text,     // its text (numbers in their shortest form)
    Boxes,    // one box per option, the chosen one marked with the check glyph
    InDetail  // only inside the detail text of the option it belongs to
};

struct Option
{
    int code = 0;
    QString text;       // on the form
    QString printText;  // beside its box on paper (the form's text when empty)
    // Printed beside the boxes of the row when this option is chosen; {F125} stands for a
    // field's text, {F305:trim} for its trimmed text.
    QString detailPrint;

    QString printed() const { return printText.isEmpty() ? text : printText; }
};

struct Field
{
    QString name;           // "F101", "Contdate", the info field "Brokername"; empty for a note
    int number = 0;         // 101 for F101; 0 for others
    Kind kind = Kind::Text;
    Widget widget = Widget::Line;
    Print print = Print::Text;
    int page = 0;           // 1 to 3; 0: not on the form
    QString section;        // the left-hand heading ("④ 국토이용·도시계획\n및\n건축에 관한사항")
    QString group;          // the second column ("토  지"); empty for none
    QString row;            // the row label ("균열부분")
    Place place = Place::NewRow;
    QString label;          // written before the entry on its line
    QString after;          // written after the entry ("％", "구청")
    QList<Option> options;  // Radio: in screen order
    int decimals = 0;       // Number
    bool blankZero = false; // Number: 0 shows as an empty edit
    bool remark = false;    // in the right-hand remarks column
    // A detail entry: shown inside option `detailCode` of `detailOf`, which moves the focus to it.
    QString detailOf;
    int detailCode = 0;
    // In the checklist record of CONT.INI, and read back by its paste.
    bool inRecord = false;
    bool pasted = false;

    bool stored() const { return kind == Kind::Text || kind == Kind::Number || kind == Kind::Code || kind == Kind::Date; }
    bool isF() const { return number > 0; }
    const Option *option(int code) const;
    // Codes in print order (ascending).
    QList<Option> printOptions() const;
};

// Every entry, in the order of the form.
const QList<Field> &Fields();
// The entry of a name (case-insensitive), or nullptr.
const Field *FieldNamed(const QString &name);
// The F fields of the row, F001 ... F314, in ascending order.
QList<const Field *> RowFields();
// Keys of the checklist record, in writing order.
QStringList RecordKeys();
// Keys the paste reads back.
QStringList PastedKeys();
// The detail entries of a field (F125 of F105).
QList<const Field *> DetailsOf(const QString &name);

// Field name of a number: 1 -> "F001".
QString FieldName(int number);

// One row of the grid of a page, as the form and the printed page lay it out.
struct Row
{
    QString section;
    QString group;
    QString label;
    // Lines of the middle column, each a run of entries; remark lines of the right column.
    QList<QList<const Field *>> lines;
    QList<const Field *> remarks;
    int lineCount() const { return std::max<int>(int(lines.size()), int(remarks.size())); }
};
// The rows of a page; detail entries stand inside the lines of their field.
QList<Row> RowsOfPage(int page);

// The tab captions of the form, and the titles of the instruction page.
QStringList TabCaptions();
QString InstructionHeading();
QStringList InstructionLines();

}  // namespace Checklist
