#pragma once
// The measure editor's test catalogue and the small drivers of its widgets.
//
// Top level: Éclairage (its one sub-category "Intérieur & extérieur" holds the area measures and a
// lighting measure with every option) and Enveloppe (a TARVO measure and a "Mesure Autre").
// "Toiture": generic area, curve up to 100 000 m2 (2 kWh and 1 admissible kWh per m2), clamped
// to each building's floor area; "Toiture courte": the same with a curve that stops at 900 m2.
#include "UiTestSupport.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/ModelEnv.h"
#include "ui/SaisieMesure.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace saisietest {

inline constexpr int Toiture = 30;
inline constexpr int ToitureCourte = 31;
inline constexpr int LuminairesDEL = 32;
inline constexpr int GainsTARVO = 40;
inline constexpr int MesureAutre = 41;

class SaisieEnv : public modeltest::ModelEnv
{
public:
    explicit SaisieEnv(TOVProgramme programme = ProgrammeOE_Presc)
    {
        using modeltest::CodeSuperficie;
        cat.addCategorie(2, QStringLiteral("Enveloppe"), 0, 1);
        cat.addCategorie(3, QStringLiteral("Intérieur & extérieur"), 1, 0);
        const CatalogueFixture::Values limite{{QStringLiteral("Mesure_SaisieMax_SupBatiment"), 1}};
        cat.addMesure(Toiture, 3, QStringLiteral("Toiture"), 2, CodeSuperficie, avecOrdre(limite, 1));
        cat.addMesure(ToitureCourte, 3, QStringLiteral("Toiture courte"), 2, CodeSuperficie, avecOrdre(limite, 2));
        cat.addCourbe(Toiture, std::nullopt, std::nullopt, std::nullopt, 100000.0, 1.0, 0.0, 2.0, 0.0);
        cat.addCourbe(ToitureCourte, std::nullopt, std::nullopt, std::nullopt, 900.0, 1.0, 0.0, 2.0, 0.0);
        cat.addMesure(LuminairesDEL, 3, QStringLiteral("Luminaires DEL"), 5, 33,
                      {{QStringLiteral("mesure_ordre"), 3},
                       {QStringLiteral("Mesure_SaisieMin"), 500.0},
                       {QStringLiteral("Mesure_SaisieMax"), 60000.0},
                       {QStringLiteral("Mesure_AvecQte"), 1},
                       {QStringLiteral("Mesure_OptRegulationMode"), 2},
                       {QStringLiteral("Mesure_OptDescModele"), 1},
                       {QStringLiteral("Mesure_OptEffLuminaire"), 1},
                       {QStringLiteral("Mesure_OptTypeEspace"), 1},
                       {QStringLiteral("Mesure_OptOverride_Horaire"), 1}});
        cat.insert(QStringLiteral("tblGainControle"),
                   {{QStringLiteral("id_gainControle"), 1},
                    {QStringLiteral("GainControleDesc"), QStringLiteral("Détecteur de présence")},
                    {QStringLiteral("GainControle_PctInt"), 20.0}});
        cat.addMesure(GainsTARVO, 2, QStringLiteral("Gains TARVO"), 8, modeltest::CodeTarvo,
                      {{QStringLiteral("mesure_ordre"), 1}});
        cat.addMesure(MesureAutre, 2, QStringLiteral("Mesure autre"), 9, 35, {{QStringLiteral("mesure_ordre"), 2}});
        start(programme);
        // Every programme of this catalogue lets the lighting hours be overridden.
        for (TOVProgrammeInfo* info : app->ProgOVInfoList().Values())
            info->FCanOverrideHoraire = true;
        app->SetHelpViewer(help);
    }

    static CatalogueFixture::Values avecOrdre(CatalogueFixture::Values values, int ordre)
    {
        values.emplace_back(QStringLiteral("mesure_ordre"), ordre);
        return values;
    }

    std::shared_ptr<UiRecordingHelpViewer> help = std::make_shared<UiRecordingHelpViewer>();
};

inline QAction* action(QWidget& dlg, const char* name)
{
    return dlg.findChild<QAction*>(QString::fromLatin1(name));
}

inline QWidget* bouton(QWidget& dlg, const char* name)
{
    return dlg.findChild<QWidget*>(QString::fromLatin1(name));
}

inline QString texte(QWidget& dlg, const char* name)
{
    QWidget* w = dlg.findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    return QString();
}

// The buttons of the selection page, in their order.
inline QList<QPushButton*> choix(QWidget& dlg)
{
    QList<QPushButton*> buttons;
    for (QPushButton* b : dlg.findChildren<QPushButton*>())
        if (b->objectName().startsWith(QStringLiteral("btnChoix")) && b->isVisible())
            buttons << b;
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->objectName().mid(8).toInt() < b->objectName().mid(8).toInt();
    });
    return buttons;
}

// Waits for the selection page to show exactly these entries (the rebuilds run on a timer).
inline bool attendreChoix(QWidget& dlg, const QStringList& noms)
{
    return QTest::qWaitFor([&] {
        QStringList shown;
        for (QPushButton* b : choix(dlg))
            shown << b->accessibleName();
        return shown == noms;
    });
}

inline void cliquer(QWidget& dlg, const QString& nom)
{
    for (QPushButton* b : choix(dlg))
        if (b->accessibleName() == nom) {
            QTest::mouseClick(b, Qt::LeftButton);
            return;
        }
    ADD_FAILURE() << "no button " << nom.toStdString();
}

inline void saisir(QWidget& dlg, const char* name, const QString& text)
{
    auto* edit = dlg.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

inline void terminer(QWidget& dlg)
{
    QWidget* button = bouton(dlg, "btnTerminer");
    ASSERT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses the group radio and ticks the row.
inline void choisirGroupe(QWidget& dlg, int row)
{
    dlg.findChild<QAbstractButton*>(QStringLiteral("rbBatimentGroupe"))->click();
    auto* groupes = dlg.findChild<QTreeWidget*>(QStringLiteral("tvGroupe"));
    ASSERT_GT(groupes->topLevelItemCount(), row);
    groupes->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

} // namespace saisietest
