// Loading the reference catalogue and testing every measure's availability for one building, on the
// sample catalogue and on a generated catalogue twenty times its size, each against a baseline measured
// in the same run:
//   * loading (LoadCatalogue) against the same SELECTs read into plain structs through TOVQuery, columns
//     resolved once per statement, with no catalogue objects and no dictionaries;
//   * the availability of every measure (ReInitChoixAjoutMesure with the editor's curve lookup) against
//     the bare curve query, prepared once and stepped once per measure through the C API.
// Goals: loading within 1.5× its baseline; availability of all measures within 1.2× the bare query loop.
//
// The diagnostic lines are filtered as in the programs (kor and kor-cli): off unless QT_LOGGING_RULES
// asks for them, so the figures are those of the program as users run it. With
// QT_LOGGING_RULES='kor.*=true' the loading also writes one line per measure to stderr and its
// figure includes that writing.
//
// Each catalogue is opened once, outside the timed loops: opening costs tens of milliseconds of key
// derivation that neither side would repeat. The generated catalogue repeats the categories, measures,
// choices, curves and availability exceptions of the sample nineteen more times under new ids (the other
// tables stay as they are), so every measure keeps its own choices, curves and exceptions.
#include "PairedRun.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "catalogue/Catalogue.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/Database.h"
#include "catalogue/MesureDisponibilite.h"
#include "support/SourceTree.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <array>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <optional>
#include <sqlcipher/sqlite3.h>
#include <stdexcept>
#include <vector>

namespace {

// Copies 1 to 19 of a row take its ids plus copy × kIdStep; the sample's ids all stay below it.
constexpr int kCopies = 20;
// A copy moves each id by exactly this step per round, so round k holds the original id plus k ×
// kIdStep: id 42 becomes 1000042 in the first copy and 19000042 in the last. The largest shifted
// id then stays below 20000000, well inside a 32-bit int.
constexpr int kIdStep = 1000000;

// The one building of the availability test: an existing all-electric office building of 5 000 m²
// under the prescriptive buildings programme.
TOVKORBatimentCritere benchBuilding()
{
    // Each caller builds its own criteria from this function, so the editor's pass, the bare loop
    // and the per-measure lookup all ask with the same vocation, nature, source and area. Fields
    // not set here keep the defaults of TOVKORBatimentCritere.
    TOVKORBatimentCritere b;
    b.FVocationCalculID = 1;
    b.FNature = TOVKORNature::BatimentExistant;
    b.FSource = TOVKORSource::Electrique;
    b.FArea = 5000.0;
    return b;
}
// Only the editor's pass receives the programme. The bare curve query binds measure, nature,
// source, vocation and area, so the baseline's figure does not depend on this value.
constexpr TOVProgramme kProgramme = ProgrammeOE_Presc;

// A table whose rows are repeated with new ids: `ids` always move, `refs` move when above 0 (0 or
// less means "none" there: a root category, a measure without a choice list).
struct CopiedTable
{
    const char* table;
    // These columns are shifted on every copy whatever their value, so the copied rows never
    // collide with the originals or with each other.
    std::vector<const char*> ids;
    // These columns are shifted only when positive, so the copy of a row points at the copy of its
    // target made in the same round.
    std::vector<const char*> refs;
};

// The script that repeats the sample's measure tables kCopies - 1 more times. Each copy goes through
// a temporary table whose ids are moved one step further before it is appended again.
QString replicationScript()
{
    // MesureID is treated as an id in the curve and availability tables, so each copied measure
    // gets its own curves and exceptions. The list ids are shifted both in tblMesure and in
    // tblMesure_Choix, so a copied measure finds the copied choices.
    const std::vector<CopiedTable> tables = {
        {"tblCategorieMesure", {"id_categorie"}, {"Categorie_parent_id"}},
        {"tblMesure", {"id_mesure"}, {"mesure_categorieid", "Mesure_TypeSaisiListeChoixID"}},
        {"tblMesure_Choix", {"id_mesureChoix"}, {"MesureChoix_ListID"}},
        {"tblMesureCourbe", {"MesureID"}, {}},
        {"tblDisponibiliteMesureVocation", {"MesureID"}, {}},
    };
    QString sql;
    QTextStream out(&sql);
    for (const CopiedTable& t : tables) {
        // The staging name is built from the source table, e.g. bench_tblMesure, so each table has
        // its own staging copy. TEMP tables belong to the temp schema of the connection that runs
        // the script, not to the main database.
        const QString copy = QStringLiteral("bench_%1").arg(QLatin1String(t.table));
        // The staging table is filled before any insert into the source table. Every round
        // therefore moves and appends the same original rows, never rows already appended by
        // earlier rounds.
        out << "CREATE TEMP TABLE " << copy << " AS SELECT * FROM " << t.table << ";\n";
        QStringList moves;
        for (const char* c : t.ids)
            moves << QStringLiteral("%1 = %1 + %2").arg(QLatin1String(c)).arg(kIdStep);
        // For a root category, Categorie_parent_id 0 stays 0 in every copy. A parent of 7 becomes
        // 1000007 after the first UPDATE and 2000007 after the second, matching its copied parent
        // category.
        for (const char* c : t.refs)
            moves
                << QStringLiteral("%1 = CASE WHEN %1 > 0 THEN %1 + %2 ELSE %1 END").arg(QLatin1String(c)).arg(kIdStep);
        // The loop runs kCopies − 1 = 19 rounds. Each round moves the staging rows one step
        // further and appends them, so the table ends with the originals plus 19 shifted sets,
        // twenty in all.
        for (int k = 1; k < kCopies; ++k) {
            // All moves of a table go into one UPDATE, e.g. "SET id_mesure = id_mesure + 1000000,
            // mesure_categorieid = CASE …", so ids and references of a row shift in the same step.
            out << "UPDATE " << copy << " SET " << moves.join(QStringLiteral(", ")) << ";\n";
            out << "INSERT INTO " << t.table << " SELECT * FROM " << copy << ";\n";
        }
    }
    return sql;
}

// ---------------------------------------------------------------------------------------------
// The baseline of the loading: the loader's SELECTs, the same columns, read into plain structs.

using PlainEffetX = std::array<std::optional<double>, 12>;

// Holds the programme row with plain types. effetX keeps the twelve cross-effect values, each
// empty where its column is NULL.
struct PlainProgramme
{
    int id = 0;
    int code = 0;
    QString desc, volet;
    int modeAdm = 0, seuil = 0, horExt = 0, horComptoirs = 0, horInt = 0;
    bool canOverride = false;
    PlainEffetX effetX;
};

struct PlainVocation
{
    int id = 0;
    QString nom;
    int realVoc = 0, horInt = 0, horExt = 0;
    PlainEffetX effetX;
};

// plainLoad stores only the rows with id 1 or 2.
struct PlainNature
{
    int id = 0;
    double base = 0.0, max = 0.0;
};

// mesures holds the measure ids of the group, read by a second statement bound to the group id.
struct PlainGroupe
{
    int id = 0;
    QString desc;
    int noValidation = 0;
    std::vector<int> mesures;
};

// groupes is filled by a nested query bound to the validation's no, not to its id.
struct PlainValidation
{
    int id = 0, no = 0;
    QString desc, message, solution;
    int code = 0;
    double param = 0.0;
    int level = 0, portee = 0;
    std::vector<PlainGroupe> groupes;
};

// A parent of 0 or less marks a root. plainLoad builds this struct by brace initialisation, so its
// field order must match the reading order there.
struct PlainCategorie
{
    int id = 0;
    QString nom;
    int parent = 0, validation = 0, ordre = 0;
};

struct PlainClasse
{
    int id = 0;
    QString code;
    double appui = 0.0;
};

// plainLoad builds this by brace initialisation in field order: id, ordre, desc, both parameters,
// then the NB and BE flags.
struct PlainChoix
{
    int id = 0, ordre = 0;
    QString desc;
    double param1 = 0.0, param2 = 0.0;
    bool valideNB = false, valideBE = false;
};

// classes holds six support-class ids in the order of cClasses in plainLoad, and validations holds
// four ids in the order of cValidations. choix is filled only when listeChoix is above 0.
struct PlainMesure
{
    int id = 0, categorie = 0, sectionID = 0, ordre = 0;
    QString nom;
    bool dispoDefaut = false;
    int typeHoraire = 0;
    std::array<int, 6> classes{};
    int modeCalcul = 0, horaire = 0;
    double factNB = 0.0, factBE = 0.0;
    int typeSaisie = 0;
    double saisieMin = 0.0, saisieMax = 0.0;
    bool saisieMaxSupBatiment = false, avecQte = false;
    int regulation = 0;
    bool descModele = false, effLuminaire = false, ecsElectrique = false, typeEspace = false, overrideHoraire = false,
         nbGlace = false;
    PlainEffetX effetX;
    std::array<int, 4> validations{};
    int listeChoix = 0;
    std::vector<PlainChoix> choix;
};

// One availability exception: a measure, a vocation, and whether the pair is active.
struct PlainDisponibilite
{
    int mesure = 0, vocation = 0;
    bool actif = false;
};

// Each of the three percentages stays empty when its column is NULL, instead of reading as a
// number.
struct PlainGain
{
    int id = 0;
    QString desc;
    std::optional<double> interieur, exterieur, comptoirs;
};

// One row of the support grid for one nature. readGrille fills one vector per nature, in statement
// order.
struct PlainGrilleRow
{
    int groupeID = 0;
    QString groupeNo, groupeDesc;
    int groupeTypeAppui = 0, itemID = 0;
    QString itemNo, itemDesc;
    double appui = 0.0;
    int helpID = 0;
};

// Has one vector per table read by plainLoad, and two grids, one per nature.
struct PlainCatalogue
{
    std::vector<PlainProgramme> programmes;
    std::vector<PlainVocation> vocations;
    std::vector<PlainNature> natures;
    std::vector<PlainValidation> validations;
    std::vector<PlainCategorie> categories;
    std::vector<PlainClasse> classes;
    std::vector<PlainMesure> mesures;
    std::vector<PlainDisponibilite> disponibilites;
    std::vector<PlainGain> gains;
    std::vector<PlainGrilleRow> grilleBE, grilleNB;
};

std::optional<double> nullableAt(const TOVQuery& q, int index)
{
    // NULL is tested before reading, so a NULL column yields an empty optional rather than
    // whatever number readDoubleAt would give for it.
    if (q.isNullAt(index))
        return std::nullopt;
    return q.readDoubleAt(index);
}

// The twelve cross-effect columns of a prefix, in the loader's order.
std::array<int, 12> effetXColumns(const TOVQuery& q, const char* prefix)
{
    // Sources are the outer loop and spaces the inner one, so slot = source × 4 + space. With
    // prefix "Mesure_", slot 0 is Mesure_EffetX_TAE_Elec_Reg, slot 4 is
    // Mesure_EffetX_NonTAE_Elec_Reg and slot 11 is Mesure_EffetX_NonTAE_Comb_RefriBT.
    static const char* const sources[] = {"TAE_Elec", "NonTAE_Elec", "NonTAE_Comb"};
    static const char* const spaces[] = {"Reg", "Prod", "RefriMT", "RefriBT"};
    std::array<int, 12> columns{};
    std::size_t i = 0;
    for (const char* s : sources)
        for (const char* e : spaces)
            columns[i++] = q.columnIndex(
                QStringLiteral("%1EffetX_%2_%3").arg(QLatin1String(prefix), QLatin1String(s), QLatin1String(e)));
    return columns;
}

void readEffetX(const TOVQuery& q, const std::array<int, 12>& columns, PlainEffetX& effetX)
{
    // Slot i reads column columns[i], so the slot order set by effetXColumns carries into
    // PlainEffetX unchanged.
    for (std::size_t i = 0; i < columns.size(); ++i)
        effetX[i] = nullableAt(q, columns[i]);
}

int byteAt(const TOVQuery& q, int index)
{
    // Only the low eight bits of the 64-bit value are kept: 300 reads as 44 and −1 as 255.
    // plainLoad uses this for the code, mode, type and level columns.
    return static_cast<int>(q.readInt64At(index) & 0xFF);
}

void readGrille(TOVDatabase& db, TOVKORNature nature, std::vector<PlainGrilleRow>& rows)
{
    // The statement text depends on the nature, so each call prepares its own statement. Its
    // column indices are resolved once, before stepping.
    TOVQuery q = db.prepare(KORCatalogueSql::AppuiGrille(nature));
    const int cGroupe = q.columnIndex(QStringLiteral("GroupeID")),
              cGroupeNo = q.columnIndex(QStringLiteral("GroupeNo")),
              cGroupeDesc = q.columnIndex(QStringLiteral("GroupeDescription")),
              cGroupeType = q.columnIndex(QStringLiteral("GroupeTypeAppui")),
              cItem = q.columnIndex(QStringLiteral("ItemID")), cItemNo = q.columnIndex(QStringLiteral("ItemNo")),
              cItemDesc = q.columnIndex(QStringLiteral("ItemDescription")),
              cAppui = q.columnIndex(QStringLiteral("Appui")), cHelp = q.columnIndex(QStringLiteral("HelpID"));
    while (q.next()) {
        // emplace_back returns the new row, which is filled in place with no temporary object.
        PlainGrilleRow& r = rows.emplace_back();
        r.groupeID = q.readIntAt(cGroupe);
        r.groupeNo = q.readTextAt(cGroupeNo);
        r.groupeDesc = q.readTextAt(cGroupeDesc);
        r.groupeTypeAppui = q.readIntAt(cGroupeType);
        r.itemID = q.readIntAt(cItem);
        r.itemNo = q.readTextAt(cItemNo);
        r.itemDesc = q.readTextAt(cItemDesc);
        r.appui = q.readDoubleAt(cAppui);
        r.helpID = q.readIntAt(cHelp);
    }
}

// Each table gets its own block, so the statement and the column indices of one table cannot be
// used by the next. The last two calls add the grids of both natures.
void plainLoad(TOVDatabase& db, PlainCatalogue& c)
{
    {
        // SELECT * is read through indices found by name, so the baseline keeps working if the
        // schema reorders columns.
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblProgrammeOV"));
        const int cId = q.columnIndex(QStringLiteral("id_ProgrammeOV")),
                  cCode = q.columnIndex(QStringLiteral("ProgrammeOV_Code")),
                  cDesc = q.columnIndex(QStringLiteral("ProgrammeOV_Desc")),
                  cVolet = q.columnIndex(QStringLiteral("ProgrammeOV_Volet")),
                  cMode = q.columnIndex(QStringLiteral("ProgrammeOV_ModeAdm")),
                  cSeuil = q.columnIndex(QStringLiteral("ProgrammeOV_Seuil")),
                  cExt = q.columnIndex(QStringLiteral("ProgDef_HoraireEcl_Exterieur")),
                  cCompt = q.columnIndex(QStringLiteral("ProgDef_HoraireEcl_Comptoirs")),
                  cInt = q.columnIndex(QStringLiteral("ProgDef_HoraireEcl_Interieur")),
                  cOverride = q.columnIndex(QStringLiteral("ProgrammeOV_CanOverrideHoraire"));
        const auto cEffetX = effetXColumns(q, "ProgDef_");
        while (q.next()) {
            PlainProgramme& p = c.programmes.emplace_back();
            p.id = q.readIntAt(cId);
            // The code and the administrative mode go through byteAt, so values are masked to
            // eight bits. Threshold and schedule hours are read as full ints.
            p.code = byteAt(q, cCode);
            p.desc = q.readTextAt(cDesc);
            p.volet = q.readTextAt(cVolet);
            p.modeAdm = byteAt(q, cMode);
            p.seuil = q.readIntAt(cSeuil);
            p.horExt = q.readIntAt(cExt);
            p.horComptoirs = q.readIntAt(cCompt);
            p.horInt = q.readIntAt(cInt);
            p.canOverride = q.readBoolAt(cOverride);
            readEffetX(q, cEffetX, p.effetX);
        }
    }
    {
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblVocation"));
        const int cId = q.columnIndex(QStringLiteral("id_vocation")),
                  cNom = q.columnIndex(QStringLiteral("Vocation_nom")),
                  cReal = q.columnIndex(QStringLiteral("vocation_RealVoc_id")),
                  cInt = q.columnIndex(QStringLiteral("vocation_HorEcl_Int")),
                  cExt = q.columnIndex(QStringLiteral("vocation_HorEcl_Ext"));
        const auto cEffetX = effetXColumns(q, "Vocation_");
        while (q.next()) {
            PlainVocation& v = c.vocations.emplace_back();
            v.id = q.readIntAt(cId);
            v.nom = q.readTextAt(cNom);
            v.realVoc = q.readIntAt(cReal);
            v.horInt = q.readIntAt(cInt);
            v.horExt = q.readIntAt(cExt);
            readEffetX(q, cEffetX, v.effetX);
        }
    }
    {
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblNature"));
        const int cId = q.columnIndex(QStringLiteral("id_Nature")),
                  cBase = q.columnIndex(QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base")),
                  cMax = q.columnIndex(QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"));
        while (q.next()) {
            const int id = q.readIntAt(cId);
            // Rows with any id other than 1 or 2 are skipped, so natures holds at most two
            // entries.
            if (id != 1 && id != 2)
                continue;
            c.natures.push_back({id, q.readDoubleAt(cBase), q.readDoubleAt(cMax)});
        }
    }
    {
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblValidation"));
        // Both nested statements are prepared once, outside the validation loop. groupes is
        // rebound to pValidationNo for each validation, and mesures to pGroupeID for each group,
        // so the nested reads prepare nothing new.
        TOVQuery groupes = db.prepare(KORCatalogueSql::GroupeMesureValidation);
        TOVQuery mesures = db.prepare(KORCatalogueSql::GroupeMesureValidationMesure);
        const int cId = q.columnIndex(QStringLiteral("ID_Validation")),
                  cNo = q.columnIndex(QStringLiteral("Validation_no")),
                  cDesc = q.columnIndex(QStringLiteral("Validation_Desc")),
                  cMessage = q.columnIndex(QStringLiteral("Validation_Message")),
                  cSolution = q.columnIndex(QStringLiteral("Validation_Solution")),
                  cCode = q.columnIndex(QStringLiteral("Validation_Code")),
                  cParam = q.columnIndex(QStringLiteral("Validation_Param")),
                  cLevel = q.columnIndex(QStringLiteral("Validation_Level")),
                  cPortee = q.columnIndex(QStringLiteral("Validation_Portee"));
        const int gId = groupes.columnIndex(QStringLiteral("id_GroupeMesureValidation")),
                  gDesc = groupes.columnIndex(QStringLiteral("GroupeMesureValidation_Desc")),
                  gNo = groupes.columnIndex(QStringLiteral("GroupeMesureValidation_NoValidation"));
        const int mId = mesures.columnIndex(QStringLiteral("GroupeMesureValidationMesure_MesureID"));
        while (q.next()) {
            PlainValidation& v = c.validations.emplace_back();
            v.id = q.readIntAt(cId);
            v.no = q.readIntAt(cNo);
            v.desc = q.readTextAt(cDesc);
            v.message = q.readTextAt(cMessage);
            v.solution = q.readTextAt(cSolution);
            v.code = byteAt(q, cCode);
            v.param = q.readDoubleAt(cParam);
            v.level = byteAt(q, cLevel);
            v.portee = byteAt(q, cPortee);
            // The statement is rewound before the new binding, so the next step runs with this
            // validation's no and not with the previous one.
            groupes.reset();
            groupes.bindInt(QStringLiteral("pValidationNo"), v.no);
            while (groupes.next()) {
                PlainGroupe& g = v.groupes.emplace_back();
                g.id = groupes.readIntAt(gId);
                g.desc = groupes.readTextAt(gDesc);
                g.noValidation = groupes.readIntAt(gNo);
                // Like groupes, this statement is rewound and rebound for each group. A group with
                // no measure rows keeps an empty mesures vector.
                mesures.reset();
                mesures.bindInt(QStringLiteral("pGroupeID"), g.id);
                while (mesures.next())
                    g.mesures.push_back(mesures.readIntAt(mId));
            }
        }
    }
    {
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblCategorieMesure"));
        const int cId = q.columnIndex(QStringLiteral("id_categorie")),
                  cNom = q.columnIndex(QStringLiteral("Categorie_Desc")),
                  cParent = q.columnIndex(QStringLiteral("Categorie_parent_id")),
                  cValidation = q.columnIndex(QStringLiteral("Categorie_ValidationID")),
                  cOrdre = q.columnIndex(QStringLiteral("Categorie_Ordre"));
        while (q.next())
            c.categories.push_back({q.readIntAt(cId), q.readTextAt(cNom), q.readIntAt(cParent),
                                    q.readIntAt(cValidation), q.readIntAt(cOrdre)});
    }
    {
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblClasseAppui"));
        const int cId = q.columnIndex(QStringLiteral("ID_ClasseAppui")),
                  cCode = q.columnIndex(QStringLiteral("ClasseAppuiCode")),
                  cAppui = q.columnIndex(QStringLiteral("ClasseAppui_MontantKwh"));
        while (q.next())
            c.classes.push_back({q.readIntAt(cId), q.readTextAt(cCode), q.readDoubleAt(cAppui)});
    }
    {
        TOVQuery choix = db.prepare(KORCatalogueSql::MesureChoix);
        TOVQuery q = db.prepare(KORCatalogueSql::Mesure);
        const int hId = choix.columnIndex(QStringLiteral("id_mesureChoix")),
                  hOrdre = choix.columnIndex(QStringLiteral("mesurechoix_Ordre")),
                  hDesc = choix.columnIndex(QStringLiteral("mesurechoix_desc")),
                  hParam1 = choix.columnIndex(QStringLiteral("MesureChoix_ParamVal1")),
                  hParam2 = choix.columnIndex(QStringLiteral("MesureChoix_ParamVal2")),
                  hNB = choix.columnIndex(QStringLiteral("MesureChoix_ValideNB")),
                  hBE = choix.columnIndex(QStringLiteral("MesureChoix_ValideBE"));
        // The helper takes a Latin-1 name, so the long column list below needs no QStringLiteral
        // per name.
        const auto col = [&q](const char* name) { return q.columnIndex(QLatin1String(name)); };
        const int cCategorie = col("mesure_categorieid"), cId = col("id_mesure"),
                  cSection = col("Mesure_MesureSectionID"), cOrdre = col("mesure_ordre"), cNom = col("mesure_nom"),
                  cDispo = col("Mesure_DisponibiliteDefaut"), cTypeHoraire = col("mesure_TypeHoraire"),
                  cMode = col("mesure_modeCalcul"), cHoraire = col("mesure_horaire"),
                  cFactNB = col("mesure_CalculParam1NB"), cFactBE = col("mesure_CalculParam1BE"),
                  cTypeSaisie = col("Mesure_TypeSaisiMesureID"), cMin = col("Mesure_SaisieMin"),
                  cMax = col("Mesure_SaisieMax"), cMaxSup = col("Mesure_SaisieMax_SupBatiment"),
                  cQte = col("Mesure_AvecQte"), cRegulation = col("Mesure_OptRegulationMode"),
                  cDescModele = col("Mesure_OptDescModele"), cEffLum = col("Mesure_OptEffLuminaire"),
                  cEcs = col("Mesure_OptECSElectrique"), cTypeEspace = col("Mesure_OptTypeEspace"),
                  cOverride = col("Mesure_OptOverride_Horaire"), cGlace = col("Mesure_AvecNbGlace"),
                  cListe = col("Mesure_TypeSaisiListeChoixID");
        // The slot order is fixed here: 0 SI_Presc_NB, 1 SI_Presc_BE, 2 OE_Presc_NB, 3
        // OE_Presc_BE, 4 OE_SurM_NB, 5 OE_SurM_BE.
        const std::array<int, 6> cClasses = {col("Mesure_TypeAppui_SI_Presc_NB"), col("Mesure_TypeAppui_SI_Presc_BE"),
                                             col("Mesure_TypeAppui_OE_Presc_NB"), col("Mesure_TypeAppui_OE_Presc_BE"),
                                             col("Mesure_TypeAppui_OE_SurM_NB"),  col("Mesure_TypeAppui_OE_SurM_BE")};
        const std::array<int, 4> cValidations = {col("Mesure_ValidationUniqueID"), col("Mesure_ValidationGroupeID"),
                                                 col("Mesure_ValidationBatimentID"), col("Mesure_ValidationProjetID")};
        const auto cEffetX = effetXColumns(q, "Mesure_");
        while (q.next()) {
            const int categorie = q.readIntAt(cCategorie);
            // A measure whose category is 0 or less gets no PlainMesure. Nothing of it is read,
            // not even its choices.
            if (categorie <= 0)
                continue;
            PlainMesure& m = c.mesures.emplace_back();
            m.categorie = categorie;
            m.id = q.readIntAt(cId);
            m.sectionID = q.readIntAt(cSection);
            m.ordre = q.readIntAt(cOrdre);
            m.nom = q.readTextAt(cNom);
            m.dispoDefaut = q.readBoolAt(cDispo);
            m.typeHoraire = byteAt(q, cTypeHoraire);
            for (std::size_t i = 0; i < cClasses.size(); ++i)
                m.classes[i] = q.readIntAt(cClasses[i]);
            m.modeCalcul = byteAt(q, cMode);
            m.horaire = q.readIntAt(cHoraire);
            m.factNB = q.readDoubleAt(cFactNB);
            m.factBE = q.readDoubleAt(cFactBE);
            m.typeSaisie = q.readIntAt(cTypeSaisie);
            m.saisieMin = q.readDoubleAt(cMin);
            m.saisieMax = q.readDoubleAt(cMax);
            m.saisieMaxSupBatiment = q.readBoolAt(cMaxSup);
            m.avecQte = q.readBoolAt(cQte);
            m.regulation = q.readIntAt(cRegulation);
            m.descModele = q.readBoolAt(cDescModele);
            m.effLuminaire = q.readBoolAt(cEffLum);
            m.ecsElectrique = q.readBoolAt(cEcs);
            m.typeEspace = q.readBoolAt(cTypeEspace);
            m.overrideHoraire = q.readBoolAt(cOverride);
            m.nbGlace = q.readBoolAt(cGlace);
            readEffetX(q, cEffetX, m.effetX);
            for (std::size_t i = 0; i < cValidations.size(); ++i)
                m.validations[i] = q.readIntAt(cValidations[i]);
            m.listeChoix = q.readIntAt(cListe);
            // Only a positive list id queries choices. A measure with list 0 keeps an empty choix.
            if (m.listeChoix > 0) {
                choix.reset();
                choix.bindInt(QStringLiteral("pMesureChoix_ListID"), m.listeChoix);
                while (choix.next())
                    m.choix.push_back({choix.readIntAt(hId), choix.readIntAt(hOrdre), choix.readTextAt(hDesc),
                                       choix.readDoubleAt(hParam1), choix.readDoubleAt(hParam2), choix.readBoolAt(hNB),
                                       choix.readBoolAt(hBE)});
                // The choice statement is rewound again after its last row, so it is not left on a
                // finished step while the next measure row is read.
                choix.reset();
            }
        }
    }
    {
        TOVQuery q = db.prepare(KORCatalogueSql::DisponibiliteMesureVocation);
        const int cMesure = q.columnIndex(QStringLiteral("MesureID")),
                  cVocation = q.columnIndex(QStringLiteral("VocationID")),
                  cActif = q.columnIndex(QStringLiteral("Actif"));
        while (q.next())
            c.disponibilites.push_back({q.readIntAt(cMesure), q.readIntAt(cVocation), q.readBoolAt(cActif)});
    }
    {
        TOVQuery q = db.prepare(KORCatalogueSql::GainControle);
        const int cId = q.columnIndex(QStringLiteral("id_gainControle")),
                  cDesc = q.columnIndex(QStringLiteral("GainControleDesc")),
                  cInt = q.columnIndex(QStringLiteral("GainControle_PctInt")),
                  cExt = q.columnIndex(QStringLiteral("GainControle_PctExt")),
                  cCompt = q.columnIndex(QStringLiteral("GainControle_PctComptoir"));
        while (q.next())
            c.gains.push_back({q.readIntAt(cId), q.readTextAt(cDesc), nullableAt(q, cInt), nullableAt(q, cExt),
                               nullableAt(q, cCompt)});
    }
    // The existing-building grid is read first, then the new-building grid, each into its own
    // vector.
    readGrille(db, TOVKORNature::BatimentExistant, c.grilleBE);
    readGrille(db, TOVKORNature::NouveauBatiment, c.grilleNB);
}

// ---------------------------------------------------------------------------------------------

struct Catalogue
{
    QString path;
    TOVDatabase db;
    // Filled once in open and then used by the availability benchmarks. BM_LoadCatalogue and
    // BM_LoadPair load into their own objects and leave this one untouched.
    TOVKORCatalogue catalogue;
    // Every measure id of the loaded catalogue, for the bare query loop.
    std::vector<std::int32_t> mesureIDs;

    // The steps must run in this order: the connection must be open before LoadCatalogue reads it,
    // and mesureIDs is collected from the loaded catalogue. Calling open twice would append the
    // ids a second time.
    void open(const QString& file)
    {
        path = file;
        // The database is opened read-only, since no benchmark writes to the catalogue.
        db.open(file, TVexaSettings::DefaultCataloguePassword, TOVDatabase::OpenMode::ReadOnly);
        LoadCatalogue(db, catalogue);
        // Ids are collected category by category through FMesures. Only measures reached through a
        // category are listed, and the bare loop and lookupEveryMeasure use this same list.
        catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
            categorie.FMesures.ForEach([&](std::int32_t id, const TOVKORMesureInfo&) { mesureIDs.push_back(id); });
        });
    }
};

struct Env
{
    // Members are built in declaration order and destroyed in reverse. The temporary folder
    // therefore exists before both catalogues are opened in it and outlives their connections.
    QTemporaryDir dir;
    Catalogue sample;
    Catalogue large;

    Env()
    {
        if (!dir.isValid())
            throw std::runtime_error("no temporary folder");
        // Both catalogues start from the same schema and sample scripts, so the large one differs
        // only by the rows the replication script adds.
        const QString data = kor::test::SourcePath("data/catalogue/");
        const QStringList sampleScripts = {data + QStringLiteral("schema.sql"), data + QStringLiteral("sample.sql")};

        const QString samplePath = dir.filePath(QStringLiteral("KORData.sdb"));
        TOVCatalogueBuilder::Build(sampleScripts, samplePath, TVexaSettings::DefaultCataloguePassword, false);

        const QString replication = dir.filePath(QStringLiteral("replication.sql"));
        // The builder takes script paths, so the generated SQL is written to a file in the
        // temporary folder first. close() flushes it to disk before Build reads it.
        QFile script(replication);
        if (!script.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the replication script");
        script.write(replicationScript().toUtf8());
        script.close();
        const QString largePath = dir.filePath(QStringLiteral("KORData-x20.sdb"));
        // The replication script runs after the sample rows are loaded, since it copies them.
        TOVCatalogueBuilder::Build(sampleScripts + QStringList{replication}, largePath,
                                   TVexaSettings::DefaultCataloguePassword, false);

        sample.open(samplePath);
        large.open(largePath);
        // If the sample holds 150 measures, the large catalogue must report exactly 3000. A failed
        // copy, or measures the loader does not reach, throws here before any benchmark runs.
        if (large.mesureIDs.size() != kCopies * sample.mesureIDs.size())
            throw std::runtime_error("the generated catalogue does not hold twenty times the sample's measures");
    }
};

Env& env()
{
    // This function-local static is built on the first call. Both catalogues and the temporary
    // folder then live until the program exits.
    static Env e;
    return e;
}

Catalogue& catalogueOf(const benchmark::State& state)
{
    // Argument 0 selects the sample. Any other value selects the generated catalogue.
    return state.range(0) == 0 ? env().sample : env().large;
}

void setLabel(benchmark::State& state, const Catalogue& c)
{
    state.SetLabel(state.range(0) == 0 ? "sample" : "x20");
    // The measures counter records the size of the list the loops walk, so runs on the two
    // catalogues can be compared per measure.
    state.counters["measures"] = static_cast<double>(c.mesureIDs.size());
}

void loadPlain(Catalogue& c)
{
    // A fresh PlainCatalogue is built on each call, so every iteration pays for allocating all its
    // vectors. DoNotOptimize on the measure data keeps the reads from being discarded.
    PlainCatalogue plain;
    plainLoad(c.db, plain);
    benchmark::DoNotOptimize(plain.mesures.data());
}

// The editor's pass over every measure; returns how many are offered.
int availability(Catalogue& c, TOVKORCourbeDisponibilite& courbes)
{
    // This recomputes the availability flags in place in the catalogue loaded by open. The walk
    // below then counts the measures left with m_CurrentlyActive set.
    ReInitChoixAjoutMesure(c.catalogue.CategorieMesure(), kProgramme, benchBuilding(), courbes);
    int actives = 0;
    c.catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        // Adding the flag of each measure counts the measures that are offered.
        categorie.FMesures.ForEach([&](std::int32_t, const TOVKORMesureInfo& m) { actives += m.m_CurrentlyActive; });
    });
    return actives;
}

// The curve statement prepared once on the catalogue connection, its parameters found once, then
// rebound by position and stepped once for every measure through the C API.
class BareCurveQuery
{
public:
    explicit BareCurveQuery(TOVDatabase& db)
    {
        const QByteArray sql = TOVKORCourbeDisponibilite::SQL.toUtf8();
        // The statement is prepared directly on the catalogue's connection handle, with its text
        // taken from the layer's own SQL, so both sides run the same query. On failure the
        // database's last error is raised.
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), static_cast<int>(sql.size()), &m_stmt, nullptr) !=
            SQLITE_OK)
            db.raiseLastError();
        // Parameter positions are looked up by name once. sqlite3_bind_parameter_index returns 0
        // for a name absent from the statement.
        m_mesure = sqlite3_bind_parameter_index(m_stmt, ":pMesureID");
        m_nature = sqlite3_bind_parameter_index(m_stmt, ":pNatureID");
        m_source = sqlite3_bind_parameter_index(m_stmt, ":pSourceID");
        m_vocation = sqlite3_bind_parameter_index(m_stmt, ":pVocationID");
        m_valeur = sqlite3_bind_parameter_index(m_stmt, ":pValeurMax");
    }
    // The destructor finalizes the statement. Copying is deleted, so the statement is finalized
    // only once.
    ~BareCurveQuery() { sqlite3_finalize(m_stmt); }
    BareCurveQuery(const BareCurveQuery&) = delete;
    BareCurveQuery& operator=(const BareCurveQuery&) = delete;

    // Returns how many measures have a covering row.
    int run(const std::vector<std::int32_t>& mesureIDs)
    {
        const TOVKORBatimentCritere building = benchBuilding();
        int found = 0;
        for (const std::int32_t id : mesureIDs) {
            // The statement is rewound before each binding. Without the rewind, binding new values
            // to a statement that has already stepped is rejected by SQLite.
            sqlite3_reset(m_stmt);
            sqlite3_bind_int(m_stmt, m_mesure, id);
            sqlite3_bind_int(m_stmt, m_nature, ordinalOf(building.FNature));
            sqlite3_bind_int(m_stmt, m_source, ordinalOf(building.FSource));
            sqlite3_bind_int(m_stmt, m_vocation, building.FVocationCalculID);
            sqlite3_bind_double(m_stmt, m_valeur, building.FArea);
            // Only the first step is taken. A measure with several covering rows still counts
            // once, and a measure with none adds nothing.
            if (sqlite3_step(m_stmt) == SQLITE_ROW)
                ++found;
        }
        // The statement is rewound after the last measure, so it does not stay mid-result between
        // benchmark iterations.
        sqlite3_reset(m_stmt);
        return found;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_mesure = 0, m_nature = 0, m_source = 0, m_vocation = 0, m_valeur = 0;
};

// The layer's curve lookup asked for every measure, as the bare loop does (the availability test
// itself asks only for the measures whose mode reads a curve).
int lookupEveryMeasure(Catalogue& c, TOVKORCourbeDisponibilite& courbes)
{
    const TOVKORBatimentCritere building = benchBuilding();
    int found = 0;
    for (const std::int32_t id : c.mesureIDs)
        found += courbes.Existe(id, building.FNature, building.FSource, building.FVocationCalculID, building.FArea);
    return found;
}

void BM_LoadCatalogue(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // The catalogue object is declared outside the loop and reused across iterations. The timing
    // covers LoadCatalogue's reading and filling, not constructing the object.
    TOVKORCatalogue catalogue;
    for (auto _ : state) {
        LoadCatalogue(c.db, catalogue);
        benchmark::DoNotOptimize(catalogue.CategorieMesure().Count());
    }
    setLabel(state, c);
}

void BM_LoadBaseline(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // Each iteration runs the baseline's full set of reads into a new PlainCatalogue.
    for (auto _ : state)
        loadPlain(c);
    setLabel(state, c);
}

void BM_LoadPair(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // As in BM_LoadCatalogue, our side reloads into one reused object, while the baseline builds a
    // fresh PlainCatalogue on every call.
    TOVKORCatalogue catalogue;
    runPair(
        state,
        [&] {
            LoadCatalogue(c.db, catalogue);
            benchmark::DoNotOptimize(catalogue.CategorieMesure().Count());
        },
        [&] { loadPlain(c); });
    setLabel(state, c);
}

// The editor's pass: every flag recomputed for one building, the curve lookup prepared once.
void BM_AvailabilityAll(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // The curve lookup is built on the catalogue's connection before the loop, so its setup is not
    // timed.
    TOVKORCourbeDisponibilite courbes(c.db);
    int actives = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(actives = availability(c, courbes));
    setLabel(state, c);
    state.counters["actives"] = actives;
}

void BM_AvailabilityBaseline(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // The bare statement is prepared before the loop, so each iteration measures only rebinding
    // and stepping.
    BareCurveQuery bare(c.db);
    int found = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(found = bare.run(c.mesureIDs));
    setLabel(state, c);
    // found may differ from actives in BM_AvailabilityAll: this loop asks every measure for a
    // curve, while the editor's pass decides availability by its own rules.
    state.counters["found"] = found;
}

void BM_AvailabilityPair(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    // Both sides share the catalogue's single connection and alternate within each iteration, as
    // runPair requires.
    TOVKORCourbeDisponibilite courbes(c.db);
    BareCurveQuery bare(c.db);
    runPair(
        state, [&] { benchmark::DoNotOptimize(availability(c, courbes)); },
        [&] { benchmark::DoNotOptimize(bare.run(c.mesureIDs)); });
    setLabel(state, c);
}

// Not a goal: the layer's lookup for every measure against the bare loop, query for query.
void BM_CurveLookupPair(benchmark::State& state)
{
    Catalogue& c = catalogueOf(state);
    TOVKORCourbeDisponibilite courbes(c.db);
    BareCurveQuery bare(c.db);
    // Both sides walk the same mesureIDs with the same criteria, so any difference comes from the
    // layer's lookup and not from the number of queries.
    runPair(
        state, [&] { benchmark::DoNotOptimize(lookupEveryMeasure(c, courbes)); },
        [&] { benchmark::DoNotOptimize(bare.run(c.mesureIDs)); });
    setLabel(state, c);
}

} // namespace

// Arg 0: the sample catalogue; 1: the generated one, twenty times its size. The *Pair benchmarks
// alternate ours and the baseline within each iteration and report their CPU-time ratio.
BENCHMARK(BM_LoadCatalogue)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Unit sets only the unit of the reported time column. The counters set by runPair stay in
// microseconds per iteration.
BENCHMARK(BM_LoadBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPair)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AvailabilityAll)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvailabilityBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvailabilityPair)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CurveLookupPair)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // The application object is created before the diagnostic filter and before any Qt work below,
    // and it lives until main returns.
    QCoreApplication qapp(argc, argv);
    ApplyDiagnosticFilter();
    // Initialize removes the benchmark library's own flags from argc and argv before the
    // benchmarks are run.
    benchmark::Initialize(&argc, argv);
    env(); // the catalogues are built before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The exit status is always 0. Failures while building the catalogues surface as exceptions
    // thrown from env(), not through this value.
    return 0;
}
