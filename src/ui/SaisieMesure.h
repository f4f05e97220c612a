#pragma once
// TfrmAjoutMesure (the measure editor, also known to the grid as TfrmSaisieMesure): the modal
// wizard through which an implemented measure comes into a project and through which its inputs
// are changed later. Five pages shown one at a time: the building or group of alike buildings
// that receives the measure, the category tree down to one measure offered to those buildings,
// and the input page of the measure's input kind (standard, "Autre" or TARVO).
//
// The dialog shows and collects; the model decides: the category navigator, the layout, the
// checks, the copy of the inputs and the all-or-nothing recording all live in src/model. Every
// message goes through the dialog service of the application object. A call borrows the project
// and its buildings; the working measure of an addition belongs to the dialog until "Terminer"
// hands it to the first receiving building.
#include "model/MesureSaisieRules.h"
#include "model/NavigateurCategories.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <array>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeWidget;
class QScrollArea;
class QTreeWidgetItem;
class QVBoxLayout;
class TBatimentGroupInfo;
class TOVdxEditNumber;
class TOVKORMesureImplantee;
class TOVKORProject;
class TOVKORSite;

class TfrmAjoutMesure : public QDialog
{
    Q_OBJECT
public:
    // The pages of pcWiz, in order.
    enum TPage
    {
        tsSelBatiment = 0,
        tsSelMesure,
        tsEditMesureStd,
        tsEditMesureAutre,
        tsEditMesureTARVO,
        PageCount
    };

    explicit TfrmAjoutMesure(QWidget* parent = nullptr);
    ~TfrmAjoutMesure() override;

    // The grid's entry points. Adding: the wizard from the building page, no building chosen yet
    // (or from the selection page in a one-building project); `created` receives the new
    // measures, the first receiving building's first. Modifying: the input page of `mesure`. Both
    // return true when the project changed (it is then marked modified).
    static bool AjouterMesure(TOVKORProject& project, QList<TOVKORMesureImplantee*>* created);
    static bool ModifierMesure(TOVKORProject& project, TOVKORMesureImplantee& mesure);

    // The two calls, split so that the dialog can also be shown without blocking: prepare, show
    // (exec or show), and read the outcome once it is accepted.
    void PreparerAjout(TOVKORProject& project);
    void PreparerModification(TOVKORProject& project, TOVKORMesureImplantee& mesure);
    // The measures added by the last accepted addition, the first one first.
    const std::vector<TOVKORMesureImplantee*>& MesuresCreees() const { return m_created; }

    TPage CurrentPage() const;
    bool IsTabVisible(TPage page) const { return m_tabVisible[page]; }
    // The buildings that receive the measure (the first one is the reference).
    const std::vector<TOVKORSite*>& SitesAAppliquer() const { return FLstSiteAAppliquer; }
    const TOVKORNavigateurCategories& Navigateur() const { return m_nav; }

protected:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Construction of the pages.
    void buildWindow();
    // A page of the wizard named `objectName`, laid out top to bottom in `layout`.
    QWidget* newPage(const QString& objectName, QVBoxLayout*& layout);
    // A frameless scroll area named `objectName` filling `page`, for a content taller than the page.
    QScrollArea* newScrollArea(QWidget* page, QVBoxLayout* pageLayout, const QString& objectName);
    QWidget* buildBuildingPage();
    QWidget* buildSelectionPage();
    QWidget* buildStandardPage();
    QWidget* buildAutrePage();
    QWidget* buildTARVOPage();
    void assignHelpTopics();

    // Navigation.
    void setActivePage(TPage page);
    void handlePageChange(TPage from, TPage to);
    int NextVisiblePage() const;
    int PreviousVisiblePage() const;
    bool IsAtRootLevel() const { return m_nav.IsAtRootLevel(); }
    void updateActions();
    void movePrevious();
    void moveNext();
    void complete();
    void setCaption(const QString& caption);
    void SetHeader(const QString& text);

    // Building page.
    void FillBuildingPage();
    void applyBuildingChoice();
    void onGroupItemChanged(QTreeWidgetItem* item, int column);
    void onGroupFocused();
    const TBatimentGroupInfo* tickedGroup() const;
    void setSitesFromBuildingPage();

    // Selection page.
    void ResetCategoryChoice();
    void scheduleRebuild(bool automatique);
    void onTimer();
    void BuildMesureChoice(bool automatique);
    void followNavigation(const TOVKORResultatNavigation& result);
    void clearButtons();
    void OnListclick(int index);
    void chooseMesure(TOVKORMesureInfo* mesure);
    void CreateWorkingMesure();

    // Input pages.
    void ResetInputs();
    void LayoutSaisieStd();
    void LoadInputs();
    TOVKORSaisieValeurs collectInputs() const;
    void ApplyAutreMode();
    void onAutreRadioClicked();
    void onBrutChanged();
    void onOverrideHoursChanged();
    void onOverrideDefault();
    void onOverrideWarning();
    void showInfo(const QString& title, const QString& text);
    void showInfoMessage(const QString& text);
    TOVKORPageSaisie inputPage() const;

    // Help.
    void showHelp();
    void logHelpContexts() const;

    // State of the call.
    bool FNouvelleMesure = true;
    bool FModeModifier = false;
    bool FInInit = false;
    TOVKORProject* FProj = nullptr;
    std::vector<std::unique_ptr<TBatimentGroupInfo>> FGrpList;
    std::vector<const TBatimentGroupInfo*> m_groupRows;
    std::vector<TOVKORSite*> FLstSiteAAppliquer;
    TOVKORMesureInfo* FxMesure = nullptr;
    TOVKORMesureImplantee* FxMesImplantation = nullptr;
    std::unique_ptr<TOVKORMesureImplantee> m_working;
    TOVKORNavigateurCategories m_nav;
    QMap<QAbstractButton*, TOVKORChoixNiveau> FOptDict;
    std::vector<TOVKORChoixNiveau> m_entries;
    TOVKORSaisieLayout m_layout;
    std::vector<TOVKORMesureImplantee*> m_created;
    std::array<bool, PageCount> m_tabVisible{};
    bool m_closing = false;
    int m_timerTag = 0;

    // Window.
    QLabel* lliHeader = nullptr;
    QStackedWidget* pcWiz = nullptr;
    QLabel* lblMessageMultiBatiment = nullptr;
    QAction* actComplet = nullptr;
    QAction* actMoveNext = nullptr;
    QAction* actMovePrevious = nullptr;
    QPushButton* btnTerminer = nullptr;
    QPushButton* btnSuivant = nullptr;
    QPushButton* btnPrecedent = nullptr;
    QTimer* Timer1 = nullptr;
    std::array<QWidget*, PageCount> m_pages{};

    // Building page.
    QRadioButton* rbBatimentUnique = nullptr;
    QComboBox* cboBatiment = nullptr;
    QRadioButton* rbBatimentGroupe = nullptr;
    QLabel* lblGroupe = nullptr;
    QTreeWidget* tvGroupe = nullptr;
    QTreeWidget* tvBatiment = nullptr;

    // Selection page.
    QWidget* m_buttonHost = nullptr;
    QGridLayout* m_buttonGrid = nullptr;

    // Standard page: one row widget per TOVKORChampSaisie, the caption label of each row.
    std::array<QWidget*, ChampSaisieCount> m_rows{};
    std::array<QLabel*, ChampSaisieCount> m_rowCaptions{};
    std::array<QLabel*, ChampSaisieCount> m_rowUnits{};
    QLabel* lblNomMesure = nullptr;
    TOVdxEditNumber* edMesureDetailPourcentage = nullptr;
    TOVdxEditNumber* edMesureDetailSuperficie = nullptr;
    TOVdxEditNumber* edMesureDetailRefrig = nullptr;
    QComboBox* cboPuissance = nullptr;
    TOVdxEditNumber* edFluxLumineux = nullptr;
    TOVdxEditNumber* edPuissance = nullptr;
    TOVdxEditNumber* edLongueur = nullptr;
    TOVdxEditNumber* edQuantite = nullptr;
    TOVdxEditNumber* edCOPConception = nullptr;
    TOVdxEditNumber* edLongeurHotte = nullptr;
    TOVdxEditNumber* edPuissanceEquipRecup_KW = nullptr;
    QComboBox* cboPuissanceVentilateurTourRefroid = nullptr;
    QComboBox* cboTemperatureCondensationMin = nullptr;
    QComboBox* cboPuissanceMoteur = nullptr;
    QComboBox* cboNombreGlace = nullptr;
    TOVdxEditNumber* edSuperficiePlanEau = nullptr;
    QLineEdit* edDescModele = nullptr;
    QComboBox* cboEclIntCtrl = nullptr;
    QCheckBox* chkECSElectrique = nullptr;
    QCheckBox* chkEfficactieLuminaire = nullptr;
    QLabel* lblAucunParametre = nullptr;
    QGroupBox* grpTypeEspace = nullptr;
    QPushButton* btnAireProduction = nullptr;
    QPushButton* btnBureaux = nullptr;
    QPushButton* btnZoneMoyenne = nullptr;
    QPushButton* btnZoneBasse = nullptr;
    QCheckBox* chkEspaceRefrigere = nullptr;
    QGroupBox* grpTypeEspaceRefrigere = nullptr;
    QPushButton* btnRefrigereBasse = nullptr;
    QPushButton* btnRefrigereMoyenne = nullptr;
    QCheckBox* chkOverride = nullptr;
    QGroupBox* grpParticularites = nullptr;
    TOVdxEditNumber* edOverrideNbHeure = nullptr;
    QToolButton* btnOverrideDefaut = nullptr;
    QToolButton* btnOverrideAvertissement = nullptr;
    QPlainTextEdit* memOverrideJust = nullptr;
    QToolButton* btnInfoDescModele = nullptr;
    QToolButton* btnInfoECS = nullptr;
    QToolButton* btnInfoDLC = nullptr;
    QToolButton* btnInfoEspaceRefrigere = nullptr;

    // "Mesure Autre" page.
    QLineEdit* edAutreNom = nullptr;
    QRadioButton* rbSaisiAutreEquiv = nullptr;
    QRadioButton* rbSaisiAutreBrute = nullptr;
    QGroupBox* grpAutreEquiv = nullptr;
    QGroupBox* grpAutreBrute = nullptr;
    std::array<TOVdxEditNumber*, 4> m_autreKwh{};
    std::array<TOVdxEditNumber*, 4> m_autreBrut{};

    // "Mesure TARVO" page.
    std::array<TOVdxEditNumber*, 4> m_tarvo{};
};

// The name the measures grid knows the editor by.
using TfrmSaisieMesure = TfrmAjoutMesure;
