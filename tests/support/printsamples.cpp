/*
 * Builds a new PrintSettings on every call, so a test can change its copy without affecting
 * another test; the logo colour is given as a colour name.
 */
#include "support/printsamples.h"

PrintSettings samplePrintSettings()
{
    PrintSettings s;
    s.brokeraddr = QStringLiteral("서울특별시 강남구 대치동 890");
    s.permnum = QStringLiteral("강남-0042");
    s.brokerfirm = QStringLiteral("대치공인중개사");
    s.brokertel = QStringLiteral("02-562-0000");
    s.brokername = QStringLiteral("최대표");
    s.logo = true;
    s.logoText = QStringLiteral("대치");
    s.logoColour = QStringLiteral("clSilver");
    s.printFooter = QStringLiteral("믿음의 중개 www.daechi.kr");
    s.numericAreas = true;
    return s;
}
