#include "catalogue/CatalogueLoader.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

#include <unordered_map>
#include <vector>

namespace KORCatalogueSql {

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

const QString MesureChoix = QStringLiteral(
    "SELECT id_mesureChoix, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2,  "
    "MesureChoix_ValideBE, MesureChoix_ValideNB  FROM tblMesure_Choix  WHERE MesureChoix_ListID = "
    ":pMesureChoix_ListID ");

const QString GroupeMesureValidation = QStringLiteral(
    "SELECT * FROM tblGroupeMesureValidation WHERE GroupeMesureValidation_NoValidation = :pValidationNo");

const QString GroupeMesureValidationMesure =
    QStringLiteral("SELECT GroupeMesureValidationMesure_MesureID FROM tblGroupeMesureValidationMesure "
                   "WHERE GroupeMesureValidationMesure_GroupeMesureValidationID = :pGroupeID");

const QString DisponibiliteMesureVocation = QStringLiteral("SELECT * FROM tblDisponibiliteMesureVocation");

const QString GainControle = QStringLiteral(
    "SELECT id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir  "
    "FROM tblGainControle");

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

// One of the twelve cross-effect columns: prefix + "EffetX_" + source + "_" + kind + "_" + space.
struct EffetXColumn
{
    QString name;
    TOVKORSource source;
    TOVKORTypeEspace espace;
    TOVKORTypeEconomie kind;
};
using EffetXColumns = std::vector<EffetXColumn>;

// The column names of a prefix, made once per table rather than once per row.
EffetXColumns effetXColumns(const QString& prefix)
{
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
            columns.push_back(
                {prefix + QStringLiteral("EffetX_") + QLatin1String(s.name) + u'_' + QLatin1String(e.name), s.source,
                 e.espace, s.kind});
        }
    }
    return columns;
}

void readEffetX(const TOVQuery& q, const EffetXColumns& columns, TOVKOREffetXRec& effetX)
{
    for (const EffetXColumn& c : columns) {
        // NULL leaves the entry at "no value", so the next level is consulted.
        if (const std::optional<double> value = q.readNullableDouble(c.name))
            effetX.Set(c.source, c.espace, c.kind, *value);
    }
}

void loadProgrammes(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblProgrammeOV"));
    const EffetXColumns effetX = effetXColumns(QStringLiteral("ProgDef_"));
    while (q.next()) {
        auto p = std::make_unique<TOVProgrammeInfo>();
        p->FID = q.readInt(QStringLiteral("id_ProgrammeOV"));
        p->FCode = q.readByte(QStringLiteral("ProgrammeOV_Code"));
        p->FProgDesc = q.readText(QStringLiteral("ProgrammeOV_Desc"));
        p->FProgVoletDesc = q.readText(QStringLiteral("ProgrammeOV_Volet"));
        p->FProgModeAdm = modeAdmissibiliteDuCode(q.readByte(QStringLiteral("ProgrammeOV_ModeAdm")));
        p->FProgSeuil = q.readInt(QStringLiteral("ProgrammeOV_Seuil"));
        p->FHoraireEclExterieur = q.readInt(QStringLiteral("ProgDef_HoraireEcl_Exterieur"));
        p->FHoraireEclComptoirs = q.readInt(QStringLiteral("ProgDef_HoraireEcl_Comptoirs"));
        p->FHoraireEclInterieur = q.readInt(QStringLiteral("ProgDef_HoraireEcl_Interieur"));
        p->FCanOverrideHoraire = q.readBool(QStringLiteral("ProgrammeOV_CanOverrideHoraire"));
        readEffetX(q, effetX, p->EffetsX);
        const TOVProgramme code = p->FCode;
        catalogue.ProgOVInfoList().Add(code, std::move(p));
    }
    qCInfo(lcCatalogue, LogProgrammes, catalogue.ProgOVInfoList().Count());
}

void loadVocations(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblVocation"));
    const EffetXColumns effetX = effetXColumns(QStringLiteral("Vocation_"));
    while (q.next()) {
        auto v = std::make_unique<TOVKORVocationInfo>();
        v->FID = q.readInt(QStringLiteral("id_vocation"));
        v->FNom = q.readText(QStringLiteral("Vocation_nom"));
        v->FDatabaseID = q.readInt(QStringLiteral("vocation_RealVoc_id"));
        v->SetHoraireEclairage(TOVKORHoraireEclairage::Interieur, q.readInt(QStringLiteral("vocation_HorEcl_Int")));
        v->SetHoraireEclairage(TOVKORHoraireEclairage::Exterieur, q.readInt(QStringLiteral("vocation_HorEcl_Ext")));
        readEffetX(q, effetX, v->FEffetX);
        const std::int32_t id = v->FID;
        catalogue.Vocations().Add(id, std::move(v));
    }
    qCInfo(lcCatalogue, LogVocations, catalogue.Vocations().Count());
}

void loadNatures(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblNature"));
    while (q.next()) {
        TOVKORNature nature;
        switch (q.readInt(QStringLiteral("id_Nature"))) {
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
        grille.FAppuiBase = q.readDouble(QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base"));
        grille.FAppuiMax = q.readDouble(QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"));
    }
}

void loadValidations(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblValidation"));
    TOVQuery groupes = db.prepare(KORCatalogueSql::GroupeMesureValidation);
    TOVQuery mesures = db.prepare(KORCatalogueSql::GroupeMesureValidationMesure);
    while (q.next()) {
        auto rule = std::make_unique<TOVKORValidationInfo>();
        rule->FDBID = q.readInt(QStringLiteral("ID_Validation"));
        rule->FNo = q.readInt(QStringLiteral("Validation_no"));
        rule->FDesc = q.readText(QStringLiteral("Validation_Desc"));
        rule->FMessage = q.readText(QStringLiteral("Validation_Message"));
        rule->FSolution = q.readText(QStringLiteral("Validation_Solution"));
        rule->FCode = q.readByte(QStringLiteral("Validation_Code"));
        rule->FParam = q.readDouble(QStringLiteral("Validation_Param"));
        rule->FLevel = q.readByte(QStringLiteral("Validation_Level"));
        rule->FPortee = q.readByte(QStringLiteral("Validation_Portee"));
        const std::int32_t ruleID = rule->FDBID;
        TOVKORValidationInfo& added = catalogue.ListeValidation().Add(ruleID, std::move(rule));

        // The rule's groups are linked by its number, and each group's measures by the group id.
        groupes.reset();
        groupes.bindInt(QStringLiteral("pValidationNo"), added.FNo);
        while (groupes.next()) {
            auto groupe = std::make_unique<TOVKORGroupeMesureValidation>();
            groupe->FID = groupes.readInt(QStringLiteral("id_GroupeMesureValidation"));
            groupe->FDescription = groupes.readText(QStringLiteral("GroupeMesureValidation_Desc"));
            groupe->FTypeGroupe = groupes.readInt(QStringLiteral("GroupeMesureValidation_NoValidation"));
            const std::int32_t groupeID = groupe->FID;
            TOVKORGroupeMesureValidation& g = added.FLstGroupe.Add(groupeID, std::move(groupe));
            mesures.reset();
            mesures.bindInt(QStringLiteral("pGroupeID"), g.FID);
            while (mesures.next())
                g.FDictMesureID.Add(mesures.readInt(QStringLiteral("GroupeMesureValidationMesure_MesureID")), true);
        }
    }
    qCInfo(lcCatalogue, LogValidations, catalogue.ListeValidation().Count());
}

void loadCategories(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblCategorieMesure"));
    while (q.next()) {
        auto c = std::make_unique<TOVKORCategorieMesureInfo>();
        c->FID = q.readInt(QStringLiteral("id_categorie"));
        c->FNom = q.readText(QStringLiteral("Categorie_Desc"));
        c->FParentCatID = q.readInt(QStringLiteral("Categorie_parent_id"));
        c->FValidationID = q.readInt(QStringLiteral("Categorie_ValidationID"));
        c->FOrdre = q.readInt(QStringLiteral("Categorie_Ordre"));
        const std::int32_t id = c->FID;
        catalogue.CategorieMesure().Add(id, std::move(c));
    }
    qCInfo(lcCatalogue, LogCategories, catalogue.CategorieMesure().Count());
}

void loadClassesAppui(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblClasseAppui"));
    while (q.next()) {
        auto c = std::make_unique<TOVKORClasseAppui>();
        c->FID = q.readInt(QStringLiteral("ID_ClasseAppui"));
        c->FCode = q.readText(QStringLiteral("ClasseAppuiCode"));
        c->FAppui = q.readDouble(QStringLiteral("ClasseAppui_MontantKwh"));
        const std::int32_t id = c->FID;
        catalogue.LstClasseAppui().Add(id, std::move(c));
    }
    qCInfo(lcCatalogue, LogClassesAppui, catalogue.LstClasseAppui().Count());
}

void loadChoix(TOVQuery& q, std::int32_t listID, TOVKORMesureSaisieInfo& saisie)
{
    q.reset();
    q.bindInt(QStringLiteral("pMesureChoix_ListID"), listID);
    while (q.next()) {
        auto choix = std::make_unique<TOVKORMesureChoix>();
        choix->FID = q.readInt(QStringLiteral("id_mesureChoix"));
        choix->FOrdre = q.readInt(QStringLiteral("mesurechoix_Ordre"));
        choix->FDesc = q.readText(QStringLiteral("mesurechoix_desc"));
        choix->FParam1 = q.readDouble(QStringLiteral("MesureChoix_ParamVal1"));
        choix->FParam2 = q.readDouble(QStringLiteral("MesureChoix_ParamVal2"));
        choix->FVisible.Set(TOVKORNature::NouveauBatiment, q.readBool(QStringLiteral("MesureChoix_ValideNB")));
        choix->FVisible.Set(TOVKORNature::BatimentExistant, q.readBool(QStringLiteral("MesureChoix_ValideBE")));
        const std::int32_t id = choix->FID;
        saisie.fLstChoix.Add(id, std::move(choix));
    }
    q.reset();
}

void loadMesures(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery choix = db.prepare(KORCatalogueSql::MesureChoix);
    TOVQuery q = db.prepare(KORCatalogueSql::Mesure);
    const EffetXColumns effetX = effetXColumns(QStringLiteral("Mesure_"));
    while (q.next()) {
        const std::int32_t categorieID = q.readInt(QStringLiteral("mesure_categorieid"));
        if (categorieID <= 0)
            continue; // a measure outside every category is not part of the catalogue
        TOVKORCategorieMesureInfo* categorie = catalogue.CategorieMesure().Find(categorieID);
        if (!categorie)
            throw EKORError(CategorieMesureIntrouvable.arg(categorieID));

        auto m = std::make_unique<TOVKORMesureInfo>();
        m->FID = q.readInt(QStringLiteral("id_mesure"));
        m->FMesureSectionID = q.readInt(QStringLiteral("Mesure_MesureSectionID"));
        m->FOrdre = q.readInt(QStringLiteral("mesure_ordre"));
        m->FNom = q.readText(QStringLiteral("mesure_nom"));
        m->FDisponibiliteDefaut = q.readBool(QStringLiteral("Mesure_DisponibiliteDefaut"));
        m->FTypeHoraire = typeHoraireDuCode(q.readByte(QStringLiteral("mesure_TypeHoraire")));

        struct ClasseColumn
        {
            QString column;
            TOVProgramme programme;
            TOVKORNature nature;
        };
        static const ClasseColumn classes[] = {
            {QStringLiteral("Mesure_TypeAppui_SI_Presc_NB"), ProgrammeSI_Presc, TOVKORNature::NouveauBatiment},
            {QStringLiteral("Mesure_TypeAppui_SI_Presc_BE"), ProgrammeSI_Presc, TOVKORNature::BatimentExistant},
            {QStringLiteral("Mesure_TypeAppui_OE_Presc_NB"), ProgrammeOE_Presc, TOVKORNature::NouveauBatiment},
            {QStringLiteral("Mesure_TypeAppui_OE_Presc_BE"), ProgrammeOE_Presc, TOVKORNature::BatimentExistant},
            {QStringLiteral("Mesure_TypeAppui_OE_SurM_NB"), ProgrammeOE_SurM, TOVKORNature::NouveauBatiment},
            {QStringLiteral("Mesure_TypeAppui_OE_SurM_BE"), ProgrammeOE_SurM, TOVKORNature::BatimentExistant},
        };
        for (const ClasseColumn& c : classes)
            m->SetClasseAppui(c.programme, c.nature, q.readInt(c.column));

        TOVKORMesureSaisieInfo& s = m->FSaisiInfo;
        s.SetModeCalcul(q.readByte(QStringLiteral("mesure_modeCalcul")));
        s.FHoraire = q.readInt(QStringLiteral("mesure_horaire"));
        s.FFact.Set(TOVKORNature::NouveauBatiment, q.readDouble(QStringLiteral("mesure_CalculParam1NB")));
        s.FFact.Set(TOVKORNature::BatimentExistant, q.readDouble(QStringLiteral("mesure_CalculParam1BE")));
        s.SetTypeSaisie(q.readInt(QStringLiteral("Mesure_TypeSaisiMesureID")));
        s.FSaisieMin = q.readDouble(QStringLiteral("Mesure_SaisieMin"));
        s.FSaisieMax = q.readDouble(QStringLiteral("Mesure_SaisieMax"));
        s.FSaisieMax_SupBatiment = q.readBool(QStringLiteral("Mesure_SaisieMax_SupBatiment"));
        s.FOptQte = q.readBool(QStringLiteral("Mesure_AvecQte"));
        s.FOptModeRegulation = modeRegulationDuCode(q.readInt(QStringLiteral("Mesure_OptRegulationMode")));
        s.FOptDescModele = q.readBool(QStringLiteral("Mesure_OptDescModele"));
        s.FOptEffLuminaire = q.readBool(QStringLiteral("Mesure_OptEffLuminaire"));
        s.FOptECSElectique = q.readBool(QStringLiteral("Mesure_OptECSElectrique"));
        s.FOptTypeEspace = q.readBool(QStringLiteral("Mesure_OptTypeEspace"));
        s.FOptOverride_horaire = q.readBool(QStringLiteral("Mesure_OptOverride_Horaire"));
        s.FOptNbGlace = q.readBool(QStringLiteral("Mesure_AvecNbGlace"));
        readEffetX(q, effetX, m->FEffetX);
        s.SetValidation(TOVKORTypeValidationMesure::Mesure, q.readInt(QStringLiteral("Mesure_ValidationUniqueID")));
        s.SetValidation(TOVKORTypeValidationMesure::Groupe, q.readInt(QStringLiteral("Mesure_ValidationGroupeID")));
        s.SetValidation(TOVKORTypeValidationMesure::Batiment, q.readInt(QStringLiteral("Mesure_ValidationBatimentID")));
        s.SetValidation(TOVKORTypeValidationMesure::Projet, q.readInt(QStringLiteral("Mesure_ValidationProjetID")));

        const std::int32_t listID = q.readInt(QStringLiteral("Mesure_TypeSaisiListeChoixID"));
        const std::int32_t mesureID = m->FID;
        TOVKORMesureInfo& mesure = categorie->FMesures.Add(mesureID, std::move(m));
        // Each measure gets its own choice objects, even when several share a catalogue list.
        if (listID > 0)
            loadChoix(choix, listID, mesure.FSaisiInfo);
        qCInfo(lcCatalogue, "%s = %s", LogMesureNom, qUtf8Printable(mesure.FNom));
    }
}

void loadDisponibilites(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    // The measure of an id is the last one met in the walk of every category, as FindMesureByID.
    std::unordered_map<std::int32_t, TOVKORMesureInfo*> mesures;
    catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        categorie.FMesures.ForEach([&](std::int32_t, TOVKORMesureInfo& mesure) { mesures[mesure.FID] = &mesure; });
    });

    TOVQuery q = db.prepare(KORCatalogueSql::DisponibiliteMesureVocation);
    while (q.next()) {
        // A bad row (a second row for a measure and use type among them) is skipped with a trace:
        // the first row for a measure and use type wins.
        try {
            auto it = mesures.find(q.readInt(QStringLiteral("MesureID")));
            if (it == mesures.end())
                continue; // a measure no longer in the catalogue
            it->second->FDisponibiliteException.Add(q.readInt(QStringLiteral("VocationID")),
                                                    q.readBool(QStringLiteral("Actif")));
        } catch (const EKORError&) {
            qCInfo(lcCatalogue, "%s", LogMesures);
        }
    }
    qCInfo(lcCatalogue, "%s", LogMesures);
}

void loadGainControle(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
    TOVQuery q = db.prepare(KORCatalogueSql::GainControle);
    while (q.next()) {
        auto g = std::make_unique<TOVKORGainControl>();
        g->FID = q.readInt(QStringLiteral("id_gainControle"));
        g->FDesc = q.readText(QStringLiteral("GainControleDesc"));
        q.readNullableDouble(QStringLiteral("GainControle_PctInt"), g->FGainInterieur);
        q.readNullableDouble(QStringLiteral("GainControle_PctExt"), g->FGainExterieur);
        q.readNullableDouble(QStringLiteral("GainControle_PctComptoir"), g->FGainComptoirs);
        const std::int32_t id = g->FID;
        catalogue.LstEclGainControl().Add(id, std::move(g));
    }
    qCInfo(lcCatalogue, LogGainControle, catalogue.LstEclGainControl().Count());
}

void loadGrille(TOVDatabase& db, TOVKORCatalogue& catalogue, TOVKORNature nature)
{
    TOVKORGrilleAppui& grille = catalogue.GetGrilleAppui(nature);
    TOVQuery q = db.prepare(KORCatalogueSql::AppuiGrille(nature));
    while (q.next()) {
        const std::int32_t groupeID = q.readInt(QStringLiteral("GroupeID"));
        TOVKORAppuiGroupe* groupe = grille.FGroups.Find(groupeID);
        if (!groupe) {
            auto g = std::make_unique<TOVKORAppuiGroupe>();
            g->FID = groupeID;
            g->FNo = q.readText(QStringLiteral("GroupeNo"));
            g->FDescription = q.readText(QStringLiteral("GroupeDescription"));
            g->FTypeAppui = typeSectionAppuiDuCode(q.readInt(QStringLiteral("GroupeTypeAppui")));
            groupe = &grille.FGroups.Add(std::move(g));
        }
        auto item = std::make_unique<TOVKORAppuiGroupeItem>();
        item->FID = q.readInt(QStringLiteral("ItemID"));
        item->FNo = q.readText(QStringLiteral("ItemNo"));
        item->FDescription = q.readText(QStringLiteral("ItemDescription"));
        item->FAppui = q.readDouble(QStringLiteral("Appui"));
        item->FHelpID = q.readInt(QStringLiteral("HelpID"));
        groupe->FItems.Add(std::move(item));
    }
}

} // namespace

void LoadCatalogue(TOVDatabase& db, TOVKORCatalogue& catalogue)
{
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
        catalogue.CategorieMesure().ComputeTypeActif();
        loadGainControle(db, catalogue);
        loadGrille(db, catalogue, TOVKORNature::BatimentExistant);
        loadGrille(db, catalogue, TOVKORNature::NouveauBatiment);
    } catch (const EKORError& e) {
        // Half a catalogue must never be used.
        catalogue.Clear();
        throw EKORError(KORTexts::ErreurInitialisationBD + e.message());
    } catch (const std::exception& e) {
        catalogue.Clear();
        throw EKORError(KORTexts::ErreurInitialisationBD + QString::fromUtf8(e.what()));
    }
}
