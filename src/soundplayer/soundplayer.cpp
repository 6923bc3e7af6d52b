// The sound player module: plays the program's short sound files with Qt Multimedia.
#include "common/soundmodule.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <type_traits>

extern "C" {
Q_DECL_EXPORT bool davivedoSoundStart(const QString &file);
Q_DECL_EXPORT void davivedoSoundStop();
Q_DECL_EXPORT void davivedoSoundWaitForEnd(int limitMs);
}
static_assert(std::is_same_v<decltype(&davivedoSoundStart), SoundModule::Start>);
static_assert(std::is_same_v<decltype(&davivedoSoundStop), SoundModule::Stop>);
static_assert(std::is_same_v<decltype(&davivedoSoundWaitForEnd), SoundModule::WaitForEnd>);

// The one player of the program; a new sound replaces the one playing, as it always did.
static QSoundEffect *player()
{
    static QPointer<QSoundEffect> effect;
    if (!effect)
        effect = new QSoundEffect(QCoreApplication::instance());
    return effect;
}

bool davivedoSoundStart(const QString &file)
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return false;
    QSoundEffect *effect = player();
    effect->stop();
    effect->setSource(QUrl::fromLocalFile(file));
    effect->play();
    return true;
}

void davivedoSoundStop()
{
    if (player()->isPlaying())
        player()->stop();
}

void davivedoSoundWaitForEnd(int limitMs)
{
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
        if (failed || (started && !effect->isPlaying()) || elapsed.elapsed() >= limitMs)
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
