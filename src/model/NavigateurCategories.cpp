/*
 * Keeps the selection page's place in a borrowed category tree. ResetCategoryChoice sets every
 * category's and measure's m_CurrentlyActive flag for the receiving buildings and returns to the
 * top. Entrees lists the flagged children of m_currCat. Construire, Choisir and Remonter move
 * m_currCat and tell the dialog what comes next. m_rootCatID is fixed once per reset, at the first
 * level that shows more than one entry.
 */
#include "model/NavigateurCategories.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/MesureDisponibilite.h"
#include "model/MesureSaisieRules.h"
#include "model/Project.h"
#include "model/SaisieTexts.h"
#include "model/Site.h"
#include "model/Texts.h"

TOVKORNavigateurCategories::TOVKORNavigateurCategories(TOVKORCategorieMesureList& categories) : m_categories(categories)
{
}

void TOVKORNavigateurCategories::ResetCategoryChoice(const TOVKORProject& project,
                                                     const std::vector<TOVKORSite*>& sites,
                                                     TOVKORCourbeDisponibilite& courbes)
{
    // An empty list or a null first building is refused before m_currCat or m_rootCatID change.
    if (sites.empty() || !sites.front())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    m_currCat = nullptr;
    m_rootCatID = -1;

    // The catalogue is first filtered on the reference building's criteria alone; the loops below
    // can only lower the measure flags left by that pass.
    const TOVKORSite& reference = *sites.front();
    TOVKORBatimentCritere critere;
    critere.FVocationCalculID = reference.VocationCalculID();
    critere.FNature = reference.Nature();
    critere.FSource = reference.Source();
    critere.FArea = reference.Area();
    ReInitChoixAjoutMesure(m_categories, project.OVProg(), critere, courbes);
    if (sites.size() == 1)
        return;

    // A group receives one copy per building: a measure not offered to one of them is not offered.
    m_categories.ForEach([&](std::int32_t, TOVKORCategorieMesureInfo& categorie) {
        // Each category is cleared and raised again below only from its measures. The loop
        // condition stops testing a measure at the first building that refuses it.
        categorie.m_CurrentlyActive = false;
        categorie.FMesures.ForEach([&](std::int32_t, TOVKORMesureInfo& mesure) {
            for (std::size_t i = 1; i < sites.size() && mesure.m_CurrentlyActive; ++i)
                mesure.m_CurrentlyActive = KORSaisie::EstOfferte(mesure, project, *sites[i], courbes);
        });
    });
    // This is a separate pass because raising ancestors inside the first loop would be undone. For
    // example, a parent listed after its child would be cleared after the child had raised it.
    m_categories.ForEach([&](std::int32_t, TOVKORCategorieMesureInfo& categorie) {
        bool offerte = false;
        categorie.FMesures.ForEach(
            [&](std::int32_t, const TOVKORMesureInfo& mesure) { offerte = offerte || mesure.m_CurrentlyActive; });
        if (offerte)
            categorie.ForSelfAndAncestors([](TOVKORCategorieMesureInfo& c) { c.m_CurrentlyActive = true; });
    });
}

void TOVKORNavigateurCategories::ResetCategoryChoice(const TOVKORProject& project,
                                                     const std::vector<TOVKORSite*>& sites)
{
    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    ResetCategoryChoice(project, sites, courbes);
}

std::vector<TOVKORChoixNiveau> TOVKORNavigateurCategories::Entrees() const
{
    std::vector<TOVKORChoixNiveau> entrees;
    // Level 0 is the top, where only categories whose parent id is 0 are listed, never measures.
    const std::int32_t niveau = m_currCat ? m_currCat->FID : 0;
    for (TOVKORCategorieMesureInfo* categorie : m_categories.GetEnumerator())
        if (categorie->FParentCatID == niveau && categorie->m_CurrentlyActive)
            entrees.push_back({categorie, nullptr, categorie->FNom});
    if (niveau > 0)
        for (TOVKORMesureInfo* mesure : m_currCat->FMesures.GetEnumerator())
            if (mesure->m_CurrentlyActive)
                entrees.push_back({nullptr, mesure, mesure->FNom});
    return entrees;
}

TOVKORResultatNavigation TOVKORNavigateurCategories::Construire(bool automatique, bool plusieursBatiments,
                                                                std::vector<TOVKORChoixNiveau>* entreesMontrees)
{
    std::vector<TOVKORChoixNiveau> entrees = Entrees();
    const std::int32_t niveau = m_currCat ? m_currCat->FID : 0;
    // Example: the top level holds one category and the call is automatic, so that category opens.
    // Its level holds three entries, so m_rootCatID becomes its FID and stays so until the next
    // reset.
    if (m_rootCatID < 0 && entrees.size() > 1)
        m_rootCatID = niveau;
    if (entreesMontrees)
        *entreesMontrees = entrees;
    if (entrees.size() != 1)
        return {};
    if (automatique)
        return Choisir(entrees.front());
    // When not automatic, a single-entry level is skipped up to its parent. At the top it goes
    // back to the building page, or is shown when there is one building.
    if (m_currCat)
        return Remonter();
    if (plusieursBatiments)
        return {TOVKORSuiteNavigation::PageBatiment, false, nullptr};
    return {};
}

TOVKORResultatNavigation TOVKORNavigateurCategories::Choisir(const TOVKORChoixNiveau& entree)
{
    if (entree.Categorie) {
        m_currCat = entree.Categorie;
        return {TOVKORSuiteNavigation::Reconstruire, true, nullptr};
    }
    return {TOVKORSuiteNavigation::MesureChoisie, false, entree.Mesure};
}

TOVKORResultatNavigation TOVKORNavigateurCategories::Remonter()
{
    if (m_currCat)
        m_currCat = m_currCat->FParentCatID > 0 ? m_currCat->GetParent() : nullptr;
    return {TOVKORSuiteNavigation::Reconstruire, false, nullptr};
}

bool TOVKORNavigateurCategories::IsAtRootLevel() const
{
    // This is true at the top even while no root level is fixed.
    return !m_currCat || m_currCat->FID == m_rootCatID;
}

QString TOVKORNavigateurCategories::GetHeaderText(bool developpeur) const
{
    if (!m_currCat)
        return KORSaisieTexts::ChoisirCategorie;
    QString texte = KORSaisieTexts::CategoriePrefixe + m_currCat->GetCategorieFullDesc();
    if (developpeur)
        texte = QString::number(m_currCat->FID) + QStringLiteral(" ") + texte;
    return texte;
}
