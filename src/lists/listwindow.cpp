/*
 * Runs one list as a dialog around a ListController: a grid over the controller's ListModel, a
 * command bar and a bottom bar built from the ListDescription's switches, a movable memo panel and
 * a progress frame. Every named control goes into m_controls, so updateControls can enable exactly
 * the names the controller lists, and control() can find optional widgets or return null for them.
 * Control runs from widget signals into controller slots and back through rowsReset,
 * currentRowChanged and controlsChanged. The flag m_syncing marks the window's own selection and
 * memo changes so they are not reported back as the person's choices. Rows written by other desks
 * are picked up by a timer that runs only while the window is active.
 */
#include "lists/listwindow.h"

#include "common/koreanfonts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Cells keep their own colour (a due date's red, a joint number's blue) on the selected row too.
class ListCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Copies the cell's foreground colour from the model into HighlightedText so a selected row
    // keeps its red date or blue number. Cells without a valid colour keep the black that the
    // constructor put in the grid palette.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant colour = index.data(Qt::ForegroundRole);
        if (colour.canConvert<QColor>() && colour.value<QColor>().isValid())
            option->palette.setColor(QPalette::HighlightedText, colour.value<QColor>());
    }
};

// The memo panel moves with the mouse pressed on its background.
class MemoPanel : public QFrame
{
public:
    using QFrame::QFrame;

protected:
    // Stores where the panel was grabbed, in the panel's own coordinates. Only the left button
    // starts a drag.
    void mousePressEvent(QMouseEvent *event) override
    {
        m_grab = event->position().toPoint();
        m_dragging = event->button() == Qt::LeftButton;
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_dragging)
            return;
        // Subtracting the grab point keeps the grabbed spot under the cursor, and the clamps keep
        // the panel inside its parent. std::max(0, …) keeps the upper bound at or above zero when
        // the panel is larger than the parent. For example, with an 800-wide parent and a 360-wide
        // panel, x stays in 0..440.
        QPoint to = mapToParent(event->position().toPoint() - m_grab);
        const QRect room = parentWidget()->rect();
        to.setX(std::clamp(to.x(), 0, std::max(0, room.width() - width())));
        to.setY(std::clamp(to.y(), 0, std::max(0, room.height() - height())));
        move(to);
    }
    void mouseReleaseEvent(QMouseEvent *) override { m_dragging = false; }

private:
    QPoint m_grab;
    bool m_dragging = false;
};

}  // namespace

// The order matters here. The model gets its font before the grid is attached, the signals are
// connected before create(), and only then are the initial current row and sort indicator shown,
// so the first state the controller sets up reaches the widgets.
ListWindow::ListWindow(const ListDescription &description, DataTable &table, DataTable &info, DocumentSink &sink,
                       QWidget *parent)
    : QDialog(parent), m_controller(description, table, info, sink)
{
    setObjectName(description.id);
    setWindowTitle(description.caption);
    // With a parent, the dialog opens at its main window's top-left corner. The resize below fixes
    // the size whether or not there is a parent.
    if (parent) {
        const QWidget *main = parent->window();
        setGeometry(main->x(), main->y(), 800, 574);
    }
    resize(800, 574);

    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    QFont cellFont = OfficeFont(QStringLiteral("바탕체"));
    cellFont.setPixelSize(13);
    m_grid->setFont(cellFont);
    // The model builds its bold font from this one, so a joint row's bold number matches the
    // grid's cells.
    m_controller.model().setFont(cellFont);
    m_grid->setModel(&m_controller.model());
    m_grid->setItemDelegate(new ListCellDelegate(m_grid));
    // A light selection, so red dates and blue numbers read on the current row as well.
    QPalette gridColours = m_grid->palette();
    gridColours.setColor(QPalette::Highlight, QColor(0xC6, 0xDB, 0xF5));
    gridColours.setColor(QPalette::HighlightedText, Qt::black);
    m_grid->setPalette(gridColours);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    // A fixed row height of font height + 6 is what eventFilter divides the viewport height by to
    // get the rows read at a time.
    m_grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(cellFont).height() + 6);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A narrow vertical header is enough for the "▶" that headerData shows on the current row.
    m_grid->verticalHeader()->setFixedWidth(14);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    m_grid->horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < description.columns.size(); ++c)
        m_grid->setColumnWidth(c, description.columns[c].width);
    // The row number ("NO") is drawn bold on joint rows: it fits six digits in bold.
    QFont boldCells = cellFont;
    boldCells.setBold(true);
    // Column 0 must fit "999999" in bold plus the focus frame margins on both sides and 4 pixels.
    // The description's width is kept when it is wider.
    const int numberWidth = QFontMetrics(boldCells).horizontalAdvance(QStringLiteral("999999"))
                          + 2 * (m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 1) + 4;
    m_grid->setColumnWidth(0, std::max(m_grid->columnWidth(0), numberWidth));
    // The title the rows are sorted by shows which way they run.
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    // The grid gets Enter, Insert and Delete through eventFilter, and the viewport's resizes set
    // the model's screen rows.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);  // its height tells the rows read at a time
    m_controls.insert(QStringLiteral("DBGrid1"), m_grid);

    // Why the rows cannot be read now (the office server out of reach, a damaged data file).
    auto *problem = new QLabel;
    problem->setObjectName(QStringLiteral("ReadProblem"));
    problem->setWordWrap(true);
    problem->setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    problem->hide();
    m_controls.insert(QStringLiteral("ReadProblem"), problem);
    // The label is shown only while the problem text is non-empty. The model emits the change
    // queued, so the label can update outside painting.
    connect(&m_controller.model(), &ListModel::problemChanged, problem, [problem](const QString &text) {
        problem->setText(text);
        problem->setVisible(!text.isEmpty());
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildCommandBar());
    layout->addWidget(problem);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildBottom());

    m_memoPanel = buildMemoPanel();
    m_prtMsg = new QFrame(this);
    m_prtMsg->setObjectName(QStringLiteral("PrtMsg"));
    m_prtMsg->setFrameShape(QFrame::Panel);
    m_prtMsg->setFrameShadow(QFrame::Raised);
    m_prtMsg->setAutoFillBackground(true);
    m_msg = new QLabel(m_prtMsg);
    m_msg->setObjectName(QStringLiteral("Msg"));
    (new QHBoxLayout(m_prtMsg))->addWidget(m_msg);
    m_prtMsg->resize(380, 60);
    m_prtMsg->hide();
    m_controls.insert(QStringLiteral("PrtMsg"), m_prtMsg);
    m_controls.insert(QStringLiteral("Msg"), m_msg);

    // Selection moves made by showCurrentRow or refreshFromOthers set m_syncing and are ignored.
    // Only the person's own moves reach rowChosen.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &now) {
        if (!m_syncing && now.isValid())
            m_controller.rowChosen(now.row());
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this] { m_controller.modifyClicked(); });
    // The sort indicator is set again after every title click, because the header flips it by
    // itself even when the controller did not change the order.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        m_controller.titleClicked(column);
        showSortIndicator();  // also when the click sorted nothing: the header flips it by itself
    });
    connect(&m_controller, &ListController::rowsReset, this, &ListWindow::showSortIndicator);
    connect(&m_controller, &ListController::currentRowChanged, this, &ListWindow::showCurrentRow);
    connect(&m_controller, &ListController::controlsChanged, this, &ListWindow::updateControls);

    // The timer is started and stopped only in changeEvent, so just the active list polls for
    // changes.
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setInterval(RefreshEveryMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &ListWindow::refreshFromOthers);

    // The callback is set before create() so that any progress the controller reports from then on
    // reaches the PrtMsg frame.
    m_controller.progress = [this](const QString &text) { showProgress(text); };
    m_controller.create();
    showCurrentRow(m_controller.currentRow());
    showSortIndicator();
}

QWidget *ListWindow::control(const QString &name) const
{
    return m_controls.value(name);
}

// autoDefault off keeps Enter from pressing a button in the dialog. TabFocus keeps a mouse click
// from taking focus away from the grid. Registering the button under its name lets updateControls
// enable or disable it.
QPushButton *ListWindow::button(const QString &name, const QString &caption, const QString &hint)
{
    auto *b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::TabFocus);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    m_controls.insert(name, b);
    return b;
}

QWidget *ListWindow::buildCommandBar()
{
    const ListDescription &d = m_controller.description();
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // slot is a ListController member pointer, connected straight to the controller. Each command
    // button gets a standard icon and a minimum height of 34.
    auto add = [&](QPushButton *b, QStyle::StandardPixmap icon, auto slot) {
        b->setIcon(style()->standardIcon(icon));
        b->setMinimumHeight(34);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, &m_controller, slot);
    };
    add(button(QStringLiteral("NewCont"), QStringLiteral("작 성")), QStyle::SP_FileIcon, &ListController::newClicked);
    add(button(QStringLiteral("ModCont"), QStringLiteral("수 정")), QStyle::SP_FileDialogDetailedView, &ListController::modifyClicked);
    add(button(QStringLiteral("DelCont"), QStringLiteral("삭 제")), QStyle::SP_TrashIcon, &ListController::deleteClicked);
    add(button(QStringLiteral("PrintCont"), QStringLiteral("출 력"), QStringLiteral("계약서 출력")), QStyle::SP_DialogSaveButton,
        &ListController::printClicked);
    // The optional buttons exist only when the description asks for them. Code that looks them up
    // by name checks for null.
    if (d.search)
        add(button(QStringLiteral("FindCont"), QStringLiteral("검 색"), QStringLiteral("계약서 조건별 검색")),
            QStyle::SP_FileDialogContentsView, &ListController::searchClicked);
    if (!d.receiptForm.isEmpty())
        add(button(QStringLiteral("Receipt"), QStringLiteral("영수증")), QStyle::SP_FileDialogInfoView, &ListController::receiptClicked);
    if (d.confirmationFor)
        add(button(QStringLiteral("Confirm"), QStringLiteral("확인설명서")), QStyle::SP_DialogApplyButton,
            &ListController::confirmClicked);
    // Each radio button's id equals its item index, so idClicked passes 0 for the first item and 1
    // for the second to setBrokerage. The checked button comes from the controller's current
    // choice.
    if (!d.brokerageItems.isEmpty()) {
        auto *group = new QGroupBox(QStringLiteral("중개형식"));
        group->setObjectName(QStringLiteral("Brokerage"));
        auto *items = new QHBoxLayout(group);
        items->setContentsMargins(6, 0, 6, 0);
        auto *choice = new QButtonGroup(group);
        for (int i = 0; i < d.brokerageItems.size(); ++i) {
            auto *radio = new QRadioButton(d.brokerageItems.at(i));
            radio->setChecked(i == m_controller.brokerage());
            choice->addButton(radio, i);
            items->addWidget(radio);
        }
        connect(choice, &QButtonGroup::idClicked, this, [this](int item) { m_controller.setBrokerage(item); });
        m_controls.insert(QStringLiteral("Brokerage"), group);
        row->addWidget(group);
    }
    row->addStretch();
    auto *exit = button(QStringLiteral("ExitCont"), QStringLiteral("종 료"), QStringLiteral("계약서 작성을 종료"));
    exit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    exit->setMinimumHeight(34);
    row->addWidget(exit);
    // The exit button goes through reject(), and therefore through done(), which closes an open
    // memo panel.
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    return bar;
}

QWidget *ListWindow::buildBottom()
{
    const ListDescription &d = m_controller.description();
    auto *bottom = new QWidget;
    auto *rows = new QVBoxLayout(bottom);
    rows->setContentsMargins(0, 0, 0, 0);

    auto *first = new QHBoxLayout;
    // The navigation buttons are a table of object name, UTF-8 caption and controller slot.
    // fromUtf8 is needed because the Korean captions are plain char literals.
    const struct { const char *name; const char *caption; void (ListController::*slot)(); } moves[] = {
        {"First", "처음", &ListController::first}, {"Prior", "이전", &ListController::prior},
        {"Next", "다음", &ListController::next},   {"Last", "끝", &ListController::last}};
    for (const auto &m : moves) {
        QPushButton *b = button(QString::fromLatin1(m.name), QString::fromUtf8(m.caption));
        first->addWidget(b);
        connect(b, &QPushButton::clicked, &m_controller, m.slot);
    }
    first->addSpacing(12);
    // The combo's index is the sort direction handed to setSortChoice: 0 ascending, 1 descending.
    if (d.titleSorting) {
        m_sort = new QComboBox;
        m_sort->setObjectName(QStringLiteral("Sort"));
        m_sort->addItems({QStringLiteral(" 오름차순 정렬 "), QStringLiteral(" 내림차순 정렬")});
        m_sort->setCurrentIndex(0);
        m_controls.insert(QStringLiteral("Sort"), m_sort);
        first->addWidget(m_sort);
        connect(m_sort, &QComboBox::currentIndexChanged, this, [this](int i) { m_controller.setSortChoice(i); });
    }
    first->addStretch();
    QPushButton *memo = button(QStringLiteral("UrgentMemo"), QStringLiteral("메모장 보기"), QStringLiteral("긴급/기타 메모를 적으세요..."));
    first->addWidget(memo);
    connect(memo, &QPushButton::clicked, &m_controller, &ListController::openMemo);
    rows->addLayout(first);

    auto *second = new QHBoxLayout;
    auto *findMove = new QGroupBox(QStringLiteral("내용을 찾아서 이동"));
    findMove->setObjectName(QStringLiteral("FindMove"));
    m_controls.insert(QStringLiteral("FindMove"), findMove);
    auto *fm = new QHBoxLayout(findMove);
    m_searchItem = new QComboBox;
    m_searchItem->setObjectName(QStringLiteral("Search"));
    for (const GoToItem &item : d.goToItems)
        m_searchItem->addItem(item.title);
    // No item is chosen at first, so goTo gets -1 until the person picks one.
    m_searchItem->setCurrentIndex(-1);
    m_searchItem->setMinimumWidth(110);
    m_searchString = new QLineEdit;
    m_searchString->setObjectName(QStringLiteral("SearchString"));
    // The event filter turns Enter in this field into the same goTo call as the "이동" button.
    m_searchString->installEventFilter(this);
    m_controls.insert(QStringLiteral("Search"), m_searchItem);
    m_controls.insert(QStringLiteral("SearchString"), m_searchString);
    QPushButton *goTo = button(QStringLiteral("GoToBtn"), QStringLiteral("이동"));
    QPushButton *origin = button(QStringLiteral("OrgPos"), QStringLiteral("원위치"));
    fm->addWidget(m_searchItem);
    fm->addWidget(m_searchString, 1);
    fm->addWidget(goTo);
    fm->addWidget(origin);
    connect(goTo, &QPushButton::clicked, this,
            [this] { m_controller.goTo(m_searchItem->currentIndex(), m_searchString->text()); });
    connect(origin, &QPushButton::clicked, &m_controller, &ListController::backToOrigin);
    second->addWidget(findMove, 3);

    if (d.contentSave) {
        auto *save = new QGroupBox(QStringLiteral("계약서 내용저장"));
        auto *sl = new QHBoxLayout(save);
        m_chk1 = new QCheckBox(QStringLiteral("계약서"));
        m_chk1->setObjectName(QStringLiteral("Chk1"));
        m_chk2 = new QCheckBox(QStringLiteral("확인설명서"));
        m_chk2->setObjectName(QStringLiteral("Chk2"));
        m_controls.insert(QStringLiteral("Chk1"), m_chk1);
        m_controls.insert(QStringLiteral("Chk2"), m_chk2);
        QPushButton *saveText = button(QStringLiteral("SaveText"), QStringLiteral("내용저장"),
                                       QStringLiteral("확인설명서 내용을 따로 저장해 두었다가 확인설명서 작성시 불러오기를 한다."));
        sl->addWidget(m_chk1);
        sl->addWidget(m_chk2);
        sl->addWidget(saveText);
        // Each click sends both check states together, so the controller never sees only one of
        // them.
        auto checks = [this] { m_controller.setContentChecks(m_chk1->isChecked(), m_chk2->isChecked()); };
        connect(m_chk1, &QCheckBox::clicked, this, checks);
        connect(m_chk2, &QCheckBox::clicked, this, checks);
        connect(saveText, &QPushButton::clicked, &m_controller, &ListController::saveContent);
        second->addWidget(save, 2);
    }
    rows->addLayout(second);
    return bottom;
}

QFrame *ListWindow::buildMemoPanel()
{
    auto *panel = new MemoPanel(this);
    panel->setObjectName(QStringLiteral("MemoPanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setLineWidth(2);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::SizeAllCursor);
    auto *layout = new QVBoxLayout(panel);
    layout->addWidget(new QLabel(QStringLiteral("메모장(계약 이외의 사항을 메모)")));
    m_memo = new QPlainTextEdit;
    m_memo->setObjectName(QStringLiteral("Memo"));
    m_memo->setCursor(Qt::IBeamCursor);
    layout->addWidget(m_memo, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    QPushButton *ok = button(QStringLiteral("MemoBtn"), QStringLiteral("확인"));
    QPushButton *close = button(QStringLiteral("MemoCancel"), QStringLiteral("닫기"));
    for (QPushButton *b : {ok, close}) {
        b->setCursor(Qt::ArrowCursor);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Text that showCurrentRow puts in the memo while m_syncing is set is not reported as typing.
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_syncing)
            m_controller.memoTyped(m_memo->toPlainText());
    });
    connect(ok, &QPushButton::clicked, &m_controller, &ListController::memoOk);
    connect(close, &QPushButton::clicked, &m_controller, &ListController::memoClose);
    // The panel starts at this rectangle. MemoPanel's dragging moves it later, kept inside the
    // dialog.
    panel->setGeometry(220, 150, 360, 240);
    panel->hide();
    m_controls.insert(QStringLiteral("MemoPanel"), panel);
    m_controls.insert(QStringLiteral("Memo"), m_memo);
    return panel;
}

// Every registered control outside the `always` set is enabled exactly when its name is in the
// controller's enabledControls. The controls in `always` are never touched here.
void ListWindow::updateControls()
{
    const QSet<QString> on = m_controller.enabledControls();
    for (auto it = m_controls.begin(); it != m_controls.end(); ++it) {
        static const QSet<QString> always{QStringLiteral("DBGrid1"), QStringLiteral("Brokerage"),
                                          QStringLiteral("Search"), QStringLiteral("SearchString"),
                                          QStringLiteral("GoToBtn"), QStringLiteral("MemoPanel"), QStringLiteral("Memo"),
                                          QStringLiteral("PrtMsg"), QStringLiteral("Msg")};
        if (!always.contains(it.key()))
            it.value()->setEnabled(on.contains(it.key()));
    }
    // The search button's caption, and its fuchsia colour while search results are shown, come
    // from the controller. This runs only when the list has a search button.
    if (auto *find = qobject_cast<QPushButton *>(control(QStringLiteral("FindCont")))) {
        find->setText(m_controller.findCaption());
        find->setStyleSheet(m_controller.searchShown() ? QStringLiteral("color: fuchsia;") : QString());
    }
    const bool memoOpen = m_controller.memoPanelOpen();
    // The panel changes only when its open state differs from its visibility, so an update does
    // not take focus away from the memo each time.
    if (memoOpen != m_memoPanel->isVisible()) {
        m_memoPanel->setVisible(memoOpen);
        if (memoOpen) {
            m_memoPanel->raise();
            m_memo->setFocus();
        }
    }
}

void ListWindow::showSortIndicator()
{
    bool descending = false;
    const int column = m_controller.sortedColumn(&descending);
    m_grid->horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

// The previous m_syncing value is restored instead of cleared, because this can run inside
// refreshFromOthers, which has already set it. Row -1 clears the selection.
void ListWindow::showCurrentRow(int row)
{
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    if (row >= 0) {
        const QModelIndex index = m_controller.model().index(row, 0);
        m_grid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_grid->scrollTo(index);
    } else {
        m_grid->selectionModel()->clearSelection();
    }
    // The memo shows the current row's memo unless it is being typed.
    const QString memo = m_controller.memoText();
    // The memo is replaced only while the table is in Browse state, so text being typed into a row
    // under edit is not overwritten.
    if (m_memo->toPlainText() != memo && m_controller.table().state() == DataTable::Browse)
        m_memo->setPlainText(memo);
    m_syncing = wasSyncing;
}

// Sets m_syncing around the controller's check, so any row re-selection that the refresh causes is
// not taken as the person choosing a row.
void ListWindow::refreshFromOthers()
{
    // The grid's own moves while rows come and go are not the person's choice of a row.
    m_syncing = true;
    m_controller.refreshIfChanged();
    m_syncing = false;
}

// Activation starts the timer and deactivation stops it. Coming back to the window refreshes at
// once rather than waiting for the next tick.
void ListWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // Only the window the person looks at asks: coming back to it shows what other desks
    // wrote meanwhile at once, and while it stays in front the rows follow every few seconds.
    if (isActiveWindow()) {
        refreshFromOthers();
        m_refreshTimer->start();
    } else {
        m_refreshTimer->stop();
    }
}

// Empty text hides the frame and restores the print button's cursor. Otherwise the frame is placed
// at a fixed spot and the window is repainted at once, so the message shows even while the caller
// keeps the event loop busy.
void ListWindow::showProgress(const QString &text)
{
    QWidget *print = control(QStringLiteral("PrintCont"));
    if (text.isEmpty()) {
        if (print)
            print->unsetCursor();
        m_prtMsg->hide();
        return;
    }
    if (print)
        print->setCursor(Qt::WaitCursor);
    m_msg->setText(text);
    m_prtMsg->move(191, 236);
    m_prtMsg->show();
    m_prtMsg->raise();
    repaint();
}

// Screen rows are the viewport height divided by the row height, plus 1 for the partly shown last
// row. For example, 400 pixels with rows of 19 gives 21 + 1 = 22. The resize is not consumed.
bool ListWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        // The rows the grid shows, the partly shown last one included.
        const int rowHeight = std::max(1, m_grid->verticalHeader()->defaultSectionSize());
        m_controller.model().setScreenRows(m_grid->viewport()->height() / rowHeight + 1);
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // On the grid, Enter modifies, Insert creates and Delete deletes the current row. The key
        // is consumed, so the grid never handles it itself.
        if (watched == m_grid) {
            if (enter) {
                m_controller.modifyClicked();
                return true;
            }
            if (key->key() == Qt::Key_Insert) {
                m_controller.newClicked();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                m_controller.deleteClicked();
                return true;
            }
        } else if (watched == m_searchString && enter) {
            m_controller.goTo(m_searchItem->currentIndex(), m_searchString->text());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Escape closes the list through reject(). Return and Enter are swallowed so QDialog's default
// handling never accepts the dialog.
void ListWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter never closes the list.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

// Runs only on the first show. Focus goes to "작 성" when activate() returns true and the button
// exists and is enabled, and to the grid otherwise.
void ListWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_activated) {
        m_activated = true;
        QWidget *newCont = control(QStringLiteral("NewCont"));
        if (m_controller.activate() && newCont && newCont->isEnabled())
            newCont->setFocus();
        else
            m_grid->setFocus();
    }
}

// Every way of closing the dialog ends here, so an open memo panel is closed and its unconfirmed
// text dropped.
void ListWindow::done(int result)
{
    // Closing the list closes its memo panel: an unconfirmed memo is dropped, as by "닫기".
    if (m_controller.memoPanelOpen())
        m_controller.memoClose();
    QDialog::done(result);
}

// Pops up m_contextMenu at the pointer when there is one; otherwise the event does nothing.
void ListWindow::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_contextMenu)
        m_contextMenu->exec(event->globalPos());
}
