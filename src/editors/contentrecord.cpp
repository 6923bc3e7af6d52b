/*
 * Copies the particulars of a contract row into section Cont of CONT.INI and reads them back key
 * by key. keys() pairs each INI key with its row field and a form. WriteContentRecord reloads the
 * store, then walks the keys in order, asks the caller's reader for each field, formats the value
 * by its form and writes it. The three readers each fetch one key; the number readers fall back to
 * 0.
 */
#include "editors/contentrecord.h"

#include "common/inistore.h"

#include <QList>
#include <QPair>

namespace {
// Text is written as the value's string, Number through numberText, and Whole as a whole number.
enum class Form { Text, Number, Whole };

struct Key
{
    const char *key;
    const char *field;
    Form form;
};

// The record's keys in writing order, with the contract.DB field each one holds.
const QList<Key> &keys()
{
    // Built once on the first call and shared by every later one.
    static const QList<Key> list = {
        {"Address", "Address", Form::Text},       {"DongNum", "Dongnum", Form::Text},
        {"HoNum", "Honum", Form::Text},           {"clcategory", "Clcategory", Form::Text},
        {"LandPyX", "Temp2", Form::Text},         {"LandAreaX", "Temp3", Form::Text},
        {"BuildAreaX", "Temp5", Form::Text},      {"BuildPyX", "Temp4", Form::Text},
        {"LandArea", "Landarea", Form::Number},   {"LandPy", "Landpy", Form::Number},
        {"Structure", "Structure", Form::Text},   {"Use", "Use", Form::Text},
        {"BuildArea", "Buildarea", Form::Number}, {"BuildPy", "Buildpy", Form::Number},
        {"HireTerm", "Hireterm", Form::Whole},    {"HirePart", "Hirepart", Form::Text},
        {"SaleAddr", "Saleaddr", Form::Text},     {"SaleId", "Saleid", Form::Text},
        {"SaleName", "Salename", Form::Text},     {"SaleTel", "Saletel", Form::Text},
        {"PurchAddr", "Purchaddr", Form::Text},   {"PurchId", "Purchid", Form::Text},
        {"PurchName", "Purchname", Form::Text},   {"PurchTel", "Purchtel", Form::Text},
        {"BrokerAddr2", "Brokeraddr2", Form::Text}, {"BrokerFirm2", "Brokerfirm2", Form::Text},
        {"Permnum2", "Permnum2", Form::Text},     {"BrokerTel2", "Brokertel2", Form::Text},
        {"BrokerName2", "Brokername2", Form::Text},
    };
    return list;
}

QString numberText(double value)
{
    // Fifteen significant digits with no trailing zeros: 12.50 is written as "12.5", and 100.0 as
    // "100".
    return QString::number(value, 'g', 15);
}
}

bool WriteContentRecord(const std::function<QVariant(const QString &field)> &field)
{
    IniStore &ini = ContIni();
    ini.reload();
    const QString section = QString::fromLatin1(ContentSection);
    bool ok = true;
    for (const Key &k : keys()) {
        const QVariant v = field(QString::fromLatin1(k.field));
        QString text;
        switch (k.form) {
        case Form::Text:
            text = v.toString();
            break;
        case Form::Number:
            text = numberText(v.toDouble());
            break;
        case Form::Whole:
            text = QString::number(v.toInt());
            break;
        }
        // setValue is evaluated before ok, so every key is still attempted after a failed one; the
        // result is false when any write failed.
        ok = ini.setValue(section, QString::fromLatin1(k.key), text) && ok;
    }
    return ok;
}

QString ContentText(const QString &key)
{
    return ContIni().value(QString::fromLatin1(ContentSection), key);
}

double ContentNumber(const QString &key)
{
    bool ok = false;
    // Surrounding spaces are trimmed first: " 33.5 " reads as 33.5, while "" or "abc" reads as 0.
    const double v = ContentText(key).trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

int ContentWhole(const QString &key)
{
    bool ok = false;
    // A text with a fraction is no whole number: "12.5" fails toInt and reads as 0.
    const int v = ContentText(key).trimmed().toInt(&ok);
    return ok ? v : 0;
}
