#include "common/datecheck.h"

#include "common/numbertext.h"
#include "common/ui.h"

int DaysInMonth(quint16 year, quint16 month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// A part of the date as a whole number; blanks before it are allowed, as the number reader
// of the date edits always allowed them.
static bool readPart(const QString &part, int *value)
{
    QString digits = part;
    while (!digits.isEmpty() && digits.at(0) == QLatin1Char(' '))
        digits.remove(0, 1);
    bool ok = false;
    *value = digits.toInt(&ok, 10);
    return ok;
}

bool CheckDate(const QString &text)
{
    const QString formatMessage = QStringLiteral("날짜 형식이 틀립니다...(예)1999/12/30");
    const int length = TrimBlanks(text).size();
    if (length == 4)
        return true;
    if (length > 4 && length < 10) {
        ui().message(formatMessage);
        return false;
    }
    // The parts are read by position from the text as it was given.
    int year = 0, month = 0, day = 0;
    // Year 0 does not exist; it gets the format message rather than printing as "0000년".
    if (!readPart(text.mid(0, 4), &year) || !readPart(text.mid(5, 2), &month)
        || !readPart(text.mid(8, 2), &day) || year < 1) {
        ui().message(formatMessage);
        return false;
    }
    if (month < 1 || month > 12) {
        ui().message(QStringLiteral("월을 바르게 입력하세요...(예) 1-12"));
        return false;
    }
    if (day < 1 || day > DaysInMonth(quint16(year), quint16(month))) {
        ui().message(QStringLiteral("일을 바르게 입력하세요...(예) 1-31"));
        return false;
    }
    return true;
}
