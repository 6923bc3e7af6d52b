/*
 * Holds the data module for the run and gives shell windows field-level access to the current row
 * of the info table. Reads give empty or false when the module or the field is missing. Writes go
 * through edit, setValue and post, and are cancelled when the post fails.
 */
#include "app/officeinfo.h"

#include "data/datamodule.h"

bool OpenOfficeData(const QString &dataFolder, QString *failure)
{
    // The data module lives for the whole run, as the main window does.
    static TDM *module = nullptr;
    if (module) {
        module->close();
        delete module;
    }
    module = new TDM;
    if (module->open(dataFolder))
        return true;
    if (failure)
        *failure = module->errorText();
    return false;
}

void CloseOfficeData()
{
    // This uses TDM::instance rather than the static pointer in OpenOfficeData.
    if (TDM *module = TDM::instance())
        module->close();
}

static DataTable *infoTable()
{
    TDM *module = TDM::instance();
    return module ? module->TB_Info : nullptr;
}

QString OfficeInfoText(const QString &field)
{
    DataTable *info = infoTable();
    if (!info || !info->def().hasField(field))
        return {};
    const QVariant value = info->value(field);
    // A null field reads as an empty string rather than a string form of null.
    return value.isNull() ? QString() : value.toString();
}

bool OfficeInfoFlag(const QString &field)
{
    DataTable *info = infoTable();
    return info && info->def().hasField(field) && info->value(field).toBool();
}

bool SetOfficeInfoText(const QString &field, const QString &value)
{
    DataTable *info = infoTable();
    if (!info || !info->def().hasField(field))
        return false;
    if (!info->edit() || !info->setValue(field, value))
        return false;
    if (info->post())
        return true;
    // Cancelling drops the unposted change so the row does not stay in edit state.
    info->cancel();
    return false;
}

void OnOfficeInfoChanged(QObject *context, std::function<void()> callback)
{
    // If there is no info table when this is called, nothing is connected and later posts call
    // nothing.
    if (DataTable *info = infoTable())
        QObject::connect(info, &DataTable::posted, context, std::move(callback));
}
