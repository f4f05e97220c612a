/*
 * Turns a JSON description into a TOVKORProject through the same model calls the window makes.
 * readInput loads and parses the file. buildProject creates the project, fills each building's
 * step-1 fields, optionally passes step 2, and adds each building's measures through the KORSaisie
 * editor steps. It then stores bonus items under ProgrammeOE_SurM and sets the confirmation. Every
 * refusal throws TCliFailure with exit 2, without a message when the model already showed the
 * reason through the dialogs. Reader treats a key that is absent or null as not given and refuses
 * one of the wrong type.
 */
#include "cli/ComputeInput.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "cli/CliCommand.h"
#include "model/BatimentGroupe.h"
#include "model/Bonus.h"
#include "model/EnregistrementMesure.h"
#include "model/EntryLimits.h"
#include "model/Etape2.h"
#include "model/MesureImplantee.h"
#include "model/MesureSaisieRules.h"
#include "model/Project.h"
#include "model/Site.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Texts of the input (the model's texts come with its errors).
namespace Texts {
const QString FichierIllisible = QStringLiteral("Impossible de lire le fichier %1.");
const QString JsonInvalide = QStringLiteral("Le fichier %1 n’est pas un JSON valide : %2 (position %3).");
const QString JsonObjetAttendu = QStringLiteral("Le fichier %1 doit contenir un objet JSON.");
const QString TypeAttendu = QStringLiteral("La clé « %1 » doit être %2.");
const QString UnNombre = QStringLiteral("un nombre");
const QString UnEntier = QStringLiteral("un nombre entier");
const QString UnBooleen = QStringLiteral("true ou false");
const QString UnTexte = QStringLiteral("un texte");
const QString UnTableau = QStringLiteral("un tableau");
const QString UnTableau4 = QStringLiteral("un tableau de quatre nombres entiers");
const QString UnTableau4Nombres = QStringLiteral("un tableau de quatre nombres");
const QString UnObjet = QStringLiteral("un objet");
const QString ProgrammeInvalide = QStringLiteral("Le programme doit être 1, 2 ou 3.");
const QString AucunBatiment = QStringLiteral("Le projet doit compter au moins un bâtiment.");
const QString NatureInvalide = QStringLiteral("La nature du bâtiment %1 doit être 0, 1 ou 2.");
const QString SourceInvalide = QStringLiteral("La source d’énergie du bâtiment %1 doit être 0, 1 ou 2.");
const QString VocationInconnue = QStringLiteral("Vocation inconnue pour le bâtiment %1 : %2.");
const QString MesureInconnue = QStringLiteral("Mesure inconnue pour le bâtiment %1 : %2.");
const QString ChoixInconnu = QStringLiteral("Le choix %1 n’appartient pas à la liste de la mesure %2.");
const QString ControleInconnu = QStringLiteral("Mode de contrôle inconnu : %1.");
const QString ItemInconnu = QStringLiteral("Élément de bonification inconnu pour le bâtiment %1 : %2.");
const QString TypeEspaceInvalide = QStringLiteral("« typeEspace » doit être 0, 1, 2 ou 3.");
const QString TypeEspaceProgramme1 =
    QStringLiteral("« typeEspace » 3 (aire de production) n’est offert que sous le programme 1.");
const QString SaisieRefusee = QStringLiteral("Bâtiment %1, mesure %2 (%3)");
const QString Batiment = QStringLiteral("Bâtiment %1");
const QString BatimentMesure = QStringLiteral("Bâtiment %1, mesure %2");
// %1: where (empty at the top of the input), %2: the key, %3: why.
const QString ChampRefuse = QStringLiteral("%1« %2 » %3.");
const QString TropDeBatiments = QStringLiteral("Le projet compte au plus %1 bâtiments (l’entrée en décrit %2).");
const QString DeuxColonnesAutre =
    QStringLiteral("%1 : « %2 » ne se donne pas avec « consBrute » %3 : la fenêtre ne saisit qu’une des deux colonnes.");
} // namespace Texts

// A value of the input that no field of the window would hold: refused, naming where and the key.
[[noreturn]] void refuseField(const QString& where, const QString& key, const QString& why);

// Why JSON text cannot be read, in French (Qt's own reasons are in English).
QString jsonReason(QJsonParseError::ParseError error)
{
    // Each Qt parse error gets a French reason; any other code falls back to a general one.
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("un objet n’est pas fermé par « } »");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("il manque « : » après un nom");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("un tableau n’est pas fermé par « ] »");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("il manque une virgule entre deux valeurs");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("une valeur n’est pas du JSON");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("le texte s’arrête au milieu d’un nombre");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("un nombre est mal écrit");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("une séquence d’échappement est invalide");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("le texte n’est pas en UTF-8 valide");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("un texte n’est pas fermé par un guillemet");
    case QJsonParseError::MissingObject:
        return QStringLiteral("un objet était attendu");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("les objets et tableaux sont imbriqués trop profondément");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("le document est trop volumineux");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("du texte suit la fin du document");
    default:
        return QStringLiteral("le texte n’est pas du JSON");
    }
}

// An input the program refuses: exit 2 with the message (none when the dialogs showed it).
[[noreturn]] void refuse(const QString& message = QString())
{
    throw TCliFailure(KorCliExit::Invalid, message);
}

void refuseField(const QString& where, const QString& key, const QString& why)
{
    // With where "Bâtiment 2", key "area" and a reason, the message reads "Bâtiment 2 : « area »
    // reason."; with an empty where, no prefix is added.
    refuse(Texts::ChampRefuse.arg(where.isEmpty() ? QString() : where + QStringLiteral(" : "), key, why));
}

// Typed reading of the input's keys; a key of the wrong type is refused.
class Reader
{
public:
    explicit Reader(const QJsonObject& object) : m_object(object) {}

    // A key holding JSON null counts as absent, so "area": null leaves the field as it was instead
    // of being refused.
    bool Has(const QString& key) const { return m_object.contains(key) && !m_object.value(key).isNull(); }

    // The value of a key that is present, refused unless `isOfType`; `expected` names the type.
    std::optional<QJsonValue> Typed(const QString& key, bool (QJsonValue::*isOfType)() const,
                                    const QString& expected) const
    {
        // isOfType is a member pointer such as &QJsonValue::isDouble, applied to the value below;
        // an absent key never reaches that test.
        if (!Has(key))
            return std::nullopt;
        const QJsonValue v = m_object.value(key);
        if (!(v.*isOfType)())
            refuse(Texts::TypeAttendu.arg(key, expected));
        return v;
    }

    std::optional<double> Number(const QString& key) const
    {
        const auto v = Typed(key, &QJsonValue::isDouble, Texts::UnNombre);
        return v ? std::optional<double>(v->toDouble()) : std::nullopt;
    }

    std::optional<std::int32_t> Int(const QString& key) const
    {
        const auto v = Number(key);
        if (!v)
            return std::nullopt;
        // Integers arrive as JSON numbers and go through toInt: 3.0 gives 3, while 2.5 is refused
        // with "un nombre entier".
        return toInt(*v, key, Texts::UnEntier);
    }

    // A number that a field of the window with `rules` holds as it is (no bound, no rounding).
    std::optional<double> Field(const QString& key, const TOVNumberFieldRules& rules, const QString& where) const
    {
        const auto v = Number(key);
        if (v)
            CheckField(*v, key, rules, where);
        return v;
    }

    static void CheckField(double value, const QString& key, const TOVNumberFieldRules& rules, const QString& where)
    {
        // ValeurRefusee returns a reason only when the value breaks the field's rules, and that
        // reason becomes the refusal.
        if (const auto why = KOREntryLimits::ValeurRefusee(value, rules))
            refuseField(where, key, *why);
    }

    // A text no longer than its field of the window takes.
    std::optional<QString> Text(const QString& key, int maxLength, const QString& where) const
    {
        // Calls the type-checking overload, then refuses a text longer than maxLength with the
        // reason TexteRefuse gives.
        const auto v = Text(key);
        if (v)
            if (const auto why = KOREntryLimits::TexteRefuse(*v, maxLength))
                refuseField(where, key, *why);
        return v;
    }

    std::optional<bool> Bool(const QString& key) const
    {
        const auto v = Typed(key, &QJsonValue::isBool, Texts::UnBooleen);
        return v ? std::optional<bool>(v->toBool()) : std::nullopt;
    }

    std::optional<QString> Text(const QString& key) const
    {
        const auto v = Typed(key, &QJsonValue::isString, Texts::UnTexte);
        return v ? std::optional<QString>(v->toString()) : std::nullopt;
    }

    std::optional<QJsonArray> Array(const QString& key) const
    {
        const auto v = Typed(key, &QJsonValue::isArray, Texts::UnTableau);
        return v ? std::optional<QJsonArray>(v->toArray()) : std::nullopt;
    }

    std::optional<std::array<std::int32_t, 4>> Int4(const QString& key) const
    {
        const auto numbers = Number4(key, Texts::UnTableau4);
        if (!numbers)
            return std::nullopt;
        std::array<std::int32_t, 4> values{};
        for (int i = 0; i < 4; ++i)
            values[i] = toInt((*numbers)[i], key, Texts::UnTableau4);
        return values;
    }

    std::optional<std::array<double, 4>> Double4(const QString& key) const
    {
        return Number4(key, Texts::UnTableau4Nombres);
    }

    static std::int32_t toInt(double v, const QString& key, const QString& what)
    {
        // 7.0 passes; 7.5 fails the trunc test; 3e9 exceeds the int32 maximum of 2147483647. NaN
        // fails the equality, so it is refused as well.
        if (!(std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
              v <= std::numeric_limits<std::int32_t>::max()))
            refuse(Texts::TypeAttendu.arg(key, what));
        return static_cast<std::int32_t>(v);
    }

private:
    std::optional<std::array<double, 4>> Number4(const QString& key, const QString& what) const
    {
        const auto array = Array(key);
        if (!array)
            return std::nullopt;
        // The array must hold exactly four elements: [1,2,3] is refused with the message naming
        // the expected four-element array.
        if (array->size() != 4)
            refuse(Texts::TypeAttendu.arg(key, what));
        std::array<double, 4> values{};
        for (int i = 0; i < 4; ++i) {
            // Every element must be a number; a single text element refuses the whole key.
            if (!array->at(i).isDouble())
                refuse(Texts::TypeAttendu.arg(key, what));
            values[i] = array->at(i).toDouble();
        }
        return values;
    }

    QJsonObject m_object;
};

QJsonObject objectAt(const QJsonArray& array, int i, const QString& key)
{
    // A non-object element is refused under the array's key, without its index.
    if (!array.at(i).isObject())
        refuse(Texts::TypeAttendu.arg(key, Texts::UnObjet));
    return array.at(i).toObject();
}

// The building's step-1 fields, through its setters as the window writes them.
void fillBuilding(TOVKORSite& site, const Reader& in)
{
    namespace L = KOREntryLimits;
    // Every refusal of this building's fields is prefixed with "Bâtiment" and its number.
    const QString where = Texts::Batiment.arg(site.No());
    if (const auto v = in.Text(QStringLiteral("name"), L::NomMax, where))
        site.SetName(*v);
    if (const auto v = in.Text(QStringLiteral("address"), L::AdresseMax, where))
        site.SetAddress(*v);
    if (const auto v = in.Text(QStringLiteral("city"), L::VilleMax, where))
        site.SetCity(*v);
    if (const auto v = in.Text(QStringLiteral("postalCode"), L::CodePostalMax, where))
        site.SetPostalCode(*v);
    if (const auto v = in.Int(QStringLiteral("nature"))) {
        // enumFromOrdinal gives nothing for an integer outside the enumeration, which is refused
        // instead of being stored.
        const auto nature = enumFromOrdinal<TOVKORNature>(*v);
        if (!nature)
            refuse(Texts::NatureInvalide.arg(site.No()));
        site.SetNature(*nature);
    }
    if (const auto v = in.Int(QStringLiteral("source"))) {
        const auto source = enumFromOrdinal<TOVKORSource>(*v);
        if (!source)
            refuse(Texts::SourceInvalide.arg(site.No()));
        site.SetSource(*source);
    }
    if (const auto v = in.Field(QStringLiteral("area"), L::SuperficieBatiment(), where))
        site.SetArea(*v);
    if (const auto v = in.Int(QStringLiteral("vocationId"))) {
        // The vocation must be a key of the catalogue's vocations; an unknown id is refused with
        // the building number and the id.
        if (!KORApp().Vocations().ContainsKey(*v))
            refuse(Texts::VocationInconnue.arg(site.No()).arg(*v));
        site.SetVocationID(*v);
    }
    if (const auto v = in.Int4(QStringLiteral("consRef")))
        for (int e = 0; e < 4; ++e) {
            // Each of the four values is checked against the quantity rules and set in the order
            // of ComputeEnergies.
            Reader::CheckField((*v)[e], QStringLiteral("consRef[%1]").arg(e), L::ConsommationQuantite(), where);
            site.SetConsRef(ComputeEnergies[e], (*v)[e]);
        }
    // The window lets the user type the kWh values only when they are not computed.
    if (const auto v = in.Int4(QStringLiteral("consRefKwh")); v && !site.AutoCalculerkWhEquiv())
        for (int e = 0; e < 4; ++e) {
            // The kWh limits depend on the energy, so each index is checked with the rules of
            // ComputeEnergies[e].
            Reader::CheckField((*v)[e], QStringLiteral("consRefKwh[%1]").arg(e), L::ConsommationKwh(ComputeEnergies[e]),
                               where);
            site.SetConsRefkWh(ComputeEnergies[e], (*v)[e]);
        }
}

// The building numbers of "alsoTo" (the buildings that receive a copy of the measure).
std::vector<std::int32_t> alsoTo(const Reader& in)
{
    std::vector<std::int32_t> numbers;
    // An absent "alsoTo" gives an empty list; each element must be a whole number, or the key is
    // refused.
    for (const QJsonValue& v : in.Array(QStringLiteral("alsoTo")).value_or(QJsonArray())) {
        if (!v.isDouble())
            refuse(Texts::TypeAttendu.arg(QStringLiteral("alsoTo"), Texts::UnTableau));
        numbers.push_back(Reader::toInt(v.toDouble(), QStringLiteral("alsoTo"), Texts::UnTableau));
    }
    return numbers;
}

// The editor's inputs from the measure's keys; keys of inputs that the page does not show are
// ignored, as the editor never shows those fields.
void readInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieLayout& bornes, const TOVKORMesureInfo& info,
                const Reader& in, TOVKORSaisieValeurs& valeurs, const QString& where)
{
    using Champ = TOVKORChampSaisie;
    namespace L = KOREntryLimits;
    // Limits come from bornes, the editor's own building, while layout decides which fields are
    // shown at all.
    if (layout.EstNombre())
        if (const auto v = in.Field(QStringLiteral("valeur"), L::ChampSaisie(bornes.Valeur), where))
            valeurs.Valeur = *v;
    if (layout.EstListe())
        if (const auto v = in.Int(QStringLiteral("choixId"))) {
            // A choice id missing from the measure's catalogue list is refused; one that exists
            // but is hidden for this building leaves Choix null.
            TOVKORMesureChoix* choix = info.FSaisiInfo.fLstChoix.Find(*v);
            if (!choix)
                refuse(Texts::ChoixInconnu.arg(*v).arg(info.FID));
            // A choice hidden for the building's nature cannot be selected: the list stays empty.
            valeurs.Choix =
                std::find(layout.Choix.begin(), layout.Choix.end(), choix) != layout.Choix.end() ? choix : nullptr;
        }
    if (layout.Shows(Champ::Quantite))
        if (const auto v = in.Field(QStringLiteral("quantite"), L::ChampSaisie(bornes.Quantite), where))
            valeurs.Quantite = *v;
    if (layout.Shows(Champ::NombreGlaces))
        if (const auto v = in.Int(QStringLiteral("nbGlace")))
            valeurs.NbGlaceIndex = (*v >= 1 && *v <= 4) ? *v - 1 : -1;
    if (layout.Shows(Champ::ModeControl))
        if (const auto v = in.Int(QStringLiteral("controlId"))) {
            // A mode missing from the catalogue is refused; a known mode the layout does not offer
            // leaves ModeControl null.
            TOVKORGainControl* mode = KORApp().LstEclGainControl().Find(*v);
            if (!mode)
                refuse(Texts::ControleInconnu.arg(*v));
            valeurs.ModeControl =
                std::find(layout.ModesControle.begin(), layout.ModesControle.end(), mode) != layout.ModesControle.end()
                    ? mode
                    : nullptr;
        }
    // On the Autre page, descModele fills AutreNom with the AutreNomMax limit. On other pages it
    // fills DescModele, only when that field is shown, with the DescModeleMax limit.
    const bool autre = layout.Page == TOVKORPageSaisie::Autre;
    if (const auto v =
            in.Text(QStringLiteral("descModele"), autre ? L::AutreNomMax : L::DescModeleMax, where)) {
        if (autre)
            valeurs.AutreNom = *v;
        else if (layout.Shows(Champ::DescModele))
            valeurs.DescModele = *v;
    }
    if (layout.Shows(Champ::DLCPremium))
        if (const auto v = in.Bool(QStringLiteral("dlcPremium")))
            valeurs.DLCPremium = *v;
    if (layout.Shows(Champ::ECSElectrique))
        if (const auto v = in.Bool(QStringLiteral("ecsElectrique")))
            valeurs.ECSElectrique = *v;
    // typeEspace is checked against the enumeration even when neither space field is shown, and is
    // then dropped.
    if (const auto v = in.Int(QStringLiteral("typeEspace"))) {
        const auto espace = enumFromOrdinal<TOVKORTypeEspace>(*v);
        if (!espace)
            refuse(Texts::TypeEspaceInvalide);
        if (layout.Shows(Champ::ZonesProgramme1)) {
            valeurs.Zone = *espace;
        } else if (layout.Shows(Champ::EspaceRefrigere)) {
            if (*espace == TOVKORTypeEspace::ProductionNonRefrigere)
                refuse(Texts::TypeEspaceProgramme1);
            valeurs.EspaceRefrigere = *espace != TOVKORTypeEspace::Regulier;
            valeurs.TypeRefrigere = valeurs.EspaceRefrigere ? std::optional<TOVKORTypeEspace>(*espace) : std::nullopt;
        }
    }
    // horaireAnnuel and justificatif are read whenever the override field is shown, whatever
    // horaireOverride holds.
    if (layout.Shows(Champ::OverrideHoraire)) {
        if (const auto v = in.Bool(QStringLiteral("horaireOverride")))
            valeurs.Override = *v;
        if (const auto v = in.Field(QStringLiteral("horaireAnnuel"), L::HoraireAnnuel(), where))
            valeurs.HoraireAnnuel = *v;
        if (const auto v = in.Text(QStringLiteral("justificatif"), L::JustificatifMax, where))
            valeurs.Justificatif = *v;
    }
    if (layout.Page == TOVKORPageSaisie::Autre) {
        // Without "consBrute", AutreBrute keeps the value LoadInputs gave, and that value chooses
        // the column below.
        if (const auto v = in.Bool(QStringLiteral("consBrute")))
            valeurs.AutreBrute = *v;
        // The window takes one column: the fields of the other are disabled and hold 0.
        const QString autreColonne = valeurs.AutreBrute ? QStringLiteral("consKwh") : QStringLiteral("consEnergy");
        // consBrute true with "consKwh" present is refused, naming consKwh and "true"; the reverse
        // pairing names consEnergy and "false".
        if (in.Has(autreColonne))
            refuse(Texts::DeuxColonnesAutre.arg(where, autreColonne,
                                                valeurs.AutreBrute ? QStringLiteral("true") : QStringLiteral("false")));
        if (valeurs.AutreBrute) {
            if (const auto v = in.Double4(QStringLiteral("consEnergy"))) {
                for (int e = 0; e < 4; ++e)
                    Reader::CheckField((*v)[e], QStringLiteral("consEnergy[%1]").arg(e), L::AutreBrut(), where);
                valeurs.AutreBrut = *v;
            }
            // In raw mode the kWh are always recomputed from AutreBrut, using the loaded values
            // when "consEnergy" is absent.
            valeurs.AutreKwh = KORSaisie::EquivalentsKwh(valeurs.AutreBrut);
        } else if (const auto v = in.Double4(QStringLiteral("consKwh"))) {
            for (int e = 0; e < 4; ++e)
                Reader::CheckField((*v)[e], QStringLiteral("consKwh[%1]").arg(e), L::AutreKwh(), where);
            valeurs.AutreKwh = *v;
        }
    }
    // TARVO kWh limits depend on the energy, so each index uses the rules of ComputeEnergies[e].
    if (layout.Page == TOVKORPageSaisie::TARVO)
        if (const auto v = in.Double4(QStringLiteral("consKwh"))) {
            for (int e = 0; e < 4; ++e)
                Reader::CheckField((*v)[e], QStringLiteral("consKwh[%1]").arg(e), L::TARVO(ComputeEnergies[e]),
                                   where);
            valeurs.TARVOKwh = *v;
        }
}

void addMeasure(TOVKORProject& project, TOVKORSite& site, const Reader& in, TOVKORCourbeDisponibilite& courbes,
                IVexaDialogs& dialogs)
{
    // A missing or unknown mesureId is refused, with "?" in place of the id when it is absent.
    const auto mesureID = in.Int(QStringLiteral("mesureId"));
    TOVKORMesureInfo* info = mesureID ? KORApp().Catalogue().FindMesureByID(*mesureID) : nullptr;
    if (!info)
        refuse(Texts::MesureInconnue.arg(site.No()).arg(mesureID ? QString::number(*mesureID) : QStringLiteral("?")));
    // The receivers are this building plus the buildings that "alsoTo" names, as
    // KORBatimentGroupes::Receveurs resolves them.
    const std::vector<TOVKORSite*> sites = KORBatimentGroupes::Receveurs(project, site, alsoTo(in));
    // A measure that a receiving building cannot take is refused before its inputs are looked at.
    KORSaisie::VerifierOfferte(*info, project, sites, courbes);
    // The working measure, the layout over all receivers and the starting values come first, so
    // unread keys keep the editor's initial values.
    std::unique_ptr<TOVKORMesureImplantee> working = KORSaisie::CreateWorkingMesure(*info, project, site);
    const TOVKORSaisieLayout layout = KORSaisie::LayoutSaisie(*info, project, sites);
    TOVKORSaisieValeurs valeurs = KORSaisie::LoadInputs(layout, *working, false);
    // The value is typed for the building the editor was opened on; its copies to other buildings are
    // brought within their own limits when they are added.
    const TOVKORSaisieLayout bornes = sites.size() > 1 ? KORSaisie::LayoutSaisie(*info, project, {&site}) : layout;
    readInputs(layout, bornes, *info, in, valeurs, Texts::BatimentMesure.arg(site.No()).arg(info->FID));

    // A refusal is shown through the dialogs, under the name of the measure concerned.
    const QString caption = Texts::SaisieRefusee.arg(site.No()).arg(info->FID).arg(info->FNom);
    // CheckInputs shows its refusal through the dialogs under the caption, so the command ends
    // without a message of its own.
    if (!KORSaisie::CheckInputs(layout, valeurs, dialogs, caption))
        refuse();
    // Inputs reach the working measure only after the check passes; AjouterMesures then takes
    // ownership of it.
    KORSaisie::ApplyInputs(layout, valeurs, *working);
    // A failed calculation was shown through the dialogs and leaves no measure behind.
    if (!KORSaisie::AjouterMesures(project, sites, std::move(working), dialogs))
        refuse();
}

void storeBonus(TOVKORSite& site, const Reader& in)
{
    // An absent "bonusItems" leaves the building's bonus untouched; an empty array still calls
    // StoreBonus with no item checked.
    const auto items = in.Array(QStringLiteral("bonusItems"));
    if (!items)
        return;
    // The grid depends on the building's nature, which fillBuilding has already set.
    const TOVKORGrilleAppui& grille = KORApp().GetGrilleAppui(site.Nature());
    QSet<std::int32_t> coches;
    for (const QJsonValue& v : *items) {
        if (!v.isDouble())
            refuse(Texts::TypeAttendu.arg(QStringLiteral("bonusItems"), Texts::UnTableau));
        const std::int32_t id = Reader::toInt(v.toDouble(), QStringLiteral("bonusItems"), Texts::UnTableau);
        // Each id must be an item of the grid; a repeated id counts once in the set.
        if (!grille.FGroups.FindItem(id))
            refuse(Texts::ItemInconnu.arg(site.No()).arg(id));
        coches.insert(id);
    }
    StoreBonus(site, grille, coches);
}

QJsonObject readInput(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened is refused before any parsing.
    if (!file.open(QIODevice::ReadOnly))
        refuse(Texts::FichierIllisible.arg(path));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // The message gives the file, the French reason and the byte offset Qt reports.
    if (error.error != QJsonParseError::NoError)
        refuse(Texts::JsonInvalide.arg(path, jsonReason(error.error)).arg(error.offset));
    // Valid JSON whose top level is not an object, such as an array, is refused.
    if (!document.isObject())
        refuse(Texts::JsonObjetAttendu.arg(path));
    return document.object();
}

// The project that `input` describes, built as the user would build it (see the header).
std::unique_ptr<TOVKORProject> buildProject(const QJsonObject& input, IVexaDialogs& dialogs)
{
    const Reader in(input);
    // An absent programme, or one outside 1 to 3, is refused before any building is read.
    const auto programme = in.Int(QStringLiteral("programme"));
    if (!programme || *programme < 1 || *programme > 3)
        refuse(Texts::ProgrammeInvalide);
    const QJsonArray buildings = in.Array(QStringLiteral("buildings")).value_or(QJsonArray());
    if (buildings.isEmpty())
        refuse(Texts::AucunBatiment);
    // Both bounds are checked before the project exists: an empty or missing list, and more than
    // BatimentsMax buildings.
    if (buildings.size() > KOREntryLimits::BatimentsMax)
        refuse(Texts::TropDeBatiments.arg(KOREntryLimits::BatimentsMax).arg(buildings.size()));

    // Sites are created from the building count, and site i matches element i of "buildings".
    std::unique_ptr<TOVKORProject> project =
        TOVKORProject::CreerNouveau(static_cast<TOVProgramme>(*programme), int(buildings.size()));
    if (const auto v = in.Text(QStringLiteral("noDossier"), KOREntryLimits::NoDossierMax, QString()))
        project->SetNoDossier(*v);
    // Every building's step-1 fields are set before step 2 and before any measure is added; the
    // array is read again below for measures and bonus.
    for (int i = 0; i < buildings.size(); ++i)
        fillBuilding(project->Site(i), Reader(objectAt(buildings, i, QStringLiteral("buildings"))));
    // A refusal was shown through the dialogs; the console answers the confirmation Yes.
    if (in.Bool(QStringLiteral("seal")).value_or(false) && PasserEtape2(*project, dialogs) != TEtape2Resultat::Scellee)
        refuse();

    // One availability-curve object is shared by the offer checks of every measure.
    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    for (int i = 0; i < buildings.size(); ++i) {
        const Reader building(objectAt(buildings, i, QStringLiteral("buildings")));
        const QJsonArray measures = building.Array(QStringLiteral("measures")).value_or(QJsonArray());
        // Measures are added building by building in input order, and each measure goes through
        // addMeasure on its own.
        for (int j = 0; j < measures.size(); ++j)
            addMeasure(*project, project->Site(i), Reader(objectAt(measures, j, QStringLiteral("measures"))), courbes,
                       dialogs);
    }
    // The bonus dialog opens only under the custom programme.
    if (project->OVProg() == ProgrammeOE_SurM)
        for (int i = 0; i < buildings.size(); ++i)
            storeBonus(project->Site(i), Reader(objectAt(buildings, i, QStringLiteral("buildings"))));
    // The confirmation is set last; without the key, the project keeps what CreerNouveau gave it.
    if (const auto v = in.Bool(QStringLiteral("confirmedByUser")))
        project->SetIsConfirmedByUser(*v);
    return project;
}

} // namespace

QJsonObject ReadComputeInput(const QString& path)
{
    return readInput(path);
}

std::unique_ptr<TOVKORProject> BuildComputeProject(const QJsonObject& input, IVexaDialogs& dialogs)
{
    return buildProject(input, dialogs);
}
