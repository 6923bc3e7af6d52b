/*
 * Copies one file, or every file matching a wildcard, into an existing folder, keeping names and
 * modification times. CopyFiles resolves the source into a folder and a list of names. copyOne
 * then writes each file through QSaveFile, so a failed copy leaves no half-written target. A
 * failed file does not stop the others, and the result is true only when every copy succeeded.
 */
#include "common/filecopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

static bool hasWildcard(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')) || name.contains(QLatin1Char('['));
}

static QRegularExpression wildcard(const QString &pattern)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                              QRegularExpression::CaseInsensitiveOption);
}

// The names of the folder's files that the pattern matches, as the office's patterns always
// matched them: "*.*" is every file, "NAME.*" includes a "NAME" without an extension.
static QStringList matchingFiles(const QDir &folder, const QString &pattern)
{
    // "*.*" becomes "*" so files without any dot match too.
    const QRegularExpression full = wildcard(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
    const bool anyExtension = pattern.endsWith(QLatin1String(".*"));
    // For a pattern ending in ".*", bare matches the stem alone, so "REPORT.*" also takes a file
    // named "REPORT".
    const QRegularExpression bare = wildcard(pattern.chopped(anyExtension ? 2 : 0));
    QStringList names;
    // Hidden files are included, and the names come sorted.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : files)
        if (full.match(name).hasMatch() || (anyExtension && bare.match(name).hasMatch()))
            names << name;
    return names;
}

static bool copyOne(const QString &from, const QString &to)
{
    const QFileInfo source(from);
    // When both paths name the same file, nothing is written and the copy counts as done.
    if (QFileInfo(to).exists() && source.canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return true;  // already in place
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QByteArray chunk;
    // Reads 1 MiB at a time until a read comes back empty; a read error is checked after the loop.
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (out.write(chunk) != chunk.size())
            return false;
    // commit moves the finished copy into place; until then the old target stays untouched.
    if (in.error() != QFileDevice::NoError || !out.commit())
        return false;
    // A backup is a mirror: the copies keep the times of their originals.
    QFile copied(to);
    // ExistingOnly keeps this open from creating a file. Failing to set the time still counts as a
    // successful copy.
    if (copied.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        copied.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    return true;
}

bool CopyFiles(const QString &source, const QString &destination)
{
    const QFileInfo target(destination);
    // The destination must be an existing folder, and an empty source is refused.
    if (source.isEmpty() || !target.isDir())
        return false;
    const QDir into(target.absoluteFilePath());

    const QFileInfo given(source);
    QStringList names;
    QDir from;
    if (hasWildcard(given.fileName())) {
        from = given.absoluteDir();
        names = matchingFiles(from, given.fileName());
    } else if (given.isFile()) {
        from = given.absoluteDir();
        names << given.fileName();
    }
    // A missing file, a folder given as the source, or a pattern that matches nothing all count as
    // failure.
    if (names.isEmpty())
        return false;

    bool allCopied = true;
    for (const QString &name : names)
        allCopied = copyOne(from.filePath(name), into.filePath(name)) && allCopied;
    return allCopied;
}
