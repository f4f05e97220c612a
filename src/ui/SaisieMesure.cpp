/*
 * Runs a modal wizard that adds a measure to one or more of a project's buildings, or edits an
 * existing measure. The static entry points build the dialog and call PreparerAjout or
 * PreparerModification inside safely, so a failure is shown and exec is skipped. Pages sit in a
 * stacked widget indexed by TPage, and m_tabVisible decides which pages Previous and Next walk.
 * Leaving the building page commits the choice to FLstSiteAAppliquer before handlePageChange
 * refreshes the new page. Selection buttons come from m_nav, and each click goes through
 * followNavigation. Every state change ends with updateActions, which recomputes the enabled
 * buttons.
 */
#include "ui/SaisieMesure.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/MesureInfo.h"
#include "model/BatimentGroupe.h"
#include "model/EnregistrementMesure.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"
#include "ui/Logging.h"
#include "ui/SaisieMesureTexts.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

namespace T = SaisieMesureTexts;

namespace {

// A grid that tells in its empty area why it holds no row.
class TGrilleVide : public QTreeWidget
{
public:
    TGrilleVide(const QString& texteVide, QWidget* parent) : QTreeWidget(parent), m_texteVide(texteVide) {}

protected:
    // Paints the normal view first; then, only while there is no top-level row, draws the stored
    // text in the disabled text colour at the top of the viewport, inset four pixels on each side.
    void paintEvent(QPaintEvent* event) override
    {
        QTreeWidget::paintEvent(event);
        if (topLevelItemCount() > 0)
            return;
        QPainter painter(viewport());
        painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        painter.drawText(viewport()->rect().adjusted(4, 4, -4, -4), Qt::AlignHCenter | Qt::AlignTop, m_texteVide);
    }

private:
    QString m_texteVide;
};

// Disables the dialog while one of its message boxes is open.
class TBoiteOuverte
{
public:
    // The destructor re-enables the dialog even when the message-box call throws, because the
    // guard is a scoped object.
    explicit TBoiteOuverte(QWidget* dialog) : m_dialog(dialog) { m_dialog->setEnabled(false); }
    ~TBoiteOuverte() { m_dialog->setEnabled(true); }
    // Copying is deleted so that two guards cannot re-enable the same dialog, one earlier than
    // intended.
    TBoiteOuverte(const TBoiteOuverte&) = delete;
    TBoiteOuverte& operator=(const TBoiteOuverte&) = delete;

private:
    QWidget* m_dialog;
};

// Raises the application's displaying-data counter while the dialog fills its controls.
class TAffichage
{
public:
    // Handlers that test DisplayingData, such as onGroupItemChanged, ignore the changes the dialog
    // makes to its own controls while this object is in scope.
    TAffichage() { KORApp().SetDisplayingData(true); }
    ~TAffichage() { KORApp().SetDisplayingData(false); }
    TAffichage(const TAffichage&) = delete;
    TAffichage& operator=(const TAffichage&) = delete;
};

// Gives the caption for a page index; tsEditMesureTARVO and any unlisted index fall into the
// default branch. It serves both the pages' accessible names and the page-change log line.
QString pageCaption(int page)
{
    switch (page) {
    case TfrmAjoutMesure::tsSelBatiment:
        return T::PageBatiment;
    case TfrmAjoutMesure::tsSelMesure:
        return T::PageMesure;
    case TfrmAjoutMesure::tsEditMesureStd:
        return T::PageStd;
    case TfrmAjoutMesure::tsEditMesureAutre:
        return T::PageAutre;
    default:
        return T::PageTARVO;
    }
}

// Passed to GetHeaderText, and also decides in complete whether help contexts are logged.
bool developerRun()
{
    return KORApp().IsDeveloperRun();
}

// Runs an action of the dialog, showing any failure through the dialog service.
template <typename F> void safely(QWidget* dialog, F&& f)
{
    // Only std::exception and types derived from it are caught; anything else propagates. The
    // message is logged first, then shown while TBoiteOuverte keeps the dialog disabled.
    try {
        f();
    } catch (const std::exception& error) {
        qCWarning(lcUi).noquote() << error.what();
        TBoiteOuverte boite(dialog);
        KORApp().Dialogs().ShowDialogError(QString::fromUtf8(error.what()));
    }
}

} // namespace

// m_nav is built from KORApp().CategorieMesure(), so measure selection starts from the
// application's category catalogue.
TfrmAjoutMesure::TfrmAjoutMesure(QWidget* parent) : QDialog(parent), m_nav(KORApp().CategorieMesure())
{
    setObjectName(QStringLiteral("frmAjoutMesure"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(731, 624);
    // All widgets are created here, before the timer, help topics and updateActions, which all
    // reach them.
    buildWindow();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A single-shot timer of 1 ms defers a rebuild until the current event, such as a button
    // click, has returned.
    Timer1->setSingleShot(true);
    Timer1->setInterval(1);
    // A timeout goes through safely, like the actions, so a failing rebuild shows an error instead
    // of leaving the event loop.
    connect(Timer1, &QTimer::timeout, this, [this] { safely(this, [this] { onTimer(); }); });

    assignHelpTopics();
    // The Autre page starts with rbSaisiAutreEquiv checked, and ApplyAutreMode is run once so that
    // the page matches this.
    rbSaisiAutreEquiv->setChecked(true);
    ApplyAutreMode();
    // Every page stays walkable until a Preparer call narrows the set.
    m_tabVisible.fill(true);
    updateActions();
}

TfrmAjoutMesure::~TfrmAjoutMesure() = default;

// ---------------------------------------------------------------------------------------------
// Entry points

bool TfrmAjoutMesure::AjouterMesure(TOVKORProject& project, QList<TOVKORMesureImplantee*>* created)
{
    // The parent is whichever window is active at the call, possibly none; the dialog lives on the
    // stack and is destroyed on return.
    TfrmAjoutMesure dialog(QApplication::activeWindow());
    bool prepared = false;
    // prepared stays false when preparing throws, so the error has already been shown and exec is
    // never reached.
    safely(&dialog, [&] {
        dialog.PreparerAjout(project);
        prepared = true;
    });
    if (!prepared || dialog.exec() != QDialog::Accepted)
        return false;
    // created is filled only when the dialog was accepted, and is cleared first so earlier
    // contents do not remain.
    if (created) {
        created->clear();
        for (TOVKORMesureImplantee* m : dialog.MesuresCreees())
            created->append(m);
    }
    return true;
}

bool TfrmAjoutMesure::ModifierMesure(TOVKORProject& project, TOVKORMesureImplantee& mesure)
{
    TfrmAjoutMesure dialog(QApplication::activeWindow());
    bool prepared = false;
    safely(&dialog, [&] {
        dialog.PreparerModification(project, mesure);
        prepared = true;
    });
    return prepared && dialog.exec() == QDialog::Accepted;
}

void TfrmAjoutMesure::PreparerAjout(TOVKORProject& project)
{
    // A project with no site cannot receive a measure, so preparation stops before any state is
    // touched.
    if (project.SiteCount() < 1)
        throw EKORError(KORModelTexts::MesureSansBatiment);
    FNouvelleMesure = true;
    // FInInit marks the preparation span and is cleared again before the final updateActions.
    FInInit = true;
    FProj = &project;
    FModeModifier = false;
    m_closing = false;
    lblMessageMultiBatiment->hide();
    ResetInputs();
    m_tabVisible.fill(true);
    m_nav.SetCurrCat(nullptr);
    FLstSiteAAppliquer.clear();
    m_created.clear();
    m_working.reset();
    FxMesImplantation = nullptr;
    FxMesure = nullptr;

    // With a single site the building page is hidden and that site becomes the only target.
    // setCurrentIndex does not go through setActivePage, so no commit or page-change refresh
    // happens.
    if (project.SiteCount() < 2) {
        m_tabVisible[tsSelBatiment] = false;
        pcWiz->setCurrentIndex(tsSelMesure);
        FLstSiteAAppliquer.push_back(&project.Site(0));
        setCaption(T::CaptionMesure);
    } else {
        // No building chosen for the user: "Suivant" waits for a choice of theirs.
        pcWiz->setCurrentIndex(tsSelBatiment);
        FillBuildingPage();
        setCaption(T::CaptionBatiment);
    }
    // Because the jump above skipped handlePageChange, the first category reset and automatic
    // build of the selection page are done here.
    if (CurrentPage() == tsSelMesure) {
        ResetCategoryChoice();
        BuildMesureChoice(true);
    }
    FInInit = false;
    updateActions();
}

void TfrmAjoutMesure::PreparerModification(TOVKORProject& project, TOVKORMesureImplantee& mesure)
{
    // Both checks throw before any member changes, so a refused measure leaves the dialog as it
    // was.
    if (!mesure.MesureInfo())
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    if (!mesure.Liste() || !mesure.Liste()->Site())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    FNouvelleMesure = false;
    // FModeModifier stays false while preparing and becomes true only at the end. From then on,
    // handlePageChange returns at once in edit mode.
    FModeModifier = false;
    FInInit = true;
    m_closing = false;
    lblMessageMultiBatiment->hide();
    FProj = &project;
    m_working.reset();
    m_created.clear();
    FxMesImplantation = &mesure;
    FxMesure = mesure.MesureInfo();
    // Edits apply only to the site whose list holds the measure.
    FLstSiteAAppliquer = {mesure.Liste()->Site()};
    ResetInputs();
    m_nav.SetCurrCat(&FxMesure->GetCategorie());

    // The layout decides which of the three input pages holds this measure's fields.
    m_layout = KORSaisie::LayoutSaisie(*FxMesure, project, FLstSiteAAppliquer);
    const TOVKORPageSaisie page = m_layout.Page;
    LayoutSaisieStd();
    setCaption(T::CaptionDonnees);
    // Only the one input page is marked visible. Previous and Next therefore find no other page,
    // and Terminer is enabled at once: for an Autre measure, NextVisiblePage returns -1 and the
    // page index is at least tsEditMesureStd.
    m_tabVisible.fill(false);
    const TPage shown = page == TOVKORPageSaisie::TARVO   ? tsEditMesureTARVO
                        : page == TOVKORPageSaisie::Autre ? tsEditMesureAutre
                                                          : tsEditMesureStd;
    m_tabVisible[shown] = true;
    pcWiz->setCurrentIndex(shown);
    LoadInputs();
    SetHeader(m_nav.GetHeaderText(developerRun()));
    FModeModifier = true;
    FInInit = false;
    updateActions();
}

// ---------------------------------------------------------------------------------------------
// Window

void TfrmAjoutMesure::buildWindow()
{
    // The root has no side margins, so the header band spans the full width; the pages and the
    // button bar add their own 10-pixel sides.
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 8);
    root->setSpacing(6);

    lliHeader = new QLabel(this);
    lliHeader->setObjectName(QStringLiteral("lliHeader"));
    lliHeader->setTextFormat(Qt::PlainText);
    lliHeader->setWordWrap(true);
    lliHeader->setMinimumHeight(44);
    lliHeader->setMargin(10);
    lliHeader->setAutoFillBackground(true);
    QFont headerFont = lliHeader->font();
    headerFont.setPointSizeF(headerFont.pointSizeF() + 2);
    headerFont.setBold(true);
    lliHeader->setFont(headerFont);
    QPalette headerPalette = lliHeader->palette();
    headerPalette.setColor(QPalette::Window, QColor(0x1f, 0x3b, 0x63));
    headerPalette.setColor(QPalette::WindowText, Qt::white);
    lliHeader->setPalette(headerPalette);
    root->addWidget(lliHeader);

    pcWiz = new QStackedWidget(this);
    pcWiz->setObjectName(QStringLiteral("pcWiz"));
    m_pages[tsSelBatiment] = buildBuildingPage();
    m_pages[tsSelMesure] = buildSelectionPage();
    m_pages[tsEditMesureStd] = buildStandardPage();
    m_pages[tsEditMesureAutre] = buildAutrePage();
    m_pages[tsEditMesureTARVO] = buildTARVOPage();
    // Pages are added in index order, so each page's stack index equals its TPage value.
    // CurrentPage and every setCurrentIndex call rely on this.
    for (int p = 0; p < PageCount; ++p) {
        m_pages[p]->setAccessibleName(pageCaption(p));
        pcWiz->addWidget(m_pages[p]);
    }
    auto* pageMargins = new QHBoxLayout;
    pageMargins->setContentsMargins(10, 0, 10, 0);
    pageMargins->addWidget(pcWiz);
    // Stretch 1 gives all spare height to the pages, not to the header or the button bar.
    root->addLayout(pageMargins, 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(10, 0, 10, 0);
    lblMessageMultiBatiment = new QLabel(this);
    lblMessageMultiBatiment->setObjectName(QStringLiteral("lblMessageMultiBatiment"));
    QFont noticeFont = lblMessageMultiBatiment->font();
    noticeFont.setBold(true);
    lblMessageMultiBatiment->setFont(noticeFont);
    lblMessageMultiBatiment->hide();
    bar->addWidget(lblMessageMultiBatiment);
    bar->addStretch(1);

    // Each wizard button mirrors a QAction: a click triggers the action, and every change to the
    // action's enabled or visible state is copied to the button. Code therefore only ever enables
    // or disables the actions.
    auto makeAction = [this](const char* name, const QString& text, const char* buttonName, QPushButton*& button) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setMinimumWidth(96);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button, [action, button] {
            button->setEnabled(action->isEnabled());
            button->setVisible(action->isVisible());
        });
        return action;
    };
    actMovePrevious = makeAction("actMovePrevious", T::Precedent, "btnPrecedent", btnPrecedent);
    actMoveNext = makeAction("actMoveNext", T::Suivant, "btnSuivant", btnSuivant);
    actComplet = makeAction("actComplet", T::Terminer, "btnTerminer", btnTerminer);
    // The three actions run through safely, so a failing step shows an error and the wizard stays
    // open.
    connect(actMovePrevious, &QAction::triggered, this, [this] { safely(this, [this] { movePrevious(); }); });
    connect(actMoveNext, &QAction::triggered, this, [this] { safely(this, [this] { moveNext(); }); });
    connect(actComplet, &QAction::triggered, this, [this] { safely(this, [this] { complete(); }); });
    bar->addWidget(btnPrecedent);
    bar->addWidget(btnSuivant);
    bar->addWidget(btnTerminer);
    root->addLayout(bar);
}

// The page's layout is handed back through the reference parameter so each builder can fill it.
QWidget* TfrmAjoutMesure::newPage(const QString& objectName, QVBoxLayout*& layout)
{
    auto* page = new QWidget(this);
    page->setObjectName(objectName);
    layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 4, 0, 0);
    return page;
}

QScrollArea* TfrmAjoutMesure::newScrollArea(QWidget* page, QVBoxLayout* pageLayout, const QString& objectName)
{
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(objectName);
    // A resizable inner widget follows the viewport's width, which keeps the selection grid
    // centred without horizontal scrolling.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    pageLayout->addWidget(scroll);
    return scroll;
}

QWidget* TfrmAjoutMesure::buildBuildingPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(QStringLiteral("tsSelBatiment"), layout);

    rbBatimentUnique = new QRadioButton(T::BatimentUnique, page);
    rbBatimentUnique->setObjectName(QStringLiteral("rbBatimentUnique"));
    cboBatiment = new QComboBox(page);
    cboBatiment->setObjectName(QStringLiteral("cboBatiment"));
    cboBatiment->setAccessibleName(T::BatimentUnique);
    cboBatiment->setMinimumWidth(360);
    auto* unique = new QHBoxLayout;
    unique->addWidget(rbBatimentUnique);
    unique->addWidget(cboBatiment, 1);
    unique->addStretch(0);
    layout->addLayout(unique);

    rbBatimentGroupe = new QRadioButton(T::BatimentGroupe, page);
    rbBatimentGroupe->setObjectName(QStringLiteral("rbBatimentGroupe"));
    layout->addWidget(rbBatimentGroupe);
    lblGroupe = new QLabel(T::SelectionnerGroupe, page);
    lblGroupe->setObjectName(QStringLiteral("lblGroupe"));
    lblGroupe->setContentsMargins(22, 0, 0, 0);
    layout->addWidget(lblGroupe);

    tvGroupe = new TGrilleVide(T::AucunGroupe, page);
    tvGroupe->setObjectName(QStringLiteral("tvGroupe"));
    tvGroupe->setAccessibleName(T::BatimentGroupe);
    tvGroupe->setRootIsDecorated(false);
    // Column 0 holds the tick box, 1 the row number, 2 to 5 the group's data, and hidden column 6
    // the row's index into m_groupRows.
    tvGroupe->setColumnCount(7);
    tvGroupe->setHeaderLabels(
        {QString(), T::ColGroupeNo, T::ColVocation, T::ColNature, T::ColSource, T::ColNbBatiment, QString()});
    // Column 0 has no header text, so its accessible text names the tick column instead.
    tvGroupe->headerItem()->setData(0, Qt::AccessibleTextRole, T::GroupeSelection);
    tvGroupe->setColumnWidth(0, 30);
    tvGroupe->setColumnWidth(1, 80);
    tvGroupe->setColumnWidth(2, 200);
    tvGroupe->setColumnWidth(3, 130);
    tvGroupe->setColumnWidth(4, 110);
    tvGroupe->setColumnHidden(6, true);
    tvGroupe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The group grid takes three shares of spare height and the buildings grid two.
    layout->addWidget(tvGroupe, 3);

    tvBatiment = new TGrilleVide(T::AucunGroupeSelectionne, page);
    tvBatiment->setObjectName(QStringLiteral("tvBatiment"));
    tvBatiment->setAccessibleName(T::ColBatimentsInclus);
    tvBatiment->setRootIsDecorated(false);
    tvBatiment->setHeaderLabels({T::ColBatimentsInclus});
    tvBatiment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(tvBatiment, 2);

    // Switching radios unchecks the other one too, so applyBuildingChoice runs once for each
    // toggled signal.
    connect(rbBatimentUnique, &QRadioButton::toggled, this, [this] { applyBuildingChoice(); });
    connect(rbBatimentGroupe, &QRadioButton::toggled, this, [this] { applyBuildingChoice(); });
    connect(cboBatiment, &QComboBox::currentIndexChanged, this, [this] { updateActions(); });
    // itemChanged also fires for text and font changes; onGroupItemChanged reacts only to column
    // 0.
    connect(tvGroupe, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { onGroupItemChanged(item, column); });
    connect(tvGroupe, &QTreeWidget::currentItemChanged, this, [this] { onGroupFocused(); });
    return page;
}

QWidget* TfrmAjoutMesure::buildSelectionPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(QStringLiteral("tsSelMesure"), layout);
    QScrollArea* scroll = newScrollArea(page, layout, QStringLiteral("sbSelMesure"));
    // Buttons are placed on this host by BuildMesureChoice and removed by clearButtons.
    m_buttonHost = new QWidget(scroll);
    m_buttonHost->setObjectName(QStringLiteral("lcSelMesure"));
    m_buttonGrid = new QGridLayout(m_buttonHost);
    m_buttonGrid->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_buttonGrid->setHorizontalSpacing(16);
    m_buttonGrid->setVerticalSpacing(10);
    scroll->setWidget(m_buttonHost);
    return page;
}

void TfrmAjoutMesure::setCaption(const QString& caption)
{
    setWindowTitle(caption);
}

void TfrmAjoutMesure::SetHeader(const QString& text)
{
    // Plain text: an ampersand is shown as such.
    lliHeader->setText(text);
}

// ---------------------------------------------------------------------------------------------
// Navigation

TfrmAjoutMesure::TPage TfrmAjoutMesure::CurrentPage() const
{
    return static_cast<TPage>(pcWiz->currentIndex());
}

// Scans upward from the current index for the first page marked visible, and returns -1 when there
// is none. With TARVO chosen from the selection page, the scan finds only tsEditMesureTARVO.
int TfrmAjoutMesure::NextVisiblePage() const
{
    for (int p = pcWiz->currentIndex() + 1; p < PageCount; ++p)
        if (m_tabVisible[p])
            return p;
    return -1;
}

int TfrmAjoutMesure::PreviousVisiblePage() const
{
    // Scans downward. From tsEditMesureTARVO, with Std and Autre hidden, the scan skips both and
    // returns tsSelMesure.
    for (int p = pcWiz->currentIndex() - 1; p >= 0; --p)
        if (m_tabVisible[p])
            return p;
    return -1;
}

void TfrmAjoutMesure::setActivePage(TPage page)
{
    const TPage from = CurrentPage();
    // Staying on the same page does nothing, so the building choice is not committed twice.
    if (from == page)
        return;
    // The building choice is committed before the new page is set, because the selection and input
    // pages read FLstSiteAAppliquer.
    if (from == tsSelBatiment)
        setSitesFromBuildingPage();
    pcWiz->setCurrentIndex(page);
    handlePageChange(from, page);
    updateActions();
}

void TfrmAjoutMesure::handlePageChange(TPage from, TPage to)
{
    // In edit mode nothing is refreshed. chooseMesure clears the flag around its own call to force
    // a refresh.
    if (FModeModifier)
        return;
    qCInfo(lcUi, T::LogChangement, qUtf8Printable(pageCaption(from)), qUtf8Printable(pageCaption(to)));
    switch (to) {
    case tsSelBatiment:
        setCaption(T::CaptionBatiment);
        SetHeader(T::HeaderPageBatiment);
        lblMessageMultiBatiment->hide();
        break;
    case tsSelMesure: {
        setCaption(T::CaptionMesure);
        // The notice shows the number of receiving buildings and appears only when there are two
        // or more.
        const int receveurs = static_cast<int>(FLstSiteAAppliquer.size());
        lblMessageMultiBatiment->setText(T::MessageMultiBatiment.arg(receveurs));
        lblMessageMultiBatiment->setVisible(receveurs > 1);
        // Coming from the building page, the category choice is reset for the new target list and
        // the build runs with automatique true. Coming back from an input page, the current level
        // is rebuilt with automatique false.
        if (from == tsSelBatiment) {
            ResetCategoryChoice();
            BuildMesureChoice(true);
        } else {
            BuildMesureChoice(false);
        }
        break;
    }
    case tsEditMesureStd:
        setCaption(T::CaptionDonnees);
        // The standard page is laid out for the current layout before its values are loaded.
        LayoutSaisieStd();
        LoadInputs();
        break;
    case tsEditMesureTARVO:
        setCaption(T::CaptionDonnees);
        SetHeader(m_nav.GetHeaderText(developerRun()));
        LoadInputs();
        break;
    case tsEditMesureAutre:
        setCaption(T::CaptionDonnees);
        SetHeader(m_nav.GetHeaderText(developerRun()));
        LoadInputs();
        break;
    default:
        break;
    }
}

void TfrmAjoutMesure::updateActions()
{
    const TPage page = CurrentPage();
    // Previous works when an earlier page is visible, or on the selection page below the
    // navigator's root level, where it climbs one level.
    actMovePrevious->setEnabled(PreviousVisiblePage() != -1 || (page == tsSelMesure && !IsAtRootLevel()));
    bool next = false;
    // Next is enabled only on the building page, and only when the chosen radio has its choice: a
    // combo entry, or a ticked group. Elsewhere the wizard moves on by choosing a button or ends
    // with Terminer.
    if (page == tsSelBatiment)
        next = (rbBatimentUnique->isChecked() && cboBatiment->currentIndex() >= 0) ||
               (rbBatimentGroupe->isChecked() && tickedGroup());
    actMoveNext->setEnabled(next);
    // Terminer needs an input page with no visible page after it.
    actComplet->setEnabled(NextVisiblePage() == -1 && page >= tsEditMesureStd);

    QPalette palette = lblGroupe->palette();
    QColor couleur = this->palette().color(QPalette::WindowText);
    // The group caption keeps the normal text colour while the single-building radio is chosen. It
    // turns red while the group radio has no ticked group, and gray once one is ticked.
    if (rbBatimentGroupe->isChecked())
        couleur = tickedGroup() ? QColor(Qt::gray) : QColor(Qt::red);
    palette.setColor(QPalette::WindowText, couleur);
    lblGroupe->setPalette(palette);

    // isVisibleTo(this) judges the row against the dialog, so the result holds even before the
    // dialog is shown.
    grpParticularites->setVisible(m_rows[static_cast<int>(TOVKORChampSaisie::OverrideHoraire)]->isVisibleTo(this) &&
                                  chkOverride->isChecked());
    grpTypeEspaceRefrigere->setVisible(
        m_rows[static_cast<int>(TOVKORChampSaisie::EspaceRefrigere)]->isVisibleTo(this) &&
        chkEspaceRefrigere->isChecked());
}

void TfrmAjoutMesure::movePrevious()
{
    if (!actMovePrevious->isEnabled())
        return;
    // On the selection page, while a category is current, Previous climbs one level through
    // m_nav.Remonter instead of leaving the page.
    if (CurrentPage() == tsSelMesure && m_nav.FCurrCat()) {
        followNavigation(m_nav.Remonter());
        updateActions();
        return;
    }
    const int previous = PreviousVisiblePage();
    if (previous >= 0)
        setActivePage(static_cast<TPage>(previous));
}

void TfrmAjoutMesure::moveNext()
{
    if (!actMoveNext->isEnabled())
        return;
    const int next = NextVisiblePage();
    if (next >= 0)
        setActivePage(static_cast<TPage>(next));
}

void TfrmAjoutMesure::complete()
{
    // Finishing works only from the last visible page, with both a project and a measure to save.
    if (NextVisiblePage() != -1 || !FProj || !FxMesImplantation)
        return;
    if (developerRun())
        logHelpContexts();
    // The inputs are read once and used for both the check and the save.
    const TOVKORSaisieValeurs valeurs = collectInputs();
    IVexaDialogs& dialogs = KORApp().Dialogs();
    TOVKORCheckInputsResult check;
    bool passe = false;
    {
        TBoiteOuverte boite(this);
        passe = KORSaisie::CheckInputs(m_layout, valeurs, dialogs, windowTitle(), &check);
    }
    if (!passe) {
        // The object is looked up by name among the dialog's descendants; an empty name leaves the
        // focus where it is.
        if (QWidget* focus = check.Focus.isEmpty() ? nullptr : findChild<QWidget*>(check.Focus))
            focus->setFocus(Qt::OtherFocusReason);
        return;
    }

    bool enregistre = false;
    {
        TBoiteOuverte boite(this);
        if (FNouvelleMesure) {
            // The inputs go into the working measure, which is then moved into AjouterMesures.
            // FxMesImplantation pointed into it, so it is cleared first.
            KORSaisie::ApplyInputs(m_layout, valeurs, *m_working);
            FxMesImplantation = nullptr;
            enregistre =
                KORSaisie::AjouterMesures(*FProj, FLstSiteAAppliquer, std::move(m_working), dialogs, &m_created);
            // m_working has been moved out by now, so a fresh working measure is built.
            // CreateWorkingMesure resets the three input-page flags, so the saved ones are put
            // back.
            if (!enregistre) {
                // The inputs stay on their page for another try: a new working measure, same tabs.
                const auto tabs = m_tabVisible;
                CreateWorkingMesure();
                m_tabVisible = tabs;
            }
        } else {
            // An edit writes straight into the existing measure, and nothing is moved.
            enregistre = KORSaisie::ModifierMesure(*FProj, m_layout, valeurs, *FxMesImplantation, dialogs);
        }
    }
    if (!enregistre)
        return;
    // With m_closing set, a later reject skips the cancel confirmation.
    m_closing = true;
    accept();
}

void TfrmAjoutMesure::reject()
{
    // Escape and the close button reach here; unless the dialog is already closing, the user must
    // confirm the cancel.
    if (!m_closing) {
        bool annuler = false;
        {
            TBoiteOuverte boite(this);
            annuler = KORApp().Dialogs().ShowDialogConfirmation(T::AnnulerAjout);
        }
        if (!annuler)
            return;
    }
    m_closing = true;
    // A pending rebuild is stopped and the unsaved working measure dropped. For a new measure, the
    // pointer that aimed into it is cleared too.
    Timer1->stop();
    m_working.reset();
    if (FNouvelleMesure)
        FxMesImplantation = nullptr;
    QDialog::reject();
}

void TfrmAjoutMesure::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        event->accept();
        showHelp();
        return;
    }
    // Enter does not finish the wizard by itself: "Terminer" does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmAjoutMesure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_closing = false;
    // The filter is application-wide, and is installed only while the dialog shows (hideEvent
    // removes it), so mouse presses on any child widget reach eventFilter.
    qApp->installEventFilter(this);
    // A new measure opened straight on the selection page gets a deferred automatic rebuild once
    // it is shown.
    if (FNouvelleMesure && CurrentPage() == tsSelMesure)
        scheduleRebuild(true);
    updateActions();
}

void TfrmAjoutMesure::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QDialog::hideEvent(event);
}

bool TfrmAjoutMesure::eventFilter(QObject* watched, QEvent* event)
{
    // The mouse's back and forward buttons run "Précédent" and "Suivant".
    if (event->type() == QEvent::MouseButtonPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only presses on widgets inside this dialog's window count; other windows get their
        // events untouched.
        if (widget && widget->window() == this &&
            (mouse->button() == Qt::BackButton || mouse->button() == Qt::ForwardButton)) {
            QAction* action = mouse->button() == Qt::BackButton ? actMovePrevious : actMoveNext;
            if (action->isVisible() && action->isEnabled())
                action->trigger();
            // The press is consumed even when the action is disabled, so the widget under the
            // pointer never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Building page

void TfrmAjoutMesure::FillBuildingPage()
{
    // While filling, tick changes are ignored by onGroupItemChanged.
    TAffichage affichage;
    // The vocation column is hidden for projects of the ProgrammeSI_Presc program.
    tvGroupe->setColumnHidden(2, FProj->OVProg() == ProgrammeSI_Presc);
    SetHeader(T::HeaderRemplissageBatiment);
    rbBatimentUnique->setChecked(true);

    cboBatiment->clear();
    tvGroupe->clear();
    tvBatiment->clear();
    m_groupRows.clear();
    FGrpList.clear();
    // Combo entries follow site order, so combo index i maps to FProj->Site(i) in
    // setSitesFromBuildingPage.
    for (const auto& site : FProj->Sites())
        cboBatiment->addItem(site->GetNoEtNom());
    FGrpList = KORBatimentGroupes::Groupes(*FProj);
    // Column 6 keeps each row's index into m_groupRows: the row numbered 3 in column 1 stores 2.
    // This way sorting or reordering the rows still finds the right group.
    m_groupRows = KORBatimentGroupes::GroupesProposes(FGrpList);
    int no = 0;
    for (const TBatimentGroupInfo* groupe : m_groupRows) {
        auto* item = new QTreeWidgetItem(tvGroupe);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, Qt::AccessibleTextRole, T::GroupeSelection);
        item->setData(1, Qt::DisplayRole, ++no);
        item->setText(2, groupe->VocationName());
        item->setText(3, natureText(groupe->Nature()));
        item->setText(4, sourceText(groupe->Source()));
        item->setData(5, Qt::DisplayRole, static_cast<int>(groupe->Sites().size()));
        item->setData(6, Qt::UserRole, no - 1);
    }
    // The group radio is disabled when no group is proposed.
    rbBatimentGroupe->setEnabled(!m_groupRows.empty());
    // No building is preselected, so Next stays disabled until the user picks one.
    cboBatiment->setCurrentIndex(-1);
    tvGroupe->setCurrentItem(nullptr);
    applyBuildingChoice();
}

void TfrmAjoutMesure::applyBuildingChoice()
{
    const bool unique = rbBatimentUnique->isChecked();
    cboBatiment->setEnabled(unique);
    tvGroupe->setEnabled(!unique);
    tvBatiment->setEnabled(!unique);
    // Going back to a single building unticks every group and clears the buildings list, so no
    // earlier group remains chosen.
    if (unique) {
        TAffichage affichage;
        for (int i = 0; i < tvGroupe->topLevelItemCount(); ++i)
            tvGroupe->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        tvGroupe->setCurrentItem(nullptr);
        tvBatiment->clear();
    }
    // Rows of an unchosen group radio are drawn in italics, greyed.
    for (int i = 0; i < tvGroupe->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tvGroupe->topLevelItem(i);
        for (int c = 0; c < tvGroupe->columnCount(); ++c) {
            QFont font = tvGroupe->font();
            font.setItalic(unique);
            item->setFont(c, font);
            item->setForeground(c, unique ? palette().brush(QPalette::Disabled, QPalette::Text)
                                          : palette().brush(QPalette::Active, QPalette::Text));
        }
    }
    updateActions();
}

void TfrmAjoutMesure::onGroupItemChanged(QTreeWidgetItem* item, int column)
{
    // Only the tick column counts, and only outside the dialog's own filling.
    if (column != 0 || KORApp().DisplayingData())
        return;
    // Ticking one row unticks all others, so at most one row is ticked, as tickedGroup assumes.
    // The unticks run under TAffichage, so the itemChanged signals they raise come back here and
    // are ignored.
    if (item->checkState(0) == Qt::Checked) {
        TAffichage affichage;
        for (int i = 0; i < tvGroupe->topLevelItemCount(); ++i)
            if (tvGroupe->topLevelItem(i) != item)
                tvGroupe->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        // The ticked group's buildings show at once, as when its row is clicked.
        tvGroupe->setCurrentItem(item);
    }
    updateActions();
}

void TfrmAjoutMesure::onGroupFocused()
{
    tvBatiment->clear();
    QTreeWidgetItem* item = tvGroupe->currentItem();
    if (!item)
        return;
    // The stored index picks the group; at() throws if it were out of range.
    const TBatimentGroupInfo* groupe = m_groupRows.at(static_cast<std::size_t>(item->data(6, Qt::UserRole).toInt()));
    for (const QString& ligne : KORBatimentGroupes::BatimentsInclus(*groupe))
        new QTreeWidgetItem(tvBatiment, {ligne});
}

const TBatimentGroupInfo* TfrmAjoutMesure::tickedGroup() const
{
    // Returns the first ticked row's group, or null when none is ticked.
    for (int i = 0; i < tvGroupe->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tvGroupe->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            return m_groupRows.at(static_cast<std::size_t>(item->data(6, Qt::UserRole).toInt()));
    }
    return nullptr;
}

void TfrmAjoutMesure::setSitesFromBuildingPage()
{
    // The list stays empty when the chosen radio has no selection.
    FLstSiteAAppliquer.clear();
    if (rbBatimentUnique->isChecked()) {
        if (cboBatiment->currentIndex() >= 0)
            FLstSiteAAppliquer.push_back(&FProj->Site(cboBatiment->currentIndex()));
    } else if (const TBatimentGroupInfo* groupe = tickedGroup()) {
        FLstSiteAAppliquer = groupe->Sites();
    }
}

// ---------------------------------------------------------------------------------------------
// Selection page

void TfrmAjoutMesure::ResetCategoryChoice()
{
    m_nav.ResetCategoryChoice(*FProj, FLstSiteAAppliquer);
}

void TfrmAjoutMesure::scheduleRebuild(bool automatique)
{
    // Never rebuilt inside the click of a button that the rebuild removes.
    Timer1->stop();
    // Tag 1 asks for an automatic build, -1 for a plain one, 0 for none. Restarting the timer
    // merges several requests into one, with the last request deciding the tag.
    m_timerTag = automatique ? 1 : -1;
    Timer1->start();
}

void TfrmAjoutMesure::onTimer()
{
    Timer1->stop();
    const int tag = m_timerTag;
    // The tag is cleared before building; if the user has left the selection page meanwhile,
    // nothing is built.
    m_timerTag = 0;
    if (tag != 0 && CurrentPage() == tsSelMesure)
        BuildMesureChoice(tag > 0);
}

void TfrmAjoutMesure::clearButtons()
{
    // Buttons are hidden at once but deleted later, since the clicked button may still be inside
    // its own clicked signal.
    for (QAbstractButton* button : FOptDict.keys()) {
        m_buttonGrid->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    FOptDict.clear();
}

void TfrmAjoutMesure::BuildMesureChoice(bool automatique)
{
    // This build replaces any pending deferred one.
    Timer1->stop();
    clearButtons();
    SetHeader(m_nav.GetHeaderText(developerRun()));
    // Construire fills m_entries and tells what to do next; the second argument says whether the
    // project has more than one site.
    const TOVKORResultatNavigation result = m_nav.Construire(automatique, FProj->SiteCount() > 1, &m_entries);

    // A failing help-topic lookup gives 0 instead of aborting the build.
    const int aide = [] {
        try {
            return KORApp().GetHelpTopic(TKORHelpTopic::ListeMesuresEfficacite);
        } catch (const std::exception&) {
            return 0;
        }
    }();
    const QFont font(QStringLiteral("Segoe UI"), 10);
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i) {
        const TOVKORChoixNiveau& entree = m_entries[static_cast<std::size_t>(i)];
        auto* button = new QPushButton(m_buttonHost);
        button->setObjectName(QStringLiteral("btnChoix%1").arg(i));
        button->setAccessibleName(entree.Nom);
        button->setToolTip(entree.Nom);
        button->setFixedWidth(300);
        button->setMinimumHeight(52);
        button->setProperty(TOrvalieApplication::HelpContextProperty, aide);
        // The text wraps in a label of its own; a plain label shows "&" as such.
        auto* label = new QLabel(entree.Nom, button);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(font);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inner = new QVBoxLayout(button);
        inner->setContentsMargins(8, 6, 8, 6);
        inner->addWidget(label);
        // 284 is the fixed 300-pixel width less the 8-pixel left and right margins; 14 adds height
        // around the label, with 52 as a floor. A label needing 60 pixels gives a height of 74.
        button->setMinimumHeight(std::max(52, label->heightForWidth(284) + 14));
        // Two columns: entry i goes to row i / 2, column i % 2, so entry 5 lands in row 2, column
        // 1.
        m_buttonGrid->addWidget(button, i / 2, i % 2, Qt::AlignLeft | Qt::AlignTop);
        FOptDict.insert(button, entree);
        // The click captures the entry's index, and OnListclick checks it against m_entries, which
        // a later build can change.
        connect(button, &QPushButton::clicked, this, [this, i] { safely(this, [this, i] { OnListclick(i); }); });
        qCInfo(lcUi).noquote() << (entree.Categorie ? QStringLiteral("Catégorie ") : QStringLiteral("Mesure ")) +
                                      entree.Nom;
    }
    updateActions();
    // Navigation is followed only after the buttons exist, since it may defer a rebuild, pick a
    // measure, or return to the building page.
    followNavigation(result);
}

void TfrmAjoutMesure::followNavigation(const TOVKORResultatNavigation& result)
{
    switch (result.Suite) {
    case TOVKORSuiteNavigation::Afficher:
        break;
    case TOVKORSuiteNavigation::Reconstruire:
        scheduleRebuild(result.Automatique);
        break;
    case TOVKORSuiteNavigation::MesureChoisie:
        chooseMesure(result.Mesure);
        break;
    case TOVKORSuiteNavigation::PageBatiment:
        setActivePage(tsSelBatiment);
        break;
    }
    updateActions();
}

void TfrmAjoutMesure::OnListclick(int index)
{
    // Indexes outside the current entries are ignored.
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    followNavigation(m_nav.Choisir(m_entries[static_cast<std::size_t>(index)]));
}

void TfrmAjoutMesure::chooseMesure(TOVKORMesureInfo* mesure)
{
    if (!mesure)
        return;
    const TOVKORTypeSaisieMesure kind = mesure->FSaisiInfo.FTypeSaisie;
    // A measure whose input kind is undefined is logged and not opened.
    if (kind == TOVKORTypeSaisieMesure::undefined) {
        qCCritical(lcUi, T::LogCasNonPrevu, static_cast<int>(kind));
        return;
    }
    FxMesure = mesure;
    // The working measure is created before the layout and the input page read it.
    CreateWorkingMesure();
    m_layout = KORSaisie::LayoutSaisie(*FxMesure, *FProj, FLstSiteAAppliquer);
    TPage page = tsEditMesureStd;
    if (m_layout.Page == TOVKORPageSaisie::TARVO)
        page = tsEditMesureTARVO;
    else if (m_layout.Page == TOVKORPageSaisie::Autre)
        page = tsEditMesureAutre;
    // Only the chosen input page stays visible, which overrides the defaults set by
    // CreateWorkingMesure.
    for (TPage p : {tsEditMesureStd, tsEditMesureAutre, tsEditMesureTARVO})
        m_tabVisible[p] = p == page;
    // The input page is laid out and loaded even when the choice was made while preparing.
    const TPage from = CurrentPage();
    pcWiz->setCurrentIndex(page);
    // FModeModifier is cleared for this one call so that handlePageChange lays out and loads the
    // page, then restored.
    const bool modifier = FModeModifier;
    FModeModifier = false;
    handlePageChange(from, page);
    FModeModifier = modifier;
    updateActions();
}

void TfrmAjoutMesure::CreateWorkingMesure()
{
    // The working measure is built for the first target site; m_working owns it and
    // FxMesImplantation points at it.
    m_working = KORSaisie::CreateWorkingMesure(*FxMesure, *FProj, *FLstSiteAAppliquer.front());
    FxMesImplantation = m_working.get();
    m_tabVisible[tsEditMesureStd] = true;
    m_tabVisible[tsEditMesureAutre] = false;
    m_tabVisible[tsEditMesureTARVO] = false;
}

// ---------------------------------------------------------------------------------------------
// Help

void TfrmAjoutMesure::showHelp()
{
    safely(this, [this] {
        // The help topic comes from the focused widget; without one, it comes from the selection
        // page when that page is current, otherwise from the dialog.
        const QObject* from = focusWidget();
        if (!from)
            from = CurrentPage() == tsSelMesure ? m_pages[tsSelMesure] : static_cast<QWidget*>(this);
        KORApp().ShowHelp(from);
    });
}

void TfrmAjoutMesure::logHelpContexts() const
{
    for (const QWidget* w : findChildren<QWidget*>()) {
        const int context = w->property(TOrvalieApplication::HelpContextProperty).toInt();
        // A negative context is logged as undefined, a positive one with its number, and zero is
        // skipped.
        if (context < 0)
            qCInfo(lcUi, T::LogHelpNonDefini, qUtf8Printable(w->objectName()));
        else if (context > 0)
            qCInfo(lcUi, T::LogHelp, qUtf8Printable(w->objectName()), context);
    }
}
