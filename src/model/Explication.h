#pragma once
// "Why this figure": the short trace that each calculation of an implemented measure leaves behind,
// so that the grid, the editor and kor-cli can tell how the three results were obtained. The
// calculation only fills plain numbers (no text is built while computing); Lignes() renders them
// as a few lines of French on demand. Owned by its measure (TOVKORMesureImplantee::Explication),
// replaced at every calculation.
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>

// The level of the cross-effect tables that gave a factor.
enum class TOVKORNiveauEffetX : std::uint8_t
{
    Aucun = 0,          // not used by the mode
    Mesure = 1,         // the catalogue measure's table
    Vocation = 2,       // the building use type's table
    Programme = 3,      // the programme definition's table
    ToutElectrique = 4, // all-electric building without any fuel factor: 0 (no fuel heating to compensate)
};

struct TOVKOREffetXTrace
{
    TOVKORNiveauEffetX Niveau = TOVKORNiveauEffetX::Aucun;
    double Valeur = 0.0;
};

// How the calculation ended besides its results.
enum class TOVKORIssueCalcul : std::uint8_t
{
    NonCalcule = 0,    // never computed (results 9999)
    Calcule,           // results computed
    CourbeIntrouvable, // no curve segment covers the lookup value: results 0
    ModeNonPrevu,      // calculation mode outside 1..15: results -1
};

// The formula that gave one result (E, C or Adm), named by the order of its values.
enum class TOVKORFormule : std::uint8_t
{
    Aucune,                // not reached
    CourbeDroite,          // T((m × x) + b)
    CourbePourcentage,     // T((((m × A) + b) × V) / 100)
    CourbeSansCombustible, // 0: curves give no fuel savings
    EclairageElectrique,   // T((H × (P × (1 + XE))) / 1000)
    EclairageCombustible,  // T((H × (P × XC)) / 1000)
    ListeElectrique,       // T((Q × P1) × Hc)
    ListeSansCombustible,  // 0: a list choice gives no fuel savings
    SaisieElectrique,      // T(kWh of electricity)
    SaisieCombustible,     // T((kWh of gas + kWh of propane) + kWh of fuel oil)
    AdmissibleMinimum,     // the smaller of E and E + C (no truncation: both are whole)
};

// One result's step: its formula with the values put in (in the formula's order), the value before
// the truncation toward zero and the result after it.
struct TOVKOREtapeCalcul
{
    TOVKORFormule Formule = TOVKORFormule::Aucune;
    std::array<double, 4> Termes{};
    long double Valeur = 0.0L;
    std::int32_t Resultat = 0;
};

struct TOVKORExplication
{
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    TOVKORIssueCalcul Issue = TOVKORIssueCalcul::NonCalcule;
    int ModeCalcul = 0;
    TOVKORTypeSaisieMesure TypeSaisie = TOVKORTypeSaisieMesure::undefined;

    // Curve modes: the lookup value, its parameter ("pValeurMax" or "pArea"), the segment found and
    // the value x at which its lines were evaluated; for the percentage form of mode 2, the lines are
    // evaluated at the building area then scaled by V / 100 (PourcentageApres).
    bool Courbe = false;
    bool ParametreArea = false;
    double ValeurRecherche = NaN;
    bool SegmentTrouve = false;
    TOVKORCourbeSegment Segment;
    double X = NaN;
    bool PourcentageApres = false;
    double Pourcentage = NaN;
    // Ice-sheet multiplier of modes 14 and 15 (0: none applied); the results before it are the
    // steps' results.
    std::int32_t Multiplicateur = 0;

    // Formula modes (3 to 7 and 13): the factor F, the entered value V, the quantity Q, the choice
    // parameters P1 and P2, the power P, the hours and where they came from, the control gain g and
    // the two cross effects.
    double Facteur = NaN;
    double Valeur = NaN;
    double Quantite = NaN;
    double P1 = NaN;
    double P2 = NaN;
    double Puissance = NaN;
    std::int32_t Heures = 0;
    bool HeuresUtilisees = false;
    bool HeuresCatalogue = false; // the measure's own hours (modes 3 and 4)
    bool HeuresOverride = false;
    std::int32_t HeuresDefaut = 0;
    double Gain = NaN;
    TOVKOREffetXTrace XE;
    TOVKOREffetXTrace XC;

    // Direct entry (modes 8 and 9): the four kWh values read.
    bool SaisieDirecte = false;
    std::array<double, 4> Kwh{};

    // Support class and rate.
    std::int32_t ClasseAppuiID = 0;
    QString ClasseAppuiCode;
    double Taux = 0.0;

    // How each result was obtained, indexed by TOVKORTypeEconomie.
    std::array<TOVKOREtapeCalcul, 3> Etapes{};

    // The three results.
    std::int32_t Electrique = 9999;
    std::int32_t Combustible = 9999;
    std::int32_t Admissible = 9999;

    // The support of the measure: admissible savings × rate, then rounded to the whole dollar.
    double Appui = 0.0;
    double AppuiArrondi = 0.0;

    // The trace as a few lines of French, numbers in the default locale.
    QStringList Lignes() const;
};

// Display name of a level ("mesure", "type d’usage", "programme", "bâtiment tout à l’électricité").
QString niveauEffetXText(TOVKORNiveauEffetX niveau);
