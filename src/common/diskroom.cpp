/*
 * Checks the free space on the drive of a folder that may not exist yet, by walking up to its
 * nearest existing parent. When space is short, it words a Korean message with sizes in rounded-up
 * megabytes.
 */
#include "common/diskroom.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

namespace {
QString existingParent(const QString &folder)
{
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The walk stops at the root, so a path on a missing drive ends there.
    while (!QFileInfo::exists(path) && path != QDir::rootPath())
        path = QFileInfo(path).absolutePath();
    return path;
}

QString megabytes(qint64 bytes)
{
    // Rounds up, so 1 byte shows as 1MB and 0 bytes as 0MB.
    return QLocale(QLocale::Korean).toString((bytes + 1024 * 1024 - 1) / (1024 * 1024)) + QStringLiteral("MB");
}

QString sentence(const QStorageInfo &drive, qint64 needed)
{
    QString text = QStringLiteral("%1 드라이브에 빈 자리가 모자랍니다 (남은 자리 %2")
                       .arg(QDir::toNativeSeparators(drive.rootPath()), megabytes(drive.bytesAvailable()));
    // A needed size of 1 only asks whether any room is left, so no needed size is shown.
    if (needed > 1)
        text += QStringLiteral(", 필요한 자리 %1").arg(megabytes(needed));
    return text + QStringLiteral(").\n필요 없는 파일을 지우거나 다른 드라이브를 고른 뒤 다시 하십시오.");
}
}  // namespace

QString NoRoomText(const QString &folder, qint64 needed)
{
    const QStorageInfo drive(existingParent(folder));
    // An invalid or unready drive, or a negative free count, counts as unknown and gives no
    // message.
    if (!drive.isValid() || !drive.isReady() || drive.bytesAvailable() < 0 || drive.bytesAvailable() >= needed)
        return {};
    return sentence(drive, needed);
}
