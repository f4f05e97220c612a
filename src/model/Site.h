#pragma once
// TOVKORSite: one building of a project: its identity and location, use type, nature, heating
// source, floor area, reference consumption (in the energy's own unit and in kWh equivalent), its
// implemented measures, its support rates and ticked bonus items, and its validation findings.
// Owned by its project (TOVKORProject::Sites), to which it keeps a plain back-pointer; it owns its
// measure list, its bonus selection and its findings list. Savings and support totals are
// recomputed from the measures' stored results at each call.
#include "catalogue/Vocabulary.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class TOVKORProject;
class TOVKORMesureImplanteeList;
class TOVKORValidationWithInfoList;

class TOVKORSite
{
public:
    // Area limit between programme codes 2 (below) and 3 (at least), in m2.
    static constexpr double SuperficieLimite = 10000.0;

    explicit TOVKORSite(TOVKORProject* xProj);
    ~TOVKORSite();
    TOVKORSite(const TOVKORSite&) = delete;
    TOVKORSite& operator=(const TOVKORSite&) = delete;

    // Area 0, name empty, no use type (-1), nature and source NonDefini, every measure removed,
    // location empty, the eight consumptions 0. Number, row id, derived use type and support
    // rates are kept.
    void Clear();

    TOVKORProject* Projet() const { return FxProj; }

    std::int32_t DBID() const { return FDBID; }
    void SetDBID(std::int32_t value) { FDBID = value; }
    double Area() const { return FArea; }
    void SetArea(double value) { FArea = value; }
    std::int32_t No() const { return FNo; }
    void SetNo(std::int32_t value) { FNo = value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& value) { FName = value; }

    // The use type chosen (-1: none) and the one whose data the calculations use: the chosen use
    // type's DatabaseID when it is above 0, else the chosen id itself. Both setters store the
    // chosen id and derive the other; an id that is not a loaded use type raises EKORError after
    // FVocationID has changed.
    std::int32_t VocationID() const { return FVocationID; }
    void SetVocationID(std::int32_t value);
    std::int32_t VocationCalculID() const { return FVocationCalculID; }
    void SetVocationCalculID(std::int32_t value) { SetVocationID(value); }
    // No use type chosen any more (both ids -1), as in a new building.
    void EffacerVocation() { FVocationID = FVocationCalculID = -1; }

    TOVKORSource Source() const { return FSource; }
    void SetSource(TOVKORSource value) { FSource = value; }
    TOVKORNature Nature() const { return FNature; }
    void SetNature(TOVKORNature value) { FNature = value; }

    TOVKORMesureImplanteeList& MesureImplantee() { return *FMesureImplantee; }
    const TOVKORMesureImplanteeList& MesureImplantee() const { return *FMesureImplantee; }

    const QString& PostalCode() const { return FPostalCode; }
    void SetPostalCode(const QString& value) { FPostalCode = value; }
    const QString& City() const { return FCity; }
    void SetCity(const QString& value) { FCity = value; }
    const QString& Address() const { return FAddress; }
    void SetAddress(const QString& value) { FAddress = value; }

    // Predicates of nature and source.
    bool NatureIsSet() const { return FNature != TOVKORNature::NonDefini; }
    bool SourceIsSet() const { return FSource != TOVKORSource::NonDefini; }
    bool IsNouveau() const { return FNature == TOVKORNature::NouveauBatiment; }
    bool IsExistant() const { return FNature == TOVKORNature::BatimentExistant; }
    bool IsTAE() const { return FSource == TOVKORSource::Electrique; }
    bool IsCombustible() const { return FSource == TOVKORSource::Combustible; }

    // Programme 1: nature, source, area > 0; programmes 2 and 3: also a use type (>= 1);
    // no programme: false.
    bool IsCorrectlyDefined() const;
    // Programme 1: always; 2: area < 10 000; 3: area >= 10 000; otherwise false.
    bool IsAreaValid() const;
    // An existing building under programme code 2 or 3 gets its kWh equivalents computed.
    bool AutoCalculerkWhEquiv() const;

    // Reference consumption in the energy's own unit (kWh, m3, L, L) and in kWh equivalent.
    std::int32_t GetConsRef(TOVKORTypeEnergie energie) const;
    std::int32_t GetConsRefkWh(TOVKORTypeEnergie energie) const;
    // Stores the value and, when AutoCalculerkWhEquiv holds, its kWh equivalent (KWhEquivalent);
    // an equivalent beyond 32 bits raises EKORError and leaves the kWh value unchanged.
    void SetConsRef(TOVKORTypeEnergie energie, std::int32_t value);
    void SetConsRefkWh(TOVKORTypeEnergie energie, std::int32_t value);
    // kWh equivalent of a consumption: electricity as is; m3 of gas × 7.75, litres of propane
    // × 5.32, litres of fuel oil × 7.58, in extended precision, truncated toward zero; a result
    // beyond 32 bits raises EKORError.
    static std::int32_t KWhEquivalent(TOVKORTypeEnergie energie, std::int32_t value);
    // The conversion factor of an energy (1 for electricity), in extended precision.
    static long double FacteurKWh(TOVKORTypeEnergie energie);

    // The number right-aligned on two characters (last two digits only), " - ", the name.
    QString GetNoEtNom() const;

    // Default annual lighting hours for a schedule kind: exterior or interior lighting hours
    // (programme definition under code 1, the use type FVocationCalculID under codes 2 and 3);
    // Mesure raises EKORError "Pas possible"; SansHoraire gives 0.
    std::int32_t GetHoraireParDefaut(TOVKORTypeHoraire typeHoraire) const;

    // Savings totals of the measures, in kWh; a sum beyond 32 bits raises EKORError.
    std::int32_t GetEconomiesElectrique() const;
    std::int32_t GetEconomiesCombustible() const;
    std::int32_t GetEconomiesBatiment() const;
    // min(GetEconomiesBatiment, GetEconomiesElectrique), raised to 0 when negative.
    std::int32_t GetEconomiesAdmissibles() const;

    // Support rates in $/kWh: base (set at sealing under programme 3) and bonus.
    double AppuiKWhBase() const { return FAppuiBase; }
    void SetAppuiKWhBase(double value) { FAppuiBase = value; }
    double AppuiKWhBonis() const { return FAppuiBonification; }
    void SetAppuiBonis(double value) { FAppuiBonification = value; }
    // FAppuiBase + FAppuiBonification.
    double GetkWHAppui() const { return FAppuiBase + FAppuiBonification; }
    // Support of the building in whole dollars (halves to even): Σ of the measures' support under
    // programmes 1 and 2; admissible savings × GetkWHAppui under 3; 0 otherwise.
    double GetAppuiTotal() const;

    // Bonus items ticked: false for an item never stored.
    bool GetAppuiSelectionner(std::int32_t itemID) const { return FAppuiSelectionner.value(itemID, false); }
    void SetAppuiSelectionner(std::int32_t itemID, bool value) { FAppuiSelectionner.insert(itemID, value); }
    // Unticks everything (empties the map) and sets the bonus to 0; the base rate stays.
    void ClearAppuiSelectionner();
    // Every stored state (the project file keeps the true ones).
    const QHash<std::int32_t, bool>& AppuiSelectionner() const { return FAppuiSelectionner; }

    TOVKORValidationWithInfoList& ValidList() { return *FValidList; }
    const TOVKORValidationWithInfoList& ValidList() const { return *FValidList; }

private:
    TOVKORProject* FxProj;
    std::int32_t FDBID = 0;
    double FArea = 0.0;
    std::int32_t FNo = 0;
    QString FName;
    std::int32_t FVocationCalculID = -1;
    std::int32_t FVocationID = -1;
    TOVKORSource FSource = TOVKORSource::NonDefini;
    TOVKORNature FNature = TOVKORNature::NonDefini;
    std::unique_ptr<TOVKORMesureImplanteeList> FMesureImplantee;
    double FAppuiBase = 0.0;
    double FAppuiBonification = 0.0;
    QHash<std::int32_t, bool> FAppuiSelectionner;
    QString FPostalCode;
    QString FCity;
    QString FAddress;
    std::array<std::int32_t, 4> FConsRef{};
    std::array<std::int32_t, 4> FConsRefkWh{};
    std::unique_ptr<TOVKORValidationWithInfoList> FValidList;
};
