#pragma once
// What moved in a request since its last save. A project file keeps, with every save, the figures
// computed then (each measure's savings and support, each building's rates and support), and the
// loader recomputes every measure with the catalogue in use without reading them back. When the
// catalogue changed in between (a support class rate, a curve, a measure withdrawn), the recomputed
// figures differ from the stored ones; this comparison lists those differences, the measures the
// loader had to drop and the measures whose catalogue name changed, with the project's totals first.
//
// The loader fills TOVKORChiffresEnregistres while it reads the file (storage/ProjectFile.h); its
// caller compares them with the loaded project. Nothing here keeps a pointer into the project: the
// result is plain data that outlives it (the window keeps it until the next save). The texts of the
// list (plain text, and the captions the reports and kor-cli use) are built here.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

class TOVKORProject;

// The figures of one measure row as the file holds them; nothing where a column is NULL or unreadable.
struct TOVKORMesureEnregistree
{
    std::int32_t SiteDBID = 0;
    std::int32_t NoSequentiel = 0;
    QString Nom; // the catalogue measure's name at the save
    std::optional<double> Electrique;
    std::optional<double> Combustible;
    std::optional<double> Admissible;
    std::optional<double> Appui;
};

// The figures of one building row as the file holds them.
struct TOVKORSiteEnregistre
{
    std::int32_t DBID = 0;
    std::int32_t No = 0;
    QString Nom;
    std::optional<double> AppuiParKwh; // base + bonus, $/kWh
    std::optional<double> AppuiTotal;  // rounded dollars
};

// Everything a project file holds of the figures of its last save, and the version of the program
// that wrote it (four numbers).
struct TOVKORChiffresEnregistres
{
    QString VersionProgiciel;
    std::vector<TOVKORSiteEnregistre> Sites;
    std::vector<TOVKORMesureEnregistree> Mesures;
};

// A figure that may have moved.
enum class TOVKORChiffre
{
    Electrique,                // measure, kWh
    Combustible,               // measure, kWh equivalent
    Admissible,                // measure, kWh
    Appui,                     // measure, $ (not rounded)
    AppuiParKwh,               // building, $/kWh
    AppuiTotal,                // building, whole $
    EconomiesAdmissiblesTotal, // project, kWh
    AppuiTotalProjet,          // project, whole $
    Nom,                       // measure, the catalogue's name
};

enum class TOVKORPorteeChangement
{
    Projet,
    Batiment,
    Mesure,
};

// One figure before (stored) and after (recomputed). A measure dropped at load has no after.
struct TOVKORChangementChiffre
{
    TOVKORChiffre Chiffre = TOVKORChiffre::Electrique;
    double Avant = 0.0;
    std::optional<double> Apres;
    // For Nom: the stored and the current names.
    QString TexteAvant;
    QString TexteApres;
};

// The project, a building or a measure with the figures of it that moved.
struct TOVKORChangement
{
    TOVKORPorteeChangement Portee = TOVKORPorteeChangement::Projet;
    std::int32_t SiteNo = 0; // 0 for the project
    QString SiteNom;
    std::int32_t NoSequentiel = 0; // 0 unless a measure
    QString MesureNom;
    bool Retiree = false; // a measure the loader could not rebuild with the catalogue in use
    std::vector<TOVKORChangementChiffre> Chiffres;
    // The change of the support in dollars (after - before); for a dropped measure, minus its support.
    double EcartDollars = 0.0;
};

class TOVKORChangementsCalcul
{
public:
    // The program versions of the file and of the running program, shown when they differ.
    QString VersionFichier;
    QString VersionProgiciel;
    // The project first (when its totals moved), then the buildings and measures from the largest
    // change in dollars to the smallest.
    std::vector<TOVKORChangement> Changements;

    bool Vide() const { return Changements.empty(); }
    bool VersionsDifferentes() const
    {
        return !VersionFichier.isEmpty() && VersionFichier.compare(VersionProgiciel, Qt::CaseInsensitive) != 0;
    }
};

// Compares the figures `stored` with the project loaded (and recomputed) from the same file;
// `versionProgiciel` is the running program's four-number version. A total beyond 32 bits raises
// EKORError, as the project's own totals do.
TOVKORChangementsCalcul ComparerChiffres(const TOVKORProject& project, const TOVKORChiffresEnregistres& stored,
                                         const QString& versionProgiciel);

namespace TOVKORChangementsTextes {

// The caption of a figure ("Économies électriques") and its key in kor-cli's JSON ("electrique").
QString Libelle(TOVKORChiffre chiffre);
QString Cle(TOVKORChiffre chiffre);
// A value of a figure in its unit: "1 234 kWh", "12,34 $", "0,050 $/kWh".
QString Valeur(TOVKORChiffre chiffre, double value);
// "before → after" of one figure ("retirée" as the after of a dropped measure).
QString AvantApres(const TOVKORChangementChiffre& chiffre);
// A change in dollars with its sign: "+12,34 $", "−5,00 $", "0,00 $".
QString Ecart(double dollars);
// Who moved: "Projet", "Bâtiment 2 – Annexe" or "Bâtiment 2 – Annexe, mesure 14 – Toiture".
QString Objet(const TOVKORChangement& changement);
// The line of the versions ("Version du progiciel : ...") when they differ, else empty.
QString LigneVersions(const TOVKORChangementsCalcul& changements);
// The whole list as plain text (kor-cli, the clipboard): nothing when there is no change.
QStringList Lignes(const TOVKORChangementsCalcul& changements);

} // namespace TOVKORChangementsTextes
