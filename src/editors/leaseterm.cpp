/*
 * Computes a lease's end date from its contract date and months, and parses a typed month count.
 */
#include "editors/leaseterm.h"

QDate LeaseExpiration(const QDate &contDate, int months)
{
    if (!contDate.isValid())
        return {};
    return contDate.addMonths(months);
}

int LeaseTermMonths(const QString &text)
{
    bool ok = false;
    const int months = text.trimmed().toInt(&ok);
    return ok ? months : 0;
}
