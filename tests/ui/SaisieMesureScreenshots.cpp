// Pictures of every page of the measure editor for a lighting measure, a "Mesure Autre" and a TARVO
// measure, written as PNG files to the folder named by KOR_SCREENSHOTS_DIR (skipped without it).
// Each input page is shown in its largest state, so that clipping shows on the picture.
#include "SaisieMesureTestEnv.h"

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTreeWidget>

using namespace saisietest;

namespace {

// Empty when the variable is unset, which makes the test skip rather than write into the working
// folder.
QString dossier()
{
    return qEnvironmentVariable("KOR_SCREENSHOTS_DIR");
}

// Pending events are processed first so that layout and repaint from the last click or entry reach
// the grab. A failed save is reported with its path, but the run goes on to the next page.
void photographier(QWidget& dlg, const QString& nom)
{
    QApplication::processEvents();
    const QString path = QDir(dossier()).filePath(QStringLiteral("editeur-%1.png").arg(nom));
    EXPECT_TRUE(dlg.grab().save(path)) << path.toStdString();
}

} // namespace

TEST(SaisieMesureScreenshots, EveryPageOfTheEditor)
{
    if (dossier().isEmpty())
        GTEST_SKIP() << "KOR_SCREENSHOTS_DIR not set";
    // Creates the folder and any missing parents; if this fails, each later save fails and is
    // reported by photographier.
    QDir().mkpath(dossier());
    SaisieEnv env;
    // Three existing fuel-heated buildings of different areas, plus one new electric building that
    // matches none of them.
    for (double aire : {500.0, 800.0, 1200.0})
        env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, aire);
    env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Electrique, 640.0);

    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    choisirGroupe(dlg, 0);
    auto* groupes = dlg.findChild<QTreeWidget*>(QStringLiteral("tvGroupe"));
    // Making the first group row current fills the list of its buildings, so the picture shows
    // that list at its fullest.
    groupes->setCurrentItem(groupes->topLevelItem(0));
    photographier(dlg, QStringLiteral("1-batiments"));

    QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    photographier(dlg, QStringLiteral("2-categories"));

    cliquer(dlg, QStringLiteral("Éclairage"));
    ASSERT_TRUE(attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
    photographier(dlg, QStringLiteral("3-mesures"));

    cliquer(dlg, QStringLiteral("Luminaires DEL"));
    // Ticking both boxes and entering 9000 hours, above 8760, brings up every optional part of the
    // lighting page, including the hours warning button.
    dlg.findChild<QCheckBox*>(QStringLiteral("chkEspaceRefrigere"))->click();
    dlg.findChild<QCheckBox*>(QStringLiteral("chkOverride"))->click();
    saisir(dlg, "edOverrideNbHeure", QStringLiteral("9000"));
    photographier(dlg, QStringLiteral("4-eclairage"));

    // Two steps back reach the top level again, since the lighting measures sit below a
    // single-entry sub-category.
    QTest::mouseClick(bouton(dlg, "btnPrecedent"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
    QTest::mouseClick(bouton(dlg, "btnPrecedent"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    cliquer(dlg, QStringLiteral("Enveloppe"));
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Gains TARVO"), QStringLiteral("Mesure autre")}));
    cliquer(dlg, QStringLiteral("Mesure autre"));
    dlg.findChild<QRadioButton*>(QStringLiteral("rbSaisiAutreBrute"))->click();
    // A long name that holds an ampersand tests the widths and the text drawing.
    dlg.findChild<QLineEdit*>(QStringLiteral("edAutreNom"))
        ->setText(QStringLiteral("Récupération de chaleur & ventilation"));
    saisir(dlg, "edAutreConsGazNaturel", QStringLiteral("100"));
    photographier(dlg, QStringLiteral("5-autre"));

    QTest::mouseClick(bouton(dlg, "btnPrecedent"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Gains TARVO"), QStringLiteral("Mesure autre")}));
    cliquer(dlg, QStringLiteral("Gains TARVO"));
    saisir(dlg, "edTARVOEletric", QStringLiteral("-12500"));
    photographier(dlg, QStringLiteral("6-tarvo"));

    // The close box asks for confirmation; a scripted Yes lets the dialog close instead of staying
    // open at the end of the test.
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    dlg.close();
}
