// The window of a contract list, built from its description: the command buttons, the grid of
// the rows, navigation, the sort choice, "내용을 찾아서 이동", the memo panel and the content save.
// It forwards every action to its ListController and shows what the controller says.
#pragma once
#include "lists/listcontroller.h"

#include <QDialog>
#include <QHash>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;

class ListWindow : public QDialog
{
    Q_OBJECT
public:
    ListWindow(const ListDescription &description, DataTable &table, DataTable &info, DocumentSink &sink,
               QWidget *parent = nullptr);

    // While the list is the active window it looks this often whether other desks changed its
    // rows (one small read each time), and once whenever it becomes active again.
    static constexpr int RefreshEveryMs = 3000;

    ListController &controller() { return m_controller; }
    QTableView *grid() const { return m_grid; }
    // A control by its name (NewCont, ModCont, ..., Search, SearchString, GoToBtn, MemoPanel,
    // Memo, PrtMsg, Msg, ReadProblem), for tests.
    QWidget *control(const QString &name) const;
    // The menu of a right click (the main window's context menu).
    void setContextMenu(QMenu *menu) { m_contextMenu = menu; }
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPushButton *button(const QString &name, const QString &caption, const QString &hint = {});
    QWidget *buildCommandBar();
    QWidget *buildBottom();
    QFrame *buildMemoPanel();
    void updateControls();
    void showCurrentRow(int row);
    // The sort arrow on the title of the column the rows are ordered by, none when no title's.
    void showSortIndicator();
    void showProgress(const QString &text);
    void refreshFromOthers();

    ListController m_controller;
    QTableView *m_grid = nullptr;
    QHash<QString, QWidget *> m_controls;
    QComboBox *m_sort = nullptr;
    QComboBox *m_searchItem = nullptr;
    QLineEdit *m_searchString = nullptr;
    QCheckBox *m_chk1 = nullptr;
    QCheckBox *m_chk2 = nullptr;
    QFrame *m_memoPanel = nullptr;
    QPlainTextEdit *m_memo = nullptr;
    QFrame *m_prtMsg = nullptr;
    QLabel *m_msg = nullptr;
    QMenu *m_contextMenu = nullptr;
    QTimer *m_refreshTimer = nullptr;
    bool m_syncing = false;
    bool m_activated = false;
};
