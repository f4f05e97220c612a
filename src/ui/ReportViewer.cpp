/*
 * Builds the report viewer dialog and carries out its actions. LoadReport joins the report's lines
 * into HTML and lays it out once into a TKORReportLayout that the page view shows. Printing, PDF
 * export and HTML saving all work from the stored HTML, and each one refuses with a message when
 * it is empty. File and printer questions go through the replaceable IReportViewerDialogs, whose
 * progress callback lets a long task be stopped. A written file is announced in the status bar and
 * through fileWritten.
 */
#include "ui/ReportViewer.h"

#include "app/KORError.h"
#include "app/VexaApp.h"
#include "app/VexaDialogs.h"
#include "app/WholeFile.h"
#include "reports/HTMLReport.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdf.h"
#include "ui/Logging.h"
#include "ui/ReportPageView.h"
#include "ui/Step3Texts.h"
#include "ui/UserSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QElapsedTimer>
#include <QMenu>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace T = Step3Texts;

std::optional<QString> TReportViewerQtDialogs::AskSaveFileName(QWidget* parent, const QString& caption,
                                                               const QString& filter)
{
    // The viewer adds the extension and asks before replacing a file, so the dialog does neither.
    const QString name = QFileDialog::getSaveFileName(parent, caption, KORUserSettings::DialogFolder(), filter,
                                                      nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty())
        return std::nullopt;
    // Remembered as soon as a name is chosen, even if the replace question that follows cancels
    // the write.
    KORUserSettings::RememberFolderOf(name);
    return name;
}

bool TReportViewerQtDialogs::AskPrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

std::function<bool(int, int)> IReportViewerDialogs::StartProgress(QWidget*, const QString&)
{
    // The default ignores its counts and never asks to stop, so tasks run to the end without a
    // window.
    return [](int, int) { return true; };
}

std::function<bool(int, int)> TReportViewerQtDialogs::StartProgress(QWidget* parent, const QString& label)
{
    // Shown only when the task lasts more than half a second; the events it lets through every
    // few hundredths of a second are what shows it and hears its button.
    auto dialog = std::make_shared<QProgressDialog>(label, T::Annuler, 0, 0, parent);
    dialog->setObjectName(QStringLiteral("dlgProgression"));
    dialog->setAccessibleName(label);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(500);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // The dialog and the clock are shared with the returned callback, which keeps them alive for
    // as long as the caller holds it.
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    return [dialog, clock](int done, int total) {
        // Updates are throttled to one every 40 ms, so a task that reports thousands of steps
        // redraws and handles events only about 25 times a second.
        if (clock->elapsed() >= 40) {
            clock->restart();
            // While the total is unknown (0), the range stays 0..0, which QProgressDialog shows as
            // busy. A known total sets the range once and then the value.
            if (total > 0 && dialog->maximum() != total)
                dialog->setRange(0, total);
            if (total > 0)
                dialog->setValue(done);
            QCoreApplication::processEvents();
        }
        // The cancel state is read on every call, not only on the throttled ones.
        return !dialog->wasCanceled();
    };
}

TfrmHTMLReportView::TfrmHTMLReportView(QWidget* parent)
    : QDialog(parent), m_dialogs(std::make_shared<TReportViewerQtDialogs>())
{
    setObjectName(QStringLiteral("frmHTMLReportView"));
    setWindowTitle(T::ViewerCaption);
    setMinimumSize(600, 450);
    resize(791, 563);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("Pnl_Top"));
    top->setFixedHeight(41);
    auto* topLayout = new QHBoxLayout(top);
    topLayout->setContentsMargins(8, 8, 8, 8);
    Btn_Print = new QPushButton(T::Imprimer, top);
    Btn_Print->setObjectName(QStringLiteral("Btn_Print"));
    Btn_Pdf = new QPushButton(T::ExporterPdf, top);
    Btn_Pdf->setObjectName(QStringLiteral("Btn_Pdf"));
    Btn_Save = new QPushButton(T::EnregistrerHtml, top);
    Btn_Save->setObjectName(QStringLiteral("Btn_Save"));
    topLayout->addWidget(Btn_Print);
    topLayout->addWidget(Btn_Pdf);
    topLayout->addWidget(Btn_Save);
    topLayout->addStretch();
    m_topLayout = topLayout;

    WB_Preview = new TReportPageView(this);
    WB_Preview->setObjectName(QStringLiteral("WB_Preview"));
    WB_Preview->setAccessibleName(T::ApercuRapport);
    WB_Preview->setContextMenuPolicy(Qt::CustomContextMenu);

    Pop_WebBrowser = new QMenu(this);
    Pop_WebBrowser->setObjectName(QStringLiteral("Pop_WebBrowser"));
    QAction* miPrint = Pop_WebBrowser->addAction(T::MenuImprimer);
    miPrint->setObjectName(QStringLiteral("mi_Print"));
    QAction* miSave = Pop_WebBrowser->addAction(T::MenuEnregistrerSous);
    miSave->setObjectName(QStringLiteral("mi_Save"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(WB_Preview, 1);
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("sbViewer"));
    m_statusBar->setSizeGripEnabled(false);
    layout->addWidget(m_statusBar);

    connect(Btn_Print, &QPushButton::clicked, this, &TfrmHTMLReportView::Btn_PrintClick);
    connect(Btn_Pdf, &QPushButton::clicked, this, &TfrmHTMLReportView::ExportPdfClick);
    connect(Btn_Save, &QPushButton::clicked, this, &TfrmHTMLReportView::mi_SaveClick);
    connect(miPrint, &QAction::triggered, this, &TfrmHTMLReportView::Btn_PrintClick);
    connect(miSave, &QAction::triggered, this, &TfrmHTMLReportView::mi_SaveClick);
    // The menu shows only over the report, never over the panel above it.
    connect(WB_Preview, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { Pop_WebBrowser->popup(WB_Preview->viewport()->mapToGlobal(pos)); });
}

TfrmHTMLReportView::~TfrmHTMLReportView() = default;

void TfrmHTMLReportView::SetDialogs(std::shared_ptr<IReportViewerDialogs> dialogs)
{
    // A null argument keeps the current dialogs, so m_dialogs is never null.
    if (dialogs)
        m_dialogs = std::move(dialogs);
}

bool TfrmHTMLReportView::LoadReport(const QStringList& contenu)
{
    m_html = JoinReport(contenu);
    // The previous layout is dropped first. An empty report leaves the view blank and still
    // returns true.
    m_layout.reset();
    if (!m_html.isEmpty()) {
        const std::function<bool(int, int)> progress = m_dialogs->StartProgress(progressParent(), T::MiseEnPage);
        auto layout = std::make_shared<TKORReportLayout>(m_html, ReportPageInches(), TKORReportPdfOptions().LayoutWidthPx,
                                                         [&progress] { return progress(0, 0); });
        // An unfinished layout means the user stopped it. The HTML is cleared too, so printing,
        // saving and exporting then report that there is no document.
        if (!layout->IsComplete()) {
            m_html.clear();
            WB_Preview->SetLayout(nullptr);
            return false;
        }
        m_layout = std::move(layout);
    }
    WB_Preview->SetLayout(m_layout);
    return true;
}

QWidget* TfrmHTMLReportView::progressParent()
{
    // Before the viewer is shown, for example during the LoadReport that CreateReport starts, the
    // progress window belongs to the opener's window rather than to a hidden dialog.
    return isVisible() || !parentWidget() ? this : parentWidget()->window();
}

void TfrmHTMLReportView::AddTopButton(QPushButton* button)
{
    // Before the stretch that ends the bar.
    m_topLayout->insertWidget(m_topLayout->count() - 1, button);
}

void TfrmHTMLReportView::SetDocumentName(const QString& name)
{
    WB_Preview->setAccessibleName(name);
}

int TfrmHTMLReportView::CreateReport(const QStringList& contenu, bool showme, const QString& caption)
{
    setWindowTitle(caption);
    // The report stays loaded after exec returns, until the next CreateReport or LoadReport.
    if (LoadReport(contenu) && showme)
        exec();
    return 0;
}

QString TfrmHTMLReportView::WithDefaultSuffix(const QString& fileName, const QString& suffix)
{
    // Example: "rapport" with suffix html gives "rapport.html"; "rapport.htm" is kept as it is,
    // and so is "v1.0", whose suffix is "0".
    if (QFileInfo(fileName).suffix().isEmpty())
        return fileName + u'.' + suffix;
    return fileName;
}

bool TfrmHTMLReportView::SaveHtml(const QString& html, const QString& path)
{
    return WriteWholeFile(path, html.toUtf8());
}

std::optional<QString> TfrmHTMLReportView::askTarget(const QString& caption, const QString& filter,
                                                     const QString& suffix)
{
    const std::optional<QString> chosen = m_dialogs->AskSaveFileName(this, caption, filter);
    if (!chosen)
        return std::nullopt;
    const QString path = WithDefaultSuffix(*chosen, suffix);
    // The extension is added before the existence check, so typing "rapport" asks about replacing
    // "rapport.html". Answering no cancels the whole action.
    if (QFileInfo::exists(path) &&
        !TVexaApp::Current()->Dialogs().ShowDialogConfirmation(T::RemplacerFichier.arg(QFileInfo(path).fileName())))
        return std::nullopt;
    return path;
}

void TfrmHTMLReportView::mi_SaveClick()
{
    IVexaDialogs& dialogs = TVexaApp::Current()->Dialogs();
    if (m_html.isEmpty()) {
        dialogs.ShowMessage(T::AucunDocument);
        return;
    }
    const std::optional<QString> path = askTarget(T::EnregistrementRapport, T::FiltreHtml, QStringLiteral("html"));
    if (!path)
        return;
    if (!SaveHtml(m_html, *path)) {
        qCWarning(lcUi) << "report not saved to" << *path;
        dialogs.ShowMessage(T::ErreurEnregistrement);
        return;
    }
    tellWritten(T::RapportEnregistre, *path);
}

void TfrmHTMLReportView::ExportPdfClick()
{
    IVexaDialogs& dialogs = TVexaApp::Current()->Dialogs();
    if (m_html.isEmpty()) {
        dialogs.ShowMessage(T::AucunDocument);
        return;
    }
    const std::optional<QString> path = askTarget(T::ExportationPdf, T::FiltrePdf, QStringLiteral("pdf"));
    if (!path)
        return;
    try {
        TKORReportPdfOptions options;
        options.Title = windowTitle();
        options.Progress = m_dialogs->StartProgress(progressParent(), T::ExportationEnCours);
        // A result of 0 ends the action without a status message or fileWritten.
        if (WriteReportPdf(m_html, *path, options) == 0)
            return;
    } catch (const EKORError& e) {
        dialogs.ShowDialogError(e.message());
        return;
    }
    tellWritten(T::RapportExportePdf, *path);
}

void TfrmHTMLReportView::tellWritten(const QString& message, const QString& path)
{
    // The message's lowest-numbered placeholder receives the absolute path, written with the
    // platform's separators.
    const QString text = message.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    m_statusBar->showMessage(text, StatusMessageMs);
    emit fileWritten(text);
}

void TfrmHTMLReportView::Btn_PrintClick()
{
    IVexaDialogs& dialogs = TVexaApp::Current()->Dialogs();
    if (m_html.isEmpty()) {
        dialogs.ShowMessage(T::AucunDocument);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!m_dialogs->AskPrinter(this, printer))
        return;
    const std::function<bool(int, int)> progress = m_dialogs->StartProgress(progressParent(), T::ImpressionEnCours);
    bool stopped = false;
    // Once progress has answered false, every later call answers false too, and stopped tells
    // afterwards that the user ended the print.
    const auto keepGoing = [&](int done, int total) {
        stopped = stopped || !progress(done, total);
        return !stopped;
    };
    // Laid out for the printer's own paper and margins.
    if (LayoutReportOnDevice(m_html, printer, keepGoing) > 0 || stopped)
        return;
    dialogs.ShowMessage(T::ErreurImpression);
}
