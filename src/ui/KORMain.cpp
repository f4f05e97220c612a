#include "ui/KORMain.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Texts.h"
#include "ui/Logging.h"
#include "ui/Texts.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

void KorUiResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(kor_ui);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;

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
)";

QIcon iconOf(const QString& name)
{
    return name.isEmpty() ? QIcon() : QIcon(QStringLiteral(":/ui/icons/%1.svg").arg(name));
}

// A picture of the installation (SVG or any image format Qt reads), at its natural size.
QPixmap pixmapFromData(const QByteArray& data, qreal devicePixelRatio)
{
    QPixmap pixmap;
    const QByteArray head = data.left(256).trimmed();
    if (head.startsWith("<?xml") || head.startsWith("<svg")) {
        QSvgRenderer renderer(data);
        if (!renderer.isValid())
            return {};
        const QSize size = renderer.defaultSize();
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
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return pixmapFromData(file.readAll(), devicePixelRatio);
}

// One group of the ribbon: a row of buttons over its caption, followed by a separator line.
struct RibbonGroup
{
    QWidget* Widget;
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
    group->setProperty("separator", QVariant::fromValue<QObject*>(line));

    bar->addWidget(group);
    bar->addWidget(line);
    return {group, buttons};
}

void setGroupVisible(QWidget* group, bool visible)
{
    group->setVisible(visible);
    if (auto* line = qobject_cast<QWidget*>(group->property("separator").value<QObject*>()))
        line->setVisible(visible);
}

QToolButton* largeButton(QAction* action)
{
    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("btn") + action->objectName());
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(LargeIcon, LargeIcon));
    button->setAutoRaise(true);
    button->setMinimumWidth(64);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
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
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

} // namespace

TfrmKORMain::TfrmKORMain(QWidget* parent) : QMainWindow(parent)
{
    KorUiResources();
    setObjectName(QStringLiteral("frmKORMain"));
    setStyleSheet(QString::fromLatin1(RibbonStyle));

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

    // 1. Edition pictures and help contexts.
    loadEditionPictures();
    // 5. The version of the "Info" tab.
    m_lblVersion->setText(UiTexts::VersionPrefixe + KORApp().VersionsInfo().ApplicationVersion().ToString());
    // 6-7. Super-user mode: a developer run offers the analysis mode.
    FModeSuperUser = KORApp().IsDeveloperRun();
    FModeResume = false;
    actModeAnalyse->setVisible(FModeSuperUser);
    ApplyModeAnalyse();
    // 8. The window asks for 1200 x 900, within the screen it opens on, and keeps that as its minimum.
    QSize size(1200, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
    setMinimumSize(size);
    // 9. The window offers no control to change the units: metric.
    KORApp().SetUnitMode(TOVMeasuringUnitsMode::Metric);
    // 11.
    ShowPage(TPage::Fond);
    UpdateTitle();
    UpdateStatusBar(QString());
    UpdateActions();
}

TfrmKORMain::~TfrmKORMain()
{
    if (TOVAppKOR* app = TOVAppKOR::Current(); app && app->MainWindow() == this)
        app->SetMainWindow(nullptr);
}

QAction* TfrmKORMain::makeAction(const char* name, const QString& caption, const QString& icon)
{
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
    connect(mnuQuit, &QAction::triggered, this, &QWidget::close);

    // "Aide..." and "Guide méthodologique" both answer F1; one shortcut serves both (two actions with
    // the same shortcut would cancel each other).
    HelpACT = makeAction("HelpACT", UiTexts::Aide, QStringLiteral("aide"));
    mnuAide1 = makeAction("mnuAide1", UiTexts::GuideMethodologique, QStringLiteral("aide"));
    mnuAide1->setShortcut(QKeySequence(Qt::Key_F1));
    HelpACT->setToolTip(UiTexts::Aide + QStringLiteral(" (F1)"));
    connect(HelpACT, &QAction::triggered, this, &TfrmKORMain::showHelpOfPage);
    connect(mnuAide1, &QAction::triggered, this, &TfrmKORMain::showHelpOfPage);
    actShowCalculator = makeAction("actShowCalculator", UiTexts::Calculatrice, QStringLiteral("calculatrice"));
    actShowCalculator->setShortcut(QKeySequence(Qt::Key_F8));
    connect(actShowCalculator, &QAction::triggered, this, &TfrmKORMain::startCalculator);

    ActRappSaisie = makeAction("ActRappSaisie", UiTexts::RapportSaisie, QStringLiteral("rapport-saisie"));
    ActRappSynthese = makeAction("ActRappSynthese", UiTexts::RapportSynthese, QStringLiteral("rapport-synthese"));

    grpEtapes = new QActionGroup(this);
    grpEtapes->setObjectName(QStringLiteral("grpEtapes"));
    grpEtapes->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    actEtape1 = makeAction("actEtape1", UiTexts::Etape1, QStringLiteral("etape1"));
    actEtape2 = makeAction("actEtape2", UiTexts::Etape2, QStringLiteral("etape2"));
    actEtape3 = makeAction("actEtape3", UiTexts::Etape3, QStringLiteral("etape3"));
    for (QAction* step : {actEtape1, actEtape2, actEtape3}) {
        step->setCheckable(true);
        grpEtapes->addAction(step);
    }

    actModeAnalyse = makeAction("actModeAnalyse", UiTexts::ModeAnalyse, QStringLiteral("analyse"));
    actModeAnalyse->setCheckable(true);
    connect(actModeAnalyse, &QAction::triggered, this, &TfrmKORMain::ApplyModeAnalyse);

    m_mesureActions = {makeAction("actMesureAjouter", UiTexts::Ajouter, QStringLiteral("ajouter")),
                       makeAction("actMesureSupprimer", UiTexts::Supprimer, QStringLiteral("supprimer")),
                       makeAction("actMesureModifier", UiTexts::Modifier, QStringLiteral("modifier"))};
    m_bonificationActions = {makeAction("actBonusAjouter", UiTexts::Ajouter, QStringLiteral("ajouter")),
                             makeAction("actBonusSupprimer", UiTexts::Supprimer, QStringLiteral("supprimer")),
                             makeAction("actBonusModifier", UiTexts::Modifier, QStringLiteral("modifier"))};
    m_affichageActions = {makeAction("actToutDevelopper", UiTexts::ToutDevelopper, QStringLiteral("developper")),
                          makeAction("actToutReduire", UiTexts::ToutReduire, QStringLiteral("reduire")),
                          makeAction("actRecherche", UiTexts::Recherche, QStringLiteral("recherche")),
                          makeAction("actModeResume", UiTexts::ModeResume, QStringLiteral("resume"))};
    m_affichageActions.last()->setCheckable(true);
    for (int i = 1; i <= 6; ++i) {
        QAction* building = makeAction(QStringLiteral("actBatiment%1").arg(i).toLatin1().constData(),
                                       UiTexts::Batiment.arg(i), QStringLiteral("batiment"));
        building->setCheckable(true);
        m_batimentActions << building;
    }
}

void TfrmKORMain::createRibbon()
{
    m_ribbon = new QTabWidget;
    m_ribbon->setObjectName(QStringLiteral("rbMain"));
    m_ribbon->setDocumentMode(false);
    m_ribbon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_btnFichier = new QToolButton;
    m_btnFichier->setObjectName(QStringLiteral("btnFichier"));
    m_btnFichier->setText(UiTexts::MenuFichier);
    connect(m_btnFichier, &QToolButton::clicked, this, [this] { ShowApplicationMenu(true); });
    m_ribbon->setCornerWidget(m_btnFichier, Qt::TopLeftCorner);

    auto* tabProjet = new QWidget;
    tabProjet->setObjectName(QStringLiteral("rbtProjet"));
    auto* bar = new QHBoxLayout(tabProjet);
    bar->setContentsMargins(4, 4, 4, 2);
    bar->setSpacing(4);

    RibbonGroup etape = addRibbonGroup(bar, "rbgEtape", UiTexts::GroupeEtape);
    m_grpEtape = etape.Widget;
    for (QAction* step : {actEtape1, actEtape2, actEtape3}) {
        QToolButton* button = largeButton(step);
        // Pictures only, no captions.
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setMinimumWidth(48);
        etape.Buttons->addWidget(button);
    }

    RibbonGroup mesures = addRibbonGroup(bar, "rbgMesures", UiTexts::GroupeMesures);
    m_grpMesures = mesures.Widget;
    for (QAction* action : m_mesureActions)
        mesures.Buttons->addWidget(largeButton(action));

    RibbonGroup bonification = addRibbonGroup(bar, "rbgBonification", UiTexts::GroupeBonification);
    m_grpBonification = bonification.Widget;
    for (QAction* action : m_bonificationActions)
        bonification.Buttons->addWidget(largeButton(action));

    RibbonGroup outils = addRibbonGroup(bar, "rbgOutils", UiTexts::GroupeOutils);
    m_grpOutils = outils.Widget;
    for (QAction* action : {ActRappSaisie, ActRappSynthese, mnuAide1, actShowCalculator})
        outils.Buttons->addWidget(largeButton(action));

    RibbonGroup affichage = addRibbonGroup(bar, "rbgAffichageMesures", UiTexts::GroupeAffichageMesures);
    m_grpAffichage = affichage.Widget;
    auto* affichageGrid = new QGridLayout;
    affichageGrid->setSpacing(0);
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
    validation.Buttons->addWidget(largeButton(actModeAnalyse));

    RibbonGroup batiments = addRibbonGroup(bar, "rbgBatiments", UiTexts::GroupeBatiments);
    m_grpBatiments = batiments.Widget;
    auto* batimentsGrid = new QGridLayout;
    batimentsGrid->setSpacing(0);
    for (int i = 0; i < 6; ++i)
        batimentsGrid->addWidget(smallButton(m_batimentActions[i], Qt::ToolButtonIconOnly), i / 2, i % 2);
    batiments.Buttons->addLayout(batimentsGrid);

    bar->addStretch(1);
    m_ribbon->addTab(tabProjet, UiTexts::OngletProjet);
    m_ribbon->setFixedHeight(m_ribbon->sizeHint().height());
    static_cast<QVBoxLayout*>(m_workspace->layout())->addWidget(m_ribbon);
}

void TfrmKORMain::createPages()
{
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pcPages"));

    lcFond = new QWidget;
    lcFond->setObjectName(QStringLiteral("lcFond"));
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

    // The step pages; their content comes with the project issues.
    lcSites = new QWidget;
    lcSites->setObjectName(QStringLiteral("lcSites"));
    lcTechnicalData = new QWidget;
    lcTechnicalData->setObjectName(QStringLiteral("lcTechnicalData"));
    lcIncentive = new QWidget;
    lcIncentive->setObjectName(QStringLiteral("lcIncentive"));

    for (QWidget* page : {lcFond, lcSites, lcTechnicalData, lcIncentive})
        m_pages->addWidget(page);
    static_cast<QVBoxLayout*>(m_workspace->layout())->addWidget(m_pages, 1);
}

void TfrmKORMain::createApplicationMenu()
{
    m_backstage = new QWidget;
    m_backstage->setObjectName(QStringLiteral("bsFichier"));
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
    back->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(back, &QToolButton::clicked, this, [this] { ShowApplicationMenu(false); });
    menuButton(QStringLiteral("btnEnregistrer"), SaveProjectACT);
    menuButton(QStringLiteral("btnEnregistrerSous"), SaveAsProjectACT);
    separator();
    menuButton(QStringLiteral("btnOuvrir"), OpenProjectACT);
    separator();
    menuButton(QStringLiteral("btnFermer"), mnuFermer1);
    separator();
    QToolButton* tabInfoButton = menuButton(QStringLiteral("bstInfo"));
    tabInfoButton->setText(UiTexts::OngletInfo);
    tabInfoButton->setIcon(iconOf(QStringLiteral("info")));
    tabInfoButton->setCheckable(true);
    QToolButton* tabNewButton = menuButton(QStringLiteral("bstNouveauProjet"));
    tabNewButton->setText(UiTexts::OngletNouveauProjet);
    tabNewButton->setIcon(iconOf(QStringLiteral("nouveau")));
    tabNewButton->setCheckable(true);
    // Creating a project arrives with the project issues.
    tabNewButton->setEnabled(false);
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
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(link, &QLabel::linkActivated, this,
            [] { QDesktopServices::openUrl(QUrl(KORApp().Settings().ProgrammesWebAddress())); });
    bottom->addWidget(link, 0, Qt::AlignTop);
    bottom->addStretch(1);
    auto* logo = new QLabel;
    logo->setObjectName(QStringLiteral("imgLogoInfo"));
    logo->setPixmap(pixmapFromResource(QStringLiteral(":/ui/logo.svg"), devicePixelRatioF()));
    bottom->addWidget(logo);
    infoLayout->addLayout(bottom);
    infoLayout->addStretch(1);
    m_backstageTabs->addWidget(info);

    auto* nouveau = new QWidget;
    nouveau->setObjectName(QStringLiteral("bstNouveauProjetPage"));
    auto* nouveauLayout = new QVBoxLayout(nouveau);
    nouveauLayout->setContentsMargins(32, 24, 32, 24);
    auto* titreNouveau = new QLabel(UiTexts::CreationNouveauProjet);
    titreNouveau->setObjectName(QStringLiteral("lblTitreNouveauProjet"));
    nouveauLayout->addWidget(titreNouveau);
    nouveauLayout->addStretch(1);
    nouveau->setProperty(TOrvalieApplication::HelpContextProperty, HelpNouveauProjet);
    m_backstageTabs->addWidget(nouveau);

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
    for (int i = 0; i < 6; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("stPanel%1").arg(i));
        panel->setAlignment(panels[i].Alignment | Qt::AlignVCenter);
        panel->setFrameShape(QFrame::NoFrame);
        panel->setContentsMargins(6, 0, 6, 0);
        if (panels[i].Width > 0)
            panel->setFixedWidth(panels[i].Width);
        bar->addPermanentWidget(panel, panels[i].Stretch);
        m_panels << panel;
    }
    // Panel 5, a state indicator, stays hidden.
    m_panels[5]->hide();
}

void TfrmKORMain::loadEditionPictures()
{
    TOVAppKOR& app = KORApp();
    QString resource;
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
    lcSites->setProperty(TOrvalieApplication::HelpContextProperty, etape1);
    lcTechnicalData->setProperty(TOrvalieApplication::HelpContextProperty, etape2);
    lcIncentive->setProperty(TOrvalieApplication::HelpContextProperty, etape3);

    QPixmap picture;
    if (!resource.isEmpty()) {
        QBuffer ms;
        app.LoadRessource(ms, resource, QString());
        picture = pixmapFromData(ms.data(), devicePixelRatioF());
        if (picture.isNull())
            qCWarning(lcUi) << "edition picture not readable:" << resource;
    }
    m_imgFond->setPixmap(picture);
    m_imgInfo->setPixmap(picture.isNull()
                             ? QPixmap()
                             : picture.scaledToHeight(qMin(picture.height(), 220) * int(picture.devicePixelRatio()),
                                                      Qt::SmoothTransformation));
}

QPixmap TfrmKORMain::EditionPicture() const
{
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
        throw EKORError(KORTexts::ErrorMessage);
    }
    if (!projectNumber)
        return prefix;
    const QString number = projectNumber->trimmed();
    return number.isEmpty() ? prefix + UiTexts::TitreSeparateur : prefix + UiTexts::TitreSeparateur + number;
}

void TfrmKORMain::UpdateTitle()
{
    setWindowTitle(TitleFor(KORApp().ProgrammeMode()));
}

void TfrmKORMain::UpdateStatusBar(const QString& statusText)
{
    m_panels[4]->setText(KORApp().VersionsInfo().ApplicationVersion().ToString());
    // Without a project, the first four panels are empty.
    Q_UNUSED(statusText);
    for (int i = 0; i < 4; ++i)
        m_panels[i]->clear();
}

void TfrmKORMain::UpdateActions()
{
    // Without a project: the steps, the reports and the project commands wait for one. Opening a project
    // arrives with the project file.
    for (QAction* action : {actEtape1, actEtape2, actEtape3, ActRappSaisie, ActRappSynthese, OpenProjectACT,
                            SaveProjectACT, SaveAsProjectACT, mnuFermer1})
        action->setEnabled(false);
    for (const QList<QAction*>* list :
         {&m_mesureActions, &m_bonificationActions, &m_affichageActions, &m_batimentActions})
        for (QAction* action : *list)
            action->setEnabled(false);
    setGroupVisible(m_grpBatiments, false);
}

void TfrmKORMain::ShowPage(TPage page)
{
    m_pages->setCurrentWidget(Page(page));
    setGroupVisible(m_grpMesures, page == TPage::TechnicalData);
    setGroupVisible(m_grpAffichage, page == TPage::TechnicalData);
    // The bonus group also needs a project of programme 3, which arrives with the project issues.
    setGroupVisible(m_grpBonification, false);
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
    return lcFond;
}

void TfrmKORMain::ShowApplicationMenu(bool show)
{
    m_root->setCurrentWidget(show ? m_backstage : m_workspace);
}

bool TfrmKORMain::ApplicationMenuShown() const
{
    return m_root->currentWidget() == m_backstage;
}

void TfrmKORMain::ApplyModeAnalyse()
{
    FModeAnalyse = FModeSuperUser && actModeAnalyse->isChecked();
    setGroupVisible(m_grpValidation, FModeSuperUser);
}

bool TfrmKORMain::AskSaveModifications()
{
    // No project can be open yet: nothing to save.
    return true;
}

void TfrmKORMain::closeEvent(QCloseEvent* event)
{
    if (!AskSaveModifications()) {
        event->ignore();
        return;
    }
    event->accept();
}

void TfrmKORMain::showHelpOfPage()
{
    try {
        // The first visible step page gives its context; the welcome page opens the table of contents.
        for (QWidget* page : {lcSites, lcTechnicalData, lcIncentive}) {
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
    const QString folder = info.isAbsolute() ? info.absolutePath() : app.Folder();
    if (!app.Launcher().StartDetached(program, {}, folder)) {
        qCWarning(lcUi) << "calculator not started:" << program;
        app.Dialogs().ShowDialogError(UiTexts::CalculatriceNonDemarree.arg(program));
    }
}
