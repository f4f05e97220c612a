/*
 * Compares two project snapshots and names the change between them for the undo and redo captions.
 * DecrireChangement looks at the measures first, then at each pair of buildings by position
 * through decrireBatiment, then at the project number and the declaration, and stops at the first
 * difference it finds. numeros and nomMesures turn measure numbers into the caption's list. The
 * result also records the building, the energy and the number lists, which Etape maps to a page
 * and PeutFusionnerAvec uses to join successive changes.
 */
#include "model/commands/ChangeDescription.h"

#include "model/commands/ChangeTexts.h"
#include "model/commands/ProjectSnapshot.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// "4", "5 à 7", "4, 9": runs of consecutive numbers shortened.
QString numeros(const std::vector<std::int32_t>& nos)
{
    // Runs of three or more consecutive numbers become one range and shorter runs are listed one
    // by one: {4, 5, 6, 7, 9} gives "4 à 7, 9", and {4, 5} gives "4, 5". An empty list gives an
    // empty string.
    QStringList parties;
    for (std::size_t i = 0; i < nos.size();) {
        std::size_t fin = i;
        // fin moves forward while the next number is exactly one more, so it ends on the last
        // number of the run that starts at i.
        while (fin + 1 < nos.size() && nos[fin + 1] == nos[fin] + 1)
            ++fin;
        if (fin >= i + 2)
            parties << KORChangeTexts::PlageNumeros.arg(nos[i]).arg(nos[fin]);
        else
            for (std::size_t k = i; k <= fin; ++k)
                parties << QString::number(nos[k]);
        // Carries on after the run, so each number is used once.
        i = fin + 1;
    }
    return parties.join(KORChangeTexts::SeparateurNumeros);
}

QString nomMesures(const std::vector<std::int32_t>& nos, const QString& une, const QString& plusieurs)
{
    // The singular text is used only for exactly one number; two or more take the plural.
    return (nos.size() == 1 ? une : plusieurs).arg(numeros(nos));
}

const QString& texteConsommation(TOVKORTypeEnergie energie)
{
    // Any energy not named below, electricity included, gets the electricity text.
    switch (energie) {
    case TOVKORTypeEnergie::GazNaturel:
        return KORChangeTexts::ConsGazNaturel;
    case TOVKORTypeEnergie::Propane:
        return KORChangeTexts::ConsPropane;
    case TOVKORTypeEnergie::Mazout:
        return KORChangeTexts::ConsMazout;
    default:
        return KORChangeTexts::ConsElectricite;
    }
}

// The first field of a building that differs, in the order of TKORChampModifie.
bool decrireBatiment(const TKORBatimentDonnees& a, const TKORBatimentDonnees& b, TKORDescriptionChangement& d)
{
    // Same order as the indexes of ConsRef and ConsRefkWh, which TKORBatimentDonnees::De fills
    // from the same sequence, so index i of those arrays is energies[i].
    constexpr std::array<TOVKORTypeEnergie, 4> energies{TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                        TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};
    struct Champ
    {
        bool differe;
        TKORChampModifie champ;
        // A reference to a namespace-level constant, which outlives this local array.
        const QString& texte;
    };
    // Checked in this order and the first that differs wins, so a change touching several fields
    // is named by the earliest one listed. The three bonus fields count as one.
    const Champ champs[] = {
        {a.Nature != b.Nature, TKORChampModifie::Nature, KORChangeTexts::ChoixNature},
        {a.Source != b.Source, TKORChampModifie::Source, KORChangeTexts::ChoixSource},
        {a.AppuiSelectionner != b.AppuiSelectionner || a.AppuiBonis != b.AppuiBonis || a.AppuiBase != b.AppuiBase,
         TKORChampModifie::Bonification, KORChangeTexts::Bonification},
        {a.Name != b.Name, TKORChampModifie::Nom, KORChangeTexts::Nom},
        {a.Address != b.Address, TKORChampModifie::Adresse, KORChangeTexts::Adresse},
        {a.City != b.City, TKORChampModifie::Ville, KORChangeTexts::Ville},
        {a.PostalCode != b.PostalCode, TKORChampModifie::CodePostal, KORChangeTexts::CodePostal},
        {a.Area != b.Area, TKORChampModifie::Superficie, KORChangeTexts::Superficie},
        {a.VocationID != b.VocationID, TKORChampModifie::Vocation, KORChangeTexts::Vocation},
    };
    // Set before the search, so every true return carries the building number.
    d.NoBatiment = b.No;
    for (const Champ& champ : champs)
        if (champ.differe) {
            d.Champ = champ.champ;
            d.Nom = champ.texte.arg(b.No);
            return true;
        }
    for (std::size_t i = 0; i < energies.size(); ++i)
        if (a.ConsRef[i] != b.ConsRef[i] || a.ConsRefkWh[i] != b.ConsRefkWh[i]) {
            d.Champ = TKORChampModifie::Consommation;
            d.Energie = energies[i];
            d.Nom = texteConsommation(energies[i]).arg(b.No);
            return true;
        }
    // No field differs, so the number is cleared and DecrireChangement can try the next pair with
    // d left as it was.
    d.NoBatiment = 0;
    return false;
}

} // namespace

TKOREtapeDuChangement TKORDescriptionChangement::Etape() const
{
    // Measure changes show on the measures step, bonus and declaration changes on the summary, and
    // every other field, Aucun included, on the buildings step.
    switch (Champ) {
    case TKORChampModifie::Mesures:
        return TKOREtapeDuChangement::Mesures;
    case TKORChampModifie::Bonification:
    case TKORChampModifie::Declaration:
        return TKOREtapeDuChangement::Sommaire;
    default:
        return TKOREtapeDuChangement::Batiments;
    }
}

bool TKORDescriptionChangement::PeutFusionnerAvec(const TKORDescriptionChangement& suivant) const
{
    // Only fields typed into can merge, and only with a change to the same field, building and
    // energy. Two edits of building 2's name merge; an edit of its name followed by one of its
    // city does not.
    switch (Champ) {
    case TKORChampModifie::Aucun:
    case TKORChampModifie::Mesures:
    case TKORChampModifie::Nature:
    case TKORChampModifie::Source:
    case TKORChampModifie::Bonification:
    case TKORChampModifie::Declaration:
        return false;
    default:
        return suivant.Champ == Champ && suivant.NoBatiment == NoBatiment && suivant.Energie == Energie;
    }
}

TKORDescriptionChangement DecrireChangement(const TKORInstantane& avant, const TKORInstantane& apres)
{
    TKORDescriptionChangement d;
    // Mesures() is a std::map, so iterating it gives ascending numbers, which keeps all three
    // lists ascending.
    for (const auto& [no, mesure] : apres.Mesures()) {
        const auto a = avant.Mesures().find(no);
        if (a == avant.Mesures().end())
            d.Ajoutees.push_back(no);
        else if (!(a->second == mesure))
            d.Modifiees.push_back(no);
    }
    for (const auto& [no, mesure] : avant.Mesures())
        if (!apres.Mesures().contains(no))
            d.Supprimees.push_back(no);
    // The building of a measure in a state, or 0 when the measure is absent.
    auto batimentDe = [](const TKORInstantane& etat, std::int32_t no) {
        const auto it = etat.Mesures().find(no);
        return it == etat.Mesures().end() ? 0 : it->second.NoBatiment;
    };
    if (!d.Ajoutees.empty() || !d.Supprimees.empty() || !d.Modifiees.empty()) {
        d.Champ = TKORChampModifie::Mesures;
        // Additions come before removals, and removals before edits, when choosing the caption and
        // building, though all three lists are kept. Adding 5 while editing 2 is named "ajout de
        // la mesure 5".
        if (!d.Ajoutees.empty()) {
            d.Nom = nomMesures(d.Ajoutees, KORChangeTexts::AjoutMesure, KORChangeTexts::AjoutMesures);
            d.NoBatiment = batimentDe(apres, d.Ajoutees.front());
        } else if (!d.Supprimees.empty()) {
            d.Nom = nomMesures(d.Supprimees, KORChangeTexts::SuppressionMesure, KORChangeTexts::SuppressionMesures);
            d.NoBatiment = batimentDe(avant, d.Supprimees.front());
        } else {
            d.Nom = nomMesures(d.Modifiees, KORChangeTexts::ModificationMesure, KORChangeTexts::ModificationMesures);
            d.NoBatiment = batimentDe(apres, d.Modifiees.front());
        }
        return d;
    }
    // Buildings are paired by position up to the shorter list, so a building present in only one
    // snapshot is not compared field by field here.
    const std::size_t n = std::min(avant.Batiments().size(), apres.Batiments().size());
    for (std::size_t i = 0; i < n; ++i)
        if (decrireBatiment(avant.Batiments()[i], apres.Batiments()[i], d))
            return d;
    if (avant.NoDossier() != apres.NoDossier()) {
        d.Champ = TKORChampModifie::NoDossier;
        d.Nom = KORChangeTexts::NoDossier;
    } else if (avant.IsConfirmedByUser() != apres.IsConfirmedByUser()) {
        d.Champ = TKORChampModifie::Declaration;
        d.Nom = apres.IsConfirmedByUser() ? KORChangeTexts::DeclarationCochee : KORChangeTexts::DeclarationDecochee;
    } else if (!(avant == apres)) {
        d.Nom = KORChangeTexts::AutreChangement;
    }
    return d;
}
