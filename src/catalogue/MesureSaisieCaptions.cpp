/*
 * Holds the caption records of measure input kinds and input options in two fixed maps and serves
 * them by key. Each table is a function-local static, built on the first call of its accessor and
 * shared read-only afterwards; Init only touches both accessors. Get looks the key up and raises
 * EKORError on a miss, the Get* helpers copy one field of the record, and FormatValue feeds the
 * record's FmtCaptionUnits to ApplyFormat.
 */
#include "catalogue/MesureSaisieCaptions.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"

#include <map>

namespace {

using Captions = OVKORTypeSaisieMesureStringCaptions;
using TOption = TOVKORMesureSaisieOption;

// A record whose formatted label is the label itself.
Captions record(const QString& caption, const QString& units, const QString& fmtUnits)
{
    // The label fills both the plain label slot and the formatted label slot.
    return Captions{caption, units, caption, fmtUnits};
}

const std::map<TOVKORTypeSaisieMesure, Captions>& typeSaisieTable()
{
    using T = TOVKORTypeSaisieMesure;
    // Function-local static: the map is built once on the first call, and C++ makes that first
    // initialisation thread-safe. AUCUN, SpecialTARVO and SpecialAutre carry empty strings, so
    // their formatted value is empty whatever the value text.
    static const std::map<T, Captions> table = {
        {T::undefined, record(QStringLiteral("UNDEFINED"), QStringLiteral("ERR"), QStringLiteral("%s ERR"))},
        {T::AUCUN, record({}, {}, {})},
        {T::SuperficieGenerique_m2,
         record(QStringLiteral("Superficie de l’élément visé"), QStringLiteral("m²"), QStringLiteral("%s m²"))},
        {T::SuperficiePlanEau_m2,
         record(QStringLiteral("Superficie du plan d’eau"), QStringLiteral("m²"), QStringLiteral("%s m²"))},
        {T::PourcentageBatiment_percent,
         record(QStringLiteral("Pourcentage du bâtiment auquel est appliquée la mesure"), QStringLiteral("%"),
                QStringLiteral("%s %%"))},
        {T::CapaciteRefrigAlimentaire_TR,
         record(QStringLiteral("Capacité visée"), QStringLiteral("TR"), QStringLiteral("%s TR"))},
        {T::LongueurComptoir_pi,
         record(QStringLiteral("Longueur de comptoirs"), QStringLiteral("pi"), QStringLiteral("%s pi"))},
        {T::LongeurHotte_m, record(QStringLiteral("Longueur de hotte"), QStringLiteral("m"), QStringLiteral("%s m"))},
        {T::Puissance_Watt, record(QStringLiteral("Puissance"), QStringLiteral("W"), QStringLiteral("%s W"))},
        {T::PuissanceEquipRecup_KW, record(QStringLiteral("Puissance de l’équipement de récupération"),
                                           QStringLiteral("kW"), QStringLiteral("%s kW"))},
        {T::COPConception, record(QStringLiteral("COP de conception"), {}, QStringLiteral("COP de %s"))},
        {T::PuissanceVentilateurTourRefroid_lst,
         record(QStringLiteral("Puissance du ventilateur de la tour de refroidissement"), {}, QStringLiteral("%s"))},
        {T::TemperatureCondensationMin_lst,
         record(QStringLiteral("Température de condensation minimum"), {}, QStringLiteral("%s"))},
        {T::PuissanceMoteur_lst, record(QStringLiteral("Puissance du moteur"), {}, QStringLiteral("%s"))},
        {T::PuissanceGenerique_lst, record(QStringLiteral("Puissance"), {}, QStringLiteral("%s"))},
        {T::FluxLumineux_lumen,
         record(QStringLiteral("Flux lumineux"), QStringLiteral("lumens"), QStringLiteral("%s lumens"))},
        {T::SpecialTARVO, record({}, {}, {})},
        {T::SpecialAutre, record({}, {}, {})},
    };
    return table;
}

const std::map<TOption, Captions>& optionTable()
{
    // Option records have no unit. All but OverrideHoraire have a format, and most show the value
    // text unchanged through "%s"; NombreGlaces turns "3" into "3 glace(s)".
    static const std::map<TOption, Captions> table = {
        {TOption::Quantite, record(QStringLiteral("Quantité"), {}, QStringLiteral("%s"))},
        {TOption::Regulation, record(QStringLiteral("Régulation ajoutée"), {}, QStringLiteral("%s"))},
        {TOption::DescModele, record(QStringLiteral("Numéro de modèle"), {}, QStringLiteral("%s"))},
        {TOption::DLCPremium, record(QStringLiteral("DLC Premium"), {}, QStringLiteral("%s"))},
        {TOption::ECSElectrique,
         record(QStringLiteral("Source d’énergie tout à l’électricité"), {}, QStringLiteral("%s"))},
        {TOption::TypeEspace, record(QStringLiteral("Type d’espace"), {}, QStringLiteral("%s"))},
        // A flag without a value of its own: it has a label but nothing to show in grids and reports.
        {TOption::OverrideHoraire, Captions{QStringLiteral("Mon cas est particulier"), {}, {}, {}}},
        {TOption::NombreGlaces, record(QStringLiteral("Nombre de glaces"), {}, QStringLiteral("%s glace(s)"))},
    };
    return table;
}

template <typename Key> const Captions& lookup(const std::map<Key, Captions>& table, Key key)
{
    // Both tables share this lookup, so a missing option raises the same message as a missing
    // input kind.
    auto it = table.find(key);
    if (it == table.end())
        throw EKORError(KORCatalogueTexts::ValeurTypeSaisieNonDefinie);
    return it->second;
}

} // namespace

void TOVKORMesureSaisieInfoCaptions::Init()
{
    // Calling both accessors only forces the statics to be built now; the returned references are
    // dropped.
    typeSaisieTable();
    optionTable();
}

const OVKORTypeSaisieMesureStringCaptions& TOVKORMesureSaisieInfoCaptions::Get(TOVKORTypeSaisieMesure typeSaisieMesure)
{
    return lookup(typeSaisieTable(), typeSaisieMesure);
}

const OVKORTypeSaisieMesureStringCaptions& TOVKORMesureSaisieInfoCaptions::Get(TOption typeSaisieAutre)
{
    return lookup(optionTable(), typeSaisieAutre);
}

QString TOVKORMesureSaisieInfoCaptions::GetCaption(TOVKORTypeSaisieMesure t)
{
    // Returns a copy of the field; the record itself stays in the static table.
    return Get(t).Caption;
}
QString TOVKORMesureSaisieInfoCaptions::GetCaption(TOption o)
{
    return Get(o).Caption;
}
QString TOVKORMesureSaisieInfoCaptions::GetUnit(TOVKORTypeSaisieMesure t)
{
    return Get(t).Units;
}
QString TOVKORMesureSaisieInfoCaptions::GetUnit(TOption o)
{
    return Get(o).Units;
}
QString TOVKORMesureSaisieInfoCaptions::GetFmtCaptionCaption(TOVKORTypeSaisieMesure t)
{
    return Get(t).FmtCaptionCaption;
}
QString TOVKORMesureSaisieInfoCaptions::GetFmtCaptionCaption(TOption o)
{
    return Get(o).FmtCaptionCaption;
}
QString TOVKORMesureSaisieInfoCaptions::GetFmtCaptionUnits(TOVKORTypeSaisieMesure t)
{
    return Get(t).FmtCaptionUnits;
}
QString TOVKORMesureSaisieInfoCaptions::GetFmtCaptionUnits(TOption o)
{
    return Get(o).FmtCaptionUnits;
}

QString TOVKORMesureSaisieInfoCaptions::GetTypeSaisieText(TOVKORTypeSaisieMesure typeSaisieMesure)
{
    return typeSaisieMesureText(typeSaisieMesure);
}

QString TOVKORMesureSaisieInfoCaptions::ApplyFormat(const QString& format, const QString& valueText)
{
    QString result;
    // The capacity is only a guess: each "%s" adds valueText and drops two characters, so the
    // result may be longer or shorter.
    result.reserve(format.size() + valueText.size());
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The i + 1 bound keeps a lone trailing '%' from reading past the end; that '%' is then
        // copied unchanged.
        if (c == u'%' && i + 1 < format.size()) {
            const QChar next = format.at(i + 1);
            if (next == u's') {
                result += valueText;
                // Skips the 's' so it is not copied after the value.
                ++i;
                continue;
            }
            if (next == u'%') {
                result += u'%';
                ++i;
                continue;
            }
        }
        // Any other character is copied unchanged, including a '%' followed by a letter other than
        // s: "%d" stays "%d".
        result += c;
    }
    return result;
}

QString TOVKORMesureSaisieInfoCaptions::FormatValue(TOVKORTypeSaisieMesure typeSaisieMesure, const QString& valueText)
{
    // The undefined kind still formats, with "%s ERR": "40" gives "40 ERR".
    return ApplyFormat(GetFmtCaptionUnits(typeSaisieMesure), valueText);
}

QString TOVKORMesureSaisieInfoCaptions::FormatValue(TOption typeSaisieAutre, const QString& valueText)
{
    // OverrideHoraire has an empty FmtCaptionUnits, so its formatted value is always empty.
    return ApplyFormat(GetFmtCaptionUnits(typeSaisieAutre), valueText);
}
