/*
 * Keeps an INI file in memory as ordered sections, each an ordered list of key and value pairs,
 * read at construction and by reload(). After every change, save() writes the whole file again.
 * Section and key lookups ignore case, and set() replaces a found key's value in place, so the
 * first spelling is kept. Values are escaped on save and unescaped on read, so line breaks and
 * backslashes survive a round trip. Registry() and ContIni() hand out one store per path, made on
 * first use and kept for the rest of the run.
 */
#include "common/inistore.h"

#include "common/paths.h"
#include "common/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <map>
#include <memory>

IniStore::IniStore(QString path) : m_path(std::move(path)) { reload(); }

// One pass in which each backslash, line feed and carriage return becomes two characters. A value
// holding `a\b` and then a line break is stored as `a\\b\n`.
QString IniStore::escape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString IniStore::unescape(const QString &stored)
{
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A backslash that is the last character, or that is followed by anything other than n, r
        // or a backslash, is kept as it is. For example, `\t` stays two characters, so
        // unescape(escape(v)) gives back v.
        if (c == QLatin1Char('\\') && i + 1 < stored.size()) {
            const QChar next = stored.at(i + 1);
            if (next == QLatin1Char('n')) { out += QLatin1Char('\n'); ++i; continue; }
            if (next == QLatin1Char('r')) { out += QLatin1Char('\r'); ++i; continue; }
            if (next == QLatin1Char('\\')) { out += QLatin1Char('\\'); ++i; continue; }
        }
        out += c;
    }
    return out;
}

void IniStore::reload()
{
    m_sections.clear();
    const QString text = ReadTextFile(m_path);
    Section *current = nullptr;
    // Splitting on line feeds and then chopping a trailing carriage return reads files with either
    // line ending.
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // Blank lines and ';' comment lines are not kept in memory, so the next save drops them.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2);
            // A repeated section header reopens the first section of that name, so the two
            // sections' keys merge, and a repeated key takes the later value.
            current = find(name);
            if (!current) {
                m_sections.append(Section{name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        // The key is the text before the first '=', trimmed. The value is everything after it,
        // untrimmed, so "a = b" stores " b". Lines before any header, or without '=', are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        current->set(key, unescape(line.mid(eq + 1)));
    }
}

// Linear scan. The returned pointer is valid only until the entries list is changed.
QString *IniStore::Section::entry(const QString &key)
{
    for (auto &pair : entries)
        if (pair.first.compare(key, Qt::CaseInsensitive) == 0)
            return &pair.second;
    return nullptr;
}

void IniStore::Section::set(const QString &key, const QString &value)
{
    if (QString *existing = entry(key))
        *existing = value;
    else
        entries.append({key, value});
}

IniStore::Section *IniStore::find(const QString &section)
{
    for (auto &s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniStore::Section *IniStore::find(const QString &section) const
{
    // The const_cast only reuses the non-const lookup; nothing is modified.
    return const_cast<IniStore *>(this)->find(section);
}

bool IniStore::contains(const QString &section, const QString &key) const
{
    Section *s = const_cast<IniStore *>(this)->find(section);
    return s && s->entry(key);
}

QString IniStore::value(const QString &section, const QString &key, const QString &fallback) const
{
    Section *s = const_cast<IniStore *>(this)->find(section);
    const QString *found = s ? s->entry(key) : nullptr;
    return found ? *found : fallback;
}

int IniStore::intValue(const QString &section, const QString &key, int fallback) const
{
    bool ok = false;
    // A missing key, or text that is not a whole number, gives the fallback. " 12 " gives 12,
    // while "12a" gives the fallback.
    const int number = value(section, key).trimmed().toInt(&ok);
    return ok ? number : fallback;
}

bool IniStore::boolValue(const QString &section, const QString &key, bool fallback) const
{
    const QString text = value(section, key).trimmed();
    if (text.isEmpty())
        return fallback;
    // Only "1" or "true" in any case answers true. Any other non-empty text, such as "yes",
    // answers false.
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool IniStore::setValue(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        // The pointer to the appended section is used before anything else is appended to
        // m_sections.
        s = &m_sections.last();
    }
    s->set(key, value);
    return save();
}

bool IniStore::setValues(const QString &section, const QList<QPair<QString, QString>> &values)
{
    Section *s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    // Every key is changed in memory before the one save, so the file is written once with the
    // whole record.
    for (const auto &[key, value] : values)
        s->set(key, value);
    return save();
}

bool IniStore::setInt(const QString &section, const QString &key, int value)
{
    return setValue(section, key, QString::number(value));
}

bool IniStore::setBool(const QString &section, const QString &key, bool value)
{
    return setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniStore::removeKey(const QString &section, const QString &key)
{
    if (Section *s = find(section)) {
        s->entries.removeIf([&](const auto &entry) {
            return entry.first.compare(key, Qt::CaseInsensitive) == 0;
        });
    }
    // Saves even when the section or key was not there.
    return save();
}

bool IniStore::removeSection(const QString &section)
{
    m_sections.removeIf([&](const Section &s) {
        return s.name.compare(section, Qt::CaseInsensitive) == 0;
    });
    return save();
}

QStringList IniStore::sections() const
{
    QStringList names;
    for (const auto &s : m_sections)
        names << s.name;
    return names;
}

QStringList IniStore::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = find(section))
        for (const auto &entry : s->entries)
            names << entry.first;
    return names;
}

bool IniStore::save() const
{
    // Creates the file's folder first, so a store in a new config folder can be written. Sections
    // and keys are written in their stored order, each section followed by a blank line.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QString text;
    for (const auto &s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\n");
        for (const auto &entry : s.entries)
            text += entry.first + QLatin1Char('=') + escape(entry.second) + QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return WriteTextFile(m_path, text);
}

// One store per file path, so a moved config folder (tests) gets its own.
static IniStore &storeFor(const QString &path)
{
    // Entries are never removed, so every reference handed out stays valid for the life of the
    // program. A store reads its file only when created; later changes made by others need
    // reload().
    static std::map<QString, std::unique_ptr<IniStore>> stores;
    auto &slot = stores[path];
    if (!slot)
        slot = std::make_unique<IniStore>(path);
    return *slot;
}

// The path is asked for on every call, so a moved config folder leads to a different store.
IniStore &Registry() { return storeFor(Paths::registryFile()); }
IniStore &ContIni() { return storeFor(Paths::contIniFile()); }
