/*
 * Snapshots the shared registry copies and, when an office info row exists, its flags, look and
 * particulars; without one, the struct's defaults stay.
 */
#include "editors/editorsettings.h"

#include "common/sharedstate.h"
#include "data/officeinfo.h"

EditorSettings EditorSettings::current()
{
    EditorSettings s;
    s.numeric = Shared().Numeric;
    s.p2m = Shared().P2M;
    const OfficeInfo &info = OfficeInfo::current();
    if (!info.present)
        return s;
    s.msgdisp = info.msgdisp;
    s.memoload = info.memoload;
    s.nconf = info.nconf;
    s.moneydisp = info.moneydisp;
    s.won = info.won;
    static_cast<OfficeLook &>(s) = info;
    s.office = info.particulars();
    return s;
}
