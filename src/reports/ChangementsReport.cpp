/*
 * Builds the HTML of the change list. AddChangementsSection writes one five-column table where
 * each change gets one row per changed figure, and its object and dollar-gap cells span all of
 * those rows. GetHTMLChangements wraps that table in a whole document that uses the shared report
 * styles. The anonymous helpers format the cells and the before and after values, and the entry
 * report also calls AddChangementsSection.
 */
#include "reports/ChangementsReport.h"

#include "model/ChangementsCalcul.h"
#include "model/ChangementsTexts.h"
#include "reports/HTMLReport.h"

namespace {

namespace T = KORChangementsTexts;
namespace Textes = TOVKORChangementsTextes;

QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

QString cellule(const QString& cssClass, const QString& content, int rowspan = 1)
{
    // A rowspan of 1 or less writes no rowspan attribute, so a single-row cell stays plain.
    if (rowspan > 1)
        return QStringLiteral("<td rowspan=\"%1\" class=\"%2\">%3</td>").arg(rowspan).arg(cssClass, content);
    return QStringLiteral("<td class=\"%1\">%2</td>").arg(cssClass, content);
}

QString valeur(const TOVKORChangementChiffre& c, bool apres)
{
    // Name figures carry their own before and after texts, escaped here; every other figure is
    // formatted from its numbers.
    if (c.Chiffre == TOVKORChiffre::Nom)
        return esc(apres ? c.TexteApres : c.TexteAvant);
    if (!apres)
        return Textes::Valeur(c.Chiffre, c.Avant);
    // An empty Apres means the figure has no value after the change, and the cell shows
    // T::Retiree.
    return c.Apres ? Textes::Valeur(c.Chiffre, *c.Apres) : T::Retiree;
}

} // namespace

void AddChangementsSection(const TOVKORChangementsCalcul& changements, QStringList& sl)
{
    if (changements.Vide())
        return;
    const QString gauche = QStringLiteral("GrilleDetailGauche");
    const QString droite = QStringLiteral("GrilleDetailDroite");
    sl << QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\" "
                         "id=\"ChangementsCalcul\">");
    sl << QStringLiteral("<tr><td colspan=\"5\" class=\"GrilleEntete\">") + T::Titre + QStringLiteral("</td></tr>");
    if (const QString versions = Textes::LigneVersions(changements); !versions.isEmpty())
        sl << QStringLiteral("<tr><td colspan=\"5\" class=\"GrilleDetailGauche\">") + esc(versions) +
                  QStringLiteral("</td></tr>");
    QString entete = QStringLiteral("<tr>");
    for (const QString& caption : {T::ColObjet, T::ColChiffre, T::ColAvant, T::ColApres, T::ColEcart})
        entete += cellule(QStringLiteral("GrilleDetailCaptionCentre"), caption);
    sl << entete + QStringLiteral("</tr>");

    for (const TOVKORChangement& c : changements.Changements) {
        // A change with no figures yields no row at all, because the spanning cells are written
        // only on row 0.
        const int lignes = static_cast<int>(c.Chiffres.size());
        QString objet = esc(Textes::Objet(c));
        if (c.Retiree)
            objet += QStringLiteral("<br><i>") + T::MesureRetiree + QStringLiteral("</i>");
        // A zero gap becomes a non-breaking space, so the spanning cell still renders with its
        // borders.
        const QString ecart = c.EcartDollars != 0.0 ? Textes::Ecart(c.EcartDollars) : QStringLiteral("&nbsp;");
        for (int i = 0; i < lignes; ++i) {
            const TOVKORChangementChiffre& chiffre = c.Chiffres[static_cast<std::size_t>(i)];
            QString row = QStringLiteral("<tr>");
            // Only row 0 writes the object and gap cells, each spanning all the figures. For
            // example, three figures give one five-cell row followed by two three-cell rows.
            if (i == 0)
                row += cellule(gauche, objet, lignes);
            row += cellule(gauche, Textes::Libelle(chiffre.Chiffre));
            row += cellule(droite, valeur(chiffre, false));
            row += cellule(droite, valeur(chiffre, true));
            if (i == 0)
                row += cellule(droite, ecart, lignes);
            sl << row + QStringLiteral("</tr>");
        }
    }
    sl << QStringLiteral("</table>");
    sl << QStringLiteral("<br>");
}

void GetHTMLChangements(const TOVKORChangementsCalcul& changements, const QString& noDossier, QStringList& sl)
{
    sl.clear();
    sl << QStringLiteral("<html>");
    sl << QStringLiteral("<head>");
    sl << QStringLiteral("<meta charset=\"utf-8\">");
    QString titre = T::Titre;
    // The escaped project number is joined after " : " only when one is given.
    if (!noDossier.isEmpty())
        titre += QStringLiteral(" : ") + esc(noDossier);
    sl << QStringLiteral("<title>") + titre + QStringLiteral("</title>");
    AddReportStyles(sl);
    sl << QStringLiteral("</head>");
    sl << QStringLiteral("<body>");
    sl << QStringLiteral("<p>") + T::Introduction + QStringLiteral("</p>");
    AddChangementsSection(changements, sl);
    sl << QStringLiteral("<p>") + esc(T::Conseil) + QStringLiteral("</p>");
    sl << QStringLiteral("</body>");
    sl << QStringLiteral("</html>");
}
