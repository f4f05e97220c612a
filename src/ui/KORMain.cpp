/*
 * Builds and drives the main window. It has a ribbon of actions over four stacked pages (a welcome
 * page and three step pages), an application menu swapped in place of the workspace, and a
 * six-panel status bar. The window owns the open project (FProject) with its file lock, undo
 * history, recovery copy and calculation-changes dialog. Opening, creating and importing go
 * through ReplaceProject, which closes the old project and calls DisplayProject to hand the new
 * one to the pages. Most user actions run inside Guarded, which shows any exception in a dialog
 * and then recomputes the actions' states through UpdateActions.
 */
#include "ui/KORMain.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/KORDM.h"
#include "catalogue/Texts.h"
#include "model/ChangementsCalcul.h"
#include "model/Etape2.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/commands/ChangeDescription.h"
#include "reports/HTMLReport.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectLock.h"
#include "ui/ChangementsCalculDialog.h"
#include "ui/Guards.h"
#include "ui/Logging.h"
#include "ui/MesuresPage.h"
#include "ui/NewProjectPage.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/RecentProjects.h"
#include "ui/RecoveryCopy.h"
#include "ui/ReportViewer.h"
#include "ui/RibbonFit.h"
#include "ui/SaisieMesure.h"
#include "ui/Screenshots.h"
#include "ui/SitesPage.h"
#include "ui/SommairePage.h"
#include "ui/SuperUser.h"
#include "ui/Texts.h"
#include "ui/UndoHistory.h"
#include "ui/UserSettings.h"
#include "ui/WorkbookActions.h"
#include "ui/WorkbookTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

// Registers the kor_ui Qt resource once per process. The function-local static runs its
// initialiser only on the first call, and the constructor calls this before any ":/ui/..." icon or
// picture is loaded.
void KorUiResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kor_ui);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

// Pixel sizes of ribbon and menu icons. buildingNumberIcon draws its tile at SmallIcon and at
// twice SmallIcon.
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;

// Applied to the whole window. Selectors match object names and the dynamic properties set below
// (ribbonGroup, ribbonCaption, recentProject), so renaming one of those objects means changing its
// selector here too.
const char* const RibbonStyle = R"(
QTabWidget#rbMain::pane { border: none; border-top: 1px solid #c6cfdb; border-bottom: 1px solid #c6cfdb;
                          background: #f5f7fa; }
QTabWidget#rbMain > QTabBar::tab { padding: 5px 16px; margin-left: 4px; border: 1px solid transparent;
                                   background: transparent; color: #1f3b63; }
QTabWidget#rbMain > QTabBar::tab:selected { background: #f5f7fa; border-color: #c6cfdb; border-bottom-color: #f5f7fa; }
QToolButton#btnFichier { background: #2b579a; color: white; border: none; padding: 5px 18px; font-weight: bold; }
QToolButton#btnFichier:hover { background: #3c6bb0; }
QWidget[ribbonGroup="true"] QToolButton { border: 1px solid transparent; border-radius: 2px; padding: 2px 4px; }
QWidget[ribbonGroup="true"] QToolButton:hover { background: #dde8f6; border-color: #a9c3e6; }
QWidget[ribbonGroup="true"] QToolButton:checked { background: #c5d9f1; border-color: #7ea4d6; }
QLabel[ribbonCaption="true"] { color: #5a6b80; font-size: 8pt; }
QWidget#bsFichier { background: white; }
QWidget#bsMenu { background: #2b579a; }
QWidget#bsMenu QToolButton { color: white; border: none; padding: 8px 22px; text-align: left; font-size: 10pt; }
QWidget#bsMenu QToolButton:hover { background: #3c6bb0; }
QWidget#bsMenu QToolButton:checked { background: #1c3f74; }
QWidget#bsMenu QToolButton:disabled { color: #9db4d6; }
QFrame#bsMenuSeparator { background: #4f74ad; max-height: 1px; margin: 6px 18px; }
QWidget#bandVersion { background: #1f3b63; }
QWidget#bandVersion QLabel { color: white; font-size: 10pt; }
QLabel#lblTitreInfo, QLabel#lblTitreNouveauProjet { color: #1f3b63; font-size: 20pt; }
QLabel#lblProjetsRecents { color: #1f3b63; font-size: 12pt; font-weight: bold; }
QToolButton[recentProject="true"] { border: none; color: #1f3b63; padding: 3px 6px; text-align: left; }
QToolButton[recentProject="true"]:hover, QToolButton[recentProject="true"]:focus { background: #dde8f6; }
QWidget#bstNouveauProjetPage QToolButton { background: #f5f7fa; border: 1px solid #c6cfdb; border-radius: 2px;
                                          padding: 6px 10px; color: #1f3b63; }
QWidget#bstNouveauProjetPage QToolButton:checked { background: #c5d9f1; border-color: #2b579a; }
QWidget#bstNouveauProjetPage QToolButton:hover { border-color: #7ea4d6; }
QWidget#bstNouveauProjetPage QToolButton:disabled { color: #9aa5b4; }
QToolButton#btnNewProjCreate { background: #2b579a; color: white; font-weight: bold; }
QToolButton#btnNewProjCreate:disabled { background: #c6cfdb; color: #6b7a8f; }
)";

QIcon iconOf(const QString& name)
{
    // An empty name gives a null icon. Otherwise the name picks an SVG in the resource, so
    // "ouvrir" gives ":/ui/icons/ouvrir.svg".
    return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/ui/icons/%1.svg").arg(name));
}

// The picture of a building filter button: the building's number in a small tile, so that the six
// picture-only buttons can be told apart.
QIcon buildingNumberIcon(int number)
{
    QIcon icon;
    // Two pixmaps, 16 and 32 pixels, go into one icon so Qt can take the sharper one on
    // high-density screens. At 16 the corner radius is about 2.67 and the digit is 12 pixels high;
    // at 32 they are about 5.33 and 24.
    for (int side : {SmallIcon, SmallIcon * 2}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0x2b, 0x57, 0x9a));
        painter.setBrush(QColor(0xdd, 0xe8, 0xf6));
        // Offsetting by half a pixel and shrinking by one keeps the one-pixel pen on pixel centres
        // inside the pixmap.
        painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(side * 3 / 4);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QString::number(number));
        // Painting is ended before the pixmap is copied into the icon. Otherwise the painter would
        // end it only when it goes out of scope at the end of the loop body.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// A picture of the installation (SVG or any image format Qt reads), at its natural size.
QPixmap pixmapFromData(const QByteArray& data, qreal devicePixelRatio)
{
    QPixmap pixmap;
    // The first 256 bytes, with leading whitespace trimmed, are checked for an XML declaration or
    // an svg root. Anything else goes to QPixmap::loadFromData, which picks a raster format from
    // the data itself.
    const QByteArray head = data.left(256).trimmed();
    if (head.startsWith("<?xml") || head.startsWith("<svg")) {
        QSvgRenderer renderer(data);
        // An unreadable SVG gives a null pixmap. Callers test isNull, as loadEditionPictures does.
        if (!renderer.isValid())
            return {};
        const QSize size = renderer.defaultSize();
        // The image is drawn in physical pixels and tagged with the ratio, so it shows at its
        // natural logical size. A 200 x 100 SVG at ratio 2 is drawn as 400 x 200 and shown as 200
        // x 100.
        QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        image.setDevicePixelRatio(devicePixelRatio);
        pixmap = QPixmap::fromImage(image);
    } else {
        pixmap.loadFromData(data);
    }
    return pixmap;
}

QPixmap pixmapFromResource(const QString& path, qreal devicePixelRatio)
{
    QFile file(path);
    // A resource that cannot be opened gives a null pixmap, and the label then shows nothing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return pixmapFromData(file.readAll(), devicePixelRatio);
}

// One group of the ribbon: a row of buttons over its caption, followed by a separator line.
struct RibbonGroup
{
    // The group's container. setGroupVisible hides and shows it together with its separator.
    QWidget* Widget;
    // The row where callers put the group's buttons, layouts or forms.
    QHBoxLayout* Buttons;
};

RibbonGroup addRibbonGroup(QHBoxLayout* bar, const char* name, const QString& caption)
{
    auto* group = new QWidget;
    group->setObjectName(QString::fromLatin1(name));
    group->setProperty("ribbonGroup", true);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    // Stretch 1 gives the button row the group's spare height, so the caption stays at the bottom.
    column->addLayout(buttons, 1);
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Caption"));
    label->setProperty("ribbonCaption", true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    column->addWidget(label);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #d3dae4;"));
    // The separator follows the group's visibility.
    QObject::connect(group, &QObject::destroyed, line, &QObject::deleteLater);
    // setGroupVisible reads this property to find the separator. A group without it is toggled
    // alone.
    group->setProperty("separator", QVariant::fromValue<QObject*>(line));

    // The line is added after the group, so it sits to the group's right in the bar.
    bar->addWidget(group);
    bar->addWidget(line);
    return {group, buttons};
}

// The status text of a project that stays open after an operation: its unsaved changes still show.
QString statutDuProjet(const TOVKORProject* project)
{
    // A null or unmodified project gives an empty status, which clears panel 0.
    return project && project->IsModified() ? UiTexts::StatutDonneesModifiees : QString();
}

void setGroupVisible(QWidget* group, bool visible)
{
    group->setVisible(visible);
    if (auto* line = qobject_cast<QWidget*>(group->property("separator").value<QObject*>()))
        line->setVisible(visible);
}

// A ribbon button shows while its action is visible (a tool button, unlike a tool bar, does not follow it).
void followVisibility(QToolButton* button, QAction* action)
{
    // Only hidden here: showing a button before it has a parent would open it as a window.
    if (!action->isVisible())
        button->hide();
    // After the first hide, the button follows every later change of the action. QAction::changed
    // also fires for text or enabled state, and visibility is simply applied again each time.
    QObject::connect(action, &QAction::changed, button, [button, action] { button->setVisible(action->isVisible()); });
}

QToolButton* largeButton(QAction* action)
{
    auto* button = new QToolButton;
    // The name is "btn" plus the action's name. Two buttons of one action would share a name, so
    // the narrow copies are renamed where they are made.
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(LargeIcon, LargeIcon));
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    // Never narrower than its caption: an elided caption tells the user nothing.
    button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    followVisibility(button, action);
    return button;
}

QToolButton* smallButton(QAction* action, Qt::ToolButtonStyle style = Qt::ToolButtonTextBesideIcon)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setDefaultAction(action);
    button->setToolButtonStyle(style);
    button->setIconSize(QSize(SmallIcon, SmallIcon));
    button->setAutoRaise(true);
    // Small buttons take the column's width and keep a fixed height, so buttons stacked in a grid
    // column line up.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    followVisibility(button, action);
    return button;
}

// A large button showing its picture alone: the screen reader speaks the action's text.
QToolButton* iconOnlyButton(QAction* action)
{
    QToolButton* button = largeButton(action);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With the caption hidden, the accessible name carries the action's text.
    button->setAccessibleName(action->text());
    button->setMinimumWidth(48);
    return button;
}

// One of a group's forms: its buttons in a row or, top-aligned, in a column. A form is shown or hidden
// as a whole (TRibbonFit), each button following its action's visibility inside it.
QWidget* ribbonForm(Qt::Orientation orientation, const QList<QToolButton*>& buttons)
{
    auto* form = new QWidget;
    // Both layouts are used through their common base class, so the rest of the function has one
    // code path.
    auto* layout = orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(form))
                                                 : static_cast<QBoxLayout*>(new QVBoxLayout(form));
    layout->setContentsMargins(0, 0, 0, 0);
    // A vertical form has no spacing and ends in a stretch, so its buttons stay packed at the top.
    layout->setSpacing(orientation == Qt::Horizontal ? 2 : 0);
    for (QToolButton* button : buttons)
        layout->addWidget(button);
    if (orientation == Qt::Vertical)
        layout->addStretch(1);
    return form;
}

} // namespace

// Order matters here. Resources come before any icon. createActions makes the measures page that
// createRibbon and createPages use. createApplicationMenu makes m_lblVersion before its text is
// set. The pages and labels must exist before loadEditionPictures.
TfrmKORMain::TfrmKORMain(QWidget* parent) : QMainWindow(parent)
{
    KorUiResources();
    setObjectName(QStringLiteral("frmKORMain"));
    setStyleSheet(QString::fromLatin1(RibbonStyle));

    m_fileDialogs = std::make_shared<TQtProjectFileDialogs>();
    // The recovery copy asks for the project through this lambda. It therefore sees whichever
    // project is open at that moment, or null when none is.
    m_recovery = new TRecoveryCopy([this] { return FProject.get(); }, this);
    m_history = new TUndoHistory(this);
    connect(m_history, &TUndoHistory::changeApplied, this,
            [this](const TKORDescriptionChangement& change) { Guarded([&] { ShowChange(change); }); });
    connect(m_history, &TUndoHistory::modifiedChanged, this, [this] { HistoryModifiedChanged(); });
    createActions();

    m_root = new QStackedWidget(this);
    m_root->setObjectName(QStringLiteral("stkRoot"));
    m_workspace = new QWidget;
    m_workspace->setObjectName(QStringLiteral("wsMain"));
    auto* workspaceLayout = new QVBoxLayout(m_workspace);
    workspaceLayout->setContentsMargins(0, 0, 0, 0);
    workspaceLayout->setSpacing(0);
    m_root->addWidget(m_workspace);
    setCentralWidget(m_root);

    createRibbon();
    createPages();
    createApplicationMenu();
    createStatusBar();

    loadEditionPictures();
    m_lblVersion->setText(UiTexts::VersionPrefixe + KORApp().VersionsInfo().ApplicationVersion().ToString());
    // The analysis mode is offered in a developer run, or on the computer whose token the user stored.
    FModeSuperUser =
        KORSuperUser::ModeAtStartup(*KORUserSettings::Open(), KORApp().IsDeveloperRun(), KORSuperUser::HostName());
    FModeResume = false;
    // The analysis action is visible only to a super user. ApplyModeAnalyse then sets FModeAnalyse
    // and the validation group from that.
    actModeAnalyse->setVisible(FModeSuperUser);
    ApplyModeAnalyse();
    // The window asks for 1200 x 900, within the screen it opens on, and keeps that as its minimum;
    // the size and place of the last run are restored over it.
    QSize size(1200, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    // The size, reduced to the screen's available area, is also the minimum. An available 1366 x
    // 728 gives 1200 x 728. The geometry restored next can move and resize the window but stays
    // bounded by that minimum.
    resize(size);
    setMinimumSize(size);
    RestoreGeometry();
    // The window offers no control to change the units: metric.
    KORApp().SetUnitMode(TOVMeasuringUnitsMode::Metric);
    // The window opens on the welcome page with the bare title, empty project panels and the
    // actions of a window without a project.
    ShowPage(TPage::Fond);
    UpdateTitle();
    UpdateStatusBar(QString());
    UpdateActions();
}

TfrmKORMain::~TfrmKORMain()
{
    // The application's pointer is cleared only if it still names this window, and only while an
    // application object exists.
    if (TOVAppKOR* app = TOVAppKOR::Current(); app && app->MainWindow() == this)
        app->SetMainWindow(nullptr);
}

QAction* TfrmKORMain::makeAction(const char* name, const QString& caption, const QString& icon)
{
    // Parented to the window, so every action lives as long as it does.
    auto* action = new QAction(iconOf(icon), caption, this);
    action->setObjectName(QString::fromLatin1(name));
    // Buttons show the caption as it stands: Qt would drop the "..." of "Ouvrir..." from a button's text.
    action->setIconText(caption);
    // Shortcuts work in the whole window, whichever page or ribbon button shows the action.
    addAction(action);
    return action;
}

void TfrmKORMain::createActions()
{
    OpenProjectACT = makeAction("OpenProjectACT", UiTexts::Ouvrir, QStringLiteral("ouvrir"));
    OpenProjectACT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenProjectACT->setToolTip(UiTexts::OuvrirHint);
    OpenProjectACT->setStatusTip(UiTexts::OuvrirHint);
    SaveProjectACT = makeAction("SaveProjectACT", UiTexts::Enregistrer, QStringLiteral("enregistrer"));
    SaveProjectACT->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveProjectACT->setToolTip(UiTexts::EnregistrerHint);
    SaveProjectACT->setStatusTip(UiTexts::EnregistrerHint);
    SaveAsProjectACT = makeAction("SaveAsProjectACT", UiTexts::EnregistrerSous, QStringLiteral("enregistrer-sous"));
    SaveAsProjectACT->setShortcut(QKeySequence(Qt::Key_F12));
    SaveAsProjectACT->setToolTip(UiTexts::EnregistrerSousHint);
    SaveAsProjectACT->setStatusTip(UiTexts::EnregistrerSousHint);
    mnuFermer1 = makeAction("mnuFermer1", UiTexts::Fermer, QStringLiteral("fermer"));
    mnuQuit = makeAction("mnuQuit", UiTexts::Quitter, QStringLiteral("quitter"));
    // Quitter closes the window. That goes through closeEvent, which asks about unsaved changes.
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);
    connect(OpenProjectACT, &QAction::triggered, this, [this] { Guarded([this] { OpenProjectWithDialog(); }); });
    // The application menu closes once the action went ahead: the project shows again.
    connect(SaveProjectACT, &QAction::triggered, this, [this] {
        // SaveProject runs its own Guarded, so these handlers are not wrapped again.
        if (SaveProject(false))
            ShowApplicationMenu(false);
    });
    connect(SaveAsProjectACT, &QAction::triggered, this, [this] {
        if (SaveProject(true))
            ShowApplicationMenu(false);
    });
    connect(mnuFermer1, &QAction::triggered, this, [this] { Guarded([this] { CloseProjectAction(); }); });

    // "Aide..." and "Guide méthodologique" both answer F1; one shortcut serves both (two actions with
    // the same shortcut would cancel each other).
    HelpACT = makeAction("HelpACT", UiTexts::Aide, QStringLiteral("aide"));
    mnuAide1 = makeAction("mnuAide1", UiTexts::GuideMethodologique, QStringLiteral("aide"));
    mnuAide1->setShortcut(QKeySequence(Qt::Key_F1));
    HelpACT->setToolTip(UiTexts::Aide + QStringLiteral(" (F1)"));
    // Both actions call showHelpOfPage, which picks the page from what is shown. It catches
    // EKORError itself and does not go through Guarded.
    connect(HelpACT, &QAction::triggered, this, &TfrmKORMain::showHelpOfPage);
    connect(mnuAide1, &QAction::triggered, this, &TfrmKORMain::showHelpOfPage);
    actShowCalculator = makeAction("actShowCalculator", UiTexts::Calculatrice, QStringLiteral("calculatrice"));
    actShowCalculator->setShortcut(QKeySequence(Qt::Key_F8));
    connect(actShowCalculator, &QAction::triggered, this, &TfrmKORMain::startCalculator);

    ActRappSaisie = makeAction("ActRappSaisie", UiTexts::RapportSaisie, QStringLiteral("rapport-saisie"));
    ActRappSynthese = makeAction("ActRappSynthese", UiTexts::RapportSynthese, QStringLiteral("rapport-synthese"));
    connect(ActRappSaisie, &QAction::triggered, this, [this] { Guarded([this] { ShowReport(true); }); });
    connect(ActRappSynthese, &QAction::triggered, this, [this] { Guarded([this] { ShowReport(false); }); });
    // Shares the synthesis report's icon. UpdateActions shows it only while there are calculation
    // changes to list.
    actChangementsCalcul =
        makeAction("actChangementsCalcul", ChangementsCalculTexts::Action, QStringLiteral("rapport-synthese"));
    actChangementsCalcul->setToolTip(ChangementsCalculTexts::ActionHint);
    connect(actChangementsCalcul, &QAction::triggered, this,
            [this] { Guarded([this] { m_changementsCalcul->Afficher(); }); });
    actExportClasseur =
        makeAction("actExportClasseur", KORWorkbookTexts::ExporterEnClasseur, QStringLiteral("classeur"));
    actExportClasseur->setToolTip(KORWorkbookTexts::ExporterHint);
    connect(actExportClasseur, &QAction::triggered, this, [this] {
        Guarded([this] {
            // Without a project the export does nothing. UpdateActions also keeps the action
            // disabled then.
            if (FProject)
                KORWorkbook::Exporter(this, *m_fileDialogs, *FProject);
        });
    });

    grpEtapes = new QActionGroup(this);
    grpEtapes->setObjectName(QStringLiteral("grpEtapes"));
    // At most one step is checked, and none may be. CloseProject unchecks all three when it goes
    // back to the welcome page.
    grpEtapes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    actEtape1 = makeAction("actEtape1", UiTexts::Etape1, QStringLiteral("etape1"));
    actEtape2 = makeAction("actEtape2", UiTexts::Etape2, QStringLiteral("etape2"));
    actEtape3 = makeAction("actEtape3", UiTexts::Etape3, QStringLiteral("etape3"));
    for (QAction* step : {actEtape1, actEtape2, actEtape3}) {
        step->setCheckable(true);
        grpEtapes->addAction(step);
    }
    // triggered fires on user clicks, not on setChecked from code. The code can therefore check a
    // step button without running that step again.
    connect(actEtape1, &QAction::triggered, this, [this] { Guarded([this] { Etape1(); }); });
    connect(actEtape2, &QAction::triggered, this, [this] { Guarded([this] { Etape2(); }); });
    connect(actEtape3, &QAction::triggered, this, [this] { Guarded([this] { Etape3(); }); });

    actModeAnalyse = makeAction("actModeAnalyse", UiTexts::ModeAnalyse, QStringLiteral("analyse"));
    actModeAnalyse->setCheckable(true);
    // ApplyModeAnalyse reads the action's checked state, which Qt has already toggled when
    // triggered fires.
    connect(actModeAnalyse, &QAction::triggered, this, [this] { Guarded([this] { ApplyModeAnalyse(); }); });

    actMesureAjout = makeAction("actMesureAjout", UiTexts::Ajouter, QStringLiteral("ajouter"));
    actMesureSupprimer = makeAction("actMesureSupprimer", UiTexts::Supprimer, QStringLiteral("supprimer"));
    actMesureModifier = makeAction("actMesureModifier", UiTexts::Modifier, QStringLiteral("modifier"));
    connect(actMesureAjout, &QAction::triggered, this, [this] { Guarded([this] { AjouterMesure(); }); });
    connect(actMesureSupprimer, &QAction::triggered, this, [this] { Guarded([this] { SupprimerMesure(); }); });
    connect(actMesureModifier, &QAction::triggered, this, [this] { Guarded([this] { ModifierMesure(); }); });
    // The order is add, delete, modify. UpdateActions enables them by index 0, 1 and 2.
    m_bonificationActions = {makeAction("actBonificationAjout", UiTexts::Ajouter, QStringLiteral("ajouter")),
                             makeAction("actBonificationSupprimer", UiTexts::Supprimer, QStringLiteral("supprimer")),
                             makeAction("actBonificationModifier", UiTexts::Modifier, QStringLiteral("modifier"))};
    connect(m_bonificationActions[0], &QAction::triggered, this,
            [this] { Guarded([this] { m_sommairePage->AddBonus(); }); });
    connect(m_bonificationActions[1], &QAction::triggered, this,
            [this] { Guarded([this] { m_sommairePage->DeleteBonus(); }); });
    connect(m_bonificationActions[2], &QAction::triggered, this,
            [this] { Guarded([this] { m_sommairePage->ModifyBonus(); }); });

    // The grid's display and building-filter actions belong to the measures page; the ribbon shows
    // them with the window's pictures.
    m_mesuresPage = new TMesuresPage;
    // The page's display actions get their icons in order: developper, reduire, recherche, resume.
    // The loop stops at the shorter of the two lists.
    m_affichageActions = m_mesuresPage->AffichageActions();
    const QStringList affichageIcons = {QStringLiteral("developper"), QStringLiteral("reduire"),
                                        QStringLiteral("recherche"), QStringLiteral("resume")};
    for (int i = 0; i < m_affichageActions.size() && i < affichageIcons.size(); ++i)
        m_affichageActions[i]->setIcon(iconOf(affichageIcons[i]));
    m_batimentActions = m_mesuresPage->BatimentActions();
    // Building actions are numbered from 1 in list order. The first gets tile "1" and the sixth
    // gets "6".
    for (int i = 0; i < m_batimentActions.size(); ++i)
        m_batimentActions[i]->setIcon(buildingNumberIcon(i + 1));
}

void TfrmKORMain::createRibbon()
{
    // The ribbon is a tab widget with one tab. Its Fichier corner button opens the application
    // menu in place of the workspace.
    m_ribbon = new QTabWidget;
    m_ribbon->setObjectName(QStringLiteral("rbMain"));
    m_ribbon->setDocumentMode(false);
    // Fixed vertical policy, with the height itself fixed below once every group is built.
    m_ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_ribbon->setAccessibleName(UiTexts::NomRuban);
    m_ribbon->tabBar()->setAccessibleName(UiTexts::NomRuban);

    m_btnFichier = new QToolButton;
    m_btnFichier->setObjectName(QStringLiteral("btnFichier"));
    m_btnFichier->setText(UiTexts::MenuFichier);
    m_btnFichier->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // StrongFocus lets the keyboard reach the Fichier button.
    m_btnFichier->setFocusPolicy(Qt::StrongFocus);
    connect(m_btnFichier, &QToolButton::clicked, this, [this] { Guarded([this] { ShowApplicationMenu(true); }); });
    m_ribbon->setCornerWidget(m_btnFichier, Qt::TopLeftCorner);

    auto* tabProjet = new QWidget;
    tabProjet->setObjectName(QStringLiteral("rbtProjet"));
    auto* bar = new QHBoxLayout(tabProjet);
    bar->setContentsMargins(4, 4, 4, 2);
    // The groups are set apart by their margins and lines.
    bar->setSpacing(0);

    RibbonGroup etape = addRibbonGroup(bar, "rbgEtape", UiTexts::GroupeEtape);
    m_grpEtape = etape.Widget;
    // The three step actions get picture-only buttons. Their checked state shows the current step
    // through the exclusive group.
    for (QAction* step : {actEtape1, actEtape2, actEtape3})
        etape.Buttons->addWidget(iconOnlyButton(step));

    RibbonGroup modifications = addRibbonGroup(bar, "rbgModifications", UiTexts::GroupeModifications);
    m_grpModifications = modifications.Widget;
    auto* modificationsColumn = new QVBoxLayout;
    modificationsColumn->setSpacing(0);
    // The history's undo and redo actions are stacked in a column, held at the top by the stretch.
    for (QAction* action : {m_history->UndoAction(), m_history->RedoAction()})
        modificationsColumn->addWidget(smallButton(action));
    modificationsColumn->addStretch(1);
    modifications.Buttons->addLayout(modificationsColumn);

    // Where the window is too narrow for every caption (a super user's ribbon on step 2 at the
    // opening width), the measure buttons go into a column and "Mode Analyse" keeps its picture alone.
    auto* fit = new TRibbonFit(tabProjet);

    RibbonGroup mesures = addRibbonGroup(bar, "rbgMesures", UiTexts::GroupeMesures);
    m_grpMesures = mesures.Widget;
    QList<QToolButton*> mesuresLarge;
    QList<QToolButton*> mesuresSmall;
    // Each measure action gets a wide button and a narrow one. The narrow copy is renamed
    // "btnNarrow…" so the two never share an object name. Both follow the action's visibility.
    for (QAction* action : {actMesureAjout, actMesureSupprimer, actMesureModifier}) {
        mesuresLarge << largeButton(action);
        mesuresSmall << smallButton(action);
        mesuresSmall.back()->setObjectName(QStringLiteral("btnNarrow") + action->objectName());
    }
    QWidget* mesuresFull = ribbonForm(Qt::Horizontal, mesuresLarge);
    QWidget* mesuresNarrow = ribbonForm(Qt::Vertical, mesuresSmall);
    // TRibbonFit takes the row and its two forms and decides which form shows.
    fit->AddForms(mesures.Buttons, mesuresFull, mesuresNarrow);

    RibbonGroup bonification = addRibbonGroup(bar, "rbgBonification", UiTexts::GroupeBonification);
    m_grpBonification = bonification.Widget;
    for (QAction* action : m_bonificationActions)
        bonification.Buttons->addWidget(largeButton(action));

    RibbonGroup outils = addRibbonGroup(bar, "rbgOutils", UiTexts::GroupeOutils);
    m_grpOutils = outils.Widget;
    // Small buttons in columns of three, like the display group's: the ribbon of step 2 keeps every
    // caption whole at the window's width.
    auto* outilsGrid = new QGridLayout;
    outilsGrid->setSpacing(0);
    // "Changements du calcul" shows only while the open project holds what moved since its last save.
    const QList<QAction*> outilsActions = {ActRappSaisie, ActRappSynthese, actExportClasseur, mnuAide1,
                                           actShowCalculator, actChangementsCalcul};
    // Row i % 3 and column i / 3 place the six tools in two columns of three. The calculator, i =
    // 4, lands in row 1 of column 1.
    for (int i = 0; i < outilsActions.size(); ++i)
        outilsGrid->addWidget(smallButton(outilsActions[i]), i % 3, i / 3);
    outils.Buttons->addLayout(outilsGrid);

    RibbonGroup affichage = addRibbonGroup(bar, "rbgAffichageMesures", UiTexts::GroupeAffichageMesures);
    m_grpAffichage = affichage.Widget;
    auto* affichageGrid = new QGridLayout;
    affichageGrid->setSpacing(0);
    // The first three display actions fill column 0. A separator spans the three rows of column 1,
    // and the fourth action sits alone at the top of column 2. At least four display actions are
    // expected here.
    for (int i = 0; i < 3; ++i)
        affichageGrid->addWidget(smallButton(m_affichageActions[i]), i, 0);
    auto* separator = new QFrame;
    separator->setFrameShape(QFrame::VLine);
    separator->setStyleSheet(QStringLiteral("color: #d3dae4;"));
    affichageGrid->addWidget(separator, 0, 1, 3, 1);
    affichageGrid->addWidget(smallButton(m_affichageActions[3]), 0, 2);
    affichage.Buttons->addLayout(affichageGrid);

    RibbonGroup validation = addRibbonGroup(bar, "rbgValidation", UiTexts::GroupeValidation);
    m_grpValidation = validation.Widget;
    // Mode Analyse has a wide form with its caption and a narrow form with its picture alone. The
    // renamed narrow button keeps the two names distinct.
    QWidget* analyseFull = ribbonForm(Qt::Horizontal, {largeButton(actModeAnalyse)});
    QToolButton* analyseIcon = iconOnlyButton(actModeAnalyse);
    analyseIcon->setObjectName(QStringLiteral("btnNarrowactModeAnalyse"));
    QWidget* analyseNarrow = ribbonForm(Qt::Horizontal, {analyseIcon});
    fit->AddForms(validation.Buttons, analyseFull, analyseNarrow);

    RibbonGroup batiments = addRibbonGroup(bar, "rbgBatiments", UiTexts::GroupeBatiments);
    m_grpBatiments = batiments.Widget;
    auto* batimentsGrid = new QGridLayout;
    batimentsGrid->setSpacing(0);
    // Six building buttons fill three rows of two at row i / 2 and column i % 2. The sixth, i = 5,
    // is in row 2, column 1. At least six building actions are expected, and each button's
    // accessible name is its action's tooltip.
    for (int i = 0; i < 6; ++i) {
        QToolButton* button = smallButton(m_batimentActions[i], Qt::ToolButtonIconOnly);
        button->setAccessibleName(m_batimentActions[i]->toolTip());
        batimentsGrid->addWidget(button, i / 2, i % 2);
    }
    batiments.Buttons->addLayout(batimentsGrid);

    // The stretch keeps the groups packed to the left of the tab.
    bar->addStretch(1);
    m_ribbon->addTab(tabProjet, UiTexts::OngletProjet);
    // Fixing the height now means groups shown or hidden later do not change the ribbon's height.
    m_ribbon->setFixedHeight(m_ribbon->sizeHint().height());
    // The ribbon is the workspace's first row. createPages adds the pages under it.
    static_cast<QVBoxLayout*>(m_workspace->layout())->addWidget(m_ribbon);
}

void TfrmKORMain::createPages()
{
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pcPages"));

    lcFond = new QWidget;
    lcFond->setObjectName(QStringLiteral("lcFond"));
    // The welcome page paints its own white background through its palette.
    lcFond->setAutoFillBackground(true);
    QPalette fond = lcFond->palette();
    fond.setColor(QPalette::Window, Qt::white);
    lcFond->setPalette(fond);
    auto* fondLayout = new QGridLayout(lcFond);
    fondLayout->setContentsMargins(16, 16, 24, 16);
    m_imgFond = new QLabel;
    m_imgFond->setObjectName(QStringLiteral("imgFond"));
    m_imgFond->setAlignment(Qt::AlignCenter);
    m_logoFond = new QLabel;
    m_logoFond->setObjectName(QStringLiteral("imgLogoFond"));
    m_logoFond->setPixmap(pixmapFromResource(QStringLiteral(":/ui/logo.svg"), devicePixelRatioF()));
    // Both pictures share the page: the edition picture centred, the logo in the top right corner.
    fondLayout->addWidget(m_imgFond, 0, 0, Qt::AlignCenter);
    fondLayout->addWidget(m_logoFond, 0, 0, Qt::AlignTop | Qt::AlignRight);

    // The step pages; each page's own widget fills it.
    lcSites = new QWidget;
    lcSites->setObjectName(QStringLiteral("lcSites"));
    auto* sitesLayout = new QVBoxLayout(lcSites);
    sitesLayout->setContentsMargins(0, 0, 0, 0);
    m_sitesPage = new TSitesPage;
    sitesLayout->addWidget(m_sitesPage);
    // Edits on step 1 reach the history through SiteFieldsChanged.
    connect(m_sitesPage, &TSitesPage::projectModified, this, [this] { Guarded([this] { SiteFieldsChanged(); }); });
    lcTechnicalData = new QWidget;
    lcTechnicalData->setObjectName(QStringLiteral("lcTechnicalData"));
    auto* mesuresLayout = new QVBoxLayout(lcTechnicalData);
    mesuresLayout->setContentsMargins(0, 0, 0, 0);
    mesuresLayout->addWidget(m_mesuresPage);
    // The display and building buttons are the ribbon's: the page's own bar keeps the rest.
    if (auto* bar = m_mesuresPage->findChild<QToolBar*>(QStringLiteral("tbMesures")))
        for (QAction* action : m_affichageActions + m_batimentActions)
            bar->removeAction(action);
    // A change of focus or selection in the grid only refreshes the actions' states.
    connect(m_mesuresPage, &TMesuresPage::stateChanged, this, [this] { UpdateActions(); });
    connect(m_mesuresPage, &TMesuresPage::modifierRequested, this, [this] { Guarded([this] { ModifierMesure(); }); });
    connect(m_mesuresPage, &TMesuresPage::projectModified, this, [this] { Guarded([this] { MesuresChanged(); }); });
    // The measures and summary pages both follow the analysis mode through this signal.
    connect(this, &TfrmKORMain::modeAnalyseChanged, m_mesuresPage, &TMesuresPage::SetModeAnalyse);
    // A building renamed on step 1 shows its new name in the grid.
    connect(m_sitesPage, &TSitesPage::siteCaptionsChanged, this, [this] {
        Guarded([this] {
            m_mesuresPage->RefreshGrid();
            RefreshEtape3();
        });
    });
    lcIncentive = new QWidget;
    lcIncentive->setObjectName(QStringLiteral("lcIncentive"));
    auto* incentiveLayout = new QVBoxLayout(lcIncentive);
    incentiveLayout->setContentsMargins(0, 0, 0, 0);
    m_sommairePage = new TSommairePage;
    // The summary page is given the measures page's threshold bar.
    m_sommairePage->SetSeuilBar(m_mesuresPage->SeuilBar());
    incentiveLayout->addWidget(m_sommairePage);
    // Summary edits go to MarkModified, which ignores them while a page is being filled from the
    // model.
    connect(m_sommairePage, &TSommairePage::projectModified, this, [this] { Guarded([this] { MarkModified(); }); });
    connect(m_sommairePage, &TSommairePage::bonusActionsChanged, this, [this] { UpdateActions(); });
    connect(m_sommairePage, &TSommairePage::showControlRequested, this,
            [this](const QString& name, int siteIndex) { Guarded([&] { ShowNamedControl(name, siteIndex); }); });
    connect(m_sommairePage, &TSommairePage::showStep2Requested, this, [this] { Guarded([this] { Etape2(); }); });
    connect(this, &TfrmKORMain::modeAnalyseChanged, m_sommairePage,
            [this](bool on) { Guarded([&] { m_sommairePage->SetSommaireProgrammeColumns(on); }); });
    m_reportViewer = new TfrmHTMLReportView(this);
    m_reportViewer->setObjectName(QStringLiteral("frmHTMLReportView"));
    // What an export wrote, and where, shows for a few seconds.
    connect(m_reportViewer, &TfrmHTMLReportView::fileWritten, this, &TfrmKORMain::ShowStatusMessage);
    connect(m_mesuresPage, &TMesuresPage::fileWritten, this, &TfrmKORMain::ShowStatusMessage);
    m_changementsCalcul = new TfrmChangementsCalcul(this);
    connect(m_changementsCalcul, &TfrmChangementsCalcul::changementsChanged, this, [this] { UpdateActions(); });

    // Page() and CurrentPage() map pages by widget pointer, not by stack index. Welcome, sites,
    // measures and summary are added in that order.
    for (QWidget* page : {lcFond, lcSites, lcTechnicalData, lcIncentive})
        m_pages->addWidget(page);
    // Stretch 1 gives the pages all the height below the fixed-height ribbon.
    static_cast<QVBoxLayout*>(m_workspace->layout())->addWidget(m_pages, 1);
}

void TfrmKORMain::createApplicationMenu()
{
    m_backstage = new QWidget;
    m_backstage->setObjectName(QStringLiteral("bsFichier"));
    // A plain QWidget paints a style-sheet background only with WA_StyledBackground.
    m_backstage->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QHBoxLayout(m_backstage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* menu = new QWidget;
    menu->setObjectName(QStringLiteral("bsMenu"));
    menu->setAttribute(Qt::WA_StyledBackground);
    menu->setFixedWidth(210);
    auto* column = new QVBoxLayout(menu);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(0);

    // Each call appends its button to the column, so the order of the calls below is the order on
    // screen. A button given an action takes its text, icon and enabled state from that action.
    const auto menuButton = [column](const QString& name, QAction* action = nullptr) {
        auto* button = new QToolButton;
        button->setObjectName(name);
        if (action)
            button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(SmallIcon, SmallIcon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        column->addWidget(button);
        return button;
    };
    const auto separator = [column] {
        auto* line = new QFrame;
        line->setObjectName(QStringLiteral("bsMenuSeparator"));
        line->setAttribute(Qt::WA_StyledBackground);
        line->setFixedHeight(1);
        column->addWidget(line);
    };

    QToolButton* back = menuButton(QStringLiteral("btnRetour"));
    back->setIcon(iconOf(QStringLiteral("retour")));
    back->setIconSize(QSize(LargeIcon, LargeIcon));
    back->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Esc on the back button leaves the menu for the workspace.
    back->setShortcut(QKeySequence(Qt::Key_Escape));
    back->setAccessibleName(UiTexts::NomRetour);
    back->setToolTip(UiTexts::NomRetour);
    connect(back, &QToolButton::clicked, this, [this] { ShowApplicationMenu(false); });
    // These buttons reuse the window's actions, so UpdateActions enables and disables them along
    // with the ribbon.
    menuButton(QStringLiteral("btnEnregistrer"), SaveProjectACT);
    menuButton(QStringLiteral("btnEnregistrerSous"), SaveAsProjectACT);
    menuButton(QStringLiteral("btnExporterClasseur"), actExportClasseur);
    separator();
    menuButton(QStringLiteral("btnAnnuler"), m_history->UndoAction());
    menuButton(QStringLiteral("btnRetablir"), m_history->RedoAction());
    separator();
    menuButton(QStringLiteral("btnOuvrir"), OpenProjectACT);
    separator();
    menuButton(QStringLiteral("btnFermer"), mnuFermer1);
    separator();
    // The two tab buttons are not in a button group. The clicked handlers below and
    // ShowApplicationMenu keep exactly one of them checked.
    QToolButton* tabInfoButton = menuButton(QStringLiteral("bstInfo"));
    tabInfoButton->setText(UiTexts::OngletInfo);
    tabInfoButton->setIcon(iconOf(QStringLiteral("info")));
    tabInfoButton->setCheckable(true);
    QToolButton* tabNewButton = menuButton(QStringLiteral("bstNouveauProjet"));
    tabNewButton->setText(UiTexts::OngletNouveauProjet);
    tabNewButton->setIcon(iconOf(QStringLiteral("nouveau")));
    tabNewButton->setCheckable(true);
    m_tabInfoButton = tabInfoButton;
    m_tabNewButton = tabNewButton;
    column->addStretch(1);
    menuButton(QStringLiteral("btnQuitter"), mnuQuit);
    layout->addWidget(menu);

    m_backstageTabs = new QStackedWidget;
    m_backstageTabs->setObjectName(QStringLiteral("bsTabs"));

    // "Info": the edition picture, a dark band with the version, the link to the programmes, the logo.
    auto* info = new QWidget;
    info->setObjectName(QStringLiteral("bstInfoPage"));
    auto* infoLayout = new QVBoxLayout(info);
    infoLayout->setContentsMargins(32, 24, 32, 24);
    infoLayout->setSpacing(16);
    auto* titre = new QLabel(UiTexts::OngletInfo);
    titre->setObjectName(QStringLiteral("lblTitreInfo"));
    infoLayout->addWidget(titre);
    m_imgInfo = new QLabel;
    m_imgInfo->setObjectName(QStringLiteral("imgInfo"));
    m_imgInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_imgInfo->setAccessibleName(UiTexts::NomImageEdition);
    infoLayout->addWidget(m_imgInfo);
    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("bandVersion"));
    band->setAttribute(Qt::WA_StyledBackground);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(16, 10, 16, 10);
    m_lblVersion = new QLabel;
    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    bandLayout->addWidget(m_lblVersion);
    bandLayout->addStretch(1);
    infoLayout->addWidget(band);
    auto* bottom = new QHBoxLayout;
    auto* link =
        new QLabel(QStringLiteral("<a href=\"programmes\">%1</a>").arg(UiTexts::LienProgrammes.toHtmlEscaped()));
    link->setObjectName(QStringLiteral("lblLienProgrammes"));
    link->setCursor(Qt::PointingHandCursor);
    // Keyboard flags and StrongFocus let the link be reached and activated without a mouse.
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    link->setFocusPolicy(Qt::StrongFocus);
    connect(link, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(QUrl(KORApp().Settings().ProgrammesWebAddress())); });
    bottom->addWidget(link, 0, Qt::AlignTop);
    bottom->addStretch(1);
    m_logoInfo = new QLabel;
    m_logoInfo->setObjectName(QStringLiteral("imgLogoInfo"));
    m_logoInfo->setAccessibleName(UiTexts::NomLogo);
    m_logoInfo->setPixmap(pixmapFromResource(QStringLiteral(":/ui/logo.svg"), devicePixelRatioF()));
    // Ctrl + Shift + a left click on the logo switches the super-user mode.
    m_logoInfo->installEventFilter(this);
    bottom->addWidget(m_logoInfo);
    infoLayout->addLayout(bottom);
    // The project files of the last runs, each opened with one click.
    auto* recentTitle = new QLabel(UiTexts::ProjetsRecents);
    recentTitle->setObjectName(QStringLiteral("lblProjetsRecents"));
    infoLayout->addWidget(recentTitle);
    auto* recent = new QWidget;
    recent->setObjectName(QStringLiteral("lstProjetsRecents"));
    // RefreshRecentProjects empties and refills this layout each time.
    m_recentLayout = new QVBoxLayout(recent);
    m_recentLayout->setContentsMargins(0, 0, 0, 0);
    m_recentLayout->setSpacing(0);
    infoLayout->addWidget(recent);
    infoLayout->addStretch(1);
    m_backstageTabs->addWidget(info);

    m_newProjectPage = new TNewProjectPage;
    m_newProjectPage->setAttribute(Qt::WA_StyledBackground);
    connect(m_newProjectPage, &TNewProjectPage::createRequested, this,
            [this] { Guarded([this] { CreateNewProject(); }); });
    connect(m_newProjectPage, &TNewProjectPage::importRequested, this,
            [this] { Guarded([this] { CreateProjectFromWorkbook(); }); });
    connect(m_newProjectPage, &TNewProjectPage::templateRequested, this, [this] {
        // Writes a workbook template for the programme chosen on the new-project page.
        Guarded([this] { KORWorkbook::EcrireModele(this, *m_fileDialogs, m_newProjectPage->Programme()); });
    });
    // Index 0 is Info and index 1 is the new-project page. The tab buttons' handlers rely on these
    // indexes.
    m_backstageTabs->addWidget(m_newProjectPage);

    layout->addWidget(m_backstageTabs, 1);
    m_root->addWidget(m_backstage);

    connect(tabInfoButton, &QToolButton::clicked, this, [this, tabInfoButton, tabNewButton] {
        tabInfoButton->setChecked(true);
        tabNewButton->setChecked(false);
        m_backstageTabs->setCurrentIndex(0);
    });
    connect(tabNewButton, &QToolButton::clicked, this, [this, tabInfoButton, tabNewButton] {
        tabInfoButton->setChecked(false);
        tabNewButton->setChecked(true);
        m_backstageTabs->setCurrentIndex(1);
    });
    // The menu starts on Info. ShowApplicationMenu picks the tab again on each opening.
    tabInfoButton->setChecked(true);
    m_backstageTabs->setCurrentIndex(0);
}

void TfrmKORMain::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(true);
    const struct
    {
        int Width;
        Qt::Alignment Alignment;
        int Stretch;
    } panels[6] = {{100, Qt::AlignLeft, 0}, {170, Qt::AlignCenter, 0}, {150, Qt::AlignCenter, 0},
                   {0, Qt::AlignLeft, 1},   {0, Qt::AlignCenter, 0},   {0, Qt::AlignCenter, 0}};
    const QString names[6] = {UiTexts::NomPanneauStatut,  UiTexts::NomPanneauProgramme, UiTexts::NomPanneauVolet,
                              UiTexts::NomPanneauFichier, UiTexts::NomPanneauVersion,   UiTexts::NomPanneauIndicateur};
    // The texts a fixed-width panel shows: it is never narrower than the longest of them.
    const QStringList texts[3] = {{UiTexts::StatutNouveauProjet, UiTexts::StatutDonneesModifiees},
                                  {UiTexts::PanneauProgrammeSI, UiTexts::PanneauProgrammeBatiments},
                                  {UiTexts::PanneauVoletSI, UiTexts::PanneauVoletPrescriptif,
                                   UiTexts::PanneauVoletSurMesure}};
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("stPanel%1").arg(i));
        panel->setAlignment(panels[i].Alignment | Qt::AlignVCenter);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setContentsMargins(6, 0, 6, 0);
        // The panels show values without captions: the screen reader says what each one is.
        panel->setAccessibleName(names[i]);
        if (panels[i].Width > 0) {
            int width = panels[i].Width;
            for (const QString& text : texts[i])
                width = std::max(width, panel->fontMetrics().horizontalAdvance(text) + panel->contentsMargins().left() +
                                            panel->contentsMargins().right() + 8);
            panel->setFixedWidth(width);
        }
        // The project's panels give way to a passing message (ShowStatusMessage); the version stays.
        if (i < 4)
            bar->addWidget(panel, panels[i].Stretch);
        else
            bar->addPermanentWidget(panel, panels[i].Stretch);
        // The panel index is its number: 0 status, 1 programme, 2 volet, 3 file, 4 version, 5
        // indicator. UpdateStatusBar uses these indexes.
        m_panels << panel;
    }
    // Panel 5, a state indicator, stays hidden.
    m_panels[5]->hide();
}

void TfrmKORMain::loadEditionPictures()
{
    TOVAppKOR& app = KORApp();
    QString resource;
    // The step pages' help contexts depend on the edition. ZOL has its own three, and the others
    // keep the defaults.
    int etape1 = HelpEtape1, etape2 = HelpEtape2, etape3 = HelpEtape3;
    switch (app.ProgrammeMode()) {
    case TOVAppKORProgrammeMode::NIV:
        resource = QStringLiteral("NIV_ProgImg");
        break;
    case TOVAppKORProgrammeMode::ZOL:
        resource = QStringLiteral("ZOL_ProgImg");
        etape1 = HelpEtape1ZOL;
        etape2 = HelpEtape2ZOL;
        etape3 = HelpEtape3ZOL;
        break;
    case TOVAppKORProgrammeMode::KOR:
        // The pictures of the window itself: none.
        break;
    }
    // showHelpOfPage reads these properties back when F1 is pressed on a step page.
    lcSites->setProperty(TOrvalieApplication::HelpContextProperty, etape1);
    lcTechnicalData->setProperty(TOrvalieApplication::HelpContextProperty, etape2);
    lcIncentive->setProperty(TOrvalieApplication::HelpContextProperty, etape3);

    QPixmap picture;
    if (!resource.isEmpty()) {
        // The resource is loaded into an in-memory buffer and its bytes are decoded. No bytes, or
        // bytes that cannot be read, give a null picture and a warning.
        QBuffer ms;
        app.LoadRessource(ms, resource, QString());
        picture = pixmapFromData(ms.data(), devicePixelRatioF());
        if (picture.isNull())
            qCWarning(lcUi) << "edition picture not readable:" << resource;
    }
    m_imgFond->setPixmap(picture);
    // The picture's height in device pixels is capped at 220, then multiplied by the integer part
    // of the ratio. At ratio 2, a picture 600 pixels high is scaled to 440; at ratio 1, one 150
    // high stays 150.
    m_imgInfo->setPixmap(picture.isNull()
                             ? QPixmap()
                             : picture.scaledToHeight(qMin(picture.height(), 220) * int(picture.devicePixelRatio()),
                                                      Qt::SmoothTransformation));
}

QPixmap TfrmKORMain::EditionPicture() const
{
    // The edition picture as the welcome page shows it. The KOR edition has none, so this is null.
    return m_imgFond->pixmap();
}

QString TfrmKORMain::TitleFor(TOVAppKORProgrammeMode mode, const std::optional<QString>& projectNumber)
{
    QString prefix;
    switch (mode) {
    case TOVAppKORProgrammeMode::KOR:
        prefix = UiTexts::TitreKOR;
        break;
    case TOVAppKORProgrammeMode::NIV:
        prefix = UiTexts::TitreNIV;
        break;
    case TOVAppKORProgrammeMode::ZOL:
        prefix = UiTexts::TitreZOL;
        break;
    default:
        // A mode outside the three editions is an error, not a blank title.
        throw EKORError(KORTexts::ErrorMessage);
    }
    if (!projectNumber)
        return prefix;
    const QString number = projectNumber->trimmed();
    // A number field left empty holds only the literals of its mask ("-", "_"): no number at all.
    const bool onlyLiterals =
        std::all_of(number.cbegin(), number.cend(), [](QChar c) { return c == u'-' || c == u'_' || c.isSpace(); });
    // No number argument gives the prefix alone. A number left empty, such as "  -_-  ", gives
    // prefix plus separator. "12-345" gives prefix, separator and "12-345". A blank string, once
    // trimmed, counts as only literals.
    return onlyLiterals ? prefix + UiTexts::TitreSeparateur : prefix + UiTexts::TitreSeparateur + number;
}

void TfrmKORMain::UpdateTitle()
{
    // Without a project the title has no separator. With one, it follows the project's number.
    setWindowTitle(FProject ? TitleFor(KORApp().ProgrammeMode(), FProject->NoDossier())
                            : TitleFor(KORApp().ProgrammeMode()));
}

void TfrmKORMain::ShowStatusMessage(const QString& message)
{
    // The message covers panels 0 to 3 for StatusMessageMs, then they show again.
    statusBar()->showMessage(message, StatusMessageMs);
}

void TfrmKORMain::UpdateStatusBar(const QString& statusText)
{
    // The version panel is refreshed on every call, with or without a project.
    m_panels[4]->setText(KORApp().VersionsInfo().ApplicationVersion().ToString());
    if (!FProject) {
        for (int i = 0; i < 4; ++i)
            m_panels[i]->clear();
        return;
    }
    m_panels[0]->setText(statusText);
    // The programme gives the texts of panels 1 and 2. Any other programme leaves both empty.
    switch (FProject->OVProg()) {
    case ProgrammeSI_Presc:
        m_panels[1]->setText(UiTexts::PanneauProgrammeSI);
        m_panels[2]->setText(UiTexts::PanneauVoletSI);
        break;
    case ProgrammeOE_Presc:
        m_panels[1]->setText(UiTexts::PanneauProgrammeBatiments);
        m_panels[2]->setText(UiTexts::PanneauVoletPrescriptif);
        break;
    case ProgrammeOE_SurM:
        m_panels[1]->setText(UiTexts::PanneauProgrammeBatiments);
        m_panels[2]->setText(UiTexts::PanneauVoletSurMesure);
        break;
    default:
        m_panels[1]->clear();
        m_panels[2]->clear();
        break;
    }
    m_panels[3]->setText(QDir::toNativeSeparators(FProject->Filename()));
    // The tooltip repeats the whole native path.
    m_panels[3]->setToolTip(m_panels[3]->text());
}

// Every action's state is derived from the current project alone, so this can run after any
// change. A project is sealed only if it is open, so sealed implies open.
void TfrmKORMain::UpdateActions()
{
    const bool open = FProject != nullptr;
    const bool sealed = open && FProject->IsSealed();
    const bool modified = open && FProject->IsModified();
    OpenProjectACT->setEnabled(true);
    SaveProjectACT->setEnabled(modified);
    SaveAsProjectACT->setEnabled(open);
    actExportClasseur->setEnabled(open);
    mnuFermer1->setEnabled(open);
    actEtape1->setEnabled(open);
    actEtape2->setEnabled(open);
    // Steps 1 and 2 need an open project. Step 3 and both reports need a sealed one.
    actEtape3->setEnabled(sealed);
    ActRappSaisie->setEnabled(sealed);
    ActRappSynthese->setEnabled(sealed);
    const bool changements = open && m_changementsCalcul->Changements();
    actChangementsCalcul->setEnabled(changements);
    // Hiding the action also hides its ribbon button, because followVisibility ties the button to
    // it.
    actChangementsCalcul->setVisible(changements);
    // "Ajouter" on a sealed project (its group shows on the step-2 page only); "Modifier" and
    // "Supprimer" on the focused measure. The display and building actions follow the grid (the
    // measures page enables them).
    const bool focused = sealed && m_mesuresPage->FocusedMesure() != nullptr;
    // Adding needs a sealed project. Modifying and deleting also need a focused row in the grid.
    actMesureAjout->setEnabled(sealed);
    actMesureModifier->setEnabled(focused);
    actMesureSupprimer->setEnabled(focused);
    // The bonus actions act on the building selected in the summary grid (programme 3 only).
    m_bonificationActions[0]->setEnabled(sealed && m_sommairePage->CanAddBonus());
    m_bonificationActions[1]->setEnabled(sealed && m_sommairePage->CanDeleteBonus());
    m_bonificationActions[2]->setEnabled(sealed && m_sommairePage->CanModifyBonus());
    const int buildings = open ? FProject->SiteCount() : 0;
    // The filter appears only for 2 to 6 buildings: one building needs no filter, and the ribbon
    // has six buttons. One building or seven hide the group; four show it.
    setGroupVisible(m_grpBatiments, buildings >= 2 && buildings <= 6);
    // The same rule as ShowPage uses. The bonus group shows on the summary page for the
    // tailor-made building programme only.
    setGroupVisible(m_grpBonification,
                    CurrentPage() == TPage::Incentive && open && FProject->OVProg() == ProgrammeOE_SurM);
}

void TfrmKORMain::ShowPage(TPage page)
{
    // The recovery copy hears only of real page changes, not of a page shown again.
    if (page != CurrentPage())
        m_recovery->StepChanged();
    m_pages->setCurrentWidget(Page(page));
    // The measures and display groups belong to the step-2 page and hide on every other page.
    setGroupVisible(m_grpMesures, page == TPage::TechnicalData);
    setGroupVisible(m_grpAffichage, page == TPage::TechnicalData);
    setGroupVisible(m_grpBonification, page == TPage::Incentive && FProject && FProject->OVProg() == ProgrammeOE_SurM);
}

TfrmKORMain::TPage TfrmKORMain::CurrentPage() const
{
    QWidget* current = m_pages->currentWidget();
    if (current == lcSites)
        return TPage::Sites;
    if (current == lcTechnicalData)
        return TPage::TechnicalData;
    if (current == lcIncentive)
        return TPage::Incentive;
    // Any widget other than the three step pages counts as the welcome page.
    return TPage::Fond;
}

QWidget* TfrmKORMain::Page(TPage page) const
{
    switch (page) {
    case TPage::Sites:
        return lcSites;
    case TPage::TechnicalData:
        return lcTechnicalData;
    case TPage::Incentive:
        return lcIncentive;
    case TPage::Fond:
        break;
    }
    // The welcome page, reached by TPage::Fond or any value outside the switch.
    return lcFond;
}

void TfrmKORMain::ShowApplicationMenu(bool show)
{
    if (show) {
        // The menu opens on "Nouveau projet" without a project, on "Info" with one. Only the
        // new-project choices are put back to their start: the open project keeps its own.
        const bool nouveau = !FProject;
        m_tabInfoButton->setChecked(!nouveau);
        m_tabNewButton->setChecked(nouveau);
        m_backstageTabs->setCurrentWidget(nouveau ? static_cast<QWidget*>(m_newProjectPage)
                                                  : m_backstageTabs->widget(0));
        // The new-project choices are reset on every opening to the current edition's programme
        // mode.
        m_newProjectPage->Reset(KORApp().ProgrammeMode());
        // The list is rebuilt on each opening, since another window or run may have changed it.
        RefreshRecentProjects();
    }
    m_root->setCurrentWidget(show ? m_backstage : m_workspace);
    // Focus is set after the switch because only a visible widget can take it.
    if (show)
        (FProject ? m_tabInfoButton : m_tabNewButton)->setFocus();
}

bool TfrmKORMain::ApplicationMenuShown() const
{
    return m_root->currentWidget() == m_backstage;
}

void TfrmKORMain::ApplyModeAnalyse()
{
    const bool before = FModeAnalyse;
    // The mode is on only for a super user whose action is checked. A user who stops being super
    // user turns it off, even with the action still checked.
    FModeAnalyse = FModeSuperUser && actModeAnalyse->isChecked();
    setGroupVisible(m_grpValidation, FModeSuperUser);
    // The signal goes out only on a real change, so pages are not told the same mode twice.
    if (before != FModeAnalyse)
        emit modeAnalyseChanged(FModeAnalyse);
}

void TfrmKORMain::ToggleSuperUser()
{
    // The toggled state is stored in the user settings for this computer, and the action and mode
    // follow it.
    FModeSuperUser = KORSuperUser::Toggle(*KORUserSettings::Open(), KORSuperUser::HostName());
    actModeAnalyse->setVisible(FModeSuperUser);
    ApplyModeAnalyse();
}

template <typename F> void TfrmKORMain::Guarded(F&& action)
{
    // Exceptions of other types pass through uncaught, and UpdateActions does not run then. After
    // success, or a caught EKORError or std::exception, the ribbon is refreshed, so wrapped
    // actions need not do it themselves. Being a member template defined in this file, Guarded can
    // be used only here.
    try {
        action();
    } catch (const EKORError& e) {
        qCWarning(lcUi).noquote() << "action failed:" << e.message();
        KORApp().Dialogs().ShowDialogError(e.message());
    } catch (const std::exception& e) {
        qCWarning(lcUi) << "action failed:" << e.what();
        KORApp().Dialogs().ShowDialogError(QString::fromUtf8(e.what()));
    }
    UpdateActions();
}

void TfrmKORMain::SetFileDialogs(std::shared_ptr<IProjectFileDialogs> dialogs)
{
    // A null argument puts back the Qt file dialogs.
    m_fileDialogs = dialogs ? std::move(dialogs) : std::make_shared<TQtProjectFileDialogs>();
}

bool TfrmKORMain::AskSaveModifications()
{
    // No project, or one without unsaved changes, lets the caller go on without a question.
    if (!FProject || !FProject->IsModified())
        return true;
    switch (KORApp().Dialogs().ShowDialogQuestion(UiTexts::VoulezVousEnregistrer,
                                                  TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
    case TModalResult::mrYes:
        SaveProject(false);
        // Yes goes on only if the save left an open, unmodified project. A cancelled file dialog
        // or a failed save returns false, and the caller stops.
        return FProject && !FProject->IsModified();
    case TModalResult::mrNo:
        // The changes stay flagged, and in the recovery copy, until the project is really closed:
        // a file dialog cancelled after this answer leaves the project as it was.
        return true;
    default:
        // Cancel, or a dialog closed another way, stops the caller.
        return false;
    }
}

bool TfrmKORMain::SaveProject(bool saveAs, const QString& proposedName)
{
    if (!FProject)
        return false;
    bool saved = false;
    Guarded([&] {
        // Leaving the field commits what is being typed into the project.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        // Step-1 fields are written into the project before it is saved.
        m_sitesPage->SaveSiteFields();
        TKORDM& dm = KORApp().DM();
        QString path = FProject->Filename();
        // A path is asked for on Save As, for a project that has never been saved, or when the
        // file was opened read-only because another window holds it.
        if (saveAs || path.isEmpty() || m_openElsewhere) {
            const QString proposed = KORProjectPaths::ProposedSavePath(
                FProject->Filename(), proposedName, KORUserSettings::DialogFolder(),
                KORProjectPaths::DefaultFileName(FProject->NoDossier(), TKORDM::DefaultSaveFileName), dm.DefaultExt());
            const std::optional<QString> chosen =
                m_fileDialogs->SaveProjectPath(this, proposed, dm.Filter(), dm.DefaultExt());
            // Cancelling the dialog leaves the lambda with saved still false.
            if (!chosen)
                return;
            // The chosen name gets the project extension if it lacks it.
            path = KORProjectPaths::WithExtension(*chosen, dm.DefaultExt());
        }
        // Never over a project open elsewhere: the other window's work would be lost without a word.
        std::unique_ptr<TKORProjectLock> lock;
        // A new lock is taken unless this window already holds the lock on exactly this path. A
        // lock that cannot be held refuses the save only when OpenElsewhere names who holds the
        // file.
        if (!m_projectLock || !m_projectLock->Held() || m_projectLock->ProjectFile() != path) {
            lock = std::make_unique<TKORProjectLock>(path);
            if (const auto elsewhere = lock->Held() ? std::nullopt : TKORProjectLock::OpenElsewhere(path)) {
                KORApp().Dialogs().ShowDialogError(TKORProjectLock::SaveRefusal(*elsewhere));
                return;
            }
        }
        {
            // The wait indicator lasts only for the write. It is lowered even when the write
            // throws.
            TWaitGuard wait(this);
            // The file layer raises on failure; the project then keeps its name and its modified flag.
            TOVKORProjectFile::SaveToFile(*FProject, path);
        }
        saved = true;
        if (lock) {
            // Adopting the new lock frees the old one. The file is now this window's own, so it is
            // no longer read-only.
            m_projectLock = std::move(lock);
            m_openElsewhere = false;
        }
        // These steps run only after a write that succeeded. A throw from SaveToFile skips all of
        // them.
        m_changementsCalcul->Effacer(); // the file now holds the figures of the catalogue in use
        m_history->MarkSaved();
        m_recovery->Discard();
        RememberProjectFile(path);
    });
    // Title and status are refreshed even after a cancel or a failure, so they match the project
    // as it stands.
    UpdateTitle();
    UpdateStatusBar(statutDuProjet(FProject.get()));
    return saved;
}

// With ask false, the caller has already dealt with unsaved changes. keepPage true leaves page,
// step buttons, title and status alone; closeEvent uses it while the window goes away.
void TfrmKORMain::CloseProject(bool ask, bool keepPage)
{
    if (!FProject)
        return;
    if (ask && !AskSaveModifications())
        return;
    // A focus request still pending must not reach a control of the project being closed.
    FPendingFocus = nullptr;
    // The history lets go of the project first, then the pages, then projectChanged goes out while
    // the old object still exists. It is freed only at the end.
    m_history->Reset(nullptr);
    // The pages let go of the project before it is freed.
    std::unique_ptr<TOVKORProject> closing = std::move(FProject);
    // Closing releases the file lock, so another window may open the file.
    m_projectLock.reset();
    m_openElsewhere = false;
    m_recovery->Discard(); // saved, or its changes given up
    m_changementsCalcul->Effacer();
    m_sommairePage->DisplayProject(nullptr);
    m_mesuresPage->DisplayProject(nullptr);
    m_sitesPage->DisplayProject(nullptr);
    emit projectChanged();
    if (!keepPage) {
        ShowPage(TPage::Fond);
        for (QAction* step : {actEtape1, actEtape2, actEtape3})
            step->setChecked(false);
        UpdateTitle();
        UpdateStatusBar(QString());
    }
    // The project is freed only after the pages and the projectChanged handlers have let go of it.
    closing.reset();
    UpdateActions();
}

void TfrmKORMain::CloseProjectAction()
{
    CloseProject(true, false);
    // The menu closes only if the project really closed. A cancelled question leaves the user in
    // the menu.
    if (!FProject)
        ShowApplicationMenu(false);
    // A project kept open (the user cancelled, or its save failed) keeps telling of its changes.
    UpdateStatusBar(statutDuProjet(FProject.get()));
    UpdateTitle();
}

void TfrmKORMain::CreateNewProject()
{
    if (!AskSaveModifications())
        return;
    KORApp().SetUnitMode(TOVMeasuringUnitsMode::Metric);
    // The programme follows from the two new-project choices; the number of buildings comes from
    // the same page.
    const TOVProgramme programme = TOVKORProject::ProgrammeDesChoix(m_newProjectPage->SystemesIndustriels(),
                                                                    m_newProjectPage->SuperficieAuMoins10000());
    ReplaceProject(TOVKORProject::CreerNouveau(programme, m_newProjectPage->NombreBatiments()));
    // The status is set after ReplaceProject, because DisplayProject clears it.
    UpdateStatusBar(UiTexts::StatutNouveauProjet);
    ShowApplicationMenu(false);
}

void TfrmKORMain::ReplaceProject(std::unique_ptr<TOVKORProject> next)
{
    // The open project goes only now that its successor exists (its changes were asked about).
    CloseProject(false, false);
    // FProject is set only after CloseProject has emptied the pages and freed the old project.
    FProject = std::move(next);
    DisplayProject();
}

// The project made from a table of buildings replaces the open one, as "Créer" does.
void TfrmKORMain::CreateProjectFromWorkbook()
{
    // The workbook is imported first, so a cancelled import never asks about the open project. If
    // the save question is then cancelled, the imported project is dropped when projet goes out of
    // scope.
    std::unique_ptr<TOVKORProject> projet = KORWorkbook::ImporterDepuisClasseur(
        this, *m_fileDialogs, m_newProjectPage->Programme(), m_newProjectPage->NoDossier());
    if (!projet || !AskSaveModifications())
        return;
    KORApp().SetUnitMode(TOVMeasuringUnitsMode::Metric);
    ReplaceProject(std::move(projet));
    UpdateStatusBar(UiTexts::StatutNouveauProjet);
    ShowApplicationMenu(false);
}

void TfrmKORMain::DisplayProject()
{
    {
        // Filling the pages inside this scope records nothing. The history is reset just after,
        // with the displayed project as its starting point.
        TDisplayingDataGuard displaying;
        // Step 1 is checked before its page shows, so ribbon and page agree.
        actEtape1->setChecked(true);
        ShowPage(TPage::Sites);
        m_sitesPage->DisplayProject(FProject.get());
        m_mesuresPage->DisplayProject(FProject.get());
        // Showing a project confirms its declaration without marking it modified.
        m_sommairePage->DisplayProject(FProject.get());
        emit projectChanged();
    }
    m_history->Reset(FProject.get());
    UpdateTitle();
    UpdateStatusBar(QString());
    // FModeAnalyse is recomputed; modeAnalyseChanged goes out only if the value changed.
    ApplyModeAnalyse();
    UpdateActions();
}

void TfrmKORMain::OpenProjectWithDialog()
{
    if (!AskSaveModifications())
        return;
    // The dialog starts from the open project's folder, then the last folder used, then the
    // Documents folder, as StartFolder chooses.
    const QString current = FProject ? FProject->Filename() : QString();
    const std::optional<QString> chosen = m_fileDialogs->OpenProjectPath(
        this, KORProjectPaths::StartFolder(current, KORUserSettings::LastFolder(), KORProjectPaths::DocumentsFolder()),
        KORApp().DM().Filter());
    // LoadProjectFile runs its own Guarded, so a load error shows its dialog here too.
    if (chosen)
        LoadProjectFile(*chosen);
}

bool TfrmKORMain::OpenProjectFile(const QString& path)
{
    bool asked = false;
    // If the save question throws, asked stays false and nothing is loaded.
    Guarded([&] { asked = AskSaveModifications(); });
    return asked && LoadProjectFile(path);
}

bool TfrmKORMain::LoadProjectFile(const QString& path)
{
    bool opened = false;
    Guarded([&] {
        // A project open elsewhere opens read-only, if the user wishes. The file of the open project
        // keeps the lock this window already holds.
        const bool ownFile = m_projectLock && m_projectLock->Held() && m_projectLock->ProjectFile() == path;
        // No second lock is taken when this window's own file is reopened. lock is used only on
        // that branch, where it exists.
        auto lock = ownFile ? nullptr : std::make_unique<TKORProjectLock>(path);
        const auto elsewhere =
            (ownFile || lock->Held()) ? std::nullopt : TKORProjectLock::OpenElsewhere(path);
        // For a file held elsewhere, No stops the open. Yes opens it with m_openElsewhere set, so
        // its next save asks for a new path.
        if (elsewhere && KORApp().Dialogs().ShowDialogQuestion(TKORProjectLock::OpenReadOnlyQuestion(*elsewhere),
                                                               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
                             TModalResult::mrYes)
            return;
        auto project = std::make_unique<TOVKORProject>();
        bool loaded = false;
        // The figures saved in the file, compared below with what the catalogue in use gives.
        TOVKORChiffresEnregistres stored;
        {
            TWaitGuard wait(this);
            loaded = TOVKORProjectFile::LoadFromFile(*project, path, false, &stored);
        }
        // A refused file was explained by the file layer; the half-built project goes with `project`
        // and the open project stays as it was.
        if (!loaded)
            return;
        // The old lock is moved out because CloseProject, called by ReplaceProject, would reset
        // it. It is then put back as the new project's lock.
        if (ownFile)
            lock = std::move(m_projectLock); // closing the old project would release it
        ReplaceProject(std::move(project));
        m_projectLock = std::move(lock);
        m_openElsewhere = elsewhere.has_value();
        RememberProjectFile(path);
        opened = true;
        // What the catalogue in use moved since the file's last save, shown at once when anything did.
        m_changementsCalcul->SetChangements(
            ComparerChiffres(*FProject, stored, KORApp().VersionsInfo().ApplicationVersion().ToString()),
            FProject->NoDossier());
        m_changementsCalcul->Afficher();
    });
    // The menu closes only when a project was opened. A refused or cancelled open leaves the user
    // where they were.
    if (opened)
        ShowApplicationMenu(false);
    UpdateTitle();
    UpdateStatusBar(statutDuProjet(FProject.get()));
    return opened;
}

void TfrmKORMain::OpenCommandLineArgument(const QString& argument)
{
    // Nothing named on the command line means nothing to open.
    if (argument.isEmpty())
        return;
    // Only a file of the edition's own extension is taken for a project.
    if (!argument.endsWith(KORApp().DM().DefaultExt(), Qt::CaseInsensitive)) {
        qCInfo(lcUi) << "command-line argument ignored:" << argument;
        return;
    }
    OpenProjectFile(argument);
}

void TfrmKORMain::MarkModified()
{
    // Nothing is recorded without a project, or while a page is being filled from the model under
    // TDisplayingDataGuard.
    if (!FProject || KORApp().DisplayingData())
        return;
    // The history records the change and sets the modified flag (and the recovery copy) from it.
    m_history->Record();
    UpdateStatusBar(statutDuProjet(FProject.get()));
    UpdateActions();
}

void TfrmKORMain::OfferRecoveryCopies()
{
    // Only into an empty window: an open project is never replaced behind the user's back.
    if (FProject)
        return;
    Guarded([this] {
        std::unique_ptr<TOVKORProject> restored = m_recovery->OfferOrphanCopies();
        if (!restored)
            return;
        // No project is open here, so the restored one is set directly. It shows as modified
        // because its recovered changes are not yet saved.
        FProject = std::move(restored);
        DisplayProject();
        ShowApplicationMenu(false);
        UpdateStatusBar(UiTexts::StatutDonneesModifiees);
    });
}

void TfrmKORMain::Etape1()
{
    ShowPage(TPage::Sites);
    actEtape1->setChecked(true);
    // The step-1 fields are loaded again for the selected building, if one is selected.
    if (m_sitesPage->CurrentSite())
        m_sitesPage->LoadSiteFields();
}

void TfrmKORMain::SiteFieldsChanged()
{
    // A change on step 1 goes straight into the history.
    m_history->Record();
    // The project number may have changed with the fields.
    UpdateTitle();
    UpdateStatusBar(statutDuProjet(FProject.get()));
    UpdateActions();
}

void TfrmKORMain::AjouterMesure()
{
    // Measures are added only on a sealed project. Creation stops if the dialog is cancelled.
    if (!FProject || !FProject->IsSealed())
        return;
    QList<TOVKORMesureImplantee*> created;
    if (!TfrmAjoutMesure::AjouterMesure(*FProject, &created))
        return;
    ConfirmeParSaisie();
    // The grid is refreshed before focusing, so the rows of the new measures exist.
    m_mesuresPage->RefreshGrid();
    // The new rows are focused and selected, their buildings' filter buttons checked.
    m_mesuresPage->FocusMesures(created);
    MesuresChanged();
}

void TfrmKORMain::ModifierMesure()
{
    TOVKORMesureImplantee* mesure = m_mesuresPage->FocusedMesure();
    // A modification needs a sealed project and a focused measure. A cancelled dialog changes
    // nothing.
    if (!FProject || !FProject->IsSealed() || !mesure)
        return;
    if (!TfrmAjoutMesure::ModifierMesure(*FProject, *mesure))
        return;
    ConfirmeParSaisie();
    m_mesuresPage->RefreshGrid();
    MesuresChanged();
}

void TfrmKORMain::SupprimerMesure()
{
    if (!FProject || !FProject->IsSealed())
        return;
    // The page asks "Supprimer la mesure ?", refreshes itself and reports the change (projectModified).
    m_mesuresPage->DeleteFocusedMesure();
}

void TfrmKORMain::ConfirmeParSaisie()
{
    // Adding or changing a measure confirms the request again (the declaration of step 3).
    if (!FProject->IsConfirmedByUser())
        FProject->SetIsConfirmedByUser(true);
}

void TfrmKORMain::MesuresChanged()
{
    if (!FProject)
        return;
    // The summary is refreshed before the change is recorded.
    RefreshEtape3();
    MarkModified();
    // The status follows the modified flag as recording left it.
    UpdateStatusBar(FProject->IsModified() ? UiTexts::StatutDonneesModifiees : QString());
    UpdateActions();
}

void TfrmKORMain::RefreshEtape3()
{
    // Nothing is done when the summary page shows another project, or none, for example while
    // DisplayProject is still handing the project round.
    if (!FProject || m_sommairePage->Project() != FProject.get())
        return;
    m_sommairePage->FillSommaireGrid();
    // The validation tree is run again when step 3 is shown; the summary follows every change.
    if (CurrentPage() == TPage::Incentive)
        m_sommairePage->RunValidation();
    else
        m_sommairePage->RefreshSommaire();
}

void TfrmKORMain::ShowChange(const TKORDescriptionChangement& change)
{
    if (!FProject)
        return;
    // The building is found by its number. With no match the index stays -1, and with several the
    // last one wins.
    int siteIndex = -1;
    for (int i = 0; i < FProject->SiteCount(); ++i)
        if (FProject->Site(i).No() == change.NoBatiment)
            siteIndex = i;
    // Every page shows the project again; the step-1 fields are loaded, never written back.
    {
        TDisplayingDataGuard displaying;
        // The building shown before the redisplay is remembered by its index. If it is no longer
        // in the project, the first building is used.
        const TOVKORSite* current = m_sitesPage->CurrentSite();
        int shown = 0;
        for (int i = 0; i < FProject->SiteCount(); ++i)
            if (&FProject->Site(i) == current)
                shown = i;
        m_sitesPage->DisplayProject(FProject.get());
        // A change on the buildings selects the changed building. Any other change selects the
        // building shown before.
        const bool onStep1 = change.Etape() == TKOREtapeDuChangement::Batiments && siteIndex >= 0;
        m_sitesPage->SelectSite(onStep1 ? siteIndex : shown);
        m_sommairePage->ShowConfirmation();
    }
    m_mesuresPage->RefreshGrid();
    RefreshEtape3();
    UpdateTitle();
    switch (change.Etape()) {
    case TKOREtapeDuChangement::Batiments:
        // When the change names a step-1 field, that field is revealed and focused. Otherwise step
        // 1 just shows.
        if (const QString field = TUndoHistory::FieldOfChange(change, m_sitesPage->CurrentSite()); !field.isEmpty())
            ShowNamedControl(field, -1);
        else
            Etape1();
        break;
    case TKOREtapeDuChangement::Mesures: {
        actEtape2->setChecked(true);
        ShowPage(TPage::TechnicalData);
        QList<TOVKORMesureImplantee*> shown;
        // Every measure whose sequence number is among the added, changed or deleted ones is
        // focused. A deleted number matches only when the project holds that measure again.
        for (const auto& site : FProject->Sites())
            for (TOVKORMesureImplantee* mesure : site->MesureImplantee().ParNumero())
                if (std::ranges::count(change.Ajoutees, mesure->NoSequentiel()) ||
                    std::ranges::count(change.Modifiees, mesure->NoSequentiel()) ||
                    std::ranges::count(change.Supprimees, mesure->NoSequentiel()))
                    shown << mesure;
        if (!shown.isEmpty())
            m_mesuresPage->FocusMesures(shown);
        break;
    }
    case TKOREtapeDuChangement::Sommaire:
        // A change on the summary goes to step 3 only on a sealed project.
        if (FProject->IsSealed())
            Etape3();
        break;
    }
    UpdateStatusBar(statutDuProjet(FProject.get()));
}

void TfrmKORMain::HistoryModifiedChanged()
{
    if (!FProject)
        return;
    // A copy is kept exactly while there are unsaved changes.
    if (FProject->IsModified())
        m_recovery->ProjectChanged();
    else
        m_recovery->Discard();
    UpdateStatusBar(statutDuProjet(FProject.get()));
    UpdateActions();
}

void TfrmKORMain::ShowNamedControl(const QString& objectName, int siteIndex)
{
    if (!FProject)
        return;
    // A site index of -1, or one out of range, keeps the selected building.
    if (siteIndex >= 0 && siteIndex < FProject->SiteCount())
        m_sitesPage->SelectSite(siteIndex);
    // The sites page is searched first, then the whole window, and the first control with that
    // name is used.
    QWidget* control = m_sitesPage->findChild<QWidget*>(objectName);
    if (!control)
        control = findChild<QWidget*>(objectName);
    if (!control) {
        qCWarning(lcUi).noquote() << "validation line names no control:" << objectName;
        return;
    }
    // A field of step 1 shows with its building's values; any control is revealed through its page
    // (its step button pressed) and focused once the page is up.
    if (m_sitesPage->isAncestorOf(control))
        Etape1();
    // The focus is deferred until the page switches above have run.
    SetPendingFocus(control);
}

void TfrmKORMain::ShowReport(bool detailed)
{
    if (!FProject || !FProject->IsSealed())
        return;
    QAction* action = detailed ? ActRappSaisie : ActRappSynthese;
    // The action stays disabled while its report is built and shown.
    action->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { UpdateActions(); });
    QStringList report;
    {
        // The wait indicator covers the building of the report, not the viewer that shows it.
        TWaitGuard wait(this);
        GetHTMLReport(*FProject, report, detailed, FModeAnalyse, m_changementsCalcul->Changements());
    }
    m_reportViewer->CreateReport(report, true, detailed ? UiTexts::RapportSaisie : UiTexts::RapportSynthese);
}

void TfrmKORMain::Etape2()
{
    if (!FProject)
        return;
    // Step-1 fields are written into the project before it is checked for sealing.
    m_sitesPage->SaveSiteFields();
    switch (PasserEtape2(*FProject, KORApp().Dialogs())) {
    case TEtape2Resultat::Scellee:
        // Sealing cannot be undone, nor what came before it.
        m_history->Reset(FProject.get());
        // The frozen fields take their sealed look.
        m_sitesPage->LoadSiteFields();
        actEtape2->setChecked(true);
        ShowPage(TPage::TechnicalData);
        break;
    case TEtape2Resultat::Refusee:
    case TEtape2Resultat::Annulee:
        // A refused or cancelled step 2 goes back to step 1.
        Etape1();
        break;
    }
}

void TfrmKORMain::Etape3()
{
    if (!FProject || !FProject->IsSealed())
        return;
    // Step-1 fields are written in, then the grid and validation run on the project as it stands.
    m_sitesPage->SaveSiteFields();
    actEtape3->setChecked(true);
    ShowPage(TPage::Incentive);
    m_sommairePage->FillSommaireGrid();
    m_sommairePage->RunValidation();
}

void TfrmKORMain::RememberProjectFile(const QString& path)
{
    // The file is added to the recent list and its folder becomes the next dialog's start. The
    // menu's list is then rebuilt.
    KORRecentProjects::Add(*KORUserSettings::Open(), path);
    KORUserSettings::RememberFolderOf(path);
    RefreshRecentProjects();
}

void TfrmKORMain::RefreshRecentProjects()
{
    // takeAt(0) empties the layout one item at a time, deleting each button or label with its
    // item.
    while (QLayoutItem* item = m_recentLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList recent = KORRecentProjects::List(*KORUserSettings::Open());
    if (recent.isEmpty()) {
        auto* none = new QLabel(UiTexts::AucunProjetRecent);
        none->setObjectName(QStringLiteral("lblAucunProjetRecent"));
        m_recentLayout->addWidget(none);
        return;
    }
    // Buttons are numbered from 1. Each lambda holds its own copy of the path.
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("btnProjetRecent%1").arg(i + 1));
        button->setProperty("recentProject", true);
        // The file name comes first, then its folder: "D:/Projets/Usine" shows as "Usine" followed
        // by "D:\Projets" on Windows.
        button->setText(QStringLiteral("%1   %2").arg(QFileInfo(path).fileName(),
                                                      QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
        button->setToolTip(QDir::toNativeSeparators(path));
        button->setAccessibleName(QFileInfo(path).fileName());
        button->setIcon(iconOf(QStringLiteral("ouvrir")));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QToolButton::clicked, this, [this, path] { OpenRecentProject(path); });
        m_recentLayout->addWidget(button);
    }
}

void TfrmKORMain::OpenRecentProject(const QString& path)
{
    // A file that no longer exists is taken off the list, the list is rebuilt and the user told.
    // Nothing is opened.
    if (!QFileInfo::exists(path)) {
        KORRecentProjects::Remove(*KORUserSettings::Open(), path);
        RefreshRecentProjects();
        KORApp().Dialogs().ShowDialogError(UiTexts::ProjetRecentIntrouvable.arg(QDir::toNativeSeparators(path)));
        return;
    }
    OpenProjectFile(path);
}

void TfrmKORMain::SetPendingFocus(QWidget* control)
{
    // A second request before the timer fires replaces the first. The first timer to run takes the
    // control and clears it, and later ones find nothing.
    FPendingFocus = control;
    // The next idle moment: once the events already queued have run.
    QTimer::singleShot(0, this, &TfrmKORMain::RunPendingFocus);
}

void TfrmKORMain::RunPendingFocus()
{
    // QPointer turns a control deleted since the request into null.
    QPointer<QWidget> control = FPendingFocus;
    FPendingFocus = nullptr;
    if (!control)
        return;
    Guarded([&] {
        ShowControl(control);
        // Focus is given only to a visible, enabled control that accepts focus, and only while
        // this window is active.
        if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus &&
            isActiveWindow())
            control->setFocus(Qt::OtherFocusReason);
    });
}

void TfrmKORMain::ShowControl(QWidget* control)
{
    if (!control)
        return;
    // A hidden control first reveals its parent, recursively, until a step page is reached. A
    // field in a tab of step 1 thus shows step 1, then its tab, then gets focus.
    if (!control->isVisible() && control->parentWidget() && control != lcSites && control != lcTechnicalData &&
        control != lcIncentive && control != lcFond)
        ShowControl(control->parentWidget());
    if (control == lcSites || control == lcTechnicalData || control == lcIncentive || control == lcFond) {
        // Reaching a page closes the menu and checks the page's step button if that step is
        // enabled.
        if (ApplicationMenuShown())
            ShowApplicationMenu(false);
        if (control == lcSites && actEtape1->isEnabled())
            actEtape1->setChecked(true);
        if (control == lcTechnicalData && actEtape2->isEnabled())
            actEtape2->setChecked(true);
        ShowPage(control == lcSites           ? TPage::Sites
                 : control == lcTechnicalData ? TPage::TechnicalData
                 : control == lcIncentive     ? TPage::Incentive
                                              : TPage::Fond);
        return;
    }
    // A tab's page sits in the tab widget's internal stack, so its grandparent is the QTabWidget.
    // That tab is selected.
    if (auto* tabs =
            qobject_cast<QTabWidget*>(control->parentWidget() ? control->parentWidget()->parentWidget() : nullptr)) {
        if (int index = tabs->indexOf(control); index >= 0) {
            tabs->setCurrentIndex(index);
            return;
        }
    }
    if (control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

void TfrmKORMain::RestoreGeometry()
{
    const QByteArray geometry = KORUserSettings::Open()->value(QStringLiteral("MainWindow/Geometry")).toByteArray();
    // With nothing stored, the size set in the constructor stays.
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
}

void TfrmKORMain::SaveGeometry()
{
    KORUserSettings::Open()->setValue(QStringLiteral("MainWindow/Geometry"), saveGeometry());
}

void TfrmKORMain::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    // If the question throws, mayClose stays false and the window stays open.
    Guarded([&] { mayClose = AskSaveModifications(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    // The project is closed without a second question and with the page kept. The geometry is
    // saved after that.
    CloseProject(false, true);
    SaveGeometry();
    event->accept();
}

void TfrmKORMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Only the first show runs the start-up work below.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    // The project named on the command line opens once the window is up, so that its messages have a parent.
    // A relative name is taken from the folder the program was started from, not the program's folder.
    // The changes a program ended abruptly left behind are offered before, and not while, it opens.
    const QString screenshots = KORScreenshots::RequestedFolder();
    QTimer::singleShot(0, this, [this, screenshots, file = KORApp().CommandLineProjectFile()] {
        // A screenshot run is never offered recovery copies, so no question interrupts it.
        if (screenshots.isEmpty())
            OfferRecoveryCopies();
        if (!file.isEmpty())
            OpenCommandLineArgument(file);
        // The pictures are taken once the project is open, never from within its opening.
        if (!screenshots.isEmpty())
            QTimer::singleShot(300, this, [this, screenshots] { TakeScreenshotsAndClose(screenshots); });
    });
}

void TfrmKORMain::TakeScreenshotsAndClose(const QString& folder)
{
    for (const QString& file : KORScreenshots::Take(*this, folder))
        qCInfo(lcUi).noquote() << "screenshot:" << file;
    // The pictures are all that was asked for: nothing to save.
    if (FProject)
        FProject->ClearModified();
    close();
}

bool TfrmKORMain::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_logoInfo && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Exactly the left button alone, with Ctrl and Shift and no other modifier. Ctrl+Alt+Shift
        // does nothing. The press is consumed and the label never sees it.
        if (mouse->button() == Qt::LeftButton && mouse->buttons() == Qt::LeftButton &&
            mouse->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            Guarded([this] { ToggleSuperUser(); });
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmKORMain::showHelpOfPage()
{
    try {
        // The new-project tab of the application menu has its own page.
        if (ApplicationMenuShown()) {
            // The menu's new-project tab has its own help context. The Info tab opens the table of
            // contents.
            if (m_backstageTabs->currentWidget() == m_newProjectPage)
                KORApp().ShowHelp(HelpNouveauProjet);
            else
                KORApp().ShowHelp();
            return;
        }
        // The visible step page gives its context; the welcome page opens the table of contents.
        for (QWidget* page : {lcSites, lcTechnicalData, lcIncentive}) {
            // A step page's help context is the one loadEditionPictures set on it.
            if (page == m_pages->currentWidget()) {
                KORApp().ShowHelp(page->property(TOrvalieApplication::HelpContextProperty).toInt());
                return;
            }
        }
        KORApp().ShowHelp();
    } catch (const EKORError& e) {
        KORApp().Dialogs().ShowDialogError(e.message());
    }
}

void TfrmKORMain::startCalculator()
{
    TOVAppKOR& app = KORApp();
    const QString program = app.CalculatorApplication();
    if (program.isEmpty()) {
        qCWarning(lcUi) << "no calculator configured nor found on the PATH";
        app.Dialogs().ShowDialogError(UiTexts::CalculatriceIntrouvable);
        return;
    }
    const QFileInfo info(program);
    // A program given by an absolute path starts in its own folder, anything else in the
    // application's folder. It starts detached, with no arguments.
    const QString folder = info.isAbsolute() ? info.absolutePath() : app.Folder();
    if (!app.Launcher().StartDetached(program, {}, folder)) {
        qCWarning(lcUi) << "calculator not started:" << program;
        app.Dialogs().ShowDialogError(UiTexts::CalculatriceNonDemarree.arg(program));
    }
}
