// "Annuler" and "Rétablir" in the main window: measures added, changed and deleted, then fields typed on
// step 1, are undone one by one back to the saved project (which the window then shows unmodified) and
// redone to where the user was; the captions name the change, and a screen reader finds both buttons.
#include "SaisieMesureTestEnv.h"
#include "catalogue/AppKOR.h"
#include "catalogue/KORDM.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Site.h"
#include "storage/ProjectFile.h"
#include "support/ModalDriver.h"
#include "ui/EntryControls.h"
#include "ui/KORMain.h"
#include "ui/MesuresPage.h"
#include "ui/SitesPage.h"
#include "ui/UndoHistory.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace saisietest;

namespace {
using EditorDriver = ModalDriver<TfrmAjoutMesure>;

// What the user sees of the project: the buildings' names and cities, each measure with its figures.
QStringList state(const TOVKORProject& project)
{
    QStringList lines{project.NoDossier()};
    for (const auto& site : project.Sites()) {
        lines << site->Name() + QLatin1Char('|') + site->City();
        for (TOVKORMesureImplantee* m : site->MesureImplantee().ParNumero())
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(m->NoSequentiel())
                         .arg(m->SaisiValeur())
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Electrique))
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Admissible));
    }
    return lines;
}

class UndoWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
        env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 900.0);
        env.projet->SetIsSealed(true);
        path = folder.file(QStringLiteral("historique") + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*env.projet, path);

        window = std::make_unique<TfrmKORMain>();
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->OpenProjectFile(path));
        action("actEtape2")->trigger();
        page = window->findChild<TMesuresPage*>();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        if (window && window->Project())
            window->Project()->ClearModified();
        window.reset();
    }

    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QString status() const { return window->findChild<QLabel*>(QStringLiteral("stPanel0"))->text(); }

    void addToiture(const QString& area)
    {
        EditorDriver driver([area](TfrmAjoutMesure& dlg) {
            // The editor opens with no building chosen: the first one receives the measure.
            dlg.findChild<QComboBox*>(QStringLiteral("cboBatiment"))->setCurrentIndex(0);
            QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
            ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
            cliquer(dlg, QStringLiteral("Éclairage"));
            ASSERT_TRUE(attendreChoix(
                dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
            cliquer(dlg, QStringLiteral("Toiture"));
            saisir(dlg, "edMesureDetailSuperficie", area);
            terminer(dlg);
        });
        action("actMesureAjout")->trigger();
        ASSERT_TRUE(driver.Driven());
    }

    // Types into a step-1 field as the user does: focus, keys, then the focus leaves (QTest types
    // ASCII keys only).
    void typeInto(const char* name, const QString& text)
    {
        auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(field, nullptr) << name;
        // The dialogs of the measures may have left the window inactive: focus follows activation.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
        field->selectAll();
        QTest::keyClicks(field, text);
        window->findChild<QWidget*>(QStringLiteral("nbSites"))->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !field->hasFocus(); }));
    }

    SaisieEnv env;
    TempDir folder;
    QString path;
    std::unique_ptr<TfrmKORMain> window;
    TMesuresPage* page = nullptr;
};

} // namespace

TEST_F(UndoWindow, EveryChangeUndoneBackToTheSavedProjectThenRedone)
{
    QAction* annuler = action("actAnnuler");
    QAction* retablir = action("actRetablir");
    EXPECT_FALSE(annuler->isEnabled());
    EXPECT_FALSE(retablir->isEnabled());
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(retablir->text(), QStringLiteral("Rétablir"));
    const QStringList saved = state(*window->Project());

    addToiture(QStringLiteral("1 000"));
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : ajout de la mesure 1"));
    addToiture(QStringLiteral("300"));
    {
        EditorDriver driver([](TfrmAjoutMesure& dlg) {
            saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("600"));
            terminer(dlg);
        });
        action("actMesureModifier")->trigger();
        ASSERT_TRUE(driver.Driven());
    }
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : modification de la mesure 2"));
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    action("actMesureSupprimer")->trigger();
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : suppression de la mesure 2"));

    action("actEtape1")->trigger();
    typeInto("edSiteTitle", QStringLiteral("Siege social"));
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : modification du nom du bâtiment 1"));
    typeInto("edSiteLieuxVille", QStringLiteral("Levis"));
    EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : modification de la ville du bâtiment 1"));
    const QStringList edited = state(*window->Project());
    ASSERT_NE(edited, saved);
    EXPECT_EQ(edited[1], QStringLiteral("Siege social|Levis"));
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_FALSE(retablir->isEnabled());

    // Six changes, one undo each: the city, the name, the deletion, the change, the two additions.
    const QStringList undone = {QStringLiteral("modification de la ville du bâtiment 1"),
                                QStringLiteral("modification du nom du bâtiment 1"),
                                QStringLiteral("suppression de la mesure 2"),
                                QStringLiteral("modification de la mesure 2"),
                                QStringLiteral("ajout de la mesure 2"),
                                QStringLiteral("ajout de la mesure 1")};
    for (const QString& name : undone) {
        ASSERT_TRUE(annuler->isEnabled()) << name.toStdString();
        EXPECT_EQ(annuler->text(), QStringLiteral("Annuler : ") + name);
        annuler->trigger();
        EXPECT_EQ(retablir->text(), QStringLiteral("Rétablir : ") + name);
    }
    EXPECT_FALSE(annuler->isEnabled());
    EXPECT_EQ(state(*window->Project()), saved);
    EXPECT_FALSE(window->Project()->IsModified());
    EXPECT_EQ(status(), QString());
    EXPECT_FALSE(action("SaveProjectACT")->isEnabled());
    EXPECT_TRUE(page->RowsShown().empty());
    // The step-1 fields show the building as it was saved.
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("edSiteTitle"))->text(), window->Project()->Site(0).Name());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);

    for (qsizetype i = 0; i < undone.size(); ++i)
        retablir->trigger();
    EXPECT_FALSE(retablir->isEnabled());
    EXPECT_EQ(state(*window->Project()), edited);
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_EQ(status(), QStringLiteral("Données modifiées"));
    // The last change redone shows on its page, in its field.
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_EQ(window->findChild<QLineEdit*>(QStringLiteral("edSiteLieuxVille"))->text(), QStringLiteral("Levis"));
    ASSERT_EQ(page->RowsShown().size(), 1u);

    // Saved: the clean state moves there; undoing from it makes the project modified again.
    ASSERT_TRUE(window->SaveProject(false));
    EXPECT_FALSE(window->Project()->IsModified());
    annuler->trigger();
    EXPECT_TRUE(window->Project()->IsModified());
    retablir->trigger();
    EXPECT_FALSE(window->Project()->IsModified());
}

TEST_F(UndoWindow, OpeningAndSealingStartANewHistoryAndTheStackKeepsAHundredChanges)
{
    QAction* annuler = action("actAnnuler");
    action("actEtape1")->trigger();
    auto* sites = window->findChild<TSitesPage*>();
    for (int i = 0; i < 120; ++i) {
        // Two fields in turn: changes of different fields never join.
        if (i % 2)
            window->Project()->Site(1).SetName(QStringLiteral("Nom %1").arg(i));
        else
            window->Project()->Site(1).SetCity(QStringLiteral("Ville %1").arg(i));
        // A change through the page's signal, as the fields make it.
        emit sites->projectModified();
    }
    EXPECT_GE(window->History().Stack().count(), 100);
    EXPECT_TRUE(annuler->isEnabled());
    window->Project()->ClearModified();
    ASSERT_TRUE(window->OpenProjectFile(path));
    EXPECT_FALSE(annuler->isEnabled());
    EXPECT_EQ(window->History().Stack().count(), 0);
}

TEST_F(UndoWindow, AScreenReaderFindsAnnulerAndRetablir)
{
    for (const QString& name : {QStringLiteral("Annuler"), QStringLiteral("Rétablir")}) {
        bool found = false;
        for (QToolButton* button : window->findChildren<QToolButton*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            if (accessible && button->isVisibleTo(window.get()) && accessible->text(QAccessible::Name).startsWith(name))
                found = true;
        }
        EXPECT_TRUE(found) << name.toStdString();
    }
}
