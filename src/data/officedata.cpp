#include "data/officedata.h"

#include "common/inistore.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officeinfo.h"

namespace {
// The data module lives for the whole run, as the main window does.
TDM *module = nullptr;

bool openModule(const DataLocation &location, Database::Creation creation)
{
    if (module) {
        module->close();
        delete module;
    }
    module = new TDM;
    return module->open(location, creation);
}

bool missingOffice(Database::Problem problem)
{
    return problem == Database::Problem::NoFolder || problem == Database::Problem::NoFile
           || problem == Database::Problem::EmptyFile;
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
    if (failure)
        *failure = module->problemText().isEmpty() ? module->errorText() : module->problemText();
    return false;
}

DataLocation OfficeDataLocation(const QString &dataFolder)
{
    return DataLocation::fromRegistry(Registry(), QString::fromLatin1(RegistryConfigKey), dataFolder);
}

bool OpenOfficeDataAtStart(const QString &dataFolder, bool firstStart, QString *failure)
{
    return OpenOfficeDataAtStart(DataLocation::file(dataFolder), firstStart, failure);
}

bool OpenOfficeDataAtStart(const DataLocation &location, bool firstStart, QString *failure)
{
    if (failure)
        failure->clear();
    if (openModule(location, Database::Creation::Never))
        return true;
    const Database::Problem problem = module->problem();
    if (!missingOffice(problem)) {
        if (failure)
            *failure = module->problemText().isEmpty() ? module->errorText() : module->problemText();
        return false;
    }
    // A first start makes the office where there is nothing yet; anything else is asked, with
    // "no" as the answer Enter gives, since the real office may only be out of reach.
    // A server database the person named is asked about even on a first start: it may be
    // a wrong name for the office's real one.
    const QString question =
        location.isServer()
            ? QStringLiteral("사무실 서버의 데이터베이스에 사무실 자료가 없습니다.\n%1\n\n"
                             "이 데이터베이스에 새 사무실 자료를 만들까요?")
                  .arg(location.displayName())
            : module->problemText()
                  + QStringLiteral("\n\n이 폴더에 새 사무실 자료를 만들까요?\n%1").arg(location.folder);
    const bool make = (firstStart && !location.isServer() && problem != Database::Problem::EmptyFile)
                      || ui().askYesNo(question, QString::fromLatin1(DefaultCaption), Ui::DefaultNo) == Ui::Yes;
    if (!make)
        return false;
    return OpenOfficeData(location, failure, Database::Creation::Fresh);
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
