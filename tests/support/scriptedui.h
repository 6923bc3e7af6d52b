// The scripted Ui of the tests: answers from a list given in advance and records every text it
// was shown, so whole flows run without a window.
#pragma once
#include "common/ui.h"

// Answers from a list given in advance and records every text it was shown.
// Each record is "kind|caption|text" (kind: message, error, yesno, yesnocancel, choice, list,
// copies, text, open, save, folder, color, font). When the answers run out it answers like StderrUi.
class ScriptedUi : public Ui
{
public:
    // Answers are taken in order by the calls that need one: "yes", "no", "cancel" for
    // questions, a number for copies, any text for askText and the file and folder choices,
    // a colour name for chooseColor, a family name for chooseFont, a button's text for askChoice
    // (any other text: the box closed), a row number or a line's text for chooseItem.
    QStringList answers;
    QStringList shown;

    explicit ScriptedUi(QStringList scriptedAnswers = {}) : answers(std::move(scriptedAnswers)) {}
    // Installs itself as the program's Ui for its lifetime.
    void install() { setUi(this); m_installed = true; }
    ~ScriptedUi() override { if (m_installed) setUi(nullptr); }

    // Only the texts, without kind and caption.
    QStringList texts() const;
    bool sawText(const QString &text) const { return texts().contains(text); }

    void message(const QString &text, const QString &caption) override;
    void error(const QString &text, const QString &caption) override;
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

private:
    std::optional<QString> next();
    void record(const char *kind, const QString &caption, const QString &text);
    bool m_installed = false;
};
