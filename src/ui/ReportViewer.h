#pragma once
// TfrmHTMLReportView: the report viewer. It shows one HTML report (the entry report or the summary
// report) as its printed pages (the report's page layout, made once for the view and the PDF),
// prints it through the print dialog, exports it as PDF and saves its HTML source. A layout, export
// or print that lasts shows a progress window whose "Annuler" stops it: a cancelled export writes
// nothing and leaves a previous file whole. One viewer serves the
// whole run (the main window keeps it); each CreateReport replaces the report shown. File and
// print dialogs go through IReportViewerDialogs so that tests answer them without a modal dialog;
// messages go through the application's dialog service.
#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QHBoxLayout;
class QMenu;
class QPrinter;
class QPushButton;
class QStatusBar;
class TKORReportLayout;
class TReportPageView;

// What the viewer asks the user for files and printers.
class IReportViewerDialogs
{
public:
    virtual ~IReportViewerDialogs() = default;
    // The file name the user chose (as typed), or nothing when cancelled. The viewer adds the
    // default extension and asks before replacing a file itself.
    virtual std::optional<QString> AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // Lets the user set up `printer`; false when cancelled.
    virtual bool AskPrinter(QWidget* parent, QPrinter& printer) = 0;
    // The progress of a long task labelled `label`: told (steps done, steps; 0, 0 while the count is
    // unknown), it answers false once the user asked to stop. The default shows nothing and never
    // stops.
    virtual std::function<bool(int, int)> StartProgress(QWidget* parent, const QString& label);
};

// The Qt file dialog and print dialog. The file dialog starts in the folder chosen last (else the
// documents) and remembers the folder chosen.
class TReportViewerQtDialogs : public IReportViewerDialogs
{
public:
    std::optional<QString> AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter) override;
    bool AskPrinter(QWidget* parent, QPrinter& printer) override;
    // A window-modal progress window that shows after half a second, with its "Annuler" button.
    std::function<bool(int, int)> StartProgress(QWidget* parent, const QString& label) override;
};

class TfrmHTMLReportView : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmHTMLReportView(QWidget* parent = nullptr);
    ~TfrmHTMLReportView() override;

    // Replaces the dialogs (tests).
    void SetDialogs(std::shared_ptr<IReportViewerDialogs> dialogs);

    // Shows `contenu` (the report's lines) and, when `showme` is true, shows the viewer modally
    // (not when the user stopped the layout). The caption is the caller's (the report's name).
    // Returns 0.
    int CreateReport(const QStringList& contenu, bool showme, const QString& caption);
    // Loads the report without showing the window; false when the user stopped its layout (the
    // viewer is then empty).
    bool LoadReport(const QStringList& contenu);
    // The HTML source of the report shown (empty when none).
    const QString& ReportHtml() const { return m_html; }
    // The pages shown (null when none).
    const TKORReportLayout* ReportLayout() const { return m_layout.get(); }

    // The actions of the window and of its context menu.
    void Btn_PrintClick();
    void mi_SaveClick();
    void ExportPdfClick();

    // Saves the report's HTML source to `path` through a temporary file: on failure the previous
    // file stays as it was. Returns false on failure.
    static bool SaveHtml(const QString& html, const QString& path);
    // How long the viewer's status bar tells what an export wrote.
    static constexpr int StatusMessageMs = 8000;
    // `fileName` with `suffix` (without dot) added when it has no extension.
    static QString WithDefaultSuffix(const QString& fileName, const QString& suffix);

signals:
    // A file was written: `message` says what and where (also shown in the viewer's status bar).
    void fileWritten(const QString& message);
protected:
    // Adds a button of a derived window to the bar above the report, after the viewer's own.
    void AddTopButton(QPushButton* button);
    // The name screen readers give the document shown (a derived window's own document).
    void SetDocumentName(const QString& name);

private:
    std::optional<QString> askTarget(const QString& caption, const QString& filter, const QString& suffix);
    void tellWritten(const QString& message, const QString& path);
    // The window a progress window belongs to: the viewer once shown, else the window that opens it.
    QWidget* progressParent();

    TReportPageView* WB_Preview = nullptr;
    QMenu* Pop_WebBrowser = nullptr;
    QPushButton* Btn_Print = nullptr;
    QPushButton* Btn_Pdf = nullptr;
    QPushButton* Btn_Save = nullptr;
    QStatusBar* m_statusBar = nullptr;
    QHBoxLayout* m_topLayout = nullptr;
    QString m_html;
    std::shared_ptr<const TKORReportLayout> m_layout;
    std::shared_ptr<IReportViewerDialogs> m_dialogs;
};
