// The office's font names ("바탕", "바탕체", "굴림", "굴림체" ...) are kept as the office chose them
// and drawn with the Korean faces installed here: the serif NanumMyeongjo for 바탕 and the other
// Myeongjo-style names, NanumGothic for 굴림 and 돋움, and the fixed-width NanumGothicCoding for
// the fixed-width 굴림체 and 돋움체, whose columns line up as they always did.
#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

// The installed family that stands for an office's font name; other names come back unchanged.
QString InstalledFontFamily(const QString &officeName);
// Registers every office name as a substitution of its installed face, so that any QFont made
// with an office name draws with that face. Safe to call more than once.
void InstallKoreanFontSubstitutions();
// A font that keeps the office's name as its family but draws with the installed face.
QFont OfficeFont(const QString &officeName, qreal pointSize = -1, bool bold = false);
