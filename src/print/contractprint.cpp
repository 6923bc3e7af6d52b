/*
 * Prints contract documents and cover pages of stored rows, reading the row afresh by table and
 * recno each time. The row's contract family is found from its table, with the apartment family as
 * fallback. It routes the row to a print form and supplies the cover and follow-up documents.
 * PrintContract packs these into a PrintChainDef for PrintStoredRow, while PrintStoredDocument and
 * PrintCover print one document directly through BuildAndOutputDocument.
 */
#include "print/contractprint.h"

#include "common/formregistry.h"
#include "data/contractfamily.h"
#include "data/schema.h"
#include "print/printdata.h"
#include "print/printoutput.h"
#include "print/printsettings.h"
#include "print/reportengine.h"

namespace {
// Looks a field up by name, ignoring case, and returns the first match's text trimmed; an absent
// field gives an empty string.
QString field(const QVariantMap &row, const QString &name)
{
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString().trimmed();
    }
    return {};
}
}

static const ContractFamily &familyOf(const QString &table)
{
    const ContractFamily *family = FamilyOfTable(table);
    // A table with no family of its own is routed as an apartment contract.
    return family ? *family : ApartmentFamily();
}

QString ContractDocumentFor(const FieldReader &row, const QString &table)
{
    return familyOf(table).route(row).document;
}

QString ContractDocumentFor(const QVariantMap &row, const QString &table)
{
    return ContractDocumentFor([&row](const QString &name) { return QVariant(field(row, name)); }, table);
}

PrintOutcome PrintStoredDocument(const QString &document, const QString &table, int recno, int copies)
{
    const std::optional<QVariantMap> row = ReadStoredRow(table, recno);
    if (!row)
        return PrintOutcome::RowMissing;
    DocumentRequest request;
    request.document = document;
    request.row = *row;
    request.settings = OfficePrintSettings();
    request.copies = copies;
    return BuildAndOutputDocument(request) ? PrintOutcome::Printed : PrintOutcome::NotPrinted;
}

PrintOutcome PrintContract(const QString &table, int recno, const QString &document, PrintCaller caller)
{
    const ContractFamily &family = familyOf(table);
    PrintChainDef chain;
    chain.contract = [document, &family](const FieldReader &row) {
        // An empty document leaves the choice to the family's route of the row the chain reads, so
        // `--print` prints whichever form the stored values select.
        return ContractDocument{document.isEmpty() ? family.route(row).document : document, QString()};
    };
    chain.cover = family.cover;
    chain.goOnWhenNotPrinted = caller == PrintCaller::Editor;
    for (const FamilyDocument &followUp : family.followUps)
        chain.followUps << ContractDocument{followUp.form, caller == PrintCaller::CommandLine ? QString() : followUp.prompt};
    chain.followUpCaption = caller == PrintCaller::Editor ? QStringLiteral("확인하세요") : QString();
    return PrintStoredRow(chain, table, recno, ProgramForms());
}

void CoverKind(const QString &table, const QVariantMap &row, QSet<QString> *flags, QHash<QString, QString> *vars)
{
    CoverText cover;
    if (const ContractFamily *family = FamilyOfTable(table))
        cover = family->coverOf([&row](const QString &name) { return QVariant(field(row, name)); });
    else if (Schema::bareTableName(table) == QLatin1String("stlease"))
        cover = {QStringLiteral("부 동 산 임 대 차 계 약 서"), false, {}};  // the shop lease, no family of its own yet
    flags->insert(cover.sale ? QStringLiteral("sale") : QStringLiteral("lease"));
    vars->insert(QStringLiteral("title"), cover.title);
    // An addressRule already in vars is kept when this cover's rule is empty; a non-empty rule
    // always replaces it, and when vars has none an empty rule is stored.
    if (!cover.addressRule.isEmpty() || !vars->contains(QStringLiteral("addressRule")))
        vars->insert(QStringLiteral("addressRule"), cover.addressRule);
}

bool PrintCover(const QString &table, int recno, int copies)
{
    DocumentRequest request;
    request.document = QStringLiteral("TCoverScr");
    // A row that can no longer be read yields an empty map, so the cover still prints, with blank
    // contract fields.
    request.row = ReadStoredRow(table, recno).value_or(QVariantMap{});
    request.settings = OfficePrintSettings();
    request.copies = copies;
    CoverKind(table, request.row, &request.extraFlags, &request.extraVars);
    return BuildAndOutputDocument(request);
}
