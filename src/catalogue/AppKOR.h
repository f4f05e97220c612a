#pragma once
// TOVAppKOR: the program's own application object, last of the chain TVexaAppCustom -> TVexaApp ->
// TOrvalieApplication -> TOVAppKOR. It knows the edition, the version, the project-file password,
// the catalogue connection (through the data module TKORDM) and owns the whole catalogue in memory;
// it offers the displaying-data counter, the help topics of the edition and the bonus grid of a
// building nature. There is one per run, reached through KORApp(); tests build their own with
// their folder, catalogue, edition and dialog service.
#include "app/OrvalieApplication.h"
#include "app/Startup.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueRead.h"
#include "catalogue/KORDM.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <future>
#include <memory>

class TOVAppKOR : public TOrvalieApplication
{
public:
    // The edition this program was built as (NIV for the delivered build).
    static TOVAppKORProgrammeMode BuildProgrammeMode();

    explicit TOVAppKOR(TVexaAppContext context = {}, TOVAppKORProgrammeMode ProgrammeMode = BuildProgrammeMode());
    ~TOVAppKOR() override;

    // The current application object as TOVAppKOR, or null.
    static TOVAppKOR* Current() { return dynamic_cast<TOVAppKOR*>(TVexaAppCustom::Current()); }

    // Base initialisation, then the data module (catalogue opened, version row checked), then the
    // whole catalogue. Raises EKORError on any failure, EKORInstallationError for a catalogue that
    // is not the expected one ("Erreur d’installation." already shown).
    void Initialize() override;
    bool IsInitialized() const { return m_initialized; }
    // Initialize in two parts, so that the desktop program builds its main window while the catalogue
    // is read (ReadCatalogueFile) on a worker thread. BeginInitialize runs the base initialisation and
    // starts the reading with `policy` (std::launch::deferred: on this thread, within FinishInitialize).
    // FinishInitialize waits for the reading to end, takes its connection and catalogue, and raises
    // what Initialize raises, in the same order. In between, the catalogue and the data module raise
    // EKORError "Le catalogue n’est pas ouvert." when asked for, rather than be read half-filled.
    void BeginInitialize(std::launch policy);
    void FinishInitialize();

    TOVAppKORProgrammeMode ProgrammeMode() const { return FProgrammeMode; }
    // Programme code of the edition written into project files ("OV-NIV").
    const QString& ProgExeName() const { return FProgExeName; }
    // Application version as "major.minor" ("1.2").
    const QString& ProgVersion() const { return FProgVersion; }
    // Password of project files (a setting of the installation).
    const QString& DBPassword() const { return FDBPassword; }

    // The catalogue file: the one given by SetCataloguePath, else the setting, else "KORData.sdb"
    // beside the executable (or in the installed data folder: TVexaSettings::CataloguePath).
    QString CataloguePath() const;
    // Must be called before Initialize; an empty path returns to the setting.
    void SetCataloguePath(const QString& path) { m_cataloguePath = path; }

    // The data module and its catalogue connection; EKORError before Initialize created them.
    TKORDM& DM() const;
    TOVDatabase& DBConnection() const;

    // Units of the user interface; metric at creation; the setter only stores the value.
    TOVMeasuringUnitsMode UnitMode() const { return FUnitMode; }
    void SetUnitMode(TOVMeasuringUnitsMode mode) { FUnitMode = mode; }

    // Windows set it true before filling their controls from the model and false afterwards; change
    // handlers do nothing while it is true. True increments the nesting count (an overflow is an
    // error), false decrements it ("Display count already at 0" when it is below 1).
    bool DisplayingData() const { return FDisplayingDataCount > 0; }
    void SetDisplayingData(bool value);
    std::int32_t DisplayingDataCount() const { return FDisplayingDataCount; }

    // True when the user answers yes to the confirmation box.
    bool AskUserConfirmation(const QString& sQuestion);
    // Shows the message in an error box; with LogMessage, also logs it as an error.
    void DevShowMessage(const QString& sMessage, bool LogMessage);

    // Help context number of a topic in this edition; "Error Message" when the edition has no page.
    int GetHelpTopic(TKORHelpTopic aTopic) const { return HelpContextOf(FProgrammeMode, aTopic); }
    static int HelpContextOf(TOVAppKORProgrammeMode mode, TKORHelpTopic aTopic);
    using TOrvalieApplication::ShowHelp;
    // Opens the help page of a topic of this edition.
    bool ShowHelpTopic(TKORHelpTopic aTopic) { return ShowHelp(GetHelpTopic(aTopic)); }

    // The bonus grid of a building nature; another nature than NouveauBatiment or BatimentExistant
    // raises EKORError.
    TOVKORGrilleAppui& GetGrilleAppui(TOVKORNature Nat);
    const TOVKORGrilleAppui& GetGrilleAppui(TOVKORNature Nat) const;

    // The catalogue and its containers (a new catalogue object once Initialize has read the file).
    TOVKORCatalogue& Catalogue() { return ReadCatalogue(); }
    const TOVKORCatalogue& Catalogue() const { return ReadCatalogue(); }
    TOVKORValidationList& ListeValidation() { return ReadCatalogue().ListeValidation(); }
    TOVKORVocationList& Vocations() { return ReadCatalogue().Vocations(); }
    TOVKORCategorieMesureList& CategorieMesure() { return ReadCatalogue().CategorieMesure(); }
    TOVKORGainControlList& LstEclGainControl() { return ReadCatalogue().LstEclGainControl(); }
    TOVProgrammeInfoList& ProgOVInfoList() { return ReadCatalogue().ProgOVInfoList(); }

private:
    // The catalogue; EKORError while the reading of the file is under way.
    TOVKORCatalogue& ReadCatalogue() const;
    bool Reading() const { return m_reading.valid(); }

    TOVAppKORProgrammeMode FProgrammeMode;
    QString FProgExeName;
    QString FProgVersion;
    QString FDBPassword;
    TOVMeasuringUnitsMode FUnitMode = TOVMeasuringUnitsMode::Metric;
    std::int32_t FDisplayingDataCount = 0;
    QString m_cataloguePath;
    // The catalogue is freed before the data module and its connection.
    std::unique_ptr<TKORDM> m_dm;
    std::unique_ptr<TOVKORCatalogue> m_catalogue;
    bool m_initialized = false;
    // The reading started by BeginInitialize until FinishInitialize takes it. Only this thread touches
    // the future; the worker's connection and catalogue are handed over once, by get(), after it ended.
    // Declared last, so that an object destroyed during the reading first waits for the worker.
    std::future<TKORCatalogueFile> m_reading;
};

// The application object of the run; EKORError when there is none.
TOVAppKOR& KORApp();

struct TKORStartup
{
    std::unique_ptr<TOVAppKOR> App; // null unless Status is Ok
    TKORStartupStatus Status = TKORStartupStatus::Failed;
};

// The start-up of the program, shared by the desktop program and kor-cli: InitializeApplication
// (app/Startup.h) of a TOVAppKOR built with `context` and the edition, so the failures are shown
// through the dialog service of the context (the console when there is none). `cataloguePath`
// overrides the setting when not empty.
TKORStartup RunKORStartup(TVexaAppContext context,
                          TOVAppKORProgrammeMode ProgrammeMode = TOVAppKOR::BuildProgrammeMode(),
                          const QString& cataloguePath = QString());

// RunKORStartup in two parts, for the desktop program, which builds its main window in between:
// BeginKORStartup runs it up to the catalogue, whose reading it leaves running on a worker thread
// (TOVAppKOR::BeginInitialize); FinishKORStartup waits for the reading and ends the initialisation of
// the application object that BeginKORStartup gave, showing its failures as RunKORStartup does (the
// same messages, in the same order). After a failure the process must end: the caller drops the
// application object once what reads it (the window) has gone.
TKORStartup BeginKORStartup(TVexaAppContext context,
                            TOVAppKORProgrammeMode ProgrammeMode = TOVAppKOR::BuildProgrammeMode(),
                            const QString& cataloguePath = QString());
TKORStartupStatus FinishKORStartup(TOVAppKOR& app);
