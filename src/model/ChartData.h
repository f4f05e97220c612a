#pragma once
// The pictures of a request as data: support per building (base and bonus under programme 3),
// admissible savings per main category of measures, electrical and fuel savings per building, and
// the share of the programme's threshold reached. Each picture holds its bars with their values
// and texts (formatted by TOVNumberFormat), its total, equal to the total of the summary grid and
// of the reports' building table, and a text alternative with the same figures. The step-3 panel,
// the reports and kor-cli draw these; no figure of a picture is computed elsewhere. Free functions
// over a project; they own nothing and keep nothing.
#include <QString>
#include <QStringList>
#include <vector>

class TOVKORProject;

enum class TKORGraphiqueKind
{
    AppuiParBatiment,
    EconomiesParCategorie,
    EnergiesParBatiment,
    Seuil,
};

// One bar: a building, a category or the threshold, with one value per series of the picture.
struct TKORGraphiqueBarre
{
    QString Libelle;
    // Index of the building in the project's buildings; -1 for a bar that is not one building.
    int SiteIndex = -1;
    std::vector<double> Valeurs; // one per series
    QStringList Textes;          // the values as written, with their unit
    double Total = 0.0;          // sum of the values
    QString TexteTotal;
    // A bar that is not a figure of its own but what reconciles the picture with the tables.
    bool Ajustement = false;
};

struct TKORGraphique
{
    TKORGraphiqueKind Kind = TKORGraphiqueKind::AppuiParBatiment;
    QString Titre;
    QString TitreCourt;  // a tab's caption
    QStringList Series;  // names of the series, in drawing order
    bool Empile = false; // the series stack in one bar (else side by side)
    std::vector<TKORGraphiqueBarre> Barres;
    std::vector<double> TotauxSeries; // per series, over every bar
    double Total = 0.0;
    QString TexteTotal;
    // Threshold picture only: the programme's threshold, its text, and the share reached in whole
    // percent (truncated toward zero, not capped at 100).
    double Seuil = 0.0;
    QString TexteSeuil;
    int Pourcentage = 0;

    // The same figures as a sentence, for screen readers and for the text under a printed picture.
    QString TexteAlternatif() const;
};

// Buildings shown one by one in a per-building picture; beyond, the largest ones are kept and the
// others summed in one bar, so that a picture stays readable on a page and on the step-3 panel.
inline constexpr int GraphiqueBarresMax = 15;

// The pictures the project can show now, in the order above. Not drawn: the support picture while
// the support is not shown ("N/D": not admissible, not valid or not confirmed) or when it would
// only repeat the total (a single building without bonus); a picture whose values are all zero;
// the threshold picture of a programme counted in dollars while the support is not shown. A sum
// beyond 32 bits or an unknown admissibility mode raises EKORError, as the tables do.
std::vector<TKORGraphique> BuildGraphiques(const TOVKORProject& project);
