// The window of a contract editor, built from its description: a header band with the title,
// the content-save box and the buttons; a scrolling document in which the fixed wording stands
// as labels and an input stands in every blank; and the memo panel. It forwards every action of
// the person to its ContractEditor and shows what the controller holds.
#pragma once
#include <QDialog>
#include <QHash>
#include <functional>

class ContractEditor;
class QCheckBox;
class QFrame;
class QMenu;
class QPushButton;
class QScrollArea;
class QWidget;
struct DocBlock;

class ContractEditorForm : public QDialog
{
    Q_OBJECT
public:
    // The controller is not owned and must outlive the form.
    ContractEditorForm(ContractEditor &editor, QWidget *parent = nullptr);

    ContractEditor &editor() const { return m_editor; }
    // The input widget of a control, a button by its control name ("SaveBtn"), the memo panel.
    QWidget *input(const QString &control) const { return m_inputs.value(control); }
    QPushButton *button(const QString &control) const { return m_buttons.value(control); }
    QFrame *memoPanel() const { return m_memoPanel; }
    QScrollArea *scrollBox() const { return m_scroll; }
    // Runs the controller's show step and puts the values into the inputs.
    void showValues();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildDocument();
    QWidget *buildBlock(const DocBlock &block);
    QWidget *buildRow(const struct DocRow &row, QWidget *parent);
    QWidget *makeInput(const QString &control, QWidget *parent);
    void addCalendar(class QLineEdit *edit, const QString &control);
    void buildMemoPanel();
    void applyColorsAndFonts();
    void refresh(const QString &control);
    void refreshAll();
    void refreshButtons();
    void focusControl(const QString &control);
    // Carries out what the controller answered to a key; true when the key is consumed.
    bool applyKey(const QString &control, int move, const QString &target, int scrollTo);
    QString controlOf(QObject *object) const;
    QString focusedControl() const;
    // Runs the leave handler of the focused input before a button's command.
    bool leaveFocused();
    void command(const std::function<void()> &run);
    void inputTyped(const QString &control);

    ContractEditor &m_editor;
    QHash<QString, QWidget *> m_inputs;
    QHash<QObject *, QString> m_controls;
    QHash<QString, QPushButton *> m_buttons;
    QList<QWidget *> m_labels;
    QList<QWidget *> m_gumLabels;
    QCheckBox *m_contentSave = nullptr;
    QScrollArea *m_scroll = nullptr;
    QFrame *m_memoPanel = nullptr;
    bool m_refreshing = false;
    bool m_leaving = false;
    bool m_closing = false;
};

