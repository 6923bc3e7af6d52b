/*
 * Turns a document name into a Layout read from JSON resources. documents.json names each
 * document's layout file with its flags, variables and options. LoadLayout reads that file and
 * every layout its top-level blocks include, then merges the variables in a fixed order. A Reader
 * converts the repeated groups, then the blocks, into LayoutBlock, LayoutRow, LayoutCell,
 * LayoutLine and LayoutSegment values. On the way it expands {name} variables, drops nodes whose
 * `when` test fails for the flags, and records each name it cannot resolve; any such name fails
 * the whole load.
 */
#include "print/layout.h"

#include "print/reportengine.h"

#include <QFile>
#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

void InitPrintResources();

namespace {

// Reads a layout resource by name; a missing file, or content that is not a JSON object, sets
// `error` and returns an empty object, which is how callers detect failure.
QJsonObject readJson(const QString &name, QString *error)
{
    InitPrintResources();
    QFile file(QStringLiteral(":/layouts/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("출력 양식 %1을(를) 찾을 수 없습니다.").arg(name);
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        *error = QStringLiteral("출력 양식 %1이(가) 올바르지 않습니다: %2").arg(name, parseError.errorString());
        return {};
    }
    return doc.object();
}

// Reads one layout file into blocks, expanding variables and dropping what the flags exclude.
// A name it cannot resolve (a {variable} without a value, a formatting rule the engine does not
// have) goes into `problems`: such a layout is never printed.
class Reader
{
public:
    // `problems` may be null, in which case unresolved names are dropped; the flags and variables
    // are held by value.
    Reader(const QSet<QString> &flags, const QHash<QString, QString> &vars, const QJsonObject &design,
           QStringList *problems, const QHash<QString, QJsonObject> &includes = {})
        : m_flags(flags), m_vars(vars), m_design(design), m_problems(problems), m_includes(includes) {}

    // Expands {name} variables for at most five rounds, so a value that itself contains a variable
    // resolves too. With title = "{kind} 계약서" and kind = "매매", "{title}" becomes "{kind} 계약서" and
    // then "매매 계약서". A value that refers to itself stops after the fifth round.
    QString expand(QString text) const
    {
        static const QRegularExpression variable(QStringLiteral("\\{([A-Za-z0-9_]+)\\}"));
        for (int round = 0; round < 5 && text.contains(QLatin1Char('{')); ++round) {
            QString out;
            qsizetype last = 0;
            auto it = variable.globalMatch(text);
            bool changed = false;
            while (it.hasNext()) {
                const auto match = it.next();
                const auto value = m_vars.constFind(match.captured(1));
                // An unknown name is left in place: `last` does not move, so the name is copied
                // along with the next gap.
                if (value == m_vars.constEnd())
                    continue;
                out += text.mid(last, match.capturedStart() - last) + *value;
                last = match.capturedEnd();
                changed = true;
            }
            // A round that replaced nothing ends the loop, since further rounds would change
            // nothing.
            if (!changed)
                break;
            text = out + text.mid(last);
        }
        // Every {name} that remains, whether unknown or left by the round limit, is reported once.
        for (auto it = variable.globalMatch(text); it.hasNext();)
            problem(QStringLiteral("{%1}").arg(it.next().captured(1)));
        return text;
    }

    // JSON numbers pass through unchanged. Strings are expanded first, so "{top}" works, and then
    // parsed. Anything unparsable, absent or of another type gives `fallback`.
    double number(const QJsonValue &value, double fallback) const
    {
        if (value.isDouble())
            return value.toDouble();
        if (value.isString()) {
            bool ok = false;
            const double n = expand(value.toString()).toDouble(&ok);
            return ok ? n : fallback;
        }
        return fallback;
    }

    // `when` is an OR of '|' groups, each an AND of '&' terms, and '!' asks for the flag's
    // absence. "sale&!single|lease" passes with flags {sale} or {lease} but not with {sale,
    // single}. Non-objects and nodes without `when` always pass.
    bool wanted(const QJsonValue &node) const
    {
        if (!node.isObject())
            return true;
        const QString when = node.toObject().value(QLatin1String("when")).toString();
        if (when.isEmpty())
            return true;
        for (const QString &any : when.split(QLatin1Char('|'))) {
            bool all = true;
            for (QString term : any.split(QLatin1Char('&'))) {
                term = term.trimmed();
                const bool negated = term.startsWith(QLatin1Char('!'));
                if (negated)
                    term = term.mid(1);
                // A term fails when the flag's presence equals its negation: a plain term needs
                // the flag and a '!' term needs it missing.
                if (m_flags.contains(term) == negated)
                    all = false;
            }
            if (all)
                return true;
        }
        return false;
    }

    // The layout's `design` object gives defaults for each role, keyed by role name ("label",
    // "data", ...); a role with no entry, or a key the entry lacks, leaves the segment's value
    // alone.
    void applyDesign(LayoutSegment &s, const QString &roleKey) const
    {
        const QJsonObject d = m_design.value(roleKey).toObject();
        if (d.contains(QLatin1String("font")))
            s.font = d.value(QLatin1String("font")).toString();
        if (d.contains(QLatin1String("size")))
            s.size = number(d.value(QLatin1String("size")), s.size);
        if (d.contains(QLatin1String("bold")))
            s.bold = d.value(QLatin1String("bold")).toBool();
        if (d.contains(QLatin1String("color")))
            s.color = QColor::fromString(d.value(QLatin1String("color")).toString());
    }

    LayoutSegment segment(const QJsonValue &node) const
    {
        LayoutSegment s;
        // A bare string is fixed wording with the label design.
        if (node.isString()) {
            s.text = expand(node.toString());
            applyDesign(s, QStringLiteral("label"));
            return s;
        }
        const QJsonObject o = node.toObject();
        s.name = expand(o.value(QLatin1String("name")).toString());
        s.text = expand(o.value(QLatin1String("text")).toString());
        s.field = expand(o.value(QLatin1String("field")).toString());
        s.infoField = expand(o.value(QLatin1String("info")).toString());
        s.rule = expand(o.value(QLatin1String("rule")).toString());
        // A rule left as a {variable} is reported as the variable.
        if (!s.rule.isEmpty() && !s.rule.contains(QLatin1Char('{')) && !IsPrintRule(s.rule))
            problem(QStringLiteral("rule %1").arg(s.rule));
        s.mask = o.value(QLatin1String("mask")).toString();
        s.alt = expand(o.value(QLatin1String("alt")).toString());
        s.spring = o.value(QLatin1String("spring")).toBool();
        s.join = o.value(QLatin1String("join")).toBool();
        s.blank = number(o.value(QLatin1String("blank")), 0);
        QString role = o.value(QLatin1String("role")).toString();
        // gum and seal replace both the role and the text with fixed characters. Otherwise an
        // explicit role wins. Failing that, any field, info or rule makes the segment data, with
        // the AmountWords and Footer rules getting their own roles, and plain text is a label.
        if (o.value(QLatin1String("gum")).toBool()) {
            role = QStringLiteral("gum");
            s.text = QStringLiteral("\u4E00\u91D1");
        } else if (o.value(QLatin1String("seal")).toBool()) {
            role = QStringLiteral("seal");
            s.text = QStringLiteral("\u5370");
        } else if (role.isEmpty() && (!s.field.isEmpty() || !s.infoField.isEmpty() || !s.rule.isEmpty())) {
            role = s.rule == QLatin1String("AmountWords") ? QStringLiteral("words")
                 : s.rule == QLatin1String("Footer")      ? QStringLiteral("footer")
                                                          : QStringLiteral("data");
        } else if (role.isEmpty()) {
            role = QStringLiteral("label");
        }
        static const QHash<QString, ItemRole> roles = {
            {QStringLiteral("label"), ItemRole::Label}, {QStringLiteral("data"), ItemRole::Data},
            {QStringLiteral("title"), ItemRole::Title}, {QStringLiteral("gum"), ItemRole::HanjaGum},
            {QStringLiteral("words"), ItemRole::AmountWords}, {QStringLiteral("seal"), ItemRole::Seal},
            {QStringLiteral("logo"), ItemRole::Logo}, {QStringLiteral("footer"), ItemRole::Footer},
        };
        // An unknown role string becomes Label here, but the design is still looked up under that
        // string, so such a segment gets no role design.
        s.role = roles.value(role, ItemRole::Label);
        // The role design comes first so that the segment's own font, size and bold override it.
        applyDesign(s, role);
        if (o.contains(QLatin1String("font")))
            s.font = expand(o.value(QLatin1String("font")).toString());
        if (o.contains(QLatin1String("size")))
            s.size = number(o.value(QLatin1String("size")), s.size);
        if (o.contains(QLatin1String("bold")))
            s.bold = o.value(QLatin1String("bold")).toBool();
        s.underline = o.value(QLatin1String("underline")).toBool();
        s.keepFont = o.value(QLatin1String("keepFont")).toBool();
        s.redSeal = o.value(QLatin1String("red")).toBool(true);
        s.ownGum = o.value(QLatin1String("ownGum")).toBool();
        return s;
    }

    LayoutLine line(const QJsonValue &node) const
    {
        // {"line": ...} is unwrapped first. A single segment is not tested against `when` here;
        // only the members of an array are filtered.
        if (node.isObject() && node.toObject().contains(QLatin1String("line")))
            return line(node.toObject().value(QLatin1String("line")));
        LayoutLine out;
        if (!node.isArray()) {
            out << segment(node);
            return out;
        }
        for (const QJsonValue &s : node.toArray()) {
            if (wanted(s))
                out << segment(s);
        }
        return out;
    }

    static int alignment(const QString &name)
    {
        if (name == QLatin1String("center"))
            return Qt::AlignHCenter;
        if (name == QLatin1String("right"))
            return Qt::AlignRight;
        return Qt::AlignLeft;
    }

    LayoutCell cell(const QJsonValue &node) const
    {
        LayoutCell c;
        if (!node.isObject()) {
            c.lines << line(node);
            return c;
        }
        const QJsonObject o = node.toObject();
        const QJsonValue w = o.value(QLatin1String("w"));
        // "w": "30%" sets percent to 30; a number or numeric string sets width, and a missing
        // width gives -1.
        if (w.isString() && w.toString().endsWith(QLatin1Char('%')))
            c.percent = w.toString().chopped(1).toDouble();
        else
            c.width = number(w, -1);
        c.align = alignment(o.value(QLatin1String("align")).toString());
        c.top = o.value(QLatin1String("valign")).toString() == QLatin1String("top");
        // span is at least 1, so 0 or a negative value still takes one column.
        c.span = std::max(1, int(number(o.value(QLatin1String("span")), 1)));
        // The first present key decides the content: `lines`, then `line`, then the cell object
        // itself read as one segment; a cell with none of them stays empty.
        if (o.contains(QLatin1String("lines"))) {
            for (const QJsonValue &l : o.value(QLatin1String("lines")).toArray()) {
                if (wanted(l))
                    c.lines << line(l);
            }
        } else if (o.contains(QLatin1String("line"))) {
            c.lines << line(o.value(QLatin1String("line")));
        } else if (o.contains(QLatin1String("text")) || o.contains(QLatin1String("field")) || o.contains(QLatin1String("info"))
                   || o.contains(QLatin1String("rule"))) {
            c.lines << LayoutLine{segment(node)};
        }
        return c;
    }

    // A row is either a bare array of cells at the block's rowHeight, or an object with its own
    // `h` and `cells`.
    LayoutRow row(const QJsonValue &node, double defaultHeight) const
    {
        LayoutRow r;
        r.height = defaultHeight;
        QJsonArray cells;
        if (node.isArray()) {
            cells = node.toArray();
        } else {
            const QJsonObject o = node.toObject();
            r.height = number(o.value(QLatin1String("h")), defaultHeight);
            cells = o.value(QLatin1String("cells")).toArray();
        }
        for (const QJsonValue &c : cells) {
            if (wanted(c))
                r.cells << cell(c);
        }
        return r;
    }

    LayoutBlock block(const QJsonObject &o) const
    {
        LayoutBlock b;
        b.name = expand(o.value(QLatin1String("name")).toString());
        b.x = number(o.value(QLatin1String("x")), 0);
        b.width = number(o.value(QLatin1String("w")), 0);
        // y defaults to -1; repeated groups shift only blocks whose y is 0 or more.
        b.y = number(o.value(QLatin1String("y")), -1);
        b.height = number(o.value(QLatin1String("h")), 0);
        b.padding = number(o.value(QLatin1String("padding")), b.padding);
        b.uniformFit = o.value(QLatin1String("uniformFit")).toBool();
        b.keepWithNext = o.value(QLatin1String("keepWithNext")).toBool();
        b.keepTogether = o.value(QLatin1String("keepTogether")).toBool();
        b.yielding = o.value(QLatin1String("yielding")).toBool();
        const QString rules = o.value(QLatin1String("rules")).toString();
        b.rules = rules == QLatin1String("box") ? LayoutBlock::Box
                : rules == QLatin1String("frame") ? LayoutBlock::Frame
                                                  : LayoutBlock::NoRules;
        const double rowHeight = number(o.value(QLatin1String("rowHeight")), 6);
        // The first key present chooses the kind, in the order grid, line, memo, picture, logo; a
        // block with none of them is empty space whose height is `space`, else `h`.
        if (o.contains(QLatin1String("grid"))) {
            b.kind = LayoutBlock::Grid;
            for (const QJsonValue &r : o.value(QLatin1String("grid")).toArray()) {
                if (wanted(r))
                    b.rows << row(r, rowHeight);
            }
        } else if (o.contains(QLatin1String("line"))) {
            // One line across the block: a grid of one cell without rules.
            b.kind = LayoutBlock::Grid;
            LayoutRow r;
            r.height = rowHeight;
            LayoutCell c;
            c.align = alignment(o.value(QLatin1String("align")).toString());
            c.lines << line(o.value(QLatin1String("line")));
            r.cells << c;
            b.rows << r;
        } else if (o.contains(QLatin1String("memo"))) {
            b.kind = LayoutBlock::Memo;
            // The memo value serves as both the field read and the item's name.
            b.memo = segment(QJsonObject{{QStringLiteral("field"), o.value(QLatin1String("memo"))},
                                         {QStringLiteral("name"), o.value(QLatin1String("memo"))}});
        } else if (o.contains(QLatin1String("picture"))) {
            b.kind = LayoutBlock::Picture;
            b.picture = expand(o.value(QLatin1String("picture")).toString());
        } else if (o.contains(QLatin1String("logo"))) {
            b.kind = LayoutBlock::Logo;
            // The logo is the info field LogoText, drawn with the logo role and named Logo.
            QJsonObject logo{{QStringLiteral("info"), QStringLiteral("LogoText")},
                             {QStringLiteral("role"), QStringLiteral("logo")},
                             {QStringLiteral("name"), QStringLiteral("Logo")}};
            b.memo = segment(logo);
        } else {
            b.kind = LayoutBlock::Space;
            b.height = number(o.value(QLatin1String("space")), b.height);
        }
        return b;
    }

    QList<LayoutBlock> blocks(const QJsonArray &array) const
    {
        QList<LayoutBlock> out;
        for (const QJsonValue &b : array) {
            if (!wanted(b))
                continue;
            // A block with `include` is replaced by the included layout's blocks.
            if (b.toObject().contains(QLatin1String("include")))
                out << included(b.toObject());
            else
                out << block(b.toObject());
        }
        return out;
    }

private:
    // {"include": "contract", "from": "terms", "through": "signatures"}: the blocks of another
    // layout from the one named `from` through the one named `through`, drawn with that layout's
    // design and this document's flags and variables (the special terms and signatures every
    // contract shares).
    QList<LayoutBlock> included(const QJsonObject &o) const
    {
        // An unknown include name gives an empty object and so adds no blocks.
        const QJsonObject file = m_includes.value(o.value(QLatin1String("include")).toString());
        const QJsonArray all = file.value(QLatin1String("blocks")).toArray();
        const QString from = o.value(QLatin1String("from")).toString();
        const QString through = o.value(QLatin1String("through")).toString();
        QJsonArray part;
        bool inside = false;
        // Blocks are taken from the first one named `from` through the first one named `through`
        // after it. With no `from` nothing is taken; with no `through` everything to the end is
        // taken. For example, from "terms" through "signatures" takes those two blocks and all
        // between them.
        for (const QJsonValue &b : all) {
            const QString name = b.toObject().value(QLatin1String("name")).toString();
            inside = inside || name == from;
            if (inside)
                part << b;
            if (inside && name == through)
                break;
        }
        // This Reader has no includes, so an include inside the included part adds nothing; it
        // shares this document's problems list.
        const Reader reader(m_flags, m_vars, file.value(QLatin1String("design")).toObject(), m_problems);
        return reader.blocks(part);
    }

    // Each name is recorded once, so a variable used in many places appears once in the error.
    void problem(const QString &name) const
    {
        if (m_problems && !m_problems->contains(name))
            m_problems->append(name);
    }

    QSet<QString> m_flags;
    QHash<QString, QString> m_vars;
    QJsonObject m_design;
    QStringList *m_problems;
    QHash<QString, QJsonObject> m_includes;
};

// The layouts a layout's blocks include, by name, and their names in the order they come.
bool readIncludes(const QJsonObject &file, QHash<QString, QJsonObject> *includes, QStringList *order, QString *error)
{
    for (const QJsonValue &b : file.value(QLatin1String("blocks")).toArray()) {
        const QString name = b.toObject().value(QLatin1String("include")).toString();
        if (name.isEmpty() || includes->contains(name))
            continue;
        const QJsonObject other = readJson(name, error);
        if (other.isEmpty())
            return false;
        includes->insert(name, other);
        *order << name;
    }
    return true;
}

void addVars(QHash<QString, QString> &vars, const QJsonObject &o)
{
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        vars.insert(it.key(), it.value().isDouble() ? QString::number(it.value().toDouble()) : it.value().toString());
}
}

// Returns the keys of documents.json; an unreadable file gives an empty list and its error is
// dropped.
QStringList LayoutDocuments()
{
    QString error;
    return readJson(QStringLiteral("documents"), &error).keys();
}

// On failure returns false without touching `layout`, which is written only at the end.
bool LoadLayout(const QString &document, Layout *layout, QString *error, const QSet<QString> &extraFlags,
                const QHash<QString, QString> &extraVars)
{
    const QJsonObject documents = readJson(QStringLiteral("documents"), error);
    if (documents.isEmpty())
        return false;
    if (!documents.contains(document)) {
        *error = QStringLiteral("출력 양식이 없는 문서입니다: %1").arg(document);
        return false;
    }
    const QJsonObject entry = documents.value(document).toObject();
    const QJsonObject file = readJson(entry.value(QLatin1String("layout")).toString(), error);
    if (file.isEmpty())
        return false;

    QHash<QString, QJsonObject> includes;
    QStringList includeOrder;
    if (!readIncludes(file, &includes, &includeOrder, error))
        return false;

    Layout out;
    out.document = document;
    out.flags = extraFlags;
    // The document's flags are added to the caller's extraFlags; flags are only ever added, never
    // removed.
    for (const QJsonValue &f : entry.value(QLatin1String("flags")).toArray())
        out.flags.insert(f.toString());
    // Variables: those of the layouts included (their defaults, then those of each flag), then
    // the layout's own defaults and flags' likewise, then the document's own.
    const auto addLayoutVars = [&out](const QJsonObject &layoutFile) {
        addVars(out.vars, layoutFile.value(QLatin1String("vars")).toObject());
        const QJsonObject flagVars = layoutFile.value(QLatin1String("flagVars")).toObject();
        for (auto it = flagVars.constBegin(); it != flagVars.constEnd(); ++it) {
            if (out.flags.contains(it.key()))
                addVars(out.vars, it.value().toObject());
        }
    };
    // Later inserts win, so the document's vars override its layout's, which override the
    // includes', and extraVars override all; flagVars are matched against the flags gathered
    // above.
    for (const QString &name : std::as_const(includeOrder))
        addLayoutVars(includes.value(name));
    addLayoutVars(file);
    addVars(out.vars, entry.value(QLatin1String("vars")).toObject());
    for (auto it = extraVars.constBegin(); it != extraVars.constEnd(); ++it)
        out.vars.insert(it.key(), it.value());

    QStringList problems;
    const Reader reader(out.flags, out.vars, file.value(QLatin1String("design")).toObject(), &problems, includes);
    // A missing caption or reportTitle expands to an empty text without raising a problem.
    out.caption = reader.expand(out.vars.value(QStringLiteral("caption")));
    out.reportTitle = reader.expand(out.vars.value(QStringLiteral("reportTitle")));
    out.designCopies = entry.value(QLatin1String("copies")).toInt(1);
    out.duplex = entry.value(QLatin1String("duplex")).toBool();
    out.settingsPass = file.value(QLatin1String("settingsPass")).toBool(true);
    // Options of the document's own, else the layout's.
    const auto option = [&](const char *key) {
        const QLatin1String name(key);
        return entry.contains(name) ? entry.value(name) : file.value(name);
    };
    out.footer = option("footer").toBool(true);
    out.footerHeight = file.value(QLatin1String("footerHeight")).toDouble(out.footerHeight);
    out.pageFrame = file.value(QLatin1String("pageFrame")).toBool();
    out.officeFrame = file.value(QLatin1String("officeFrame")).toBool(true);
    // Repeated groups first, so that what the layout draws once lies over them.
    const QJsonArray repeatBlocks = file.value(QLatin1String("repeatBlocks")).toArray();
    // Each repeat entry reads repeatBlocks again with its own added flags and vars, and shifts
    // them down by its `y`: entries with y 0 and 148 draw the group twice, the second 148 lower.
    for (const QJsonValue &r : file.value(QLatin1String("repeat")).toArray()) {
        const QJsonObject o = r.toObject();
        QSet<QString> flags = out.flags;
        for (const QJsonValue &f : o.value(QLatin1String("flags")).toArray())
            flags.insert(f.toString());
        QHash<QString, QString> vars = out.vars;
        addVars(vars, o.value(QLatin1String("vars")).toObject());
        // This Reader has no includes, so an include among repeatBlocks adds nothing.
        const Reader copyReader(flags, vars, file.value(QLatin1String("design")).toObject(), &problems);
        const double offset = copyReader.number(o.value(QLatin1String("y")), 0);
        for (LayoutBlock b : copyReader.blocks(repeatBlocks)) {
            // Blocks with a negative y are left as they are.
            if (b.y >= 0)
                b.y += offset;
            out.blocks << b;
        }
    }
    out.blocks << reader.blocks(file.value(QLatin1String("blocks")).toArray());
    // Options of the settings pass: the document's own, else the layout's.
    out.pass.labelsOnly = option("labelsOnly").toBool();
    out.pass.titleFont = option("titleFont").toString(out.pass.titleFont);
    out.pass.redSeals = option("redSeals").toBool(true);
    for (const QJsonValue &gap : file.value(QLatin1String("gumGaps")).toArray())
        out.gumGaps << gap.toDouble();
    out.fixedTop = reader.number(file.value(QLatin1String("top")), -1);
    out.fixedBottom = reader.number(file.value(QLatin1String("bottom")), -1);
    // The footer item is a segment with the Footer rule, so it gets the footer role and that
    // role's design.
    out.footerItem = reader.segment(QJsonObject{{QStringLiteral("rule"), QStringLiteral("Footer")},
                                                {QStringLiteral("name"), QStringLiteral("www")}});
    // Any unresolved name, whether from the main blocks, the repeated groups or the includes,
    // fails the load, and the error lists all such names.
    if (!problems.isEmpty()) {
        *error = QStringLiteral("출력 양식 %1에 알 수 없는 이름이 있습니다: %2").arg(document, problems.join(QStringLiteral(", ")));
        return false;
    }
    *layout = std::move(out);
    return true;
}
