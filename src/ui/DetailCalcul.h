#pragma once
// TDetailCalcul: the "Détail du calcul" window of a measure, which shows how its savings and
// support were obtained: the measure's own trace of its last calculation, the same lines as
// `kor-cli compute --explain`. The text is taken when the window opens; the window owns nothing of
// the project. Created by the measures page, deleted when closed.
#include <QDialog>

class QPlainTextEdit;
class TOVKORMesureImplantee;

namespace DetailCalculTexts {
inline const QString Titre = QStringLiteral("Détail du calcul");
// %1: the measure number, %2: its description.
inline const QString Entete = QStringLiteral("Mesure %1 : %2");
inline const QString Fermer = QStringLiteral("Fermer");
} // namespace DetailCalculTexts

class TDetailCalcul : public QDialog
{
    Q_OBJECT
public:
    TDetailCalcul(const TOVKORMesureImplantee& mesure, QWidget* parent = nullptr);

    // The text shown: a heading line with the measure's number and description, then the trace.
    static QString Texte(const TOVKORMesureImplantee& mesure);
    QString TexteAffiche() const;

private:
    QPlainTextEdit* edDetailCalcul = nullptr;
};
