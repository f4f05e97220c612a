#pragma once
// The small vocabulary shared by the catalogue, the project model, the project file and the
// user interface: enumerations of the domain, their display texts, the programme code and the
// cross-effect table. Every enumeration is an ordinal type numbered from 0 in declaration order;
// where a value is stored in a column or a file, the ordinal is what is stored (except the input
// kinds, which the catalogue codes with numbers of its own).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Nature of a building.
enum class TOVKORNature : std::uint8_t
{
    NonDefini = 0,
    NouveauBatiment = 1,
    BatimentExistant = 2,
};

// Heating energy source of a building. Catalogue column names call an all-electric building
// TAE and a fuel or multi-source one NonTAE.
enum class TOVKORSource : std::uint8_t
{
    NonDefini = 0,
    Electrique = 1,
    Combustible = 2,
};

// Programme under which a project is filed: a one-byte code, not an ordinal.
// 0 none yet, 1 industrial systems (SI_Presc), 2 buildings under 10 000 m2 (OE_Presc),
// 3 buildings of 10 000 m2 or more (OE_SurM).
using TOVProgramme = std::uint8_t;
inline constexpr TOVProgramme ProgrammeAucun = 0;
inline constexpr TOVProgramme ProgrammeSI_Presc = 1;
inline constexpr TOVProgramme ProgrammeOE_Presc = 2;
inline constexpr TOVProgramme ProgrammeOE_SurM = 3;

// Space in which lighting or refrigeration equipment works.
enum class TOVKORTypeEspace : std::uint8_t
{
    Regulier = 0,
    RefrigereMoyenneTemperature = 1,
    RefrigereBasseTemperature = 2,
    ProductionNonRefrigere = 3,
};

// Kind of savings.
enum class TOVKORTypeEconomie : std::uint8_t
{
    Electrique = 0,
    Combustible = 1,
    Admissible = 2,
};

// Kind of energy of a consumption (gas in m3, propane and fuel oil in litres).
enum class TOVKORTypeEnergie : std::uint8_t
{
    Electricite = 0,
    GazNaturel = 1,
    Propane = 2,
    Mazout = 3,
};

// Unit in which a consumption is read or written: the energy's own unit or kWh (equivalent).
enum class TOVKORTypeEnergieUnit : std::uint8_t
{
    Energy = 0,
    Kwh = 1,
};

// Role of a catalogue dictionary: Master lists own their objects, Reference lists borrow them.
enum class TOVKORDictionnaryType : std::uint8_t
{
    Master = 0,
    Reference = 1,
};

// Which annual hours of use apply to a lighting measure.
enum class TOVKORHoraireEclairage : std::uint8_t
{
    Interieur = 0,
    Exterieur = 1,
    ComptoirsRefrigeres = 2,
};

// What quantity the user enters for a measure. The suffix names the unit; "_lst" marks a value
// chosen from a list of catalogue choices.
enum class TOVKORTypeSaisieMesure : std::uint8_t
{
    undefined = 0,
    AUCUN = 1,
    SuperficieGenerique_m2 = 2,
    SuperficiePlanEau_m2 = 3,
    PourcentageBatiment_percent = 4,
    CapaciteRefrigAlimentaire_TR = 5,
    LongueurComptoir_pi = 6,
    LongeurHotte_m = 7,
    Puissance_Watt = 8,
    PuissanceEquipRecup_KW = 9,
    COPConception = 10,
    PuissanceVentilateurTourRefroid_lst = 11,
    TemperatureCondensationMin_lst = 12,
    PuissanceMoteur_lst = 13,
    PuissanceGenerique_lst = 14,
    FluxLumineux_lumen = 15,
    SpecialTARVO = 16,
    SpecialAutre = 17,
};

// Calculation mode of a catalogue measure (mesure_modeCalcul), converted once when the catalogue is
// loaded. A member's value is the catalogue's code; its name gives the family of formulas:
// Courbe: the lines of a savings curve segment queried from tblMesureCourbe;
// Liste: a list choice times the quantity and the measure's own hours;
// Eclairage: a lighting power with the hours in use, the control gain and the cross effects;
// SaisieDirecte: savings the user entered per energy.
enum class TOVKORModeCalcul : std::uint8_t
{
    NonPrevu = 0,        // a code the calculation does not provide (0, 16 or more)
    Courbe1 = 1,         // lookup and lines at the entered value (EnvTherm)
    Courbe2 = 2,         // lookup and lines by input kind (CVCA)
    Liste3 = 3,          // quantity × P1 of the choice × the measure's hours
    Liste4 = 4,          // as Liste3
    Eclairage5 = 5,      // power ((F × V) × (1 + g/100)) × Q
    Eclairage6 = 6,      // power ((1 + g/100) × (P1 − P2)) × Q
    Eclairage7 = 7,      // as Eclairage5 for one unit
    SaisieDirecte8 = 8,  // entered kWh (TARVO)
    SaisieDirecte9 = 9,  // entered kWh (other)
    Courbe10 = 10,       // lookup at the area, lines at the entered value
    Courbe11 = 11,       // lookup at the area, lines at the quantity
    Courbe12 = 12,       // lookup at the area, lines at the area or at its entered percentage
    Eclairage13 = 13,    // as Eclairage5
    Courbe14 = 14,       // lookup and lines at P1 of the choice (pArea), times the ice sheets
    Courbe15 = 15,       // lookup and lines at the entered value or 0 (pArea), times the ice sheets
};

// The family of formulas of a calculation mode.
enum class TOVKORFamilleCalcul : std::uint8_t
{
    NonPrevue,
    Courbe,
    Liste,
    Eclairage,
    SaisieDirecte,
};

// The mode of a catalogue code; NonPrevu for a code without one.
TOVKORModeCalcul modeCalculDuCode(std::uint8_t code);
TOVKORFamilleCalcul familleCalcul(TOVKORModeCalcul mode);

// How a programme decides admissibility (ProgrammeOV_ModeAdm); the value is the catalogue's code.
enum class TOVKORModeAdmissibilite : std::uint8_t
{
    NonPrevu = 0, // any other code: admissibility cannot be decided
    Kwh = 1,      // the threshold applies to the admissible kWh
    Dollars = 2,  // the threshold applies to the support in dollars
};
TOVKORModeAdmissibilite modeAdmissibiliteDuCode(std::uint8_t code);

// Which annual hours a measure uses (mesure_TypeHoraire). Codes 2 and 4 both mean interior
// lighting; any code other than 1, 2, 4 and 5 gives no default hours.
enum class TOVKORTypeHoraire : std::uint8_t
{
    SansHoraire = 0, // default hours 0
    Exterieur = 1,   // the building's exterior lighting hours
    Interieur = 2,   // the building's interior lighting hours
    Mesure = 5,      // the measure's own hours (mesure_horaire)
};
TOVKORTypeHoraire typeHoraireDuCode(std::uint8_t code);

// Which gain of the lighting control mode applies to a measure (Mesure_OptRegulationMode); the
// value is the catalogue's code. Any other code is taken as no regulation.
enum class TOVKORModeRegulation : std::uint8_t
{
    Aucune = 0,
    Exterieur = 1, // GainExterieur
    Interieur = 2, // GainInterieur
    Comptoirs = 3, // GainComptoirs
};
TOVKORModeRegulation modeRegulationDuCode(std::int32_t code);

// Kind of a section of a bonus grid (tblAppuiGroupe.TypeAppui); the value is the catalogue's code.
enum class TOVKORTypeSectionAppui : std::uint8_t
{
    NonPrevue = 0,   // any other code: the section counts in no total
    SansPlafond = 1, // section 1 of the grid: its bonus is not capped
    Plafonnee = 2,   // sections 2 to 5: their bonus together is capped by AppuiMax
};
TOVKORTypeSectionAppui typeSectionAppuiDuCode(std::int32_t code);

// Extra inputs that the measure editor shows for a measure (the TOption of a measure's input
// description; the set of them is TOVKORMesureSaisieOptions).
enum class TOVKORMesureSaisieOption : std::uint8_t
{
    Quantite = 0,
    Regulation = 1,
    DescModele = 2,
    DLCPremium = 3,
    ECSElectrique = 4,
    TypeEspace = 5,
    OverrideHoraire = 6,
    NombreGlaces = 7,
};

// A set of input options (one bit per ordinal).
class TOVKORMesureSaisieOptions
{
public:
    constexpr TOVKORMesureSaisieOptions() = default;
    constexpr bool contains(TOVKORMesureSaisieOption o) const { return (m_bits & bit(o)) != 0; }
    constexpr void include(TOVKORMesureSaisieOption o) { m_bits = static_cast<std::uint8_t>(m_bits | bit(o)); }
    constexpr void exclude(TOVKORMesureSaisieOption o) { m_bits = static_cast<std::uint8_t>(m_bits & ~bit(o)); }
    constexpr void set(TOVKORMesureSaisieOption o, bool on) { on ? include(o) : exclude(o); }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr std::uint8_t bits() const { return m_bits; }
    constexpr bool operator==(const TOVKORMesureSaisieOptions&) const = default;

private:
    static constexpr std::uint8_t bit(TOVKORMesureSaisieOption o)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(o));
    }
    std::uint8_t m_bits = 0;
};

// Level at which a validation rule applies.
enum class TOVKORTypeValidationMesure : std::uint8_t
{
    Mesure = 0,
    Groupe = 1,
    Batiment = 2,
    Projet = 3,
};

// Kind of a validation detail line.
enum class TOVKORValidationInfoDetailType : std::uint8_t
{
    AUCUN = 0,
    Mesure = 1,
    Groupe = 2,
};

// Edition of the program, fixed when the application object is built.
enum class TOVAppKORProgrammeMode : std::uint8_t
{
    KOR = 0, // "programme Appui"
    NIV = 1, // "programme Bâtiments"
    ZOL = 2, // "éclairage industriel"
};

// Help topics of the application object; TOVAppKOR::GetHelpTopic maps them to help pages.
enum class TKORHelpTopic : std::uint8_t
{
    ListeMesuresEfficacite,
    Etape1,
    Etape2,
    Etape3,
    AjoutMesure,
    SelectionMesure,
    EditionMesure_SelectionBatiment,
    EditionMesure_Regulier,
    EditionMesure_Option_Override,
    EditionMesure_Option_NbHeure,
    EditionMesure_Option_Justificatif,
    EditionMesure_Option_LuminaireEfficace,
    EditionMesure_Champ_COPConception,
    EditionMesure_Champ_Puissance,
    EditionMesure_Champ_Refrigeration,
    EditionMesure_Champ_Longueur,
    EditionMesure_Champ_LongueurHotte,
    EditionMesure_Champ_DesciptionModele,
    EditionMesure_Champ_ControlEclaireInterieur,
    EditionMesure_Champ_FluxLumineux,
    EditionMesure_Champ_Espace_Refrigere,
    EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature,
    EditionMesure_Champ_Espace_Refrigere_BasseTemperature,
    EditionMesure_Champ_Espace_Production,
    EditionMesure_Champ_Espace_Bureau,
    EditionMesure_Champ_Puissance_Recup_kW,
    EditionMesure_Champ_Puissance_Ventilateur_TourRefroid,
    EditionMesure_Champ_Puissance_Moteur,
    EditionMesure_Champ_Temperature_CondensationMin,
    EditionMesure_Champ_NbGlace,
    EditionMesure_Champ_Superficie_eau,
    EditionMesure_Champ_Overide_Justificatif,
    EditionMesure_Champ_Quantite,
    EditionMesure_Champ_Pourcentage,
    EditionMesure_Champ_Superficie,
    EditionMesure_Champ_Nom,
    Mesure_Autre,
    Mesure_Tarvo,
};

// Number of members of each enumeration, for range checks and loops.
template <typename E> struct TOVEnumCount;
template <> struct TOVEnumCount<TOVKORNature>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TOVKORSource>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TOVKORTypeEspace>
{
    static constexpr int value = 4;
};
template <> struct TOVEnumCount<TOVKORTypeEconomie>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TOVKORTypeEnergie>
{
    static constexpr int value = 4;
};
template <> struct TOVEnumCount<TOVKORTypeEnergieUnit>
{
    static constexpr int value = 2;
};
template <> struct TOVEnumCount<TOVKORDictionnaryType>
{
    static constexpr int value = 2;
};
template <> struct TOVEnumCount<TOVKORHoraireEclairage>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TOVKORTypeSaisieMesure>
{
    static constexpr int value = 18;
};
template <> struct TOVEnumCount<TOVKORMesureSaisieOption>
{
    static constexpr int value = 8;
};
template <> struct TOVEnumCount<TOVKORTypeValidationMesure>
{
    static constexpr int value = 4;
};
template <> struct TOVEnumCount<TOVKORValidationInfoDetailType>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TOVAppKORProgrammeMode>
{
    static constexpr int value = 3;
};
template <> struct TOVEnumCount<TKORHelpTopic>
{
    static constexpr int value = 38;
};

// The ordinal of a member, as stored in columns and files.
template <typename E> constexpr int ordinalOf(E value)
{
    return static_cast<int>(value);
}

// The member of a stored ordinal; nothing when the ordinal is outside the enumeration, so that
// each reader decides how a bad value is refused.
template <typename E> constexpr std::optional<E> enumFromOrdinal(long long ordinal)
{
    if (ordinal < 0 || ordinal >= TOVEnumCount<E>::value)
        return std::nullopt;
    return static_cast<E>(ordinal);
}

// Display texts, used wherever a value is shown as text (reports, grids, project file).
// A value outside the enumeration raises EKORError.
QString natureText(TOVKORNature nature);
QString sourceText(TOVKORSource source);
QString typeEspaceText(TOVKORTypeEspace espace);
// The member name of an input kind; any other value raises EKORError "type de défini".
QString typeSaisieMesureText(TOVKORTypeSaisieMesure typeSaisie);
// Description of an edition: "programme Appui", "programme Bâtiments", "éclairage industriel".
QString programmeModeText(TOVAppKORProgrammeMode mode);
// Short code of an edition: "KOR", "NIV", "ZOL" (the member name).
QString programmeModeCode(TOVAppKORProgrammeMode mode);
// Programme code written into project files: "OV-KOR", "OV-NIV", "OV-ZOL".
QString programmeModeProgExeName(TOVAppKORProgrammeMode mode);
// The edition of a short code ("NIV", letter case ignored); nothing for another text.
std::optional<TOVAppKORProgrammeMode> programmeModeFromCode(const QString& code);
// Member name of a help topic (for diagnostics and help file names).
QString helpTopicName(TKORHelpTopic topic);

// Caption record of an input kind: label and unit of the entered quantity, and the format
// strings used when either is built with a value.
struct OVKORTypeSaisieMesureStringCaptions
{
    QString Caption;
    QString Units;
    QString FmtCaptionCaption;
    QString FmtCaptionUnits;
};

// A list of catalogue ids.
using TOVIntegerArray = std::vector<std::int32_t>;

// Cross-effect factors of lighting measures for one level (measure, use type or programme):
// sixteen entries indexed by heating source (Electrique, Combustible), space type (four) and
// kind of savings (Electrique, Combustible), the last coordinate varying fastest. A quiet NaN
// means the level gives no value for that entry; readers test it before use.
class TOVKOREffetXRec
{
public:
    static constexpr int SlotCount = 16;

    TOVKOREffetXRec() { Clear(); }

    // Every entry back to "no value".
    void Clear();
    // Raise EKORError for a source other than Electrique/Combustible or a kind other than
    // Electrique/Combustible: those coordinates have no entry.
    void Set(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind, double value);
    double Get(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind) const;
    bool IsSet(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind) const;

    // Position of an entry in storage order (0..15); raises EKORError for a coordinate without entry.
    static int SlotIndex(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind);
    double Slot(int index) const { return m_values.at(static_cast<std::size_t>(index)); }
    const std::array<double, SlotCount>& Slots() const { return m_values; }

private:
    std::array<double, SlotCount> m_values{};
};
