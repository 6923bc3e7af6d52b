// The colours and fonts of the contract editors: the entry fields (fcolor, ffont) and the
// printed wording shown around them (bkcolor, bkfont), kept in info as colour names and font
// names. The steps of TSetColorScr, apart from its window.
#pragma once
#include <QColor>
#include <QString>

struct ScreenColors
{
    QColor entryColor = Qt::black;
    QString entryFont = QStringLiteral("바탕체");
    QColor wordingColor = Qt::black;
    QString wordingFont = QStringLiteral("바탕체");

    // fcolor, bkcolor, ffont, bkfont of info; a colour name that cannot be read shows black
    // and an empty font name "바탕체".
    static ScreenColors load();
    // "기본값": both colours black, both fonts "바탕체".
    static ScreenColors defaults() { return {}; }

    // "입력글꼴색상" / "바탕글꼴색상": the colour dialog opened on the current colour; false
    // when it was cancelled.
    bool chooseEntryColor();
    bool chooseWordingColor();
    // "입력글꼴" / "바탕글꼴": the font dialog opened on the current name.
    bool chooseEntryFont();
    bool chooseWordingFont();

    // "확인": the colours as colour names and the font names, in one post of info.
    bool save() const;
};
