// The maintainer's check of a loaded catalogue: a small catalogue with one of each defect (and a
// neighbour without it), then the sample catalogue, whose only finding is the one it keeps on purpose.
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CatalogueLoader.h"
#include "support/CatalogueFixture.h"

#include <gtest/gtest.h>

namespace {

using V = CatalogueFixture::Values;

// The twelve programme-level cross effects, all set, minus the columns named in `sans`.
V programme(int code, const QStringList& sans)
{
    // Both the row id and ProgrammeOV_Code take `code`, so "programme 2" in a finding refers to
    // this row.
    V values{{QStringLiteral("id_ProgrammeOV"), code}, {QStringLiteral("ProgrammeOV_Code"), code}};
    // Three sources times four spaces give twelve ProgDef_EffetX_<source>_<espace> columns, each
    // 0.1 unless its suffix is in `sans`; programme(2, {"NonTAE_Comb_Reg", "TAE_Elec_Prod"})
    // leaves ten.
    for (const char* source : {"TAE_Elec", "NonTAE_Elec", "NonTAE_Comb"})
        for (const char* espace : {"Reg", "Prod", "RefriMT", "RefriBT"}) {
            const QString suffix = QStringLiteral("%1_%2").arg(QLatin1String(source), QLatin1String(espace));
            if (!sans.contains(suffix))
                values.emplace_back(QStringLiteral("ProgDef_EffetX_") + suffix, 0.1);
        }
    return values;
}

// The six support classes of a measure: `classe` where `programmes` offer it, 0 elsewhere.
V classes(const QList<int>& programmes, int classe = 1)
{
    V values;
    const char* names[] = {"SI_Presc", "OE_Presc", "OE_SurM"};
    // Programme p picks names[p-1], once for NB and once for BE, giving six Mesure_TypeAppui
    // columns; classes({2}) sets only the OE_Presc pair to 1, and classes({}) sets all six to 0.
    for (int p = 1; p <= 3; ++p)
        for (const char* nature : {"NB", "BE"})
            values.emplace_back(
                QStringLiteral("Mesure_TypeAppui_%1_%2").arg(QLatin1String(names[p - 1]), QLatin1String(nature)),
                programmes.contains(p) ? classe : 0);
    return values;
}

TEST(CatalogueCheck, FindsOneLinePerDefect)
{
    CatalogueFixture f;
    // Programmes 1 and 3 both lack NonTAE_Elec_RefriBT, the cross effect measure 106 needs in
    // those two programmes; programme 2 lacks the two that measure 105 needs.
    f.insert(QStringLiteral("tblProgrammeOV"), programme(1, {QStringLiteral("NonTAE_Elec_RefriBT")}));
    f.insert(QStringLiteral("tblProgrammeOV"),
             programme(2, {QStringLiteral("NonTAE_Comb_Reg"), QStringLiteral("TAE_Elec_Prod")}));
    f.insert(QStringLiteral("tblProgrammeOV"), programme(3, {QStringLiteral("NonTAE_Elec_RefriBT")}));
    // A use type that gives the missing programme-2 entry: the use type varies with the building,
    // so it does not make the measure sound.
    f.insert(QStringLiteral("tblVocation"), {{QStringLiteral("id_vocation"), 1},
                                             {QStringLiteral("Vocation_nom"), QStringLiteral("Bureaux")},
                                             {QStringLiteral("Vocation_EffetX_NonTAE_Comb_Reg"), -0.2}});
    // Only support class 1 exists, which is why class 9 on measure 102 is reported.
    f.insert(QStringLiteral("tblClasseAppui"), {{QStringLiteral("ID_ClasseAppui"), 1},
                                                {QStringLiteral("ClasseAppuiCode"), QStringLiteral("A")},
                                                {QStringLiteral("ClasseAppui_MontantKwh"), 0.05}});
    f.addCategorie(1, QStringLiteral("Racine"));
    f.addCategorie(2, QStringLiteral("Enfant"), 1);
    // Holds no offered measure: an offered one would stop the loading on the missing parent.
    f.addCategorie(3, QStringLiteral("Orpheline"), 99);

    // All six classes are 0, so this measure is reported as offered nowhere; measure 111, likewise
    // offered nowhere, is the one allowed inside the orphan category.
    f.addMesure(101, 2, QStringLiteral("Jamais offerte"), 0, 15, classes({}));
    f.addMesure(102, 2, QStringLiteral("Classe 9"), 0, 15, {{QStringLiteral("Mesure_TypeAppui_OE_Presc_BE"), 9}});
    // Mode 10 with no curve row is reported; measure 104 has mode 2 with one wildcard row and is
    // not.
    f.addMesure(103, 2, QStringLiteral("Courbe absente"), 10);
    f.addMesure(104, 2, QStringLiteral("Courbe présente"), 2);
    f.addCourbe(104, std::nullopt, std::nullopt, std::nullopt, 1000.0);
    // Programme 2 lacks TAE_Elec_Prod (given by the measure) and NonTAE_Comb_Reg.
    V eclairage2 = classes({2});
    eclairage2.emplace_back(QStringLiteral("Mesure_EffetX_TAE_Elec_Prod"), 0.1);
    f.addMesure(105, 2, QStringLiteral("Éclairage 2"), 5, 15, eclairage2);
    f.addMesure(106, 2, QStringLiteral("Éclairage 1 et 3"), 13, 15, classes({1, 3}));
    // Not a lighting mode: no cross effect needed.
    f.addMesure(107, 2, QStringLiteral("Moteur"), 8, 15, classes({2}));
    // Measure 108 asks for a list but no choice exists; 109 names list 5, which has one choice, so
    // only 108 is reported.
    f.addMesure(108, 2, QStringLiteral("Liste vide"), 0, 29);
    f.addMesure(109, 2, QStringLiteral("Liste"), 0, 31, {{QStringLiteral("Mesure_TypeSaisiListeChoixID"), 5}});
    f.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), 1},
                                                 {QStringLiteral("MesureChoix_ListID"), 5},
                                                 {QStringLiteral("mesurechoix_desc"), QStringLiteral("10 HP")}});
    f.addMesure(110, 2, QStringLiteral("Code 24"), 0, 24);
    f.addMesure(111, 3, QStringLiteral("Orpheline non offerte"), 0, 15, classes({}));

    // Validation_no is id + 10, which is why rule 1 appears as "n° 11" in the findings.
    auto rule = [&](int id, int code, int portee) {
        f.insert(QStringLiteral("tblValidation"), {{QStringLiteral("ID_Validation"), id},
                                                   {QStringLiteral("Validation_no"), id + 10},
                                                   {QStringLiteral("Validation_Code"), code},
                                                   {QStringLiteral("Validation_Portee"), portee}});
    };
    // Rule 1 is reported for portée 2, rule 2 for code 5, while rule 3 (code 101, portée 1)
    // passes.
    rule(1, 1, 2);
    rule(2, 5, 1);
    rule(3, 101, 1);

    TOVKORCatalogue catalogue;
    LoadCatalogue(f.db(), catalogue);
    // EXPECT_EQ compares QStringLists in order, so the grouping is part of what is checked:
    // measures offered nowhere come first, then each measure's other defects by id, then rules,
    // categories and input codes.
    const QStringList expected{
        QStringLiteral(
            "Mesure 101 « Jamais offerte » : offerte nulle part (ses six classes d’appui valent 0 ou moins)."),
        QStringLiteral("Mesure 111 « Orpheline non offerte » : offerte nulle part (ses six classes d’appui valent 0 ou "
                       "moins)."),
        QStringLiteral("Mesure 102 « Classe 9 » : la classe d’appui 9 (programme 2, Bâtiment existant) n’existe pas."),
        QStringLiteral("Mesure 103 « Courbe absente » : mode de calcul 10 sans aucune ligne de courbe."),
        QStringLiteral("Mesure 105 « Éclairage 2 » : aucun effet croisé EffetX_NonTAE_Comb_Reg (source Combustible, "
                       "espace Bureaux, économies de combustible) ni dans la mesure ni dans le programme 2."),
        QStringLiteral("Mesure 106 « Éclairage 1 et 3 » : aucun effet croisé EffetX_NonTAE_Elec_RefriBT (source "
                       "Combustible, espace T° < 0°C, économies électriques) ni dans la mesure ni dans les "
                       "programmes 1, 3."),
        QStringLiteral("Règle 1 (n° 11) : portée 2."),
        QStringLiteral("Règle 2 (n° 12) : code de vérification 5 inconnu."),
        QStringLiteral("Catégorie 3 « Orpheline » : la catégorie parente 99 n’existe pas."),
        QStringLiteral("Mesure 108 « Liste vide » : saisie dans une liste sans aucun choix."),
        QStringLiteral("Mesure 110 « Code 24 » : code de saisie 24 inconnu."),
    };
    // The check takes both the loaded catalogue and the connection it came from; the joined list
    // is printed on failure so that every finding is visible.
    const QStringList found = CheckCatalogue(catalogue, f.db());
    EXPECT_EQ(found, expected) << qPrintable(found.join(QLatin1Char('\n')));
}

TEST(CatalogueCheck, SampleCatalogueKeepsOnlyItsDeliberateFinding)
{
    // The shipped sample, read-only with the fixture password, must give exactly the one finding
    // it keeps, so any new check that fires on it fails here.
    TOVDatabase db(CatalogueFixture::sample(), CatalogueFixture::password(), TOVDatabase::OpenMode::ReadOnly);
    TOVKORCatalogue catalogue;
    LoadCatalogue(db, catalogue);
    EXPECT_EQ(CheckCatalogue(catalogue, db),
              QStringList{QStringLiteral(
                  "Mesure 1122 « Optimisation des horaires de ventilation » : code de saisie 24 inconnu.")});
}

} // namespace
