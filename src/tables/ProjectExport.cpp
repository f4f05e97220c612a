/*
 * Writes a project into one TXlsxWriter, the buildings, measures and summary sheets in turn, then
 * closes it. Each sheet writer first selects its sheet by name, writes the headings on row 0 and
 * the data from row 1, and sets some column widths. The buildings sheet places values by the
 * TColonneBatiment value, and the measures sheet by fixed positions matching its headings. The
 * summary sheet keeps only the columns visible for the project's programme and ends with label and
 * value pairs of the totals.
 */
#include "tables/ProjectExport.h"

#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "model/MesureGrilleRow.h"
#include "model/MesureImplantee.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/SommaireRows.h"
#include "tables/BuildingColumns.h"
#include "tables/XlsxWriter.h"

namespace {

using C = TColonneBatiment;

namespace Texts {
const QString Batiment = QStringLiteral("Bâtiment");
const QString No = QStringLiteral("No");
const QString Categorie = QStringLiteral("Catégorie");
const QString Mesure = QStringLiteral("Mesure");
const QString Saisie = QStringLiteral("Saisie");
const QString NumeroProjet = QStringLiteral("Numéro de projet");
const QString Seuil = QStringLiteral("Seuil d’admissibilité");
const QString Admissible = QStringLiteral("Projet admissible");
const QString Oui = QStringLiteral("Oui");
const QString Non = QStringLiteral("Non");
const QString EconomiesTotal = QStringLiteral("Économies d'énergie admissibles (kWh)");
const QString AppuiTotal = QStringLiteral("Montant de l'appui financier ($)");
const QString Indisponible = QStringLiteral("Indisponible");
} // namespace Texts

// The value of a TColonneBatiment is the zero-based column of a data cell, while headings are
// placed by their order in TColonnesBatiment::Toutes().
int col(C c)
{
    return static_cast<int>(c);
}

void ecrireBatiments(TXlsxWriter& classeur, const TOVKORProject& project)
{
    classeur.Feuille(TExportClasseur::FeuilleBatiments);
    QStringList entetes;
    for (const C c : TColonnesBatiment::Toutes())
        entetes.append(TColonnesBatiment::Entete(c));
    classeur.Entetes(0, entetes);
    // Columns Nom through Ville, as their enum values run, are widened to 24.
    classeur.Largeur(col(C::Nom), col(C::Ville), 24.0);
    int ligne = 1;
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        classeur.Texte(ligne, col(C::Nom), site.Name());
        classeur.Texte(ligne, col(C::Adresse), site.Address());
        classeur.Texte(ligne, col(C::Ville), site.City());
        classeur.Texte(ligne, col(C::CodePostal), site.PostalCode());
        // A use type the catalogue does not know leaves the cell empty.
        if (const TOVKORVocationInfo* v = KORApp().Vocations().Find(site.VocationID()))
            classeur.Texte(ligne, col(C::Vocation), v->FNom);
        classeur.Texte(ligne, col(C::Nature), TColonnesBatiment::TexteNature(site.Nature()));
        classeur.Texte(ligne, col(C::Source), TColonnesBatiment::TexteSource(site.Source()));
        classeur.Nombre(ligne, col(C::Superficie), site.Area());
        // For each of the four energies, the reference consumption and its kWh equivalent go in
        // the columns ColonneQuantite and ColonneKWh give for it.
        for (const TOVKORTypeEnergie e : {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                          TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout}) {
            classeur.Nombre(ligne, col(TColonnesBatiment::ColonneQuantite(e)), site.GetConsRef(e));
            classeur.Nombre(ligne, col(TColonnesBatiment::ColonneKWh(e)), site.GetConsRefkWh(e));
        }
        classeur.Nombre(ligne, col(C::EconomiesElectriques), site.GetEconomiesElectrique());
        classeur.Nombre(ligne, col(C::EconomiesCombustible), site.GetEconomiesCombustible());
        classeur.Nombre(ligne, col(C::EconomiesAdmissibles), site.GetEconomiesAdmissibles());
        classeur.Nombre(ligne, col(C::Appui), site.GetAppuiTotal());
        ++ligne;
    }
}

// The inputs of a measure as the measures grid shows them: "caption : value" of each information
// column the measure filled.
QString saisie(const TOVMesureGrilleRow& row)
{
    QStringList parties;
    // Walks the TOVMesureColonne values from Puissance to TypeEspace inclusive by their integer
    // values. A column counts when it is filled and its text is not the grid's no-value text, so
    // two such columns give "A : 10 ; B : x".
    for (int c = static_cast<int>(TOVMesureColonne::Puissance); c <= static_cast<int>(TOVMesureColonne::TypeEspace);
         ++c) {
        const auto colonne = static_cast<TOVMesureColonne>(c);
        if (row.Remplie(colonne) && row.Cell(colonne) != TOVMesureGrille::SansValeur())
            parties.append(TOVMesureGrille::Caption(colonne) + QStringLiteral(" : ") + row.Cell(colonne));
    }
    return parties.join(QStringLiteral(" ; "));
}

void ecrireMesures(TXlsxWriter& classeur, const TOVKORProject& project)
{
    classeur.Feuille(TExportClasseur::FeuilleMesures);
    // The nine headings sit in columns 0 to 8, the same positions the data cells below use.
    classeur.Entetes(0, {Texts::Batiment, Texts::No, Texts::Categorie, Texts::Mesure, Texts::Saisie,
                         TColonnesBatiment::Entete(C::EconomiesElectriques),
                         TColonnesBatiment::Entete(C::EconomiesCombustible),
                         TColonnesBatiment::Entete(C::EconomiesAdmissibles), TColonnesBatiment::Entete(C::Appui)});
    classeur.Largeur(0, 0, 24.0);
    // Widens the category, name and inputs columns, which hold the longest texts.
    classeur.Largeur(2, 4, 36.0);
    int ligne = 1;
    for (const TOVMesureGrilleRow& row : BuildMesureGrilleRows(project)) {
        const TOVKORMesureImplantee& mesure = *row.Mesure;
        // The building's number and name, trimmed of the spaces around them.
        classeur.Texte(ligne, 0, row.Site->GetNoEtNom().trimmed());
        classeur.Nombre(ligne, 1, mesure.NoSequentiel());
        classeur.Texte(ligne, 2, row.Cell(TOVMesureColonne::Categorie));
        classeur.Texte(ligne, 3, row.Cell(TOVMesureColonne::Nom));
        classeur.Texte(ligne, 4, saisie(row));
        classeur.Nombre(ligne, 5, mesure.GetEconomie(TOVKORTypeEconomie::Electrique));
        classeur.Nombre(ligne, 6, mesure.GetEconomie(TOVKORTypeEconomie::Combustible));
        classeur.Nombre(ligne, 7, mesure.GetEconomie(TOVKORTypeEconomie::Admissible));
        classeur.Nombre(ligne, 8, mesure.GetAppui());
        ++ligne;
    }
}

void ecrireSommaire(TXlsxWriter& classeur, const TOVKORProject& project)
{
    classeur.Feuille(TExportClasseur::FeuilleSommaire);
    // The programme decides which summary columns are visible.
    const TKORSommaireColumns colonnes = SetSommaireProgrammeColumns(project.OVProg());
    QStringList entetes;
    std::vector<TKORSommaireColumnInfo> visibles;
    // Visible columns keep the order of SommaireColumns(), so sheet column c shows visibles[c].
    for (const TKORSommaireColumnInfo& info : SommaireColumns()) {
        if (colonnes.IsVisible(info.Column)) {
            visibles.push_back(info);
            entetes.append(info.Caption);
        }
    }
    classeur.Entetes(0, entetes);
    classeur.Largeur(1, 1, 30.0);
    int ligne = 1;
    for (const TKORSommaireRow& row : BuildSommaireRows(project, colonnes)) {
        for (int c = 0; c < static_cast<int>(visibles.size()); ++c) {
            const TKORSommaireCell& cell = row.Cell(visibles[static_cast<std::size_t>(c)].Column);
            // An empty cell is left blank; the column's format chooses between text and number.
            if (cell.Vide)
                continue;
            if (visibles[static_cast<std::size_t>(c)].Format == TKORSommaireFormat::Texte)
                classeur.Texte(ligne, c, cell.Text);
            else
                classeur.Nombre(ligne, c, cell.Value);
        }
        ++ligne;
    }

    const TKORSommaireTotaux totaux = BuildSommaireTotaux(project);
    // Leaves one blank row between the grid and the totals.
    ++ligne;
    // Writes a label in column 0 and its text in column 1, then moves to the next row.
    auto paire = [&](const QString& libelle, const QString& texte) {
        classeur.Texte(ligne, 0, libelle);
        classeur.Texte(ligne, 1, texte);
        ++ligne;
    };
    paire(Texts::NumeroProjet, project.NoDossier());
    paire(Texts::Seuil, project.GetSeuilAdmissibiliteString());
    paire(Texts::Admissible, totaux.Admissible ? Texts::Oui : Texts::Non);
    classeur.Texte(ligne, 0, Texts::EconomiesTotal);
    // The totals are written as numbers only when they are available; otherwise the cell holds
    // "Indisponible".
    if (totaux.Disponible)
        classeur.Nombre(ligne, 1, project.EconomiesAdmissiblesTotal());
    else
        classeur.Texte(ligne, 1, Texts::Indisponible);
    ++ligne;
    classeur.Texte(ligne, 0, Texts::AppuiTotal);
    if (totaux.Disponible)
        classeur.Nombre(ligne, 1, project.GetAppuiTotal());
    else
        classeur.Texte(ligne, 1, Texts::Indisponible);
}

} // namespace

namespace TExportClasseur {

void Ecrire(const TOVKORProject& project, const QString& chemin)
{
    // The writer is bound to the path; only Fermer, after all three sheets, finishes the workbook,
    // and an exception thrown by a sheet writer skips it.
    TXlsxWriter classeur(chemin);
    ecrireBatiments(classeur, project);
    ecrireMesures(classeur, project);
    ecrireSommaire(classeur, project);
    classeur.Fermer();
}

} // namespace TExportClasseur
