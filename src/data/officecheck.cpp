/*
 * Runs SQLite's quick check of a folder's data file on a read-only connection and turns any damage
 * it finds into a Korean warning. start() runs run() on a std::thread owned by an OfficeCheck that
 * is a child of the parent. A finding is posted back with a queued invokeMethod, so failed runs on
 * that object's thread. The destructor sets m_stop and joins the thread, so deleting the parent
 * stops a running check within a few progress steps.
 */
#include "data/officecheck.h"

#include "common/ui.h"
#include "data/backupsql.h"
#include "data/datamodule.h"
#include "data/database.h"
#include "data/sqlitefile.h"
#include "data/statementcache.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace {
// SQLite asks every so many steps whether to go on: the check stops soon after it is told to.
int goOn(void *stop) { return static_cast<const std::atomic_bool *>(stop)->load() ? 1 : 0; }
}  // namespace

QString OfficeCheck::run(const DataLocation &location, const std::atomic_bool *stop)
{
    if (location.isServer())
        return {};
    QString folder = location.folder;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    const QString file = folder + Database::fileName();
    if (!QFileInfo::exists(file))
        return {};  // the start has said so already
    SqliteFile data;
    QString error;
    if (!data.openReadOnly(file, &error))
        return {};
    // SQLite calls goOn every 10000 virtual-machine steps. When it returns 1, the check is
    // interrupted and ends with an error.
    if (stop)
        sqlite3_progress_handler(data.handle(), 10000, goOn, const_cast<std::atomic_bool *>(stop));
    QStringList findings;
    const bool ran = data.column(BackupSql::quickCheck(), &findings, &error);
    // A stop that came during the check reports nothing, even when the interruption left an error
    // behind.
    if (stop && stop->load())
        return {};
    if (ran && findings == QStringList{QStringLiteral("ok")})
        return {};
    // The first few findings are enough to tell the kind of damage.
    const QString found = ran ? findings.mid(0, 3).join(QLatin1Char('\n')) : error;
    return QStringLiteral("자료 파일의 검사에서 손상된 곳이 발견되었습니다. 손상된 자료는 읽을 수 없습니다.\n\n") + DamagedFileText(file, found);
}

OfficeCheck *OfficeCheck::start(const DataLocation &location, QObject *parent, std::function<void(const QString &)> failed)
{
    auto *check = new OfficeCheck(parent);
    check->m_thread = std::thread([check, location, failed = std::move(failed)] {
        const QString finding = run(location, &check->m_stop);
        if (finding.isEmpty())
            return;
        QMetaObject::invokeMethod(check, [failed, finding] { failed(finding); }, Qt::QueuedConnection);
    });
    return check;
}

OfficeCheck::~OfficeCheck()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void StartOfficeCheck(QObject *owner)
{
    if (TDM *dm = TDM::instance())
        OfficeCheck::start(dm->database().location(), owner, [](const QString &text) { ui().error(text); });
}
