/*
 * Keeps the program's data module in a file-level pointer. Each OpenOfficeData replaces it with a
 * new TDM opened on the location. A module that fails to open stays in place, so its problem and
 * error texts can still be read. The info-row helpers read through OfficeInfo::current() and write
 * through the module's TB_Info table, whose posted signal the change callbacks are connected to.
 */
#include "data/officedata.h"

#include "common/inistore.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"

namespace {
// The data module lives for the whole run, as the main window does.
TDM *module = nullptr;

bool openModule(const DataLocation &location, Database::Creation creation)
{
    // A module from an earlier open is closed before it is deleted, so reopening never leaves two
    // modules open on the data.
    if (module) {
        module->close();
        delete module;
    }
    module = new TDM;
    return module->open(location, creation);
}

}  // namespace

bool OpenOfficeData(const QString &dataFolder, QString *failure, Database::Creation creation)
{
    return OpenOfficeData(DataLocation::file(dataFolder), failure, creation);
}

bool OpenOfficeData(const DataLocation &location, QString *failure, Database::Creation creation)
{
    if (openModule(location, creation))
        return true;
    // The problem text is preferred; the error text is used only when no problem was named.
    if (failure)
        *failure = module->problemText().isEmpty() ? module->errorText() : module->problemText();
    return false;
}

Database::Problem OfficeDataProblem() { return module ? module->problem() : Database::Problem::None; }

DataLocation OfficeDataLocation(const QString &dataFolder)
{
    return DataLocation::fromRegistry(Registry(), QString::fromLatin1(RegistryConfigKey), dataFolder);
}

void CloseOfficeData()
{
    if (TDM *module = TDM::instance())
        module->close();
}

static DataTable *infoTable()
{
    TDM *module = TDM::instance();
    return module ? module->TB_Info : nullptr;
}

QString OfficeInfoText(const QString &field) { return OfficeInfo::current().text(field); }

bool OfficeInfoFlag(const QString &field) { return OfficeInfo::current().value(field).toBool(); }

bool SetOfficeInfoText(const QString &field, const QString &value)
{
    DataTable *info = infoTable();
    if (!info || !info->def().hasField(field))
        return false;
    if (!info->edit() || !info->setValue(field, value))
        return false;
    // A failed post is cancelled, so the row does not stay in edit holding the refused value.
    if (info->post())
        return true;
    info->cancel();
    return false;
}

void OnOfficeInfoChanged(QObject *context, std::function<void()> callback)
{
    if (DataTable *info = infoTable())
        QObject::connect(info, &DataTable::posted, context, std::move(callback));
}
