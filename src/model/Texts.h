#pragma once
// User-visible texts of the project model (project, buildings, savings, support), kept together so
// that a translation could be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORModelTexts {

// Project and buildings.
inline const QString AdmissibiliteInconnue = QStringLiteral("Admissibilité ??");
inline const QString PasPossible = QStringLiteral("Pas possible");
// %1: the threshold formatted "#,##0".
inline const QString SeuilKwh = QStringLiteral("%1 kWh");
inline const QString SeuilDollars = QStringLiteral("%1 $");
// %1: the building number.
inline const QString NomBatimentDefaut = QStringLiteral("Bâtiment %1");
inline const QString BatimentsMalSaisis = QStringLiteral("Tous les bâtiments ne sont pas correctement saisis.");

// Passage to step 2 (the area rule, the definedness check, the confirmation).
inline const QString SuperficieHorsLimitePrescriptif = QStringLiteral(
    "La superficie de l’un des bâtiments est hors de la limite du volet Prescriptif.\nIdentifiez le bâtiment fautif "
    "et corrigez la superficie saisie.");
inline const QString SuperficieHorsLimiteSurMesure = QStringLiteral(
    "La superficie de l’un des bâtiments est hors de la limite du volet Sur mesure.\nIdentifiez le bâtiment fautif "
    "et corrigez la superficie saisie.");
inline const QString Etape2InformationsManquantes = QStringLiteral(
    "Vous devez fournir les informations suivantes relativement à chaque bâtiment pour pouvoir passer à l’étape 2 : "
    "\n\n- nature du bâtiment\n");
inline const QString Etape2Confirmation = QStringLiteral(
    "Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier les éléments suivants:\n\n- nature du "
    "bâtiment\n");
inline const QString Etape2LigneSource = QStringLiteral("- source d’énergie\n");
inline const QString Etape2LigneSuperficie = QStringLiteral("- superficie totale\n");
inline const QString Etape2LigneVocation = QStringLiteral("- vocation\n");
inline const QString Etape2Question = QStringLiteral("\nVoulez-vous passer à l’étape 2 ?");

// Buildings that receive one measure at once.
// %1: the building number.
inline const QString BatimentInconnu = QStringLiteral("Le projet n’a pas de bâtiment %1.");
// %1: the building refused (number and name), %2: the reference building (number and name).
inline const QString BatimentDifferent = QStringLiteral(
    "Le bâtiment %1 n’a pas la même vocation, la même source d’énergie et la même nature que le bâtiment %2 : la "
    "mesure ne peut pas lui être appliquée en même temps.");
// %1: the measure name, %2: the building (number and name).
inline const QString MesureNonOfferte = QStringLiteral("La mesure « %1 » n’est pas offerte pour le bâtiment %2.");
// %1: the value that does not fit.
inline const QString DepassementEntier = QStringLiteral("Le résultat dépasse la capacité d’un entier de 32 bits : %1");
inline const QString DepassementSomme =
    QStringLiteral("La somme des économies dépasse la capacité d’un entier de 32 bits.");
inline const QString DepassementNoMesure = QStringLiteral("Le compteur des numéros de mesure est épuisé.");
inline const QString ResultatNonNumerique = QStringLiteral("Le calcul n’a pas produit de nombre.");

// Savings of a measure.
inline const QString AucuneInfoEnvTherm = QStringLiteral("Aucune information trouvée dans la base de données EnvTherm");
inline const QString AucuneInfoCVCA = QStringLiteral("Aucune information trouvée dans la base de données CVCA");
inline const QString AucuneInfoCourbe =
    QStringLiteral("Aucune information trouvée dans la base de données tblMesureCourbe");
// %1: the calculation mode.
inline const QString CalculCasNonPrevu = QStringLiteral("calcul cas %1 non prévu");
inline const QString ErrorMessage = QStringLiteral("Error Message");
// %1: measure name, %2: source text, %3: space type text, %4: "électrique" or "combustible".
inline const QString EffetCroiseIntrouvable = QStringLiteral(
    "Le catalogue ne donne aucun effet croisé %4 pour la mesure « %1 » dans un bâtiment de source « %2 » et un "
    "espace « %3 ». Le calcul ne peut pas se faire.");
inline const QString EffetCroiseElectrique = QStringLiteral("électrique");
inline const QString EffetCroiseCombustible = QStringLiteral("combustible");
// %1: measure name, %2: schedule kind.
inline const QString HoraireMesureAttendu = QStringLiteral(
    "Le catalogue donne à la mesure « %1 » le type d’horaire %2 alors que son mode de calcul exige l’horaire de la "
    "mesure (type 5). Le calcul ne peut pas se faire.");
// %1: measure name, %2: control mode description.
inline const QString GainControleVide = QStringLiteral(
    "Le catalogue ne donne aucun gain pour le mode de contrôle « %2 » de la mesure « %1 ». Le calcul ne peut pas se "
    "faire.");
// %1: measure name.
inline const QString ModeControleAbsent =
    QStringLiteral("Aucun mode de contrôle n’est choisi pour la mesure « %1 ». Le calcul ne peut pas se faire.");
inline const QString ChoixAbsent =
    QStringLiteral("Aucun choix n’est fait dans la liste de la mesure « %1 ». Le calcul ne peut pas se faire.");
inline const QString MesureSansCatalogue = QStringLiteral("La mesure n’a pas de mesure du catalogue.");
inline const QString MesureSansBatiment = QStringLiteral("La mesure n’est rattachée à aucun bâtiment.");
// %1: measure name.
inline const QString MesureResultatHorsLimites =
    QStringLiteral("Le calcul de la mesure « %1 » donne un résultat qui dépasse la capacité d’un entier de 32 bits.");
inline const QString SourceNonDefinie =
    QStringLiteral("La source d’énergie du bâtiment n’est pas définie : le calcul ne peut pas se faire.");
inline const QString NatureNonDefinie =
    QStringLiteral("La nature du bâtiment n’est pas définie : le calcul ne peut pas se faire.");

// Support.
// %1: class code, %2: rate in cents.
inline const QString TypeAppuiDesc = QStringLiteral("%1(%2¢)");
// %1: the rate formatted "0.000".
inline const QString TauxParKwh = QStringLiteral("%1 $/kWh");
inline const QString BonificationAdmissible = QStringLiteral("Bonification admissible : ");
inline const QString MaximumCumulatif = QStringLiteral("Maximum cumulatif des sections 2 à 5 : ");

} // namespace KORModelTexts

// Explanation of a measure's figures ("why this figure"). Numbers arrive already formatted.
namespace KORExplicationTexts {

inline const QString NonCalcule = QStringLiteral("La mesure n’a pas encore été calculée.");
// %1: mode.
inline const QString Mode = QStringLiteral("Mode de calcul %1.");
inline const QString ModeNonPrevu = QStringLiteral("Mode de calcul %1 non prévu : résultats à -1.");
// %1: lookup value, %2: parameter name.
inline const QString Recherche = QStringLiteral("Courbe : valeur de recherche %1 (%2).");
// %1: lookup value.
inline const QString CourbeIntrouvable =
    QStringLiteral("Aucun segment de courbe ne couvre la valeur %1 : la mesure n’économise rien.");
// %1 ValeurMax, %2 %3 electrical slope and intercept, %4 %5 admissible slope and intercept.
inline const QString Segment =
    QStringLiteral("Segment jusqu’à %1 : électrique = %2 × x + %3 ; admissible = %4 × x + %5.");
// %1: x.
inline const QString LignesEn = QStringLiteral("Droites évaluées à x = %1.");
// %1: x (area), %2: percentage.
inline const QString LignesPourcentage = QStringLiteral("Droites évaluées à x = %1, puis multipliées par %2 / 100.");
// %1 N; %2, %4, %6: E, C, Adm before; %3, %5, %7: after.
inline const QString Glaces = QStringLiteral("Nombre de glaces N = %1 : électrique %2 × N = %3 kWh, combustible %4 × N = "
                                             "%5 kWh, admissible %6 × N = %7 kWh.");
// %1 F, %2 V, %3 g, %4 Q, %5 P.
inline const QString PuissanceFacteur = QStringLiteral("Puissance P = ((F %1 × V %2) × (1 + g %3 / 100)) × Q %4 = %5.");
// %1 g, %2 P1, %3 P2, %4 Q, %5 P.
inline const QString PuissanceChoix = QStringLiteral("Puissance P = ((1 + g %1 / 100) × (P1 %2 − P2 %3)) × Q %4 = %5.");
// %1 Q, %2 P1.
inline const QString QuantiteChoix = QStringLiteral("Quantité Q = %1, paramètre du choix P1 = %2.");
// %1 hours.
inline const QString HeuresMesure = QStringLiteral("Heures : %1 h/an, fixées par la mesure.");
inline const QString HeuresDefaut = QStringLiteral("Heures : %1 h/an, horaire par défaut.");
// %1 hours, %2 default hours.
inline const QString HeuresOverride = QStringLiteral("Heures : %1 h/an, horaire modifié (par défaut : %2 h/an).");
// %1 value, %2 level.
inline const QString EffetElectrique = QStringLiteral("Effet croisé électrique XE = %1 (niveau : %2).");
inline const QString EffetCombustible = QStringLiteral("Effet croisé combustible XC = %1 (niveau : %2).");
// %1 .. %4: electricity, gas, propane, fuel oil in kWh.
inline const QString SaisieDirecte =
    QStringLiteral("Économies saisies : électricité %1 kWh, gaz naturel %2 kWh, propane %3 kWh, mazout %4 kWh.");
// One line per result: the formula with its values, the value before truncation, the result.
// %1 m, %2 x, %3 b, %4 value, %5 result.
inline const QString EtapeCourbeElectrique = QStringLiteral("Électrique E = T((m %1 × x %2) + b %3) = T(%4) = %5 kWh.");
inline const QString EtapeCourbeAdmissible = QStringLiteral("Admissible Adm = T((m %1 × x %2) + b %3) = T(%4) = %5 kWh.");
// %1 m, %2 A, %3 b, %4 V, %5 value, %6 result.
inline const QString EtapePourcentageElectrique =
    QStringLiteral("Électrique E = T((((m %1 × A %2) + b %3) × V %4) / 100) = T(%5) = %6 kWh.");
inline const QString EtapePourcentageAdmissible =
    QStringLiteral("Admissible Adm = T((((m %1 × A %2) + b %3) × V %4) / 100) = T(%5) = %6 kWh.");
inline const QString EtapeCourbeCombustible =
    QStringLiteral("Combustible C = 0 kWh : une courbe ne donne aucune économie de combustible.");
// %1 H, %2 P, %3 XE or XC, %4 value, %5 result.
inline const QString EtapeEclairageElectrique =
    QStringLiteral("Électrique E = T((H %1 × (P %2 × (1 + XE %3))) / 1000) = T(%4) = %5 kWh.");
inline const QString EtapeEclairageCombustible =
    QStringLiteral("Combustible C = T((H %1 × (P %2 × XC %3)) / 1000) = T(%4) = %5 kWh.");
// %1 Q, %2 P1, %3 Hc, %4 value, %5 result.
inline const QString EtapeListeElectrique = QStringLiteral("Électrique E = T((Q %1 × P1 %2) × Hc %3) = T(%4) = %5 kWh.");
inline const QString EtapeListeCombustible =
    QStringLiteral("Combustible C = 0 kWh : un choix de liste ne donne aucune économie de combustible.");
// %1 electricity kWh, %2 result.
inline const QString EtapeSaisieElectrique = QStringLiteral("Électrique E = T(électricité %1) = %2 kWh.");
// %1 gas, %2 propane, %3 fuel oil, %4 value, %5 result.
inline const QString EtapeSaisieCombustible =
    QStringLiteral("Combustible C = T((gaz naturel %1 + propane %2) + mazout %3) = T(%4) = %5 kWh.");
// %1 E, %2 E + C, %3 result.
inline const QString EtapeAdmissibleMinimum = QStringLiteral("Admissible Adm = min(E %1 ; E + C %2) = %3 kWh.");
// %1 E, %2 C, %3 Adm.
inline const QString Resultats =
    QStringLiteral("Résultats : électrique %1 kWh, combustible %2 kWh, admissible %3 kWh.");
// %1 class code, %2 rate.
inline const QString Appui = QStringLiteral("Appui : classe %1, %2 $/kWh admissible.");
inline const QString AppuiAucun = QStringLiteral("Appui : aucune classe pour ce programme et cette nature, 0 $/kWh.");
// %1 Adm, %2 rate, %3 support, %4 support rounded.
inline const QString AppuiMesure =
    QStringLiteral("Appui de la mesure = Adm %1 × %2 $/kWh = %3 $, arrondi au dollar : %4 $.");

inline const QString NiveauMesure = QStringLiteral("mesure");
inline const QString NiveauVocation = QStringLiteral("type d’usage");
inline const QString NiveauProgramme = QStringLiteral("programme");
inline const QString NiveauToutElectrique = QStringLiteral("bâtiment tout à l’électricité, aucun effet combustible");
inline const QString NiveauAucun = QStringLiteral("aucun");

} // namespace KORExplicationTexts
