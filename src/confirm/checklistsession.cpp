// The checklist's flows; see checklistsession.h.
#include "confirm/checklistsession.h"

#include "common/askcopies.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "confirm/checklistfields.h"
#include "confirm/checklistprefill.h"
#include "confirm/checklistrecord.h"
#include "data/database.h"
#include "data/officeinfo.h"
#include "data/schema.h"

#include <algorithm>

namespace ChecklistText {
QString saveQuestion() { return QString(11, QLatin1Char(' ')) + QStringLiteral("내용이 수정되었읍니다. 저장할까요???"); }
QString pasteQuestion() { return QStringLiteral(" 저장된 내용을 불러와서 붙이기를 하시겠읍니까???"); }
QString saved() { return QStringLiteral("     저장 되었습니다. !!!   "); }
QString saveFailed() { return QStringLiteral("저장실패 !!!"); }
QString printing(int page)
{
    return QStringLiteral("확인설명서 ") + QString::number(page) + QStringLiteral("쪽을 출력하고 있읍니다....");
}
}  // namespace ChecklistText

// Codes 1 to 3 choose their own glyphs. Any other value, including 0 and negative numbers, falls
// to the filled square.
QString CheckGlyph(int check)
{
    switch (check) {
    case 1: return QStringLiteral("√");
    case 2: return QStringLiteral("◆");
    case 3: return QStringLiteral("★");
    default: return QStringLiteral("■");
    }
}

ChecklistSettings ChecklistSettings::read(Database &db)
{
    ChecklistSettings s;
    // numericAreas always comes from the shared state, even when the office has no info row.
    s.numericAreas = Shared().Numeric;
    const OfficeInfo &info = OfficeInfo::of(db);
    // Without office info, the remaining fields keep their member defaults: the saved message is
    // shown, the copies are not asked, one copy, check glyph 1, and no office particulars.
    if (!info.present)
        return s;
    s.msgdisp = info.msgdisp;
    s.sheetpop = info.sheetpop;
    s.confirmnum = info.confirmnum;
    s.check = info.check;
    // Assigning through a reference to the OfficeLook base copies only the base part of s from
    // info. The fields set above are left untouched.
    static_cast<OfficeLook &>(s) = info;
    s.office = info.particulars();
    return s;
}

ChecklistSession::ChecklistSession(Database &db, const QString &familyTable, int recno, const QString &contName,
                                   QObject *parent)
    : QObject(parent), m_db(db), m_familyTable(familyTable), m_family(FamilyName(familyTable)), m_recno(recno),
      m_contName(contName)
{
}

ChecklistSession::~ChecklistSession()
{
    // Closing by any way but the question drops an unsaved edit.
    if (m_row && m_row->isOpen())
        m_row->cancel();
}

bool ChecklistSession::fail(const QString &text)
{
    m_error = text;
    return false;
}

QVariant ChecklistSession::contractValue(const QString &field) const
{
    return m_contract->record().value(field);
}

bool ChecklistSession::open()
{
    // Settings are read first because the prefill and the refresh below both take numericAreas
    // from them.
    m_settings = ChecklistSettings::read(m_db);
    const TableDef *familyDef = Schema::table(m_family);
    if (!familyDef || !familyDef->numbered)
        return fail(QStringLiteral("확인설명서를 열 수 없는 계약입니다: %1").arg(m_familyTable));
    m_contract = std::make_unique<DataTable>(m_db, familyDef->name);
    // The contract row must be located before contractValue is used, because that method reads the
    // current record of m_contract.
    if (!m_contract->open() || !m_contract->locate(m_recno))
        return fail(QStringLiteral("계약서(%1 %2)를 찾을 수 없습니다.").arg(familyDef->name).arg(m_recno));
    // The key of the checklist: the contract's own code, else the one the opener gave, else
    // the family's; a checklist without its key would be found by no contract.
    const QString stored = m_contract->text(QStringLiteral("ContName")).trimmed();
    if (!stored.isEmpty())
        m_contName = stored;
    if (m_contName.trimmed().isEmpty())
        m_contName = familyDef->familyCode;
    if (m_contName.trimmed().isEmpty())
        return fail(QStringLiteral("계약서의 구분(ContName)이 없어 확인설명서를 열 수 없습니다."));

    m_row = std::make_unique<DataTable>(m_db, QStringLiteral("Nconf"));
    // Relays every state change of the row as editingChanged carrying the current isEditing(). A
    // form can therefore enable its save button whenever the row is in Edit or Insert state.
    connect(m_row.get(), &DataTable::stateChanged, this, [this] { emit editingChanged(isEditing()); });
    // The checklist is selected by the pair Recno and ContName. The same Recno under a different
    // ContName picks a different row.
    if (!m_row->open()
        || !m_row->setFilter({Condition::equal(QStringLiteral("Recno"), m_recno),
                              Condition::equal(QStringLiteral("ContName"), m_contName)}))
        return fail(m_row->errorText());

    // Whether a checklist exists is told by its row, not by the contract's flag.
    if (m_row->isEmpty()) {
        // A new row stays in Insert state without a post. isEditing() is then true, so closing or
        // printing asks whether to save it.
        if (!startNew())
            return false;
    } else if (RefreshesOnOpen(m_family)) {
        // The refresh is posted straight away, so the refreshed values are stored without asking
        // and the row returns to browsing. If the post fails, the edit is cancelled and open fails
        // with the post's error text.
        const QVariantMap values = RefreshedChecklistValues(
            m_family, [this](const QString &f) { return contractValue(f); }, m_settings.numericAreas);
        if (!m_row->edit())
            return fail(m_row->errorText());
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            m_row->setValue(it.key(), it.value());
        if (!m_row->post()) {
            const QString error = m_row->errorText();
            m_row->cancel();
            return fail(error);
        }
    }
    emit reloaded();
    return true;
}

// Appending puts the row in Insert state. Recno and ContName are not set here; save writes them
// just before the post.
bool ChecklistSession::startNew()
{
    if (!m_row->append())
        return fail(m_row->errorText());
    const QVariantMap values = NewChecklistValues(
        m_family, [this](const QString &f) { return contractValue(f); }, m_settings.numericAreas);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_row->setValue(it.key(), it.value());
    return true;
}

bool ChecklistSession::isEditing() const
{
    return m_row && (m_row->state() == DataTable::Edit || m_row->state() == DataTable::Insert);
}

QVariant ChecklistSession::value(const QString &field) const
{
    return m_row ? m_row->record().value(field) : QVariant();
}

QString ChecklistSession::text(const QString &field) const
{
    return m_row ? m_row->record().text(field) : QString();
}

// Starts an edit when the row is only being browsed. Fails when there is no row, or when the table
// refuses the edit or the value.
bool ChecklistSession::setValue(const QString &field, const QVariant &value)
{
    if (!m_row)
        return false;
    if (!isEditing() && !m_row->edit())
        return false;
    return m_row->setValue(field, value);
}

bool ChecklistSession::save(bool writeRecord)
{
    if (!isEditing())
        return false;
    // The identity is set only on an insert, right before the post. A new checklist that is
    // discarded therefore never carries a key, and stored rows keep theirs.
    if (m_row->state() == DataTable::Insert) {
        m_row->setValue(QStringLiteral("Recno"), m_recno);
        m_row->setValue(QStringLiteral("ContName"), m_contName);
    }
    // When the post fails, the row keeps its state and values, and the error dialog adds the
    // table's failure text.
    if (!m_row->post()) {
        ui().error(ChecklistText::saveFailed() + QStringLiteral("\n\n") + m_row->failureText());
        return false;
    }
    if (m_settings.msgdisp)
        ui().message(ChecklistText::saved());
    // The record is written only after the post succeeded. The value save returns does not depend
    // on that write.
    if (writeRecord)
        WriteChecklistRecord([this](const QString &f) { return value(f); });
    return true;
}

void ChecklistSession::discard()
{
    if (!m_row)
        return;
    // The state is read before cancel, because after the cancel the row is no longer in Insert.
    const bool wasNew = m_row->state() == DataTable::Insert;
    m_row->cancel();
    // A new checklist is appended and prefilled again, so the form still shows an unsaved new
    // checklist.
    if (wasNew)
        startNew();
    emit reloaded();
}

// The outcomes are: not editing gives true with stop false; Yes with a successful save gives true;
// No discards and gives true; Yes with a failed save, or Cancel, sets stop. Callers act only on
// stop.
bool ChecklistSession::askSave(bool writeRecord, bool *stop)
{
    *stop = false;
    if (!isEditing())
        return true;
    switch (ui().askYesNoCancel(ChecklistText::saveQuestion(), QString::fromUtf8(ChecklistText::SaveCaption))) {
    case Ui::Yes:
        if (save(writeRecord))
            return true;
        *stop = true;  // a failed save keeps the form open with its data
        return false;
    case Ui::No:
        discard();
        return true;
    case Ui::Cancel:
        *stop = true;
        return false;
    }
    return false;
}

bool ChecklistSession::confirmClose(bool writeRecord)
{
    bool stop = false;
    askSave(writeRecord, &stop);
    return !stop;
}

QList<int> ChecklistSession::print(bool currentOnly, int currentTab, bool writeRecord,
                                   const std::function<void(const QString &)> &progress)
{
    bool stop = false;
    askSave(writeRecord, &stop);
    if (stop)
        return {};
    // The default number of copies is never below 1; for example, a confirmnum of 0 offers 1. No
    // answer from the copies prompt ends the print with no pages.
    const std::optional<int> copies = AskCopies(m_settings.sheetpop, std::max(1, m_settings.confirmnum));
    if (!copies)
        return {};
    // The chosen count goes into the shared state, where the page builder reads it as the
    // request's copies.
    Shared().PrintCopies = *copies;
    QList<int> pages{1, 2, 3};
    if (currentOnly)
        pages = currentTab >= 0 && currentTab <= 2 ? QList<int>{currentTab + 1} : QList<int>{};
    QList<int> printed;
    for (int page : pages) {
        if (progress)
            progress(ChecklistText::printing(page));
        // Without a page printer, each page still reports its progress but none is counted as
        // printed.
        if (m_printPage && m_printPage(page))
            printed << page;
    }
    return printed;
}

bool ChecklistSession::paste()
{
    if (ui().askYesNo(ChecklistText::pasteQuestion(), QString::fromUtf8(ChecklistText::PasteCaption)) != Ui::Yes)
        return false;
    // The edit state is entered before the record is read, so a refused edit leaves the row
    // untouched.
    if (!isEditing() && !m_row->edit())
        return false;
    const QVariantMap values = ReadChecklistRecord();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        m_row->setValue(it.key(), it.value());
    emit reloaded();
    return true;
}
