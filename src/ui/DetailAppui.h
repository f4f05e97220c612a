#pragma once
// TfrmDetailAppui: the bonus grid dialog of a building of the custom programme (code 3). The upper
// list holds the sections of kind 1 (uncapped), the lower list the sections 2 to 5 (kind 2, capped
// at the grid's maximum); each item has a check box, its number, its text and its rate. The totals
// are the model's (ComputeBonus) and are recomputed at each tick; the ticks and the bonus are
// written into the building (StoreBonus) when the dialog closes, however it closes. F1 on an item
// opens that item's help page. The dialog borrows the project and the building while it is open.
#include "catalogue/Vocabulary.h"

#include <QDialog>
#include <QSet>
#include <cstdint>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TOVKORGrilleAppui;
class TOVKORProject;
class TOVKORSite;

class TfrmDetailAppui : public QDialog
{
    Q_OBJECT
public:
    // Help page of the dialog.
    static constexpr int HelpContext = 10455;
    // Item data roles of an item row.
    static constexpr int RoleItemId = Qt::UserRole + 1;
    static constexpr int RoleHelpId = Qt::UserRole + 2;

    explicit TfrmDetailAppui(QWidget* parent = nullptr);

    // Shows the grid of `xSite` modally and stores the result when it closes: true. A project whose
    // programme code is not 3 shows nothing: false.
    bool Edit(TOVKORProject& xProj, TOVKORSite& xSite);
    // Fills the dialog for `xSite` without showing it (Edit without the modal loop); false when the
    // programme code is not 3. The result is stored when the dialog is next closed.
    bool Load(TOVKORProject& xProj, TOVKORSite& xSite);

    // The totals as shown.
    double TotalAppui() const { return FTotalAppui; }
    double AppuiPlafonne() const { return FAppuiPlafonne; }
    double MaxAppui() const { return FMaxAppui; }
    // The ids of the ticked items of both lists.
    QSet<std::int32_t> Coches() const;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill(QTreeWidget& grid, const TOVKORGrilleAppui& grille, TOVKORTypeSectionAppui kind, const TOVKORSite& site);
    void computeTotals();

    QTreeWidget* grdLevel1 = nullptr;
    QTreeWidget* grdLevel2 = nullptr;
    QLabel* lblMaximum = nullptr;
    QLabel* lblPlafonne = nullptr;
    QLabel* lcilvlBonificationFinale = nullptr;
    const TOVKORGrilleAppui* m_grille = nullptr;
    TOVKORSite* m_site = nullptr;
    bool m_filling = false;
    double FMaxAppui = 0.0;
    double FTotalAppui = 0.0;
    double FAppuiPlafonne = 0.0;
};
