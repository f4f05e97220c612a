-- Sample reference catalogue of KOR: the installation data a user starts with.
--
-- Built after schema.sql into the encrypted KORData.sdb. The figures are invented but kept plausible: support
-- rates of 0.05 to 0.20 $/kWh, lighting hours below 8 760 h a year, areas in m², savings in kWh a year.
-- They are meant to show every feature the program reads from a catalogue:
--   * the three programmes (1 industrial systems, 2 buildings under 10 000 m², 3 buildings of 10 000 m² and
--     more) with admissibility by kWh (1 and 3) and by dollars (2), lighting hours, the hours override
--     (allowed under 1 and 2) and a complete set of lighting cross effects;
--   * 27 building use types, some of which take the data of another one (vocation_RealVoc_id), and use
--     type 24 (indoor parking), where the refrigerated-space option of lighting measures is not shown;
--   * a three-level category tree with one level holding a single entry (Piscines, Autres mesures);
--   * more than 60 measures covering every input code (15, 19 to 23, 25 to 35, and 24, see below), every
--     calculation mode 1 to 15 and every option, with choice lists whose items depend on the nature,
--     curves with wildcard rows and several segments, measures offered only in some programmes and
--     natures, and availability exceptions by use type in both directions;
--   * measure 500001, the TARVO simulation of the reference building that rule 20 requires in every new
--     building of programme 3, and measure 500002, a measure whose savings the user enters ("Autre");
--   * lighting control modes, the two bonus grids of programme 3 and rules of every check code (1, 2, 3,
--     4, 6, 7, 8, 9 and 101), all of scope 1.
--
-- Findings of a catalogue check kept on purpose:
--   * measure 1122 "Optimisation des horaires de ventilation" carries the input code 24, which names no
--     input kind: it loads as a measure without input (AUCUN) and leaves a diagnostic line.
-- Otherwise the catalogue should give no finding: every measure is offered somewhere, every class id
-- exists, every curve-mode measure has curve rows, every lighting measure finds a cross effect at the
-- programme level (the fuel cross effects of all-electric buildings have no column and count as 0),
-- every category's parent exists, every list measure has choices and no rule has scope 2.

-- Version row
INSERT INTO tblOrvalie (OV_PROG, OV_Version) VALUES ('OV-KOR', '1.1');

-- Programmes. Cross effects of lighting, read as fractions: electrical savings × (1 + factor), fuel
-- savings = savings × factor. Less lighting heat means more heating: negative for the regular space of an
-- all-electric building (electricity) and of a fuel building (fuel); positive in refrigerated spaces, where
-- the refrigeration no longer removes that heat. Each programme gives all twelve values: it is the last
-- level consulted, after the measure and (programmes 2 and 3) the use type.
-- Programme 1: threshold of 50 000 admissible kWh; programme 2: threshold of 1 000 $ of support;
-- programme 3: threshold of 150 000 admissible kWh, hours fixed by the programme (no override).
INSERT INTO tblProgrammeOV (id_ProgrammeOV, ProgrammeOV_Code, ProgrammeOV_Desc, ProgrammeOV_Volet, ProgrammeOV_ModeAdm, ProgrammeOV_Seuil, ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs, ProgDef_HoraireEcl_Interieur, ProgrammeOV_CanOverrideHoraire, ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod, ProgDef_EffetX_TAE_Elec_RefriMT, ProgDef_EffetX_TAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod, ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_NonTAE_Comb_Prod, ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
    VALUES (1, 1, 'Programme Systèmes industriels', 'Mesures prescriptives', 1, 50000, 4380, 6570, 6000, 1, -0.15, -0.05, 0.35, 0.5, 0.02, 0.0, 0.35, 0.5, -0.2, -0.08, 0.0, 0.0);
INSERT INTO tblProgrammeOV (id_ProgrammeOV, ProgrammeOV_Code, ProgrammeOV_Desc, ProgrammeOV_Volet, ProgrammeOV_ModeAdm, ProgrammeOV_Seuil, ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs, ProgDef_HoraireEcl_Interieur, ProgrammeOV_CanOverrideHoraire, ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod, ProgDef_EffetX_TAE_Elec_RefriMT, ProgDef_EffetX_TAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod, ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_NonTAE_Comb_Prod, ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
    VALUES (2, 2, 'Programme Bâtiments', 'Volet prescriptif', 2, 1000, 4200, 6570, 3500, 1, -0.18, -0.1, 0.35, 0.5, 0.03, 0.0, 0.35, 0.5, -0.22, -0.12, 0.0, 0.0);
INSERT INTO tblProgrammeOV (id_ProgrammeOV, ProgrammeOV_Code, ProgrammeOV_Desc, ProgrammeOV_Volet, ProgrammeOV_ModeAdm, ProgrammeOV_Seuil, ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Comptoirs, ProgDef_HoraireEcl_Interieur, ProgrammeOV_CanOverrideHoraire, ProgDef_EffetX_TAE_Elec_Reg, ProgDef_EffetX_TAE_Elec_Prod, ProgDef_EffetX_TAE_Elec_RefriMT, ProgDef_EffetX_TAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Elec_Prod, ProgDef_EffetX_NonTAE_Elec_RefriMT, ProgDef_EffetX_NonTAE_Elec_RefriBT, ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_NonTAE_Comb_Prod, ProgDef_EffetX_NonTAE_Comb_RefriMT, ProgDef_EffetX_NonTAE_Comb_RefriBT)
    VALUES (3, 3, 'Programme Bâtiments', 'Volet sur mesure', 1, 150000, 4200, 6570, 3800, 0, -0.18, -0.1, 0.35, 0.5, 0.03, 0.0, 0.35, 0.5, -0.22, -0.12, 0.0, 0.0);

-- Base rate and cap of the bonus sections 2 to 5 of the custom programme, in $/kWh.
INSERT INTO tblNature (id_Nature, Nature_AppuikWh_KESTO_Presc_Base, Nature_AppuikWh_KESTO_Presc_Max) VALUES (1, 0.05, 0.05);  -- nouveau bâtiment
INSERT INTO tblNature (id_Nature, Nature_AppuikWh_KESTO_Presc_Base, Nature_AppuikWh_KESTO_Presc_Max) VALUES (2, 0.07, 0.05);  -- bâtiment existant

-- Building use types: annual hours of interior and exterior lighting. A use type whose vocation_RealVoc_id
-- is above 0 takes the calculation data (hours, cross effects, curves, availability) of that use type.
-- Use type 24 (indoor parking) has no refrigerated space: the editor hides that option there.
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (1, 'Bureaux', 0, 3100, 4200, -0.15, 0.05, -0.18);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (2, 'École primaire', 0, 2300, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (3, 'École secondaire', 0, 2600, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (4, 'Cégep / université', 0, 3600, 4200);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (5, 'Hôpital', 0, 8000, 4380, -0.25, 0.02, -0.3);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (6, 'Centre d’hébergement et de soins de longue durée (CHSLD)', 0, 7000, 4380, -0.25, 0.02, -0.3);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (7, 'Hôtel', 0, 5000, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (8, 'Restaurant', 0, 4800, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (9, 'Commerce de détail', 0, 4000, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_TAE_Elec_RefriMT, Vocation_EffetX_TAE_Elec_RefriBT, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_RefriMT, Vocation_EffetX_NonTAE_Elec_RefriBT, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (10, 'Épicerie / supermarché', 0, 5200, 4380, -0.12, 0.4, 0.55, 0.03, 0.4, 0.55, -0.15);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_TAE_Elec_Prod, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg, Vocation_EffetX_NonTAE_Comb_Prod)
    VALUES (11, 'Entrepôt', 0, 3500, 4380, -0.1, -0.05, 0.0, -0.12, -0.06);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (12, 'Aréna', 0, 4500, 4000, -0.05, 0.0, -0.06);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext, Vocation_EffetX_TAE_Elec_Reg, Vocation_EffetX_NonTAE_Elec_Reg, Vocation_EffetX_NonTAE_Comb_Reg)
    VALUES (13, 'Centre aquatique', 0, 5000, 4000, -0.2, 0.02, -0.25);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (14, 'Centre sportif', 0, 4800, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (15, 'Église / lieu de culte', 0, 1500, 3000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (16, 'Usine légère / atelier', 0, 4500, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (17, 'Immeuble résidentiel (aires communes)', 0, 6000, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (18, 'Centre commercial', 0, 4600, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (19, 'Bibliothèque / musée', 0, 3200, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (20, 'Caserne / poste de police', 0, 6500, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (21, 'Clinique médicale', 1, 3100, 4200);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (22, 'Dépanneur', 10, 5200, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (23, 'Salle de spectacle / cinéma', 0, 3000, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (24, 'Stationnement intérieur', 0, 8030, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (25, 'Stationnement étagé', 24, 8030, 4380);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (26, 'Collège privé', 3, 2600, 4000);
INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_RealVoc_id, vocation_HorEcl_Int, vocation_HorEcl_Ext)
    VALUES (27, 'Résidence pour personnes âgées', 6, 7000, 4380);

-- Validation rules, all of scope 1 (checked building by building). Measures, categories and groups refer
-- to a rule by its number (Validation_no), which differs from its row id on purpose.
-- Level 1 shows a finding as an error, level 2 as a message.
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (1, 10, 'Aucune mesure n’est saisie pour ce bâtiment', 'Le bâtiment ne comporte aucune mesure d’efficacité énergétique.', 'Ajoutez au moins une mesure au bâtiment à l’étape 2, ou retirez le bâtiment du projet.', 6, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (2, 20, 'Simulation TARVO du bâtiment de référence manquante', 'Un nouveau bâtiment du volet sur mesure doit comporter les économies établies par simulation TARVO.', 'Ajoutez au bâtiment la mesure « Simulation énergétique TARVO – économies par rapport au bâtiment de référence » (Autres mesures) et saisissez les économies de la simulation.', 7, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (3, 30, 'Pourcentage cumulatif du bâtiment supérieur à 100 %', 'La somme des pourcentages du bâtiment visés par une même mesure, ou par des mesures qui agissent sur le même système, dépasse 100 %.', 'Corrigez les pourcentages saisis afin que leur total ne dépasse pas 100 % du bâtiment.', 1, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (4, 40, 'Superficie cumulative supérieure à la superficie du bâtiment', 'La somme des superficies visées par des mesures portant sur le même élément de l’enveloppe dépasse la superficie du bâtiment.', 'Vérifiez les superficies saisies : une même surface ne peut être comptée qu’une seule fois.', 2, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (5, 50, 'Longueur cumulative de hottes supérieure à 50 m', 'La longueur totale des hottes de cuisine visées dépasse 50 m pour un même bâtiment.', 'Vérifiez les longueurs saisies : une même hotte ne peut être visée que par une seule mesure.', 3, 50.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (6, 60, 'Mesure appliquée plus d’une fois au même bâtiment', 'Cette mesure vise l’ensemble du bâtiment et ne peut y être appliquée qu’une seule fois.', 'Supprimez les mesures en double et conservez une seule mesure pour le bâtiment.', 4, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (7, 70, 'Mesures mutuellement exclusives dans un même bâtiment', 'Le bâtiment comporte des mesures qui visent le même équipement et qui ne peuvent être combinées.', 'Conservez une seule des mesures de chaque groupe indiqué.', 8, 0.0, 1, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (8, 80, 'Nombre de glaces différent d’une mesure à l’autre', 'Les mesures d’aréna d’un même bâtiment doivent viser le même nombre de glaces.', 'Corrigez le nombre de glaces des mesures d’aréna afin qu’il soit le même pour toutes.', 9, 0.0, 2, 1);
INSERT INTO tblValidation (ID_Validation, Validation_no, Validation_Desc, Validation_Message, Validation_Solution, Validation_Code, Validation_Param, Validation_Level, Validation_Portee)
    VALUES (9, 90, 'Remplacement de luminaires et conversion de lampes dans un même bâtiment', 'Un bâtiment ne peut combiner le remplacement de luminaires et la conversion de lampes : les mêmes appareils seraient comptés deux fois.', 'Choisissez, pour l’éclairage intérieur du bâtiment, soit le remplacement des luminaires, soit la conversion des lampes.', 101, 0.0, 2, 1);

-- Measure groups of the rules (linked by rule number) and their measures.
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (1, 'Récupération de chaleur sur l’air évacué', 30);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (2, 'Revêtement de toiture : blanc ou végétalisé', 40);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (3, 'Fenestration : remplacement ou pellicule sur le vitrage existant', 40);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (4, 'Hottes de cuisine', 50);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (5, 'Refroidisseur : remplacement ou optimisation', 70);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (6, 'Eau chaude : thermopompe ou récupération sur les eaux grises', 70);
INSERT INTO tblGroupeMesureValidation (id_GroupeMesureValidation, GroupeMesureValidation_Desc, GroupeMesureValidation_NoValidation)
    VALUES (7, 'Hotte : débit variable ou faible débit d’extraction', 70);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (1, 1601);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (1, 1602);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (2, 1802);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (2, 1803);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (3, 1810);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (3, 1811);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (4, 1501);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (4, 1502);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (5, 1110);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (5, 1111);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (6, 1901);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (6, 1611);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (7, 1501);
INSERT INTO tblGroupeMesureValidationMesure (GroupeMesureValidationMesure_GroupeMesureValidationID, GroupeMesureValidationMesure_MesureID) VALUES (7, 1502);

-- Category tree: roots (parent 0), their sub-categories and, under interior lighting, a third level whose
-- two categories are mutually exclusive (rule 90). Piscines and Autres mesures hold a single sub-category.
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1, 'Éclairage', 0, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (101, 'Éclairage intérieur', 1, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1011, 'Remplacement de luminaires', 101, 90, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1012, 'Conversion de lampes', 101, 90, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (102, 'Éclairage extérieur', 1, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (103, 'Éclairage des comptoirs et chambres réfrigérés', 1, 0, 30);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (104, 'Commandes d’éclairage', 1, 0, 40);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (2, 'CVCA', 0, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (201, 'Chauffage', 2, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (202, 'Climatisation', 2, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (203, 'Ventilation', 2, 0, 30);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (204, 'Régulation et gestion de l’énergie', 2, 0, 40);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (3, 'Réfrigération', 0, 0, 30);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (301, 'Réfrigération commerciale', 3, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (302, 'Tours de refroidissement', 3, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (4, 'Arénas', 0, 0, 40);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (401, 'Réfrigération de la glace', 4, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (402, 'Systèmes de l’aréna', 4, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (5, 'Piscines', 0, 0, 50);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (501, 'Bassins intérieurs', 5, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (6, 'Cuisines commerciales', 0, 0, 60);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (601, 'Hottes de cuisine', 6, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (602, 'Appareils de cuisson et de lavage', 6, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (7, 'Récupération de chaleur', 0, 0, 70);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (701, 'Récupération sur l’air évacué', 7, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (702, 'Récupération sur les procédés et les eaux usées', 7, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (8, 'Moteurs et entraînements', 0, 0, 80);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (801, 'Moteurs à haut rendement', 8, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (802, 'Entraînements à vitesse variable', 8, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (9, 'Enveloppe du bâtiment', 0, 0, 90);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (901, 'Toiture', 9, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (902, 'Fenestration', 9, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (903, 'Murs et étanchéité', 9, 0, 30);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (10, 'Eau chaude sanitaire', 0, 0, 100);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1001, 'Production d’eau chaude', 10, 0, 10);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1002, 'Réduction de la consommation d’eau chaude', 10, 0, 20);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (11, 'Autres mesures', 0, 0, 110);
INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id, Categorie_ValidationID, Categorie_Ordre)
    VALUES (1101, 'Mesures particulières', 11, 0, 10);

-- Support classes, in $ per admissible kWh.
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (1, 'A', 0.05);
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (2, 'B', 0.08);
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (3, 'C', 0.1);
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (4, 'D', 0.12);
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (5, 'E', 0.15);
INSERT INTO tblClasseAppui (ID_ClasseAppui, ClasseAppuiCode, ClasseAppui_MontantKwh) VALUES (6, 'F', 0.2);

-- Measures. mesure_TypeHoraire: 1 exterior, 2 and 4 interior lighting hours of the use type (of the programme
-- under programme 1), 5 the measure's own hours (mesure_horaire). mesure_CalculParam1NB/BE: factor by nature
-- (W saved per W, per lumen or per foot for lighting). Mesure_TypeAppui_*: support class by programme
-- (SI_Presc = 1, OE_Presc = 2, OE_SurM = 3) and nature (NB new, BE existing); 0: not offered there.
-- Measure-level cross effects: exterior lighting has none (all 0); counter lighting heats the cases.

-- Éclairage
-- 1001: mode 6, input 32 (PuissanceGenerique_lst), list 1, quantité, régulation intérieure, type d’espace, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1001, 1011, 'Luminaire à DEL remplaçant un luminaire fluorescent', 10, 6, 0, 2, NULL, NULL, 1, 32, 1, NULL, NULL, 0, 1, 2, 0, 0, 0, 1, 1, 2, 3, 0, 1, 2, 3, 2, 2, 0, 0, 0, 0);
-- 1002: mode 13, input 33 (FluxLumineux_lumen), quantité, régulation intérieure, n° de modèle, DLC Premium, type d’espace, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1002, 1011, 'Luminaire à DEL homologué DLC Premium', 20, 13, 0, 2, 0.006, 0.0025, 1, 33, 0, 500.0, 60000.0, 0, 1, 2, 1, 1, 0, 1, 1, 3, 4, 0, 1, 3, 4, 0, 0, 0, 0, 0, 0);
-- 1003: mode 5, input 26 (Puissance_Watt), quantité, régulation intérieure, n° de modèle, type d’espace, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1003, 1011, 'Luminaire à DEL de grande hauteur (remplacement d’halogénures métalliques)', 30, 5, 0, 4, 1.2, 0.35, 2, 26, 0, 50.0, 1000.0, 0, 1, 2, 1, 0, 0, 1, 1, 2, 3, 0, 1, 2, 3, 2, 3, 0, 0, 0, 0);
-- 1007: mode 13, input 33 (FluxLumineux_lumen), quantité, régulation intérieure, type d’espace, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1007, 1011, 'Luminaire à DEL pour entrepôt ou aire de production (flux lumineux)', 40, 13, 0, 4, 0.005, 0.002, 2, 33, 0, 1000.0, 100000.0, 0, 1, 2, 0, 0, 0, 1, 1, 2, 3, 0, 1, 0, 0, 2, 3, 0, 0, 0, 0);
-- 1004: mode 6, input 32 (PuissanceGenerique_lst), list 2, quantité, régulation intérieure, type d’espace, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1004, 1012, 'Tube à DEL remplaçant un tube fluorescent T8 ou T12', 10, 6, 0, 2, NULL, NULL, 1, 32, 2, NULL, NULL, 0, 1, 2, 0, 0, 0, 1, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 0, 0, 0);
-- 1005: mode 6, input 32 (PuissanceGenerique_lst), list 3, quantité, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1005, 1012, 'Lampe à DEL remplaçant une lampe incandescente, halogène ou fluocompacte', 20, 6, 0, 2, NULL, NULL, 1, 32, 3, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 1, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
-- 1006: mode 3, input 32 (PuissanceGenerique_lst), list 4, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1006, 101, 'Enseigne de sortie à DEL', 50, 3, 8760, 5, NULL, NULL, 1, 32, 4, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0);
-- 1010: mode 5, input 26 (Puissance_Watt), quantité, régulation extérieure, n° de modèle, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1010, 102, 'Luminaire extérieur à DEL (stationnement, façade, voie d’accès)', 10, 5, 0, 1, 1.0, 0.3, 2, 26, 0, 10.0, 1500.0, 0, 1, 1, 1, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 2, 3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0);
-- 1011: mode 7, input 33 (FluxLumineux_lumen), horaire particulier, régulation extérieure
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1011, 102, 'Éclairage architectural de façade à DEL', 20, 7, 0, 1, 0.008, 0.004, 2, 33, 0, 1000.0, 100000.0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 2, 0, 1, 1, 2, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0);
-- 1012: mode 6, input 32 (PuissanceGenerique_lst), list 5, quantité, régulation extérieure, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_TAE_Elec_Prod, Mesure_EffetX_TAE_Elec_RefriMT, Mesure_EffetX_TAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Prod, Mesure_EffetX_NonTAE_Elec_RefriMT, Mesure_EffetX_NonTAE_Elec_RefriBT, Mesure_EffetX_NonTAE_Comb_Reg, Mesure_EffetX_NonTAE_Comb_Prod, Mesure_EffetX_NonTAE_Comb_RefriMT, Mesure_EffetX_NonTAE_Comb_RefriBT, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1012, 102, 'Conversion de l’éclairage extérieur à la DEL', 30, 6, 0, 1, NULL, NULL, 2, 32, 5, NULL, NULL, 0, 1, 1, 0, 0, 0, 0, 1, 2, 3, 0, 1, 2, 3, 2, 3, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0, 0, 0);
-- 1020: mode 7, input 23 (LongueurComptoir_pi), horaire particulier, régulation comptoirs
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_EffetX_TAE_Elec_Reg, Mesure_EffetX_NonTAE_Elec_Reg, Mesure_EffetX_NonTAE_Comb_Reg, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1020, 103, 'Éclairage à DEL des comptoirs réfrigérés', 10, 7, 6570, 5, 8.0, 3.0, 2, 23, 0, 4.0, 1000.0, 0, 0, 3, 0, 0, 0, 0, 1, 3, 4, 0, 0, 3, 4, 0, 0, 0.3, 0.3, 0.0, 0, 0, 0, 0);
-- 1021: mode 6, input 32 (PuissanceGenerique_lst), list 6, quantité, régulation comptoirs, type d’espace
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1021, 103, 'Éclairage à DEL des portes vitrées de chambres froides et de congélateurs', 20, 6, 8030, 5, NULL, NULL, 2, 32, 6, NULL, NULL, 0, 1, 3, 0, 0, 0, 1, 0, 3, 4, 0, 0, 3, 4, 3, 4, 0, 0, 0, 0);
-- 1030: mode 11, input 15 (AUCUN), quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1030, 104, 'Ajout de détecteurs de présence (éclairage intérieur)', 10, 11, 0, 0, NULL, NULL, 1, 15, 0, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 2, 2, 0, 0, 0, 0, 0, 0);
-- 1031: mode 12, input 21 (PourcentageBatiment_percent)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1031, 104, 'Système de commande d’éclairage en réseau', 20, 12, 0, 0, NULL, NULL, 2, 21, 0, 1.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 30, 0, 0, 0);

-- CVCA
-- 1101: mode 10, input 28 (COPConception)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1101, 201, 'Thermopompe à air à haut rendement (COP de conception)', 10, 10, 0, 0, NULL, NULL, 2, 28, 0, 2.5, 3.5, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 0, 0, 0, 0);
-- 1102: mode 11, input 15 (AUCUN), quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1102, 201, 'Thermostats électroniques pour plinthes électriques', 20, 11, 0, 0, NULL, NULL, 1, 15, 0, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0);
-- 1110: mode 14, input 32 (PuissanceGenerique_lst), list 7
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1110, 202, 'Refroidisseur à haut rendement (remplacement)', 10, 14, 0, 0, NULL, NULL, 2, 32, 7, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4, 0, 1, 3, 4, 0, 0, 0, 0, 0, 0);
-- 1111: mode 2, input 21 (PourcentageBatiment_percent)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1111, 202, 'Optimisation du refroidisseur (réinitialisation de la consigne d’eau refroidie)', 20, 2, 0, 0, NULL, NULL, 2, 21, 0, 1.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 3, 0, 0, 30, 0, 0, 0);
-- 1112: mode 4, input 32 (PuissanceGenerique_lst), list 8, quantité, n° de modèle
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1112, 202, 'Climatiseur autonome à haut rendement', 30, 4, 1000, 5, NULL, NULL, 2, 32, 8, NULL, NULL, 0, 1, 0, 1, 0, 0, 0, 0, 2, 2, 0, 1, 2, 2, 2, 2, 0, 0, 0, 0);
-- 1120: mode 2, input 15 (AUCUN)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1120, 203, 'Ventilation selon la demande (sondes de CO₂)', 10, 2, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 60, 0, 60, 0);
-- 1122: mode 2, input 24 (unknown)
--   catalogue input code 24 is not an input kind: loaded as AUCUN (kept on purpose)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1122, 203, 'Optimisation des horaires de ventilation', 20, 2, 0, 0, NULL, NULL, 2, 24, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 60, 0, 60, 0);
-- 1130: mode 12, input 15 (AUCUN)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1130, 204, 'Système de gestion de l’énergie du bâtiment', 10, 12, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 60, 0, 60, 0);
-- 1131: mode 12, input 21 (PourcentageBatiment_percent)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1131, 204, 'Remise au point des systèmes (recommissioning)', 20, 12, 0, 0, NULL, NULL, 2, 21, 0, 5.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 30, 0, 0, 0);

-- Réfrigération
-- 1201: mode 10, input 22 (CapaciteRefrigAlimentaire_TR)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1201, 301, 'Compresseurs à vitesse variable pour la réfrigération alimentaire', 10, 10, 0, 0, NULL, NULL, 2, 22, 0, 5.0, 500.0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0);
-- 1202: mode 14, input 30 (TemperatureCondensationMin_lst), list 9
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1202, 301, 'Pression de tête flottante (réfrigération alimentaire)', 20, 14, 0, 0, NULL, NULL, 2, 30, 9, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4, 4, 4, 0, 0, 0, 0);
-- 1203: mode 10, input 23 (LongueurComptoir_pi)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1203, 301, 'Rideaux de nuit pour comptoirs réfrigérés ouverts', 30, 10, 0, 0, NULL, NULL, 2, 23, 0, 4.0, 2000.0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0);
-- 1204: mode 4, input 32 (PuissanceGenerique_lst), list 21, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1204, 301, 'Moteurs ECM pour ventilateurs d’évaporateurs', 40, 4, 8760, 5, NULL, NULL, 1, 32, 21, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 3, 3, 3, 3, 0, 0, 0, 0);
-- 1205: mode 11, input 15 (AUCUN), quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1205, 301, 'Portes automatiques à fermeture rapide pour chambres froides', 50, 11, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 2, 0, 0, 0, 0);
-- 1210: mode 14, input 29 (PuissanceVentilateurTourRefroid_lst), list 10
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1210, 302, 'Entraînement à vitesse variable sur ventilateur de tour de refroidissement', 10, 14, 0, 0, NULL, NULL, 2, 29, 10, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 3, 3, 0, 0, 0, 0);

-- Arénas
-- 1301: mode 15, input 15 (AUCUN), nombre de glaces
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1301, 401, 'Régulation de la température de la glace selon l’utilisation', 10, 15, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 1, 0, 4, 4, 0, 0, 60, 80, 0, 0);
-- 1302: mode 14, input 30 (TemperatureCondensationMin_lst), list 9, nombre de glaces
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1302, 401, 'Pression de tête flottante sur la réfrigération de la glace', 20, 14, 0, 0, NULL, NULL, 2, 30, 9, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 1, 0, 4, 4, 0, 0, 60, 80, 0, 0);
-- 1303: mode 15, input 27 (PuissanceEquipRecup_KW)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1303, 401, 'Récupération de chaleur sur la réfrigération de la glace', 30, 15, 0, 0, NULL, NULL, 2, 27, 0, 10.0, 1500.0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 0, 4, 4, 0, 0, 60, 0, 0, 0);
-- 1304: mode 14, input 31 (PuissanceMoteur_lst), list 12, nombre de glaces
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1304, 401, 'Pompe à saumure à vitesse variable', 40, 14, 0, 0, NULL, NULL, 2, 31, 12, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 1, 0, 3, 3, 0, 0, 0, 80, 0, 0);
-- 1310: mode 15, input 15 (AUCUN), nombre de glaces
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1310, 402, 'Déshumidificateur à haut rendement pour aréna', 10, 15, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 1, 0, 3, 3, 0, 0, 0, 80, 0, 0);
-- 1311: mode 5, input 26 (Puissance_Watt), quantité, régulation intérieure, n° de modèle, horaire particulier
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1311, 402, 'Éclairage à DEL de la surface glacée', 20, 5, 0, 2, 1.1, 0.35, 2, 26, 0, 100.0, 2000.0, 0, 1, 2, 1, 0, 0, 0, 1, 3, 4, 0, 0, 3, 4, 0, 0, 0, 0, 0, 0);

-- Piscines
-- 1401: mode 2, input 19 (SuperficiePlanEau_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1401, 501, 'Couverture isolante de piscine', 10, 2, 0, 0, NULL, NULL, 2, 19, 0, 20.0, 2500.0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0);
-- 1402: mode 10, input 19 (SuperficiePlanEau_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1402, 501, 'Déshumidification de l’enceinte de piscine avec récupération de chaleur', 20, 10, 0, 0, NULL, NULL, 2, 19, 0, 20.0, 2500.0, 1, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0);
-- 1403: mode 3, input 31 (PuissanceMoteur_lst), list 16, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1403, 501, 'Pompe de filtration de piscine à vitesse variable', 30, 3, 8760, 5, NULL, NULL, 2, 31, 16, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0);

-- Cuisines commerciales
-- 1501: mode 2, input 25 (LongeurHotte_m)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1501, 601, 'Hotte de cuisine à débit variable', 10, 2, 0, 0, NULL, NULL, 2, 25, 0, 1.0, 50.0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 3, 3, 0, 0, 50, 0, 0, 0);
-- 1502: mode 2, input 25 (LongeurHotte_m)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1502, 601, 'Hotte à faible débit d’extraction homologuée', 20, 2, 0, 0, NULL, NULL, 2, 25, 0, 1.0, 50.0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 50, 0, 0, 0);
-- 1510: mode 4, input 32 (PuissanceGenerique_lst), list 17, quantité, n° de modèle
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1510, 602, 'Friteuse électrique homologuée ENERGY STAR', 10, 4, 4380, 5, NULL, NULL, 2, 32, 17, NULL, NULL, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);
-- 1511: mode 4, input 32 (PuissanceGenerique_lst), list 18, quantité, n° de modèle, ECS électrique
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1511, 602, 'Lave-vaisselle commercial homologué ENERGY STAR', 20, 4, 2000, 5, NULL, NULL, 2, 32, 18, NULL, NULL, 0, 1, 0, 1, 0, 1, 0, 0, 2, 2, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0);
-- 1512: mode 3, input 32 (PuissanceGenerique_lst), list 19, quantité, n° de modèle
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1512, 602, 'Cuiseur à vapeur sans raccordement homologué ENERGY STAR', 30, 3, 3000, 5, NULL, NULL, 2, 32, 19, NULL, NULL, 0, 1, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0);

-- Récupération de chaleur
-- 1601: mode 12, input 21 (PourcentageBatiment_percent)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1601, 701, 'Roue thermique sur l’air évacué', 10, 12, 0, 0, NULL, NULL, 2, 21, 0, 5.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 1, 4, 4, 0, 0, 30, 0, 0, 0);
-- 1602: mode 2, input 21 (PourcentageBatiment_percent)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1602, 701, 'Échangeur à plaques sur l’air évacué', 20, 2, 0, 0, NULL, NULL, 2, 21, 0, 5.0, 100.0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 30, 0, 0, 0);
-- 1610: mode 15, input 27 (PuissanceEquipRecup_KW)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1610, 702, 'Récupération de chaleur sur les compresseurs d’air', 10, 15, 0, 0, NULL, NULL, 2, 27, 0, 5.0, 500.0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 4, 0, 1, 4, 4, 4, 4, 0, 0, 0, 0);
-- 1611: mode 10, input 27 (PuissanceEquipRecup_KW), ECS électrique
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1611, 702, 'Récupération de chaleur sur les eaux grises (douches)', 20, 10, 0, 0, NULL, NULL, 2, 27, 0, 2.0, 200.0, 0, 0, 0, 0, 0, 1, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 0, 0, 0, 0);

-- Moteurs et entraînements
-- 1701: mode 3, input 31 (PuissanceMoteur_lst), list 11, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1701, 801, 'Moteur à haut rendement NEMA Premium', 10, 3, 4000, 5, NULL, NULL, 2, 31, 11, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0);
-- 1702: mode 3, input 32 (PuissanceGenerique_lst), list 13, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1702, 801, 'Moteur à commutation électronique (ECM) pour ventilo-convecteurs', 20, 3, 3500, 5, NULL, NULL, 1, 32, 13, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 2, 2, 0, 0, 0, 0, 0, 0);
-- 1710: mode 4, input 31 (PuissanceMoteur_lst), list 14, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1710, 802, 'Entraînement à vitesse variable sur pompe', 10, 4, 5000, 5, NULL, NULL, 2, 31, 14, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 3, 3, 0, 0, 0, 0);
-- 1711: mode 4, input 31 (PuissanceMoteur_lst), list 14, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1711, 802, 'Entraînement à vitesse variable sur ventilateur', 20, 4, 6000, 5, NULL, NULL, 2, 31, 14, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 3, 3, 0, 1, 3, 3, 3, 3, 0, 0, 0, 0);
-- 1712: mode 4, input 31 (PuissanceMoteur_lst), list 15, quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1712, 802, 'Compresseur d’air à vitesse variable', 30, 4, 6000, 5, NULL, NULL, 2, 31, 15, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 3, 3, 0, 0, 0, 0);

-- Enveloppe du bâtiment
-- 1801: mode 1, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1801, 901, 'Isolation de la toiture', 10, 1, 0, 0, NULL, NULL, 2, 20, 0, 10.0, 10000.0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 2, 3, 0, 0, 40, 0, 0, 0);
-- 1802: mode 1, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1802, 901, 'Toiture blanche à haute réflectance', 20, 1, 0, 0, NULL, NULL, 2, 20, 0, 10.0, 10000.0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 40, 0, 0, 0);
-- 1803: mode 2, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1803, 901, 'Toiture végétalisée', 30, 2, 0, 0, NULL, NULL, 2, 20, 0, 10.0, 10000.0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 2, 2, 0, 0, 40, 0, 0, 0);
-- 1810: mode 1, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1810, 902, 'Fenêtres à haut rendement (remplacement)', 10, 1, 0, 0, NULL, NULL, 2, 20, 0, 1.0, 5000.0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 2, 3, 0, 0, 40, 0, 0, 0);
-- 1811: mode 1, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1811, 902, 'Pellicule à faible émissivité sur le vitrage existant', 20, 1, 0, 0, NULL, NULL, 2, 20, 0, 1.0, 5000.0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 40, 0, 0, 0);
-- 1820: mode 1, input 20 (SuperficieGenerique_m2)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1820, 903, 'Isolation des murs extérieurs', 10, 1, 0, 0, NULL, NULL, 2, 20, 0, 10.0, 10000.0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0);
-- 1821: mode 2, input 15 (AUCUN)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1821, 903, 'Étanchéisation de l’enveloppe (réduction des infiltrations)', 20, 2, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 2, 0, 0, 60, 0, 60, 0);
-- 1822: mode 11, input 15 (AUCUN), quantité
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1822, 903, 'Porte de garage isolée à fermeture rapide', 30, 11, 0, 0, NULL, NULL, 2, 15, 0, NULL, NULL, 0, 1, 0, 0, 0, 0, 0, 0, 2, 2, 0, 1, 2, 2, 2, 2, 0, 0, 0, 0);

-- Eau chaude sanitaire
-- 1901: mode 4, input 32 (PuissanceGenerique_lst), list 20, quantité, n° de modèle, ECS électrique
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1901, 1001, 'Chauffe-eau thermopompe', 10, 4, 8760, 5, NULL, NULL, 2, 32, 20, NULL, NULL, 0, 1, 0, 1, 0, 1, 0, 0, 3, 3, 0, 1, 3, 3, 0, 0, 0, 0, 0, 0);
-- 1910: mode 11, input 15 (AUCUN), quantité, ECS électrique
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (1910, 1002, 'Pommes de douche et aérateurs à faible débit', 10, 11, 0, 0, NULL, NULL, 1, 15, 0, NULL, NULL, 0, 1, 0, 0, 0, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0);

-- Autres mesures
-- 500001: mode 8, input 34 (SpecialTARVO)
--   reference simulation measure: rule 20 (code 7) requires it in every new building of programme 3
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (500001, 1101, 'Simulation énergétique TARVO – économies par rapport au bâtiment de référence', 10, 8, 0, 0, NULL, NULL, 2, 34, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 20);
-- 500002: mode 9, input 35 (SpecialAutre)
INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_ordre, mesure_modeCalcul, mesure_horaire, mesure_TypeHoraire, mesure_CalculParam1BE, mesure_CalculParam1NB, Mesure_MesureSectionID, Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_SaisieMin, Mesure_SaisieMax, Mesure_SaisieMax_SupBatiment, Mesure_AvecQte, Mesure_OptRegulationMode, Mesure_OptDescModele, Mesure_OptEffLuminaire, Mesure_OptECSElectrique, Mesure_OptTypeEspace, Mesure_OptOverride_Horaire, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE, Mesure_AvecNbGlace, Mesure_DisponibiliteDefaut, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE, Mesure_TypeAppui_SI_Presc_NB, Mesure_TypeAppui_SI_Presc_BE, Mesure_ValidationUniqueID, Mesure_ValidationGroupeID, Mesure_ValidationBatimentID, Mesure_ValidationProjetID)
    VALUES (500002, 1101, 'Autre mesure (économies établies par calcul)', 20, 9, 0, 0, NULL, NULL, 2, 35, 0, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0);

-- Choice lists (MesureChoix_ListID = Mesure_TypeSaisiListeChoixID). ParamVal1 and ParamVal2 feed the
-- calculation; ValideNB/ValideBE tell for which nature an item is shown.
-- list 1: Luminaires à DEL remplaçant des luminaires fluorescents: P1 W avant, P2 W après (luminaire de référence du code pour un nouveau bâtiment)
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (1, 1, 10, 'Luminaire 2 × 4 pi, 4 lampes T12 (172 W) → DEL (45 W)', 172.0, 45.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (2, 1, 20, 'Luminaire 2 × 4 pi, 3 lampes T8 (86 W) → DEL (36 W)', 86.0, 36.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (3, 1, 30, 'Luminaire 2 × 4 pi, 2 lampes T8 (59 W) → DEL (29 W)', 59.0, 29.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (4, 1, 40, 'Luminaire 1 × 4 pi, 2 lampes T8 (59 W) → DEL (25 W)', 59.0, 25.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (5, 1, 50, 'Luminaire de référence 2 × 4 pi selon le code (65 W) → DEL (36 W)', 65.0, 36.0, 1, 0);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (6, 1, 60, 'Luminaire de référence 1 × 4 pi selon le code (45 W) → DEL (25 W)', 45.0, 25.0, 1, 0);
-- list 2: Tubes à DEL: P1 W avant (ballast compris), P2 W après
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (7, 2, 10, 'Tube T12 de 4 pi (46 W avec ballast) → tube DEL (15 W)', 46.0, 15.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (8, 2, 20, 'Tube T8 de 4 pi (29 W avec ballast) → tube DEL (12 W)', 29.0, 12.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (9, 2, 30, 'Tube T8 de 8 pi (59 W avec ballast) → tube DEL (36 W)', 59.0, 36.0, 0, 1);
-- list 3: Lampes à DEL: P1 W avant, P2 W après
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (10, 3, 10, 'Lampe incandescente de 60 W → lampe DEL de 9 W', 60.0, 9.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (11, 3, 20, 'Lampe halogène PAR38 de 90 W → lampe DEL de 15 W', 90.0, 15.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (12, 3, 30, 'Lampe halogène MR16 de 50 W → lampe DEL de 7 W', 50.0, 7.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (13, 3, 40, 'Lampe fluocompacte de 26 W → lampe DEL de 13 W', 26.0, 13.0, 0, 1);
-- list 4: Enseignes de sortie: P1 kW économisés par enseigne
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (14, 4, 10, 'Enseigne à incandescence (2 × 20 W) → enseigne à DEL', 0.038, NULL, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (15, 4, 20, 'Enseigne fluocompacte (2 × 9 W) → enseigne à DEL', 0.016, NULL, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (16, 4, 30, 'Enseigne de référence selon le code (5 W) → enseigne à DEL de 1,5 W', 0.0035, NULL, 1, 0);
-- list 5: Éclairage extérieur: P1 W avant (ballast compris), P2 W après
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (17, 5, 10, 'Sodium haute pression 100 W (130 W avec ballast) → DEL (45 W)', 130.0, 45.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (18, 5, 20, 'Sodium haute pression 150 W (188 W avec ballast) → DEL (65 W)', 188.0, 65.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (19, 5, 30, 'Halogénure métallique 250 W (295 W avec ballast) → DEL (100 W)', 295.0, 100.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (20, 5, 40, 'Halogénure métallique 400 W (458 W avec ballast) → DEL (150 W)', 458.0, 150.0, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (21, 5, 50, 'Luminaire extérieur de référence selon le code (120 W) → DEL (60 W)', 120.0, 60.0, 1, 0);
-- list 6: Portes vitrées de chambres froides: P1 W avant, P2 W après, par porte
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (22, 6, 10, 'Porte de chambre froide (0 °C à 10 °C), tube T8 de 5 pi (50 W) → DEL (20 W)', 50.0, 20.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (23, 6, 20, 'Porte de congélateur (< 0 °C), tube T8 de 5 pi (62 W) → DEL (22 W)', 62.0, 22.0, 1, 1);
-- list 7: Refroidisseurs: P1 capacité nominale en TR
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (24, 7, 10, 'Refroidisseur de moins de 150 TR', 100.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (25, 7, 20, 'Refroidisseur de 150 à 300 TR', 225.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (26, 7, 30, 'Refroidisseur de 300 à 600 TR', 450.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (27, 7, 40, 'Refroidisseur de plus de 600 TR', 750.0, NULL, 1, 1);
-- list 8: Climatiseurs autonomes: P1 kW économisés par appareil
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (28, 8, 10, 'Climatiseur autonome de 3 à 5 TR', 0.9, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (29, 8, 20, 'Climatiseur autonome de 5 à 10 TR', 1.6, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (30, 8, 30, 'Climatiseur autonome de 10 à 20 TR', 3.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (31, 8, 40, 'Climatiseur autonome de 20 TR et plus', 5.5, NULL, 1, 1);
-- list 9: Température de condensation minimum (commune aux épiceries et aux arénas): P1 en °C
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (32, 9, 10, 'Température de condensation minimum de 10 °C', 10.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (33, 9, 20, 'Température de condensation minimum de 15 °C', 15.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (34, 9, 30, 'Température de condensation minimum de 18 °C', 18.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (35, 9, 40, 'Température de condensation minimum de 21 °C', 21.0, NULL, 1, 1);
-- list 10: Ventilateurs de tour de refroidissement: P1 puissance en hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (36, 10, 10, 'Ventilateur de 5 hp', 5.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (37, 10, 20, 'Ventilateur de 7,5 hp', 7.5, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (38, 10, 30, 'Ventilateur de 10 hp', 10.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (39, 10, 40, 'Ventilateur de 15 hp', 15.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (40, 10, 50, 'Ventilateur de 20 hp', 20.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (41, 10, 60, 'Ventilateur de 30 hp', 30.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (42, 10, 70, 'Ventilateur de 40 hp', 40.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (43, 10, 80, 'Ventilateur de 50 hp', 50.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (44, 10, 90, 'Ventilateur de 75 hp', 75.0, NULL, 1, 1);
-- list 11: Moteurs NEMA Premium: P1 kW économisés par moteur, P2 puissance en hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (45, 11, 10, 'Moteur de 1 hp', 0.025, 1.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (46, 11, 20, 'Moteur de 5 hp', 0.1, 5.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (47, 11, 30, 'Moteur de 10 hp', 0.18, 10.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (48, 11, 40, 'Moteur de 25 hp', 0.4, 25.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (49, 11, 50, 'Moteur de 50 hp', 0.7, 50.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (50, 11, 60, 'Moteur de 100 hp', 1.2, 100.0, 1, 1);
-- list 12: Pompes à saumure d’aréna: P1 puissance en hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (51, 12, 10, 'Pompe à saumure de 10 hp', 10.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (52, 12, 20, 'Pompe à saumure de 15 hp', 15.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (53, 12, 30, 'Pompe à saumure de 20 hp', 20.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (54, 12, 40, 'Pompe à saumure de 25 hp', 25.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (55, 12, 50, 'Pompe à saumure de 30 hp', 30.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (56, 12, 60, 'Pompe à saumure de 40 hp', 40.0, NULL, 1, 1);
-- list 13: Moteurs ECM de ventilo-convecteurs: P1 kW économisés par moteur
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (57, 13, 10, 'Moteur de 1/6 hp (PSC 180 W → ECM 90 W)', 0.09, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (58, 13, 20, 'Moteur de 1/3 hp', 0.15, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (59, 13, 30, 'Moteur de 1/2 hp', 0.22, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (60, 13, 40, 'Moteur de 3/4 hp', 0.3, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (61, 13, 50, 'Moteur de 1 hp', 0.4, NULL, 1, 1);
-- list 14: Entraînements à vitesse variable (communs aux pompes et aux ventilateurs): P1 kW économisés, P2 hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (62, 14, 10, 'Moteur de 5 hp', 1.1, 5.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (63, 14, 20, 'Moteur de 10 hp', 2.2, 10.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (64, 14, 30, 'Moteur de 15 hp', 3.3, 15.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (65, 14, 40, 'Moteur de 20 hp', 4.4, 20.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (66, 14, 50, 'Moteur de 25 hp', 5.5, 25.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (67, 14, 60, 'Moteur de 40 hp', 8.8, 40.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (68, 14, 70, 'Moteur de 50 hp', 11.0, 50.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (69, 14, 80, 'Moteur de 75 hp', 16.5, 75.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (70, 14, 90, 'Moteur de 100 hp', 22.0, 100.0, 1, 1);
-- list 15: Compresseurs d’air à vitesse variable: P1 kW économisés, P2 hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (71, 15, 10, 'Compresseur de 25 hp', 4.7, 25.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (72, 15, 20, 'Compresseur de 50 hp', 9.3, 50.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (73, 15, 30, 'Compresseur de 75 hp', 14.0, 75.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (74, 15, 40, 'Compresseur de 100 hp', 18.7, 100.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (75, 15, 50, 'Compresseur de 150 hp', 28.0, 150.0, 1, 1);
-- list 16: Pompes de filtration de piscine à vitesse variable: P1 kW économisés, P2 hp
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (76, 16, 10, 'Pompe de filtration de 3 hp', 1.0, 3.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (77, 16, 20, 'Pompe de filtration de 5 hp', 1.7, 5.0, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (78, 16, 30, 'Pompe de filtration de 7,5 hp', 2.5, 7.5, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (79, 16, 40, 'Pompe de filtration de 10 hp', 3.3, 10.0, 1, 1);
-- list 17: Friteuses ENERGY STAR: P1 kW économisés
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (80, 17, 10, 'Friteuse électrique de 14 po (cuve standard)', 0.35, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (81, 17, 20, 'Friteuse électrique de 18 po (grande cuve)', 0.5, NULL, 1, 1);
-- list 18: Lave-vaisselle ENERGY STAR: P1 kW économisés
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (82, 18, 10, 'Lave-vaisselle sous le comptoir', 0.9, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (83, 18, 20, 'Lave-vaisselle à porte', 2.2, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (84, 18, 30, 'Lave-vaisselle à convoyeur', 4.5, NULL, 1, 1);
-- list 19: Cuiseurs à vapeur sans raccordement: P1 kW économisés
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (85, 19, 10, 'Cuiseur à vapeur de 3 plateaux', 1.2, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (86, 19, 20, 'Cuiseur à vapeur de 5 plateaux', 2.0, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (87, 19, 30, 'Cuiseur à vapeur de 6 plateaux et plus', 2.4, NULL, 1, 1);
-- list 20: Chauffe-eau thermopompes: P1 kW moyens économisés
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (88, 20, 10, 'Chauffe-eau thermopompe de 190 L', 0.2, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (89, 20, 20, 'Chauffe-eau thermopompe de 270 L', 0.27, NULL, 1, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (90, 20, 30, 'Chauffe-eau thermopompe commercial de 450 L et plus', 0.9, NULL, 1, 1);
-- list 21: Moteurs d’évaporateurs ECM: P1 kW économisés par moteur
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (91, 21, 10, 'Moteur à pôles ombrés (1/20 hp) → ECM', 0.05, NULL, 0, 1);
INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_Ordre, mesurechoix_desc, MesureChoix_ParamVal1, MesureChoix_ParamVal2, MesureChoix_ValideNB, MesureChoix_ValideBE)
    VALUES (92, 21, 20, 'Moteur PSC (1/15 hp) → ECM', 0.035, NULL, 1, 1);

-- Availability exceptions by use type (the calculation use type). Measures of arenas, pools, kitchens and
-- refrigeration are off by default and on for the use types listed; a few measures offered everywhere are
-- off for some use types.
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1301, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1302, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1303, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1304, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1310, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1311, 12, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1401, 13, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1401, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1401, 14, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1402, 13, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1402, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1402, 14, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1403, 13, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1403, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1403, 14, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1201, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1201, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1201, 11, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1201, 16, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1202, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1202, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1203, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1204, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1204, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1204, 11, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1204, 16, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1205, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1205, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1205, 11, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1205, 16, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 5, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 6, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 4, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1501, 3, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 5, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 6, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 4, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1502, 3, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 5, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 6, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 4, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1510, 3, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 5, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 6, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 4, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1511, 3, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 5, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 6, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 7, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 4, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1512, 3, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1102, 5, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1102, 24, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1031, 15, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1120, 24, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1030, 24, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1821, 24, 0);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1020, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1020, 9, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1021, 10, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1021, 9, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1021, 8, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1021, 11, 1);
INSERT INTO tblDisponibiliteMesureVocation (MesureID, VocationID, Actif) VALUES (1021, 16, 1);

-- Lighting control modes: gain in percent added to the savings, for interior, exterior and counter lighting;
-- NULL where the mode does not apply (it is then not offered for that lighting).
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (1, 'Aucune régulation ajoutée', 0.0, 0.0, 0.0);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (2, 'Détecteur de présence', 30.0, NULL, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (3, 'Détecteur de présence et gradation selon la lumière du jour', 45.0, NULL, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (4, 'Gradation selon la lumière du jour', 20.0, NULL, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (5, 'Minuterie ou horloge astronomique', 10.0, 15.0, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (6, 'Photocellule et gradation nocturne', NULL, 35.0, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (7, 'Détecteur de mouvement extérieur', NULL, 40.0, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (8, 'Détecteur de présence pour comptoirs réfrigérés', NULL, NULL, 25.0);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (9, 'Commande réseau de luminaires', 50.0, 45.0, NULL);
INSERT INTO tblGainControle (id_gainControle, GainControleDesc, GainControle_PctInt, GainControle_PctExt, GainControle_PctComptoir)
    VALUES (10, 'Éclairage adaptatif (gradation selon l’achalandage)', NULL, 30.0, 15.0);

-- Bonus grid of the custom programme. Section 1 (TypeAppui 1) adds without cap; sections 2 to 5 (TypeAppui 2)
-- add up to the cap of tblNature. An item whose rate is 0 for a nature is absent from that nature's grid;
-- section 5 exists for new buildings only. HelpID: help page of the item.
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES (1, 1, 'Section 1 – Réduction de la consommation d’énergie du bâtiment', 1);
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES (2, 2, 'Section 2 – Mise en service et suivi des économies', 2);
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES (3, 3, 'Section 3 – Électrification et récupération de chaleur', 2);
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES (4, 4, 'Section 4 – Gestion de la puissance appelée', 2);
INSERT INTO tblAppuiGroupe (ID, No, Description, TypeAppui) VALUES (5, 5, 'Section 5 – Certification du nouveau bâtiment', 2);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (1, 1, 1, 'Économies admissibles d’au moins 15 % de la consommation d’électricité de référence', 0.01, 0.01, 10460);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (2, 1, 2, 'Économies admissibles d’au moins 25 % de la consommation d’électricité de référence', 0.02, 0.02, 10461);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (3, 2, 1, 'Mise en service complète des systèmes électromécaniques du nouveau bâtiment', 0.02, 0.0, 10462);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (4, 2, 2, 'Remise au point des systèmes existants (recommissioning) par un tiers', 0.0, 0.02, 10463);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (5, 2, 3, 'Plan de mesurage et de vérification des économies sur deux ans', 0.01, 0.01, 10464);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (6, 3, 1, 'Récupération de la chaleur rejetée par la réfrigération ou les procédés', 0.02, 0.02, 10465);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (7, 3, 2, 'Thermopompe remplaçant un appareil de chauffage au combustible', 0.03, 0.03, 10466);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (8, 4, 1, 'Stratégie de gestion de la puissance en période de pointe hivernale', 0.01, 0.01, 10467);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (9, 4, 2, 'Stockage thermique (eau glacée, eau chaude ou masse thermique)', 0.02, 0.02, 10468);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (10, 5, 1, 'Certification environnementale du bâtiment visée (niveau Or ou supérieur)', 0.01, 0.0, 10469);
INSERT INTO tblAppuiItem (ID, GroupeAppuiID, No, Description, AppuiNB, AppuiBE, HelpID)
    VALUES (11, 5, 2, 'Bâtiment conçu pour atteindre la carboneutralité en exploitation', 0.02, 0.0, 10470);

-- Savings curves: one row per segment; the segment with the smallest ValeurMax that covers the value is used.
-- NatureID, SourceID, VocationID: 0 or NULL applies to every value. Calc_EcoOV_*: electrical savings line,
-- Calc_EcoAdm_*: admissible savings line (kWh = m × x + b).
-- 1801 Isolation de la toiture
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1801, 2, 1, NULL, 1000.0, 14.0, 0.0, 14.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1801, 2, 1, NULL, 5000.0, 12.0, 2000.0, 12.0, 2000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1801, 2, 1, NULL, 10000.0, 11.0, 7000.0, 11.0, 7000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1801, 2, 2, NULL, 10000.0, 1.5, 0.0, 1.5, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1801, 1, 0, NULL, 10000.0, 3.0, 0.0, 3.0, 0.0);
-- 1802 Toiture blanche à haute réflectance
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1802, NULL, 0, NULL, 10000.0, 3.6, 0.0, 4.0, 0.0);
-- 1810 Fenêtres à haut rendement (remplacement)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1810, 2, 1, 0, 5000.0, 45.0, 0.0, 45.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1810, 2, 2, 0, 5000.0, 6.0, 0.0, 6.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1810, 1, NULL, 0, 5000.0, 15.0, 0.0, 15.0, 0.0);
-- 1811 Pellicule à faible émissivité sur le vitrage existant
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1811, 2, 0, NULL, 5000.0, 6.4, 0.0, 8.0, 0.0);
-- 1820 Isolation des murs extérieurs
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1820, 2, 1, NULL, 10000.0, 9.0, 0.0, 9.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1820, 2, 2, NULL, 10000.0, 1.0, 0.0, 1.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1820, 1, NULL, NULL, 10000.0, 2.0, 0.0, 2.0, 0.0);
-- 1111 Optimisation du refroidisseur (réinitialisation de la consigne d’eau refroidie)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1111, NULL, NULL, NULL, 1000000.0, 2.5, 0.0, 2.5, 0.0);
-- 1120 Ventilation selon la demande (sondes de CO₂)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1120, 0, 0, NULL, 2000.0, 5.4, 0.0, 6.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1120, 0, 0, NULL, 5000.0, 4.5, 1800.0, 5.0, 2000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1120, 0, 0, NULL, 10000.0, 4.05, 4050.0, 4.5, 4500.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1120, 0, 0, NULL, 1000000.0, 3.6, 8550.0, 4.0, 9500.0);
-- 1122 Optimisation des horaires de ventilation
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1122, NULL, NULL, NULL, 1000000.0, 1.8, 0.0, 2.0, 0.0);
-- 1401 Couverture isolante de piscine
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1401, NULL, 1, NULL, 3000.0, 280.0, 0.0, 280.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1401, NULL, 2, NULL, 3000.0, 35.0, 0.0, 35.0, 0.0);
-- 1501 Hotte de cuisine à débit variable
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1501, 0, 0, 0, 100.0, 2500.0, 0.0, 2500.0, 0.0);
-- 1502 Hotte à faible débit d’extraction homologuée
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1502, NULL, NULL, NULL, 100.0, 1200.0, 0.0, 1200.0, 0.0);
-- 1602 Échangeur à plaques sur l’air évacué
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1602, 0, 1, NULL, 1000000.0, 6.0, 0.0, 6.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1602, 0, 2, NULL, 1000000.0, 1.0, 0.0, 1.0, 0.0);
-- 1803 Toiture végétalisée
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1803, 0, NULL, NULL, 10000.0, 5.5, 0.0, 5.5, 0.0);
-- 1821 Étanchéisation de l’enveloppe (réduction des infiltrations)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1821, 2, 1, NULL, 1000000.0, 3.0, 0.0, 3.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1821, 2, 2, NULL, 1000000.0, 0.5, 0.0, 0.5, 0.0);
-- 1101 Thermopompe à air à haut rendement (COP de conception)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1101, 0, 1, NULL, 2000.0, 4000.0, -8000.0, 4000.0, -8000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1101, 0, 1, NULL, 5000.0, 10000.0, -20000.0, 10000.0, -20000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1101, 0, 1, NULL, 10000.0, 20000.0, -40000.0, 20000.0, -40000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1101, 0, 1, NULL, 1000000.0, 60000.0, -120000.0, 60000.0, -120000.0);
-- 1201 Compresseurs à vitesse variable pour la réfrigération alimentaire
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1201, NULL, NULL, NULL, 5000.0, 1200.0, 0.0, 1200.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1201, NULL, NULL, NULL, 1000000.0, 1100.0, 0.0, 1100.0, 0.0);
-- 1203 Rideaux de nuit pour comptoirs réfrigérés ouverts
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1203, NULL, NULL, NULL, 1000000.0, 95.0, 0.0, 95.0, 0.0);
-- 1402 Déshumidification de l’enceinte de piscine avec récupération de chaleur
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1402, NULL, NULL, 13, 5000.0, 180.0, 0.0, 180.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1402, NULL, NULL, 13, 1000000.0, 160.0, 0.0, 160.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1402, NULL, NULL, 7, 1000000.0, 120.0, 0.0, 120.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1402, NULL, NULL, 14, 1000000.0, 150.0, 0.0, 150.0, 0.0);
-- 1611 Récupération de chaleur sur les eaux grises (douches)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1611, NULL, NULL, NULL, 1000000.0, 2340.0, 0.0, 2600.0, 0.0);
-- 1030 Ajout de détecteurs de présence (éclairage intérieur)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1030, NULL, NULL, NULL, 1000000.0, 200.0, 0.0, 220.0, 0.0);
-- 1102 Thermostats électroniques pour plinthes électriques
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1102, 2, 1, 0, 5000.0, 300.0, 0.0, 300.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1102, 2, 1, 0, 1000000.0, 250.0, 0.0, 250.0, 0.0);
-- 1205 Portes automatiques à fermeture rapide pour chambres froides
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1205, NULL, NULL, NULL, 1000000.0, 1800.0, 0.0, 1800.0, 0.0);
-- 1822 Porte de garage isolée à fermeture rapide
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1822, NULL, NULL, NULL, 1000000.0, 3500.0, 0.0, 3500.0, 0.0);
-- 1910 Pommes de douche et aérateurs à faible débit
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1910, NULL, NULL, NULL, 1000000.0, 380.0, 0.0, 420.0, 0.0);
-- 1031 Système de commande d’éclairage en réseau
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1031, NULL, NULL, NULL, 5000.0, 9.0, 0.0, 9.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1031, NULL, NULL, NULL, 1000000.0, 7.5, 7500.0, 7.5, 7500.0);
-- 1130 Système de gestion de l’énergie du bâtiment
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1130, 0, 0, 0, 5000.0, 3.6, 0.0, 4.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1130, 0, 0, 0, 1000000.0, 2.7, 4500.0, 3.0, 5000.0);
-- 1131 Remise au point des systèmes (recommissioning)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1131, 2, NULL, NULL, 1000000.0, 5.0, 0.0, 5.0, 0.0);
-- 1601 Roue thermique sur l’air évacué
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1601, NULL, 1, NULL, 1000000.0, 12.0, 0.0, 12.0, 0.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1601, NULL, 2, NULL, 1000000.0, 2.0, 0.0, 2.0, 0.0);
-- 1110 Refroidisseur à haut rendement (remplacement)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1110, NULL, NULL, NULL, 1000.0, 220.0, 0.0, 220.0, 0.0);
-- 1202 Pression de tête flottante (réfrigération alimentaire)
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1202, NULL, NULL, 10, 30.0, -1800.0, 48000.0, -1800.0, 48000.0);
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1202, NULL, NULL, 8, 30.0, -300.0, 8000.0, -300.0, 8000.0);
-- 1210 Entraînement à vitesse variable sur ventilateur de tour de refroidissement
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1210, NULL, NULL, NULL, 100.0, 900.0, 0.0, 900.0, 0.0);
-- 1302 Pression de tête flottante sur la réfrigération de la glace
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1302, NULL, NULL, 12, 30.0, -2500.0, 65000.0, -2500.0, 65000.0);
-- 1304 Pompe à saumure à vitesse variable
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1304, NULL, NULL, 12, 100.0, 2800.0, 0.0, 2800.0, 0.0);
-- 1301 Régulation de la température de la glace selon l’utilisation
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1301, NULL, NULL, 12, 1.0, 0.0, 36000.0, 0.0, 40000.0);
-- 1303 Récupération de chaleur sur la réfrigération de la glace
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1303, NULL, NULL, 12, 2000.0, 700.0, 0.0, 700.0, 0.0);
-- 1310 Déshumidificateur à haut rendement pour aréna
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1310, NULL, NULL, 12, 1.0, 0.0, 15000.0, 0.0, 15000.0);
-- 1610 Récupération de chaleur sur les compresseurs d’air
INSERT INTO tblMesureCourbe (MesureID, NatureID, SourceID, VocationID, ValeurMax, Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b)
    VALUES (1610, 0, 0, NULL, 2000.0, 1200.0, 0.0, 1500.0, 0.0);
