// The sound player is a module of its own, loaded when the first sound plays, so that Qt
// Multimedia and the sound system's libraries it brings are not loaded at every start of a
// program. These are the module's name and its entry points, looked up by name.
#pragma once
class QString;

namespace SoundModule {

// The module's file as QLibrary takes it: without the "lib" prefix and the ".so" suffix.
inline constexpr char ModuleName[] = "davivedo-sound";

// Starts `file` (an existing sound file) in place of whatever plays; false when nothing will
// play (no audio device).
using Start = bool (*)(const QString &file);
inline constexpr char StartName[] = "davivedoSoundStart";

// Stops whatever plays.
using Stop = void (*)();
inline constexpr char StopName[] = "davivedoSoundStop";

// Returns when the sound started last has played and stopped, or failed to load, or after
// limitMs at the most. Input events wait meanwhile; other events (repaints, timers) go on.
using WaitForEnd = void (*)(int limitMs);
inline constexpr char WaitForEndName[] = "davivedoSoundWaitForEnd";

}
