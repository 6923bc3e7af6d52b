#include "print/printsettings.h"

#include "common/inistore.h"
#include "common/sharedstate.h"
#include "print/printdata.h"

#include <algorithm>

namespace {
QVariant field(const QVariantMap &row, const char *name)
{
    const QString key = QString::fromLatin1(name);
    for (auto it = row.constBegin(); it != row.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    return {};
}

QString text(const QVariantMap &row, const char *name) { return field(row, name).toString(); }

int number(const QVariantMap &row, const char *name, int fallback)
{
    bool ok = false;
    const int value = field(row, name).toInt(&ok);
    return ok ? value : fallback;
}

bool flag(const QVariantMap &row, const char *name)
{
    const QVariant value = field(row, name);
    if (value.typeId() == QMetaType::QString) {
        const QString t = value.toString().trimmed();
        return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
               || t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
    }
    return value.toBool();
}

std::optional<QString> registryValue(const char *name)
{
    const QString section = QString::fromLatin1(RegistryConfigKey);
    const QString key = QString::fromLatin1(name);
    if (!Registry().contains(section, key))
        return std::nullopt;
    return Registry().value(section, key);
}
}

void PrintSettings::limitMargins()
{
    top = std::clamp(top, 0, MaxMargins.top);
    bottom = std::clamp(bottom, 0, MaxMargins.bottom);
    left = std::clamp(left, 0, MaxMargins.left);
    right = std::clamp(right, 0, MaxMargins.right);
}

PrintSettings PrintSettings::fromInfo(const QVariantMap &info)
{
    PrintSettings s;
    s.top = number(info, "top", s.top);
    s.bottom = number(info, "bottom", s.bottom);
    s.left = number(info, "left", s.left);
    s.right = number(info, "right", s.right);
    s.limitMargins();
    s.contnum = number(info, "contnum", s.contnum);
    s.confirmnum = number(info, "confirmnum", s.confirmnum);
    s.receiptnum = number(info, "receiptnum", s.receiptnum);
    s.sheetpop = flag(info, "sheetpop");
    s.pcolor = flag(info, "pcolor");
    s.fcolor = text(info, "fcolor");
    s.bkcolor = text(info, "bkcolor");
    s.ffont = text(info, "ffont");
    s.bkfont = text(info, "bkfont");
    s.contframe = flag(info, "contframe");
    s.fontsize = number(info, "fontsize", s.fontsize);
    s.logo = flag(info, "Logo");
    s.logoText = text(info, "LogoText");
    s.space = number(info, "space", s.space);
    if (!text(info, "won").isEmpty())
        s.won = text(info, "won");
    if (!text(info, "moneydisp").isEmpty())
        s.moneydisp = text(info, "moneydisp");
    s.brokeraddr = text(info, "Brokeraddr");
    s.permnum = text(info, "Permnum");
    s.brokerfirm = text(info, "Brokerfirm");
    s.brokertel = text(info, "Brokertel");
    s.brokername = text(info, "Brokername");
    // The footer is the info row's title, home page and mail address; the main window keeps a
    // copy, which readProgramSettings prefers.
    s.printFooter = text(info, "Title") + text(info, "Url") + text(info, "Email");
    return s;
}

void PrintSettings::readProgramSettings()
{
    Registry().reload();
    logoFont = registryValue("LogoFont");
    logoSize = registryValue("LogoSize");
    logoBold = registryValue("LogoBold");
    logoColour = Shared().LogoBold;
    numericAreas = Shared().Numeric;
    coverPrint = Shared().CoverPrint;
    if (!Shared().PrintFooter.isEmpty())
        printFooter = Shared().PrintFooter;
}

PrintSettings OfficePrintSettings()
{
    PrintSettings s = PrintSettings::fromInfo(ReadInfoRow());
    s.readProgramSettings();
    return s;
}
