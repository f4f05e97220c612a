#pragma once
// A small catalogue and an application object over it for the validation and measure-entry tests:
// three programmes (threshold 1 000 kWh of admissible savings; hours may be overridden under 1 and
// 2 only), use types 1 and 24, one support class, two control modes, a category tree with rule
// numbers for the exclusive-category check, and measures whose savings come from one curve
// (electrical 2·x, admissible x) so that any entered value computes. Validation rules are built in
// memory by the tests (ajouterRegle) since they are plain catalogue objects.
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
#include <memory>

namespace VIds {
// Categories: "Enveloppe" > "Toiture"; "Éclairage" (rule 90) > "Luminaires" (rule 90), "Lampes" (rule 90);
// "Autres" (root, rule 90).
inline constexpr int CatEnveloppe = 1;
inline constexpr int CatToiture = 2;
inline constexpr int CatEclairage = 3;
inline constexpr int CatLuminaires = 4;
inline constexpr int CatLampes = 5;
inline constexpr int CatAutres = 6;
inline constexpr int RegleCategories = 90;
// Measures (mode 1 on the common curve unless said).
inline constexpr int Isolation = 101;   // SuperficieGenerique_m2, no bound
inline constexpr int ToitBlanc = 102;   // SuperficieGenerique_m2
inline constexpr int Pourcentage = 103; // PourcentageBatiment_percent
inline constexpr int Luminaire = 201;   // in "Luminaires"
inline constexpr int Lampe = 202;       // in "Lampes"
inline constexpr int Racine = 203;      // directly in the root "Autres"
inline constexpr int GlaceA = 301;      // AUCUN with the ice-sheet option
inline constexpr int GlaceB = 302;
inline constexpr int Flux = 401;             // FluxLumineux_lumen 500..60 000, every option, section 1
inline constexpr int Liste = 402;            // PuissanceGenerique_lst, two choices
inline constexpr int Aucun = 403;            // AUCUN without option
inline constexpr int Autre = 404;            // SpecialAutre, mode 9
inline constexpr int Tarvo = 500001;         // SpecialTARVO, mode 8
inline constexpr int SuperficieMax900 = 405; // SuperficieGenerique_m2, max 900, capped by the building
inline constexpr int SuperficieBat = 406;    // SuperficieGenerique_m2, max 0, capped by the building, min -1
inline constexpr int ChoixTous = 11;         // offered to both natures
inline constexpr int ChoixNeufs = 12;        // new buildings only
inline constexpr int ControleInterieur = 1;  // interior gain only
inline constexpr int ControleExterieur = 2;  // exterior gain only
} // namespace VIds

class ValidationFixture
{
public:
    ValidationFixture()
    {
        using namespace VIds;
        for (int code = 1; code <= 3; ++code)
            m_catalogue.addProgramme(code, 1, 1000, 4000, 3000,
                                     {{QStringLiteral("ProgrammeOV_CanOverrideHoraire"), code == 3 ? 0 : 1}});
        for (int voc : {1, 24})
            m_catalogue.addVocation(voc, QStringLiteral("Vocation %1").arg(voc), 3000, 4000);
        for (int nature : {1, 2})
            m_catalogue.addNature(nature, 0.05, 0.05);
        m_catalogue.addClasseAppui(1, QStringLiteral("A"), 0.05);
        m_catalogue.insert(QStringLiteral("tblGainControle"),
                           {{QStringLiteral("id_gainControle"), ControleInterieur},
                            {QStringLiteral("GainControleDesc"), QStringLiteral("Détecteur")},
                            {QStringLiteral("GainControle_PctInt"), 20.0}});
        m_catalogue.insert(QStringLiteral("tblGainControle"),
                           {{QStringLiteral("id_gainControle"), ControleExterieur},
                            {QStringLiteral("GainControleDesc"), QStringLiteral("Minuterie")},
                            {QStringLiteral("GainControle_PctExt"), 10.0}});
        m_catalogue.insert(QStringLiteral("tblMesure_Choix"),
                           {{QStringLiteral("id_mesureChoix"), ChoixTous},
                            {QStringLiteral("MesureChoix_ListID"), 1},
                            {QStringLiteral("mesurechoix_Ordre"), 1},
                            {QStringLiteral("mesurechoix_desc"), QStringLiteral("100 W")},
                            {QStringLiteral("MesureChoix_ParamVal1"), 100.0}});
        m_catalogue.insert(QStringLiteral("tblMesure_Choix"),
                           {{QStringLiteral("id_mesureChoix"), ChoixNeufs},
                            {QStringLiteral("MesureChoix_ListID"), 1},
                            {QStringLiteral("mesurechoix_Ordre"), 2},
                            {QStringLiteral("mesurechoix_desc"), QStringLiteral("200 W")},
                            {QStringLiteral("MesureChoix_ParamVal1"), 200.0},
                            {QStringLiteral("MesureChoix_ValideBE"), 0}});

        categorie(CatEnveloppe, QStringLiteral("Enveloppe"), 0, 1, 0);
        categorie(CatToiture, QStringLiteral("Toiture"), CatEnveloppe, 1, 0);
        categorie(CatEclairage, QStringLiteral("Éclairage"), 0, 2, RegleCategories);
        categorie(CatLuminaires, QStringLiteral("Luminaires"), CatEclairage, 1, RegleCategories);
        categorie(CatLampes, QStringLiteral("Lampes"), CatEclairage, 2, RegleCategories);
        categorie(CatAutres, QStringLiteral("Autres"), 0, 3, RegleCategories);

        courbe(Isolation, CatToiture, QStringLiteral("Isolation"), 20);
        courbe(ToitBlanc, CatToiture, QStringLiteral("Toit blanc"), 20);
        courbe(Pourcentage, CatToiture, QStringLiteral("Pourcentage"), 21);
        courbe(Luminaire, CatLuminaires, QStringLiteral("Luminaire"), 15);
        courbe(Lampe, CatLampes, QStringLiteral("Lampe"), 15);
        courbe(Racine, CatAutres, QStringLiteral("Racine"), 15);
        courbe(GlaceA, CatAutres, QStringLiteral("Glace A"), 15, {{QStringLiteral("Mesure_AvecNbGlace"), 1}});
        courbe(GlaceB, CatAutres, QStringLiteral("Glace B"), 15, {{QStringLiteral("Mesure_AvecNbGlace"), 1}});
        courbe(Flux, CatLuminaires, QStringLiteral("Flux"), 33,
               CatalogueFixture::everyOption({{QStringLiteral("Mesure_SaisieMin"), 500.0},
                                              {QStringLiteral("Mesure_SaisieMax"), 60000.0},
                                              {QStringLiteral("Mesure_MesureSectionID"), 1},
                                              {QStringLiteral("mesure_TypeHoraire"), 2}}));
        courbe(Liste, CatLuminaires, QStringLiteral("Liste"), 32,
               {{QStringLiteral("Mesure_TypeSaisiListeChoixID"), 1}});
        courbe(Aucun, CatAutres, QStringLiteral("Aucun"), 15);
        courbe(SuperficieMax900, CatToiture, QStringLiteral("Superficie max 900"), 20,
               {{QStringLiteral("Mesure_SaisieMax"), 900.0}, {QStringLiteral("Mesure_SaisieMax_SupBatiment"), 1}});
        courbe(SuperficieBat, CatToiture, QStringLiteral("Superficie du bâtiment"), 20,
               {{QStringLiteral("Mesure_SaisieMin"), -1.0}, {QStringLiteral("Mesure_SaisieMax_SupBatiment"), 1}});
        m_catalogue.addMesure(Autre, CatAutres, QStringLiteral("Autre"), 9, 35);
        m_catalogue.addMesure(Tarvo, CatAutres, QStringLiteral("TARVO"), 8, 34);

        m_app = StartFixtureApp(FixtureAppContext(m_folder.path(), CatalogueFixture::password(), m_dialogs),
                                m_catalogue.path());
    }

    TOVAppKOR& app() { return *m_app; }
    RecordingDialogs& dialogs() { return *m_dialogs; }
    TOVKORMesureInfo& mesure(int id) { return *m_app->Catalogue().FindMesureByID(id); }

    // A project of `programme` with `nbSites` complete buildings: existing, all-electric, use type 1,
    // an area that fits the programme, named, located and with electricity consumption.
    std::unique_ptr<TOVKORProject> projet(TOVProgramme programme, int nbSites = 1)
    {
        auto project = TOVKORProject::CreerNouveau(programme, nbSites);
        project->SetNoDossier(QStringLiteral("ABC1-23456"));
        for (const auto& site : project->Sites()) {
            site->SetNature(TOVKORNature::BatimentExistant);
            site->SetSource(TOVKORSource::Electrique);
            site->SetVocationID(1);
            site->SetArea(programme == 3 ? 12000.0 : 1500.0);
            site->SetAddress(QStringLiteral("1 rue Principale"));
            site->SetCity(QStringLiteral("Québec"));
            site->SetPostalCode(QStringLiteral("G1A 1A1"));
            site->SetConsRef(TOVKORTypeEnergie::Electricite, 100000);
            site->SetConsRefkWh(TOVKORTypeEnergie::Electricite, 100000);
        }
        return project;
    }

    // Adds a measure with entered value `valeur` and `nbGlace` ice sheets (savings: electrical
    // 2 × valeur, admissible valeur).
    TOVKORMesureImplantee& ajouter(TOVKORProject& project, TOVKORSite& site, int mesureID, double valeur = 0.0,
                                   int nbGlace = 1)
    {
        auto m = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
        m->SetMesureInfo(&mesure(mesureID));
        m->SetSaisiValeur(valeur);
        m->SetNbGlace(nbGlace);
        return site.MesureImplantee().Ajouter(std::move(m));
    }

    // A rule kept by the fixture (the catalogue's own list is left as loaded).
    TOVKORValidationInfo& regle(int no, int code, const QString& desc, int level = 1, double param = 0.0,
                                int portee = 1)
    {
        auto rule = std::make_unique<TOVKORValidationInfo>();
        rule->FDBID = no;
        rule->FNo = no;
        rule->FCode = static_cast<std::uint8_t>(code);
        rule->FLevel = static_cast<std::uint8_t>(level);
        rule->FPortee = static_cast<std::uint8_t>(portee);
        rule->FDesc = desc;
        rule->FParam = param;
        return m_rules.Add(no, std::move(rule));
    }

    // A group of rule `rule` holding the measures `mesures`.
    static void groupe(TOVKORValidationInfo& rule, int id, const QString& desc, std::initializer_list<int> mesures)
    {
        auto g = std::make_unique<TOVKORGroupeMesureValidation>();
        g->FID = id;
        g->FDescription = desc;
        g->FTypeGroupe = rule.FNo;
        for (int m : mesures)
            g->FDictMesureID.Add(m, true);
        rule.FLstGroupe.Add(id, std::move(g));
    }

    TOVKORValidationList& rules() { return m_rules; }

private:
    void categorie(int id, const QString& nom, int parent, int ordre, int regle)
    {
        m_catalogue.insert(QStringLiteral("tblCategorieMesure"), {{QStringLiteral("id_categorie"), id},
                                                                  {QStringLiteral("Categorie_Desc"), nom},
                                                                  {QStringLiteral("Categorie_parent_id"), parent},
                                                                  {QStringLiteral("Categorie_ValidationID"), regle},
                                                                  {QStringLiteral("Categorie_Ordre"), ordre}});
    }

    void courbe(int id, int categorie, const QString& nom, int typeSaisie, const CatalogueFixture::Values& extra = {})
    {
        m_catalogue.addMesure(id, categorie, nom, 1, typeSaisie, extra);
        m_catalogue.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 1e9, 1.0, 0.0, 2.0, 0.0);
    }

    TempDir m_folder;
    CatalogueFixture m_catalogue;
    std::shared_ptr<RecordingDialogs> m_dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> m_app;
    TOVKORValidationList m_rules{TOVKORDictionnaryType::Master};
};
