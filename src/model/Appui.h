#pragma once
// The financial support arithmetic shared by measures, buildings and the project: the rate of a
// catalogue measure for a programme and building nature (its support class), the class text
// "%s(%d¢)", and the rounding of dollar totals to whole dollars with halves to the even neighbour.
// Free functions over the catalogue; they own nothing.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>

class TOVKORMesureInfo;
class TOVKORClasseAppuiList;

// The support class a catalogue measure gets for a programme and a building nature.
struct TOVKORTauxAppui
{
    std::int32_t ClasseID = 0; // 0: no support there
    double Taux = 0.0;         // $/kWh, 0 without class
    QString Code;              // class code, empty without class
    QString Desc;              // "%s(%d¢)", empty without class
};

// Class id of the measure for (programme, nature), then that class from `classes`. A nature other
// than NouveauBatiment/BatimentExistant or a programme outside 1..3 raises EKORError; so does a
// class id that the loaded classes do not hold (the dictionary's missing-key error).
TOVKORTauxAppui TauxAppuiMesure(const TOVKORMesureInfo& mesure, TOVProgramme programme, TOVKORNature nature,
                                const TOVKORClasseAppuiList& classes);
// Same with the classes of the running application's catalogue.
TOVKORTauxAppui TauxAppuiMesure(const TOVKORMesureInfo& mesure, TOVProgramme programme, TOVKORNature nature);

// "%s(%d¢)" of a class code and a rate in $/kWh: the rate × 100 rounded half to even ("A(5¢)").
QString TypeAppuiDescription(const QString& code, double taux);

// A dollar amount rounded to the nearest whole dollar, halves to the even neighbour (72.5 -> 72,
// 73.5 -> 74), held as a real.
double ArrondiDollars(double montant);

// A rate shown as "0.000 $/kWh" with the locale's decimal separator.
QString FormatTauxParKwh(double taux);
