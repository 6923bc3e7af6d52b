#include "editors/editorsettings.h"

#include "common/sharedstate.h"
#include "data/datamodule.h"

EditorSettings EditorSettings::current()
{
    EditorSettings s;
    s.numeric = Shared().Numeric;
    s.p2m = Shared().P2M;
    TDM *dm = TDM::instance();
    if (!dm || !dm->TB_Info || !dm->TB_Info->isOpen())
        return s;
    DataTable &info = *dm->TB_Info;
    const auto flag = [&](const char *field) { return info.value(QString::fromLatin1(field)).toBool(); };
    const auto text = [&](const char *field) { return info.value(QString::fromLatin1(field)).toString(); };
    s.msgdisp = flag("msgdisp");
    s.memoload = flag("memoload");
    s.nconf = flag("nconf");
    s.moneydisp = text("moneydisp");
    s.won = text("won");
    s.fcolor = text("fcolor");
    s.bkcolor = text("bkcolor");
    s.ffont = text("ffont");
    s.bkfont = text("bkfont");
    for (const char *field : {"Brokeraddr", "Permnum", "Brokertel", "Brokerfirm", "Brokername"})
        s.office.insert(QString::fromLatin1(field), text(field));
    return s;
}
