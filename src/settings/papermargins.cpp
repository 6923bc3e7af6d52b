/*
 * Moves the four margins between the info row and a plain struct. load reads each one as a whole
 * number, giving 0 when a field is missing or no data module is open. save posts all four
 * together, and problem checks them against the print settings' limits.
 */
#include "settings/papermargins.h"

#include "print/printsettings.h"
#include "settings/inforow.h"

PaperMargins PaperMargins::load()
{
    PaperMargins margins;
    margins.top = InfoValue(QStringLiteral("top")).toInt();
    margins.bottom = InfoValue(QStringLiteral("bottom")).toInt();
    margins.left = InfoValue(QStringLiteral("left")).toInt();
    margins.right = InfoValue(QStringLiteral("right")).toInt();
    return margins;
}

bool PaperMargins::save() const
{
    return PostInfoValues({{QStringLiteral("top"), top},
                           {QStringLiteral("bottom"), bottom},
                           {QStringLiteral("left"), left},
                           {QStringLiteral("right"), right}});
}

QString PaperMargins::problem() const
{
    // Sides are checked in the order top, bottom, left, right, and only the first one outside 0 to
    // its limit is reported. A negative top, for example, is named even when left is also too
    // wide.
    const struct
    {
        const char *name;
        int value, limit;
    } sides[] = {{"위쪽", top, MaxMargins.top},
                 {"아래쪽", bottom, MaxMargins.bottom},
                 {"왼쪽", left, MaxMargins.left},
                 {"오른쪽", right, MaxMargins.right}};
    for (const auto &side : sides) {
        if (side.value < 0 || side.value > side.limit)
            return QStringLiteral("%1 여백은 0 ~ %2 mm 사이로 입력하십시요.\n"
                                  "여백이 넓으면 인쇄할 자리가 모자랍니다.")
                .arg(QString::fromUtf8(side.name))
                .arg(side.limit);
    }
    return {};
}
