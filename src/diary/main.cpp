// The work diary: one window of four pages of notes per day, kept in the office's database.
#include "app/koreantranslations.h"
#include "diary/diaryfolders.h"
#include "diary/diarymessages.h"
#include "diary/diaryscr.h"
#include "diary/instanceguard.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Diary"));
    InstallKoreanTranslations(app);

    QCommandLineParser parser;
    const QCommandLineOption pdfOption(QStringLiteral("print-to-pdf"),
                                       QStringLiteral("Write every print to numbered PDF files in <folder>."),
                                       QStringLiteral("folder"));
    parser.addOption(pdfOption);
    parser.process(app);

    InstanceGuard guard(DiaryFolders::instanceLockFile());
    if (!guard.acquire()) {
        ShowDiaryMessage(nullptr, QString::fromUtf8(AlreadyRunningMessage));
        return 1;
    }

    DiaryStore store(DiaryFolders::databaseFile());
    if (!store.open()) {
        ShowDiaryError(nullptr, store.lastError());
        return 1;
    }

    TDiaryScr window(store);
    window.setPdfFolder(parser.isSet(pdfOption) ? parser.value(pdfOption)
                                                : qEnvironmentVariable("DAVIVEDO_PRINT_TO_PDF"));
    window.show();
    return app.exec();
}
