// The work diary: one window of four pages of notes per day, kept in the office's database.
#include "common/koreantranslations.h"
#include "diary/diaryfolders.h"
#include "diary/diarymessages.h"
#include "diary/diaryscr.h"
#include "diary/instanceguard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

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

    // The diary keeps its pages in the office's own file and never makes one: a missing or
    // empty file means the office's data is out of reach (a drive not mounted), not a new office.
    const DataLocation place = DiaryFolders::dataPlace();
    const QFileInfo office(DiaryFolders::databaseFile());
    if (!place.isServer() && (!office.isFile() || office.size() == 0)) {
        ShowDiaryError(nullptr, QStringLiteral("사무실 자료 파일이 없거나 비어 있습니다.\n%1\n\n"
                                               "계약관리 프로그램을 먼저 실행하여 자료 폴더를 확인하십시오.")
                                    .arg(office.filePath()));
        return 2;
    }
    DiaryStore store(place);
    if (!store.open()) {
        ShowDiaryError(nullptr, place.isServer() ? QStringLiteral("사무실 서버의 자료를 열 수 없습니다.\n%1\n\n"
                                                                  "서버 주소, 포트, 데이터베이스 이름, 사용자와 암호를 확인하십시오.")
                                                       .arg(store.lastError())
                                                 : store.lastError());
        return 1;
    }

    TDiaryScr window(store);
    window.setPdfFolder(parser.isSet(pdfOption) ? parser.value(pdfOption)
                                                : qEnvironmentVariable("DAVIVEDO_PRINT_TO_PDF"));
    window.show();
    return app.exec();
}
