/*
 * Checks a loaded catalogue for problems that must be fixed before it ships, and returns one
 * French line per finding. It gathers the measures of every category and sorts them by id. It then
 * checks each measure for programmes where it is offered, unknown support classes, curve rows in
 * the database, cross effects for lighting modes, choice lists and input codes. Next it checks the
 * validation rules and the category parents. Each kind of finding collects in its own list, and
 * the lists are joined in a fixed order at the end, so lines are grouped by kind and ordered by id
 * within a kind.
 */
#include "catalogue/CatalogueCheck.h"

#include "catalogue/ProgrammeNature.h"

#include <algorithm>
#include <vector>

namespace {

// The texts of the findings (French, shown by kor-cli to the catalogue maintainer).
namespace Texts {
const QString MesureJamaisOfferte =
    QStringLiteral("Mesure %1 « %2 » : offerte nulle part (ses six classes d’appui valent 0 ou moins).");
const QString ClasseAppuiInconnue =
    QStringLiteral("Mesure %1 « %2 » : la classe d’appui %3 (programme %4, %5) n’existe pas.");
const QString CourbeAbsente = QStringLiteral("Mesure %1 « %2 » : mode de calcul %3 sans aucune ligne de courbe.");
const QString EffetXAbsent = QStringLiteral("Mesure %1 « %2 » : aucun effet croisé %3 (source %4, espace %5, "
                                            "économies %6) ni dans la mesure ni %7.");
const QString DuProgramme = QStringLiteral("dans le programme %1");
const QString DesProgrammes = QStringLiteral("dans les programmes %1");
const QString EconomiesElectriques = QStringLiteral("électriques");
const QString EconomiesCombustible = QStringLiteral("de combustible");
const QString ReglePortee2 = QStringLiteral("Règle %1 (n° %2) : portée 2.");
const QString RegleCodeInconnu = QStringLiteral("Règle %1 (n° %2) : code de vérification %3 inconnu.");
const QString CategorieSansParent = QStringLiteral("Catégorie %1 « %2 » : la catégorie parente %3 n’existe pas.");
const QString ListeSansChoix = QStringLiteral("Mesure %1 « %2 » : saisie dans une liste sans aucun choix.");
const QString CodeSaisieInconnu = QStringLiteral("Mesure %1 « %2 » : code de saisie %3 inconnu.");
} // namespace Texts

// True when the mode's calculation family is the curve family, which is the only case where
// CheckCatalogue counts rows in tblMesureCourbe.
bool isCourbeMode(TOVKORModeCalcul mode)
{
    return familleCalcul(mode) == TOVKORFamilleCalcul::Courbe;
}

// The lighting modes are the ones that apply cross effects.
bool isEclairageMode(TOVKORModeCalcul mode)
{
    return familleCalcul(mode) == TOVKORFamilleCalcul::Eclairage;
}

// Only these four input kinds draw their value from a choice list, so only they can be reported
// for having an empty list.
bool isListe(TOVKORTypeSaisieMesure kind)
{
    using T = TOVKORTypeSaisieMesure;
    return kind == T::PuissanceVentilateurTourRefroid_lst || kind == T::TemperatureCondensationMin_lst ||
           kind == T::PuissanceMoteur_lst || kind == T::PuissanceGenerique_lst;
}

// Accepts exactly the nine check codes in the switch. Any other byte, including 0, 5 and the
// values from 10 to 100, makes CheckCatalogue report the rule.
bool isKnownRuleCode(std::uint8_t code)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
    case 101:
        return true;
    default:
        return false;
    }
}

// The twelve cross-effect entries, named as their catalogue columns (after the level prefix).
struct EffetXEntry
{
    const char* column;
    TOVKORSource source;
    TOVKORTypeEspace espace;
    TOVKORTypeEconomie kind;
};

// Returns the twelve entries in the same source, space and kind order as the loader reads them.
// The column name is used only as text in the finding.
std::vector<EffetXEntry> effetXEntries()
{
    using S = TOVKORSource;
    using E = TOVKORTypeEspace;
    using K = TOVKORTypeEconomie;
    return {
        {"EffetX_TAE_Elec_Reg", S::Electrique, E::Regulier, K::Electrique},
        {"EffetX_TAE_Elec_Prod", S::Electrique, E::ProductionNonRefrigere, K::Electrique},
        {"EffetX_TAE_Elec_RefriMT", S::Electrique, E::RefrigereMoyenneTemperature, K::Electrique},
        {"EffetX_TAE_Elec_RefriBT", S::Electrique, E::RefrigereBasseTemperature, K::Electrique},
        {"EffetX_NonTAE_Elec_Reg", S::Combustible, E::Regulier, K::Electrique},
        {"EffetX_NonTAE_Elec_Prod", S::Combustible, E::ProductionNonRefrigere, K::Electrique},
        {"EffetX_NonTAE_Elec_RefriMT", S::Combustible, E::RefrigereMoyenneTemperature, K::Electrique},
        {"EffetX_NonTAE_Elec_RefriBT", S::Combustible, E::RefrigereBasseTemperature, K::Electrique},
        {"EffetX_NonTAE_Comb_Reg", S::Combustible, E::Regulier, K::Combustible},
        {"EffetX_NonTAE_Comb_Prod", S::Combustible, E::ProductionNonRefrigere, K::Combustible},
        {"EffetX_NonTAE_Comb_RefriMT", S::Combustible, E::RefrigereMoyenneTemperature, K::Combustible},
        {"EffetX_NonTAE_Comb_RefriBT", S::Combustible, E::RefrigereBasseTemperature, K::Combustible},
    };
}

// Takes the vector by value, so the sort works on a copy and the caller's container is left
// untouched. The pointer-to-member selects the id field used as the key. std::sort is not stable,
// so items that share an id come out in no set order.
template <typename T> std::vector<T*> sortedByID(std::vector<T*> items, std::int32_t T::*id)
{
    std::sort(items.begin(), items.end(), [id](const T* a, const T* b) { return a->*id < b->*id; });
    return items;
}

} // namespace

// Reads the catalogue only. It uses the database just to count curve rows, because those rows are
// not kept in memory.
QStringList CheckCatalogue(const TOVKORCatalogue& catalogue, TOVDatabase& db)
{
    std::vector<TOVKORMesureInfo*> mesures;
    catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        const std::vector<TOVKORMesureInfo*> own = categorie.FMesures.Values();
        mesures.insert(mesures.end(), own.begin(), own.end());
    });
    // Sorting here makes every per-measure finding list come out in ascending measure id.
    mesures = sortedByID(std::move(mesures), &TOVKORMesureInfo::FID);

    QStringList jamaisOfferte, classeInconnue, courbeAbsente, effetXAbsent, liste, codeSaisie;
    // Prepared once and rebound for each curve-mode measure, rather than prepared again per
    // measure.
    TOVQuery courbes = db.prepare(QStringLiteral("SELECT count(*) FROM tblMesureCourbe WHERE MesureID = :pMesureID"));
    const std::vector<EffetXEntry> entries = effetXEntries();

    for (const TOVKORMesureInfo* m : mesures) {
        // Every finding for a measure is built with the multi-argument QString::arg, which
        // substitutes in a single pass. A "%3" inside a measure name is therefore never replaced
        // in turn.
        const QString id = QString::number(m->FID);
        const TOVKORMesureSaisieInfo& s = m->FSaisiInfo;

        std::vector<TOVProgramme> offerte;
        // A programme counts as offering the measure when any nature gives a support class id
        // above 0. Every positive id is also checked against LstClasseAppui, so one measure can
        // add several unknown-class lines.
        for (TOVProgramme programme : CatalogueProgrammes) {
            bool dansProgramme = false;
            for (TOVKORNature nature : CatalogueNatures) {
                const std::int32_t classe = m->GetClasseAppui(programme, nature);
                if (classe <= 0)
                    continue;
                dansProgramme = true;
                if (!catalogue.LstClasseAppui().ContainsKey(classe))
                    classeInconnue << Texts::ClasseAppuiInconnue.arg(id, m->FNom, QString::number(classe),
                                                                     QString::number(programme), natureText(nature));
            }
            if (dansProgramme)
                offerte.push_back(programme);
        }
        if (offerte.empty())
            jamaisOfferte << Texts::MesureJamaisOfferte.arg(id, m->FNom);

        if (isCourbeMode(s.FModeCalcul)) {
            // Resets before binding so the previous measure's result is dropped, and resets again
            // after reading so the statement holds no open cursor between measures.
            courbes.reset();
            courbes.bindInt(QStringLiteral("pMesureID"), m->FID);
            // A missing result row and a count of 0 both count as no curve.
            const bool any = courbes.next() && courbes.readIntAt(0) > 0;
            courbes.reset();
            if (!any)
                courbeAbsente << Texts::CourbeAbsente.arg(id, m->FNom, QString::number(s.FCodeModeCalcul));
        }

        if (isEclairageMode(s.FModeCalcul)) {
            for (const EffetXEntry& e : entries) {
                if (m->FEffetX.IsSet(e.source, e.espace, e.kind))
                    continue;
                // The use-type level depends on the building: only the programme level is sure.
                QStringList sans;
                // Only programmes in offerte are checked. A measure offered nowhere therefore gets
                // no cross-effect line, only the offered-nowhere line. A programme absent from
                // ProgOVInfoList counts as lacking the entry.
                for (TOVProgramme programme : offerte) {
                    const TOVProgrammeInfo* p = catalogue.ProgOVInfoList().Find(programme);
                    if (!p || !p->EffetsX.IsSet(e.source, e.espace, e.kind))
                        sans << QString::number(programme);
                }
                if (sans.isEmpty())
                    continue;
                // One missing programme, say 3, gives "dans le programme 3". Two, say 1 and 3,
                // give "dans les programmes 1, 3".
                const QString programmes =
                    (sans.size() == 1 ? Texts::DuProgramme : Texts::DesProgrammes).arg(sans.join(QStringLiteral(", ")));
                effetXAbsent << Texts::EffetXAbsent.arg(
                    id, m->FNom, QString::fromLatin1(e.column), sourceText(e.source), typeEspaceText(e.espace),
                    e.kind == TOVKORTypeEconomie::Electrique ? Texts::EconomiesElectriques
                                                             : Texts::EconomiesCombustible,
                    programmes);
            }
        }

        if (isListe(s.FTypeSaisie) && s.LstChoix().IsEmpty())
            liste << Texts::ListeSansChoix.arg(id, m->FNom);

        // Only a measure that has an input code is checked. It is reported when TypeSaisieFromCode
        // yields no input kind for that code.
        if (s.FCodeSaisie && !TOVKORMesureSaisieInfo::TypeSaisieFromCode(*s.FCodeSaisie))
            codeSaisie << Texts::CodeSaisieInconnu.arg(id, m->FNom, QString::number(*s.FCodeSaisie));
    }

    QStringList regles;
    // Both rule findings go into the same list, so a rule of scope 2 with an unknown code gives
    // two adjacent lines.
    for (const TOVKORValidationInfo* rule :
         sortedByID(catalogue.ListeValidation().Values(), &TOVKORValidationInfo::FDBID)) {
        if (rule->FPortee == 2)
            regles << Texts::ReglePortee2.arg(rule->FDBID).arg(rule->FNo);
        if (!isKnownRuleCode(rule->FCode))
            regles << Texts::RegleCodeInconnu.arg(rule->FDBID).arg(rule->FNo).arg(rule->FCode);
    }

    QStringList categories;
    for (const TOVKORCategorieMesureInfo* c :
         sortedByID(catalogue.CategorieMesure().Values(), &TOVKORCategorieMesureInfo::FID)) {
        // A parent id of 0 or less marks a top-level category and is never reported.
        if (c->FParentCatID > 0 && !catalogue.CategorieMesure().ContainsKey(c->FParentCatID))
            categories << Texts::CategorieSansParent.arg(QString::number(c->FID), c->FNom,
                                                         QString::number(c->FParentCatID));
    }

    // The order of the concatenation sets the grouping order of the output. Rules and categories
    // come between the cross-effect findings and the list and input-code findings.
    return jamaisOfferte + classeInconnue + courbeAbsente + effetXAbsent + regles + categories + liste + codeSaisie;
}
