// Starting the companion programs (Diary, Agenda): looked up in the program's own folder first,
// then on PATH, started detached without arguments.
#pragma once
#include <QString>

// The full path of an outside program, or an empty text when it is nowhere to be found.
QString FindOutsideProgram(const QString &name);
// Starts it without waiting; false when it cannot be found or started.
bool StartOutsideProgram(const QString &name);

// Starts the program (found as above, or at the path given) without arguments in the current
// folder and waits for it while the event loop keeps turning, so the windows repaint and the
// timers run. Answers its exit code; -1 when it cannot be found or started or when it crashed;
// ProgramStillRunning when the application began to quit before it ended (it is left running).
int RunAndWait(const QString &program);
inline constexpr int ProgramStillRunning = 259;
