// The measure-entry rules of the editor: layout and bounds, CheckInputs, ApplyInputs, the "Mesure
// Autre" conversion, and the area each receiving building's measure is computed with.
#include "model/MesureSaisieRules.h"

#include "ValidationFixture.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "model/EnregistrementMesure.h"

#include <gtest/gtest.h>

using namespace VIds;
using Champ = TOVKORChampSaisie;

namespace {

// Collects non-owning pointers to the project's sites in project order. LayoutSaisie and
// AjouterMesures take the receiving buildings in this form, and the pointers stay valid only while
// the project keeps those sites.
std::vector<TOVKORSite*> sitesOf(TOVKORProject& project)
{
    std::vector<TOVKORSite*> sites;
    for (const auto& site : project.Sites())
        sites.push_back(site.get());
    return sites;
}

// Builds one failing row the way CheckInputs lists it: a newline, a bullet, then the caption. The
// error box text below shows this: the intro ends with " :\n", and bullet("Pourcentage…") adds
// "\n• Pourcentage…", which leaves one blank line between them.
QString bullet(const QString& caption)
{
    return QStringLiteral("\n• ") + caption;
}

} // namespace

// Nothing is entered except a ticked refrigerated box and an override with a blank justification,
// so every required row of the Flux page fails. The test checks that the rows come in page order,
// that focus goes to the first one, and that filling every field then passes.
TEST(MesureSaisieRules, CheckInputsListsEveryFailingRowInPageOrder)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    const auto layout = KORSaisie::LayoutSaisie(fx.mesure(Flux), *project, sitesOf(*project));
    TOVKORSaisieValeurs valeurs;
    valeurs.EspaceRefrigere = true; // ticked, no button down
    valeurs.Override = true;        // hours 0, no justification
    // A justification made only of spaces still counts as missing, so "Justificatif" stays in the
    // list.
    valeurs.Justificatif = QStringLiteral("   ");

    const TOVKORCheckInputsResult result = KORSaisie::CheckInputs(layout, valeurs);
    EXPECT_EQ(result.Lignes,
              (QStringList{bullet(QStringLiteral("Flux lumineux")), bullet(QStringLiteral("Quantité")),
                           bullet(QStringLiteral("Nombre de glaces")), bullet(QStringLiteral("Numéro de modèle")),
                           bullet(QStringLiteral("Régulation ajoutée")), bullet(QStringLiteral("DLC Premium")),
                           bullet(QStringLiteral("Source d’énergie tout à l’électricité")),
                           bullet(QStringLiteral("Type d'espace réfrigéré")), bullet(QStringLiteral("Horaire annuel")),
                           bullet(QStringLiteral("Justificatif"))}));
    // Focus names the widget of the first failing row, here the luminous-flux field at the head of
    // the list.
    EXPECT_EQ(result.Focus, QStringLiteral("edFluxLumineux"));

    // Everything filled: the check passes.
    valeurs.Valeur = 500;
    valeurs.Quantite = 1;
    valeurs.NbGlaceIndex = 0;
    valeurs.DescModele = QStringLiteral("X-1");
    // The Flux layout offers exactly one control mode under programme 2. The assertion stops the
    // test before front() could be called on an empty vector.
    ASSERT_EQ(layout.ModesControle.size(), 1u);
    valeurs.ModeControl = layout.ModesControle.front();
    valeurs.DLCPremium = true;
    valeurs.ECSElectrique = true;
    valeurs.TypeRefrigere = TOVKORTypeEspace::RefrigereBasseTemperature;
    // 2500 hours together with a non-blank justification satisfy both override rows.
    valeurs.HoraireAnnuel = 2500;
    valeurs.Justificatif = QStringLiteral("Horaire prolongé");
    EXPECT_TRUE(KORSaisie::CheckInputs(layout, valeurs).Passe());
}

// The entered value must fall inside the catalogue bounds 500 to 60000, both ends included. Zero
// and negative values fail as well.
TEST(MesureSaisieRules, RangeOfAValueUsesTheCatalogueBoundsAboveZero)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    const auto layout = KORSaisie::LayoutSaisie(fx.mesure(Flux), *project, sitesOf(*project));
    // Each pair holds a value and whether its row should pass. The values 499 and 60000.5 sit just
    // outside the bounds 500 and 60000.
    const std::vector<std::pair<double, bool>> cases{{0, false},  {-5, false},   {499, false},
                                                     {500, true}, {60000, true}, {60000.5, false}};
    for (const auto& [valeur, passe] : cases) {
        // Fresh inputs are used for each case, so the other rows always fail. Only the presence of
        // the flux bullet is tested, which makes those other failures irrelevant.
        TOVKORSaisieValeurs valeurs;
        valeurs.Valeur = valeur;
        const QStringList lignes = KORSaisie::CheckInputs(layout, valeurs).Lignes;
        EXPECT_EQ(!lignes.contains(bullet(QStringLiteral("Flux lumineux"))), passe) << valeur;
    }
}

// Under programme 1 the layout shows the zone selector instead of the refrigerated box. Once every
// other field is valid, the zone fails alone as "Type d'espace", and unlike the other rows it sets
// no focus.
TEST(MesureSaisieRules, ZoneOfProgrammeOneIsRequiredWithoutFocusAndOverrideFollowsTheProgramme)
{
    ValidationFixture fx;
    auto p1 = fx.projet(1);
    const auto layout1 = KORSaisie::LayoutSaisie(fx.mesure(Flux), *p1, sitesOf(*p1));
    EXPECT_TRUE(layout1.Shows(Champ::ZonesProgramme1));
    EXPECT_FALSE(layout1.Shows(Champ::EspaceRefrigere));
    TOVKORSaisieValeurs valeurs;
    valeurs.Valeur = 1000;
    valeurs.Quantite = 2;
    valeurs.NbGlaceIndex = 1;
    valeurs.DescModele = QStringLiteral("M");
    valeurs.ModeControl = layout1.ModesControle.front();
    valeurs.DLCPremium = valeurs.ECSElectrique = true;
    const auto result = KORSaisie::CheckInputs(layout1, valeurs);
    EXPECT_EQ(result.Lignes, QStringList{bullet(QStringLiteral("Type d'espace"))});
    EXPECT_TRUE(result.Focus.isEmpty());

    // Programme 3 cannot override the hours; use type 24 takes no refrigerated space.
    auto p3 = fx.projet(3);
    EXPECT_FALSE(KORSaisie::LayoutSaisie(fx.mesure(Flux), *p3, sitesOf(*p3)).Shows(Champ::OverrideHoraire));
    auto p2 = fx.projet(2);
    // Giving the first building use type 24 hides the refrigerated box under programme 2, while
    // the hours override stays shown.
    p2->Site(0).SetVocationID(24);
    const auto layout24 = KORSaisie::LayoutSaisie(fx.mesure(Flux), *p2, sitesOf(*p2));
    EXPECT_FALSE(layout24.Shows(Champ::EspaceRefrigere));
    EXPECT_TRUE(layout24.Shows(Champ::OverrideHoraire));
}

// The Autre page checks only the measure's name. The Tarvo and Aucun pages pass even with inputs
// that other pages would refuse.
TEST(MesureSaisieRules, OtherPagesCheckOnlyTheNameOfMesureAutre)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    const auto autre = KORSaisie::LayoutSaisie(fx.mesure(Autre), *project, sitesOf(*project));
    EXPECT_EQ(autre.Page, TOVKORPageSaisie::Autre);
    TOVKORSaisieValeurs valeurs;
    // A name made only of spaces counts as blank.
    valeurs.AutreNom = QStringLiteral("  ");
    const auto result = KORSaisie::CheckInputs(autre, valeurs);
    EXPECT_EQ(result.Lignes, QStringList{bullet(QStringLiteral("Nom de la mesure"))});
    EXPECT_EQ(result.Focus, QStringLiteral("edAutreNom"));

    const auto tarvo = KORSaisie::LayoutSaisie(fx.mesure(Tarvo), *project, sitesOf(*project));
    // A negative first kWh entry still passes, so these four values are not bounded on this page.
    valeurs.TARVOKwh = {-5000, 0, 0, 0};
    EXPECT_TRUE(KORSaisie::CheckInputs(tarvo, valeurs).Passe());

    const auto aucun = KORSaisie::LayoutSaisie(fx.mesure(Aucun), *project, sitesOf(*project));
    EXPECT_TRUE(aucun.Shows(Champ::AucunParametre));
    // The inputs still hold the blank name here, yet the check passes. This shows the name is
    // checked only on the Autre page.
    EXPECT_TRUE(KORSaisie::CheckInputs(aucun, valeurs).Passe());
}

TEST(MesureSaisieRules, RefusalIsShownAsTheEditorsErrorBox)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    const auto layout = KORSaisie::LayoutSaisie(fx.mesure(Pourcentage), *project, sitesOf(*project));
    TOVKORSaisieValeurs valeurs;
    // This overload shows the refusal through the dialogs it is given, using the caption passed
    // in, and returns false.
    EXPECT_FALSE(
        KORSaisie::CheckInputs(layout, valeurs, fx.dialogs(), QStringLiteral("Assistant - données sur la mesure")));
    // Last() is the record of the most recent dialog shown.
    const RecordingDialogs::Record& box = fx.dialogs().Last();
    EXPECT_EQ(box.Kind, TVexaDlgKind::Error);
    EXPECT_EQ(box.Caption, QStringLiteral("Assistant - données sur la mesure"));
    EXPECT_EQ(box.Title, QStringLiteral("Un ou plusieurs paramètres sont invalides!"));
    // Default inputs leave the percentage empty, so its caption is the only bullet.
    EXPECT_EQ(box.Text, QStringLiteral("Vous devez fournir des informations adéquates pour les paramètres suivants "
                                       "afin de compléter la saisie de la mesure :\n\n• Pourcentage du bâtiment "
                                       "auquel est appliquée la mesure"));
}

TEST(MesureSaisieRules, LayoutBoundsListsAndQuantityMaximum)
{
    ValidationFixture fx;
    // The three buildings are 500, 800 and 1200 m².
    auto project = fx.projet(2, 3);
    project->Site(0).SetArea(500);
    project->Site(1).SetArea(800);
    project->Site(2).SetArea(1200);
    const auto sites = sitesOf(*project);

    const auto max900 = KORSaisie::LayoutSaisie(fx.mesure(SuperficieMax900), *project, sites);
    EXPECT_DOUBLE_EQ(max900.Valeur.MaxValue, 500.0); // the smallest floor area
    EXPECT_DOUBLE_EQ(max900.Quantite.MaxValue, 1000.0);
    // Without FSaisieMax the field keeps its own maximum; a negative minimum gives min(1, areas).
    const auto bat = KORSaisie::LayoutSaisie(fx.mesure(SuperficieBat), *project, sites);
    EXPECT_DOUBLE_EQ(bat.Valeur.MaxValue, 10000.0);
    // Taking min(1, 500, 800, 1200) gives 1.
    EXPECT_DOUBLE_EQ(bat.Valeur.MinValue, 1.0);
    project->Site(1).SetArea(0);
    // With an area of 0 among the buildings, min(1, 500, 0, 1200) gives 0. The sites vector still
    // points at the same buildings, so it sees the change.
    EXPECT_DOUBLE_EQ(KORSaisie::LayoutSaisie(fx.mesure(SuperficieBat), *project, sites).Valeur.MinValue, 0.0);

    const auto flux = KORSaisie::LayoutSaisie(fx.mesure(Flux), *project, sites);
    EXPECT_DOUBLE_EQ(flux.Quantite.MaxValue, 10000.0); // section 1
    ASSERT_EQ(flux.ModesControle.size(), 1u);          // regulation 2: interior gains only
    // The single mode offered is the interior control.
    EXPECT_EQ(flux.ModesControle.front()->FID, ControleInterieur);

    // Existing buildings see only the choice offered to them, selected since it is alone.
    const auto liste = KORSaisie::LayoutSaisie(fx.mesure(Liste), *project, sites);
    ASSERT_EQ(liste.Choix.size(), 1u);
    EXPECT_EQ(liste.Choix.front()->FID, ChoixTous);
    // The working measure is built for the first building. LoadInputs in create mode (false)
    // selects the only choice offered.
    auto working = KORSaisie::CreateWorkingMesure(fx.mesure(Liste), *project, project->Site(0));
    EXPECT_EQ(KORSaisie::LoadInputs(liste, *working, false).Choix, liste.Choix.front());
    project->Site(0).SetNature(TOVKORNature::NouveauBatiment);
    // Once the first building becomes a new building, the list grows to two choices.
    EXPECT_EQ(KORSaisie::LayoutSaisie(fx.mesure(Liste), *project, sites).Choix.size(), 2u);
}

TEST(MesureSaisieRules, GrossSavingsConvertAsTheWholeNumberFieldsReadThem)
{
    using E = TOVKORTypeEnergie;
    // The result is the fuel quantity converted to kWh and rounded to a whole number. The comments
    // below give the unrounded products. Electricity passes through unchanged.
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::GazNaturel, 100), 775.0);
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::Propane, 10), 53.0);   // 53.2
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::Mazout, 3), 23.0);     // 22.74
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::GazNaturel, 2), 16.0); // 15.5, half away from zero
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::GazNaturel, -2), -16.0);
    EXPECT_EQ(KORSaisie::EquivalentKwh(E::Electricite, 1234), 1234.0);
}

TEST(MesureSaisieRules, ApplyInputsWritesTheOptionsAndTheSpaceType)
{
    ValidationFixture fx;
    auto p2 = fx.projet(2);
    const auto layout = KORSaisie::LayoutSaisie(fx.mesure(Flux), *p2, sitesOf(*p2));
    auto mesure = KORSaisie::CreateWorkingMesure(fx.mesure(Flux), *p2, p2->Site(0));
    TOVKORSaisieValeurs valeurs = KORSaisie::LoadInputs(layout, *mesure, false);
    EXPECT_DOUBLE_EQ(valeurs.HoraireAnnuel, 3000.0); // the override starts from the default hours
    valeurs.Valeur = 1500;
    valeurs.Quantite = 2.7;
    // The glass count is read from a zero-based index, so index 2 stores 3.
    valeurs.NbGlaceIndex = 2;
    valeurs.Override = true;
    // The hours are stored as an integer: 2500.9 becomes 2500, not 2501.
    valeurs.HoraireAnnuel = 2500.9;
    valeurs.Justificatif = QStringLiteral("J");
    valeurs.EspaceRefrigere = true;
    valeurs.TypeRefrigere = TOVKORTypeEspace::RefrigereMoyenneTemperature;
    KORSaisie::ApplyInputs(layout, valeurs, *mesure);
    EXPECT_DOUBLE_EQ(mesure->SaisiValeur(), 1500.0);
    EXPECT_DOUBLE_EQ(mesure->Quantite(), 2.7);
    EXPECT_EQ(mesure->NbGlace(), 3);
    EXPECT_EQ(mesure->HoraireAnnuelOverride(), 2500);
    EXPECT_TRUE(mesure->HoraireOverride());
    EXPECT_EQ(mesure->TypeEspace(), TOVKORTypeEspace::RefrigereMoyenneTemperature);

    valeurs.EspaceRefrigere = false; // unticked box: regular space whatever the button
    KORSaisie::ApplyInputs(layout, valeurs, *mesure);
    EXPECT_EQ(mesure->TypeEspace(), TOVKORTypeEspace::Regulier);
    // Modify mode loads the stored space type back.
    mesure->SetTypeEspace(TOVKORTypeEspace::RefrigereBasseTemperature);
    // Modify mode (true) rebuilds the box and the button from the stored type: a refrigerated type
    // ticks the box.
    const TOVKORSaisieValeurs relu = KORSaisie::LoadInputs(layout, *mesure, true);
    EXPECT_TRUE(relu.EspaceRefrigere);
    EXPECT_EQ(relu.TypeRefrigere, TOVKORTypeEspace::RefrigereBasseTemperature);

    auto p1 = fx.projet(1);
    const auto layout1 = KORSaisie::LayoutSaisie(fx.mesure(Flux), *p1, sitesOf(*p1));
    auto m1 = KORSaisie::CreateWorkingMesure(fx.mesure(Flux), *p1, p1->Site(0));
    m1->SetTypeEspace(TOVKORTypeEspace::ProductionNonRefrigere);
    EXPECT_FALSE(KORSaisie::LoadInputs(layout1, *m1, false).Zone.has_value()); // a new measure: no zone
    // In modify mode the stored type comes back as the zone.
    EXPECT_EQ(KORSaisie::LoadInputs(layout1, *m1, true).Zone, TOVKORTypeEspace::ProductionNonRefrigere);
    valeurs = KORSaisie::LoadInputs(layout1, *m1, true);
    // A load-then-apply round trip under programme 1 leaves the stored zone unchanged.
    KORSaisie::ApplyInputs(layout1, valeurs, *m1);
    EXPECT_EQ(m1->TypeEspace(), TOVKORTypeEspace::ProductionNonRefrigere);
}

// "Terminer" on a group of buildings of 500, 800 and 1 200 m² with an entered area of 1 000: the
// area limit of each kind of measure (the building's own limit alone is in EnregistrementMesureTest).
struct CreationCase
{
    // The case's name becomes the suffix of the generated test name.
    const char* name;
    // This is the catalogue measure whose page is filled in.
    int mesureID;
    // These are the expected entered areas, one per building in site order, so index i matches
    // Site(i).
    std::vector<double> attendues;
};

class AireParBatiment : public ::testing::TestWithParam<CreationCase>
{
};

// The measure is entered once for three buildings. AjouterMesures creates one measure per
// building, numbered after the project's last number, placed in that building's list and clamped
// to that building.
TEST_P(AireParBatiment, OneMeasurePerBuildingWithConsecutiveNumbersAndItsOwnClampedArea)
{
    const CreationCase& c = GetParam();
    ValidationFixture fx;
    auto project = fx.projet(2, 3);
    // With 6 as the last number used, the three measures take 7, 8 and 9, and the counter ends at
    // 9.
    project->SetDernNoMesure(6);
    project->Site(0).SetArea(500);
    project->Site(1).SetArea(800);
    project->Site(2).SetArea(1200);
    const auto sites = sitesOf(*project);
    const auto layout = KORSaisie::LayoutSaisie(fx.mesure(c.mesureID), *project, sites);
    // Although the working measure is built for the first building, one measure is created per
    // site in sites.
    auto working = KORSaisie::CreateWorkingMesure(fx.mesure(c.mesureID), *project, project->Site(0));
    TOVKORSaisieValeurs valeurs = KORSaisie::LoadInputs(layout, *working, false);
    valeurs.Valeur = 1000;
    KORSaisie::ApplyInputs(layout, valeurs, *working);

    std::vector<TOVKORMesureImplantee*> created;
    // The working measure is handed over. On success the call returns true and fills created in
    // the order of sites.
    ASSERT_TRUE(KORSaisie::AjouterMesures(*project, sites, std::move(working), fx.dialogs(), &created));

    ASSERT_EQ(created.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TOVKORMesureImplantee& m = *created[i];
        EXPECT_EQ(m.NoSequentiel(), 7 + i);
        // Liste() is the list of the building that received the measure, so measure i belongs to
        // Site(i).
        EXPECT_EQ(m.Liste(), &project->Site(i).MesureImplantee());
        EXPECT_DOUBLE_EQ(m.SaisiValeur(), c.attendues[i]);
        // Each measure is computed with its own area (electrical 2·x, admissible x).
        EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), int(2 * c.attendues[i]));
        EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Admissible), int(c.attendues[i]));
    }
    EXPECT_EQ(project->DernNoMesure(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Terminer, AireParBatiment,
    ::testing::Values(CreationCase{"capped_by_max_and_building", SuperficieMax900, {500, 800, 900}},
                      CreationCase{"no_limit_no_clamp", Isolation, {1000, 1000, 1000}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MesureSaisieRules, AvailabilityFollowsTheCatalogue)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    // The availability curves read from the application's database connection, and EstOfferte
    // consults them.
    TOVKORCourbeDisponibilite courbes(fx.app().DBConnection());
    EXPECT_TRUE(KORSaisie::EstOfferte(fx.mesure(Isolation), *project, project->Site(0), courbes));
    // Setting Isolation's support class to 0 for existing buildings withdraws the offer from the
    // first building.
    fx.mesure(Isolation).SetClasseAppui(2, TOVKORNature::BatimentExistant, 0);
    EXPECT_FALSE(KORSaisie::EstOfferte(fx.mesure(Isolation), *project, project->Site(0), courbes));
}
