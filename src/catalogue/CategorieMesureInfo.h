#pragma once
// The measure category tree of the catalogue (tblCategorieMesure). A category owns its measures
// (FMesures) and knows the dictionary that holds it (FLst), through which its ancestors are found
// by FParentCatID. The catalogue's category dictionary owns the categories (Master); Reference
// lists borrow them.
#include "catalogue/Dictionary.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeNature.h"

#include <QString>
#include <cstdint>

class TOVKORCategorieMesureList;

class TOVKORCategorieMesureInfo
{
public:
    // The separator of the category descriptions: a space, an en dash and a space.
    static const QString DescSeparator;

    TOVKORCategorieMesureInfo();
    TOVKORCategorieMesureInfo(const TOVKORCategorieMesureInfo&) = delete;
    TOVKORCategorieMesureInfo& operator=(const TOVKORCategorieMesureInfo&) = delete;

    // Working flag of the measure editor: the category holds a measure offered in the current situation.
    bool m_CurrentlyActive = false;
    std::int32_t FID = 0;
    std::int32_t FOrdre = 0;
    QString FNom;
    std::int32_t FValidationID = 0;
    // 0 or less for a root category.
    std::int32_t FParentCatID = 0;
    TOVKORMesureList FMesures;
    TOVKORCategorieMesureList* FLst = nullptr;
    // The category or one of its descendants holds a measure offered for (programme, nature).
    TOVKORProgrammeNatureArray<bool> FTypeActif{false};

    bool IsActifFor(TOVProgramme programme, TOVKORNature nature) const { return FTypeActif.Get(programme, nature); }
    // Number of measures of the category, whatever their flags.
    int MeasureAvailableCount() const { return FMesures.Count(); }
    bool IsRoot() const { return FParentCatID <= 0; }

    // The parent category, nullptr for a root; a parent id missing from the dictionary is the
    // dictionary's not-found error.
    TOVKORCategorieMesureInfo* GetParent() const;

    QString GetCategorieDesc() const { return FNom; }
    // Names from the root down to this category, joined by the separator.
    QString GetCategorieFullDesc() const;
    // Name of the root ancestor; empty for a root.
    QString GetCategorieMainDesc() const;
    // The full description without its root: what follows its first en dash, trimmed; empty for a root.
    QString GetCategorieFullSautMainDesc() const;

    // Calls f for this category and then each ancestor up to the root.
    template <typename F> void ForSelfAndAncestors(F&& f) { walkUp(this, f); }
    template <typename F> void ForSelfAndAncestors(F&& f) const { walkUp(this, f); }

private:
    template <typename Self, typename F> static void walkUp(Self* start, F& f);
};

class TOVKORCategorieMesureList;

// The categories by FOrdre ascending.
class TOVKORCategorieMesureEnumerator : public TOVKORSortedSnapshot<TOVKORCategorieMesureInfo>
{
public:
    explicit TOVKORCategorieMesureEnumerator(const TOVKORCategorieMesureList& list);
};

// Categories keyed by FID. The Master list owns them and is their FLst. Not movable: categories
// point to it.
class TOVKORCategorieMesureList : public TOVKORDictionary<std::int32_t, TOVKORCategorieMesureInfo>
{
public:
    explicit TOVKORCategorieMesureList(TOVKORDictionnaryType role = TOVKORDictionnaryType::Master)
        : TOVKORDictionary(role)
    {
    }
    TOVKORCategorieMesureList(TOVKORCategorieMesureList&&) = delete;
    TOVKORCategorieMesureList& operator=(TOVKORCategorieMesureList&&) = delete;

    TOVKORCategorieMesureInfo& Add(std::int32_t key, std::unique_ptr<TOVKORCategorieMesureInfo>&& categorie)
    {
        TOVKORCategorieMesureInfo& added = TOVKORDictionary::Add(key, std::move(categorie));
        added.FLst = this;
        return added;
    }
    using TOVKORDictionary::AddReference;

    TOVKORCategorieMesureEnumerator GetEnumerator() const { return TOVKORCategorieMesureEnumerator(*this); }

    // The measure with that id in any category, nullptr if none; were an id held twice, the last
    // one met would be returned.
    TOVKORMesureInfo* FindMesureByID(std::int32_t MesureID) const;

    // Sets the per-(programme, nature) activity flags of every category from its measures' support
    // classes, and of every ancestor. Flags are only ever set, never cleared.
    void ComputeTypeActif();

    // Clears the current-situation flag of every category and measure.
    void ResetCurrentlyActive();
};

template <typename Self, typename F> void TOVKORCategorieMesureInfo::walkUp(Self* start, F& f)
{
    // A catalogue whose parent ids loop would otherwise walk forever: a chain longer than the
    // dictionary is refused.
    const int limit = start->FLst ? start->FLst->Count() : 1;
    Self* categorie = start;
    for (int depth = 0; categorie; ++depth) {
        if (depth > limit)
            throw EKORError(KORCatalogueTexts::CategorieCirculaire.arg(start->FID));
        f(*categorie);
        categorie = categorie->GetParent();
    }
}
