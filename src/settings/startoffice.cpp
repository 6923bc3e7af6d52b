/*
 * Opens the office's data at start-up and, when it cannot, lets the user choose what to do, then
 * tries again. Each turn reads the place afresh, opens without creating anything, and on failure
 * maps the Database problem to a list of choices shown as buttons. Restoring, creating a new
 * office, retrying and changing the place each lead to another turn. Only success, or creation
 * failing on a first start, or quitting ends the loop.
 */
#include "settings/startoffice.h"

#include "common/sharedstate.h"
#include "common/ui.h"
#include "data/datamodule.h"
#include "data/officedata.h"
#include "settings/backupgenerations.h"
#include "settings/datarestore.h"
#include "settings/loadconfig.h"

#include <QDir>
#include <QLocale>

namespace {

// The buttons' text comes from choiceText, and their order from choicesFor.
enum class Choice { Restore, NewOffice, Retry, ChangePlace, Quit };

// Quit, and any value not listed, yields "종료".
QString choiceText(Choice choice)
{
    switch (choice) {
    case Choice::Restore:
        return QStringLiteral("자료 복구");
    case Choice::NewOffice:
        return QStringLiteral("새 사무실 자료 만들기");
    case Choice::Retry:
        return QStringLiteral("다시 시도");
    case Choice::ChangePlace:
        return QStringLiteral("자료 위치 바꾸기");
    case Choice::Quit:
        break;
    }
    return QStringLiteral("종료");
}

// These three problems mean there is no office to open, as opposed to an office that cannot be
// opened.
bool missingOffice(Database::Problem problem)
{
    return problem == Database::Problem::NoFolder || problem == Database::Problem::NoFile
           || problem == Database::Problem::EmptyFile;
}

// What can be done about the problem, in the order of the buttons; quitting is always last.
QList<Choice> choicesFor(const DataLocation &location, Database::Problem problem)
{
    // With a newer schema, neither restoring nor making a new office is offered; only another
    // place or quitting.
    if (problem == Database::Problem::NewerSchema)
        return {Choice::ChangePlace, Choice::Quit};
    // A server place is never offered Restore. A missing office can be created there, and any
    // other problem can be retried.
    if (location.isServer())
        return missingOffice(problem) ? QList<Choice>{Choice::NewOffice, Choice::ChangePlace, Choice::Quit}
                                      : QList<Choice>{Choice::Retry, Choice::ChangePlace, Choice::Quit};
    // A missing local office offers a backup first, then a fresh office.
    if (missingOffice(problem))
        return {Choice::Restore, Choice::NewOffice, Choice::ChangePlace, Choice::Quit};
    // A read-only file or an unknown failure may clear on its own, so Retry comes first.
    if (problem == Database::Problem::ReadOnly || problem == Database::Problem::Other)
        return {Choice::Retry, Choice::Restore, Choice::ChangePlace, Choice::Quit};
    return {Choice::Restore, Choice::ChangePlace, Choice::Quit};
}

// A missing office on a server gets its own message naming the server. Every other case shows the
// open's failure text.
QString problemText(const DataLocation &location, Database::Problem problem, const QString &failure)
{
    if (location.isServer() && missingOffice(problem))
        return QStringLiteral("사무실 서버의 데이터베이스에 사무실 자료가 없습니다.\n%1").arg(location.displayName());
    return failure;
}

Choice ask(const DataLocation &location, Database::Problem problem, const QString &failure)
{
    const QList<Choice> choices = choicesFor(location, problem);
    QStringList texts;
    for (Choice choice : choices)
        texts << choiceText(choice);
    // The last button, which is Quit, is the default.
    const int picked = ui().askChoice(problemText(location, problem, failure) + QStringLiteral("\n\n어떻게 하시겠습니까?"),
                                      texts, int(choices.size()) - 1);
    // Any index outside the list, such as a negative one, counts as Quit.
    return picked >= 0 && picked < choices.size() ? choices.at(picked) : Choice::Quit;
}

// The time, the kind and the contract count, grouped Korean style, so 1234 shows as "1,234".
QString generationLine(const BackupGenerations::Generation &generation)
{
    return QStringLiteral("%1   %2   계약서 %3건")
        .arg(BackupGenerations::momentText(generation.taken), BackupGenerations::kindText(generation.kind),
             QLocale(QLocale::Korean).toString(generation.contracts));
}

// The restore list: a kept backup chosen, asked about and put in place of the data file.
bool restoreFromList(const QString &dataFolder)
{
    // Backups are read from the shared backup folder, not from the data folder.
    const QString backupFolder = Shared().BackUpDir;
    const QList<BackupGenerations::Generation> generations = BackupGenerations::list(backupFolder);
    if (generations.isEmpty()) {
        ui().message(QStringLiteral("보관된 자료가 없읍니다.\n보관폴더 : ") + QDir::toNativeSeparators(backupFolder));
        return false;
    }
    QStringList lines;
    for (const BackupGenerations::Generation &generation : generations)
        lines << generationLine(generation);
    const int row = ui().chooseItem(QStringLiteral("복구할 보관자료를 고르십시오.\n보관폴더 : ")
                                        + QDir::toNativeSeparators(backupFolder),
                                    lines, BackupGenerations::offeredFirst(generations),
                                    QStringLiteral("자료 복구(RESTORE)"));
    // Cancelling returns false, and the caller's loop then tries to open the data again.
    if (row < 0 || row >= generations.size())
        return false;
    return DataRestore::replaceOfficeFile(dataFolder, backupFolder, generations.at(row));
}

}  // namespace

// Returns true once the data is open and false when the user quits or a first start fails to
// create the office. changePlace may be empty, in which case the change-place choice does nothing.
bool OpenOfficeAtStart(bool firstStart, const std::function<bool()> &changePlace)
{
    for (;;) {
        // The place is re-read each turn so that a place changed through LoadConfig is tried on
        // the next pass.
        const DataLocation location = OfficeDataLocation(Shared().OrgDir);
        QString failure;
        // Never means this first attempt creates nothing, even where no office exists.
        if (OpenOfficeData(location, &failure, Database::Creation::Never))
            return true;
        const Database::Problem problem = OfficeDataProblem();
        // A first start makes the office where there is nothing yet (a 0-byte file is not
        // nothing: it may be the office emptied by a fault).
        if (firstStart && !location.isServer() && missingOffice(problem) && problem != Database::Problem::EmptyFile) {
            // Creation is tried once, and a failure ends the start with its message.
            if (OpenOfficeData(location, &failure, Database::Creation::Fresh))
                return true;
            ui().error(failure);
            return false;
        }
        switch (ask(location, problem, failure)) {
        case Choice::Restore:
            // The file is let go before a backup takes its place.
            CloseOfficeData();
            // The restore's result is not checked, because the next turn tries to open whatever is
            // now in place.
            restoreFromList(location.folder);
            break;
        case Choice::NewOffice:
            if (OpenOfficeData(location, &failure, Database::Creation::Fresh))
                return true;
            ui().error(failure);
            break;
        case Choice::Retry:
            // Retry does nothing more; the loop simply opens again.
            break;
        case Choice::ChangePlace:
            // Settings are reloaded only when changePlace reports a change.
            if (changePlace && changePlace())
                LoadConfig();
            break;
        case Choice::Quit:
            return false;
        }
    }
}

// Clears what a previous run's restore or backup left behind, in the data folder and in the backup
// folder.
void RemoveLeftoversAtStart()
{
    DataRestore::removeLeftovers(Shared().OrgDir);
    BackupGenerations::removeLeftovers(Shared().BackUpDir);
}
