// The page of step 1 driven with the keyboard over a small catalogue (use types "Annexe" and "Bureaux"):
// filling buildings, the kWh equivalents of an existing building, the area limit, the frozen fields of a
// sealed project, what marks the project modified, and the accessible names of every control.
#include "ui/SitesPage.h"

#include "model/ModelEnv.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/SourceTree.h"
#include "ui/EntryControls.h"
#include "ui/KORMain.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace modeltest;

namespace {

// Number fields group thousands with a no-break space (U+00A0), so expected texts such as 2 500
// are built as "2" + nbsp + "500" and not with an ordinary space.
const QString nbsp(QChar(0x00A0));

// Types a text key by key; letters outside ASCII ("è", "é") arrive as the text of their key event.
void typeText(QWidget* w, const QString& text)
{
    // Each character goes out as its own key event, so masks and number filters see the text one
    // key at a time, as they would from a user, and can refuse or reformat it key by key.
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Each test builds its own project and page through open(); the environment started in SetUp
// supplies the application, catalogue and recorded dialogs that the page reads.
class SitesPageTest : public ::testing::Test
{
protected:
    // The application must exist before open() creates a project, so the environment starts before
    // every test.
    void SetUp() override { env.start(); }
    void TearDown() override
    {
        // The page was handed the project's raw pointer by DisplayProject, so it is destroyed
        // first, while the project it shows still exists.
        page.reset();
        project.reset();
    }

    // Creates a project of `buildings` sites for the programme, shows it in a fresh 1100×800 page
    // and waits until the window is active, because keyboard focus and Tab moves only behave as
    // for a user in the active window.
    void open(TOVProgramme programme, int buildings)
    {
        project = TOVKORProject::CreerNouveau(programme, buildings);
        page = std::make_unique<TSitesPage>();
        page->resize(1100, 800);
        page->DisplayProject(project.get());
        page->show();
        page->activateWindow();
        // qWaitForWindowActive gives false after its timeout; a fatal assertion here returns from
        // open() only, so the calling test goes on without an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    }

    // Looks a child up by object name and by type; a missing name, or a widget that is not a T,
    // records a non-fatal failure naming it and returns nullptr.
    template <typename T = QWidget> T* field(const char* name) const
    {
        T* w = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TOVdxEdit* edit(const char* name) const { return field<TOVdxEdit>(name); }
    // findChild casts to TOVdxEditNumber, so a name that belongs to a plain TOVdxEdit gives
    // nullptr here.
    TOVdxEditNumber* number(const char* name) const { return field<TOVdxEditNumber>(name); }

    // TabFocusReason makes the focus-in handlers run as for a Tab move; processEvents lets them
    // and anything they post finish before the next key arrives.
    static void focus(QWidget* w)
    {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // Replaces the text of a field as a user would: everything selected, then typed.
    static void retype(QWidget* w, const QString& text)
    {
        focus(w);
        // Ctrl+A then Delete empties the field, so the typed text replaces the old value instead
        // of being inserted into it.
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        typeText(w, text);
    }
    // Tab goes to whichever widget has focus, so where it lands is decided by the page's own tab
    // order.
    static void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    static QString focusName()
    {
        // Gives an empty name when nothing has focus, so the comparisons in the tests fail instead
        // of dereferencing null.
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    ModelEnv env;
    std::unique_ptr<TOVKORProject> project;
    std::unique_ptr<TSitesPage> page;
};

} // namespace

TEST_F(SitesPageTest, TwoBuildingsOfProgramme2FilledWithTheKeyboard)
{
    open(ProgrammeOE_Presc, 2);
    // The spy is made after open(), so it counts only the changes made by the keys below and not
    // those of the first display.
    QSignalSpy modified(page.get(), &TSitesPage::projectModified);
    EXPECT_EQ(env.app->DisplayingDataCount(), 0) << "the display lowers the counter it raised";
    QListWidget* bar = field<QListWidget>("nbSites");
    ASSERT_EQ(bar->count(), 2);
    // Bar entries read " N - name"; before any typing a building is named "Bâtiment N".
    EXPECT_EQ(bar->item(0)->text(), QStringLiteral(" 1 - Bâtiment 1"));
    EXPECT_EQ(page->CurrentSite(), &project->Site(0));

    // PostalTyped is what the keys enter and PostalStored what the model keeps after formatting
    // ("h2x1y4" becomes "H2X 1Y4"); AreaValue is the number Area() must return.
    struct Building
    {
        QString Name, Address, City, PostalTyped, PostalStored, Area;
        double AreaValue;
        const char* Nature;
        const char* Source;
        int Vocation;
    };
    // The two buildings cover both natures, both energy sources and both use types of the
    // catalogue between them.
    const Building buildings[2] = {
        {QStringLiteral("Siège social"), QStringLiteral("100, rue Principale"), QStringLiteral("Montréal"),
         QStringLiteral("h2x1y4"), QStringLiteral("H2X 1Y4"), QStringLiteral("2500"), 2500.0, "btnNatureExistant",
         "btnSourceEnergyElectricity", VocationBureaux},
        {QStringLiteral("Entrepôt"), QStringLiteral("8 boul. Nord"), QStringLiteral("Laval"), QStringLiteral("H7N2K3"),
         QStringLiteral("H7N 2K3"), QStringLiteral("9999"), 9999.0, "btnNatureNew", "btnSourceEnergyCombustible",
         VocationAnnexe},
    };

    // The project number, then each field reached with Tab in reading order.
    focus(edit("edNumeroDossier"));
    // "abc12345" is stored upper-cased with a hyphen after four characters, "ABC1-2345".
    typeText(QApplication::focusWidget(), QStringLiteral("abc12345"));
    EXPECT_EQ(project->NoDossier(), QStringLiteral("ABC1-2345"));
    for (int b = 0; b < 2; ++b) {
        const Building& d = buildings[b];
        SCOPED_TRACE(d.Name.toStdString());
        // The second building is chosen with the bar's Down key, then focus goes back to the
        // project number so that the same Tab sequence starts from the same place.
        if (b == 1) {
            focus(bar);
            QTest::keyClick(bar, Qt::Key_Down);
            ASSERT_EQ(page->CurrentSite(), &project->Site(1));
            focus(edit("edNumeroDossier"));
        }
        tab();
        // Every focusName check pins the tab order; a failure stops the test, since the keys that
        // follow would land in the wrong field.
        ASSERT_EQ(focusName(), QStringLiteral("edSiteTitle"));
        typeText(QApplication::focusWidget(), d.Name);
        tab();
        ASSERT_EQ(focusName(), QStringLiteral("edSiteLieuxAdresse1"));
        typeText(QApplication::focusWidget(), d.Address);
        tab();
        ASSERT_EQ(focusName(), QStringLiteral("edSiteLieuxVille"));
        typeText(QApplication::focusWidget(), d.City);
        tab();
        ASSERT_EQ(focusName(), QStringLiteral("meSiteLieuxCodePostal"));
        typeText(QApplication::focusWidget(), d.PostalTyped);
        tab();
        ASSERT_EQ(focusName(), QStringLiteral("edSiteTotalArea"));
        typeText(QApplication::focusWidget(), d.Area);
        tab(); // the area limit button is hidden: the use type comes next
        ASSERT_EQ(focusName(), QStringLiteral("cboSiteVocation"));
        // The first letter typed in the combo selects the matching use type: "B" for Bureaux, "A"
        // for Annexe.
        typeText(QApplication::focusWidget(),
                 d.Vocation == VocationBureaux ? QStringLiteral("B") : QStringLiteral("A"));
        tab();
        // Tab from the use type always reaches btnNatureNew first; for the existing nature one
        // more Tab moves on to btnNatureExistant.
        ASSERT_EQ(focusName(), QStringLiteral("btnNatureNew"));
        if (QString::fromLatin1(d.Nature) != focusName())
            tab();
        ASSERT_EQ(focusName(), QString::fromLatin1(d.Nature));
        // Space presses the focused tool button, which chooses that nature.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Tabs over buttons until the wanted source; the loop also stops once focus leaves the
        // btn-named widgets, so the next assertion fails instead of the loop running on.
        while (focusName() != QString::fromLatin1(d.Source) && focusName().startsWith(QStringLiteral("btn")))
            tab();
        ASSERT_EQ(focusName(), QString::fromLatin1(d.Source));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    // Back to the first building: the fields show what was typed.
    QTest::keyClick(bar, Qt::Key_Up);
    // Going back up reloads the first building's fields from its site, so the checks below read
    // what the model kept.
    ASSERT_EQ(page->CurrentSite(), &project->Site(0));
    EXPECT_EQ(edit("edSiteTitle")->text(), buildings[0].Name);
    EXPECT_EQ(edit("meSiteLieuxCodePostal")->text(), buildings[0].PostalStored);
    // The 2500 typed shows grouped as 2 500.
    EXPECT_EQ(number("edSiteTotalArea")->text(), QStringLiteral("2") + nbsp + QStringLiteral("500"));
    EXPECT_EQ(field<QComboBox>("cboSiteVocation")->currentText(), QStringLiteral("Bureaux"));
    // The two nature actions are checkable and only the one chosen is checked.
    EXPECT_TRUE(field<QAction>("actNatureExistant")->isChecked());
    EXPECT_FALSE(field<QAction>("actNatureNew")->isChecked());

    for (int b = 0; b < 2; ++b) {
        const Building& d = buildings[b];
        const TOVKORSite& site = project->Site(b);
        SCOPED_TRACE(d.Name.toStdString());
        EXPECT_EQ(site.Name(), d.Name);
        EXPECT_EQ(site.Address(), d.Address);
        EXPECT_EQ(site.City(), d.City);
        EXPECT_EQ(site.PostalCode(), d.PostalStored);
        EXPECT_EQ(site.Area(), d.AreaValue);
        EXPECT_EQ(site.VocationID(), d.Vocation);
        // The bar entry follows the typed name, " 1 - Siège social" for the first building.
        EXPECT_EQ(bar->item(b)->text(), QStringLiteral(" %1 - ").arg(b + 1) + d.Name);
    }
    EXPECT_TRUE(project->Site(0).IsExistant());
    // The electricity source chosen for the first building reads back as IsTAE, the combustible
    // one of the second as IsCombustible.
    EXPECT_TRUE(project->Site(0).IsTAE());
    EXPECT_TRUE(project->Site(1).IsNouveau());
    EXPECT_TRUE(project->Site(1).IsCombustible());
    // With every field of both buildings filled, both project checks pass; 9999 m² stays under the
    // 10 000 m² limit of programme 2.
    EXPECT_TRUE(project->AllBuildingsDefined());
    EXPECT_TRUE(project->AllBuildingsAreaValid());
    EXPECT_TRUE(project->IsModified());
    EXPECT_GT(modified.count(), 0);
    // Programme 2 shows no consumption group.
    EXPECT_FALSE(field<QGroupBox>("lcgConsommation")->isVisible());
}

TEST_F(SitesPageTest, KWhEquivalentsOfAnExistingBuildingFollowTheQuantities)
{
    // Programme 3 with one existing building: choosing that nature is what shows the consumption
    // group.
    open(ProgrammeOE_SurM, 1);
    focus(field<QToolButton>("btnNatureExistant"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QGroupBox* group = field<QGroupBox>("lcgConsommation");
    ASSERT_TRUE(group->isVisible());
    EXPECT_EQ(group->title(), QStringLiteral("Consommation d’énergie annuelle avant les travaux"));
    TOVdxEditNumber* gazKWh = number("edSiteConsGazNaturelkWh");
    EXPECT_TRUE(gazKWh->isReadOnly()) << "computed by the model";

    retype(number("edSiteConsGazNaturel"), QStringLiteral("100"));
    // 100 units of natural gas give 775 kWh, read before focus leaves the field, so the equivalent
    // follows each key.
    EXPECT_EQ(gazKWh->text(), QStringLiteral("775"));
    retype(number("edSiteConsPropane"), QStringLiteral("3"));
    EXPECT_EQ(number("edSiteConsPropanekWh")->text(), QStringLiteral("15")); // 3 × 5.32 = 15.96
    retype(number("edSiteConsMazout"), QStringLiteral("1000"));
    // 1000 units of oil give 7 580 kWh.
    EXPECT_EQ(number("edSiteConsMazoutkWh")->text(), QStringLiteral("7") + nbsp + QStringLiteral("580"));
    retype(number("edSiteConsElectric"), QStringLiteral("123456"));
    // Electricity is entered in kWh, so its equivalent equals the quantity.
    EXPECT_EQ(number("edSiteConsElectrickWh")->text(), QStringLiteral("123") + nbsp + QStringLiteral("456"));
    const TOVKORSite& site = project->Site(0);
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::GazNaturel), 775);
    // The stored equivalent is 15, not 16: the model keeps the whole part of 15.96, like the
    // field.
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::Propane), 15);
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::Mazout), 7580);
    EXPECT_EQ(site.GetConsRef(TOVKORTypeEnergie::Electricite), 123456);

    // Pressing the nature already chosen keeps the consumptions; choosing the other one resets them.
    focus(field<QToolButton>("btnNatureExistant"));
    // Space on the nature that is already chosen leaves it checked and keeps the quantities, 100
    // units of gas here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(field<QAction>("actNatureExistant")->isChecked());
    EXPECT_EQ(site.GetConsRef(TOVKORTypeEnergie::GazNaturel), 100);
    EXPECT_EQ(number("edSiteConsGazNaturel")->text(), QStringLiteral("100"));
    focus(field<QToolButton>("btnNatureNew"));
    // Switching to a new building resets every quantity and kWh value to 0 and retitles the group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(site.IsNouveau());
    EXPECT_EQ(site.GetConsRef(TOVKORTypeEnergie::GazNaturel), 0);
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::GazNaturel), 0);
    EXPECT_EQ(group->title(), QStringLiteral("Consommation d’énergie annuelle de référence établie par TARVO"));
    // A new building types its kWh values; the quantities are hidden.
    EXPECT_FALSE(number("edSiteConsGazNaturel")->isVisible());
    // For a new building the kWh field is editable and writes straight to the model: 5000 typed is
    // 5000 stored.
    EXPECT_FALSE(gazKWh->isReadOnly());
    retype(gazKWh, QStringLiteral("5000"));
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::GazNaturel), 5000);
}

TEST_F(SitesPageTest, AreaLimitOfProgramme2)
{
    // Programme 2 wants less than 10 000 m²: 9999 keeps the limit button hidden, 10000 shows it,
    // and the model keeps 10000 until the button is used.
    open(ProgrammeOE_Presc, 1);
    TOVdxEditNumber* area = number("edSiteTotalArea");
    QToolButton* limit = field<QToolButton>("btnSiteAreaLimit");
    retype(area, QStringLiteral("9999"));
    EXPECT_FALSE(limit->isVisible());
    retype(area, QStringLiteral("10000"));
    ASSERT_TRUE(limit->isVisible());
    EXPECT_EQ(project->Site(0).Area(), 10000.0);

    // The button asks through the recorded dialogs, then replaces the area by 9 999 in both field
    // and model, hides itself and gives focus back to the area.
    limit->click();
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Text,
              QStringLiteral("La superficie du bâtiment doit être de moins de 10 000 m².\n\nLa valeur saisie sera "
                             "donc remplacée par la valeur limite."));
    EXPECT_EQ(area->text(), QStringLiteral("9") + nbsp + QStringLiteral("999"));
    EXPECT_EQ(project->Site(0).Area(), 9999.0);
    EXPECT_FALSE(limit->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), area);
}

TEST_F(SitesPageTest, AreaLimitOfProgramme3)
{
    // Programme 3 is the reverse of programme 2: the area must be at least 10 000 m², so 10000
    // hides the button and 9999 shows it.
    open(ProgrammeOE_SurM, 1);
    TOVdxEditNumber* area = number("edSiteTotalArea");
    QToolButton* limit = field<QToolButton>("btnSiteAreaLimit");
    retype(area, QStringLiteral("10000"));
    EXPECT_FALSE(limit->isVisible());
    retype(area, QStringLiteral("0"));
    EXPECT_FALSE(limit->isVisible()) << "an area of 0 never shows the button";
    retype(area, QStringLiteral("9999"));
    ASSERT_TRUE(limit->isVisible());
    // The button is reached with Tab right after the area.
    tab();
    EXPECT_EQ(QApplication::focusWidget(), limit);
    // Space on the focused limit button works like the click of programme 2 and raises the area to
    // 10 000.
    QTest::keyClick(limit, Qt::Key_Space);
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Text,
              QStringLiteral("La superficie des bâtiments doit être d’au moins 10 000 m².\n\nLa valeur saisie sera "
                             "donc remplacée par la valeur limite."));
    EXPECT_EQ(project->Site(0).Area(), 10000.0);
    EXPECT_EQ(area->text(), QStringLiteral("10") + nbsp + QStringLiteral("000"));
    EXPECT_FALSE(limit->isVisible());
}

TEST_F(SitesPageTest, Programme1AcceptsEveryAreaAndAsksNoUseType)
{
    // Programme 1 hides the use type row, shows no limit button even at 50 000 m² and shows no
    // consumption group for an existing building.
    open(ProgrammeSI_Presc, 1);
    EXPECT_FALSE(field("lciSiteVocation")->isVisible());
    retype(number("edSiteTotalArea"), QStringLiteral("50000"));
    EXPECT_FALSE(field("btnSiteAreaLimit")->isVisible());
    EXPECT_EQ(project->Site(0).Area(), 50000.0);
    focus(field<QToolButton>("btnNatureExistant"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(field("lcgConsommation")->isVisible());
}

TEST_F(SitesPageTest, ASealedProjectFreezesNatureSourceUseTypeAndArea)
{
    open(ProgrammeOE_Presc, 1);
    // The site's values are set through the model before sealing; LoadSiteFields then refreshes
    // the page so the enabled states follow the sealed project.
    TOVKORSite& site = project->Site(0);
    site.SetNature(TOVKORNature::BatimentExistant);
    site.SetSource(TOVKORSource::Electrique);
    site.SetArea(1500);
    site.SetVocationID(VocationBureaux);
    ASSERT_TRUE(project->SealIt());
    page->LoadSiteFields();

    for (const char* frozen : {"edSiteTotalArea", "cboSiteVocation", "btnNatureNew", "btnNatureExistant",
                               "btnSourceEnergyElectricity", "btnSourceEnergyCombustible"})
        EXPECT_FALSE(field(frozen)->isEnabled()) << frozen;
    for (const char* open :
         {"edSiteTitle", "edSiteLieuxAdresse1", "edSiteLieuxVille", "meSiteLieuxCodePostal", "edNumeroDossier"})
        EXPECT_TRUE(field(open)->isEnabled()) << open;
    EXPECT_TRUE(field<QAction>("actNatureExistant")->isChecked());
    field<QAction>("actNatureNew")->trigger(); // disabled: nothing happens
    EXPECT_TRUE(site.IsExistant());
    // A field left enabled still writes to the model after sealing.
    retype(edit("edSiteTitle"), QStringLiteral("Usine"));
    EXPECT_EQ(site.Name(), QStringLiteral("Usine"));
}

TEST_F(SitesPageTest, LookingAtBuildingsDoesNotModifyTheProject)
{
    open(ProgrammeOE_SurM, 2);
    project->Site(1).SetArea(12345.6); // a stored area with decimals stays as it is
    QListWidget* bar = field<QListWidget>("nbSites");
    // Moving to the second building and back, then saving the fields without any edit, must leave
    // the project unmodified and 12345.6 unrounded by the number field.
    focus(bar);
    QTest::keyClick(bar, Qt::Key_Down);
    QTest::keyClick(bar, Qt::Key_Up);
    page->SaveSiteFields();
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(project->Site(1).Area(), 12345.6);

    // An empty project number is stored empty, never as the mask's hyphen.
    TOVdxEdit* numero = edit("edNumeroDossier");
    focus(numero);
    // One letter stores "A…", then Backspace removes it: the model holds an empty number while the
    // field still shows the mask's literal.
    typeText(numero, QStringLiteral("a"));
    EXPECT_TRUE(project->NoDossier().startsWith(QStringLiteral("A"))) << project->NoDossier().toStdString();
    QTest::keyClick(numero, Qt::Key_Backspace);
    EXPECT_EQ(project->NoDossier(), QString());
    EXPECT_NE(numero->text(), QString()) << "the field itself shows the mask's literal";
}

TEST_F(SitesPageTest, NumberFieldsRefuseWhatIsNotANumber)
{
    open(ProgrammeOE_SurM, 1);
    focus(field<QToolButton>("btnNatureExistant"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    TOVdxEditNumber* electric = number("edSiteConsElectric");
    retype(electric, QStringLiteral("1500"));
    // The spy starts after the retype, so only the refusals below are counted.
    QSignalSpy refused(electric, &TOVdxEdit::keyRefused);

    typeText(electric, QStringLiteral("x.-"));
    EXPECT_EQ(refused.count(), 3) << "a letter, a decimal separator in a whole field, a minus under positive only";
    EXPECT_EQ(electric->text(), QStringLiteral("1500"));

    // A paste that is not a number counts as one more refusal and leaves both the field and the
    // model at 1500.
    QApplication::clipboard()->setText(QStringLiteral("mille"));
    QTest::keyClick(electric, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(refused.count(), 4);
    EXPECT_EQ(electric->text(), QStringLiteral("1500"));
    EXPECT_EQ(project->Site(0).GetConsRef(TOVKORTypeEnergie::Electricite), 1500);

    // The required electricity field, emptied, stays empty when the user leaves it, and its label is red.
    retype(electric, QString());
    tab();
    EXPECT_EQ(electric->text(), QString());
    EXPECT_TRUE(electric->IsEmpty());
    // Required() on the label is what marks the emptied electricity field as the one that must be
    // filled.
    EXPECT_TRUE(electric->Label()->Required());
    // Another field, emptied, shows 0.
    TOVdxEditNumber* gaz = number("edSiteConsGazNaturel");
    retype(gaz, QString());
    tab();
    // An optional number field left empty falls back to 0 once focus leaves it.
    EXPECT_EQ(gaz->text(), QStringLiteral("0"));
}

TEST_F(SitesPageTest, EveryVisibleControlHasAnAccessibleName)
{
    open(ProgrammeOE_SurM, 2);
    TOVdxEditNumber* area = number("edSiteTotalArea");
    // Under programme 3, 50 m² is below the 10 000 m² minimum, which shows the limit button so it
    // is checked too.
    retype(area, QStringLiteral("50")); // shows the area limit button
    focus(field<QToolButton>("btnNatureExistant"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // shows both consumption columns
    ASSERT_TRUE(field("btnSiteAreaLimit")->isVisible());
    ASSERT_TRUE(field("edSiteConsMazout")->isVisible());

    int checked = 0;
    // Only visible widgets that take Tab focus are checked, since those are the ones reached from
    // the keyboard; each must give a non-blank accessible name.
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
        ++checked;
    }
    // The lower bound keeps the loop from passing while checking too few widgets.
    EXPECT_GE(checked, 21) << "every field, the bar, the list and the buttons";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(number("edSiteTotalArea"))->text(QAccessible::Name),
              QStringLiteral("Superficie totale en m²"));
}

TEST(SitesPageHelp, EachEditionHasAHelpPageForStep1)
{
    // Each step-1 help context names a page resources/help/<context>.html in the source tree,
    // which must open and mention the area, its unit and an example.
    for (int context : {TfrmKORMain::HelpEtape1, TfrmKORMain::HelpEtape1ZOL}) {
        QFile page(kor::test::SourcePath("resources/help/%1.html").arg(context));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << context;
        const QString text = QString::fromUtf8(page.readAll());
        // What to enter, in which unit, with an example.
        EXPECT_TRUE(text.contains(QStringLiteral("Superficie totale"))) << context;
        EXPECT_TRUE(text.contains(QStringLiteral("m²"))) << context;
        EXPECT_TRUE(text.contains(QStringLiteral("Exemple"))) << context;
    }
}
