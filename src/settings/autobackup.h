// The backup made when the program closes after a run in which data was posted.
#pragma once

// Copies the data folder into BackUpDir (created with its parents when missing). A folder that
// cannot be made or lies inside the data folder, and a failed copy, are reported; the date of
// the last backup is not changed.
void AutoBackup();

// `davivedo --backup`: the same backup without a window, for a scheduled job. Reads the folders
// from the settings, backs up into BackUpDir, records the moment as the dialog does, and prints
// each file copied. Answers the exit status: 0 when done, 1 on any failure (reason on stderr).
int BackupFromCommandLine();
