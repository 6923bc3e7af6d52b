// The pages of the settings dialog as data: each control names the setting it shows, and the
// dialog is built from this list and reads and writes the settings by these names.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

enum class SettingControlKind {
    Check,   // a check box: true / false
    Choice,  // radio buttons, one per caption, each standing for the value at its place
    Spin,    // a spin edit of whole numbers from 1 to 999
    Text,    // a line of text
};

struct SettingControl
{
    QString key;                  // the setting (see ProgramSettings for where it is kept)
    SettingControlKind kind = SettingControlKind::Check;
    QStringList captions;         // Check: its caption; Choice: one per value; Spin: a note
    QVariantList values;          // Choice: the value of each caption
    int fallback = 0;             // Choice: the caption shown for a value not in the list
    QString enabledBy;            // the check box that enables this control ("" for always)
};

struct SettingGroup
{
    QString title;
    QList<SettingControl> controls;
};

struct SettingPage
{
    QString title;
    QList<SettingGroup> groups;
};

const QList<SettingPage> &SettingPages();
// The control of a setting, or nullptr.
const SettingControl *FindSettingControl(const QString &key);

// The consent line of the checklist print, the value it starts from.
QString DefaultSignatureText();
