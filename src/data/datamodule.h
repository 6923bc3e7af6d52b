// The data module: the database of the data folder and a table object for every table, alive
// for the whole run. Opening it opens info, runs the one-time checklist conversion, and opens
// the contract table (newest first) with its three detail tables; the other kind tables are
// opened by the lists that use them. It also gives MoneyText the amount settings of info.
#pragma once
#include "data/database.h"
#include "data/datatable.h"

#include <QObject>
#include <memory>

class TDM : public QObject
{
    Q_OBJECT
public:
    explicit TDM(QObject *parent = nullptr);
    ~TDM() override;

    // DataModule1Create on the data folder. False with errorText() when the database cannot be
    // opened or info's version is not a number; a failed checklist conversion does not stop
    // it (see conversionError()).
    bool open(const QString &dataFolder, Database::Creation creation = Database::Creation::IfMissing);
    // The same on the data's location (a folder's file or the office server).
    bool open(const DataLocation &location, Database::Creation creation = Database::Creation::IfMissing);
    // DataModule1Destroy: closes contract, confirm, Nconf, confirm2 and info, in that order.
    void close();
    QString errorText() const { return m_error; }
    // A data file that could not be opened, in Korean for the person (empty when the failure
    // was not the file's); see Database::problemText().
    QString problemText() const { return m_problemText; }
    Database::Problem problem() const { return m_problem; }
    QString conversionError() const { return m_conversionError; }
    Database &database() { return m_db; }

    // The table object of a table name (case-insensitive), or nullptr.
    DataTable *table(const QString &name) const;

    // The address filter of the contract table: rows whose Address contains the text; an
    // empty text passes no row.
    static RowFilter addressFilter(const QString &text);
    // Switches the contract table's address filter on with Shared().SharedText, or off.
    bool filterContractByAddress(bool on);

    // The data module of the running program (the last one opened), or nullptr.
    static TDM *instance();

    DataTable *TB_Info;
    DataTable *TB_Contract;
    DataTable *TB_Confirm;
    DataTable *TB_Confirm2;
    DataTable *TB_NConf;
    DataTable *TB_ConfirmX;
    DataTable *TB_Transfer;
    DataTable *TB_RightMv;
    DataTable *TB_Store;
    DataTable *TB_Land;
    DataTable *TB_StLease;
    DataTable *TB_Stand;
    DataTable *TB_Exch;
    DataTable *TB_Success;
    DataTable *TB_Consult;
    DataTable *TB_Midiate;

private:
    bool fail(const QString &text);
    bool failOnFile(const QString &text);
    bool ensureInfoRow();
    Database m_db;
    QList<DataTable *> m_tables;
    QString m_error;
    QString m_conversionError;
    QString m_problemText;
    Database::Problem m_problem = Database::Problem::None;
};
