#pragma once
// TKORInstantane: what the user can change in a project, taken at one moment: the project number, the
// declaration, the measure counter, every field of every building (identity, place, use type, nature,
// source, area, consumptions, support rates and ticked bonus items) and the inputs of every measure
// (a copy of each, keyed by its number, with the number of its building). Results, validation findings,
// the programme and the seal are not part of it: results follow from the inputs, the findings from the
// next validation run, and the programme and the seal never go back.
//
// Taking a snapshot after another shares the copies of the measures whose inputs did not change, so a
// long history of snapshots costs little. Applying a snapshot gives the project that state exactly and
// recomputes the measures it brings back, the way adding a measure computes it.
#include "catalogue/Vocabulary.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TOVKORMesureImplantee;
class TOVKORProject;
class TOVKORSite;

// The fields of one building.
struct TKORBatimentDonnees
{
    std::int32_t No = 0;
    QString Name;
    QString Address;
    QString City;
    QString PostalCode;
    double Area = 0.0;
    std::int32_t VocationID = -1;
    TOVKORNature Nature = TOVKORNature::NonDefini;
    TOVKORSource Source = TOVKORSource::NonDefini;
    std::array<std::int32_t, 4> ConsRef{};
    std::array<std::int32_t, 4> ConsRefkWh{};
    double AppuiBase = 0.0;
    double AppuiBonis = 0.0;
    QHash<std::int32_t, bool> AppuiSelectionner;

    static TKORBatimentDonnees De(const TOVKORSite& site);
    // Writes the fields into the building (its number stays).
    void Ecrire(TOVKORSite& site) const;
    bool operator==(const TKORBatimentDonnees&) const = default;
};

// One measure: its building and a copy of its inputs (shared between snapshots, never changed).
struct TKORMesureDonnees
{
    std::int32_t NoBatiment = 0;
    std::shared_ptr<const TOVKORMesureImplantee> Saisies;

    bool operator==(const TKORMesureDonnees& other) const;
};

class TKORInstantane
{
public:
    // The project as it is now. `precedent`, when given, lends the copies of unchanged measures.
    static TKORInstantane Prendre(const TOVKORProject& project, const TKORInstantane* precedent = nullptr);

    // Gives the project this state: fields written, measures no longer in it removed, measures changed
    // or missing rebuilt from their inputs and computed. Refused (false, the project left exactly as it
    // was) when the project does not hold the same buildings any more or a measure brought back cannot
    // be computed. A project that took the state is marked modified.
    bool Appliquer(TOVKORProject& project) const;

    const QString& NoDossier() const { return m_noDossier; }
    bool IsConfirmedByUser() const { return m_confirme; }
    std::int32_t DernNoMesure() const { return m_dernNoMesure; }
    const std::vector<TKORBatimentDonnees>& Batiments() const { return m_batiments; }
    const std::map<std::int32_t, TKORMesureDonnees>& Mesures() const { return m_mesures; }

    bool operator==(const TKORInstantane&) const = default;

private:
    void EcrireChamps(TOVKORProject& project) const;

    QString m_noDossier;
    bool m_confirme = false;
    std::int32_t m_dernNoMesure = 0;
    std::vector<TKORBatimentDonnees> m_batiments;
    std::map<std::int32_t, TKORMesureDonnees> m_mesures;
};
