#pragma once
// TMesuresPage: the content of the step-2 page: the threshold bar of the programme above the
// measures grid (a tree of buildings, categories and measures over TMesuresModel, filtered and
// sorted by TMesuresProxy), its search panel, its navigator text and the display actions of the
// grid (expand, collapse, search, summary mode, the six building buttons). The page shows the
// open project and never owns it: the main window calls DisplayProject(nullptr) before it frees a
// project, and RefreshGrid() after every change the page did not make itself. Deleting a measure,
// "Détail du calcul" and the CSV export are offered here; everything a cell says comes from the
// core's row builder.
#include "model/MesureGrilleRow.h"

#include <QList>
#include <QWidget>
#include <array>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class TSeuilBar;
class QToolBar;
class QTreeView;
class TOVKORProject;
class TOVKORMesureImplantee;
class TMesuresModel;
class TMesuresProxy;
class TDetailCalcul;

namespace MesuresTexts {
inline const QString AucuneMesure = QStringLiteral("Aucune mesure");
// %1: the position of the focused measure among the rows shown (0 for none), %2: their number.
inline const QString Navigateur = QStringLiteral("%1 de %2");
inline const QString SupprimerMesure = QStringLiteral("Supprimer la mesure ?");
inline const QString ToutDevelopper = QStringLiteral("Tout développer");
inline const QString ToutReduire = QStringLiteral("Tout réduire");
inline const QString Recherche = QStringLiteral("Recherche");
inline const QString Rechercher = QStringLiteral("Rechercher :");
inline const QString ModeResume = QStringLiteral("Mode résumé");
inline const QString DetailCalcul = QStringLiteral("Détail du calcul");
inline const QString ExporterCsv = QStringLiteral("Exporter (CSV)");
inline const QString FiltreCsv = QStringLiteral("Fichiers CSV (*.csv)");
// %1: the building number.
inline const QString Batiment = QStringLiteral("Bâtiment %1");
inline const QString Mesures = QStringLiteral("Mesures");
// %1: the file, %2: the reason.
inline const QString CsvNonEcrit = QStringLiteral("Le fichier « %1 » n’a pas pu être écrit : %2");
inline const QString CsvEcrit = QStringLiteral("Mesures exportées (CSV) : %1");
} // namespace MesuresTexts

class TMesuresPage : public QWidget
{
    Q_OBJECT
public:
    explicit TMesuresPage(QWidget* parent = nullptr);
    ~TMesuresPage() override;

    // Shows a project (nullptr clears the page; must be called before a project is freed): every
    // building button checked, the search emptied, the grid rebuilt and expanded.
    void DisplayProject(TOVKORProject* project);
    TOVKORProject* Project() const { return m_project; }
    // Rebuilds every row from the project, keeps the focused measure, refreshes the threshold bar.
    void RefreshGrid();

    // Summary mode: the preview of each measure under its row, bands 1 and 3 hidden.
    void SetModeResume(bool on);
    bool ModeResume() const { return m_modeResume; }
    // The analysis layout of super users: no grouping, the building and category columns, band 4;
    // entering it turns summary mode on, leaving it turns it off.
    void SetModeAnalyse(bool on);
    bool ModeAnalyse() const { return m_modeAnalyse; }

    void ExpandAll();
    void CollapseAll();
    // Shows or hides the search panel (hiding it empties the search).
    void ToggleSearch();

    // Asks "Supprimer la mesure ?" through the dialog service, then removes the focused measure
    // from its building; true when deleted. The focus moves to the row before it.
    bool DeleteFocusedMesure();
    TOVKORMesureImplantee* FocusedMesure() const;
    // Focuses the first measure of the list and selects them all, checking first the building
    // button of each (a measure just added to a building whose button was unchecked shows).
    void FocusMesures(const QList<TOVKORMesureImplantee*>& mesures);

    // Asks for a file name, then writes the rows and columns shown (ExportCsvTo).
    bool ExportCsv();
    // Writes the rows and columns shown, with their captions, as a UTF-8 CSV file for a
    // French-locale spreadsheet; a failure is told through the dialog service and returns false.
    bool ExportCsvTo(const QString& path);
    // Opens "Détail du calcul" for the focused measure (null when none is focused).
    TDetailCalcul* ShowDetailCalcul();

    // The measure rows shown (filters applied), in display order, and the columns shown, in
    // display order (in the grouped layout preceded by the two grouping columns).
    std::vector<const TOVMesureGrilleRow*> RowsShown() const;
    std::vector<TOVMesureColonne> ColumnsShown() const;
    bool HasRows() const;
    QString NavigatorText() const;
    // The programme's threshold bar above the grid (the step-3 summary refreshes it too).
    TSeuilBar* SeuilBar() const { return m_seuilBar; }

    // The grid's display actions ("Tout développer", "Tout réduire", "Recherche", "Mode résumé")
    // and the six building buttons, for the window's ribbon.
    QList<QAction*> AffichageActions() const;
    QList<QAction*> BatimentActions() const;

signals:
    // The page changed the project (a measure deleted).
    void projectModified();
    // The rows, the focused row or the enabling of the grid's actions changed.
    void stateChanged();
    // A file was written (the CSV export): `message` says what and where.
    void fileWritten(const QString& message);
    // A measure row was double-clicked (without Alt, which opens "Détail du calcul"): the window
    // opens the editor on the focused measure.
    void modifierRequested();

private:
    void applyLayout();
    void fitColumnWidths(const std::bitset<MesureColonneCount>& visibles);
    void applyBuildingFilter();
    void refreshSeuil();
    void updateState();
    void spanGroupRows();
    void sortBy(int column);
    void focusMesure(const TOVKORMesureImplantee* mesure);
    void showContextMenu(const QPoint& pos);
    void onDoubleClicked();
    void reportError(const std::exception& e);

    TOVKORProject* m_project = nullptr;
    bool m_modeAnalyse = false;
    bool m_modeResume = false;
    int m_sortColumn = static_cast<int>(TOVMesureColonne::Nom);
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    // The column layout last applied to the view.
    bool m_layoutApplied = false;
    // A layout of the rows is queued (their heights follow the columns' widths).
    bool m_relayoutPending = false;
    bool m_analyseAppliquee = false;
    std::bitset<MesureColonneCount> m_colonnesAppliquees;

    TMesuresModel* m_model = nullptr;
    TMesuresProxy* m_proxy = nullptr;
    QTreeView* grdMesure = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* pnlRecherche = nullptr;
    QLineEdit* edRecherche = nullptr;
    QLabel* lblNavigateur = nullptr;
    QLabel* lblAucuneMesure = nullptr;
    TSeuilBar* m_seuilBar = nullptr;

    QAction* actGrilleExpandAll = nullptr;
    QAction* actGrilleCollapseAll = nullptr;
    QAction* actGrilleFilterActive = nullptr;
    QAction* actGrilleShowModeResume = nullptr;
    QAction* actDetailCalcul = nullptr;
    QAction* actExporterCsv = nullptr;
    std::array<QAction*, 6> actGrilleAfficheBatiment{};
};
