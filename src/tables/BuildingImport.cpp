/*
 * Turns the first sheet of a workbook whose first row names a known building column into a new
 * project, with one site per building row. ImporterBatiments checks the project number and picks
 * the sheet. A Lecteur then maps headings to columns and reads each building row into a Batiment,
 * pushing each refusal and notice straight into the shared TImportBatiments. The project is
 * created and each site filled by remplir only when no refusal at all was collected, so a sheet
 * with any bad cell yields refusals and no project.
 */
#include "tables/BuildingImport.h"

#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "model/EntryLimits.h"
#include "model/EntryRules.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/SiteFieldRules.h"
#include "tables/BuildingColumns.h"
#include "tables/TableNumbers.h"
#include "tables/Texts.h"

#include <QHash>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace {

using C = TColonneBatiment;
namespace T = KORTablesTexts;
// Order shared with the Quantite and KWh arrays of Batiment: index e means the same energy
// everywhere.
constexpr std::array<TOVKORTypeEnergie, 4> Energies = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                       TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// One building as read, before the project exists.
struct Batiment
{
    int Ligne = 0;
    QString Nom;
    QString Adresse;
    QString Ville;
    QString CodePostal;
    // Stays -1 until a known use type is read, so it is still -1 when the programme takes none or
    // the cell was refused.
    std::int32_t Vocation = -1;
    TOVKORNature Nature = TOVKORNature::NonDefini;
    TOVKORSource Source = TOVKORSource::NonDefini;
    double Superficie = 0.0;
    std::array<std::int32_t, 4> Quantite{};
    // Empty when the sheet gave no kWh value, so remplir can tell an absent cell from an explicit
    // 0.
    std::array<std::optional<std::int32_t>, 4> KWh{};
};

bool utiliseVocation(TOVProgramme programme)
{
    // Every programme but ProgrammeSI_Presc has a use type column.
    return programme != ProgrammeSI_Presc;
}

// The consumption group of step 1 shows under programme 3 only.
bool utiliseConsommation(TOVProgramme programme)
{
    return programme == ProgrammeOE_SurM;
}

bool utilisee(C colonne, TOVProgramme programme)
{
    // Only decides which filled columns get a notice because the programme does not take them; it
    // never refuses a cell.
    if (colonne == C::Vocation)
        return utiliseVocation(programme);
    if (TColonnesBatiment::Energie(colonne))
        return utiliseConsommation(programme);
    return !TColonnesBatiment::EstResultat(colonne);
}

bool obligatoire(C colonne, TOVProgramme programme)
{
    switch (colonne) {
    case C::Adresse:
    case C::Ville:
    case C::CodePostal:
    case C::Nature:
    case C::Source:
    case C::Superficie:
        return true;
    case C::Vocation:
        return utiliseVocation(programme);
    default:
        // Nom and the consumption columns are never required, so a sheet may omit them.
        return false;
    }
}

bool aUnEnteteConnu(const TTableRow& row)
{
    // One recognised heading anywhere in the row is enough to pick the sheet.
    for (const auto& [colonne, cell] : row.Cellules)
        if (TColonnesBatiment::Trouver(cell.Affichage()))
            return true;
    return false;
}

// Reads the cells of one sheet, collecting refusals and notices.
class Lecteur
{
public:
    Lecteur(const TTableSheet& feuille, TOVProgramme programme, TImportBatiments& resultat)
        : m_feuille(feuille), m_programme(programme), m_resultat(resultat)
    {
    }

    std::vector<Batiment> Lire();

private:
    void refuser(int ligne, const QString& colonne, const QString& valeur, const QString& motif)
    {
        m_resultat.Refus.push_back(TImportRefus{m_feuille.Nom, ligne, colonne, valeur, motif});
    }
    void lireEntetes(const TTableRow& entetes);
    bool estBatiment(const TTableRow& row) const;
    Batiment lireBatiment(const TTableRow& row);
    QString texte(int ligne, C colonne, const TTableCell* cell, bool requis);
    std::optional<double> nombre(int ligne, C colonne, const TTableCell* cell, const TOVNumberFieldRules& rules);
    std::optional<std::int32_t> vocation(int ligne, const TTableCell& cell);

    const TTableSheet& m_feuille;
    TOVProgramme m_programme;
    TImportBatiments& m_resultat;
    std::map<int, C> m_colonnes;      // by the sheet's column
    std::set<int> m_colonnesRefusees; // columns whose heading was refused: their cells are not listed again
};

void Lecteur::lireEntetes(const TTableRow& entetes)
{
    std::map<C, int> vues;
    for (const auto& [colonne, cell] : entetes.Cellules) {
        const QString entete = cell.Affichage().trimmed();
        const std::optional<C> connue = TColonnesBatiment::Trouver(entete);
        if (!connue) {
            // An unknown heading is refused once here, and its column is remembered so that
            // lireBatiment does not also refuse each cell below it.
            refuser(entetes.Numero, NomColonne(colonne), entete, T::EnteteInconnu);
            m_colonnesRefusees.insert(colonne);
            continue;
        }
        // When two headings name the same column, the first one read is kept and each later one is
        // refused, naming the column of the first.
        if (const auto deja = vues.find(*connue); deja != vues.end()) {
            refuser(entetes.Numero, NomColonne(colonne), entete, T::EnteteEnDouble.arg(NomColonne(deja->second)));
            m_colonnesRefusees.insert(colonne);
            continue;
        }
        vues.emplace(*connue, colonne);
        m_colonnes.emplace(colonne, *connue);
    }
    for (const C colonne : TColonnesBatiment::Toutes())
        if (obligatoire(colonne, m_programme) && vues.count(colonne) == 0)
            refuser(0, QString(), QString(), T::ColonneManquante.arg(TColonnesBatiment::Entete(colonne)));
}

// A row is a building when it holds a value in an input column or in a column without heading (which
// is then refused); a row of results alone (a total) is not.
bool Lecteur::estBatiment(const TTableRow& row) const
{
    for (const auto& [colonne, cell] : row.Cellules) {
        const auto found = m_colonnes.find(colonne);
        // A cell in a column without a known heading also makes the row a building, so that cell
        // is refused rather than dropped; a row with no cells is skipped.
        if (found == m_colonnes.end() || !TColonnesBatiment::EstResultat(found->second))
            return true;
    }
    return false;
}

// The longest text the step-1 field of `colonne` takes (the postal code is then checked by its mask).
int longueurTexteMax(TColonneBatiment colonne)
{
    switch (colonne) {
    case TColonneBatiment::Adresse:
        return KOREntryLimits::AdresseMax;
    case TColonneBatiment::Ville:
        return KOREntryLimits::VilleMax;
    default:
        // Nom, the postal code and any other column take the name's limit.
        return KOREntryLimits::NomMax;
    }
}

QString Lecteur::texte(int ligne, C colonne, const TTableCell* cell, bool requis)
{
    QString valeur = cell ? cell->Affichage() : QString();
    // The pair is replaced first so that a CR LF break becomes one blank, not two: "12
    // rue\r\nVerte" reads as "12 rue Verte".
    valeur.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar saut : {QLatin1Char('\n'), QLatin1Char('\r'), QLatin1Char('\t')})
        valeur.replace(saut, QLatin1Char(' '));
    valeur = valeur.trimmed();
    // An empty required text is refused as missing, and only other texts are checked against the
    // length. The text is returned even when refused, because any refusal stops the import.
    if (valeur.isEmpty() && requis)
        refuser(ligne, TColonnesBatiment::Entete(colonne), valeur, T::Obligatoire);
    else if (const int longueurMax = longueurTexteMax(colonne); valeur.size() > longueurMax)
        refuser(ligne, TColonnesBatiment::Entete(colonne), valeur, T::TropLong.arg(longueurMax));
    return valeur;
}

std::optional<double> Lecteur::nombre(int ligne, C colonne, const TTableCell* cell, const TOVNumberFieldRules& rules)
{
    // A missing cell is not refused here: each caller decides whether the column was required.
    if (!cell)
        return std::nullopt;
    const QString entete = TColonnesBatiment::Entete(colonne);
    std::optional<double> valeur;
    if (cell->Type == TTableCell::Kind::Nombre)
        valeur = cell->Nombre;
    else if (cell->Type == TTableCell::Kind::Texte)
        valeur = TTableNombres::Lire(cell->Texte, m_feuille.Decimale);
    // A cell of any other kind, or a text that does not parse with the sheet's decimal mark, is
    // not a number.
    if (!valeur) {
        refuser(ligne, entete, cell->Affichage(), T::PasUnNombre);
        return std::nullopt;
    }
    // Any change made by Bound means the value lies outside the rule's limits; the value is then
    // refused, not clamped.
    if (TOVEntryRules::Bound(*valeur, rules) != *valeur) {
        refuser(
            ligne, entete, cell->Affichage(),
            T::HorsBornes.arg(TOVNumberFormat::Entier(rules.EffectiveMin()), TOVNumberFormat::Entier(rules.MaxValue)));
        return std::nullopt;
    }
    // Extra decimals are rounded rather than refused, and a notice tells the user: 150.5 under a
    // rule of 0 decimals becomes 151.
    const double arrondi = TOVEntryRules::RoundHalfAwayFromZero(*valeur, rules.Decimals);
    if (arrondi != *valeur)
        m_resultat.Avis.append(T::AvisArrondi.arg(m_feuille.Nom)
                                   .arg(ligne)
                                   .arg(entete, TOVNumberFormat::Nombre(*valeur), TOVNumberFormat::Nombre(arrondi)));
    return arrondi;
}

std::optional<std::int32_t> Lecteur::vocation(int ligne, const TTableCell& cell)
{
    TOVKORVocationList& vocations = KORApp().Vocations();
    std::optional<double> numero;
    if (cell.Type == TTableCell::Kind::Nombre)
        numero = cell.Nombre;
    else if (cell.Type == TTableCell::Kind::Texte)
        numero = TTableNombres::Lire(cell.Texte, m_feuille.Decimale);
    // A whole number within the int32 range that is a known key is taken as the use type's number;
    // the range test keeps the cast defined.
    if (numero && *numero == std::trunc(*numero) && std::abs(*numero) < 2147483647.0 &&
        vocations.ContainsKey(static_cast<std::int32_t>(*numero)))
        return static_cast<std::int32_t>(*numero);
    // Only a text that is not a number is looked up by name, so a number that is no known key is
    // refused and never matched to a name. Among use types whose names share the key, the smallest
    // id is chosen.
    if (!numero) {
        const QString cle = TColonnesBatiment::Cle(cell.Affichage());
        std::optional<std::int32_t> trouvee;
        for (const TOVKORVocationInfo* v : vocations.Values())
            if (TColonnesBatiment::Cle(v->FNom) == cle && (!trouvee || v->FID < *trouvee))
                trouvee = v->FID;
        if (trouvee)
            return trouvee;
    }
    refuser(ligne, TColonnesBatiment::Entete(C::Vocation), cell.Affichage(), T::VocationInconnue);
    return std::nullopt;
}

Batiment Lecteur::lireBatiment(const TTableRow& row)
{
    Batiment b;
    b.Ligne = row.Numero;
    std::map<C, const TTableCell*> cellules;
    for (const auto& [colonne, cell] : row.Cellules) {
        const auto found = m_colonnes.find(colonne);
        // Cells are regrouped by column; each cell under no heading is refused, unless its heading
        // was already refused.
        if (found != m_colonnes.end())
            cellules.emplace(found->second, &cell);
        else if (m_colonnesRefusees.count(colonne) == 0)
            refuser(row.Numero, NomColonne(colonne), cell.Affichage(), T::SansEntete);
    }
    auto cellule = [&](C colonne) -> const TTableCell* {
        const auto found = cellules.find(colonne);
        return found == cellules.end() ? nullptr : found->second;
    };
    const int n = row.Numero;
    b.Nom = texte(n, C::Nom, cellule(C::Nom), false);
    b.Adresse = texte(n, C::Adresse, cellule(C::Adresse), true);
    b.Ville = texte(n, C::Ville, cellule(C::Ville), true);
    const QString codePostal = texte(n, C::CodePostal, cellule(C::CodePostal), true);
    // The mask both checks the code and rewrites it; an empty code was already refused as
    // required.
    if (!codePostal.isEmpty()) {
        if (const auto masque = TOVSiteFields::CodePostal(codePostal))
            b.CodePostal = *masque;
        else
            refuser(n, TColonnesBatiment::Entete(C::CodePostal), codePostal, T::CodePostalInvalide);
    }
    if (utiliseVocation(m_programme)) {
        if (const TTableCell* cell = cellule(C::Vocation))
            b.Vocation = vocation(n, *cell).value_or(-1);
        else
            refuser(n, TColonnesBatiment::Entete(C::Vocation), QString(), T::Obligatoire);
    }
    if (const TTableCell* cell = cellule(C::Nature)) {
        if (const auto nature = TColonnesBatiment::NatureDe(cell->Affichage()))
            b.Nature = *nature;
        else
            refuser(n, TColonnesBatiment::Entete(C::Nature), cell->Affichage(), T::NatureInconnue);
    } else {
        refuser(n, TColonnesBatiment::Entete(C::Nature), QString(), T::Obligatoire);
    }
    if (const TTableCell* cell = cellule(C::Source)) {
        if (const auto source = TColonnesBatiment::SourceDe(cell->Affichage()))
            b.Source = *source;
        else
            refuser(n, TColonnesBatiment::Entete(C::Source), cell->Affichage(), T::SourceInconnue);
    } else {
        refuser(n, TColonnesBatiment::Entete(C::Source), QString(), T::Obligatoire);
    }
    const TTableCell* superficie = cellule(C::Superficie);
    if (!superficie) {
        refuser(n, TColonnesBatiment::Entete(C::Superficie), QString(), T::Obligatoire);
    } else if (const auto valeur = nombre(n, C::Superficie, superficie, KOREntryLimits::SuperficieBatiment())) {
        const QString entete = TColonnesBatiment::Entete(C::Superficie);
        // A surface must be above zero and within the programme's limit, and the limit's text
        // differs for ProgrammeOE_Presc. The value is stored even when refused.
        if (*valeur <= 0.0)
            refuser(n, entete, superficie->Affichage(), T::SuperficieNulle);
        else if (TOVEntryRules::AreaLimitFor(m_programme, *valeur))
            refuser(n, entete, superficie->Affichage(),
                    m_programme == ProgrammeOE_Presc ? T::SuperficiePrescriptif : T::SuperficieSurMesure);
        b.Superficie = *valeur;
    }
    // A missing energy cell gives no refusal: its quantity stays 0 and its kWh stays empty.
    if (utiliseConsommation(m_programme)) {
        for (std::size_t e = 0; e < Energies.size(); ++e) {
            const C quantite = TColonnesBatiment::ColonneQuantite(Energies[e]);
            const C kwh = TColonnesBatiment::ColonneKWh(Energies[e]);
            if (const auto v = nombre(n, quantite, cellule(quantite), KOREntryLimits::ConsommationQuantite()))
                b.Quantite[e] = static_cast<std::int32_t>(*v);
            if (const auto v = nombre(n, kwh, cellule(kwh), KOREntryLimits::ConsommationKwh(Energies[e])))
                b.KWh[e] = static_cast<std::int32_t>(*v);
        }
    }
    return b;
}

std::vector<Batiment> Lecteur::Lire()
{
    std::vector<Batiment> batiments;
    // An empty sheet yields no buildings, which the caller refuses as AucunBatiment.
    if (m_feuille.Lignes.empty())
        return batiments;
    lireEntetes(m_feuille.Lignes.front());
    // A notice is raised only for a column with at least one cell below its heading: one notice
    // for a result column, which is ignored, and one for each column the programme does not take.
    for (const auto& [colonne, entete] : m_colonnes) {
        bool remplie = false;
        for (std::size_t i = 1; i < m_feuille.Lignes.size() && !remplie; ++i)
            remplie = m_feuille.Lignes[i].Cellules.count(colonne) > 0;
        if (!remplie)
            continue;
        if (TColonnesBatiment::EstResultat(entete))
            m_resultat.Avis.append(T::AvisColonnesResultats.arg(TColonnesBatiment::Entete(entete)));
        else if (!utilisee(entete, m_programme))
            m_resultat.Avis.append(T::AvisColonneNonUtilisee.arg(TColonnesBatiment::Entete(entete)));
    }
    // Row 0 holds the headings; each later row is kept only if estBatiment accepts it, so a totals
    // row under result columns is left out.
    for (std::size_t i = 1; i < m_feuille.Lignes.size(); ++i)
        if (estBatiment(m_feuille.Lignes[i]))
            batiments.push_back(lireBatiment(m_feuille.Lignes[i]));
    return batiments;
}

void remplir(TOVKORSite& site, const Batiment& b, TOVProgramme programme, const QString& feuille, QStringList& avis)
{
    // An empty name leaves the site's name as the new project gave it.
    if (!b.Nom.isEmpty())
        site.SetName(b.Nom);
    site.SetAddress(b.Adresse);
    site.SetCity(b.Ville);
    site.SetPostalCode(b.CodePostal);
    if (utiliseVocation(programme))
        site.SetVocationID(b.Vocation);
    site.SetNature(b.Nature);
    site.SetSource(b.Source);
    site.SetArea(b.Superficie);
    if (!utiliseConsommation(programme))
        return;
    for (std::size_t e = 0; e < Energies.size(); ++e) {
        // The quantity is set before the kWh is read back, so the comparison below uses the site's
        // value after that change.
        site.SetConsRef(Energies[e], b.Quantite[e]);
        // When the site works out its own kWh, the sheet's kWh is not stored; a given value that
        // differs from the site's yields a notice showing both.
        if (!site.AutoCalculerkWhEquiv()) {
            site.SetConsRefkWh(Energies[e], b.KWh[e].value_or(0));
        } else if (b.KWh[e] && *b.KWh[e] != site.GetConsRefkWh(Energies[e])) {
            avis.append(T::AvisKWhCalcule.arg(feuille).arg(b.Ligne).arg(
                TColonnesBatiment::Entete(TColonnesBatiment::ColonneKWh(Energies[e])),
                TOVNumberFormat::Entier(*b.KWh[e]), TOVNumberFormat::Entier(site.GetConsRefkWh(Energies[e]))));
        }
    }
}

} // namespace

QString TImportRefus::Texte() const
{
    if (Ligne == 0)
        return Feuille.isEmpty() ? Motif : T::RefusFeuille.arg(Feuille, Motif);
    if (Colonne.isEmpty())
        return T::RefusLigne.arg(Feuille).arg(Ligne).arg(Motif);
    return T::Refus.arg(Feuille).arg(Ligne).arg(Colonne, Valeur, Motif);
}

QStringList TImportBatiments::TextesRefus() const
{
    QStringList textes;
    for (const TImportRefus& refus : Refus)
        textes.append(refus.Texte());
    return textes;
}

TImportBatiments ImporterBatiments(const TTableWorkbook& workbook, TOVProgramme programme, const QString& noDossier)
{
    TImportBatiments resultat;
    QString numero;
    // A blank number is accepted as none. An invalid one is refused, but reading goes on, so the
    // user sees every refusal at once.
    if (!noDossier.trimmed().isEmpty()) {
        if (const auto masque = TOVSiteFields::NumeroDossier(noDossier))
            numero = *masque;
        else
            resultat.Refus.push_back(
                TImportRefus{QString(), 0, QString(), noDossier, T::NumeroDossierInvalide.arg(noDossier)});
    }

    const TTableSheet* feuille = nullptr;
    // The first sheet whose first row holds a known heading is read; every later sheet is ignored.
    for (const TTableSheet& f : workbook) {
        if (!f.Lignes.empty() && aUnEnteteConnu(f.Lignes.front())) {
            feuille = &f;
            break;
        }
    }
    if (!feuille) {
        resultat.Refus.push_back(TImportRefus{QString(), 0, QString(), QString(), T::AucuneFeuille});
        return resultat;
    }
    resultat.Feuille = feuille->Nom;

    const std::vector<Batiment> batiments = Lecteur(*feuille, programme, resultat).Lire();
    const int nombre = static_cast<int>(batiments.size());
    if (nombre == 0)
        resultat.Refus.push_back(TImportRefus{feuille->Nom, 0, QString(), QString(), T::AucunBatiment});
    else if (nombre > KOREntryLimits::BatimentsMax)
        resultat.Refus.push_back(TImportRefus{feuille->Nom, 0, QString(), QString(),
                                              T::TropDeBatiments.arg(nombre).arg(KOREntryLimits::BatimentsMax)});
    // Any refusal, whether from the number, the headings or a single cell, returns without a
    // project.
    if (!resultat.Refus.empty())
        return resultat;

    // Each Site(i), for i below nombre, is then filled from batiments[i] in sheet order.
    auto projet = TOVKORProject::CreerNouveau(programme, nombre);
    for (int i = 0; i < nombre; ++i)
        remplir(projet->Site(i), batiments[static_cast<std::size_t>(i)], programme, feuille->Nom, resultat.Avis);
    // numero is empty when no number was given.
    projet->SetNoDossier(numero);
    projet->DataChanged(); // a new project that was never saved
    resultat.Projet = std::move(projet);
    return resultat;
}
