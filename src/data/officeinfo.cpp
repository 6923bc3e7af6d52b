// The office's info row; see officeinfo.h.
#include "data/officeinfo.h"

#include "data/datamodule.h"
#include "data/datatable.h"
#include "data/schema.h"

namespace {

// Counts the calls to rowChanged(). of() compares it with the revision its copy was read at to
// tell when that copy is stale.
quint64 changes = 0;

// A field's value in its kind, or the default when it is missing, null or of another kind.
struct Reading
{
    // Each reader writes into out only when the stored value reads in its kind, so a missing field
    // keeps the header's default.
    const OfficeInfo &info;

    QVariant field(const char *name) const { return info.value(QString::fromLatin1(name)); }

    void text(const char *name, QString &out) const
    {
        const QVariant v = field(name);
        // An empty text is not null, so it replaces the default here; code() keeps the default
        // instead.
        if (!v.isNull())
            out = v.toString();
    }
    // The amount settings are one character; an empty one keeps the default.
    void code(const char *name, QString &out) const
    {
        const QString t = field(name).toString();
        if (!t.isEmpty())
            out = t;
    }
    void number(const char *name, int &out) const
    {
        bool ok = false;
        // toInt(&ok) fails on a null or on text such as "abc", which keeps the default; a stored
        // "3" or 3 reads as 3.
        const int v = field(name).toInt(&ok);
        if (ok)
            out = v;
    }
    void flag(const char *name, bool &out) const
    {
        const QVariant v = field(name);
        if (v.isNull())
            return;
        // A text is matched by hand: "true", "T" or "1" in any letter case reads as true, and any
        // other text, such as "yes", reads as false. Values that are not text go through toBool,
        // so 0 is false and 2 is true.
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            out = t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
                  || t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
            return;
        }
        out = v.toBool();
    }
    // Unlike the other readers, this one always writes: a missing or unreadable field gives an
    // invalid QDateTime.
    void moment(const char *name, QDateTime &out) const { out = field(name).toDateTime(); }
};

}  // namespace

QVariant OfficeInfo::value(const QString &field) const { return m_fields.value(field.toLower()); }

QString OfficeInfo::text(const QString &field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

QString OfficeInfo::printFooter() const { return title + url + email; }

QHash<QString, QString> OfficeInfo::particulars() const
{
    return {{QStringLiteral("Brokername"), brokername},
            {QStringLiteral("Permnum"), permnum},
            {QStringLiteral("Brokerfirm"), brokerfirm},
            {QStringLiteral("Brokertel"), brokertel},
            {QStringLiteral("Brokeraddr"), brokeraddr}};
}

OfficeInfo OfficeInfo::fromFields(const FieldReader &field)
{
    OfficeInfo info;
    info.present = true;
    // Each field of the schema's info table that the reader returns valid is kept under its
    // lower-case name, so value() finds it in any letter case.
    for (const FieldDef &def : Schema::table(QStringLiteral("info"))->fields) {
        const QVariant v = field(def.name);
        if (v.isValid())
            info.m_fields.insert(def.name.toLower(), v);
    }
    const Reading r{info};
    r.text("Brokername", info.brokername);
    r.text("Permnum", info.permnum);
    r.text("Brokerfirm", info.brokerfirm);
    r.text("Brokertel", info.brokertel);
    r.text("Brokeraddr", info.brokeraddr);
    r.text("Url", info.url);
    r.text("Email", info.email);
    r.text("Title", info.title);
    r.flag("Logo", info.logo);
    r.text("LogoText", info.logoText);
    r.number("contnum", info.contnum);
    r.number("confirmnum", info.confirmnum);
    r.number("receiptnum", info.receiptnum);
    r.flag("memoload", info.memoload);
    r.flag("spctocon", info.spctocon);
    r.flag("autoprint", info.autoprint);
    r.flag("sheetpop", info.sheetpop);
    r.flag("nconf", info.nconf);
    r.code("moneydisp", info.moneydisp);
    r.code("won", info.won);
    r.number("space", info.space);
    r.flag("pcolor", info.pcolor);
    r.flag("contframe", info.contframe);
    r.number("fontsize", info.fontsize);
    r.number("Check", info.check);
    r.text("ffont", info.ffont);
    r.text("fcolor", info.fcolor);
    r.text("bkfont", info.bkfont);
    r.text("bkcolor", info.bkcolor);
    r.number("top", info.top);
    r.number("bottom", info.bottom);
    r.number("left", info.left);
    r.number("right", info.right);
    r.number("arrival", info.arrival);
    r.flag("autobackup", info.autobackup);
    r.flag("msgdisp", info.msgdisp);
    r.text("password", info.password);
    r.text("version", info.version);
    r.moment("BkDate", info.bkDate);
    r.moment("BkTime", info.bkTime);
    return info;
}

OfficeInfo OfficeInfo::fromRow(const QVariantMap &row)
{
    // The map is walked to match names without regard to letter case, since QVariantMap's own
    // lookup is case-sensitive.
    return fromFields([&row](const QString &field) {
        for (auto it = row.constBegin(); it != row.constEnd(); ++it)
            if (it.key().compare(field, Qt::CaseInsensitive) == 0)
                return it.value();
        return QVariant();
    });
}

OfficeInfo OfficeInfo::read(Database &db)
{
    DataTable table(db, QStringLiteral("info"));
    // A table that fails to open or holds no row gives a default OfficeInfo, whose present is
    // false.
    if (!table.open() || table.isEmpty())
        return {};
    const Record row = table.record();
    return fromFields([&row](const QString &field) { return row.value(field); });
}

const OfficeInfo &OfficeInfo::of(Database &db)
{
    // One copy, of the database last asked about; a database opened again has a new connection.
    static struct
    {
        QString connection;
        quint64 revision = 0;
        OfficeInfo info;
    } kept;
    static const OfficeInfo none;
    const QString connection = db.connection().connectionName();
    if (connection.isEmpty())
        return none;
    // The row is read again when another connection is asked about or rowChanged() has run since
    // the last read. For example, kept.revision 4 with changes at 5 after one post gives one read,
    // after which both are 5.
    if (kept.connection != connection || kept.revision != changes) {
        kept.info = read(db);
        kept.connection = connection;
        kept.revision = changes;
    }
    // The reference is to the one kept copy, so a later call for another database, or after a
    // post, changes what it refers to.
    return kept.info;
}

const OfficeInfo &OfficeInfo::current()
{
    static const OfficeInfo none;
    TDM *module = TDM::instance();
    return module ? of(module->database()) : none;
}

// Only bumps the counter; the row is read again at the next of().
void OfficeInfo::rowChanged() { ++changes; }
