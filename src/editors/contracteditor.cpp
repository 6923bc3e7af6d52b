/*
 * Edits one contract row apart from any widgets, following an EditorDescription of inputs, balance
 * rules, words rules and area pairs. Plain input values live in m_values under their control
 * names. Dates and panel memos are read from and written to the EditorRow itself, while Office
 * values come from the settings. The view reports typing, entering, leaving and key presses, and
 * it redraws on valueChanged, focusRequested and the other signals. Typed dates wait in
 * m_dateTexts until commitDate accepts them. saveContract commits the dates, checks the balances
 * and copies every input into the row in saveOrder before posting. The print, receipt,
 * confirmation and exit buttons first go through confirmSaveChanges.
 */
#include "editors/contracteditor.h"

#include "common/datecheck.h"
#include "common/formregistry.h"
#include "common/moneytext.h"
#include "common/numbermask.h"
#include "common/numbertext.h"
#include "common/paths.h"
#include "common/sound.h"
#include "common/sharedstate.h"
#include "common/textfile.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/schema.h"
#include "editors/contentrecord.h"
#include "editors/editorrow.h"
#include "editors/editorrules.h"
#include "editors/leaseterm.h"
#include "print/contractprint.h"
#include "common/inistore.h"

#include <QFileInfo>

#include <cmath>

namespace {
// The value every Id input starts with in the constructor.
const QString EmptyId = QStringLiteral("      -       ");
const QString SavedMessage = QStringLiteral("     저장 되었습니다. !!!   ");
const QString SaveFailed = QStringLiteral("저장실패 !!!");
const QString SaveQuestion = QStringLiteral("             수정된 내용을 저장할까요???");
const QString BalanceMismatch = QStringLiteral("금액이 맞지않읍니다.(잔금계산 오류)");
const QString ArrowKeysMessage = QStringLiteral("이동(수정)을 할때는 방향키를 사용하십시요. !!!");
const QString PasteQuestion = QStringLiteral(" 저장된 내용을 불러와서 붙이기를 하시겠읍니까???");
const QString ConfirmationNotBuilt = QStringLiteral("이 확인설명서 양식은 아직 준비되지 않았습니다.");
// The confirmation checklist: the confirmation document of the program, and the one opened for a
// kind that names no form while the office's nconf is on.
const QString ChecklistForm = QStringLiteral("TNConfScr");
const QString DateFormatMessage = QStringLiteral("날짜 형식이 틀립니다...(예)1999/12/30");

// "저장실패 !!!" with the reason under it, so the person knows what to do about it.
QString SaveFailedBecause(const QString &reason)
{
    // An empty reason leaves just the bare failure message.
    return reason.isEmpty() ? SaveFailed : SaveFailed + QStringLiteral("\n\n") + reason;
}

// Inputs the save writes: any change the person makes to one of them is a modification.
bool isSaved(InputKind kind)
{
    // Words and Office inputs are only shown: typed() ignores them, so they never mark the
    // contract modified.
    return kind != InputKind::Words && kind != InputKind::Office;
}

bool isArea(InputKind kind)
{
    return kind == InputKind::Area || kind == InputKind::AreaText;
}

bool isNumber(InputKind kind)
{
    // AreaText is left out because it holds text, which convertArea handles with ConvertAreaText,
    // not as a double.
    return kind == InputKind::Amount || kind == InputKind::Area || kind == InputKind::NumberText;
}

// An amount (or an amount kept as text): leaving it sets words and balances.
bool isAmount(const InputDef &in)
{
    // A NumberText that fits its field is not an amount, so it feeds no balance and no words.
    return in.kind == InputKind::Amount || (in.kind == InputKind::NumberText && !in.textFitsField);
}

// The mask a number kept as text is shown and stored with: "#,##0", "#,##0.##".
QString numberTextMask(const InputDef &in)
{
    // Two decimals give "#,##0.##"; zero decimals give "#,##0".
    return in.decimals > 0 ? QStringLiteral("#,##0.") + QString(in.decimals, QLatin1Char('#')) : QStringLiteral("#,##0");
}

// A number kept as text, read back without its separators; 0 when it reads as no number.
double numberOfText(const QString &text)
{
    bool ok = false;
    // An empty or unreadable text reads as 0, so a blank stored text loads as zero.
    const double value = StripCommas(text).trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

// The lines of a memo as they are kept in a template file, and back.
QString memoFromFile(QString text)
{
    // Line ends are made plain and one final newline is dropped, so "a\r\nb\r\n" becomes "a\nb";
    // writeTemplate adds that newline back.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}
}

ContractEditor::ContractEditor(const EditorDescription &description, EditorRow &row, EditorSettings settings,
                               QObject *parent)
    : QObject(parent), m_desc(description), m_row(row), m_settings(std::move(settings)),
      m_playSound([](const QString &file) { PlayWave(file); })
{
    // The shared EditExisting flag decides whether the document buttons start enabled. It also
    // stops the memo template from being loaded or written while an existing contract is edited.
    m_editExisting = Shared().EditExisting;
    m_documentsEnabled = m_editExisting;
    // Dates, panel memos and Office inputs get no entry, because value() reads those from the row
    // or the settings.
    for (const InputDef &in : m_desc.inputs) {
        if (isNumber(in.kind))
            m_values.insert(in.control, 0.0);
        else if (in.kind == InputKind::Id)
            m_values.insert(in.control, EmptyId);
        else if (in.kind != InputKind::Date && in.kind != InputKind::PanelMemo && in.kind != InputKind::Office)
            m_values.insert(in.control, QString());
    }
}

void ContractEditor::show()
{
    // A new row keeps the seeded blanks; nothing is read from it.
    if (m_row.state() == EditorRow::Insert)
        return;
    // The row's Single, Contkind and Offerkind go into the shared state before the inputs are
    // loaded.
    Shared().ChosenSingle = m_row.value(QStringLiteral("Single")).toString();
    Shared().ChosenContKind = m_row.value(QStringLiteral("Contkind")).toString();
    Shared().ChosenOfferKind = m_row.value(QStringLiteral("Offerkind")).toString();
    loadInputs();
    // Words are rebuilt after the amounts are loaded, because wordsOf reads the amounts' values.
    for (const WordsRule &rule : m_desc.words)
        m_values.insert(rule.words, wordsOf(rule));
    // The view redraws everything, then focuses the first input and scrolls to the top.
    emit allValuesChanged();
    emit focusRequested(m_desc.firstControl);
    emit scrollRequested(0);
}

QVariant ContractEditor::rowValue(const InputDef &in) const
{
    const QVariant v = m_row.value(in.field);
    switch (in.kind) {
    case InputKind::Amount:
    case InputKind::Area:
        // A null amount or area reads as 0 rather than null, so it is shown formatted as zero.
        return v.isNull() ? 0.0 : v.toDouble();
    case InputKind::Whole:
        // A whole number is kept as text: a stored 12 becomes "12", and null becomes an empty
        // input.
        return v.isNull() ? QString() : QString::number(v.toInt());
    case InputKind::NumberText:
        // The stored text is turned into a number for editing and display.
        return numberOfText(v.toString());
    default:
        return v.toString();
    }
}

void ContractEditor::loadInputs()
{
    for (const InputDef &in : m_desc.inputs) {
        // Inputs with no field, or not marked saved, are left as seeded.
        if (in.field.isEmpty() || !in.saved)
            continue;
        switch (in.kind) {
        case InputKind::Text:
        case InputKind::AreaText:
        case InputKind::Whole:
        case InputKind::Amount:
        case InputKind::Area:
        case InputKind::Id:
        case InputKind::Memo:
        case InputKind::ShortMemo:
            m_values.insert(in.control, rowValue(in));
            break;
        case InputKind::NumberText:
            m_values.insert(in.control, rowValue(in));
            // The stored text is also kept exactly as read. An untouched NumberText is saved back
            // in its old form, because typed() and put() drop the kept text only when the value
            // changes.
            m_keptTexts.insert(in.control, m_row.value(in.field));
            break;
        default:
            break;
        }
    }
    // Dates typed but not committed are dropped, so text() shows the row's dates again.
    m_dateTexts.clear();
}

QVariant ContractEditor::value(const QString &control) const
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return {};
    switch (in->kind) {
    case InputKind::Date:
        // Read from the row on each call, so a date put into the row shows at once.
        return m_row.value(in->field).toDate();
    case InputKind::PanelMemo:
        return m_row.value(in->field).toString();
    case InputKind::Office:
        // Office values are looked up by field in the office settings, not in the row.
        return m_settings.office.value(in->field);
    default:
        return m_values.value(control);
    }
}

QString ContractEditor::text(const QString &control) const
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return {};
    switch (in->kind) {
    case InputKind::Amount:
        return FormatNumber(value(control).toDouble(), QStringLiteral("#,##0"));
    case InputKind::Area:
        return FormatNumber(value(control).toDouble(), QStringLiteral("#,##0.##"));
    case InputKind::NumberText:
        return FormatNumber(value(control).toDouble(), numberTextMask(*in));
    case InputKind::Date: {
        // While a typed date waits for commitDate, it shows as typed, even when it is not yet a
        // valid day.
        if (m_dateTexts.contains(control))
            return m_dateTexts.value(control);
        const QDate d = value(control).toDate();
        return d.isValid() ? d.toString(QStringLiteral("yyyy/MM/dd")) : QString();
    }
    default:
        return value(control).toString();
    }
}

bool ContractEditor::isShown(const QString &control) const
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return false;
    // Area shows only with the numeric setting and AreaText only without it, so one input of each
    // pair is visible.
    if (in->kind == InputKind::Area)
        return m_settings.numeric;
    if (in->kind == InputKind::AreaText)
        return !m_settings.numeric;
    return true;
}

QString ContractEditor::unitLabel(const QString &wording) const
{
    return AmountUnitPrefix(m_settings.won) + wording;
}

NumberLimit ContractEditor::numberLimit(const QString &control) const
{
    const InputDef *in = m_desc.input(control);
    if (in && in->kind == InputKind::NumberText) {
        // A NumberText that fits its field is limited by the characters typingLimit allows; any
        // other NumberText gets the general number limit with its own decimals.
        const int chars = in->textFitsField ? typingLimit(control) : 0;
        return chars > 0 ? NumberLimitForText(chars, in->decimals) : NumberLimitFor(FieldKind::Number, in->decimals);
    }
    const TableDef *table = Schema::table(m_desc.table);
    const FieldDef *field = in && table ? table->field(in->field) : nullptr;
    // Other inputs take their limit from the field's kind in the schema, with two decimals for
    // areas. An unknown field counts as a number.
    NumberLimit limit = NumberLimitFor(field ? field->kind : FieldKind::Number, in && in->kind == InputKind::Area ? 2 : 0);
    // Areas are never below zero.
    if (in && in->kind == InputKind::Area)
        limit.least = 0;
    // A term is saved as a whole number: never more than one holds, whatever its field.
    if (in && in->kind == InputKind::Whole) {
        const NumberLimit whole = NumberLimitFor(FieldKind::Long, 0);
        // The field's limit and the whole-number limit are intersected: the higher least and the
        // lower largest are kept.
        limit.least = std::max(limit.least, whole.least);
        limit.largest = std::min(limit.largest, whole.largest);
    }
    return limit;
}

int ContractEditor::typingLimit(const QString &control) const
{
    const InputDef *in = m_desc.input(control);
    if (!in || in->field.isEmpty())
        return 0;
    // With both limits set, the smaller one wins: maxChars 20 and a field width of 14 give 14.
    // Otherwise the one that is set is used, and 0 means no limit.
    const int width = Schema::fieldWidth(m_desc.table, in->field);
    if (in->maxChars > 0 && width > 0)
        return std::min(in->maxChars, width);
    return in->maxChars > 0 ? in->maxChars : width;
}

void ContractEditor::setRowValue(const QString &field, const QVariant &v)
{
    // A browsed row is put into edit before any value is written to it.
    if (m_row.state() == EditorRow::Browse)
        m_row.edit();
    m_row.setValue(field, v);
}

void ContractEditor::typed(const QString &control, const QVariant &v)
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return;
    // Words and Office inputs are ignored entirely, with no modification mark.
    if (!isSaved(in->kind))
        return;
    m_modified.insert(control);
    switch (in->kind) {
    case InputKind::Date:
        // The date text is only held: the row keeps its old day until commitDate accepts the text,
        // so a partial "1999/0" never reaches it.
        m_dateTexts.insert(control, v.toString());
        return;
    case InputKind::PanelMemo:
        // A panel memo goes into the row at once.
        setRowValue(in->field, v.toString());
        return;
    default:
        break;
    }
    // Only the value from before the first keystroke is kept, so leaving compares against what the
    // area held on entry.
    if (isArea(in->kind) && !m_areaEdits.contains(control))
        m_areaEdits.insert(control, m_values.value(control));
    // Typing drops the kept stored text, so a save writes the value formatted by text().
    m_keptTexts.remove(control);
    m_values.insert(control, isNumber(in->kind) ? QVariant(v.toDouble()) : QVariant(v.toString()));
    // An Id reaching fourteen characters without its surrounding spaces moves focus to the input
    // named by jumpWhenFull.
    if (in->kind == InputKind::Id && m_idJumpsOn && !in->jumpWhenFull.isEmpty()
        && v.toString().trimmed().size() == 14)
        emit focusRequested(in->jumpWhenFull);
    // Balances and words that depend on this input follow its new value.
    follow(control);
}

void ContractEditor::put(const QString &control, const QVariant &v)
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return;
    // Dates and panel memos go into the row, and any pending typed date text is dropped so the
    // value put is shown. Office inputs are never written, but valueChanged is still emitted.
    if (in->kind == InputKind::Date || in->kind == InputKind::PanelMemo) {
        setRowValue(in->field, v);
        m_dateTexts.remove(control);
    } else if (in->kind != InputKind::Office) {
        m_keptTexts.remove(control);
        m_values.insert(control, isNumber(in->kind) ? QVariant(v.toDouble()) : QVariant(v.toString()));
    }
    emit valueChanged(control);
    follow(control);
}

void ContractEditor::follow(const QString &control)
{
    const InputDef *in = m_desc.input(control);
    if (!in || !isAmount(*in))
        return;
    // The computed amounts made from it, then the words beside it: the words of a computed
    // amount follow it in turn, as it is put.
    for (const BalanceRule &rule : m_desc.balances)
        if (rule.feedsOn(control))
            put(rule.target, balanceOf(rule));
    // Words are set directly rather than through put, so they emit valueChanged here and start no
    // further follow.
    for (const WordsRule &rule : m_desc.words)
        if (rule.amount == control) {
            m_values.insert(rule.words, wordsOf(rule));
            emit valueChanged(rule.words);
        }
}

void ContractEditor::entered(const QString &control)
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return;
    // A default fills a blank input only on a new row.
    if (!in->defaultIfBlank.isEmpty() && m_row.state() == EditorRow::Insert && IsBlank(text(control)))
        put(control, in->defaultIfBlank);
    // Four characters or fewer, such as blank or "1999", are replaced by the day of the input
    // named in takesDateOf when the row holds one.
    if (!in->takesDateOf.isEmpty() && text(control).trimmed().size() <= 4) {
        const InputDef *source = m_desc.input(in->takesDateOf);
        const QDate sourceDate = source ? m_row.value(source->field).toDate() : QDate();
        if (sourceDate.isValid())
            put(control, sourceDate);
    }
    // The memo template is loaded on entering the memo only for a contract not being edited, with
    // memoload on and a template file present.
    if (control == m_desc.memoControl && !m_editExisting && m_settings.memoload && hasTemplate())
        loadTemplate();
}

bool ContractEditor::leaving(const QString &control)
{
    const InputDef *in = m_desc.input(control);
    if (!in)
        return true;
    // A date that fails its commit refuses the leave, so the caller keeps focus on it.
    if (in->kind == InputKind::Date)
        return commitDate(control);
    if (isAmount(*in)) {
        // Each balance rule that recomputes on this amount is computed again as focus leaves it.
        for (const BalanceRule &rule : m_desc.balances)
            if (rule.recomputesOn(control))
                computeBalance(rule);
    }
    // Passing through an area without changing it converts nothing: a figure the person typed
    // into its partner stays exactly as typed.
    if (isArea(in->kind) && m_areaEdits.contains(control)) {
        const QVariant before = m_areaEdits.take(control);
        if (value(control) != before)
            convertArea(control);
    }
    // When the contract is not an existing one being edited, the memo is written to its template
    // on leaving it.
    if (control == m_desc.memoControl && !m_editExisting && !m_desc.templateFile.isEmpty())
        writeTemplate();
    return true;
}

bool ContractEditor::commitDate(const QString &control)
{
    // Nothing typed means nothing to commit.
    if (!m_dateTexts.contains(control))
        return true;
    const QString typedText = m_dateTexts.value(control);
    // A text CheckDate rejects stays pending, and the leave or save is refused.
    if (!CheckDate(typedText))
        return false;
    // With slashes and spaces removed, a blank date is empty; it then puts an invalid QDate and
    // clears the stored day.
    const QString digits = QString(typedText).remove(QLatin1Char('/')).trimmed();
    QDate date;
    if (!digits.isEmpty()) {
        // Only a whole day can be stored: a year alone passes the check but is no date.
        date = QDate::fromString(typedText.trimmed(), QStringLiteral("yyyy/MM/dd"));
        if (!date.isValid()) {
            ui().message(DateFormatMessage);
            return false;
        }
    }
    // put writes the day into the row and drops the pending text.
    put(control, date);
    return true;
}

ContractEditor::KeyResult ContractEditor::enterPressed(const QString &control, int memoLine, int memoLineCount)
{
    const InputDef *in = m_desc.input(control);
    if (!in || in->kind == InputKind::PanelMemo)
        return {};
    if (in->kind == InputKind::Memo || in->kind == InputKind::ShortMemo) {
        const bool terms = in->kind == InputKind::Memo;
        // The special terms use the description's memoLines; a short memo uses its own line count.
        switch (MemoEnterRule(memoLine, memoLineCount, terms ? m_desc.memoLines : in->lines)) {
        case MemoEnter::JumpToContractDate:
            // The special terms go on to the contract date, a short memo to the next input.
            if (terms)
                return {KeyResult::Focus, m_desc.contDateControl};
            // For a short memo this falls through to the plain Next result below.
            break;
        case MemoEnter::UseArrowKeys:
            ui().message(terms ? ArrowKeysMessage : in->linesMessage);
            return {KeyResult::Stay};
        case MemoEnter::NewLine:
            return {KeyResult::NewLine};
        }
    }
    // A date that cannot be committed keeps focus.
    if (in->kind == InputKind::Date && !commitDate(control))
        return {KeyResult::Stay};
    KeyResult result{KeyResult::Next};
    // The view scrolls to this position on moving on.
    result.scrollTo = in->enterScroll;
    return result;
}

ContractEditor::KeyResult ContractEditor::arrowPressed(const QString &control, bool up, int memoLine) const
{
    const InputDef *in = m_desc.input(control);
    // The terms memo and the panel memo keep both arrow keys for their own lines.
    if (!in || in->kind == InputKind::Memo || in->kind == InputKind::PanelMemo)
        return {};
    // A short memo keeps its arrows for its own lines: Up leaves it from the first line, Down
    // from its last.
    if (in->kind == InputKind::ShortMemo) {
        if (up ? memoLine > 0 : memoLine < in->lines - 1)
            return {};
        return {up ? KeyResult::Previous : KeyResult::Next};
    }
    // Up on the first input goes nowhere, while neighbour itself wraps around.
    if (up && control == m_desc.firstControl)
        return {};
    return {up ? KeyResult::Previous : KeyResult::Next};
}

QString ContractEditor::neighbour(const QString &control, bool forward) const
{
    const int n = m_desc.inputs.size();
    const int start = m_desc.indexOf(control);
    if (start < 0 || n == 0)
        return {};
    for (int step = 1; step < n; ++step) {
        // The index wraps both ways: with ten inputs, start 0 and one step back, (-1 % 10 + 10) %
        // 10 gives 9.
        const InputDef &in = m_desc.inputs[((start + (forward ? step : -step)) % n + n) % n];
        // Inputs with no tab stop, hidden inputs and display-only inputs are skipped; an empty
        // name comes back when every other input is skipped.
        if (!in.tabStop || !isShown(in.control) || in.kind == InputKind::Office || in.kind == InputKind::Words
            || in.kind == InputKind::PanelMemo)
            continue;
        return in.control;
    }
    return {};
}

double ContractEditor::balanceOf(const BalanceRule &rule) const
{
    // The base minus each subtracted input: a base of 1000 with 100 and 200 subtracted gives 700.
    double balance = value(rule.base).toDouble();
    for (const QString &control : rule.subtracted)
        balance -= value(control).toDouble();
    return balance;
}

void ContractEditor::computeBalance(const BalanceRule &rule)
{
    const double balance = balanceOf(rule);
    // The target is put only when it differs, so an unchanged balance sends no valueChanged and no
    // follow.
    if (value(rule.target).toDouble() != balance)
        put(rule.target, balance);
    // A negative balance is still put; the warning shows only for rules that ask for it.
    if (balance < 0 && rule.mismatchMessage)
        ui().message(BalanceMismatch);
}

const BalanceRule *ContractEditor::balanceNotAddingUp(QString *why) const
{
    for (const BalanceRule &rule : m_desc.balances) {
        // A shown 700.004 against a computed 700 passes, while 700.01 counts as a mismatch.
        const double shown = value(rule.target).toDouble();
        const double computed = balanceOf(rule);
        // Within half a hundredth: an older row's decimals never read as a mismatch.
        if (std::abs(shown - computed) >= 0.005) {
            *why = QStringLiteral("%1: %2\n계산한 %1: %3")
                       .arg(rule.name, text(rule.target), FormatNumber(computed, QStringLiteral("#,##0")));
            return &rule;
        }
        // A balance that adds up but is below zero also blocks the save.
        if (shown < 0) {
            *why = QStringLiteral("%1: %2 (0보다 작습니다)").arg(rule.name, text(rule.target));
            return &rule;
        }
    }
    // Null only when every rule adds up and is not negative; otherwise the first failing rule is
    // returned so saveContract can focus its target.
    return nullptr;
}

void ContractEditor::convertArea(const QString &control)
{
    for (const AreaPair &pair : m_desc.areaPairs) {
        // In numeric mode the partner is converted only when p2m is on or the partner is zero or
        // less, so a partner typed by hand stays unless p2m is set.
        if (m_settings.numeric) {
            if (control == pair.area && (m_settings.p2m || value(pair.py).toDouble() <= 0))
                put(pair.py, PyeongFromArea(value(pair.area).toDouble()));
            else if (control == pair.py && (m_settings.p2m || value(pair.area).toDouble() <= 0))
                put(pair.area, AreaFromPyeong(value(pair.py).toDouble()));
        } else {
            // In text mode only the pair's two text inputs convert, and the partner is filled only
            // when it is blank or p2m is on.
            const bool fromArea = control == pair.areaText;
            if (!fromArea && control != pair.pyText)
                continue;
            const QString partner = fromArea ? pair.pyText : pair.areaText;
            if (!m_settings.p2m && !IsBlank(text(partner)))
                continue;
            // When ConvertAreaText gives nothing, the partner is left as it is.
            if (const std::optional<QString> converted = ConvertAreaText(text(control), fromArea))
                put(partner, *converted);
        }
    }
}

QString ContractEditor::templatePath() const
{
    return Paths::baseFile(m_desc.templateFile);
}

bool ContractEditor::hasTemplate() const
{
    // An empty template name means no template, whatever files exist.
    return !m_desc.templateFile.isEmpty() && QFileInfo(templatePath()).isFile();
}

void ContractEditor::loadTemplate()
{
    bool ok = false;
    const QString contents = ReadTextFile(templatePath(), &ok);
    // An unreadable file leaves the memo as it was.
    if (!ok)
        return;
    put(m_desc.memoControl, memoFromFile(contents));
    // The caret goes to the end of the loaded text, ready to add to it.
    emit caretToEndRequested(m_desc.memoControl);
}

void ContractEditor::writeTemplate() const
{
    const QString memo = text(m_desc.memoControl);
    // An empty memo writes an empty file; otherwise the memo is written with the one newline
    // memoFromFile removes.
    WriteTextFile(templatePath(), memo.isEmpty() ? QString() : memo + QLatin1Char('\n'));
}

int ContractEditor::recno() const
{
    return m_row.value(QStringLiteral("Recno")).toInt();
}

void ContractEditor::writeIdentity()
{
    for (const IdentityField &id : m_desc.identityFields())
        m_row.setValue(id.field, id.value());
}

QString ContractEditor::wordsOf(const WordsRule &rule) const
{
    return MoneyText(value(rule.amount).toDouble(), m_settings.moneydisp, m_settings.won) + rule.suffix;
}

bool ContractEditor::saveContract()
{
    // Dates typed but not yet left are checked first: an invalid date is never stored.
    for (const QString &control : m_dateTexts.keys())
        if (!commitDate(control))
            return false;
    // The figures stored (and then printed and receipted) add up, or nothing is stored.
    QString why;
    if (const BalanceRule *rule = balanceNotAddingUp(&why)) {
        ui().message(BalanceMismatch + QStringLiteral("\n\n") + why);
        emit focusRequested(rule->target);
        return false;
    }
    if (m_row.state() == EditorRow::Browse)
        m_row.edit();
    // A row that could not be put into edit or insert is not saved, and no message is shown.
    if (m_row.state() != EditorRow::Edit && m_row.state() != EditorRow::Insert)
        return false;
    // Identity fields are written only into a new row.
    if (m_row.state() == EditorRow::Insert)
        writeIdentity();
    // ContName is written on every save.
    m_row.setValue(QStringLiteral("ContName"), m_desc.contName);
    for (const QString &field : m_desc.saveOrder) {
        const InputDef *in = m_desc.inputForField(field);
        if (!in)
            continue;
        QVariant v = value(in->control);
        // A Whole input is stored as LeaseTermMonths of its text. A NumberText is stored as its
        // kept text when untouched, and otherwise as its formatted text().
        if (in->kind == InputKind::Whole)
            v = LeaseTermMonths(v.toString());
        else if (in->kind == InputKind::NumberText)
            v = m_keptTexts.contains(in->control) ? m_keptTexts.value(in->control) : QVariant(text(in->control));
        m_row.setValue(in->field, v);
    }
    if (m_desc.afterWrite)
        m_desc.afterWrite(m_row, *this);
    QString error;
    if (!m_row.post(&error)) {
        ui().error(SaveFailedBecause(error));
        return false;
    }
    if (m_settings.msgdisp)
        ui().message(SavedMessage);
    // After the post the row goes back into edit, so further typing continues on the saved
    // contract.
    m_row.edit();
    emit allValuesChanged();
    return true;
}

void ContractEditor::afterSave()
{
    clearModified();
    // The first successful save turns on the document buttons, and buttonsChanged makes the view
    // refresh them.
    if (!m_documentsEnabled) {
        m_documentsEnabled = true;
        emit buttonsChanged();
    }
}

void ContractEditor::saveClicked()
{
    if (!saveContract())
        return;
    // The content record is written only after a successful save and reads the row just posted.
    if (m_contentSave)
        WriteContentRecord([this](const QString &field) { return m_row.value(field); });
    afterSave();
}

void ContractEditor::cancelPending()
{
    // The state is read before cancel, because cancelling changes it.
    const bool wasNew = m_row.state() == EditorRow::Insert;
    m_row.cancel();
    // A new row that was dropped is armed afresh, so a later save can only ever make a new
    // contract and never write into whichever stored row became current.
    if (wasNew)
        m_row.append();
    // Pending typed dates and remembered area values belong to the dropped edit, so they are
    // cleared.
    m_dateTexts.clear();
    m_areaEdits.clear();
    emit allValuesChanged();
}

bool ContractEditor::confirmSaveChanges()
{
    // With nothing modified, the pending row is dropped without a question and the caller goes on.
    if (!anyModified()) {
        cancelPending();
        return true;
    }
    // m_playSound plays the description's question sound before the question.
    if (!m_desc.questionSound.isEmpty())
        m_playSound(m_desc.questionSound);
    switch (ui().askYesNoCancel(SaveQuestion, QStringLiteral("확인하세요"))) {
    case Ui::Yes:
        // A save that failed stops the caller: nothing closes or prints as if it had worked.
        if (!saveContract())
            return false;
        afterSave();
        return true;
    case Ui::No:
        cancelPending();
        return true;
    case Ui::Cancel:
        // The person goes on editing: nothing typed is dropped, the dates and memo included.
        return false;
    }
    // Any answer other than the three above stops the caller, as Cancel does.
    return false;
}

void ContractEditor::exitClicked()
{
    if (!confirmSaveChanges())
        return;
    // The editor is closing: a new row armed by the question is dropped, not left pending.
    if (m_row.state() == EditorRow::Insert)
        m_row.cancel();
    emit closeRequested();
}

bool ContractEditor::buttonEnabled(const QString &control) const
{
    const FormRegistry &forms = ProgramForms();
    if (control == QStringLiteral("PrintBtn"))
        return m_documentsEnabled && forms.canPrint(m_desc.documents.print);
    if (control == QStringLiteral("ReceiptBtn"))
        return m_documentsEnabled && forms.canOpen(m_desc.documents.receipt);
    // On while the checklist is part of the program; a document not built yet says so.
    if (m_desc.isConfirmationButton(control))
        return confirmationEnabled();
    return true;
}

bool ContractEditor::confirmationEnabled() const
{
    return m_documentsEnabled && ProgramForms().canOpen(ChecklistForm);
}

void ContractEditor::reloadOffice()
{
    // Office values are re-read from the current settings, and each Office input is told to
    // redraw.
    m_settings.office = EditorSettings::current().office;
    for (const InputDef &in : m_desc.inputs)
        if (in.kind == InputKind::Office)
            emit valueChanged(in.control);
}

void ContractEditor::printClicked()
{
    // The stored row is printed by its Recno, and only after the question has saved or dropped any
    // changes.
    if (!buttonEnabled(QStringLiteral("PrintBtn")) || !confirmSaveChanges())
        return;
    PrintContract(m_desc.table, recno(), m_desc.documents.print, PrintCaller::Editor);
}

void ContractEditor::receiptClicked()
{
    if (!buttonEnabled(QStringLiteral("ReceiptBtn")))
        return;
    // Kinds whose receipt works on the stored row open it at once, the changes left pending.
    if (m_desc.receiptAsksToSave && !confirmSaveChanges())
        return;
    ProgramForms().open(m_desc.documents.receipt, m_desc.table, recno());
}

void ContractEditor::confirmationClicked()
{
    if (!confirmationEnabled() || !confirmSaveChanges())
        return;
    const FieldReader row = [this](const QString &field) { return m_row.value(field); };
    // The kind's chooser picks the form from the row and nconf; with no form picked and nconf on,
    // the checklist is used.
    QString form = m_desc.confirmationForm ? m_desc.confirmationForm(row, m_settings.nconf) : QString();
    if (form.isEmpty() && m_settings.nconf)
        form = ChecklistForm;
    // CurrentTable is set before the check, so it holds this table even when the form cannot open.
    Shared().CurrentTable = m_desc.table;
    if (!ProgramForms().canOpen(form)) {
        ui().message(ConfirmationNotBuilt);
        return;
    }
    ProgramForms().open(form, m_desc.table, recno());
}

void ContractEditor::pasteClicked()
{
    // Only Yes pastes; No and Cancel both leave the contract untouched.
    if (ui().askYesNoCancel(PasteQuestion, QStringLiteral("계약서 내용복사")) != Ui::Yes)
        return;
    // The file is reloaded so the paste uses the record most recently kept.
    ContIni().reload();
    if (m_row.state() == EditorRow::Browse)
        m_row.edit();
    m_idJumpsOn = false;
    for (const InputDef &in : m_desc.inputs) {
        if (in.pasteKey.isEmpty())
            continue;
        // Areas are read as numbers and Whole inputs as whole numbers turned back to text; every
        // other pasted input is read as text.
        if (in.kind == InputKind::Area)
            put(in.control, ContentNumber(in.pasteKey));
        else if (in.kind == InputKind::Whole)
            put(in.control, QString::number(ContentWhole(in.pasteKey)));
        else
            put(in.control, ContentText(in.pasteKey));
    }
    // The memo template is loaded after a paste whenever the file exists, without regard to
    // memoload.
    if (hasTemplate())
        loadTemplate();
    emit focusRequested(m_desc.firstControl);
    m_idJumpsOn = true;
}

void ContractEditor::openMemoPanel()
{
    // The memo as it stood when the panel opened, which memoCancel restores.
    m_memoAtOpen = value(QStringLiteral("Memo")).toString();
    m_memoPanelOpen = true;
    emit memoPanelChanged(true);
    emit focusRequested(QStringLiteral("Memo"));
}

void ContractEditor::memoOk()
{
    if (m_row.state() == EditorRow::Browse)
        m_row.edit();
    // A new row is stored whole: its identity goes in with the memo's post.
    if (m_row.state() == EditorRow::Insert) {
        writeIdentity();
        m_row.setValue(QStringLiteral("ContName"), m_desc.contName);
    }
    QString error;
    if (!m_row.post(&error)) {
        ui().error(SaveFailedBecause(error));
        return;
    }
    // The memo and the dates taken into the row are stored now; the plain inputs are not.
    m_memoAtOpen = value(QStringLiteral("Memo")).toString();
    // After the post, panel memos and committed dates lose their modified mark; dates still
    // pending stay marked, as they were not stored.
    for (const InputDef &in : m_desc.inputs)
        if (in.kind == InputKind::PanelMemo || (in.kind == InputKind::Date && !m_dateTexts.contains(in.control)))
            m_modified.remove(in.control);
}

void ContractEditor::memoCancel()
{
    m_memoPanelOpen = false;
    emit memoPanelChanged(false);
    // Only the memo goes back to what it held when the panel opened: what was typed into the
    // contract meanwhile (its dates too) stays.
    if (value(QStringLiteral("Memo")).toString() != m_memoAtOpen)
        put(QStringLiteral("Memo"), m_memoAtOpen);
}

void ContractEditor::escapePressed()
{
    // Escape closes an open memo panel first, and only otherwise runs the exit flow.
    if (m_memoPanelOpen)
        memoCancel();
    else
        exitClicked();
}

void ContractEditor::gotoTop()
{
    emit scrollRequested(0);
    // Focus moves only when the description asks for it; the scroll always happens.
    if (m_desc.gotoTopMovesFocus)
        emit focusRequested(m_desc.firstControl);
}
