#pragma once
// A catalogue measure (one row of tblMesure): its support class per programme and nature, its
// availability by use type, its measure-level cross effects and its input description. Owned by
// the measure list of its category (TOVKORMesureList in the Master role); implemented measures
// and Reference lists borrow it.
#include "catalogue/Dictionary.h"
#include "catalogue/IdBooleanDictionary.h"
#include "catalogue/MesureSaisieInfo.h"
#include "catalogue/ProgrammeNature.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>

class TOVKORCategorieMesureInfo;
class TOVKORMesureList;
struct TOVKORBatimentCritere;
class TOVKORCourbeDisponibilite;

class TOVKORMesureInfo
{
public:
    TOVKORMesureInfo() = default;
    TOVKORMesureInfo(const TOVKORMesureInfo&) = delete;
    TOVKORMesureInfo& operator=(const TOVKORMesureInfo&) = delete;

    // Working flag of the measure editor: offered in the current situation.
    bool m_CurrentlyActive = false;
    std::int32_t FID = 0;
    // 1 marks measures whose quantity may reach 10 000, others 1 000.
    std::int32_t FMesureSectionID = 0;
    std::int32_t FOrdre = 0;
    QString FNom;
    // Which annual hours apply.
    TOVKORTypeHoraire FTypeHoraire = TOVKORTypeHoraire::SansHoraire;
    // Support class id per (programme, nature); 0 or less: the measure is not offered there.
    TOVKORProgrammeNatureArray<std::int32_t> FClasseAppui{-1};
    TOVKORMesureSaisieInfo FSaisiInfo;
    TOVKOREffetXRec FEffetX;
    // The Master list that holds the measure; its FxCategorie is the measure's category.
    TOVKORMesureList* FLst = nullptr;
    // Offered for use types that have no exception.
    bool FDisponibiliteDefaut = false;
    // Use-type id -> availability.
    TOVKORIdBooleanDictionary FDisponibiliteException;

    std::int32_t GetClasseAppui(TOVProgramme programme, TOVKORNature nature) const
    {
        return FClasseAppui.Get(programme, nature);
    }
    void SetClasseAppui(TOVProgramme programme, TOVKORNature nature, std::int32_t classeID)
    {
        FClasseAppui.Set(programme, nature, classeID);
    }

    // Whether the measure has a support class for (programme, nature). A nature other than
    // NouveauBatiment or BatimentExistant is a range error.
    bool IsActifFor(TOVProgramme programme, TOVKORNature nature) const;

    // The availability test for a building under a programme: use type, programme and nature, and
    // for the curve modes a curve row covering the building (queried on every test).
    bool IsActifFor(TOVProgramme programme, const TOVKORBatimentCritere& batiment,
                    TOVKORCourbeDisponibilite& courbes) const;

    // Whether the measure is offered for a use type: its exception for the use type when it has
    // one, otherwise its default.
    bool IsDisponiblePourVocation(std::int32_t vocationID) const;

    // The measure's category; EKORError when the measure is not held by a category's list.
    TOVKORCategorieMesureInfo& GetCategorie() const;
    std::int32_t GetCategorieID() const;
    QString GetCategorieDesc() const;
    QString GetCategorieFullDesc() const;
    QString GetCategorieMainDesc() const;
    QString GetCategorieFullSautMainDesc() const;
};

class TOVKORMesureList;

// The measures by FOrdre ascending.
class TOVKORMesureListEnumerator : public TOVKORSortedSnapshot<TOVKORMesureInfo>
{
public:
    explicit TOVKORMesureListEnumerator(const TOVKORMesureList& list);
};

// Measures keyed by FID. The Master list of a category owns its measures and is their FLst;
// a Reference list borrows measures and leaves their FLst alone. Not movable: measures point to it.
class TOVKORMesureList : public TOVKORDictionary<std::int32_t, TOVKORMesureInfo>
{
public:
    explicit TOVKORMesureList(TOVKORDictionnaryType role = TOVKORDictionnaryType::Master) : TOVKORDictionary(role) {}
    TOVKORMesureList(TOVKORMesureList&&) = delete;
    TOVKORMesureList& operator=(TOVKORMesureList&&) = delete;

    // The category whose measures this list holds (nullptr for a Reference list).
    TOVKORCategorieMesureInfo* FxCategorie = nullptr;

    // Takes the measure and makes this list its FLst.
    TOVKORMesureInfo& Add(std::int32_t key, std::unique_ptr<TOVKORMesureInfo>&& mesure)
    {
        TOVKORMesureInfo& added = TOVKORDictionary::Add(key, std::move(mesure));
        added.FLst = this;
        return added;
    }
    using TOVKORDictionary::AddReference;

    TOVKORMesureListEnumerator GetEnumerator() const { return TOVKORMesureListEnumerator(*this); }
};
