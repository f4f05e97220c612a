/*
 * Applies the validation rules of the catalogue to a project and records the measures that break
 * them as findings on buildings. RunValidationRules walks the rules and sends each building-scope
 * rule through CheckForSite once per building. CheckForSite dispatches on the rule's code to one
 * of the check helpers. Each helper sorts the building's measures into std::map buckets keyed by
 * catalogue id, group, ice-sheet count or category name, so detail lines come out in ascending key
 * order. A helper creates a finding only when a bucket breaks the rule.
 */
#include "model/Validation.h"

#include "app/KORError.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTexts.h"

#include <map>
#include <vector>

namespace {

using MesureVector = std::vector<TOVKORMesureImplantee*>;

// The building's measures by number, so that detail lines list them in a stable order.
MesureVector mesuresOf(const TOVKORSite& site)
{
    return site.MesureImplantee().ParNumero();
}

const TOVKORMesureInfo& catalogueOf(const TOVKORMesureImplantee& mesure)
{
    // A measure without catalogue info raises EKORError out of whichever check asked, since every
    // check needs the catalogue id or name.
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    if (!info)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    return *info;
}

// Adds a detail line, creating the finding with the first line.
class FindingBuilder
{
public:
    // Keeps references only, so the rule and the building must outlive the builder.
    FindingBuilder(const TOVKORValidationInfo& rule, TOVKORSite& site) : m_rule(rule), m_site(site) {}

    TOVKORValidationInfoWithInfo& Finding()
    {
        // Created on the first detail line and reused after that, so one check adds at most one
        // finding, and none when no line is added.
        if (!m_finding)
            m_finding = &TOVKORValidationInfoWithInfo::CreateForSite(m_rule, m_site);
        return *m_finding;
    }

private:
    const TOVKORValidationInfo& m_rule;
    TOVKORSite& m_site;
    TOVKORValidationInfoWithInfo* m_finding = nullptr;
};

// Measures of the building in every group of the rule that holds their catalogue id, by group id.
std::map<std::int32_t, MesureVector> bucketByGroup(const TOVKORValidationInfo& rule, const MesureVector& mesures)
{
    std::map<std::int32_t, MesureVector> buckets;
    for (TOVKORMesureImplantee* mesure : mesures) {
        const std::int32_t mesureID = catalogueOf(*mesure).FID;
        // A measure whose id sits in several groups goes into each of those groups' buckets.
        rule.FLstGroupe.ForEach([&](std::int32_t groupeID, const TOVKORGroupeMesureValidation& groupe) {
            if (groupe.FDictMesureID.ContainsKey(mesureID))
                buckets[groupeID].push_back(mesure);
        });
    }
    return buckets;
}

double sumSaisiValeur(const MesureVector& mesures)
{
    double total = 0.0;
    for (const TOVKORMesureImplantee* mesure : mesures)
        total += mesure->SaisiValeur();
    return total;
}

// Codes 1 to 4: the entered values of measures of one catalogue id (whose Mesure rule is this rule)
// or of one group of the rule may not add up beyond the limit.
void checkCumulatif(const TOVKORValidationInfo& rule, TOVKORSite& site, double limite)
{
    const MesureVector mesures = mesuresOf(site);
    std::map<std::int32_t, MesureVector> parMesure;
    for (TOVKORMesureImplantee* mesure : mesures) {
        const TOVKORMesureInfo& info = catalogueOf(*mesure);
        // Only measures whose catalogue names this rule as their Mesure validation are bucketed by
        // id; the group buckets take every measure.
        if (info.FSaisiInfo.GetValidation(TOVKORTypeValidationMesure::Mesure) == rule.FNo)
            parMesure[info.FID].push_back(mesure);
    }
    const std::map<std::int32_t, MesureVector> parGroupe = bucketByGroup(rule, mesures);

    auto repeated = [](const auto& buckets) {
        for (const auto& [key, bucket] : buckets)
            if (bucket.size() >= 2)
                return true;
        return false;
    };
    // With no bucket of two or more measures there is nothing to add up.
    if (!repeated(parMesure) && !repeated(parGroupe))
        return;

    FindingBuilder builder(rule, site);
    for (const auto& [mesureID, bucket] : parMesure) {
        if (bucket.size() < 2)
            continue;
        const double total = sumSaisiValeur(bucket);
        // Strictly greater. With a limit of 100, entered values 60 and 50 (total 110) add a line,
        // but 60 and 40 (total exactly 100) do not. A measure can appear both here and in a group
        // line.
        if (total > limite)
            builder.Finding().ListItem().Ajoute(catalogueOf(*bucket.front()).FNom, bucket, limite, total);
    }
    for (const auto& [groupeID, bucket] : parGroupe) {
        if (bucket.size() < 2)
            continue;
        const double total = sumSaisiValeur(bucket);
        if (total > limite)
            builder.Finding().ListItem().Ajoute(rule.FLstGroupe.Get(groupeID).FDescription, bucket, limite, total);
    }
}

// Code 8: at most one measure in each group of the rule.
void checkGroupesExclusifs(const TOVKORValidationInfo& rule, TOVKORSite& site)
{
    const std::map<std::int32_t, MesureVector> parGroupe = bucketByGroup(rule, mesuresOf(site));
    // Any group holding two measures makes the finding. The loop below then lists only those
    // groups, so a group with a single measure gets no line.
    bool conflit = false;
    for (const auto& [groupeID, bucket] : parGroupe)
        conflit = conflit || bucket.size() >= 2;
    if (!conflit)
        return;
    auto& finding = TOVKORValidationInfoWithInfo::CreateForSite(rule, site);
    for (const auto& [groupeID, bucket] : parGroupe)
        if (bucket.size() > 1)
            finding.ListItem().Ajoute(rule.FLstGroupe.Get(groupeID).FDescription, bucket);
}

// Code 9: the measures whose Groupe rule is this rule share one ice-sheet count.
void checkMemeNbGlace(const TOVKORValidationInfo& rule, TOVKORSite& site)
{
    std::map<std::int32_t, MesureVector> parNbGlace;
    for (TOVKORMesureImplantee* mesure : mesuresOf(site))
        if (catalogueOf(*mesure).FSaisiInfo.GetValidation(TOVKORTypeValidationMesure::Groupe) == rule.FNo)
            parNbGlace[mesure->NbGlace()].push_back(mesure);
    // Fewer than two distinct counts means the bucketed measures agree. For counts 2, 2 and 3, the
    // buckets {2: two measures, 3: one} give a finding with two lines, the single-measure bucket
    // included.
    if (parNbGlace.size() < 2)
        return;
    auto& finding = TOVKORValidationInfoWithInfo::CreateForSite(rule, site);
    for (const auto& [nbGlace, bucket] : parNbGlace)
        finding.ListItem().Ajoute(QString::number(nbGlace) + KORValidationTexts::Glaces, bucket);
}

// Code 101: measures of two differently named categories that carry the rule may not be combined.
// Only categories that have a parent are examined, from the measure's own category upward.
void checkCategoriesExclusives(const TOVKORValidationInfo& rule, TOVKORSite& site)
{
    std::map<QString, MesureVector> parCategorie;
    for (TOVKORMesureImplantee* mesure : mesuresOf(site)) {
        const TOVKORCategorieMesureInfo* categorie = &catalogueOf(*mesure).GetCategorie();
        // Bounds the walk at the size of the category's FLst, or at 1 when it has none.
        const int limite = categorie->FLst ? categorie->FLst->Count() : 1;
        // The walk stops at a category whose parent id is 0 or less, so that top category is never
        // checked against the rule.
        for (int depth = 0; categorie && categorie->FParentCatID > 0; ++depth) {
            // A catalogue whose parent ids loop would otherwise never end.
            if (depth > limite)
                throw EKORError(KORCatalogueTexts::CategorieCirculaire.arg(categorie->FID));
            if (categorie->FValidationID == rule.FNo)
                parCategorie[categorie->FNom].push_back(mesure);
            categorie = categorie->GetParent();
        }
    }
    // Two or more distinct category names carrying the rule make the finding, and every name is
    // listed.
    if (parCategorie.size() < 2)
        return;
    auto& finding = TOVKORValidationInfoWithInfo::CreateForSite(rule, site);
    for (const auto& [nom, bucket] : parCategorie)
        finding.ListItem().Ajoute(nom, bucket);
}

bool hasMesure(const TOVKORSite& site, std::int32_t mesureID)
{
    for (const TOVKORMesureImplantee* mesure : mesuresOf(site))
        if (catalogueOf(*mesure).FID == mesureID)
            return true;
    return false;
}

} // namespace

bool CheckForSite(const TOVKORValidationInfo& rule, const TOVKORProject& project, TOVKORSite& site)
{
    // Every code except 6 and 7 runs only for the Prescriptif programme; code 7 runs only for Sur
    // mesure.
    const bool prescriptif = project.OVProg() == ProgrammeOE_Presc;
    switch (rule.FCode) {
    case 1:
        if (prescriptif)
            checkCumulatif(rule, site, 100.0);
        break;
    case 2:
        if (prescriptif)
            checkCumulatif(rule, site, site.Area());
        break;
    case 3:
        if (prescriptif)
            checkCumulatif(rule, site, rule.FParam);
        break;
    case 4:
        // With a limit of -1, any repeated bucket whose entered values sum to 0 or more exceeds
        // it, for example 0 + 0.
        if (prescriptif)
            checkCumulatif(rule, site, -1.0);
        break;
    case 6:
        // A building without any measure gets a finding with no detail lines.
        if (site.MesureImplantee().IsEmpty())
            TOVKORValidationInfoWithInfo::CreateForSite(rule, site);
        break;
    case 7:
        if (project.OVProg() == ProgrammeOE_SurM && site.IsNouveau() &&
            !hasMesure(site, KORValidation::MesureObligatoireNouveauBatiment))
            TOVKORValidationInfoWithInfo::CreateForSite(rule, site);
        break;
    case 8:
        if (prescriptif)
            checkGroupesExclusifs(rule, site);
        break;
    case 9:
        if (prescriptif)
            checkMemeNbGlace(rule, site);
        break;
    case 101:
        if (prescriptif)
            checkCategoriesExclusives(rule, site);
        break;
    default:
        // An unknown code raises EKORError; every handled code returns true whether or not a
        // finding was created.
        throw EKORError(KORValidationTexts::CheckForSiteManquant + QString::number(rule.FCode));
    }
    return true;
}

bool CheckForProjet(const TOVKORValidationInfo& rule, const TOVKORProject& project)
{
    (void)rule;
    (void)project;
    throw EKORError(KORValidationTexts::PorteeProjetIndefinie);
}

bool ShowTotalValue(const TOVKORValidationInfo& rule)
{
    // Code 4 is excluded, although it also goes through checkCumulatif.
    return rule.FCode >= 1 && rule.FCode <= 3;
}

bool ShowMaxValue(const TOVKORValidationInfo& rule)
{
    return ShowTotalValue(rule);
}

void ClearValidations(TOVKORProject& project)
{
    // Empties the project's list and each building's list.
    project.ValidList().Clear();
    for (const auto& site : project.Sites())
        site->ValidList().Clear();
}

void RunValidationRules(const TOVKORValidationList& rules, TOVKORProject& project)
{
    rules.ForEach([&](std::int32_t, const TOVKORValidationInfo& rule) {
        // A rule whose scope is neither building nor project is skipped and produces no finding.
        if (rule.FPortee == KORValidation::PorteeBatiment) {
            for (const auto& site : project.Sites())
                CheckForSite(rule, project, *site);
        } else if (rule.FPortee == KORValidation::PorteeProjet) {
            CheckForProjet(rule, project);
        }
    });
}
