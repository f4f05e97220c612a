#include "cli/ComputeCommand.h"

#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/Bonus.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/MesureSaisieRules.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTree.h"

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

// Exit codes (those of kor-cli).
constexpr int ExitDone = 0;
constexpr int ExitUsage = 1;
constexpr int ExitInvalid = 2;
constexpr int ExitCatalogue = 4;

// Texts of the command itself (the model's texts come with its errors).
namespace Texts {
const QString Titre = QStringLiteral("kor-cli compute");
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
const QString MesureNonOfferte = QStringLiteral("La mesure %1 (%2) n’est pas offerte pour le bâtiment %3.");
const QString BatimentInconnu = QStringLiteral("Bâtiment inconnu dans « alsoTo » : %1.");
const QString BatimentDifferent = QStringLiteral(
    "Le bâtiment %1 n’a pas la même vocation, la même source d’énergie et la même nature que le bâtiment %2 : la "
    "mesure ne peut pas lui être appliquée en même temps.");
const QString TypeEspaceInvalide = QStringLiteral("« typeEspace » doit être 0, 1, 2 ou 3.");
const QString TypeEspaceProgramme1 =
    QStringLiteral("« typeEspace » 3 (aire de production) n’est offert que sous le programme 1.");
const QString SaisieRefusee = QStringLiteral("Bâtiment %1, mesure %2 (%3) : ");
const QString SuperficieHorsLimite2 = QStringLiteral(
    "La superficie de l’un des bâtiments est hors de la limite du volet Prescriptif.\nIdentifiez le bâtiment fautif "
    "et corrigez la superficie saisie.");
const QString SuperficieHorsLimite3 = QStringLiteral(
    "La superficie de l’un des bâtiments est hors de la limite du volet Sur mesure.\nIdentifiez le bâtiment fautif "
    "et corrigez la superficie saisie.");
const QString InformationsManquantes = QStringLiteral(
    "Vous devez fournir les informations suivantes relativement à chaque bâtiment pour pouvoir passer à l’étape 2 : "
    "\n\n- nature du bâtiment\n- source d’énergie\n- superficie totale\n");
const QString LigneVocation = QStringLiteral("- vocation\n");
const QString ConfirmationEtape2 = QStringLiteral(
    "Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier les éléments suivants:\n\n- nature du "
    "bâtiment\n- source d’énergie\n- superficie totale\n");
const QString QuestionEtape2 = QStringLiteral("\nVoulez-vous passer à l’étape 2 ?");
} // namespace Texts

// An input the program refuses: exit 2 with the message.
class InputError
{
public:
    explicit InputError(QString message) : Message(std::move(message)) {}
    QString Message;
};

// Typed reading of the input's keys; a key of the wrong type is refused.
class Reader
{
public:
    explicit Reader(const QJsonObject& object) : m_object(object) {}

    bool Has(const QString& key) const { return m_object.contains(key) && !m_object.value(key).isNull(); }

    std::optional<double> Number(const QString& key) const
    {
        if (!Has(key))
            return std::nullopt;
        const QJsonValue v = m_object.value(key);
        if (!v.isDouble())
            throw InputError(Texts::TypeAttendu.arg(key, Texts::UnNombre));
        return v.toDouble();
    }

    std::optional<std::int32_t> Int(const QString& key) const
    {
        const auto v = Number(key);
        if (!v)
            return std::nullopt;
        return toInt(*v, key, Texts::UnEntier);
    }

    std::optional<bool> Bool(const QString& key) const
    {
        if (!Has(key))
            return std::nullopt;
        const QJsonValue v = m_object.value(key);
        if (!v.isBool())
            throw InputError(Texts::TypeAttendu.arg(key, Texts::UnBooleen));
        return v.toBool();
    }

    std::optional<QString> Text(const QString& key) const
    {
        if (!Has(key))
            return std::nullopt;
        const QJsonValue v = m_object.value(key);
        if (!v.isString())
            throw InputError(Texts::TypeAttendu.arg(key, Texts::UnTexte));
        return v.toString();
    }

    std::optional<QJsonArray> Array(const QString& key) const
    {
        if (!Has(key))
            return std::nullopt;
        const QJsonValue v = m_object.value(key);
        if (!v.isArray())
            throw InputError(Texts::TypeAttendu.arg(key, Texts::UnTableau));
        return v.toArray();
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
        if (!(std::trunc(v) == v && v >= std::numeric_limits<std::int32_t>::min() &&
              v <= std::numeric_limits<std::int32_t>::max()))
            throw InputError(Texts::TypeAttendu.arg(key, what));
        return static_cast<std::int32_t>(v);
    }

private:
    std::optional<std::array<double, 4>> Number4(const QString& key, const QString& what) const
    {
        const auto array = Array(key);
        if (!array)
            return std::nullopt;
        if (array->size() != 4)
            throw InputError(Texts::TypeAttendu.arg(key, what));
        std::array<double, 4> values{};
        for (int i = 0; i < 4; ++i) {
            if (!array->at(i).isDouble())
                throw InputError(Texts::TypeAttendu.arg(key, what));
            values[i] = array->at(i).toDouble();
        }
        return values;
    }

    QJsonObject m_object;
};

QJsonObject objectAt(const QJsonArray& array, int i, const QString& key)
{
    if (!array.at(i).isObject())
        throw InputError(Texts::TypeAttendu.arg(key, Texts::UnObjet));
    return array.at(i).toObject();
}

struct Options
{
    QString Input;
    bool Json = false;
    bool Explain = false;
};

constexpr TOVKORTypeEnergie Energies[4] = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                           TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// The building's step-1 fields, through its setters as the window writes them.
void fillBuilding(TOVKORSite& site, const Reader& in)
{
    if (const auto v = in.Text(QStringLiteral("name")))
        site.SetName(*v);
    if (const auto v = in.Text(QStringLiteral("address")))
        site.SetAddress(*v);
    if (const auto v = in.Text(QStringLiteral("city")))
        site.SetCity(*v);
    if (const auto v = in.Text(QStringLiteral("postalCode")))
        site.SetPostalCode(*v);
    if (const auto v = in.Int(QStringLiteral("nature"))) {
        const auto nature = enumFromOrdinal<TOVKORNature>(*v);
        if (!nature)
            throw InputError(Texts::NatureInvalide.arg(site.No()));
        site.SetNature(*nature);
    }
    if (const auto v = in.Int(QStringLiteral("source"))) {
        const auto source = enumFromOrdinal<TOVKORSource>(*v);
        if (!source)
            throw InputError(Texts::SourceInvalide.arg(site.No()));
        site.SetSource(*source);
    }
    if (const auto v = in.Number(QStringLiteral("area")))
        site.SetArea(*v);
    if (const auto v = in.Int(QStringLiteral("vocationId"))) {
        if (!KORApp().Vocations().ContainsKey(*v))
            throw InputError(Texts::VocationInconnue.arg(site.No()).arg(*v));
        site.SetVocationID(*v);
    }
    if (const auto v = in.Int4(QStringLiteral("consRef")))
        for (int e = 0; e < 4; ++e)
            site.SetConsRef(Energies[e], (*v)[e]);
    // The window lets the user type the kWh values only when they are not computed.
    if (const auto v = in.Int4(QStringLiteral("consRefKwh")); v && !site.AutoCalculerkWhEquiv())
        for (int e = 0; e < 4; ++e)
            site.SetConsRefkWh(Energies[e], (*v)[e]);
}

// The step-2 transition of the main window: the area rule, then the definedness of every building,
// then (confirmed) the seal. Refusals are shown as the window shows them and end the command.
void seal(TOVKORProject& project, IVexaDialogs& dialogs)
{
    if (!project.AllBuildingsAreaValid()) {
        const QString text =
            project.OVProg() == ProgrammeOE_SurM ? Texts::SuperficieHorsLimite3 : Texts::SuperficieHorsLimite2;
        dialogs.ShowDialogError(text);
        throw InputError(QString());
    }
    const QString vocation = project.OVProg() == ProgrammeSI_Presc ? QString() : Texts::LigneVocation;
    if (!project.AllBuildingsDefined()) {
        dialogs.ShowDialogError(Texts::InformationsManquantes + vocation);
        throw InputError(QString());
    }
    if (!KORApp().AskUserConfirmation(Texts::ConfirmationEtape2 + vocation + Texts::QuestionEtape2))
        throw InputError(QString());
    if (!project.SealIt())
        throw InputError(QString());
}

// The receiving buildings of a measure: its own building first, then the others of "alsoTo" in
// building order. The editor applies a measure at once only to buildings of one group (same use
// type, source and nature).
std::vector<TOVKORSite*> receivers(TOVKORProject& project, TOVKORSite& site, const Reader& in)
{
    std::vector<TOVKORSite*> sites{&site};
    const auto alsoTo = in.Array(QStringLiteral("alsoTo"));
    if (!alsoTo)
        return sites;
    QSet<std::int32_t> numbers;
    for (const QJsonValue& v : *alsoTo) {
        if (!v.isDouble())
            throw InputError(Texts::TypeAttendu.arg(QStringLiteral("alsoTo"), Texts::UnTableau));
        const std::int32_t no = Reader::toInt(v.toDouble(), QStringLiteral("alsoTo"), Texts::UnTableau);
        if (!project.FindSiteByNo(no))
            throw InputError(Texts::BatimentInconnu.arg(no));
        numbers.insert(no);
    }
    for (const auto& other : project.Sites()) {
        if (other.get() == &site || !numbers.contains(other->No()))
            continue;
        if (other->VocationID() != site.VocationID() || other->Source() != site.Source() ||
            other->Nature() != site.Nature())
            throw InputError(Texts::BatimentDifferent.arg(other->No()).arg(site.No()));
        sites.push_back(other.get());
    }
    return sites;
}

// The editor's inputs from the measure's keys; keys of inputs that the page does not show are
// ignored, as the editor never shows those fields.
void readInputs(const TOVKORSaisieLayout& layout, const TOVKORMesureInfo& info, const Reader& in,
                TOVKORSaisieValeurs& valeurs)
{
    using Champ = TOVKORChampSaisie;
    if (layout.EstNombre())
        if (const auto v = in.Number(QStringLiteral("valeur")))
            valeurs.Valeur = *v;
    if (layout.EstListe())
        if (const auto v = in.Int(QStringLiteral("choixId"))) {
            TOVKORMesureChoix* choix = info.FSaisiInfo.fLstChoix.Find(*v);
            if (!choix)
                throw InputError(Texts::ChoixInconnu.arg(*v).arg(info.FID));
            // A choice hidden for the building's nature cannot be selected: the list stays empty.
            valeurs.Choix =
                std::find(layout.Choix.begin(), layout.Choix.end(), choix) != layout.Choix.end() ? choix : nullptr;
        }
    if (layout.Shows(Champ::Quantite))
        if (const auto v = in.Number(QStringLiteral("quantite")))
            valeurs.Quantite = *v;
    if (layout.Shows(Champ::NombreGlaces))
        if (const auto v = in.Int(QStringLiteral("nbGlace")))
            valeurs.NbGlaceIndex = (*v >= 1 && *v <= 4) ? *v - 1 : -1;
    if (layout.Shows(Champ::ModeControl))
        if (const auto v = in.Int(QStringLiteral("controlId"))) {
            TOVKORGainControl* mode = KORApp().LstEclGainControl().Find(*v);
            if (!mode)
                throw InputError(Texts::ControleInconnu.arg(*v));
            valeurs.ModeControl =
                std::find(layout.ModesControle.begin(), layout.ModesControle.end(), mode) != layout.ModesControle.end()
                    ? mode
                    : nullptr;
        }
    if (const auto v = in.Text(QStringLiteral("descModele"))) {
        if (layout.Page == TOVKORPageSaisie::Autre)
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
    if (const auto v = in.Int(QStringLiteral("typeEspace"))) {
        const auto espace = enumFromOrdinal<TOVKORTypeEspace>(*v);
        if (!espace)
            throw InputError(Texts::TypeEspaceInvalide);
        if (layout.Shows(Champ::ZonesProgramme1)) {
            valeurs.Zone = *espace;
        } else if (layout.Shows(Champ::EspaceRefrigere)) {
            if (*espace == TOVKORTypeEspace::ProductionNonRefrigere)
                throw InputError(Texts::TypeEspaceProgramme1);
            valeurs.EspaceRefrigere = *espace != TOVKORTypeEspace::Regulier;
            valeurs.TypeRefrigere = valeurs.EspaceRefrigere ? std::optional<TOVKORTypeEspace>(*espace) : std::nullopt;
        }
    }
    if (layout.Shows(Champ::OverrideHoraire)) {
        if (const auto v = in.Bool(QStringLiteral("horaireOverride")))
            valeurs.Override = *v;
        if (const auto v = in.Number(QStringLiteral("horaireAnnuel")))
            valeurs.HoraireAnnuel = *v;
        if (const auto v = in.Text(QStringLiteral("justificatif")))
            valeurs.Justificatif = *v;
    }
    if (layout.Page == TOVKORPageSaisie::Autre) {
        if (const auto v = in.Bool(QStringLiteral("consBrute")))
            valeurs.AutreBrute = *v;
        // The fields of the column not chosen are disabled and hold 0.
        if (valeurs.AutreBrute) {
            if (const auto v = in.Double4(QStringLiteral("consEnergy")))
                valeurs.AutreBrut = *v;
            valeurs.AutreKwh = KORSaisie::EquivalentsKwh(valeurs.AutreBrut);
        }
        if (const auto v = in.Double4(QStringLiteral("consKwh")))
            valeurs.AutreKwh = *v;
    }
    if (layout.Page == TOVKORPageSaisie::TARVO)
        if (const auto v = in.Double4(QStringLiteral("consKwh")))
            valeurs.TARVOKwh = *v;
}

void addMeasure(TOVKORProject& project, TOVKORSite& site, const Reader& in, TOVKORCourbeDisponibilite& courbes,
                QTextStream& err)
{
    const auto mesureID = in.Int(QStringLiteral("mesureId"));
    TOVKORMesureInfo* info = mesureID ? KORApp().Catalogue().FindMesureByID(*mesureID) : nullptr;
    if (!info)
        throw InputError(
            Texts::MesureInconnue.arg(site.No()).arg(mesureID ? QString::number(*mesureID) : QStringLiteral("?")));
    if (!KORSaisie::EstOfferte(*info, project, site, courbes))
        throw InputError(Texts::MesureNonOfferte.arg(info->FID).arg(info->FNom).arg(site.No()));

    const std::vector<TOVKORSite*> sites = receivers(project, site, in);
    std::unique_ptr<TOVKORMesureImplantee> working = KORSaisie::CreateWorkingMesure(*info, project, site);
    const TOVKORSaisieLayout layout = KORSaisie::LayoutSaisie(*info, project, sites);
    TOVKORSaisieValeurs valeurs = KORSaisie::LoadInputs(layout, *working, false);
    readInputs(layout, *info, in, valeurs);

    const TOVKORCheckInputsResult check = KORSaisie::CheckInputs(layout, valeurs);
    if (!check.Passe()) {
        err << Texts::SaisieRefusee.arg(site.No()).arg(info->FID).arg(info->FNom)
            << QStringLiteral("Un ou plusieurs paramètres sont invalides!") << '\n'
            << check.Texte() << '\n';
        throw InputError(QString());
    }
    KORSaisie::ApplyInputs(layout, valeurs, *working);
    KORSaisie::CreerMesures(project, sites, std::move(working));
}

void storeBonus(TOVKORSite& site, const Reader& in)
{
    const auto items = in.Array(QStringLiteral("bonusItems"));
    if (!items)
        return;
    const TOVKORGrilleAppui& grille = KORApp().GetGrilleAppui(site.Nature());
    QSet<std::int32_t> coches;
    for (const QJsonValue& v : *items) {
        if (!v.isDouble())
            throw InputError(Texts::TypeAttendu.arg(QStringLiteral("bonusItems"), Texts::UnTableau));
        const std::int32_t id = Reader::toInt(v.toDouble(), QStringLiteral("bonusItems"), Texts::UnTableau);
        if (!grille.FGroups.FindItem(id))
            throw InputError(Texts::ItemInconnu.arg(site.No()).arg(id));
        coches.insert(id);
    }
    StoreBonus(site, grille, coches);
}

QJsonArray intArray(const std::array<std::int32_t, 4>& values)
{
    QJsonArray array;
    for (std::int32_t v : values)
        array.append(v);
    return array;
}

QJsonArray treeJson(const TOVKORValidationTreeNode* parent, const TOVKORValidationTree& tree)
{
    QJsonArray nodes;
    const int count = parent ? parent->Count() : tree.TopLevelCount();
    for (int i = 0; i < count; ++i) {
        const TOVKORValidationTreeNode& node = parent ? parent->Item(i) : tree.TopLevel(i);
        QJsonObject o;
        o.insert(QStringLiteral("text"), node.Text);
        o.insert(QStringLiteral("state"), validationStateLevelName(node.Data()->StateLevel()));
        o.insert(QStringLiteral("children"), treeJson(&node, tree));
        nodes.append(o);
    }
    return nodes;
}

QJsonArray findingsJson(const TOVKORSite& site)
{
    QJsonArray findings;
    for (const TOVKORValidationInfoWithInfo* finding : site.ValidList().Values()) {
        QJsonArray details;
        for (const auto& line : finding->ListItem()) {
            QJsonArray numbers;
            for (const TOVKORMesureImplantee* mesure : line->xLstMesure)
                numbers.append(mesure->NoSequentiel());
            details.append(QJsonObject{{QStringLiteral("description"), line->FDescription},
                                       {QStringLiteral("total"), line->Total},
                                       {QStringLiteral("max"), line->MAX},
                                       {QStringLiteral("measures"), numbers}});
        }
        const TOVKORValidationInfo& rule = finding->ValidationInfo();
        findings.append(QJsonObject{{QStringLiteral("rule"), rule.FNo},
                                    {QStringLiteral("code"), int(rule.FCode)},
                                    {QStringLiteral("desc"), rule.FDesc},
                                    {QStringLiteral("details"), details}});
    }
    return findings;
}

std::array<std::int32_t, 4> consommations(const TOVKORSite& site, bool kwh)
{
    std::array<std::int32_t, 4> values{};
    for (int e = 0; e < 4; ++e)
        values[e] = kwh ? site.GetConsRefkWh(Energies[e]) : site.GetConsRef(Energies[e]);
    return values;
}

QJsonObject resultJson(TOVKORProject& project, const TOVKORValidationTree& tree, const QStringList& messages,
                       bool explain)
{
    QJsonArray buildings;
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        QJsonArray measures;
        for (const TOVKORMesureImplantee* m : site.MesureImplantee().ParNumero()) {
            QJsonObject o{{QStringLiteral("no"), m->NoSequentiel()},
                          {QStringLiteral("mesureId"), m->MesureInfo()->FID},
                          {QStringLiteral("nom"), m->GetDescription()},
                          {QStringLiteral("valeur"), m->SaisiValeur()},
                          {QStringLiteral("quantite"), m->Quantite()},
                          {QStringLiteral("electrique"), m->GetEconomie(TOVKORTypeEconomie::Electrique)},
                          {QStringLiteral("combustible"), m->GetEconomie(TOVKORTypeEconomie::Combustible)},
                          {QStringLiteral("admissible"), m->GetEconomie(TOVKORTypeEconomie::Admissible)},
                          {QStringLiteral("appuiParKwh"), m->AppuiParKwh()},
                          {QStringLiteral("typeAppuiDesc"), m->TypeAppuiDesc()},
                          {QStringLiteral("appui"), m->GetAppui()},
                          {QStringLiteral("horaire"), m->Horaire()},
                          {QStringLiteral("horaireUtilise"), m->HoraireUtilise()}};
            if (explain)
                o.insert(QStringLiteral("explication"), QJsonArray::fromStringList(m->GetExplication()));
            measures.append(o);
        }
        buildings.append(QJsonObject{
            {QStringLiteral("no"), site.No()},
            {QStringLiteral("name"), site.Name()},
            {QStringLiteral("vocationCalculId"), site.VocationCalculID()},
            {QStringLiteral("economiesElectrique"), site.GetEconomiesElectrique()},
            {QStringLiteral("economiesCombustible"), site.GetEconomiesCombustible()},
            {QStringLiteral("economiesBatiment"), site.GetEconomiesBatiment()},
            {QStringLiteral("economiesAdmissibles"), site.GetEconomiesAdmissibles()},
            {QStringLiteral("appuiBase"), site.AppuiKWhBase()},
            {QStringLiteral("appuiBonification"), site.AppuiKWhBonis()},
            {QStringLiteral("kwhAppui"), site.GetkWHAppui()},
            {QStringLiteral("appuiTotal"), site.GetAppuiTotal()},
            {QStringLiteral("consRef"), intArray(consommations(site, false))},
            {QStringLiteral("consRefKwh"), intArray(consommations(site, true))},
            {QStringLiteral("measures"), measures},
            {QStringLiteral("findings"), findingsJson(site)},
        });
    }
    return QJsonObject{
        {QStringLiteral("programme"), int(project.OVProg())},
        {QStringLiteral("noDossier"), project.NoDossier()},
        {QStringLiteral("sealed"), project.IsSealed()},
        {QStringLiteral("confirmedByUser"), project.IsConfirmedByUser()},
        {QStringLiteral("admissible"), project.GetIsAdmissible()},
        {QStringLiteral("valid"), project.IsValid()},
        {QStringLiteral("showAppui"), project.GetShowAppui()},
        {QStringLiteral("seuil"), project.GetSeuilAdmissibiliteString()},
        {QStringLiteral("economiesAdmissiblesTotal"), project.EconomiesAdmissiblesTotal()},
        {QStringLiteral("appuiTotal"), project.GetAppuiTotal()},
        {QStringLiteral("dernNoMesure"), project.DernNoMesure()},
        {QStringLiteral("buildings"), buildings},
        {QStringLiteral("tree"), treeJson(nullptr, tree)},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
    };
}

QString ouiNon(bool value)
{
    return value ? QStringLiteral("oui") : QStringLiteral("non");
}

QString kwh(std::int32_t value)
{
    return TOVNumberFormat::Entier(value) + QStringLiteral(" kWh");
}

QString dollars(double value)
{
    return TOVNumberFormat::Entier(value) + QStringLiteral(" $");
}

void printTree(QTextStream& out, const TOVKORValidationTreeNode& node, int depth)
{
    out << QString(2 * (depth + 1), QLatin1Char(' ')) << node.Text;
    if (node.Data()->StateLevel() != TOVKORValidationStateLevel::Ok)
        out << " [" << validationStateLevelName(node.Data()->StateLevel()) << ']';
    out << '\n';
    for (int i = 0; i < node.Count(); ++i)
        printTree(out, node.Item(i), depth + 1);
}

void printSummary(QTextStream& out, TOVKORProject& project, const TOVKORValidationTree& tree,
                  const QStringList& messages, bool explain)
{
    out << "Projet " << project.NoDossier() << " — programme " << int(project.OVProg()) << " ("
        << project.ProgrammeInfo().FProgDesc << ", " << project.ProgrammeInfo().FProgVoletDesc << ")"
        << (project.IsSealed() ? QStringLiteral(", scellé") : QString()) << '\n';
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        out << '\n' << "Bâtiment " << site.GetNoEtNom() << '\n';
        for (const TOVKORMesureImplantee* m : site.MesureImplantee().ParNumero()) {
            out << "  Mesure " << m->NoSequentiel() << " : " << m->GetDescription() << '\n';
            out << "    électrique " << kwh(m->GetEconomie(TOVKORTypeEconomie::Electrique)) << ", combustible "
                << kwh(m->GetEconomie(TOVKORTypeEconomie::Combustible)) << " éq., admissible "
                << kwh(m->GetEconomie(TOVKORTypeEconomie::Admissible)) << ", appui "
                << TOVNumberFormat::Nombre(m->GetAppui(), 2) << " $";
            if (!m->TypeAppuiDesc().isEmpty())
                out << " (" << m->TypeAppuiDesc() << ')';
            out << '\n';
            if (explain)
                for (const QString& line : m->GetExplication())
                    out << "      " << line << '\n';
        }
        out << "  Économies : électrique " << kwh(site.GetEconomiesElectrique()) << ", combustible "
            << kwh(site.GetEconomiesCombustible()) << " éq., bâtiment " << kwh(site.GetEconomiesBatiment())
            << ", admissibles " << kwh(site.GetEconomiesAdmissibles()) << '\n';
        if (project.OVProg() == ProgrammeOE_SurM)
            out << "  Montant unitaire : base " << TOVNumberFormat::Decimal3Groupe(site.AppuiKWhBase())
                << " $/kWh, bonification " << TOVNumberFormat::Decimal3Groupe(site.AppuiKWhBonis()) << " $/kWh, total "
                << TOVNumberFormat::Decimal3Groupe(site.GetkWHAppui()) << " $/kWh\n";
        out << "  Appui financier : " << dollars(site.GetAppuiTotal()) << '\n';
    }
    out << '\n'
        << "Total des économies admissibles : " << kwh(project.EconomiesAdmissiblesTotal()) << '\n'
        << "Appui financier total : " << dollars(project.GetAppuiTotal()) << '\n'
        << "Seuil minimal : " << project.GetSeuilAdmissibiliteString()
        << " — admissible : " << ouiNon(project.GetIsAdmissible()) << '\n'
        << "Projet valide : " << ouiNon(project.IsValid()) << ", confirmé : " << ouiNon(project.IsConfirmedByUser())
        << ", sommaire affiché : " << ouiNon(project.GetShowAppui()) << '\n';
    out << '\n' << "Validation :" << '\n';
    if (tree.IsEmpty())
        out << "  Aucun problème" << '\n';
    for (int i = 0; i < tree.TopLevelCount(); ++i)
        printTree(out, tree.TopLevel(i), 0);
    if (!messages.isEmpty()) {
        out << '\n' << "Messages :" << '\n';
        for (const QString& message : messages)
            out << "  " << message << '\n';
    }
}

Options parseOptions(const QStringList& args, QString& usageError)
{
    Options options;
    for (const QString& arg : args) {
        if (arg == QLatin1String("--json"))
            options.Json = true;
        else if (arg == QLatin1String("--explain"))
            options.Explain = true;
        else if (arg.startsWith(QLatin1Char('-')))
            usageError = QStringLiteral("Option inconnue : %1").arg(arg);
        else if (options.Input.isEmpty())
            options.Input = arg;
        else
            usageError = QStringLiteral("compute ne prend qu’un fichier d’entrée.");
    }
    if (usageError.isEmpty() && options.Input.isEmpty())
        usageError = QStringLiteral("compute demande un fichier JSON.");
    return options;
}

QJsonObject readInput(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw InputError(Texts::FichierIllisible.arg(path));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw InputError(Texts::JsonInvalide.arg(path, error.errorString()).arg(error.offset));
    if (!document.isObject())
        throw InputError(Texts::JsonObjetAttendu.arg(path));
    return document.object();
}

// The project that `input` describes, built as the user would build it (see the header).
std::unique_ptr<TOVKORProject> buildProject(const QJsonObject& input, IVexaDialogs& dialogs, QTextStream& err)
{
    const Reader in(input);
    const auto programme = in.Int(QStringLiteral("programme"));
    if (!programme || *programme < 1 || *programme > 3)
        throw InputError(Texts::ProgrammeInvalide);
    const QJsonArray buildings = in.Array(QStringLiteral("buildings")).value_or(QJsonArray());
    if (buildings.isEmpty())
        throw InputError(Texts::AucunBatiment);

    std::unique_ptr<TOVKORProject> project =
        TOVKORProject::CreerNouveau(static_cast<TOVProgramme>(*programme), int(buildings.size()));
    if (const auto v = in.Text(QStringLiteral("noDossier")))
        project->SetNoDossier(*v);
    for (int i = 0; i < buildings.size(); ++i)
        fillBuilding(project->Site(i), Reader(objectAt(buildings, i, QStringLiteral("buildings"))));
    if (in.Bool(QStringLiteral("seal")).value_or(false))
        seal(*project, dialogs);

    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    for (int i = 0; i < buildings.size(); ++i) {
        const Reader building(objectAt(buildings, i, QStringLiteral("buildings")));
        const QJsonArray measures = building.Array(QStringLiteral("measures")).value_or(QJsonArray());
        for (int j = 0; j < measures.size(); ++j)
            addMeasure(*project, project->Site(i), Reader(objectAt(measures, j, QStringLiteral("measures"))), courbes,
                       err);
    }
    // The bonus dialog opens only under the custom programme.
    if (project->OVProg() == ProgrammeOE_SurM)
        for (int i = 0; i < buildings.size(); ++i)
            storeBonus(project->Site(i), Reader(objectAt(buildings, i, QStringLiteral("buildings"))));
    if (const auto v = in.Bool(QStringLiteral("confirmedByUser")))
        project->SetIsConfirmedByUser(*v);
    return project;
}

} // namespace

std::unique_ptr<TOVKORProject> BuildComputeProject(const QJsonObject& input, IVexaDialogs& dialogs, QTextStream& err)
{
    try {
        return buildProject(input, dialogs, err);
    } catch (const InputError& e) {
        throw EKORError(e.Message);
    }
}

QJsonObject ReadComputeInput(const QString& path)
{
    try {
        return readInput(path);
    } catch (const InputError& e) {
        throw EKORError(e.Message);
    }
}

void WriteComputeResults(TOVKORProject& project, const QStringList& messages, bool json, bool explain, QTextStream& out)
{
    TOVKORValidationTree tree;
    BuildValidationTree(tree, project);
    if (json)
        out << QJsonDocument(resultJson(project, tree, messages, explain)).toJson(QJsonDocument::Indented);
    else
        printSummary(out, project, tree, messages, explain);
}

QString ComputeCommandUsage()
{
    return QStringLiteral(
        "  compute ENTREE.json [--json] [--explain]\n"
        "      Construit le projet décrit par ENTREE.json comme le ferait l’utilisateur (bâtiments, scellé,\n"
        "      mesures, bonification, confirmation), lance la validation et affiche les résultats.\n"
        "      --json produit le résultat en JSON ; --explain ajoute l’explication des chiffres de chaque mesure.\n");
}

int RunComputeCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                      const QString& catalogue, QTextStream& out, QTextStream& err)
{
    QString usageError;
    const Options options = parseOptions(args, usageError);
    if (!usageError.isEmpty()) {
        err << "kor-cli : " << usageError << '\n' << "Usage :\n" << ComputeCommandUsage();
        err.flush();
        return ExitUsage;
    }

    QJsonObject input;
    try {
        input = readInput(options.Input);
    } catch (const InputError& e) {
        err << "Erreur : " << e.Message << '\n';
        err.flush();
        return ExitInvalid;
    }

    auto dialogs = std::make_shared<ComputeDialogs>(err);
    TVexaAppContext appContext = context;
    if (!appContext.Arguments)
        appContext.Arguments = QStringList();
    appContext.Dialogs = dialogs;
    TKORStartup startup = RunKORStartup(appContext, edition, catalogue);
    if (startup.Status != TKORStartupStatus::Ok) {
        err.flush();
        return ExitCatalogue;
    }

    try {
        std::unique_ptr<TOVKORProject> project = buildProject(input, *dialogs, err);
        WriteComputeResults(*project, dialogs->Textes(), options.Json, options.Explain, out);
        out.flush();
        err.flush();
        return ExitDone;
    } catch (const InputError& e) {
        if (!e.Message.isEmpty())
            err << "Erreur : " << e.Message << '\n';
    } catch (const EKORError& e) {
        err << "Erreur : " << e.message() << '\n';
    }
    err.flush();
    return ExitInvalid;
}
