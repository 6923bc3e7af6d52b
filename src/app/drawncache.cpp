/*
 * Keeps drawn pictures as files under the cache folder, one file per place, and returns a kept
 * picture when its stored key equals the one asked for. image() checks pictures drawn but not yet
 * written, then the file, and only then calls draw(). Anything drawn is queued in a shared table
 * and written when a single-shot timer fires or at quit. Keys are text started by keyBase, and
 * pictures with words also carry fontSetup, so any changed input leaves the old file unmatched.
 */
#include "app/drawncache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

namespace DrawnCache {
namespace {

constexpr char Magic[8] = {'D', 'V', 'D', 'R', 'A', 'W', 'N', '1'};
// Limits what a damaged file can make readKept allocate: at most 8192 × 8192 pixels.
constexpr int LargestSide = 8192;
// The wait restarts with each new drawing, so writing happens 1.5 s after the last one.
constexpr int WriteDelayMs = 1500;

QString fileFor(const QString &place) { return folder() + place + QStringLiteral(".drawn"); }

// A kept picture: the magic, the key it was drawn for, its size, format, line length and
// density, then its pixels as they lie in memory. Anything short, long or odd reads as nothing.
QImage readKept(const QString &path, const QByteArray &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    // Pinned on both sides so the header's encoding does not follow the running Qt's default
    // stream version.
    in.setVersion(QDataStream::Qt_6_0);
    char magic[sizeof Magic] = {};
    if (in.readRawData(magic, sizeof magic) != int(sizeof magic) || memcmp(magic, Magic, sizeof Magic) != 0)
        return {};
    QByteArray keptKey;
    qint32 width = 0, height = 0, format = 0, lineLength = 0;
    double ratio = 0;
    in >> keptKey >> width >> height >> format >> lineLength >> ratio;
    if (in.status() != QDataStream::Ok || keptKey != key || width <= 0 || height <= 0 || width > LargestSide
        || height > LargestSide || format <= QImage::Format_Invalid || format >= QImage::NImageFormats || ratio <= 0)
        return {};
    QImage image(width, height, QImage::Format(format));
    const qint64 bytes = qint64(lineLength) * height;
    // The stored line length must equal what this Qt allocates for the same width and format, and
    // the pixels must fill the rest of the file exactly. For example, 96 × 96 in a 32-bit format
    // has 384-byte lines and needs 36864 bytes left.
    if (image.isNull() || image.bytesPerLine() != lineLength || file.size() - file.pos() != bytes
        || file.read(reinterpret_cast<char *>(image.bits()), bytes) != bytes)
        return {};
    image.setDevicePixelRatio(ratio);
    return image;
}

void writeKept(const QString &path, const QByteArray &key, const QImage &image)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return;
    // QSaveFile writes to a temporary file and replaces the old one only on commit, so a failed or
    // interrupted write leaves the previous file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out.writeRawData(Magic, sizeof Magic);
    out << key << qint32(image.width()) << qint32(image.height()) << qint32(image.format())
        << qint32(image.bytesPerLine()) << double(image.devicePixelRatio());
    out.writeRawData(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes()));
    if (out.status() == QDataStream::Ok)
        file.commit();
}

struct Pending
{
    QByteArray key;
    QImage image;
};

// The pictures drawn and not yet written, by the file they go to.
QHash<QString, Pending> &pending()
{
    static QHash<QString, Pending> writes;
    return writes;
}

void keepLater(const QString &path, const QByteArray &key, const QImage &image)
{
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object there is no event loop to run a timer, so the picture is
    // written at once.
    if (!app) {
        writeKept(path, key, image);
        return;
    }
    // The QPointer goes null if the application owning the timer is destroyed, and a new timer is
    // then made.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(app);
        timer->setSingleShot(true);
        timer->setInterval(WriteDelayMs);
        QObject::connect(timer, &QTimer::timeout, app, &flush);
        QObject::connect(app, &QCoreApplication::aboutToQuit, app, &flush);
    }
    // Keyed by file, so a newer picture for the same place replaces the one still waiting.
    pending().insert(path, {key, image});
    timer->start();
}

}  // namespace

QString folder()
{
    const QString given = qEnvironmentVariable("DAVIVEDO_CACHE");
    const QString path = given.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/davivedo")
        : given;
    const QString clean = QDir::cleanPath(path);
    // cleanPath drops a trailing slash except on the root, so one is added back: "/tmp/c/" and
    // "/tmp/c" both give "/tmp/c/", and "/" stays "/".
    return clean.endsWith(QLatin1Char('/')) ? clean : clean + QLatin1Char('/');
}

QImage image(const QString &place, const QByteArray &key, const std::function<QImage()> &draw, bool *drawn)
{
    const QString path = fileFor(place);
    // Checked before the file, since a picture waiting to be written is newer than whatever the
    // file holds.
    if (const auto waiting = pending().constFind(path); waiting != pending().cend() && waiting->key == key) {
        if (drawn)
            *drawn = false;
        return waiting->image;
    }
    QImage kept = readKept(path, key);
    if (drawn)
        *drawn = kept.isNull();
    if (!kept.isNull())
        return kept;
    QImage made = draw();
    // A null picture is returned but never kept, so the next call draws again.
    if (!made.isNull())
        keepLater(path, key, made);
    return made;
}

void flush()
{
    // Takes the whole table and leaves it empty, so each waiting picture is written once.
    const QHash<QString, Pending> writes = std::exchange(pending(), {});
    for (auto it = writes.cbegin(); it != writes.cend(); ++it)
        writeKept(it.key(), it->key, it->image);
}

QByteArray keyBase(const char *what, int drawingVersion)
{
    // Fonts sized in points draw as many pixels as a picture's density says.
    const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QByteArray(what) + "\nversion=" + QByteArray::number(drawingVersion) + "\nqt=" + qVersion()
           + "\nplatform=" + QGuiApplication::platformName().toUtf8() + "\ndpi="
           + QByteArray::number(probe.logicalDpiX()) + 'x' + QByteArray::number(probe.logicalDpiY()) + '\n';
}

QByteArray fontSetup()
{
    // Read once: the fonts installed do not change while the program runs.
    static const QByteArray stamp = [] {
        // Fontconfig itself notices new, removed or replaced fonts by its folders' dates, and
        // a new rendering setup by its configuration files: both, with their dates, name the
        // fonts as they stand.
        QByteArray listed;
        auto add = [&listed](FcStrList *paths) {
            while (FcChar8 *path = FcStrListNext(paths)) {
                struct stat info = {};
                // Each path goes on its own line with its modification time to the nanosecond and
                // its size, or is marked missing. Only the SHA-1 of this list goes into the key.
                const bool there = ::stat(reinterpret_cast<const char *>(path), &info) == 0;
                listed += reinterpret_cast<const char *>(path);
                listed += there ? '|' + QByteArray::number(qint64(info.st_mtim.tv_sec)) + '.'
                                      + QByteArray::number(qint64(info.st_mtim.tv_nsec)) + '|'
                                      + QByteArray::number(qint64(info.st_size))
                                : QByteArray("|missing");
                listed += '\n';
            }
            // Releases the list fontconfig returned once it has been read.
            FcStrListDone(paths);
        };
        FcConfig *config = FcConfigGetCurrent();
        add(FcConfigGetFontDirs(config));
        add(FcConfigGetConfigFiles(config));
        return "fonts=" + QCryptographicHash::hash(listed, QCryptographicHash::Sha1).toHex();
    }();
    return stamp;
}

}  // namespace DrawnCache
