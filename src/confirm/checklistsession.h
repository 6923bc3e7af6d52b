// The flows of the confirmation checklist without widgets: opening a contract's checklist (a new
// one prefilled from the contract, an existing one refreshed from it), editing, the one save
// routine, the unsaved-changes question before closing or printing, the print order, and the
// paste of the stored record. The form TNConfScr shows it; tests drive it with a scripted Ui.
#pragma once
#include "data/datatable.h"
#include "data/officeinfo.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class Database;

// The office's settings the checklist reads, taken once when it opens.
struct ChecklistSettings : OfficeLook
{
    bool msgdisp = true;     // show the saved message
    bool sheetpop = false;   // ask for the number of copies
    int confirmnum = 1;      // copies of a confirmation document
    int check = 1;           // the check glyph of the printed boxes
    bool numericAreas = true;
    QHash<QString, QString> office;  // Brokername, Brokerfirm, Permnum, Brokertel, Brokeraddr

    // From the office's info in the database (as last posted) and the in-memory registry copies.
    static ChecklistSettings read(Database &db);
};

// The glyph the printed boxes mark the chosen option with, by the info setting Check.
QString CheckGlyph(int check);

class ChecklistSession : public QObject
{
    Q_OBJECT
public:
    // Prints one page (1 to 3) of the stored checklist with PrintCopies copies; true when printed.
    using PagePrinter = std::function<bool(int page)>;

    ChecklistSession(Database &db, const QString &familyTable, int recno, const QString &contName,
                     QObject *parent = nullptr);
    ~ChecklistSession() override;

    // Opens the contract row and its checklist: a new row, prefilled and not yet posted, when
    // the contract has none; otherwise the stored row, refreshed from the contract and posted at
    // once. False with errorText() when the contract row or the tables cannot be read.
    bool open();
    QString errorText() const { return m_error; }

    const ChecklistSettings &settings() const { return m_settings; }
    void setSettings(const ChecklistSettings &s) { m_settings = s; }
    QString family() const { return m_family; }
    int recno() const { return m_recno; }
    QString contName() const { return m_contName; }
    bool isNew() const { return m_row->state() == DataTable::Insert; }
    // True while the checklist has changes that are not saved (a new row counts as such).
    bool isEditing() const;

    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    // Changes one field of the checklist, putting it into edit state first.
    bool setValue(const QString &field, const QVariant &value);

    // "저장" (and the memo's "저 장"): identity on insert, post, the saved message, and the
    // record when `writeRecord` is set. False when nothing was being edited or the post failed
    // ("저장실패 !!!"); the row then stays in edit state with its values.
    bool save(bool writeRecord = false);
    // Drops the unsaved changes. A new checklist starts again from its prefill.
    void discard();
    // "종료" or Escape: the unsaved-changes question. True when the form may close.
    bool confirmClose(bool writeRecord = false);
    // "출력": the question, the copies prompt, then the pages: only `currentTab`'s page (0 to 2;
    // the instruction tab prints nothing) when `currentOnly`, else pages 1, 2 and 3. `progress`
    // gets the busy message before each page. Answers the pages printed.
    QList<int> print(bool currentOnly, int currentTab, bool writeRecord = false,
                     const std::function<void(const QString &)> &progress = {});
    void setPagePrinter(PagePrinter printer) { m_printPage = std::move(printer); }
    bool canPrint() const { return bool(m_printPage); }
    // "내용복사": the question, then the stored record into the row (left unsaved).
    bool paste();

signals:
    // The values of the row changed behind the form's back (open, paste, discard): reload.
    void reloaded();
    // Editing started or ended (the save button follows it).
    void editingChanged(bool editing);

private:
    bool fail(const QString &text);
    bool startNew();
    bool askSave(bool writeRecord, bool *stop);
    QVariant contractValue(const QString &field) const;

    Database &m_db;
    QString m_familyTable, m_family;
    int m_recno;
    QString m_contName;
    std::unique_ptr<DataTable> m_contract;
    std::unique_ptr<DataTable> m_row;
    ChecklistSettings m_settings;
    PagePrinter m_printPage;
    QString m_error;
};

// The texts of the checklist's questions and messages.
namespace ChecklistText {
QString saveQuestion();
inline constexpr auto SaveCaption = "저장";
QString pasteQuestion();
inline constexpr auto PasteCaption = "확인설명서 내용복사";
QString saved();
QString saveFailed();
QString printing(int page);
}
