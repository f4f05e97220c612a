/*
 * Answers the per-measure catalogue queries: support class by programme and nature, availability
 * by use type, and the owning category reached through FLst->FxCategorie. Every category accessor
 * goes through GetCategorie, so each one raises EKORError when either pointer is null.
 */
#include "catalogue/MesureInfo.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/CategorieMesureInfo.h"

bool TOVKORMesureInfo::IsActifFor(TOVProgramme programme, TOVKORNature nature) const
{
    // FClasseAppui starts at -1, so a (programme, nature) pair the loader never set reads as not
    // offered.
    return FClasseAppui.Get(programme, nature) > 0;
}

bool TOVKORMesureInfo::IsDisponiblePourVocation(std::int32_t vocationID) const
{
    bool disponible = FDisponibiliteDefaut;
    FDisponibiliteException.TryGetValue(vocationID, disponible);
    return disponible;
}

TOVKORCategorieMesureInfo& TOVKORMesureInfo::GetCategorie() const
{
    if (!FLst || !FLst->FxCategorie)
        throw EKORError(KORCatalogueTexts::CategorieMesureIntrouvable.arg(0));
    return *FLst->FxCategorie;
}

std::int32_t TOVKORMesureInfo::GetCategorieID() const
{
    return GetCategorie().FID;
}
QString TOVKORMesureInfo::GetCategorieDesc() const
{
    return GetCategorie().GetCategorieDesc();
}
QString TOVKORMesureInfo::GetCategorieFullDesc() const
{
    return GetCategorie().GetCategorieFullDesc();
}
QString TOVKORMesureInfo::GetCategorieMainDesc() const
{
    return GetCategorie().GetCategorieMainDesc();
}
QString TOVKORMesureInfo::GetCategorieFullSautMainDesc() const
{
    return GetCategorie().GetCategorieFullSautMainDesc();
}

TOVKORMesureListEnumerator::TOVKORMesureListEnumerator(const TOVKORMesureList& list)
{
    take(list.Values(), [](const TOVKORMesureInfo* a, const TOVKORMesureInfo* b) { return a->FOrdre < b->FOrdre; });
}
