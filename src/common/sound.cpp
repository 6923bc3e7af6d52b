#include "common/sound.h"

#include "common/paths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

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

// The one player of the program; a new sound replaces the one playing, as it always did.
static QSoundEffect *player()
{
    static QPointer<QSoundEffect> effect;
    if (!effect)
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

static bool hasAudioOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

// Starts the sound; false when nothing will play.
static bool startSound(const QString &name)
{
    if (name.isEmpty() || !QCoreApplication::instance())
        return false;
    const QString file = SoundFileFor(name);
    if (file.isEmpty()) {
        if (player()->isPlaying())
            player()->stop();
        return false;
    }
    if (!hasAudioOutput())
        return false;
    QSoundEffect *effect = player();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(file));
    effect->play();
    return true;
}

void PlayWave(const QString &name) { startSound(name); }

void PlayWaveSync(const QString &name)
{
    if (!startSound(name))
        return;
    QSoundEffect *effect = player();
    QEventLoop loop;
    QElapsedTimer elapsed;
    elapsed.start();
    bool started = effect->isPlaying();
    // The effect loads its file in the background and may report playing only a moment later,
    // so the end is when it has played and stopped, or when loading failed.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        started = started || effect->isPlaying();
        const bool failed = effect->status() == QSoundEffect::Error;
        if (failed || (started && !effect->isPlaying()) || elapsed.elapsed() >= PlayWaveSyncLimitMs)
            loop.quit();
    });
    QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [&] {
        if (effect->isPlaying())
            started = true;
        else if (started)
            loop.quit();
    });
    poll.start(20);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
