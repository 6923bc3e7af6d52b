// What the three printed pages of the checklist (TNConfPrtScr1 ... TNConfPrtScr3) say: the rows of
// each page as the field table lays them out, with the stored row's values, the choices as boxes
// with the office's check glyph in the chosen one, the detail texts of the chosen options, the
// broker's particulars, the dates and the consent line. The report layouts place these texts.
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct PrintedRow
{
    QString section, group, label;
    QStringList lines;
    QStringList remarks;
    int lineCount() const { return std::max<int>(int(lines.size()), int(remarks.size())); }
};

struct PrintedPage
{
    int page = 0;
    QString document;      // "TNConfPrtScr1"
    QString caption;
    QStringList title;     // the title lines of the page
    bool remarks = false;  // the page has the right-hand remarks column
    QList<PrintedRow> rows;
    QString consent;       // page 3: the consent line under the parties
};

// The print form of a page (1 to 3).
QString ChecklistPageDocument(int page);
// The page with the values of `row` (field names in any letter case); `office` holds the info
// fields Brokername, Brokerfirm, Permnum, Brokertel, Brokeraddr; `glyph` marks the chosen boxes.
PrintedPage ChecklistPage(int page, const QVariantMap &row, const QHash<QString, QString> &office,
                          const QString &glyph, const QString &consent);
// A stored date as "2024년  03월  05일"; empty for no date or the year 1899.
QString ChecklistDateText(const QVariant &date);
// The consent line of page 3 from the registry: Signature missing is created true with the
// standard SignatureText; true shows SignatureText, false nothing.
QString ChecklistConsentLine();
