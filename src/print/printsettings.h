// The office's settings that a printed document reads: the info row's particulars and print
// settings, the logo values of the registry key and the program's in-memory copies.
#pragma once
#include "data/officeinfo.h"

#include <QString>
#include <QVariantMap>
#include <optional>

// The margins a page may have, in whole millimetres on A4. Wider margins leave too little paper
// to print on (a stored 999 once printed a contract as 27 pages of one line each): the margin
// dialog refuses them and every print keeps its margins inside these limits.
struct MarginLimit
{
    int top = 40, bottom = 40, left = 30, right = 30;
};
constexpr MarginLimit MaxMargins{};

struct PrintSettings : OfficeLook
{
    // Margins in millimetres.
    int top = 17, bottom = 15, left = 12, right = 10;
    int contnum = 1, confirmnum = 1, receiptnum = 1;
    bool sheetpop = false;
    bool pcolor = false;
    bool contframe = false;
    int fontsize = 1;             // 2: data texts at 12 point
    bool logo = false;
    QString logoText;
    int space = 2;                // 1 close, 2 normal, 3 wide
    QString won = QStringLiteral("1");
    QString moneydisp = QStringLiteral("1");
    QString brokeraddr, permnum, brokerfirm, brokertel, brokername;

    // Registry values of the logo as stored; nothing when a value is missing.
    std::optional<QString> logoFont, logoSize, logoBold;
    // The logo colour read at start-up, used when the registry has none.
    QString logoColour;
    bool numericAreas = true;
    QString printFooter;
    int coverPrint = 0;

    // Brings the four margins inside 0 and MaxMargins.
    void limitMargins();
    // The settings of the office's info, margins limited.
    static PrintSettings fromInfo(const OfficeInfo &info);
    // Adds the registry's logo values and the program's in-memory copies.
    void readProgramSettings();
};

// The settings of the office as they are now (info row, registry, in-memory copies).
PrintSettings OfficePrintSettings();
