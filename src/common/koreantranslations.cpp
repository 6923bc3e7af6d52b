#include "common/koreantranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// The kinds of entries the file dialogs list in their "형식" column, which Qt's own Korean
// translations leave in English ("Folder").
class FileKindTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 && qstrcmp(context, "QFileSystemModel") != 0)
            return {};
        static const struct { const char *english; const char *korean; } kinds[] = {
            {"Folder", "폴더"}, {"File Folder", "폴더"}, {"Drive", "드라이브"}, {"Shortcut", "바로 가기"},
            {"Alias", "바로 가기"}, {"Unknown", "알 수 없음"}, {"File", "파일"}, {"%1 File", "%1 파일"}};
        for (const auto &kind : kinds) {
            if (qstrcmp(sourceText, kind.english) == 0)
                return QString::fromUtf8(kind.korean);
        }
        return {};
    }
};
}  // namespace

bool InstallKoreanTranslations(QCoreApplication &app)
{
    // Asked after Qt's own (the translator installed last is asked first), for the few texts
    // those leave in English.
    QCoreApplication::installTranslator(new FileKindTranslator(&app));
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
