/*
 * Collects what a new project needs: the number of buildings, the programme (buildings or
 * industrial systems), for buildings an area class, and a file number for the workbook actions.
 * Each toggle of the four choice actions and each change of the spin box re-runs UpdateRule, which
 * shows or hides the area group and enables "Créer", the workbook import and the template. These
 * actions emit createRequested, importRequested and templateRequested. Reset(edition) clears the
 * choices and may preset the programme. The window then reads the choices through Programme,
 * NoDossier and NombreBatiments.
 */
#include "ui/NewProjectPage.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Texts.h"
#include "model/EntryLimits.h"
#include "model/EntryRules.h"
#include "model/Project.h"
#include "model/SiteFieldRules.h"
#include "ui/Guards.h"
#include "ui/Texts.h"
#include "ui/WorkbookTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

// Creation needs at least one building, and either industrial systems or buildings with an area
// chosen. For example, (false, true, false, 3) gives false because no area is chosen, (true,
// false, false, 1) gives true, and a count of 0 gives false whatever else is chosen.
bool KORNewProject::PeutCreer(bool systemesIndustriels, bool batiments, bool areaChosen, int nombreBatiments)
{
    if (nombreBatiments < 1)
        return false;
    return systemesIndustriels || (batiments && areaChosen);
}

namespace {

constexpr int HelpNouveauProjet = 10676;

// The action is owned by `parent` and joins `group`, so the group's exclusion policy decides how
// it can be checked. The Latin-1 object name lets the action be found by name.
QAction* checkable(QObject* parent, const char* name, const QString& caption, QActionGroup* group)
{
    auto* action = new QAction(caption, parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

// The actions are created first because choiceButton and the tool buttons take them as default
// actions. The signals are connected only after the layout is built, and the closing UpdateRule
// sets the starting state.
TNewProjectPage::TNewProjectPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bstNouveauProjetPage"));
    setProperty(TOrvalieApplication::HelpContextProperty, HelpNouveauProjet);

    m_programmes = new QActionGroup(this);
    // Checking one programme unchecks the other. Nothing is checked at first, so no programme is
    // chosen until the user or Reset picks one.
    m_programmes->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    actNewProjProgBatiment = checkable(this, "actNewProjProgBatiment", UiTexts::ProgrammeBatiments, m_programmes);
    actNewProjProgIndustriel =
        checkable(this, "actNewProjProgIndustriel", UiTexts::ProgrammeSystemesIndustriels, m_programmes);
    // Both area buttons may be up: the user has not chosen yet.
    m_superficies = new QActionGroup(this);
    m_superficies->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    actAllBuildingUnder10000 =
        checkable(this, "actAllBuildingUnder10000", UiTexts::SuperficieMoins10000, m_superficies);
    actAllBuildingOver10000 =
        checkable(this, "actAllBuildingOver10000", UiTexts::SuperficieAuMoins10000, m_superficies);
    actNewProjCreate = new QAction(UiTexts::Creer, this);
    actNewProjCreate->setObjectName(QStringLiteral("actNewProjCreate"));
    actNewProjFromWorkbook = new QAction(KORWorkbookTexts::APartirDUnClasseur, this);
    actNewProjFromWorkbook->setObjectName(QStringLiteral("actNewProjFromWorkbook"));
    actNewProjTemplate = new QAction(KORWorkbookTexts::ModeleDeClasseur, this);
    actNewProjTemplate->setObjectName(QStringLiteral("actNewProjTemplate"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 24);
    layout->setSpacing(16);
    auto* titre = new QLabel(UiTexts::CreationNouveauProjet);
    titre->setObjectName(QStringLiteral("lblTitreNouveauProjet"));
    layout->addWidget(titre);

    auto* nombre = new QGroupBox(UiTexts::NombreTotalBatiments);
    nombre->setObjectName(QStringLiteral("grpNewNumberOfSites"));
    auto* nombreLayout = new QHBoxLayout(nombre);
    edNewNumberOfSites = new QSpinBox;
    edNewNumberOfSites->setObjectName(QStringLiteral("edNewNumberOfSites"));
    // The starting value of 1 satisfies PeutCreer's minimum of one building, so only the programme
    // and area choices hold "Créer" back.
    edNewNumberOfSites->setRange(KOREntryLimits::BatimentsMin, KOREntryLimits::BatimentsMax);
    edNewNumberOfSites->setValue(1);
    edNewNumberOfSites->setAccessibleName(UiTexts::NombreTotalBatiments);
    edNewNumberOfSites->setMinimumWidth(90);
    nombreLayout->addWidget(edNewNumberOfSites);
    // Or every building at once, from the user's table of buildings.
    auto* depuisClasseur = new QToolButton;
    depuisClasseur->setObjectName(QStringLiteral("btnNewProjFromWorkbook"));
    depuisClasseur->setDefaultAction(actNewProjFromWorkbook);
    depuisClasseur->setFocusPolicy(Qt::StrongFocus);
    nombreLayout->addSpacing(24);
    nombreLayout->addWidget(depuisClasseur);
    nombreLayout->addStretch(1);
    layout->addWidget(nombre);

    // The programme group has no caption of its own: the buttons say which programme they are.
    m_grpProgramme = new QGroupBox;
    m_grpProgramme->setObjectName(QStringLiteral("grpNewProgramme"));
    m_grpProgramme->setAccessibleName(UiTexts::ProgrammeOrvalie);
    auto* programmeLayout = new QHBoxLayout(m_grpProgramme);
    programmeLayout->addWidget(choiceButton(actNewProjProgBatiment, "btnNewProjProgBatiment"));
    programmeLayout->addWidget(choiceButton(actNewProjProgIndustriel, "btnNewProjProgIndustriel"));
    programmeLayout->addStretch(1);
    layout->addWidget(m_grpProgramme);

    m_grpSuperficie = new QGroupBox(UiTexts::SuperficieDesBatiments);
    m_grpSuperficie->setObjectName(QStringLiteral("grpNewSuperficie"));
    auto* superficieLayout = new QHBoxLayout(m_grpSuperficie);
    superficieLayout->addWidget(choiceButton(actAllBuildingUnder10000, "btnAllBuildingUnder10000"));
    superficieLayout->addWidget(choiceButton(actAllBuildingOver10000, "btnAllBuildingOver10000"));
    superficieLayout->addStretch(1);
    layout->addWidget(m_grpSuperficie);

    auto* classeur = new QGroupBox(KORWorkbookTexts::GroupeClasseur);
    classeur->setObjectName(QStringLiteral("grpNewClasseur"));
    auto* classeurLayout = new QHBoxLayout(classeur);
    auto* numeroLabel = new QLabel(KORWorkbookTexts::NumeroProjet);
    edNewNoDossier = new QLineEdit;
    edNewNoDossier->setObjectName(QStringLiteral("edNewNoDossier"));
    // The mask shapes what is typed here. NoDossier reads the text back through the entry rules'
    // MaskedValue, not raw.
    edNewNoDossier->setInputMask(TOVSiteFields::MasqueNumeroDossier);
    edNewNoDossier->setToolTip(KORWorkbookTexts::NumeroProjetAide);
    edNewNoDossier->setAccessibleName(KORWorkbookTexts::NumeroProjet);
    edNewNoDossier->setMinimumWidth(120);
    numeroLabel->setBuddy(edNewNoDossier);
    auto* modele = new QToolButton;
    modele->setObjectName(QStringLiteral("btnNewProjTemplate"));
    modele->setDefaultAction(actNewProjTemplate);
    modele->setFocusPolicy(Qt::StrongFocus);
    classeurLayout->addWidget(numeroLabel);
    classeurLayout->addWidget(edNewNoDossier);
    classeurLayout->addSpacing(24);
    classeurLayout->addWidget(modele);
    classeurLayout->addStretch(1);
    layout->addWidget(classeur);

    auto* creer = new QToolButton;
    creer->setObjectName(QStringLiteral("btnNewProjCreate"));
    creer->setDefaultAction(actNewProjCreate);
    creer->setMinimumSize(120, 36);
    creer->setFocusPolicy(Qt::StrongFocus);
    auto* creerRow = new QHBoxLayout;
    creerRow->addWidget(creer);
    creerRow->addStretch(1);
    layout->addLayout(creerRow);
    layout->addStretch(1);

    // Every choice re-runs UpdateRule, so the enabling and the area group's visibility follow each
    // click and each change of the count.
    for (QAction* action :
         {actNewProjProgBatiment, actNewProjProgIndustriel, actAllBuildingUnder10000, actAllBuildingOver10000})
        connect(action, &QAction::toggled, this, &TNewProjectPage::UpdateRule);
    connect(edNewNumberOfSites, &QSpinBox::valueChanged, this, &TNewProjectPage::UpdateRule);
    // The signal is emitted only when the action is enabled at the moment it fires, which means
    // UpdateRule's last verdict decides.
    connect(actNewProjCreate, &QAction::triggered, this, [this] {
        if (actNewProjCreate->isEnabled())
            emit createRequested();
    });
    connect(actNewProjFromWorkbook, &QAction::triggered, this, [this] {
        if (actNewProjFromWorkbook->isEnabled())
            emit importRequested();
    });
    connect(actNewProjTemplate, &QAction::triggered, this, [this] {
        if (actNewProjTemplate->isEnabled())
            emit templateRequested();
    });
    // With nothing checked, PeutCreer returns false for both calls, so "Créer", the import and the
    // template all start disabled.
    UpdateRule();
}

// The button has no parent until a layout adopts it. Its caption, checked state and enabling come
// from the default action, so toggling the button toggles the action.
QToolButton* TNewProjectPage::choiceButton(QAction* action, const char* name)
{
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(180, 48);
    button->setFocusPolicy(Qt::StrongFocus);
    // The area captions span several lines; the accessible name reads them as one sentence.
    button->setAccessibleName(action->text().simplified());
    return button;
}

// Each setChecked and setValue call here can re-run UpdateRule through the connections, and the
// final UpdateRule settles the state. An edition other than the three handled throws EKORError
// after the fields have already been cleared.
void TNewProjectPage::Reset(TOVAppKORProgrammeMode edition)
{
    TDisplayingDataGuard displaying;
    for (QAction* action :
         {actNewProjProgBatiment, actNewProjProgIndustriel, actAllBuildingUnder10000, actAllBuildingOver10000})
        action->setChecked(false);
    edNewNumberOfSites->setValue(1);
    edNewNoDossier->clear();
    switch (edition) {
    case TOVAppKORProgrammeMode::KOR:
        m_grpProgramme->setVisible(true);
        break;
    // This edition fixes the buildings programme and hides its group, so the user only has to pick
    // an area.
    case TOVAppKORProgrammeMode::NIV:
        actNewProjProgBatiment->setChecked(true);
        m_grpProgramme->setVisible(false);
        break;
    // This edition fixes the industrial programme, which needs no area, so "Créer" is enabled as
    // soon as the count is at least 1.
    case TOVAppKORProgrammeMode::ZOL:
        actNewProjProgIndustriel->setChecked(true);
        m_grpProgramme->setVisible(false);
        break;
    default:
        throw EKORError(KORTexts::ErrorMessage);
    }
    UpdateRule();
}

// For example, with buildings checked, no area and 4 buildings, both PeutCreer calls return false
// and every action stays disabled. Checking "at least 10000" enables all three. With industrial
// systems checked, the area group is hidden and all three are enabled.
void TNewProjectPage::UpdateRule()
{
    // isHidden, not isVisible: the rule holds while the application menu itself is not shown.
    m_grpSuperficie->setHidden(!actNewProjProgBatiment->isChecked());
    actNewProjCreate->setEnabled(KORNewProject::PeutCreer(
        actNewProjProgIndustriel->isChecked(), actNewProjProgBatiment->isChecked(),
        actAllBuildingUnder10000->isChecked() || actAllBuildingOver10000->isChecked(), NombreBatiments()));
    // A workbook brings its own number of buildings: only the programme must be known.
    const bool programmeConnu =
        KORNewProject::PeutCreer(actNewProjProgIndustriel->isChecked(), actNewProjProgBatiment->isChecked(),
                                 actAllBuildingUnder10000->isChecked() || actAllBuildingOver10000->isChecked(), 1);
    actNewProjFromWorkbook->setEnabled(programmeConnu);
    actNewProjTemplate->setEnabled(programmeConnu);
}

// Only the industrial flag and the "at least 10000" flag are passed. Buildings with the
// under-10000 button checked therefore give the same arguments (false, false) as a state where no
// programme or area is checked.
TOVProgramme TNewProjectPage::Programme() const
{
    return TOVKORProject::ProgrammeDesChoix(SystemesIndustriels(), SuperficieAuMoins10000());
}

QString TNewProjectPage::NoDossier() const
{
    // The raw text still carries the input mask's layout, so MaskedValue decides what the window
    // receives.
    return TOVEntryRules::MaskedValue(edNewNoDossier->text());
}

int TNewProjectPage::NombreBatiments() const
{
    // The value is always inside the entry limits that the constructor set as the spin box's
    // range.
    return edNewNumberOfSites->value();
}

bool TNewProjectPage::SystemesIndustriels() const
{
    return actNewProjProgIndustriel->isChecked();
}

bool TNewProjectPage::SuperficieAuMoins10000() const
{
    return actAllBuildingOver10000->isChecked();
}
