/*
 * Builds a dialog with a problem group, a stacked area of three pages and a solution group, and
 * Load fills it from one finding. Load clears all three grids, picks the page from the type of the
 * first detail, hides the cumulative and limit columns according to the finding's flags, and adds
 * one NumericRow for each measure or group detail. Each group row carries its measures as a
 * QVariantList under RoleDetail. showGroupMeasures rebuilds the lower grid from the current group
 * row whenever the selection changes. Figures are shown formatted but sorted by the raw value
 * stored under Qt::UserRole.
 */
#include "ui/ValidationDialog.h"

#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/NumberFormat.h"
#include "model/Site.h"
#include "model/ValidationFindings.h"
#include "ui/Step3Texts.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace T = Step3Texts;

namespace {

// Role of a group row holding the index of its detail line.
constexpr int RoleDetail = Qt::UserRole + 1;

// Builds a read-only, flat grid whose first column stretches while the others keep a fixed width.
QTreeWidget* makeGrid(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* grid = new QTreeWidget(parent);
    grid->setObjectName(name);
    grid->setHeaderLabels(headers);
    grid->setRootIsDecorated(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->header()->setSectionsMovable(false);
    grid->header()->setSectionResizeMode(QHeaderView::Fixed);
    grid->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->header()->setStretchLastSection(false);
    grid->header()->setDefaultAlignment(Qt::AlignCenter);
    // The fixed columns hold figures: at least 100 px, and never narrower than their caption.
    for (int column = 1; column < headers.size(); ++column)
        grid->setColumnWidth(column, std::max(100, grid->header()->sectionSizeHint(column)));
    // The grid's accessible name is the caption of its first column.
    grid->setAccessibleName(headers.first());
    return grid;
}

QString nombre(double value)
{
    return TOVNumberFormat::Nombre(value);
}

QString nomMesure(const TOVKORMesureInfo* mesure, const QString& defaut)
{
    return mesure ? mesure->FNom : defaut;
}

// A row whose numeric columns sort by value.
class NumericRow : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override
    {
        // Without a tree, the first column is the one compared.
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(column, Qt::UserRole);
        const QVariant b = other.data(column, Qt::UserRole);
        // A numeric comparison needs both rows to hold a number under UserRole in this column;
        // otherwise QTreeWidgetItem's text order applies.
        if (a.isValid() && b.isValid())
            return a.toDouble() < b.toDouble();
        return QTreeWidgetItem::operator<(other);
    }
};

void setNumber(QTreeWidgetItem& row, int column, double value)
{
    row.setText(column, nombre(value));
    // The raw value is what NumericRow compares. As text "10" sorts before "9", but by value 9
    // comes first.
    row.setData(column, Qt::UserRole, value);
    row.setTextAlignment(column, Qt::AlignCenter);
}

} // namespace

TfrmValidation::TfrmValidation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmValidation"));
    setWindowTitle(T::ValidationCaption);
    setMinimumSize(675, 350);
    resize(801, 551);

    auto* probleme = new QGroupBox(T::ProblemeSaisi, this);
    probleme->setObjectName(QStringLiteral("lcgProbleme"));
    lliValidationMessage = new QLabel(probleme);
    lliValidationMessage->setObjectName(QStringLiteral("lliValidationMessage"));
    lliValidationMessage->setWordWrap(true);
    (new QVBoxLayout(probleme))->addWidget(lliValidationMessage);

    cxGrid2 = new QStackedWidget(this);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    glAucun = new QWidget(cxGrid2);
    glAucun->setObjectName(QStringLiteral("glAucun"));
    // A rule without measures or groups to list says so rather than leaving a blank area.
    auto* aucun = new QLabel(T::NonApplicable, glAucun);
    aucun->setObjectName(QStringLiteral("lblAucunDetail"));
    aucun->setTextFormat(Qt::PlainText);
    aucun->setAlignment(Qt::AlignCenter);
    aucun->setFrameShape(QFrame::StyledPanel);
    (new QVBoxLayout(glAucun))->addWidget(aucun);
    tvMesure = makeGrid(cxGrid2, QStringLiteral("tvMesure"), {T::NomMesure, T::ValeurCumulative, T::ValeurLimite});
    auto* groupes = new QWidget(cxGrid2);
    groupes->setObjectName(QStringLiteral("glGroupe"));
    tvGroupe =
        makeGrid(groupes, QStringLiteral("tvGroupe"), {T::GroupesProblematiques, T::ValeurCumulative, T::ValeurLimite});
    tvGroupeMesure = makeGrid(groupes, QStringLiteral("tvGroupeMesure"), {T::ColId, T::ColMesure, T::ColValeur});
    // These settings override makeGrid's: the id column is fixed at 50 px and the measure name
    // stretches.
    tvGroupeMesure->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    tvGroupeMesure->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    tvGroupeMesure->setColumnWidth(0, 50);
    tvGroupeMesure->setColumnWidth(2, 150);
    tvGroupeMesure->setAccessibleName(T::ColMesure);
    // The groups' grid says so when it has no row.
    lblGroupeVide = new QLabel(T::NonApplicable, tvGroupe->viewport());
    lblGroupeVide->setObjectName(QStringLiteral("lblGroupeVide"));
    lblGroupeVide->setTextFormat(Qt::PlainText);
    lblGroupeVide->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(tvGroupe->viewport()))->addWidget(lblGroupeVide);
    auto* groupesLayout = new QVBoxLayout(groupes);
    groupesLayout->setContentsMargins(0, 0, 0, 0);
    groupesLayout->addWidget(tvGroupe, 1);
    groupesLayout->addWidget(tvGroupeMesure, 1);
    cxGrid2->addWidget(glAucun);
    cxGrid2->addWidget(tvMesure);
    cxGrid2->addWidget(groupes);
    // Selecting another group refills the measures grid beneath it.
    connect(tvGroupe, &QTreeWidget::currentItemChanged, this, [this] { showGroupMeasures(); });

    auto* solution = new QGroupBox(T::Solution, this);
    solution->setObjectName(QStringLiteral("lcgSolution"));
    lliValidationSolution = new QLabel(solution);
    lliValidationSolution->setObjectName(QStringLiteral("lliValidationSolution"));
    lliValidationSolution->setWordWrap(true);
    (new QVBoxLayout(solution))->addWidget(lliValidationSolution);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* fermer = buttons->addButton(T::FermerBouton, QDialogButtonBox::RejectRole);
    fermer->setObjectName(QStringLiteral("btnFermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(probleme);
    layout->addWidget(cxGrid2, 1);
    layout->addWidget(solution);
    layout->addWidget(buttons);
}

void TfrmValidation::Afficher(const TOVKORValidationInfoWithInfo& xValid)
{
    Load(xValid);
    exec();
}

void TfrmValidation::Load(const TOVKORValidationInfoWithInfo& xValid)
{
    const TOVKORValidationInfo& rule = xValid.ValidationInfo();
    // The site's name is appended to the caption only when the finding has a site.
    setWindowTitle(T::ValidationCaption + (xValid.Site() ? xValid.Site()->Name() : QString()));
    lliValidationMessage->setText(rule.FDesc);
    lliValidationSolution->setText(rule.FSolution);

    // The rows of the previous rule never stay: a rule without details shows an empty grid.
    tvMesure->clear();
    tvGroupe->clear();
    tvGroupeMesure->clear();
    const TOVKORValidationInfoDetailList& details = xValid.ListItem();
    m_level = TLevel::Aucun;
    if (!details.IsEmpty()) {
        // Only the first detail picks the level. Details of the other kind still get rows in their
        // own grid, but that grid's page is not the one shown.
        switch (details[0].FType) {
        case TOVKORValidationInfoDetailType::Mesure:
            m_level = TLevel::Mesure;
            break;
        case TOVKORValidationInfoDetailType::Groupe:
            m_level = TLevel::Groupe;
            break;
        case TOVKORValidationInfoDetailType::AUCUN:
            break;
        }
    }
    const bool total = xValid.ShowTotalValue();
    const bool max = xValid.ShowMaxValue();
    tvMesure->setColumnHidden(1, !total);
    tvMesure->setColumnHidden(2, !max);
    tvGroupe->setColumnHidden(1, !total);
    tvGroupe->setColumnHidden(2, !max);
    // In the group measures grid, column 2 holds the entered value and is hidden along with the
    // limit columns.
    tvGroupeMesure->setColumnHidden(2, !max);

    // With sorting off, header clicks do not re-sort the grid. The rows are sorted once, by the
    // limit column, after they have all been added.
    tvMesure->setSortingEnabled(false);
    for (int i = 0; i < details.Count(); ++i) {
        const TOVKORValidationInfoDetail& detail = details[i];
        if (detail.FType == TOVKORValidationInfoDetailType::Mesure) {
            auto* row = new NumericRow(tvMesure);
            row->setText(0, nomMesure(detail.xMes, detail.FDescription));
            setNumber(*row, 1, detail.Total);
            setNumber(*row, 2, detail.MAX);
        } else if (detail.FType == TOVKORValidationInfoDetailType::Groupe) {
            auto* row = new NumericRow(tvGroupe);
            row->setText(0, detail.FDescription);
            setNumber(*row, 1, detail.Total);
            setNumber(*row, 2, detail.MAX);
            row->setData(0, RoleDetail, i);
            // The measures of the group, kept on the row for the detail level.
            QVariantList mesures;
            for (const TOVKORMesureImplantee* mesure : detail.xLstMesure)
                mesures.push_back(QVariant(QVariantList{
                    mesure->NoSequentiel(), nomMesure(mesure->MesureInfo(), QString()), mesure->SaisiValeur()}));
            row->setData(1, RoleDetail, mesures);
        }
    }
    tvMesure->sortItems(2, Qt::AscendingOrder);
    tvGroupe->setVisible(true);
    // The "not applicable" label covers the groups' grid only while the grid has no row.
    lblGroupeVide->setVisible(tvGroupe->topLevelItemCount() == 0);

    switch (m_level) {
    case TLevel::Aucun:
        cxGrid2->setCurrentWidget(glAucun);
        break;
    case TLevel::Mesure:
        cxGrid2->setCurrentWidget(tvMesure);
        break;
    case TLevel::Groupe:
        // The groups page is tvGroupe's parent, the glGroupe widget that also holds
        // tvGroupeMesure.
        cxGrid2->setCurrentWidget(tvGroupe->parentWidget());
        if (tvGroupe->topLevelItemCount() > 0)
            tvGroupe->setCurrentItem(tvGroupe->topLevelItem(0));
        break;
    }
    // The explicit call clears or refills the lower grid even when no selection change fires, for
    // example at the other levels or with no groups.
    showGroupMeasures();
}

void TfrmValidation::showGroupMeasures()
{
    tvGroupeMesure->clear();
    const QTreeWidgetItem* group = tvGroupe->currentItem();
    if (!group)
        return;
    for (const QVariant& entry : group->data(1, RoleDetail).toList()) {
        const QVariantList fields = entry.toList();
        auto* row = new NumericRow(tvGroupeMesure);
        // setNumber stores the sequence number as a double for sorting, and the next line replaces
        // its text with the integer form, so 12 shows as "12".
        setNumber(*row, 0, fields.at(0).toDouble());
        row->setText(0, QString::number(fields.at(0).toInt()));
        row->setText(1, fields.at(1).toString());
        setNumber(*row, 2, fields.at(2).toDouble());
    }
    // The group's measures are listed by sequence number.
    tvGroupeMesure->sortItems(0, Qt::AscendingOrder);
}
