// The payment-due alert of the main window: when the window first shows, the contracts whose
// first or second interim payment or balance falls due between today and `arrival` days ahead
// are looked up; if there are any, a blinking button "알림!!!   지급일 도래" opens a panel with
// their grid (dates that fall due drawn in red), from which a contract opens in its editor.
#pragma once
#include "data/datatable.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QFrame>
#include <QList>
#include <functional>

class QPushButton;
class QTableView;

namespace DueDates {
// Today and `arrival` days ahead, both ends included.
bool inWindow(const QDate &date, const QDate &today, int arrival);
// The contract.DB rows with a date in the window (the query of Tmp_Query2), as they stand now.
QList<Record> find(Database &db, const QDate &today, int arrival, QString *error = nullptr);
// The date fields the alert looks at.
const QStringList &dateFields();
}

// Opens the contract editor on the data module's contract table, its current row put in edit
// state and the shared state set for an existing row: the editors' OpenContractEditor, which
// picks the editor by the row's Single, Offerkind and Contkind. Tests put their own in its
// place; an empty one puts the editors' back.
using DueContractOpener = std::function<bool(QWidget *parent)>;
void SetDueContractOpener(DueContractOpener opener);

// The grid's rows (Ds_Tmpe2): the columns of the alert, read-only, dates in the window red.
class DueGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    DueGridModel(QList<Record> rows, QDate today, int arrival, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    const Record &row(int index) const { return m_rows.at(index); }
    static QStringList fields();

private:
    QList<Record> m_rows;
    QDate m_today;
    int m_arrival;
};

// AnnouncePnl: a panel the person can drag about the main window by any free spot of it.
class DraggablePanel : public QFrame
{
    Q_OBJECT
public:
    using QFrame::QFrame;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_grab;
};

class DueAlert : public QObject
{
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("알림!!!   지급일 도래"); }

    // The alert of the main window; its AnnounceBtn and AnnouncePnl are made on it, both
    // hidden, when first needed.
    explicit DueAlert(QWidget *window);

    // Looks the contracts up (arrival from info) and shows the button when there are any.
    void CheckDueDates(const QDate &today = QDate::currentDate());
    // Every second, from the main window's Timer1: the caption shows and hides while blinking.
    void Timer1Timer();
    void AnnounceBtnClick();
    void HideBtnClick();
    // Opens the contract of a grid row by its Recno; false when nothing was opened.
    bool OpenDueContract(int gridRow);

    bool isBlinking() const { return m_blinking; }
    QPushButton *button();
    QFrame *panel();
    QTableView *grid();
    DueGridModel *model() const { return m_model; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeWidgets();
    void showModel();

    QWidget *m_window;
    QPushButton *m_button = nullptr;
    DraggablePanel *m_panel = nullptr;
    QTableView *m_grid = nullptr;
    QPushButton *m_hide = nullptr;
    DueGridModel *m_model = nullptr;
    bool m_blinking = false;  // the Timer1 state of the alert
};
