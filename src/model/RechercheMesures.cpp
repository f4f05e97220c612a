/*
 * Turns texts into accent- and case-insensitive keys for the measures grid search, and words the
 * question shown before a measure is deleted.
 */
#include "model/RechercheMesures.h"

#include "model/MesureGrilleRow.h"

QString KORRechercheMesures::Cle(const QString& text)
{
    // Decomposed, a letter and its accents are separate characters: the accents are dropped.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString cle;
    cle.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_SpacingCombining &&
            c.category() != QChar::Mark_Enclosing)
            cle.append(c);
    // Case folding comes after the marks are removed: "Éclairage" decomposes to "E", a combining
    // acute accent and "clairage", and ends as "eclairage".
    return cle.toCaseFolded();
}

bool KORRechercheMesures::Contient(const QString& text, const QString& cle)
{
    // Only the text is keyed here, once per call; the caller keys the typed search once and passes
    // that result as cle.
    return cle.isEmpty() || Cle(text).contains(cle);
}

QString KORRechercheMesures::QuestionSuppression(const TOVMesureGrilleRow& row)
{
    const QString numero = row.Cell(TOVMesureColonne::NumSeqMesure).trimmed();
    const QString nom = row.Cell(TOVMesureColonne::Nom).trimmed();
    if (numero.isEmpty() && nom.isEmpty())
        return QStringLiteral("Supprimer la mesure ?");
    if (nom.isEmpty())
        return QStringLiteral("Supprimer la mesure %1 ?").arg(numero);
    return QStringLiteral("Supprimer la mesure %1 – %2 ?").arg(numero, nom);
}
