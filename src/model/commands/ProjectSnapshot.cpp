/*
 * Captures the editable state of a project and writes it back. TKORBatimentDonnees copies one
 * building's fields in and out, and TKORInstantane::Prendre gathers every building plus one shared
 * copy of each measure's inputs. Appliquer checks that the project still holds the same buildings,
 * writes the fields, then rebuilds and computes each missing or changed measure before touching
 * any measure list. A failure before that point puts back the fields and the modified flag from a
 * snapshot taken at the start.
 */
#include "model/commands/ProjectSnapshot.h"

#include "model/Explication.h"
#include "model/Logging.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"

#include <exception>

namespace {

// Index i of ConsRef and ConsRefkWh is the energy at Energies[i]; ChangeDescription.cpp reads the
// arrays in the same order.
constexpr std::array<TOVKORTypeEnergie, 4> Energies{TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                    TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// A measure of the project and the building that holds it.
struct MesureVivante
{
    TOVKORMesureImplantee* Mesure = nullptr;
    TOVKORSite* Site = nullptr;
};

// Every measure of every building, keyed by its sequence number; when two share a number, the
// later building's entry wins. The pointers are to live objects and stay valid only while the
// lists are unchanged.
std::map<std::int32_t, MesureVivante> mesuresDuProjet(const TOVKORProject& project)
{
    std::map<std::int32_t, MesureVivante> mesures;
    for (const auto& site : project.Sites())
        for (TOVKORMesureImplantee* mesure : site->MesureImplantee().Values())
            mesures[mesure->NoSequentiel()] = {mesure, site.get()};
    return mesures;
}

} // namespace

TKORBatimentDonnees TKORBatimentDonnees::De(const TOVKORSite& site)
{
    TKORBatimentDonnees d;
    d.No = site.No();
    d.Name = site.Name();
    d.Address = site.Address();
    d.City = site.City();
    d.PostalCode = site.PostalCode();
    d.Area = site.Area();
    d.VocationID = site.VocationID();
    d.Nature = site.Nature();
    d.Source = site.Source();
    for (std::size_t i = 0; i < Energies.size(); ++i) {
        d.ConsRef[i] = site.GetConsRef(Energies[i]);
        d.ConsRefkWh[i] = site.GetConsRefkWh(Energies[i]);
    }
    d.AppuiBase = site.AppuiKWhBase();
    d.AppuiBonis = site.AppuiKWhBonis();
    d.AppuiSelectionner = site.AppuiSelectionner();
    return d;
}

void TKORBatimentDonnees::Ecrire(TOVKORSite& site) const
{
    // The use type first: it is the one field whose setter may refuse.
    if (VocationID != site.VocationID()) {
        // A negative id, the snapshot field's default, means no use type, so the use type is
        // erased rather than set.
        if (VocationID < 0)
            site.EffacerVocation();
        else
            site.SetVocationID(VocationID);
    }
    site.SetName(Name);
    site.SetAddress(Address);
    site.SetCity(City);
    site.SetPostalCode(PostalCode);
    site.SetArea(Area);
    site.SetNature(Nature);
    site.SetSource(Source);
    // The stored kWh values win over the equivalents SetConsRef derives.
    for (std::size_t i = 0; i < Energies.size(); ++i) {
        site.SetConsRef(Energies[i], ConsRef[i]);
        site.SetConsRefkWh(Energies[i], ConsRefkWh[i]);
    }
    site.SetAppuiKWhBase(AppuiBase);
    // Cleared first, so items ticked now but absent from the snapshot end up unticked.
    site.ClearAppuiSelectionner();
    for (auto it = AppuiSelectionner.cbegin(); it != AppuiSelectionner.cend(); ++it)
        site.SetAppuiSelectionner(it.key(), it.value());
    site.SetAppuiBonis(AppuiBonis);
}

// Two entries sharing one copy, or both holding none, are equal at once. Otherwise both copies
// must exist and carry the same inputs.
bool TKORMesureDonnees::operator==(const TKORMesureDonnees& other) const
{
    if (NoBatiment != other.NoBatiment)
        return false;
    if (Saisies == other.Saisies)
        return true;
    return Saisies && other.Saisies && Saisies->MemesSaisies(*other.Saisies);
}

TKORInstantane TKORInstantane::Prendre(const TOVKORProject& project, const TKORInstantane* precedent)
{
    TKORInstantane instantane;
    instantane.m_noDossier = project.NoDossier();
    instantane.m_confirme = project.IsConfirmedByUser();
    instantane.m_dernNoMesure = project.DernNoMesure();
    instantane.m_batiments.reserve(project.Sites().size());
    for (const auto& site : project.Sites())
        instantane.m_batiments.push_back(TKORBatimentDonnees::De(*site));
    for (const auto& [no, vivante] : mesuresDuProjet(project)) {
        TKORMesureDonnees donnees{vivante.Site->No(), nullptr};
        // A copy is reused only when the earlier snapshot has the same number in the same building
        // with identical inputs. Any other measure is duplicated under its number.
        if (precedent) {
            const auto avant = precedent->m_mesures.find(no);
            if (avant != precedent->m_mesures.end() && avant->second.NoBatiment == donnees.NoBatiment &&
                avant->second.Saisies->MemesSaisies(*vivante.Mesure))
                donnees.Saisies = avant->second.Saisies;
        }
        // Every measure entry of a snapshot built here therefore holds a copy, which the reuse
        // test above relies on.
        if (!donnees.Saisies)
            donnees.Saisies = vivante.Mesure->Duplicate(no);
        instantane.m_mesures.emplace(no, std::move(donnees));
    }
    return instantane;
}

// Each building of the snapshot must exist in the project; Appliquer checks this before calling.
void TKORInstantane::EcrireChamps(TOVKORProject& project) const
{
    for (const TKORBatimentDonnees& batiment : m_batiments)
        batiment.Ecrire(*project.FindSiteByNo(batiment.No));
    project.SetNoDossier(m_noDossier);
    project.SetIsConfirmedByUser(m_confirme);
    project.SetDernNoMesure(m_dernNoMesure);
}

bool TKORInstantane::Appliquer(TOVKORProject& project) const
{
    // The same buildings, or nothing at all.
    if (project.SiteCount() != static_cast<int>(m_batiments.size()))
        return false;
    for (const TKORBatimentDonnees& batiment : m_batiments)
        if (!project.FindSiteByNo(batiment.No))
            return false;
    // Each measure must point to an existing building and carry a copy to rebuild from.
    for (const auto& [no, mesure] : m_mesures)
        if (!project.FindSiteByNo(mesure.NoBatiment) || !mesure.Saisies)
            return false;

    // Taken with this snapshot as precedent, so unchanged copies are shared. revenir writes its
    // fields back and restores a clean flag. It leaves the measures alone, because they are
    // untouched until the final removal and addition.
    const TKORInstantane actuel = Prendre(project, this);
    const bool etaitModifie = project.IsModified();
    auto revenir = [&] {
        actuel.EcrireChamps(project);
        if (!etaitModifie)
            project.ClearModified();
    };

    // The fields first: the measures brought back are computed in their buildings as they will be.
    try {
        EcrireChamps(project);
    } catch (const std::exception& error) {
        qCWarning(lcModel) << "state not applied:" << error.what();
        revenir();
        return false;
    }

    // Live measures not yet matched: each match below is erased, and whatever is left is removed
    // at the end. For a state {3, 4} and a project {3, 5} with 3 unchanged, 3 is kept, 4 is
    // rebuilt and 5 is removed.
    std::map<std::int32_t, MesureVivante> vivantes = mesuresDuProjet(project);
    std::vector<std::pair<TOVKORSite*, std::unique_ptr<TOVKORMesureImplantee>>> aAjouter;
    for (const auto& [no, mesure] : m_mesures) {
        TOVKORSite* site = project.FindSiteByNo(mesure.NoBatiment);
        const auto vivante = vivantes.find(no);
        if (vivante != vivantes.end() && vivante->second.Site == site &&
            vivante->second.Mesure->MemesSaisies(*mesure.Saisies)) {
            vivantes.erase(vivante); // kept as it is
            continue;
        }
        // Computed once outside the list, so that a refusal leaves the measures untouched.
        std::unique_ptr<TOVKORMesureImplantee> copie = mesure.Saisies->Duplicate(no);
        bool calcule = false;
        try {
            // The copy is linked to its building's list only for the computation and is unlinked
            // again before it is queued.
            copie->SetListe(&site->MesureImplantee());
            copie->UpdateEconomie(project);
            // Only the Calcule issue counts. Any other issue, or an exception, refuses the whole
            // state.
            calcule = copie->Explication().Issue == TOVKORIssueCalcul::Calcule;
        } catch (const std::exception& error) {
            qCWarning(lcModel) << "measure" << no << "not brought back:" << error.what();
        }
        if (!calcule) {
            revenir();
            return false;
        }
        copie->SetListe(nullptr);
        aAjouter.emplace_back(site, std::move(copie));
    }
    // What remains of the live measures is not in this state (or comes back changed).
    for (const auto& [no, vivante] : vivantes)
        vivante.Site->MesureImplantee().Remove(vivante.Mesure->ID());
    for (auto& [site, copie] : aAjouter)
        site->MesureImplantee().Ajouter(std::move(copie));
    project.DataChanged();
    return true;
}
