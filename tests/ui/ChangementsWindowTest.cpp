// The window after a catalogue update: a request saved with the sample catalogue and opened by a
// program on the updated one (support/UpdatedCatalogue.h) shows "Changements depuis le dernier
// enregistrement" at once; the dialog copies its list, opens its help page, and comes back from the
// ribbon's "Changements du calcul" until the project is saved; the saved project reopens with nothing
// to show.
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "catalogue/KORDM.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"
#include "support/UpdatedCatalogue.h"
#include "ui/ChangementsCalculDialog.h"
#include "ui/KORMain.h"

#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString CatalogueKey = QStringLiteral("changes-window-catalogue");

class ChangementsWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_catalogues = new updated::Catalogues(CatalogueKey); }
    static void TearDownTestSuite()
    {
        delete s_catalogues;
        s_catalogues = nullptr;
    }

    void SetUp() override
    {
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
        // The request, saved by a program on the catalogue before the update.
        startOn(s_catalogues->Avant());
        path = install.Dir.file(QStringLiteral("Demande") + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*updated::Request(), path);
        // The program of the test, on the updated catalogue.
        startOn(s_catalogues->Apres());
        window = std::make_unique<TfrmKORMain>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override
    {
        if (window && window->Project())
            window->Project()->ClearModified();
        window.reset();
        app.reset();
    }

    void startOn(const QString& catalogue)
    {
        window.reset();
        app.reset();
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"), catalogue);
        app = std::make_unique<TOVAppKOR>(install.Context(), TOVAppKORProgrammeMode::NIV);
        app->Initialize();
    }

    QAction* action() const { return window->findChild<QAction*>(QStringLiteral("actChangementsCalcul")); }
    QWidget* button() const { return window->findChild<QWidget*>(QStringLiteral("btnactChangementsCalcul")); }

    static inline updated::Catalogues* s_catalogues = nullptr;
    UiTestInstallation install;
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TfrmKORMain> window;
    QString path;
};

} // namespace

TEST_F(ChangementsWindow, ShownAfterOpenKeptUntilSavedThenGone)
{
    TfrmChangementsCalcul* dialog = window->ChangementsCalcul();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(button()->isVisibleTo(window.get()));

    ASSERT_TRUE(window->OpenProjectFile(path));
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Changements depuis le dernier enregistrement"));
    ASSERT_NE(dialog->Changements(), nullptr);
    EXPECT_EQ(dialog->Changements()->Changements.size(), 6u);
    EXPECT_TRUE(dialog->ReportHtml().contains(QStringLiteral("mesure 4 – Toiture blanche à haute réflectance")));
    EXPECT_TRUE(action()->isEnabled());
    EXPECT_TRUE(button()->isVisibleTo(window.get()));

    // The viewer's buttons once each, then the dialog's own; each control named for screen readers.
    QStringList boutons;
    for (const QPushButton* b : dialog->findChildren<QPushButton*>())
        boutons << b->text();
    EXPECT_EQ(boutons, QStringList({QStringLiteral("Imprimer"), QStringLiteral("Exporter en PDF"),
                                    QStringLiteral("Enregistrer (HTML)"), QStringLiteral("Copier"),
                                    QStringLiteral("Aide")}));
    EXPECT_TRUE(UnnamedTabControls(*dialog).isEmpty()) << UnnamedTabControls(*dialog).join(' ').toStdString();
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("WB_Preview"))->accessibleName(), dialog->windowTitle());

    // "Copier": the list as text (and as the table).
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Btn_Copier")), Qt::LeftButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Changements depuis le dernier enregistrement\n\nProjet\n")))
        << QApplication::clipboard()->text().toStdString();
    // F1 opens the dialog's page.
    QTest::keyClick(dialog, Qt::Key_F1);
    EXPECT_TRUE(install.Help->Calls.contains(QStringLiteral("context %1").arg(TfrmChangementsCalcul::HelpContext)))
        << install.Help->Calls.join(' ').toStdString();

    // Closed, then shown again from the ribbon.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    action()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->isVisible(); }));
    dialog->close();

    // Saved: the file holds the new figures, there is nothing left to show.
    ASSERT_TRUE(window->SaveProject(false));
    EXPECT_EQ(dialog->Changements(), nullptr);
    EXPECT_FALSE(action()->isEnabled());
    EXPECT_FALSE(button()->isVisibleTo(window.get()));

    window->CloseProject(false, false);
    ASSERT_TRUE(window->OpenProjectFile(path));
    QTest::qWait(50);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->Changements(), nullptr);
}
