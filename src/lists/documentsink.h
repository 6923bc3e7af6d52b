// Where a list hands its rows to the forms of other parts of the program: the print forms
// (contracts, cover page, confirmation documents, checklist pages), the forms it opens on a row
// (editors, receipt editors, confirmation documents), the kind chooser, and the content-save
// and checklist records.
// Those parts register their routines in ProgramForms(); a list button whose form is not
// registered stays disabled. Tests use a recording sink instead.
#pragma once
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

class Record;

// What the contract-kind chooser answers: the offer kind, the contract kind and single ("S") or
// joint ("D") brokerage.
struct KindChoice
{
    QString offerKind;
    QString contKind;
    QString single;
};

class DocumentSink
{
public:
    virtual ~DocumentSink() = default;
    // Print forms: prints Shared().PrintCopies copies of `form` for the stored row `recno` of
    // `table`; false when nothing was printed (the row is gone, the print failed and was
    // reported).
    virtual bool canPrint(const QString &form) const = 0;
    virtual bool print(const QString &form, const QString &table, int recno) = 0;
    // Forms opened modally on a row (an editor on the table's current row, a receipt editor, a
    // confirmation document).
    virtual bool canOpen(const QString &form) const = 0;
    virtual void open(const QString &form, const QString &table, int recno) = 0;
    // Choosers that pick the kind of a new row ("TContSelScr"); nothing when cancelled.
    virtual bool canChoose(const QString &chooser) const = 0;
    virtual std::optional<KindChoice> choose(const QString &chooser) = 0;
    // The checklist record of CONT.INI for the checklist of that row.
    virtual bool canSaveChecklist() const = 0;
    virtual bool saveChecklist(const QString &table, int recno) = 0;
    // The content-save record (CONT.INI [Cont]) of a contract row, the one the editors write
    // and paste from.
    virtual bool canSaveContent() const = 0;
    virtual bool saveContent(const Record &row) = 0;
};

// The program's registrations.
class FormRegistry : public DocumentSink
{
public:
    using PrintRoutine = std::function<bool(const QString &table, int recno)>;
    using OpenRoutine = std::function<void(const QString &table, int recno)>;
    using ChooseRoutine = std::function<std::optional<KindChoice>()>;
    using ChecklistRoutine = std::function<bool(const QString &table, int recno)>;
    using ContentRoutine = std::function<bool(const Record &row)>;

    void registerPrint(const QString &form, PrintRoutine routine) { m_print.insert(form, std::move(routine)); }
    void registerOpen(const QString &form, OpenRoutine routine) { m_open.insert(form, std::move(routine)); }
    void registerChooser(const QString &chooser, ChooseRoutine routine) { m_choose.insert(chooser, std::move(routine)); }
    void registerChecklistSave(ChecklistRoutine routine) { m_checklist = std::move(routine); }
    void registerContentSave(ContentRoutine routine) { m_content = std::move(routine); }

    bool canPrint(const QString &form) const override { return m_print.contains(form); }
    bool print(const QString &form, const QString &table, int recno) override;
    bool canOpen(const QString &form) const override { return m_open.contains(form); }
    void open(const QString &form, const QString &table, int recno) override;
    bool canChoose(const QString &chooser) const override { return m_choose.contains(chooser); }
    std::optional<KindChoice> choose(const QString &chooser) override;
    bool canSaveChecklist() const override { return bool(m_checklist); }
    bool saveChecklist(const QString &table, int recno) override;
    bool canSaveContent() const override { return bool(m_content); }
    bool saveContent(const Record &row) override { return m_content && m_content(row); }

private:
    QHash<QString, PrintRoutine> m_print;
    QHash<QString, OpenRoutine> m_open;
    QHash<QString, ChooseRoutine> m_choose;
    ChecklistRoutine m_checklist;
    ContentRoutine m_content;
};

// The registrations of the running program (the parts that are built register themselves the
// first time it is asked for).
FormRegistry &ProgramForms();
