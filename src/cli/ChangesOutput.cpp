/*
 * Prints a changes calculation either as the text lines from TOVKORChangementsTextes or as one
 * indented JSON object. For JSON, changementsJson flattens the list: each figure of each change
 * becomes its own entry. The change's building, measure and dropped flag are repeated on every
 * entry, and valeur chooses which fields of the figure feed "stored" and "recomputed".
 */
#include "cli/ChangesOutput.h"

#include "model/ChangementsCalcul.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A name figure is carried by its before and after texts. Every other figure uses the number
// Avant, and Apres when it is set; an empty Apres is written as JSON null.
QJsonValue valeur(const TOVKORChangementChiffre& chiffre, bool apres)
{
    if (chiffre.Chiffre == TOVKORChiffre::Nom)
        return apres ? chiffre.TexteApres : chiffre.TexteAvant;
    if (!apres)
        return chiffre.Avant;
    return chiffre.Apres ? QJsonValue(*chiffre.Apres) : QJsonValue(QJsonValue::Null);
}

QJsonObject changementsJson(const TOVKORChangementsCalcul& changements)
{
    QJsonArray entries;
    for (const TOVKORChangement& c : changements.Changements) {
        // The project's totals name no building, a building's figures no measure.
        const QJsonValue building =
            c.Portee == TOVKORPorteeChangement::Projet ? QJsonValue(QJsonValue::Null) : QJsonValue(c.SiteNo);
        // Only a measure-level change carries a measure number, so a building-level change has a
        // building but a null measure.
        const QJsonValue measure =
            c.Portee == TOVKORPorteeChangement::Mesure ? QJsonValue(c.NoSequentiel) : QJsonValue(QJsonValue::Null);
        // A change with no figures adds no entry, so a project-level change without figures is
        // absent from the JSON.
        for (const TOVKORChangementChiffre& chiffre : c.Chiffres) {
            entries.append(QJsonObject{{QStringLiteral("building"), building},
                                       {QStringLiteral("measure"), measure},
                                       {QStringLiteral("field"), TOVKORChangementsTextes::Cle(chiffre.Chiffre)},
                                       {QStringLiteral("stored"), valeur(chiffre, false)},
                                       {QStringLiteral("recomputed"), valeur(chiffre, true)},
                                       {QStringLiteral("dropped"), c.Retiree}});
        }
    }
    return QJsonObject{{QStringLiteral("fileVersion"), changements.VersionFichier},
                       {QStringLiteral("programVersion"), changements.VersionProgiciel},
                       {QStringLiteral("changes"), entries}};
}

} // namespace

void WriteChangements(const TOVKORChangementsCalcul& changements, bool json, QTextStream& out)
{
    // The JSON branch always writes the versions, even when the changes array is empty, whereas
    // the text branch writes whatever Lignes returns.
    if (json) {
        out << QJsonDocument(changementsJson(changements)).toJson(QJsonDocument::Indented);
        return;
    }
    for (const QString& line : TOVKORChangementsTextes::Lignes(changements))
        out << line << '\n';
}
