#pragma once
// The measures grid of step 2 as data: its columns (caption, band, what kind of value they hold),
// the row of one implemented measure (every cell's text, which information columns the measure
// filled, a numeric sort key for the columns that hold numbers, the preview lines of summary mode)
// and which columns the grid shows for a project, a set of rows and the display modes. The grid,
// its CSV export and the benchmarks read these; no cell rule lives in a widget.
#include "catalogue/Vocabulary.h"
#include "model/MesureGrilleInfo.h"

#include <QList>
#include <QString>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

class TOVKORMesureImplantee;
class TOVKORProject;
class TOVKORSite;

// Columns of the grid, band 0 in the order of the analysis layout (in normal mode only "Id." and
// "Nom de la mesure" of them show), then bands 1 to 4.
enum class TOVMesureColonne : int
{
    // Band 0 "Mesure".
    NumSeqMesure = 0, // "Id."
    NumBatiment,      // "Num."
    NomBatiment,      // "Nom bâtiment"
    CategorieMain,    // "Catégorie principale"
    SousCategorie,    // "Sous-catégorie"
    Nom,              // "Nom de la mesure"
    Categorie,        // "Catégorie" (grouping level 2, never a column)
    Batiment,         // "Bâtiment" (grouping level 1, never a column)
                      // Band 1 "Portée de la mesure".
    Portee,
    // Band 2 "Économies d’énergie".
    GainsElectrique,
    GainsCombustible,
    // Band 3 "Informations / Détails".
    Puissance,
    FluxLumineux,
    Quantite,
    Longueur,
    Capacite,
    Temperature,
    Horaire,
    Regulation,
    TypeEspace,
    // Band 4 "Analyse".
    PuissanceExistant,
    PuissanceInstalle,
    NouvVsExist,
    ValeurSaisi,
    GainControle,
    Facteur,
    EffetCroiseElectrique,
    EffetCroiseCombustible,
    GainElectriqueOld,
    GainCombustibleOld,
    AppuiType,
    AppuiMesure,
};

inline constexpr int MesureColonneCount = static_cast<int>(TOVMesureColonne::AppuiMesure) + 1;
inline constexpr int MesureBandCount = 5;

// How a column's number is written in a CSV file (none: the cell's text as shown).
enum class TOVMesureNombre : std::uint8_t
{
    Aucun,
    Entier,
    Decimal2,
    Reel,
};

namespace TOVMesureGrille {

QString Caption(TOVMesureColonne colonne);
int Band(TOVMesureColonne colonne);
// Whether the user may sort by the column ("Id." is not sortable).
bool Sortable(TOVMesureColonne colonne);
// Whether the column's rows compare by their numeric key rather than their text.
bool Numerique(TOVMesureColonne colonne);
TOVMesureNombre NombreCsv(TOVMesureColonne colonne);
// The text a cell shows: an empty "Portée" or "Appui total" shows "---"; any other cell shows its
// text (every other detail cell starts at "---" in the row builder).
QString TexteAffiche(TOVMesureColonne colonne, const QString& cellule);
// The text of a cell without a value ("---").
const QString& SansValeur();

} // namespace TOVMesureGrille

// The row of one implemented measure.
struct TOVMesureGrilleRow
{
    const TOVKORSite* Site = nullptr;
    const TOVKORMesureImplantee* Mesure = nullptr;
    std::array<QString, MesureColonneCount> Cells;
    // The numeric value of a number column; nothing for a row without a value ("---").
    std::array<std::optional<double>, MesureColonneCount> Keys;
    // Information columns the measure filled from its input kind and options.
    std::bitset<MesureColonneCount> Remplies;
    // The unit of a cell that holds the entered value as a number ("m²", "%", "W"; empty for a
    // number without unit); nothing for a text such as a list choice's description. "Portée" and
    // "Puissance" hold values of several units, so their CSV writes the unit beside the number.
    std::array<std::optional<QString>, MesureColonneCount> Unites;
    QList<TOVInfoLigne> Apercu;

    const QString& Cell(TOVMesureColonne c) const { return Cells[static_cast<int>(c)]; }
    const std::optional<double>& Key(TOVMesureColonne c) const { return Keys[static_cast<int>(c)]; }
    const std::optional<QString>& Unite(TOVMesureColonne c) const { return Unites[static_cast<int>(c)]; }
    bool Remplie(TOVMesureColonne c) const { return Remplies.test(static_cast<int>(c)); }
    QString Affiche(TOVMesureColonne c) const { return TOVMesureGrille::TexteAffiche(c, Cell(c)); }
};

// Every cell of a measure held by a building's list of a project. A value the model cannot give
// (a cross effect the catalogue lacks, a control mode missing) leaves its cell at "---" rather
// than stopping the grid: the calculation itself reports those faults.
TOVMesureGrilleRow BuildMesureGrilleRow(const TOVKORMesureImplantee& mesure);

// The rows of every measure of the project: buildings in their order, each building's measures by
// number.
std::vector<TOVMesureGrilleRow> BuildMesureGrilleRows(const TOVKORProject& project);

// Display modes of the grid.
struct TOVMesureGrilleModes
{
    bool Analyse = false;
    bool Resume = false;
};

// The bands a project permits: band 1 only in programme 2, band 2 only in programme 3.
bool BandPermise(TOVProgramme programme, int band);

// The columns the grid shows (Categorie and Batiment never: they group): band 0's "Id." and
// "Nom de la mesure", plus its building and category columns in analysis mode; an information
// column when a row filled it ("Horaire (h)" only where the programme allows overriding the
// hours); the savings of band 2 in programme 3 with at least one row, outside analysis mode;
// bands 1 and 3 outside summary mode; band 4 in analysis mode. Nothing without a project.
std::bitset<MesureColonneCount>
ColonnesVisibles(const TOVKORProject* project, const std::vector<TOVMesureGrilleRow>& rows, TOVMesureGrilleModes modes);
