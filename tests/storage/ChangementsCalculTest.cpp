// What moved since the last save: a request saved with the sample catalogue and opened after a
// catalogue update (support class rate, curve segment, measure withdrawn, support/UpdatedCatalogue.h)
// lists exactly the measures touched, their buildings and the project's totals with the stored and
// the recomputed figures; opened with the catalogue of its save it lists nothing. Figures worked out
// from the sample catalogue's curves and classes.
#include "model/ChangementsCalcul.h"

#include "StorageEnv.h"
#include "support/UpdatedCatalogue.h"

#include <QProcessEnvironment>

using namespace storagetest;

namespace {

using C = TOVKORChiffre;

struct Attendu
{
    C Chiffre;
    double Avant;
    std::optional<double> Apres;
};

void ExpectChiffres(const TOVKORChangement& changement, const std::vector<Attendu>& attendus)
{
    ASSERT_EQ(changement.Chiffres.size(), attendus.size()) << TOVKORChangementsTextes::Objet(changement).toStdString();
    for (std::size_t i = 0; i < attendus.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(changement.Chiffres[i].Chiffre, attendus[i].Chiffre);
        EXPECT_DOUBLE_EQ(changement.Chiffres[i].Avant, attendus[i].Avant);
        ASSERT_EQ(changement.Chiffres[i].Apres.has_value(), attendus[i].Apres.has_value());
        if (attendus[i].Apres) {
            EXPECT_DOUBLE_EQ(*changement.Chiffres[i].Apres, *attendus[i].Apres);
        }
    }
}

class ChangementsCalcul : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        std::unique_ptr<TOVKORProject> request = updated::Request();
        path = env.file(QStringLiteral("Demande.ovniv"));
        TOVKORProjectFile::SaveToFile(*request, path);
    }

    // Restarts the application object on a catalogue (the sample one, or `sql` applied over it).
    void restartOn(const QString& sql)
    {
        const QString catalogue = env.file(QStringLiteral("catalogue-%1.sdb").arg(++m_catalogues));
        if (sql.isEmpty()) {
            updated::BuildCatalogue(catalogue, CataloguePassword, false);
        } else {
            TempDir sources;
            const QString script = sources.file(QStringLiteral("maj.sql"));
            StorageEnv::WriteBytes(script, sql.toUtf8());
            TOVCatalogueBuilder::Build({kor::test::SourcePath("data/catalogue/schema.sql"),
                                        kor::test::SourcePath("data/catalogue/sample.sql"), script},
                                       catalogue, CataloguePassword, true);
        }
        env.app.reset();
        QProcessEnvironment projectPassword;
        projectPassword.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectPassword);
        env.app = StartFixtureApp(FixtureAppContext(env.folder.path(), CataloguePassword, env.dialogs, projectPassword),
                                  catalogue);
    }

    // Loads the request with the running catalogue and compares.
    TOVKORChangementsCalcul open()
    {
        loaded = std::make_unique<TOVKORProject>();
        TOVKORChiffresEnregistres stored;
        EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(*loaded, path, false, &stored));
        return ComparerChiffres(*loaded, stored, KORApp().VersionsInfo().ApplicationVersion().ToString());
    }

    StorageEnv env;
    QString path;
    std::unique_ptr<TOVKORProject> loaded;
    int m_catalogues = 0;
};

} // namespace

TEST_F(ChangementsCalcul, SameCatalogueListsNothing)
{
    const TOVKORChangementsCalcul changements = open();
    EXPECT_TRUE(changements.Vide());
    EXPECT_FALSE(changements.VersionsDifferentes());
    EXPECT_TRUE(TOVKORChangementsTextes::Lignes(changements).isEmpty());
    // Another program version alone moves no figure; it is kept to be shown beside a change.
    loaded.reset();
    StorageEnv::EditFile(path, QStringLiteral("UPDATE tblOrvalie SET OV_ExeVersion = '1.2.0.100'"));
    const TOVKORChangementsCalcul autreVersion = open();
    EXPECT_TRUE(autreVersion.Vide());
    EXPECT_TRUE(autreVersion.VersionsDifferentes());
    EXPECT_EQ(autreVersion.VersionFichier, QStringLiteral("1.2.0.100"));
}

TEST_F(ChangementsCalcul, UpdatedCatalogueListsTheTouchedMeasuresAndTotals)
{
    loaded.reset();
    restartOn(updated::MiseAJourSql);
    const TOVKORChangementsCalcul changements = open();
    ASSERT_EQ(changements.Changements.size(), 6u);
    const auto& list = changements.Changements;

    // The project first: Σ buildings' admissible savings (54 200 + 5 000 -> 57 200 + 3 000) and support.
    EXPECT_EQ(list[0].Portee, TOVKORPorteeChangement::Projet);
    ExpectChiffres(list[0], {{C::EconomiesAdmissiblesTotal, 59200, 60200}, {C::AppuiTotalProjet, 5410, 6664}});
    EXPECT_DOUBLE_EQ(list[0].EcartDollars, 1254);

    // Then from the largest change in dollars. Building 1: 1 120 + 3 800 + 250 -> 1 344 + 4 920 + 250.
    EXPECT_EQ(list[1].Portee, TOVKORPorteeChangement::Batiment);
    EXPECT_EQ(list[1].SiteNo, 1);
    EXPECT_EQ(list[1].SiteNom, QStringLiteral("Siège"));
    ExpectChiffres(list[1], {{C::AppuiTotal, 5170, 6514}});
    EXPECT_DOUBLE_EQ(list[1].EcartDollars, 1344);

    // Roof of 3 000 m2: 12 x + 2 000 -> 13 x + 2 000 kWh, at 0.10 -> 0.12 $/kWh.
    EXPECT_EQ(list[2].Portee, TOVKORPorteeChangement::Mesure);
    EXPECT_EQ(list[2].SiteNo, 1);
    EXPECT_EQ(list[2].NoSequentiel, 2);
    EXPECT_EQ(list[2].MesureNom, QStringLiteral("Isolation de la toiture"));
    ExpectChiffres(list[2], {{C::Electrique, 38000, 41000}, {C::Admissible, 38000, 41000}, {C::Appui, 3800, 4920}});
    EXPECT_DOUBLE_EQ(list[2].EcartDollars, 1120);

    // Roof of 800 m2: the same 11 200 kWh at the new rate only.
    EXPECT_EQ(list[3].NoSequentiel, 1);
    ExpectChiffres(list[3], {{C::Appui, 1120, 1344}});
    EXPECT_NEAR(list[3].EcartDollars, 224, 1e-9);

    // Building 2 loses its white roof (4.0 x electrical, 3.6 x admissible, class A at 0.05).
    EXPECT_EQ(list[4].Portee, TOVKORPorteeChangement::Batiment);
    EXPECT_EQ(list[4].SiteNo, 2);
    ExpectChiffres(list[4], {{C::AppuiTotal, 240, 150}});
    EXPECT_EQ(list[5].Portee, TOVKORPorteeChangement::Mesure);
    EXPECT_EQ(list[5].NoSequentiel, 4);
    EXPECT_TRUE(list[5].Retiree);
    EXPECT_EQ(list[5].MesureNom, QStringLiteral("Toiture blanche à haute réflectance"));
    ExpectChiffres(list[5], {{C::Electrique, 2000, std::nullopt},
                             {C::Combustible, 0, std::nullopt},
                             {C::Admissible, 1800, std::nullopt},
                             {C::Appui, 90, std::nullopt}});
    EXPECT_DOUBLE_EQ(list[5].EcartDollars, -90);
    // The loader still tells of the measure it dropped.
    EXPECT_TRUE(env.dialogs->Texts().join('\n').contains(QStringLiteral("Mesure no 4")));

    // The same list as text, in that order.
    const QStringList lines = TOVKORChangementsTextes::Lignes(changements);
    const QString text = lines.join('\n').replace(QLocale().groupSeparator(), QStringLiteral(" "));
    EXPECT_EQ(lines.value(0), QStringLiteral("Changements depuis le dernier enregistrement"));
    EXPECT_TRUE(text.contains(QStringLiteral("  Appui financier total : 5 410 $ → 6 664 $\n  Écart : +1 254,00 $")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bâtiment 1 – Siège, mesure 2 – Isolation de la toiture\n"
                                             "  Économies électriques : 38 000 kWh → 41 000 kWh")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Bâtiment 2 – Annexe, mesure 4 – Toiture blanche à haute réflectance : "
                                             "Mesure retirée au chargement\n"
                                             "  Économies électriques : 2 000 kWh → retirée")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("  Écart : \u221290,00 $"))) << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("mesure 2 –")), text.indexOf(QStringLiteral("mesure 1 –")));
}

TEST_F(ChangementsCalcul, RenamedMeasuresAndFiguresTheFileDoesNotHold)
{
    // A renamed measure moves no figure: its rows list the names only.
    loaded.reset();
    restartOn(QStringLiteral("UPDATE tblMesure SET mesure_nom = 'Isolation thermique de la toiture' "
                             "WHERE id_mesure = 1801;"));
    const TOVKORChangementsCalcul renamed = open();
    ASSERT_EQ(renamed.Changements.size(), 2u);
    for (const TOVKORChangement& c : renamed.Changements) {
        ASSERT_EQ(c.Chiffres.size(), 1u);
        EXPECT_EQ(c.Chiffres[0].Chiffre, C::Nom);
        EXPECT_EQ(c.Chiffres[0].TexteAvant, QStringLiteral("Isolation de la toiture"));
        EXPECT_EQ(c.Chiffres[0].TexteApres, QStringLiteral("Isolation thermique de la toiture"));
        EXPECT_EQ(c.EcartDollars, 0.0);
    }
    EXPECT_EQ(renamed.Changements[0].NoSequentiel, 1);
    EXPECT_EQ(renamed.Changements[1].NoSequentiel, 2);

    // A support the file does not hold (NULL, written by another tool) is not compared.
    loaded.reset();
    StorageEnv::EditFile(path, QStringLiteral("UPDATE tblMesureImplantee SET MeasureImplante_Appui = NULL "
                                              "WHERE MeasureImplante_NoSequentiel = 1"));
    restartOn(QStringLiteral("UPDATE tblClasseAppui SET ClasseAppui_MontantKwh = 0.12 WHERE ID_ClasseAppui = 3;"));
    const TOVKORChangementsCalcul rate = open();
    QList<int> measures;
    for (const TOVKORChangement& c : rate.Changements)
        if (c.Portee == TOVKORPorteeChangement::Mesure)
            measures << c.NoSequentiel;
    EXPECT_EQ(measures, QList<int>{2});
}
