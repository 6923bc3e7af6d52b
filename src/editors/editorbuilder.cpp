/*
 * Implements the fluent builder behind every editor description. Each call fills part of the
 * EditorDescription m_d and returns the builder, so the calls can be chained. Input options act on
 * the last input() through current(). Balance and words tuning act on the last rule named by
 * m_last. Document pieces land on the last row of the last block, so the order of calls matters.
 * build() copies m_d and derives the save order and the Enter-scroll map from its inputs.
 */
#include "editors/editorbuilder.h"

#include <algorithm>

// Seeds the description from the family: its table, contract name and receipt, plus the print form
// found at this id's position in family.editors. An id missing from that list gives indexOf -1.
// value(-1) then returns a default entry, so the print form stays empty unless prints() sets it.
EditorBuilder::EditorBuilder(const ContractFamily &family, const QString &id)
{
    m_d.id = id;
    m_d.family = &family;
    m_d.table = family.table;
    m_d.contName = family.contName;
    // The family's own printed contract and receipt, paired with its editors.
    m_d.documents.print = family.documents.value(family.editors.indexOf(id)).form;
    m_d.documents.receipt = family.receipt;
    // The default confirmation form is chosen row by row through the family's route. The lambda
    // holds the family by reference, so the family has to outlive the description.
    // confirmationForm() replaces this default.
    m_d.confirmationForm = [&family](const FieldReader &row, bool nconf) {
        return family.route(row).confirmationForm(nconf);
    };
}

EditorBuilder &EditorBuilder::unit(const QString &unit)
{
    m_d.unit = unit;
    return *this;
}

EditorBuilder &EditorBuilder::caption(const QString &caption)
{
    m_d.caption = caption;
    return *this;
}

EditorBuilder &EditorBuilder::title(const QString &title)
{
    // Each title call replaces any earlier title, whether it had one line or two.
    m_d.title = {title};
    return *this;
}

EditorBuilder &EditorBuilder::title(const QString &first, const QString &second)
{
    m_d.title = {first, second};
    return *this;
}

EditorBuilder &EditorBuilder::button(const QString &control, const QString &caption, const QString &hint, bool red)
{
    // Buttons build up in call order.
    m_d.buttons.append({control, caption, hint, red});
    return *this;
}

EditorBuilder &EditorBuilder::noContentSave()
{
    m_d.contentSave = false;
    return *this;
}

EditorBuilder &EditorBuilder::specialTerms(const QString &templateFile, int lines, const QString &heading)
{
    m_d.templateFile = templateFile;
    m_d.memoLines = lines;
    m_d.memoHeading = heading;
    return *this;
}

EditorBuilder &EditorBuilder::firstInput(const QString &control)
{
    m_d.firstControl = control;
    return *this;
}

EditorBuilder &EditorBuilder::contractDate(const QString &control)
{
    m_d.contDateControl = control;
    return *this;
}

EditorBuilder &EditorBuilder::prints(const QString &document)
{
    m_d.documents.print = document;
    return *this;
}

EditorBuilder &EditorBuilder::receipt(const QString &form)
{
    m_d.documents.receipt = form;
    return *this;
}

EditorBuilder &EditorBuilder::writesOnInsert(const QString &field, const QVariant &value)
{
    // Each call appends the field with a getter that returns the captured value. Naming the same
    // field twice appends it twice.
    m_d.identity.append({field, [value] { return value; }});
    return *this;
}

EditorBuilder &EditorBuilder::afterWrite(std::function<void(EditorRow &, const ContractEditor &)> hook)
{
    m_d.afterWrite = std::move(hook);
    return *this;
}

EditorBuilder &EditorBuilder::confirmationForm(std::function<QString(const FieldReader &, bool)> route)
{
    m_d.confirmationForm = std::move(route);
    return *this;
}

EditorBuilder &EditorBuilder::receiptWithoutQuestion()
{
    m_d.receiptAsksToSave = false;
    return *this;
}

EditorBuilder &EditorBuilder::soundBeforeQuestion(const QString &file)
{
    m_d.questionSound = file;
    return *this;
}

EditorBuilder &EditorBuilder::gotoTopKeepsFocus()
{
    m_d.gotoTopMovesFocus = false;
    return *this;
}

// ---- inputs --------------------------------------------------------------------------------

EditorBuilder &EditorBuilder::input(const QString &control)
{
    // A new input starts from InputDef's defaults. Every option call until the next input()
    // changes this one.
    InputDef in;
    in.control = control;
    m_d.inputs.append(in);
    return *this;
}

InputDef &EditorBuilder::current()
{
    // An option before any input is a slip in a description, caught at once.
    Q_ASSERT_X(!m_d.inputs.isEmpty(), "EditorBuilder", "an input option before input()");
    // Options always go to the input added most recently.
    return m_d.inputs.last();
}

EditorBuilder &EditorBuilder::field(const QString &field)
{
    current().field = field;
    return *this;
}

EditorBuilder &EditorBuilder::kind(InputKind kind)
{
    current().kind = kind;
    return *this;
}

EditorBuilder &EditorBuilder::text(int maxChars)
{
    current().maxChars = maxChars;
    // maxChars defaults to 0. The width is set first, then the kind.
    return kind(InputKind::Text);
}

EditorBuilder &EditorBuilder::areaText()
{
    // A free-text area is typed in Korean as often as not ("약 25").
    current().korean = true;
    return kind(InputKind::AreaText);
}

EditorBuilder &EditorBuilder::whole() { return kind(InputKind::Whole); }
EditorBuilder &EditorBuilder::amount() { return kind(InputKind::Amount); }
EditorBuilder &EditorBuilder::area() { return kind(InputKind::Area); }
// numberText and amountText share the NumberText kind and differ only in decimals and
// textFitsField. numberText(2) keeps two decimals and must fit the field. amountText keeps none
// and may run past the field.
EditorBuilder &EditorBuilder::numberText(int decimals)
{
    current().decimals = decimals;
    current().textFitsField = true;
    return kind(InputKind::NumberText);
}

EditorBuilder &EditorBuilder::amountText()
{
    current().decimals = 0;
    current().textFitsField = false;
    return kind(InputKind::NumberText);
}

EditorBuilder &EditorBuilder::residentNumber() { return kind(InputKind::Id); }
EditorBuilder &EditorBuilder::date() { return kind(InputKind::Date); }

EditorBuilder &EditorBuilder::specialTermsMemo()
{
    current().korean = true;
    // The description also records this input as the special-terms memo, by control name. A later
    // specialTermsMemo() moves that record to its own input.
    m_d.memoControl = current().control;
    return kind(InputKind::Memo);
}

EditorBuilder &EditorBuilder::shortMemo(int lines, const QString &message)
{
    current().lines = lines;
    current().linesMessage = message;
    current().korean = true;
    return kind(InputKind::ShortMemo);
}

EditorBuilder &EditorBuilder::amountInWords()
{
    // Words, Office and PanelMemo inputs leave the tab order. build() also keeps these kinds out
    // of the save order.
    current().tabStop = false;
    return kind(InputKind::Words);
}

EditorBuilder &EditorBuilder::office(const QString &infoField)
{
    current().field = infoField;
    current().tabStop = false;
    return kind(InputKind::Office);
}

EditorBuilder &EditorBuilder::panelMemo()
{
    current().korean = true;
    current().tabStop = false;
    return kind(InputKind::PanelMemo);
}

EditorBuilder &EditorBuilder::korean()
{
    current().korean = true;
    return *this;
}

EditorBuilder &EditorBuilder::noTabStop()
{
    current().tabStop = false;
    return *this;
}

EditorBuilder &EditorBuilder::calendar()
{
    current().calendar = true;
    return *this;
}

EditorBuilder &EditorBuilder::hint(const QString &hint)
{
    current().hint = hint;
    return *this;
}

EditorBuilder &EditorBuilder::defaultIfBlank(const QString &text)
{
    current().defaultIfBlank = text;
    return *this;
}

EditorBuilder &EditorBuilder::takesDateOf(const QString &control)
{
    current().takesDateOf = control;
    return *this;
}

EditorBuilder &EditorBuilder::paste(const QString &key)
{
    current().pasteKey = key;
    return *this;
}

// Positions need not be unique or consecutive. build() sorts by them stably, so inputs with equal
// positions keep their input order.
EditorBuilder &EditorBuilder::save(int position)
{
    current().savePosition = position;
    return *this;
}

EditorBuilder &EditorBuilder::enterScrolls(int y)
{
    // build() maps only inputs whose enterScroll is zero or above.
    current().enterScroll = y;
    return *this;
}

EditorBuilder &EditorBuilder::jumpWhenFull(const QString &control)
{
    current().jumpWhenFull = control;
    return *this;
}

// ---- derived values ------------------------------------------------------------------------

EditorBuilder &EditorBuilder::balance(const QString &target, const QString &base, const QStringList &subtracted)
{
    // Records the target computed from a base and the subtracted inputs. It sets m_last so the
    // tuning calls that follow apply to this rule.
    BalanceRule rule;
    rule.target = target;
    rule.base = base;
    rule.subtracted = subtracted;
    m_d.balances.append(rule);
    m_last = Last::Balance;
    return *this;
}

EditorBuilder &EditorBuilder::replacesTypedFigure()
{
    // input() and the document calls leave m_last alone. A tuning call placed after them therefore
    // still reaches the last balance rule.
    Q_ASSERT_X(m_last == Last::Balance, "EditorBuilder", "replacesTypedFigure() after balance()");
    m_d.balances.last().replacesTypedFigure = true;
    return *this;
}

EditorBuilder &EditorBuilder::called(const QString &name)
{
    Q_ASSERT_X(m_last == Last::Balance, "EditorBuilder", "called() after balance()");
    m_d.balances.last().name = name;
    return *this;
}

EditorBuilder &EditorBuilder::noMismatchMessage()
{
    Q_ASSERT_X(m_last == Last::Balance, "EditorBuilder", "noMismatchMessage() after balance()");
    m_d.balances.last().mismatchMessage = false;
    return *this;
}

EditorBuilder &EditorBuilder::wordsOf(const QString &amount, const QString &words)
{
    WordsRule rule;
    rule.amount = amount;
    rule.words = words;
    m_d.words.append(rule);
    // wordsOf() switches m_last. After it, the balance tuning calls fail their check even if a
    // balance rule came earlier.
    m_last = Last::Words;
    return *this;
}

EditorBuilder &EditorBuilder::suffix(const QString &suffix)
{
    Q_ASSERT_X(m_last == Last::Words, "EditorBuilder", "suffix() after wordsOf()");
    m_d.words.last().suffix = suffix;
    return *this;
}

EditorBuilder &EditorBuilder::areaPair(const QString &area, const QString &py, const QString &areaText,
                                       const QString &pyText)
{
    // The values go in the order area, py, areaText, pyText.
    m_d.areaPairs.append({area, py, areaText, pyText});
    return *this;
}

// ---- the document --------------------------------------------------------------------------

EditorBuilder &EditorBuilder::block(DocBlock::Type type, const QString &title, const QString &mark)
{
    DocBlock b;
    b.type = type;
    b.title = title;
    b.mark = mark;
    m_d.document.append(b);
    return *this;
}

EditorBuilder &EditorBuilder::lines(const QStringList &wording)
{
    // Each string becomes a row of its own holding one Text piece. For example, lines({"a", "b"})
    // gives a Line block with two rows.
    block(DocBlock::Line);
    for (const QString &line : wording)
        row().wording(line);
    return *this;
}

EditorBuilder &EditorBuilder::lines() { return block(DocBlock::Line); }
EditorBuilder &EditorBuilder::heading(const QString &title) { return block(DocBlock::Heading, title); }
EditorBuilder &EditorBuilder::box() { return block(DocBlock::Box); }
EditorBuilder &EditorBuilder::party(const QString &title, const QString &mark) { return block(DocBlock::Party, title, mark); }

EditorBuilder &EditorBuilder::row(const QString &label)
{
    Q_ASSERT_X(!m_d.document.isEmpty(), "EditorBuilder", "row() before a block");
    // A row starts with its label and no pieces.
    m_d.document.last().rows.append({label, {}});
    return *this;
}

EditorBuilder &EditorBuilder::piece(Piece::Type type, const QString &text)
{
    Q_ASSERT_X(!m_d.document.isEmpty(), "EditorBuilder", "a piece before a block");
    // The pieces after a heading's title stand on its one row.
    if (m_d.document.last().rows.isEmpty())
        row();
    // A block that already has rows takes each piece on its last row.
    m_d.document.last().rows.last().pieces.append({type, text});
    return *this;
}

EditorBuilder &EditorBuilder::wording(const QString &text) { return piece(Piece::Text, text); }
EditorBuilder &EditorBuilder::red(const QString &text) { return piece(Piece::Red, text); }
EditorBuilder &EditorBuilder::place(const QString &control) { return piece(Piece::Input, control); }
EditorBuilder &EditorBuilder::unitLabel(const QString &text) { return piece(Piece::UnitLabel, text); }
// Places the fixed text 一金 in front of an amount.
EditorBuilder &EditorBuilder::gum() { return piece(Piece::Gum, QStringLiteral("\u4E00\u91D1")); }

EditorBuilder &EditorBuilder::amountWithWords(const QString &amount, const QString &words)
{
    // Adds six pieces to the current row: 一金, the amount input, 원정, an opening parenthesis, the
    // words input and a closing parenthesis.
    return gum().place(amount).unitLabel(QStringLiteral("원정")).wording(QStringLiteral("(")).place(words).wording(
        QStringLiteral(")"));
}

EditorDescription EditorBuilder::build() const
{
    // build() is const and works on a copy. It can be called more than once, and each result
    // reflects the calls made so far.
    EditorDescription d = m_d;
    // The save writes the plain inputs that keep a field, by their save positions, the others
    // after them in tab order.
    QList<const InputDef *> saved;
    for (const InputDef &in : d.inputs) {
        // Plain means any kind other than Date, Words, Office or PanelMemo. A plain input also
        // needs saved set and a field name to enter the save order.
        const bool plain = in.kind != InputKind::Date && in.kind != InputKind::Words && in.kind != InputKind::Office
                           && in.kind != InputKind::PanelMemo;
        if (plain && in.saved && !in.field.isEmpty())
            saved << &in;
    }
    // For example, inputs with positions 15, 3 and 15 are saved as the 3 first, then the two 15s
    // in input order.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const InputDef *a, const InputDef *b) { return a->savePosition < b->savePosition; });
    // saveOrder and enterScroll are rebuilt from scratch, so nothing already in m_d for them is
    // carried over.
    d.saveOrder.clear();
    for (const InputDef *in : std::as_const(saved))
        d.saveOrder << in->field;
    d.enterScroll.clear();
    for (const InputDef &in : d.inputs)
        if (in.enterScroll >= 0)
            d.enterScroll.insert(in.control, in.enterScroll);
    return d;
}
