/*
 * Turns the report viewer into the changes dialog, with Copier and Aide buttons, and keeps an
 * optional copy of the last list it was given. SetChangements renders that list to HTML and loads
 * it. An empty list goes to Effacer, which drops the copy, empties the document and closes a
 * visible window. changementsChanged fires when a list is kept or a kept list is forgotten, but
 * not when a list that was already empty is cleared again.
 */
#include "ui/ChangementsCalculDialog.h"

#include "catalogue/AppKOR.h"
#include "model/ChangementsTexts.h"
#include "reports/ChangementsReport.h"
#include "ui/HelpKey.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

namespace T = ChangementsCalculTexts;

TfrmChangementsCalcul::TfrmChangementsCalcul(QWidget* parent) : TfrmHTMLReportView(parent)
{
    setObjectName(QStringLiteral("frmChangementsCalcul"));
    setWindowTitle(KORChangementsTexts::Titre);
    AddHelpKey(this, HelpContext);
    SetDocumentName(KORChangementsTexts::Titre);
    resize(900, 600);
    auto* copier = new QPushButton(T::Copier, this);
    copier->setObjectName(QStringLiteral("Btn_Copier"));
    AddTopButton(copier);
    auto* aide = new QPushButton(T::Aide, this);
    aide->setObjectName(QStringLiteral("Btn_Aide"));
    AddTopButton(aide);
    connect(copier, &QPushButton::clicked, this, &TfrmChangementsCalcul::Btn_CopierClick);
    connect(aide, &QPushButton::clicked, this, [] { KORApp().ShowHelp(HelpContext); });
}

void TfrmChangementsCalcul::SetChangements(const TOVKORChangementsCalcul& changements, const QString& noDossier)
{
    // An empty list also discards any list kept from an earlier project.
    if (changements.Vide()) {
        Effacer();
        return;
    }
    m_changements = changements;
    QStringList document;
    GetHTMLChangements(changements, noDossier, document);
    CreateReport(document, false, KORChangementsTexts::Titre);
    emit changementsChanged();
}

void TfrmChangementsCalcul::Effacer()
{
    const bool had = m_changements.has_value();
    m_changements.reset();
    LoadReport({});
    if (isVisible())
        close();
    // The signal fires only if there was a list to forget, so clearing twice notifies once.
    if (had)
        emit changementsChanged();
}

bool TfrmChangementsCalcul::Afficher()
{
    if (!m_changements)
        return false;
    // Window-modal without a nested event loop: the window that opened the project goes on.
    open();
    return true;
}

void TfrmChangementsCalcul::Btn_CopierClick()
{
    if (!m_changements)
        return;
    auto* mime = new QMimeData;
    // Plain text is built from the kept list itself, while the HTML is the report as currently
    // loaded. The clipboard takes ownership of the MIME data.
    mime->setText(TOVKORChangementsTextes::Lignes(*m_changements).join(QLatin1Char('\n')));
    mime->setHtml(ReportHtml());
    QGuiApplication::clipboard()->setMimeData(mime);
}
