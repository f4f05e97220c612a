/*
 * Support-rate helpers: the three-argument TauxAppuiMesure does the lookup, and the other overload
 * only supplies the running catalogue's classes.
 */
#include "model/Appui.h"

#include "catalogue/AppKOR.h"
#include "catalogue/ClasseAppui.h"
#include "catalogue/MesureInfo.h"
#include "model/NumberFormat.h"
#include "model/Texts.h"

#include <cmath>

TOVKORTauxAppui TauxAppuiMesure(const TOVKORMesureInfo& mesure, TOVProgramme programme, TOVKORNature nature,
                                const TOVKORClasseAppuiList& classes)
{
    TOVKORTauxAppui taux;
    taux.ClasseID = mesure.GetClasseAppui(programme, nature);
    // Class 0 means no support: the rate stays 0, code and text stay empty, and `classes` is never
    // consulted.
    if (taux.ClasseID == 0)
        return taux;
    const TOVKORClasseAppui& classe = classes.Get(taux.ClasseID);
    taux.Taux = classe.Appui();
    taux.Code = classe.Code();
    taux.Desc = TypeAppuiDescription(taux.Code, taux.Taux);
    return taux;
}

TOVKORTauxAppui TauxAppuiMesure(const TOVKORMesureInfo& mesure, TOVProgramme programme, TOVKORNature nature)
{
    return TauxAppuiMesure(mesure, programme, nature, KORApp().Catalogue().LstClasseAppui());
}

QString TypeAppuiDescription(const QString& code, double taux)
{
    // The rate in cents, halves to the even neighbour (the default rounding mode).
    const double cents = std::nearbyint(taux * 100.0);
    // Halves go to the even neighbour: 0.125 gives 12.5 and then 12, while 0.375 gives 37.5 and
    // then 38. The cast prints the cents without a fraction.
    return KORModelTexts::TypeAppuiDesc.arg(code).arg(static_cast<qlonglong>(cents));
}

double ArrondiDollars(double montant)
{
    // nearbyint follows the current rounding mode, which the program never changes from
    // round-to-nearest-even.
    return std::nearbyint(montant);
}

QString FormatTauxParKwh(double taux)
{
    return KORModelTexts::TauxParKwh.arg(TOVNumberFormat::Decimal3(taux));
}
