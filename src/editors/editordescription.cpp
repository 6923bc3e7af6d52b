/*
 * Answers lookups on an editor description and checks its names for consistency. Inputs are found
 * by a linear scan in tab order, so the first match wins, and the pointers handed out point into
 * the inputs list and hold only while that list is unchanged. identityFields merges the family's
 * identity list with the kind's own. problems cross-checks the inputs against the table schema,
 * the document's placed pieces and every rule name, and returns one line of text per fault.
 */
#include "editors/editordescription.h"

#include "data/schema.h"

#include <algorithm>

int EditorDescription::indexOf(const QString &control) const
{
    // Gives the first match in tab order, or -1 when no input has that control name.
    for (int i = 0; i < inputs.size(); ++i)
        if (inputs[i].control == control)
            return i;
    return -1;
}

const InputDef *EditorDescription::input(const QString &control) const
{
    const int i = indexOf(control);
    return i < 0 ? nullptr : &inputs[i];
}

const InputDef *EditorDescription::inputForField(const QString &field) const
{
    // Only saved inputs that store into the row qualify, because Office inputs carry an info field
    // name rather than a row field; the match ignores case.
    for (const InputDef &in : inputs)
        if (in.saved && in.kind != InputKind::Office && in.field.compare(field, Qt::CaseInsensitive) == 0)
            return &in;
    return nullptr;
}

bool EditorDescription::isConfirmationButton(const QString &control) const
{
    static const QStringList others = {QStringLiteral("SaveBtn"), QStringLiteral("PrintBtn"), QStringLiteral("UrgentMemo"),
                                       QStringLiteral("ReceiptBtn"), QStringLiteral("ExitBtn")};
    // The five fixed command names never count, so the confirmation button is any other declared
    // button, whatever its name.
    if (others.contains(control))
        return false;
    return std::any_of(buttons.cbegin(), buttons.cend(), [&control](const ButtonDef &b) { return b.control == control; });
}

QList<IdentityField> EditorDescription::identityFields() const
{
    QList<IdentityField> fields = family ? family->identity : QList<IdentityField>();
    // A kind's own entry replaces the family entry for the same field (compared ignoring case) in
    // place, keeping the family's order; fields the family lacks are appended.
    for (const IdentityField &own : identity) {
        const auto same = std::find_if(fields.begin(), fields.end(), [&own](const IdentityField &f) {
            return f.field.compare(own.field, Qt::CaseInsensitive) == 0;
        });
        if (same != fields.end())
            *same = own;
        else
            fields << own;
    }
    return fields;
}

QStringList EditorDescription::problems() const
{
    QStringList out;
    const TableDef *def = Schema::table(table);
    if (!def)
        out << QStringLiteral("%1: no table %2").arg(id, table);
    // Every input once, every stored field in the table.
    QHash<QString, int> placed;
    for (const InputDef &in : inputs) {
        if (placed.contains(in.control))
            out << QStringLiteral("%1: input %2 described twice").arg(id, in.control);
        // Each control starts at zero placements; the document loop below counts them.
        placed.insert(in.control, 0);
        // Words and Office inputs are not stored in the table, so their field is not checked
        // against it.
        if (def && !in.field.isEmpty() && in.kind != InputKind::Office && in.kind != InputKind::Words
            && !def->hasField(in.field))
            out << QStringLiteral("%1: %2 stores into %3, which %4 lacks").arg(id, in.control, in.field, table);
        for (const QString &other : {in.takesDateOf, in.jumpWhenFull})
            if (!other.isEmpty() && !has(other))
                out << QStringLiteral("%1: %2 names no input %3").arg(id, in.control, other);
    }
    // Every input stands in the document once; the memo panel's memo stands in its panel.
    for (const DocBlock &block : document)
        for (const DocRow &row : block.rows)
            for (const Piece &piece : row.pieces) {
                if (piece.type != Piece::Input)
                    continue;
                if (!placed.contains(piece.text))
                    out << QStringLiteral("%1: the document places %2, which is no input").arg(id, piece.text);
                else if (++placed[piece.text] > 1)
                    out << QStringLiteral("%1: the document places %2 twice").arg(id, piece.text);
            }
    for (const InputDef &in : inputs)
        if (in.kind != InputKind::PanelMemo && placed.value(in.control) == 0)
            out << QStringLiteral("%1: input %2 stands nowhere in the document").arg(id, in.control);
    // Rules and the controls the editor moves to.
    QStringList named;
    for (const BalanceRule &rule : balances)
        named << rule.target << rule.base << rule.subtracted;
    for (const WordsRule &rule : words)
        named << rule.amount << rule.words;
    for (const AreaPair &pair : areaPairs)
        named << pair.area << pair.py << pair.areaText << pair.pyText;
    named << firstControl << contDateControl << memoControl;
    // Empty names are slots left unset and are skipped.
    for (const QString &control : std::as_const(named))
        if (!control.isEmpty() && !has(control))
            out << QStringLiteral("%1: a rule names %2, which is no input").arg(id, control);
    return out;
}
