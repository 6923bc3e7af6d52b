/*
 * Moves the office's data from the local data file into an empty database on the office server.
 * question() and doneText() give the texts before and after the move. copyToServer() connects to
 * the server and runs RowCopy::copyOffice, collecting one report line for each finished table.
 * CopyDataFromCommandLine() does the same without windows: it checks the settings and the local
 * file, installs a terminal Ui for a hidden password prompt, prints each table's row count as it
 * finishes, and returns the process exit status.
 */
#include "settings/datamove.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/database.h"
#include "data/officedata.h"
#include "settings/loadconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

namespace DataMove {

namespace {

// Stores the text only when a message pointer is given and always yields false, so callers can
// return it directly.
bool failed(QString *message, const QString &text)
{
    if (message)
        *message = text;
    return false;
}

// The command line's Ui: the password question is asked on the terminal without showing what
// is typed; everything else as a scripted run has it.
class TerminalUi : public StderrUi
{
public:
    std::optional<QString> askText(const QString &prompt, const QString &initial, bool secret,
                                   const QString &caption) override
    {
        // Prompts that are not secret, and input that is not a terminal (such as a pipe), are
        // handled by StderrUi.
        if (!secret || !isatty(STDIN_FILENO))
            return StderrUi::askText(prompt, initial, secret, caption);
        std::fprintf(stderr, "%s ", prompt.toUtf8().constData());
        std::fflush(stderr);
        termios shown{};
        // The current settings are kept so that they can be restored as soon as the line is read,
        // whether or not reading succeeded.
        tcgetattr(STDIN_FILENO, &shown);
        termios hidden = shown;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
        // fgets takes at most 1023 characters; anything longer stays unread in stdin.
        char line[1024] = {};
        const bool read = std::fgets(line, sizeof line, stdin) != nullptr;
        tcsetattr(STDIN_FILENO, TCSANOW, &shown);
        std::fprintf(stderr, "\n");
        // End of input or a read error counts as no answer.
        if (!read)
            return std::nullopt;
        QString typed = QString::fromLocal8Bit(line);
        // Strips line endings, for example "abc\r\n" becomes "abc".
        while (typed.endsWith(QLatin1Char('\n')) || typed.endsWith(QLatin1Char('\r')))
            typed.chop(1);
        return typed;
    }
};

// Prints the text to stderr and returns 1, the exit status of a failed run.
int failWith(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    return 1;
}

}  // namespace

QString question(const QString &dataFile, const DataLocation &server)
{
    return QStringLiteral("내 컴퓨터의 자료를 사무실 서버로 옮깁니다.\n\n"
                          "자료파일 : %1\n"
                          "사무실 서버 : %2\n\n"
                          "서버의 데이터베이스는 비어 있어야 합니다. 자료파일은 그대로 남습니다.\n\n"
                          "옮기시겠습니까???")
        .arg(QDir::toNativeSeparators(dataFile), server.displayName());
}

bool copyToServer(const QString &dataFile, const DataLocation &server, const RowCopy::Progress &progress,
                  QStringList *report, QString *message)
{
    // The error message names the server fields that are still empty.
    if (!server.isServer() || !server.missingServerFields().isEmpty())
        return failed(message, QStringLiteral("사무실 서버의 %1을(를) 입력하십시오.").arg(server.missingServerFields()));
    Database db;
    if (!db.connectServer(server))
        return failed(message, QStringLiteral("사무실 서버에 연결하지 못했읍니다.\n\n") + db.problemText());
    // Adds a report line for each finished table (its name and its row count with Korean digit
    // grouping, so 1234 becomes 1,234), then passes every step on to the caller's progress.
    const RowCopy::Progress told = [&](const RowCopy::Step &step) {
        if (report && step.finished)
            *report << QStringLiteral("%1 %2건").arg(step.table, QLocale(QLocale::Korean).toString(step.rows));
        if (progress)
            progress(step);
    };
    QString reason;
    if (!RowCopy::copyOffice(dataFile, db, told, &reason))
        return failed(message, QStringLiteral("자료를 사무실 서버로 옮기지 못했읍니다. 서버의 데이터베이스는 옮기기 전 그대로입니다.\n\n")
                                   + reason);
    return true;
}

QString doneText(const DataLocation &server, const QStringList &report)
{
    return QStringLiteral("자료를 사무실 서버로 옮겼읍니다. : %1\n표마다 건수와 검사값이 자료파일과 같습니다.\n\n%2")
        .arg(server.displayName(), report.join(QLatin1Char('\n')));
}

int CopyDataFromCommandLine(const QString &settings)
{
    QString problem;
    const DataLocation server = DataLocation::server(settings, &problem);
    // A parse problem is reported as it is; otherwise the message lists the missing fields after
    // the usage example.
    if (!problem.isEmpty() || !server.missingServerFields().isEmpty())
        return failWith(QStringLiteral("서버 설정이 올바르지 않습니다. %1\n"
                                       "쓰는 법: davivedo --copy-data-to \"host=주소;port=5432;dbname=데이터베이스;user=사용자;sslmode=prefer\"")
                            .arg(problem.isEmpty() ? QStringLiteral("(%1 없음)").arg(server.missingServerFields()) : problem));
    // The configuration has to be loaded before OrgDir can be read as the data folder.
    LoadConfig();
    const QString dataFolder = Shared().OrgDir;
    const QFileInfo file(QDir(dataFolder).filePath(Database::fileName()));
    if (!file.isFile())
        return failWith(QStringLiteral("자료파일을 찾을수가 없읍니다. : ") + file.filePath());
    // An empty file is refused before any attempt to open it.
    if (file.size() == 0)
        return failWith(QStringLiteral("자료파일이 비어 있읍니다. : ") + file.filePath());
    {
        // The file opened once as a start opens it: its schema brought up to date, its faults said.
        Database data;
        // Creation::Never keeps a missing file from being made; the scope closes this connection
        // before the copy reads the file.
        if (!data.open(DataLocation::file(dataFolder), Database::Creation::Never))
            return failWith(data.problemText());
    }
    TerminalUi terminal;
    // The terminal Ui lives only in this function, so setUi(nullptr) must come before it goes out
    // of scope.
    setUi(&terminal);
    QStringList report;
    QString message;
    const bool done = copyToServer(file.filePath(), server,
                                   [](const RowCopy::Step &step) {
                                       // Only finished tables are printed, as "table rows" lines
                                       // on stdout, flushed at once so that a watching process
                                       // sees each line as it comes.
                                       if (!step.finished)
                                           return;
                                       std::printf("%s %lld\n", step.table.toUtf8().constData(),
                                                   static_cast<long long>(step.rows));
                                       std::fflush(stdout);
                                   },
                                   &report, &message);
    setUi(nullptr);
    if (!done)
        return failWith(message);
    // Success prints the server's name and returns exit status 0.
    std::printf("%s\n", QStringLiteral("자료를 사무실 서버로 옮겼읍니다. : %1").arg(server.displayName()).toUtf8().constData());
    return 0;
}

}  // namespace DataMove
