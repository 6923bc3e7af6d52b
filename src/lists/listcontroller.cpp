/*
 * Keeps a DataTable's current row in step with a ListModel grid, and decides which named list
 * controls may be used. Each action moves or changes the table inside a Quiet guard, which makes
 * the table's currentChanged and posted reactions do nothing. The action then ends with one reload
 * or syncCurrent. reload reads the rows again. syncCurrent works out the current row's grid row,
 * stores it in the model, updates Shared().ListEmpty, emits the change signals and restarts the
 * rest timer. Commands check isEnabled first, so they follow the same rules the window shows.
 * refreshIfChanged compares the table's change stamp with m_seen to reread rows changed elsewhere.
 */
#include "lists/listcontroller.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "lists/detailrows.h"

namespace {
// The field the memo panel reads and writes.
const QString Memo = QStringLiteral("Memo2");

// The fields of a row, as the forms and the print chain read them.
FieldReader fieldsOf(const Record &row)
{
    // The row is captured by copy, so the reader keeps this row's values after the table moves.
    return [row](const QString &field) { return row.value(field); };
}

bool editing(const DataTable &table)
{
    return table.state() == DataTable::Edit || table.state() == DataTable::Insert;
}

// A date typed in "내용을 찾아서 이동": "YYYY/MM/DD" (month and day may have one digit) or
// "YYYY-MM-DD"; an invalid date for anything else.
QDate typedDate(const QString &text)
{
    // Surrounding spaces are dropped; the formats are tried in order and the first valid date
    // wins.
    const QString t = text.trimmed();
    for (const char *format : {"yyyy/MM/dd", "yyyy/M/d", "yyyy-MM-dd"}) {
        const QDate date = QDate::fromString(t, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}
}  // namespace

ListController::ListController(const ListDescription &description, DataTable &table, DataTable &info,
                               DocumentSink &sink, QObject *parent)
    : QObject(parent), m_desc(description), m_table(table), m_info(info), m_sink(sink), m_model(description, table), m_positions(table)
{
    // Table signals are ignored while a Quiet guard is alive, because the guarded code shows the
    // outcome itself.
    connect(&m_table, &DataTable::currentChanged, this, [this] {
        if (!m_quiet)
            syncCurrent();
    });
    connect(&m_table, &DataTable::posted, this, [this] {
        if (!m_quiet)
            reload();
    });
    connect(&m_table, &DataTable::stateChanged, this, &ListController::controlsChanged);
    // Each syncCurrent restarts the timer, so spare memory is released only after RestMs passes
    // with no further move.
    m_rest.setSingleShot(true);
    m_rest.setInterval(RestMs);
    connect(&m_rest, &QTimer::timeout, this, [this] { m_table.database().releaseSpareMemory(); });
}

void ListController::create()
{
    // knownRow becomes 0 when the table is opened or its filter is cleared successfully, which
    // places it on its first row. When neither step runs, the current row's grid row is looked up
    // instead.
    Quiet quiet(*this);
    int knownRow = -1;
    if (!m_table.isOpen()) {
        if (m_table.open(m_desc.originOrder))
            knownRow = 0;
        else
            reportFailure();
    }
    if (m_table.isFiltered()) {
        if (m_table.setFilter({}))
            knownRow = 0;
        else
            reportFailure();
    }
    if (!m_desc.familyCode.isEmpty())
        Shared().SharedTexts = {m_desc.familyCode, QString()};
    Shared().CurrentTable = m_table.name();
    m_sortChoice = 0;
    // The info table's arrival value goes to the model as an integer.
    m_model.setArrival(m_info.value(QStringLiteral("arrival")).toInt());
    reload(knownRow);
}

bool ListController::activate()
{
    // Returns false when the grid has rows, leaving ListEmpty as syncCurrent set it.
    if (hasRows())
        return false;
    Shared().ListEmpty = true;
    return true;
}

void ListController::reportFailure()
{
    // A failure with no error text is not shown.
    if (!m_table.errorText().isEmpty())
        ui().error(m_table.errorText());
}

void ListController::reload(int knownRow)
{
    // Taken before the rows are read: a write that comes while they are read moves it again.
    m_seen = m_table.changeStamp();
    {
        Quiet quiet(*this);
        m_model.refresh();
    }
    emit rowsReset();
    syncCurrent(knownRow);
}

bool ListController::refreshIfChanged()
{
    // Skipped while the table is closed or a row is being edited or inserted, so nothing being
    // typed is read again.
    if (!m_table.isOpen() || editing(m_table))
        return false;
    const ChangeStamp now = m_table.changeStamp();
    if (!now.isValid()) {
        // The office server out of reach: said over the rows, which stay as they were read.
        if (!now.failure.isEmpty())
            m_model.setProblem(now.failure);
        return false;
    }
    // Rows that could not be read before are read again once the counter can be read.
    if (now == m_seen && m_model.problem().isEmpty())
        return false;
    m_seen = now;
    {
        Quiet quiet(*this);
        // An empty table is moved to its first row instead of refreshed; a refresh failure is
        // reported only when it left error text.
        if (m_table.isEmpty())
            m_table.first();
        else if (!m_table.refresh() && !m_table.errorText().isEmpty())
            reportFailure();
        m_model.refreshRows();
    }
    syncCurrent();
    return true;
}

// The current row's place in the grid: told by the move, found among the rows read, or read
// from the order's positions; never counted row by row from the top.
int ListController::currentPosition(int knownRow)
{
    // A row being inserted is not in the grid yet, so it has no position.
    if (!m_table.isOpen() || m_table.isEmpty() || m_table.state() == DataTable::Insert)
        return -1;
    // A known row is trusted only when it lies inside the rows the model holds.
    if (knownRow >= 0 && knownRow < m_model.rowCount())
        return knownRow;
    const qint64 rowId = m_table.record().rowId();
    if (const int loaded = m_model.loadedRowOf(rowId); loaded >= 0)
        return loaded;
    // A row on the first screen is found by reading that screen, which the grid then shows,
    // for less than counting up to it; a row further down is counted through the index.
    if (m_model.rowIdAt(0) == rowId)
        return 0;
    if (const int loaded = m_model.loadedRowOf(rowId); loaded >= 0)
        return loaded;
    return m_positions.positionOf(m_table.record());
}

void ListController::syncCurrent(int knownRow)
{
    // Runs after every move or reread, and also keeps ListEmpty matched to the grid's row count.
    const int row = currentPosition(knownRow);
    m_model.setCurrentRow(row);
    Shared().ListEmpty = !hasRows();
    emit currentRowChanged(row);
    emit controlsChanged();
    m_rest.start();
}

QSet<QString> ListController::enabledControls() const
{
    // ExitCont is always usable. Row controls need both grid rows and a non-empty table, and each
    // control that opens a form also needs the sink to be able to open or print that form for the
    // current row.
    QSet<QString> on{QStringLiteral("ExitCont")};
    const bool rows = hasRows() && !m_table.isEmpty();
    const Record row = m_table.record();
    if (m_desc.titleSorting)
        on << QStringLiteral("Sort");
    if (rows) {
        on << QStringLiteral("DelCont") << QStringLiteral("First") << QStringLiteral("Prior") << QStringLiteral("Next")
           << QStringLiteral("Last") << QStringLiteral("FindMove");
        if (!m_memoOpen)
            on << QStringLiteral("UrgentMemo");
        if (m_originEnabled)
            on << QStringLiteral("OrgPos");
        if (m_desc.editorFor && m_sink.canOpen(m_desc.editorFor(row)))
            on << QStringLiteral("ModCont");
        if (m_desc.print.contract && m_sink.canPrint(m_desc.print.contract(fieldsOf(row)).form))
            on << QStringLiteral("PrintCont");
        if (!m_desc.receiptForm.isEmpty() && m_sink.canOpen(m_desc.receiptForm))
            on << QStringLiteral("Receipt");
        if (m_desc.confirmationFor) {
            const QString form = m_desc.confirmationFor(row, m_info.value(QStringLiteral("nconf")).toBool());
            if (!form.isEmpty() && m_sink.canOpen(form))
                on << QStringLiteral("Confirm");
        }
    }
    // While a search result is shown "전체목록" stays usable, whatever its row count.
    if (m_desc.search && (rows || m_searchShown))
        on << QStringLiteral("FindCont");
    // New needs either a kind chooser the sink can show or, without one, an editor for the empty
    // choice that the sink can open. It is withheld while a search result is shown.
    const bool canStart = m_desc.kindChooser.isEmpty() ? m_desc.editorForChoice && m_sink.canOpen(m_desc.editorForChoice({}))
                                                       : m_sink.canChoose(m_desc.kindChooser);
    if (!m_searchShown && canStart)
        on << QStringLiteral("NewCont");
    if (m_memoOpen) {
        on << QStringLiteral("MemoCancel");
        if (editing(m_table))
            on << QStringLiteral("MemoBtn");
    }
    if (m_desc.contentSave) {
        if (m_sink.canSaveContent())
            on << QStringLiteral("Chk1");
        if (m_sink.canSaveChecklist())
            on << QStringLiteral("Chk2");
        // SaveText needs a row and at least one ticked box whose save the sink supports.
        if (rows && ((m_chk1 && m_sink.canSaveContent()) || (m_chk2 && m_sink.canSaveChecklist())))
            on << QStringLiteral("SaveText");
    }
    return on;
}

// ---- moving ----

// Runs a move of the table and shows where it went: at `knownRow` when it moved, else where
// the current row stayed.
template <typename Move>
void ListController::move(Move move, int knownRow)
{
    // Compares row ids before and after, so a move that stays put keeps the old grid row. Example:
    // next() from grid row 4 passes 5; at the last row the id does not change, so syncCurrent gets
    // 4 back.
    const qint64 before = m_table.record().rowId();
    const int beforeRow = currentRow();
    bool moved;
    {
        Quiet quiet(*this);
        moved = move();
    }
    if (!moved)
        reportFailure();
    const bool changed = m_table.record().rowId() != before;
    syncCurrent(changed ? knownRow : beforeRow);
}

void ListController::rowChosen(int row)
{
    const Record chosen = m_model.recordAt(row);
    // An invalid grid row, or the row that is already current, causes no move.
    if (!chosen.isValid() || (!m_table.isEmpty() && chosen.recno() == m_table.recno()))
        return;
    move([&] { return m_table.locate(chosen.recno()); }, row);
}

void ListController::first()
{
    move([&] { return m_table.first(); }, 0);
}

void ListController::prior()
{
    move([&] { return m_table.prior(); }, currentRow() - 1);
}

void ListController::next()
{
    // With no current grid row, the next row's place is looked up instead.
    move([&] { return m_table.next(); }, currentRow() >= 0 ? currentRow() + 1 : -1);
}

void ListController::last()
{
    move([&] { return m_table.last(); }, m_model.rowCount() - 1);
}

bool ListController::setOrder(const QString &order)
{
    if (m_table.setOrder(order))
        return true;
    reportFailure();
    return false;
}

void ListController::titleClicked(int column)
{
    // Title sorting rests while a search result is shown.
    if (!m_desc.titleSorting || m_searchShown || column < 0 || column >= m_desc.columns.size())
        return;
    const ListColumn &c = m_desc.columns[column];
    // sortChoice 0 picks the column's ascending order and any other value its descending order. An
    // empty order, or the order already in use, changes nothing.
    const QString order = m_sortChoice == 0 ? c.ascendingOrder : c.descendingOrder;
    if (order.isEmpty() || order == m_table.order())
        return;
    if (setOrder(order))
        reload();
}

int ListController::sortedColumn(bool *descending) const
{
    const QString order = m_table.order();
    for (int column = 0; column < m_desc.columns.size(); ++column) {
        const ListColumn &c = m_desc.columns[column];
        // An empty table order matches no column, even a column whose order strings are empty.
        if (order.isEmpty() || (order != c.ascendingOrder && order != c.descendingOrder))
            continue;
        if (descending)
            *descending = order == c.descendingOrder;
        return column;
    }
    return -1;
}

void ListController::goTo(int item, const QString &text)
{
    if (!hasRows() || m_table.isEmpty())
        return;
    Quiet quiet(*this);
    // Saved for backToOrigin, which finds the row again by this number.
    m_originRecno = m_table.recno();
    if (item >= 0 && item < m_desc.goToItems.size())
        setOrder(m_desc.goToItems[item].order);
    // The typed text is matched against the first field of the current order's key: as a date for
    // date fields, as text otherwise.
    const OrderDef *order = m_table.def().order(m_table.order());
    if (order && !order->parts.isEmpty()) {
        const FieldDef *field = m_table.def().field(order->parts.first().field);
        if (field && field->kind == FieldKind::Date) {
            // A text that is no date matches no row.
            const QDate date = typedDate(text);
            if (date.isValid())
                m_table.locate(field->name, date);
        } else if (field) {
            m_table.locate(field->name, text);
        }
    }
    // Enables OrgPos for a non-empty list, whether or not a row was found.
    m_originEnabled = true;
    reload();
}

void ListController::backToOrigin()
{
    Quiet quiet(*this);
    setOrder(m_desc.originOrder);
    // The row that was current before "이동", found again in the origin order; the first row
    // when it is gone.
    int knownRow = -1;
    // A number of 0 or less means no row was saved. In that case, or when locate fails, the first
    // row becomes current at grid row 0.
    if (m_originRecno <= 0 || !m_table.locate(m_originRecno)) {
        m_table.first();
        knownRow = 0;
    }
    m_originEnabled = false;
    reload(knownRow);
}

// ---- commands ----

void ListController::newClicked()
{
    if (!isEnabled(QStringLiteral("NewCont")))
        return;
    KindChoice choice;
    // With a chooser, a cancelled choice stops here and a made choice is shared with the forms.
    // Without one, the brokerage choice maps 0 to "S" and any other value to "D".
    if (!m_desc.kindChooser.isEmpty()) {
        const std::optional<KindChoice> chosen = m_sink.choose(m_desc.kindChooser);
        if (!chosen)
            return;
        choice = *chosen;
        Shared().ChosenOfferKind = choice.offerKind;
        Shared().ChosenContKind = choice.contKind;
        Shared().ChosenSingle = choice.single;
    } else if (!m_desc.brokerageItems.isEmpty()) {
        choice.single = m_brokerage == 0 ? QStringLiteral("S") : QStringLiteral("D");
        Shared().ChosenSingle = choice.single;
    }
    const QString editor = m_desc.editorForChoice(choice);
    if (!m_sink.canOpen(editor))
        return;
    // Tells the editor it is working on a new row; the editor receives Shared().CurrentRecno as
    // the row number.
    Shared().EditExisting = false;
    Quiet quiet(*this);
    if (!m_table.append()) {
        reportFailure();
        return;
    }
    m_sink.open(editor, m_table.name(), Shared().CurrentRecno);
    // Whatever the editor left unsaved is dropped: it had its chance to ask.
    if (editing(m_table))
        m_table.cancel();
    // Afterwards the search flag is cleared and the list starts again at its first row.
    Shared().SearchActive = false;
    m_table.first();
    reload(0);
}

void ListController::modifyClicked()
{
    if (!isEnabled(QStringLiteral("ModCont")))
        return;
    const QString editor = m_desc.editorFor(m_table.record());
    Shared().EditExisting = true;
    Quiet quiet(*this);
    // The row is put into edit state before the editor opens. An edit left unmodified is cancelled
    // afterwards, so the table does not stay in edit state.
    if (!m_table.edit()) {
        reportFailure();
        return;
    }
    m_sink.open(editor, m_table.name(), m_table.recno());
    if (m_table.state() == DataTable::Edit && !m_table.isModified())
        m_table.cancel();
    reload();
}

void ListController::deleteClicked()
{
    if (!isEnabled(QStringLiteral("DelCont")))
        return;
    // The question is padded with eleven spaces and defaults to No; any answer other than Yes also
    // cancels an edit in progress.
    const Ui::Answer answer = ui().askYesNoCancel(QString(11, QLatin1Char(' ')) + QStringLiteral("현재계약서를 삭제하겠읍니까???"),
                                                  QStringLiteral("계약서삭제"), Ui::DefaultNo);
    if (answer != Ui::Yes) {
        if (editing(m_table))
            m_table.cancel();
        return;
    }
    const int row = currentRow();
    {
        Quiet quiet(*this);
        if (!m_table.remove())
            reportFailure();
        m_model.refresh();
    }
    // The row after the deleted one takes its place; at the end the new last row is current.
    reload(row >= 0 ? std::min(row, m_model.rowCount() - 1) : -1);
}

PrintChainSettings ListController::settings() const
{
    // The print settings are read field by field from the info table.
    return PrintChainSettings::read([this](const QString &field) { return m_info.value(field); });
}

void ListController::printClicked()
{
    if (!isEnabled(QStringLiteral("PrintCont")))
        return;
    RunPrintChain(m_desc.print, m_table.name(), m_table.recno(), fieldsOf(m_table.record()), settings(), m_sink, progress);
    // After the chain the grid is synced again, without rereading rows.
    syncCurrent();
}

void ListController::receiptClicked()
{
    if (!isEnabled(QStringLiteral("Receipt")))
        return;
    m_sink.open(m_desc.receiptForm, m_table.name(), m_table.recno());
    syncCurrent();
}

void ListController::confirmClicked()
{
    if (!isEnabled(QStringLiteral("Confirm")))
        return;
    // The confirmation form depends on the row and on the info table's nconf flag, the same inputs
    // enabledControls uses.
    const QString form = m_desc.confirmationFor(m_table.record(), m_info.value(QStringLiteral("nconf")).toBool());
    Quiet quiet(*this);
    m_sink.open(form, m_table.name(), m_table.recno());
    // The document may have marked the row (Confirm, Temp).
    m_table.refresh();
    reload();
}

void ListController::searchClicked()
{
    if (!m_desc.search)
        return;
    Quiet quiet(*this);
    // Works as a toggle. With no result shown, it runs the dialog; with a result shown, it clears
    // the filter and goes back to the full list.
    if (!m_searchShown) {
        if (!isEnabled(QStringLiteral("FindCont")))
            return;
        if (openSearchDialog)
            openSearchDialog();
        // A result counts only when the dialog set SearchActive and the table is filtered.
        // Otherwise the caption goes back to search and the list goes to its first row.
        if (Shared().SearchActive && m_table.isFiltered()) {
            m_searchShown = true;
            m_findCaption = QStringLiteral("전체목록");
            if (m_table.isEmpty()) {
                // The search left the table on no row: the first row of the list's first page,
                // read once for the grid, becomes current (found again by its number).
                m_seen = m_table.changeStamp();
                m_model.refresh();
                const Record top = m_model.recordAt(0);
                if (!top.isValid() || !m_table.locate(top.recno()))
                    m_table.first();
                emit rowsReset();
                syncCurrent(m_table.isEmpty() ? -1 : 0);
                return;
            }
        } else {
            m_findCaption = QStringLiteral("검색");
        }
        m_table.first();
    } else {
        m_searchShown = false;
        m_findCaption = QStringLiteral("검색");
        if (!m_table.setFilter({}))
            reportFailure();
    }
    // Both ways the first row is current.
    reload(m_table.isEmpty() ? -1 : 0);
}

// ---- memo ----

QString ListController::memoText() const
{
    return m_table.record().text(Memo);
}

void ListController::openMemo()
{
    if (!isEnabled(QStringLiteral("UrgentMemo")))
        return;
    m_memoOpen = true;
    emit controlsChanged();
}

void ListController::memoTyped(const QString &text)
{
    // Ignored unless the panel is open, a row exists and the text differs. The first change puts
    // the table into edit state; later changes reuse it.
    if (!m_memoOpen || m_table.isEmpty() || text == memoText())
        return;
    if (!editing(m_table) && !m_table.edit()) {
        reportFailure();
        return;
    }
    if (!m_table.setValue(Memo, text))
        reportFailure();
    emit controlsChanged();
}

void ListController::memoOk()
{
    // Posts the memo but keeps the panel open.
    if (editing(m_table) && !m_table.post())
        reportFailure();
    emit controlsChanged();
}

void ListController::memoClose()
{
    // Closing drops any memo text that was not posted.
    if (editing(m_table))
        m_table.cancel();
    m_memoOpen = false;
    syncCurrent();
}

// ---- content save ----

void ListController::setContentChecks(bool contract, bool checklist)
{
    m_chk1 = contract;
    m_chk2 = checklist;
    emit controlsChanged();
}

void ListController::saveContent()
{
    if (!isEnabled(QStringLiteral("SaveText")))
        return;
    // Each save runs only when its box is ticked and the sink supports it, contract first. A
    // failure, or a checklist with no Nconf detail row for this row's number and ContName, returns
    // before any success message.
    const bool contract = m_chk1 && m_sink.canSaveContent();
    const bool checklist = m_chk2 && m_sink.canSaveChecklist();
    const Record row = m_table.record();
    if (contract && !m_sink.saveContent(fieldsOf(row))) {
        ui().error(QStringLiteral("계약서 내용을 저장하지 못했읍니다..."));
        return;
    }
    if (checklist) {
        if (!HasDetailRow(m_table.database(), QStringLiteral("Nconf"), row.recno(), row.text(QStringLiteral("ContName")))) {
            ui().message(QStringLiteral("[경고] 현재 계약서는 확인설명서가 작성되어 있지 않습니다..."));
            return;
        }
        if (!m_sink.saveChecklist(m_table.name(), row.recno())) {
            ui().error(QStringLiteral("확인설명서 내용을 저장하지 못했읍니다..."));
            return;
        }
    }
    // SaveText needs at least one save, so the final branch is the checklist-only case.
    if (contract && checklist)
        ui().message(QStringLiteral("계약서 및 확인설명서 내용이 저장되었읍니다..."));
    else if (contract)
        ui().message(QStringLiteral("계약서 내용이 저장되었읍니다..."));
    else
        ui().message(QStringLiteral("현재 계약서에 작성된 확인설명서 내용이 저장되었읍니다..."));
}
