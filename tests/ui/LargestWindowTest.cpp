// The main window on the largest project of the sample catalogue (support/LargestProject.h): opened
// from its file, every page shown (step 1, the measures grid in its three modes, step 3 with its tree
// and summary), the dialogs they open (calculation detail, measure editor closed with "Terminer",
// bonus grid, validation dialog, both reports), with the figures of the model and without a word from
// the program.
#include "SaisieMesureTestEnv.h"
#include "catalogue/KORDM.h"
#include "cli/ComputeInput.h"
#include "model/MesureGrilleRow.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/ValidationTree.h"
#include "storage/ProjectFile.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"
#include "support/LargestProject.h"
#include "support/ModalDriver.h"
#include "ui/DetailAppui.h"
#include "ui/DetailCalcul.h"
#include "ui/KORMain.h"
#include "ui/MesuresPage.h"
#include "ui/ReportViewer.h"
#include "ui/SitesPage.h"
#include "ui/SommairePage.h"
#include "ui/ValidationDialog.h"

#include <QLineEdit>
#include <QTreeView>

using namespace saisietest;

namespace {

class ScaleLargestWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = StartFixtureApp(FixtureAppContext(folder.path(), CatalogueFixture::password(), dialogs),
                              CatalogueFixture::sample());
        app->SetHelpViewer(help);
    }
    void TearDown() override
    {
        if (window && window->Project())
            window->Project()->ClearModified();
        window.reset();
    }

    // The project of `input` saved in a file, then opened by the window.
    void open(const QJsonObject& input)
    {
        const QString path = folder.file(QStringLiteral("projet") + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*BuildComputeProject(input, *dialogs), path);
        dialogs->Clear();
        window = std::make_unique<TfrmKORMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->OpenProjectFile(path));
    }

    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Steps 1 to 3, the grid's modes and the dialogs; every figure shown is the model's.
    void everyPage()
    {
        TOVKORProject& project = *window->Project();
        // Step 1: the first and the last building, every text whole.
        action("actEtape1")->trigger();
        ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
        auto* sites = window->findChild<TSitesPage*>();
        for (const int index : {0, project.SiteCount() - 1}) {
            sites->SelectSite(index);
            const TOVKORSite* site = &project.Site(index);
            ASSERT_EQ(sites->CurrentSite(), site);
            EXPECT_EQ(sites->findChild<QLineEdit*>(QStringLiteral("edSiteTitle"))->text(), site->Name());
            EXPECT_EQ(sites->findChild<QLineEdit*>(QStringLiteral("edSiteLieuxAdresse1"))->text(), site->Address());
            EXPECT_EQ(sites->findChild<QLineEdit*>(QStringLiteral("edSiteLieuxVille"))->text(), site->City());
        }
        EXPECT_EQ(sites->findChild<QLineEdit*>(QStringLiteral("edNumeroDossier"))->text(), project.NoDossier());

        // Step 2: every measure in each of the three modes, the savings of each row the model's.
        action("actEtape2")->trigger();
        ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);
        auto* page = window->findChild<TMesuresPage*>();
        int measures = 0;
        for (const auto& site : project.Sites())
            measures += site->MesureImplantee().Count();
        for (const auto& [resume, analyse] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}}) {
            SCOPED_TRACE(int(resume) + int(analyse));
            page->SetModeResume(resume);
            page->SetModeAnalyse(analyse);
            page->ExpandAll();
            const auto rows = page->RowsShown();
            ASSERT_EQ(int(rows.size()), measures);
            // Every row's savings, and the whole name of each "Mesure Autre".
            int wrong = 0;
            int clipped = 0;
            for (const TOVMesureGrilleRow* row : rows) {
                if (row->Cell(TOVMesureColonne::GainElectriqueOld) !=
                    TOVNumberFormat::Entier(row->Mesure->GetEconomie(TOVKORTypeEconomie::Electrique)))
                    ++wrong;
                if (row->Mesure->MesureInfo()->FSaisiInfo.TypeSaisie() == TOVKORTypeSaisieMesure::SpecialAutre &&
                    row->Cell(TOVMesureColonne::Nom) != row->Mesure->DescModele())
                    ++clipped;
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(clipped, 0);
        }
        page->SetModeAnalyse(false);
        page->SetModeResume(false);

        // "Détail du calcul" and the editor on the last measure of the last building, closed with
        // "Terminer": the figures stay.
        // The measures with the longest texts, a "Mesure Autre" and a standard one, then the last
        // measure of the last building.
        TOVKORMesureImplantee* autre = nullptr;
        TOVKORMesureImplantee* standard = nullptr;
        auto textLength = [](const TOVKORMesureImplantee* m) {
            return m ? m->DescModele().size() + m->HoraireJust().size() : -1;
        };
        for (const auto& site : project.Sites())
            for (TOVKORMesureImplantee* m : site->MesureImplantee().Values()) {
                auto& best =
                    m->MesureInfo()->FSaisiInfo.TypeSaisie() == TOVKORTypeSaisieMesure::SpecialAutre ? autre : standard;
                if (textLength(m) > textLength(best))
                    best = m;
            }
        TOVKORSite& last = project.Site(project.SiteCount() - 1);
        for (TOVKORMesureImplantee* mesure : {autre, standard, last.MesureImplantee().ParNumero().back()}) {
            if (!mesure)
                continue;
            const std::int32_t admissible = mesure->GetEconomie(TOVKORTypeEconomie::Admissible);
            const QString descModele = mesure->DescModele();
            const QString justificatif = mesure->HoraireJust();
            page->FocusMesures({mesure});
            ASSERT_EQ(page->FocusedMesure(), mesure);
            TDetailCalcul* detail = page->ShowDetailCalcul();
            ASSERT_NE(detail, nullptr);
            detail->close();
            {
                ModalDriver<TfrmAjoutMesure> driver([](TfrmAjoutMesure& dlg) { terminer(dlg); });
                action("actMesureModifier")->trigger();
                ASSERT_TRUE(driver.Driven());
            }
            // "Terminer" without a change keeps every figure and every character.
            TOVKORMesureImplantee* after = page->FocusedMesure();
            ASSERT_NE(after, nullptr);
            EXPECT_EQ(after->GetEconomie(TOVKORTypeEconomie::Admissible), admissible);
            EXPECT_EQ(after->DescModele(), descModele);
            EXPECT_EQ(after->HoraireJust(), justificatif);
        }

        // Step 3: the tree and one summary row per building; the bonus dialog opens on a building.
        action("actEtape3")->trigger();
        ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Incentive);
        auto* sommaire = window->findChild<TSommairePage*>();
        // The tree lists only problems; the totals show once the project is valid and confirmed.
        EXPECT_EQ(sommaire->Tree().FlatNodes().empty(), project.IsValid());
        // The validation dialog on the first failed rule of the catalogue, if any.
        for (const TOVKORValidationTreeNode* node : sommaire->Tree().FlatNodes())
            if (node->Data() && node->Data()->xPrevalItem) {
                sommaire->OpenValidationDialog(*node);
                validationDialogShown = QTest::qWaitFor([&] { return sommaire->ValidationDialog().isVisible(); });
                sommaire->ValidationDialog().reject();
                break;
            }
        if (project.GetShowAppui()) {
            EXPECT_EQ(sommaire->findChild<QLabel*>(QStringLiteral("lcgAppuiTotal"))->text(),
                      TOVNumberFormat::Entier(project.GetAppuiTotal()) + QStringLiteral(" $"));
            EXPECT_EQ(sommaire->findChild<QLabel*>(QStringLiteral("lcgEconomiesTotal"))->text(),
                      TOVNumberFormat::Entier(project.EconomiesAdmissiblesTotal()) + QStringLiteral(" kWh"));
        }
        auto* grid = sommaire->findChild<QTreeView*>(QStringLiteral("tvSommaireAppui"));
        ASSERT_EQ(grid->model()->rowCount(), project.SiteCount());
        // Each building's whole name in its row.
        for (int row = 0; row < project.SiteCount(); ++row) {
            bool named = false;
            for (int column = 0; column < grid->model()->columnCount(); ++column)
                named = named || grid->model()->index(row, column).data().toString() == project.Site(row).Name();
            EXPECT_TRUE(named) << row;
        }
        grid->setCurrentIndex(grid->model()->index(project.SiteCount() - 1, 0));
        if (project.OVProg() == ProgrammeOE_SurM) {
            ASSERT_TRUE(sommaire->CanModifyBonus());
            sommaire->ModifyBonus();
            EXPECT_TRUE(QTest::qWaitFor([&] { return sommaire->BonusDialog().isVisible(); }));
            sommaire->BonusDialog().reject();
        }

        // Both reports in the viewer.
        for (const char* name : {"ActRappSaisie", "ActRappSynthese"}) {
            QString html;
            ModalDriver<TfrmHTMLReportView> driver([&](TfrmHTMLReportView& viewer) {
                html = viewer.ReportHtml();
                viewer.done(QDialog::Accepted);
            });
            action(name)->trigger();
            ASSERT_TRUE(driver.Driven()) << name;
            for (const auto& site : project.Sites())
                EXPECT_TRUE(html.contains(site->Name().toHtmlEscaped())) << name << site->No();
        }
        EXPECT_EQ(dialogs->Count(), 0) << dialogs->Texts().join('\n').toStdString();
    }

    bool validationDialogShown = false;
    TempDir folder;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<UiRecordingHelpViewer> help = std::make_shared<UiRecordingHelpViewer>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TfrmKORMain> window;
};

} // namespace

TEST_F(ScaleLargestWindow, HundredBuildingsOfFiftyMeasuresOnEveryPage)
{
    open(largest::LargestProjectInput(*dialogs));
    everyPage();
    EXPECT_TRUE(window->Project()->GetShowAppui());
}

TEST_F(ScaleLargestWindow, LongestTextsOnEveryPage)
{
    open(largest::LongestTextsInput(*dialogs));
    everyPage();
    // Its new buildings lack the reference simulation the catalogue's rules ask for.
    EXPECT_TRUE(validationDialogShown);
}
