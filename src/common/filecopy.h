// Copying the data folder's files for the backup and the restore.
#pragma once
#include <QString>

// Copies into the folder `destination`, replacing files of the same names:
//  - a file, when `source` names one; or
//  - the files of a folder that match the pattern in the last component of `source`
//    ("<folder>/*", "<folder>/*.*", "<folder>/CONFIRM.*"), letters matched without regard to
//    case; "*.*" matches every name and "NAME.*" also a bare "NAME".
// Subfolders are not copied and no folder is created: the destination must exist. Every file is
// written to a temporary name and renamed into place, so a failed copy never leaves half a file.
// Answers true when every file was copied; false when the destination is missing, the source
// is a folder or matches nothing, or any file failed (the others are still copied).
bool CopyFiles(const QString &source, const QString &destination);
