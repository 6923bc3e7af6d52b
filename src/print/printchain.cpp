#include "print/printchain.h"

#include "common/askcopies.h"
#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/contractfamily.h"
#include "print/printdata.h"
#include "print/printoutput.h"

#include <algorithm>

PrintChainSettings PrintChainSettings::read(const OfficeInfo &info)
{
    PrintChainSettings s;
    // A chain prints at least one copy of each document.
    s.contnum = std::max(1, info.contnum);
    s.confirmnum = std::max(1, info.confirmnum);
    s.receiptnum = std::max(1, info.receiptnum);
    s.nconf = info.nconf;
    s.autoprint = info.autoprint;
    s.sheetpop = info.sheetpop;
    s.coverPrint = Shared().CoverPrint;
    return s;
}

PrintChainSettings PrintChainSettings::read(const FieldReader &info) { return read(OfficeInfo::fromFields(info)); }

namespace {

// A stored row's fields by name in any letter case, as the table layer takes them.
FieldReader readerOf(const QVariantMap &row)
{
    return [row](const QString &field) {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            if (it.key().compare(field, Qt::CaseInsensitive) == 0)
                return it.value();
        return QVariant();
    };
}

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

class Chain
{
public:
    Chain(const PrintChainDef &def, const QString &table, int recno, const FieldReader &row,
          const PrintChainSettings &s, DocumentSink &sink, const std::function<void(const QString &)> &progress)
        : m_def(def), m_table(table), m_recno(recno), m_row(row), m_s(s), m_sink(sink), m_progress(progress)
    {
    }

    PrintOutcome run()
    {
        bool printed = false;
        {
            // Saved as PDF, the contract and its cover make one file.
            PrintBatch contractAndCover;
            printed = contract();
            // A PDF file of the contract the person cancelled ends the print: no cover follows.
            if (!printed && (!m_def.goOnWhenNotPrinted || contractAndCover.cancelled))
                return PrintOutcome::NotPrinted;
            if (m_def.cover)
                cover();
        }
        if (printed)
            followUps();
        bool receiptNext = false;
        {
            // ... and the pages of the confirmation document another.
            PrintBatch confirmationPages;
            receiptNext = confirmation();
        }
        if (receiptNext)
            receipt();
        return printed ? PrintOutcome::Printed : PrintOutcome::NotPrinted;
    }

private:
    bool yes(const QString &question, const QString &caption)
    {
        return ui().askYesNoCancel(question, caption) == Ui::Yes;
    }

    // The print forms print PrintCopies copies: this step's.
    bool print(const QString &form)
    {
        Shared().PrintCopies = m_copies;
        return m_sink.print(form, m_table, m_recno);
    }

    // The copies prompt, starting from the copies of the step before; false when cancelled.
    bool askCopies()
    {
        const std::optional<int> copies = AskCopies(m_s.sheetpop, m_copies);
        if (!copies)
            return false;
        m_copies = *copies;
        return true;
    }
    QString text(const QString &field) const { return m_row(field).toString(); }

    // The contract behind its question and the copies prompt; false when it did not print
    // (declined, cancelled, or the print failed or found the row gone).
    bool contract()
    {
        m_copies = m_s.contnum;
        const ContractDocument document = m_def.contract(m_row);
        if (!document.prompt.isEmpty() && !yes(document.prompt, m_def.caption))
            return false;
        if (!askCopies())
            return false;
        return print(document.form);
    }

    // By CoverPrint: 0 nothing, 2 a question and the copies prompt, any other positive value
    // the cover at once.
    void cover()
    {
        const QString form = QStringLiteral("TCoverScr");
        if (m_s.coverPrint <= 0 || !m_sink.canPrint(form))
            return;
        if (m_s.coverPrint == 2) {
            if (!yes(blanks(11) + QStringLiteral("계약서 표지를 출력하겠습니까.???"), m_def.caption))
                return;
            if (!askCopies())
                return;
        }
        print(form);
    }

    // The documents after the contract, each in a file of its own when saved as PDF.
    void followUps()
    {
        const QString caption = m_def.followUpCaption.isEmpty() ? m_def.caption : m_def.followUpCaption;
        for (const ContractDocument &document : m_def.followUps) {
            if (!m_sink.canPrint(document.form))
                continue;
            // The copies prompt starts from the contract's copies.
            if (!document.prompt.isEmpty() && !yes(document.prompt, caption))
                continue;
            if (!askCopies())
                continue;
            PrintBatch own;
            print(document.form);
        }
    }

    // The question before a confirmation document (skipped when `autoprint` is on) and its
    // copies prompt.
    bool goOn(const QString &roman, int leading)
    {
        if (m_s.autoprint)
            return true;
        if (!yes(blanks(leading) + QStringLiteral("확인설명서(%1)를 출력하겠습니까.???").arg(roman), m_def.caption))
            return false;
        return askCopies();
    }

    bool available(const QStringList &forms) const
    {
        return std::all_of(forms.begin(), forms.end(), [this](const QString &f) { return m_sink.canPrint(f); });
    }

    void checklistPages(bool showProgress)
    {
        for (int page = 1; page <= 3; ++page) {
            if (showProgress && m_progress)
                m_progress(QStringLiteral("확인설명서 %1쪽을 출력하고 있읍니다....").arg(page));
            print(QStringLiteral("TNConfPrtScr%1").arg(page));
        }
        if (showProgress && m_progress)
            m_progress(QString());
    }

    static QStringList checklistForms()
    {
        return {QStringLiteral("TNConfPrtScr1"), QStringLiteral("TNConfPrtScr2"), QStringLiteral("TNConfPrtScr3")};
    }

    // The confirmation document; answers whether the receipt question follows. A document
    // whose print form is not part of the program counts as nothing to print.
    bool confirmation()
    {
        if (m_def.confirmation == ConfirmationStep::None)
            return true;
        m_copies = m_s.confirmnum;
        const bool confirmWritten = text(QStringLiteral("Confirm")) == QStringLiteral("Y");
        const bool checklistWritten = text(QStringLiteral("Temp")) == QStringLiteral("Y");
        switch (m_def.confirmation) {
        case ConfirmationStep::None:
            return true;
        case ConfirmationStep::ContractFamily: {
            const ContractRoute route = ApartmentFamily().route(m_row);
            if (confirmWritten && route.ownConfirmation) {
                const QString form = route.confirmationPrint;
                if (!m_sink.canPrint(form))
                    return true;
                if (!goOn(QStringLiteral("II"), 11))
                    return false;
                print(form);
                return true;
            }
            if (m_s.nconf) {
                if (checklistWritten && available(checklistForms()) && goOn(QStringLiteral("I"), 12))
                    checklistPages(true);
                return true;
            }
            if (confirmWritten && m_sink.canPrint(route.confirmationPrint) && goOn(QStringLiteral("I"), 12))
                print(route.confirmationPrint);
            return true;
        }
        case ConfirmationStep::OtherFamily: {
            const bool written = m_s.nconf ? checklistWritten : confirmWritten;
            const QStringList forms = m_s.nconf ? checklistForms() : QStringList{QStringLiteral("TConfirmXPrtScr")};
            if (!written || !available(forms))
                return true;
            if (!goOn(QStringLiteral("I"), 12))
                return false;
            if (m_s.nconf)
                checklistPages(false);
            else
                print(forms.first());
            return true;
        }
        }
        return true;
    }

    void receipt()
    {
        if (m_def.receiptForm.isEmpty() || !m_sink.canOpen(m_def.receiptForm))
            return;
        Shared().PrintCopies = m_s.receiptnum;
        if (yes(blanks(14) + QStringLiteral("영수증을 작성하겠습니까.???"), QStringLiteral("영수증발행")))
            m_sink.open(m_def.receiptForm, m_table, m_recno);
    }

    const PrintChainDef &m_def;
    QString m_table;
    int m_recno;
    FieldReader m_row;
    const PrintChainSettings &m_s;
    DocumentSink &m_sink;
    std::function<void(const QString &)> m_progress;
    int m_copies = 1;  // of the step being printed
};

}  // namespace

PrintOutcome RunPrintChain(const PrintChainDef &chain, const QString &table, int recno, const FieldReader &row,
                           const PrintChainSettings &settings, DocumentSink &sink,
                           const std::function<void(const QString &text)> &progress)
{
    return Chain(chain, table, recno, row, settings, sink, progress).run();
}

PrintOutcome PrintStoredRow(const PrintChainDef &chain, const QString &table, int recno, DocumentSink &sink)
{
    const std::optional<QVariantMap> row = ReadStoredRow(table, recno);
    if (!row)
        return PrintOutcome::RowMissing;
    return RunPrintChain(chain, table, recno, readerOf(*row), PrintChainSettings::read(ReadOfficeInfo()), sink);
}
