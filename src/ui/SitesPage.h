#pragma once
// TSitesPage: the page of step 1, where the applicant gives the project number and describes each
// building: identification, place, floor area, use type, nature, heating source and annual consumption.
// A navigation bar on the left lists the buildings; the fields on the right show the building chosen.
//
// Every change the user makes goes straight into the building (SaveSiteFields), which marks the project
// modified only when a value really changed, then `projectModified` tells the window. The page borrows
// the project: the main window owns it and gives it with DisplayProject (nullptr when it closes it).
// While the page fills its fields from the model, the application's displaying-data counter is raised so
// that the field handlers write nothing back.
#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;
class TOVdxEdit;
class TOVdxEditNumber;
class TOVKORProject;
class TOVKORSite;
class TOVLabel;

class TSitesPage : public QWidget
{
    Q_OBJECT
public:
    explicit TSitesPage(QWidget* parent = nullptr);
    ~TSitesPage() override;

    // nullptr empties the page; otherwise fills the use-type list and the navigation bar and shows the
    // first building.
    void DisplayProject(TOVKORProject* project);
    TOVKORProject* Project() const { return m_project; }

    // Writes the fields into the current building; the project is marked modified (and
    // `projectModified` emitted) only when a value changed. Nothing while data are being displayed.
    void SaveSiteFields();
    // Shows the current building again, with the frozen look of a sealed project (nature, source, use
    // type and area cannot change any more).
    void LoadSiteFields();
    // The building shown, or none.
    TOVKORSite* CurrentSite() const { return m_site; }
    // Shows the building at `index` of the project's list (the fields of the one shown are saved first).
    void SelectSite(int index);
    // Every link of the navigation bar takes its building's number and name again.
    void RefreshSiteCaptions();

signals:
    // A change was written into the model (the window updates its title, actions and status bar).
    void projectModified();
    // Another building (or none) is shown.
    void currentSiteChanged();
    // A building's number and name changed (the other views that show them refresh).
    void siteCaptionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createFields();
    void setTabOrderInReadingOrder();
    void fillVocations();
    void clearFields();
    void UpdateSiteLayout();
    void applySealedLook();
    void updateAreaLimitButton();

    // Field handlers.
    void numeroDossierChanged();
    void fieldChanged();
    void natureExecuted(QAction* chosen);
    void sourceExecuted(QAction* chosen);
    void consommationChanged();
    void areaChanged();
    void areaLimitClicked();

    void showConsumptionsFromModel();
    void showKWhFromModel();

    TOVKORProject* m_project = nullptr;
    TOVKORSite* m_site = nullptr;

    QListWidget* nbSites = nullptr;
    TOVdxEdit* edNumeroDossier = nullptr;
    TOVdxEdit* edSiteTitle = nullptr;
    TOVdxEdit* edSiteLieuxAdresse1 = nullptr;
    TOVdxEdit* edSiteLieuxVille = nullptr;
    TOVdxEdit* meSiteLieuxCodePostal = nullptr;
    TOVdxEditNumber* edSiteTotalArea = nullptr;
    QToolButton* btnSiteAreaLimit = nullptr;
    QLabel* lblSiteAreaLabel = nullptr;
    QLabel* lblSiteAreaUnit = nullptr;
    QWidget* lciSiteVocation = nullptr;
    QLabel* lblSiteVocation = nullptr;
    QComboBox* cboSiteVocation = nullptr;
    QGroupBox* lcgNature = nullptr;
    QGroupBox* lcgSource = nullptr;
    QAction* actNatureNew = nullptr;
    QAction* actNatureExistant = nullptr;
    QAction* actSourceEnergyElectricity = nullptr;
    QAction* actSourceEnergyCombustible = nullptr;
    QToolButton* btnNatureNew = nullptr;
    QToolButton* btnNatureExistant = nullptr;
    QToolButton* btnSourceElectricity = nullptr;
    QToolButton* btnSourceCombustible = nullptr;
    QGroupBox* lcgConsommation = nullptr;
    QLabel* lblQuantiteHeader = nullptr;
    QLabel* lblKWhHeader = nullptr;
    // The four energies in the order Electricite, GazNaturel, Propane, Mazout.
    TOVdxEditNumber* m_quantite[4] = {};
    TOVdxEditNumber* m_kWh[4] = {};
    QLabel* m_quantiteUnit[4] = {};
    QLabel* m_kWhUnit[4] = {};
};
