// Catalogue objects and containers in memory: ownership and keys, sorted enumerations, the category
// descriptions, the activity flags, the lookups and the range checks by nature.
#include "LogCapture.h"
#include "catalogue/Catalogue.h"
#include "catalogue/MesureSaisieCaptions.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {

// Keeps a live-instance count so a test can see which dictionary destroys the objects it holds.
// The counter is static and shared by every test, so a test that relies on it resets it to 0
// first.
struct Counted
{
    static inline int alive = 0;
    Counted() { ++alive; }
    ~Counted() { --alive; }
};

// Builds a category and adds it under the key equal to its FID, so a later list.Get(id) finds it.
// It returns the reference that Add gives back, so callers can attach measures to the stored
// object. The default parent of 0 makes a root in the description tests below.
TOVKORCategorieMesureInfo& addCategorie(TOVKORCategorieMesureList& list, int id, const QString& nom, int parent = 0,
                                        int ordre = 0)
{
    auto c = std::make_unique<TOVKORCategorieMesureInfo>();
    c->FID = id;
    c->FNom = nom;
    c->FParentCatID = parent;
    c->FOrdre = ordre;
    return list.Add(id, std::move(c));
}

// Stores the measure in the category's own FMesures under its id. The description tests show that
// a measure added this way then reports this category's ID and descriptions.
TOVKORMesureInfo& addMesure(TOVKORCategorieMesureInfo& categorie, int id, int ordre = 0)
{
    auto m = std::make_unique<TOVKORMesureInfo>();
    m->FID = id;
    m->FOrdre = ordre;
    return categorie.FMesures.Add(id, std::move(m));
}

// Maps each pointer yielded by the enumerator through key and keeps enumeration order, so a test
// can compare an order as a plain list of ints.
template <typename Enumerator, typename F> QList<int> ids(const Enumerator& e, F key)
{
    QList<int> out;
    for (auto* x : e)
        out << key(*x);
    return out;
}

} // namespace

// A Master dictionary destroys its objects on Remove and at the end of its scope. A Reference
// dictionary only borrows pointers taken from another dictionary. Both refuse a key that is
// already present.
TEST(CatalogueDictionary, MasterOwnsReferenceBorrowsAndDuplicateKeysFail)
{
    Counted::alive = 0;
    {
        TOVKORDictionary<int, Counted> master(TOVKORDictionnaryType::Master);
        master.Add(1, std::make_unique<Counted>());
        master.Add(2, std::make_unique<Counted>());
        // The third object is built inside the call. It is freed when Add refuses it, so the count
        // stays at 2 rather than 3.
        EXPECT_THROW(master.Add(1, std::make_unique<Counted>()), EKORError);
        // The refused object is freed, the first one under the key kept.
        EXPECT_EQ(Counted::alive, 2);
        EXPECT_EQ(master.Count(), 2);
        {
            // The inner scope destroys the borrowing dictionary before the count is checked again.
            TOVKORDictionary<int, Counted> reference(TOVKORDictionnaryType::Reference);
            reference.AddReference(1, master.Find(1));
            EXPECT_THROW(reference.AddReference(1, master.Find(2)), EKORError);
            // Handing ownership to a Reference dictionary is refused. The object offered here is
            // also freed, since the count after the scope is back to 2.
            EXPECT_THROW(reference.Add(3, std::make_unique<Counted>()), EKORError);
        }
        EXPECT_EQ(Counted::alive, 2); // the borrowing dictionary freed nothing
        // Remove answers true for a present key and destroys the owned object. Afterwards Find
        // gives nullptr, while Get throws, so Get is for lookups where absence is an error.
        EXPECT_TRUE(master.Remove(2));
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(master.Find(2), nullptr);
        EXPECT_THROW(master.Get(2), EKORError);
    }
    // Leaving the master's scope destroyed the last object it owned.
    EXPECT_EQ(Counted::alive, 0);
}

// Enumerators sort by FOrdre in ascending order, whatever the order of insertion.
TEST(CatalogueEnumerators, CategoriesAndMeasuresByOrdreWithTiesBothPresent)
{
    TOVKORCategorieMesureList list;
    addCategorie(list, 1, QStringLiteral("A"), 0, 30);
    addCategorie(list, 2, QStringLiteral("B"), 0, 10);
    addCategorie(list, 3, QStringLiteral("C"), 0, 20);
    addCategorie(list, 4, QStringLiteral("D"), 0, 10);
    const QList<int> order = ids(list.GetEnumerator(), [](const TOVKORCategorieMesureInfo& c) { return c.FID; });
    ASSERT_EQ(order.size(), 4);
    // Categories 2 and 4 share ordre 10, so their relative order is not fixed. Only that both come
    // first is checked.
    EXPECT_THAT((QList<int>{order[0], order[1]}), ::testing::UnorderedElementsAre(2, 4));
    EXPECT_EQ(order[2], 3);
    EXPECT_EQ(order[3], 1);

    TOVKORCategorieMesureInfo& cat = list.Get(1);
    addMesure(cat, 100, 5);
    // A negative ordre sorts before the positive ones. The orders -1, 3 and 5 give 101, 102, 100,
    // while insertion order was 100, 101, 102.
    addMesure(cat, 101, -1);
    addMesure(cat, 102, 3);
    EXPECT_THAT(ids(cat.FMesures.GetEnumerator(), [](const TOVKORMesureInfo& m) { return m.FID; }),
                ElementsAre(101, 102, 100));
}

// Gain controls enumerate by description. Only unaccented letters are folded to upper case before
// the comparison.
TEST(CatalogueEnumerators, ControlModesFoldOnlyUnaccentedLettersToUpperCase)
{
    TOVKORGainControlList list;
    const QStringList descs{
        QStringLiteral("Éclairage naturel"), QStringLiteral("minuterie"), QStringLiteral("Minuterie 2"),
        QStringLiteral("_spécial"),          QStringLiteral("Zone"),      QStringLiteral("Aucun"),
        QStringLiteral("détecteur")};
    for (int i = 0; i < descs.size(); ++i) {
        auto g = std::make_unique<TOVKORGainControl>();
        g->FID = i + 1;
        g->FDesc = descs[i];
        list.Add(g->FID, std::move(g));
    }
    // After folding, "minuterie" is a prefix of "Minuterie 2", so the shorter one comes first.
    QStringList order;
    for (const TOVKORGainControl* g : list.GetEnumerator())
        order << g->FDesc;
    // "détecteur" is D + lower-case accented letters: the D folds, so it sits with the D's, before
    // "M"; "_" (0x5F) comes after "Z" (0x5A); an accented capital comes after every unaccented letter.
    EXPECT_EQ(order, (QStringList{QStringLiteral("Aucun"), QStringLiteral("détecteur"), QStringLiteral("minuterie"),
                                  QStringLiteral("Minuterie 2"), QStringLiteral("Zone"), QStringLiteral("_spécial"),
                                  QStringLiteral("Éclairage naturel")}));
    // Strings that differ only in ASCII case compare equal. A negative result means the first
    // string sorts first, so the unfolded "à" ranks after "z".
    EXPECT_EQ(TOVKORGainControlListEnumerator::CompareDesc(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(TOVKORGainControlListEnumerator::CompareDesc(QStringLiteral("z"), QStringLiteral("à")), 0);
    // A gain control set up with only an ID and a description reports active for the argument 42.
    EXPECT_TRUE(list.Get(1).IsActif(42));
}

// GetEnumerator(portee) keeps only the rules whose FPortee matches and orders them by FNo. For
// scope 1, rows 10 (No 5), 11 (No 2) and 13 (No 9) come out as 11, 10, 13. Row 14 has scope 0 and
// appears in neither list.
TEST(CatalogueEnumerators, RulesOfOneScopeByNumber)
{
    TOVKORValidationList list;
    const int rows[][3] = {{10, 5, 1}, {11, 2, 1}, {12, 1, 2}, {13, 9, 1}, {14, 3, 0}};
    for (const auto& r : rows) {
        auto v = std::make_unique<TOVKORValidationInfo>();
        v->FDBID = r[0];
        v->FNo = r[1];
        v->FPortee = static_cast<std::uint8_t>(r[2]);
        list.Add(v->FDBID, std::move(v));
    }
    EXPECT_THAT(ids(list.GetEnumerator(1), [](const TOVKORValidationInfo& v) { return v.FDBID; }),
                ElementsAre(11, 10, 13));
    EXPECT_THAT(ids(list.GetEnumerator(2), [](const TOVKORValidationInfo& v) { return v.FDBID; }), ElementsAre(12));

    // The entry added here points at the object owned by list, so list must stay alive while
    // borrowed is used. That is why Get(10) sees FNo 5.
    TOVKORValidationList borrowed = TOVKORValidationList::CreateReference();
    borrowed.AddReference(10, list.Find(10));
    EXPECT_EQ(borrowed.Role(), TOVKORDictionnaryType::Reference);
    EXPECT_EQ(borrowed.Get(10).FNo, 5);
}

// The full description joins the names from root to leaf with " – ". The main description is the
// root's name, and is empty for a root itself. The third form cuts the full description after its
// first " – " and is empty when there is none. Example: "Éclairage – Intérieur – DEL" gives main
// "Éclairage" and remainder "Intérieur – DEL".
TEST(CategorieDescriptions, FullMainAndWithoutRoot)
{
    TOVKORCategorieMesureList list;
    addCategorie(list, 1, QStringLiteral("Éclairage"));
    addCategorie(list, 2, QStringLiteral("Intérieur"), 1);
    addCategorie(list, 3, QStringLiteral("DEL"), 2);
    addCategorie(list, 4, QStringLiteral("Fluo – T5"), 1);
    addCategorie(list, 5, QStringLiteral("Froid – commercial"));
    addCategorie(list, 6, QStringLiteral("Comptoirs"), 5);
    addCategorie(list, 7, QStringLiteral("Orpheline"), 99);

    // One expected triple of descriptions for each category id.
    struct Row
    {
        int id;
        QString full, main, sansRoot;
    };
    const Row rows[] = {
        {1, QStringLiteral("Éclairage"), QString(), QString()},
        {2, QStringLiteral("Éclairage – Intérieur"), QStringLiteral("Éclairage"), QStringLiteral("Intérieur")},
        {3, QStringLiteral("Éclairage – Intérieur – DEL"), QStringLiteral("Éclairage"),
         QStringLiteral("Intérieur – DEL")},
        // A dash in the category's own name survives: the cut is at the first dash, after the root.
        {4, QStringLiteral("Éclairage – Fluo – T5"), QStringLiteral("Éclairage"), QStringLiteral("Fluo – T5")},
        // A dash in the root's name: the cut still happens at the first dash, inside the root's name.
        {5, QStringLiteral("Froid – commercial"), QString(), QStringLiteral("commercial")},
        {6, QStringLiteral("Froid – commercial – Comptoirs"), QStringLiteral("Froid – commercial"),
         QStringLiteral("commercial – Comptoirs")},
    };
    for (const Row& r : rows) {
        // SCOPED_TRACE adds the id to any failure message, so a failing row can be told apart
        // inside the loop.
        SCOPED_TRACE(r.id);
        const TOVKORCategorieMesureInfo& c = list.Get(r.id);
        EXPECT_EQ(c.GetCategorieFullDesc(), r.full);
        EXPECT_EQ(c.GetCategorieMainDesc(), r.main);
        EXPECT_EQ(c.GetCategorieFullSautMainDesc(), r.sansRoot);
    }

    // A measure answers with its category's descriptions.
    TOVKORMesureInfo& m = addMesure(list.Get(3), 300);
    // The category ID comes from the category the measure was added to, here 3.
    EXPECT_EQ(m.GetCategorieID(), 3);
    EXPECT_EQ(m.GetCategorieDesc(), QStringLiteral("DEL"));
    EXPECT_EQ(m.GetCategorieFullDesc(), QStringLiteral("Éclairage – Intérieur – DEL"));
    EXPECT_EQ(m.GetCategorieMainDesc(), QStringLiteral("Éclairage"));
    EXPECT_EQ(m.GetCategorieFullSautMainDesc(), QStringLiteral("Intérieur – DEL"));

    // A parent missing from the dictionary is an error, never a shorter description.
    EXPECT_THROW(list.Get(7).GetCategorieFullDesc(), EKORError);
}

// Category 1 names 2 as its parent and 2 names 1. The walk up the parents must notice the cycle
// and throw EKORError.
TEST(CategorieDescriptions, ParentLoopIsRefused)
{
    TOVKORCategorieMesureList list;
    addCategorie(list, 1, QStringLiteral("A"), 2);
    addCategorie(list, 2, QStringLiteral("B"), 1);
    EXPECT_THROW(list.Get(1).GetCategorieFullDesc(), EKORError);
}

// SetClasseAppui takes a programme, a nature and a class. A class of 7 makes the pair active for
// the measure's category and for every ancestor. A class of 0, like the default -1, leaves the
// pair inactive.
TEST(CategorieActivite, FlagsRiseToEveryAncestorForTheMeasuresClasses)
{
    TOVKORCategorieMesureList list;
    addCategorie(list, 1, QStringLiteral("Racine"));
    addCategorie(list, 2, QStringLiteral("Milieu"), 1);
    addCategorie(list, 3, QStringLiteral("Feuille"), 2);
    addCategorie(list, 4, QStringLiteral("Autre"));
    TOVKORMesureInfo& m = addMesure(list.Get(3), 10);
    m.SetClasseAppui(ProgrammeOE_Presc, TOVKORNature::BatimentExistant, 7);
    m.SetClasseAppui(ProgrammeOE_SurM, TOVKORNature::NouveauBatiment, 0);
    // The category flags checked below are derived by this call from the classes set on the
    // measures above.
    list.ComputeTypeActif();

    // All three levels of the chain carry the same flags. Category 4 is outside the chain and
    // carries none.
    for (int id : {1, 2, 3}) {
        SCOPED_TRACE(id);
        const TOVKORCategorieMesureInfo& c = list.Get(id);
        EXPECT_TRUE(c.IsActifFor(ProgrammeOE_Presc, TOVKORNature::BatimentExistant));
        EXPECT_FALSE(c.IsActifFor(ProgrammeOE_Presc, TOVKORNature::NouveauBatiment));
        EXPECT_FALSE(c.IsActifFor(ProgrammeOE_SurM, TOVKORNature::NouveauBatiment));
        EXPECT_FALSE(c.IsActifFor(ProgrammeSI_Presc, TOVKORNature::BatimentExistant));
    }
    EXPECT_FALSE(list.Get(4).IsActifFor(ProgrammeOE_Presc, TOVKORNature::BatimentExistant));
    // The count covers only the category's own measures. The root gives 0 even though its
    // grandchild category holds one.
    EXPECT_EQ(list.Get(1).MeasureAvailableCount(), 0);
    EXPECT_EQ(list.Get(3).MeasureAvailableCount(), 1);

    // A fresh measure has class -1 everywhere: offered nowhere.
    TOVKORMesureInfo fresh;
    EXPECT_EQ(fresh.GetClasseAppui(ProgrammeSI_Presc, TOVKORNature::NouveauBatiment), -1);
    EXPECT_FALSE(fresh.IsActifFor(ProgrammeSI_Presc, TOVKORNature::NouveauBatiment));
}

// Each accessor indexed by nature accepts only BatimentExistant and NouveauBatiment. Any other
// value throws EKORError instead of reading out of range.
TEST(CatalogueRanges, NatureOutsideTheTwoIsARangeError)
{
    TOVKORMesureInfo m;
    TOVKORCategorieMesureInfo c;
    TOVKORMesureChoix choix;
    TOVKORCatalogue catalogue;
    EXPECT_THROW(m.IsActifFor(ProgrammeOE_Presc, TOVKORNature::NonDefini), EKORError);
    EXPECT_THROW(c.IsActifFor(ProgrammeOE_Presc, TOVKORNature::NonDefini), EKORError);
    EXPECT_THROW(choix.GetVisibleNature(TOVKORNature::NonDefini), EKORError);
    EXPECT_THROW(catalogue.GetGrilleAppui(TOVKORNature::NonDefini), EKORError);
    EXPECT_THROW(m.FSaisiInfo.Fact(TOVKORNature::NonDefini), EKORError);
    // The programme is checked too: code 0 or 4 would index outside the table.
    EXPECT_THROW(m.IsActifFor(0, TOVKORNature::NouveauBatiment), EKORError);
    EXPECT_THROW(m.IsActifFor(4, TOVKORNature::BatimentExistant), EKORError);

    // Values are stored separately per nature. Setting one nature leaves the other at its default:
    // false for visibility, 0.0 for the grid.
    choix.FVisible.Set(TOVKORNature::BatimentExistant, true);
    EXPECT_TRUE(choix.GetVisibleNature(TOVKORNature::BatimentExistant));
    EXPECT_FALSE(choix.GetVisibleNature(TOVKORNature::NouveauBatiment));
    // GetGrilleAppui returns a reference, so this assignment writes into the catalogue's grid for
    // that nature.
    catalogue.GetGrilleAppui(TOVKORNature::BatimentExistant).FAppuiBase = 0.05;
    EXPECT_EQ(catalogue.GetGrilleAppui(TOVKORNature::NouveauBatiment).FAppuiBase, 0.0);
}

// FindMesureByID searches every category and gives nullptr when no measure has the id.
TEST(CatalogueLookups, FindMesureByIdAndBonusItems)
{
    TOVKORCategorieMesureList list;
    addCategorie(list, 1, QStringLiteral("A"));
    addCategorie(list, 2, QStringLiteral("B"));
    addMesure(list.Get(1), 50);
    addMesure(list.Get(1), 51);
    addMesure(list.Get(2), 51); // the same id in two categories: the last one met wins
    EXPECT_EQ(list.FindMesureByID(50)->GetCategorieID(), 1);
    EXPECT_EQ(list.FindMesureByID(51)->GetCategorieID(), 2);
    EXPECT_EQ(list.FindMesureByID(52), nullptr);

    TOVKORAppuiGroupeList groups;
    // Group 7 is added before group 3, so list order differs from id order. Each group gets the
    // items g*10 and 99: 70 and 99 for group 7, then 30 and 99 for group 3.
    for (int g : {7, 3}) {
        auto groupe = std::make_unique<TOVKORAppuiGroupe>();
        groupe->FID = g;
        for (int i : {g * 10, 99}) {
            auto item = std::make_unique<TOVKORAppuiGroupeItem>();
            item->FID = i;
            item->FDescription = QStringLiteral("%1/%2").arg(g).arg(i);
            groupe->FItems.Add(std::move(item));
        }
        groups.Add(std::move(groupe));
    }
    EXPECT_EQ(groups.Find(3)->FID, 3);
    EXPECT_EQ(groups.Find(4), nullptr);
    // FindItem searches the items of every group, while Find matches only the group's own FID.
    EXPECT_EQ(groups.FindItem(30)->FDescription, QStringLiteral("3/30"));
    EXPECT_EQ(groups.FindItem(99)->FDescription, QStringLiteral("7/99")); // first group in list order
    EXPECT_EQ(groups.FindItem(31), nullptr);
    // A group's own item list searches only that group, and 70 belongs to group 7.
    EXPECT_EQ(groups.Find(3)->FItems.Find(70), nullptr);
}

// SetTypeSaisie maps numeric catalogue codes to input kinds. Code 15 maps to AUCUN without a
// message. The other unknown codes also give AUCUN but log a critical message each.
TEST(MesureSaisieInfo, CatalogueCodesToInputKinds)
{
    using T = TOVKORTypeSaisieMesure;
    const std::pair<int, T> rows[] = {
        {15, T::AUCUN},
        {19, T::SuperficiePlanEau_m2},
        {20, T::SuperficieGenerique_m2},
        {21, T::PourcentageBatiment_percent},
        {22, T::CapaciteRefrigAlimentaire_TR},
        {23, T::LongueurComptoir_pi},
        {25, T::LongeurHotte_m},
        {26, T::Puissance_Watt},
        {27, T::PuissanceEquipRecup_KW},
        {28, T::COPConception},
        {29, T::PuissanceVentilateurTourRefroid_lst},
        {30, T::TemperatureCondensationMin_lst},
        {31, T::PuissanceMoteur_lst},
        {32, T::PuissanceGenerique_lst},
        {33, T::FluxLumineux_lumen},
        {34, T::SpecialTARVO},
        {35, T::SpecialAutre},
    };
    // LogCapture collects the Qt messages emitted while it lives. The known codes must therefore
    // leave it empty.
    LogCapture log;
    for (const auto& [code, kind] : rows) {
        TOVKORMesureSaisieInfo s;
        s.SetTypeSaisie(code);
        EXPECT_EQ(s.TypeSaisie(), kind) << code;
    }
    EXPECT_TRUE(log.lines().isEmpty());

    for (int code : {24, 16, 18, 0, 14, 36, -1}) {
        TOVKORMesureSaisieInfo s;
        s.SetTypeSaisie(code);
        EXPECT_EQ(s.TypeSaisie(), T::AUCUN) << code;
    }
    // There is one critical line per code in the order tried. The first line is for 24 and carries
    // the code in its text.
    ASSERT_EQ(log.lines().size(), 7);
    EXPECT_EQ(log.lines()[0].text, QStringLiteral("Type de saisi (24) non prévu"));
    EXPECT_EQ(log.lines()[0].type, QtCriticalMsg);
}

// GetOptSet builds the option set from the individual fields. Any regulation mode other than
// Aucune includes Regulation, and FOptNbGlace includes NombreGlaces.
TEST(MesureSaisieInfo, OptionsAndValidationIds)
{
    using O = TOVKORMesureSaisieOption;
    TOVKORMesureSaisieInfo s;
    EXPECT_TRUE(s.GetOptSet().isEmpty());
    s.FOptModeRegulation = TOVKORModeRegulation::Interieur;
    s.FOptNbGlace = true;
    TOVKORMesureSaisieOptions expected;
    expected.include(O::Regulation);
    expected.include(O::NombreGlaces);
    EXPECT_EQ(s.GetOptSet(), expected);

    s.FOptModeRegulation = TOVKORModeRegulation::Aucune;
    // The chained assignment sets all six flags true. The loop below expects each of the six
    // matching options to read true.
    s.FOptQte = s.FOptDescModele = s.FOptEffLuminaire = s.FOptECSElectique = s.FOptTypeEspace = s.FOptOverride_horaire =
        true;
    s.FOptNbGlace = false;
    EXPECT_FALSE(s.GetOpt(O::Regulation));
    EXPECT_FALSE(s.GetOpt(O::NombreGlaces));
    for (O o : {O::Quantite, O::DescModele, O::DLCPremium, O::ECSElectrique, O::TypeEspace, O::OverrideHoraire})
        EXPECT_TRUE(s.GetOpt(o)) << static_cast<int>(o);
    // A cast outside the defined options must throw EKORError with this exact message.
    try {
        s.GetOpt(static_cast<O>(8));
        FAIL() << "an option outside the set must be refused";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Valeur de value non définie"));
    }

    // A validation id is kept per validation type. A type never set reads 0.
    s.SetValidation(TOVKORTypeValidationMesure::Batiment, 42);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Batiment), 42);
    EXPECT_EQ(s.GetValidation(TOVKORTypeValidationMesure::Projet), 0);
}

TEST(MesureSaisieCaptions, TextsUnitsAndFormats)
{
    using C = TOVKORMesureSaisieInfoCaptions;
    using T = TOVKORTypeSaisieMesure;
    using O = TOVKORMesureSaisieOption;
    // Init runs first so the caption tables are filled before the lookups below.
    C::Init();
    EXPECT_EQ(C::GetCaption(T::SuperficieGenerique_m2), QStringLiteral("Superficie de l’élément visé"));
    EXPECT_EQ(C::GetFmtCaptionCaption(T::SuperficieGenerique_m2), QStringLiteral("Superficie de l’élément visé"));
    EXPECT_EQ(C::GetUnit(T::SuperficieGenerique_m2), QStringLiteral("m²"));
    // FormatValue inserts the text unchanged into the kind's format. "120" becomes "120 m²", and
    // "3,5" keeps its comma in "COP de 3,5", a kind with no unit.
    EXPECT_EQ(C::FormatValue(T::SuperficieGenerique_m2, QStringLiteral("120")), QStringLiteral("120 m²"));
    EXPECT_EQ(C::FormatValue(T::PourcentageBatiment_percent, QStringLiteral("40")), QStringLiteral("40 %"));
    EXPECT_EQ(C::GetUnit(T::PourcentageBatiment_percent), QStringLiteral("%"));
    EXPECT_EQ(C::FormatValue(T::COPConception, QStringLiteral("3,5")), QStringLiteral("COP de 3,5"));
    EXPECT_EQ(C::GetUnit(T::COPConception), QString());
    EXPECT_EQ(C::GetCaption(T::PuissanceEquipRecup_KW), QStringLiteral("Puissance de l’équipement de récupération"));
    EXPECT_EQ(C::GetCaption(T::SuperficiePlanEau_m2), QStringLiteral("Superficie du plan d’eau"));
    // The undefined kind has placeholder texts. AUCUN and SpecialAutre have empty ones.
    EXPECT_EQ(C::GetCaption(T::undefined), QStringLiteral("UNDEFINED"));
    EXPECT_EQ(C::GetFmtCaptionUnits(T::undefined), QStringLiteral("%s ERR"));
    EXPECT_EQ(C::GetCaption(T::AUCUN), QString());
    EXPECT_EQ(C::GetFmtCaptionUnits(T::SpecialAutre), QString());

    EXPECT_EQ(C::GetCaption(O::ECSElectrique), QStringLiteral("Source d’énergie tout à l’électricité"));
    EXPECT_EQ(C::GetCaption(O::TypeEspace), QStringLiteral("Type d’espace"));
    // Options have their own captions and formats, looked up by the same function names.
    EXPECT_EQ(C::FormatValue(O::NombreGlaces, QStringLiteral("2")), QStringLiteral("2 glace(s)"));
    // The hours override has a label but nothing to show as a value.
    EXPECT_EQ(C::GetCaption(O::OverrideHoraire), QStringLiteral("Mon cas est particulier"));
    EXPECT_EQ(C::GetFmtCaptionCaption(O::OverrideHoraire), QString());
    EXPECT_EQ(C::GetFmtCaptionUnits(O::OverrideHoraire), QString());

    EXPECT_EQ(C::GetTypeSaisieText(T::SuperficieGenerique_m2), QStringLiteral("SuperficieGenerique_m2"));
    // The unary plus turns each captureless lambda into a function pointer, so both fit in one
    // initializer list. Value 18 for the kind and 8 for the option are outside their tables. Both
    // lookups give the same message.
    for (auto call : {+[] { C::GetCaption(static_cast<T>(18)); }, +[] { C::GetUnit(static_cast<O>(8)); }}) {
        try {
            call();
            ADD_FAILURE() << "a key outside its table must be refused";
        } catch (const EKORError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Valeur de typeSaisieMesure non définie"));
        }
    }
    try {
        // The text lookup for kind names throws with a message of its own.
        C::GetTypeSaisieText(static_cast<T>(18));
        ADD_FAILURE();
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("type de défini"));
    }
}

// The gain fields and the effect slots start as NaN rather than 0, so they are checked with
// std::isnan. The vocation's lighting hours start at 0.
TEST(CatalogueObjects, InitialValues)
{
    TOVKORGainControl g;
    EXPECT_TRUE(std::isnan(g.FGainInterieur) && std::isnan(g.FGainExterieur) && std::isnan(g.FGainComptoirs));
    TOVKORVocationInfo v;
    EXPECT_EQ(v.GetHoraireEclairage(TOVKORHoraireEclairage::ComptoirsRefrigeres), 0);
    EXPECT_TRUE(std::isnan(v.FEffetX.Slot(0)));
    TOVProgrammeInfo p;
    EXPECT_TRUE(std::isnan(p.EffetsX.Slot(15)));
}
