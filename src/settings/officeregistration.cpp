/*
 * Keeps what the registration dialog last loaded: the texts from info, and the logo settings split
 * between info's Logo flag and three registry values. This lets accept post only what changed.
 * load must run before accept, because accept compares against m_texts and m_logo. After a
 * successful accept, both mirror what was written.
 */
#include "settings/officeregistration.h"

#include "common/inistore.h"
#include "common/sharedstate.h"
#include "settings/inforow.h"

namespace {
const QString configKey = QString::fromLatin1(RegistryConfigKey);
const QString strongShade = QStringLiteral("clGray");
const QString paleShade = QStringLiteral("clSilver");
}  // namespace

const QList<RegisterField> &RegisterFields()
{
    // Built once, on the first call. LogoText has no caption because the dialog shows a hint line
    // in its place.
    static const QList<RegisterField> fields = {
        {QStringLiteral("Brokername"), QStringLiteral("대 표 자 명"), 0},
        {QStringLiteral("Permnum"), QStringLiteral("허 가 번 호"), 0},
        {QStringLiteral("Brokerfirm"), QStringLiteral("사 무 소 명"), 0},
        {QStringLiteral("Brokertel"), QStringLiteral("전 화 번 호"), 0},
        {QStringLiteral("Brokeraddr"), QStringLiteral("소  재  지"), 0},
        {QStringLiteral("Url"), QStringLiteral("HomePage"), 1},
        {QStringLiteral("Email"), QStringLiteral("E-mail"), 1},
        {QStringLiteral("Title"), QStringLiteral("제    목"), 1},
        {QStringLiteral("LogoText"), QString(), 2},
    };
    return fields;
}

void OfficeRegistration::load(const LogoSettings &shown)
{
    // Cleared first, so a second load keeps nothing from an earlier one.
    m_texts.clear();
    for (const RegisterField &field : RegisterFields())
        m_texts.insert(field.field, InfoValue(field.field).toString());
    m_logo.print = InfoValue(QStringLiteral("Logo")).toBool();

    IniStore &registry = Registry();
    registry.reload();
    if (!registry.contains(configKey, QStringLiteral("LogoSize")))
        registry.setInt(configKey, QStringLiteral("LogoSize"), shown.size);
    if (!registry.contains(configKey, QStringLiteral("LogoFont")))
        registry.setValue(configKey, QStringLiteral("LogoFont"), shown.font);
    // Only "clGray", in any letter case, counts as strong; any other value, or none, shows as
    // pale.
    m_logo.strong = registry.value(configKey, QStringLiteral("LogoBold")).compare(strongShade, Qt::CaseInsensitive) == 0;
    // Clamped to the spin box's range: a stored 5 shows as 12, and 2000 as 999.
    m_logo.size = std::clamp(registry.intValue(configKey, QStringLiteral("LogoSize"), shown.size), 12, 999);
    m_logo.font = registry.value(configKey, QStringLiteral("LogoFont"), shown.font);
}

QString OfficeRegistration::footer(const QVariantMap &texts)
{
    return texts.value(QStringLiteral("Title")).toString() + texts.value(QStringLiteral("Url")).toString()
           + texts.value(QStringLiteral("Email")).toString();
}

LogoSettings OfficeRegistration::withDefaultLogo(LogoSettings logo)
{
    logo.size = DefaultLogoSize;
    logo.font = defaultLogoFont();
    return logo;
}

bool OfficeRegistration::accept(const QVariantMap &texts, const LogoSettings &logo)
{
    QVariantMap changed;
    // Only fields whose text differs from what load read go into the post; editing just Email
    // posts that one field.
    for (const RegisterField &field : RegisterFields()) {
        const QString value = texts.value(field.field).toString();
        if (value != m_texts.value(field.field).toString())
            changed.insert(field.field, value);
    }
    if (logo.print != m_logo.print)
        changed.insert(QStringLiteral("Logo"), logo.print);
    // With nothing changed no post is made, so a closed info table raises no error when only the
    // registry part differs.
    if (!changed.isEmpty()) {
        if (!PostInfoValues(changed))
            return false;
        // Only registration texts are copied back into m_texts; the Logo key is not one of them
        // and is kept in m_logo instead.
        for (auto it = changed.begin(); it != changed.end(); ++it)
            if (m_texts.contains(it.key()))
                m_texts.insert(it.key(), it.value());
        m_logo.print = logo.print;
    }

    // The registry part is written every time, changed or not, and only after a post that
    // succeeded or was not needed.
    IniStore &registry = Registry();
    registry.setValue(configKey, QStringLiteral("LogoBold"), logo.strong ? strongShade : paleShade);
    registry.setInt(configKey, QStringLiteral("LogoSize"), logo.size);
    registry.setValue(configKey, QStringLiteral("LogoFont"), logo.font);
    // The print forms take the shade from the shared copy, so it follows this dialog too.
    Shared().LogoBold = registry.value(configKey, QStringLiteral("LogoBold"));
    m_logo = logo;
    return true;
}
