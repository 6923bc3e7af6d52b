#include "receipts/receiptlines.h"

#include "common/inistore.h"
#include "common/sharedstate.h"

QString ReceiptDateText(const QString &dateEdit)
{
    // The null date a payment without a date fills in (1899/12/30) prints as the blank date, as
    // every printed document prints it, so the broker writes the day in by hand.
    if (dateEdit.startsWith(QLatin1String("1899")))
        return EmptyReceiptLines().at(ReceiptLine::Date);
    // Positions are taken as they stand; a short text prints blanks where it has nothing.
    const QString text = dateEdit.leftJustified(10, QLatin1Char(' '));
    return text.mid(0, 4) + QStringLiteral("년 ") + text.mid(5, 2) + QStringLiteral("월 ") + text.mid(8, 2)
           + QStringLiteral("일");
}

QStringList EmptyReceiptLines()
{
    QStringList lines(ReceiptLine::Count);
    lines[ReceiptLine::Date] = QStringLiteral("    년   월   일");
    return lines;
}

bool LoadReceiptBackground()
{
    const QString key = QString::fromLatin1(RegistryProductKey);
    const QString value = QString::fromLatin1(ReceiptBackgroundValue);
    IniStore &registry = Registry();
    registry.reload();
    if (!registry.contains(key, value))
        registry.setBool(key, value, true);
    Shared().ReceiptBackgroundOn = registry.boolValue(key, value, true);
    return Shared().ReceiptBackgroundOn;
}

void SaveReceiptBackground(bool on)
{
    Shared().ReceiptBackgroundOn = on;
    Registry().setBool(QString::fromLatin1(RegistryProductKey), QString::fromLatin1(ReceiptBackgroundValue), on);
}
