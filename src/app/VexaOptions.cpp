/*
 * Parses key-file text into an ordered list of sections, each an ordered list of name/value
 * entries, and answers lookups on that list. LoadFromData rebuilds the whole list and stores each
 * line through WriteString, so parsing and later writes share one rule: names match regardless of
 * letter case, the first spelling is kept, and a repeated name replaces the earlier value. Lookups
 * scan linearly through findSection, and writes create missing sections through sectionFor.
 */
#include "app/VexaOptions.h"

#include <QFile>

namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

void TVexaOptions::LoadFromData(const QByteArray& data)
{
    // Clearing first makes a load replace, rather than merge with, whatever was held before.
    m_sections.clear();
    // Invalid UTF-8 becomes U+FFFD: an odd file is read, never refused nor crashed on.
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString current;
    bool inSection = false;
    // Splitting on '\n' alone still handles CRLF files, because trimmed() below removes the '\r'.
    const auto lines = QStringView(text).split(u'\n');
    for (QStringView raw : lines) {
        const QStringView line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // The check close > 1 rejects "[]" and lines with no ']'. Those lines, like "[ ]", end
            // the current section, so the entries below them are skipped until the next valid
            // header. Text after ']' is ignored.
            if (close > 1) {
                current = line.mid(1, close - 1).trimmed().toString();
                inSection = !current.isEmpty();
            } else {
                inSection = false;
            }
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 skips lines with no '=' and lines that start with one. Only the first '='
        // splits, so "a = b=c" gives name "a" and value "b=c".
        if (eq <= 0)
            continue;
        const QString name = line.left(eq).trimmed().toString();
        if (name.isEmpty())
            continue;
        // A section header met twice merges into the first section of that name.
        WriteString(current, name, line.mid(eq + 1).trimmed().toString());
    }
}

bool TVexaOptions::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // A failed open also drops the previous contents.
        m_sections.clear();
        return false;
    }
    LoadFromData(file.readAll());
    return true;
}

const TVexaOptions::Section* TVexaOptions::findSection(const QString& section) const
{
    for (const Section& s : m_sections)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

TVexaOptions::Section& TVexaOptions::sectionFor(const QString& section)
{
    for (Section& s : m_sections)
        if (sameName(s.name, section))
            return s;
    // A new section keeps the spelling of its first use and goes to the end, so Sections() lists
    // names in order of first appearance.
    m_sections.append(Section{section, {}});
    return m_sections.last();
}

QString TVexaOptions::ReadString(const QString& section, const QString& name, const QString& defaultValue) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name))
                return e.value;
    return defaultValue;
}

void TVexaOptions::WriteString(const QString& section, const QString& name, const QString& value)
{
    Section& s = sectionFor(section);
    for (Entry& e : s.entries)
        if (sameName(e.name, name)) {
            e.value = value;
            return;
        }
    s.entries.append(Entry{name, value});
}

bool TVexaOptions::ValueExists(const QString& section, const QString& name) const
{
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (sameName(e.name, name))
                return true;
    return false;
}

bool TVexaOptions::ReadBool(const QString& section, const QString& name, bool defaultValue) const
{
    // Examples: " 2 " and "-1" read true, "0" reads false, and "TRUE" reads true; "yes" or an
    // empty value falls back to defaultValue, like a missing entry.
    if (!ValueExists(section, name))
        return defaultValue;
    const QString text = ReadString(section, name).trimmed();
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (ok)
        return number != 0;
    if (sameName(text, QStringLiteral("true")))
        return true;
    if (sameName(text, QStringLiteral("false")))
        return false;
    return defaultValue;
}

void TVexaOptions::WriteBool(const QString& section, const QString& name, bool value)
{
    // Written as 1 or 0, which ReadBool reads back through its integer branch.
    WriteString(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList TVexaOptions::Sections() const
{
    QStringList names;
    for (const Section& s : m_sections)
        names << s.name;
    return names;
}

QStringList TVexaOptions::Names(const QString& section) const
{
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            names << e.name;
    return names;
}
