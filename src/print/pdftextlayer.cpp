/*
 * Rewrites the ToUnicode CMaps of a PDF so that each glyph is named by a character that was
 * actually drawn. WithDrawnTextLayer reads the single cross-reference table to locate the objects
 * and finds every object a /ToUnicode entry points to. It parses each such stream into a
 * code-to-text map, renames single-character entries through the drawn characters grouped by
 * glyphKey, and writes the map again as bfchar blocks. The objects are then concatenated in their
 * original order and the offsets written again. Any layout it does not expect returns the input
 * unchanged.
 */
#include "print/pdftextlayer.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// What a drawn character and a character named by the font have in common when they stand for
// the same glyph: a blank for the blanks and control characters, else the compatibility form.
QString glyphKey(char32_t c)
{
    // Every control character and every blank shares the key " ", so U+0001 and U+0020 count as
    // the same glyph.
    if (c < 0x20 || QChar::isSpace(c))
        return QStringLiteral(" ");
    // Compatibility folding gives a Kangxi radical or a compatibility ideograph the same key as
    // the unified ideograph it folds to.
    return QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
}

// The drawn characters by their keys; the character that is its own key comes first.
QHash<QString, QList<char32_t>> drawnByKey(const QStringList &texts)
{
    // The set drops repeats; the sort makes each list's order fixed, since a QSet iterates in no
    // set order.
    QSet<char32_t> drawn;
    for (const QString &text : texts)
        for (uint c : text.toUcs4())
            drawn.insert(char32_t(c));
    QList<char32_t> sorted(drawn.begin(), drawn.end());
    std::sort(sorted.begin(), sorted.end());
    QHash<QString, QList<char32_t>> byKey;
    for (char32_t c : sorted) {
        const QString key = glyphKey(c);
        QList<char32_t> &list = byKey[key];
        // For example, with both ' ' and U+0001 drawn, key " " holds ' ' first, so correctedCMap
        // prefers the character that is its own key.
        if (key == QString::fromUcs4(&c, 1))
            list.prepend(c);
        else
            list.append(c);
    }
    return byKey;
}

// Each group of four hex digits is one UTF-16 unit; a trailing group shorter than four digits is
// dropped.
QString fromHex(const QByteArray &hex)
{
    QString text;
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(char16_t(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

// The inverse of fromHex: uppercase, zero-padded to four digits per UTF-16 unit.
QByteArray toHex(const QString &text)
{
    QByteArray hex;
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

// The glyph-to-text table of a ToUnicode CMap (its bfchar and bfrange entries).
QMap<int, QString> readCMap(const QByteArray &cmap)
{
    QMap<int, QString> map;
    // The lazy match with the back-reference pairs each beginbfchar with endbfchar and each
    // beginbfrange with endbfrange.
    static const QRegularExpression section(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression token(QStringLiteral("<([0-9A-Fa-f]*)>|\\[|\\]"));
    for (auto s = section.globalMatch(QString::fromLatin1(cmap)); s.hasNext();) {
        const auto m = s.next();
        const bool range = m.captured(1) == QLatin1String("bfrange");
        QStringList tokens;
        for (auto t = token.globalMatch(m.captured(2)); t.hasNext();)
            tokens << t.next().captured(0);
        // These strip the angle brackets; "<>" gives code 0 or empty text.
        auto number = [](const QString &t) { return t.mid(1, t.size() - 2).toInt(nullptr, 16); };
        auto text = [](const QString &t) { return fromHex(t.mid(1, t.size() - 2).toLatin1()); };
        for (qsizetype i = 0; i < tokens.size();) {
            // bfchar entries are code and text pairs; an odd last token is dropped.
            if (!range) {
                if (i + 1 < tokens.size())
                    map.insert(number(tokens[i]), text(tokens[i + 1]));
                i += 2;
                continue;
            }
            if (i + 2 >= tokens.size())
                break;
            const int low = number(tokens[i]), high = number(tokens[i + 1]);
            // Array form: one destination per code from low upward, ending at "]" whatever high
            // says.
            if (tokens[i + 2] == QLatin1String("[")) {
                i += 3;
                for (int cid = low; i < tokens.size() && tokens[i] != QLatin1String("]"); ++i, ++cid)
                    map.insert(cid, text(tokens[i]));
                ++i;
                continue;
            }
            const QString first = text(tokens[i + 2]);
            // Incremental form: the last UTF-16 unit rises with the code, e.g. <0010> <0012>
            // <0041> gives 0x10 "A", 0x11 "B", 0x12 "C".
            for (int cid = low; cid <= high && !first.isEmpty(); ++cid) {
                QString t = first;
                t[t.size() - 1] = QChar(char16_t(first.back().unicode() + (cid - low)));
                map.insert(cid, t);
            }
            i += 3;
        }
    }
    return map;
}

QByteArray writeCMap(const QMap<int, QString> &map)
{
    QByteArray out = "/CIDInit /ProcSet findresource begin\n"
                     "12 dict begin\n"
                     "begincmap\n"
                     "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                     "/CMapName /Adobe-Identity-UCS def\n"
                     "/CMapType 2 def\n"
                     "1 begincodespacerange\n"
                     "<0000> <FFFF>\n"
                     "endcodespacerange\n";
    const QList<int> cids = map.keys();
    // Every entry is written as bfchar in ascending code order, at most 100 per block.
    for (qsizetype start = 0; start < cids.size(); start += 100) {
        const qsizetype end = std::min(start + 100, cids.size());
        out += QByteArray::number(end - start) + " beginbfchar\n";
        for (qsizetype i = start; i < end; ++i)
            out += '<' + QByteArray::number(cids[i], 16).rightJustified(4, '0').toUpper() + "> <"
                   + toHex(map.value(cids[i])) + ">\n";
        out += "endbfchar\n";
    }
    out += "endcmap\n"
           "CMapName currentdict /CMap defineresource pop\n"
           "end\n"
           "end\n";
    return out;
}

// The CMap with every glyph named by a drawn character; empty when nothing had to change.
QByteArray correctedCMap(const QByteArray &cmap, const QHash<QString, QList<char32_t>> &drawn)
{
    QMap<int, QString> map = readCMap(cmap);
    bool changed = false;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QList<uint> named = it.value().toUcs4();
        // Code 0 and multi-character entries such as ligatures keep their text.
        if (it.key() == 0 || named.size() != 1)
            continue;
        const char32_t c = named.first();
        const QList<char32_t> candidates = drawn.value(glyphKey(c));
        // An entry stays when no drawn character shares its key, or when its own character was
        // drawn.
        if (candidates.isEmpty() || candidates.contains(c))
            continue;
        it.value() = QString::fromUcs4(&candidates.first(), 1);
        changed = true;
    }
    // An empty result tells the caller to keep the object as it was.
    return changed ? writeCMap(map) : QByteArray();
}

struct PdfObject
{
    int id;
    qsizetype offset;
    qsizetype end;
};

}  // namespace

QByteArray WithDrawnTextLayer(const QByteArray &pdf, const QStringList &drawnTexts)
{
    // The cross-reference table at the end: where each object starts.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return pdf;
    bool ok = false;
    // The number after "startxref" is the byte offset of the xref table.
    const qsizetype xref = pdf.mid(startxref + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    const qsizetype trailer = pdf.indexOf("trailer", xref);
    if (!ok || !pdf.mid(xref).startsWith("xref") || trailer < 0)
        return pdf;
    const QList<QByteArray> lines = pdf.mid(xref, trailer - xref).split('\n');
    // Only a table with one subsection starting at object 0 is handled, so line index i - 2 is the
    // object number.
    if (lines.size() < 2 || lines[1].split(' ').value(0) != "0")
        return pdf;
    QList<PdfObject> objects;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines[i].trimmed().split(' ');
        if (parts.size() == 3 && parts[2] == "n")
            objects << PdfObject{int(i - 2), qsizetype(parts[0].toLongLong()), 0};
    }
    if (objects.isEmpty())
        return pdf;
    std::sort(objects.begin(), objects.end(), [](const PdfObject &a, const PdfObject &b) { return a.offset < b.offset; });
    // Each object runs to the next object's offset, and the last one runs to the xref table, so
    // bytes between objects travel with the object before them.
    for (qsizetype i = 0; i < objects.size(); ++i)
        objects[i].end = i + 1 < objects.size() ? objects[i + 1].offset : xref;

    // The glyph-to-text tables the fonts point to.
    static const QRegularExpression toUnicode(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    QSet<int> tables;
    for (const PdfObject &o : objects) {
        // Only the first 4096 bytes of each object are searched; a /ToUnicode reference past that
        // point is not found.
        const QString body = QString::fromLatin1(pdf.mid(o.offset, std::min<qsizetype>(o.end - o.offset, 4096)));
        for (auto m = toUnicode.globalMatch(body); m.hasNext();)
            tables.insert(m.next().captured(1).toInt());
    }

    const QHash<QString, QList<char32_t>> drawn = drawnByKey(drawnTexts);
    QHash<int, QByteArray> replaced;
    for (const PdfObject &o : objects) {
        if (!tables.contains(o.id))
            continue;
        const QByteArray body = pdf.mid(o.offset, o.end - o.offset);
        // Stream data is read as stored; a compressed stream holds no bfchar or bfrange section,
        // so it is left unchanged.
        const qsizetype begin = body.indexOf("stream\n");
        const qsizetype end = body.lastIndexOf("endstream");
        if (begin < 0 || end < begin)
            continue;
        const QByteArray cmap = correctedCMap(body.mid(begin + 7, end - begin - 7), drawn);
        if (!cmap.isEmpty())
            replaced.insert(o.id, QByteArray::number(o.id) + " 0 obj\n<< /Length " + QByteArray::number(cmap.size())
                                      + " >>\nstream\n" + cmap + "\nendstream\nendobj\n");
    }
    if (replaced.isEmpty())
        return pdf;

    // The same objects in the same order, the tables replaced, and the offsets written again.
    QByteArray out = pdf.left(objects.first().offset);
    QMap<int, qsizetype> offsets;
    for (const PdfObject &o : objects) {
        // Offsets shift wherever an object before this one grew or shrank, so each object's new
        // position is recorded.
        offsets.insert(o.id, out.size());
        out += replaced.contains(o.id) ? replaced.value(o.id) : pdf.mid(o.offset, o.end - o.offset);
    }
    const qsizetype newXref = out.size();
    // The subsection line is copied unchanged because no objects are added or removed.
    out += lines[0] + '\n' + lines[1] + '\n';
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const int id = int(i - 2);
        // In-use entries get their new 10-digit offset with generation 00000, and free entries are
        // copied as they were.
        out += offsets.contains(id)
                   ? QByteArray::number(offsets.value(id)).rightJustified(10, '0') + " 00000 n \n"
                   : lines[i] + '\n';
    }
    // The trailer dictionary is copied unchanged, and startxref now points at the new table.
    out += pdf.mid(trailer, startxref - trailer);
    out += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
    return out;
}
