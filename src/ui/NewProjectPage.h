#pragma once
// TNewProjectPage: the "Nouveau projet" tab of the application menu. The user chooses the number of
// buildings, the programme and, for the buildings programme, the area class of the buildings; "Créer"
// asks the main window to create the project (createRequested), which reads the choices back.
//
// Reset() puts the tab back to its start for the edition each time the application menu opens: the
// NIV edition offers only the buildings programme, ZOL only the industrial systems programme, KOR both.
// Owned by the main window's application menu.
#include "catalogue/Vocabulary.h"

#include <QWidget>

class QAction;
class QActionGroup;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace KORNewProject {

// "Créer" is offered for the industrial systems programme, or for the buildings programme once an area
// class is chosen, with at least one building.
bool PeutCreer(bool systemesIndustriels, bool batiments, bool areaChosen, int nombreBatiments);

} // namespace KORNewProject

class TNewProjectPage : public QWidget
{
    Q_OBJECT
public:
    explicit TNewProjectPage(QWidget* parent = nullptr);

    void Reset(TOVAppKORProgrammeMode edition);

    int NombreBatiments() const;
    bool SystemesIndustriels() const;
    bool SuperficieAuMoins10000() const;
    // The programme of the choices (TOVKORProject::ProgrammeDesChoix).
    TOVProgramme Programme() const;
    // The project number typed for a project made from a workbook (empty when none).
    QString NoDossier() const;

signals:
    void createRequested();
    // "À partir d'un classeur..." and "Modèle de classeur", offered once the programme is chosen.
    void importRequested();
    void templateRequested();

private:
    void UpdateRule();
    QToolButton* choiceButton(QAction* action, const char* name);

    QSpinBox* edNewNumberOfSites = nullptr;
    QGroupBox* m_grpProgramme = nullptr;
    QGroupBox* m_grpSuperficie = nullptr;
    QAction* actNewProjProgBatiment = nullptr;
    QAction* actNewProjProgIndustriel = nullptr;
    QAction* actAllBuildingUnder10000 = nullptr;
    QAction* actAllBuildingOver10000 = nullptr;
    QAction* actNewProjCreate = nullptr;
    QAction* actNewProjFromWorkbook = nullptr;
    QAction* actNewProjTemplate = nullptr;
    QLineEdit* edNewNoDossier = nullptr;
    QActionGroup* m_programmes = nullptr;
    QActionGroup* m_superficies = nullptr;
};
