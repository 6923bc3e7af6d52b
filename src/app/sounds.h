// The program's sound effects: played only when CONT.INI [Sound] Play reads "Y" (the default),
// from the base folder, where the program's own files are put on first start.
#pragma once
#include <QString>
#include <functional>

enum class SoundWait { No, Yes };

// True when CONT.INI [Sound] Play is exactly "Y" (missing counts as "Y").
bool SoundsOn();
// Plays a sound file of the base folder when sounds are on.
void PlayEffect(const QString &name, SoundWait wait);

// Where sounds go; tests put a recorder here. Receives the full file path.
using SoundSink = std::function<void(const QString &path, SoundWait wait)>;
void SetSoundSink(SoundSink sink);

// Copies the program's own files (sounds) into the base folder when they are missing there.
void InstallDefaultFiles();
