// Loading the reference catalogue from small encrypted catalogues built by the tests: every table
// and its reading rules, the tolerance of the availability table, the bonus grids, the log lines
// and the failures that stop start-up.
#include "LogCapture.h"
#include "catalogue/CatalogueLoader.h"
#include "support/CatalogueFixture.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using V = CatalogueFixture::Values;

namespace {

// Every loading failure message starts with this text; the failure tests strip it and look for the
// cause in what follows.
const QString Prefix = QStringLiteral("Erreur d’initialisation de KOR-Database : ");

// A default QVariant, used in the fixture rows to store SQL NULL.
QVariant null()
{
    return QVariant();
}

// A catalogue with one row or more in every table, used by the happy-path tests.
void fillRichCatalogue(CatalogueFixture& f)
{
    // Programme 11 is later found under its code 3, not its id. The upper byte of 258 is dropped,
    // which gives Dollars. The NULL interior schedule reads as 0. Only two cross-effect columns
    // are given, so every other slot stays unset.
    f.insert(QStringLiteral("tblProgrammeOV"),
             {{QStringLiteral("id_ProgrammeOV"), 11},
              {QStringLiteral("ProgrammeOV_Code"), 3},
              {QStringLiteral("ProgrammeOV_Desc"), QStringLiteral("Bâtiments")},
              {QStringLiteral("ProgrammeOV_Volet"), QStringLiteral("Volet sur mesure")},
              {QStringLiteral("ProgrammeOV_ModeAdm"), 258}, // low eight bits: 2
              {QStringLiteral("ProgrammeOV_Seuil"), 50000},
              {QStringLiteral("ProgDef_HoraireEcl_Exterieur"), 4200},
              {QStringLiteral("ProgDef_HoraireEcl_Comptoirs"), 8760},
              {QStringLiteral("ProgDef_HoraireEcl_Interieur"), null()},
              {QStringLiteral("ProgrammeOV_CanOverrideHoraire"), 1},
              {QStringLiteral("ProgDef_EffetX_NonTAE_Comb_RefriBT"), 0.25},
              {QStringLiteral("ProgDef_EffetX_TAE_Elec_Prod"), -0.5}});
    // A second programme with only a code; without CanOverrideHoraire its flag reads false, and
    // the list counts two entries.
    f.insert(QStringLiteral("tblProgrammeOV"),
             {{QStringLiteral("id_ProgrammeOV"), 12}, {QStringLiteral("ProgrammeOV_Code"), 2}});
    // Keyed by id_vocation 12; vocation_RealVoc_id becomes FDatabaseID. No comptoirs schedule
    // column is given, so that schedule reads 0.
    f.insert(QStringLiteral("tblVocation"), {{QStringLiteral("id_vocation"), 12},
                                             {QStringLiteral("Vocation_nom"), QStringLiteral("Bureaux")},
                                             {QStringLiteral("vocation_RealVoc_id"), 4},
                                             {QStringLiteral("vocation_HorEcl_Int"), 3000},
                                             {QStringLiteral("vocation_HorEcl_Ext"), 4000},
                                             {QStringLiteral("Vocation_EffetX_NonTAE_Elec_RefriMT"), 0.125}});
    // Only id 1 feeds a grid checked later; the row of id 3 holds values that would show if it
    // were read.
    f.insert(QStringLiteral("tblNature"), {{QStringLiteral("id_Nature"), 1},
                                           {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base"), 0.05},
                                           {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"), 0.1}});
    f.insert(QStringLiteral("tblNature"), {{QStringLiteral("id_Nature"), 3},
                                           {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base"), 9.0},
                                           {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"), 9.0}});
    // Rule 40 has number 8; groups attach to a rule through Validation_no, not through
    // ID_Validation.
    f.insert(QStringLiteral("tblValidation"), {{QStringLiteral("ID_Validation"), 40},
                                               {QStringLiteral("Validation_no"), 8},
                                               {QStringLiteral("Validation_Desc"), QStringLiteral("Exclusives")},
                                               {QStringLiteral("Validation_Message"), QStringLiteral("Message")},
                                               {QStringLiteral("Validation_Solution"), QStringLiteral("Solution")},
                                               {QStringLiteral("Validation_Code"), 8},
                                               {QStringLiteral("Validation_Param"), 1.5},
                                               {QStringLiteral("Validation_Level"), 1},
                                               {QStringLiteral("Validation_Portee"), 2}});
    f.insert(QStringLiteral("tblGroupeMesureValidation"),
             {{QStringLiteral("id_GroupeMesureValidation"), 70},
              {QStringLiteral("GroupeMesureValidation_Desc"), QStringLiteral("Groupe A")},
              {QStringLiteral("GroupeMesureValidation_NoValidation"), 8}});
    // Group 71 points at rule number 9, which no rule has, so it lands in no rule's group list.
    f.insert(QStringLiteral("tblGroupeMesureValidation"),
             {{QStringLiteral("id_GroupeMesureValidation"), 71},
              {QStringLiteral("GroupeMesureValidation_Desc"), QStringLiteral("Autre règle")},
              {QStringLiteral("GroupeMesureValidation_NoValidation"), 9}});
    // Group 70 lists measures 100 and 101, the dictionary checked in
    // NaturesRulesCategoriesAndClasses.
    for (int m : {100, 101})
        f.insert(QStringLiteral("tblGroupeMesureValidationMesure"),
                 {{QStringLiteral("GroupeMesureValidationMesure_GroupeMesureValidationID"), 70},
                  {QStringLiteral("GroupeMesureValidationMesure_MesureID"), m}});
    // Category 1 is a root (parent 0) and 2 is its child; the third and fourth values come back as
    // FParentCatID and FOrdre.
    f.addCategorie(1, QStringLiteral("Éclairage"), 0, 2);
    f.addCategorie(2, QStringLiteral("Intérieur"), 1, 1);
    f.insert(QStringLiteral("tblClasseAppui"), {{QStringLiteral("ID_ClasseAppui"), 5},
                                                {QStringLiteral("ClasseAppuiCode"), QStringLiteral("A")},
                                                {QStringLiteral("ClasseAppui_MontantKwh"), 0.07}});
    // Measure 100 sits in child category 2. Its six Mesure_TypeAppui columns become the class ids
    // for each programme 1–3 and nature, and -3 is kept as given. The NULL cross effect stays
    // unset. The four Mesure_Validation*ID values come back for each validation type.
    f.addMesure(100, 2, QStringLiteral("DEL intérieures"), 12, 26,
                {{QStringLiteral("mesure_ordre"), 4},
                 {QStringLiteral("mesure_horaire"), 2500},
                 {QStringLiteral("mesure_TypeHoraire"), 513}, // low eight bits: 1
                 {QStringLiteral("mesure_CalculParam1NB"), 1.25},
                 {QStringLiteral("mesure_CalculParam1BE"), 0.75},
                 {QStringLiteral("Mesure_MesureSectionID"), 1},
                 {QStringLiteral("Mesure_TypeSaisiListeChoixID"), 3},
                 {QStringLiteral("Mesure_SaisieMin"), 1.0},
                 {QStringLiteral("Mesure_SaisieMax"), 500.0},
                 {QStringLiteral("Mesure_SaisieMax_SupBatiment"), 1},
                 {QStringLiteral("Mesure_AvecQte"), 1},
                 {QStringLiteral("Mesure_OptRegulationMode"), 2},
                 {QStringLiteral("Mesure_OptDescModele"), 1},
                 {QStringLiteral("Mesure_OptEffLuminaire"), 1},
                 {QStringLiteral("Mesure_OptECSElectrique"), 0},
                 {QStringLiteral("Mesure_OptTypeEspace"), 1},
                 {QStringLiteral("Mesure_OptOverride_Horaire"), 1},
                 {QStringLiteral("Mesure_AvecNbGlace"), 0},
                 {QStringLiteral("Mesure_DisponibiliteDefaut"), 1},
                 {QStringLiteral("Mesure_TypeAppui_SI_Presc_NB"), 0},
                 {QStringLiteral("Mesure_TypeAppui_SI_Presc_BE"), -3},
                 {QStringLiteral("Mesure_TypeAppui_OE_Presc_NB"), 5},
                 {QStringLiteral("Mesure_TypeAppui_OE_Presc_BE"), 6},
                 {QStringLiteral("Mesure_TypeAppui_OE_SurM_NB"), 7},
                 {QStringLiteral("Mesure_TypeAppui_OE_SurM_BE"), 8},
                 {QStringLiteral("Mesure_EffetX_TAE_Elec_Reg"), 0.5},
                 {QStringLiteral("Mesure_EffetX_NonTAE_Comb_Reg"), null()},
                 {QStringLiteral("Mesure_EffetX_NonTAE_Comb_RefriMT"), -0.25},
                 {QStringLiteral("Mesure_ValidationUniqueID"), 1},
                 {QStringLiteral("Mesure_ValidationGroupeID"), 8},
                 {QStringLiteral("Mesure_ValidationBatimentID"), 3},
                 {QStringLiteral("Mesure_ValidationProjetID"), 4}});
    // Shares the choice list of measure 100; a NULL where numbers and flags are expected.
    f.addMesure(101, 1, QStringLiteral("Minuterie"), 0, 24,
                {{QStringLiteral("Mesure_TypeSaisiListeChoixID"), 3},
                 {QStringLiteral("mesure_ordre"), null()},
                 {QStringLiteral("Mesure_SaisieMax"), null()},
                 {QStringLiteral("Mesure_DisponibiliteDefaut"), null()},
                 {QStringLiteral("mesure_CalculParam1NB"), null()}});
    f.addMesure(102, 0, QStringLiteral("Sans catégorie"));
    f.addMesure(103, 0, QStringLiteral("Catégorie nulle"), 0, 15, {{QStringLiteral("mesure_categorieid"), null()}});
    // Choice 900 belongs to list 3, which measures 100 and 101 share. ParamVal2 NULL reads as 0.0.
    // ValideNB 0 hides the choice for new buildings and ValideBE 1 shows it for existing ones.
    f.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), 900},
                                                 {QStringLiteral("MesureChoix_ListID"), 3},
                                                 {QStringLiteral("mesurechoix_Ordre"), 2},
                                                 {QStringLiteral("mesurechoix_desc"), QStringLiteral("5 HP")},
                                                 {QStringLiteral("MesureChoix_ParamVal1"), 3.73},
                                                 {QStringLiteral("MesureChoix_ParamVal2"), null()},
                                                 {QStringLiteral("MesureChoix_ValideNB"), 0},
                                                 {QStringLiteral("MesureChoix_ValideBE"), 1}});
    // List 4 is used by no measure, so this choice reaches no measure's list and each count stays
    // 1.
    f.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), 901},
                                                 {QStringLiteral("MesureChoix_ListID"), 4},
                                                 {QStringLiteral("mesurechoix_desc"), QStringLiteral("other list")}});
    // Rows of (measure, vocation, active). For measure 100, vocation 12 appears twice, first
    // inactive and then active. Measure 555 does not exist.
    const int dispo[][3] = {{100, 12, 0}, {100, 13, 1}, {100, 12, 1}, {555, 12, 1}, {101, 12, 1}};
    for (const auto& d : dispo)
        f.insert(QStringLiteral("tblDisponibiliteMesureVocation"), {{QStringLiteral("MesureID"), d[0]},
                                                                    {QStringLiteral("VocationID"), d[1]},
                                                                    {QStringLiteral("Actif"), d[2]}});
    // PctExt NULL becomes NaN here, not 0 as in the other tables, while 0.0 stays 0.0.
    f.insert(QStringLiteral("tblGainControle"), {{QStringLiteral("id_gainControle"), 1},
                                                 {QStringLiteral("GainControleDesc"), QStringLiteral("Minuterie")},
                                                 {QStringLiteral("GainControle_PctInt"), 30.0},
                                                 {QStringLiteral("GainControle_PctExt"), null()},
                                                 {QStringLiteral("GainControle_PctComptoir"), 0.0}});
    // Bonus grid: group 20 (No 2) holds one item for both natures and one for existing buildings
    // only; group 10 (No 1) holds only an item for new buildings.
    const QVariant groups[][4] = {{20, 2, QStringLiteral("Section 2"), 2}, {10, 1, QStringLiteral("Section 1"), 1}};
    // Group 20 is inserted before group 10, so ordering by No shows in the grids; TypeAppui 2
    // gives Plafonnee.
    for (const auto& g : groups)
        f.insert(QStringLiteral("tblAppuiGroupe"), {{QStringLiteral("ID"), g[0]},
                                                    {QStringLiteral("No"), g[1]},
                                                    {QStringLiteral("Description"), g[2]},
                                                    {QStringLiteral("TypeAppui"), g[3]}});
    // Columns are id, group, number, description, AppuiNB, AppuiBE and HelpID. Item 202 precedes
    // 201 to show ordering by number. Item 201's AppuiNB of 0.0 and item 101's AppuiBE of -1.0 are
    // removed by the "> 0" filter of that nature.
    const QVariant items[][7] = {
        {202, 20, 2, QStringLiteral("Récupération"), 0.01, 0.02, 77},
        {201, 20, 1, QStringLiteral("Seulement BE"), 0.0, 0.25, 0},
        {101, 10, 1, QStringLiteral("Seulement NB"), 0.03, -1.0, 0},
    };
    for (const auto& i : items)
        f.insert(QStringLiteral("tblAppuiItem"), {{QStringLiteral("ID"), i[0]},
                                                  {QStringLiteral("GroupeAppuiID"), i[1]},
                                                  {QStringLiteral("No"), i[2]},
                                                  {QStringLiteral("Description"), i[3]},
                                                  {QStringLiteral("AppuiNB"), i[4]},
                                                  {QStringLiteral("AppuiBE"), i[5]},
                                                  {QStringLiteral("HelpID"), i[6]}});
}

} // namespace

// The catalogue is loaded once for the whole suite and shared by its tests, which only read it;
// the log lines of that single load are kept in `log`.
class LoadingRich : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fixture = new CatalogueFixture();
        fillRichCatalogue(*fixture);
        catalogue = new TOVKORCatalogue();
        // The capture lasts only for this load, so its texts are copied before it goes out of
        // scope.
        LogCapture capture;
        LoadCatalogue(fixture->db(), *catalogue);
        log = new QStringList(capture.texts());
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        delete fixture;
        delete log;
    }
    // Static inline members, null until SetUpTestSuite runs.
    static inline CatalogueFixture* fixture = nullptr;
    static inline TOVKORCatalogue* catalogue = nullptr;
    static inline QStringList* log = nullptr;
};

TEST_F(LoadingRich, ProgrammesAndUseTypes)
{
    // Get takes the programme code, so 3 finds the row of id 11.
    ASSERT_EQ(catalogue->ProgOVInfoList().Count(), 2);
    const TOVProgrammeInfo& p = catalogue->ProgOVInfoList().Get(3);
    EXPECT_EQ(p.FID, 11);
    EXPECT_EQ(p.FProgDesc, QStringLiteral("Bâtiments"));
    EXPECT_EQ(p.FProgVoletDesc, QStringLiteral("Volet sur mesure"));
    EXPECT_EQ(p.FProgModeAdm, TOVKORModeAdmissibilite::Dollars);
    EXPECT_EQ(p.FProgSeuil, 50000);
    EXPECT_EQ(p.FHoraireEclExterieur, 4200);
    EXPECT_EQ(p.FHoraireEclComptoirs, 8760);
    EXPECT_EQ(p.FHoraireEclInterieur, 0); // NULL read as an integer
    EXPECT_TRUE(p.FCanOverrideHoraire);
    EXPECT_EQ(p.EffetsX.Get(TOVKORSource::Combustible, TOVKORTypeEspace::RefrigereBasseTemperature,
                            TOVKORTypeEconomie::Combustible),
              0.25);
    EXPECT_EQ(p.EffetsX.Get(TOVKORSource::Electrique, TOVKORTypeEspace::ProductionNonRefrigere,
                            TOVKORTypeEconomie::Electrique),
              -0.5);
    // Slots without a value hold NaN; counting the others shows that only the two given columns
    // were set.
    int set = 0;
    for (double x : p.EffetsX.Slots())
        set += std::isnan(x) ? 0 : 1;
    EXPECT_EQ(set, 2);
    // The code-2 row had no override column.
    EXPECT_FALSE(catalogue->ProgOVInfoList().Get(2).FCanOverrideHoraire);

    const TOVKORVocationInfo& v = catalogue->Vocations().Get(12);
    EXPECT_EQ(v.FNom, QStringLiteral("Bureaux"));
    EXPECT_EQ(v.FDatabaseID, 4);
    EXPECT_EQ(v.GetHoraireEclairage(TOVKORHoraireEclairage::Interieur), 3000);
    EXPECT_EQ(v.GetHoraireEclairage(TOVKORHoraireEclairage::Exterieur), 4000);
    EXPECT_EQ(v.GetHoraireEclairage(TOVKORHoraireEclairage::ComptoirsRefrigeres), 0);
    EXPECT_EQ(v.FEffetX.Get(TOVKORSource::Combustible, TOVKORTypeEspace::RefrigereMoyenneTemperature,
                            TOVKORTypeEconomie::Electrique),
              0.125);
    // No catalogue column exists for the fuel cross effects of an all-electric building.
    for (TOVKORTypeEspace e : {TOVKORTypeEspace::Regulier, TOVKORTypeEspace::RefrigereMoyenneTemperature,
                               TOVKORTypeEspace::RefrigereBasseTemperature, TOVKORTypeEspace::ProductionNonRefrigere})
        EXPECT_FALSE(p.EffetsX.IsSet(TOVKORSource::Electrique, e, TOVKORTypeEconomie::Combustible));
}

TEST_F(LoadingRich, NaturesRulesCategoriesAndClasses)
{
    // The row of id 3 is ignored; without a row of id 2 the existing-building grid stays at 0.
    EXPECT_EQ(catalogue->GetGrilleAppui(TOVKORNature::NouveauBatiment).FAppuiBase, 0.05);
    EXPECT_EQ(catalogue->GetGrilleAppui(TOVKORNature::NouveauBatiment).FAppuiMax, 0.1);
    EXPECT_EQ(catalogue->GetGrilleAppui(TOVKORNature::BatimentExistant).FAppuiBase, 0.0);
    EXPECT_EQ(catalogue->GetGrilleAppui(TOVKORNature::BatimentExistant).FAppuiMax, 0.0);

    // ListeValidation is keyed by ID_Validation, 40 here, not by the rule number.
    const TOVKORValidationInfo& r = catalogue->ListeValidation().Get(40);
    EXPECT_EQ(r.FNo, 8);
    EXPECT_EQ(r.FDesc, QStringLiteral("Exclusives"));
    EXPECT_EQ(r.FMessage, QStringLiteral("Message"));
    EXPECT_EQ(r.FSolution, QStringLiteral("Solution"));
    EXPECT_EQ(r.FCode, 8);
    EXPECT_EQ(r.FParam, 1.5);
    EXPECT_EQ(r.FLevel, 1);
    EXPECT_EQ(r.FPortee, 2);
    ASSERT_EQ(r.FLstGroupe.Count(), 1); // the group of rule number 9 is not this rule's
    const TOVKORGroupeMesureValidation& g = r.FLstGroupe.Get(70);
    EXPECT_EQ(g.FDescription, QStringLiteral("Groupe A"));
    // FTypeGroupe holds the rule number 8 that linked the group to this rule.
    EXPECT_EQ(g.FTypeGroupe, 8);
    EXPECT_EQ(g.FDictMesureID.Items(), (std::map<std::int32_t, bool>{{100, true}, {101, true}}));

    const TOVKORCategorieMesureInfo& c = catalogue->CategorieMesure().Get(2);
    EXPECT_EQ(c.FNom, QStringLiteral("Intérieur"));
    EXPECT_EQ(c.FParentCatID, 1);
    EXPECT_EQ(c.FOrdre, 1);
    // The full description joins the parent's and the child's names with an en dash.
    EXPECT_EQ(c.GetCategorieFullDesc(), QStringLiteral("Éclairage – Intérieur"));

    EXPECT_EQ(catalogue->LstClasseAppui().Get(5).FCode, QStringLiteral("A"));
    EXPECT_EQ(catalogue->LstClasseAppui().Get(5).FAppui, 0.07);
}

TEST_F(LoadingRich, MeasureFieldsAndInputDescription)
{
    const TOVKORMesureInfo* m = catalogue->FindMesureByID(100);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetCategorieID(), 2);
    EXPECT_EQ(m->FNom, QStringLiteral("DEL intérieures"));
    EXPECT_EQ(m->FOrdre, 4);
    EXPECT_EQ(m->FMesureSectionID, 1);
    // From mesure_TypeHoraire 513.
    EXPECT_EQ(m->FTypeHoraire, TOVKORTypeHoraire::Exterieur);
    EXPECT_TRUE(m->FDisponibiliteDefaut);
    // Programmes 1, 2 and 3 take the SI_Presc, OE_Presc and OE_SurM columns, each for new and then
    // existing buildings.
    const std::tuple<TOVProgramme, TOVKORNature, int> classes[] = {
        {1, TOVKORNature::NouveauBatiment, 0}, {1, TOVKORNature::BatimentExistant, -3},
        {2, TOVKORNature::NouveauBatiment, 5}, {2, TOVKORNature::BatimentExistant, 6},
        {3, TOVKORNature::NouveauBatiment, 7}, {3, TOVKORNature::BatimentExistant, 8}};
    for (const auto& [prog, nature, id] : classes)
        EXPECT_EQ(m->GetClasseAppui(prog, nature), id) << int(prog) << "/" << int(nature);
    // Class id -3 leaves programme 1 inactive for existing buildings; class 5 makes programme 2
    // active for new ones.
    EXPECT_FALSE(m->IsActifFor(1, TOVKORNature::BatimentExistant));
    EXPECT_TRUE(m->IsActifFor(2, TOVKORNature::NouveauBatiment));

    const TOVKORMesureSaisieInfo& s = m->FSaisiInfo;
    EXPECT_EQ(s.FModeCalcul, TOVKORModeCalcul::Courbe12);
    EXPECT_EQ(s.TypeSaisie(), TOVKORTypeSaisieMesure::Puissance_Watt);
    EXPECT_EQ(s.FHoraire, 2500);
    // Fact for each nature comes from mesure_CalculParam1NB and mesure_CalculParam1BE.
    EXPECT_EQ(s.Fact(TOVKORNature::NouveauBatiment), 1.25);
    EXPECT_EQ(s.Fact(TOVKORNature::BatimentExistant), 0.75);
    EXPECT_EQ(s.SaisieMin(), 1.0);
    EXPECT_EQ(s.SaisieMax(), 500.0);
    EXPECT_TRUE(s.SaisieMax_SupBatiment());
    EXPECT_EQ(s.ModeRegulation(), TOVKORModeRegulation::Interieur);
    EXPECT_TRUE(s.FOptQte && s.FOptDescModele && s.FOptEffLuminaire && s.FOptTypeEspace && s.FOptOverride_horaire);
    EXPECT_FALSE(s.FOptECSElectique || s.FOptNbGlace);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Mesure), 1);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Groupe), 8);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Batiment), 3);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Projet), 4);

    EXPECT_EQ(m->FEffetX.Get(TOVKORSource::Electrique, TOVKORTypeEspace::Regulier, TOVKORTypeEconomie::Electrique),
              0.5);
    EXPECT_EQ(m->FEffetX.Get(TOVKORSource::Combustible, TOVKORTypeEspace::RefrigereMoyenneTemperature,
                             TOVKORTypeEconomie::Combustible),
              -0.25);
    // NULL leaves the entry without a value, so the next level is consulted.
    EXPECT_FALSE(
        m->FEffetX.IsSet(TOVKORSource::Combustible, TOVKORTypeEspace::Regulier, TOVKORTypeEconomie::Combustible));

    // Only choice 900 of list 3; choice 901 of list 4 is not taken.
    ASSERT_EQ(s.LstChoix().Count(), 1);
    const TOVKORMesureChoix& choix = s.LstChoix().Get(900);
    EXPECT_EQ(choix.FOrdre, 2);
    EXPECT_EQ(choix.FDesc, QStringLiteral("5 HP"));
    EXPECT_EQ(choix.FParam1, 3.73);
    EXPECT_EQ(choix.FParam2, 0.0);
    EXPECT_FALSE(choix.GetVisibleNature(TOVKORNature::NouveauBatiment));
    EXPECT_TRUE(choix.GetVisibleNature(TOVKORNature::BatimentExistant));

    // The second measure of the list gets objects of its own; NULLs read as 0 and false; an
    // unknown input code gives AUCUN.
    const TOVKORMesureInfo* other = catalogue->FindMesureByID(101);
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(other->FSaisiInfo.LstChoix().Count(), 1);
    EXPECT_NE(&other->FSaisiInfo.LstChoix().Get(900), &choix);
    EXPECT_EQ(other->FOrdre, 0);
    EXPECT_EQ(other->FSaisiInfo.SaisieMax(), 0.0);
    EXPECT_FALSE(other->FDisponibiliteDefaut);
    EXPECT_EQ(other->FSaisiInfo.Fact(TOVKORNature::NouveauBatiment), 0.0);
    EXPECT_EQ(other->FSaisiInfo.TypeSaisie(), TOVKORTypeSaisieMesure::AUCUN);

    // Measures without a category (0 or NULL) are in no list.
    EXPECT_EQ(catalogue->FindMesureByID(102), nullptr);
    EXPECT_EQ(catalogue->FindMesureByID(103), nullptr);
}

TEST_F(LoadingRich, AvailabilityExceptionsKeepTheFirstRow)
{
    const TOVKORMesureInfo* m = catalogue->FindMesureByID(100);
    ASSERT_NE(m, nullptr);
    // Vocation 12 keeps false from the first row, though a later row says active; measure 555 adds
    // nothing to any measure.
    EXPECT_EQ(m->FDisponibiliteException.Items(), (std::map<std::int32_t, bool>{{12, false}, {13, true}}));
    EXPECT_EQ(catalogue->FindMesureByID(101)->FDisponibiliteException.Items(),
              (std::map<std::int32_t, bool>{{12, true}}));
}

TEST_F(LoadingRich, ActivityFlagsControlModesAndGrids)
{
    const TOVKORCategorieMesureInfo& root = catalogue->CategorieMesure().Get(1);
    EXPECT_TRUE(root.IsActifFor(3, TOVKORNature::BatimentExistant)); // through measure 100 of its child
    EXPECT_TRUE(root.IsActifFor(1, TOVKORNature::NouveauBatiment));  // measure 101 of its own
    // Category 2 holds only measure 100, whose class id for programme 1 on new buildings is 0, so
    // the category is inactive there.
    EXPECT_FALSE(catalogue->CategorieMesure().Get(2).IsActifFor(1, TOVKORNature::NouveauBatiment));

    // Keyed by id_gainControle.
    const TOVKORGainControl& g = catalogue->LstEclGainControl().Get(1);
    EXPECT_EQ(g.FDesc, QStringLiteral("Minuterie"));
    EXPECT_EQ(g.FGainInterieur, 30.0);
    // A NULL gain percentage becomes NaN.
    EXPECT_TRUE(std::isnan(g.FGainExterieur));
    EXPECT_EQ(g.FGainComptoirs, 0.0);

    const TOVKORGrilleAppui& be = catalogue->GetGrilleAppui(TOVKORNature::BatimentExistant);
    ASSERT_EQ(be.FGroups.Count(), 1); // group 10 has no item above 0 for existing buildings
    const TOVKORAppuiGroupe& g20 = *be.FGroups[0];
    EXPECT_EQ(g20.FID, 20);
    // Group and item numbers are read as text.
    EXPECT_EQ(g20.FNo, QStringLiteral("2"));
    EXPECT_EQ(g20.FDescription, QStringLiteral("Section 2"));
    EXPECT_EQ(g20.FTypeAppui, TOVKORTypeSectionAppui::Plafonnee);
    ASSERT_EQ(g20.FItems.Count(), 2);
    EXPECT_EQ(g20.FItems[0]->FID, 201); // items by number
    EXPECT_EQ(g20.FItems[0]->FAppui, 0.25);
    EXPECT_EQ(g20.FItems[1]->FID, 202);
    EXPECT_EQ(g20.FItems[1]->FNo, QStringLiteral("2"));
    EXPECT_EQ(g20.FItems[1]->FDescription, QStringLiteral("Récupération"));
    EXPECT_EQ(g20.FItems[1]->FAppui, 0.02);
    EXPECT_EQ(g20.FItems[1]->FHelpID, 77);

    const TOVKORGrilleAppui& nb = catalogue->GetGrilleAppui(TOVKORNature::NouveauBatiment);
    ASSERT_EQ(nb.FGroups.Count(), 2);
    EXPECT_EQ(nb.FGroups[0]->FID, 10); // groups by number
    EXPECT_EQ(nb.FGroups[1]->FID, 20);
    ASSERT_EQ(nb.FGroups[1]->FItems.Count(), 1); // the existing-building-only item is absent
    EXPECT_EQ(nb.FGroups[1]->FItems[0]->FAppui, 0.01);
    // FindItem searches every group of the grid; item 201 was filtered out because its AppuiNB is
    // 0.
    EXPECT_EQ(nb.FGroups.FindItem(201), nullptr);
}

TEST_F(LoadingRich, LogLinesInLoadingOrder)
{
    // One "Mesures chargés" for the duplicate row (not for the unknown measure) and one at the end.
    EXPECT_EQ(*log,
              (QStringList{QStringLiteral("2 programme chargés"), QStringLiteral("1 vocations chargés"),
                           QStringLiteral("1 validations chargés"), QStringLiteral("2 CategorieMesure chargés (root)"),
                           QStringLiteral("1 TOVKORClasseAppui chargés"),
                           QStringLiteral("Mesure_nom (string) = DEL intérieures"),
                           QStringLiteral("Type de saisi (24) non prévu"),
                           QStringLiteral("Mesure_nom (string) = Minuterie"), QStringLiteral("Mesures chargés"),
                           QStringLiteral("Mesures chargés"), QStringLiteral("1 tblGainControle chargés (")}));
}

TEST(LoadingStatements, BonusGridStatementUsesTabsAndAFixedColumn)
{
    // Compared as exact text, tabs and double spaces included, so any change to the statement's
    // whitespace fails here. HelpID is read under its own name, while Appui is an alias for the
    // column chosen by nature.
    const QString be = KORCatalogueSql::AppuiGrille(TOVKORNature::BatimentExistant);
    EXPECT_THAT(be.toStdString(), HasSubstr("tblAppuiItem.AppuiBE AS Appui,  tblAppuiItem.HelpID  FROM tblAppuiGroupe "
                                            "INNER Join tblAppuiItem \tON tblAppuiGroupe.ID = "
                                            "tblAppuiItem.GroupeAppuiID \tWHERE AppuiBE > 0 \tORDER by "
                                            "tblAppuiGroupe.No, tblAppuiItem.No "));
    EXPECT_THAT(KORCatalogueSql::AppuiGrille(TOVKORNature::NouveauBatiment).toStdString(),
                HasSubstr("WHERE AppuiNB > 0 "));
    // NonDefini has no grid column and is rejected.
    EXPECT_THROW(KORCatalogueSql::AppuiGrille(TOVKORNature::NonDefini), EKORError);
}

// Each broken catalogue stops the loading with the wrapped message and leaves the catalogue empty.
TEST(LoadingFailures, BrokenCataloguesAreRefused)
{
    // extraSql runs when the fixture is built and drops or replaces one of its tables; `rows` adds
    // the data that trigger the failure; an empty `expected` checks only that something follows
    // the prefix.
    struct Case
    {
        const char* name;
        QString extraSql;
        std::function<void(CatalogueFixture&)> rows;
        std::string expected; // part of the message after the prefix
    };
    const Case cases[] = {
        {"missing table", QStringLiteral("DROP TABLE tblClasseAppui;"), nullptr, "tblClasseAppui"},
        {"missing column",
         QStringLiteral("DROP TABLE tblVocation; CREATE TABLE tblVocation (id_vocation INTEGER, Vocation_nom TEXT);"),
         [](CatalogueFixture& f) {
             // The narrowed table gets a row, unlike tblGainControle below, whose missing column
             // is named in the statement itself.
             f.insert(QStringLiteral("tblVocation"), {{QStringLiteral("id_vocation"), 1}});
         },
         "vocation_RealVoc_id"},
        {"missing column in an explicit list",
         QStringLiteral("DROP TABLE tblGainControle; CREATE TABLE tblGainControle (id_gainControle INTEGER, "
                        "GainControleDesc TEXT, GainControle_PctInt REAL, GainControle_PctExt REAL);"),
         nullptr, "GainControle_PctComptoir"},
        {"measure whose category does not exist", QString(),
         [](CatalogueFixture& f) {
             // Measure 10 names category 2, while only category 1 exists.
             f.addCategorie(1, QStringLiteral("A"));
             f.addMesure(10, 2, QStringLiteral("M"));
         },
         "Catégorie de mesure introuvable (id 2)"},
        {"two programmes under one code (low eight bits)", QString(),
         [](CatalogueFixture& f) {
             // 258 keeps only its low byte 2 and collides with the code 2 of the first row; the
             // loop's id-9 row with code 1 collides with neither.
             f.insert(QStringLiteral("tblProgrammeOV"),
                      {{QStringLiteral("id_ProgrammeOV"), 1}, {QStringLiteral("ProgrammeOV_Code"), 2}});
             f.insert(QStringLiteral("tblProgrammeOV"),
                      {{QStringLiteral("id_ProgrammeOV"), 2}, {QStringLiteral("ProgrammeOV_Code"), 258}});
         },
         "clé 2"},
        {"a measure twice in one validation group", QString(),
         [](CatalogueFixture& f) {
             // Rule number 4 gets group 3, which then lists measure 77 twice: a duplicate key in
             // the group's dictionary. The measure itself need not exist.
             f.insert(QStringLiteral("tblValidation"),
                      {{QStringLiteral("ID_Validation"), 1}, {QStringLiteral("Validation_no"), 4}});
             f.insert(QStringLiteral("tblGroupeMesureValidation"),
                      {{QStringLiteral("id_GroupeMesureValidation"), 3},
                       {QStringLiteral("GroupeMesureValidation_NoValidation"), 4}});
             for (int i = 0; i < 2; ++i)
                 f.insert(QStringLiteral("tblGroupeMesureValidationMesure"),
                          {{QStringLiteral("GroupeMesureValidationMesure_GroupeMesureValidationID"), 3},
                           {QStringLiteral("GroupeMesureValidationMesure_MesureID"), 77}});
         },
         "clé 77"},
        {"a number too large for 32 bits", QString(),
         [](CatalogueFixture& f) {
             // 5000000000 exceeds 2147483647, the largest signed 32-bit value; no wording is
             // required here, only a non-empty cause.
             f.insert(QStringLiteral("tblClasseAppui"), {{QStringLiteral("ID_ClasseAppui"), 5000000000LL}});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueFixture f(c.extraSql);
        // Every case has one valid programme, so a count of 0 afterwards shows the catalogue is
        // emptied even when rows were read before the failure.
        f.insert(QStringLiteral("tblProgrammeOV"),
                 {{QStringLiteral("id_ProgrammeOV"), 9}, {QStringLiteral("ProgrammeOV_Code"), 1}});
        if (c.rows)
            c.rows(f);
        TOVKORCatalogue catalogue;
        try {
            LoadCatalogue(f.db(), catalogue);
            ADD_FAILURE() << "the catalogue loaded";
        } catch (const EKORError& e) {
            EXPECT_TRUE(e.message().startsWith(Prefix)) << e.what();
            // Guards the case with an empty `expected`, where HasSubstr("") would match anything.
            EXPECT_GT(e.message().size(), Prefix.size());
            EXPECT_THAT(e.message().mid(Prefix.size()).toStdString(), HasSubstr(c.expected));
        }
        EXPECT_EQ(catalogue.ProgOVInfoList().Count(), 0);
    }
}

TEST(LoadingFailures, ClosedConnectionIsWrapped)
{
    // A default-constructed TOVDatabase has no open connection; that failure arrives with the
    // prefix too.
    TOVDatabase closed;
    TOVKORCatalogue catalogue;
    try {
        LoadCatalogue(closed, catalogue);
        FAIL();
    } catch (const EKORError& e) {
        EXPECT_TRUE(e.message().startsWith(Prefix)) << e.what();
    }
}

TEST(LoadingTolerance, BadAvailabilityRowsAreSkippedOneByOne)
{
    // A text in an id column that cannot be read as a number is a bad row like a duplicate.
    CatalogueFixture f;
    f.addCategorie(1, QStringLiteral("A"));
    f.addMesure(10, 1, QStringLiteral("M"));
    // VocationID 5000000000 does not fit 32 bits. Here the row is skipped and loading goes on,
    // unlike the same overflow in tblClasseAppui, which stops loading.
    f.insert(
        QStringLiteral("tblDisponibiliteMesureVocation"),
        {{QStringLiteral("MesureID"), 10}, {QStringLiteral("VocationID"), 5000000000LL}, {QStringLiteral("Actif"), 1}});
    f.insert(QStringLiteral("tblDisponibiliteMesureVocation"),
             {{QStringLiteral("MesureID"), 10}, {QStringLiteral("VocationID"), 4}, {QStringLiteral("Actif"), 1}});
    TOVKORCatalogue catalogue;
    LogCapture log;
    LoadCatalogue(f.db(), catalogue);
    // One line for the skipped row and one at the end of loading.
    EXPECT_EQ(log.count(QStringLiteral("Mesures chargés")), 2);
    // Only the good row, with vocation 4, remains.
    EXPECT_EQ(catalogue.FindMesureByID(10)->FDisponibiliteException.Items(), (std::map<std::int32_t, bool>{{4, true}}));
}
