#pragma once
// Captions of what the user enters for a measure: one record per input kind and one per input
// option (label, unit, label and unit format used when a value is shown in grids and reports).
// The tables are fixed, built once on first use (Init builds them at start-up) and only read.
#include "catalogue/MesureSaisieInfo.h"
#include "catalogue/Vocabulary.h"

#include <QString>

class TOVKORMesureSaisieInfoCaptions
{
public:
    using TOption = TOVKORMesureSaisieOption;

    // Builds both tables; later calls do nothing.
    static void Init();

    // A key missing from its table raises "Valeur de typeSaisieMesure non définie".
    static const OVKORTypeSaisieMesureStringCaptions& Get(TOVKORTypeSaisieMesure typeSaisieMesure);
    static const OVKORTypeSaisieMesureStringCaptions& Get(TOption typeSaisieAutre);

    static QString GetCaption(TOVKORTypeSaisieMesure typeSaisieMesure);
    static QString GetCaption(TOption typeSaisieAutre);
    static QString GetUnit(TOVKORTypeSaisieMesure typeSaisieMesure);
    static QString GetUnit(TOption typeSaisieAutre);
    static QString GetFmtCaptionCaption(TOVKORTypeSaisieMesure typeSaisieMesure);
    static QString GetFmtCaptionCaption(TOption typeSaisieAutre);
    static QString GetFmtCaptionUnits(TOVKORTypeSaisieMesure typeSaisieMesure);
    static QString GetFmtCaptionUnits(TOption typeSaisieAutre);

    // The member name of an input kind ("SuperficieGenerique_m2"); another value raises
    // "type de défini".
    static QString GetTypeSaisieText(TOVKORTypeSaisieMesure typeSaisieMesure);

    // Applies a unit format to a value's text: "%s" receives the text and "%%" gives "%".
    // "%s m²" with "120" gives "120 m²"; "%s %%" with "40" gives "40 %".
    static QString ApplyFormat(const QString& format, const QString& valueText);
    // The formatted value of an input kind or option: ApplyFormat of its FmtCaptionUnits.
    static QString FormatValue(TOVKORTypeSaisieMesure typeSaisieMesure, const QString& valueText);
    static QString FormatValue(TOption typeSaisieAutre, const QString& valueText);
};
