#pragma once
// Measures of every input kind on the model fixture, for the measures grid: each measure takes its
// savings as entered (calculation mode 8: 1 000 kWh of electricity unless the test says otherwise),
// so that every figure of a row is known in advance. Used by the grid's core tests and its widget
// tests.
#include "ModelEnv.h"
#include "catalogue/Catalogue.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"

namespace grilletest {

enum Mesures
{
    MSurface = 201, // SuperficieGenerique_m2
    MPlanEau,       // SuperficiePlanEau_m2
    MPourcentage,   // PourcentageBatiment_percent
    MHotte,         // LongeurHotte_m
    MCop,           // COPConception
    MCapacite,      // CapaciteRefrigAlimentaire_TR
    MComptoir,      // LongueurComptoir_pi
    MPuissance,     // Puissance_Watt, with quantity, control, DLC Premium, hot water, hours
    MRecup,         // PuissanceEquipRecup_KW
    MMoteur,        // PuissanceMoteur_lst
    MTemperature,   // TemperatureCondensationMin_lst
    MFlux,          // FluxLumineux_lumen
    MAucun,         // AUCUN, with ice sheets and space type
    MAutre,         // SpecialAutre
    MTarvo,         // SpecialTARVO
};

inline constexpr int CategorieLampes = 2; // under "Éclairage"
inline constexpr int CategorieMoteurs = 3;
inline constexpr int ChoixMoteur = 51;
inline constexpr int ChoixTemperature = 61;
inline constexpr int GainMinuterie = 7;

// Adds the measures, their category, choices and control mode to the fixture's catalogue; call
// before env.start().
inline void addMesuresGrille(modeltest::ModelEnv& env)
{
    CatalogueFixture& c = env.cat;
    auto v = [](auto x) { return QVariant(x); };
    c.addCategorie(CategorieLampes, QStringLiteral("Lampes"), 1);
    c.addCategorie(CategorieMoteurs, QStringLiteral("Moteurs"));
    struct Def
    {
        int id;
        int categorie;
        const char* nom;
        int code;
    };
    for (const Def& d :
         {Def{MSurface, CategorieLampes, "Surface", 20}, Def{MPlanEau, CategorieMoteurs, "Plan d’eau", 19},
          Def{MPourcentage, CategorieMoteurs, "Pourcentage", 21}, Def{MHotte, CategorieMoteurs, "Hotte", 25},
          Def{MCop, CategorieMoteurs, "Thermopompe", 28}, Def{MCapacite, CategorieMoteurs, "Réfrigération", 22},
          Def{MComptoir, CategorieMoteurs, "Comptoirs", 23}, Def{MPuissance, CategorieLampes, "DEL", 26},
          Def{MRecup, CategorieMoteurs, "Récupération", 27}, Def{MMoteur, CategorieMoteurs, "Moteur", 31},
          Def{MTemperature, CategorieMoteurs, "Condensation", 30}, Def{MFlux, CategorieLampes, "Flux", 33},
          Def{MAucun, 1, "Aréna", 15}, Def{MAutre, 1, "Autre", 35}, Def{MTarvo, 1, "TARVO", 34}})
        c.addMesure(d.id, d.categorie, QString::fromUtf8(d.nom), 8, d.code);
    c.exec(QStringLiteral("UPDATE tblMesure SET Mesure_TypeSaisiListeChoixID = 5 WHERE id_mesure = %1").arg(MMoteur));
    c.exec(
        QStringLiteral("UPDATE tblMesure SET Mesure_TypeSaisiListeChoixID = 6 WHERE id_mesure = %1").arg(MTemperature));
    c.exec(QStringLiteral("UPDATE tblMesure SET Mesure_AvecQte = 1, Mesure_OptRegulationMode = 2, "
                          "Mesure_OptEffLuminaire = 1, Mesure_OptECSElectrique = 1, Mesure_OptOverride_Horaire = 1 "
                          "WHERE id_mesure = %1")
               .arg(MPuissance));
    c.exec(QStringLiteral("UPDATE tblMesure SET Mesure_AvecNbGlace = 1, Mesure_OptTypeEspace = 1 WHERE id_mesure = %1")
               .arg(MAucun));
    c.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), ChoixMoteur},
                                                 {QStringLiteral("MesureChoix_ListID"), 5},
                                                 {QStringLiteral("mesurechoix_desc"), QStringLiteral("10 HP")}});
    c.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), ChoixTemperature},
                                                 {QStringLiteral("MesureChoix_ListID"), 6},
                                                 {QStringLiteral("mesurechoix_desc"), QStringLiteral("21 °C")}});
    c.insert(QStringLiteral("tblGainControle"), {{QStringLiteral("id_gainControle"), GainMinuterie},
                                                 {QStringLiteral("GainControleDesc"), QStringLiteral("Minuterie")},
                                                 {QStringLiteral("GainControle_PctInt"), v(25.0)},
                                                 {QStringLiteral("GainControle_PctExt"), v(25.0)}});
}

inline TOVKORMesureChoix* choix(modeltest::ModelEnv& env, int mesureID, int choixID)
{
    return env.mesure(mesureID).FSaisiInfo.LstChoix().Find(choixID);
}

inline TOVKORGainControl* minuterie(modeltest::ModelEnv& env)
{
    return env.app->Catalogue().LstEclGainControl().Find(GainMinuterie);
}

// A measure of `mesureID` in `site` with `electrique` kWh of electrical savings entered, filled by
// `fill`, added (computed).
template <typename Fill>
TOVKORMesureImplantee& ajouterMesure(modeltest::ModelEnv& env, TOVKORSite& site, int mesureID, Fill&& fill,
                                     double electrique = 1000.0)
{
    return env.ajouter(site, mesureID, [&](TOVKORMesureImplantee& m) {
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, electrique);
        fill(m);
    });
}
inline TOVKORMesureImplantee& ajouterMesure(modeltest::ModelEnv& env, TOVKORSite& site, int mesureID,
                                            double electrique = 1000.0)
{
    return ajouterMesure(
        env, site, mesureID, [](TOVKORMesureImplantee&) {}, electrique);
}

} // namespace grilletest
