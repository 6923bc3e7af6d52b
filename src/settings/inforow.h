// The settings dialogs write the office's info row through the data module, so every post is
// seen by whoever follows the row (the main window's office panel, every OfficeInfo reader).
#pragma once
#include <QString>
#include <QVariant>
#include <QVariantMap>

// A field of the info row as last posted; an invalid QVariant when no data module is open.
QVariant InfoValue(const QString &field);
// Writes the fields in one post. On a failure (no data module, a locked table) the edit is
// dropped, the table's text is shown as an error and false comes back.
bool PostInfoValues(const QVariantMap &values);
// The width in CP949 bytes that typing into a text field of info is limited to (0 for none).
int InfoFieldWidth(const QString &field);
