// The text layer of the PDF files the program writes: what a reader finds, copies or searches
// must be the text that was drawn.
//
// Qt's PDF writer tells a reader which character each glyph stands for by asking the font, for
// every code point from the lowest up, which glyph it maps to, and keeps the first code point it
// finds. Fonts that map several code points to one glyph then name the wrong one: NanumGothic
// maps the control characters to the blank's glyph (a blank reads as U+0001), the Kangxi
// radicals to the glyphs of the ideographs they look like ("一金" reads as U+2F00 U+2FA6), and
// the compatibility ideographs of the Hanja amounts to the glyphs of their unified twins. What
// is drawn is right; only those glyph-to-character tables are, so they are written again here.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The PDF `pdf` with each glyph named by the character that was drawn with it: a glyph named by
// a character that no text drew is named instead by the drawn character it stands for (the same
// character after compatibility folding, or a blank for a control character). The file is left
// as it is when it is not laid out as Qt writes it.
QByteArray WithDrawnTextLayer(const QByteArray &pdf, const QStringList &drawnTexts);
