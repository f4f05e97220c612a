#pragma once
// The summary grid of the step-3 page as data: its bands and columns, which of them a programme
// shows, the cells of each building's row (text, value, format) and the totals of the request
// summary. The step-3 grid and `kor-cli show` both read these, so the screen and the command line
// show the same figures. Free functions over a project; they own nothing and keep nothing.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class TOVKORProject;
class TOVKORSite;

// Bands of the summary grid, left to right.
enum class TKORSommaireBand : std::uint8_t
{
    Batiment,
    Economies,
    MontantUnitaire,
    Appui,
};

// Columns of the summary grid, left to right (the hidden building and picture columns hold no
// text and are not listed).
enum class TKORSommaireColumn : std::uint8_t
{
    No,
    Identification,
    Electrique,
    Combustible,
    Admissible,
    Base,
    Bonification,
    TotalKwh,
    TotalAppui,
};
inline constexpr int KORSommaireColumnCount = 9;

// How a column's values are written.
enum class TKORSommaireFormat : std::uint8_t
{
    Texte,     // as is, left-aligned
    Position,  // a whole number, centred
    Entier,    // "#,##0", right-aligned
    Decimal3,  // "#,0.000", right-aligned
};

struct TKORSommaireColumnInfo
{
    TKORSommaireColumn Column;
    TKORSommaireBand Band;
    QString Caption;
    TKORSommaireFormat Format;
};

// The columns in display order with their band, header and format.
const std::array<TKORSommaireColumnInfo, KORSommaireColumnCount>& SommaireColumns();
// Header of a band.
QString SommaireBandCaption(TKORSommaireBand band);

// Which columns show (SetSommaireProgrammeColumns): the band "Économies d'énergie", the band
// "Montant unitaire de l'appui financier" and the columns "admissible (kWh)", "Bonification ($/kWh)"
// and "Total ($/kWh)" show exactly for programme 3; the analysis mode also shows the band
// "Économies d'énergie". A column shows when it and its band both show.
class TKORSommaireColumns
{
public:
    TKORSommaireColumns() { m_visible.fill(true); m_bands.fill(true); }
    bool IsVisible(TKORSommaireColumn column) const;
    bool IsBandVisible(TKORSommaireBand band) const { return m_bands.at(static_cast<std::size_t>(band)); }
    void SetVisible(TKORSommaireColumn column, bool visible) { m_visible.at(static_cast<std::size_t>(column)) = visible; }
    void SetBandVisible(TKORSommaireBand band, bool visible) { m_bands.at(static_cast<std::size_t>(band)) = visible; }

private:
    std::array<bool, KORSommaireColumnCount> m_visible{};
    std::array<bool, 4> m_bands{};
};
TKORSommaireColumns SetSommaireProgrammeColumns(TOVProgramme programme, bool modeAnalyse = false);

struct TKORSommaireCell
{
    QString Text;       // as displayed; empty for a cell left blank
    double Value = 0.0; // the number behind the text (sort key); 0 for a blank or text cell
    bool Vide = false;  // the cell was left blank
};

struct TKORSommaireRow
{
    TOVKORSite* Site = nullptr; // the building of the row (borrowed)
    std::array<TKORSommaireCell, KORSommaireColumnCount> Cells;
    const TKORSommaireCell& Cell(TKORSommaireColumn column) const { return Cells.at(static_cast<std::size_t>(column)); }
};

// One row per building, in the order of the project's buildings (FillSommaireGrid). The three
// rate cells are filled only when the column "Total ($/kWh)" shows; otherwise they stay blank.
// A sum of savings beyond 32 bits raises EKORError.
std::vector<TKORSommaireRow> BuildSommaireRows(const TOVKORProject& project, const TKORSommaireColumns& columns);

// The request summary under the grid (RefreshSommaire).
struct TKORSommaireTotaux
{
    bool Admissible = false;
    bool Valide = false;      // admissible and valid
    bool Disponible = false;  // valid and confirmed by the user: the totals replace "Indisponible"
    QString AppuiTotal;       // GetAppuiTotal "#,##0" followed by " $"
    QString EconomiesTotal;   // EconomiesAdmissiblesTotal "#,##0" followed by " kWh"
    int PourcentageSeuil = 0; // the threshold bar, 0..100
};
// An admissibility mode other than 1 or 2 raises EKORError "Admissibilité ??".
TKORSommaireTotaux BuildSommaireTotaux(const TOVKORProject& project);
