/*
 * Finds the contracts whose due-date fields fall between today and a set number of days ahead,
 * lists them in a read-only grid on a draggable panel, and opens a chosen one in the contract
 * editor. DueAlert creates its button, panel and grid together in makeWidgets, only when they are
 * first needed. CheckDueDates queries the database, wraps the rows in a fresh DueGridModel and
 * hands it to the grid through showModel; when there are rows it shows the button and starts
 * blinking. The main window's timer calls Timer1Timer to toggle the caption, the two buttons
 * switch the blinking and enabled state together, and a double-click or Enter in the grid leads to
 * OpenDueContract and the replaceable opener.
 */
#include "app/duealert.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"
#include "editors/opencontracteditor.h"

#include <QBrush>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace DueDates {

// An invalid date is never in the window. With today on 1 March and arrival 3, dates from 1 to 4
// March count and 5 March does not. A negative arrival gives an empty window, because the upper
// end then falls before today.
bool inWindow(const QDate &date, const QDate &today, int arrival)
{
    return date.isValid() && date >= today && date <= today.addDays(arrival);
}

// These are the columns that find filters on and that data() colours red; the grid shows them
// after its five fixed columns.
const QStringList &dateFields() { return ApartmentFamily().dueDates; }

// The rows are read in one go and the query is closed before returning, so the result is a
// snapshot that later edits to the table do not change. If opening or filtering fails, the list
// stays empty.
QList<Record> find(Database &db, const QDate &today, int arrival, QString *error)
{
    DataTable query(db, ApartmentFamily().table);
    QList<Record> rows;
    // The && keeps setFilter from running on a query that did not open. The between condition
    // covers every date field, so a row matches when any of its dates falls in the window.
    if (query.open() && query.setFilter({Condition::between(dateFields(), today, today.addDays(arrival))}))
        rows = query.readRows(0, query.rowCount());
    // The error text is written on success as well, so callers judge failure by whether it is
    // empty, as CheckDueDates does.
    if (error)
        *error = query.errorText();
    query.close();
    return rows;
}

}  // namespace DueDates

// The contracts the alert looks at are those of the apartment and real-estate family.
static bool openFamilyEditor(QWidget *parent)
{
    return OpenContractEditor(parent, ApartmentFamily());
}

// This function-local static is created on the first call with the editor opener. OpenDueContract
// calls whatever this holds at that moment.
static DueContractOpener &dueOpener()
{
    static DueContractOpener opener = openFamilyEditor;
    return opener;
}

void SetDueContractOpener(DueContractOpener opener)
{
    // An empty function never stays installed: it puts the default opener back, so dueOpener()
    // always holds something callable.
    dueOpener() = opener ? std::move(opener) : DueContractOpener(openFamilyEditor);
}

// --- the grid -------------------------------------------------------------------------------

DueGridModel::DueGridModel(QList<Record> rows, QDate today, int arrival, QObject *parent)
    : QAbstractTableModel(parent), m_rows(std::move(rows)), m_today(today), m_arrival(arrival)
{
}

// data() maps a column index onto this list. The header titles in headerData follow the same
// order, five fixed fields and then the date fields.
QStringList DueGridModel::fields()
{
    return QStringList{QStringLiteral("Offerkind"), QStringLiteral("Salename"), QStringLiteral("Purchname"),
                       QStringLiteral("Dongnum"), QStringLiteral("Honum")}
           + DueDates::dateFields();
}

// The model is flat: any valid parent has no children.
int DueGridModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }
int DueGridModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(fields().size()); }

// The ForegroundRole check only paints dates red when they fall inside the window, using the today
// and arrival values captured when the model was built. A date field outside the window, or any
// other field, falls through to the default colour.
QVariant DueGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Record &row = m_rows.at(index.row());
    const QString field = fields().at(index.column());
    if (role == Qt::DisplayRole)
        return row.text(field);
    if (role == Qt::ForegroundRole && DueDates::dateFields().contains(field)
        && DueDates::inWindow(row.value(field).toDate(), m_today, m_arrival))
        return QBrush(Qt::red);
    return {};
}

// The vertical header returns an empty string so that rows show no numbers. For a section past the
// eight titles, value() gives an empty string instead of failing.
QVariant DueGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString();  // the row indicator
    static const QStringList titles{QStringLiteral("매물종류"), QStringLiteral("매도인"), QStringLiteral("매수인"),
                                    QStringLiteral("동수"), QStringLiteral("호수"), QStringLiteral("1차중도금"),
                                    QStringLiteral("2차중도금"), QStringLiteral("잔금")};
    return titles.value(section);
}

// --- the panel ------------------------------------------------------------------------------

void DraggablePanel::mousePressEvent(QMouseEvent *event)
{
    // The press point is kept in panel coordinates so that mouseMoveEvent can keep the same spot
    // of the panel under the cursor.
    m_grab = event->position().toPoint();
    event->accept();
}

void DraggablePanel::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    // Example: grabbed at (10, 5) with the cursor now at (30, 25) in the panel, the panel moves by
    // (20, 20) in its parent's coordinates.
    QPoint to = mapToParent(event->position().toPoint() - m_grab);
    if (QWidget *area = parentWidget()) {
        // Keep a grip of the panel inside the window.
        to.setX(std::clamp(to.x(), 40 - width(), area->width() - 40));
        to.setY(std::clamp(to.y(), 0, area->height() - 20));
    }
    move(to);
    event->accept();
}

// --- the alert ------------------------------------------------------------------------------

DueAlert::DueAlert(QWidget *window) : QObject(window), m_window(window) {}

// The button and the panel are made when they are first needed (a due contract found, or
// asked for), not while the main window is on its way to its first paint.
void DueAlert::makeWidgets()
{
    // All widgets are made in one pass, so a non-null button means the panel, grid and close
    // button also exist.
    if (m_button)
        return;
    m_button = new QPushButton(caption(), m_window);
    m_button->setObjectName(QStringLiteral("AnnounceBtn"));
    m_button->setStyleSheet(QStringLiteral(
        "QPushButton { background: #ffe000; color: #c00000; font-weight: bold; border: 2px outset #c0a000; padding: 4px 10px; }"
        "QPushButton:disabled { background: #e8d890; color: #804040; border-style: inset; }"));
    m_button->setFocusPolicy(Qt::NoFocus);
    // The button is at least 300 by 34, or larger if its caption needs more room.
    m_button->resize(m_button->sizeHint().expandedTo(QSize(300, 34)));
    m_button->hide();
    connect(m_button, &QPushButton::clicked, this, &DueAlert::AnnounceBtnClick);

    m_panel = new DraggablePanel(m_window);
    m_panel->setObjectName(QStringLiteral("AnnouncePnl"));
    m_panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_panel->setLineWidth(2);
    m_panel->setAutoFillBackground(true);
    m_panel->setCursor(Qt::SizeAllCursor);
    auto *layout = new QVBoxLayout(m_panel);
    auto *heading = new QLabel(QStringLiteral("알림!!! 1차중도금 또는 2차중도금, 잔금의 지급일이 도래되었습니다."));
    heading->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    layout->addWidget(heading);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    m_grid->verticalHeader()->setFixedWidth(14);
    m_grid->setCursor(Qt::ArrowCursor);
    // The filter lets eventFilter catch Enter on the grid and open the current row.
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid, 1);
    m_hide = new QPushButton(QStringLiteral("닫기"));
    m_hide->setObjectName(QStringLiteral("HideBtn"));
    m_hide->setCursor(Qt::ArrowCursor);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_hide);
    layout->addLayout(buttons);
    m_panel->resize(640, 250);
    m_panel->hide();
    connect(m_hide, &QPushButton::clicked, this, &DueAlert::HideBtnClick);
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex &index) { OpenDueContract(index.row()); });
    // A model built by CheckDueDates before the widgets existed is attached here.
    showModel();
}

// This is called from both makeWidgets and CheckDueDates, so whichever of the grid and the model
// comes second gets them joined. The widths follow the column order of DueGridModel::fields().
void DueAlert::showModel()
{
    if (!m_grid || !m_model)
        return;
    m_grid->setModel(m_model);
    const int widths[] = {70, 80, 80, 50, 50, 88, 88, 88};
    for (int column = 0; column < m_model->columnCount(); ++column)
        m_grid->setColumnWidth(column, widths[column]);
}

// button(), panel() and grid() all create the widgets on demand, so callers never see null.
QPushButton *DueAlert::button()
{
    makeWidgets();
    return m_button;
}

QFrame *DueAlert::panel()
{
    makeWidgets();
    return m_panel;
}

QTableView *DueAlert::grid()
{
    makeWidgets();
    return m_grid;
}

// Without a data module nothing changes. A query error is reported, but the model is still
// replaced, in that case with an empty one. With no rows the widgets are not created, and a button
// already shown is left as it is.
void DueAlert::CheckDueDates(const QDate &today)
{
    TDM *module = TDM::instance();
    if (!module)
        return;
    const int arrival = OfficeInfo::current().arrival;
    QString error;
    QList<Record> rows = DueDates::find(module->database(), today, arrival, &error);
    if (!error.isEmpty())
        ui().error(error);
    auto *model = new DueGridModel(std::move(rows), today, arrival, this);
    // The grid is switched to the new model before the old one is deleted, so the view never
    // points at a freed model.
    DueGridModel *old = std::exchange(m_model, model);
    showModel();
    delete old;
    if (m_model->rowCount() > 0) {
        makeWidgets();
        m_blinking = true;
        m_button->setText(caption());
        m_button->setEnabled(true);
        // In the free corner under the switch, at the foot of the window.
        m_button->move(m_window->width() - m_button->width() - 14, m_window->height() - m_button->height() - 12);
        m_button->show();
        m_button->raise();
    }
}

void DueAlert::Timer1Timer()
{
    // The main window's timer also turns the clock, so it runs on; the alert's own running
    // state is what the button and "닫기" switch.
    if (!m_blinking || !m_button || m_button->isHidden())
        return;
    // Each tick alternates between the full caption and an empty text, so one blink cycle spans
    // two ticks.
    m_button->setText(m_button->text().isEmpty() ? caption() : QString());
}

void DueAlert::AnnounceBtnClick()
{
    makeWidgets();
    // The caption is restored first, because a click can come while the blink has it blank.
    m_button->setText(caption());
    // In normal use the first click disables the button and stops the blinking, and HideBtnClick's
    // toggle later turns both back on. The panel always reopens at the same fixed spot.
    m_button->setEnabled(!m_button->isEnabled());
    m_blinking = m_button->isEnabled();
    m_panel->move(112, 173);
    m_panel->show();
    m_panel->raise();
    m_grid->setFocus();
}

void DueAlert::HideBtnClick()
{
    makeWidgets();
    m_button->setEnabled(!m_button->isEnabled());
    m_blinking = m_button->isEnabled();
    m_panel->hide();
}

// Checks, in order: a valid row, the table open, the record still present, and the row put into
// edit. Each failure stops with false before the opener runs.
bool DueAlert::OpenDueContract(int gridRow)
{
    TDM *module = TDM::instance();
    if (!module || !m_model || gridRow < 0 || gridRow >= m_model->rowCount())
        return false;
    // The record number comes from the model's snapshot, so the table row can have changed or gone
    // since the check.
    const int recno = m_model->row(gridRow).recno();
    DataTable &contract = *module->table(ApartmentFamily().table);
    if (!contract.isOpen() && !contract.open()) {
        ui().error(contract.errorText());
        return false;
    }
    // The contract is found by its own number; one deleted since the check opens nothing.
    if (!contract.locate(recno) || contract.recno() != recno) {
        ui().message(QStringLiteral("해당 계약서가 없읍니다. (삭제되었읍니다.)"));
        return false;
    }
    Shared().CurrentTable = ApartmentFamily().table;
    Shared().EditExisting = true;
    if (!contract.edit()) {
        ui().error(contract.errorText());
        return false;
    }
    // CurrentRecno is set only after edit() succeeds, just before the opener reads the shared
    // state.
    Shared().CurrentRecno = recno;
    return dueOpener()(m_window);
}

bool DueAlert::eventFilter(QObject *watched, QEvent *event)
{
    // With no current index, row() is -1, which OpenDueContract rejects. The key is consumed in
    // that case too.
    if (m_grid && watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OpenDueContract(m_grid->currentIndex().row());
            return true;  // Enter is swallowed
        }
    }
    return QObject::eventFilter(watched, event);
}
