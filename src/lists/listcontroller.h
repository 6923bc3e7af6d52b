// The list engine without widgets: the current row held by Recno, the orders and title-click
// sorting, "내용을 찾아서 이동" and "원위치", navigation, new / modify / delete, the print chain,
// receipt and confirmation, the memo on Memo2, the content save, the search state and which
// controls may be used. The window (ListWindow) forwards the person's actions here and shows
// what it says; tests drive it with the scripted Ui and a recording sink.
#pragma once
#include "data/database.h"
#include "lists/listmodel.h"
#include "lists/orderpositions.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

class ListController : public QObject
{
    Q_OBJECT
public:
    // How long the list rests after its last move before it gives back the memory it read with.
    static constexpr int RestMs = 3000;

    ListController(const ListDescription &description, DataTable &table, DataTable &info, DocumentSink &sink,
                   QObject *parent = nullptr);

    const ListDescription &description() const { return m_desc; }
    DataTable &table() const { return m_table; }
    ListModel &model() { return m_model; }

    // Whether another desk or program changed the rows since the list last read them: one
    // small read of the table's change stamp, nothing more while nothing changed. When they
    // did, the current row stays (read again) or, when it is gone or left the search result,
    // the row that now follows it in the order takes its place, and the count and the rows
    // the grid shows are read again. Nothing happens while the current row is being edited
    // (a memo being typed, an editor open), so nothing typed is touched. True when the rows
    // were read again.
    bool refreshIfChanged();

    // The creation step: shared state for the forms the list opens, filter off, the table in
    // the list's origin order on its first row, ascending title sort.
    void create();
    // The activation step: ListEmpty when there are no rows; answers whether New takes the focus.
    bool activate();

    // Controls by their names (NewCont, ModCont, DelCont, PrintCont, FindCont, ExitCont,
    // Receipt, Confirm, First, Prior, Next, Last, Sort, FindMove, OrgPos, UrgentMemo, MemoBtn,
    // MemoCancel, Chk1, Chk2, SaveText) and whether each may be used now.
    QSet<QString> enabledControls() const;
    bool isEnabled(const QString &control) const { return enabledControls().contains(control); }
    bool hasRows() const { return m_model.rowCount() > 0; }
    bool searchShown() const { return m_searchShown; }
    QString findCaption() const { return m_findCaption; }

    // The row of the grid that shows the current row (-1 when none).
    int currentRow() const { return m_model.currentRow(); }
    // The person chose a row of the grid.
    void rowChosen(int row);
    void first();
    void prior();
    void next();
    void last();

    // Sort choice: 0 " 오름차순 정렬 ", 1 " 내림차순 정렬".
    int sortChoice() const { return m_sortChoice; }
    void setSortChoice(int choice) { m_sortChoice = choice; }
    void titleClicked(int column);
    // The column whose title order the table is in now, -1 when none; `descending` tells which
    // of its two orders.
    int sortedColumn(bool *descending = nullptr) const;

    // Go to: `item` of the description's go-to items (-1: keep the current order).
    void goTo(int item, const QString &text);
    void backToOrigin();

    // "중개형식": 0 "단독중개", 1 "공동중개".
    int brokerage() const { return m_brokerage; }
    void setBrokerage(int item) { m_brokerage = item; }
    void newClicked();
    void modifyClicked();
    void deleteClicked();
    void printClicked();
    void receiptClicked();
    void confirmClicked();
    // "검 색" / "전체목록". `openSearchDialog` runs the search dialog, which filters the table and
    // sets SearchActive when it found rows.
    void searchClicked();
    std::function<void()> openSearchDialog;
    // Receives the progress text while the checklist pages print (empty when done).
    std::function<void(const QString &)> progress;

    // The memo panel.
    bool memoPanelOpen() const { return m_memoOpen; }
    QString memoText() const;
    void openMemo();
    void memoTyped(const QString &text);
    void memoOk();
    void memoClose();

    // The content save.
    void setContentChecks(bool contract, bool checklist);
    void saveContent();

signals:
    void controlsChanged();
    // The current row moved (to the row of the grid, -1 for none), or its values changed.
    void currentRowChanged(int row);
    // The rows were read again (order, filter or rows changed).
    void rowsReset();

private:
    // While the controller moves the table itself, the moves are not shown one by one: it shows
    // the outcome once, when it knows it (or reads it) at the end.
    class Quiet
    {
    public:
        explicit Quiet(ListController &c) : m_c(c), m_was(c.m_quiet) { c.m_quiet = true; }
        ~Quiet() { m_c.m_quiet = m_was; }

    private:
        ListController &m_c;
        bool m_was;
    };
    // `knownRow`: the grid row of the current row when the move tells it (-1: find it).
    void reload(int knownRow = -1);
    void syncCurrent(int knownRow = -1);
    int currentPosition(int knownRow);
    template <typename Move>
    void move(Move move, int knownRow);
    void reportFailure();
    bool setOrder(const QString &order);
    PrintChainSettings settings() const;

    const ListDescription &m_desc;
    DataTable &m_table;
    DataTable &m_info;
    DocumentSink &m_sink;
    ListModel m_model;
    OrderPositions m_positions;
    int m_sortChoice = 0;
    int m_brokerage = 0;
    bool m_searchShown = false;
    QString m_findCaption = QStringLiteral("검 색");
    bool m_originEnabled = false;
    int m_originRecno = 0;
    bool m_memoOpen = false;
    bool m_chk1 = false;
    bool m_chk2 = false;
    bool m_quiet = false;
    QTimer m_rest;  // a while after the last move, the memory the moves used is given back
    ChangeStamp m_seen;  // the table's change stamp when the rows were last read
};
