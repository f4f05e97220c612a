/*
 * Holds the application object's catalogue life cycle, the help-topic table of each edition, and
 * the start-up entry points. The catalogue is read either on this thread, within Initialize, or by
 * BeginInitialize on a worker whose future FinishInitialize later collects, handing the connection
 * to a new TKORDM and replacing the catalogue object. Until then, ReadCatalogue and DM raise
 * rather than expose half-read data. startKOR wraps both start-up styles in InitializeApplication
 * and keeps the application object only when the status is Ok; FinishKORStartup completes the
 * two-part start with RunStartupStep.
 */
#include "catalogue/AppKOR.h"

#include "app/KORError.h"
#include "app/Startup.h"
#include "app/VexaDialogs.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

#include <functional>
#include <limits>

namespace {

// Help context of a topic: the NIV page and the ZOL page. A topic with one page for both editions
// is also shown by the KOR edition; a topic with a page per edition has none in KOR.
struct HelpContext
{
    int Niv;
    int Zol;
};

// Each case returns the NIV page first, then the ZOL page; the KOR edition reads only the first,
// so a topic whose two numbers differ must also be listed in hasEditionPages.
HelpContext helpContextOf(TKORHelpTopic topic)
{
    using T = TKORHelpTopic;
    switch (topic) {
    case T::ListeMesuresEfficacite:
        return {10412, 10413};
    case T::Etape1:
        return {10340, 10354};
    case T::Etape2:
        return {10377, 10605};
    case T::Etape3:
        return {10684, 10687};
    case T::AjoutMesure:
        return {10358, 10607};
    case T::SelectionMesure:
    case T::EditionMesure_SelectionBatiment:
        return {10360, 10679};
    case T::EditionMesure_Regulier:
        return {10361, 10608};
    case T::EditionMesure_Option_Override:
    case T::EditionMesure_Option_NbHeure:
        return {10373, 10374};
    case T::EditionMesure_Option_Justificatif:
        return {10375, 10374};
    case T::EditionMesure_Option_LuminaireEfficace:
        return {10368, 10368};
    case T::EditionMesure_Champ_COPConception:
        return {10898, 10898};
    case T::EditionMesure_Champ_Puissance:
        return {10849, 10849};
    case T::EditionMesure_Champ_Refrigeration:
        return {10364, 10364};
    case T::EditionMesure_Champ_Longueur:
        return {10367, 10367};
    case T::EditionMesure_Champ_LongueurHotte:
        return {10857, 10857};
    case T::EditionMesure_Champ_DesciptionModele:
        return {10369, 10369};
    case T::EditionMesure_Champ_ControlEclaireInterieur:
        return {10370, 10370};
    case T::EditionMesure_Champ_FluxLumineux:
        return {10829, 10829};
    case T::EditionMesure_Champ_Espace_Refrigere:
        return {10371, 10371};
    case T::EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature:
    case T::EditionMesure_Champ_Espace_Refrigere_BasseTemperature:
        return {10371, 10372};
    case T::EditionMesure_Champ_Espace_Production:
    case T::EditionMesure_Champ_Espace_Bureau:
        return {10372, 10372};
    case T::EditionMesure_Champ_Puissance_Recup_kW:
        return {10850, 10850};
    case T::EditionMesure_Champ_Puissance_Ventilateur_TourRefroid:
        return {10851, 10851};
    case T::EditionMesure_Champ_Puissance_Moteur:
        return {10849, 10849};
    case T::EditionMesure_Champ_Temperature_CondensationMin:
        return {10852, 10852};
    case T::EditionMesure_Champ_NbGlace:
        return {10847, 10847};
    case T::EditionMesure_Champ_Superficie_eau:
        return {10876, 10876};
    case T::EditionMesure_Champ_Overide_Justificatif:
        return {10375, 10375};
    case T::EditionMesure_Champ_Quantite:
        return {10365, 10365};
    case T::EditionMesure_Champ_Pourcentage:
        return {10362, 10362};
    case T::EditionMesure_Champ_Superficie:
        return {10363, 10363};
    case T::EditionMesure_Champ_Nom:
        return {10376, 10376};
    case T::Mesure_Autre:
    case T::Mesure_Tarvo:
        return {10358, 10358};
    }
    // Reached only for a value outside the enumerators handled above, since every listed case
    // returns.
    throw EKORError(KORTexts::ErrorMessage);
}

// Whether the table gives one page per edition for this topic.
bool hasEditionPages(TKORHelpTopic topic)
{
    using T = TKORHelpTopic;
    // Each topic listed here has differing NIV and ZOL numbers in helpContextOf, and every other
    // topic has equal ones; a change to one table must be matched in the other.
    switch (topic) {
    case T::ListeMesuresEfficacite:
    case T::Etape1:
    case T::Etape2:
    case T::Etape3:
    case T::AjoutMesure:
    case T::SelectionMesure:
    case T::EditionMesure_SelectionBatiment:
    case T::EditionMesure_Regulier:
    case T::EditionMesure_Option_Override:
    case T::EditionMesure_Option_NbHeure:
    case T::EditionMesure_Option_Justificatif:
    case T::EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature:
    case T::EditionMesure_Champ_Espace_Refrigere_BasseTemperature:
        return true;
    default:
        return false;
    }
}

} // namespace

TOVAppKORProgrammeMode TOVAppKOR::BuildProgrammeMode()
{
#if defined(KOR_EDITION_KOR)
    return TOVAppKORProgrammeMode::KOR;
#elif defined(KOR_EDITION_ZOL)
    return TOVAppKORProgrammeMode::ZOL;
#else
    return TOVAppKORProgrammeMode::NIV;
#endif
}

TOVAppKOR::TOVAppKOR(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode)
    : TOrvalieApplication(std::move(context)), FProgrammeMode(ProgrammeMode),
      FProgExeName(programmeModeProgExeName(ProgrammeMode)), FDBPassword(Settings().ProjectPassword()),
      m_catalogue(std::make_unique<TOVKORCatalogue>())
{
    const TVexaVersion& version = VersionsInfo().ApplicationVersion();
    // For a version with Major 1 and Minor 2 this gives "1.2".
    FProgVersion = QStringLiteral("%1.%2").arg(version.Major).arg(version.Minor);
}

TOVAppKOR::~TOVAppKOR()
{
    // The catalogue goes first, then the data module and its connections.
    m_catalogue.reset();
    m_dm.reset();
}

QString TOVAppKOR::CataloguePath() const
{
    return m_cataloguePath.isEmpty() ? Settings().CataloguePath() : m_cataloguePath;
}

void TOVAppKOR::Initialize()
{
    // With a deferred policy, the reading runs later on this thread, inside the get() call of
    // FinishInitialize, so Initialize raises the same errors, in the same order, as the two-part
    // start.
    BeginInitialize(std::launch::deferred);
    FinishInitialize();
}

void TOVAppKOR::BeginInitialize(std::launch policy)
{
    TOrvalieApplication::Initialize();
    // An open catalogue is loaded again by FinishInitialize, from its connection.
    if (m_dm || Reading())
        return;
    const QString path = CataloguePath();
    qCInfo(lcCatalogue) << "opening catalogue" << path;
    // The worker gets its own copies of the path and password, and reads the settings of nothing.
    m_reading = std::async(policy, ReadCatalogueFile, path, Settings().CataloguePassword());
}

void TOVAppKOR::FinishInitialize()
{
    if (Reading()) {
        // get() ends the reading whether it succeeded or not: its failure is raised here, on this thread.
        TKORCatalogueFile file = m_reading.get();
        m_dm = std::make_unique<TKORDM>(std::move(file.Catalogue), FProgrammeMode, Dialogs());
        m_catalogue = std::move(file.Contents);
    } else {
        // Reached when the data module already exists, for instance on a second Initialize: the
        // same catalogue object is emptied and refilled from the open connection. With neither a
        // reading nor a data module, DM() raises "not open".
        m_catalogue->Clear();
        LoadCatalogue(DM().GetConnection(), *m_catalogue);
    }
    // Set only when every step above returned without raising.
    m_initialized = true;
}

TOVKORCatalogue& TOVAppKOR::ReadCatalogue() const
{
    if (Reading())
        throw EKORError(KORTexts::CatalogueNonOuvert);
    return *m_catalogue;
}

TKORDM& TOVAppKOR::DM() const
{
    if (!m_dm)
        throw EKORError(KORTexts::CatalogueNonOuvert);
    return *m_dm;
}

TOVDatabase& TOVAppKOR::DBConnection() const
{
    return DM().GetConnection();
}

void TOVAppKOR::SetDisplayingData(bool value)
{
    if (value) {
        // The count nests: two true calls give 2, two false calls bring it back to 0, and a third
        // false raises without changing it.
        if (FDisplayingDataCount == std::numeric_limits<std::int32_t>::max())
            throw EKORError(KORTexts::DisplayCountOverflow);
        ++FDisplayingDataCount;
    } else {
        if (FDisplayingDataCount < 1)
            throw EKORError(KORTexts::DisplayCountAtZero);
        --FDisplayingDataCount;
    }
}

bool TOVAppKOR::AskUserConfirmation(const QString& sQuestion)
{
    return Dialogs().ShowDialogConfirmation(sQuestion);
}

void TOVAppKOR::DevShowMessage(const QString& sMessage, bool LogMessage)
{
    if (LogMessage)
        qCCritical(lcCatalogue).noquote() << sMessage;
    Dialogs().ShowDialogError(sMessage);
}

int TOVAppKOR::HelpContextOf(TOVAppKORProgrammeMode mode, TKORHelpTopic aTopic)
{
    const HelpContext context = helpContextOf(aTopic);
    // For Etape2, NIV gives 10405-style first number 10377 and ZOL gives 10605; KOR raises for it
    // because its pages differ, while EditionMesure_Champ_Nom gives 10376 in every edition.
    switch (mode) {
    case TOVAppKORProgrammeMode::NIV:
        return context.Niv;
    case TOVAppKORProgrammeMode::ZOL:
        return context.Zol;
    case TOVAppKORProgrammeMode::KOR:
        if (hasEditionPages(aTopic))
            throw EKORError(KORTexts::ErrorMessage);
        return context.Niv;
    }
    throw EKORError(KORTexts::ErrorMessage);
}

TOVKORGrilleAppui& TOVAppKOR::GetGrilleAppui(TOVKORNature Nat)
{
    // The nature is checked here so that the error carries ordinalOf(Nat) before the catalogue is
    // touched; the catalogue would also refuse it.
    if (Nat != TOVKORNature::NouveauBatiment && Nat != TOVKORNature::BatimentExistant)
        throw EKORError(KORTexts::NatureSansGrille.arg(ordinalOf(Nat)));
    return ReadCatalogue().GetGrilleAppui(Nat);
}

const TOVKORGrilleAppui& TOVAppKOR::GetGrilleAppui(TOVKORNature Nat) const
{
    if (Nat != TOVKORNature::NouveauBatiment && Nat != TOVKORNature::BatimentExistant)
        throw EKORError(KORTexts::NatureSansGrille.arg(ordinalOf(Nat)));
    return ReadCatalogue().GetGrilleAppui(Nat);
}

TOVAppKOR& KORApp()
{
    TOVAppKOR* app = TOVAppKOR::Current();
    if (!app)
        throw EKORError(KORTexts::AucuneApplication);
    return *app;
}

namespace {

// RunKORStartup with `initialize` in place of Initialize.
TKORStartup startKOR(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode, const QString& cataloguePath,
                     const std::function<void(TOVAppKOR&)>& initialize)
{
    // The dialog service is copied before the context is moved into the application, because the
    // moved-from context can no longer supply it for InitializeApplication.
    const std::shared_ptr<IVexaDialogs> dialogs = context.Dialogs;
    std::unique_ptr<TOVAppKOR> app = CreateApplication<TOVAppKOR>(std::move(context), ProgrammeMode);
    if (app && !cataloguePath.isEmpty())
        app->SetCataloguePath(cataloguePath);
    TKORStartup result;
    // The lambda runs the chosen initialisation inside InitializeApplication, which turns its
    // failures into the returned status and shows them through the dialog service.
    result.Status = InitializeApplication(app.get(), dialogs.get(), [&] { initialize(*app); });
    if (result.Status == TKORStartupStatus::Ok)
        result.App = std::move(app);
    return result;
}

} // namespace

TKORStartup RunKORStartup(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode, const QString& cataloguePath)
{
    // Initialize reads the catalogue on this thread, with a deferred policy, before the status is
    // known.
    return startKOR(std::move(context), ProgrammeMode, cataloguePath, [](TOVAppKOR& app) { app.Initialize(); });
}

TKORStartup BeginKORStartup(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode,
                            const QString& cataloguePath)
{
    return startKOR(std::move(context), ProgrammeMode, cataloguePath,
                    [](TOVAppKOR& app) { app.BeginInitialize(std::launch::async); });
}

TKORStartupStatus FinishKORStartup(TOVAppKOR& app)
{
    // The application's own dialog service is the one of the context the start-up was begun with.
    return RunStartupStep(&app, nullptr, [&] { app.FinishInitialize(); });
}
