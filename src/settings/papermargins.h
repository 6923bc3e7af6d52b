// The paper margins of the printed documents, whole millimetres on A4, kept in info's top,
// bottom, left and right. The steps of TSetMarginScr, apart from its window.
#pragma once
#include <QString>

struct PaperMargins
{
    int top = 17;
    int bottom = 15;
    int left = 12;
    int right = 10;

    static PaperMargins load();
    static PaperMargins defaults() { return {}; }
    // Writes the four values in one post of info.
    bool save() const;
    // Why these margins cannot be used, naming the first margin outside its limit and the
    // limit (MaxMargins of the print settings); empty when they can.
    QString problem() const;

    bool operator==(const PaperMargins &) const = default;
};
