#pragma once
// The texts of the measures grid that are worked out rather than shown as stored: the search that
// finds a row whatever the accents and letter case typed ("eclairage" finds "Éclairage"), and the
// question that names the measure about to be deleted.
#include <QString>

struct TOVMesureGrilleRow;

namespace KORRechercheMesures {

// `text` without its accents and in one letter case, for comparing what a user typed.
QString Cle(const QString& text);
// Whether `text` contains `cle` (already a Cle; empty: always).
bool Contient(const QString& text, const QString& cle);
// "Supprimer la mesure 4 – Enseigne de sortie à DEL ?": the row's "Id." and its measure's name.
QString QuestionSuppression(const TOVMesureGrilleRow& row);

} // namespace KORRechercheMesures
