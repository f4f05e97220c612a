/*
 * Step-1 page: a list of the project's buildings on the left and, on the right, the fields of the
 * building chosen in that list. DisplayProject fills the list and the use-type combo and selects
 * the first building. SelectSite first writes the fields into the building being left, then loads
 * the fields of the new one. Every user edit goes through runHandler to a handler that calls
 * SaveSiteFields. SaveSiteFields writes only the fields that differ from the model and then emits
 * projectModified. While the page fills fields from code, an application-wide displaying-data flag
 * raised by TDisplayingDataGuard makes those handlers write nothing. The programme, the building's
 * nature and the sealed state decide which groups are shown or enabled.
 */
#include "ui/SitesPage.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/VocationInfo.h"
#include "model/EntryLimits.h"
#include "model/EntryRules.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/SiteFieldRules.h"
#include "ui/EntryControls.h"
#include "ui/Logging.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <exception>

namespace {

namespace SitesTexts {
const QString GrpProjet = QStringLiteral("Identification du projet");
const QString NumeroProjet = QStringLiteral("Numéro de projet");
const QString GrpBatiment = QStringLiteral("Identification du bâtiment");
const QString Nom = QStringLiteral("Nom");
const QString GrpLieu = QStringLiteral("Lieu de consommation");
const QString Adresse = QStringLiteral("Adresse");
const QString Ville = QStringLiteral("Ville");
const QString CodePostal = QStringLiteral("Code postal");
const QString SuperficieTotale = QStringLiteral("Superficie totale");
const QString MetresCarres = QStringLiteral("m²");
const QString Vocation = QStringLiteral("Vocation");
const QString GrpNature = QStringLiteral("Nature du bâtiment");
const QString NatureNew = QStringLiteral("Nouveau bâtiment");
const QString NatureExistant = QStringLiteral("Bâtiment existant");
const QString GrpSource = QStringLiteral("Source d'énergie pour le chauffage");
const QString SourceElectricite = QStringLiteral("Tout à l'électricité");
const QString SourceCombustible = QStringLiteral("Combustible ou multisource");
const QString GrpConsommation = QStringLiteral("Consommation d’énergie annuelle");
const QString ConsommationNouveau = QStringLiteral("Consommation d’énergie annuelle de référence établie par TARVO");
const QString ConsommationExistant = QStringLiteral("Consommation d’énergie annuelle avant les travaux");
const QString NatureNonSpecifiee = QStringLiteral("Nature non spécifiée");
const QString Quantite = QStringLiteral("Quantité");
const QString EnKWh = QStringLiteral("En kWh");
const QString ListeBatiments = QStringLiteral("Bâtiments du projet");
const QString LimiteSuperficie = QStringLiteral("Superficie hors limite : remplacer par la valeur limite");
// areaLimitClicked shows this text when the programme is ProgrammeOE_Presc; any other programme
// gets LimiteProgramme3.
const QString LimiteProgramme2 = QStringLiteral("La superficie du bâtiment doit être de moins de 10 000 m².\n\nLa "
                                                "valeur saisie sera donc remplacée par la valeur limite.");
const QString LimiteProgramme3 = QStringLiteral("La superficie des bâtiments doit être d’au moins 10 000 m².\n\nLa "
                                                "valeur saisie sera donc remplacée par la valeur limite.");
} // namespace SitesTexts

// One row of the consumption grid: the energy whose model values the row edits, the object names
// of its two fields, and its texts. The object names also give the names of the row's caption and
// unit labels.
struct EnergyRow
{
    TOVKORTypeEnergie Energie;
    const char* QuantiteName;
    const char* KWhName;
    QString Caption;
    QString QuantiteUnit;
    QString KWhUnit;
};

// Entry i here goes with entry i of m_quantite, m_kWh, m_quantiteUnit and m_kWhUnit. Every loop
// over the four energies in this file relies on that order.
const EnergyRow kEnergies[4] = {
    {TOVKORTypeEnergie::Electricite, "edSiteConsElectric", "edSiteConsElectrickWh", QStringLiteral("Électricité"),
     QStringLiteral("kWh"), QStringLiteral("kWh")},
    {TOVKORTypeEnergie::GazNaturel, "edSiteConsGazNaturel", "edSiteConsGazNaturelkWh", QStringLiteral("Gaz naturel"),
     QStringLiteral("m³"), QStringLiteral("kWh (équivalent)")},
    {TOVKORTypeEnergie::Propane, "edSiteConsPropane", "edSiteConsPropanekWh", QStringLiteral("Propane"),
     QStringLiteral("litres"), QStringLiteral("kWh (équivalent)")},
    {TOVKORTypeEnergie::Mazout, "edSiteConsMazout", "edSiteConsMazoutkWh", QStringLiteral("Mazout"),
     QStringLiteral("litres"), QStringLiteral("kWh (équivalent)")},
};

// Raises the application's displaying-data counter for its lifetime, so that the field handlers write
// nothing while the page fills its fields; lowered again when an exception passes.
class TDisplayingDataGuard
{
public:
    TDisplayingDataGuard() { KORApp().SetDisplayingData(true); }
    // The destructor catches and logs the error instead of letting it escape. An exception leaving
    // a destructor during stack unwinding would end the program.
    ~TDisplayingDataGuard()
    {
        try {
            KORApp().SetDisplayingData(false);
        } catch (const std::exception& e) {
            qCWarning(lcUi) << e.what();
        }
    }
    TDisplayingDataGuard(const TDisplayingDataGuard&) = delete;
    TDisplayingDataGuard& operator=(const TDisplayingDataGuard&) = delete;
};

bool displayingData()
{
    return KORApp().DisplayingData();
}

// Runs a handler of the page; a failure shows its message and leaves the page as it is.
template <typename F> void runHandler(F&& handler)
{
    // EKORError is caught first so that its own message is shown. Any other standard exception
    // shows its what() text. Anything not derived from std::exception still passes on to the
    // caller.
    try {
        handler();
    } catch (const EKORError& e) {
        KORApp().Dialogs().ShowDialogError(e.message());
    } catch (const std::exception& e) {
        KORApp().Dialogs().ShowDialogError(QString::fromUtf8(e.what()));
    }
}

// Drops the fraction toward zero: 1234.9 gives 1234 and -3.7 gives -3. The model's consumption
// values are 32-bit integers.
std::int32_t truncated(double value)
{
    return static_cast<std::int32_t>(std::trunc(value));
}

QGroupBox* group(const QString& title, const char* name)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

TOVLabel* label(const QString& text, const char* name)
{
    auto* l = new TOVLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A maxLength of 0 keeps the line edit's default limit. The two masked fields pass 0, because
// their input mask already sets their length.
TOVdxEdit* textField(const char* name, int maxLength)
{
    auto* e = new TOVdxEdit;
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// The number of decimals, the sign rule and the maximum come from the entry limits. The field
// starts at zero, so it is never empty before a building is loaded.
TOVdxEditNumber* numberField(const char* name, const TOVNumberFieldRules& rules)
{
    auto* e = new TOVdxEditNumber;
    e->setObjectName(QString::fromLatin1(name));
    e->SetDecimals(rules.Decimals);
    e->SetPositiveOnly(rules.PositiveOnly);
    e->SetMaxValue(rules.MaxValue);
    e->SetValue(0.0);
    return e;
}

} // namespace

// The tab order needs every widget to exist, so it is set after createFields. The page stays
// cleared and disabled until DisplayProject gives it a project.
TSitesPage::TSitesPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("SitesPage"));
    createFields();
    setTabOrderInReadingOrder();
    clearFields();
    setEnabled(false);
}

TSitesPage::~TSitesPage() = default;

void TSitesPage::createFields()
{
    using namespace SitesTexts;
    auto* root = new QHBoxLayout(this);

    nbSites = new QListWidget;
    nbSites->setObjectName(QStringLiteral("nbSites"));
    nbSites->setAccessibleName(ListeBatiments);
    nbSites->setMinimumWidth(220);
    nbSites->setMaximumWidth(300);
    // Switches only when a project is shown, the row is in range and it names a building other
    // than the current one. Picking the current row again therefore neither saves nor reloads it.
    // SelectSite moves the row under a signal blocker, so only the user's changes reach this
    // lambda.
    connect(nbSites, &QListWidget::currentRowChanged, this, [this](int row) {
        if (m_project && row >= 0 && row < m_project->SiteCount() && &m_project->Site(row) != m_site)
            runHandler([&] { SelectSite(row); });
    });
    root->addWidget(nbSites);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("lcSitesFields"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // the fields take the focus, and the area scrolls to them
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    scroll->setWidget(content);
    root->addWidget(scroll, 1);

    // Project number.
    {
        QGroupBox* box = group(GrpProjet, "lcgProjet");
        auto* form = new QGridLayout(box);
        TOVLabel* l = label(NumeroProjet, "lblNumeroDossier");
        edNumeroDossier = textField("edNumeroDossier", 0);
        edNumeroDossier->setInputMask(TOVSiteFields::MasqueNumeroDossier);
        edNumeroDossier->SetRequired(true);
        edNumeroDossier->SetLabel(l);
        // The project number belongs to the project, not to a building, so it has its own handler
        // and is not written by SaveSiteFields.
        connect(edNumeroDossier, &QLineEdit::textEdited, this,
                [this] { runHandler([this] { numeroDossierChanged(); }); });
        form->addWidget(l, 0, 0);
        form->addWidget(edNumeroDossier, 0, 1);
        form->setColumnStretch(2, 1);
        column->addWidget(box);
    }

    // Building name.
    {
        QGroupBox* box = group(GrpBatiment, "lcgBatiment");
        auto* form = new QGridLayout(box);
        TOVLabel* l = label(Nom, "lblSiteTitle");
        edSiteTitle = textField("edSiteTitle", KOREntryLimits::NomMax);
        edSiteTitle->SetLabel(l, QStringLiteral("Nom du bâtiment"));
        form->addWidget(l, 0, 0);
        form->addWidget(edSiteTitle, 0, 1);
        column->addWidget(box);
    }

    // Place.
    {
        QGroupBox* box = group(GrpLieu, "lcgLieu");
        auto* form = new QGridLayout(box);
        TOVLabel* lA = label(Adresse, "lblSiteLieuxAdresse1");
        edSiteLieuxAdresse1 = textField("edSiteLieuxAdresse1", KOREntryLimits::AdresseMax);
        edSiteLieuxAdresse1->SetRequired(true);
        edSiteLieuxAdresse1->SetLabel(lA);
        TOVLabel* lV = label(Ville, "lblSiteLieuxVille");
        edSiteLieuxVille = textField("edSiteLieuxVille", KOREntryLimits::VilleMax);
        edSiteLieuxVille->SetRequired(true);
        edSiteLieuxVille->SetLabel(lV);
        TOVLabel* lC = label(CodePostal, "lblSiteLieuxCodePostal");
        meSiteLieuxCodePostal = textField("meSiteLieuxCodePostal", 0);
        meSiteLieuxCodePostal->setInputMask(TOVSiteFields::MasqueCodePostal);
        meSiteLieuxCodePostal->SetRequired(true);
        meSiteLieuxCodePostal->SetLabel(lC);
        form->addWidget(lA, 0, 0);
        form->addWidget(edSiteLieuxAdresse1, 0, 1, 1, 2);
        form->addWidget(lV, 1, 0);
        form->addWidget(edSiteLieuxVille, 1, 1, 1, 2);
        form->addWidget(lC, 2, 0);
        form->addWidget(meSiteLieuxCodePostal, 2, 1);
        form->setColumnStretch(2, 1);
        column->addWidget(box);
        // Each keystroke in these four fields writes the whole building through fieldChanged and
        // SaveSiteFields.
        for (TOVdxEdit* e : {edSiteTitle, edSiteLieuxAdresse1, edSiteLieuxVille, meSiteLieuxCodePostal})
            connect(e, &QLineEdit::textEdited, this, [this] { runHandler([this] { fieldChanged(); }); });
    }

    // Area and use type.
    {
        auto* rows = new QGridLayout;
        TOVLabel* lArea = label(SuperficieTotale, "lblSiteTotalArea");
        // The label is kept as a member so that applySealedLook can disable it together with the
        // area field.
        lblSiteAreaLabel = lArea;
        edSiteTotalArea = numberField("edSiteTotalArea", KOREntryLimits::SuperficieBatiment());
        edSiteTotalArea->SetLabel(lArea, QStringLiteral("Superficie totale en m²"));
        lblSiteAreaUnit = new QLabel(MetresCarres);
        lblSiteAreaUnit->setObjectName(QStringLiteral("lblSiteAreaUnit"));
        btnSiteAreaLimit = new QToolButton;
        btnSiteAreaLimit->setObjectName(QStringLiteral("btnSiteAreaLimit"));
        btnSiteAreaLimit->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
        btnSiteAreaLimit->setAccessibleName(LimiteSuperficie);
        btnSiteAreaLimit->setToolTip(LimiteSuperficie);
        btnSiteAreaLimit->setVisible(false);
        // Typed edits and the control's editValueChanged signal both run areaChanged. areaChanged
        // checks the limit button again and then saves.
        connect(edSiteTotalArea, &QLineEdit::textEdited, this, [this] { runHandler([this] { areaChanged(); }); });
        connect(edSiteTotalArea, &TOVdxEdit::editValueChanged, this, [this] { runHandler([this] { areaChanged(); }); });
        connect(btnSiteAreaLimit, &QToolButton::clicked, this, [this] { runHandler([this] { areaLimitClicked(); }); });
        rows->addWidget(lArea, 0, 0);
        rows->addWidget(edSiteTotalArea, 0, 1);
        rows->addWidget(lblSiteAreaUnit, 0, 2);
        rows->addWidget(btnSiteAreaLimit, 0, 3);
        rows->setColumnStretch(4, 1);

        lciSiteVocation = new QWidget;
        lciSiteVocation->setObjectName(QStringLiteral("lciSiteVocation"));
        auto* vocationRow = new QHBoxLayout(lciSiteVocation);
        vocationRow->setContentsMargins(0, 0, 0, 0);
        lblSiteVocation = new QLabel(Vocation);
        lblSiteVocation->setObjectName(QStringLiteral("lblSiteVocation"));
        cboSiteVocation = new QComboBox;
        cboSiteVocation->setObjectName(QStringLiteral("cboSiteVocation"));
        cboSiteVocation->setMaxVisibleItems(16);
        cboSiteVocation->setAccessibleName(QStringLiteral("Vocation du bâtiment"));
        cboSiteVocation->setMinimumContentsLength(30);
        lblSiteVocation->setBuddy(cboSiteVocation);
        // The filter gives the combo the type-ahead handled in eventFilter while no use type is
        // chosen.
        cboSiteVocation->installEventFilter(this);
        // This signal also fires when fillVocations and LoadSiteFields change the index from code.
        // Both of them run under the displaying guard, so SaveSiteFields returns without writing.
        connect(cboSiteVocation, &QComboBox::currentIndexChanged, this,
                [this] { runHandler([this] { fieldChanged(); }); });
        vocationRow->addWidget(lblSiteVocation);
        vocationRow->addWidget(cboSiteVocation);
        vocationRow->addStretch(1);
        rows->addWidget(lciSiteVocation, 1, 0, 1, 5);
        column->addLayout(rows);
    }

    // Nature and heating source: two pairs of buttons, at most one of each pair down.
    auto toggle = [this](const QString& caption, const char* actionName, const char* buttonName, QAction*& action,
                         QToolButton*& button) {
        // Each choice is a checkable action shown through a text-only tool button, so checking the
        // action is what presses the button. There is no action group: natureExecuted and
        // sourceExecuted keep each pair exclusive themselves. clearFields can leave both buttons
        // of a pair up.
        action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(actionName));
        action->setCheckable(true);
        button = new QToolButton;
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAccessibleName(caption);
        button->setMinimumWidth(180);
    };
    {
        auto* pair = new QHBoxLayout;
        lcgNature = group(GrpNature, "lcgNature");
        auto* natureRow = new QHBoxLayout(lcgNature);
        toggle(NatureNew, "actNatureNew", "btnNatureNew", actNatureNew, btnNatureNew);
        toggle(NatureExistant, "actNatureExistant", "btnNatureExistant", actNatureExistant, btnNatureExistant);
        natureRow->addWidget(btnNatureNew);
        natureRow->addWidget(btnNatureExistant);
        lcgSource = group(GrpSource, "lcgSource");
        auto* sourceRow = new QHBoxLayout(lcgSource);
        toggle(SourceElectricite, "actSourceEnergyElectricity", "btnSourceEnergyElectricity",
               actSourceEnergyElectricity, btnSourceElectricity);
        toggle(SourceCombustible, "actSourceEnergyCombustible", "btnSourceEnergyCombustible",
               actSourceEnergyCombustible, btnSourceCombustible);
        sourceRow->addWidget(btnSourceElectricity);
        sourceRow->addWidget(btnSourceCombustible);
        for (QAction* a : {actNatureNew, actNatureExistant})
            connect(a, &QAction::triggered, this, [this, a] { runHandler([this, a] { natureExecuted(a); }); });
        for (QAction* a : {actSourceEnergyElectricity, actSourceEnergyCombustible})
            connect(a, &QAction::triggered, this, [this, a] { runHandler([this, a] { sourceExecuted(a); }); });
        pair->addWidget(lcgNature);
        pair->addWidget(lcgSource);
        pair->addStretch(1);
        column->addLayout(pair);
    }

    // Annual consumption: one row per energy, its quantity in its own unit and its value in kWh.
    {
        lcgConsommation = group(GrpConsommation, "lcgConsommation");
        auto* grid = new QGridLayout(lcgConsommation);
        lblQuantiteHeader = new QLabel(Quantite);
        lblQuantiteHeader->setObjectName(QStringLiteral("lblConsQuantite"));
        lblKWhHeader = new QLabel(EnKWh);
        lblKWhHeader->setObjectName(QStringLiteral("lblConsKWh"));
        grid->addWidget(lblQuantiteHeader, 0, 1);
        grid->addWidget(lblKWhHeader, 0, 3);
        for (int i = 0; i < 4; ++i) {
            const EnergyRow& row = kEnergies[i];
            // The caption's object name is "lbl" followed by the quantity name without its first
            // two characters: "edSiteConsElectric" gives "lblSiteConsElectric".
            TOVLabel* caption = label(row.Caption, (QByteArray("lbl") + (row.QuantiteName + 2)).constData());
            m_quantite[i] = numberField(row.QuantiteName, KOREntryLimits::ConsommationQuantite());
            m_quantite[i]->SetLabel(caption, row.Caption + QStringLiteral(", quantité en ") + row.QuantiteUnit);
            // The kWh limits come per energy, so each of the four rows can have its own maximum.
            m_kWh[i] = numberField(row.KWhName, KOREntryLimits::ConsommationKwh(row.Energie));
            m_kWh[i]->setAccessibleName(row.Caption + QStringLiteral(", en ") + row.KWhUnit);
            m_quantiteUnit[i] = new QLabel(row.QuantiteUnit);
            m_quantiteUnit[i]->setObjectName(QString::fromLatin1(row.QuantiteName) + QStringLiteral("Unit"));
            m_kWhUnit[i] = new QLabel(row.KWhUnit);
            m_kWhUnit[i]->setObjectName(QString::fromLatin1(row.KWhName) + QStringLiteral("Unit"));
            grid->addWidget(caption, i + 1, 0);
            grid->addWidget(m_quantite[i], i + 1, 1);
            grid->addWidget(m_quantiteUnit[i], i + 1, 2);
            grid->addWidget(m_kWh[i], i + 1, 3);
            grid->addWidget(m_kWhUnit[i], i + 1, 4);
            for (TOVdxEditNumber* e : {m_quantite[i], m_kWh[i]})
                connect(e, &QLineEdit::textEdited, this, [this] { runHandler([this] { consommationChanged(); }); });
        }
        // The electricity quantity is the only consumption field marked as required.
        m_quantite[0]->SetRequired(true);
        grid->setColumnStretch(5, 1);
        column->addWidget(lcgConsommation);
    }
    column->addStretch(1);
}

// Links consecutive pairs of widgets with setTabOrder. Tab goes through the list, then the fields
// from top to bottom, then each energy's quantity before its kWh field. Qt skips hidden and
// disabled widgets, so the quantities hidden for a new building drop out of the chain.
void TSitesPage::setTabOrderInReadingOrder()
{
    QList<QWidget*> order{nbSites,
                          edNumeroDossier,
                          edSiteTitle,
                          edSiteLieuxAdresse1,
                          edSiteLieuxVille,
                          meSiteLieuxCodePostal,
                          edSiteTotalArea,
                          btnSiteAreaLimit,
                          cboSiteVocation,
                          btnNatureNew,
                          btnNatureExistant,
                          btnSourceElectricity,
                          btnSourceCombustible};
    for (int i = 0; i < 4; ++i)
        order << m_quantite[i] << m_kWh[i];
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

bool TSitesPage::eventFilter(QObject* watched, QEvent* event)
{
    // With no use type chosen yet, the list's own search skips its first item: typing the first letters
    // of a use type must choose it whatever its place.
    if (watched == cboSiteVocation && event->type() == QEvent::KeyPress && cboSiteVocation->currentIndex() < 0) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        if (!typed.isEmpty() && typed.at(0).isLetterOrNumber()) {
            // Without Qt::MatchCaseSensitive the match ignores case, and the first item in list
            // order whose text starts with the typed text wins. Once an item is chosen the index
            // is no longer -1, so later keys reach the combo's own search.
            const int found = cboSiteVocation->findText(typed, Qt::MatchStartsWith);
            if (found >= 0) {
                cboSiteVocation->setCurrentIndex(found);
                // Returning true consumes the key, so the combo does not act on it a second time.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Sorts the use types by locale-aware name, with the ID deciding between equal names so the order
// is fixed. Each item carries its vocation ID as data: LoadSiteFields finds the item with
// findData, and SaveSiteFields reads the ID back.
void TSitesPage::fillVocations()
{
    cboSiteVocation->clear();
    std::vector<TOVKORVocationInfo*> vocations = KORApp().Vocations().Values();
    std::sort(vocations.begin(), vocations.end(), [](const TOVKORVocationInfo* a, const TOVKORVocationInfo* b) {
        const int byName = QString::localeAwareCompare(a->FNom, b->FNom);
        return byName != 0 ? byName < 0 : a->FID < b->FID;
    });
    for (const TOVKORVocationInfo* v : vocations)
        cboSiteVocation->addItem(v->FNom, v->FID);
    // The first item is chosen when the list is not empty. LoadSiteFields then replaces that
    // choice with the building's use type, or with -1.
    cboSiteVocation->setCurrentIndex(cboSiteVocation->count() > 0 ? 0 : -1);
}

// Leaves the project number alone: it belongs to the project, and DisplayProject sets or clears
// it.
void TSitesPage::clearFields()
{
    for (TOVdxEdit* e : {edSiteTitle, edSiteLieuxAdresse1, edSiteLieuxVille, meSiteLieuxCodePostal})
        e->SetText(QString());
    for (int i = 0; i < 4; ++i) {
        m_quantite[i]->SetValue(0.0);
        m_kWh[i]->SetValue(0.0);
    }
    edSiteTotalArea->SetValue(0.0);
    cboSiteVocation->setCurrentIndex(-1);
    for (QAction* a : {actNatureNew, actNatureExistant, actSourceEnergyElectricity, actSourceEnergyCombustible})
        a->setChecked(false);
    btnSiteAreaLimit->setVisible(false);
}

void TSitesPage::DisplayProject(TOVKORProject* project)
{
    // The guard stays raised until DisplayProject returns, which covers SelectSite(0). m_site is
    // also reset first, so SaveSiteFields writes nothing from the old fields into the new project.
    TDisplayingDataGuard displaying;
    m_project = project;
    m_site = nullptr;
    {
        // The list is cleared under a blocker, so currentRowChanged does not reach the selection
        // lambda while the rows change.
        const QSignalBlocker block(nbSites);
        nbSites->clear();
    }
    if (!project) {
        edNumeroDossier->SetText(QString());
        cboSiteVocation->clear();
        clearFields();
        setEnabled(false);
        // currentSiteChanged is emitted on every path, including when there is no project or no
        // building, so listeners always learn that the current building changed.
        emit currentSiteChanged();
        return;
    }
    setEnabled(true);
    fillVocations();
    edNumeroDossier->SetText(project->NoDossier());
    {
        const QSignalBlocker block(nbSites);
        for (const auto& site : project->Sites()) {
            auto* item = new QListWidgetItem(site->GetNoEtNom(), nbSites);
            item->setData(Qt::AccessibleTextRole, site->GetNoEtNom());
        }
    }
    if (project->SiteCount() > 0)
        SelectSite(0);
    else
        emit currentSiteChanged();
}

// An index out of range does nothing. The fields are saved into the building being left before
// m_site moves; in the other order, the old fields would be written into the new building.
void TSitesPage::SelectSite(int index)
{
    if (!m_project || index < 0 || index >= m_project->SiteCount())
        return;
    SaveSiteFields();
    m_site = &m_project->Site(index);
    {
        const QSignalBlocker block(nbSites);
        nbSites->setCurrentRow(index);
    }
    LoadSiteFields();
    emit currentSiteChanged();
}

// Compares each field with the building and writes only those that differ. A save with nothing
// changed neither calls DataChanged nor emits projectModified. Nothing is written while the
// displaying flag is up or when there is no building.
void TSitesPage::SaveSiteFields()
{
    if (!m_site || !m_project || displayingData())
        return;
    TOVKORSite& site = *m_site;
    bool changed = false;
    bool nameChanged = false;
    try {
        if (site.Name() != edSiteTitle->text()) {
            site.SetName(edSiteTitle->text());
            changed = nameChanged = true;
        }
        // With neither button of the pair down, as after clearFields, the building keeps its
        // current nature.
        const TOVKORNature nature = actNatureNew->isChecked()        ? TOVKORNature::NouveauBatiment
                                    : actNatureExistant->isChecked() ? TOVKORNature::BatimentExistant
                                                                     : site.Nature();
        if (nature != site.Nature()) {
            site.SetNature(nature);
            changed = true;
        }
        const TOVKORSource source = actSourceEnergyElectricity->isChecked()   ? TOVKORSource::Electrique
                                    : actSourceEnergyCombustible->isChecked() ? TOVKORSource::Combustible
                                                                              : site.Source();
        if (source != site.Source()) {
            site.SetSource(source);
            changed = true;
        }
        // The area is written only once the user changed it: a stored area with decimals stays as it is.
        if (edSiteTotalArea->IsModified() && edSiteTotalArea->Value() != site.Area()) {
            site.SetArea(edSiteTotalArea->Value());
            changed = true;
        }
        if (site.Address() != edSiteLieuxAdresse1->text()) {
            site.SetAddress(edSiteLieuxAdresse1->text());
            changed = true;
        }
        if (site.City() != edSiteLieuxVille->text()) {
            site.SetCity(edSiteLieuxVille->text());
            changed = true;
        }
        if (site.PostalCode() != meSiteLieuxCodePostal->Value()) {
            site.SetPostalCode(meSiteLieuxCodePostal->Value());
            changed = true;
        }
        // With no use type chosen (-1), the stored ID stays, so an empty combo never erases the
        // building's use type.
        if (cboSiteVocation->currentIndex() >= 0) {
            const int id = cboSiteVocation->currentData().toInt();
            if (id != site.VocationID()) {
                site.SetVocationID(id);
                changed = true;
            }
        }
        // Quantities are truncated before the comparison: a field showing 1500.8 stores 1500, and
        // it counts as unchanged when the model already holds 1500.
        for (int i = 0; i < 4; ++i) {
            const std::int32_t value = truncated(m_quantite[i]->Value());
            if (value != site.GetConsRef(kEnergies[i].Energie)) {
                site.SetConsRef(kEnergies[i].Energie, value);
                changed = true;
            }
        }
        // The kWh fields are written only when the model does not compute them. Otherwise the
        // model's own values stand, and consommationChanged shows them back.
        if (!site.AutoCalculerkWhEquiv()) {
            for (int i = 0; i < 4; ++i) {
                const std::int32_t value = truncated(m_kWh[i]->Value());
                if (value != site.GetConsRefkWh(kEnergies[i].Energie)) {
                    site.SetConsRefkWh(kEnergies[i].Energie, value);
                    changed = true;
                }
            }
        }
    } catch (...) {
        // What was written before the failure stays written, and counts as a change.
        if (changed) {
            m_project->DataChanged();
            emit projectModified();
        }
        // Rethrows so that runHandler shows the message to the user.
        throw;
    }
    // The captions in the list include the name, so the list is refreshed only when the name
    // changed.
    if (nameChanged)
        RefreshSiteCaptions();
    if (changed) {
        m_project->DataChanged();
        emit projectModified();
    }
}

// The layout is set first, then the values. The whole load runs under the guard, so the setters
// and the combo's index signal save nothing back.
void TSitesPage::LoadSiteFields()
{
    if (!m_site || !m_project)
        return;
    TDisplayingDataGuard displaying;
    const TOVKORSite& site = *m_site;
    UpdateSiteLayout();
    edSiteTitle->SetText(site.Name());
    actNatureNew->setChecked(site.IsNouveau());
    actNatureExistant->setChecked(site.IsExistant());
    actSourceEnergyElectricity->setChecked(site.IsTAE());
    actSourceEnergyCombustible->setChecked(site.IsCombustible());
    edSiteLieuxAdresse1->SetText(site.Address());
    edSiteLieuxVille->SetText(site.City());
    meSiteLieuxCodePostal->SetText(site.PostalCode());
    edSiteTotalArea->SetValue(site.Area());
    // A negative ID means no use type. findData returns -1 for an ID that is not in the list,
    // which also leaves the combo with no choice.
    if (site.VocationID() < 0)
        cboSiteVocation->setCurrentIndex(-1);
    else
        cboSiteVocation->setCurrentIndex(cboSiteVocation->findData(site.VocationID()));
    showConsumptionsFromModel();
    // The sealed look and the limit button come after the area is shown, because the button checks
    // the area displayed in the field.
    applySealedLook();
    updateAreaLimitButton();
}

void TSitesPage::UpdateSiteLayout()
{
    if (!m_site || !m_project)
        return;
    const TOVProgramme programme = m_project->OVProg();
    // The use-type row is hidden for ProgrammeSI_Presc and shown for every other programme.
    lciSiteVocation->setVisible(programme != ProgrammeSI_Presc);
    // Until a nature is chosen, the consumption group stays hidden whatever the programme, since
    // its meaning depends on the nature.
    if (!m_site->NatureIsSet()) {
        lcgConsommation->setVisible(false);
        lcgConsommation->setTitle(SitesTexts::NatureNonSpecifiee);
        return;
    }
    const bool nouveau = m_site->IsNouveau();
    // Once a nature is set, the consumption group is shown only under ProgrammeOE_SurM.
    lcgConsommation->setVisible(programme == ProgrammeOE_SurM);
    lcgConsommation->setTitle(nouveau ? SitesTexts::ConsommationNouveau : SitesTexts::ConsommationExistant);
    // A new building gives its reference consumption in kWh; an existing one gives its quantities, whose
    // kWh equivalents the model computes.
    lblQuantiteHeader->setVisible(!nouveau);
    for (int i = 0; i < 4; ++i) {
        m_quantite[i]->setVisible(!nouveau);
        m_quantiteUnit[i]->setVisible(!nouveau);
        m_kWh[i]->SetControlOptionComputed(!nouveau);
    }
}

// A sealed project locks the nature, the source, the use type and the area. The name, the address
// and the consumptions stay editable. The tool buttons follow the enabled state of their default
// action, so disabling the actions disables the buttons.
void TSitesPage::applySealedLook()
{
    const bool sealed = m_project && m_project->IsSealed();
    for (QAction* a : {actNatureNew, actNatureExistant, actSourceEnergyElectricity, actSourceEnergyCombustible})
        a->setEnabled(!sealed);
    for (QWidget* w : std::initializer_list<QWidget*>{lcgNature, lcgSource, cboSiteVocation, lblSiteVocation,
                                                      edSiteTotalArea, lblSiteAreaLabel, lblSiteAreaUnit})
        w->setEnabled(!sealed);
}

// AreaLimitNotice gives a text only when the shown area breaks the programme's limit. With no
// project, or a sealed one, there is no text and the button is hidden.
void TSitesPage::updateAreaLimitButton()
{
    const bool sealed = m_project && m_project->IsSealed();
    const std::optional<QString> limit =
        m_project && !sealed ? TOVEntryRules::AreaLimitNotice(m_project->OVProg(), edSiteTotalArea->Value())
                             : std::nullopt;
    // The warning states the limit the area passed.
    const QString warning =
        limit ? SitesTexts::LimiteSuperficie + QLatin1Char('\n') + *limit : SitesTexts::LimiteSuperficie;
    btnSiteAreaLimit->setToolTip(warning);
    btnSiteAreaLimit->setAccessibleName(warning);
    btnSiteAreaLimit->setVisible(limit.has_value());
}

// Stops at whichever of the list and the project is shorter, so no row is read past the end of
// either one.
void TSitesPage::RefreshSiteCaptions()
{
    if (!m_project)
        return;
    for (int i = 0; i < nbSites->count() && i < m_project->SiteCount(); ++i) {
        const QString caption = m_project->Site(i).GetNoEtNom();
        nbSites->item(i)->setText(caption);
        nbSites->item(i)->setData(Qt::AccessibleTextRole, caption);
    }
    emit siteCaptionsChanged();
}

// Callers must have set m_site: it is used here without a check. The quantities are read first,
// then the kWh values through showKWhFromModel.
void TSitesPage::showConsumptionsFromModel()
{
    for (int i = 0; i < 4; ++i)
        m_quantite[i]->SetValue(m_site->GetConsRef(kEnergies[i].Energie));
    showKWhFromModel();
}

void TSitesPage::showKWhFromModel()
{
    for (int i = 0; i < 4; ++i)
        m_kWh[i]->SetValue(m_site->GetConsRefkWh(kEnergies[i].Energie));
}

// --- Field handlers ----------------------------------------------------------------------------------

void TSitesPage::numeroDossierChanged()
{
    // Nothing is written while the page is being filled or when the masked value equals the stored
    // number.
    if (!m_project || displayingData())
        return;
    const QString numero = edNumeroDossier->Value();
    if (numero == m_project->NoDossier())
        return;
    m_project->SetNoDossier(numero);
    emit projectModified();
}

void TSitesPage::fieldChanged()
{
    SaveSiteFields();
}

void TSitesPage::natureExecuted(QAction* chosen)
{
    QAction* other = chosen == actNatureNew ? actNatureExistant : actNatureNew;
    // The pressed button stays down, the other goes up (pressing the chosen one again keeps it chosen).
    chosen->setChecked(true);
    other->setChecked(false);
    // The buttons are set even when nothing is saved, so each pair stays exclusive during loads as
    // well.
    if (!m_site || displayingData())
        return;
    const TOVKORNature nature = chosen == actNatureNew ? TOVKORNature::NouveauBatiment : TOVKORNature::BatimentExistant;
    if (m_site->Nature() == nature)
        return; // the same nature: the consumptions entered stay
    {
        // The consumptions of one nature mean nothing for the other.
        TDisplayingDataGuard displaying;
        // The guard keeps these zeros from saving one at a time. The guard ends before
        // SaveSiteFields, which would otherwise return without writing. SaveSiteFields then writes
        // the new nature and the zeroed consumptions together: an existing building with 5000 kWh
        // of electricity that becomes new is stored with 0.
        for (int i = 0; i < 4; ++i) {
            m_quantite[i]->SetValue(0.0);
            m_kWh[i]->SetValue(0.0);
        }
    }
    SaveSiteFields();
    // The layout is updated after the save because it reads the nature from the building.
    UpdateSiteLayout();
}

void TSitesPage::sourceExecuted(QAction* chosen)
{
    QAction* other = chosen == actSourceEnergyElectricity ? actSourceEnergyCombustible : actSourceEnergyElectricity;
    chosen->setChecked(true);
    other->setChecked(false);
    // No building check is needed here: SaveSiteFields returns when there is no building.
    if (displayingData())
        return;
    SaveSiteFields();
}

void TSitesPage::consommationChanged()
{
    if (!m_site || displayingData())
        return;
    SaveSiteFields();
    // When the model computes the kWh values, the equivalents it has just derived from the
    // quantities are shown back. This runs under the guard, so showing them does not save them
    // again.
    if (m_site->AutoCalculerkWhEquiv()) {
        TDisplayingDataGuard displaying;
        showKWhFromModel();
    }
}

void TSitesPage::areaChanged()
{
    if (displayingData())
        return;
    // The button is updated before the save, so the warning appears even if the save throws.
    updateAreaLimitButton();
    SaveSiteFields();
}

void TSitesPage::areaLimitClicked()
{
    if (!m_project || !m_site)
        return;
    // AreaLimitFor gives a value only when the shown area is outside the programme's range.
    // Otherwise the click does nothing.
    const std::optional<double> limit = TOVEntryRules::AreaLimitFor(m_project->OVProg(), edSiteTotalArea->Value());
    if (!limit)
        return;
    KORApp().Dialogs().ShowDialogError(m_project->OVProg() == ProgrammeOE_Presc ? SitesTexts::LimiteProgramme2
                                                                                : SitesTexts::LimiteProgramme3);
    // A pending edit of any field is committed first.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    edSiteTotalArea->SetValue(*limit);
    // SaveSiteFields writes the area only when the field counts as modified, so the limit set from
    // code is marked as modified.
    edSiteTotalArea->MarkModified();
    // Setting the value from code emits no textEdited, so areaChanged is called directly to check
    // the button again and save the limit. The focus then goes back to the area field.
    areaChanged();
    edSiteTotalArea->setFocus();
}
