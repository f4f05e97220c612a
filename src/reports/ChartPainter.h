#pragma once
// Drawing of the pictures of a request (TKORGraphique) with QPainter, QtGui only: horizontal bars
// with their labels, the values written at the bars, a value axis, the legend of the series and,
// for the threshold picture, the threshold line. The colours are of a palette that colour-blind
// readers tell apart (Okabe–Ito), and the second series is hatched as well, so a grey print still
// shows which is which. The reports draw their pictures with it (offscreen, at print resolution);
// the step-3 panel takes its colours and brushes from the same palette. Needs a QGuiApplication
// (fonts). Free functions; they own nothing.
#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;
struct TKORGraphique;

namespace KORChartPalette {

// Fill colour of a series (0, 1, ...), of the bar that reconciles a picture with the tables, and of
// the threshold picture's bar.
QColor Couleur(int serie);
QColor CouleurAjustement();
QColor CouleurSeuil();
// Whether bars of this series (or the reconciling bar) are hatched over their colour.
bool Hachure(int serie);
// Colour of a text written inside a bar of that fill.
QColor CouleurTexteSur(const QColor& fond);
// A brush for widgets: the colour, with diagonal hatching where Hachure says so.
QBrush Brosse(int serie);
QBrush BrosseAjustement();

} // namespace KORChartPalette

// Height in layout pixels of a picture drawn `largeur` pixels wide.
double HauteurGraphique(const TKORGraphique& graphique, double largeur);

// Draws the picture in `zone` (layout pixels of the painter's coordinates).
void PaintGraphique(QPainter& painter, const QRectF& zone, const TKORGraphique& graphique);

// The picture `largeur` layout pixels wide, `echelle` device pixels per layout pixel, on white.
QImage RenderGraphique(const TKORGraphique& graphique, double largeur, double echelle);
// Same, as PNG bytes.
QByteArray GraphiquePng(const TKORGraphique& graphique, double largeur, double echelle);
