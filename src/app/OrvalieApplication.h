#pragma once
// TOrvalieApplication: the company's layer of the application object: the toolkit's French translations,
// the wait window with its nesting count, the application listeners, the options list, the language, and
// the generic services the program's own application object (TOVAppKOR) offers: resource lookup, help,
// calculator. TOVAppKOR derives from it.
#include "app/AppTypes.h"
#include "app/VexaApp.h"

#include <QBuffer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <cstdint>
#include <memory>

// Receives the events of the application object (code 2: the units mode changed).
class IOVAppListener
{
public:
    virtual ~IOVAppListener() = default;
    virtual void OVAppEvent(std::uint8_t EventCode) = 0;
};

class TOrvalieApplication : public TVexaApp
{
public:
    static constexpr std::uint8_t EventUnitsModeChanged = 2;
    // Dynamic property of a QObject (a widget) that holds its help context number.
    static constexpr const char* HelpContextProperty = "HelpContext";
    // Folder of help pages, in a data folder (beside the executable, or the installed one).
    static inline const QString HelpFolderName = QStringLiteral("Guide méthodologique");
    // The toolkit's French translations built into the program.
    static inline const QString ToolkitTranslationResource = QStringLiteral(":/translations/qtbase_fr.qm");

    explicit TOrvalieApplication(TVexaAppContext context = {});
    ~TOrvalieApplication() override;

    static TOrvalieApplication* Current() { return dynamic_cast<TOrvalieApplication*>(TVexaAppCustom::Current()); }

    // Loads the toolkit's French translations into its translator and installs it when the language is FR.
    // A missing translation resource raises EKORError. Derived classes run it first.
    virtual void Initialize();
    bool ToolkitTranslationLoaded() const { return m_toolkitLoaded; }
    bool ToolkitTranslationInstalled() const { return m_toolkitInstalled; }

    // Options by name; a missing name reads "0".
    QString Options(const QString& name) const;
    void SetOptions(const QString& name, const QString& value);
    const QStringList& slOptions() const { return m_slOptions; }

    void RegisterListener(IOVAppListener* listener); // once; a second registration is ignored
    void UnRegisterListener(IOVAppListener* listener);
    void NotifyListeners(std::uint8_t eventCode);

    TOVMeasuringUnitsMode UnitsMode() const { return m_unitsMode; }
    // Stores the mode and tells the listeners (code 2).
    void SetUnitsMode(TOVMeasuringUnitsMode mode);

    bool IsBetaVersion() const { return false; }
    bool IsDeveloperVersion() const { return false; }
    bool IsTesterVersion() const { return false; }
    const QString& FileExtensionProject() const { return m_fileExtensionProject; }
    const QString& FileExtensionValidated() const { return m_fileExtensionValidated; }

    // Wait window. StartWait shows it over `Parent` (the main window when null) on the first call only;
    // EndWait hides it when the count comes back to 0. An EndWait without StartWait is ignored.
    void StartWait(QObject* Parent = nullptr);
    void EndWait();
    int WaitCount() const { return m_waitCount; }
    void SetWaitWindow(std::shared_ptr<IVexaWaitWindow> window);
    void SetMainWindow(QObject* mainWindow) { m_mainWindow = mainWindow; }
    QObject* MainWindow() const { return m_mainWindow; }

    // Sets the language, switches the toolkit to French (FR) or to its own texts (EN) and notifies the
    // localizer's listeners.
    void ChangeLanguageID(TVexaLangue language);
    TOVLanguage OVLanguageID() const { return ToOVLanguage(LanguageID()); }
    // lgFrench for FR, lgEnglish for EN; any other value raises "Language inconnu !".
    static TOVLanguage ToOVLanguage(TVexaLangue language);

    // --- Generic services of the program's application object -------------------------------------------
    // See app/Resources.h.
    int LoadRessource(QBuffer& ms, const QString& RessourceName, const QString& Filename) const;

    // Help folder of the first data folder that has one (else the executable's), with its separator.
    QString HelpFolder() const;
    // TopicID below 1: the table of contents; otherwise the page of that context number.
    bool ShowHelp(int TopicID);
    // A non-empty URL (relative to the help folder) opens that page; an empty one the table of contents.
    bool ShowHelp(const QString& TopicURL);
    // Walks up from Ctrl through its parents while the object has no help context (property
    // HelpContextProperty, above 0) and has a parent; opens the page found, else the table of contents.
    bool ShowHelp(const QObject* Ctrl);
    bool ShowHelp();
    IHelpViewer& HelpViewer() const { return *m_helpViewer; }
    void SetHelpViewer(std::shared_ptr<IHelpViewer> viewer);

    // The program started by the "Calculatrice" command (setting, else a calculator found on the PATH).
    QString CalculatorApplication() const { return Settings().CalculatorApplication(); }

private:
    void installToolkitTranslation(bool install);

    QTranslator m_toolkitTranslator;
    bool m_toolkitLoaded = false;
    bool m_toolkitInstalled = false;
    QStringList m_slOptions;
    QList<IOVAppListener*> m_listeners;
    TOVMeasuringUnitsMode m_unitsMode = TOVMeasuringUnitsMode::Imperial;
    QString m_fileExtensionProject;
    QString m_fileExtensionValidated;
    std::shared_ptr<IVexaWaitWindow> m_waitWindow;
    int m_waitCount = 0;
    QPointer<QObject> m_mainWindow;
    std::shared_ptr<IHelpViewer> m_helpViewer;
};
