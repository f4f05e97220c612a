// The grid's search (accents and letter case ignored) and the question naming a measure to delete.
#include "model/MesureGrilleRow.h"
#include "model/RechercheMesures.h"

#include <gtest/gtest.h>

// Contient looks for the key that Cle builds from the search text. Both sides are folded for
// accents and letter case, and the match is on a part of the text. An empty key matches
// everything, and a key longer than the text ("eclairages") matches nothing.
TEST(RechercheMesures, AccentsAndLetterCaseAreIgnoredOnBothSides)
{
    const struct
    {
        const char* Texte;
        const char* Recherche;
        bool Trouve;
    } cases[] = {
        {"Éclairage intérieur", "eclairage", true},
        {"Éclairage intérieur", "ÉCLAIRAGE", true},
        {"eclairage interieur", "Intérieur", true},
        {"Enseigne de sortie à DEL", "a del", true},
        {"Chauffe-eau à thermopompe", "THERMOPOMPE", true},
        {"Cœur", "cœur", true},
        {"Superficie (m²)", "m²", true},
        {"Éclairage", "eclairages", false},
        {"Ventilation", "eclairage", false},
        {"Ventilation", "", true},
    };
    // Each failure is labelled with its text and search pair.
    for (const auto& c : cases)
        EXPECT_EQ(KORRechercheMesures::Contient(QString::fromUtf8(c.Texte),
                                                KORRechercheMesures::Cle(QString::fromUtf8(c.Recherche))),
                  c.Trouve)
            << c.Texte << " / " << c.Recherche;
}

TEST(RechercheMesures, TheDeletionQuestionNamesTheMeasure)
{
    TOVMesureGrilleRow row;
    // Cells are indexed by column, with the enum cast to int.
    row.Cells[static_cast<int>(TOVMesureColonne::NumSeqMesure)] = QStringLiteral("4");
    row.Cells[static_cast<int>(TOVMesureColonne::Nom)] = QStringLiteral("Enseigne de sortie à DEL");
    EXPECT_EQ(KORRechercheMesures::QuestionSuppression(row),
              QStringLiteral("Supprimer la mesure 4 – Enseigne de sortie à DEL ?"));
    row.Cells[static_cast<int>(TOVMesureColonne::Nom)].clear();
    // An empty name drops the dash and the name, keeping only the number.
    EXPECT_EQ(KORRechercheMesures::QuestionSuppression(row), QStringLiteral("Supprimer la mesure 4 ?"));
    // A default row, with neither number nor name, gives the bare question.
    EXPECT_EQ(KORRechercheMesures::QuestionSuppression(TOVMesureGrilleRow{}), QStringLiteral("Supprimer la mesure ?"));
}
