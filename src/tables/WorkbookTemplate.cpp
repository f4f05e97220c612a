/*
 * Writes the xlsx template. The buildings sheet gets the input headings, one example row and
 * drop-down lists. A second sheet lists the catalogue's use types by name, and the Vocation list
 * points to them through a formula range. The order of calls matters, because each TXlsxWriter
 * write goes to the sheet last opened with Feuille.
 */
#include "tables/WorkbookTemplate.h"

#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "tables/BuildingColumns.h"
#include "tables/XlsxWriter.h"

#include <algorithm>
#include <vector>

namespace {

using C = TColonneBatiment;

std::vector<const TOVKORVocationInfo*> vocationsParNom()
{
    std::vector<const TOVKORVocationInfo*> vocations;
    for (const TOVKORVocationInfo* v : KORApp().Vocations().Values())
        vocations.push_back(v);
    // Locale-aware order for the user, with the identifier breaking ties between equal names so
    // the result does not depend on the catalogue's iteration order.
    std::sort(vocations.begin(), vocations.end(), [](const auto* a, const auto* b) {
        const int ordre = QString::localeAwareCompare(a->FNom, b->FNom);
        return ordre != 0 ? ordre < 0 : a->FID < b->FID;
    });
    return vocations;
}

} // namespace

namespace TModeleClasseur {

void Ecrire(const QString& chemin, TOVProgramme programme)
{
    const std::vector<const TOVKORVocationInfo*> vocations = vocationsParNom();
    TXlsxWriter classeur(chemin);

    classeur.Feuille(FeuilleBatiments);
    QStringList entetes;
    // Only the first ColonnesSaisieCount columns of Toutes() are input columns and get a heading.
    for (int i = 0; i < ColonnesSaisieCount; ++i)
        entetes.append(TColonnesBatiment::Entete(TColonnesBatiment::Toutes()[static_cast<std::size_t>(i)]));
    classeur.Entetes(0, entetes);
    auto col = [](C c) { return static_cast<int>(c); };

    // The example: an existing school heated with fuel, within the area range of the programme.
    classeur.Texte(1, col(C::Nom), QStringLiteral("École des Érables"));
    classeur.Texte(1, col(C::Adresse), QStringLiteral("123, rue Principale"));
    classeur.Texte(1, col(C::Ville), QStringLiteral("Montréal"));
    classeur.Texte(1, col(C::CodePostal), QStringLiteral("H2X 1Y4"));
    if (!vocations.empty())
        classeur.Texte(1, col(C::Vocation), vocations.front()->FNom);
    classeur.Texte(1, col(C::Nature), TColonnesBatiment::NatureExistant);
    classeur.Texte(1, col(C::Source), TColonnesBatiment::SourceCombustible);
    // 12500 for the made-to-measure programme and 4500 otherwise keep the example on the side of
    // the 10 000 m² limit that each programme accepts.
    classeur.Nombre(1, col(C::Superficie), programme == ProgrammeOE_SurM ? 12500.0 : 4500.0);
    classeur.Nombre(1, col(C::Electricite), 350000.0);
    classeur.Nombre(1, col(C::GazNaturel), 12000.0);
    classeur.Nombre(1, col(C::Propane), 0.0);
    classeur.Nombre(1, col(C::Mazout), 0.0);
    // Called after Entetes, so these widths replace the ones Entetes set from the heading lengths.
    classeur.Largeur(col(C::Nom), col(C::Ville), 24.0);
    classeur.Largeur(col(C::Vocation), col(C::Vocation), 28.0);

    // Vocation i (0-based) is written on row i+1 below the heading, which is spreadsheet row i+2,
    // so three vocations give "=Vocations!$B$2:$B$4"; no list is set when the catalogue is empty.
    if (!vocations.empty())
        classeur.ListeFormule(col(C::Vocation), 1, LignesAvecListes,
                              QStringLiteral("=%1!$B$2:$B$%2").arg(FeuilleVocations).arg(vocations.size() + 1));
    classeur.Liste(col(C::Nature), 1, LignesAvecListes,
                   {TColonnesBatiment::NatureNouveau, TColonnesBatiment::NatureExistant});
    classeur.Liste(col(C::Source), 1, LignesAvecListes,
                   {TColonnesBatiment::SourceElectricite, TColonnesBatiment::SourceCombustible});

    classeur.Feuille(FeuilleVocations);
    classeur.Entetes(0, {QStringLiteral("Numéro"), QStringLiteral("Vocation")});
    classeur.Largeur(1, 1, 40.0);
    int ligne = 1;
    for (const TOVKORVocationInfo* v : vocations) {
        classeur.Nombre(ligne, 0, v->FID);
        classeur.Texte(ligne, 1, v->FNom);
        ++ligne;
    }
    // Fermer writes the file into place; without it the destructor discards the temporary file.
    classeur.Fermer();
}

} // namespace TModeleClasseur
