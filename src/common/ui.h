// The one way controllers talk to the person: messages, questions, the copies prompt and the
// file, folder, colour and font choices. Windows implement it with message boxes and dialogs;
// tests plug in a scripted Ui (tests/support); DAVIVEDO_UI=stderr prints every text and takes the default answer.
#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr auto DefaultCaption = "reredi";

class Ui
{
public:
    enum Answer { Yes, No, Cancel };
    // The answer Enter gives. A question that destroys something (deleting a contract, restoring
    // over the data) passes DefaultNo, so Enter pressed out of habit keeps the data.
    enum DefaultButton { DefaultYes, DefaultNo };

    virtual ~Ui() = default;
    // A plain box with an OK button.
    virtual void message(const QString &text, const QString &caption = QString::fromLatin1(DefaultCaption)) = 0;
    // An error box (a failed save, a failed program start).
    virtual void error(const QString &text, const QString &caption = QString::fromLatin1(DefaultCaption)) { message(text, caption); }
    virtual Answer askYesNo(const QString &text, const QString &caption = QString::fromLatin1(DefaultCaption),
                            DefaultButton defaultButton = DefaultYes) = 0;
    virtual Answer askYesNoCancel(const QString &text, const QString &caption = QString::fromLatin1(DefaultCaption),
                                  DefaultButton defaultButton = DefaultYes) = 0;
    // The copies prompt before a print: the number of copies, or nothing when cancelled.
    virtual std::optional<int> askCopies(int copies) = 0;
    // A line of text (the password prompt, the search text); nothing when cancelled.
    virtual std::optional<QString> askText(const QString &prompt, const QString &initial = {},
                                           bool secret = false,
                                           const QString &caption = QString::fromLatin1(DefaultCaption)) = 0;
    // A question answered by one of several buttons (texts in the order shown); the index of the
    // button pressed, or -1 when the box was closed without one. Enter gives `defaultChoice`.
    virtual int askChoice(const QString &text, const QStringList &choices, int defaultChoice,
                          const QString &caption = QString::fromLatin1(DefaultCaption)) = 0;
    // One line picked from a list (`current` chosen at first); its index, or -1 when cancelled.
    virtual int chooseItem(const QString &prompt, const QStringList &items, int current,
                           const QString &caption = QString::fromLatin1(DefaultCaption)) = 0;
    // Empty text when cancelled.
    virtual QString chooseOpenFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString chooseSaveFile(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString chooseFolder(const QString &caption, const QString &folder) = 0;
    virtual std::optional<QColor> chooseColor(const QColor &initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont &initial) = 0;
};

// The Ui of the running program. Until a window installs its own, messages go to stderr.
Ui &ui();
// Installs a Ui (not owned); nullptr goes back to the default.
void setUi(Ui *port);

// What a run answers when nobody is asked: No where the question's default is No, else `usual`.
Ui::Answer UnattendedAnswer(Ui::DefaultButton defaultButton, Ui::Answer usual);

// Prints every text to standard error and takes each question's default answer (Yes for a Yes/No
// question, Cancel for Yes/No/Cancel, No for any question whose default is No, the default
// button of a choice, the offered copies, no file, no line of a list). For scripted runs.
class StderrUi : public Ui
{
public:
    void message(const QString &text, const QString &caption) override;
    Answer askYesNo(const QString &text, const QString &caption, DefaultButton defaultButton) override;
    Answer askYesNoCancel(const QString &text, const QString &caption, DefaultButton defaultButton) override;
    std::optional<int> askCopies(int copies) override;
    std::optional<QString> askText(const QString &prompt, const QString &initial, bool secret,
                                   const QString &caption) override;
    int askChoice(const QString &text, const QStringList &choices, int defaultChoice, const QString &caption) override;
    int chooseItem(const QString &prompt, const QStringList &items, int current, const QString &caption) override;
    QString chooseOpenFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseSaveFile(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &folder) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    std::optional<QFont> chooseFont(const QFont &initial) override;
};
