// The data module; see datamodule.h.
#include "data/datamodule.h"

#include "common/moneytext.h"
#include "common/sharedstate.h"
#include "data/computedfields.h"
#include "data/migratenconf.h"
#include "data/migrations.h"
#include "data/officeinfo.h"
#include "data/tablerules.h"

namespace {
TDM *current = nullptr;

// MoneyText's settings: info's moneydisp and won as last posted.
void readMoneySettings(QString *moneydisp, QString *won)
{
    const OfficeInfo &info = OfficeInfo::current();
    *moneydisp = info.moneydisp;
    *won = info.won;
}

// The data module's rules, for every table of every database the program opens. A delete,
// like a post, marks the data changed for the automatic backup at exit.
void setTableHooks()
{
    DataTable::setHooks({.beforeInsert = TableRules::beforeInsert,
                         .afterWrite = TableRules::afterWrite,
                         .writesAfterWrite = TableRules::writesAfterWrite,
                         .afterPost = TableRules::afterPost,
                         .beforeDelete = TableRules::beforeDelete,
                         .afterDelete = [](DataTable &) { Shared().DataChanged = true; },
                         .computedValue = ComputedFields::value});
}
}  // namespace

TDM::TDM(QObject *parent) : QObject(parent)
{
    auto make = [this](const char *name) {
        auto *table = new DataTable(m_db, QString::fromLatin1(name), this);
        m_tables << table;
        return table;
    };
    TB_Info = make("info");
    TB_Contract = make("contract");
    TB_Confirm = make("confirm");
    TB_Confirm2 = make("confirm2");
    TB_NConf = make("Nconf");
    TB_ConfirmX = make("confirmX");
    TB_Transfer = make("transfer");
    TB_RightMv = make("rightmv");
    TB_Store = make("store");
    TB_Land = make("land");
    TB_StLease = make("stlease");
    TB_Stand = make("stand");
    TB_Exch = make("exch");
    TB_Success = make("success");
    TB_Consult = make("consult");
    TB_Midiate = make("Midiate");
}

TDM::~TDM()
{
    close();
    if (current == this) {
        current = nullptr;
        SetMoneySettingsReader(nullptr);
    }
}

TDM *TDM::instance() { return current; }

bool TDM::fail(const QString &text)
{
    m_error = text;
    return false;
}

bool TDM::open(const QString &dataFolder, Database::Creation creation)
{
    return open(DataLocation::file(dataFolder), creation);
}

bool TDM::open(const DataLocation &location, Database::Creation creation)
{
    close();
    setTableHooks();
    m_error.clear();
    m_conversionError.clear();
    m_problemText.clear();
    m_problem = Database::Problem::None;
    if (!m_db.open(location, creation)) {
        m_problem = m_db.problem();
        m_problemText = m_db.problemText();
        return fail(m_db.errorText());
    }
    if (!TB_Info->open() || !ensureInfoRow())
        return failOnFile(TB_Info->errorText());

    double version = 0;
    QString error;
    if (!NconfMigration::versionNumber(TB_Info->value(QStringLiteral("version")).toString(), &version, &error)) {
        close();
        return fail(error);
    }
    if (NconfMigration::MigrateNconf(m_db, version, &error) == NconfMigration::Failed)
        m_conversionError = error;  // the old checklist table stays in use; tried again next start
    else
        TB_Info->refresh();

    TB_Confirm->setMasterLink(TB_Contract);
    TB_Confirm2->setMasterLink(TB_Contract);
    TB_NConf->setMasterLink(TB_Contract);
    for (DataTable *table : {TB_Contract, TB_Confirm, TB_NConf, TB_Confirm2}) {
        if (!table->open())
            return failOnFile(table->errorText());
    }
    current = this;
    SetMoneySettingsReader(readMoneySettings);
    return true;
}

// A table that cannot be read at the start usually means a damaged file: said as the file's
// problem, so the person is told what to do.
bool TDM::failOnFile(const QString &text)
{
    const Database::Problem problem = m_db.problemOfLastFailure();
    if (problem != Database::Problem::Other) {
        m_problem = problem;
        m_problemText = m_db.problemText(problem, text);
    }
    close();
    return fail(text);
}

bool TDM::ensureInfoRow()
{
    if (!TB_Info->isEmpty())
        return true;
    // A data folder whose settings row was lost gets the defaults again.
    if (!TB_Info->append())
        return false;
    const QVariantMap defaults = Migrations::infoDefaults();
    for (auto it = defaults.begin(); it != defaults.end(); ++it)
        if (!TB_Info->setValue(it.key(), it.value()))
            return false;
    return TB_Info->post();
}

void TDM::close()
{
    for (DataTable *table : {TB_Contract, TB_Confirm, TB_NConf, TB_Confirm2, TB_Info})
        table->close();
    for (DataTable *table : std::as_const(m_tables))
        table->close();
    // The database file alone holds every row after the program ends (a plain copy of it is
    // whole), even while the diary keeps the file open.
    if (m_db.isOpen())
        m_db.checkpoint();
    m_db.close();
}

DataTable *TDM::table(const QString &name) const
{
    for (DataTable *table : m_tables)
        if (table->name().compare(name, Qt::CaseInsensitive) == 0)
            return table;
    return nullptr;
}

RowFilter TDM::addressFilter(const QString &text)
{
    return {Condition::contains(QStringLiteral("Address"), text)};
}

bool TDM::filterContractByAddress(bool on)
{
    return TB_Contract->setFilter(on ? addressFilter(Shared().SharedText) : RowFilter{});
}
