// The step-2 page with real widgets, offscreen: grouping and navigator, sorting with rows without a
// value, the building buttons across projects, summary and analysis modes, deleting a measure and
// the CSV of a filtered grid. Projects are built through the model on the model fixture.
#include "ui/MesuresPage.h"

#include "model/MesureGrilleFixture.h"
#include "model/MesureImplanteeList.h"
#include "ui/DetailCalcul.h"
#include "ui/MesuresModel.h"

#include <QAbstractItemModelTester>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace modeltest;
using namespace grilletest;
using Col = TOVMesureColonne;

namespace {

// A no-break space: the thousands separator of formatted numbers, so 1 000 reads "1" + nb + "000"
// and 1 200 reads "1" + nb + "200".
const QString nb(QChar(0x00A0));

// A model environment with the grid fixture's measures registered and then started in the
// ProgrammeOE_Presc program; each test adds its buildings and measures through it.
class PageEnv : public ModelEnv
{
public:
    PageEnv()
    {
        addMesuresGrille(*this);
        start(ProgrammeOE_Presc);
    }
};

// The page's measures grid, found by its object name "grdMesure"; null if the page has none.
QTreeView* grid(TMesuresPage& page)
{
    return page.findChild<QTreeView*>(QStringLiteral("grdMesure"));
}

QAction* action(TMesuresPage& page, const QString& name)
{
    return page.findChild<QAction*>(name);
}

// The filter action of building n, numbered from 1: with two buildings, button 2 is visible and
// button 3 is hidden.
QAction* bouton(TMesuresPage& page, int n)
{
    return action(page, QStringLiteral("actGrilleAfficheBatiment%1").arg(n));
}

// The Nom cell of each row that RowsShown returns, in the order shown, so building filters and the
// search both narrow the list.
QStringList noms(TMesuresPage& page)
{
    QStringList names;
    for (const TOVMesureGrilleRow* row : page.RowsShown())
        names << row->Cell(Col::Nom);
    return names;
}

// The texts of the rows under `parent` in column 0.
QStringList textes(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    // Only the direct children of `parent` are read, not their descendants.
    QStringList list;
    for (int r = 0; r < model.rowCount(parent); ++r)
        list << model.index(r, 0, parent).data().toString();
    return list;
}

} // namespace

TEST(MesuresPage, GroupsByBuildingThenCategoryWithNavigatorAndThreshold)
{
    PageEnv env;
    TOVKORSite& b1 = env.batiment();
    TOVKORSite& b2 = env.batiment();
    ajouterMesure(env, b1, MFlux);
    TOVKORMesureImplantee& cop = ajouterMesure(env, b1, MCop);
    ajouterMesure(env, b1, MSurface);
    ajouterMesure(env, b2, MPlanEau);

    TMesuresPage page;
    TMesuresModel* model = page.findChild<TMesuresModel*>();
    ASSERT_NE(model, nullptr);
    // Created before DisplayProject, the tester checks the model while the page fills it and at
    // every later change, and the Fatal mode aborts on the first inconsistency.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.DisplayProject(env.projet.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));

    const QAbstractItemModel& shown = *grid(page)->model();
    // Top-level rows are the buildings, each caption starting with a space before its number.
    EXPECT_EQ(textes(shown), (QStringList{QStringLiteral(" 1 - Bâtiment 1"), QStringLiteral(" 2 - Bâtiment 2")}));
    const QModelIndex batiment1 = shown.index(0, 0);
    // Under building 1, Flux and Surface share the category "Éclairage – Lampes", and Cop sits
    // alone under "Moteurs".
    EXPECT_EQ(textes(shown, batiment1), (QStringList{QStringLiteral("Éclairage – Lampes"), QStringLiteral("Moteurs")}));
    // Measure rows show their sequence number in column 0, so the first category lists 1 and 3:
    // Cop, number 2, belongs to the other category.
    EXPECT_EQ(textes(shown, shown.index(0, 0, batiment1)), (QStringList{QStringLiteral("1"), QStringLiteral("3")}))
        << "Flux then Surface, by name";
    EXPECT_TRUE(grid(page)->isExpanded(batiment1));
    // Group rows span every column of the grid.
    EXPECT_TRUE(grid(page)->isFirstColumnSpanned(0, QModelIndex()));

    // Nothing is focused at first; Cop is third in the shown order (Flux, Surface, then Cop, then
    // Plan d'eau in building 2), hence "3 de 4".
    EXPECT_EQ(page.NavigatorText(), QStringLiteral("0 de 4"));
    page.FocusMesures({&cop});
    EXPECT_EQ(page.FocusedMesure(), &cop);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblNavigateur"))->text(), QStringLiteral("3 de 4"));

    // Four measures of 50 $ against a threshold of 1 000 $.
    EXPECT_EQ(page.findChild<QProgressBar*>(QStringLiteral("pbSeuil"))->value(), 20);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("lblSeuil"))->text(),
              QStringLiteral("1") + nb + QStringLiteral("000 $"));
    EXPECT_FALSE(page.findChild<QLabel*>(QStringLiteral("lblAucuneMesure"))->isVisible());
    // Building buttons show only for buildings that exist, two here.
    EXPECT_TRUE(bouton(page, 2)->isVisible());
    EXPECT_FALSE(bouton(page, 3)->isVisible());

    page.CollapseAll();
    EXPECT_FALSE(grid(page)->isExpanded(batiment1));
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, NoMeasureShowsAucuneMesureAndDisablesTheDisplayActions)
{
    PageEnv env;
    env.batiment();
    TMesuresPage page;
    page.DisplayProject(env.projet.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QLabel* vide = page.findChild<QLabel*>(QStringLiteral("lblAucuneMesure"));
    EXPECT_TRUE(vide->isVisible());
    EXPECT_EQ(vide->text(), QStringLiteral("Aucune mesure"));
    // With no measure, every display action is disabled, every building button hidden, and the
    // navigator reads "0 de 0".
    for (QAction* a : page.AffichageActions())
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    for (QAction* a : page.BatimentActions())
        EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(page.NavigatorText(), QStringLiteral("0 de 0"));
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, SortsPowerByItsNumberWithRowsWithoutPowerLast)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    // Powers in three units: 1200 W, 75 kW, 10 HP from the motor choice, 300 W, and a Surface
    // measure with no power at all.
    ajouterMesure(env, b, MPuissance, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(1200); });
    ajouterMesure(env, b, MSurface);
    ajouterMesure(env, b, MRecup, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(75); });
    ajouterMesure(env, b, MMoteur,
                  [&](TOVKORMesureImplantee& m) { m.SetSaisiChoix(choix(env, MMoteur, ChoixMoteur)); });
    ajouterMesure(env, b, MPuissance, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(300); });

    TMesuresPage page;
    page.DisplayProject(env.projet.get());
    // Analysis mode also turns summary mode on, and summary mode hides the Puissance column, so
    // summary is turned off again to keep the column visible and clickable.
    page.SetModeAnalyse(true); // one flat list
    page.SetModeResume(false);
    QHeaderView* header = grid(page)->header();
    ASSERT_FALSE(header->isSectionHidden(static_cast<int>(Col::Puissance)));

    auto puissances = [&page] {
        QStringList list;
        for (const TOVMesureGrilleRow* row : page.RowsShown())
            list << row->Cell(Col::Puissance);
        return list;
    };
    // A header click is simulated by emitting sectionClicked; the first click sorts by the number
    // alone whatever its unit (10, 75, 300, 1 200), and the row without a power, shown "---",
    // comes last.
    emit header->sectionClicked(static_cast<int>(Col::Puissance));
    EXPECT_EQ(puissances(), (QStringList{QStringLiteral("10 HP"), QStringLiteral("75 kW"), QStringLiteral("300 W"),
                                         QStringLiteral("1") + nb + QStringLiteral("200 W"), QStringLiteral("---")}));
    // The second click reverses the order of the values, yet the row without a power stays last.
    emit header->sectionClicked(static_cast<int>(Col::Puissance));
    EXPECT_EQ(puissances(), (QStringList{QStringLiteral("1") + nb + QStringLiteral("200 W"), QStringLiteral("300 W"),
                                         QStringLiteral("75 kW"), QStringLiteral("10 HP"), QStringLiteral("---")}));
    // "Id." is not sortable: the order stays.
    emit header->sectionClicked(static_cast<int>(Col::NumSeqMesure));
    // Clicking "Id." leaves the previous descending order in place, with 1 200 W still first.
    EXPECT_EQ(puissances().first(), QStringLiteral("1") + nb + QStringLiteral("200 W"));
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, LongTextsGetReadableColumnsAndTheirWholeTextAsTooltip)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    const QString regulation = QStringLiteral("Détecteur de présence et gradation");
    // The control mode and the motor choice get their long descriptions before any measure uses
    // them.
    minuterie(env)->FDesc = regulation;
    const QString moteur =
        QStringLiteral("Moteur à haut rendement de 10 HP à vitesse variable, remplaçant un moteur standard de 15 HP "
                       "entraînant un ventilateur d’alimentation");
    choix(env, MMoteur, ChoixMoteur)->FDesc = moteur;
    ajouterMesure(env, b, MPuissance, [&](TOVKORMesureImplantee& m) {
        m.SetSaisiValeur(1200);
        m.SetModeControl(minuterie(env));
    });
    ajouterMesure(env, b, MMoteur,
                  [&](TOVKORMesureImplantee& m) { m.SetSaisiChoix(choix(env, MMoteur, ChoixMoteur)); });

    TMesuresPage page;
    page.resize(1200, 600);
    page.DisplayProject(env.projet.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTreeView* view = grid(page);
    const QFontMetrics metrics = view->fontMetrics();
    const int regulationColumn = static_cast<int>(Col::Regulation);
    const int puissanceColumn = static_cast<int>(Col::Puissance);
    const int nomColumn = static_cast<int>(Col::Nom);
    ASSERT_FALSE(view->isColumnHidden(regulationColumn));
    // A control mode reads whole; a very long choice gets a wide column, not the whole grid.
    EXPECT_GT(view->columnWidth(regulationColumn), metrics.horizontalAdvance(regulation));
    // The Puissance column shows the motor choice's long text: at least 250 pixels wide, but
    // narrower than the whole text.
    EXPECT_GE(view->columnWidth(puissanceColumn), 250);
    EXPECT_LT(view->columnWidth(puissanceColumn), metrics.horizontalAdvance(moteur));
    // The name takes what is left, never less than 150 pixels.
    EXPECT_GE(view->columnWidth(nomColumn), 150);
    // The name column gets at least 150 pixels and less than half of the viewport.
    EXPECT_LT(view->columnWidth(nomColumn), view->viewport()->width() / 2);

    // The cut text shows whole as the cell's tooltip; a cell without a value has none.
    const QModelIndex categorie = view->model()->index(0, 0, view->model()->index(0, 0));
    QModelIndex moteurRow;
    QModelIndex delRow;
    // The two measures sit in the two categories of building 1; the row whose power cell equals
    // the motor text is the motor row, and any other row becomes the row with the control mode.
    for (const QModelIndex& parent : {categorie, view->model()->index(1, 0, view->model()->index(0, 0))})
        for (int r = 0; r < view->model()->rowCount(parent); ++r) {
            const QModelIndex index = view->model()->index(r, puissanceColumn, parent);
            (index.data().toString() == moteur ? moteurRow : delRow) = index;
        }
    ASSERT_TRUE(moteurRow.isValid());
    ASSERT_TRUE(delRow.isValid());
    EXPECT_EQ(moteurRow.data(Qt::ToolTipRole).toString(), moteur);
    // The motor row has no control mode, so its regulation cell shows "---" and gives no tooltip.
    EXPECT_FALSE(moteurRow.siblingAtColumn(regulationColumn).data(Qt::ToolTipRole).isValid()) << "---";
    EXPECT_EQ(delRow.siblingAtColumn(regulationColumn).data(Qt::ToolTipRole).toString(), regulation);
    // The row of the long choice grows to show it on several lines; the other keeps one line.
    QTRY_VERIFY(view->visualRect(moteurRow).height() >= 2 * metrics.lineSpacing());
    EXPECT_LT(view->visualRect(delRow).height(), 2 * metrics.lineSpacing());
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, BuildingButtonsAreCheckedForEachProjectAndForTheReceivingBuilding)
{
    PageEnv env;
    TOVKORSite& a1 = env.batiment();
    TOVKORSite& a2 = env.batiment();
    TOVKORSite& a3 = env.batiment();
    ajouterMesure(env, a1, MFlux);
    ajouterMesure(env, a2, MCop);
    ajouterMesure(env, a3, MSurface);
    // Project A, with three buildings, is kept aside, and a fresh project in the same program
    // takes its place in env, so the next buildings go into a second project.
    std::unique_ptr<TOVKORProject> projetA = std::move(env.projet);
    env.projet = std::make_unique<TOVKORProject>();
    env.projet->SetOVProg(ProgrammeOE_Presc);
    TOVKORSite& b1 = env.batiment();
    TOVKORSite& b2 = env.batiment();
    ajouterMesure(env, b1, MHotte);
    ajouterMesure(env, b2, MPlanEau);

    TMesuresPage page;
    page.DisplayProject(projetA.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    // Unchecking building 2 hides only its Cop measure.
    bouton(page, 2)->trigger();
    EXPECT_EQ(noms(page), (QStringList{QStringLiteral("Flux"), QStringLiteral("Surface")}));
    for (int n : {1, 2, 3})
        EXPECT_TRUE(bouton(page, n)->isVisible()) << n;
    for (int n : {4, 5, 6})
        EXPECT_FALSE(bouton(page, n)->isVisible()) << n;

    // The next project opens with every row shown.
    page.DisplayProject(env.projet.get());
    // Displaying another project resets the filters: button 2 is checked again and every row
    // shows.
    EXPECT_TRUE(bouton(page, 2)->isChecked());
    EXPECT_EQ(noms(page), (QStringList{QStringLiteral("Hotte"), QStringLiteral("Plan d’eau")}));

    // A measure added to a building whose button is unchecked shows and takes the focus.
    bouton(page, 2)->trigger();
    EXPECT_EQ(noms(page), (QStringList{QStringLiteral("Hotte")}));
    // The new measure goes into b2 while its button is unchecked; after RefreshGrid, focusing it
    // checks the button again, so all three rows show.
    TOVKORMesureImplantee& ajoutee = ajouterMesure(env, b2, MFlux);
    page.RefreshGrid();
    page.FocusMesures({&ajoutee});
    EXPECT_TRUE(bouton(page, 2)->isChecked());
    EXPECT_EQ(noms(page).size(), 3);
    EXPECT_EQ(page.FocusedMesure(), &ajoutee);
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, SummaryModeShowsThePreviewUnderTheRow)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    TOVKORMesureImplantee& m = ajouterMesure(env, b, MPuissance, [&](TOVKORMesureImplantee& x) {
        x.SetSaisiValeur(1200);
        x.SetQuantite(12);
        x.SetModeControl(minuterie(env));
        x.SetIsECSElectrique(true);
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2500);
        x.SetHoraireJust(QStringLiteral("ligne 1\nligne 2"));
    });
    TMesuresPage page;
    page.resize(900, 500);
    page.DisplayProject(env.projet.get());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QTreeView* view = grid(page);
    // Recomputed at each use rather than kept, the index always reaches the first measure row:
    // building 0, then category 0, then row 0.
    auto index = [&] { return view->model()->index(0, 0, view->model()->index(0, 0, view->model()->index(0, 0))); };
    // MesureRole gives the measure's address as a void pointer, which ties the row to `m`.
    ASSERT_EQ(index().data(TMesuresModel::MesureRole).value<void*>(), static_cast<void*>(&m));
    // The height of the row in normal mode, taken before summary mode adds the preview.
    const int normalHeight = view->visualRect(index()).height();
    EXPECT_FALSE(view->header()->isSectionHidden(static_cast<int>(Col::Puissance)));

    page.SetModeResume(true);
    EXPECT_TRUE(action(page, QStringLiteral("actGrilleShowModeResume"))->isChecked());
    EXPECT_TRUE(view->header()->isSectionHidden(static_cast<int>(Col::Puissance))) << "band 3 hidden";
    // This measure's preview takes six lines, and the row must grow by at least six line spacings
    // to show them.
    EXPECT_EQ(index().data(TMesuresModel::PreviewLinesRole).toInt(), 6);
    const QString html = index().data(TMesuresModel::PreviewRole).toString();
    // The justification's line break reads as a space in the preview, the ECS electric flag shows
    // its caption, and an option that was not chosen does not appear.
    EXPECT_TRUE(html.contains(QStringLiteral("Justificatif : ligne 1 ligne 2"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Source d’énergie tout à l’électricité")));
    EXPECT_FALSE(html.contains(QStringLiteral("DLC Premium"))) << "not chosen";
    QTRY_VERIFY(view->visualRect(index()).height() >= normalHeight + 6 * view->fontMetrics().lineSpacing());
    {
        // Each value starts just after the column of captions, whatever its length: a caption and
        // its value read together even in a wide preview.
        QTextDocument preview;
        // The preview is laid out as a document with the view's font, no margin and a width of 800
        // pixels, so that positions inside it can be measured.
        preview.setDefaultFont(view->font());
        preview.setDocumentMargin(0);
        preview.setHtml(html);
        preview.setTextWidth(800);
        // The x of a text is the left of its block plus the offset of its first character within
        // the block's first line.
        const auto left = [&preview](const QString& text) {
            const QTextCursor found = preview.find(text);
            EXPECT_FALSE(found.isNull()) << text.toStdString();
            const QTextBlock block = found.block();
            return preview.documentLayout()->blockBoundingRect(block).left() +
                   block.layout()->lineAt(0).cursorToX(found.selectionStart() - block.position());
        };
        // The quantity "12" and the control mode "Minuterie" start at the same x; the gap from the
        // start of the caption column to the values stays under the width of the longest caption
        // plus 30 pixels.
        const double quantite = left(QStringLiteral("12"));
        EXPECT_DOUBLE_EQ(left(QStringLiteral("Minuterie")), quantite);
        const double captions = left(QStringLiteral("Source d’énergie tout à l’électricité"));
        EXPECT_LT(quantite - captions,
                  view->fontMetrics().horizontalAdvance(QStringLiteral("Source d’énergie tout à l’électricité")) + 30);
    }
    // Showing the preview leaves the stored justification unchanged, line break included.
    EXPECT_EQ(m.HoraireJust(), QStringLiteral("ligne 1\nligne 2"));

    page.SetModeResume(false);
    // Leaving summary mode brings the row back to its original height.
    QTRY_COMPARE(view->visualRect(index()).height(), normalHeight);
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, AnalysisModeShowsTheCalculationColumnsInOneList)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    ajouterMesure(env, b, MFlux);
    ajouterMesure(env, b, MCop);
    TMesuresPage page;
    QAbstractItemModelTester tester(page.findChild<TMesuresModel*>(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    page.DisplayProject(env.projet.get());

    page.SetModeAnalyse(true);
    // Entering analysis mode turns summary mode on as well, along with its action.
    EXPECT_TRUE(page.ModeResume());
    EXPECT_TRUE(action(page, QStringLiteral("actGrilleShowModeResume"))->isChecked());
    // Six identification columns come first, then every column from PuissanceExistant to the last
    // one, in enum order.
    std::vector<Col> attendues{Col::NumSeqMesure,  Col::NumBatiment,   Col::NomBatiment,
                               Col::CategorieMain, Col::SousCategorie, Col::Nom};
    for (int c = static_cast<int>(Col::PuissanceExistant); c < MesureColonneCount; ++c)
        attendues.push_back(static_cast<Col>(c));
    EXPECT_EQ(page.ColumnsShown(), attendues);
    const QAbstractItemModel& shown = *grid(page)->model();
    // In analysis mode the two measures are top-level rows, with no building or category rows
    // above them.
    EXPECT_EQ(shown.rowCount(), 2) << "no group rows";
    // Amounts use a decimal comma; a value this measure lacks shows "---".
    EXPECT_EQ(shown.index(0, static_cast<int>(Col::AppuiMesure)).data().toString(), QStringLiteral("50,00"));
    EXPECT_EQ(shown.index(0, static_cast<int>(Col::PuissanceExistant)).data().toString(), QStringLiteral("---"));

    page.SetModeAnalyse(false);
    // Leaving analysis mode turns summary mode off and brings back the grouped columns and the
    // building rows.
    EXPECT_FALSE(page.ModeResume());
    EXPECT_EQ(page.ColumnsShown(), (std::vector<Col>{Col::Batiment, Col::Categorie, Col::NumSeqMesure, Col::Nom,
                                                     Col::Portee, Col::FluxLumineux}));
    EXPECT_EQ(textes(shown), QStringList{QStringLiteral(" 1 - Bâtiment 1")});
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, DeleteAsksThenRemovesTheMeasureAndRefreshes)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    TOVKORMesureImplantee& flux = ajouterMesure(env, b, MFlux);
    TOVKORMesureImplantee& surface = ajouterMesure(env, b, MSurface);
    TMesuresPage page;
    // Counts the projectModified signals the page sends.
    QSignalSpy modified(&page, &TMesuresPage::projectModified);
    page.DisplayProject(env.projet.get());
    // The modified flag is cleared after display, so the checks below see only what deleting does.
    env.projet->ClearModified();
    page.FocusMesures({&surface});

    // The next question is answered No: nothing is removed, no flag is set, no signal is sent, and
    // the call returns false.
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    EXPECT_FALSE(page.DeleteFocusedMesure());
    // The question names the measure: its number and its name.
    EXPECT_TRUE(env.dialogs->Last().Text.startsWith(QStringLiteral("Supprimer la mesure %1 – ").arg(surface.NoSequentiel())))
        << env.dialogs->Last().Text.toStdString();
    EXPECT_EQ(b.MesureImplantee().Count(), 2);
    EXPECT_FALSE(env.projet->IsModified());
    EXPECT_EQ(modified.count(), 0);

    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    // Answered Yes: Surface is removed, one signal is sent, the project is marked modified, and
    // the focus moves to Flux, the row before it.
    EXPECT_TRUE(page.DeleteFocusedMesure());
    EXPECT_EQ(b.MesureImplantee().Count(), 1);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_TRUE(env.projet->IsModified());
    EXPECT_EQ(page.FocusedMesure(), &flux) << "the row before";
    EXPECT_EQ(page.NavigatorText(), QStringLiteral("1 de 1"));
    // One measure of 50 $ out of 1 000 $ gives 5.
    EXPECT_EQ(page.findChild<QProgressBar*>(QStringLiteral("pbSeuil"))->value(), 5);

    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    // Deleting the last measure leaves no rows and an empty bar; a third call has nothing focused
    // and returns false without asking, so it needs no scripted answer.
    EXPECT_TRUE(page.DeleteFocusedMesure());
    EXPECT_FALSE(page.HasRows());
    EXPECT_EQ(page.findChild<QProgressBar*>(QStringLiteral("pbSeuil"))->value(), 0);
    EXPECT_FALSE(page.DeleteFocusedMesure()) << "nothing focused, nothing asked";
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, CsvOfAFilteredGridReadsBack)
{
    PageEnv env;
    TOVKORSite& b1 = env.batiment();
    TOVKORSite& b2 = env.batiment();
    ajouterMesure(env, b1, MSurface, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(1234.4); });
    ajouterMesure(env, b1, MFlux, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(3000); });
    ajouterMesure(env, b2, MSurface, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(10); });
    TMesuresPage page;
    page.DisplayProject(env.projet.get());
    // Unchecking building 2 drops its Surface, and searching "surf" drops Flux, which leaves only
    // the Surface of building 1.
    bouton(page, 2)->trigger();
    page.ToggleSearch();
    page.findChild<QLineEdit*>(QStringLiteral("edRecherche"))->setText(QStringLiteral("surf"));

    const QString path = env.dir.file(QStringLiteral("mesures.csv"));
    // The file starts with the UTF-8 byte order mark, separates cells with semicolons and ends
    // each line with CRLF; the header lists the columns shown, and the number keeps its decimal
    // comma.
    ASSERT_TRUE(page.ExportCsvTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Since the last line also ends with CRLF, the split ends on an empty string; the Flux
    // lumineux cell of a Surface measure is empty, hence the trailing semicolon.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("Bâtiment;Catégorie;Id.;Nom de la mesure;Portée;Unité (Portée);"
                                          "Flux lumineux (lumens)"),
                           QStringLiteral("1 - Bâtiment 1;Éclairage – Lampes;1;Surface;1234,4;m²;"), QString()}));

    // A file that cannot be written is told, and nothing is claimed.
    EXPECT_FALSE(page.ExportCsvTo(env.dir.file(QStringLiteral("absent/mesures.csv"))));
    EXPECT_TRUE(env.dialogs->Last().Text.startsWith(QStringLiteral("Le fichier « ")))
        << env.dialogs->Last().Text.toStdString();
    page.DisplayProject(nullptr);
}

TEST(MesuresPage, DetailDuCalculShowsTheMeasuresTrace)
{
    PageEnv env;
    TOVKORSite& b = env.batiment();
    TOVKORMesureImplantee& m = ajouterMesure(env, b, MFlux);
    TMesuresPage page;
    page.DisplayProject(env.projet.get());
    // With no measure focused, there is no detail window to show.
    EXPECT_EQ(page.ShowDetailCalcul(), nullptr);
    page.FocusMesures({&m});
    TDetailCalcul* window = page.ShowDetailCalcul();
    ASSERT_NE(window, nullptr);
    const QString texte = window->TexteAffiche();
    // The text is a "Mesure <number> : <name>" line, followed by the measure's explanation lines
    // joined by line breaks.
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Mesure 1 : Flux\n")));
    EXPECT_TRUE(texte.endsWith(m.GetExplication().join(QLatin1Char('\n'))));
    EXPECT_FALSE(m.GetExplication().isEmpty());
    window->close();

    // An "Autre" measure goes by the description the user typed, as in the grid.
    TOVKORMesureImplantee& autre =
        ajouterMesure(env, b, MAutre, [](TOVKORMesureImplantee& x) { x.SetDescModele(QStringLiteral("Pompe A")); });
    page.DisplayProject(env.projet.get());
    page.FocusMesures({&autre});
    window = page.ShowDetailCalcul();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->TexteAffiche().startsWith(QStringLiteral("Mesure 2 : Pompe A\n")))
        << window->TexteAffiche().toStdString();
    window->close();
    page.DisplayProject(nullptr);
}
