// The office's data opened at the start of the program, with a way out of every problem: a
// missing, emptied or damaged data file, an office server out of reach or without the office.
// The person is told what is wrong and chooses: bring a backup back (the restore list: every
// kept backup with its date, kind and contracts), make a new office (only where there is none),
// try the server again, change the data's place, or quit. Nothing is made or changed until
// they choose; Enter quits. A first start makes the office where there is nothing yet.
#pragma once
#include <functional>

// Opens the data module on the place the settings name (reading them again after the place was
// changed). `changePlace` shows the data-place settings and answers true when a new place was
// saved. False when the person quit (everything has been said).
bool OpenOfficeAtStart(bool firstStart, const std::function<bool()> &changePlace);

// What a start does in the data folder and the backup folder once the window is up: removes what
// restores and backups cut off in an earlier run left there.
void RemoveLeftoversAtStart();
