// The settings an editor reads when it opens: the info row's fields and the in-memory copies of
// the registry values. Taken once, so a controller (and a test) works on a plain value.
#pragma once
#include "data/officeinfo.h"

#include <QHash>
#include <QString>

struct EditorSettings : OfficeLook
{
    bool msgdisp = true;    // show the saved message
    bool memoload = true;   // load the special-terms template into a new contract
    bool nconf = false;     // the confirmation document is the checklist
    QString moneydisp = QStringLiteral("1");
    QString won = QStringLiteral("1");
    bool numeric = true;    // registry Numeric: areas are typed as numbers
    bool p2m = false;       // registry P2M: convert on every exit
    // The office's particulars by info field name (Brokeraddr, Permnum, ...).
    QHash<QString, QString> office;

    // From the office's info (as last posted) and Shared(); the defaults above when there is none.
    static EditorSettings current();
};
