// The pictures beside the step-3 summary: one tab per picture of the model, their figures as the
// charts' accessible descriptions, the support left out while unavailable, and a click on a
// building's bar selecting that building's summary row.
#include "ui/GraphiquesPanel.h"

#include "Step3Fixture.h"
#include "model/ChartData.h"
#include "ui/SommairePage.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ShownPage
{
    ShownPage()
    {
        page.resize(1150, 760);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    ~ShownPage() { page.DisplayProject(nullptr); }
    QTabWidget* onglets() { return page.findChild<QTabWidget*>(QStringLiteral("tabGraphiques")); }
    QChartView* vue(int index) { return qobject_cast<QChartView*>(onglets()->widget(index)); }
    TSommairePage page;
};

QStringList captions(QTabWidget* tabs)
{
    QStringList list;
    for (int i = 0; i < tabs->count(); ++i)
        list << tabs->tabText(i);
    return list;
}

} // namespace

TEST(GraphiquesPanel, ShowsEveryPictureWithItsFiguresAndSelectsTheClickedBuilding)
{
    Step3Fixture fx;
    auto project = fx.projet(ProgrammeOE_Presc, 2);
    fx.directe(*project, project->Site(0), 8000);
    fx.directe(*project, project->Site(1), 6000);
    ShownPage shown;
    shown.page.DisplayProject(project.get());
    ASSERT_TRUE(project->GetShowAppui());

    const std::vector<TKORGraphique> graphiques = BuildGraphiques(*project);
    EXPECT_EQ(captions(shown.onglets()), (QStringList{QStringLiteral("Appui"), QStringLiteral("Catégories"),
                                                      QStringLiteral("Énergies"), QStringLiteral("Seuil")}));
    for (int i = 0; i < shown.onglets()->count(); ++i) {
        EXPECT_EQ(shown.vue(i)->accessibleDescription(), graphiques.at(std::size_t(i)).TexteAlternatif());
        EXPECT_EQ(shown.vue(i)->accessibleName(), graphiques.at(std::size_t(i)).Titre);
    }

    // A click in the middle of the second building's bar (drawn at the top) selects its row.
    shown.onglets()->setCurrentIndex(0);
    QChartView* vue = shown.vue(0);
    QTest::qWait(50);
    auto* series = qobject_cast<QAbstractBarSeries*>(vue->chart()->series().first());
    ASSERT_NE(series, nullptr);
    // Categories go bottom-up: index 0 is the last building.
    const QPointF milieu = vue->chart()->mapToPosition(QPointF(150.0, 0.0), series);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->mapFromScene(milieu));
    EXPECT_EQ(shown.page.SelectedSite(), &project->Site(1));
    const QPointF haut = vue->chart()->mapToPosition(QPointF(200.0, 1.0), series);
    QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->mapFromScene(haut));
    EXPECT_EQ(shown.page.SelectedSite(), &project->Site(0));

    // Without the declaration the support is unavailable: its picture goes.
    shown.page.findChild<QCheckBox*>(QStringLiteral("chkConfirmedByUser"))->setChecked(false);
    EXPECT_EQ(captions(shown.onglets()),
              (QStringList{QStringLiteral("Catégories"), QStringLiteral("Énergies"), QStringLiteral("Seuil")}));

    shown.page.DisplayProject(nullptr);
    EXPECT_EQ(shown.onglets()->count(), 0);
    EXPECT_TRUE(shown.page.findChild<QWidget*>(QStringLiteral("lblGraphiquesVide"))->isVisibleTo(&shown.page));
}
