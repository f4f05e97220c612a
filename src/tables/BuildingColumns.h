#pragma once
// The columns of a table of buildings: their French headings, as the template and the export write
// them and as the import finds them (in any order, case, accents and surrounding blanks ignored).
// The import reads the input columns; the columns of results, which the export adds, are known so
// that an exported sheet reads back, and are not read.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <array>
#include <optional>

enum class TColonneBatiment
{
    Nom,
    Adresse,
    Ville,
    CodePostal,
    Vocation,
    Nature,
    Source,
    Superficie,
    Electricite,
    GazNaturel,
    Propane,
    Mazout,
    ElectriciteKWh,
    GazNaturelKWh,
    PropaneKWh,
    MazoutKWh,
    // Results of the calculation (the export only).
    EconomiesElectriques,
    EconomiesCombustible,
    EconomiesAdmissibles,
    Appui,
};
inline constexpr int ColonnesBatimentCount = 20;
// The input columns: every column before the results.
inline constexpr int ColonnesSaisieCount = 16;

namespace TColonnesBatiment {

// The heading of a column, as written.
QString Entete(TColonneBatiment colonne);
// Every column, in the order of the template and the export.
const std::array<TColonneBatiment, ColonnesBatimentCount>& Toutes();
// The column a heading names, or none.
std::optional<TColonneBatiment> Trouver(const QString& entete);
// A text compared without case, accents, typographic apostrophes or repeated blanks ("Électricité"
// and "electricite" are the same); also the way use types, natures and sources are matched.
QString Cle(const QString& texte);
bool EstResultat(TColonneBatiment colonne);

// The energy of a consumption column (quantity or kWh), or none for another column.
std::optional<TOVKORTypeEnergie> Energie(TColonneBatiment colonne);
bool EstKWh(TColonneBatiment colonne);
// The quantity and kWh columns of an energy.
TColonneBatiment ColonneQuantite(TOVKORTypeEnergie energie);
TColonneBatiment ColonneKWh(TOVKORTypeEnergie energie);

// The words of the Nature and Source columns (the template's lists offer them).
inline const QString NatureNouveau = QStringLiteral("Nouveau");
inline const QString NatureExistant = QStringLiteral("Existant");
inline const QString SourceElectricite = QStringLiteral("Électricité");
inline const QString SourceCombustible = QStringLiteral("Combustible");
// The nature or source a cell names (the words above or the captions of the step-1 buttons), or none.
std::optional<TOVKORNature> NatureDe(const QString& texte);
std::optional<TOVKORSource> SourceDe(const QString& texte);
QString TexteNature(TOVKORNature nature);
QString TexteSource(TOVKORSource source);

} // namespace TColonnesBatiment
