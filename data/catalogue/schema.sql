-- Schema of the reference catalogue KORData.sdb.
--
-- The program opens the catalogue read-only, loads every table but tblMesureCourbe once at start-up and
-- queries tblMesureCourbe row by row when it tests a measure's availability and computes its savings.
-- Column names follow the spellings the program reads (SQLite matches them without regard to case).
-- Keep to the SQL of SQLite 3.15 (the SQLCipher 3.4.1 build that compiles the catalogue).
--
-- Cross-effect columns (…_EffetX_<source>_<kind>_<space>) are nullable on purpose: NULL means "this level
-- gives no value", and the calculation then looks at the next level (measure, use type, programme).

-- Version row: the program refuses any catalogue whose row is not ('OV-KOR', '1.1').
CREATE TABLE tblOrvalie (
    OV_PROG    TEXT,
    OV_Version TEXT
);

-- Programmes: 1 industrial systems, 2 buildings under 10 000 m², 3 buildings of at least 10 000 m².
CREATE TABLE tblProgrammeOV (
    id_ProgrammeOV                 INTEGER PRIMARY KEY,
    ProgrammeOV_Code               INTEGER UNIQUE,
    ProgrammeOV_Desc               TEXT,
    ProgrammeOV_Volet              TEXT,
    ProgrammeOV_ModeAdm            INTEGER,  -- 1 threshold on admissible kWh, 2 on support dollars
    ProgrammeOV_Seuil              INTEGER,  -- whole kWh or whole dollars
    ProgDef_HoraireEcl_Exterieur   INTEGER,           -- hours per year
    ProgDef_HoraireEcl_Comptoirs   INTEGER,
    ProgDef_HoraireEcl_Interieur   INTEGER,
    ProgrammeOV_CanOverrideHoraire INTEGER DEFAULT 0,
    ProgDef_EffetX_TAE_Elec_Reg REAL,
    ProgDef_EffetX_TAE_Elec_Prod REAL,
    ProgDef_EffetX_TAE_Elec_RefriMT REAL,
    ProgDef_EffetX_TAE_Elec_RefriBT REAL,
    ProgDef_EffetX_NonTAE_Elec_Reg REAL,
    ProgDef_EffetX_NonTAE_Elec_Prod REAL,
    ProgDef_EffetX_NonTAE_Elec_RefriMT REAL,
    ProgDef_EffetX_NonTAE_Elec_RefriBT REAL,
    ProgDef_EffetX_NonTAE_Comb_Reg REAL,
    ProgDef_EffetX_NonTAE_Comb_Prod REAL,
    ProgDef_EffetX_NonTAE_Comb_RefriMT REAL,
    ProgDef_EffetX_NonTAE_Comb_RefriBT REAL
);

-- Building use types. vocation_RealVoc_id > 0 names the use type whose data serve the calculation.
CREATE TABLE tblVocation (
    id_vocation         INTEGER PRIMARY KEY,
    Vocation_nom        TEXT,
    vocation_RealVoc_id INTEGER DEFAULT 0,
    vocation_HorEcl_Int INTEGER,                      -- interior lighting, hours per year
    vocation_HorEcl_Ext INTEGER,                      -- exterior lighting, hours per year
    Vocation_EffetX_TAE_Elec_Reg REAL,
    Vocation_EffetX_TAE_Elec_Prod REAL,
    Vocation_EffetX_TAE_Elec_RefriMT REAL,
    Vocation_EffetX_TAE_Elec_RefriBT REAL,
    Vocation_EffetX_NonTAE_Elec_Reg REAL,
    Vocation_EffetX_NonTAE_Elec_Prod REAL,
    Vocation_EffetX_NonTAE_Elec_RefriMT REAL,
    Vocation_EffetX_NonTAE_Elec_RefriBT REAL,
    Vocation_EffetX_NonTAE_Comb_Reg REAL,
    Vocation_EffetX_NonTAE_Comb_Prod REAL,
    Vocation_EffetX_NonTAE_Comb_RefriMT REAL,
    Vocation_EffetX_NonTAE_Comb_RefriBT REAL
);

-- Support amounts of the custom programme per nature: 1 new building, 2 existing building ($/kWh).
CREATE TABLE tblNature (
    id_Nature                        INTEGER PRIMARY KEY,
    Nature_AppuikWh_KESTO_Presc_Base REAL,
    Nature_AppuikWh_KESTO_Presc_Max  REAL
);

-- Validation rules. Validation_Code selects the check, Validation_Portee its scope (1: per building).
CREATE TABLE tblValidation (
    ID_Validation       INTEGER PRIMARY KEY,
    Validation_no       INTEGER,
    Validation_Desc     TEXT,
    Validation_Message  TEXT,
    Validation_Solution TEXT,
    Validation_Code     INTEGER,
    Validation_Param    REAL,
    Validation_Level    INTEGER,
    Validation_Portee   INTEGER
);

-- Groups of measures of a rule, linked by the rule's number (Validation_no), not by its id.
CREATE INDEX idx_tblValidation_no ON tblValidation (Validation_no);

CREATE TABLE tblGroupeMesureValidation (
    id_GroupeMesureValidation           INTEGER PRIMARY KEY,
    GroupeMesureValidation_Desc         TEXT,
    GroupeMesureValidation_NoValidation INTEGER
);
CREATE INDEX idx_tblGroupeMesureValidation_No ON tblGroupeMesureValidation (GroupeMesureValidation_NoValidation);

CREATE TABLE tblGroupeMesureValidationMesure (
    GroupeMesureValidationMesure_GroupeMesureValidationID INTEGER,
    GroupeMesureValidationMesure_MesureID                 INTEGER
);
CREATE INDEX idx_tblGroupeMesureValidationMesure_Groupe
    ON tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID);

-- Measure category tree; Categorie_parent_id 0 or less marks a root.
CREATE TABLE tblCategorieMesure (
    id_categorie           INTEGER PRIMARY KEY,
    Categorie_Desc         TEXT,
    Categorie_parent_id    INTEGER DEFAULT 0,
    Categorie_ValidationID INTEGER DEFAULT 0,  -- rule number (Validation_no) of the category
    Categorie_Ordre        INTEGER DEFAULT 0
);

-- Support classes: rate in dollars per admissible kWh.
CREATE TABLE tblClasseAppui (
    ID_ClasseAppui         INTEGER PRIMARY KEY,
    ClasseAppuiCode        TEXT,
    ClasseAppui_MontantKwh REAL
);

-- Measures. The six Mesure_TypeAppui_ columns hold the support class per programme and nature;
-- 0 or less means the measure is not offered there.
CREATE TABLE tblMesure (
    id_mesure                    INTEGER PRIMARY KEY,
    mesure_categorieid           INTEGER,
    mesure_nom                   TEXT,
    mesure_ordre                 INTEGER DEFAULT 0,
    mesure_modeCalcul            INTEGER,
    mesure_horaire               INTEGER DEFAULT 0,
    mesure_TypeHoraire           INTEGER DEFAULT 0,
    mesure_CalculParam1BE        REAL,
    mesure_CalculParam1NB        REAL,
    Mesure_MesureSectionID       INTEGER DEFAULT 0,
    Mesure_TypeSaisiMesureID     INTEGER,
    Mesure_TypeSaisiListeChoixID INTEGER DEFAULT 0,
    Mesure_SaisieMin             REAL,
    Mesure_SaisieMax             REAL,
    Mesure_SaisieMax_SupBatiment INTEGER DEFAULT 0,
    Mesure_AvecQte               INTEGER DEFAULT 0,
    Mesure_OptRegulationMode     INTEGER DEFAULT 0,
    Mesure_OptDescModele         INTEGER DEFAULT 0,
    Mesure_OptEffLuminaire       INTEGER DEFAULT 0,
    Mesure_OptECSElectrique      INTEGER DEFAULT 0,
    Mesure_OptTypeEspace         INTEGER DEFAULT 0,
    Mesure_OptOverride_Horaire   INTEGER DEFAULT 0,
    Mesure_TypeAppui_OE_Presc_NB INTEGER DEFAULT 0,
    Mesure_TypeAppui_OE_Presc_BE INTEGER DEFAULT 0,
    Mesure_AvecNbGlace           INTEGER DEFAULT 0,
    Mesure_DisponibiliteDefaut   INTEGER DEFAULT 1,
    Mesure_TypeAppui_OE_SurM_NB  INTEGER DEFAULT 0,
    Mesure_TypeAppui_OE_SurM_BE  INTEGER DEFAULT 0,
    Mesure_TypeAppui_SI_Presc_NB INTEGER DEFAULT 0,
    Mesure_TypeAppui_SI_Presc_BE INTEGER DEFAULT 0,
    Mesure_EffetX_TAE_Elec_Reg REAL,
    Mesure_EffetX_TAE_Elec_Prod REAL,
    Mesure_EffetX_TAE_Elec_RefriMT REAL,
    Mesure_EffetX_TAE_Elec_RefriBT REAL,
    Mesure_EffetX_NonTAE_Elec_Reg REAL,
    Mesure_EffetX_NonTAE_Elec_Prod REAL,
    Mesure_EffetX_NonTAE_Elec_RefriMT REAL,
    Mesure_EffetX_NonTAE_Elec_RefriBT REAL,
    Mesure_EffetX_NonTAE_Comb_Reg REAL,
    Mesure_EffetX_NonTAE_Comb_Prod REAL,
    Mesure_EffetX_NonTAE_Comb_RefriMT REAL,
    Mesure_EffetX_NonTAE_Comb_RefriBT REAL,
    Mesure_ValidationUniqueID    INTEGER DEFAULT 0,
    Mesure_ValidationGroupeID    INTEGER DEFAULT 0,
    Mesure_ValidationBatimentID  INTEGER DEFAULT 0,
    Mesure_ValidationProjetID    INTEGER DEFAULT 0
);

-- Choice lists; several measures may share one list (MesureChoix_ListID).
CREATE TABLE tblMesure_Choix (
    id_mesureChoix        INTEGER PRIMARY KEY,
    MesureChoix_ListID    INTEGER,
    mesurechoix_Ordre     INTEGER DEFAULT 0,
    mesurechoix_desc      TEXT,
    MesureChoix_ParamVal1 REAL,
    MesureChoix_ParamVal2 REAL,
    MesureChoix_ValideNB  INTEGER DEFAULT 1,
    MesureChoix_ValideBE  INTEGER DEFAULT 1
);
CREATE INDEX idx_tblMesure_Choix_ListID ON tblMesure_Choix (MesureChoix_ListID);

-- Exceptions to a measure's default availability, per use type. No key: the program keeps the first row
-- for a measure and use type and skips the others.
CREATE TABLE tblDisponibiliteMesureVocation (
    MesureID   INTEGER,
    VocationID INTEGER,
    Actif      INTEGER
);

-- Lighting control modes: gains in percent; NULL where the mode does not apply.
CREATE TABLE tblGainControle (
    id_gainControle          INTEGER PRIMARY KEY,
    GainControleDesc         TEXT,
    GainControle_PctInt      REAL,
    GainControle_PctExt      REAL,
    GainControle_PctComptoir REAL
);

-- Bonus grid of the custom programme: sections and their items, amounts per nature in $/kWh.
CREATE TABLE tblAppuiGroupe (
    ID          INTEGER PRIMARY KEY,
    No          INTEGER,
    Description TEXT,
    TypeAppui   INTEGER
);

CREATE TABLE tblAppuiItem (
    ID            INTEGER PRIMARY KEY,
    GroupeAppuiID INTEGER,
    No            INTEGER,
    Description   TEXT,
    AppuiNB       REAL DEFAULT 0,
    AppuiBE       REAL DEFAULT 0,
    HelpID        INTEGER DEFAULT 0
);

-- Savings curves, never loaded: queried per measure, nature, source and use type (0 or NULL: any),
-- taking the segment with the smallest ValeurMax that covers the value.
CREATE TABLE tblMesureCourbe (
    MesureID        INTEGER,
    NatureID        INTEGER,
    SourceID        INTEGER,
    VocationID      INTEGER,
    ValeurMax       REAL,
    Calc_EcoAdm_m   REAL,
    Calc_EcoAdm_b   REAL,
    Calc_EcoOV_m    REAL,
    Calc_EcoOV_b    REAL
);
CREATE INDEX idx_tblMesureCourbe_MesureID ON tblMesureCourbe (MesureID, ValeurMax);
