// Steps 2 and 3 inside the main window: "Ajouter" opens the editor and the new measure shows in the
// grid with its savings, a double click on its row changes it and its figures follow, "Supprimer"
// asks first; a line of the validation tree leads to the field to correct on step 1; the ribbon's
// report opens the viewer; closing the window empties the grid and the step-3 views before the
// project goes. The project is a file of the editor's test catalogue, opened by the window as a
// user would.
#include "SaisieMesureTestEnv.h"
#include "catalogue/AppKOR.h"
#include "catalogue/KORDM.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Site.h"
#include "model/ValidationTree.h"
#include "storage/ProjectFile.h"
#include "support/ModalDriver.h"
#include "ui/KORMain.h"
#include "ui/MesuresPage.h"
#include "ui/ReportViewer.h"
#include "ui/SitesPage.h"
#include "ui/SommairePage.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeView>

using namespace saisietest;
using Col = TOVMesureColonne;

namespace {
using EditorDriver = ModalDriver<TfrmAjoutMesure>;

// The report viewer's file dialog, answered by the test.
class ScriptedViewerFile : public IReportViewerDialogs
{
public:
    std::optional<QString> FileName;
    std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override { return FileName; }
    bool AskPrinter(QWidget*, QPrinter&) override { return false; }
};

// The figure of a cell, without its thousands separators.
QString digits(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit())
            out += c;
    return out;
}

class MesuresWindow : public ::testing::Test
{
protected:
    // A sealed project of two buildings, saved, then opened by the window on step 2.
    void SetUp() override
    {
        env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
        env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Electrique, 640.0);
        env.projet->SetIsSealed(true);
        path = folder.file(QStringLiteral("deux-batiments") + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*env.projet, path);

        window = std::make_unique<TfrmKORMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->OpenProjectFile(path));
        action("actEtape2")->trigger();
        ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);
        page = window->findChild<TMesuresPage*>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        if (window && window->Project())
            window->Project()->ClearModified();
        window.reset();
    }

    // The switch of the "Info" tab: Ctrl + Shift + click on its logo.
    void toggleSuperUser()
    {
        const bool before = window->ModeSuperUser();
        window->ShowApplicationMenu(true);
        QTest::mouseClick(window->findChild<QAbstractButton*>(QStringLiteral("bstInfo")), Qt::LeftButton);
        QTest::mouseClick(window->findChild<QLabel*>(QStringLiteral("imgLogoInfo")), Qt::LeftButton,
                          Qt::ControlModifier | Qt::ShiftModifier);
        window->ShowApplicationMenu(false);
        QApplication::processEvents();
        ASSERT_NE(window->ModeSuperUser(), before);
    }

    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // The editor's way to "Toiture" from the building page (no building chosen for the user: the
    // first one chosen here), `area` m² entered, then "Terminer".
    static void addToiture(TfrmAjoutMesure& dlg, const QString& area)
    {
        EXPECT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsSelBatiment);
        auto* batiment = dlg.findChild<QComboBox*>(QStringLiteral("cboBatiment"));
        EXPECT_EQ(batiment->currentIndex(), -1);
        EXPECT_FALSE(saisietest::action(dlg, "actMoveNext")->isEnabled());
        batiment->setCurrentIndex(0);
        QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
        ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
        cliquer(dlg, QStringLiteral("Éclairage"));
        ASSERT_TRUE(attendreChoix(
            dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
        cliquer(dlg, QStringLiteral("Toiture"));
        saisir(dlg, "edMesureDetailSuperficie", area);
        terminer(dlg);
    }

    SaisieEnv env;
    TempDir folder;
    QString path;
    std::unique_ptr<TfrmKORMain> window;
    TMesuresPage* page = nullptr;
};

} // namespace

TEST_F(MesuresWindow, AddThenModifyByDoubleClickThenDeleteWithItsConfirmation)
{
    EXPECT_TRUE(action("actMesureAjout")->isEnabled());
    EXPECT_FALSE(action("actMesureModifier")->isEnabled());
    EXPECT_FALSE(action("actMesureSupprimer")->isEnabled());
    EXPECT_TRUE(page->RowsShown().empty());
    EXPECT_FALSE(window->Project()->IsModified());

    // "Ajouter": 1 000 m² of roof on the first building (2 kWh per m²): 2 000 kWh.
    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) { addToiture(dlg, QStringLiteral("1 000")); });
        action("actMesureAjout")->trigger();
        ASSERT_TRUE(driver.Driven());
    }
    ASSERT_EQ(page->RowsShown().size(), 1u);
    const TOVMesureGrilleRow* row = page->RowsShown().front();
    EXPECT_EQ(row->Cell(Col::Nom), QStringLiteral("Toiture"));
    EXPECT_EQ(digits(row->Cell(Col::GainElectriqueOld)), QStringLiteral("2000"));
    TOVKORMesureImplantee* mesure = page->FocusedMesure();
    ASSERT_NE(mesure, nullptr);
    EXPECT_EQ(mesure->Liste()->Site(), &window->Project()->Site(0));
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("stPanel0"))->text(), QStringLiteral("Données modifiées"));
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    EXPECT_TRUE(action("actMesureModifier")->isEnabled());
    EXPECT_TRUE(action("actMesureSupprimer")->isEnabled());
    EXPECT_EQ(page->NavigatorText(), QStringLiteral("1 de 1"));

    // A double click on the row opens the editor on it: 600 m², 1 200 kWh.
    window->Project()->ClearModified();
    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) {
            EXPECT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsEditMesureStd);
            saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("600"));
            terminer(dlg);
        });
        auto* grid = page->findChild<QTreeView*>(QStringLiteral("grdMesure"));
        const QModelIndex current = grid->currentIndex();
        ASSERT_TRUE(current.isValid());
        const QRect cell = grid->visualRect(current.siblingAtColumn(static_cast<int>(Col::Nom)));
        // A double click as the mouse makes it: press, release, then the second press.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        ASSERT_TRUE(driver.Driven());
    }
    ASSERT_EQ(page->RowsShown().size(), 1u);
    EXPECT_EQ(digits(page->RowsShown().front()->Cell(Col::GainElectriqueOld)), QStringLiteral("1200"));
    EXPECT_EQ(page->FocusedMesure(), mesure);
    EXPECT_TRUE(window->Project()->IsModified());

    // "Supprimer": No keeps the measure, Yes removes it.
    window->Project()->ClearModified();
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    action("actMesureSupprimer")->trigger();
    EXPECT_EQ(env.dialogs->Last().Text, QStringLiteral("Supprimer la mesure %1 – Toiture ?")
                                            .arg(page->RowsShown().front()->Cell(Col::NumSeqMesure)));
    EXPECT_EQ(page->RowsShown().size(), 1u);
    EXPECT_FALSE(window->Project()->IsModified());
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    action("actMesureSupprimer")->trigger();
    EXPECT_TRUE(page->RowsShown().empty());
    EXPECT_EQ(window->Project()->Site(0).MesureImplantee().Count(), 0);
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_FALSE(action("actMesureModifier")->isEnabled());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("lblAucuneMesure"))->isVisibleTo(page));
}

TEST_F(MesuresWindow, ClosingTheWindowEmptiesTheGridBeforeTheProjectGoes)
{
    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) { addToiture(dlg, QStringLiteral("500")); });
        action("actMesureAjout")->trigger();
        ASSERT_TRUE(driver.Driven());
    }
    ASSERT_EQ(page->RowsShown().size(), 1u);
    ASSERT_TRUE(window->Project()->IsModified());
    // The question at closing, answered No: nothing saved, the window closes.
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(page->Project(), nullptr);
    EXPECT_TRUE(page->RowsShown().empty());
    EXPECT_EQ(page->NavigatorText(), QStringLiteral("0 de 0"));
    // The grid repaints and rebuilds without the project.
    page->RefreshGrid();
    QApplication::processEvents();
    EXPECT_TRUE(page->RowsShown().empty());
}

TEST_F(MesuresWindow, ClosingTheWindowEmptiesTheStepThreeViewsToo)
{
    action("actEtape3")->trigger();
    ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Incentive);
    auto* sommaire = window->findChild<TSommairePage*>();
    ASSERT_NE(sommaire, nullptr);
    ASSERT_EQ(sommaire->Project(), window->Project());
    // Buildings without an address: the tree lists what to correct.
    ASSERT_FALSE(sommaire->Tree().IsEmpty());
    // One threshold bar in the window, the step-2 page's, which the step-3 summary refreshes.
    const QList<QProgressBar*> bars = window->findChildren<QProgressBar*>(QStringLiteral("pbSeuil"));
    ASSERT_EQ(bars.size(), 1);
    EXPECT_TRUE(page->isAncestorOf(bars.first()));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(sommaire->Project(), nullptr);
    EXPECT_TRUE(sommaire->Tree().IsEmpty());
    auto* grid = sommaire->findChild<QTreeView*>(QStringLiteral("tvSommaireAppui"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(MesuresWindow, AValidationLineLeadsToItsFieldOnStepOne)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    action("actEtape3")->trigger();
    auto* sommaire = window->findChild<TSommairePage*>();
    const TOVKORValidationTreeNode* line = nullptr;
    for (const TOVKORValidationTreeNode* node : sommaire->Tree().FlatNodes())
        if (node->Data() && !node->Data()->Ctrl.isEmpty() && node->Data()->xSite == &window->Project()->Site(1)) {
            line = node;
            break;
        }
    ASSERT_NE(line, nullptr) << "no line about a field of the second building";
    const QString field = line->Data()->Ctrl;
    sommaire->ActivateNode(*line);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return QApplication::focusWidget() && QApplication::focusWidget()->objectName() == field;
    })) << field.toStdString();
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_EQ(window->findChild<TSitesPage*>()->CurrentSite(), &window->Project()->Site(1));
}

TEST_F(MesuresWindow, TheRibbonsReportsOpenTheViewerWithTheirCaption)
{
    for (const auto& [name, caption] : {std::pair{"ActRappSaisie", QStringLiteral("Rapport de saisie")},
                                        std::pair{"ActRappSynthese", QStringLiteral("Rapport synthèse")}}) {
        QString shownCaption, shownHtml;
        ModalDriver<TfrmHTMLReportView> driver([&](TfrmHTMLReportView& viewer) {
            shownCaption = viewer.windowTitle();
            shownHtml = viewer.ReportHtml();
            viewer.done(QDialog::Accepted);
        });
        ASSERT_TRUE(action(name)->isEnabled());
        action(name)->trigger();
        ASSERT_TRUE(driver.Driven()) << name;
        EXPECT_EQ(shownCaption, caption);
        // The report names the project's buildings.
        EXPECT_TRUE(shownHtml.contains(QStringLiteral("Bâtiment 2"))) << name;
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
}

TEST_F(MesuresWindow, TheDeleteKeySearchWithoutAccentsAndTheAdmissibilityLabel)
{
    auto* nonAdmissible = page->findChild<QLabel*>(QStringLiteral("lblProjetNonAdmissible"));
    ASSERT_NE(nonAdmissible, nullptr);
    ASSERT_FALSE(window->Project()->GetIsAdmissible());
    EXPECT_TRUE(nonAdmissible->isVisible());
    EXPECT_EQ(nonAdmissible->text(), QStringLiteral("Projet non admissible"));

    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) { addToiture(dlg, QStringLiteral("500")); });
        action("actMesureAjout")->trigger();
        ASSERT_TRUE(driver.Driven());
    }
    ASSERT_EQ(page->RowsShown().size(), 1u);
    EXPECT_EQ(nonAdmissible->isVisible(), !window->Project()->GetIsAdmissible());

    TOVKORMesureImplantee* toiture = page->FocusedMesure();
    // The search ignores accents and letter case on both sides.
    auto* recherche = page->findChild<QLineEdit*>(QStringLiteral("edRecherche"));
    ASSERT_NE(recherche, nullptr);
    for (const auto& [text, rows] : {std::pair{"TOÎTURE", 1u}, std::pair{"toiture", 1u}, std::pair{"ventilation", 0u}}) {
        recherche->setText(QString::fromUtf8(text));
        EXPECT_EQ(page->RowsShown().size(), rows) << text;
    }
    recherche->clear();
    page->FocusMesures({toiture});

    // The Delete key on the grid asks the same question, naming the measure.
    auto* grid = page->findChild<QTreeView*>(QStringLiteral("grdMesure"));
    ASSERT_NE(page->FocusedMesure(), nullptr);
    const QString question = QStringLiteral("Supprimer la mesure %1 – Toiture ?")
                                 .arg(page->RowsShown().front()->Cell(Col::NumSeqMesure));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    grid->setFocus();
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(env.dialogs->Last().Text, question);
    EXPECT_EQ(page->RowsShown().size(), 1u);
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_TRUE(page->RowsShown().empty());
    EXPECT_TRUE(window->Project()->IsModified());
}

TEST_F(MesuresWindow, ExportsSayInTheStatusBarWhatWasWrittenAndWhere)
{
    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) { addToiture(dlg, QStringLiteral("500")); });
        action("actMesureAjout")->trigger();
        ASSERT_TRUE(driver.Driven());
    }
    const QString csv = folder.file(QStringLiteral("mesures.csv"));
    ASSERT_TRUE(page->ExportCsvTo(csv));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Mesures exportées (CSV) : %1").arg(csv));

    // The report viewer's HTML save, from its own button.
    auto dialogs = std::make_shared<ScriptedViewerFile>();
    dialogs->FileName = folder.file(QStringLiteral("rapport"));
    TfrmHTMLReportView* viewer = window->ReportViewer();
    viewer->SetDialogs(dialogs);
    viewer->LoadReport({QStringLiteral("<html><body>Rapport</body></html>")});
    auto* save = viewer->findChild<QPushButton*>(QStringLiteral("Btn_Save"));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), QStringLiteral("Enregistrer (HTML)"));
    save->click();
    const QString html = folder.file(QStringLiteral("rapport.html"));
    ASSERT_TRUE(QFileInfo::exists(html));
    EXPECT_EQ(window->statusBar()->currentMessage(), QStringLiteral("Rapport enregistré (HTML) : %1").arg(html));
    EXPECT_EQ(viewer->findChild<QStatusBar*>(QStringLiteral("sbViewer"))->currentMessage(),
              window->statusBar()->currentMessage());
}

// At the width the window opens with (1200 pixels on a screen that has them), the ribbon of step 2
// (its measure and display groups, the buildings, and for a super user the "Validation" group) gives
// every button the room of its whole caption, the measure buttons in a column when the room is short.
TEST_F(MesuresWindow, TheRibbonKeepsEveryCaptionWholeAtTheOpeningWidth)
{
    window->resize(1200, 900);
    QWidget* ribbon = window->findChild<QWidget*>(QStringLiteral("rbMain"));
    ASSERT_NE(ribbon, nullptr);
    for (const bool superUser : {false, true}) {
        SCOPED_TRACE(superUser ? "super user" : "user");
        if (window->ModeSuperUser() != superUser)
            toggleSuperUser();
        ASSERT_TRUE(window->findChild<QWidget*>(QStringLiteral("rbgMesures"))->isVisible());
        ASSERT_TRUE(window->findChild<QWidget*>(QStringLiteral("rbgBatiments"))->isVisible());
        ASSERT_EQ(window->findChild<QWidget*>(QStringLiteral("rbgValidation"))->isVisible(), superUser);
        QStringList squeezed;
        for (QToolButton* button : ribbon->findChildren<QToolButton*>())
            if (button->isVisible() && button->width() < button->sizeHint().width())
                squeezed << QStringLiteral("%1 %2<%3")
                                .arg(button->text())
                                .arg(button->width())
                                .arg(button->sizeHint().width());
        QStringList groups;
        for (QWidget* group : ribbon->findChildren<QWidget*>())
            if (group->property("ribbonGroup").toBool() && group->isVisible())
                groups << QStringLiteral("%1 %2").arg(group->objectName()).arg(group->width());
        EXPECT_TRUE(squeezed.isEmpty()) << squeezed.join(QStringLiteral(", ")).toStdString() << " at width "
                                        << window->width() << " in " << groups.join(QStringLiteral(", ")).toStdString();
    }
    // With the room, the super user's ribbon shows every group in its full form again.
    window->resize(1600, 900);
    QApplication::processEvents();
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("btnactMesureAjout"))->isVisible());
    EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("btnNarrowactMesureAjout"))->isVisible());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("btnactModeAnalyse"))->isVisible());
    toggleSuperUser();
}
