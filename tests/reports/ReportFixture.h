#pragma once
// A small catalogue and an application object over it, for the report tests: the three programmes
// (threshold 1 000 kWh on admissible savings), two use types, a two-level category tree, one support
// class at 0,05 $/kWh, a control mode, a choice list, the two bonus grids, and one measure per input
// kind that matters to the reports, all computed by mode 1 on a curve that gives electrical and
// admissible savings equal to the entered value (whatever the building). Projects are built with
// the model's own operations, as the program builds them.
#include "catalogue/AppKOR.h"
#include "catalogue/Catalogue.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace ReportIds {
// Categories: "Éclairage" > "Intérieur", and "Autres".
inline constexpr int CatEclairage = 1;
inline constexpr int CatInterieur = 2;
inline constexpr int CatAutres = 3;
// Measures, by input kind (catalogue codes of Part "input kinds").
inline constexpr int MesureSuperficie = 101;  // SuperficieGenerique_m2 (20)
inline constexpr int MesurePlanEau = 102;     // SuperficiePlanEau_m2 (19)
inline constexpr int MesurePourcentage = 103; // PourcentageBatiment_percent (21)
inline constexpr int MesureCapacite = 104;    // CapaciteRefrigAlimentaire_TR (22)
inline constexpr int MesureComptoir = 105;    // LongueurComptoir_pi (23)
inline constexpr int MesureHotte = 106;       // LongeurHotte_m (25)
inline constexpr int MesurePuissance = 107;   // Puissance_Watt (26)
inline constexpr int MesureRecup = 108;       // PuissanceEquipRecup_KW (27)
inline constexpr int MesureCOP = 109;         // COPConception (28)
inline constexpr int MesureMoteur = 110;      // PuissanceMoteur_lst (31)
inline constexpr int MesureFlux = 111;        // FluxLumineux_lumen (33), every option
inline constexpr int MesureTarvo = 112;       // SpecialTARVO (34), mode 8
inline constexpr int MesureAutre = 113;       // SpecialAutre (35), mode 9
inline constexpr int MesureAucun = 114;       // AUCUN (15)
inline constexpr int MesureAlpha = 115;       // AUCUN, in "Autres", named "alpha"
inline constexpr int MesureBeta = 116;        // AUCUN, in "Autres", named "Beta"
inline constexpr int ChoixMoteur = 501;
inline constexpr int ControlePresence = 1;
// Bonus items (both natures): section 1 (kind 1): 11, 12; section 2 (kind 2): 21.
inline constexpr int Item11 = 11;
inline constexpr int Item12 = 12;
inline constexpr int Item21 = 21;
} // namespace ReportIds

class ReportFixture
{
public:
    ReportFixture()
    {
        using namespace ReportIds;
        for (int code = 1; code <= 3; ++code)
            m_catalogue.addProgramme(code, 1, 1000, 4000, 3000);
        m_catalogue.addVocation(1, QStringLiteral("Bureaux"), 3000, 4000);
        m_catalogue.addVocation(2, QStringLiteral("Commerce <détail> & services"), 3000, 4000);
        m_catalogue.addNature(1, 0.05, 0.05);
        m_catalogue.addNature(2, 0.07, 0.05);
        m_catalogue.addClasseAppui(1, QStringLiteral("A"), 0.05);
        m_catalogue.insert(QStringLiteral("tblGainControle"),
                           {{QStringLiteral("id_gainControle"), ControlePresence},
                            {QStringLiteral("GainControleDesc"), QStringLiteral("Détecteur de présence")},
                            {QStringLiteral("GainControle_PctInt"), 20.0},
                            {QStringLiteral("GainControle_PctExt"), 10.0},
                            {QStringLiteral("GainControle_PctComptoir"), 5.0}});
        m_catalogue.insert(QStringLiteral("tblMesure_Choix"),
                           {{QStringLiteral("id_mesureChoix"), ChoixMoteur},
                            {QStringLiteral("MesureChoix_ListID"), 7},
                            {QStringLiteral("mesurechoix_desc"), QStringLiteral("Moteur de 10 HP")},
                            {QStringLiteral("MesureChoix_ParamVal1"), 10.0}});
        m_catalogue.insert(QStringLiteral("tblAppuiGroupe"),
                           {{QStringLiteral("ID"), 1},
                            {QStringLiteral("No"), 1},
                            {QStringLiteral("Description"), QStringLiteral("Section 1")},
                            {QStringLiteral("TypeAppui"), 1}});
        m_catalogue.insert(QStringLiteral("tblAppuiGroupe"),
                           {{QStringLiteral("ID"), 2},
                            {QStringLiteral("No"), 2},
                            {QStringLiteral("Description"), QStringLiteral("Section 2")},
                            {QStringLiteral("TypeAppui"), 2}});
        addItem(Item11, 1, 1, QStringLiteral("Commissionnement <complet>"), 0.01);
        addItem(Item12, 1, 2, QStringLiteral("Mesurage & vérification"), 0.02);
        addItem(Item21, 2, 1, QStringLiteral("Récupération de chaleur"), 0.02);

        m_catalogue.addCategorie(CatEclairage, QStringLiteral("Éclairage"), 0, 1);
        m_catalogue.addCategorie(CatInterieur, QStringLiteral("Intérieur"), CatEclairage, 1);
        m_catalogue.addCategorie(CatAutres, QStringLiteral("Autres"), 0, 2);

        addMesureCourbe(MesureSuperficie, CatInterieur, QStringLiteral("Superficie"), 20);
        addMesureCourbe(MesurePlanEau, CatInterieur, QStringLiteral("Plan d’eau"), 19);
        addMesureCourbe(MesurePourcentage, CatInterieur, QStringLiteral("Pourcentage"), 21);
        addMesureCourbe(MesureCapacite, CatInterieur, QStringLiteral("Capacité"), 22);
        addMesureCourbe(MesureComptoir, CatInterieur, QStringLiteral("Comptoir"), 23);
        addMesureCourbe(MesureHotte, CatInterieur, QStringLiteral("Hotte"), 25);
        addMesureCourbe(MesurePuissance, CatInterieur, QStringLiteral("Puissance"), 26);
        addMesureCourbe(MesureRecup, CatInterieur, QStringLiteral("Récupération"), 27);
        addMesureCourbe(MesureCOP, CatInterieur, QStringLiteral("COP"), 28);
        addMesureCourbe(MesureMoteur, CatInterieur, QStringLiteral("Moteur"), 31,
                        {{QStringLiteral("Mesure_TypeSaisiListeChoixID"), 7}});
        addMesureCourbe(MesureFlux, CatInterieur, QStringLiteral("Luminaires DEL"), 33, CatalogueFixture::everyOption());
        m_catalogue.addMesure(MesureTarvo, CatAutres, QStringLiteral("Mesure TARVO"), 8, 34);
        m_catalogue.addMesure(MesureAutre, CatAutres, QStringLiteral("Mesure Autre"), 9, 35);
        addMesureCourbe(MesureAucun, CatAutres, QStringLiteral("Aucune saisie"), 15);
        addMesureCourbe(MesureAlpha, CatAutres, QStringLiteral("alpha"), 15);
        addMesureCourbe(MesureBeta, CatAutres, QStringLiteral("Beta"), 15);

        m_app = StartFixtureApp(FixtureAppContext(m_folder.path(), CatalogueFixture::password(), m_dialogs),
                                m_catalogue.path());
    }

    TOVAppKOR& app() { return *m_app; }
    RecordingDialogs& dialogs() { return *m_dialogs; }

    // A project of `programme` with `nbSites` buildings, each existing, fuel-heated, of use type 1
    // and an area that fits the programme. Not admissible, valid nor confirmed until said.
    std::unique_ptr<TOVKORProject> projet(TOVProgramme programme, int nbSites)
    {
        auto project = TOVKORProject::CreerNouveau(programme, nbSites);
        project->SetNoDossier(QStringLiteral("ABC1-23456"));
        for (const auto& site : project->Sites()) {
            site->SetNature(TOVKORNature::BatimentExistant);
            site->SetSource(TOVKORSource::Combustible);
            site->SetVocationID(1);
            site->SetArea(programme == 3 ? 12000.0 : 1500.0);
        }
        return project;
    }

    // Makes the project show its support: admissible savings reach the threshold elsewhere, so this
    // sets only the two flags.
    static void montrerAppui(TOVKORProject& project)
    {
        project.SetIsValid(true);
        project.SetIsConfirmedByUser(true);
    }

    // Adds a measure of catalogue id `mesureID` to `site` with entered value `valeur` (its savings
    // by the fixture's curve: electrical = admissible = valeur, fuel 0) and returns it.
    TOVKORMesureImplantee& ajouter(TOVKORProject& project, TOVKORSite& site, int mesureID, double valeur = 0.0,
                                   const std::function<void(TOVKORMesureImplantee&)>& configurer = {})
    {
        auto mesure = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
        mesure->SetMesureInfo(m_app->Catalogue().FindMesureByID(mesureID));
        mesure->SetSaisiValeur(valeur);
        if (configurer)
            configurer(*mesure);
        return site.MesureImplantee().Ajouter(std::move(mesure));
    }

private:
    void addItem(int id, int groupe, int no, const QString& description, double appui)
    {
        m_catalogue.insert(QStringLiteral("tblAppuiItem"), {{QStringLiteral("ID"), id},
                                                            {QStringLiteral("GroupeAppuiID"), groupe},
                                                            {QStringLiteral("No"), no},
                                                            {QStringLiteral("Description"), description},
                                                            {QStringLiteral("AppuiNB"), appui},
                                                            {QStringLiteral("AppuiBE"), appui}});
    }

    void addMesureCourbe(int id, int categorie, const QString& nom, int codeSaisie,
                         const CatalogueFixture::Values& extra = {})
    {
        m_catalogue.addMesure(id, categorie, nom, 1, codeSaisie, extra);
        m_catalogue.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 1.0e9, 1.0, 0.0, 1.0, 0.0);
    }

    TempDir m_folder;
    CatalogueFixture m_catalogue;
    std::shared_ptr<RecordingDialogs> m_dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> m_app;
};

// The lines of a report joined, and small probes of its markup.
inline int countOf(const QString& text, const QString& what)
{
    return static_cast<int>(text.count(what));
}
