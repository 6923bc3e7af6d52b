// A small INI file store for the registry key and CONT.INI.
// Section and key names are case-insensitive (the first spelling written is kept); values are
// stored as they are, except that backslashes and line breaks are escaped so every value stays on
// its line. Every change rewrites the whole file atomically, so an interrupted write leaves the
// old file in place.
#pragma once
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>

class IniStore
{
public:
    explicit IniStore(QString path);

    const QString &path() const { return m_path; }
    // Re-reads the file (another program may have written it).
    void reload();

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    int intValue(const QString &section, const QString &key, int fallback) const;
    bool boolValue(const QString &section, const QString &key, bool fallback) const;
    // Writes one value and saves the file; false when the file could not be written.
    bool setValue(const QString &section, const QString &key, const QString &value);
    bool setInt(const QString &section, const QString &key, int value);
    bool setBool(const QString &section, const QString &key, bool value);
    // Writes several values of one section in one save (a record that must not be half written).
    bool setValues(const QString &section, const QList<QPair<QString, QString>> &values);
    bool removeKey(const QString &section, const QString &key);
    bool removeSection(const QString &section);

    QStringList sections() const;
    QStringList keys(const QString &section) const;

    static QString escape(const QString &value);
    static QString unescape(const QString &stored);

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
        // The value of a key (case-insensitive), or nullptr.
        QString *entry(const QString &key);
        // Sets a key's value, adding the key when it is new.
        void set(const QString &key, const QString &value);
    };
    Section *find(const QString &section);
    const Section *find(const QString &section) const;
    bool save() const;

    QString m_path;
    QList<Section> m_sections;
};

// The registry key of the product ("SOFTWARE\Vuzur\Davivedo\Config" and friends), kept as
// registry.ini in the config folder, and CONT.INI beside it. Both follow the config folder of the
// moment, so tests that move it see fresh stores.
IniStore &Registry();
IniStore &ContIni();
// Registry section of the program's settings.
inline constexpr auto RegistryConfigKey = "SOFTWARE\\Vuzur\\Davivedo\\Config";
inline constexpr auto RegistryProductKey = "SOFTWARE\\Vuzur\\Davivedo";
