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
    Spin,    // a spin edit of whole numbers from 1 to its maximum
    Text,    // a line of text
    Button,  // a push button that runs the dialog's action of its key; stores nothing
};

struct SettingControl
{
    QString key;                  // the setting (see ProgramSettings for where it is kept)
    SettingControlKind kind = SettingControlKind::Check;
    QStringList captions;         // Check, Button: its caption; Choice: one per value; Spin, Text: a note
    QVariantList values;          // Choice: the value of each caption
    int fallback = 0;             // Choice: the caption shown for a value not in the list
    QString enabledBy;            // the check box that enables this control ("" for always)
    int maximum = 999;            // Spin: the largest number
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
// The action of the "자료 위치" page's button: a connection to the office server the page shows.
inline constexpr auto TestConnectionAction = "TestConnection";
// The action of its other button: the data file copied onto the server the page shows.
inline constexpr auto CopyToServerAction = "CopyToServer";
// The control of a setting, or nullptr.
const SettingControl *FindSettingControl(const QString &key);

// The consent line of the checklist print, the value it starts from.
QString DefaultSignatureText();
