/*
 * Draws horizontal bar charts with QPainter and holds the palette that widgets share with them.
 * PaintGraphique first finds a value range that always contains zero and splits the zone into
 * label, bar and value columns. It maps values to x through a linear lambda, then draws the
 * legend, the grid with its axis labels and the bars with their texts. The zero and threshold
 * lines come last. HauteurGraphique gives the height that this layout fills. RenderGraphique sizes
 * an image with it and scales the painter so drawing stays in layout pixels, and GraphiquePng
 * encodes that image.
 */
#include "reports/ChartPainter.h"

#include "model/ChartData.h"
#include "model/ChartTexts.h"
#include "model/NumberFormat.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// Layout of a picture, in layout pixels.
constexpr double Marge = 4.0;
constexpr double HauteurLigne = 22.0;   // one bar and its gap
constexpr double EpaisseurBarre = 14.0; // a bar (all series of a bar together)
constexpr double EpaisseurSerie = 12.0; // one series of side-by-side bars: room for its value
constexpr double HauteurLegende = 18.0;
constexpr double HauteurAxe = 16.0;
constexpr double EcartHachure = 5.0;
constexpr double TaillePolice = 11.0; // pixels: 8 points at 96 dpi

QFont police(bool gras = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(static_cast<int>(TaillePolice));
    font.setBold(gras);
    return font;
}

// The bar's extent on the value axis, over its series: stacked bars add up, side-by-side bars
// reach their largest and smallest values.
std::pair<double, double> etendue(const TKORGraphique& g, const TKORGraphiqueBarre& b)
{
    double bas = 0.0;
    double haut = 0.0;
    // Both extents start at zero, so every bar's span includes the zero line. For example, values
    // {3, -2, 5} give (-2, 8) when stacked and (-2, 5) side by side.
    if (g.Empile) {
        for (double v : b.Valeurs)
            (v < 0.0 ? bas : haut) += v;
    } else {
        for (double v : b.Valeurs) {
            bas = std::min(bas, v);
            haut = std::max(haut, v);
        }
    }
    return {bas, haut};
}

// Height of one bar's row: side-by-side series each get room for their written value.
double hauteurLigne(const TKORGraphique& g)
{
    // Three side-by-side series take 3 × 12 + 8 = 44 pixels a row; stacked bars or a single series
    // take the fixed 22.
    return g.Empile || g.Series.size() < 2 ? HauteurLigne : g.Series.size() * EpaisseurSerie + 8.0;
}

// A step of 1, 2 or 5 × 10^n giving about four intervals over `portee`.
double pasAxe(double portee)
{
    // A range of 1234 gives brut 308.5 and power 100. Steps of 100 and 200 fall short, so the step
    // is 500. A range of zero or less returns 1 before log10 sees it, and no step is ever below 1.
    if (portee <= 0.0)
        return 1.0;
    const double brut = portee / 4.0;
    const double puissance = std::pow(10.0, std::floor(std::log10(brut)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * puissance >= brut)
            return std::max(1.0, m * puissance);
    // Reached when brut is more than five times its power of ten; for example, 700 over power 100
    // gives a step of 1000.
    return std::max(1.0, 10.0 * puissance);
}

void hachurer(QPainter& p, const QRectF& r, const QColor& couleur)
{
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    p.setPen(QPen(couleur, 1.0));
    // Each stroke rises at 45 degrees across the rect's height. Starting one height left of the
    // rect lets the first stroke reach the bottom-left corner, and the clip trims every stroke to
    // the rect.
    for (double x = r.left() - r.height(); x < r.right(); x += EcartHachure)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
}

void remplir(QPainter& p, const QRectF& r, const QColor& couleur, bool hachure)
{
    p.fillRect(r, couleur);
    if (hachure)
        hachurer(p, r, couleur.darker(250));
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

QString texteAxe(double v)
{
    return TOVNumberFormat::Entier(v);
}

} // namespace

namespace KORChartPalette {

QColor Couleur(int serie)
{
    // Okabe–Ito blue (dark in grey) and orange (light in grey, and hatched).
    static const QColor couleurs[] = {QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00), QColor(0x00, 0x9E, 0x73),
                                      QColor(0xCC, 0x79, 0xA7)};
    // abs and the modulo wrap any index onto the four colours, so series 5 takes the second one.
    return couleurs[static_cast<std::size_t>(std::abs(serie)) % std::size(couleurs)];
}

QColor CouleurAjustement()
{
    return QColor(0xBB, 0xBB, 0xBB);
}

QColor CouleurSeuil()
{
    return QColor(0x00, 0x9E, 0x73);
}

bool Hachure(int serie)
{
    return serie % 2 == 1;
}

QColor CouleurTexteSur(const QColor& fond)
{
    // Relative luminance: dark fills take white text.
    const double l = 0.2126 * fond.redF() + 0.7152 * fond.greenF() + 0.0722 * fond.blueF();
    return l < 0.45 ? Qt::white : Qt::black;
}

namespace {
QBrush brosseHachuree(const QColor& couleur)
{
    // The tile is 10 pixels square. Its diagonal runs corner to corner, and the two short corner
    // strokes draw the pieces of the neighbouring tiles' diagonals, so the repeated tile forms
    // unbroken stripes.
    QImage tuile(10, 10, QImage::Format_ARGB32);
    tuile.fill(couleur);
    QPainter p(&tuile);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(couleur.darker(250), 1.2));
    p.drawLine(QPointF(-1, 11), QPointF(11, -1));
    p.drawLine(QPointF(-1, 1), QPointF(1, -1));
    p.drawLine(QPointF(9, 11), QPointF(11, 9));
    p.end();
    return QBrush(tuile);
}
} // namespace

QBrush Brosse(int serie)
{
    return Hachure(serie) ? brosseHachuree(Couleur(serie)) : QBrush(Couleur(serie));
}

QBrush BrosseAjustement()
{
    return brosseHachuree(CouleurAjustement());
}

} // namespace KORChartPalette

double HauteurGraphique(const TKORGraphique& g, double /*largeur*/)
{
    // The legend row is reserved under the same condition PaintGraphique draws it. Two series and
    // three side-by-side bars give 8 + 18 + 3 × 32 + 16 = 138, and an empty chart still reserves
    // one row.
    const double legende = g.Series.size() > 1 || g.Kind == TKORGraphiqueKind::Seuil ? HauteurLegende : 0.0;
    return 2 * Marge + legende + std::max<std::size_t>(1, g.Barres.size()) * hauteurLigne(g) + HauteurAxe;
}

void PaintGraphique(QPainter& p, const QRectF& zone, const TKORGraphique& g)
{
    namespace Pal = KORChartPalette;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont normal = police();
    const QFont gras = police(true);
    const QFontMetricsF fm(normal);
    const QFontMetricsF fmGras(gras);
    const bool seuil = g.Kind == TKORGraphiqueKind::Seuil;

    // Range of the value axis: zero, every bar, and the threshold.
    double minimum = 0.0;
    double maximum = 0.0;
    for (const TKORGraphiqueBarre& b : g.Barres) {
        const auto [bas, haut] = etendue(g, b);
        minimum = std::min(minimum, bas);
        maximum = std::max(maximum, haut);
    }
    if (seuil)
        maximum = std::max(maximum, g.Seuil);
    // Equal ends mean every bar spans nothing; widening the range by 1 keeps the divisor in x
    // nonzero.
    if (maximum == minimum)
        maximum = minimum + 1.0;

    // Columns: labels, bars, the values written past the bars' ends.
    double largeurLibelles = 0.0;
    double largeurValeurs = 0.0;
    for (const TKORGraphiqueBarre& b : g.Barres) {
        largeurLibelles = std::max(largeurLibelles, fm.horizontalAdvance(b.Libelle));
        largeurValeurs = std::max(largeurValeurs, fmGras.horizontalAdvance(b.TexteTotal));
        for (const QString& t : b.Textes)
            largeurValeurs = std::max(largeurValeurs, fm.horizontalAdvance(t));
    }
    // The threshold picture writes a percentage after each value, so a sample of that text widens
    // the value column.
    if (seuil)
        largeurValeurs += fmGras.horizontalAdvance(QStringLiteral(" (000 %)"));
    // Labels take at most 35% of the zone, and longer ones are elided when drawn.
    largeurLibelles = std::min(largeurLibelles + 8.0, zone.width() * 0.35);
    const double gauche = zone.left() + Marge + largeurLibelles;
    // When a value is negative, room for a value text is reserved left of the bars, where the
    // texts of negative bars go.
    const double valeurGauche = minimum < 0.0 ? largeurValeurs + 4.0 : 0.0;
    const double x0 = gauche + valeurGauche;
    const double largeurBarres = std::max(10.0, zone.right() - Marge - largeurValeurs - 6.0 - x0);
    // A range of -100 to 300 puts zero a quarter of the way across the bar column.
    const auto x = [&](double v) { return x0 + (v - minimum) / (maximum - minimum) * largeurBarres; };

    double y = zone.top() + Marge;
    // Legend: a swatch and the name of each series; for the threshold, its line.
    if (g.Series.size() > 1 || seuil) {
        double lx = gauche;
        p.setFont(normal);
        if (seuil) {
            p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
            p.drawLine(QPointF(lx, y + 4), QPointF(lx, y + 14));
            lx += 6;
            const QString texte = KORChartTexts::SerieSeuil.arg(g.TexteSeuil);
            p.setPen(Qt::black);
            p.drawText(QRectF(lx, y, zone.right() - lx, HauteurLegende), Qt::AlignLeft | Qt::AlignTop, texte);
        } else {
            for (qsizetype s = 0; s < g.Series.size(); ++s) {
                remplir(p, QRectF(lx, y + 2, 12, 10), Pal::Couleur(int(s)), Pal::Hachure(int(s)));
                lx += 16;
                p.setPen(Qt::black);
                p.drawText(QPointF(lx, y + 11), g.Series[s]);
                lx += fm.horizontalAdvance(g.Series[s]) + 14;
            }
        }
        y += HauteurLegende;
    }

    const double haut = y;
    const double ligneH = hauteurLigne(g);
    const double bas = y + std::max<std::size_t>(1, g.Barres.size()) * ligneH;

    // Grid and axis labels.
    const double pas = pasAxe(maximum - minimum);
    p.setFont(normal);
    // Lines start at the first multiple of the step at or above minimum. The tiny tolerance keeps
    // the line at maximum despite rounding in the repeated additions.
    for (double v = std::ceil(minimum / pas) * pas; v <= maximum + pas * 1e-9; v += pas) {
        const double xv = x(v);
        p.setPen(QPen(QColor(0xDD, 0xDD, 0xDD), 0.5));
        p.drawLine(QPointF(xv, haut), QPointF(xv, bas));
        p.setPen(QColor(0x44, 0x44, 0x44));
        const QString t = texteAxe(v);
        const double w = fm.horizontalAdvance(t);
        p.drawText(QRectF(xv - w / 2 - 2, bas + 2, w + 4, HauteurAxe - 2), Qt::AlignHCenter | Qt::AlignTop, t);
    }

    // Bars.
    for (std::size_t i = 0; i < g.Barres.size(); ++i) {
        const TKORGraphiqueBarre& b = g.Barres[i];
        const double ligne = haut + i * ligneH;
        const double centre = ligne + ligneH / 2;
        p.setFont(normal);
        p.setPen(Qt::black);
        p.drawText(QRectF(zone.left() + Marge, ligne, largeurLibelles - 6, ligneH), Qt::AlignRight | Qt::AlignVCenter,
                   fm.elidedText(b.Libelle, Qt::ElideRight, largeurLibelles - 6));

        double finPositive = 0.0;
        double finNegative = 0.0;
        // Stacked bars and single values use the full thickness. Side-by-side series each take a
        // thinner slot, placed one under another and centred on the row.
        const double epaisseurSerie = g.Empile || b.Valeurs.size() < 2 ? EpaisseurBarre : EpaisseurSerie;
        const double epaisseurTotale = epaisseurSerie * (g.Empile ? 1.0 : double(b.Valeurs.size()));
        for (std::size_t s = 0; s < b.Valeurs.size(); ++s) {
            const double v = b.Valeurs[s];
            double depart = 0.0;
            // A stacked part starts where the earlier parts of its sign ended, so positives grow
            // right of zero and negatives left; side-by-side parts all start at zero.
            if (g.Empile)
                depart = v < 0.0 ? finNegative : finPositive;
            const double fin = depart + v;
            if (g.Empile)
                (v < 0.0 ? finNegative : finPositive) = fin;
            const double top = centre - epaisseurTotale / 2 + (g.Empile ? 0.0 : double(s) * epaisseurSerie);
            const QRectF r(QPointF(std::min(x(depart), x(fin)), top),
                           QPointF(std::max(x(depart), x(fin)), top + epaisseurSerie));
            const QColor couleur = b.Ajustement ? Pal::CouleurAjustement()
                                   : seuil      ? Pal::CouleurSeuil()
                                                : Pal::Couleur(int(s));
            if (v != 0.0)
                remplir(p, r, couleur, b.Ajustement || (!seuil && Pal::Hachure(int(s))));
            // at() requires Textes to hold one text for each value.
            const QString& texte = b.Textes.at(static_cast<qsizetype>(s));
            if (g.Empile) {
                // Each part inside its segment when it fits; the bar's total past its end.
                if (v != 0.0 && fm.horizontalAdvance(texte) + 6 < r.width()) {
                    p.setPen(Pal::CouleurTexteSur(couleur));
                    p.drawText(r, Qt::AlignCenter, texte);
                }
            } else {
                p.setFont(normal);
                p.setPen(Qt::black);
                const double w = fm.horizontalAdvance(texte) + 2;
                // Texts go past the bar's end: to the right of positive bars, and right-aligned to
                // the left of negative ones.
                const QRectF t = v < 0.0 ? QRectF(r.left() - w - 3, r.top() - 2, w, r.height() + 4)
                                         : QRectF(r.right() + 3, r.top() - 2, w, r.height() + 4);
                QString ecrit = texte;
                if (seuil)
                    ecrit += QStringLiteral(" (") + KORChartTexts::Pourcentage.arg(g.Pourcentage) + QStringLiteral(")");
                // For the threshold picture, the rectangle is widened by the written text so the
                // added percentage shows whole.
                p.drawText(t.adjusted(0, 0, seuil ? fmGras.horizontalAdvance(ecrit) : 0, 0),
                           (v < 0.0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, ecrit);
            }
        }
        if (g.Empile) {
            p.setFont(gras);
            p.setPen(Qt::black);
            // The total follows the positive end, which stays at zero for a bar whose parts are
            // all negative.
            const double fin = x(finPositive);
            p.drawText(QRectF(fin + 3, ligne, zone.right() - fin - 3, ligneH), Qt::AlignLeft | Qt::AlignVCenter,
                       b.TexteTotal);
        }
    }

    // The zero line, and the threshold across the bars.
    p.setPen(QPen(Qt::black, 1.0));
    p.drawLine(QPointF(x(0.0), haut), QPointF(x(0.0), bas));
    if (seuil) {
        p.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
        p.drawLine(QPointF(x(g.Seuil), haut - 2), QPointF(x(g.Seuil), bas));
    }
    p.restore();
}

QImage RenderGraphique(const TKORGraphique& graphique, double largeur, double echelle)
{
    const double hauteur = HauteurGraphique(graphique, largeur);
    // 675 layout pixels at a scale of 2 give an image 1350 pixels wide, and the painter's scale
    // lets PaintGraphique keep working in layout pixels.
    QImage image(QSize(int(std::ceil(largeur * echelle)), int(std::ceil(hauteur * echelle))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(echelle, echelle);
    PaintGraphique(painter, QRectF(0, 0, largeur, hauteur), graphique);
    painter.end();
    return image;
}

QByteArray GraphiquePng(const TKORGraphique& graphique, double largeur, double echelle)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    RenderGraphique(graphique, largeur, echelle).save(&buffer, "PNG");
    return png;
}
