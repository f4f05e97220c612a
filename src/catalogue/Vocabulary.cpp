/*
 * Turns the domain enumerations into display texts, member names and codes, maps raw catalogue
 * codes onto their enumerations, and stores the cross-effect table. The text functions switch on
 * every member and reach outOfRange only for a value outside the enumeration. The name tables are
 * indexed by ordinal, so their order must follow declaration order. TOVKOREffetXRec keeps sixteen
 * doubles in one array, and SlotIndex turns three coordinates into the position that Set, Get and
 * IsSet share.
 */
#include "catalogue/Vocabulary.h"

#include "app/KORError.h"
#include "catalogue/Texts.h"

#include <cmath>
#include <limits>

namespace {

// Raises EKORError with the out-of-range text filled with the offending ordinal; being noreturn,
// it lets the text functions end after their switch without a return.
[[noreturn]] void outOfRange(long long ordinal)
{
    throw EKORError(KORTexts::ValeurHorsLimites.arg(ordinal));
}

// Member names of the input kinds at the position of each member's ordinal, so entry 2 is the name
// of ordinal 2.
constexpr std::array<const char*, 18> kTypeSaisieNames = {
    "undefined",
    "AUCUN",
    "SuperficieGenerique_m2",
    "SuperficiePlanEau_m2",
    "PourcentageBatiment_percent",
    "CapaciteRefrigAlimentaire_TR",
    "LongueurComptoir_pi",
    "LongeurHotte_m",
    "Puissance_Watt",
    "PuissanceEquipRecup_KW",
    "COPConception",
    "PuissanceVentilateurTourRefroid_lst",
    "TemperatureCondensationMin_lst",
    "PuissanceMoteur_lst",
    "PuissanceGenerique_lst",
    "FluxLumineux_lumen",
    "SpecialTARVO",
    "SpecialAutre",
};

constexpr std::array<const char*, 38> kHelpTopicNames = {
    "ListeMesuresEfficacite",
    "Etape1",
    "Etape2",
    "Etape3",
    "AjoutMesure",
    "SelectionMesure",
    "EditionMesure_SelectionBatiment",
    "EditionMesure_Regulier",
    "EditionMesure_Option_Override",
    "EditionMesure_Option_NbHeure",
    "EditionMesure_Option_Justificatif",
    "EditionMesure_Option_LuminaireEfficace",
    "EditionMesure_Champ_COPConception",
    "EditionMesure_Champ_Puissance",
    "EditionMesure_Champ_Refrigeration",
    "EditionMesure_Champ_Longueur",
    "EditionMesure_Champ_LongueurHotte",
    "EditionMesure_Champ_DesciptionModele",
    "EditionMesure_Champ_ControlEclaireInterieur",
    "EditionMesure_Champ_FluxLumineux",
    "EditionMesure_Champ_Espace_Refrigere",
    "EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature",
    "EditionMesure_Champ_Espace_Refrigere_BasseTemperature",
    "EditionMesure_Champ_Espace_Production",
    "EditionMesure_Champ_Espace_Bureau",
    "EditionMesure_Champ_Puissance_Recup_kW",
    "EditionMesure_Champ_Puissance_Ventilateur_TourRefroid",
    "EditionMesure_Champ_Puissance_Moteur",
    "EditionMesure_Champ_Temperature_CondensationMin",
    "EditionMesure_Champ_NbGlace",
    "EditionMesure_Champ_Superficie_eau",
    "EditionMesure_Champ_Overide_Justificatif",
    "EditionMesure_Champ_Quantite",
    "EditionMesure_Champ_Pourcentage",
    "EditionMesure_Champ_Superficie",
    "EditionMesure_Champ_Nom",
    "Mesure_Autre",
    "Mesure_Tarvo",
};

// Only the sizes are checked: a member added without its name fails to compile, but two swapped
// names would not.
static_assert(kTypeSaisieNames.size() == TOVEnumCount<TOVKORTypeSaisieMesure>::value);
static_assert(kHelpTopicNames.size() == TOVEnumCount<TKORHelpTopic>::value);

} // namespace

QString natureText(TOVKORNature nature)
{
    switch (nature) {
    case TOVKORNature::NonDefini:
        return KORTexts::NatureNonDefini;
    case TOVKORNature::NouveauBatiment:
        return KORTexts::NatureNouveauBatiment;
    case TOVKORNature::BatimentExistant:
        return KORTexts::NatureBatimentExistant;
    }
    // Reached only by a value cast from an ordinal outside the three members, for instance 7,
    // which raises EKORError with 7 in the text.
    outOfRange(ordinalOf(nature));
}

QString sourceText(TOVKORSource source)
{
    switch (source) {
    case TOVKORSource::NonDefini:
        return KORTexts::SourceNonDefini;
    case TOVKORSource::Electrique:
        return KORTexts::SourceElectrique;
    case TOVKORSource::Combustible:
        return KORTexts::SourceCombustible;
    }
    outOfRange(ordinalOf(source));
}

QString typeEspaceText(TOVKORTypeEspace espace)
{
    switch (espace) {
    case TOVKORTypeEspace::Regulier:
        return KORTexts::EspaceRegulier;
    case TOVKORTypeEspace::RefrigereMoyenneTemperature:
        return KORTexts::EspaceRefrigereMoyenneTemperature;
    case TOVKORTypeEspace::RefrigereBasseTemperature:
        return KORTexts::EspaceRefrigereBasseTemperature;
    case TOVKORTypeEspace::ProductionNonRefrigere:
        return KORTexts::EspaceProductionNonRefrigere;
    }
    outOfRange(ordinalOf(espace));
}

QString typeSaisieMesureText(TOVKORTypeSaisieMesure typeSaisie)
{
    const int ordinal = ordinalOf(typeSaisie);
    // The ordinal is range-checked before indexing, so an out-of-range input kind raises the
    // input-kind error instead of the generic out-of-range one used by the other text functions.
    if (ordinal < 0 || ordinal >= static_cast<int>(kTypeSaisieNames.size()))
        throw EKORError(KORTexts::TypeSaisieInconnu);
    return QString::fromLatin1(kTypeSaisieNames[static_cast<std::size_t>(ordinal)]);
}

QString programmeModeText(TOVAppKORProgrammeMode mode)
{
    switch (mode) {
    case TOVAppKORProgrammeMode::KOR:
        return KORTexts::ModeKOR;
    case TOVAppKORProgrammeMode::NIV:
        return KORTexts::ModeNIV;
    case TOVAppKORProgrammeMode::ZOL:
        return KORTexts::ModeZOL;
    }
    outOfRange(ordinalOf(mode));
}

QString programmeModeCode(TOVAppKORProgrammeMode mode)
{
    switch (mode) {
    case TOVAppKORProgrammeMode::KOR:
        return QStringLiteral("KOR");
    case TOVAppKORProgrammeMode::NIV:
        return QStringLiteral("NIV");
    case TOVAppKORProgrammeMode::ZOL:
        return QStringLiteral("ZOL");
    }
    outOfRange(ordinalOf(mode));
}

QString programmeModeProgExeName(TOVAppKORProgrammeMode mode)
{
    // Builds on the short code, so KOR gives OV-KOR; an invalid mode raises EKORError from
    // programmeModeCode.
    return QStringLiteral("OV-") + programmeModeCode(mode);
}

std::optional<TOVAppKORProgrammeMode> programmeModeFromCode(const QString& code)
{
    // Tries each edition in ordinal order and compares its short code ignoring case, so "zol"
    // yields ZOL; an empty or unknown text yields nullopt.
    for (int i = 0; i < TOVEnumCount<TOVAppKORProgrammeMode>::value; ++i) {
        const auto mode = static_cast<TOVAppKORProgrammeMode>(i);
        if (code.compare(programmeModeCode(mode), Qt::CaseInsensitive) == 0)
            return mode;
    }
    return std::nullopt;
}

QString helpTopicName(TKORHelpTopic topic)
{
    const int ordinal = ordinalOf(topic);
    // Unlike typeSaisieMesureText, an ordinal outside the 38 topics raises the generic
    // out-of-range error.
    if (ordinal < 0 || ordinal >= static_cast<int>(kHelpTopicNames.size()))
        outOfRange(ordinal);
    return QString::fromLatin1(kHelpTopicNames[static_cast<std::size_t>(ordinal)]);
}

void TOVKOREffetXRec::Clear()
{
    // NaN marks an entry with no value; IsSet relies on it, and Get returns it unchanged for such
    // entries.
    m_values.fill(std::numeric_limits<double>::quiet_NaN());
}

int TOVKOREffetXRec::SlotIndex(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind)
{
    int sourceIndex = 0;
    switch (source) {
    case TOVKORSource::Electrique:
        sourceIndex = 0;
        break;
    case TOVKORSource::Combustible:
        sourceIndex = 1;
        break;
    // NonDefini has no entry in the table, so it raises EKORError like any value outside the
    // enumeration; Admissible savings below are refused the same way.
    default:
        outOfRange(ordinalOf(source));
    }
    const int espaceIndex = ordinalOf(espace);
    // Checked because the space ordinal goes straight into the index; with Electrique, a value
    // cast from 4 would otherwise land on (0 × 4 + 4) × 2 = 8, a Combustible slot.
    if (espaceIndex < 0 || espaceIndex >= TOVEnumCount<TOVKORTypeEspace>::value)
        outOfRange(espaceIndex);
    int kindIndex = 0;
    switch (kind) {
    case TOVKORTypeEconomie::Electrique:
        kindIndex = 0;
        break;
    case TOVKORTypeEconomie::Combustible:
        kindIndex = 1;
        break;
    default:
        outOfRange(ordinalOf(kind));
    }
    // Source and kind each take 0 or 1, with the space ordinal 0..3 between them: Combustible,
    // RefrigereBasseTemperature, Combustible gives (1 × 4 + 2) × 2 + 1 = 13, and Electrique,
    // Regulier, Electrique gives 0.
    return (sourceIndex * TOVEnumCount<TOVKORTypeEspace>::value + espaceIndex) * 2 + kindIndex;
}

void TOVKOREffetXRec::Set(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind, double value)
{
    m_values[static_cast<std::size_t>(SlotIndex(source, espace, kind))] = value;
}

double TOVKOREffetXRec::Get(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind) const
{
    return m_values[static_cast<std::size_t>(SlotIndex(source, espace, kind))];
}

bool TOVKOREffetXRec::IsSet(TOVKORSource source, TOVKORTypeEspace espace, TOVKORTypeEconomie kind) const
{
    // Storing NaN through Set therefore makes an entry read as unset.
    return !std::isnan(Get(source, espace, kind));
}

TOVKORModeCalcul modeCalculDuCode(std::uint8_t code)
{
    // Codes 1 to 15 equal the member values and are cast directly; 0 and 16 or more become
    // NonPrevu.
    if (code >= 1 && code <= 15)
        return static_cast<TOVKORModeCalcul>(code);
    return TOVKORModeCalcul::NonPrevu;
}

TOVKORFamilleCalcul familleCalcul(TOVKORModeCalcul mode)
{
    using M = TOVKORModeCalcul;
    switch (mode) {
    case M::Courbe1:
    case M::Courbe2:
    case M::Courbe10:
    case M::Courbe11:
    case M::Courbe12:
    case M::Courbe14:
    case M::Courbe15:
        return TOVKORFamilleCalcul::Courbe;
    case M::Liste3:
    case M::Liste4:
        return TOVKORFamilleCalcul::Liste;
    case M::Eclairage5:
    case M::Eclairage6:
    case M::Eclairage7:
    case M::Eclairage13:
        return TOVKORFamilleCalcul::Eclairage;
    case M::SaisieDirecte8:
    case M::SaisieDirecte9:
        return TOVKORFamilleCalcul::SaisieDirecte;
    case M::NonPrevu:
        break;
    }
    return TOVKORFamilleCalcul::NonPrevue;
}

TOVKORModeAdmissibilite modeAdmissibiliteDuCode(std::uint8_t code)
{
    // Only codes 1 and 2 have a member; 0, 3 or anything else gives NonPrevu.
    if (code == 1 || code == 2)
        return static_cast<TOVKORModeAdmissibilite>(code);
    return TOVKORModeAdmissibilite::NonPrevu;
}

TOVKORTypeHoraire typeHoraireDuCode(std::uint8_t code)
{
    // Code 4 is folded into Interieur, so the member read back for it has value 2, not 4; codes 0,
    // 3 and 6 or more give SansHoraire.
    switch (code) {
    case 1:
        return TOVKORTypeHoraire::Exterieur;
    case 2:
    case 4:
        return TOVKORTypeHoraire::Interieur;
    case 5:
        return TOVKORTypeHoraire::Mesure;
    default:
        return TOVKORTypeHoraire::SansHoraire;
    }
}

TOVKORModeRegulation modeRegulationDuCode(std::int32_t code)
{
    // Codes 1 to 3 are cast to their members; 0, negative codes and 4 or more give Aucune.
    if (code >= 1 && code <= 3)
        return static_cast<TOVKORModeRegulation>(code);
    return TOVKORModeRegulation::Aucune;
}

TOVKORTypeSectionAppui typeSectionAppuiDuCode(std::int32_t code)
{
    // Only codes 1 and 2 are kept; any other code, negative ones included, gives NonPrevue.
    if (code == 1 || code == 2)
        return static_cast<TOVKORTypeSectionAppui>(code);
    return TOVKORTypeSectionAppui::NonPrevue;
}
