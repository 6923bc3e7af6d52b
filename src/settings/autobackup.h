// The backup made when the program closes after a run in which data was posted.
#pragma once

// Backs the data folder up into a new generation in BackUpDir (created with its parents when
// missing). A folder that cannot be made or lies inside the data folder, a failed copy, and an
// office without contracts where a backup with contracts is kept (nobody is there to ask; it
// is not backed up) are reported; the date of the last backup is not changed.
void AutoBackup();

// `davivedo --backup`: the same backup without a window, for a scheduled job. Reads the folders
// from the settings, refuses a missing or empty data file, backs up into a new generation in
// BackUpDir (never an office without contracts beside a backup with contracts), records the
// moment as the dialog does, and prints each file copied. Answers the exit status: 0 when done,
// 1 on any failure or refusal (reason on stderr).
int BackupFromCommandLine();
