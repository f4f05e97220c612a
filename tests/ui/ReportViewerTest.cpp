// The report viewer with real widgets: the report shown as rich text with its styles applied, the
// context menu, the save of the HTML source (new file, extension added, replacement asked, a failed
// write that keeps the previous file, nothing to save), the PDF export (written whole, or not at all
// when the disk refuses it midway) and printing through the report layout.
#include "ui/ReportViewer.h"

#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "ui/ReportPageView.h"
#include "ui/Step3Texts.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Answers the file and print dialogs from the test.
class ScriptedViewerDialogs : public IReportViewerDialogs
{
public:
    std::optional<QString> FileName;
    QString PrintTo; // PDF file the "printer" writes; empty: the print dialog is cancelled
    QStringList Asked;
    // The labels of the progress windows started, and the calls after which they ask to stop
    // (-1: never).
    QStringList Progresses;
    int StopAfter = -1;

    std::optional<QString> AskSaveFileName(QWidget*, const QString& caption, const QString& filter) override
    {
        Asked << caption + QStringLiteral(" | ") + filter;
        return FileName;
    }
    bool AskPrinter(QWidget*, QPrinter& printer) override
    {
        Asked << QStringLiteral("printer");
        if (PrintTo.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintTo);
        return true;
    }
    std::function<bool(int, int)> StartProgress(QWidget*, const QString& label) override
    {
        Progresses << label;
        auto calls = std::make_shared<int>(0);
        return [this, calls](int, int) { return StopAfter < 0 || ++*calls <= StopAfter; };
    }
};

const QStringList Report{
    QStringLiteral("<html><head><style type=\"text/css\"><!--"),
    QStringLiteral(".Titre { color: #ff0000; }"),
    QStringLiteral("--></style></head><body><p class=\"Titre\">Rapport de saisie : Projet ABC</p></body></html>"),
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct Viewer
{
    Viewer() : app(install.Context(), TOVAppKORProgrammeMode::NIV)
    {
        viewer.SetDialogs(dialogs);
        viewer.CreateReport(Report, false, QStringLiteral("Rapport de saisie"));
    }
    QString file(const char* name) const { return install.Dir.file(QString::fromLatin1(name)); }

    UiTestInstallation install;
    TOVAppKOR app;
    std::shared_ptr<ScriptedViewerDialogs> dialogs = std::make_shared<ScriptedViewerDialogs>();
    TfrmHTMLReportView viewer;
};

} // namespace

TEST(ReportViewer, ShowsTheReportWithItsStylesAndKeepsTheSourceAsGenerated)
{
    Viewer v;
    EXPECT_EQ(v.viewer.windowTitle(), QStringLiteral("Rapport de saisie"));
    auto* preview = v.viewer.findChild<TReportPageView*>(QStringLiteral("WB_Preview"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Text(), QStringLiteral("Rapport de saisie : Projet ABC"));
    EXPECT_EQ(preview->accessibleName(), QStringLiteral("Aperçu du rapport"));
    EXPECT_EQ(preview->focusPolicy(), Qt::StrongFocus);
    // The style sheet applies although the report wraps it in comment markers: the title is red on
    // the page shown.
    v.viewer.resize(800, 600);
    v.viewer.show();
    const QImage shown = preview->viewport()->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x) {
            const QColor c = shown.pixelColor(x, y);
            red = c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    EXPECT_TRUE(red);
    // Ctrl++ enlarges the page beyond the view's width (a scroll bar across then), Ctrl+0 fits it again.
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(preview, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GT(preview->Zoom(), 1.5);
    EXPECT_GT(preview->horizontalScrollBar()->maximum(), 0);
    QTest::keyClick(preview, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(preview->Zoom(), 1.0);
    EXPECT_EQ(preview->horizontalScrollBar()->maximum(), 0);
    v.viewer.hide();
    EXPECT_TRUE(v.viewer.ReportHtml().contains(QStringLiteral("<!--")));

    // The context menu of the report holds exactly the two items.
    auto* menu = v.viewer.findChild<QMenu*>(QStringLiteral("Pop_WebBrowser"));
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (const QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("&Imprimer"), QStringLiteral("&Enregistrer sous")}));
    EXPECT_EQ(preview->contextMenuPolicy(), Qt::CustomContextMenu);

    // A second report replaces the first in the same window.
    v.viewer.CreateReport({QStringLiteral("<html><body>Second</body></html>")}, false,
                          QStringLiteral("Rapport synthèse"));
    EXPECT_EQ(v.viewer.windowTitle(), QStringLiteral("Rapport synthèse"));
    EXPECT_EQ(preview->Text(), QStringLiteral("Second"));
}

TEST(ReportViewer, SavesTheHtmlSourceAddingTheExtensionAndAskingBeforeReplacing)
{
    Viewer v;
    const QByteArray source = v.viewer.ReportHtml().toUtf8();
    v.dialogs->FileName = v.file("rapport");
    v.viewer.mi_SaveClick();
    EXPECT_EQ(v.dialogs->Asked, QStringList{QStringLiteral("Enregistrement du rapport | Fichier HTML (*.html)")});
    EXPECT_EQ(readAll(v.file("rapport.html")), source);
    EXPECT_EQ(v.install.Dialogs->Count(), 0);

    // An existing file: No keeps it, Yes replaces it.
    writeAll(v.file("ancien.html"), "ancien");
    v.dialogs->FileName = v.file("ancien.html");
    v.install.Dialogs->ScriptAnswer(TModalResult::mrNo);
    v.viewer.mi_SaveClick();
    EXPECT_EQ(v.install.Dialogs->Last().Text, QStringLiteral("Le fichier « ancien.html » existe déjà. Voulez-vous le "
                                                             "remplacer ?"));
    EXPECT_EQ(readAll(v.file("ancien.html")), QByteArray("ancien"));
    v.install.Dialogs->ScriptAnswer(TModalResult::mrYes);
    v.viewer.mi_SaveClick();
    EXPECT_EQ(readAll(v.file("ancien.html")), source);

    // Cancelling the dialog writes nothing.
    v.dialogs->FileName.reset();
    v.viewer.mi_SaveClick();
    EXPECT_EQ(v.install.Dialogs->Count(), 2);
}

TEST(ReportViewer, AFailedSaveKeepsThePreviousFile)
{
    Viewer v;
    const QString folder = v.file("verrou");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/rapport.html");
    writeAll(path, "ancien");
    // A folder where no file can be created (root ignores permissions: the folder is made immutable).
    const bool root = ::geteuid() == 0;
    if (root) {
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
            GTEST_SKIP() << "chattr is not available to make a folder unwritable";
    } else {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    v.dialogs->FileName = path;
    v.install.Dialogs->ScriptAnswer(TModalResult::mrYes);
    v.viewer.mi_SaveClick();
    if (root)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    else
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(v.install.Dialogs->Last().Text, QStringLiteral("erreur durant l’enregistrement"));
    EXPECT_EQ(readAll(path), QByteArray("ancien"));
}

TEST(ReportViewer, ExportsThePdfWithItsExtension)
{
    Viewer v;
    v.dialogs->FileName = v.file("rapport");
    QTest::mouseClick(v.viewer.findChild<QPushButton*>(QStringLiteral("Btn_Pdf")), Qt::LeftButton);
    EXPECT_EQ(v.dialogs->Asked, QStringList{QStringLiteral("Exportation du rapport en PDF | Fichier PDF (*.pdf)")});
    const QByteArray pdf = readAll(v.file("rapport.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(v.install.Dialogs->Count(), 0);
}

TEST(ReportViewer, ACancelledExportOrLayoutWritesAndShowsNothing)
{
    Viewer v;
    const QString path = v.file("ancien.pdf");
    writeAll(path, "ancien");
    v.dialogs->FileName = path;
    v.install.Dialogs->ScriptAnswer(TModalResult::mrYes);
    QString told;
    QObject::connect(&v.viewer, &TfrmHTMLReportView::fileWritten, [&](const QString& text) { told = text; });
    // Stopped while laying out, then while painting the only page.
    for (const int stopAfter : {0, 1}) {
        v.dialogs->StopAfter = stopAfter;
        v.install.Dialogs->ScriptAnswer(TModalResult::mrYes);
        v.viewer.ExportPdfClick();
        EXPECT_EQ(readAll(path), QByteArray("ancien")) << stopAfter;
    }
    EXPECT_TRUE(v.dialogs->Progresses.contains(QStringLiteral("Exportation du rapport en PDF…")));
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(QDir(v.install.Dir.path()).entryList({QStringLiteral("ancien.pdf*")}, QDir::Files),
              QStringList{QStringLiteral("ancien.pdf")});

    // A layout stopped by the user leaves the viewer empty: nothing to save or print.
    v.dialogs->StopAfter = 0;
    EXPECT_FALSE(v.viewer.LoadReport(Report));
    EXPECT_EQ(v.viewer.ReportLayout(), nullptr);
    EXPECT_TRUE(v.viewer.ReportHtml().isEmpty());
    EXPECT_EQ(v.viewer.findChild<TReportPageView*>(QStringLiteral("WB_Preview"))->Text(), QString());
}

TEST(ReportViewer, AWriteCutShortByAFullDiskKeepsThePreviousFile)
{
    // A file size limit stands for a full disk (root's permissions cannot fake one): the first
    // bytes are written, the rest refused. Neither the HTML nor the PDF may leave a cut file in
    // place of the previous one.
    struct Cas
    {
        const char* file;
        void (TfrmHTMLReportView::*action)();
    };
    for (const Cas& cas : {Cas{"ancien.html", &TfrmHTMLReportView::mi_SaveClick},
                           Cas{"ancien.pdf", &TfrmHTMLReportView::ExportPdfClick}}) {
        SCOPED_TRACE(cas.file);
        Viewer v;
        const QString path = v.file(cas.file);
        writeAll(path, "ancien");
        v.dialogs->FileName = path;
        v.install.Dialogs->ScriptAnswer(TModalResult::mrYes);
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 64; // below the size of either file
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        (v.viewer.*cas.action)();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_EQ(v.install.Dialogs->Last().Text,
                  cas.action == &TfrmHTMLReportView::mi_SaveClick
                      ? QStringLiteral("erreur durant l’enregistrement")
                      : QStringLiteral("Impossible d’écrire le fichier PDF « %1 ».").arg(path));
        EXPECT_EQ(readAll(path), QByteArray("ancien"));
        EXPECT_EQ(QDir(v.install.Dir.path()).entryList({QString::fromLatin1(cas.file) + u'*'}, QDir::Files),
                  QStringList{QString::fromLatin1(cas.file)});
    }
}

TEST(ReportViewer, NothingToSaveOrPrintIsSaidBeforeAnyDialog)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    auto dialogs = std::make_shared<ScriptedViewerDialogs>();
    TfrmHTMLReportView viewer;
    viewer.SetDialogs(dialogs);
    viewer.mi_SaveClick();
    viewer.Btn_PrintClick();
    EXPECT_TRUE(dialogs->Asked.isEmpty());
    EXPECT_EQ(install.Dialogs->Texts(),
              (QStringList{QStringLiteral("aucun document"), QStringLiteral("aucun document")}));
}

TEST(ReportViewer, PrintsThroughThePrintDialogOnTheReportLayout)
{
    Viewer v;
    v.dialogs->PrintTo = v.file("papier.pdf");
    QTest::mouseClick(v.viewer.findChild<QPushButton*>(QStringLiteral("Btn_Print")), Qt::LeftButton);
    EXPECT_EQ(v.dialogs->Asked, QStringList{QStringLiteral("printer")});
    EXPECT_TRUE(readAll(v.file("papier.pdf")).startsWith("%PDF"));
    EXPECT_EQ(v.install.Dialogs->Count(), 0);

    // Cancelled: nothing printed.
    v.dialogs->PrintTo.clear();
    v.viewer.Btn_PrintClick();
    EXPECT_EQ(v.install.Dialogs->Count(), 0);
}
