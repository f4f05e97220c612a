#pragma once
// TVexaSettings: the settings of the installation. Each one is read from the "Values" section of the
// configuration file "Vexa.Application.Config" (see TKorInstallLayout), and an environment variable of the
// same meaning overrides it (tests and packagers use them). Without either, the default applies.
// The passwords are never logged nor shown; nothing here writes them anywhere.
// Owned by the application object (TVexaAppCustom::Settings()).
#include <QLocale>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class TVexaOptions;

class TVexaSettings
{
public:
    // Names in the "Values" section of the configuration file.
    static inline const QString KeyProjectPassword = QStringLiteral("PROJECT_PASSWORD");
    static inline const QString KeyCataloguePassword = QStringLiteral("CATALOGUE_PASSWORD");
    static inline const QString KeyLatestVersionInfoUrl = QStringLiteral("LATEST_VERSION_INFO_URL");
    static inline const QString KeyProgrammesUrl = QStringLiteral("PROGRAMMES_URL");
    static inline const QString KeyTrustedPublisher = QStringLiteral("TRUSTED_PUBLISHER_KEYRING");
    static inline const QString KeyCalculator = QStringLiteral("CALCULATOR_APPLICATION");
    static inline const QString KeyCataloguePath = QStringLiteral("CATALOGUE_PATH");
    static inline const QString KeyLocale = QStringLiteral("LOCALE");

    // Environment variables that override them.
    static inline const QString EnvProjectPassword = QStringLiteral("KOR_PROJECT_PASSWORD");
    static inline const QString EnvCataloguePassword = QStringLiteral("KOR_CATALOGUE_PASSWORD");
    static inline const QString EnvLatestVersionInfoUrl = QStringLiteral("KOR_LATEST_VERSION_INFO_URL");
    static inline const QString EnvProgrammesUrl = QStringLiteral("KOR_PROGRAMMES_URL");
    static inline const QString EnvTrustedPublisher = QStringLiteral("KOR_TRUSTED_PUBLISHER_KEYRING");
    static inline const QString EnvCalculator = QStringLiteral("KOR_CALCULATOR");
    static inline const QString EnvCataloguePath = QStringLiteral("KOR_CATALOGUE_PATH");
    static inline const QString EnvLocale = QStringLiteral("KOR_LOCALE");

    static inline const QString DefaultProjectPassword = QStringLiteral("Sycamore-Lane/88");
    static inline const QString DefaultCataloguePassword = QStringLiteral("Tamarisk-42");
    static inline const QString DefaultProgrammesUrl =
        QStringLiteral("https://www.orvalie.example/affaires/efficacite-energetique/programmes/");
    static inline const QString CatalogueFileName = QStringLiteral("KORData.sdb");
    // Calculators looked for on the PATH, in this order, when no setting names one.
    static const QStringList& UsualCalculators();

    TVexaSettings() = default;
    // `config` may be null (no configuration file); `folder` is the executable's folder with its separator.
    TVexaSettings(const TVexaOptions* config, const QProcessEnvironment& environment, const QString& folder);

    QString ProjectPassword() const;   // project files (16 characters by default)
    QString CataloguePassword() const; // the reference catalogue
    QString LatestVersionInfoUrl() const;
    QString ProgrammesWebAddress() const;
    // Keyring file (OpenPGP public keys) of the trusted publisher of installers; empty: no installer is
    // ever trusted.
    QString TrustedPublisherKeyring() const;
    // Program started by the "Calculatrice" command; empty when none is configured nor found.
    QString CalculatorApplication() const;
    // The catalogue file: the setting, else "KORData.sdb" in a data folder (see TKorInstallLayout).
    QString CataloguePath() const;
    // Locale name of number formats ("fr_CA"); empty when not set.
    QString LocaleName() const;

    // The locale the program formats numbers with: the setting when it names a locale, else the system
    // locale when its language is French, else French (Canada).
    QLocale NumberLocale(const QLocale& systemLocale = QLocale::system()) const;

private:
    QString read(const QString& key, const QString& env, const QString& defaultValue = {}) const;

    QString m_folder;
    QProcessEnvironment m_environment;
    QMap<QString, QString> m_config; // the configuration's "Values", keyed by upper-case name
};

// Sets the default locale of the process for number formats (start-up calls it once).
void ApplyDefaultLocale(const TVexaSettings& settings);
