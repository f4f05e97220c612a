/*
 * Resolves each installation setting from two sources held by TVexaSettings: the process
 * environment captured at construction and the configuration's "Values" section, copied into a map
 * with upper-cased keys. Every accessor goes through read, which checks the environment first,
 * then the map, then a fallback value. Several accessors then trim the result and substitute a
 * computed default when it is empty. NumberLocale builds on LocaleName, and ApplyDefaultLocale
 * installs its result for the whole process.
 */
#include "app/Settings.h"

#include "app/InstallLayout.h"
#include "app/VexaOptions.h"

#include <QStandardPaths>

const QStringList& TVexaSettings::UsualCalculators()
{
    static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                   QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    return names;
}

TVexaSettings::TVexaSettings(const TVexaOptions* config, const QProcessEnvironment& environment, const QString& folder)
    : m_folder(folder), m_environment(environment)
{
    // Names are upper-cased so lookups ignore case; two names that differ only in case collapse
    // into one entry, and the later one from Names wins.
    if (config)
        for (const QString& name : config->Names(TVexaOptions::SectionValues))
            m_config.insert(name.toUpper(), config->Value(name));
}

QString TVexaSettings::read(const QString& key, const QString& env, const QString& defaultValue) const
{
    // A variable that is set but empty still wins here and yields an empty string, which the
    // trimming accessors below then treat as unset.
    if (m_environment.contains(env))
        return m_environment.value(env);
    const auto it = m_config.constFind(key.toUpper());
    if (it != m_config.constEnd())
        return *it;
    return defaultValue;
}

QString TVexaSettings::ProjectPassword() const
{
    return read(KeyProjectPassword, EnvProjectPassword, DefaultProjectPassword);
}

QString TVexaSettings::CataloguePassword() const
{
    return read(KeyCataloguePassword, EnvCataloguePassword, DefaultCataloguePassword);
}

QString TVexaSettings::LatestVersionInfoUrl() const
{
    return read(KeyLatestVersionInfoUrl, EnvLatestVersionInfoUrl).trimmed();
}

QString TVexaSettings::ProgrammesWebAddress() const
{
    const QString url = read(KeyProgrammesUrl, EnvProgrammesUrl).trimmed();
    return url.isEmpty() ? DefaultProgrammesUrl : url;
}

QString TVexaSettings::TrustedPublisherKeyring() const
{
    return read(KeyTrustedPublisher, EnvTrustedPublisher).trimmed();
}

QString TVexaSettings::CalculatorApplication() const
{
    const QString configured = read(KeyCalculator, EnvCalculator).trimmed();
    if (!configured.isEmpty())
        return configured;
    // Only reached when nothing is configured; the first name found on the PATH wins, so with both
    // kcalc and xcalc installed the kcalc path is returned.
    for (const QString& name : UsualCalculators()) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

QString TVexaSettings::CataloguePath() const
{
    const QString configured = read(KeyCataloguePath, EnvCataloguePath).trimmed();
    return configured.isEmpty()
               ? TKorInstallLayout::FindFirst(TKorInstallLayout(m_folder).DataFolders(), CatalogueFileName)
               : configured;
}

QString TVexaSettings::LocaleName() const
{
    return read(KeyLocale, EnvLocale).trimmed();
}

QLocale TVexaSettings::NumberLocale(const QLocale& systemLocale) const
{
    const QString name = LocaleName();
    if (!name.isEmpty()) {
        const QLocale wanted(name);
        // QLocale falls back to "C" for a name it does not know; such a setting is ignored.
        if (wanted.language() != QLocale::C || name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)
            return wanted;
    }
    // Example: with an unset or unknown name, a system locale of fr_FR is kept, while en_US falls
    // through to fr_CA.
    if (systemLocale.language() == QLocale::French)
        return systemLocale;
    return QLocale(QLocale::French, QLocale::Canada);
}

void ApplyDefaultLocale(const TVexaSettings& settings)
{
    QLocale::setDefault(settings.NumberLocale());
}
