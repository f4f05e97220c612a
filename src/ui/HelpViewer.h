#pragma once
// The help of the program: a folder of HTML pages beside the executable ("index.html" for the table of
// contents, "<context number>.html" for each help context), shown in a window of the program.
// TfrmAide is that window; TQtHelpViewer is the help viewer of the application object
// (TOrvalieApplication::ShowHelp), which creates the window on first use and owns it.
#include "app/Services.h"

#include <QUrl>
#include <QWidget>
#include <memory>

class QTextBrowser;
class QToolBar;
class QAction;

class TfrmAide : public QWidget
{
    Q_OBJECT
public:
    TfrmAide();

    // Shows `page` (a local file, with an optional fragment) and brings the window forward.
    void ShowPage(const QUrl& page);
    QUrl CurrentPage() const;
    QString PageTitle() const;
    // The table of contents of the folder of the page shown.
    void SetTableOfContents(const QUrl& page) { m_tableOfContents = page; }

private:
    void updateTitle();

    QTextBrowser* m_browser;
    QAction* m_actSommaire;
    QUrl m_tableOfContents;
};

class TQtHelpViewer : public IHelpViewer
{
public:
    TQtHelpViewer();
    ~TQtHelpViewer() override;

    // A context without a page opens the table of contents; each answers false only when the help
    // folder has neither.
    bool ShowTableOfContents(const QString& helpFolder) override;
    bool ShowContext(const QString& helpFolder, int contextId) override;
    bool ShowUrl(const QString& helpFolder, const QString& url) override;

    // The window, once a page was shown (null before).
    TfrmAide* Window() const { return m_window.get(); }

private:
    bool show(const QString& helpFolder, const QString& page);

    std::unique_ptr<TfrmAide> m_window;
};
