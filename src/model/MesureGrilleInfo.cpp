/*
 * Turns a measure's entered quantity and its offered options into caption/value lines for the grid
 * preview, and can also turn them into a small RTF document. GetInfoPourGrille reads the input
 * kind and options from the catalogue measure's input description and builds the quantity line
 * with LigneSaisie. It then walks every option in enum order, asking LigneOption for a line and
 * placing the hours justification right under the override line. The RTF overload renders those
 * lines and wraps them in a header and a closing brace.
 */
#include "model/MesureGrilleInfo.h"

#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/MesureSaisieCaptions.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"

#include <QLocale>

namespace {

using Kind = TOVKORTypeSaisieMesure;
using Option = TOVKORMesureSaisieOption;
using Captions = TOVKORMesureSaisieInfoCaptions;

// The general floating-point form: shortest, at most 15 significant digits, the user's decimal
// separator, no grouping.
QString general(double value)
{
    QLocale locale;
    // Grouping is turned off on a copy of the default locale so that the value stays a bare
    // number. The 'g' form with 15 digits drops trailing zeros: 12.5 gives "12,5" in a French
    // locale, and 1234567 stays "1234567".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

namespace TOVMesureInfoLignes {

TOVProgramme ProgrammeDe(const TOVKORMesureImplantee& mesure)
{
    // Both links are checked, because a measure may have no list, or a list without a project.
    return mesure.Liste() && mesure.Liste()->Projet() ? mesure.Liste()->Projet()->OVProg() : ProgrammeAucun;
}

std::optional<QString> ValeurSaisie(const TOVKORMesureImplantee& mesure, Kind kind)
{
    switch (kind) {
    case Kind::SuperficieGenerique_m2:
    case Kind::PourcentageBatiment_percent:
    case Kind::LongeurHotte_m:
        return general(mesure.SaisiValeur());
    case Kind::SuperficiePlanEau_m2:
    case Kind::CapaciteRefrigAlimentaire_TR:
    case Kind::LongueurComptoir_pi:
    case Kind::Puissance_Watt:
    case Kind::PuissanceEquipRecup_KW:
    case Kind::FluxLumineux_lumen:
        // These kinds show as whole, grouped numbers.
        return TOVNumberFormat::Entier(mesure.SaisiValeur());
    // The editor takes a COP with two decimals: a whole number would state another value.
    case Kind::COPConception:
        return TOVNumberFormat::Nombre(mesure.SaisiValeur(), 2);
    case Kind::PuissanceVentilateurTourRefroid_lst:
    case Kind::TemperatureCondensationMin_lst:
    case Kind::PuissanceMoteur_lst:
    case Kind::PuissanceGenerique_lst:
        // A list kind with no chosen item yields nothing, and LigneSaisie then drops the line.
        if (!mesure.SaisiChoix())
            return std::nullopt;
        return mesure.SaisiChoix()->FDesc;
    case Kind::undefined:
    case Kind::AUCUN:
    case Kind::SpecialTARVO:
    case Kind::SpecialAutre:
        break;
    }
    // Kinds without a quantity, and any value outside the enum, give nothing.
    return std::nullopt;
}

std::optional<TOVInfoLigne> LigneSaisie(const TOVKORMesureImplantee& mesure)
{
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    if (!info)
        return std::nullopt;
    const Kind kind = info->FSaisiInfo.TypeSaisie();
    const std::optional<QString> valeur = ValeurSaisie(mesure, kind);
    if (!valeur)
        return std::nullopt;
    // Both the caption and the value text go through the kind's formats from the catalogue
    // captions.
    return TOVInfoLigne{Captions::GetFmtCaptionCaption(kind), Captions::FormatValue(kind, *valeur)};
}

std::optional<TOVInfoLigne> LigneOption(const TOVKORMesureImplantee& mesure, Option option, TOVProgramme programme)
{
    // This lambda gives an option line its common shape. OverrideHoraire bypasses it to use its
    // own caption and unit.
    auto ligne = [option](const QString& valeur) {
        return TOVInfoLigne{Captions::GetFmtCaptionCaption(option), Captions::FormatValue(option, valeur)};
    };
    switch (option) {
    case Option::Quantite:
        return ligne(TOVNumberFormat::Entier(mesure.Quantite()));
    case Option::Regulation:
        if (!mesure.ModeControl())
            return std::nullopt;
        return ligne(mesure.ModeControl()->FDesc);
    case Option::DescModele:
        return ligne(mesure.DescModele());
    case Option::DLCPremium:
        if (!mesure.IsDLCPremium())
            return std::nullopt;
        return ligne(KORGrilleTexts::Oui);
    case Option::ECSElectrique:
        if (!mesure.IsECSElectrique())
            return std::nullopt;
        return ligne(KORGrilleTexts::Oui);
    case Option::TypeEspace:
        // A regular space gets a line only in ProgrammeSI_Presc; any other space type shows in
        // every programme.
        if (mesure.TypeEspace() == TOVKORTypeEspace::Regulier && programme != ProgrammeSI_Presc)
            return std::nullopt;
        return ligne(typeEspaceText(mesure.TypeEspace()));
    case Option::OverrideHoraire:
        if (!mesure.HoraireOverride())
            return std::nullopt;
        return TOVInfoLigne{KORGrilleTexts::Horaire,
                            TOVNumberFormat::Entier(mesure.HoraireAnnuelOverride()) + KORGrilleTexts::UniteHeures};
    case Option::NombreGlaces:
        return ligne(TOVNumberFormat::Entier(mesure.NbGlace()));
    }
    return std::nullopt;
}

TOVInfoLigne LigneJustificatif(const TOVKORMesureImplantee& mesure)
{
    QString justificatif = mesure.HoraireJust();
    // A pair shows as one space; so does a lone break, as typed in the editor of this system.
    justificatif.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    justificatif.replace(QLatin1Char('\n'), QLatin1Char(' '));
    justificatif.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // The line has Indentation 1 and an empty value, so the RTF rendering prints only the caption.
    return TOVInfoLigne{KORGrilleTexts::Justificatif + justificatif, QString(), 1};
}

} // namespace TOVMesureInfoLignes

QList<TOVInfoLigne> GetInfoPourGrille(const TOVKORMesureImplantee& mesure)
{
    QList<TOVInfoLigne> lignes;
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    // Without a catalogue measure there are no options to consult, so the list stays empty.
    if (!info)
        return lignes;
    if (std::optional<TOVInfoLigne> saisie = TOVMesureInfoLignes::LigneSaisie(mesure))
        lignes << *saisie;
    const TOVProgramme programme = TOVMesureInfoLignes::ProgrammeDe(mesure);
    // The walk covers every option ordinal up to TOVEnumCount, so the enum order is the order of
    // the lines.
    for (int ordinal = 0; ordinal < TOVEnumCount<Option>::value; ++ordinal) {
        const Option option = static_cast<Option>(ordinal);
        if (!info->FSaisiInfo.GetOpt(option))
            continue;
        std::optional<TOVInfoLigne> ligne = TOVMesureInfoLignes::LigneOption(mesure, option, programme);
        if (!ligne)
            continue;
        lignes << *ligne;
        // The justification follows only when the hours line itself was added. When there is no
        // override, LigneOption gives nothing and the loop has already continued.
        if (option == Option::OverrideHoraire)
            lignes << TOVMesureInfoLignes::LigneJustificatif(mesure);
    }
    return lignes;
}

bool GetInfoPourGrille(const TOVKORMesureImplantee& mesure, QStringList& sl)
{
    // sl is cleared first so that a false return leaves it empty.
    sl.clear();
    for (const TOVInfoLigne& ligne : GetInfoPourGrille(mesure)) {
        if (ligne.Indentation == 0)
            sl << ligne.Caption + QStringLiteral("\\tab ") + ligne.Value + QStringLiteral("\\par");
        else
            sl << ligne.Caption + QStringLiteral("\\par");
    }
    if (sl.isEmpty())
        return false;
    // The two prepends run in reverse order, so the header ends up first and the paragraph-format
    // line second. The closing brace ends the group that the header opens.
    sl.prepend(QStringLiteral("\\pard\\sl240\\slmult1\\tqr\\tx4320\\f0\\fs16\\lang12 "));
    sl.prepend(QStringLiteral("{\\rtf1\\ansi\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil Segoe UI;}}"));
    sl << QStringLiteral("}");
    return true;
}
