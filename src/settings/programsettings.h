// The settings of the settings dialog: where each is kept, how a stored value shows, and the
// save that writes them back. Settings are named as the dialog's controls name them
// (settingpages.h): info fields, registry values, "Play" of CONT.INI [Sound], and the cover page
// as the pair "CoverPrint" (on / off) and "CoverPrintMode" (1 automatic, 2 on request).
#pragma once
#include "common/datalocation.h"

#include <QVariantMap>

namespace ProgramSettings {
// Every setting as the dialog shows it: stored values outside a choice's list show as its
// fallback, numbers outside 1 to 999 as the nearest bound.
QVariantMap load();
// "확인": info in one post, then the registry key (the data's place only once it is, or was,
// the server, so an office that keeps its file sees no new key) and CONT.INI; refreshes the shared copies of
// P2M, LogoBold and CoverPrint (Numeric is read at the next start). False, with nothing else
// written, when the info post failed.
bool save(const QVariantMap &values);
// The data's place alone (the "자료 위치" page): the data folder (OrgDir) when it changed, and
// the place itself when it is, or was, the server, or `always`. False when the registry could
// not be written.
bool savePlace(const QVariantMap &values, bool always);
// The place of the office's data the "자료 위치" page shows (its data folder: OrgDir).
DataLocation dataPlace(const QVariantMap &values);
// Whether the control of a setting is enabled with these values.
bool isEnabled(const QString &key, const QVariantMap &values);
}
