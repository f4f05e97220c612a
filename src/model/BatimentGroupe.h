#pragma once
// Groups of alike buildings: buildings that share use type, heating source and nature may receive
// one measure at once (the measure editor's building page offers them; kor-cli's "alsoTo" copies
// follow the same rule). A group borrows its buildings from the project.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TOVKORProject;
class TOVKORSite;

class TBatimentGroupInfo
{
public:
    TBatimentGroupInfo(std::int32_t VocID, TOVKORNature Nature, TOVKORSource Source, QString VocName);

    // The decimal use type, then "|" and the source's display text when it is defined, then "|"
    // and the nature's display text when it is defined. Equal keys: alike buildings.
    static QString GetKey(std::int32_t VocID, TOVKORSource Source, TOVKORNature Nature);
    static QString GetKey(const TOVKORSite& site);

    const QString& Key() const { return Fkey; }
    std::int32_t VocationID() const { return FxVocationID; }
    // The use type's name; empty when the use type is not above 0.
    const QString& VocationName() const { return FxVocationName; }
    TOVKORSource Source() const { return FSource; }
    TOVKORNature Nature() const { return FNature; }
    // The group's buildings, in project order.
    const std::vector<TOVKORSite*>& Sites() const { return FLstSite; }
    void Ajouter(TOVKORSite& site) { FLstSite.push_back(&site); }

private:
    QString Fkey;
    std::int32_t FxVocationID;
    QString FxVocationName;
    TOVKORSource FSource;
    TOVKORNature FNature;
    std::vector<TOVKORSite*> FLstSite;
};

namespace KORBatimentGroupes {

// Every group of the project, each building in exactly one, in the order of their first building.
// The use type names come from the application object's catalogue.
std::vector<std::unique_ptr<TBatimentGroupInfo>> Groupes(const TOVKORProject& project);

// The groups that the building page lists: those of at least two buildings, in the same order.
std::vector<const TBatimentGroupInfo*> GroupesProposes(const std::vector<std::unique_ptr<TBatimentGroupInfo>>& groupes);

// One row of the building page's grid of groups: its number in row order (from 1), the use type's
// name, the nature's and the source's display texts, the number of buildings, and the group.
struct TBatimentGroupeLigne
{
    int No = 0;
    QString Vocation;
    QString Nature;
    QString Source;
    int NbBatiments = 0;
    const TBatimentGroupInfo* Groupe = nullptr;
};

// The lines of the list of a group's buildings, in its order: each building's number and name, and,
// once the buildings differ in floor area, the area of each ("3 – Annexe (1 200 m²)"): a measure
// limited to each building's area may then receive a different value in each.
QStringList BatimentsInclus(const TBatimentGroupInfo& groupe);

// The rows of the grid: one per group that GroupesProposes keeps, in its order.
std::vector<TBatimentGroupeLigne> Lignes(const std::vector<std::unique_ptr<TBatimentGroupInfo>>& groupes);

// The buildings that receive one measure added to `reference` and copied to the buildings numbered
// `autres`: `reference` first, then the others in project order (a number given twice, or the
// reference's own, counts once). An unknown number, or a building not alike `reference`, raises
// EKORError naming it.
std::vector<TOVKORSite*> Receveurs(const TOVKORProject& project, TOVKORSite& reference,
                                   const std::vector<std::int32_t>& autres);

} // namespace KORBatimentGroupes
