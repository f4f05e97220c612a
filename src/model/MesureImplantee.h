#pragma once
// TOVKORMesureImplantee: one catalogue measure applied to one building with the user's inputs, and
// its three results in kWh per year (electrical, fuel in kWh equivalent, admissible), computed by
// UpdateEconomie from a savings curve of the catalogue database, a lighting formula with hours,
// control gain and cross effects, a list choice, or values the user entered. It keeps the trace of
// its last calculation (Explication). Owned by the building's TOVKORMesureImplanteeList once added;
// borrows the catalogue measure, the chosen list item and the control mode.
#include "catalogue/Vocabulary.h"
#include "model/Explication.h"

#include <QString>
#include <QUuid>
#include <array>
#include <cstdint>
#include <memory>

class TOVKORMesureInfo;
class TOVKORMesureChoix;
class TOVKORGainControl;
class TOVKORMesureImplanteeList;
class TOVKORProject;
class TOVKORSite;

class TOVKORMesureImplantee
{
public:
    // The mark of a result not yet computed.
    static constexpr std::int32_t NonCalcule = 9999;

    // A new GUID, number lNoSeq (-1 for the editor's working measure), entered savings 0,
    // results 9999.
    explicit TOVKORMesureImplantee(std::int32_t lNoSeq = -1);
    virtual ~TOVKORMesureImplantee();
    TOVKORMesureImplantee(const TOVKORMesureImplantee&) = delete;
    TOVKORMesureImplantee& operator=(const TOVKORMesureImplantee&) = delete;

    // A copy of the inputs (catalogue measure, value, choice, quantity, ice sheets, control mode,
    // model description, gross-entry flag, hours override, override hours, justification, space
    // type, both options, support rate, its text and copy, default hours, eight entered savings)
    // under a new GUID and number lNoSeq; results 9999, in no list.
    std::unique_ptr<TOVKORMesureImplantee> Duplicate(std::int32_t lNoSeq) const;
    // Whether the other measure holds the same inputs (those Duplicate copies).
    bool MemesSaisies(const TOVKORMesureImplantee& other) const;

    const QUuid& ID() const { return FID; }
    std::int32_t NoSequentiel() const { return FNoSequentiel; }
    void AssignerNoSequentiel(std::int32_t lNoSeq) { FNoSequentiel = lNoSeq; }

    // Inputs.
    TOVKORMesureInfo* MesureInfo() const { return FxMesureInfo; }
    void SetMesureInfo(TOVKORMesureInfo* value) { FxMesureInfo = value; }
    double SaisiValeur() const { return FSaisiValeur; }
    void SetSaisiValeur(double value) { FSaisiValeur = value; }
    TOVKORMesureChoix* SaisiChoix() const { return FSaisiChoix; }
    void SetSaisiChoix(TOVKORMesureChoix* value) { FSaisiChoix = value; }
    double Quantite() const { return FQuantite; }
    void SetQuantite(double value) { FQuantite = value; }
    std::int32_t NbGlace() const { return FNbGlace; }
    void SetNbGlace(std::int32_t value) { FNbGlace = value; }
    TOVKORGainControl* ModeControl() const { return FModeControl; }
    void SetModeControl(TOVKORGainControl* value) { FModeControl = value; }
    const QString& DescModele() const { return FDescModele; }
    void SetDescModele(const QString& value) { FDescModele = value; }
    bool ModeSaisiConsBrut() const { return FModeSaisiConsBrut; }
    void SetModeSaisiConsBrut(bool value) { FModeSaisiConsBrut = value; }
    bool HoraireOverride() const { return FHoraireOverride; }
    void SetHoraireOverride(bool value) { FHoraireOverride = value; }
    std::int32_t HoraireAnnuelOverride() const { return FHoraireAnnuelOverride; }
    void SetHoraireAnnuelOverride(std::int32_t value) { FHoraireAnnuelOverride = value; }
    const QString& HoraireJust() const { return FHoraireJust; }
    void SetHoraireJust(const QString& value) { FHoraireJust = value; }
    TOVKORTypeEspace TypeEspace() const { return FTypeEspace; }
    void SetTypeEspace(TOVKORTypeEspace value) { FTypeEspace = value; }
    bool IsDLCPremium() const { return FIsDLCPremium; }
    void SetIsDLCPremium(bool value) { FIsDLCPremium = value; }
    bool IsECSElectrique() const { return FIsECSElectrique; }
    void SetIsECSElectrique(bool value) { FIsECSElectrique = value; }
    // Directly entered savings: per energy, in its own unit (Energy) or in kWh (Kwh).
    double GetConsommation(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit) const;
    void SetConsommation(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit, double value);

    // Support: the rate taken at initialisation, its copy and the class text.
    double AppuiParKwh() const { return FAppuiParKwh; }
    double TypeAppuiDollParKwh() const { return FTypeAppuiDollParKwh; }
    void SetTypeAppuiDollParKwh(double value) { FTypeAppuiDollParKwh = value; }
    const QString& TypeAppuiDesc() const { return FTypeAppuiDesc; }
    void SetTypeAppuiDesc(const QString& value) { FTypeAppuiDesc = value; }

    // The building list that holds the measure (null until added).
    TOVKORMesureImplanteeList* Liste() const { return FaLst; }
    void SetListe(TOVKORMesureImplanteeList* value) { FaLst = value; }

    // Results.
    std::int32_t GetEconomie(TOVKORTypeEconomie typeEco) const;
    // Admissible savings × FAppuiParKwh, in dollars, not rounded.
    double GetAppui() const;
    // Default annual hours for this measure in its building (set by InitValeur).
    std::int32_t Horaire() const { return FHoraire; }
    // FHoraireAnnuelOverride when the override is on, else FHoraire.
    std::int32_t HoraireUtilise() const { return FHoraireOverride ? FHoraireAnnuelOverride : FHoraire; }
    // The control gain in percent chosen by the measure's regulation mode (exterior, interior or
    // counters; without regulation 0). A regulation without control mode raises EKORError; a gain
    // the catalogue left empty is NaN (the calculation refuses it).
    double GainControl() const;
    // The cross-effect factor of the building's source, the space type and kind `typeEco`
    // (Electrique or Combustible): the measure's table, then (programme code other than 1) the
    // use type's, then the programme's; an all-electric building without a fuel factor at any
    // level gets 0. Any other all-NaN case, a source not set or another kind raise EKORError.
    // Uses the project and building of the list; `niveau` receives the level that gave the factor.
    double EffetCroises(TOVKORTypeEconomie typeEco, TOVKORNiveauEffetX* niveau = nullptr) const;
    double EffetCroises(TOVKORTypeEconomie typeEco, const TOVKORProject& prj, const TOVKORSite& site,
                        TOVKORNiveauEffetX* niveau = nullptr) const;

    // Support class and rate of the programme and the building's nature, default hours, and the
    // override hours started from the default when 0. Run at the start of every UpdateEconomie.
    virtual void InitValeur(const TOVKORProject& prj, const TOVKORSite& site);
    // Recomputes the three results by the family of the measure's calculation mode (CalculMesure.h);
    // the building is the list's. Errors of the catalogue or of range raise EKORError (results then
    // stand as they were left). A curve without a segment for the lookup value gives 0 savings and a
    // mode not provided gives -1; both are told through the dialog service.
    virtual void UpdateEconomie(TOVKORProject& prj);
    // The catalogue measure's name.
    virtual QString GetDescription() const;
    // The name the user meets in the grid, the reports, "Détail du calcul" and kor-cli: the
    // description typed for an "Autre" measure, the catalogue name otherwise.
    QString NomAffiche() const;

    // The trace of the last calculation and its French rendering.
    const TOVKORExplication& Explication() const { return m_explication; }
    QStringList GetExplication() const { return m_explication.Lignes(); }

private:
    // The calculation proper on a building: the family of the mode computes, this publishes the
    // results, the support and the trace.
    void Calculer(TOVKORProject& prj, const TOVKORSite& site);

    std::int32_t FNoSequentiel;
    TOVKORMesureInfo* FxMesureInfo = nullptr;
    double FSaisiValeur = 0.0;
    TOVKORMesureChoix* FSaisiChoix = nullptr;
    double FQuantite = 0.0;
    std::int32_t FNbGlace = 1;
    TOVKORGainControl* FModeControl = nullptr;
    QString FDescModele;
    bool FModeSaisiConsBrut = false;
    bool FHoraireOverride = false;
    std::int32_t FHoraireAnnuelOverride = 0;
    QString FHoraireJust;
    TOVKORTypeEspace FTypeEspace = TOVKORTypeEspace::Regulier;
    bool FIsDLCPremium = false;
    bool FIsECSElectrique = false;
    // [energy][unit]
    std::array<std::array<double, 2>, 4> FConsEnergy{};
    double FTypeAppuiDollParKwh = 0.0;
    QString FTypeAppuiDesc;
    TOVKORMesureImplanteeList* FaLst = nullptr;
    double FAppuiParKwh = 0.0;
    std::array<std::int32_t, 3> FEcono{NonCalcule, NonCalcule, NonCalcule};
    std::int32_t FHoraire = 0;
    QUuid FID;
    TOVKORExplication m_explication;
};
