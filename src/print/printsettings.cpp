#include "print/printsettings.h"

#include "common/inistore.h"
#include "common/sharedstate.h"
#include "print/printdata.h"

#include <algorithm>

namespace {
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

PrintSettings PrintSettings::fromInfo(const OfficeInfo &info)
{
    PrintSettings s;
    s.top = info.top;
    s.bottom = info.bottom;
    s.left = info.left;
    s.right = info.right;
    s.limitMargins();
    s.contnum = info.contnum;
    s.confirmnum = info.confirmnum;
    s.receiptnum = info.receiptnum;
    s.sheetpop = info.sheetpop;
    s.pcolor = info.pcolor;
    static_cast<OfficeLook &>(s) = info;
    s.contframe = info.contframe;
    s.fontsize = info.fontsize;
    s.logo = info.logo;
    s.logoText = info.logoText;
    s.space = info.space;
    s.won = info.won;
    s.moneydisp = info.moneydisp;
    s.brokeraddr = info.brokeraddr;
    s.permnum = info.permnum;
    s.brokerfirm = info.brokerfirm;
    s.brokertel = info.brokertel;
    s.brokername = info.brokername;
    // The main window keeps a copy of the footer, which readProgramSettings prefers.
    s.printFooter = info.printFooter();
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
    PrintSettings s = PrintSettings::fromInfo(ReadOfficeInfo());
    s.readProgramSettings();
    return s;
}
