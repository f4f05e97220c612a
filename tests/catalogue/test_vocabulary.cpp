/*
 * Checks the catalogue vocabulary: the sixteen-slot savings table TOVKOREffetXRec, the French
 * display texts, the edition names and codes, the stored ordinals and the saisie option bit set.
 * The table starts with every slot NaN. It maps each source, space type and kind of savings to
 * exactly one slot and refuses coordinates that have no slot. Values outside an enumeration are
 * built with static_cast: text and slot lookups must then throw EKORError, while ordinal
 * conversion must return an empty optional.
 */
#include "app/KORError.h"
#include "catalogue/Vocabulary.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using S = TOVKORSource;
using E = TOVKORTypeEspace;
using K = TOVKORTypeEconomie;

// A fresh table reads NaN in every slot, which is the value the other tests treat as unset.
TEST(EffetXRec, FreshTableHoldsSixteenNaN)
{
    const TOVKOREffetXRec rec;
    for (int i = 0; i < TOVKOREffetXRec::SlotCount; ++i)
        EXPECT_TRUE(std::isnan(rec.Slot(i))) << i;
}

// Source, then space type, then kind of savings, the last varying fastest.
TEST(EffetXRec, SlotOrderIsSourceSpaceKind)
{
    struct Row
    {
        S source;
        E espace;
        K kind;
        int slot;
    };
    // Read off this table, slot = 8 × source position + 2 × space position + kind position.
    // Electrique comes before Combustible for both source and kind, and the spaces run Regulier,
    // RefrigereMoyenneTemperature, RefrigereBasseTemperature, ProductionNonRefrigere. For example,
    // Combustible, RefrigereBasseTemperature, Combustible gives 8 + 4 + 1 = 13.
    const Row rows[] = {
        {S::Electrique, E::Regulier, K::Electrique, 0},
        {S::Electrique, E::Regulier, K::Combustible, 1},
        {S::Electrique, E::RefrigereMoyenneTemperature, K::Electrique, 2},
        {S::Electrique, E::ProductionNonRefrigere, K::Combustible, 7},
        {S::Combustible, E::Regulier, K::Electrique, 8},
        {S::Combustible, E::RefrigereBasseTemperature, K::Electrique, 12},
        {S::Combustible, E::RefrigereBasseTemperature, K::Combustible, 13},
        {S::Combustible, E::ProductionNonRefrigere, K::Combustible, 15},
    };
    for (const Row& row : rows) {
        // Each row gets a fresh table, so any slot other than the expected one that is not NaN was
        // written by this Set.
        TOVKOREffetXRec rec;
        rec.Set(row.source, row.espace, row.kind, 0.25);
        for (int i = 0; i < TOVKOREffetXRec::SlotCount; ++i) {
            if (i == row.slot)
                EXPECT_EQ(rec.Slot(i), 0.25) << "slot " << i;
            else
                EXPECT_TRUE(std::isnan(rec.Slot(i))) << "slot " << i << " touched by " << row.slot;
        }
        EXPECT_TRUE(rec.IsSet(row.source, row.espace, row.kind));
        EXPECT_EQ(rec.Get(row.source, row.espace, row.kind), 0.25);
    }
}

TEST(EffetXRec, ClearForgetsEveryValue)
{
    TOVKOREffetXRec rec;
    // Zero is stored here so that IsSet must tell a stored 0.0 apart from an empty slot; only
    // Clear turns it false again.
    rec.Set(S::Electrique, E::Regulier, K::Electrique, 0.0);
    EXPECT_TRUE(rec.IsSet(S::Electrique, E::Regulier, K::Electrique));
    rec.Clear();
    EXPECT_FALSE(rec.IsSet(S::Electrique, E::Regulier, K::Electrique));
}

TEST(EffetXRec, CoordinatesWithoutEntryAreRefused)
{
    TOVKOREffetXRec rec;
    // A NonDefini source, the Admissible kind and space ordinal 4 have no place among the sixteen
    // slots, so Set and Get throw instead of picking one.
    EXPECT_THROW(rec.Set(S::NonDefini, E::Regulier, K::Electrique, 1.0), EKORError);
    EXPECT_THROW(rec.Get(S::Electrique, E::Regulier, K::Admissible), EKORError);
    EXPECT_THROW(rec.Get(S::Electrique, static_cast<E>(4), K::Electrique), EKORError);
}

TEST(VocabularyTexts, DisplayTexts)
{
    EXPECT_EQ(natureText(TOVKORNature::NonDefini), QStringLiteral("Non défini"));
    EXPECT_EQ(natureText(TOVKORNature::NouveauBatiment), QStringLiteral("Nouveau bâtiment"));
    EXPECT_EQ(natureText(TOVKORNature::BatimentExistant), QStringLiteral("Bâtiment existant"));
    EXPECT_EQ(sourceText(TOVKORSource::NonDefini), QStringLiteral("Non défini"));
    EXPECT_EQ(sourceText(TOVKORSource::Electrique), QStringLiteral("Électricité"));
    EXPECT_EQ(sourceText(TOVKORSource::Combustible), QStringLiteral("Combustible"));
    EXPECT_EQ(typeEspaceText(E::Regulier), QStringLiteral("Bureaux"));
    EXPECT_EQ(typeEspaceText(E::RefrigereMoyenneTemperature), QStringLiteral("T° de 0°C à 10°C"));
    EXPECT_EQ(typeEspaceText(E::RefrigereBasseTemperature), QStringLiteral("T° < 0°C"));
    EXPECT_EQ(typeEspaceText(E::ProductionNonRefrigere), QStringLiteral("Aire de production"));
    // Nature ordinals run from 0 to 2, so 3 must throw rather than give a blank text.
    EXPECT_THROW(natureText(static_cast<TOVKORNature>(3)), EKORError);
}

TEST(VocabularyTexts, InputKindTextIsItsMemberName)
{
    EXPECT_EQ(typeSaisieMesureText(TOVKORTypeSaisieMesure::undefined), QStringLiteral("undefined"));
    EXPECT_EQ(typeSaisieMesureText(TOVKORTypeSaisieMesure::LongeurHotte_m), QStringLiteral("LongeurHotte_m"));
    EXPECT_EQ(typeSaisieMesureText(TOVKORTypeSaisieMesure::SpecialAutre), QStringLiteral("SpecialAutre"));
    try {
        // 18 lies past the end of the enumeration; the exact French message is compared, not just
        // the exception type.
        typeSaisieMesureText(static_cast<TOVKORTypeSaisieMesure>(18));
        FAIL() << "no error for an input kind outside the enumeration";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("type de défini"));
    }
}

TEST(VocabularyTexts, Editions)
{
    EXPECT_EQ(programmeModeProgExeName(TOVAppKORProgrammeMode::KOR), QStringLiteral("OV-KOR"));
    EXPECT_EQ(programmeModeProgExeName(TOVAppKORProgrammeMode::NIV), QStringLiteral("OV-NIV"));
    EXPECT_EQ(programmeModeProgExeName(TOVAppKORProgrammeMode::ZOL), QStringLiteral("OV-ZOL"));
    // A lower-case code finds its edition, while an executable name such as OV-NIV gives no value
    // at all.
    EXPECT_EQ(programmeModeFromCode(QStringLiteral("zol")), TOVAppKORProgrammeMode::ZOL);
    EXPECT_FALSE(programmeModeFromCode(QStringLiteral("OV-NIV")).has_value());
}

TEST(Vocabulary, OrdinalsAsStored)
{
    // These ordinals are the numbers held in stored data, so reordering either enumeration makes
    // these checks fail.
    EXPECT_EQ(ordinalOf(TKORHelpTopic::Mesure_Tarvo), 37);
    EXPECT_EQ(ordinalOf(TOVKORTypeSaisieMesure::FluxLumineux_lumen), 15);
    EXPECT_EQ(enumFromOrdinal<TOVKORNature>(2), TOVKORNature::BatimentExistant);
    EXPECT_FALSE(enumFromOrdinal<TOVKORNature>(3).has_value());
    // A negative ordinal also gives an empty optional rather than throwing.
    EXPECT_FALSE(enumFromOrdinal<TOVKORTypeEspace>(-1).has_value());
    EXPECT_EQ(helpTopicName(TKORHelpTopic::EditionMesure_Champ_DesciptionModele),
              QStringLiteral("EditionMesure_Champ_DesciptionModele"));
}

TEST(Vocabulary, SaisieOptionsSet)
{
    TOVKORMesureSaisieOptions options;
    EXPECT_TRUE(options.isEmpty());
    options.include(TOVKORMesureSaisieOption::NombreGlaces);
    options.set(TOVKORMesureSaisieOption::Quantite, true);
    EXPECT_TRUE(options.contains(TOVKORMesureSaisieOption::NombreGlaces));
    EXPECT_TRUE(options.contains(TOVKORMesureSaisieOption::Quantite));
    EXPECT_FALSE(options.contains(TOVKORMesureSaisieOption::TypeEspace));
    // Quantite is bit 0x01 and NombreGlaces bit 0x80, as the value left after exclude confirms.
    EXPECT_EQ(options.bits(), 0x81);
    options.exclude(TOVKORMesureSaisieOption::NombreGlaces);
    EXPECT_EQ(options.bits(), 0x01);
}

} // namespace
