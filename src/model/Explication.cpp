#include "model/Explication.h"

#include "model/NumberFormat.h"
#include "model/Texts.h"

#include <cmath>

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
    return T::NiveauAucun;
}

QStringList TOVKORExplication::Lignes() const
{
    QStringList lignes;
    if (Issue == TOVKORIssueCalcul::NonCalcule) {
        lignes << T::NonCalcule;
        return lignes;
    }
    if (Issue == TOVKORIssueCalcul::ModeNonPrevu) {
        lignes << T::ModeNonPrevu.arg(ModeCalcul);
        return lignes;
    }
    lignes << T::Mode.arg(ModeCalcul);

    if (Courbe) {
        lignes << T::Recherche.arg(n(ValeurRecherche),
                                   ParametreArea ? QStringLiteral("pArea") : QStringLiteral("pValeurMax"));
        if (!SegmentTrouve) {
            lignes << T::CourbeIntrouvable.arg(n(ValeurRecherche));
        } else {
            lignes << T::Segment.arg(n(Segment.ValeurMax), n(Segment.Calc_EcoOV_m), n(Segment.Calc_EcoOV_b),
                                     n(Segment.Calc_EcoAdm_m), n(Segment.Calc_EcoAdm_b));
            lignes << (PourcentageApres ? T::LignesPourcentage.arg(n(X), n(Pourcentage)) : T::LignesEn.arg(n(X)));
            if (Multiplicateur != 0)
                lignes << T::Glaces.arg(Multiplicateur);
        }
    }

    if (!std::isnan(Puissance)) {
        if (!std::isnan(Facteur))
            lignes << T::PuissanceFacteur.arg(n(Facteur), n(Valeur), n(Gain), n(Quantite), n(Puissance));
        else
            lignes << T::PuissanceChoix.arg(n(Gain), n(P1), n(P2), n(Quantite), n(Puissance));
    } else if (HeuresCatalogue) {
        lignes << T::QuantiteChoix.arg(n(Quantite), n(P1));
    }
    if (HeuresUtilisees) {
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

    lignes << T::Resultats.arg(entier(Electrique), entier(Combustible), entier(Admissible));
    lignes << (ClasseAppuiID > 0 ? T::Appui.arg(ClasseAppuiCode, n(Taux)) : T::AppuiAucun);
    return lignes;
}
