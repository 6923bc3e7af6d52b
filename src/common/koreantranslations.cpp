#include "common/koreantranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallKoreanTranslations(QCoreApplication &app)
{
    const QLocale korean(QLocale::Korean, QLocale::SouthKorea);
    // Calendars and other locale-aware widgets made after this speak Korean.
    QLocale::setDefault(korean);
    auto *translator = new QTranslator(&app);
    if (!translator->load(korean, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
