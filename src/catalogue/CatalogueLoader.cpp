/*
 * Fills a TOVKORCatalogue from the catalogue database. Each table loader prepares its statement,
 * looks up its column indexes once, reads each row by index into a new owned object, and moves
 * that object into the catalogue container for its key. LoadCatalogue clears the catalogue and
 * runs the loaders in a fixed order. Categories come before measures, because a measure's category
 * must already exist. Measures come before their availability exceptions. The natures set base and
 * maximum amounts on the same grid objects that loadGrille later fills with groups. Any error
 * clears the catalogue again and is rethrown with the initialisation-error prefix.
 */
#include "catalogue/CatalogueLoader.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

#include <unordered_map>
#include <vector>

namespace KORCatalogueSql {

// Names every column explicitly, including the six support-class, twelve cross-effect and four
// validation columns, so each name looked up in loadMesures is part of the result.
const QString Mesure = QStringLiteral(
    "SELECT id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, "
    "mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB\n"
    ", Mesure_MesureSectionID\n"
    ", Mesure_TypeSaisiMesureID\n"
    ", Mesure_TypeSaisiListeChoixID\n"
    ", Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, "
    "Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, "
    "Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, "
    "Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, "
    "Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, "
    "Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, "
    "Mesure_EffetX_TAE_Elec_RefriBT, "
    "Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, "
    "Mesure_EffetX_NonTAE_Elec_RefriBT, "
    "Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, "
    "Mesure_EffetX_NonTAE_Comb_RefriBT, "
    "Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID\n"
    "FROM tblMesure");

// Bound once per measure that has a list, with that measure's list id.
const QString MesureChoix = QStringLiteral(
    "SELECT id_mesureChoix, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2,  "
    "MesureChoix_ValideBE, MesureChoix_ValideNB  FROM tblMesure_Choix  WHERE MesureChoix_ListID = "
    ":pMesureChoix_ListID ");

// Linked by the rule's number, not its database id.
const QString GroupeMesureValidation = QStringLiteral(
    "SELECT * FROM tblGroupeMesureValidation WHERE GroupeMesureValidation_NoValidation = :pValidationNo");

const QString GroupeMesureValidationMesure =
    QStringLiteral("SELECT GroupeMesureValidationMesure_MesureID FROM tblGroupeMesureValidationMesure "
                   "WHERE GroupeMesureValidationMesure_GroupeMesureValidationID = :pGroupeID");

const QString DisponibiliteMesureVocation = QStringLiteral("SELECT * FROM tblDisponibiliteMesureVocation");

const QString GainControle = QStringLiteral(
    "SELECT id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir  "
    "FROM tblGainControle");

// Keeps only items whose amount for this nature is above 0. Rows are ordered by group number, then
// item number, so items reach their group in that order. The aliases are the names loadGrille
// looks up. Any nature other than the two listed throws EKORError before a statement is built.
QString AppuiGrille(TOVKORNature nature)
{
    // The amount column is one of two fixed names chosen by the nature, never taken from data.
    QString c;
    switch (nature) {
    case TOVKORNature::NouveauBatiment:
        c = QStringLiteral("AppuiNB");
        break;
    case TOVKORNature::BatimentExistant:
        c = QStringLiteral("AppuiBE");
        break;
    default:
        throw EKORError(KORTexts::ValeurHorsLimites.arg(static_cast<int>(nature)));
    }
    const QString tab = QStringLiteral("\t");
    return QStringLiteral(" SELECT  tblAppuiGroupe.ID AS GroupeID,  tblAppuiGroupe.No As GroupeNo,  "
                          "tblAppuiGroupe.Description As GroupeDescription,  tblAppuiGroupe.TypeAppui As "
                          "GroupeTypeAppui,  tblAppuiItem.ID as ItemID,  tblAppuiItem.No as ItemNo,  "
                          "tblAppuiItem.Description AS ItemDescription,  tblAppuiItem.") +
           c + QStringLiteral(" AS Appui, ") + QStringLiteral(" tblAppuiItem.HelpID ") +
           QStringLiteral(" FROM tblAppuiGroupe INNER Join tblAppuiItem ") + tab +
           QStringLiteral("ON tblAppuiGroupe.ID = tblAppuiItem.GroupeAppuiID ") + tab + QStringLiteral("WHERE ") + c +
           QStringLiteral(" > 0 ") + tab + QStringLiteral("ORDER by tblAppuiGroupe.No, tblAppuiItem.No ");
}

} // namespace KORCatalogueSql

namespace {

using namespace KORCatalogueTexts;

// Every table is read with its columns looked up once, right after the statement is prepared, and
// its rows read by index: a lookup by name for every value of every row would cost more than the
// reads themselves. A column absent from the table fails there, before the first row.

// One of the twelve cross-effect columns: prefix + "EffetX_" + source + "_" + kind + "_" + space.
struct EffetXColumn
{
    // Index in the statement, resolved once by effetXColumns.
    int index;
    TOVKORSource source;
    TOVKORTypeEspace espace;
    TOVKORTypeEconomie kind;
};
using EffetXColumns = std::vector<EffetXColumn>;

// The cross-effect columns of a prefix in the statement q.
EffetXColumns effetXColumns(const TOVQuery& q, const QString& prefix)
{
    // Three source and kind pairs times four spaces give twelve columns. For example, prefix
    // "Mesure_" with "TAE_Elec" and "Reg" gives "Mesure_EffetX_TAE_Elec_Reg". The "NonTAE_Elec"
    // columns are fuel-source entries whose savings are electrical.
    struct Source
    {
        const char* name;
        TOVKORSource source;
        TOVKORTypeEconomie kind;
    };
    static const Source sources[] = {
        {"TAE_Elec", TOVKORSource::Electrique, TOVKORTypeEconomie::Electrique},
        {"NonTAE_Elec", TOVKORSource::Combustible, TOVKORTypeEconomie::Electrique},
        {"NonTAE_Comb", TOVKORSource::Combustible, TOVKORTypeEconomie::Combustible},
    };
    struct Space
    {
        const char* name;
        TOVKORTypeEspace espace;
    };
    static const Space spaces[] = {
        {"Reg", TOVKORTypeEspace::Regulier},
        {"Prod", TOVKORTypeEspace::ProductionNonRefrigere},
        {"RefriMT", TOVKORTypeEspace::RefrigereMoyenneTemperature},
        {"RefriBT", TOVKORTypeEspace::RefrigereBasseTemperature},
    };
    EffetXColumns columns;
    for (const Source& s : sources) {
        for (const Space& e : spaces) {
            const QString name =
                prefix + QStringLiteral("EffetX_") + QLatin1String(s.name) + u'_' + QLatin1String(e.name);
            columns.push_back({q.columnIndex(name), s.source, e.espace, s.kind});
        }
    }
    return columns;
}

// Writes only the non-NULL columns. Entries whose column is NULL keep whatever effetX already
// held.
void readEffetX(const TOVQuery& q, const EffetXColumns& columns, TOVKOREffetXRec& effetX)
{
    for (const EffetXColumn& c : columns) {
        // NULL leaves the entry at "no value", so the next level is consulted.
        if (const std::optional<double> value = q.readNullableDoubleAt(c.index))
            effetX.Set(c.source, c.espace, c.kind, *value);
    }
}

int column(const TOVQuery& q, const char* name)
{
    return q.columnIndex(QString::fromLatin1(name));
}

// Programmes are keyed by their code, not by their row id, because the checker and the measures
// look them up by TOVProgramme.
void loadProgrammes(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblProgrammeOV"));
    const int cId = column(q, "id_ProgrammeOV"), cCode = column(q, "ProgrammeOV_Code"),
              cDesc = column(q, "ProgrammeOV_Desc"), cVolet = column(q, "ProgrammeOV_Volet"),
              cModeAdm = column(q, "ProgrammeOV_ModeAdm"), cSeuil = column(q, "ProgrammeOV_Seuil"),
              cExterieur = column(q, "ProgDef_HoraireEcl_Exterieur"),
              cComptoirs = column(q, "ProgDef_HoraireEcl_Comptoirs"),
              cInterieur = column(q, "ProgDef_HoraireEcl_Interieur"),
              cOverride = column(q, "ProgrammeOV_CanOverrideHoraire");
    const EffetXColumns effetX = effetXColumns(q, QStringLiteral("ProgDef_"));
    while (q.next()) {
        auto p = std::make_unique<TOVProgrammeInfo>();
        p->FID = q.readIntAt(cId);
        p->FCode = q.readByteAt(cCode);
        p->FProgDesc = q.readTextAt(cDesc);
        p->FProgVoletDesc = q.readTextAt(cVolet);
        p->FProgModeAdm = modeAdmissibiliteDuCode(q.readByteAt(cModeAdm));
        p->FProgSeuil = q.readIntAt(cSeuil);
        p->FHoraireEclExterieur = q.readIntAt(cExterieur);
        p->FHoraireEclComptoirs = q.readIntAt(cComptoirs);
        p->FHoraireEclInterieur = q.readIntAt(cInterieur);
        p->FCanOverrideHoraire = q.readBoolAt(cOverride);
        readEffetX(q, effetX, p->EffetsX);
        // The key is copied out before the call, because std::move(p) hands the object over.
        // Reading p->FCode in the same call would depend on the order in which the arguments are
        // evaluated. The other loaders copy their ids for the same reason.
        const TOVProgramme code = p->FCode;
        catalogue.ProgOVInfoList().Add(code, std::move(p));
    }
    qCInfo(lcCatalogue, LogProgrammes, catalogue.ProgOVInfoList().Count());
}

// Each use type carries its own interior and exterior lighting hours, plus a cross-effect level
// read with the "Vocation_" prefix.
void loadVocations(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblVocation"));
    const int cId = column(q, "id_vocation"), cNom = column(q, "Vocation_nom"),
              cRealVoc = column(q, "vocation_RealVoc_id"), cInterieur = column(q, "vocation_HorEcl_Int"),
              cExterieur = column(q, "vocation_HorEcl_Ext");
    const EffetXColumns effetX = effetXColumns(q, QStringLiteral("Vocation_"));
    while (q.next()) {
        auto v = std::make_unique<TOVKORVocationInfo>();
        v->FID = q.readIntAt(cId);
        v->FNom = q.readTextAt(cNom);
        v->FDatabaseID = q.readIntAt(cRealVoc);
        v->SetHoraireEclairage(TOVKORHoraireEclairage::Interieur, q.readIntAt(cInterieur));
        v->SetHoraireEclairage(TOVKORHoraireEclairage::Exterieur, q.readIntAt(cExterieur));
        readEffetX(q, effetX, v->FEffetX);
        const std::int32_t id = v->FID;
        catalogue.Vocations().Add(id, std::move(v));
    }
    qCInfo(lcCatalogue, LogVocations, catalogue.Vocations().Count());
}

// Natures 1 and 2 map to new and existing buildings. Any other row is skipped. Only the base and
// maximum amounts are set here, on the grids that loadGrille fills later.
void loadNatures(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblNature"));
    const int cId = column(q, "id_Nature"), cBase = column(q, "Nature_AppuikWh_KESTO_Presc_Base"),
              cMax = column(q, "Nature_AppuikWh_KESTO_Presc_Max");
    while (q.next()) {
        TOVKORNature nature;
        switch (q.readIntAt(cId)) {
        case 1:
            nature = TOVKORNature::NouveauBatiment;
            break;
        case 2:
            nature = TOVKORNature::BatimentExistant;
            break;
        default:
            continue; // only the two natures have a grid
        }
        TOVKORGrilleAppui& grille = catalogue.GetGrilleAppui(nature);
        grille.FAppuiBase = q.readDoubleAt(cBase);
        grille.FAppuiMax = q.readDoubleAt(cMax);
    }
}

// Uses three statements. The group and measure statements stay prepared and are rebound inside the
// rule loop, so rule, group and measure rows are read in nested order.
void loadValidations(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblValidation"));
    TOVQuery groupes = db.prepare(KORCatalogueSql::GroupeMesureValidation);
    TOVQuery mesures = db.prepare(KORCatalogueSql::GroupeMesureValidationMesure);
    const int cId = column(q, "ID_Validation"), cNo = column(q, "Validation_no"), cDesc = column(q, "Validation_Desc"),
              cMessage = column(q, "Validation_Message"), cSolution = column(q, "Validation_Solution"),
              cCode = column(q, "Validation_Code"), cParam = column(q, "Validation_Param"),
              cLevel = column(q, "Validation_Level"), cPortee = column(q, "Validation_Portee");
    const int gId = column(groupes, "id_GroupeMesureValidation"),
              gDesc = column(groupes, "GroupeMesureValidation_Desc"),
              gNoValidation = column(groupes, "GroupeMesureValidation_NoValidation");
    const int mMesure = column(mesures, "GroupeMesureValidationMesure_MesureID");
    while (q.next()) {
        auto rule = std::make_unique<TOVKORValidationInfo>();
        rule->FDBID = q.readIntAt(cId);
        rule->FNo = q.readIntAt(cNo);
        rule->FDesc = q.readTextAt(cDesc);
        rule->FMessage = q.readTextAt(cMessage);
        rule->FSolution = q.readTextAt(cSolution);
        rule->FCode = q.readByteAt(cCode);
        rule->FParam = q.readDoubleAt(cParam);
        rule->FLevel = q.readByteAt(cLevel);
        rule->FPortee = q.readByteAt(cPortee);
        const std::int32_t ruleID = rule->FDBID;
        // Add returns the stored object, which is used from here on because rule has been moved.
        TOVKORValidationInfo& added = catalogue.ListeValidation().Add(ruleID, std::move(rule));

        // The rule's groups are linked by its number, and each group's measures by the group id.
        groupes.reset();
        groupes.bindInt(QStringLiteral("pValidationNo"), added.FNo);
        while (groupes.next()) {
            auto groupe = std::make_unique<TOVKORGroupeMesureValidation>();
            groupe->FID = groupes.readIntAt(gId);
            groupe->FDescription = groupes.readTextAt(gDesc);
            // The group type is taken from the rule-number column the group was selected by.
            groupe->FTypeGroupe = groupes.readIntAt(gNoValidation);
            const std::int32_t groupeID = groupe->FID;
            TOVKORGroupeMesureValidation& g = added.FLstGroupe.Add(groupeID, std::move(groupe));
            mesures.reset();
            mesures.bindInt(QStringLiteral("pGroupeID"), g.FID);
            // FDictMesureID serves as a set of measure ids, and every value stored is true.
            while (mesures.next())
                g.FDictMesureID.Add(mesures.readIntAt(mMesure), true);
        }
    }
    qCInfo(lcCatalogue, LogValidations, catalogue.ListeValidation().Count());
}

// Parent ids are stored as read. A parent that does not exist is reported only by CheckCatalogue.
void loadCategories(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblCategorieMesure"));
    const int cId = column(q, "id_categorie"), cDesc = column(q, "Categorie_Desc"),
              cParent = column(q, "Categorie_parent_id"), cValidation = column(q, "Categorie_ValidationID"),
              cOrdre = column(q, "Categorie_Ordre");
    while (q.next()) {
        auto c = std::make_unique<TOVKORCategorieMesureInfo>();
        c->FID = q.readIntAt(cId);
        c->FNom = q.readTextAt(cDesc);
        c->FParentCatID = q.readIntAt(cParent);
        c->FValidationID = q.readIntAt(cValidation);
        c->FOrdre = q.readIntAt(cOrdre);
        const std::int32_t id = c->FID;
        catalogue.CategorieMesure().Add(id, std::move(c));
    }
    qCInfo(lcCatalogue, LogCategories, catalogue.CategorieMesure().Count());
}

// Support classes are keyed by row id. A measure's class ids refer to these rows, and only
// CheckCatalogue compares them.
void loadClassesAppui(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblClasseAppui"));
    const int cId = column(q, "ID_ClasseAppui"), cCode = column(q, "ClasseAppuiCode"),
              cMontant = column(q, "ClasseAppui_MontantKwh");
    while (q.next()) {
        auto c = std::make_unique<TOVKORClasseAppui>();
        c->FID = q.readIntAt(cId);
        c->FCode = q.readTextAt(cCode);
        c->FAppui = q.readDoubleAt(cMontant);
        const std::int32_t id = c->FID;
        catalogue.LstClasseAppui().Add(id, std::move(c));
    }
    qCInfo(lcCatalogue, LogClassesAppui, catalogue.LstClasseAppui().Count());
}

// The choices statement, prepared once for every measure, with its columns.
class ChoixReader
{
public:
    // Members initialise in declaration order, and q is declared before the column indexes, so
    // every column() call sees the prepared statement.
    explicit ChoixReader(TOVDatabase& db)
        : q(db.prepare(KORCatalogueSql::MesureChoix)), cId(column(q, "id_mesureChoix")),
          cOrdre(column(q, "mesurechoix_Ordre")), cDesc(column(q, "mesurechoix_desc")),
          cParam1(column(q, "MesureChoix_ParamVal1")), cParam2(column(q, "MesureChoix_ParamVal2")),
          cValideNB(column(q, "MesureChoix_ValideNB")), cValideBE(column(q, "MesureChoix_ValideBE"))
    {
    }

    void Read(std::int32_t listID, TOVKORMesureSaisieInfo& saisie)
    {
        // Drops the previous list's cursor before binding this measure's list id.
        q.reset();
        q.bindInt(QStringLiteral("pMesureChoix_ListID"), listID);
        while (q.next()) {
            auto choix = std::make_unique<TOVKORMesureChoix>();
            choix->FID = q.readIntAt(cId);
            choix->FOrdre = q.readIntAt(cOrdre);
            choix->FDesc = q.readTextAt(cDesc);
            choix->FParam1 = q.readDoubleAt(cParam1);
            choix->FParam2 = q.readDoubleAt(cParam2);
            // Each choice's visibility is kept per nature, read from its NB and BE flags.
            choix->FVisible.Set(TOVKORNature::NouveauBatiment, q.readBoolAt(cValideNB));
            choix->FVisible.Set(TOVKORNature::BatimentExistant, q.readBoolAt(cValideBE));
            const std::int32_t id = choix->FID;
            saisie.fLstChoix.Add(id, std::move(choix));
        }
        q.reset();
    }

private:
    TOVQuery q;
    const int cId, cOrdre, cDesc, cParam1, cParam2, cValideNB, cValideBE;
};

// The choice statement is prepared before the measure statement and stays open while the measure
// rows are being walked, so choices are read in the middle of the measure loop.
void loadMesures(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    ChoixReader choix(db);
    TOVQuery q = db.prepare(KORCatalogueSql::Mesure);
    const int cId = column(q, "id_mesure"), cCategorie = column(q, "mesure_categorieid"),
              cSection = column(q, "Mesure_MesureSectionID"), cOrdre = column(q, "mesure_ordre"),
              cNom = column(q, "mesure_nom"), cDisponibilite = column(q, "Mesure_DisponibiliteDefaut"),
              cTypeHoraire = column(q, "mesure_TypeHoraire"), cModeCalcul = column(q, "mesure_modeCalcul"),
              cHoraire = column(q, "mesure_horaire"), cFactNB = column(q, "mesure_CalculParam1NB"),
              cFactBE = column(q, "mesure_CalculParam1BE"), cTypeSaisie = column(q, "Mesure_TypeSaisiMesureID"),
              cSaisieMin = column(q, "Mesure_SaisieMin"), cSaisieMax = column(q, "Mesure_SaisieMax"),
              cMaxSupBatiment = column(q, "Mesure_SaisieMax_SupBatiment"), cQte = column(q, "Mesure_AvecQte"),
              cRegulation = column(q, "Mesure_OptRegulationMode"), cDescModele = column(q, "Mesure_OptDescModele"),
              cEffLuminaire = column(q, "Mesure_OptEffLuminaire"), cECS = column(q, "Mesure_OptECSElectrique"),
              cTypeEspace = column(q, "Mesure_OptTypeEspace"), cOverride = column(q, "Mesure_OptOverride_Horaire"),
              cNbGlace = column(q, "Mesure_AvecNbGlace"), cListeChoix = column(q, "Mesure_TypeSaisiListeChoixID");

    struct ClasseColumn
    {
        int index;
        TOVProgramme programme;
        TOVKORNature nature;
    };
    // Each programme and nature pair has its own support-class column. These six values are what
    // CheckCatalogue tests for a value above 0.
    const ClasseColumn classes[] = {
        {column(q, "Mesure_TypeAppui_SI_Presc_NB"), ProgrammeSI_Presc, TOVKORNature::NouveauBatiment},
        {column(q, "Mesure_TypeAppui_SI_Presc_BE"), ProgrammeSI_Presc, TOVKORNature::BatimentExistant},
        {column(q, "Mesure_TypeAppui_OE_Presc_NB"), ProgrammeOE_Presc, TOVKORNature::NouveauBatiment},
        {column(q, "Mesure_TypeAppui_OE_Presc_BE"), ProgrammeOE_Presc, TOVKORNature::BatimentExistant},
        {column(q, "Mesure_TypeAppui_OE_SurM_NB"), ProgrammeOE_SurM, TOVKORNature::NouveauBatiment},
        {column(q, "Mesure_TypeAppui_OE_SurM_BE"), ProgrammeOE_SurM, TOVKORNature::BatimentExistant},
    };
    struct ValidationColumn
    {
        int index;
        TOVKORTypeValidationMesure type;
    };
    const ValidationColumn validations[] = {
        {column(q, "Mesure_ValidationUniqueID"), TOVKORTypeValidationMesure::Mesure},
        {column(q, "Mesure_ValidationGroupeID"), TOVKORTypeValidationMesure::Groupe},
        {column(q, "Mesure_ValidationBatimentID"), TOVKORTypeValidationMesure::Batiment},
        {column(q, "Mesure_ValidationProjetID"), TOVKORTypeValidationMesure::Projet},
    };
    const EffetXColumns effetX = effetXColumns(q, QStringLiteral("Mesure_"));

    while (q.next()) {
        const std::int32_t categorieID = q.readIntAt(cCategorie);
        if (categorieID <= 0)
            continue; // a measure outside every category is not part of the catalogue
        TOVKORCategorieMesureInfo* categorie = catalogue.CategorieMesure().Find(categorieID);
        // A positive category id that matches no loaded category fails the whole load, which
        // LoadCatalogue turns into an empty catalogue.
        if (!categorie)
            throw EKORError(CategorieMesureIntrouvable.arg(categorieID));

        auto m = std::make_unique<TOVKORMesureInfo>();
        m->FID = q.readIntAt(cId);
        m->FMesureSectionID = q.readIntAt(cSection);
        m->FOrdre = q.readIntAt(cOrdre);
        m->FNom = q.readTextAt(cNom);
        m->FDisponibiliteDefaut = q.readBoolAt(cDisponibilite);
        m->FTypeHoraire = typeHoraireDuCode(q.readByteAt(cTypeHoraire));
        for (const ClasseColumn& c : classes)
            m->SetClasseAppui(c.programme, c.nature, q.readIntAt(c.index));

        TOVKORMesureSaisieInfo& s = m->FSaisiInfo;
        // The mode is stored from its raw byte code. CheckCatalogue later reads both the mode and
        // the code from this same field group.
        s.SetModeCalcul(q.readByteAt(cModeCalcul));
        s.FHoraire = q.readIntAt(cHoraire);
        s.FFact.Set(TOVKORNature::NouveauBatiment, q.readDoubleAt(cFactNB));
        s.FFact.Set(TOVKORNature::BatimentExistant, q.readDoubleAt(cFactBE));
        s.SetTypeSaisie(q.readIntAt(cTypeSaisie));
        s.FSaisieMin = q.readDoubleAt(cSaisieMin);
        s.FSaisieMax = q.readDoubleAt(cSaisieMax);
        s.FSaisieMax_SupBatiment = q.readBoolAt(cMaxSupBatiment);
        s.FOptQte = q.readBoolAt(cQte);
        s.FOptModeRegulation = modeRegulationDuCode(q.readIntAt(cRegulation));
        s.FOptDescModele = q.readBoolAt(cDescModele);
        s.FOptEffLuminaire = q.readBoolAt(cEffLuminaire);
        s.FOptECSElectique = q.readBoolAt(cECS);
        s.FOptTypeEspace = q.readBoolAt(cTypeEspace);
        s.FOptOverride_horaire = q.readBoolAt(cOverride);
        s.FOptNbGlace = q.readBoolAt(cNbGlace);
        readEffetX(q, effetX, m->FEffetX);
        for (const ValidationColumn& v : validations)
            s.SetValidation(v.type, q.readIntAt(v.index));

        // The list id is read from the row, because the measure keeps only its own copies of the
        // choices, not the list id.
        const std::int32_t listID = q.readIntAt(cListeChoix);
        const std::int32_t mesureID = m->FID;
        TOVKORMesureInfo& mesure = categorie->FMesures.Add(mesureID, std::move(m));
        // Each measure gets its own choice objects, even when several share a catalogue list.
        if (listID > 0)
            choix.Read(listID, mesure.FSaisiInfo);
        // The macro formats the line only when the category is enabled.
        qCInfo(lcCatalogue, "%s = %s", LogMesureNom, qUtf8Printable(mesure.FNom));
    }
}

// Builds an id-to-measure map once, rather than walking every category for each availability row.
void loadDisponibilites(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    // The measure of an id is the last one met in the walk of every category, as FindMesureByID.
    std::unordered_map<std::int32_t, TOVKORMesureInfo*> mesures;
    catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        categorie.FMesures.ForEach([&](std::int32_t, TOVKORMesureInfo& mesure) { mesures[mesure.FID] = &mesure; });
    });

    TOVQuery q = db.prepare(KORCatalogueSql::DisponibiliteMesureVocation);
    const int cMesure = column(q, "MesureID"), cVocation = column(q, "VocationID"), cActif = column(q, "Actif");
    while (q.next()) {
        // A bad row (a second row for a measure and use type among them) is skipped with a trace:
        // the first row for a measure and use type wins.
        try {
            auto it = mesures.find(q.readIntAt(cMesure));
            if (it == mesures.end())
                continue; // a measure no longer in the catalogue
            // The exception is keyed by use-type id and holds the row's active flag.
            it->second->FDisponibiliteException.Add(q.readIntAt(cVocation), q.readBoolAt(cActif));
        } catch (const EKORError&) {
            qCInfo(lcCatalogue, "%s", LogMesures);
        }
    }
    // Logged once after every row has been read.
    qCInfo(lcCatalogue, "%s", LogMesures);
}

void loadGainControle(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(KORCatalogueSql::GainControle);
    const int cId = column(q, "id_gainControle"), cDesc = column(q, "GainControleDesc"),
              cInterieur = column(q, "GainControle_PctInt"), cExterieur = column(q, "GainControle_PctExt"),
              cComptoirs = column(q, "GainControle_PctComptoir");
    while (q.next()) {
        auto g = std::make_unique<TOVKORGainControl>();
        g->FID = q.readIntAt(cId);
        g->FDesc = q.readTextAt(cDesc);
        // NULL leaves the quiet NaN of a gain the catalogue does not give.
        if (const std::optional<double> v = q.readNullableDoubleAt(cInterieur))
            g->FGainInterieur = *v;
        if (const std::optional<double> v = q.readNullableDoubleAt(cExterieur))
            g->FGainExterieur = *v;
        if (const std::optional<double> v = q.readNullableDoubleAt(cComptoirs))
            g->FGainComptoirs = *v;
        const std::int32_t id = g->FID;
        catalogue.LstEclGainControl().Add(id, std::move(g));
    }
    qCInfo(lcCatalogue, LogGainControle, catalogue.LstEclGainControl().Count());
}

// The amounts are the ones of the given nature, taken from the column that AppuiGrille chose. A
// group is created the first time one of its rows appears, and every later row of that group adds
// only its item.
void loadGrille(TOVDatabase& db, TOVKORCatalogue& catalogue, TOVKORNature nature)
{
    TOVKORGrilleAppui& grille = catalogue.GetGrilleAppui(nature);
    TOVQuery q = db.prepare(KORCatalogueSql::AppuiGrille(nature));
    const int cGroupe = column(q, "GroupeID"), cGroupeNo = column(q, "GroupeNo"),
              cGroupeDesc = column(q, "GroupeDescription"), cGroupeType = column(q, "GroupeTypeAppui"),
              cItem = column(q, "ItemID"), cItemNo = column(q, "ItemNo"), cItemDesc = column(q, "ItemDescription"),
              cAppui = column(q, "Appui"), cHelp = column(q, "HelpID");
    while (q.next()) {
        const std::int32_t groupeID = q.readIntAt(cGroupe);
        // Groups are looked up by id, so items of one group still land together even if rows of
        // two groups interleave.
        TOVKORAppuiGroupe* groupe = grille.FGroups.Find(groupeID);
        if (!groupe) {
            auto g = std::make_unique<TOVKORAppuiGroupe>();
            g->FID = groupeID;
            g->FNo = q.readTextAt(cGroupeNo);
            g->FDescription = q.readTextAt(cGroupeDesc);
            g->FTypeAppui = typeSectionAppuiDuCode(q.readIntAt(cGroupeType));
            groupe = &grille.FGroups.Add(std::move(g));
        }
        auto item = std::make_unique<TOVKORAppuiGroupeItem>();
        item->FID = q.readIntAt(cItem);
        item->FNo = q.readTextAt(cItemNo);
        item->FDescription = q.readTextAt(cItemDesc);
        item->FAppui = q.readDoubleAt(cAppui);
        item->FHelpID = q.readIntAt(cHelp);
        groupe->FItems.Add(std::move(item));
    }
}

} // namespace

void LoadCatalogue(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    // Clearing first means a reload never mixes in objects from an earlier catalogue.
    catalogue.Clear();
    try {
        loadProgrammes(db, catalogue);
        loadVocations(db, catalogue);
        loadNatures(db, catalogue);
        loadValidations(db, catalogue);
        loadCategories(db, catalogue);
        loadClassesAppui(db, catalogue);
        loadMesures(db, catalogue);
        loadDisponibilites(db, catalogue);
        // Runs only once every measure and its availability exceptions are in place.
        catalogue.CategorieMesure().ComputeTypeActif();
        loadGainControle(db, catalogue);
        // Each call fills the grid of one nature, the same object whose base and maximum
        // loadNatures set.
        loadGrille(db, catalogue, TOVKORNature::BatimentExistant);
        loadGrille(db, catalogue, TOVKORNature::NouveauBatiment);
    } catch (const EKORError& e) {
        // Half a catalogue must never be used.
        catalogue.Clear();
        throw EKORError(KORTexts::ErreurInitialisationBD + e.message());
    } catch (const std::exception& e) {
        catalogue.Clear();
        // Errors other than EKORError also clear the catalogue and are rethrown as EKORError, with
        // what() read as UTF-8.
        throw EKORError(KORTexts::ErreurInitialisationBD + QString::fromUtf8(e.what()));
    }
}
