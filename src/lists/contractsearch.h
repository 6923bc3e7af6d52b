// The contract search: the criteria of the search dialog become a record filter of the
// contract table with every typed text a bound value (prefix matches are literal, so a typed
// "%", "_", "*" or quote matches itself). The filter text in the table language of old is
// produced for display and tests only; it never reaches a query.
#pragma once
#include "data/rowfilter.h"

#include <QDate>
#include <QString>

class DataTable;

struct SearchCriteria
{
    QString address;     // begins with (contains, in address-only mode)
    QString expiration;  // days ahead; a text that is no number counts as 0
    QString salename;    // begins with
    QString purchname;   // begins with
    QString offerKind;
    QString contKind;
    QString dongnum;
    QString honum;
    bool addressOnly = false;  // "소재지에서 찾기"
};

// The last day of the expiration criterion: today plus the days typed, at most 9999/12/31.
QDate ExpirationLimit(const QString &days, const QDate &today);
// The filter text: every given criterion's term in the search order.
QString SearchFilterText(const SearchCriteria &criteria, const QDate &today);
// The record filter of the given criteria (address-only mode: Address contains the address).
RowFilter SearchFilter(const SearchCriteria &criteria, const QDate &today);

// "검색" of the dialog: "조건을 입력하세요..." without criteria; otherwise the filter replaces the
// table's filter, and when no row passes it is switched off again with "해당 데이타가 없읍니다...".
// Answers true (and sets SearchActive) when rows were found and the dialog may close; the
// table is then on no row until its reader places it (the list, on the first row found).
bool RunContractSearch(DataTable &table, const SearchCriteria &criteria, const QDate &today);
