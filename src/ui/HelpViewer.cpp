/*
 * Builds the help window and the viewer that shows help pages in it. The window is a tool bar with
 * contents, back and forward actions over a text browser. TQtHelpViewer's three public Show
 * methods each get a page path from HelpPages and pass it to show(). show() falls back to the
 * folder's table of contents when the page file is missing. It creates the window on first use,
 * gives it the table of contents and calls ShowPage. The window title follows the browser's
 * document title through updateTitle, which runs after each source change.
 */
#include "ui/HelpViewer.h"

#include "ui/Logging.h"
#include "ui/Texts.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

// The window has no parent, so Qt::Window makes it top-level. TQtHelpViewer holds it through a
// unique_ptr.
TfrmAide::TfrmAide()
    : QWidget(nullptr, Qt::Window), m_browser(new QTextBrowser(this)),
      m_actSommaire(new QAction(UiTexts::AideSommaire, this))
{
    setObjectName(QStringLiteral("frmAide"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program, help or not
    resize(820, 640);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("tbAide"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_actSommaire->setObjectName(QStringLiteral("actAideSommaire"));
    m_actSommaire->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    auto* back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), UiTexts::AidePrecedent, this);
    back->setObjectName(QStringLiteral("actAidePrecedent"));
    back->setShortcut(QKeySequence::Back);
    auto* forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), UiTexts::AideSuivant, this);
    forward->setObjectName(QStringLiteral("actAideSuivant"));
    forward->setShortcut(QKeySequence::Forward);
    toolBar->addAction(m_actSommaire);
    toolBar->addAction(back);
    toolBar->addAction(forward);

    m_browser->setObjectName(QStringLiteral("brwAide"));
    // External links go to the desktop's browser. Local links are followed inside the browser,
    // which builds the history that back and forward use.
    m_browser->setOpenExternalLinks(true);
    m_browser->setOpenLinks(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser);

    // Until SetTableOfContents has given a valid URL, the contents button does nothing.
    connect(m_actSommaire, &QAction::triggered, this, [this] {
        if (m_tableOfContents.isValid())
            ShowPage(m_tableOfContents);
    });
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // Back and forward follow the browser's history. They start disabled because no signal fires
    // before the first page loads.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    // Following a link inside the browser also retitles the window, not just ShowPage.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &TfrmAide::updateTitle);
    back->setEnabled(false);
    forward->setEnabled(false);
    updateTitle();
}

void TfrmAide::ShowPage(const QUrl& page)
{
    m_browser->setSource(page);
    updateTitle();
    show();
    raise();
    activateWindow();
}

QUrl TfrmAide::CurrentPage() const
{
    return m_browser->source();
}

QString TfrmAide::PageTitle() const
{
    return m_browser->documentTitle();
}

void TfrmAide::updateTitle()
{
    const QString page = m_browser->documentTitle();
    // A page titled "Mesures" gives AideTitre + " — Mesures". A page without a title, or no page,
    // gives AideTitre alone.
    setWindowTitle(page.isEmpty() ? UiTexts::AideTitre : UiTexts::AideTitre + QStringLiteral(" — ") + page);
}

TQtHelpViewer::TQtHelpViewer() = default;
TQtHelpViewer::~TQtHelpViewer() = default;

bool TQtHelpViewer::show(const QString& helpFolder, const QString& page)
{
    // The page name is split at its first '#'. "12.html#a" gives file "12.html" and fragment "a".
    // "12.html#a#b" keeps "a#b" as the fragment. A name without '#' has an empty fragment.
    const QString file = page.section(u'#', 0, 0);
    const QString fragment = page.section(u'#', 1);
    QString shown = file;
    // A missing page falls back to the table of contents with a warning. If that is missing too,
    // the answer is false and the window is neither created nor changed.
    if (!QFileInfo(file).isFile()) {
        qCWarning(lcUi) << "help page not found:" << file;
        shown = HelpPages::TableOfContents(helpFolder);
        if (!QFileInfo(shown).isFile()) {
            qCWarning(lcUi) << "help folder has no table of contents:" << helpFolder;
            return false;
        }
    }
    QUrl url = QUrl::fromLocalFile(QFileInfo(shown).absoluteFilePath());
    // The fragment belongs to the page that was asked for, so it is dropped when the table of
    // contents is shown instead.
    if (shown == file && !fragment.isEmpty())
        url.setFragment(fragment);
    if (!m_window)
        m_window = std::make_unique<TfrmAide>();
    // The contents page is set again on every call, so a call for another help folder moves the
    // Sommaire button to that folder's contents.
    m_window->SetTableOfContents(
        QUrl::fromLocalFile(QFileInfo(HelpPages::TableOfContents(helpFolder)).absoluteFilePath()));
    m_window->ShowPage(url);
    return true;
}

bool TQtHelpViewer::ShowTableOfContents(const QString& helpFolder)
{
    return show(helpFolder, HelpPages::TableOfContents(helpFolder));
}

bool TQtHelpViewer::ShowContext(const QString& helpFolder, int contextId)
{
    return show(helpFolder, HelpPages::Context(helpFolder, contextId));
}

bool TQtHelpViewer::ShowUrl(const QString& helpFolder, const QString& url)
{
    return show(helpFolder, HelpPages::Url(helpFolder, url));
}
