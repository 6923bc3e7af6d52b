#include "common/sound.h"

#include "common/paths.h"
#include "common/soundmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <optional>
#include <utility>

QString SoundFileFor(const QString &name)
{
    if (name.isEmpty())
        return {};
    const QFileInfo given(name);
    if (given.isFile())
        return given.absoluteFilePath();
    const QFileInfo inBase(Paths::baseFile(given.fileName()));
    return inBase.isFile() ? inBase.absoluteFilePath() : QString();
}

namespace {

struct Player
{
    SoundModule::Start start = nullptr;
    SoundModule::Stop stop = nullptr;
    SoundModule::WaitForEnd waitForEnd = nullptr;
};

// The folders the sound module may be in: beside the program (the build), under the library
// folder of an installation, and the build's own folder (the tests run from folders of theirs).
QStringList moduleFolders()
{
    const QString programs = QCoreApplication::applicationDirPath();
    return {programs, QDir(programs).filePath(QStringLiteral(DAVIVEDO_SOUND_MODULE_FROM_PROGRAMS)),
            QStringLiteral(DAVIVEDO_BUILD_DIR)};
}

Player loadPlayer()
{
    QStringList reasons;
    for (const QString &folder : moduleFolders()) {
        QLibrary module(QDir(folder).filePath(QString::fromLatin1(SoundModule::ModuleName)));
        if (!module.load()) {
            reasons << module.errorString();
            continue;
        }
        Player player{reinterpret_cast<SoundModule::Start>(module.resolve(SoundModule::StartName)),
                      reinterpret_cast<SoundModule::Stop>(module.resolve(SoundModule::StopName)),
                      reinterpret_cast<SoundModule::WaitForEnd>(module.resolve(SoundModule::WaitForEndName))};
        if (player.start && player.stop && player.waitForEnd)
            return player;  // the module stays loaded for the rest of the run
        reasons << module.errorString();
        module.unload();
    }
    qWarning("The sound player could not be loaded, so sounds are silent: %s",
             qPrintable(reasons.join(QStringLiteral("; "))));
    return {};
}

// Loaded once, when the first sound plays.
std::optional<Player> loaded;
const Player &player()
{
    if (!loaded)
        loaded = loadPlayer();
    return *loaded;
}

bool held = false;
QString heldSound;  // the last sound asked for while held; a later one replaces it

// Starts the sound; false when nothing will play.
bool startSound(const QString &name)
{
    if (name.isEmpty() || !QCoreApplication::instance())
        return false;
    const QString file = SoundFileFor(name);
    if (file.isEmpty()) {
        // A name with no file stops the sound that plays; none plays before the player is loaded.
        if (loaded && loaded->stop)
            loaded->stop();
        return false;
    }
    return player().start && player().start(file);
}

}  // namespace

void HoldSounds() { held = true; }

void ReleaseHeldSounds()
{
    if (!held)
        return;
    held = false;
    const QString name = std::exchange(heldSound, QString());
    if (!name.isEmpty())
        startSound(name);
}

void PlayWave(const QString &name)
{
    if (name.isEmpty())
        return;
    if (held)
        heldSound = name;
    else
        startSound(name);
}

void PlayWaveSync(const QString &name)
{
    // A sound that must be heard before going on is not held back, and nothing held plays after it.
    held = false;
    heldSound.clear();
    if (startSound(name))
        player().waitForEnd(PlayWaveSyncLimitMs);
}
