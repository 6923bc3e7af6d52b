// The program's forms by name, as the editors, the lists and the print chains reach them: the
// print forms (contracts, cover page, confirmation documents, checklist pages), the forms opened
// on a row (editors, receipt editors, confirmation documents), the kind chooser, and the
// content-save and checklist records.
// Every part registers its routines in ProgramForms() once at start-up (app/programforms.cpp);
// a button whose form is not registered stays disabled. The parts that hand rows to these forms
// know only the names, so none of them depends on another; tests register their own routines or
// use a recording sink.
#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// A field of a row, by its name.
using FieldReader = std::function<QVariant(const QString &field)>;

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
    virtual bool saveContent(const FieldReader &row) = 0;
};

// The registrations: a routine for each form name.
class FormRegistry : public DocumentSink
{
public:
    using PrintRoutine = std::function<bool(const QString &table, int recno)>;
    using OpenRoutine = std::function<void(const QString &table, int recno)>;
    using ChooseRoutine = std::function<std::optional<KindChoice>()>;
    using ChecklistRoutine = std::function<bool(const QString &table, int recno)>;
    using ContentRoutine = std::function<bool(const FieldReader &row)>;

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
    bool saveContent(const FieldReader &row) override { return m_content && m_content(row); }

private:
    QHash<QString, PrintRoutine> m_print;
    QHash<QString, OpenRoutine> m_open;
    QHash<QString, ChooseRoutine> m_choose;
    ChecklistRoutine m_checklist;
    ContentRoutine m_content;
};

// The registrations of the running program; empty until start-up fills it.
FormRegistry &ProgramForms();
