// TNConfScr: the entry form of the confirmation checklist, built from the checklist's field table:
// a title panel, the buttons of the top panel, four tabs (three scrolling pages of the official
// form and the writing instructions), the memo panel on F256 and the progress panel of printing.
// Every flow is the session's; the form shows its row and forwards what the person does.
#pragma once
#include <QDialog>
#include <QHash>
#include <QList>

class ChecklistSession;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QWidget;
namespace Checklist { struct Field; }

class TNConfScr : public QDialog
{
    Q_OBJECT
public:
    TNConfScr(ChecklistSession &session, QWidget *parent = nullptr);

    QTabWidget *pages() const { return m_tabs; }
    QScrollArea *page(int index) const { return m_scrolls.value(index); }
    bool memoShown() const;
    // The buttons' actions, as a click runs them.
    void SaveBtnClick();
    void PrintBtnClick();
    void TextCopyClick();
    void MemoNoteClick();
    void MemoBtnClick();
    void MemoCancelClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void buildTopPanel(QWidget *host);
    QWidget *buildPage(int page);
    QWidget *buildInstructions();
    QWidget *lineWidget(const QList<const Checklist::Field *> &line);
    QWidget *entry(const Checklist::Field &f);
    QWidget *radioGroup(const Checklist::Field &f);
    QWidget *checkBox(const Checklist::Field &f);
    void buildMemoPanel();
    void buildProgressPanel();
    void applyOfficeStyle();
    void reload();
    void changed(const QString &field, const QVariant &value);
    void choose(const Checklist::Field &f, int code);
    void focusField(const QString &name);
    void scrollPage(int index, int position);
    void tabShown(int index);

    ChecklistSession &m_session;
    QTabWidget *m_tabs = nullptr;
    QList<QScrollArea *> m_scrolls;
    QPushButton *m_save = nullptr;
    QPushButton *m_print = nullptr;
    QCheckBox *m_currPage = nullptr;
    QCheckBox *m_textCopyChk = nullptr;
    QFrame *m_memoPanel = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QFrame *m_progress = nullptr;
    QLabel *m_msg = nullptr;
    // The widgets that show each field (F256 has two: its line on page 3 and the memo).
    QMultiHash<QString, QWidget *> m_editors;
    QHash<QString, QButtonGroup *> m_groups;
    QList<QWidget *> m_entries;
    bool m_loading = false;
    bool m_closeAsked = false;
};
