// The step-3 page with real widgets: the validation tree of a programme-2 project that breaks a
// limit rule and the validation dialog it opens, the double click that leads to a field of step 1,
// the bonus dialog of a programme-3 building (capped, stored on close, shown in the grid and the
// support), "Indisponible" until the project is admissible, valid and confirmed, and displaying
// projects without marking them modified.
#include "Step3Fixture.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTree.h"
#include "ui/BandHeader.h"
#include "ui/DetailAppui.h"
#include "ui/SeuilBar.h"
#include "ui/SommaireModels.h"
#include "ui/SommairePage.h"
#include "ui/Step3Texts.h"
#include "ui/ValidationDialog.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Step3Ids;

namespace {

const QChar Nbsp(0x00A0);

// Lets expected texts be written with ordinary spaces: nb("1 000") becomes 1 000 with a no-break
// space, as the page shows it.
QString nb(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(' '), Nbsp);
}

// The page, shown, with both of its models under the model tester.
struct ShownPage
{
    // The testers are attached after the page is shown and keep checking both models on every
    // change; in Fatal mode the first inconsistency ends the test.
    ShownPage()
    {
        page.resize(900, 700);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
        treeTester = std::make_unique<QAbstractItemModelTester>(
            tree()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        gridTester = std::make_unique<QAbstractItemModelTester>(
            grid()->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Tests declare the project before ShownPage, so this runs first and detaches the project
    // while it is still alive.
    ~ShownPage() { page.DisplayProject(nullptr); }

    QTreeView* tree() { return page.findChild<QTreeView*>(QStringLiteral("tvValidation")); }
    QTreeView* grid() { return page.findChild<QTreeView*>(QStringLiteral("tvSommaireAppui")); }
    QWidget* widget(const char* name) { return page.findChild<QWidget*>(QString::fromLatin1(name)); }
    QString text(const char* name) { return page.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    bool visible(const char* name) { return widget(name)->isVisible(); }
    QString cell(int row, TKORSommaireColumn column)
    {
        // Reads the model by column, whether or not the view hides that column.
        return grid()->model()->index(row, static_cast<int>(column)).data().toString();
    }

    // The index of the node reached through `texts`, from the top level down.
    QModelIndex node(const QStringList& texts)
    {
        QAbstractItemModel* model = tree()->model();
        QModelIndex parent;
        for (const QString& text : texts) {
            QModelIndex found;
            for (int row = 0; row < model->rowCount(parent); ++row)
                if (model->index(row, 0, parent).data().toString() == text)
                    found = model->index(row, 0, parent);
            if (!found.isValid())
                return {};
            parent = found;
        }
        return parent;
    }

    void doubleClick(const QModelIndex& index)
    {
        // Expanding all and laying the items out gives a nested index a valid visual rectangle;
        // the single click selects the row before the double click acts on it.
        tree()->expandAll();
        tree()->doItemsLayout();
        tree()->scrollTo(index);
        const QRect rect = tree()->visualRect(index);
        ASSERT_TRUE(rect.isValid());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, rect.center());
    }

    TSommairePage page;
    std::unique_ptr<QAbstractItemModelTester> treeTester;
    std::unique_ptr<QAbstractItemModelTester> gridTester;
};

// Searches only the children of the top-level groups, matching the item id stored in column 0;
// nullptr when no row carries it.
QTreeWidgetItem* itemRow(QTreeWidget& grid, int itemId)
{
    for (int g = 0; g < grid.topLevelItemCount(); ++g)
        for (int i = 0; i < grid.topLevelItem(g)->childCount(); ++i)
            if (grid.topLevelItem(g)->child(i)->data(0, TfrmDetailAppui::RoleItemId).toInt() == itemId)
                return grid.topLevelItem(g)->child(i);
    return nullptr;
}

} // namespace

TEST(SommairePage, LimitRuleOfProgramme2ShowsUnderItsBuildingAndOpensItsDetails)
{
    Step3Fixture fx;
    auto project = fx.projet(ProgrammeOE_Presc);
    TOVKORSite& site = project->Site(0);
    // Two limited measures of 60 and 50 plus a direct one of 20 000 kWh: the row count below shows
    // the limit rule is then the only finding.
    fx.limitee(*project, site, 60);
    fx.limitee(*project, site, 50);
    fx.directe(*project, site, 20000);

    ShownPage shown;
    shown.page.DisplayProject(project.get());
    EXPECT_FALSE(project->IsValid());
    EXPECT_TRUE(shown.visible("imgNonValide"));
    EXPECT_FALSE(shown.visible("imgValide"));
    const QModelIndex entry = shown.node(
        {QStringLiteral(" 1 - Bâtiment 1"), QStringLiteral("Prévalidation"), QStringLiteral("Quantité maximale dépassée")});
    ASSERT_TRUE(entry.isValid());
    // The finding carries the error picture, which the tree's PictureRole exposes.
    EXPECT_EQ(entry.data(TKORValidationTreeModel::PictureRole).toInt(), KORValidationPicture::Erreur);
    // Nothing else fails: the project's own groups are gone.
    EXPECT_EQ(shown.tree()->model()->rowCount(), 1);

    // A double click on a limit finding opens the validation dialog at the group level, listing
    // the group and its measures.
    shown.doubleClick(entry);
    TfrmValidation& dialog = shown.page.ValidationDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Validation des mesures du bâtiment : Bâtiment 1"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lliValidationMessage"))->text(),
              QStringLiteral("Quantité maximale dépassée"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lliValidationSolution"))->text(),
              QStringLiteral("Réduire la quantité saisie"));
    EXPECT_EQ(dialog.Level(), TfrmValidation::TLevel::Groupe);
    auto* groupes = dialog.findChild<QTreeWidget*>(QStringLiteral("tvGroupe"));
    ASSERT_EQ(groupes->topLevelItemCount(), 1);
    // 60 + 50 = 110 entered against the limit of 100.
    const QTreeWidgetItem* ligne = groupes->topLevelItem(0);
    EXPECT_EQ(ligne->text(0), QStringLiteral("Luminaires efficaces"));
    EXPECT_EQ(ligne->text(1), QStringLiteral("110"));
    EXPECT_EQ(ligne->text(2), QStringLiteral("100"));
    EXPECT_FALSE(groupes->isColumnHidden(1));
    EXPECT_FALSE(groupes->isColumnHidden(2));
    auto* mesures = dialog.findChild<QTreeWidget*>(QStringLiteral("tvGroupeMesure"));
    // One row per measure in entry order, so 60 comes before 50.
    ASSERT_EQ(mesures->topLevelItemCount(), 2);
    EXPECT_EQ(mesures->topLevelItem(0)->text(0), QStringLiteral("1"));
    EXPECT_EQ(mesures->topLevelItem(0)->text(2), QStringLiteral("60"));
    EXPECT_EQ(mesures->topLevelItem(1)->text(2), QStringLiteral("50"));
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblGroupeVide"))->isVisible());

    // A rule without details that follows leaves no row of the previous one.
    TOVKORValidationInfo sansMesure;
    // A finding built by hand with no group or measure to list, loaded into the same dialog that
    // still shows the limit rule's rows.
    sansMesure.FNo = 6;
    sansMesure.FCode = 6;
    sansMesure.FDesc = QStringLiteral("Aucune mesure");
    TOVKORValidationInfoWithInfo finding(sansMesure, &site);
    dialog.Load(finding);
    EXPECT_EQ(dialog.Level(), TfrmValidation::TLevel::Aucun);
    EXPECT_EQ(groupes->topLevelItemCount(), 0);
    EXPECT_EQ(mesures->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lliValidationMessage"))->text(),
              QStringLiteral("Aucune mesure"));
    // The grid area says there is nothing to list.
    const QLabel* aucun = dialog.findChild<QLabel*>(QStringLiteral("lblAucunDetail"));
    EXPECT_TRUE(aucun->isVisible());
    EXPECT_EQ(aucun->text(), QStringLiteral("<Non applicable>"));
    dialog.close();
}

TEST(SommairePage, MissingPostalCodeLeadsToTheFieldOfItsBuilding)
{
    Step3Fixture fx;
    auto project = fx.projet(ProgrammeOE_Presc, 2);
    // "G1A 1" is an incomplete postal code, so only the second building fails on required data.
    project->Site(1).SetPostalCode(QStringLiteral("G1A 1"));
    fx.directe(*project, project->Site(0), 20000);
    fx.directe(*project, project->Site(1), 20000);

    ShownPage shown;
    QSignalSpy spy(&shown.page, &TSommairePage::showControlRequested);
    shown.page.DisplayProject(project.get());
    const QModelIndex node = shown.node({QStringLiteral(" 2 - Bâtiment 2"), QStringLiteral("Données obligatoires"),
                                         QStringLiteral("Code postal du bâtiment")});
    ASSERT_TRUE(node.isValid());
    // The groups above a finding open by themselves: the line to correct shows at once.
    EXPECT_TRUE(shown.tree()->isExpanded(node.parent()));
    EXPECT_TRUE(shown.tree()->isExpanded(node.parent().parent()));
    // Shift keeps the groups with nothing failing; they stay closed, the failing ones open.
    shown.page.RunValidation(true, false);
    const QModelIndex sain = shown.node({QStringLiteral(" 1 - Bâtiment 1")});
    ASSERT_TRUE(sain.isValid());
    EXPECT_FALSE(shown.tree()->isExpanded(sain));
    EXPECT_TRUE(shown.tree()->isExpanded(shown.node({QStringLiteral(" 2 - Bâtiment 2")})));
    // Ctrl opens every node.
    shown.page.RunValidation(true, true);
    EXPECT_TRUE(shown.tree()->isExpanded(shown.node({QStringLiteral(" 1 - Bâtiment 1")})));
    // Back to the normal mode before the double click.
    shown.page.RunValidation(false, false);
    shown.doubleClick(shown.node({QStringLiteral(" 2 - Bâtiment 2"), QStringLiteral("Données obligatoires"),
                                  QStringLiteral("Code postal du bâtiment")}));
    // A required-data finding asks the window to show the field instead of opening the dialog: the
    // control's name and the zero-based building index, 1 for Bâtiment 2.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("meSiteLieuxCodePostal"));
    EXPECT_EQ(spy.at(0).at(1).toInt(), 1);
    EXPECT_FALSE(shown.page.ValidationDialog().isVisible());
}

TEST(SommairePage, BonusIsCappedInTheDialogStoredOnCloseAndShownInTheGridAndSupport)
{
    Step3Fixture fx;
    auto project = fx.projet(ProgrammeOE_SurM);
    TOVKORSite& site = project->Site(0);
    // One direct measure of 20 000 kWh gives the base amount checked below.
    fx.directe(*project, site, 20000);

    ShownPage shown;
    QSignalSpy modified(&shown.page, &TSommairePage::projectModified);
    shown.page.DisplayProject(project.get());
    // 20 000 kWh at the base rate of 0,05 $/kWh.
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::Base), QStringLiteral("0,050"));
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::TotalAppui), nb("1 000"));
    EXPECT_EQ(shown.text("lcgAppuiTotal"), nb("1 000") + QStringLiteral(" $"));
    // Without a bonus it can only be added, not modified or deleted.
    EXPECT_TRUE(shown.page.CanAddBonus());
    EXPECT_FALSE(shown.page.CanModifyBonus());
    EXPECT_FALSE(shown.page.CanDeleteBonus());

    shown.page.AddBonus();
    TfrmDetailAppui& dialog = shown.page.BonusDialog();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(),
              QStringLiteral("Grille de bonification du montant unitaire de l’appui financier de base : Bâtiment 1"));
    auto* section1 = dialog.findChild<QTreeWidget*>(QStringLiteral("grdLevel1"));
    auto* sections2 = dialog.findChild<QTreeWidget*>(QStringLiteral("grdLevel2"));
    EXPECT_EQ(section1->topLevelItemCount(), 1);
    EXPECT_EQ(sections2->topLevelItemCount(), 2);
    // Column 3 shows each item's rate.
    EXPECT_EQ(itemRow(*sections2, Item22)->text(3), QStringLiteral("0,030 $/kWh"));
    const auto label = [&dialog](const char* name) {
        return dialog.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    EXPECT_EQ(label("lcilvlBonificationFinale"), QStringLiteral("Bonification admissible : 0,000 $/kWh"));

    // Ticks in column 1 update the dialog's totals at once, while the building keeps its values
    // until the dialog closes.
    itemRow(*section1, Item11)->setCheckState(1, Qt::Checked);
    for (int id : {Item21, Item22, Item31})
        itemRow(*sections2, id)->setCheckState(1, Qt::Checked);
    // Sections 2 to 5: 0,02 + 0,03 + 0,02 = 0,07, capped at 0,05; plus 0,01 of section 1.
    EXPECT_EQ(label("lcilvlBonificationFinale"), QStringLiteral("Bonification admissible : 0,060 $/kWh"));
    EXPECT_EQ(label("tvLevel2GroupColumn1"), QStringLiteral("0,050 $/kWh"));
    EXPECT_EQ(label("lblMaximumCumulatif"), QStringLiteral("Maximum cumulatif des sections 2 à 5 : 0,050 $/kWh"));
    EXPECT_EQ(site.AppuiKWhBonis(), 0.0); // nothing reaches the building while the dialog is open

    // F1 on an item opens that item's page.
    sections2->setFocus();
    sections2->setCurrentItem(itemRow(*sections2, Item31));
    QTest::keyClick(sections2, Qt::Key_F1);
    ASSERT_FALSE(fx.Help->Calls.isEmpty());
    // The help viewer records each call, so the last one tells which context F1 asked for.
    EXPECT_EQ(fx.Help->Calls.last(), QStringLiteral("context %1").arg(Item31Help));

    // The close box stores the ticks as "Terminer" does.
    dialog.close();
    EXPECT_DOUBLE_EQ(site.AppuiKWhBonis(), 0.06);
    for (int id : {Item11, Item21, Item22, Item31})
        EXPECT_TRUE(site.GetAppuiSelectionner(id)) << id;
    EXPECT_GE(modified.count(), 1);
    // 20 000 × (0,05 + 0,06) = 2 200 $.
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::Bonification), QStringLiteral("0,060"));
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::TotalKwh), QStringLiteral("0,110"));
    // The grid and the total label refresh as soon as the dialog stores the bonus.
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::TotalAppui), nb("2 200"));
    EXPECT_EQ(shown.text("lcgAppuiTotal"), nb("2 200") + QStringLiteral(" $"));
    // Once a bonus exists it can be modified or deleted but not added again.
    EXPECT_FALSE(shown.page.CanAddBonus());
    EXPECT_TRUE(shown.page.CanModifyBonus());
    EXPECT_TRUE(shown.page.CanDeleteBonus());

    // Removing it asks with the building's name; No keeps it.
    fx.Dialogs->ScriptAnswer(TModalResult::mrNo);
    shown.page.DeleteBonus();
    EXPECT_EQ(fx.Dialogs->Last().Text, QStringLiteral("Supprimer la bonification de l’appui pour le site Bâtiment 1 ?"));
    EXPECT_DOUBLE_EQ(site.AppuiKWhBonis(), 0.06);
    fx.Dialogs->ScriptAnswer(TModalResult::mrYes);
    // Yes clears the rate and the ticks, and the unit rate falls back to the base 0,050.
    shown.page.DeleteBonus();
    EXPECT_EQ(site.AppuiKWhBonis(), 0.0);
    EXPECT_FALSE(site.GetAppuiSelectionner(Item11));
    EXPECT_EQ(shown.cell(0, TKORSommaireColumn::TotalKwh), QStringLiteral("0,050"));
    EXPECT_TRUE(shown.page.CanAddBonus());
}

TEST(SommairePage, SummaryIsUnavailableUntilAdmissibleValidAndConfirmed)
{
    Step3Fixture fx;
    auto project = fx.projet(ProgrammeOE_SurM);
    ShownPage shown;
    // The summary drives the one threshold bar, the step-2 page's: the step-3 page has none.
    TSeuilBar seuil;
    seuil.show();
    shown.page.SetSeuilBar(&seuil);
    EXPECT_EQ(shown.page.findChild<QProgressBar*>(), nullptr);
    // Reads the bar's current value, as a percentage of the threshold.
    const auto position = [&seuil] { return seuil.findChild<QProgressBar*>(QStringLiteral("pbSeuil"))->value(); };
    shown.page.DisplayProject(project.get());
    EXPECT_TRUE(shown.visible("lcgEconomies"));
    const auto disponible = [&shown] {
        const bool totals = shown.visible("lcgAppuiTotal") && shown.visible("lcgEconomiesTotal");
        const bool indisponible = shown.visible("lcgAppuiIndisponible") && shown.visible("lcgEconomiesIndisponible") &&
                                  shown.visible("lcgAppuiInfo") && shown.visible("lcgEconomiesInfo");
        // The totals and the unavailable labels must be exclusive; showing both or neither fails
        // here.
        EXPECT_NE(totals, indisponible);
        return totals;
    };
    // No savings: below the threshold of 10 000 kWh.
    EXPECT_FALSE(disponible());
    EXPECT_TRUE(shown.node({QStringLiteral("Conditions obligatoires"),
                            QStringLiteral("Le projet n’atteint pas le seuil minimum d’économie d’énergie.")})
                    .isValid());
    // Without savings the bar is at 0.
    EXPECT_EQ(position(), 0);

    fx.directe(*project, project->Site(0), 8000);
    shown.page.RunValidation(false, false);
    EXPECT_FALSE(disponible());
    // 8 000 kWh of a 10 000 kWh threshold puts the bar at 80.
    EXPECT_EQ(position(), 80);
    // The empty-tree panel stays hidden while findings remain.
    EXPECT_FALSE(shown.visible("pnlValidationVide"));

    // Direct measures add up: 8 000 + 12 000 = 20 000 kWh, over the threshold, so only the project
    // number still fails.
    fx.directe(*project, project->Site(0), 12000);
    project->SetNoDossier(QStringLiteral("ABC1-2345")); // 9 characters: not valid
    shown.page.RunValidation(false, false);
    EXPECT_FALSE(disponible());
    EXPECT_TRUE(shown.node({QStringLiteral("Données obligatoires"), QStringLiteral("Numéro de dossier")}).isValid());

    project->SetNoDossier(QStringLiteral("ABC1-23456"));
    shown.page.RunValidation(false, false);
    EXPECT_TRUE(disponible());
    // 20 000 kWh at 0,05 $/kWh is 1 000 $.
    EXPECT_EQ(shown.text("lcgAppuiTotal"), nb("1 000") + QStringLiteral(" $"));
    EXPECT_EQ(shown.text("lcgEconomiesTotal"), nb("20 000") + QStringLiteral(" kWh"));
    // Twice the threshold still shows 100 on the bar.
    EXPECT_EQ(position(), 100);
    EXPECT_EQ(shown.tree()->model()->rowCount(), 0);
    // The empty tree says the project is valid.
    EXPECT_TRUE(shown.visible("pnlValidationVide"));

    // Without the declaration the amounts are withdrawn.
    auto* declaration = shown.page.findChild<QCheckBox*>(QStringLiteral("chkConfirmedByUser"));
    // The check box writes to the project at once, with no validation run.
    declaration->setChecked(false);
    EXPECT_FALSE(project->IsConfirmedByUser());
    EXPECT_FALSE(disponible());
    declaration->setChecked(true);
    EXPECT_TRUE(project->IsConfirmedByUser());
    EXPECT_TRUE(disponible());

    // The information button says why the summary is unavailable.
    declaration->setChecked(false);
    // The information button shows the fixed explanation text through the recorded dialogs.
    QTest::mouseClick(shown.page.findChild<QToolButton*>(QStringLiteral("lcgAppuiInfo")), Qt::LeftButton);
    EXPECT_EQ(fx.Dialogs->Last().Text, Step3Texts::InfoIndisponible);
}

TEST(SommairePage, DisplayingProjectsNeverMarksThemModifiedAndClosingEmptiesTheViews)
{
    Step3Fixture fx;
    auto premier = fx.projet(ProgrammeOE_SurM);
    auto second = fx.projet(ProgrammeOE_Presc, 2);
    ShownPage shown;
    QSignalSpy modified(&shown.page, &TSommairePage::projectModified);
    for (TOVKORProject* project : {premier.get(), second.get()}) {
        ASSERT_FALSE(project->IsConfirmedByUser());
        shown.page.DisplayProject(project);
        // Displaying confirms the project without marking it modified, and without the page
        // emitting projectModified.
        EXPECT_TRUE(project->IsConfirmedByUser());
        EXPECT_FALSE(project->IsModified());
        // One grid row per building.
        EXPECT_EQ(shown.grid()->model()->rowCount(), project->SiteCount());
    }
    EXPECT_EQ(modified.count(), 0);
    // Programme 2 shows neither the rates nor the savings, in the grid or in the summary.
    EXPECT_FALSE(shown.visible("lcgEconomies"));
    EXPECT_TRUE(shown.visible("lcgAppui"));
    // Programme 2 hides the rate columns such as TotalKwh and Electrique but keeps TotalAppui.
    EXPECT_TRUE(shown.grid()->isColumnHidden(static_cast<int>(TKORSommaireColumn::TotalKwh)));
    EXPECT_TRUE(shown.grid()->isColumnHidden(static_cast<int>(TKORSommaireColumn::Electrique)));
    EXPECT_FALSE(shown.grid()->isColumnHidden(static_cast<int>(TKORSommaireColumn::TotalAppui)));

    // After detaching, destroying the project must leave the page with empty views and no selected
    // building or bonus action.
    shown.page.DisplayProject(nullptr);
    second.reset();
    EXPECT_EQ(shown.grid()->model()->rowCount(), 0);
    EXPECT_EQ(shown.tree()->model()->rowCount(), 0);
    EXPECT_EQ(shown.page.SelectedSite(), nullptr);
    EXPECT_FALSE(shown.page.CanAddBonus());
}

TEST(SommairePage, BandCaptionsStandAboveTheirColumns)
{
    Step3Fixture fx;
    auto surMesure = fx.projet(ProgrammeOE_SurM);
    auto prescriptif = fx.projet(ProgrammeOE_Presc);
    ShownPage shown;
    // The page's width in a window of 1200 pixels.
    shown.page.resize(1180, 700);
    auto* bandes = shown.page.findChild<TBandHeader*>(QStringLiteral("hdrBandesSommaire"));
    ASSERT_NE(bandes, nullptr);
    const auto captions = [&] {
        // Lets the header lay its bands out for the current project before their sizes are read.
        QApplication::processEvents();
        QStringList texts;
        for (const QLabel* label : bandes->Bands()) {
            EXPECT_TRUE(label->isVisible()) << label->text().toStdString();
            // The whole caption shows: wrapped at the band's width, it keeps within the band's height.
            const QRect room = label->contentsRect();
            const QRect wrapped = label->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap,
                                                                   label->text());
            EXPECT_LE(wrapped.height(), room.height()) << label->text().toStdString() << " in " << room.width();
            texts << label->text();
        }
        return texts;
    };
    const QString batiment = QStringLiteral("Bâtiment"), economies = QStringLiteral("Économies d'énergie"),
                  unitaire = QStringLiteral("Montant unitaire de l'appui financier"),
                  appui = QStringLiteral("Montant de l'appui financier préliminaire");

    shown.page.DisplayProject(surMesure.get());
    // Programme 3 has four bands over its nine columns.
    EXPECT_EQ(captions(), (QStringList{batiment, economies, unitaire, appui}));
    // A band spans exactly the columns under it: the last band over "Total ($)" alone.
    QTreeView* grid = shown.grid();
    const int total = static_cast<int>(TKORSommaireColumn::TotalAppui);
    const QLabel* last = bandes->Bands().last();
    // The left edge of the total column, taken from the header viewport and mapped to page
    // coordinates, as the band's edge is.
    const QPoint totalLeft =
        grid->header()->viewport()->mapTo(&shown.page, QPoint(grid->header()->sectionViewportPosition(total), 0));
    EXPECT_EQ(last->mapTo(&shown.page, QPoint(0, 0)).x(), totalLeft.x());
    EXPECT_EQ(last->width(), grid->header()->sectionSize(total));
    // Above the grid and its own column headers.
    EXPECT_LE(bandes->mapTo(&shown.page, QPoint(0, bandes->height())).y(), grid->mapTo(&shown.page, QPoint(0, 0)).y());

    shown.page.DisplayProject(prescriptif.get());
    // Programme 2 keeps only the building and amount bands over its three columns.
    EXPECT_EQ(captions(), (QStringList{batiment, appui}));
}

TEST(SommairePage, TheAnalysisModeOutlivesTheProjectDisplayed)
{
    Step3Fixture fx;
    auto premier = fx.projet(ProgrammeOE_Presc);
    auto second = fx.projet(ProgrammeOE_Presc);
    ShownPage shown;
    const int electrique = static_cast<int>(TKORSommaireColumn::Electrique);
    // Under programme 2 the Electrique column starts hidden.
    shown.page.DisplayProject(premier.get());
    EXPECT_TRUE(shown.grid()->isColumnHidden(electrique));
    // The window switches the mode on, then another project is opened (or created).
    shown.page.SetSommaireProgrammeColumns(true);
    EXPECT_FALSE(shown.grid()->isColumnHidden(electrique));
    shown.page.DisplayProject(nullptr);
    shown.page.DisplayProject(second.get());
    // The mode set through SetSommaireProgrammeColumns survives detaching one project and
    // displaying another; only a new call turns it off.
    EXPECT_FALSE(shown.grid()->isColumnHidden(electrique));
    shown.page.SetSommaireProgrammeColumns(false);
    EXPECT_TRUE(shown.grid()->isColumnHidden(electrique));
}
