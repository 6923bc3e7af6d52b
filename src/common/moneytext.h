// Amounts as Korean legal-style text: Hanja or Hangul words, or grouped digits.
#pragma once
#include <QString>

// The amount in the entry unit of `won` ("1" ten-thousands, "2" thousands, "3" won), shown as
// `moneydisp` asks ("1" Hanja words, "2" Hangul words, "3" grouped digits). Only the first
// character of each setting counts; any other combination gives an empty text.
QString MoneyText(double amount, const QString &moneydisp, const QString &won);
// The same with the settings of the office's info row.
QString MoneyText(double amount);

// The word routines: ten-thousands, thousands and plain won. Out of range or not positive: "".
QString ManwonToHanja(double amount);
QString CheonwonToHanja(double amount);
QString WonToHanja(double amount);
QString ManwonToHangul(double amount);
QString CheonwonToHangul(double amount);
QString WonToHangul(double amount);

// Where the one-argument MoneyText reads the office's settings from. The data module installs
// its reader of the info row; until then both settings read "1".
using MoneySettingsReader = void (*)(QString *moneydisp, QString *won);
void SetMoneySettingsReader(MoneySettingsReader reader);
