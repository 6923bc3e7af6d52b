// The office's one info row as every part of the program reads it: the particulars printed on
// the documents and the settings of the settings dialogs, each converted once, here. A copy of
// the stored row is kept and read again only after the row was posted through the table layer
// (or restored, or another data file opened), so asking for it is cheap and never shows a value
// that is only being typed.
#pragma once
#include "common/formregistry.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariantMap>

class Database;

// The office's fonts and colours, as font and colour names: the data texts (ffont, fcolor) and
// the printed wording around them (bkfont, bkcolor). Every view of the settings that draws
// texts carries them.
struct OfficeLook
{
    QString ffont, fcolor, bkfont, bkcolor;
};

struct OfficeInfo : OfficeLook
{
    bool present = false;  // whether an info row was read

    // The particulars.
    QString brokername, permnum, brokerfirm, brokertel, brokeraddr;
    QString url, email, title;
    bool logo = false;
    QString logoText;

    // Copies and the confirmation documents.
    int contnum = 1, confirmnum = 1, receiptnum = 1;
    bool memoload = true, spctocon = false, autoprint = false, sheetpop = false, nconf = false;
    // Amounts: "1" Hanja words / ten-thousands, "2" Hangul words / thousands, "3" digits / won.
    QString moneydisp = QStringLiteral("1");
    QString won = QStringLiteral("1");
    int space = 2;          // 1 close, 2 normal, 3 wide
    // Print and screen.
    bool pcolor = false, contframe = false;
    int fontsize = 1;       // 2: data texts at 12 point
    int check = 1;          // the checklists' mark
    int top = 17, bottom = 15, left = 12, right = 10;  // margins in millimetres
    // The program.
    int arrival = 0;        // days before a payment date the due alert starts
    bool autobackup = false, msgdisp = true;
    QString password, version;
    QDateTime bkDate, bkTime;  // the last backup

    // Any field by name, in any letter case, as stored (a null QVariant when there is none).
    QVariant value(const QString &field) const;
    QString text(const QString &field) const;
    // Title, home page and e-mail: the line printed under the documents.
    QString printFooter() const;
    // Brokername, Permnum, Brokerfirm, Brokertel, Brokeraddr by their field names: what the
    // forms fill their office inputs with.
    QHash<QString, QString> particulars() const;

    // The info of a row's fields (names in any letter case); a field missing, null or not of
    // its kind keeps the default above.
    static OfficeInfo fromFields(const FieldReader &field);
    static OfficeInfo fromRow(const QVariantMap &row);
    // The stored row of a database, read now.
    static OfficeInfo read(Database &db);

    // The stored row of the program's data module, as last posted; defaults when none is open.
    static const OfficeInfo &current();
    // The stored row of `db`, kept like current().
    static const OfficeInfo &of(Database &db);
    // Called by the table layer after the info row was posted, and by whoever writes the row
    // another way (a restore): the next reader reads it again.
    static void rowChanged();

private:
    QVariantMap m_fields;
};
