// The measure editor driven through its real widgets offscreen: adding down the category tree to
// one building and to a group, modifying, the refusals of "Terminer", the building page's group
// rules, the pass-through of single-entry levels, the close box and a failing calculation.
#include "SaisieMesureTestEnv.h"
#include "ui/EntryControls.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

using namespace saisietest;

namespace {

// From the top level of the selection page down to the lighting measures: "Éclairage" holds a
// single sub-category, whose measures show at once.
bool descendreAEclairage(QWidget& dlg)
{
    // False if either level does not show exactly its expected choices.
    if (!attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}))
        return false;
    cliquer(dlg, QStringLiteral("Éclairage"));
    return attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")});
}

// The editor opened to add a measure to the project's only building, at the lighting measures.
bool ouvrirAuxMesuresEclairage(TfrmAjoutMesure& dlg, TOVKORProject& projet)
{
    // Only valid for a project with one building, where no building page comes first.
    dlg.PreparerAjout(projet);
    dlg.show();
    return descendreAEclairage(dlg);
}

} // namespace

TEST(SaisieMesure, AddsAMeasureToOneBuildingByClickingDownTheCategories)
{
    SaisieEnv env;
    TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    // Starting clean means the final IsModified check can only pass because the dialog added the
    // measure.
    env.projet->ClearModified();
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();

    // One building: no building page; the top level offers its two categories.
    EXPECT_FALSE(dlg.IsTabVisible(TfrmAjoutMesure::tsSelBatiment));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Assistant - sélection d’une mesure"));
    // The editor opens at a fixed size.
    EXPECT_EQ(dlg.size(), QSize(731, 624));
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    // At the top level there is nothing to go back to.
    EXPECT_FALSE(action(dlg, "actMovePrevious")->isEnabled());

    // Éclairage holds a single sub-category: its measures show at once.
    cliquer(dlg, QStringLiteral("Éclairage"));
    ASSERT_TRUE(attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
    EXPECT_EQ(texte(dlg, "lliHeader"), QStringLiteral("Catégorie : Éclairage – Intérieur & extérieur"));
    cliquer(dlg, QStringLiteral("Toiture"));
    // ASSERT rather than EXPECT, because every later step needs the standard input page.
    ASSERT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsEditMesureStd);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Assistant - données sur la mesure"));
    EXPECT_EQ(texte(dlg, "lblNomMesure"), QStringLiteral("Mesure : Toiture"));

    // The space used as a thousands separator is read through, so the field holds 1000.
    saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("1 000"));
    terminer(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(dlg.MesuresCreees().size(), 1u);
    const TOVKORMesureImplantee& m = *dlg.MesuresCreees().front();
    EXPECT_EQ(m.Liste()->Site(), &site);
    EXPECT_EQ(m.NoSequentiel(), 1);
    EXPECT_EQ(m.SaisiValeur(), 1000.0);
    // Toiture gives 2 units of electric savings per square metre here: 1000 m² gives 2000. The
    // modification test shows the same ratio, 400 gives 800.
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 2000);
    EXPECT_TRUE(env.projet->IsModified());
}

TEST(SaisieMesure, SingleEntryLevelsArePassedThroughComingBack)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TfrmAjoutMesure dlg;
    ASSERT_TRUE(ouvrirAuxMesuresEclairage(dlg, *env.projet));
    // Below the top level, going back is possible.
    ASSERT_TRUE(action(dlg, "actMovePrevious")->isEnabled());

    // "Précédent" skips Éclairage, which holds one entry, and lands on the top level.
    QTest::mouseClick(bouton(dlg, "btnPrecedent"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    EXPECT_EQ(texte(dlg, "lliHeader"), QStringLiteral("Choisir une catégorie de mesure"));
    EXPECT_FALSE(action(dlg, "actMovePrevious")->isEnabled());

    // The mouse's back button walks back from an input page to the measures.
    cliquer(dlg, QStringLiteral("Enveloppe"));
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Gains TARVO"), QStringLiteral("Mesure autre")}));
    cliquer(dlg, QStringLiteral("Gains TARVO"));
    ASSERT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsEditMesureTARVO);
    // The back button is clicked on an input field, not on the dialog itself, and still steps
    // back. Enveloppe holds two measures, so that level is not skipped and the page stays on the
    // measure list.
    QTest::mouseClick(dlg.findChild<QWidget*>(QStringLiteral("edTARVOPropane")), Qt::BackButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Gains TARVO"), QStringLiteral("Mesure autre")}));
    EXPECT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsSelMesure);
}

TEST(SaisieMesure, AGroupOfThreeGetsThreeConsecutiveMeasuresWithEachClampedArea)
{
    SaisieEnv env;
    std::vector<TOVKORSite*> sites;
    for (double aire : {500.0, 800.0, 1200.0})
        sites.push_back(&env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, aire));
    // Numbering resumes after the last number used: the three new measures get 5, 6 and 7.
    env.projet->SetDernNoMesure(4);
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Assistant - sélection d’un bâtiment"));

    // The three buildings share nature and source, so they form one group of three. The notice
    // below counts them.
    choisirGroupe(dlg, 0);
    QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    auto* notice = dlg.findChild<QLabel*>(QStringLiteral("lblMessageMultiBatiment"));
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("La mesure sera ajoutée aux 3 bâtiments sélectionnés"));
    cliquer(dlg, QStringLiteral("Éclairage"));
    ASSERT_TRUE(attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
    cliquer(dlg, QStringLiteral("Toiture"));
    saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("1000"));
    terminer(dlg);

    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    const auto& created = dlg.MesuresCreees();
    ASSERT_EQ(created.size(), 3u);
    // The 1000 m² entered is capped at each building's area: min(500, 1000) = 500, min(800, 1000)
    // = 800, min(1200, 1000) = 1000.
    const double attendu[] = {500.0, 800.0, 1000.0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(created[i]->Liste()->Site(), sites[i]);
        EXPECT_EQ(created[i]->NoSequentiel(), 5 + static_cast<int>(i));
        EXPECT_EQ(created[i]->SaisiValeur(), attendu[i]);
        // Admissible savings equal the capped area in whole units.
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Admissible), static_cast<int>(attendu[i]));
    }
}

TEST(SaisieMesure, BuildingPageOffersGroupsOfAlikeBuildingsOneTickedAtATime)
{
    SaisieEnv env;
    // Existing fuel-heated buildings a and c form group 1, and the two new fuel-heated ones form
    // group 2. The electric building is alike to no other and is in no group, which gives two rows
    // of two buildings each.
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Combustible, 600.0);
    TOVKORSite& c = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 700.0);
    env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Combustible, 800.0);
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Electrique, 900.0);
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();

    auto* groupes = dlg.findChild<QTreeWidget*>(QStringLiteral("tvGroupe"));
    auto* inclus = dlg.findChild<QTreeWidget*>(QStringLiteral("tvBatiment"));
    auto* lblGroupe = dlg.findChild<QLabel*>(QStringLiteral("lblGroupe"));
    ASSERT_EQ(groupes->topLevelItemCount(), 2);
    EXPECT_EQ(groupes->topLevelItem(0)->text(1), QStringLiteral("1"));
    EXPECT_EQ(groupes->topLevelItem(0)->text(2), QStringLiteral("Bureaux"));
    EXPECT_EQ(groupes->topLevelItem(0)->text(5), QStringLiteral("2"));
    EXPECT_EQ(groupes->topLevelItem(1)->text(1), QStringLiteral("2"));
    // The group tree and "Suivant" stay disabled until the group radio is chosen and a row is
    // ticked.
    EXPECT_FALSE(groupes->isEnabled());
    EXPECT_FALSE(action(dlg, "actMoveNext")->isEnabled());

    // The group radio without a ticked row: "Suivant" disabled and the label in red.
    dlg.findChild<QRadioButton*>(QStringLiteral("rbBatimentGroupe"))->click();
    EXPECT_TRUE(groupes->isEnabled());
    EXPECT_FALSE(dlg.findChild<QComboBox*>(QStringLiteral("cboBatiment"))->isEnabled());
    EXPECT_EQ(lblGroupe->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(action(dlg, "actMoveNext")->isEnabled());

    EXPECT_EQ(inclus->topLevelItemCount(), 0);
    // Ticking a group shows its buildings at once.
    groupes->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_EQ(inclus->topLevelItemCount(), 2);
    EXPECT_TRUE(inclus->topLevelItem(1)->text(0).startsWith(c.GetNoEtNom()));
    EXPECT_EQ(lblGroupe->palette().color(QPalette::WindowText), QColor(Qt::gray));
    EXPECT_TRUE(action(dlg, "actMoveNext")->isEnabled());
    // Ticking a second group unticks the first and makes the new row current, so at most one group
    // is ticked.
    groupes->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(groupes->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(groupes->currentItem(), groupes->topLevelItem(1));

    // The building list follows the current row even when that row is unticked: row 0 shows a and
    // c again.
    groupes->setCurrentItem(groupes->topLevelItem(0));
    ASSERT_EQ(inclus->topLevelItemCount(), 2);
    // Buildings of different areas: each one's area follows its name.
    EXPECT_EQ(inclus->topLevelItem(0)->text(0), a.GetNoEtNom() + QStringLiteral(" (500 m²)"));
    EXPECT_EQ(inclus->topLevelItem(1)->text(0), c.GetNoEtNom() + QStringLiteral(" (700 m²)"));

    // Back to a single building: every row unticked, the list of buildings of a group emptied.
    dlg.findChild<QRadioButton*>(QStringLiteral("rbBatimentUnique"))->click();
    EXPECT_EQ(groupes->topLevelItem(1)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(inclus->topLevelItemCount(), 0);
    EXPECT_FALSE(action(dlg, "actMoveNext")->isEnabled());
    dlg.findChild<QComboBox*>(QStringLiteral("cboBatiment"))->setCurrentIndex(2);
    EXPECT_TRUE(action(dlg, "actMoveNext")->isEnabled());
}

TEST(SaisieMesure, BuildingsThatAllDifferOfferNoGroup)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Combustible, 600.0);
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    // Two buildings of different nature have nothing alike, so there are no rows and the group
    // radio cannot be chosen.
    EXPECT_EQ(dlg.findChild<QTreeWidget*>(QStringLiteral("tvGroupe"))->topLevelItemCount(), 0);
    EXPECT_FALSE(dlg.findChild<QRadioButton*>(QStringLiteral("rbBatimentGroupe"))->isEnabled());
}

TEST(SaisieMesure, ModifyingAMeasureChangesItsSavings)
{
    SaisieEnv env;
    TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    // The measure starts at 400 m², which gives 800 at the same 2-per-m² ratio. After the edit,
    // 600 gives 1200.
    TOVKORMesureImplantee& m = env.ajouter(site, Toiture, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(400.0); });
    ASSERT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 800);
    env.projet->ClearModified();

    TfrmAjoutMesure dlg;
    dlg.PreparerModification(*env.projet, m);
    dlg.show();
    EXPECT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsEditMesureStd);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Assistant - données sur la mesure"));
    // A modification opens straight on the input page, with no step back into the category tree
    // and no next step.
    EXPECT_FALSE(action(dlg, "actMovePrevious")->isEnabled());
    EXPECT_FALSE(action(dlg, "actMoveNext")->isEnabled());
    EXPECT_EQ(texte(dlg, "edMesureDetailSuperficie"), QStringLiteral("400"));

    saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("600"));
    terminer(dlg);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(m.SaisiValeur(), 600.0);
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 1200);
    EXPECT_TRUE(env.projet->IsModified());
}

TEST(SaisieMesure, TerminerListsTheRefusedInputsAndFocusesTheFirst)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TfrmAjoutMesure dlg;
    ASSERT_TRUE(ouvrirAuxMesuresEclairage(dlg, *env.projet));
    cliquer(dlg, QStringLiteral("Luminaires DEL"));
    dlg.findChild<QCheckBox*>(QStringLiteral("chkOverride"))->click();
    // Zero hours, with the other fields left empty, leaves seven refused inputs. They are listed
    // in the order checked below, and focus moves to the first of them, the luminous flux field.
    saisir(dlg, "edOverrideNbHeure", QStringLiteral("0"));
    env.dialogs->Clear();

    terminer(dlg);
    // A refusal keeps the dialog open, and nothing is added to the building.
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(env.dialogs->Count(), 1);
    const RecordingDialogs::Record& box = env.dialogs->Last();
    EXPECT_EQ(box.Caption, QStringLiteral("Assistant - données sur la mesure"));
    EXPECT_EQ(box.Title, QStringLiteral("Un ou plusieurs paramètres sont invalides!"));
    EXPECT_TRUE(box.Text.startsWith(QStringLiteral("Vous devez fournir des informations adéquates pour les paramètres "
                                                   "suivants afin de compléter la saisie de la mesure :\n")));
    EXPECT_TRUE(box.Text.endsWith(QStringLiteral("\n• Flux lumineux\n• Quantité\n• Numéro de modèle\n• Régulation "
                                                 "ajoutée\n• DLC Premium\n• Horaire annuel\n• Justificatif")))
        << box.Text.toStdString();
    EXPECT_EQ(dlg.focusWidget(), dlg.findChild<QWidget*>(QStringLiteral("edFluxLumineux")));
    EXPECT_TRUE(env.projet->Site(0).MesureImplantee().IsEmpty());
}

TEST(SaisieMesure, HoursAbove8760ShowTheWarningButtonWhichSetsTheLimit)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TfrmAjoutMesure dlg;
    ASSERT_TRUE(ouvrirAuxMesuresEclairage(dlg, *env.projet));
    cliquer(dlg, QStringLiteral("Luminaires DEL"));
    dlg.findChild<QCheckBox*>(QStringLiteral("chkOverride"))->click();
    auto* avertissement = dlg.findChild<QWidget*>(QStringLiteral("btnOverrideAvertissement"));
    EXPECT_FALSE(avertissement->isVisible());
    // 9000 is above the 8760-hour yearly limit, so the warning button appears. Clicking it shows
    // the message, sets the limit, and hides the button again.
    saisir(dlg, "edOverrideNbHeure", QStringLiteral("9000"));
    ASSERT_TRUE(avertissement->isVisible());
    env.dialogs->Clear();
    QTest::mouseClick(avertissement, Qt::LeftButton);
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Text,
              QStringLiteral("Le nombre d’heures/année doit se retrouver entre 0 et 8760, la valeur saisie sera donc "
                             "ignorée et substituée par la valeur limite."));
    // The limit is shown with a non-breaking space as the thousands separator.
    EXPECT_EQ(texte(dlg, "edOverrideNbHeure"), QStringLiteral("8\u00a0760"));
    EXPECT_FALSE(avertissement->isVisible());
}

TEST(SaisieMesure, TheCloseBoxAsksBeforeDroppingTheMeasure)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    env.dialogs->Clear();

    // A No answer keeps the dialog open. A later Yes closes it as Rejected and adds nothing.
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Confirmation);
    EXPECT_EQ(env.dialogs->Last().Text, QStringLiteral("Annuler l’ajout de la mesure ?"));

    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    dlg.close();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(dlg.MesuresCreees().empty());
    EXPECT_TRUE(env.projet->Site(0).MesureImplantee().IsEmpty());
}

TEST(SaisieMesure, BuildingsBeyondTheCurveReceiveTheMeasureWithoutSavingsAndOneMessage)
{
    SaisieEnv env;
    // With 1100 m² entered, the capped areas are 500, 1000 and 1100. Only 500 lies on the curve
    // and gets 1000 in electric savings, while the other two get 0.
    for (double aire : {500.0, 1000.0, 1200.0})
        env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, aire);
    env.projet->ClearModified();
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    choisirGroupe(dlg, 0);
    QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
    ASSERT_TRUE(descendreAEclairage(dlg));
    // The curve of "Toiture courte" stops at 900 m2: 1 000 and 1 100 m2 lie beyond it.
    cliquer(dlg, QStringLiteral("Toiture courte"));
    saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("1100"));
    env.dialogs->Clear();
    terminer(dlg);

    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Two buildings fail the lookup, yet only one message is shown. All three measures are still
    // created and numbered 1 to 3.
    EXPECT_EQ(env.dialogs->Texts(),
              QStringList{QStringLiteral("Aucune information trouvée dans la base de données CVCA")});
    ASSERT_EQ(dlg.MesuresCreees().size(), 3u);
    const std::vector<int> electrique{1000, 0, 0};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dlg.MesuresCreees()[i]->NoSequentiel(), static_cast<int>(i) + 1);
        EXPECT_EQ(dlg.MesuresCreees()[i]->GetEconomie(TOVKORTypeEconomie::Electrique), electrique[i]);
    }
    EXPECT_EQ(env.projet->DernNoMesure(), 3);
    EXPECT_TRUE(env.projet->IsModified());
}

TEST(SaisieMesure, F1OpensTheHelpPageOfTheFocusedField)
{
    SaisieEnv env;
    TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TOVKORMesureImplantee& m = env.ajouter(site, Toiture, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(400.0); });
    TfrmAjoutMesure dlg;
    dlg.PreparerModification(*env.projet, m);
    dlg.show();
    QWidget* champ = dlg.findChild<QWidget*>(QStringLiteral("edMesureDetailSuperficie"));
    champ->setFocus();
    ASSERT_EQ(dlg.focusWidget(), champ);
    // F1 on the focused field asks the help system for that field's context number.
    QTest::keyClick(champ, Qt::Key_F1);
    ASSERT_FALSE(env.help->Calls.isEmpty());
    EXPECT_EQ(env.help->Calls.last(), QStringLiteral("context 10363"));
}

TEST(SaisieMesure, NumberFieldsReadThePastedNumberBoundedAndRoundedOnItsOwnDigits)
{
    struct Cas
    {
        const char* texte;
        int decimals;
        double attendu;
    };
    // Cases covered: space and non-breaking-space separators; a comma or a point as the decimal
    // mark; and rounding half away from zero on the typed digits, so 1,005 gives 1.01 even though
    // 1.005 is stored just below that in binary, and -0,5 gives -1. Text that is not a number
    // leaves the field at 0, and values outside the range are capped at ±100000.
    const Cas cas[] = {
        {"1 000", 0, 1000.0},    {"1\u00a0000", 0, 1000.0}, {"1,005", 2, 1.01}, {"1.005", 2, 1.01},
        {"2,344", 2, 2.34},      {"-0,5", 0, -1.0},         {"12,5", 0, 13.0},  {"abc", 0, 0.0},
        {"250000", 0, 100000.0}, {"-250000", 0, -100000.0},
    };
    for (const Cas& c : cas) {
        TOVdxEditNumber champ;
        champ.SetRange(-100000.0, 100000.0, c.decimals);
        // Each case starts from an empty field, so earlier text cannot merge with the paste.
        champ.clear();
        champ.insert(QString::fromUtf8(c.texte)); // as a paste: a text that is no number stays out
        EXPECT_DOUBLE_EQ(champ.Value(), c.attendu) << c.texte;
    }
}

TEST(SaisieMesure, ListsShowTheirLongestChoiceWhole)
{
    SaisieEnv env;
    env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    TfrmAjoutMesure dlg;
    dlg.PreparerAjout(*env.projet);
    dlg.show();
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    cliquer(dlg, QStringLiteral("Éclairage"));
    ASSERT_TRUE(attendreChoix(
        dlg, {QStringLiteral("Toiture"), QStringLiteral("Toiture courte"), QStringLiteral("Luminaires DEL")}));
    cliquer(dlg, QStringLiteral("Luminaires DEL"));
    auto* list = dlg.findChild<QComboBox*>(QStringLiteral("cboEclIntCtrl"));
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        // Each choice carries its own text as a tooltip, so a cut-off choice can still be read.
        EXPECT_EQ(list->itemData(i, Qt::ToolTipRole).toString(), list->itemText(i));
        widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(i)));
    }
    // The drop-down is at least as wide as its longest choice; the closed list names its choice.
    EXPECT_GT(list->view()->minimumWidth(), widest);
    list->setCurrentIndex(0);
    // The closed list's tooltip names the current choice.
    EXPECT_EQ(list->toolTip(), list->itemText(0));
}
