// Korean for what Qt draws itself: the buttons and labels of its stock dialogs (colour, font,
// file, page set-up, print, print preview) and the month and weekday names of its calendars.
#pragma once

class QCoreApplication;

// Makes Korean the default locale and installs Qt's own Korean translations from Qt's
// translations folder. Answers whether the translations were found; without them the program
// still runs, with Qt's texts in English.
bool InstallKoreanTranslations(QCoreApplication &app);
