/*
 * Turns a catalogue measure's input description into an entry-form layout, then moves values
 * between that form and a placed measure, validates them, and creates measures across several
 * buildings. LayoutSaisie chooses the page, the visible rows, the control modes and list choices
 * offered, and the numeric bounds. LoadInputs, CheckInputs and ApplyInputs all read that layout,
 * so they must receive the one built for the same catalogue measure. CreerMesures checks
 * availability in every building, numbers and adds the first measure, and duplicates it to the
 * other buildings with area clipped per building. On any exception it takes back every addition
 * and the numbering.
 */
#include "model/MesureSaisieRules.h"

#include "app/KORError.h"
#include "app/VexaDialogs.h"
#include "catalogue/AppKOR.h"
#include "catalogue/BatimentCritere.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/MesureSaisieCaptions.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"
#include "model/ValidationTexts.h"

#include <algorithm>
#include <cmath>
#include <limits>

using Champ = TOVKORChampSaisie;
using TS = TOVKORTypeSaisieMesure;
using Opt = TOVKORMesureSaisieOption;

namespace {

// Index of a row in the layout's Visible array, which is addressed by the enum's underlying value.
constexpr std::size_t idx(Champ champ)
{
    return static_cast<std::size_t>(champ);
}

// The row of a number or list input kind; nothing for AUCUN and the special kinds.
std::optional<Champ> champDuType(TS typeSaisie)
{
    switch (typeSaisie) {
    case TS::PourcentageBatiment_percent:
        return Champ::Pourcentage;
    case TS::SuperficieGenerique_m2:
        return Champ::Superficie;
    case TS::CapaciteRefrigAlimentaire_TR:
        return Champ::Refrig;
    case TS::PuissanceGenerique_lst:
        return Champ::PuissanceGenerique;
    case TS::FluxLumineux_lumen:
        return Champ::FluxLumineux;
    case TS::Puissance_Watt:
        return Champ::Puissance;
    case TS::LongueurComptoir_pi:
        return Champ::Longueur;
    case TS::COPConception:
        return Champ::COP;
    case TS::LongeurHotte_m:
        return Champ::LongueurHotte;
    case TS::PuissanceEquipRecup_KW:
        return Champ::PuissanceRecup;
    case TS::PuissanceVentilateurTourRefroid_lst:
        return Champ::PuissanceVentilateur;
    case TS::TemperatureCondensationMin_lst:
        return Champ::TemperatureCondensation;
    case TS::PuissanceMoteur_lst:
        return Champ::PuissanceMoteur;
    case TS::SuperficiePlanEau_m2:
        return Champ::SuperficiePlanEau;
    // Quantite and the option rows have no input kind of their own, so they are never returned
    // here.
    default:
        return std::nullopt;
    }
}

bool estListe(TS typeSaisie)
{
    // The four kinds picked from a list of catalogue choices. Each of them also maps to a row in
    // champDuType, which is why EstNombre must exclude them.
    return typeSaisie == TS::PuissanceGenerique_lst || typeSaisie == TS::PuissanceVentilateurTourRefroid_lst ||
           typeSaisie == TS::TemperatureCondensationMin_lst || typeSaisie == TS::PuissanceMoteur_lst;
}

// The field of a number kind with the bounds set on the form.
TOVKORChampNombre champNombre(TS typeSaisie)
{
    // Close to the lowest double; it serves as "no lower bound" for kinds that do not set 0.
    constexpr double sansMin = -1.7e308;
    struct Def
    {
        int decimals;
        double min;
        double max;
        bool positive;
    };
    // Default for kinds with no case below, list kinds included: no decimals and the widest range.
    Def def{0, sansMin, 1.7e308, false};
    switch (typeSaisie) {
    case TS::PourcentageBatiment_percent:
        def = {0, sansMin, 100.0, false};
        break;
    case TS::SuperficieGenerique_m2:
        def = {0, sansMin, 10000.0, false};
        break;
    case TS::CapaciteRefrigAlimentaire_TR:
        // Every kind that sets a minimum of 0 also sets PositiveOnly.
        def = {0, 0.0, 1000.0, true};
        break;
    case TS::FluxLumineux_lumen:
        def = {0, 0.0, 100000.0, true};
        break;
    case TS::Puissance_Watt:
    case TS::LongueurComptoir_pi:
        def = {0, 0.0, 2000.0, true};
        break;
    case TS::COPConception:
        def = {2, sansMin, 3.5, false};
        break;
    case TS::LongeurHotte_m:
        def = {2, sansMin, 100.0, false};
        break;
    case TS::PuissanceEquipRecup_KW:
        def = {0, sansMin, 999999.0, false};
        break;
    case TS::SuperficiePlanEau_m2:
        def = {0, 0.0, 3000.0, true};
        break;
    default:
        break;
    }
    TOVKORChampNombre champ;
    // Kinds with no row keep an empty Name, but they still get the catalogue caption and unit.
    if (const auto row = champDuType(typeSaisie))
        champ.Name = KORSaisieControls::NomDuChamp(*row);
    champ.Caption = TOVKORMesureSaisieInfoCaptions::GetCaption(typeSaisie);
    champ.Unit = TOVKORMesureSaisieInfoCaptions::GetUnit(typeSaisie);
    champ.Decimals = def.decimals;
    champ.MinValue = def.min;
    champ.MaxValue = def.max;
    champ.PositiveOnly = def.positive;
    return champ;
}

bool estSuperficie(TS typeSaisie)
{
    // Area kinds take their bounds from the buildings' areas in LayoutSaisie rather than from
    // champNombre alone.
    return typeSaisie == TS::SuperficieGenerique_m2 || typeSaisie == TS::SuperficiePlanEau_m2;
}

bool bornesDuCatalogue(TS typeSaisie)
{
    // Non-area kinds whose form bounds are replaced by the catalogue minimum and maximum when
    // those are non-zero.
    return typeSaisie == TS::PourcentageBatiment_percent || typeSaisie == TS::CapaciteRefrigAlimentaire_TR ||
           typeSaisie == TS::LongueurComptoir_pi || typeSaisie == TS::Puissance_Watt;
}

bool horsLimites(double valeur, const TOVKORMesureSaisieInfo& saisie)
{
    // A catalogue bound of zero or less counts as absent, and a value not above zero (NaN
    // included) always fails. Example: min 0, max 50 and value 60 fails on max; value 60 with max
    // 0 passes.
    return !(valeur > 0.0) || (saisie.FSaisieMin > 0.0 && valeur < saisie.FSaisieMin) ||
           (saisie.FSaisieMax > 0.0 && valeur > saisie.FSaisieMax);
}

bool estVide(const QString& text)
{
    // Text made only of whitespace counts as empty.
    return text.trimmed().isEmpty();
}

} // namespace

QString KORSaisieControls::NomDuChamp(TOVKORChampSaisie champ)
{
    // Maps each row to the object name of its form control. AucunParametre and ZonesProgramme1 get
    // an empty name, so no focus can be sent to them.
    switch (champ) {
    case Champ::Pourcentage:
        return QStringLiteral("edMesureDetailPourcentage");
    case Champ::Superficie:
        return QStringLiteral("edMesureDetailSuperficie");
    case Champ::Refrig:
        return QStringLiteral("edMesureDetailRefrig");
    case Champ::PuissanceGenerique:
        return QStringLiteral("cboPuissance");
    case Champ::FluxLumineux:
        return QStringLiteral("edFluxLumineux");
    case Champ::Puissance:
        return QStringLiteral("edPuissance");
    case Champ::Longueur:
        return QStringLiteral("edLongueur");
    case Champ::Quantite:
        return QStringLiteral("edQuantite");
    case Champ::COP:
        return QStringLiteral("edCOPConception");
    case Champ::LongueurHotte:
        return QStringLiteral("edLongeurHotte");
    case Champ::PuissanceRecup:
        return QStringLiteral("edPuissanceEquipRecup_KW");
    case Champ::PuissanceVentilateur:
        return QStringLiteral("cboPuissanceVentilateurTourRefroid");
    case Champ::TemperatureCondensation:
        return QStringLiteral("cboTemperatureCondensationMin");
    case Champ::PuissanceMoteur:
        return QStringLiteral("cboPuissanceMoteur");
    case Champ::NombreGlaces:
        return QStringLiteral("cboNombreGlace");
    case Champ::SuperficiePlanEau:
        return QStringLiteral("edSuperficiePlanEau");
    case Champ::DescModele:
        return QStringLiteral("edDescModele");
    case Champ::ModeControl:
        return QStringLiteral("cboEclIntCtrl");
    case Champ::ECSElectrique:
        return QStringLiteral("chkECSElectrique");
    case Champ::DLCPremium:
        return QStringLiteral("chkEfficactieLuminaire");
    case Champ::EspaceRefrigere:
        // A named constant shared with CheckInputs, which uses it as focus for the refrigerated
        // space row.
        return EspaceRefrigere;
    case Champ::OverrideHoraire:
        return QStringLiteral("chkOverride");
    case Champ::AucunParametre:
    case Champ::ZonesProgramme1:
        break;
    }
    return QString();
}

QString TOVKORSaisieLayout::Caption(TOVKORChampSaisie champ) const
{
    // The row matching the measure's own input kind takes the kind's caption. Example: for the
    // motor-power list kind, the PuissanceMoteur row reads that kind's caption, while Quantite
    // still reads the Quantite option caption.
    if (champDuType(TypeSaisie) == champ)
        return TOVKORMesureSaisieInfoCaptions::GetCaption(TypeSaisie);
    switch (champ) {
    case Champ::Quantite:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::Quantite);
    case Champ::NombreGlaces:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::NombreGlaces);
    case Champ::DescModele:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::DescModele);
    case Champ::ModeControl:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::Regulation);
    case Champ::ECSElectrique:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::ECSElectrique);
    case Champ::DLCPremium:
        return TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::DLCPremium);
    case Champ::ZonesProgramme1:
        return KORValidationTexts::TypeEspace;
    case Champ::EspaceRefrigere:
        return KORValidationTexts::TypeEspaceRefrigere;
    case Champ::AucunParametre:
        return KORValidationTexts::AucunParametre;
    // Rows of other input kinds are not shown for this measure, so they have no caption.
    default:
        return QString();
    }
}

bool TOVKORSaisieLayout::EstNombre() const
{
    // AUCUN and the special kinds have no row, so they are neither number nor list.
    return champDuType(TypeSaisie).has_value() && !estListe(TypeSaisie);
}

bool TOVKORSaisieLayout::EstListe() const
{
    return estListe(TypeSaisie);
}

QString TOVKORCheckInputsResult::Texte() const
{
    // Each line in Lignes already begins with a newline, so they join with no separator.
    return KORValidationTexts::ParametresInvalidesTexte + Lignes.join(QString());
}

namespace KORSaisie {

double QuantiteMax(const TOVKORMesureInfo& mesure)
{
    return mesure.FMesureSectionID == 1 ? 10000.0 : 1000.0;
}

TOVKORPageSaisie PageDe(TOVKORTypeSaisieMesure typeSaisie)
{
    // undefined is refused with an error rather than shown; every other kind, AUCUN included, uses
    // the standard page.
    switch (typeSaisie) {
    case TS::undefined:
        throw EKORError(KORValidationTexts::TypeSaisieNonDefinie);
    case TS::SpecialTARVO:
        return TOVKORPageSaisie::TARVO;
    case TS::SpecialAutre:
        return TOVKORPageSaisie::Autre;
    default:
        return TOVKORPageSaisie::Standard;
    }
}

TOVKORSaisieLayout LayoutSaisie(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                const std::vector<TOVKORSite*>& sites, const TOVProgrammeInfo& programme,
                                const TOVKORGainControlList& modesControle)
{
    // Throws when no building is given or the first one is null; the first building is the
    // reference for nature and use type below.
    if (sites.empty() || !sites.front())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    const TOVKORMesureSaisieInfo& saisie = mesure.FSaisiInfo;
    TOVKORSaisieLayout layout;
    layout.Mesure = &mesure;
    layout.Programme = project.OVProg();
    layout.TypeSaisie = saisie.FTypeSaisie;
    layout.Sites = sites;
    layout.Page = PageDe(saisie.FTypeSaisie);
    const TOVKORSite& reference = *sites.front();

    // The quantity field is filled for every page, even when its row stays hidden.
    layout.Quantite.Name = KORSaisieControls::NomDuChamp(Champ::Quantite);
    layout.Quantite.Caption = TOVKORMesureSaisieInfoCaptions::GetCaption(Opt::Quantite);
    layout.Quantite.PositiveOnly = true;
    layout.Quantite.MinValue = 0.0;
    layout.Quantite.MaxValue = QuantiteMax(mesure);

    // TARVO and Autre pages have fixed fields, so rows, choices and bounds stay unset for them.
    if (layout.Page != TOVKORPageSaisie::Standard)
        return layout;

    // The row of the input kind.
    if (saisie.FTypeSaisie == TS::AUCUN) {
        // AUCUN shows the no-parameter row only when the measure also has no options, so a form
        // with no inputs displays that text instead.
        layout.Visible[idx(Champ::AucunParametre)] = saisie.GetOptSet().isEmpty();
    } else if (const auto row = champDuType(saisie.FTypeSaisie)) {
        layout.Visible[idx(*row)] = true;
        // A list kind gets the caption of its combo; a number kind gets its bounded field.
        if (estListe(saisie.FTypeSaisie))
            layout.CaptionListe = TOVKORMesureSaisieInfoCaptions::GetCaption(saisie.FTypeSaisie);
        else
            layout.Valeur = champNombre(saisie.FTypeSaisie);
    }

    // The option rows.
    const TOVKORMesureSaisieOptions options = saisie.GetOptSet();
    layout.Visible[idx(Champ::Quantite)] = options.contains(Opt::Quantite);
    layout.Visible[idx(Champ::ModeControl)] = options.contains(Opt::Regulation);
    layout.Visible[idx(Champ::DescModele)] = options.contains(Opt::DescModele);
    layout.Visible[idx(Champ::DLCPremium)] = options.contains(Opt::DLCPremium);
    layout.Visible[idx(Champ::ECSElectrique)] = options.contains(Opt::ECSElectrique);
    layout.Visible[idx(Champ::NombreGlaces)] = options.contains(Opt::NombreGlaces);
    if (options.contains(Opt::TypeEspace)) {
        // ProgrammeSI_Presc offers the zone row; every other programme offers the refrigerated
        // space row instead.
        if (layout.Programme == ProgrammeSI_Presc)
            layout.Visible[idx(Champ::ZonesProgramme1)] = true;
        else
            // Use type 24 takes no refrigerated space.
            layout.Visible[idx(Champ::EspaceRefrigere)] = reference.VocationCalculID() != 24;
    }
    // Shown only when the option is set and the project's programme allows overriding the
    // schedule.
    layout.Visible[idx(Champ::OverrideHoraire)] =
        options.contains(Opt::OverrideHoraire) && programme.FCanOverrideHoraire;

    // Control modes offering a gain for the measure's regulation mode.
    for (TOVKORGainControl* mode : modesControle.GetEnumerator())
        if (!std::isnan(mode->Gain(saisie.FOptModeRegulation)))
            layout.ModesControle.push_back(mode);

    // The choices offered to the reference building's nature.
    if (estListe(saisie.FTypeSaisie))
        for (TOVKORMesureChoix* choix : saisie.fLstChoix.GetEnumerator())
            if (choix->GetVisibleNature(reference.Nature()))
                layout.Choix.push_back(choix);

    // Catalogue bounds, applied only when the catalogue gives one.
    if (saisie.FSaisieMin != 0.0) {
        if (estSuperficie(saisie.FTypeSaisie)) {
            // A negative catalogue minimum on an area kind means the smallest building area,
            // capped at 1. Example: areas 0.5 and 300 give 0.5, while areas 200 and 300 give 1.
            if (saisie.FSaisieMin < 0.0) {
                double minimum = 1.0;
                for (const TOVKORSite* site : sites)
                    minimum = std::min(minimum, site->Area());
                layout.Valeur.MinValue = minimum;
            } else {
                layout.Valeur.MinValue = saisie.FSaisieMin;
            }
        } else if (bornesDuCatalogue(saisie.FTypeSaisie)) {
            layout.Valeur.MinValue = saisie.FSaisieMin;
        }
    }
    if (saisie.FSaisieMax != 0.0) {
        if (estSuperficie(saisie.FTypeSaisie)) {
            // Starts from no limit, then takes the smaller of a positive catalogue maximum and,
            // when flagged, every building's area. Example: max 500 with the flag and areas 300
            // and 800 gives 300.
            double limite = TOVKORSaisieLayout::AireSansLimite;
            if (saisie.FSaisieMax > 0.0)
                limite = std::min(limite, saisie.FSaisieMax);
            if (saisie.FSaisieMax_SupBatiment)
                for (const TOVKORSite* site : sites)
                    limite = std::min(limite, site->Area());
            // If neither source lowered the limit, the champNombre maximum stays. That is the case
            // for a negative catalogue maximum without the flag.
            if (limite != TOVKORSaisieLayout::AireSansLimite)
                layout.Valeur.MaxValue = limite;
        } else if (bornesDuCatalogue(saisie.FTypeSaisie)) {
            layout.Valeur.MaxValue = saisie.FSaisieMax;
        }
    }
    return layout;
}

TOVKORSaisieLayout LayoutSaisie(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                const std::vector<TOVKORSite*>& sites)
{
    // Uses the project's programme info and the application's lighting control modes.
    TOVAppKOR& app = KORApp();
    return LayoutSaisie(mesure, project, sites, project.ProgrammeInfo(), app.LstEclGainControl());
}

TOVKORSaisieValeurs LoadInputs(const TOVKORSaisieLayout& layout, const TOVKORMesureImplantee& mesure, bool modification)
{
    TOVKORSaisieValeurs valeurs;
    // With modification false it fills what a new measure shows; this only differs for the list
    // choice and the zone.
    switch (layout.Page) {
    case TOVKORPageSaisie::TARVO:
        for (int e = 0; e < 4; ++e)
            valeurs.TARVOKwh[e] = mesure.GetConsommation(static_cast<TOVKORTypeEnergie>(e), TOVKORTypeEnergieUnit::Kwh);
        break;
    case TOVKORPageSaisie::Autre:
        valeurs.AutreNom = mesure.DescModele();
        valeurs.AutreBrute = mesure.ModeSaisiConsBrut();
        for (int e = 0; e < 4; ++e) {
            const auto energie = static_cast<TOVKORTypeEnergie>(e);
            valeurs.AutreBrut[e] = mesure.GetConsommation(energie, TOVKORTypeEnergieUnit::Energy);
            valeurs.AutreKwh[e] = mesure.GetConsommation(energie, TOVKORTypeEnergieUnit::Kwh);
        }
        break;
    case TOVKORPageSaisie::Standard:
        if (layout.EstNombre()) {
            valeurs.Valeur = mesure.SaisiValeur();
        } else if (layout.EstListe()) {
            // A new measure meets the list just refilled: its only entry, if alone, is selected.
            // A measure being modified selects its own choice when the list holds it.
            if (modification) {
                if (std::find(layout.Choix.begin(), layout.Choix.end(), mesure.SaisiChoix()) != layout.Choix.end())
                    valeurs.Choix = mesure.SaisiChoix();
            } else if (layout.Choix.size() == 1) {
                valeurs.Choix = layout.Choix.front();
            }
        }
        break;
    }

    const TOVKORMesureSaisieOptions options = layout.Mesure->FSaisiInfo.GetOptSet();
    if (options.contains(Opt::Quantite))
        valeurs.Quantite = mesure.Quantite();
    // A stored control mode that is not among the offered ones is left unselected.
    if (options.contains(Opt::Regulation) && std::find(layout.ModesControle.begin(), layout.ModesControle.end(),
                                                       mesure.ModeControl()) != layout.ModesControle.end())
        valeurs.ModeControl = mesure.ModeControl();
    if (options.contains(Opt::DescModele))
        valeurs.DescModele = mesure.DescModele();
    if (options.contains(Opt::DLCPremium))
        valeurs.DLCPremium = mesure.IsDLCPremium();
    if (options.contains(Opt::ECSElectrique))
        valeurs.ECSElectrique = mesure.IsECSElectrique();
    if (options.contains(Opt::TypeEspace)) {
        // In ProgrammeSI_Presc the zone is loaded only when modifying. In other programmes only a
        // refrigerated space type ticks the refrigerated box.
        if (layout.Programme == ProgrammeSI_Presc) {
            if (modification)
                valeurs.Zone = mesure.TypeEspace();
        } else if (mesure.TypeEspace() == TOVKORTypeEspace::RefrigereMoyenneTemperature ||
                   mesure.TypeEspace() == TOVKORTypeEspace::RefrigereBasseTemperature) {
            valeurs.EspaceRefrigere = true;
            valeurs.TypeRefrigere = mesure.TypeEspace();
        }
    }
    if (options.contains(Opt::OverrideHoraire)) {
        valeurs.Override = mesure.HoraireOverride();
        valeurs.HoraireAnnuel = mesure.HoraireAnnuelOverride();
        valeurs.Justificatif = mesure.HoraireJust();
    }
    // A stored count from 1 to 4 maps to index 0 to 3; any other count leaves NbGlaceIndex unset.
    if (options.contains(Opt::NombreGlaces) && mesure.NbGlace() >= 1 && mesure.NbGlace() <= 4)
        valeurs.NbGlaceIndex = mesure.NbGlace() - 1;
    return valeurs;
}

TOVKORCheckInputsResult CheckInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs)
{
    // Collects one bullet line per failing shown row, in row order, and keeps the control of the
    // first failure as Focus.
    TOVKORCheckInputsResult result;
    auto fail = [&result](const QString& caption, const QString& focus) {
        result.Lignes << QStringLiteral("\n") + KORValidationTexts::Puce + QStringLiteral(" ") + caption;
        // Only the first failure sets Focus; later failures only add lines.
        if (result.Focus.isEmpty())
            result.Focus = focus;
    };
    auto failRow = [&](Champ champ) { fail(layout.Caption(champ), KORSaisieControls::NomDuChamp(champ)); };

    // The Autre page needs only a name, and the TARVO page has nothing to check.
    if (layout.Page == TOVKORPageSaisie::Autre) {
        if (estVide(valeurs.AutreNom))
            fail(KORValidationTexts::NomDeLaMesure, KORSaisieControls::AutreNom);
        return result;
    }
    if (layout.Page == TOVKORPageSaisie::TARVO)
        return result;

    const TOVKORMesureSaisieInfo& saisie = layout.Mesure->FSaisiInfo;
    // A single number value serves whichever number row is shown, because only the input kind's
    // own row is visible.
    const double v = valeurs.Valeur;
    auto shown = [&layout](Champ champ) { return layout.Shows(champ); };
    const bool sansChoix = valeurs.Choix == nullptr;

    // These rows require only a positive value and ignore the catalogue bounds; NaN fails because
    // the test is !(v > 0).
    if (shown(Champ::Pourcentage) && !(v > 0.0))
        failRow(Champ::Pourcentage);
    if (shown(Champ::Superficie) && !(v > 0.0))
        failRow(Champ::Superficie);
    if (shown(Champ::Refrig) && !(v > 0.0))
        failRow(Champ::Refrig);
    if (shown(Champ::PuissanceGenerique) && sansChoix)
        failRow(Champ::PuissanceGenerique);
    // This row, and the others tested with horsLimites, also checks the catalogue minimum and
    // maximum.
    if (shown(Champ::FluxLumineux) && horsLimites(v, saisie))
        failRow(Champ::FluxLumineux);
    if (shown(Champ::Puissance) && horsLimites(v, saisie))
        failRow(Champ::Puissance);
    if (shown(Champ::Longueur) && !(v > 0.0))
        failRow(Champ::Longueur);
    if (shown(Champ::Quantite) && !(valeurs.Quantite > 0.0))
        failRow(Champ::Quantite);
    if (shown(Champ::COP) && horsLimites(v, saisie))
        failRow(Champ::COP);
    if (shown(Champ::LongueurHotte) && horsLimites(v, saisie))
        failRow(Champ::LongueurHotte);
    if (shown(Champ::PuissanceRecup) && horsLimites(v, saisie))
        failRow(Champ::PuissanceRecup);
    if (shown(Champ::PuissanceVentilateur) && sansChoix)
        failRow(Champ::PuissanceVentilateur);
    if (shown(Champ::TemperatureCondensation) && sansChoix)
        failRow(Champ::TemperatureCondensation);
    if (shown(Champ::PuissanceMoteur) && sansChoix)
        failRow(Champ::PuissanceMoteur);
    // The index must be between 0 and 3, the range that LoadInputs and ApplyInputs map to counts 1
    // to 4.
    if (shown(Champ::NombreGlaces) && (valeurs.NbGlaceIndex < 0 || valeurs.NbGlaceIndex > 3))
        failRow(Champ::NombreGlaces);
    if (shown(Champ::SuperficiePlanEau) && horsLimites(v, saisie))
        failRow(Champ::SuperficiePlanEau);
    if (shown(Champ::DescModele) && estVide(valeurs.DescModele))
        failRow(Champ::DescModele);
    if (shown(Champ::ModeControl) && valeurs.ModeControl == nullptr)
        failRow(Champ::ModeControl);
    // When shown, DLCPremium and ECSElectrique fail unless ticked, so these rows act as required
    // confirmations.
    if (shown(Champ::DLCPremium) && !valeurs.DLCPremium)
        failRow(Champ::DLCPremium);
    if (shown(Champ::ECSElectrique) && !valeurs.ECSElectrique)
        failRow(Champ::ECSElectrique);
    // The zone row has no control name, so its failure leaves Focus empty if it comes first.
    if (layout.Programme == ProgrammeSI_Presc && shown(Champ::ZonesProgramme1) && !valeurs.Zone)
        fail(KORValidationTexts::TypeEspace, QString());
    // A type is required only when the refrigerated box is ticked.
    if (shown(Champ::EspaceRefrigere) && valeurs.EspaceRefrigere && !valeurs.TypeRefrigere)
        fail(KORValidationTexts::TypeEspaceRefrigere, KORSaisieControls::EspaceRefrigere);
    // Hours and justification are checked only when the override is switched on.
    if (shown(Champ::OverrideHoraire) && valeurs.Override) {
        if (!(valeurs.HoraireAnnuel > 0.0))
            fail(KORValidationTexts::HoraireAnnuel, KORSaisieControls::OverrideNbHeure);
        if (estVide(valeurs.Justificatif))
            fail(KORValidationTexts::Justificatif, KORSaisieControls::OverrideJust);
    }
    return result;
}

bool CheckInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs, IVexaDialogs& dialogs,
                 const QString& caption, TOVKORCheckInputsResult* result)
{
    // Shows the error dialog with the collected lines on failure, and copies the full result out
    // when result is not null.
    TOVKORCheckInputsResult check = CheckInputs(layout, valeurs);
    const bool passe = check.Passe();
    if (!passe)
        dialogs.ShowDialogErrorEx(caption, KORValidationTexts::ParametresInvalides, check.Texte());
    if (result)
        *result = std::move(check);
    return passe;
}

void ApplyInputs(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs, TOVKORMesureImplantee& mesure)
{
    // Options missing from the catalogue set leave the matching fields of the measure untouched;
    // the space type, however, is always written at the end.
    switch (layout.Page) {
    case TOVKORPageSaisie::TARVO:
        for (int e = 0; e < 4; ++e)
            mesure.SetConsommation(static_cast<TOVKORTypeEnergie>(e), TOVKORTypeEnergieUnit::Kwh, valeurs.TARVOKwh[e]);
        break;
    case TOVKORPageSaisie::Autre:
        mesure.SetDescModele(valeurs.AutreNom);
        mesure.SetModeSaisiConsBrut(valeurs.AutreBrute);
        for (int e = 0; e < 4; ++e) {
            const auto energie = static_cast<TOVKORTypeEnergie>(e);
            mesure.SetConsommation(energie, TOVKORTypeEnergieUnit::Energy, valeurs.AutreBrut[e]);
            mesure.SetConsommation(energie, TOVKORTypeEnergieUnit::Kwh, valeurs.AutreKwh[e]);
        }
        break;
    case TOVKORPageSaisie::Standard:
        if (layout.EstNombre())
            mesure.SetSaisiValeur(valeurs.Valeur);
        else if (layout.EstListe())
            mesure.SetSaisiChoix(valeurs.Choix);
        break;
    }

    const TOVKORMesureSaisieOptions options = layout.Mesure->FSaisiInfo.GetOptSet();
    if (options.contains(Opt::Quantite))
        mesure.SetQuantite(valeurs.Quantite);
    // ModeControl may be null here; only CheckInputs rejects that, and only when the row is shown.
    if (options.contains(Opt::Regulation))
        mesure.SetModeControl(valeurs.ModeControl);
    if (options.contains(Opt::DescModele))
        mesure.SetDescModele(valeurs.DescModele);
    if (options.contains(Opt::DLCPremium))
        mesure.SetIsDLCPremium(valeurs.DLCPremium);
    if (options.contains(Opt::ECSElectrique))
        mesure.SetIsECSElectrique(valeurs.ECSElectrique);
    if (options.contains(Opt::OverrideHoraire)) {
        // Hours are truncated toward zero and must fit a 32-bit integer. Example: 8760.9 stores
        // 8760, and 3e9 throws before the override fields are set, though earlier fields are
        // already written.
        const double heures = std::trunc(valeurs.HoraireAnnuel);
        if (!(heures >= std::numeric_limits<std::int32_t>::min() && heures <= std::numeric_limits<std::int32_t>::max()))
            throw EKORError(KORModelTexts::DepassementEntier.arg(valeurs.HoraireAnnuel));
        mesure.SetHoraireOverride(valeurs.Override);
        mesure.SetHoraireAnnuelOverride(static_cast<std::int32_t>(heures));
        mesure.SetHoraireJust(valeurs.Justificatif);
    }
    // A negative index leaves the stored count as it is.
    if (options.contains(Opt::NombreGlaces) && valeurs.NbGlaceIndex >= 0)
        mesure.SetNbGlace(valeurs.NbGlaceIndex + 1);

    // The space type falls back to Regulier when the option is absent, no zone is chosen, or the
    // refrigerated box is off or holds a non-refrigerated type.
    TOVKORTypeEspace espace = TOVKORTypeEspace::Regulier;
    if (options.contains(Opt::TypeEspace)) {
        if (layout.Programme == ProgrammeSI_Presc) {
            if (valeurs.Zone)
                espace = *valeurs.Zone;
        } else if (valeurs.EspaceRefrigere && valeurs.TypeRefrigere &&
                   (*valeurs.TypeRefrigere == TOVKORTypeEspace::RefrigereMoyenneTemperature ||
                    *valeurs.TypeRefrigere == TOVKORTypeEspace::RefrigereBasseTemperature)) {
            espace = *valeurs.TypeRefrigere;
        }
    }
    mesure.SetTypeEspace(espace);
}

double EquivalentKwh(TOVKORTypeEnergie energie, double brut)
{
    // The product is formed in long double, so it is not rounded to double before roundl.
    const long double produit = static_cast<long double>(brut) * TOVKORSite::FacteurKWh(energie);
    // The equivalent fields have no decimals: the value read back is rounded, halves away from zero.
    return static_cast<double>(std::roundl(produit));
}

std::array<double, 4> EquivalentsKwh(const std::array<double, 4>& bruts)
{
    std::array<double, 4> kwh{};
    for (int e = 0; e < 4; ++e)
        kwh[e] = EquivalentKwh(static_cast<TOVKORTypeEnergie>(e), bruts[e]);
    return kwh;
}

double AireLimite(const TOVKORMesureInfo& mesure, const TOVKORSite& site)
{
    // Returns AireSansLimite when neither a positive catalogue maximum nor the building-area flag
    // applies, so a caller's std::min then leaves its value unchanged. Example: max 0 with the
    // flag and area 250 gives 250.
    double limite = TOVKORSaisieLayout::AireSansLimite;
    if (mesure.FSaisiInfo.FSaisieMax > 0.0)
        limite = std::min(limite, mesure.FSaisiInfo.FSaisieMax);
    if (mesure.FSaisiInfo.FSaisieMax_SupBatiment)
        limite = std::min(limite, site.Area());
    return limite;
}

bool LimiteSuperficie(const TOVKORMesureInfo& mesure)
{
    // Any non-zero maximum counts, including a negative one, as does the building-area flag.
    return mesure.FSaisiInfo.FSaisieMax != 0.0 || mesure.FSaisiInfo.FSaisieMax_SupBatiment;
}

bool EstOfferte(const TOVKORMesureInfo& mesure, const TOVKORProject& project, const TOVKORSite& site,
                TOVKORCourbeDisponibilite& courbes)
{
    // An undefined input kind is never offered. Otherwise the catalogue measure decides from the
    // building's use, nature, source and area, under the project's programme.
    if (mesure.FSaisiInfo.FTypeSaisie == TS::undefined)
        return false;
    TOVKORBatimentCritere critere;
    critere.FVocationCalculID = site.VocationCalculID();
    critere.FNature = site.Nature();
    critere.FSource = site.Source();
    critere.FArea = site.Area();
    return mesure.IsActifFor(project.OVProg(), critere, courbes);
}

std::unique_ptr<TOVKORMesureImplantee> CreateWorkingMesure(TOVKORMesureInfo& mesure, const TOVKORProject& project,
                                                           const TOVKORSite& site)
{
    // Builds a measure held in no list for the form to edit, initialised from the project and
    // building; it gets its sequential number only in CreerMesures.
    auto working = std::make_unique<TOVKORMesureImplantee>(-1);
    working->SetMesureInfo(&mesure);
    working->InitValeur(project, site);
    return working;
}

void VerifierOfferte(const TOVKORMesureInfo& mesure, const TOVKORProject& project,
                     const std::vector<TOVKORSite*>& sites, TOVKORCourbeDisponibilite& courbes)
{
    // Null buildings are skipped here. The error names the measure and the building's trimmed
    // number and name.
    for (const TOVKORSite* site : sites)
        if (site && !EstOfferte(mesure, project, *site, courbes))
            throw EKORError(KORModelTexts::MesureNonOfferte.arg(mesure.FNom, site->GetNoEtNom().trimmed()));
}

std::vector<TOVKORMesureImplantee*> CreerMesures(TOVKORProject& project, const std::vector<TOVKORSite*>& sites,
                                                 std::unique_ptr<TOVKORMesureImplantee> mesure,
                                                 TOVKORCourbeDisponibilite& courbes)
{
    // Every building must be non-null here, unlike VerifierOfferte, which skips nulls.
    if (sites.empty() || std::find(sites.begin(), sites.end(), nullptr) != sites.end())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    if (!mesure || !mesure->MesureInfo())
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const TOVKORMesureInfo& info = *mesure->MesureInfo();
    // Availability is checked for all buildings before any is changed, so a refusal leaves the
    // project untouched.
    VerifierOfferte(info, project, sites, courbes);
    const bool limite = LimiteSuperficie(info);
    const bool superficie = info.FSaisiInfo.FTypeSaisie == TS::SuperficieGenerique_m2;

    // The last number is saved so that a failure can give back every number taken.
    const std::int32_t dernNo = project.DernNoMesure();
    std::vector<TOVKORMesureImplantee*> created;
    try {
        mesure->AssignerNoSequentiel(project.GetProchainNoMesure());
        TOVKORMesureImplantee& premiere = sites.front()->MesureImplantee().Ajouter(std::move(mesure));
        created.push_back(&premiere);
        // The value is read before clipping, so each other building is clipped from the entered
        // value, not from the first building's clipped one. Example: value 1000 with the flag and
        // areas 300 and 800 gives 300 and 800.
        const double valeur = premiere.SaisiValeur();
        if (limite) {
            if (superficie)
                premiere.SetSaisiValeur(std::min(premiere.SaisiValeur(), AireLimite(info, *sites.front())));
            // Recomputed only when a limit applies, because Ajouter already computed the measure
            // with the unclipped value.
            premiere.UpdateEconomie(project);
        }
        for (std::size_t i = 1; i < sites.size(); ++i) {
            TOVKORSite& site = *sites[i];
            TOVKORMesureImplantee& copie =
                site.MesureImplantee().Ajouter(premiere.Duplicate(project.GetProchainNoMesure()));
            created.push_back(&copie);
            // The entered value is set again, clipped for area kinds, and the copy is recomputed
            // with it.
            copie.SetSaisiValeur(valeur);
            if (limite && superficie)
                copie.SetSaisiValeur(std::min(valeur, AireLimite(info, site)));
            copie.UpdateEconomie(project);
        }
    } catch (...) {
        // Take back what this call added, so that the project is as it was.
        for (TOVKORMesureImplantee* m : created)
            m->Liste()->Remove(m->ID());
        project.SetDernNoMesure(dernNo);
        throw;
    }
    return created;
}

std::vector<TOVKORMesureImplantee*> CreerMesures(TOVKORProject& project, const std::vector<TOVKORSite*>& sites,
                                                 std::unique_ptr<TOVKORMesureImplantee> mesure)
{
    // The availability curves are opened on the application's database connection for this call
    // only.
    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    return CreerMesures(project, sites, std::move(mesure), courbes);
}

} // namespace KORSaisie
