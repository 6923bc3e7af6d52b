/*
 * Converts between QDate and the diary's texts: month and weekday names, the stored date form, and
 * dates typed with one of three separators.
 */
#include "diary/diarydates.h"

#include <array>

void MonthName(int month, QString &target)
{
    static const std::array<const char *, 12> names = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    if (month >= 1 && month <= 12)
        target = QString::fromLatin1(names[month - 1]);
}

QString WeekdayText(const QDate &date)
{
    // QDate counts Monday as 1 and Sunday as 7; the diary's week starts on Sunday.
    static const std::array<const char *, 7> names = {
        "일요일", "월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};
    if (!date.isValid())
        return {};
    // dayOfWeek() % 7 turns Sunday's 7 into 0 and leaves Monday's 1 as 1, matching the array's
    // order.
    return QString::fromUtf8(names[date.dayOfWeek() % 7]);
}

QString DiaryDateText(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy/MM/dd"));
}

QDate TypedDiaryDate(const QString &text)
{
    // The formats are tried in order, and the first valid date wins.
    for (const char *format : {"yyyy/MM/dd", "yyyy-MM-dd", "yyyy.MM.dd"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return {};
}
