// The texts of the printed checklist pages; see nconfpages.h.
#include "confirm/nconfpages.h"

#include "common/inistore.h"
#include "confirm/checklistfields.h"

#include <QDate>
#include <QRegularExpression>

using namespace Checklist;

namespace {
const QString EmptyBox = QStringLiteral("□");

// Keys are lowercased, so "F125" and "f125" find the same value. When two names differ only in
// case, the one later in the map's key order wins.
class RowValues
{
public:
    explicit RowValues(const QVariantMap &row)
    {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            m_values.insert(it.key().toLower(), it.value());
    }
    QVariant value(const QString &field) const { return m_values.value(field.toLower()); }
    // A null value gives an empty text. A number is written with up to 15 significant digits, so
    // 12.0 gives "12". With blankZero, a zero gives an empty text instead of "0".
    QString text(const Field &f) const
    {
        const QVariant v = value(f.name);
        if (v.isNull())
            return {};
        if (f.kind == Kind::Number) {
            const double d = v.toDouble();
            return f.blankZero && d == 0 ? QString() : QString::number(d, 'g', 15);
        }
        return v.toString();
    }

private:
    QHash<QString, QVariant> m_values;
};

// "있음( {F125} )개" with the field's text; {F305:trim} takes it trimmed.
QString expand(const QString &pattern, const RowValues &row)
{
    // Each pass matches again from the start of the text. A field that FieldNamed does not know is
    // replaced by an empty text. With :trim, a value " ab " is put in as "ab".
    static const QRegularExpression placeholder(QStringLiteral("\\{(F\\d{3})(:trim)?\\}"));
    QString out = pattern;
    QRegularExpressionMatch m;
    while ((m = placeholder.match(out)).hasMatch()) {
        const Field *f = FieldNamed(m.captured(1));
        QString value = f ? row.text(*f) : QString();
        if (!m.captured(2).isEmpty())
            value = value.trimmed();
        out.replace(m.capturedStart(), m.capturedLength(), value);
    }
    return out;
}

// One choice: a box per option in code order, the glyph in the chosen one, then the detail
// text of the chosen option.
QString boxes(const Field &f, const RowValues &row, const QString &glyph)
{
    // A null or non-numeric value reads as 0. No box is then marked unless an option has code 0.
    const int chosen = row.value(f.name).toInt();
    QStringList parts;
    QString detail;
    for (const Option &o : f.printOptions()) {
        const bool marked = o.code == chosen;
        parts << (marked ? glyph : EmptyBox) + o.printed();
        // Only the chosen option's detail text is used, after its placeholders are filled in from
        // the row.
        if (marked && !o.detailPrint.isEmpty())
            detail = expand(o.detailPrint, row);
    }
    QString out = parts.join(QStringLiteral("  "));
    if (!detail.isEmpty())
        out += QStringLiteral("  ") + detail;
    return out;
}

QString lineText(const QList<const Field *> &line, const RowValues &row, const QHash<QString, QString> &office,
                 const QString &glyph)
{
    QStringList parts;
    for (const Field *f : line) {
        // InDetail fields reach the page only through an option's detail text; Not fields never
        // appear.
        if (f->print == Print::InDetail || f->print == Print::Not)
            continue;
        QString part;
        switch (f->kind) {
        case Kind::Note:
            part = f->label;
            break;
        case Kind::Date:
            part = ChecklistDateText(row.value(f->name));
            break;
        case Kind::Office:
            part = office.value(f->name);
            break;
        case Kind::Code:
            part = boxes(*f, row, glyph);
            break;
        default: {
            const QString value = row.text(*f);
            // The single space is added only when both the label and the value are non-empty. For
            // example, label "A", value "84.5" and after "B" give "A 84.5 B". With an empty value
            // the result is "A      B", with six spaces before the after text.
            part = f->label + (f->label.isEmpty() || value.isEmpty() ? QString() : QStringLiteral(" ")) + value;
            if (!f->after.isEmpty())
                part += (value.isEmpty() ? QStringLiteral("      ") : QStringLiteral(" ")) + f->after;
        }
        }
        parts << part;
    }
    return parts.join(QStringLiteral("  "));
}
}  // namespace

QString ChecklistPageDocument(int page)
{
    return QStringLiteral("TNConfPrtScr%1").arg(page);
}

QString ChecklistDateText(const QVariant &date)
{
    QString text;
    // A date value is formatted as yyyy/MM/dd, and an invalid one gives an empty text. Any other
    // value is turned into text with each '-' replaced by '/'.
    if (date.typeId() == QMetaType::QDate)
        text = date.toDate().isValid() ? date.toDate().toString(QStringLiteral("yyyy/MM/dd")) : QString();
    else
        text = date.toString().replace(QLatin1Char('-'), QLatin1Char('/'));
    // The year, month and day are cut at positions 0–3, 5–6 and 8–9. A text shorter than 10
    // characters, or one whose year is 1899, gives nothing.
    if (text.size() < 10 || text.left(4) == QLatin1String("1899"))
        return {};
    return text.mid(0, 4) + QStringLiteral("년  ") + text.mid(5, 2) + QStringLiteral("월  ") + text.mid(8, 2)
           + QStringLiteral("일");
}

QString ChecklistConsentLine()
{
    IniStore &reg = Registry();
    const QString key = QString::fromLatin1(RegistryConfigKey);
    // The first call creates the two keys. After that, the registry's stored values decide the
    // line, including a SignatureText that has been changed there.
    if (!reg.contains(key, QStringLiteral("Signature"))) {
        reg.setBool(key, QStringLiteral("Signature"), true);
        reg.setValue(key, QStringLiteral("SignatureText"),
                     QStringLiteral("본 확인·설명서를 충분히 읽어보고 이에 동의함. 동의자:                     서명 또는 인"));
    }
    // Signature false gives an empty text. ChecklistLayout then adds neither the consent block nor
    // its space.
    if (!reg.boolValue(key, QStringLiteral("Signature"), true))
        return {};
    return reg.value(key, QStringLiteral("SignatureText"));
}

PrintedPage ChecklistPage(int page, const QVariantMap &stored, const QHash<QString, QString> &office,
                          const QString &glyph, const QString &consent)
{
    PrintedPage out;
    out.page = page;
    out.document = ChecklistPageDocument(page);
    // Page 1 gets its own caption and the only title; pages 2 and 3 get the remarks column
    // instead.
    out.caption = page == 1 ? QStringLiteral("중개대상물확인설명서(I) - 개정된 확인설명서(2000.7.29)")
                            : QStringLiteral("중개대상물확인설명서(I) - 개정된 확인설명서(2000.1.28)");
    if (page == 1)
        out.title = {QStringLiteral("중개대상물확인"), QStringLiteral("·"), QStringLiteral("설명서(I)")};
    out.remarks = page != 1;
    const RowValues row(stored);
    for (const Row &r : RowsOfPage(page)) {
        PrintedRow printed{r.section, r.group, r.label, {}, {}};
        // Each field line of a row becomes one printed line, and each remark field one remark. The
        // row's height in lines is the larger of the two counts.
        for (const auto &line : r.lines)
            printed.lines << lineText(line, row, office, glyph);
        for (const Field *remark : r.remarks)
            printed.remarks << row.text(*remark);
        out.rows << printed;
    }
    if (page == 3)
        out.consent = consent;
    return out;
}
