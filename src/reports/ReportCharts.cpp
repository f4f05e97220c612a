/*
 * Writes the request's pictures into the report's HTML as one table. BuildGraphiques gives the
 * charts, and nothing is written when there are none. A header row comes first. Each chart then
 * adds three rows: its escaped title, its PNG from GraphiquePng embedded as base64 at Largeur by
 * its rounded-up height, and its escaped alt text repeated as visible text.
 */
#include "reports/ReportCharts.h"

#include "app/KORError.h"
#include "model/ChartData.h"
#include "reports/ChartPainter.h"

#include <QGuiApplication>
#include <cmath>

namespace {

namespace Texts {
const QString Titre = QStringLiteral("Illustrations de la demande");
const QString SansApplication =
    QStringLiteral("Les illustrations du rapport demandent une application graphique (QGuiApplication).");
} // namespace Texts

// Width of a picture in the report's layout pixels (the 675-px table less its padding and border),
// and device pixels per layout pixel: 3 gives about 290 dpi on paper.
constexpr double Largeur = 669.0;
constexpr double Echelle = 3.0;

} // namespace

void AddReportCharts(const TOVKORProject& project, QStringList& sl)
{
    const std::vector<TKORGraphique> graphiques = BuildGraphiques(project);
    if (graphiques.empty())
        return;
    // Checked only once some chart applies, and before anything is appended, so the throw leaves
    // `sl` without a half-written table.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EKORError(Texts::SansApplication);
    sl << QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\">");
    sl << QStringLiteral("<tr><td class=\"GrilleEntete\">%1</td></tr>").arg(Texts::Titre);
    for (const TKORGraphique& g : graphiques) {
        const QString alternatif = g.TexteAlternatif().toHtmlEscaped();
        // Rounded up so the img box is never shorter than the height HauteurGraphique gives for
        // this width; e.g. 412.3 becomes 413.
        const int hauteur = static_cast<int>(std::ceil(HauteurGraphique(g, Largeur)));
        sl << QStringLiteral("<tr><td class=\"GrilleEnteteSousTitre\">%1</td></tr>").arg(g.Titre.toHtmlEscaped());
        sl << QStringLiteral(
                  "<tr><td><img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></td></tr>")
                  .arg(QString::fromLatin1(GraphiquePng(g, Largeur, Echelle).toBase64()))
                  .arg(static_cast<int>(Largeur))
                  .arg(hauteur)
                  .arg(alternatif);
        sl << QStringLiteral("<tr><td class=\"GrilleDetailGauche\" style=\"white-space: normal\">%1</td></tr>")
                  .arg(alternatif);
    }
    sl << QStringLiteral("</table>");
    sl << QStringLiteral("<br>");
}
