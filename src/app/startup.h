// The start-up of the office program, in its order: the single-copy guard, the password, the
// splash window, the data module and the main window.
#pragma once

class QApplication;

// Runs the program; answers the process exit status.
int RunOfficeProgram(QApplication &app);
