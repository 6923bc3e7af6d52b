// Whether a drive has room for what is about to be written there, in words a person can act on.
#pragma once
#include <QString>

// Empty when the drive holding `folder` (or its nearest existing parent) has at least `needed`
// bytes free (1: whether it is full at all), or when that cannot be told; otherwise a Korean
// sentence naming the drive, what is needed and what is free.
QString NoRoomText(const QString &folder, qint64 needed);

