/*
 * Handles the backup folder's generations by folder name alone. parse and compose convert between
 * a name (a stamp with an optional "-n", "_복구전" and ".partial") and the moment, sequence, kind and
 * unfinished mark it stands for, and newName picks the next free sequence within a second. list
 * turns the folder's entries, plus a database file lying in the folder itself, into Generations
 * newest first, optionally keeping only those that open. prune counts on the list without contents
 * to drop the oldest of one kind past the keep count, renaming each out of the pattern before
 * deleting it, then clears leftovers.
 */
#include "settings/backupgenerations.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/workfolder.h"
#include "data/backupfile.h"
#include "data/database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace BackupGenerations {

namespace {

const QString stampFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
const QString beforeRestoreSuffix = QStringLiteral("_복구전");
const QString unfinishedSuffix = QStringLiteral(".partial");
// A generation being removed first takes a name outside the pattern, so it leaves the list
// before any of its files goes.
const QString removingSuffix = QStringLiteral(".removing");

struct Name
{
    bool valid = false;
    QDateTime taken;
    int sequence = 1;
    Kind kind = Kind::Backup;
    bool unfinished = false;
};

Name parse(const QString &name)
{
    // The captures are 1 the stamp, 2 the optional sequence, 3 the before-restore suffix and 4 the
    // unfinished suffix, accepted only in that order; a ".removing" name never matches, so such a
    // folder drops out of every list.
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2})(?:-(\\d+))?(%1)?(%2)?$")
                                                .arg(QRegularExpression::escape(beforeRestoreSuffix),
                                                     QRegularExpression::escape(unfinishedSuffix)));
    const QRegularExpressionMatch match = pattern.match(name);
    Name parsed;
    if (!match.hasMatch())
        return parsed;
    parsed.taken = QDateTime::fromString(match.captured(1), stampFormat);
    // A name that matches but is no real moment, such as one with month 13, is not valid.
    parsed.valid = parsed.taken.isValid();
    if (!match.captured(2).isEmpty())
        parsed.sequence = match.captured(2).toInt();
    parsed.kind = match.captured(3).isEmpty() ? Kind::Backup : Kind::BeforeRestore;
    parsed.unfinished = !match.captured(4).isEmpty();
    return parsed;
}

QString compose(const QDateTime &moment, int sequence, Kind kind)
{
    QString name = moment.toString(stampFormat);
    // The first backup of a second keeps the bare stamp; the third of 05:44:51 ends
    // "…_05-44-51-3", and a before-restore copy adds "_복구전" after that.
    if (sequence > 1)
        name += QStringLiteral("-%1").arg(sequence);
    if (kind == Kind::BeforeRestore)
        name += beforeRestoreSuffix;
    return name;
}

bool newerFirst(const Generation &a, const Generation &b)
{
    if (a.taken != b.taken)
        return a.taken > b.taken;
    return a.sequence > b.sequence;
}

QString configKey() { return QString::fromLatin1(RegistryConfigKey); }
QString keepKey() { return QStringLiteral("BackUpKeep"); }

}  // namespace

QString Generation::file() const { return QDir(folder).filePath(Database::fileName()); }

int keepCount()
{
    const int count = Registry().intValue(configKey(), keepKey(), DefaultKeep);
    // A stored count below 1 falls back to DefaultKeep, and setKeepCount never stores one.
    return count >= 1 ? count : DefaultKeep;
}

void setKeepCount(int count) { Registry().setInt(configKey(), keepKey(), std::max(1, count)); }

QString newName(const QString &backupFolder, const QDateTime &moment, Kind kind)
{
    // Within one second the numbers go on from the highest there, so the newest always sorts
    // last even after older ones of that second were removed.
    const QDateTime second = QDateTime::fromString(moment.toString(stampFormat), stampFormat);
    int highest = 0;
    for (const QString &entry : QDir(backupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Name name = parse(entry);
        if (name.valid && name.taken == second)
            highest = std::max(highest, name.sequence);
    }
    return compose(second, highest + 1, kind);
}

QString unfinishedName(const QString &name) { return name + unfinishedSuffix; }

QList<Generation> list(const QString &backupFolder, bool withContents)
{
    QList<Generation> found;
    // A blank folder lists nothing instead of reading the current directory.
    if (backupFolder.trimmed().isEmpty())
        return found;
    const QDir folder(backupFolder);
    for (const QString &entry : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const Name name = parse(entry);
        if (!name.valid || name.unfinished)
            continue;
        // A generation without its database (cut short while it was being removed) is nothing
        // to restore from.
        if (withContents && !QFileInfo(QDir(folder.filePath(entry)).filePath(Database::fileName())).isFile())
            continue;
        Generation generation;
        generation.folder = Paths::withSlash(folder.filePath(entry));
        generation.taken = name.taken;
        generation.kind = name.kind;
        generation.sequence = name.sequence;
        found << generation;
    }
    // A database file lying directly in the folder is listed as Kind::Earlier, dated by its
    // modification time, with sequence 1.
    const QFileInfo earlier(folder.filePath(Database::fileName()));
    if (earlier.isFile()) {
        Generation generation;
        generation.folder = Paths::withSlash(folder.absolutePath());
        generation.taken = earlier.lastModified();
        generation.kind = Kind::Earlier;
        found << generation;
    }
    std::sort(found.begin(), found.end(), newerFirst);
    if (withContents) {
        for (Generation &generation : found) {
            // Summaries are read after sorting and the unreadable ones are then dropped, so the
            // newest-first order holds.
            const BackupFile::Summary summary = BackupFile::summarize(generation.file());
            generation.readable = summary.readable;
            generation.contracts = summary.contracts;
        }
        // Only what opens is offered.
        found.removeIf([](const Generation &generation) { return !generation.readable; });
    }
    return found;
}

int offeredFirst(const QList<Generation> &generations)
{
    for (int row = 0; row < generations.size(); ++row)
        if (generations[row].kind != Kind::BeforeRestore)
            return row;
    // Returns the first row that is not a before-restore copy, otherwise row 0, including for an
    // empty list.
    return 0;
}

QStringList prune(const QString &backupFolder, Kind kind, int keep)
{
    QStringList removed;
    if (backupFolder.trimmed().isEmpty())
        return removed;
    int kept = 0;
    // Counting runs over the list without contents, newest first, so the first `keep` of the kind
    // survive whether or not their database is there. For example, keep 10 with 12 backups removes
    // the 11th and 12th, the two oldest.
    for (const Generation &generation : list(backupFolder, false)) {
        if (generation.kind != kind || ++kept <= keep)
            continue;
        // Out of the list first, then its files: a run cut off in between leaves a folder that
        // is never listed and is removed as a leftover.
        const QString folder = QDir::cleanPath(generation.folder);
        const QString removing = folder + removingSuffix;
        // A failed rename leaves the generation listed for a later prune; a renamed folder whose
        // removal fails is not reported here and stays under its ".removing" name for
        // removeLeftovers.
        if (QDir().rename(folder, removing) && QDir(removing).removeRecursively())
            removed << generation.folder;
    }
    removed << removeLeftovers(backupFolder);
    return removed;
}

QStringList removeLeftovers(const QString &backupFolder)
{
    QStringList removed;
    for (const QString &name : RemoveAbandonedWorkFolders(backupFolder, {QStringLiteral("*") + unfinishedSuffix}))
        removed << Paths::withSlash(name);
    // A folder being removed is no longer a generation whoever left it.
    for (const QString &name : RemoveAbandonedWorkFolders(backupFolder, {QStringLiteral("*") + removingSuffix}, 0))
        removed << Paths::withSlash(name);
    return removed;
}

QString momentText(const QDateTime &moment)
{
    const QDate day = moment.date();
    const QTime time = moment.time();
    // No field is zero-padded, so 5 minutes shows as 5분, not 05분.
    return QStringLiteral("%1년%2월%3일 %4시%5분%6초")
        .arg(day.year()).arg(day.month()).arg(day.day())
        .arg(time.hour()).arg(time.minute()).arg(time.second());
}

QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::Backup:
        return QStringLiteral("자료보관");
    case Kind::BeforeRestore:
        return QStringLiteral("복구 전 자료");
    case Kind::Earlier:
        break;
    }
    return QStringLiteral("이전 판의 보관자료");
}

}
