/*
 * Translates between the settings dialog's controls and the four places settings live: info
 * fields, the registry key, CONT.INI's [Sound] Play, and the data-place values. load walks every
 * control of every page and pairs its key with the stored value, shaped to what the control can
 * show. save sorts the values back, posts the info fields first, and writes the registry and
 * CONT.INI only after that post worked. Which store a key belongs to is decided by the lists below
 * and, for info, by elimination.
 */
#include "settings/programsettings.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/sharedstate.h"
#include "settings/inforow.h"
#include "settings/settingpages.h"

#include <QDir>

namespace {
const QString configKey = QString::fromLatin1(RegistryConfigKey);
const QString soundSection = QStringLiteral("Sound");

// Settings kept in the registry key; "Play" lives in CONT.INI; all other keys are info fields.
const QStringList registryKeys = {QStringLiteral("LogoBold"), QStringLiteral("Signature"),
                                  QStringLiteral("SignatureText"), QStringLiteral("Numeric"),
                                  QStringLiteral("P2M"), QStringLiteral("CoverPrint"),
                                  QStringLiteral("CoverPrintMode"), QStringLiteral("PrintPreview")};
const QString playKey = QStringLiteral("Play");
// The data's place, kept by DataLocation under these names.
const QStringList placeKeys = {QStringLiteral("OrgDir"), QStringLiteral("DataPlace"), QStringLiteral("ServerHost"), QStringLiteral("ServerPort"),
                               QStringLiteral("ServerDatabase"), QStringLiteral("ServerUser"),
                               QStringLiteral("ServerSslMode")};

// A key counts as info only when a non-button control names it and it is in none of the other
// three groups. Keys with no control are left out of the post.
bool isInfoKey(const QString &key)
{
    const SettingControl *control = FindSettingControl(key);
    return key != playKey && !registryKeys.contains(key) && !placeKeys.contains(key) && control
           && control->kind != SettingControlKind::Button;
}

QVariant shownValue(const SettingControl &control, const QVariant &stored)
{
    switch (control.kind) {
    case SettingControlKind::Check:
        return stored.toBool();
    case SettingControlKind::Spin:
        // Spin values are clamped to 1 and the control's maximum, so a stored 0, or nothing, shows
        // as 1.
        return std::clamp(stored.toInt(), 1, control.maximum);
    case SettingControlKind::Text:
        return stored.toString();
    case SettingControlKind::Button:
        return {};
    // A choice matches ignoring case and shows the list's own spelling; no match shows the value
    // at the fallback index.
    case SettingControlKind::Choice:
        for (const QVariant &value : control.values)
            if (value.toString().compare(stored.toString(), Qt::CaseInsensitive) == 0)
                return value;
        return control.values.value(control.fallback);
    }
    return {};
}

QVariant storedValue(const QString &key)
{
    // A missing Play reads as on; any text but an exact "Y", lowercase "y" included, reads as off.
    if (key == playKey)
        return ContIni().value(soundSection, playKey, QStringLiteral("Y")) == QLatin1String("Y");
    IniStore &registry = Registry();
    // One registry number holds both cover settings: 0 off, 1 automatic, 2 on request. The switch
    // shows on for any non-zero value, and the mode shows 2 only for a stored 2, otherwise 1.
    if (key == QLatin1String("CoverPrint"))
        return registry.intValue(configKey, key, 0) != 0;
    if (key == QLatin1String("CoverPrintMode"))
        return registry.intValue(configKey, QStringLiteral("CoverPrint"), 0) == 2 ? 2 : 1;
    // Until the checklist print first seeds them, the consent line is on with its usual text.
    if (key == QLatin1String("Signature"))
        return registry.boolValue(configKey, key, true);
    if (key == QLatin1String("SignatureText"))
        return registry.contains(configKey, key) ? registry.value(configKey, key) : DefaultSignatureText();
    if (key == QLatin1String("Numeric") || key == QLatin1String("P2M") || key == QLatin1String("PrintPreview"))
        return registry.boolValue(configKey, key, false);
    // The specific keys are handled above, so LogoBold is the only registry key that reaches this
    // general read.
    if (registryKeys.contains(key))
        return registry.value(configKey, key);
    // OrgDir falls back to the shared copy and shows with the platform's separators.
    if (key == QLatin1String("OrgDir"))
        return QDir::toNativeSeparators(registry.value(configKey, key, Shared().OrgDir));
    // The server's fields show as last set, also while the data is in the file.
    if (key == QLatin1String("DataPlace"))
        return registry.value(configKey, key).compare(QLatin1String("server"), Qt::CaseInsensitive) == 0;
    // A missing port shows DataLocation's own default port.
    if (key == QLatin1String("ServerPort"))
        return registry.intValue(configKey, key, DataLocation().port);
    // The remaining place keys (host, database, user, SSL mode) read as stored, empty when
    // missing.
    if (placeKeys.contains(key))
        return registry.value(configKey, key);
    // Any other key is read from info. With no data module open this gives an invalid QVariant,
    // which shownValue turns into false, 1, an empty text or the choice's fallback.
    return InfoValue(key);
}
}  // namespace

namespace ProgramSettings {

QVariantMap load()
{
    Registry().reload();
    ContIni().reload();
    QVariantMap values;
    for (const SettingPage &page : SettingPages())
        for (const SettingGroup &group : page.groups)
            for (const SettingControl &control : group.controls)
                if (control.kind != SettingControlKind::Button)
                    values.insert(control.key, shownValue(control, storedValue(control.key)));
    return values;
}

bool save(const QVariantMap &values)
{
    QVariantMap info;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (isInfoKey(it.key()))
            info.insert(it.key(), it.value());
    // An empty info map still goes through PostInfoValues, so save returns false when the info
    // table is not open, and then writes nothing else.
    if (!PostInfoValues(info))
        return false;

    IniStore &registry = Registry();
    SharedState &shared = Shared();
    registry.setBool(configKey, QStringLiteral("P2M"), values.value(QStringLiteral("P2M")).toBool());
    // Each shared copy is read back from the registry after its write, so the shared state holds
    // what a later start would read.
    shared.P2M = registry.boolValue(configKey, QStringLiteral("P2M"), false);
    registry.setValue(configKey, QStringLiteral("LogoBold"), values.value(QStringLiteral("LogoBold")).toString());
    shared.LogoBold = registry.value(configKey, QStringLiteral("LogoBold"));
    registry.setBool(configKey, QStringLiteral("Signature"), values.value(QStringLiteral("Signature")).toBool());
    registry.setValue(configKey, QStringLiteral("SignatureText"), values.value(QStringLiteral("SignatureText")).toString());
    // Numeric is written for the next start only: editors opened in this run keep the area
    // entry they started with.
    registry.setBool(configKey, QStringLiteral("Numeric"), values.value(QStringLiteral("Numeric")).toBool());
    // Off writes 0 whatever the mode; on writes 2 for mode 2 and 1 for anything else, so on with
    // mode 0 gives 1.
    const int cover = values.value(QStringLiteral("CoverPrint")).toBool()
                          ? (values.value(QStringLiteral("CoverPrintMode")).toInt() == 2 ? 2 : 1)
                          : 0;
    registry.setInt(configKey, QStringLiteral("CoverPrint"), cover);
    // Read by every print when it starts (printoutput.h).
    registry.setBool(configKey, QStringLiteral("PrintPreview"), values.value(QStringLiteral("PrintPreview")).toBool());
    shared.CoverPrint = registry.intValue(configKey, QStringLiteral("CoverPrint"), 0);
    // false writes the place only when it is, or was, the server. The result is not checked, so a
    // failed place write does not make save fail.
    savePlace(values, false);
    ContIni().setValue(soundSection, playKey,
                       values.value(playKey).toBool() ? QStringLiteral("Y") : QStringLiteral("N"));
    return true;
}

bool savePlace(const QVariantMap &values, bool always)
{
    IniStore &registry = Registry();
    const DataLocation place = dataPlace(values);
    bool saved = true;
    // Both folders are compared with forward slashes and a trailing slash, so "C:\Data" against a
    // stored "C:/Data/" counts as the same and writes nothing.
    if (Paths::withSlash(QDir::fromNativeSeparators(place.folder)) != Paths::withSlash(registry.value(configKey, QStringLiteral("OrgDir"))))
        saved = registry.setValue(configKey, QStringLiteral("OrgDir"), Paths::withSlash(QDir::fromNativeSeparators(place.folder)));
    // Once DataPlace exists it keeps being written, even after going back to the file. toRegistry
    // is called before saved is tested, so it runs even after a failed OrgDir write.
    if (always || place.isServer() || registry.contains(configKey, QStringLiteral("DataPlace")))
        saved = place.toRegistry(registry, configKey) && saved;
    return saved;
}

DataLocation dataPlace(const QVariantMap &values)
{
    const QString folder = values.value(QStringLiteral("OrgDir")).toString().trimmed();
    // A blank folder keeps the shared OrgDir; a typed one is changed to forward slashes with a
    // trailing slash.
    DataLocation place = DataLocation::file(folder.isEmpty() ? Shared().OrgDir : Paths::withSlash(QDir::fromNativeSeparators(folder)));
    if (!values.value(QStringLiteral("DataPlace")).toBool())
        return place;
    place.kind = DataLocation::Kind::Server;
    place.host = values.value(QStringLiteral("ServerHost")).toString().trimmed();
    // A port that is not a number becomes 0.
    place.port = values.value(QStringLiteral("ServerPort")).toInt();
    place.database = values.value(QStringLiteral("ServerDatabase")).toString().trimmed();
    place.user = values.value(QStringLiteral("ServerUser")).toString().trimmed();
    place.sslMode = values.value(QStringLiteral("ServerSslMode")).toString();
    return place;
}

bool isEnabled(const QString &key, const QVariantMap &values)
{
    // A key with no control, or a control with no enabledBy, is always enabled; otherwise it
    // follows the named setting's value read as a bool.
    const SettingControl *control = FindSettingControl(key);
    return !control || control->enabledBy.isEmpty() || values.value(control->enabledBy).toBool();
}

}  // namespace ProgramSettings
