#pragma once
// A project written out to an .xlsx workbook for the applicant's own budgets, its figures as numbers:
// - "Bâtiments": every input column of the import (so the sheet reads back into the same buildings)
//   with the kWh equivalents, then each building's savings and support;
// - "Mesures": one row per implemented measure (building, number, category, name, the inputs shown
//   in the measures grid, electrical, fuel and admissible savings, support);
// - "Sommaire": the summary grid of step 3 for the programme, then the request's totals, shown as
//   step 3 shows them ("Indisponible" until the project is valid and confirmed).
// Needs the catalogue loaded. A failure to write raises EKORError and leaves any previous file.
#include <QString>

class TOVKORProject;

namespace TExportClasseur {

inline const QString FeuilleBatiments = QStringLiteral("Bâtiments");
inline const QString FeuilleMesures = QStringLiteral("Mesures");
inline const QString FeuilleSommaire = QStringLiteral("Sommaire");

void Ecrire(const TOVKORProject& project, const QString& chemin);

} // namespace TExportClasseur
