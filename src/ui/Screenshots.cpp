#include "ui/Screenshots.h"

#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/ValidationTree.h"
#include "reports/HTMLReport.h"
#include "ui/ChangementsCalculDialog.h"
#include "ui/DetailAppui.h"
#include "ui/DetailCalcul.h"
#include "ui/KORMain.h"
#include "ui/Logging.h"
#include "ui/MesuresPage.h"
#include "ui/ReportViewer.h"
#include "ui/SommairePage.h"
#include "ui/UndoHistory.h"
#include "ui/ValidationDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>

QString KORScreenshots::RequestedFolder()
{
    return qEnvironmentVariable(EnvironmentVariable);
}

namespace {

QString save(TfrmKORMain& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    window.grab().save(path);
    return path;
}

QString saveWidget(QWidget& widget, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    widget.grab().save(path);
    return path;
}

// Step 2 in its three layouts (normal, summary, the analysis layout of super users) and the
// "Détail du calcul" window of the first measure.
QStringList takeMesures(TfrmKORMain& window, const QString& folder)
{
    QStringList files;
    auto* page = window.findChild<TMesuresPage*>();
    if (!page)
        return files;
    files << save(window, folder, QStringLiteral("02-etape2-mesures"));
    page->SetModeResume(true);
    files << save(window, folder, QStringLiteral("02-etape2-mode-resume"));
    page->SetModeResume(false);
    page->SetModeAnalyse(true);
    files << save(window, folder, QStringLiteral("02-etape2-mode-analyse"));
    page->SetModeAnalyse(false);
    TOVKORProject* project = window.Project();
    TOVKORMesureImplantee* first = nullptr;
    for (int i = 0; project && !first && i < project->SiteCount(); ++i)
        if (const auto mesures = project->Site(i).MesureImplantee().Values(); !mesures.empty())
            first = mesures.front();
    if (first) {
        page->FocusMesures({first});
        if (TDetailCalcul* detail = page->ShowDetailCalcul()) {
            files << saveWidget(*detail, folder, QStringLiteral("02-detail-du-calcul"));
            detail->close();
            delete detail;
        }
    }
    return files;
}

// A dialog shown without blocking, photographed, then closed.
QString saveDialog(QDialog& dialog, const QString& folder, const QString& name)
{
    dialog.show();
    QApplication::processEvents();
    const QString path = saveWidget(dialog, folder, name);
    dialog.close();
    QApplication::processEvents();
    return path;
}

// Step 3, then the validation dialog of the first rule the project breaks, the bonus dialog of
// the first building (programme 3) and the two reports in the viewer.
QStringList takeEtape3(TfrmKORMain& window, const QString& folder)
{
    QStringList files;
    auto* page = window.findChild<TSommairePage*>();
    TOVKORProject* project = window.Project();
    if (!page || !project)
        return files;
    // The tree as the user first sees it: the groups holding findings open.
    page->RunValidation(false, false);
    files << save(window, folder, QStringLiteral("03-etape3-validation"));
    for (const TOVKORValidationTreeNode* node : page->Tree().FlatNodes())
        if (node->Data() && node->Data()->xPrevalItem) {
            page->OpenValidationDialog(*node);
            files << saveDialog(page->ValidationDialog(), folder, QStringLiteral("03-dialogue-validation"));
            break;
        }
    if (project->OVProg() == ProgrammeOE_SurM && project->SiteCount() > 0 &&
        page->BonusDialog().Load(*project, project->Site(0)))
        files << saveDialog(page->BonusDialog(), folder, QStringLiteral("03-dialogue-bonification"));
    if (TfrmHTMLReportView* viewer = window.ReportViewer()) {
        viewer->resize(900, 800);
        for (const bool detailed : {true, false}) {
            QStringList report;
            GetHTMLReport(*project, report, detailed, false,
                          window.ChangementsCalcul() ? window.ChangementsCalcul()->Changements() : nullptr);
            viewer->CreateReport(report, false,
                                 detailed ? QStringLiteral("Rapport de saisie") : QStringLiteral("Rapport synthèse"));
            files << saveDialog(*viewer, folder,
                                detailed ? QStringLiteral("04-rapport-saisie") : QStringLiteral("04-rapport-synthese"));
        }
    }
    return files;
}

void clickButton(TfrmKORMain& window, const char* name)
{
    if (auto* button = window.findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->click();
}

void trigger(TfrmKORMain& window, const char* name)
{
    if (auto* action = window.findChild<QAction*>(QString::fromLatin1(name)); action && action->isEnabled())
        action->trigger();
}

} // namespace

QString KORScreenshots::TakeBox(QDialog& box)
{
    const QString folder = RequestedFolder();
    if (folder.isEmpty())
        return {};
    QDir().mkpath(folder);
    // Numbered in the order they opened: a run may meet several.
    static int taken = 0;
    // Shown without modality: nothing is waiting for it, and the window behind goes on.
    box.setWindowModality(Qt::NonModal);
    box.show();
    const QString path = saveWidget(box, folder, QStringLiteral("00-boite-%1").arg(++taken, 2, 10, QLatin1Char('0')));
    box.hide();
    qCInfo(lcUi).noquote() << "screenshot:" << path;
    return path;
}

QStringList KORScreenshots::Take(TfrmKORMain& window, const QString& folder)
{
    QDir().mkpath(folder);
    QStringList files;
    // The list of what moved since the last save, when the project opened with one.
    if (TfrmChangementsCalcul* changements = window.ChangementsCalcul(); changements && changements->isVisible())
        files << saveDialog(*changements, folder, QStringLiteral("00-changements-calcul"));
    window.ShowApplicationMenu(false);
    if (!window.Project()) {
        files << save(window, folder, QStringLiteral("01-accueil"));
    } else {
        trigger(window, "actEtape1");
        files << save(window, folder, QStringLiteral("01-etape1-batiments"));
        // "Annuler" naming a change: a name typed, shown, then undone so the next pictures are as loaded.
        if (auto* name = window.findChild<QLineEdit*>(QStringLiteral("edSiteTitle"))) {
            name->selectAll();
            name->insert(QStringLiteral("Pavillon renommé"));
            files << save(window, folder, QStringLiteral("02-etape1-annuler"));
            window.History().Undo();
            // The undone field is revealed at the next idle moment: before, not after, step 2 shows.
            QApplication::processEvents();
        }
        // Passing to step 2 would ask to seal an unsealed project: its pictures stop at step 1.
        if (window.Project()->IsSealed()) {
            trigger(window, "actEtape2");
            files << takeMesures(window, folder);
            trigger(window, "actEtape3");
            files << takeEtape3(window, folder);
            trigger(window, "actEtape1");
        }
    }
    window.ShowApplicationMenu(true);
    clickButton(window, "bstInfo");
    files << save(window, folder, QStringLiteral("10-fichier-info"));
    clickButton(window, "bstNouveauProjet");
    files << save(window, folder, QStringLiteral("11-fichier-nouveau-projet"));
    window.ShowApplicationMenu(false);
    return files;
}
