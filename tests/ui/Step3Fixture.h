/*
 * Builds a small catalogue in a temporary folder, starts a fixture application on it, and hands
 * tests sealed projects and measures built on that catalogue. The constructor inserts every
 * catalogue row before StartFixtureApp receives the catalogue's path, so the application starts on
 * a complete catalogue. projet() gives a project, and limitee() and directe() then add measures to
 * one of its sites. Both look the catalogue measure up through the running application, so they
 * need it alive and must not follow stopApp(). Dialogs and Help are shared recorders placed in the
 * application context, so a test reads back what the application showed or which help it asked
 * for.
 */
#pragma once
// A small catalogue and a running application for the step-3 widget tests: programmes 2 and 3
// (threshold 10 000 kWh of admissible savings), one use type, the support class A (0,05 $/kWh),
// the grids of both natures (base 0,05 $/kWh, cap 0,05 $/kWh of the sections 2 to 5), a limit rule
// of programme 2 (rule 20, code 1: the entered values of one measure may not add up above 100),
// a measure under that rule and a measure whose savings are entered directly.
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Catalogue.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"

#include <memory>

namespace Step3Ids {
inline constexpr int Limitee = 101; // rule 20 for each of its measures, savings from a curve
inline constexpr int Directe = 102; // savings entered directly (kWh)
// The same number is the rule's Validation_no and the Mesure_ValidationUniqueID column of measure
// Limitee; this link puts Limitee under the rule.
inline constexpr int RegleLimite = 20;
// Bonus items: section 1 (kind 1): 11 at 0,01; section 2 (kind 2): 21 at 0,02, 22 at 0,03;
// section 3 (kind 2): 31 at 0,02, help page 10463.
inline constexpr int Item11 = 11;
inline constexpr int Item21 = 21;
inline constexpr int Item22 = 22;
inline constexpr int Item31 = 31;
// Only this help page has a name, so tests can check which page a section-3 item opens; the other
// items' help pages appear only as literals in the constructor.
inline constexpr int Item31Help = 10463;
} // namespace Step3Ids

// Dialogs and Help are declared before the private members, so they exist before the constructor
// body puts them in the context. The members are destroyed in reverse order, so the application
// ends before its catalogue and folder go away.
class Step3Fixture
{
public:
    Step3Fixture()
    {
        using namespace Step3Ids;
        // Both programmes share the same row values; only the id and code differ, and each equals
        // the programme number.
        for (int code : {2, 3})
            m_catalogue.insert(QStringLiteral("tblProgrammeOV"), {{QStringLiteral("id_ProgrammeOV"), code},
                                                                  {QStringLiteral("ProgrammeOV_Code"), code},
                                                                  {QStringLiteral("ProgrammeOV_ModeAdm"), 1},
                                                                  {QStringLiteral("ProgrammeOV_Seuil"), 10000}});
        // Use type 1 is the only one, and projet() gives every site this id.
        m_catalogue.insert(QStringLiteral("tblVocation"), {{QStringLiteral("id_vocation"), 1},
                                                           {QStringLiteral("Vocation_nom"), QStringLiteral("Bureaux")},
                                                           {QStringLiteral("vocation_HorEcl_Int"), 3000},
                                                           {QStringLiteral("vocation_HorEcl_Ext"), 4000}});
        // Both natures get the same base and cap, so results do not depend on which nature a site
        // has.
        for (int nature : {1, 2})
            m_catalogue.insert(QStringLiteral("tblNature"),
                               {{QStringLiteral("id_Nature"), nature},
                                {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base"), 0.05},
                                {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"), 0.05}});
        m_catalogue.insert(QStringLiteral("tblClasseAppui"), {{QStringLiteral("ID_ClasseAppui"), 1},
                                                              {QStringLiteral("ClasseAppuiCode"), QStringLiteral("A")},
                                                              {QStringLiteral("ClasseAppui_MontantKwh"), 0.05}});
        // Arguments: id, number, description and TypeAppui. Group 1 has type 1, and groups 2 and 3
        // have type 2, the kinds named in the Step3Ids comment.
        groupe(1, 1, QStringLiteral("Réduction de la consommation"), 1);
        groupe(2, 2, QStringLiteral("Mise en service"), 2);
        groupe(3, 3, QStringLiteral("Récupération de chaleur"), 2);
        // Arguments: id, group, number within the group, description, amount per kWh and help
        // page. item() writes the same amount to AppuiNB and AppuiBE.
        item(Item11, 1, 1, QStringLiteral("Économies d’au moins 15 %"), 0.01, 10460);
        item(Item21, 2, 1, QStringLiteral("Mise en service complète"), 0.02, 10462);
        item(Item22, 2, 2, QStringLiteral("Mesurage et vérification"), 0.03, 10464);
        item(Item31, 3, 1, QStringLiteral("Récupération de la chaleur rejetée"), 0.02, Item31Help);
        m_catalogue.insert(QStringLiteral("tblValidation"),
                           {{QStringLiteral("ID_Validation"), 1},
                            {QStringLiteral("Validation_no"), RegleLimite},
                            {QStringLiteral("Validation_Desc"), QStringLiteral("Quantité maximale dépassée")},
                            {QStringLiteral("Validation_Solution"), QStringLiteral("Réduire la quantité saisie")},
                            {QStringLiteral("Validation_Code"), 1},
                            {QStringLiteral("Validation_Level"), 1},
                            {QStringLiteral("Validation_Portee"), 1}});
        m_catalogue.addCategorie(1, QStringLiteral("Éclairage"));
        m_catalogue.addMesure(Limitee, 1, QStringLiteral("Luminaires efficaces"), 1, 15,
                              {{QStringLiteral("Mesure_ValidationUniqueID"), RegleLimite}});
        // Only Limitee gets a curve. Directe has none, and directe() sets its savings directly
        // through SetConsommation.
        m_catalogue.addCourbe(Limitee, std::nullopt, std::nullopt, std::nullopt, 1e9, 1.0, 0.0, 1.0, 0.0);
        m_catalogue.addMesure(Directe, 1, QStringLiteral("Autre mesure"), 9, 35);

        // The French-Canadian locale is set on the context, so numbers and texts follow one format
        // on any machine.
        TVexaAppContext context = FixtureAppContext(m_folder.path(), CatalogueFixture::password(), Dialogs);
        context.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        context.HelpViewer = Help;
        // This runs last, after every insert, addCategorie, addMesure and addCourbe call.
        m_app = StartFixtureApp(context, m_catalogue.path());
    }

    // Requires a running application: after stopApp() m_app is empty.
    TOVAppKOR& app() { return *m_app; }
    // Ends the application object (another one may then start on the same catalogue).
    void stopApp() { m_app.reset(); }
    const QString& cataloguePath() const { return m_catalogue.path(); }
    QString folder() const { return m_folder.path(); }

    // A sealed project of `programme` with `nbSites` complete existing all-electric buildings.
    std::unique_ptr<TOVKORProject> projet(TOVProgramme programme, int nbSites = 1)
    {
        // Every site created here gets the same description below: an existing electric building
        // of use type 1 with 500 000 kWh of reference electricity.
        auto project = TOVKORProject::CreerNouveau(programme, nbSites);
        project->SetNoDossier(QStringLiteral("ABC1-23456"));
        for (const auto& site : project->Sites()) {
            site->SetNature(TOVKORNature::BatimentExistant);
            site->SetSource(TOVKORSource::Electrique);
            site->SetVocationID(1);
            // Programme 3 gets 12 000 m² and programme 2 gets 1 500 m².
            site->SetArea(programme == 3 ? 12000.0 : 1500.0);
            site->SetAddress(QStringLiteral("1 rue Principale"));
            site->SetCity(QStringLiteral("Québec"));
            site->SetPostalCode(QStringLiteral("G1A 1A1"));
            site->SetConsRefkWh(TOVKORTypeEnergie::Electricite, 500000);
        }
        // ClearModified comes after the setters and the seal, so the project a test receives
        // reports no unsaved change.
        project->SealIt();
        project->ClearModified();
        return project;
    }

    // A measure of catalogue measure Limitee with entered value `valeur`.
    void limitee(TOVKORProject& project, TOVKORSite& site, double valeur)
    {
        // The number comes from the project passed in, so measures added to any of its sites
        // follow one sequence.
        auto m = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
        m->SetMesureInfo(m_app->Catalogue().FindMesureByID(Step3Ids::Limitee));
        m->SetSaisiValeur(valeur);
        // The site's list takes ownership of the measure.
        site.MesureImplantee().Ajouter(std::move(m));
    }

    // A measure whose electrical savings are `kwh`.
    void directe(TOVKORProject& project, TOVKORSite& site, double kwh)
    {
        auto m = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
        m->SetMesureInfo(m_app->Catalogue().FindMesureByID(Step3Ids::Directe));
        // The value is entered as electric consumption in kWh; there is no entered quantity and no
        // curve.
        m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, kwh);
        site.MesureImplantee().Ajouter(std::move(m));
    }

    // Shared pointers let the application context and the test hold the same recorder.
    std::shared_ptr<RecordingDialogs> Dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<UiRecordingHelpViewer> Help = std::make_shared<UiRecordingHelpViewer>();

private:
    void groupe(int id, int no, const QString& desc, int type)
    {
        m_catalogue.insert(QStringLiteral("tblAppuiGroupe"), {{QStringLiteral("ID"), id},
                                                              {QStringLiteral("No"), no},
                                                              {QStringLiteral("Description"), desc},
                                                              {QStringLiteral("TypeAppui"), type}});
    }
    void item(int id, int groupe, int no, const QString& desc, double appui, int help)
    {
        m_catalogue.insert(QStringLiteral("tblAppuiItem"), {{QStringLiteral("ID"), id},
                                                            {QStringLiteral("GroupeAppuiID"), groupe},
                                                            {QStringLiteral("No"), no},
                                                            {QStringLiteral("Description"), desc},
                                                            {QStringLiteral("AppuiNB"), appui},
                                                            {QStringLiteral("AppuiBE"), appui},
                                                            {QStringLiteral("HelpID"), help}});
    }

    // These three are initialised in this order after Dialogs and Help.
    TempDir m_folder;
    CatalogueFixture m_catalogue;
    std::unique_ptr<TOVAppKOR> m_app;
};
