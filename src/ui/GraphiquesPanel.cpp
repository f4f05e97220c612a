/*
 * Shows the project's charts in tabs. Display discards the old pages, asks BuildGraphiques for the
 * charts and makes one view per chart with creerVue, keeping the selected tab when it still
 * exists. A label replaces the tabs when there is no chart. creerVue lays out each chart's bars in
 * reverse, puts adjustment bars in a set of their own and draws a dashed line for the threshold
 * kind. Clicking a bar emits siteClicked with that bar's building index.
 */
#include "ui/GraphiquesPanel.h"

#include "app/KORError.h"
#include "model/ChartData.h"
#include "model/ChartTexts.h"
#include "reports/ChartPainter.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLocale>
#include <QLineSeries>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

// Smallest size of a chart that keeps its labels readable on the window's smallest size.
constexpr int LargeurMin = 340;
constexpr int HauteurMin = 260;

QString uniteDe(const TKORGraphique& g)
{
    // Support per building, and threshold charts whose total text ends with '$', are labelled in
    // dollars; all the others in kWh.
    return g.Kind == TKORGraphiqueKind::AppuiParBatiment ||
                   (g.Kind == TKORGraphiqueKind::Seuil && g.TexteTotal.endsWith(QLatin1Char('$')))
               ? QStringLiteral("$")
               : QStringLiteral("kWh");
}

} // namespace

TGraphiquesPanel::TGraphiquesPanel(QWidget* parent)
    : QWidget(parent), m_graphiques(std::make_unique<std::vector<TKORGraphique>>())
{
    setObjectName(QStringLiteral("pnlGraphiques"));
    m_onglets = new QTabWidget(this);
    m_onglets->setObjectName(QStringLiteral("tabGraphiques"));
    m_onglets->setMinimumSize(LargeurMin, HauteurMin);
    m_vide = new QLabel(KORChartTexts::AucuneIllustration, this);
    m_vide->setObjectName(QStringLiteral("lblGraphiquesVide"));
    m_vide->setAlignment(Qt::AlignCenter);
    m_vide->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_onglets, 1);
    layout->addWidget(m_vide, 1);
    Display(nullptr);
}

TGraphiquesPanel::~TGraphiquesPanel() = default;

void TGraphiquesPanel::Display(const TOVKORProject* project)
{
    // Removing the tabs resets the current index, so it is saved first.
    const int courant = m_onglets->currentIndex();
    while (m_onglets->count() > 0) {
        QWidget* page = m_onglets->widget(0);
        m_onglets->removeTab(0);
        // removeTab does not delete the page; deleting the view also deletes the chart it owns.
        delete page;
    }
    m_graphiques->clear();
    if (project) {
        try {
            *m_graphiques = BuildGraphiques(*project);
        } catch (const EKORError&) {
            // Only EKORError is caught, and nothing is shown; any other exception propagates.
            m_graphiques->clear();
        }
    }
    for (const TKORGraphique& g : *m_graphiques) {
        QChartView* vue = creerVue(g);
        m_onglets->addTab(vue, g.TitreCourt);
        m_onglets->setTabToolTip(m_onglets->count() - 1, g.Titre);
    }
    // Example: if the third tab was selected and two charts remain, the index is out of range and
    // the first tab stays current.
    if (courant >= 0 && courant < m_onglets->count())
        m_onglets->setCurrentIndex(courant);
    m_onglets->setVisible(!m_graphiques->empty());
    m_vide->setVisible(m_graphiques->empty());
}

QChartView* TGraphiquesPanel::creerVue(const TKORGraphique& g)
{
    namespace Pal = KORChartPalette;
    const bool seuil = g.Kind == TKORGraphiqueKind::Seuil;
    auto* chart = new QChart;
    chart->setTitle(g.Titre);
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale());
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Threshold charts turn the legend on further down, whatever their series count.
    chart->legend()->setVisible(g.Series.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);

    // Side by side only for two real series; everything else stacks, so a bar that reconciles the
    // picture with the tables gets its own set (and brush) without thinning the others.
    const bool cote = !g.Empile && g.Series.size() > 1;
    QAbstractBarSeries* series = cote ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                                      : static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries);
    const QString format = QStringLiteral("@value ") + uniteDe(g);
    series->setLabelsVisible(true);
    series->setLabelsFormat(format);
    series->setLabelsPrecision(15);
    // Labels go at the end of a bar that is a single piece, and in the middle of each stacked
    // segment.
    series->setLabelsPosition(cote || g.Series.size() == 1 ? QAbstractBarSeries::LabelsInsideEnd
                                                           : QAbstractBarSeries::LabelsCenter);

    // Qt Charts draws the first category at the bottom: the bars go in reversed, so the picture
    // reads from the top in the order of the summary.
    const int n = static_cast<int>(g.Barres.size());
    // Example: with n = 3, category 0 shows bar 2 and category 2 shows bar 0.
    const auto barreDe = [n](int index) { return n - 1 - index; };
    QStringList categories;
    for (int i = 0; i < n; ++i) {
        const TKORGraphiqueBarre& b = g.Barres.at(static_cast<std::size_t>(barreDe(i)));
        categories << (seuil ? b.Libelle + QStringLiteral(" (") + KORChartTexts::Pourcentage.arg(g.Pourcentage) +
                                   QStringLiteral(")")
                             : b.Libelle);
    }
    // Holds the building index of each category in the same reversed order, so a clicked category
    // index maps to its building; a negative index emits nothing.
    std::vector<int> sites;
    for (int i = 0; i < n; ++i)
        sites.push_back(g.Barres.at(static_cast<std::size_t>(barreDe(i))).SiteIndex);
    const bool ajustement = std::any_of(g.Barres.begin(), g.Barres.end(), [](const auto& b) { return b.Ajustement; });
    for (qsizetype s = 0; s < g.Series.size(); ++s) {
        auto* set = new QBarSet(g.Series[s]);
        for (int i = 0; i < n; ++i) {
            const TKORGraphiqueBarre& b = g.Barres.at(static_cast<std::size_t>(barreDe(i)));
            *set << (b.Ajustement ? 0.0 : b.Valeurs.at(static_cast<std::size_t>(s)));
        }
        // Every set of a threshold chart takes the single threshold colour.
        const QColor couleur = seuil ? Pal::CouleurSeuil() : Pal::Couleur(int(s));
        set->setBrush(seuil ? QBrush(couleur) : Pal::Brosse(int(s)));
        set->setPen(QPen(QColor(0x33, 0x33, 0x33), 0.5));
        set->setLabelColor(Pal::CouleurTexteSur(couleur));
        // The lambda keeps its own copy of the sites, so it stays valid for as long as the set
        // exists.
        connect(set, &QBarSet::clicked, this, [this, sites](int index) {
            if (index >= 0 && index < static_cast<int>(sites.size()) && sites.at(static_cast<std::size_t>(index)) >= 0)
                emit siteClicked(sites.at(static_cast<std::size_t>(index)));
        });
        series->append(set);
    }
    if (ajustement) {
        auto* set = new QBarSet(KORChartTexts::AjustementBatiments);
        for (int i = 0; i < n; ++i) {
            const TKORGraphiqueBarre& b = g.Barres.at(static_cast<std::size_t>(barreDe(i)));
            *set << (b.Ajustement ? b.Total : 0.0);
        }
        set->setBrush(Pal::BrosseAjustement());
        set->setPen(QPen(QColor(0x33, 0x33, 0x33), 0.5));
        set->setLabelColor(Qt::black);
        series->append(set);
    }
    chart->addSeries(series);

    auto* axeCategories = new QBarCategoryAxis;
    axeCategories->append(categories);
    chart->addAxis(axeCategories, Qt::AlignLeft);
    series->attachAxis(axeCategories);
    auto* axeValeurs = new QValueAxis;
    axeValeurs->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axeValeurs, Qt::AlignBottom);
    series->attachAxis(axeValeurs);
    double minimum = 0.0;
    // The axis always includes 0, and for threshold charts the threshold too. Stacked charts use
    // each bar's total, side-by-side charts each single value.
    double maximum = seuil ? g.Seuil : 0.0;
    for (const TKORGraphiqueBarre& b : g.Barres)
        for (double v : b.Valeurs) {
            minimum = std::min(minimum, g.Empile ? std::min(0.0, b.Total) : v);
            maximum = std::max(maximum, g.Empile ? b.Total : v);
        }
    // Example: values of 200 and 400 side by side give 0 to 420 before nice numbers. An all-zero
    // chart gets 0 to 1.
    axeValeurs->setRange(minimum, maximum > minimum ? maximum * 1.05 : minimum + 1.0);
    axeValeurs->setTickCount(4);
    axeValeurs->applyNiceNumbers();

    if (seuil) {
        // The threshold as a dashed line across the bar, on a hidden axis of its own.
        auto* ligne = new QLineSeries;
        ligne->setName(KORChartTexts::SerieSeuil.arg(g.TexteSeuil));
        // The line runs from 0 to 1 on a hidden 0-to-1 axis, so it spans the whole plot height at
        // the threshold value.
        ligne->append(g.Seuil, 0.0);
        ligne->append(g.Seuil, 1.0);
        ligne->setPen(QPen(Qt::black, 2.0, Qt::DashLine));
        chart->addSeries(ligne);
        auto* axeLigne = new QValueAxis;
        axeLigne->setRange(0.0, 1.0);
        axeLigne->setVisible(false);
        chart->addAxis(axeLigne, Qt::AlignRight);
        ligne->attachAxis(axeValeurs);
        ligne->attachAxis(axeLigne);
        chart->legend()->setVisible(true);
        // Hides the first bar set's legend marker, so the legend names the threshold line.
        chart->legend()->markers(series).first()->setVisible(false);
    }

    auto* vue = new QChartView(chart);
    vue->setObjectName(QStringLiteral("chart") + g.TitreCourt);
    vue->setRenderHint(QPainter::Antialiasing);
    vue->setMinimumSize(LargeurMin, HauteurMin);
    vue->setAccessibleName(g.Titre);
    // The same text serves as the accessible description and as the tooltip.
    vue->setAccessibleDescription(g.TexteAlternatif());
    vue->setToolTip(g.TexteAlternatif());
    return vue;
}
