/*
 * Implements the walks of the category tree. Each description is built by climbing from a category
 * to its root with ForSelfAndAncestors, which finds every parent by FParentCatID in the dictionary
 * FLst. The list-level methods visit every category and each of its measures: ComputeTypeActif
 * pushes a measure's activity up to all ancestors, FindMesureByID scans every category, and
 * ResetCurrentlyActive clears the editor flags. FLst is set only by the list's Add, so a non-root
 * category that was never added cannot find its parent.
 */
#include "catalogue/CategorieMesureInfo.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"

const QString TOVKORCategorieMesureInfo::DescSeparator = QStringLiteral(" – ");

namespace {
// Trims the characters up to the space (control characters and spaces) at both ends, and no
// other white space: a non-breaking space in a category name is kept.
QString trimControlAndSpace(const QString& s)
{
    // Every character at or below U+0020 counts, so "\t B – C \n" becomes "B – C".
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && s.at(last - 1).unicode() <= 0x20)
        --last;
    return s.mid(first, last - first);
}
} // namespace

TOVKORCategorieMesureInfo::TOVKORCategorieMesureInfo() : FMesures(TOVKORDictionnaryType::Master)
{
    FMesures.FxCategorie = this;
}

TOVKORCategorieMesureInfo* TOVKORCategorieMesureInfo::GetParent() const
{
    // An id of 0 or less marks a root, so no lookup is made and the upward walk ends here.
    if (FParentCatID <= 0)
        return nullptr;
    // Without FLst there is no dictionary to search, so the parent id is reported as not found.
    if (!FLst)
        throw EKORError(KORCatalogueTexts::CategorieMesureIntrouvable.arg(FParentCatID));
    return &FLst->Get(FParentCatID);
}

QString TOVKORCategorieMesureInfo::GetCategorieFullDesc() const
{
    QString desc;
    bool first = true;
    // The walk starts at this category and climbs, so each ancestor's name goes in front: for C
    // under B under A the steps give "C", "B – C", "A – B – C".
    ForSelfAndAncestors([&](const TOVKORCategorieMesureInfo& c) {
        desc = first ? c.FNom : c.FNom + DescSeparator + desc;
        first = false;
    });
    return desc;
}

QString TOVKORCategorieMesureInfo::GetCategorieMainDesc() const
{
    if (IsRoot())
        return {};
    QString root;
    // The last category visited is the root, so its name is what remains in root.
    ForSelfAndAncestors([&](const TOVKORCategorieMesureInfo& c) { root = c.FNom; });
    return root;
}

QString TOVKORCategorieMesureInfo::GetCategorieFullSautMainDesc() const
{
    const QString full = GetCategorieFullDesc();
    // For "A – B – C" the cut after the first dash gives " B – C", which is trimmed to "B – C".
    const qsizetype dash = full.indexOf(u'–');
    if (dash < 0)
        return {};
    // The cut is always at the first en dash, even one inside a category's own name.
    return trimControlAndSpace(full.mid(dash + 1, 99999));
}

TOVKORCategorieMesureEnumerator::TOVKORCategorieMesureEnumerator(const TOVKORCategorieMesureList& list)
{
    take(list.Values(),
         [](const TOVKORCategorieMesureInfo* a, const TOVKORCategorieMesureInfo* b) { return a->FOrdre < b->FOrdre; });
}

TOVKORMesureInfo* TOVKORCategorieMesureList::FindMesureByID(std::int32_t MesureID) const
{
    TOVKORMesureInfo* found = nullptr;
    // Every category and measure is visited with no early exit.
    ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        categorie.FMesures.ForEach([&](std::int32_t, TOVKORMesureInfo& mesure) {
            if (mesure.FID == MesureID)
                found = &mesure;
        });
    });
    return found;
}

void TOVKORCategorieMesureList::ComputeTypeActif()
{
    ForEach([&](std::int32_t, TOVKORCategorieMesureInfo& categorie) {
        categorie.FMesures.ForEach([&](std::int32_t, const TOVKORMesureInfo& mesure) {
            // Each of the measure's (programme, nature) pairs is tested on its own, and only a
            // true result is written upward.
            for (TOVProgramme programme : CatalogueProgrammes)
                for (TOVKORNature nature : CatalogueNatures)
                    if (mesure.IsActifFor(programme, nature))
                        categorie.ForSelfAndAncestors(
                            [&](TOVKORCategorieMesureInfo& c) { c.FTypeActif.Set(programme, nature, true); });
        });
    });
}

void TOVKORCategorieMesureList::ResetCurrentlyActive()
{
    ForEach([](std::int32_t, TOVKORCategorieMesureInfo& categorie) {
        categorie.m_CurrentlyActive = false;
        categorie.FMesures.ForEach([](std::int32_t, TOVKORMesureInfo& mesure) { mesure.m_CurrentlyActive = false; });
    });
}
