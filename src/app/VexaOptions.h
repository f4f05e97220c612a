#pragma once
// TVexaOptions: an in-memory key file of sections holding name=value entries, with the two sections the
// framework uses: "Switches" (Boolean, written as 1) and "Values" (text). Section and entry names ignore
// letter case. It holds the command-line switches and the optional configuration file; the application
// object owns one of each.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TVexaOptions
{
public:
    static inline const QString SectionSwitches = QStringLiteral("Switches");
    static inline const QString SectionValues = QStringLiteral("Values");

    // Reads key-file text: "[Section]" lines and "name=value" lines. Lines before the first section,
    // lines without "=", comments (";" or "#") and blank lines are skipped; for a name given twice
    // the last line wins. Bytes that are not UTF-8 are read as replacement characters.
    void LoadFromData(const QByteArray& data);
    // False when the file cannot be read; the options are then left empty.
    bool LoadFromFile(const QString& path);

    QString ReadString(const QString& section, const QString& name, const QString& defaultValue = {}) const;
    void WriteString(const QString& section, const QString& name, const QString& value);
    bool ValueExists(const QString& section, const QString& name) const;
    // A Boolean entry is true when its text is a non-zero integer or "true" (any letter case).
    bool ReadBool(const QString& section, const QString& name, bool defaultValue = false) const;
    void WriteBool(const QString& section, const QString& name, bool value);

    // The two sections of the framework.
    bool Switch(const QString& name) const { return ReadBool(SectionSwitches, name); }
    void SetSwitch(const QString& name, bool on = true) { WriteBool(SectionSwitches, name, on); }
    QString Value(const QString& name, const QString& defaultValue = {}) const
    {
        return ReadString(SectionValues, name, defaultValue);
    }
    void SetValue(const QString& name, const QString& value) { WriteString(SectionValues, name, value); }

    QStringList Sections() const;
    QStringList Names(const QString& section) const;
    void Clear() { m_sections.clear(); }

private:
    struct Entry
    {
        QString name;
        QString value;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };
    const Section* findSection(const QString& section) const;
    Section& sectionFor(const QString& section);

    QList<Section> m_sections;
};
