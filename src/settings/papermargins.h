// The paper margins of the printed documents, whole millimetres on A4, kept in info's top,
// bottom, left and right. The steps of TSetMarginScr, apart from its window.
#pragma once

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

    bool operator==(const PaperMargins &) const = default;
};
