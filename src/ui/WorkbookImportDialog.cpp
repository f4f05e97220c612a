/*
 * Builds the modal dialog that ImporterDepuisClasseur runs on an import result, choosing one of
 * two layouts from TImportBatiments::Accepte(). For an accepted result it shows an intro line, a
 * read-only table with one row per site of the built project, an optional notice list, and buttons
 * that accept or reject. For a refused result it shows the count of refusals and the list of their
 * texts, with a button that copies that list to the clipboard and a close button that only
 * rejects. A Help button and the help key open the same help context in both layouts. The two
 * helpers in the anonymous namespace make the list and the table widgets that the constructor
 * places in its vertical layout.
 */
#include "ui/WorkbookImportDialog.h"

#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "tables/BuildingColumns.h"
#include "tables/BuildingImport.h"
#include "ui/HelpKey.h"
#include "ui/WorkbookTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

namespace T = KORWorkbookTexts;
using C = TColonneBatiment;

// One line a notice or refusal; a long one wraps at the width of the list rather than hiding its end.
QPlainTextEdit* liste(const QStringList& lignes, const char* name, const QString& accessibleName)
{
    // Each entry becomes one line of the widget, because the entries are joined with newlines.
    auto* texte = new QPlainTextEdit(lignes.join(QLatin1Char('\n')));
    texte->setObjectName(QString::fromLatin1(name));
    texte->setAccessibleName(accessibleName);
    texte->setReadOnly(true);
    texte->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text is read-only but stays selectable by mouse and keyboard, so the user can copy part
    // of a notice or refusal.
    texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return texte;
}

QTableWidget* tableBatiments(const TOVKORProject& projet)
{
    const QList<C> colonnes = {C::Nom,      C::Adresse, C::Ville,  C::CodePostal,
                               C::Vocation, C::Nature,  C::Source, C::Superficie};
    // The table gets one row per site and one column more than the eight listed, nine in all,
    // because the building number comes first.
    auto* table = new QTableWidget(projet.SiteCount(), static_cast<int>(colonnes.size()) + 1);
    table->setObjectName(QStringLiteral("tblBatimentsLus"));
    table->setAccessibleName(T::NomTableLus);
    // The headings follow the order of colonnes after "No", and cellules below must keep that same
    // order.
    QStringList entetes{T::ColonneNo};
    for (C c : colonnes)
        entetes << TColonnesBatiment::Entete(c);
    table->setHorizontalHeaderLabels(entetes);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int i = 0; i < projet.SiteCount(); ++i) {
        const TOVKORSite& site = projet.Site(i);
        // Find may return null for an unknown vocation; that cell is then left empty rather than
        // failing.
        const TOVKORVocationInfo* vocation = KORApp().Vocations().Find(site.VocationID());
        const QStringList cellules = {QString::number(site.No()),
                                      site.Name(),
                                      site.Address(),
                                      site.City(),
                                      site.PostalCode(),
                                      vocation ? vocation->FNom : QString(),
                                      TColonnesBatiment::TexteNature(site.Nature()),
                                      TColonnesBatiment::TexteSource(site.Source()),
                                      TOVNumberFormat::Entier(site.Area())};
        for (int c = 0; c < cellules.size(); ++c) {
            auto* item = new QTableWidgetItem(cellules[c]);
            // Column 0 (the number) and the last column (the area, index 8) hold numbers, so they
            // are right-aligned.
            if (c == 0 || c == cellules.size() - 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(i, c, item);
        }
    }
    table->resizeColumnsToContents();
    // Fitting every column to its contents comes first. Stretch mode then gives the leftover width
    // to the address column, which is at index 1 + 1 = 2 because of the number column in front.
    table->resizeRowsToContents();
    // The address takes the room left, so that the area stays under its heading.
    table->horizontalHeader()->setSectionResizeMode(1 + static_cast<int>(colonnes.indexOf(C::Adresse)),
                                                    QHeaderView::Stretch);
    return table;
}

} // namespace

TWorkbookImportDialog::TWorkbookImportDialog(const TImportBatiments& resultat, const QString& nomFichier,
                                             QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgImportClasseur"));
    // The help key and the Help button below use the same HelpContext, so both open one page.
    AddHelpKey(this, HelpContext);
    auto* layout = new QVBoxLayout(this);
    auto* boutons = new QHBoxLayout;
    auto* aide = new QPushButton(T::Aide);
    aide->setObjectName(QStringLiteral("btnAideClasseur"));
    // Turning off auto-default keeps Enter from opening help; Enter is meant for the default
    // button of each layout.
    aide->setAutoDefault(false);
    connect(aide, &QPushButton::clicked, this, [] { KORApp().ShowHelp(HelpContext); });
    boutons->addWidget(aide);
    boutons->addStretch(1);
    if (resultat.Accepte()) {
        setWindowTitle(T::TitreLus);
        // Markers are filled in order: %1 takes the site count, then %2 and %3 take the sheet name
        // and file name. For example, 12, "Feuille1" and "bat.xlsx" give "12 bâtiments lus sur la
        // feuille « Feuille1 » de bat.xlsx."
        auto* intro = new QLabel(T::BatimentsLus.arg(resultat.Projet->SiteCount()).arg(resultat.Feuille, nomFichier));
        intro->setObjectName(QStringLiteral("lblImportIntro"));
        layout->addWidget(intro);
        // A stretch factor of 1 makes the table take the vertical space that the labels and
        // notices leave.
        layout->addWidget(tableBatiments(*resultat.Projet), 1);
        // The notice heading and list appear only when the import produced notices.
        if (!resultat.Avis.isEmpty()) {
            auto* titreAvis = new QLabel(T::Avis);
            QPlainTextEdit* avis = liste(resultat.Avis, "lstImportAvis", T::NomListeAvis);
            // Making the list the label's buddy ties the heading to the widget it names.
            titreAvis->setBuddy(avis);
            layout->addWidget(titreAvis);
            // The notice list is capped at 120 pixels so the table keeps most of the height.
            avis->setMaximumHeight(120);
            layout->addWidget(avis);
        }
        auto* creer = new QPushButton(T::CreerProjet);
        creer->setObjectName(QStringLiteral("btnCreerProjetClasseur"));
        creer->setDefault(true);
        // This is the only connection to accept(), so exec() returns Accepted only through Créer
        // le projet.
        connect(creer, &QPushButton::clicked, this, &QDialog::accept);
        auto* annuler = new QPushButton(T::Annuler);
        annuler->setObjectName(QStringLiteral("btnAnnulerClasseur"));
        connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
        boutons->addWidget(creer);
        boutons->addWidget(annuler);
        resize(900, 520);
    } else {
        setWindowTitle(T::TitreRefus);
        // %1 takes the file name and %2 the number of refusals. For example, "bat.csv" with 3
        // refusals gives "bat.csv ne peut pas devenir un projet : 3 refus à corriger."
        auto* intro = new QLabel(T::RefusIntro.arg(nomFichier).arg(resultat.Refus.size()));
        intro->setObjectName(QStringLiteral("lblImportIntro"));
        intro->setWordWrap(true);
        layout->addWidget(intro);
        const QStringList refus = resultat.TextesRefus();
        layout->addWidget(liste(refus, "lstImportRefus", T::NomListeRefus), 1);
        auto* copier = new QPushButton(T::Copier);
        copier->setObjectName(QStringLiteral("btnCopierRefus"));
        connect(copier, &QPushButton::clicked, this,
                [refus] { QApplication::clipboard()->setText(refus.join(QLatin1Char('\n'))); });
        auto* fermer = new QPushButton(T::Fermer);
        fermer->setObjectName(QStringLiteral("btnFermerRefus"));
        fermer->setDefault(true);
        // In this layout nothing calls accept(), so the dialog can only reject and no project is
        // created.
        connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
        boutons->addWidget(copier);
        boutons->addWidget(fermer);
        resize(900, 420);
    }
    // The button row is added last, so it sits below whichever layout was built.
    layout->addLayout(boutons);
}
