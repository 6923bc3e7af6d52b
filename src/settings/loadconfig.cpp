#include "settings/loadconfig.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"

void LoadConfig()
{
    IniStore &registry = Registry();
    registry.reload();
    const QString key = QString::fromLatin1(RegistryConfigKey);
    // A key without any value is a first start: it gets the settings an installation gives.
    // Later, a value that is missing reads as no (or 0) and stays missing.
    if (registry.keys(key).isEmpty()) {
        registry.setBool(key, QStringLiteral("P2M"), true);
        registry.setBool(key, QStringLiteral("Numeric"), true);
        registry.setInt(key, QStringLiteral("CoverPrint"), 0);
        registry.setValue(key, QStringLiteral("LogoBold"), QStringLiteral("clSilver"));
    }
    if (!registry.contains(key, QStringLiteral("BackUpDir")))
        registry.setValue(key, QStringLiteral("BackUpDir"), Paths::defaultBackupDir());
    if (!registry.contains(key, QStringLiteral("OrgDir")))
        registry.setValue(key, QStringLiteral("OrgDir"), Paths::defaultDataDir());

    SharedState &shared = Shared();
    shared.P2M = registry.boolValue(key, QStringLiteral("P2M"), false);
    shared.Numeric = registry.boolValue(key, QStringLiteral("Numeric"), false);
    shared.LogoBold = registry.value(key, QStringLiteral("LogoBold"));
    shared.BackUpDir = Paths::withSlash(registry.value(key, QStringLiteral("BackUpDir")));
    shared.OrgDir = Paths::withSlash(registry.value(key, QStringLiteral("OrgDir")));
    shared.CoverPrint = registry.intValue(key, QStringLiteral("CoverPrint"), 0);
}
