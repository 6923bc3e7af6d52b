// Starting the companion programs (Diary, Agenda): looked up in the program's own folder first,
// then on PATH, started detached without arguments.
#pragma once
#include <QString>

// The full path of an outside program, or an empty text when it is nowhere to be found.
QString FindOutsideProgram(const QString &name);
// Starts it without waiting; false when it cannot be found or started.
bool StartOutsideProgram(const QString &name);
