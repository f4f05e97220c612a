/*
 * Groups buildings by a text key made of use type, source and nature. Groupes walks the project
 * once, attaching each building to the group with its key or opening a new one. GroupesProposes
 * and Lignes then filter and number those groups for the grid, and Receveurs checks a copy's
 * targets against the reference's key. Groups hold pointers into the project's buildings, so they
 * are usable only while those buildings live.
 */
#include "model/BatimentGroupe.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <algorithm>

TBatimentGroupInfo::TBatimentGroupInfo(std::int32_t VocID, TOVKORNature Nature, TOVKORSource Source, QString VocName)
    : Fkey(GetKey(VocID, Source, Nature)), FxVocationID(VocID), FxVocationName(std::move(VocName)), FSource(Source),
      FNature(Nature)
{
}

// Undefined parts are left out, not written empty: use type 12 alone gives "12", and with a
// defined source and nature it gives "12|source|nature", using their display texts.
QString TBatimentGroupInfo::GetKey(std::int32_t VocID, TOVKORSource Source, TOVKORNature Nature)
{
    QString key = QString::number(VocID);
    if (Source != TOVKORSource::NonDefini)
        key += QLatin1Char('|') + sourceText(Source);
    if (Nature != TOVKORNature::NonDefini)
        key += QLatin1Char('|') + natureText(Nature);
    return key;
}

QString TBatimentGroupInfo::GetKey(const TOVKORSite& site)
{
    return GetKey(site.VocationID(), site.Source(), site.Nature());
}

namespace KORBatimentGroupes {

std::vector<std::unique_ptr<TBatimentGroupInfo>> Groupes(const TOVKORProject& project)
{
    std::vector<std::unique_ptr<TBatimentGroupInfo>> groupes;
    for (const auto& site : project.Sites()) {
        const QString key = TBatimentGroupInfo::GetKey(*site);
        // A linear search keeps the groups in the order of their first building.
        auto groupe = std::find_if(groupes.begin(), groupes.end(), [&](const auto& g) { return g->Key() == key; });
        if (groupe == groupes.end()) {
            QString nom;
            // The name is looked up only for a use type above 0, and it stays empty when the
            // catalogue lacks that type.
            if (site->VocationID() > 0)
                if (const TOVKORVocationInfo* vocation = KORApp().Vocations().Find(site->VocationID()))
                    nom = vocation->FNom;
            groupes.push_back(
                std::make_unique<TBatimentGroupInfo>(site->VocationID(), site->Nature(), site->Source(), nom));
            groupe = std::prev(groupes.end());
        }
        (*groupe)->Ajouter(*site);
    }
    return groupes;
}

std::vector<const TBatimentGroupInfo*> GroupesProposes(const std::vector<std::unique_ptr<TBatimentGroupInfo>>& groupes)
{
    std::vector<const TBatimentGroupInfo*> proposes;
    for (const auto& groupe : groupes)
        if (groupe->Sites().size() >= 2)
            proposes.push_back(groupe.get());
    return proposes;
}

std::vector<TBatimentGroupeLigne> Lignes(const std::vector<std::unique_ptr<TBatimentGroupInfo>>& groupes)
{
    std::vector<TBatimentGroupeLigne> lignes;
    for (const TBatimentGroupInfo* groupe : GroupesProposes(groupes))
        lignes.push_back(TBatimentGroupeLigne{int(lignes.size()) + 1, groupe->VocationName(),
                                              natureText(groupe->Nature()), sourceText(groupe->Source()),
                                              int(groupe->Sites().size()), groupe});
    return lignes;
}

std::vector<TOVKORSite*> Receveurs(const TOVKORProject& project, TOVKORSite& reference,
                                   const std::vector<std::int32_t>& autres)
{
    // Every number is checked before any key comparison, so an unknown number is reported even
    // when another building is unalike.
    for (std::int32_t no : autres)
        if (!project.FindSiteByNo(no))
            throw EKORError(KORModelTexts::BatimentInconnu.arg(no));
    const QString key = TBatimentGroupInfo::GetKey(reference);
    std::vector<TOVKORSite*> sites{&reference};
    for (const auto& site : project.Sites()) {
        // Walking the project's buildings rather than `autres` gives project order and counts a
        // repeated number, or the reference's own, only once.
        if (site.get() == &reference || std::find(autres.begin(), autres.end(), site->No()) == autres.end())
            continue;
        if (TBatimentGroupInfo::GetKey(*site) != key)
            throw EKORError(
                KORModelTexts::BatimentDifferent.arg(site->GetNoEtNom().trimmed(), reference.GetNoEtNom().trimmed()));
        sites.push_back(site.get());
    }
    return sites;
}

} // namespace KORBatimentGroupes

QStringList KORBatimentGroupes::BatimentsInclus(const TBatimentGroupInfo& groupe)
{
    const std::vector<TOVKORSite*>& sites = groupe.Sites();
    // any_of over an empty group is false, so front() is never reached; a single building or equal
    // areas give plain names.
    const bool differentes = std::any_of(sites.cbegin(), sites.cend(),
                                         [&](const TOVKORSite* site) { return site->Area() != sites.front()->Area(); });
    QStringList lignes;
    for (const TOVKORSite* site : sites)
        lignes << (differentes ? QStringLiteral("%1 (%2 m²)").arg(site->GetNoEtNom(), TOVNumberFormat::Entier(site->Area()))
                               : site->GetNoEtNom());
    return lignes;
}
