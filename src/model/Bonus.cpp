/*
 * Every ComputeBonus overload reduces to the predicate form; the set and building forms only say
 * how a tick is read. StoreBonus writes the ticks to the building first, then computes the totals
 * from the same set and stores their Bonus.
 */
#include "model/Bonus.h"

#include "catalogue/GrilleAppui.h"
#include "model/Appui.h"
#include "model/Site.h"
#include "model/Texts.h"

QString TOVKORBonusTotals::BonificationText() const
{
    return KORModelTexts::BonificationAdmissible + FormatTauxParKwh(Bonus);
}

QString TOVKORBonusTotals::MaximumText() const
{
    return KORModelTexts::MaximumCumulatif + FormatTauxParKwh(AppuiMax);
}

QString TOVKORBonusTotals::PlafonneText() const
{
    return FormatTauxParKwh(T2Plafonne);
}

TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const std::function<bool(std::int32_t)>& estCoche)
{
    TOVKORBonusTotals totals;
    totals.AppuiMax = grille.FAppuiMax;
    for (const auto& groupe : grille.FGroups) {
        using Section = TOVKORTypeSectionAppui;
        // The section kind picks the running total: SansPlafond adds to T1, Plafonnee adds to T2,
        // and any other kind is skipped.
        double* total = groupe->FTypeAppui == Section::SansPlafond ? &totals.T1
                        : groupe->FTypeAppui == Section::Plafonnee ? &totals.T2
                                                                   : nullptr;
        if (!total)
            continue;
        for (const auto& item : groupe->FItems) {
            if (estCoche(item->FID))
                *total += item->FAppui;
        }
    }
    // Only the sections of kind 2 are capped.
    totals.T2Plafonne = totals.T2 >= totals.AppuiMax ? totals.AppuiMax : totals.T2;
    totals.Bonus = totals.T1 + totals.T2Plafonne;
    return totals;
}

TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const QSet<std::int32_t>& coches)
{
    return ComputeBonus(grille, [&coches](std::int32_t id) { return coches.contains(id); });
}

TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const TOVKORSite& site)
{
    return ComputeBonus(grille, [&site](std::int32_t id) { return site.GetAppuiSelectionner(id); });
}

TOVKORBonusTotals StoreBonus(TOVKORSite& site, const TOVKORGrilleAppui& grille, const QSet<std::int32_t>& coches)
{
    for (const auto& groupe : grille.FGroups) {
        // Only NonPrevue sections are skipped, so sections of any other kind also get their items'
        // ticked state written.
        if (groupe->FTypeAppui == TOVKORTypeSectionAppui::NonPrevue)
            continue;
        for (const auto& item : groupe->FItems)
            site.SetAppuiSelectionner(item->FID, coches.contains(item->FID));
    }
    // The totals come from `coches`, not from the ticks just stored on the building.
    const TOVKORBonusTotals totals = ComputeBonus(grille, coches);
    site.SetAppuiBonis(totals.Bonus);
    return totals;
}
