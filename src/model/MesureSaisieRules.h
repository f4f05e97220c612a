#pragma once
// The measure-entry rules of the measure editor, without widgets: which inputs a catalogue measure
// shows for its receiving buildings and programme (LayoutSaisie) with their bounds and lists, the
// copy of a measure into the inputs (LoadInputs), the check made at "Terminer" (CheckInputs, with
// its bullet lines), the copy of the inputs into the measure (ApplyInputs), the gross-to-kWh
// conversion of a "Mesure Autre", each building's area limit and whether a measure is offered to
// every receiving building (VerifierOfferte). The editor dialog and kor-cli both call these (and
// add the measure through model/EnregistrementMesure). Nothing here owns catalogue objects or
// buildings.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class IVexaDialogs;
class TOVKORCourbeDisponibilite;
class TOVKORGainControl;
class TOVKORGainControlList;
class TOVKORMesureChoix;
class TOVKORMesureImplantee;
class TOVKORMesureInfo;
class TOVKORProject;
class TOVKORSite;
class TOVProgrammeInfo;

// The input page of a measure.
enum class TOVKORPageSaisie : std::uint8_t
{
    Standard = 0, // "Mesure Standard"
    Autre = 1,    // "Mesure Autre"
    TARVO = 2,    // "Mesure TARVO"
};

// The rows of the "Mesure Standard" page, top to bottom.
enum class TOVKORChampSaisie : std::uint8_t
{
    Pourcentage,
    Superficie,
    Refrig,
    PuissanceGenerique,
    FluxLumineux,
    Puissance,
    Longueur,
    Quantite,
    COP,
    LongueurHotte,
    PuissanceRecup,
    PuissanceVentilateur,
    TemperatureCondensation,
    PuissanceMoteur,
    NombreGlaces,
    SuperficiePlanEau,
    DescModele,
    ModeControl,
    ECSElectrique,
    DLCPremium,
    AucunParametre,  // the text for measures without inputs
    ZonesProgramme1, // the four zone buttons of programme 1
    EspaceRefrigere, // the refrigerated-space box (other programmes)
    OverrideHoraire, // the hours override box
};
inline constexpr int ChampSaisieCount = 24;

// Object names of the editor's controls (the focus of a refused check goes to one of them).
namespace KORSaisieControls {
QString NomDuChamp(TOVKORChampSaisie champ);
inline const QString EspaceRefrigere = QStringLiteral("chkEspaceRefrigere");
inline const QString OverrideNbHeure = QStringLiteral("edOverrideNbHeure");
inline const QString OverrideJust = QStringLiteral("memOverrideJust");
inline const QString AutreNom = QStringLiteral("edAutreNom");
} // namespace KORSaisieControls

// A number field of the page: caption, unit, decimals and bounds (after the catalogue's).
struct TOVKORChampNombre
{
    QString Name;
    QString Caption;
    QString Unit;
    int Decimals = 0;
    double MinValue = -1.7e308;
    double MaxValue = 1.7e308;
    bool PositiveOnly = false;
};

// The layout of the input page for one measure, its receiving buildings and the programme.
struct TOVKORSaisieLayout
{
    // The start of every area limit: no limit yet.
    static constexpr double AireSansLimite = 4294967295.0;

    const TOVKORMesureInfo* Mesure = nullptr;
    TOVProgramme Programme = ProgrammeAucun;
    TOVKORPageSaisie Page = TOVKORPageSaisie::Standard;
    TOVKORTypeSaisieMesure TypeSaisie = TOVKORTypeSaisieMesure::undefined;
    // The receiving buildings; the first is the reference (lists, defaults).
    std::vector<TOVKORSite*> Sites;
    std::array<bool, ChampSaisieCount> Visible{};

    // The number field of the input kind (number kinds only) and the quantity field.
    TOVKORChampNombre Valeur;
    TOVKORChampNombre Quantite;
    // The list of a list kind: the choices visible for the reference building's nature, by FOrdre;
    // preselected when there is exactly one.
    QString CaptionListe;
    std::vector<TOVKORMesureChoix*> Choix;
    // Control modes whose gain for the measure's regulation mode is a number, in description order.
    std::vector<TOVKORGainControl*> ModesControle;

    bool Shows(TOVKORChampSaisie champ) const { return Visible[static_cast<std::size_t>(champ)]; }
    // The caption of a row as shown.
    QString Caption(TOVKORChampSaisie champ) const;
    bool EstNombre() const;
    bool EstListe() const;
};

// What the inputs of the editor hold (the values of its fields, boxes and buttons).
struct TOVKORSaisieValeurs
{
    double Valeur = 0.0;                // the number field of the input kind
    TOVKORMesureChoix* Choix = nullptr; // the entry chosen in the kind's list
    double Quantite = 0.0;
    int NbGlaceIndex = -1; // entry of "Nombre de glaces" (0 = "1"), -1: none
    QString DescModele;
    TOVKORGainControl* ModeControl = nullptr;
    bool ECSElectrique = false;
    bool DLCPremium = false;
    // Programme 1: the zone button down, if any.
    std::optional<TOVKORTypeEspace> Zone;
    // Other programmes: the refrigerated-space box and the button down under it (Moyenne or Basse).
    bool EspaceRefrigere = false;
    std::optional<TOVKORTypeEspace> TypeRefrigere;
    bool Override = false;
    double HoraireAnnuel = 0.0;
    QString Justificatif;
    // "Mesure Autre": name, gross radio, the four gross and the four equivalent values.
    QString AutreNom;
    bool AutreBrute = false;
    std::array<double, 4> AutreBrut{};
    std::array<double, 4> AutreKwh{};
    // "Mesure TARVO": the four values in kWh.
    std::array<double, 4> TARVOKwh{};
};

// The outcome of CheckInputs.
struct TOVKORCheckInputsResult
{
    // One line per failing input: "\n• " followed by the caption of its row.
    QStringList Lignes;
    // The control that takes the focus (the first failing field remembered), empty when none.
    QString Focus;

    bool Passe() const { return Lignes.isEmpty(); }
    // "Vous devez fournir … la saisie de la mesure :\n" followed by the lines.
    QString Texte() const;
};

namespace KORSaisie {

// The quantity maximum of a measure: 10 000 for section 1, else 1 000.
double QuantiteMax(const TOVKORMesureInfo& mesure);

// The page of an input kind; `undefined` raises EKORError "Type de saisie non définie!!".
TOVKORPageSaisie PageDe(TOVKORTypeSaisieMesure typeSaisie);

// The layout of the input page (the editor's LayoutSaisieStd, and the page choice of a measure).
// `sites` must hold at least one building.
TOVKORSaisieLayout LayoutSaisie(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                const std::vector<TOVKORSite*>& sites, const TOVProgrammeInfo& programme,
                                const TOVKORGainControlList& modesControle);
// The same with the catalogue of the application object.
TOVKORSaisieLayout LayoutSaisie(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                const std::vector<TOVKORSite*>& sites);

// The inputs loaded from a measure (LoadInputs). A new measure (`modification` false) starts with
// no zone chosen under programme 1.
TOVKORSaisieValeurs LoadInputs(const TOVKORSaisieLayout& layout, const TOVKORMesureImplantee& mesure,
                               bool modification);

// The check of "Terminer".
TOVKORCheckInputsResult CheckInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs);
// The same, showing the error box when it fails (caption: the dialog's current caption). True when
// the check passes.
bool CheckInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs, IVexaDialogs& dialogs,
                 const QString& caption, TOVKORCheckInputsResult* result = nullptr);

// Copies the inputs into the measure (ApplyInputs).
void ApplyInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs, TOVKORMesureImplantee& mesure);

// The kWh equivalent of a gross saving of "Mesure Autre": × 1, 7.75, 5.32, 7.58 in extended
// precision, rounded to a whole number with halves away from zero (the equivalent fields have no
// decimals).
double EquivalentKwh(TOVKORTypeEnergie energie, double brut);
// The four equivalents of the four gross values.
std::array<double, 4> EquivalentsKwh(const std::array<double, 4>& bruts);

// The area limit of a building for the measure: 4 294 967 295, lowered to FSaisieMax when it is
// above 0, and to the building's floor area when FSaisieMax_SupBatiment is set.
double AireLimite(const TOVKORMesureInfo& mesure, const TOVKORSite& site);
// Whether "Terminer" clamps and recomputes (FSaisieMax not 0 or FSaisieMax_SupBatiment set).
bool LimiteSuperficie(const TOVKORMesureInfo& mesure);

// Whether the measure is offered for the building under the project's programme (the availability
// test of the selection page; a measure of input kind `undefined` is never offered).
bool EstOfferte(const TOVKORMesureInfo& mesure, const TOVKORProject& project, const TOVKORSite& site,
                TOVKORCourbeDisponibilite& courbes);

// The editor's working measure: number -1, the catalogue measure, initialised for the first
// receiving building (default hours, support rate).
std::unique_ptr<TOVKORMesureImplantee> CreateWorkingMesure(TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                                           const TOVKORSite& site);

// Refuses, with EKORError naming the first building concerned, a measure that is not offered for
// every receiving building (a copy must never land where the measure is not available).
void VerifierOfferte(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                     const std::vector<TOVKORSite*>& sites, TOVKORCourbeDisponibilite& courbes);

} // namespace KORSaisie
