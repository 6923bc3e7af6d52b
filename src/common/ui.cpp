#include "common/ui.h"

#include <cstdio>

static Ui *installedUi = nullptr;

Ui &ui()
{
    static StderrUi fallback;
    return installedUi ? *installedUi : fallback;
}

void setUi(Ui *port) { installedUi = port; }

static void printLine(const char *kind, const QString &caption, const QString &text)
{
    std::fprintf(stderr, "[%s] %s: %s\n", kind, caption.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
}

void StderrUi::message(const QString &text, const QString &caption) { printLine("message", caption, text); }
// What a scripted run answers when nobody is asked: No where the question's default is No.
static Ui::Answer unattendedAnswer(Ui::DefaultButton defaultButton, Ui::Answer usual)
{
    return defaultButton == Ui::DefaultNo ? Ui::No : usual;
}

Ui::Answer StderrUi::askYesNo(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    const Answer answer = unattendedAnswer(defaultButton, Yes);
    printLine(answer == Yes ? "yes/no -> yes" : "yes/no -> no", caption, text);
    return answer;
}
Ui::Answer StderrUi::askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    const Answer answer = unattendedAnswer(defaultButton, Cancel);
    printLine(answer == Cancel ? "yes/no/cancel -> cancel" : "yes/no/cancel -> no", caption, text);
    return answer;
}
std::optional<int> StderrUi::askCopies(int copies)
{
    printLine("copies", QString(), QString::number(copies));
    return copies;
}
std::optional<QString> StderrUi::askText(const QString &prompt, const QString &initial, bool, const QString &caption)
{
    printLine("text", caption, prompt);
    return initial;
}
QString StderrUi::chooseOpenFile(const QString &caption, const QString &, const QString &) { printLine("open", caption, {}); return {}; }
QString StderrUi::chooseSaveFile(const QString &caption, const QString &, const QString &) { printLine("save", caption, {}); return {}; }
QString StderrUi::chooseFolder(const QString &caption, const QString &) { printLine("folder", caption, {}); return {}; }
std::optional<QColor> StderrUi::chooseColor(const QColor &) { return std::nullopt; }
std::optional<QFont> StderrUi::chooseFont(const QFont &) { return std::nullopt; }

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
    return answerFrom(next(), unattendedAnswer(defaultButton, Yes));
}

Ui::Answer ScriptedUi::askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    record("yesnocancel", caption, text);
    return answerFrom(next(), unattendedAnswer(defaultButton, Cancel));
}

std::optional<int> ScriptedUi::askCopies(int copies)
{
    record("copies", {}, QString::number(copies));
    const auto answer = next();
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
    if (*answer == QLatin1String("cancel"))
        return std::nullopt;
    return answer;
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
    return QColor::fromString(*answer);
}

std::optional<QFont> ScriptedUi::chooseFont(const QFont &initial)
{
    record("font", {}, {});
    const auto answer = next();
    if (!answer || *answer == QLatin1String("cancel"))
        return std::nullopt;
    QFont font = initial;
    font.setFamily(*answer);
    return font;
}
