#pragma once
// TGraphiquesPanel: the pictures of the request beside the step-3 summary, one tab per picture
// (support per building, admissible savings per category, electrical and fuel savings per
// building, the programme's threshold), drawn with Qt Charts from the model's picture data
// (BuildGraphiques), in the palette of the reports. Each chart carries its figures as its
// accessible description (and tooltip) for screen readers. Clicking a building's bar emits
// siteClicked with the building's index, so the page selects its summary row. The panel borrows
// nothing: each Display rebuilds it from the project given.
#include <QWidget>
#include <memory>
#include <vector>

class QLabel;
class QTabWidget;
class QChartView;
class TOVKORProject;
struct TKORGraphique;

class TGraphiquesPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphiquesPanel(QWidget* parent = nullptr);
    ~TGraphiquesPanel() override;

    // Rebuilds the charts of `project` (nullptr: none). A figure the model refuses (an unknown
    // admissibility mode) leaves the panel empty; the summary shows the error.
    void Display(const TOVKORProject* project);

    const std::vector<TKORGraphique>& Graphiques() const { return *m_graphiques; }
    QTabWidget* Onglets() const { return m_onglets; }

signals:
    // A bar of one building was clicked: `siteIndex` is its index in the project's buildings.
    void siteClicked(int siteIndex);

private:
    QChartView* creerVue(const TKORGraphique& graphique);

    std::unique_ptr<std::vector<TKORGraphique>> m_graphiques;
    QTabWidget* m_onglets = nullptr;
    QLabel* m_vide = nullptr;
};
