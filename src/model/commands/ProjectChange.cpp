/*
 * Builds undoable changes from pairs of shared project snapshots. TKORSuiviChangements keeps the
 * last snapshot, takes a new one on each Relever and pairs the two into a TKORChangement, which is
 * described once when built.
 */
#include "model/commands/ProjectChange.h"

#include "model/Project.h"

TKORChangement::TKORChangement(std::shared_ptr<const TKORInstantane> avant, std::shared_ptr<const TKORInstantane> apres)
    : m_avant(std::move(avant)), m_apres(std::move(apres)), m_description(DecrireChangement(*m_avant, *m_apres))
{
}

bool TKORChangement::Fusionner(const TKORChangement& suivant)
{
    // This change must end exactly where the next one begins; the merged change keeps the first
    // one's description.
    if (!m_description.PeutFusionnerAvec(suivant.m_description) || !(*m_apres == *suivant.m_avant))
        return false;
    m_apres = suivant.m_apres;
    return true;
}

void TKORSuiviChangements::Commencer(const TOVKORProject& project)
{
    m_dernier = std::make_shared<const TKORInstantane>(TKORInstantane::Prendre(project, m_dernier.get()));
}

std::unique_ptr<TKORChangement> TKORSuiviChangements::Relever(const TOVKORProject& project)
{
    if (!m_dernier) {
        Commencer(project);
        return nullptr;
    }
    auto maintenant = std::make_shared<const TKORInstantane>(TKORInstantane::Prendre(project, m_dernier.get()));
    // Nothing changed, so the old snapshot stays.
    if (*maintenant == *m_dernier)
        return nullptr;
    auto changement = std::make_unique<TKORChangement>(m_dernier, maintenant);
    m_dernier = std::move(maintenant);
    return changement;
}
