/*
 * Plays the program's sound effects and installs its bundled sound files. Each effect is looked up
 * in the base folder and handed to a replaceable sink when one is set, otherwise to the platform's
 * wave players. InstallDefaultFiles copies the files of the resource folder into the base folder.
 */
#include "app/sounds.h"

#include "common/inistore.h"
#include "common/paths.h"
#include "common/sound.h"

#include <QDir>
#include <QFile>

// A function-local static, so the sink exists on first use whatever the order of static
// initialisation; it stays empty until SetSoundSink is called.
static SoundSink &sink()
{
    static SoundSink current;
    return current;
}

void SetSoundSink(SoundSink s) { sink() = std::move(s); }

bool SoundsOn()
{
    return ContIni().value(QStringLiteral("Sound"), QStringLiteral("Play"), QStringLiteral("Y")) == QLatin1String("Y");
}

void PlayEffect(const QString &name, SoundWait wait)
{
    if (!SoundsOn())
        return;
    const QString path = Paths::baseFile(name);
    // An empty sink falls back to PlayWaveSync or PlayWave, as the wait flag chooses.
    if (sink())
        sink()(path, wait);
    else if (wait == SoundWait::Yes)
        PlayWaveSync(path);
    else
        PlayWave(path);
}

static void initResources() { Q_INIT_RESOURCE(sounds); }

void InstallDefaultFiles()
{
    initResources();
    QDir().mkpath(Paths::baseDir());
    for (const QString &name : QDir(QStringLiteral(":/sounds")).entryList(QDir::Files)) {
        const QString target = Paths::baseFile(name);
        // A file already in the base folder is never overwritten.
        if (QFile::exists(target))
            continue;
        // Files copied out of Qt resources keep the resources' read-only permissions, so owner
        // write permission is set explicitly.
        if (QFile::copy(QStringLiteral(":/sounds/") + name, target))
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
}
