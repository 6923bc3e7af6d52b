/*
 * Keeps the program's current Ui behind ui(): the installed one when there is one, else a
 * StderrUi. The StderrUi prints each message and question to standard error and answers at once
 * without waiting. Its Yes/No answers come from UnattendedAnswer, so a question whose default is
 * No is answered No. Its file, folder and list choices come back empty or -1, and its colour and
 * font choices come back with nothing.
 */
#include "common/ui.h"

#include <cstdio>

static Ui *installedUi = nullptr;

Ui &ui()
{
    // Built on the first call and kept for the run, so ui() works before any window exists and
    // after setUi(nullptr).
    static StderrUi fallback;
    return installedUi ? *installedUi : fallback;
}

void setUi(Ui *port) { installedUi = port; }

static void printLine(const char *kind, const QString &caption, const QString &text)
{
    // Each line reads "[kind] caption: text" and is flushed at once, so it keeps its place among
    // other output.
    std::fprintf(stderr, "[%s] %s: %s\n", kind, caption.toUtf8().constData(), text.toUtf8().constData());
    std::fflush(stderr);
}

void StderrUi::message(const QString &text, const QString &caption) { printLine("message", caption, text); }
Ui::Answer UnattendedAnswer(Ui::DefaultButton defaultButton, Ui::Answer usual)
{
    return defaultButton == Ui::DefaultNo ? Ui::No : usual;
}

Ui::Answer StderrUi::askYesNo(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    // With DefaultYes the answer is Yes; with DefaultNo it is No.
    const Answer answer = UnattendedAnswer(defaultButton, Yes);
    printLine(answer == Yes ? "yes/no -> yes" : "yes/no -> no", caption, text);
    return answer;
}
Ui::Answer StderrUi::askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton)
{
    // Yes is never answered here: the answer is Cancel, or No when the default is No.
    const Answer answer = UnattendedAnswer(defaultButton, Cancel);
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
    // The initial text comes back as though it had been typed, so an empty initial gives an empty
    // answer, not a cancel.
    return initial;
}
int StderrUi::askChoice(const QString &text, const QStringList &choices, int defaultChoice, const QString &caption)
{
    // choices.value gives an empty text when defaultChoice is out of range, so the line then reads
    // "choice -> ", yet defaultChoice is still returned.
    printLine(("choice -> " + choices.value(defaultChoice).toUtf8()).constData(), caption, text);
    return defaultChoice;
}
int StderrUi::chooseItem(const QString &prompt, const QStringList &, int, const QString &caption)
{
    printLine("list", caption, prompt);
    return -1;
}
QString StderrUi::chooseOpenFile(const QString &caption, const QString &, const QString &) { printLine("open", caption, {}); return {}; }
QString StderrUi::chooseSaveFile(const QString &caption, const QString &, const QString &) { printLine("save", caption, {}); return {}; }
QString StderrUi::chooseFolder(const QString &caption, const QString &) { printLine("folder", caption, {}); return {}; }
std::optional<QColor> StderrUi::chooseColor(const QColor &) { return std::nullopt; }
std::optional<QFont> StderrUi::chooseFont(const QFont &) { return std::nullopt; }
