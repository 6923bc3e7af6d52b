/*
 * Each Ui call first records a "kind|caption|text" entry in shown, then takes the next scripted
 * answer, if any, from the front of answers. It turns that answer into the call's result type. An
 * empty answer list gives each call's own fallback, and one list is shared by every kind of call,
 * so the answers must be listed in the order the flow asks. When an answer cannot be used, the
 * call returns whatever result that kind of call uses for a closed box.
 */
#include "support/scriptedui.h"

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const QString &entry : shown)
        out << entry.section(QLatin1Char('|'), 2);
    return out;
}

std::optional<QString> ScriptedUi::next()
{
    if (answers.isEmpty())
        return std::nullopt;
    // Answers are used first in, first out; each one is consumed by exactly one call.
    return answers.takeFirst();
}

void ScriptedUi::record(const char *kind, const QString &caption, const QString &text)
{
    shown << QString::fromLatin1(kind) + QLatin1Char('|') + caption + QLatin1Char('|') + text;
}

void ScriptedUi::message(const QString &text, const QString &caption) { record("message", caption, text); }
void ScriptedUi::error(const QString &text, const QString &caption) { record("error", caption, text); }

static Ui::Answer answerFrom(const std::optional<QString> &answer, Ui::Answer fallback)
{
    if (!answer)
        return fallback;
    // Case and surrounding blanks are ignored; any word other than yes or no, including "cancel",
    // gives Cancel, even for a yes/no question.
    const QString a = answer->trimmed().toLower();
    if (a == QLatin1String("yes"))
        return Ui::Yes;
    if (a == QLatin1String("no"))
        return Ui::No;
    return Ui::Cancel;
}

Ui::Answer ScriptedUi::askYesNo(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    record("yesno", caption, text);
    // Only an empty answer list reaches UnattendedAnswer, which is given the question's default
    // button.
    return answerFrom(next(), UnattendedAnswer(defaultButton, Yes));
}

Ui::Answer ScriptedUi::askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    record("yesnocancel", caption, text);
    return answerFrom(next(), UnattendedAnswer(defaultButton, Cancel));
}

std::optional<int> ScriptedUi::askCopies(int copies)
{
    record("copies", {}, QString::number(copies));
    const auto answer = next();
    // With no answer left, the requested count is kept; an answer that is not a number gives
    // nullopt, as a cancelled dialog does.
    if (!answer)
        return copies;
    bool ok = false;
    const int n = answer->toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

std::optional<QString> ScriptedUi::askText(const QString &prompt, const QString &initial, bool, const QString &caption)
{
    record("text", caption, prompt);
    const auto answer = next();
    if (!answer)
        return initial;
    // Only the exact lowercase word "cancel" cancels; any other text, even an empty one, is
    // returned as typed.
    if (*answer == QLatin1String("cancel"))
        return std::nullopt;
    return answer;
}

int ScriptedUi::askChoice(const QString &text, const QStringList &choices, int defaultChoice, const QString &caption)
{
    record("choice", caption, text);
    const auto answer = next();
    // Text that is not one of the choices makes indexOf return -1.
    return answer ? int(choices.indexOf(*answer)) : defaultChoice;
}

int ScriptedUi::chooseItem(const QString &prompt, const QStringList &items, int, const QString &caption)
{
    record("list", caption, prompt + QLatin1Char('\n') + items.join(QLatin1Char('\n')));
    const auto answer = next();
    if (!answer)
        return -1;
    bool isNumber = false;
    const int row = answer->toInt(&isNumber);
    // "2" gives row 2, as given; otherwise the answer is matched against the items and gives its
    // index, or -1 if no item matches.
    return isNumber ? row : int(items.indexOf(*answer));
}

QString ScriptedUi::chooseOpenFile(const QString &caption, const QString &, const QString &)
{
    record("open", caption, {});
    return next().value_or(QString());
}

QString ScriptedUi::chooseSaveFile(const QString &caption, const QString &, const QString &)
{
    record("save", caption, {});
    return next().value_or(QString());
}

QString ScriptedUi::chooseFolder(const QString &caption, const QString &)
{
    record("folder", caption, {});
    return next().value_or(QString());
}

std::optional<QColor> ScriptedUi::chooseColor(const QColor &)
{
    record("color", {}, {});
    const auto answer = next();
    if (!answer || *answer == QLatin1String("cancel"))
        return std::nullopt;
    // QColor::fromString accepts names such as "red" or "#ff0000"; an unknown name gives an
    // invalid QColor rather than nullopt.
    return QColor::fromString(*answer);
}

std::optional<QFont> ScriptedUi::chooseFont(const QFont &initial)
{
    record("font", {}, {});
    const auto answer = next();
    if (!answer || *answer == QLatin1String("cancel"))
        return std::nullopt;
    // Only the family changes; the size and style of the initial font are kept.
    QFont font = initial;
    font.setFamily(*answer);
    return font;
}
