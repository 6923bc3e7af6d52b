// The contract editor without widgets: it holds the values of the inputs, loads and saves the
// row, and runs every flow of an editor (save, the unsaved-changes question, balance, words,
// areas, defaults, dates, special terms, paste, the memo panel, print / receipt / confirmation)
// by its description. It talks to the person only through the Ui port, so whole flows run in
// tests; the form (ContractEditorForm) forwards the person's actions here and shows the values.
#pragma once
#include "editors/editordescription.h"
#include "editors/editorrules.h"
#include "editors/editorsettings.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariant>
#include <functional>

class EditorRow;

class ContractEditor : public QObject
{
    Q_OBJECT
public:
    // What a key press asks of the form.
    struct KeyResult
    {
        enum Move { Ignore, Stay, Next, Previous, Focus, NewLine };
        Move move = Ignore;  // Ignore: the key is the input's own (not consumed)
        QString target{};    // for Focus
        int scrollTo = -1;   // scroll the document to this height afterwards
    };

    // Runs the create step: the document buttons of a new row start disabled. Reads
    // EditExisting and the Chosen texts from the shared state.
    ContractEditor(const EditorDescription &description, EditorRow &row, EditorSettings settings,
                   QObject *parent = nullptr);

    const EditorDescription &description() const { return m_desc; }
    const EditorSettings &settings() const { return m_settings; }
    EditorRow &row() const { return m_row; }
    bool editExisting() const { return m_editExisting; }

    // The show step: a stored row is loaded into the inputs; a new row leaves them empty.
    void show();

    // Values. value() is the input's value (text, number, or a date as QDate); text() is what
    // the input shows.
    QVariant value(const QString &control) const;
    QString text(const QString &control) const;
    // Whether the input is shown in the current area mode.
    bool isShown(const QString &control) const;
    // Typing limit of a text input in CP949 bytes: the form's own limit and the field width,
    // whichever is smaller (0: none).
    int typingLimit(const QString &control) const;
    // What a number input (amount, area, term) may take: what its stored field keeps exactly.
    NumberLimit numberLimit(const QString &control) const;
    // The label wording after an amount, with the amount-unit prefix.
    QString unitLabel(const QString &wording) const;

    // The person typed: every input the save writes counts as a modification.
    void typed(const QString &control, const QVariant &value);
    // The editor itself puts a value (never a modification).
    void put(const QString &control, const QVariant &value);

    // Focus moves. leaving() answers false when the focus must stay (a bad date).
    void entered(const QString &control);
    bool leaving(const QString &control);
    // Enter, Up and Down in an input; for the memo, the caret's line and the line count.
    KeyResult enterPressed(const QString &control, int memoLine = 0, int memoLineCount = 0);
    // For a short memo, the caret's line.
    KeyResult arrowPressed(const QString &control, bool up, int memoLine = 0) const;
    // The input before / after this one among those that take the focus by keyboard.
    QString neighbour(const QString &control, bool forward) const;

    // Commands of the header band and the memo panel.
    bool saveContract();           // SaveContract
    void saveClicked();            // SaveBtn
    bool confirmSaveChanges();     // ConfirmSaveChanges: false when the caller must stop
    void exitClicked();            // ExitBtn
    void printClicked();           // PrintBtn
    void receiptClicked();         // ReceiptBtn
    void confirmationClicked();    // CreRealConfirm / Confirm
    void pasteClicked();           // GetText
    void openMemoPanel();          // UrgentMemo
    void memoOk();                 // MemoBtn
    void memoCancel();             // MemoCancel
    void escapePressed();
    void gotoTop();                // GotoTop

    void setContentSave(bool on) { m_contentSave = on; }  // Chk "내용저장"
    bool contentSave() const { return m_contentSave; }
    bool memoPanelOpen() const { return m_memoPanelOpen; }
    bool anyModified() const { return !m_modified.isEmpty(); }
    void clearModified() { m_modified.clear(); }
    // Whether a document button (PrintBtn, ReceiptBtn, the confirmation button) may be used:
    // the row is stored and the form that serves it is registered.
    bool buttonEnabled(const QString &control) const;
    // Reads the office's particulars again (after the registration was changed meanwhile).
    void reloadOffice();
    // Where the sound before the unsaved-changes question goes (PlayWave; tests record it).
    void setSoundPlayer(std::function<void(const QString &file)> play) { m_playSound = std::move(play); }

signals:
    void valueChanged(const QString &control);
    void allValuesChanged();
    void focusRequested(const QString &control);
    void scrollRequested(int y);
    void caretToEndRequested(const QString &control);
    void buttonsChanged();
    void memoPanelChanged(bool open);
    void closeRequested();

private:
    QVariant rowValue(const InputDef &input) const;
    void loadInputs();
    void writeIdentity();
    bool commitDate(const QString &control);
    void cancelPending();
    void afterSave();
    // Puts the computed amounts and the words that follow an amount that has just changed.
    void follow(const QString &control);
    double balanceOf(const BalanceRule &rule) const;
    void computeBalance(const BalanceRule &rule);
    // The first computed amount that is not what its parts give, or is below zero, with the
    // figures that say so; nothing when every one adds up.
    const BalanceRule *balanceNotAddingUp(QString *why) const;
    QString wordsOf(const WordsRule &rule) const;
    void convertArea(const QString &control);
    void loadTemplate();
    void writeTemplate() const;
    QString templatePath() const;
    bool hasTemplate() const;
    bool confirmationEnabled() const;
    int recno() const;
    void setRowValue(const QString &field, const QVariant &value);

    const EditorDescription &m_desc;
    EditorRow &m_row;
    EditorSettings m_settings;
    bool m_editExisting = false;
    bool m_documentsEnabled = false;
    bool m_memoPanelOpen = false;
    bool m_contentSave = false;
    bool m_idJumpsOn = true;
    QHash<QString, QVariant> m_values;     // plain inputs
    QHash<QString, QString> m_dateTexts;   // date inputs typed but not yet taken into the row
    QSet<QString> m_modified;
    // Area inputs the person changed since they last left them, with the value they had before:
    // only such a change converts into the partner.
    QHash<QString, QVariant> m_areaEdits;
    QString m_memoAtOpen;  // the memo panel's text when it was opened or last stored
    // Numbers kept as text, with the text they were loaded from: written back as they were
    // until the input is changed, so a text that reads as no number is never lost.
    QHash<QString, QVariant> m_keptTexts;
    std::function<void(const QString &)> m_playSound;
};
