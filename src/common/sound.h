// Playing the program's short sound files (the start and closing sounds, the "moment" sound
// before a question). With no audio device, or without the sound player module, the calls are
// silent and return at once. The player (Qt Multimedia) is loaded when the first sound plays.
#pragma once
#include <QString>

// The file a sound name plays: the name itself when such a file exists, else a file of the
// same last component in the program's base folder; empty when neither exists.
QString SoundFileFor(const QString &name);

// Starts the sound and returns at once. A name with no file stops any sound that is playing;
// an empty name does nothing.
void PlayWave(const QString &name);
// Plays the sound and returns when it has finished, or after PlayWaveSyncLimitMs at the most.
// Input events wait meanwhile; other events (repaints, timers) go on.
void PlayWaveSync(const QString &name);
inline constexpr int PlayWaveSyncLimitMs = 10000;

// Start-up holds the sounds asked for (the splash's start sound) until the main window has been
// painted: loading the sound system costs more than building the window. ReleaseHeldSounds
// starts the last sound asked for meanwhile.
void HoldSounds();
void ReleaseHeldSounds();
