// The summary grid of the step-3 page and `kor-cli show --json` read the same project file and
// show the same cells.
#include "Step3Fixture.h"
#include "cli/KorCli.h"
#include "storage/ProjectFile.h"
#include "ui/SommaireModels.h"
#include "ui/SommairePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace Step3Ids;

namespace {

// The visible cells of the grid, row by row.
QList<QStringList> gridCells(TSommairePage& page)
{
    // Hidden columns are skipped, so each row holds just the cells the user sees, and the row
    // length depends on the programme.
    auto* grid = page.findChild<QTreeView*>(QStringLiteral("tvSommaireAppui"));
    QList<QStringList> rows;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->model()->columnCount(); ++column)
            if (!grid->isColumnHidden(column))
                cells << grid->model()->index(row, column).data().toString();
        rows << cells;
    }
    return rows;
}

} // namespace

TEST(SommaireCli, GridCellsEqualThoseOfKorCliShow)
{
    // Each programme gets its own fixture, folder and project file.
    for (const TOVProgramme programme : {ProgrammeOE_Presc, ProgrammeOE_SurM}) {
        Step3Fixture fx;
        const QString path = fx.folder() + QStringLiteral("/projet.ovniv");
        QList<QStringList> expected;
        {
            auto project = fx.projet(programme, 2);
            project->Site(0).SetName(QStringLiteral("Aréna"));
            fx.directe(*project, project->Site(0), 123456);
            fx.directe(*project, project->Site(1), 7001);
            project->Site(1).SetAppuiSelectionner(Item11, true);
            project->Site(1).SetAppuiBonis(0.01);
            TOVKORProjectFile::SaveToFile(*project, path); // raises on failure
            TSommairePage page;
            page.DisplayProject(project.get());
            expected = gridCells(page);
            page.DisplayProject(nullptr);
        }
        ASSERT_EQ(expected.size(), 2);
        // The fixture's application is stopped before the command line runs in a context of its
        // own.
        fx.stopApp();

        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        TVexaAppContext context = FixtureAppContext(fx.folder(), CatalogueFixture::password());
        // The French Canadian locale makes the command line format numbers as the grid does, such
        // as 0,050.
        context.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        const int code = RunKorCli(
            {QStringLiteral("--catalogue"), fx.cataloguePath(), QStringLiteral("show"), path, QStringLiteral("--json")},
            out, err, context);
        ASSERT_EQ(code, 0) << errText.toStdString();
        const QJsonObject result = QJsonDocument::fromJson(outText.toUtf8()).object();
        QList<QStringList> shown;
        // The JSON holds the rows under sommaire.lignes, each row an array of cell strings in the
        // grid's visible order.
        for (const QJsonValue& row : result.value(QStringLiteral("sommaire")).toObject().value(QStringLiteral("lignes")).toArray()) {
            QStringList cells;
            for (const QJsonValue& cell : row.toArray())
                cells << cell.toString();
            shown << cells;
        }
        // The programme is printed on failure because both runs share this check.
        EXPECT_EQ(shown, expected) << int(programme);
        // Programme 2 shows three columns, programme 3 nine.
        EXPECT_EQ(expected.first().size(), programme == ProgrammeOE_SurM ? 9 : 3);
    }
}
