/*
 * Renders a TOVKORExplication as French lines. The mode comes first. Then come the curve lookup,
 * power, hours, cross-effect and direct-entry lines, each only when its fields say it was used.
 * Then one line per result step, the ice-sheet multiplier, the results and the support. Numbers go
 * through TOVNumberFormat, with six decimals at most or whole. The exception is values before
 * truncation, which avantTroncature may show with more digits. Each formula's template receives
 * its terms from Etapes in the formula's order.
 */
#include "model/Explication.h"

#include "model/NumberFormat.h"
#include "model/Texts.h"

#include <QLocale>
#include <cmath>
#include <cstdio>

namespace T = KORExplicationTexts;

namespace {

QString n(double value)
{
    return TOVNumberFormat::Nombre(value, 6);
}

QString entier(double value)
{
    return TOVNumberFormat::Entier(value);
}

// A value before truncation: six decimals at most, unless rounding to six decimals would hide why
// the truncation gives `resultat` (5399.99999999999997 must not read 5 400); then 18 significant
// digits of the extended value.
QString avantTroncature(long double valeur, std::int32_t resultat)
{
    // Example: 5399.99999999999997 rounds to 5400.000000, whose truncation 5400 differs from the
    // result 5399, so the extended form is used. By contrast, 5399.25 truncates to 5399 after
    // rounding and shows with at most six decimals.
    const long double arrondi = std::round(valeur * 1e6L) / 1e6L;
    if (std::trunc(arrondi) == static_cast<long double>(resultat))
        return n(static_cast<double>(valeur));
    char texte[64];
    // snprintf writes in the C locale. The text is then rebuilt: the sign is taken off, the
    // integer part is grouped by the default locale, and the digits after the point are kept as
    // printed, behind the locale's decimal point.
    std::snprintf(texte, sizeof texte, "%.18Lg", valeur);
    QString chiffres = QString::fromLatin1(texte);
    const QLocale locale;
    const bool negatif = chiffres.startsWith(u'-');
    if (negatif)
        chiffres.remove(0, 1);
    const qsizetype point = chiffres.indexOf(u'.');
    const QString entiere = point < 0 ? chiffres : chiffres.left(point);
    QString resultatTexte = locale.toString(entiere.toLongLong());
    if (point >= 0)
        resultatTexte += locale.decimalPoint() + chiffres.mid(point + 1);
    // The locale's own negative sign is put back in front of the regrouped digits.
    return negatif ? locale.negativeSign() + resultatTexte : resultatTexte;
}

// The line of one result's step; curve lines name E or Adm by the result they give.
QString etape(const TOVKOREtapeCalcul& e, TOVKORTypeEconomie kind)
{
    const auto& t = e.Termes;
    const QString avant = avantTroncature(e.Valeur, e.Resultat);
    const QString apres = entier(e.Resultat);
    // Curve templates come in two wordings: the Adm one for the Admissible step and the electric
    // one for any other kind.
    const bool admissible = kind == TOVKORTypeEconomie::Admissible;
    switch (e.Formule) {
    case TOVKORFormule::CourbeDroite:
        return (admissible ? T::EtapeCourbeAdmissible : T::EtapeCourbeElectrique)
            .arg(n(t[0]), n(t[1]), n(t[2]), avant, apres);
    case TOVKORFormule::CourbePourcentage:
        return (admissible ? T::EtapePourcentageAdmissible : T::EtapePourcentageElectrique)
            .arg(n(t[0]), n(t[1]), n(t[2]), n(t[3]), avant, apres);
    case TOVKORFormule::CourbeSansCombustible:
        return T::EtapeCourbeCombustible;
    case TOVKORFormule::EclairageElectrique:
        // Hours (t[0]) show as a whole number, while power and cross effect keep their decimals.
        return T::EtapeEclairageElectrique.arg(entier(t[0]), n(t[1]), n(t[2]), avant, apres);
    case TOVKORFormule::EclairageCombustible:
        return T::EtapeEclairageCombustible.arg(entier(t[0]), n(t[1]), n(t[2]), avant, apres);
    case TOVKORFormule::ListeElectrique:
        return T::EtapeListeElectrique.arg(n(t[0]), n(t[1]), entier(t[2]), avant, apres);
    case TOVKORFormule::ListeSansCombustible:
        return T::EtapeListeCombustible;
    case TOVKORFormule::SaisieElectrique:
        // A direct electric entry shows only the kWh read and the result, with no value before
        // truncation.
        return T::EtapeSaisieElectrique.arg(n(t[0]), apres);
    case TOVKORFormule::SaisieCombustible:
        return T::EtapeSaisieCombustible.arg(n(t[0]), n(t[1]), n(t[2]), avant, apres);
    case TOVKORFormule::AdmissibleMinimum:
        // E and E + C are shown whole, and there is no value before truncation, since both
        // operands are already whole.
        return T::EtapeAdmissibleMinimum.arg(entier(t[0]), entier(t[1]), apres);
    case TOVKORFormule::Aucune:
        break;
    }
    // Aucune, or any value outside the enum, yields an empty line. Lignes never calls this for
    // Aucune.
    return QString();
}

} // namespace

QString niveauEffetXText(TOVKORNiveauEffetX niveau)
{
    switch (niveau) {
    case TOVKORNiveauEffetX::Mesure:
        return T::NiveauMesure;
    case TOVKORNiveauEffetX::Vocation:
        return T::NiveauVocation;
    case TOVKORNiveauEffetX::Programme:
        return T::NiveauProgramme;
    case TOVKORNiveauEffetX::ToutElectrique:
        return T::NiveauToutElectrique;
    case TOVKORNiveauEffetX::Aucun:
        break;
    }
    // Aucun and any value outside the enum share the NiveauAucun text.
    return T::NiveauAucun;
}

QStringList TOVKORExplication::Lignes() const
{
    QStringList lignes;
    // A trace that was never computed, or whose mode was not foreseen, stops after one line. None
    // of its other fields are rendered.
    if (Issue == TOVKORIssueCalcul::NonCalcule) {
        lignes << T::NonCalcule;
        return lignes;
    }
    if (Issue == TOVKORIssueCalcul::ModeNonPrevu) {
        lignes << T::ModeNonPrevu.arg(ModeCalcul);
        return lignes;
    }
    // A CourbeIntrouvable issue goes on through the full rendering. Its missing segment shows
    // through SegmentTrouve below.
    lignes << T::Mode.arg(ModeCalcul);

    if (Courbe) {
        lignes << T::Recherche.arg(n(ValeurRecherche),
                                   ParametreArea ? QStringLiteral("pArea") : QStringLiteral("pValeurMax"));
        if (!SegmentTrouve) {
            lignes << T::CourbeIntrouvable.arg(n(ValeurRecherche));
        } else {
            lignes << T::Segment.arg(n(Segment.ValeurMax), n(Segment.Calc_EcoOV_m), n(Segment.Calc_EcoOV_b),
                                     n(Segment.Calc_EcoAdm_m), n(Segment.Calc_EcoAdm_b));
            // With PourcentageApres, the line also shows the percentage V applied after evaluating
            // the lines at X.
            lignes << (PourcentageApres ? T::LignesPourcentage.arg(n(X), n(Pourcentage)) : T::LignesEn.arg(n(X)));
        }
    }

    // NaN marks a field the mode did not set. A power with a factor uses the factor template;
    // otherwise the choice template is built from the gain, P1 and P2.
    if (!std::isnan(Puissance)) {
        if (!std::isnan(Facteur))
            lignes << T::PuissanceFacteur.arg(n(Facteur), n(Valeur), n(Gain), n(Quantite), n(Puissance));
        else
            lignes << T::PuissanceChoix.arg(n(Gain), n(P1), n(P2), n(Quantite), n(Puissance));
    } else if (HeuresCatalogue) {
        lignes << T::QuantiteChoix.arg(n(Quantite), n(P1));
    }
    if (HeuresUtilisees) {
        // The hours' origin is chosen in order of precedence: catalogue hours first, then an
        // override (shown with the default it replaced), then the default.
        if (HeuresCatalogue)
            lignes << T::HeuresMesure.arg(entier(Heures));
        else if (HeuresOverride)
            lignes << T::HeuresOverride.arg(entier(Heures), entier(HeuresDefaut));
        else
            lignes << T::HeuresDefaut.arg(entier(Heures));
    }
    if (XE.Niveau != TOVKORNiveauEffetX::Aucun)
        lignes << T::EffetElectrique.arg(n(XE.Valeur), niveauEffetXText(XE.Niveau));
    if (XC.Niveau != TOVKORNiveauEffetX::Aucun)
        lignes << T::EffetCombustible.arg(n(XC.Valeur), niveauEffetXText(XC.Niveau));
    if (SaisieDirecte)
        lignes << T::SaisieDirecte.arg(n(Kwh[0]), n(Kwh[1]), n(Kwh[2]), n(Kwh[3]));

    // Steps render in the fixed order E, C, Adm, skipping any step that was not reached. The enum
    // value indexes Etapes directly.
    for (TOVKORTypeEconomie kind : {TOVKORTypeEconomie::Electrique, TOVKORTypeEconomie::Combustible,
                                    TOVKORTypeEconomie::Admissible}) {
        const TOVKOREtapeCalcul& e = Etapes[static_cast<std::size_t>(kind)];
        if (e.Formule != TOVKORFormule::Aucune)
            lignes << etape(e, kind);
    }
    // Each step's result (before the multiplier) is paired with the matching final result (after
    // it).
    if (Multiplicateur != 0) {
        const auto avant = [this](TOVKORTypeEconomie kind) {
            return entier(Etapes[static_cast<std::size_t>(kind)].Resultat);
        };
        lignes << T::Glaces.arg(QString::number(Multiplicateur), avant(TOVKORTypeEconomie::Electrique),
                                entier(Electrique), avant(TOVKORTypeEconomie::Combustible), entier(Combustible),
                                avant(TOVKORTypeEconomie::Admissible), entier(Admissible));
    }

    lignes << T::Resultats.arg(entier(Electrique), entier(Combustible), entier(Admissible));
    // A class ID of zero or less means no support class, and a fixed text replaces the code and
    // rate.
    lignes << (ClasseAppuiID > 0 ? T::Appui.arg(ClasseAppuiCode, n(Taux)) : T::AppuiAucun);
    lignes << T::AppuiMesure.arg(entier(Admissible), n(Taux), n(Appui), entier(AppuiArrondi));
    return lignes;
}
