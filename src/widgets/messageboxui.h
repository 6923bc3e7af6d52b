// The Ui port on real windows: message boxes with Korean button texts and Qt's dialogs.
#pragma once
#include "common/ui.h"

class QWidget;

// Implements every Ui call with a dialog; it holds no state but the parent.
class MessageBoxUi : public Ui
{
public:
    // Null means each dialog takes the window active at the time it is shown.
    explicit MessageBoxUi(QWidget *parent = nullptr) : m_parent(parent) {}
    // Only dialogs opened after this call use the new parent; the object is not a QObject and owns
    // nothing.
    void setParent(QWidget *parent) { m_parent = parent; }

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
    // The parent given, or else the active window; may be null.
    QWidget *parentWidget() const;
    QWidget *m_parent;
};

// Installs the Ui the environment asks for: StderrUi when DAVIVEDO_UI=stderr, else message boxes.
void InstallProgramUi();
