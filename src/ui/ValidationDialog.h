#pragma once
// TfrmValidation: explains one failed rule of the validation run: the rule's description and
// solution, and the measures or groups of measures at fault. Three grid levels exist; the kind of
// the first detail line chooses the one shown: a flat list of measures, a list of groups (the
// measures of the group selected are listed beneath), or an empty grid. The cumulative value and
// the limit show only for the limit rules. The dialog borrows the finding only while it fills.
#include <QDialog>

class QLabel;
class QStackedWidget;
class QTreeWidget;
class TOVKORValidationInfoWithInfo;

class TfrmValidation : public QDialog
{
    Q_OBJECT
public:
    // The grid levels.
    enum class TLevel
    {
        Aucun,
        Mesure,
        Groupe,
    };

    explicit TfrmValidation(QWidget* parent = nullptr);

    // Fills the dialog for `xValid` and shows it modally.
    void Afficher(const TOVKORValidationInfoWithInfo& xValid);
    // Fills the dialog without showing it.
    void Load(const TOVKORValidationInfoWithInfo& xValid);

    TLevel Level() const { return m_level; }

private:
    void showGroupMeasures();

    QLabel* lliValidationMessage = nullptr;
    QLabel* lliValidationSolution = nullptr;
    QStackedWidget* cxGrid2 = nullptr;
    QTreeWidget* tvMesure = nullptr;
    QTreeWidget* tvGroupe = nullptr;
    QTreeWidget* tvGroupeMesure = nullptr;
    QWidget* glAucun = nullptr;
    QLabel* lblGroupeVide = nullptr;
    TLevel m_level = TLevel::Aucun;
};
