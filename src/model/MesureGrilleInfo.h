#pragma once
// What a measure's inputs look like as "caption : value" lines, shared by the preview of the
// measures grid's summary mode and the detail list of the entry report, so that both say the same
// thing: the entered quantity of the measure's input kind, then one line per option its input
// offers (quantity, control mode, model description, DLC Premium, electric hot water, space type,
// overridden hours, ice sheets). Texts are plain (not escaped); each caller marks them up.
#include "catalogue/Vocabulary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TOVKORMesureImplantee;

namespace KORGrilleTexts {
inline const QString Oui = QStringLiteral("Oui");
inline const QString Horaire = QStringLiteral("Horaire");
inline const QString UniteHeures = QStringLiteral(" h");
inline const QString Justificatif = QStringLiteral("Justificatif : ");
} // namespace KORGrilleTexts

// One line of a measure's inputs: a caption and its value; Indentation 1 marks a line that
// completes the one above it (the justification of overridden hours), which has no value.
struct TOVInfoLigne
{
    QString Caption;
    QString Value;
    int Indentation = 0;
    bool operator==(const TOVInfoLigne&) const = default;
};

namespace TOVMesureInfoLignes {

// The value text of the entered quantity before its unit format: the shortest decimal form for
// generic areas, percentages and hood lengths; "#,##0" for the other number kinds; the chosen
// item's description for the list kinds. Nothing for the kinds without a quantity, and for a list
// kind without a chosen item (the value then has no source).
std::optional<QString> ValeurSaisie(const TOVKORMesureImplantee& mesure, TOVKORTypeSaisieMesure kind);

// The line of the entered quantity: the kind's caption format and its unit format applied to
// ValeurSaisie. Nothing when ValeurSaisie gives nothing.
std::optional<TOVInfoLigne> LigneSaisie(const TOVKORMesureImplantee& mesure);

// The line of one option (assumed offered by the measure's input), or nothing when it shows no
// line: DLC Premium and electric hot water only when the user chose them (the value is then "Oui":
// a line never claims an option that was not chosen); a regular space only in programme 1; the
// hours only when overridden (caption "Horaire", the hours "#,##0" followed by " h"); a control
// mode only when one is chosen.
std::optional<TOVInfoLigne> LigneOption(const TOVKORMesureImplantee& mesure, TOVKORMesureSaisieOption option,
                                        TOVProgramme programme);

// The line under overridden hours: "Justificatif : " and the justification typed, every line
// break shown as one space (the stored text keeps them), indented under the hours.
TOVInfoLigne LigneJustificatif(const TOVKORMesureImplantee& mesure);

// The programme of the project that holds the measure (ProgrammeAucun outside a project).
TOVProgramme ProgrammeDe(const TOVKORMesureImplantee& mesure);

} // namespace TOVMesureInfoLignes

// The preview of the measures grid's summary mode as data: the entered quantity's line, then the
// lines of the options in their order; overridden hours add a line "Justificatif : " with the
// justification in which every line break is shown as one space (the stored text keeps them).
// Empty for a measure without a catalogue measure or without anything to show.
QList<TOVInfoLigne> GetInfoPourGrille(const TOVKORMesureImplantee& mesure);

// The same lines as the small rich-text (RTF) document the grid's preview cell holds: a header
// line, a paragraph-format line, "caption\tab value\par" lines, "}". False (and `sl` empty) when
// there is no line.
bool GetInfoPourGrille(const TOVKORMesureImplantee& mesure, QStringList& sl);
