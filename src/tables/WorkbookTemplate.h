#pragma once
// The template of a table of buildings (.xlsx): a sheet "Bâtiments" with the headings of the input
// columns and one example row fit for the programme, drop-down lists for Vocation, Nature and Source,
// and a sheet "Vocations" listing the catalogue's use types (number and name) that the Vocation list
// draws from. Needs the catalogue loaded. A failure to write raises EKORError.
#include "catalogue/Vocabulary.h"

#include <QString>

namespace TModeleClasseur {

inline const QString FeuilleBatiments = QStringLiteral("Bâtiments");
inline const QString FeuilleVocations = QStringLiteral("Vocations");
// Rows of the buildings sheet that carry the drop-down lists (the most buildings, and some room).
inline constexpr int LignesAvecListes = 500;

void Ecrire(const QString& chemin, TOVProgramme programme);

} // namespace TModeleClasseur
