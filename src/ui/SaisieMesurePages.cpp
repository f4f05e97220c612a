// The three input pages of the measure editor: their widgets, their layout for the chosen
// measure, and the copy between the widgets and the values the model's entry rules work on.
#include "catalogue/AppKOR.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/MesureSaisieCaptions.h"
#include "model/EntryLimits.h"
#include "model/MesureImplantee.h"
#include "model/Project.h"
#include "ui/EntryControls.h"
#include "ui/SaisieMesure.h"
#include "ui/SaisieMesureTexts.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTextCursor>
#include <QToolButton>
#include <algorithm>

namespace T = SaisieMesureTexts;
using Champ = TOVKORChampSaisie;

namespace {

// Fixed width of every caption label on the standard page, so the fields of all rows start at the
// same left edge; a caption longer than this wraps onto more lines.
constexpr int LargeurCaption = 230;
// Width that row gives to plain line edits and to number fields, since TOVdxEditNumber derives
// from QLineEdit; combo boxes get 300 instead. Check boxes keep their natural width.
constexpr int LargeurChamp = 180;
// Cap enforced by the textChanged handler in buildStandardPage, because QPlainTextEdit has no
// maximum length of its own.
constexpr int MaxJustificatif = KOREntryLimits::JustificatifMax;

// A list never cuts its choices: its drop-down is as wide as the longest one, and each choice, like
// the closed list, tells its whole text as a tooltip.
void fitChoices(QComboBox* list)
{
    int widest = 0;
    for (int i = 0; i < list->count(); ++i) {
        // Only the drop-down view is widened; the closed box keeps the width row gave it. That is
        // why every item, and not only the current one, carries its text as a tooltip.
        list->setItemData(i, list->itemText(i), Qt::ToolTipRole);
        widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(list->itemText(i)));
    }
    // The extra room covers the view's frame on both sides, a vertical scroll bar and 24 pixels of
    // slack. With a widest text of 200 px, a 1 px frame and a 16 px scroll bar, the view gets at
    // least 200 + 2 + 16 + 24 = 242 px.
    const int margins = 2 * list->view()->frameWidth() + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    // The view's own column hint, plus the same margins, serves as a floor when it is wider than
    // the measured text.
    list->view()->setMinimumWidth(std::max(widest + margins, list->view()->sizeHintForColumn(0) + margins));
}

// Index into m_rows, m_rowCaptions and m_rowUnits. These arrays are sized by ChampSaisieCount, so
// each Champ passed here must be below that count.
int idx(Champ champ)
{
    return static_cast<int>(champ);
}

// A number field of the editor; its bounds and decimals are those of the measure being entered.
TOVdxEditNumber* numberField(const QString& objectName, QWidget* parent)
{
    // No range is set here. LayoutSaisieStd later finds the one field whose object name equals the
    // layout's Valeur.Name and sets its bounds, so the object name given here is also the lookup
    // key.
    auto* field = new TOVdxEditNumber(parent);
    field->setObjectName(objectName);
    return field;
}

QToolButton* infoButton(const QString& objectName, const QString& about, QWidget* parent)
{
    // The button shows only an icon. Its accessible name carries the subject through InfoBouton,
    // while the tooltip stays generic. StrongFocus lets it take focus by both Tab and click.
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(QStyle::SP_MessageBoxInformation));
    button->setAutoRaise(true);
    button->setAccessibleName(T::InfoBouton.arg(about));
    button->setToolTip(T::Information);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QPushButton* zoneButton(const QString& objectName, const QString& text, QWidget* parent)
{
    // A checkable push button acts as a toggle. The page groups these buttons in exclusive
    // QButtonGroups, so they behave like radio buttons.
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setCheckable(true);
    button->setMinimumWidth(150);
    return button;
}

// Releases every button of an exclusive group (an exclusive group alone never lets go of the last one).
void releaseAll(QButtonGroup* group)
{
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    // Exclusivity is restored before returning, so the next click by the user checks exactly one
    // button of the group again.
    group->setExclusive(true);
}

int helpContext(TKORHelpTopic topic)
{
    try {
        // Any std::exception from the topic lookup becomes 0. assignHelpTopics calls this for each
        // widget in turn, so one missing topic does not stop the rest.
        return KORApp().GetHelpTopic(topic);
    } catch (const std::exception&) {
        // An edition without a page for this topic: F1 walks up to the page of the parent.
        return 0;
    }
}

void setHelp(QWidget* widget, TKORHelpTopic topic)
{
    // The topic is stored as a dynamic property under the name defined by TOrvalieApplication. A 0
    // from helpContext is stored as well.
    widget->setProperty(TOrvalieApplication::HelpContextProperty, helpContext(topic));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction

QWidget* TfrmAjoutMesure::buildStandardPage()
{
    QVBoxLayout* pageLayout = nullptr;
    // newPage hands back the page's own layout through pageLayout. The rows go inside a scroll
    // area because many of them can be visible at once.
    QWidget* page = newPage(QStringLiteral("tsEditMesureStd"), pageLayout);
    QScrollArea* scroll = newScrollArea(page, pageLayout, QStringLiteral("sbEditMesureStd"));
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("lcEditMesureStd"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(4);
    scroll->setWidget(content);

    // Plain text format, so a measure name containing markup characters is shown as written.
    // LayoutSaisieStd fills in the text.
    lblNomMesure = new QLabel(content);
    lblNomMesure->setObjectName(QStringLiteral("lblNomMesure"));
    lblNomMesure->setTextFormat(Qt::PlainText);
    lblNomMesure->setWordWrap(true);
    QFont nomFont = lblNomMesure->font();
    nomFont.setBold(true);
    lblNomMesure->setFont(nomFont);
    layout->addWidget(lblNomMesure);
    layout->addSpacing(4);

    // One row: caption, field, unit and an optional information button.
    auto row = [&](Champ champ, QWidget* field, QToolButton* info = nullptr) {
        // Each row registers its widget, caption and unit label under the Champ index.
        // LayoutSaisieStd shows or hides the whole row by that index and fills in the caption and
        // unit, which start out empty here.
        auto* rowWidget = new QWidget(content);
        rowWidget->setObjectName(QStringLiteral("row_") + field->objectName());
        auto* h = new QHBoxLayout(rowWidget);
        h->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(rowWidget);
        caption->setFixedWidth(LargeurCaption);
        caption->setWordWrap(true);
        // The buddy link is how LayoutSaisieStd later finds the unit label of the value field. It
        // is also how LayoutSaisieStd copies each caption into its field's accessible name.
        caption->setBuddy(field);
        h->addWidget(caption);
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field))
            field->setFixedWidth(qobject_cast<QComboBox*>(field) ? 300 : LargeurChamp);
        // The field was created on content. Reparenting it into the row makes hiding the row hide
        // the field too.
        field->setParent(rowWidget);
        h->addWidget(field);
        auto* unit = new QLabel(rowWidget);
        h->addWidget(unit);
        if (info)
            h->addWidget(info);
        h->addStretch(1);
        layout->addWidget(rowWidget);
        // LayoutSaisieStd calls setVisible on every m_rows slot. Each Champ below ChampSaisieCount
        // therefore needs a widget, either from row or from the direct assignments further down.
        m_rows[static_cast<std::size_t>(idx(champ))] = rowWidget;
        m_rowCaptions[static_cast<std::size_t>(idx(champ))] = caption;
        m_rowUnits[static_cast<std::size_t>(idx(champ))] = unit;
    };
    // Fields are created on content here and moved into their row by row.
    auto number = [content](const char* name) { return numberField(QString::fromLatin1(name), content); };
    auto combo = [content](const char* name) {
        auto* c = new QComboBox(content);
        c->setObjectName(QString::fromLatin1(name));
        // The tooltip follows the current choice, so a text cut off by the 300-pixel box can still
        // be read. The combo box itself is the connection's context, so the connection ends with
        // it.
        QObject::connect(c, &QComboBox::currentIndexChanged, c, [c] { c->setToolTip(c->currentText()); });
        return c;
    };

    // Each assignment yields the new widget, so the member is set and passed to row in one step.
    row(Champ::Pourcentage, edMesureDetailPourcentage = number("edMesureDetailPourcentage"));
    row(Champ::Superficie, edMesureDetailSuperficie = number("edMesureDetailSuperficie"));
    row(Champ::Refrig, edMesureDetailRefrig = number("edMesureDetailRefrig"));
    row(Champ::PuissanceGenerique, cboPuissance = combo("cboPuissance"));
    row(Champ::FluxLumineux, edFluxLumineux = number("edFluxLumineux"));
    row(Champ::Puissance, edPuissance = number("edPuissance"));
    row(Champ::Longueur, edLongueur = number("edLongueur"));
    row(Champ::Quantite, edQuantite = number("edQuantite"));
    row(Champ::COP, edCOPConception = number("edCOPConception"));
    row(Champ::LongueurHotte, edLongeurHotte = number("edLongeurHotte"));
    row(Champ::PuissanceRecup, edPuissanceEquipRecup_KW = number("edPuissanceEquipRecup_KW"));
    row(Champ::PuissanceVentilateur, cboPuissanceVentilateurTourRefroid = combo("cboPuissanceVentilateurTourRefroid"));
    row(Champ::TemperatureCondensation, cboTemperatureCondensationMin = combo("cboTemperatureCondensationMin"));
    row(Champ::PuissanceMoteur, cboPuissanceMoteur = combo("cboPuissanceMoteur"));
    cboNombreGlace = combo("cboNombreGlace");
    // The ice count choices are fixed at one to four and are never refilled by LayoutSaisieStd.
    // LoadInputs and collectInputs go by list index, so index 0 is the first choice.
    cboNombreGlace->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cboNombreGlace->setFixedWidth(80);
    row(Champ::NombreGlaces, cboNombreGlace);
    // row has just set every combo box to 300 px wide, so the 80 set before the call is set again
    // here.
    cboNombreGlace->setFixedWidth(80);
    row(Champ::SuperficiePlanEau, edSuperficiePlanEau = number("edSuperficiePlanEau"));
    edDescModele = new QLineEdit(content);
    edDescModele->setObjectName(QStringLiteral("edDescModele"));
    // Maximum length comes from the shared entry limits.
    edDescModele->setMaxLength(KOREntryLimits::DescModeleMax);
    btnInfoDescModele =
        infoButton(QStringLiteral("btnInfoDescModele"),
                   TOVKORMesureSaisieInfoCaptions::GetCaption(TOVKORMesureSaisieOption::DescModele), content);
    row(Champ::DescModele, edDescModele, btnInfoDescModele);
    // row gave this QLineEdit LargeurChamp (180 px). It is widened afterwards to 300 px, the width
    // of the combo boxes.
    edDescModele->setFixedWidth(300);
    row(Champ::ModeControl, cboEclIntCtrl = combo("cboEclIntCtrl"));

    chkECSElectrique = new QCheckBox(content);
    chkECSElectrique->setObjectName(QStringLiteral("chkECSElectrique"));
    btnInfoECS =
        infoButton(QStringLiteral("btnInfoECSElectrique"),
                   TOVKORMesureSaisieInfoCaptions::GetCaption(TOVKORMesureSaisieOption::ECSElectrique), content);
    row(Champ::ECSElectrique, chkECSElectrique, btnInfoECS);
    chkEfficactieLuminaire = new QCheckBox(content);
    chkEfficactieLuminaire->setObjectName(QStringLiteral("chkEfficactieLuminaire"));
    btnInfoDLC = infoButton(QStringLiteral("btnInfoDLCPremium"),
                            TOVKORMesureSaisieInfoCaptions::GetCaption(TOVKORMesureSaisieOption::DLCPremium), content);
    row(Champ::DLCPremium, chkEfficactieLuminaire, btnInfoDLC);

    // The message stands as the Champ::AucunParametre row. It is registered only in m_rows, with
    // no caption or unit, so the caption loops in LayoutSaisieStd skip it.
    lblAucunParametre = new QLabel(T::AucunParametre, content);
    lblAucunParametre->setObjectName(QStringLiteral("lblAucunParametre"));
    lblAucunParametre->setWordWrap(true);
    m_rows[static_cast<std::size_t>(idx(Champ::AucunParametre))] = lblAucunParametre;
    layout->addWidget(lblAucunParametre);

    // Programme 1: the four zone buttons.
    grpTypeEspace = new QGroupBox(T::TypeEspace, content);
    grpTypeEspace->setObjectName(QStringLiteral("grpTypeEspace"));
    auto* zones = new QGridLayout(grpTypeEspace);
    btnAireProduction = zoneButton(QStringLiteral("btnAireProduction"), T::AireProduction, grpTypeEspace);
    btnBureaux = zoneButton(QStringLiteral("btnBureaux"), T::Bureaux, grpTypeEspace);
    btnZoneMoyenne = zoneButton(QStringLiteral("btnZoneRefrigereMoyenne"), T::RefrigereMoyenne, grpTypeEspace);
    btnZoneBasse = zoneButton(QStringLiteral("btnZoneRefrigereBasse"), T::RefrigereBasse, grpTypeEspace);
    zones->addWidget(btnAireProduction, 0, 0);
    zones->addWidget(btnBureaux, 0, 1);
    zones->addWidget(btnZoneMoyenne, 1, 0);
    zones->addWidget(btnZoneBasse, 1, 1);
    // A QButtonGroup is exclusive by default, so the four zone buttons form a single choice.
    // Clearing all four takes releaseAll.
    auto* zoneGroup = new QButtonGroup(grpTypeEspace);
    zoneGroup->setObjectName(QStringLiteral("bgTypeEspace"));
    for (QPushButton* b : {btnAireProduction, btnBureaux, btnZoneMoyenne, btnZoneBasse})
        zoneGroup->addButton(b);
    // The whole group box is the Champ::ZonesProgramme1 row.
    m_rows[static_cast<std::size_t>(idx(Champ::ZonesProgramme1))] = grpTypeEspace;
    layout->addWidget(grpTypeEspace);

    // Other programmes: the refrigerated-space box and its two buttons.
    auto* refrigere = new QWidget(content);
    // The check box and the two temperature buttons share one row widget, registered as
    // Champ::EspaceRefrigere, so they are shown or hidden together.
    refrigere->setObjectName(QStringLiteral("rowEspaceRefrigere"));
    auto* refrigereLayout = new QVBoxLayout(refrigere);
    refrigereLayout->setContentsMargins(0, 0, 0, 0);
    auto* refrigereLine = new QHBoxLayout;
    chkEspaceRefrigere = new QCheckBox(T::EspaceEstRefrigere, refrigere);
    // Object name taken from the KORSaisieControls constants rather than a literal.
    chkEspaceRefrigere->setObjectName(KORSaisieControls::EspaceRefrigere);
    btnInfoEspaceRefrigere = infoButton(QStringLiteral("btnInfoEspaceRefrigere"), T::EspaceRefrigere, refrigere);
    refrigereLine->addWidget(chkEspaceRefrigere);
    refrigereLine->addWidget(btnInfoEspaceRefrigere);
    refrigereLine->addStretch(1);
    refrigereLayout->addLayout(refrigereLine);
    grpTypeEspaceRefrigere = new QGroupBox(T::TypeEspaceRefrigere, refrigere);
    grpTypeEspaceRefrigere->setObjectName(QStringLiteral("grpTypeEspaceRefrigere"));
    auto* refrigereButtons = new QHBoxLayout(grpTypeEspaceRefrigere);
    btnRefrigereBasse = zoneButton(QStringLiteral("btnRefrigereBasse"), T::RefrigereBasse, grpTypeEspaceRefrigere);
    btnRefrigereMoyenne =
        zoneButton(QStringLiteral("btnRefrigereMoyenne"), T::RefrigereMoyenne, grpTypeEspaceRefrigere);
    refrigereButtons->addWidget(btnRefrigereBasse);
    refrigereButtons->addWidget(btnRefrigereMoyenne);
    refrigereButtons->addStretch(1);
    // This group is independent of the zone group, so a zone button and a refrigerated-space
    // button can both be checked. collectInputs reads the two into Zone and TypeRefrigere.
    auto* refrigereGroup = new QButtonGroup(grpTypeEspaceRefrigere);
    refrigereGroup->setObjectName(QStringLiteral("bgTypeEspaceRefrigere"));
    refrigereGroup->addButton(btnRefrigereBasse);
    refrigereGroup->addButton(btnRefrigereMoyenne);
    refrigereLayout->addWidget(grpTypeEspaceRefrigere);
    m_rows[static_cast<std::size_t>(idx(Champ::EspaceRefrigere))] = refrigere;
    layout->addWidget(refrigere);

    // The hours override box and its group.
    auto* override = new QWidget(content);
    // The hours override check box and its group box form one row, registered as
    // Champ::OverrideHoraire.
    override->setObjectName(QStringLiteral("rowOverride"));
    auto* overrideLayout = new QVBoxLayout(override);
    overrideLayout->setContentsMargins(0, 0, 0, 0);
    chkOverride = new QCheckBox(T::OverrideHoraire, override);
    chkOverride->setObjectName(QStringLiteral("chkOverride"));
    overrideLayout->addWidget(chkOverride);
    grpParticularites = new QGroupBox(T::Particularites, override);
    grpParticularites->setObjectName(QStringLiteral("grpParticularites"));
    auto* particularites = new QGridLayout(grpParticularites);
    auto* heuresLabel = new QLabel(T::HoraireAnnuel, grpParticularites);
    edOverrideNbHeure = numberField(KORSaisieControls::OverrideNbHeure, grpParticularites);
    // Unlike the per-measure value field, this field takes its bounds once, from the annual-hours
    // entry rules. SetKeepBeyondBounds takes the rule's own flag.
    const TOVNumberFieldRules horaire = KOREntryLimits::HoraireAnnuel();
    edOverrideNbHeure->SetRange(horaire.MinValue, horaire.MaxValue, horaire.Decimals);
    edOverrideNbHeure->SetKeepBeyondBounds(horaire.KeepBeyondBounds);
    edOverrideNbHeure->setFixedWidth(LargeurChamp);
    heuresLabel->setBuddy(edOverrideNbHeure);
    btnOverrideDefaut = new QToolButton(grpParticularites);
    btnOverrideDefaut->setObjectName(QStringLiteral("btnOverrideDefaut"));
    btnOverrideDefaut->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnOverrideDefaut->setAccessibleName(T::HeuresDefaut);
    btnOverrideDefaut->setToolTip(T::HeuresDefaut);
    btnOverrideAvertissement = new QToolButton(grpParticularites);
    btnOverrideAvertissement->setObjectName(QStringLiteral("btnOverrideAvertissement"));
    btnOverrideAvertissement->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    btnOverrideAvertissement->setAccessibleName(T::HeuresAvertissement);
    btnOverrideAvertissement->setToolTip(T::HeuresAvertissement);
    // Stays hidden until onOverrideHoursChanged sees a typed value above 8760.
    btnOverrideAvertissement->hide();
    auto* heures = new QHBoxLayout;
    heures->addWidget(edOverrideNbHeure);
    heures->addWidget(new QLabel(T::HeuresUnite, grpParticularites));
    heures->addWidget(btnOverrideDefaut);
    heures->addWidget(btnOverrideAvertissement);
    heures->addStretch(1);
    auto* justLabel = new QLabel(T::Justificatif, grpParticularites);
    memOverrideJust = new QPlainTextEdit(grpParticularites);
    memOverrideJust->setObjectName(KORSaisieControls::OverrideJust);
    memOverrideJust->setAccessibleName(T::Justificatif);
    // Tab moves focus out of the justification box instead of inserting a tab character, so
    // keyboard navigation continues through the page.
    memOverrideJust->setTabChangesFocus(true);
    memOverrideJust->setFixedHeight(60);
    justLabel->setBuddy(memOverrideJust);
    particularites->addWidget(heuresLabel, 0, 0);
    particularites->addLayout(heures, 0, 1);
    particularites->addWidget(justLabel, 1, 0, Qt::AlignTop);
    particularites->addWidget(memOverrideJust, 1, 1);
    overrideLayout->addWidget(grpParticularites);
    m_rows[static_cast<std::size_t>(idx(Champ::OverrideHoraire))] = override;
    layout->addWidget(override);
    layout->addStretch(1);

    // Toggling either box reruns updateActions, so the wizard buttons follow the new state.
    connect(chkOverride, &QCheckBox::toggled, this, [this] { updateActions(); });
    connect(chkEspaceRefrigere, &QCheckBox::toggled, this, [this] { updateActions(); });
    // Every change to the hours text rechecks the default button and the warning button.
    connect(edOverrideNbHeure, &QLineEdit::textChanged, this, [this] { onOverrideHoursChanged(); });
    connect(btnOverrideDefaut, &QToolButton::clicked, this, [this] { onOverrideDefault(); });
    connect(btnOverrideAvertissement, &QToolButton::clicked, this, [this] { onOverrideWarning(); });
    connect(memOverrideJust, &QPlainTextEdit::textChanged, this, [this] {
        // Example: with a cap of 500, pasting text that makes 520 characters keeps the first 500.
        // setPlainText fires textChanged again, but the length then equals the cap, so nothing
        // more happens. The cursor goes back to the end because setPlainText resets it.
        if (memOverrideJust->toPlainText().size() > MaxJustificatif) {
            memOverrideJust->setPlainText(memOverrideJust->toPlainText().left(MaxJustificatif));
            memOverrideJust->moveCursor(QTextCursor::End);
        }
    });
    connect(btnInfoDescModele, &QToolButton::clicked, this, [this] {
        // The model description and refrigerated-space buttons show a titled message. The ECS and
        // DLC buttons show a plain one.
        showInfo(TOVKORMesureSaisieInfoCaptions::GetCaption(TOVKORMesureSaisieOption::DescModele), T::InfoDescModele);
    });
    connect(btnInfoECS, &QToolButton::clicked, this, [this] { showInfoMessage(T::InfoECS); });
    connect(btnInfoDLC, &QToolButton::clicked, this, [this] { showInfoMessage(T::InfoDLC); });
    connect(btnInfoEspaceRefrigere, &QToolButton::clicked, this,
            [this] { showInfo(T::EspaceRefrigere, T::InfoEspaceRefrigere); });
    return page;
}

QWidget* TfrmAjoutMesure::buildAutrePage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(QStringLiteral("tsEditMesureAutre"), layout);

    auto* nomLine = new QHBoxLayout;
    auto* nomLabel = new QLabel(T::NomMesure, page);
    edAutreNom = new QLineEdit(page);
    edAutreNom->setObjectName(KORSaisieControls::AutreNom);
    // Maximum length comes from the shared entry limits.
    edAutreNom->setMaxLength(KOREntryLimits::AutreNomMax);
    nomLabel->setBuddy(edAutreNom);
    nomLine->addWidget(nomLabel);
    nomLine->addWidget(edAutreNom, 1);
    layout->addLayout(nomLine);

    auto* gains = new QGroupBox(T::Gains, page);
    gains->setObjectName(QStringLiteral("grpGains"));
    auto* columns = new QHBoxLayout(gains);
    // Energy order is electricity, natural gas, propane, then Mazout. Index e names the same
    // energy in m_autreKwh, m_autreBrut and m_tarvo, and in the value arrays that LoadInputs and
    // collectInputs copy.
    const std::array<QString, 4> energies{T::Electricite, T::GazNaturel, T::Propane, T::Mazout};
    // Raw units by energy: kWh, m³, litre and litre.
    const std::array<QString, 4> unitesBrutes{T::UniteKwh, T::UniteM3, T::UniteLitre, T::UniteLitre};
    const std::array<const char*, 4> nomsKwh{"edAutreConsElectrickWh", "edAutreConsGazNaturelkWh",
                                             "edAutreConsPropanekWh", "edAutreConsMazoutkWh"};
    const std::array<const char*, 4> nomsBruts{"edAutreConsElectric", "edAutreConsGazNaturel", "edAutreConsPropane",
                                               "edAutreConsMazout"};
    // Builds one column: a radio button, a group box with the same caption, and four number
    // fields. The brut flag picks the raw rules and units, and fills the given array in energy
    // order.
    auto column = [&](QRadioButton*& radio, const char* radioName, const QString& caption, QGroupBox*& group,
                      const char* groupName, std::array<TOVdxEditNumber*, 4>& fields,
                      const std::array<const char*, 4>& names, bool brut) {
        auto* v = new QVBoxLayout;
        // Both radio buttons share the parent gains. Qt's auto-exclusivity therefore makes them
        // one choice without a QButtonGroup.
        radio = new QRadioButton(caption, gains);
        radio->setObjectName(QString::fromLatin1(radioName));
        v->addWidget(radio);
        group = new QGroupBox(caption, gains);
        group->setObjectName(QString::fromLatin1(groupName));
        auto* grid = new QGridLayout(group);
        for (int e = 0; e < 4; ++e) {
            auto* label = new QLabel(energies[static_cast<std::size_t>(e)], group);
            auto* field = numberField(QString::fromLatin1(names[static_cast<std::size_t>(e)]), group);
            // One rule set per column, the same for all four energies.
            const TOVNumberFieldRules rules = brut ? KOREntryLimits::AutreBrut() : KOREntryLimits::AutreKwh();
            field->SetRange(rules.MinValue, rules.MaxValue, rules.Decimals);
            field->setFixedWidth(130);
            label->setBuddy(field);
            // The same energy label appears in both columns, so the column caption is appended to
            // tell the two fields apart for assistive tools.
            field->setAccessibleName(energies[static_cast<std::size_t>(e)] + QStringLiteral(" (") + caption +
                                     QStringLiteral(")"));
            // Example: in the equivalent column, electricity shows kWh and the other three show
            // the kWh-equivalent unit. In the raw column, natural gas shows m³.
            const QString unite =
                brut ? unitesBrutes[static_cast<std::size_t>(e)] : (e == 0 ? T::UniteKwh : T::UniteKwhEquivalent);
            grid->addWidget(label, e, 0);
            grid->addWidget(field, e, 1);
            grid->addWidget(new QLabel(unite, group), e, 2);
            fields[static_cast<std::size_t>(e)] = field;
        }
        v->addWidget(group);
        v->addStretch(1);
        columns->addLayout(v, 1);
    };
    column(rbSaisiAutreEquiv, "rbSaisiAutreEquiv", T::SaisirEquivalentes, grpAutreEquiv, "grpAutreEquiv", m_autreKwh,
           nomsKwh, false);
    column(rbSaisiAutreBrute, "rbSaisiAutreBrute", T::SaisirBrutes, grpAutreBrute, "grpAutreBrute", m_autreBrut,
           nomsBruts, true);
    layout->addWidget(gains);
    layout->addStretch(1);

    // clicked fires on user action, not on setChecked. The radio states set by LoadInputs
    // therefore do not trigger the zeroing in onAutreRadioClicked.
    connect(rbSaisiAutreEquiv, &QRadioButton::clicked, this, [this] { onAutreRadioClicked(); });
    connect(rbSaisiAutreBrute, &QRadioButton::clicked, this, [this] { onAutreRadioClicked(); });
    // Only the raw fields are connected. Each raw change rewrites all four equivalent fields,
    // while typing in the equivalent column changes nothing else.
    for (TOVdxEditNumber* field : m_autreBrut)
        connect(field, &QLineEdit::textChanged, this, [this] { onBrutChanged(); });
    return page;
}

QWidget* TfrmAjoutMesure::buildTARVOPage()
{
    QVBoxLayout* layout = nullptr;
    QWidget* page = newPage(QStringLiteral("tsEditMesureTARVO"), layout);
    auto* group = new QGroupBox(T::TARVOGroupe, page);
    group->setObjectName(QStringLiteral("grpTARVO"));
    auto* grid = new QGridLayout(group);
    const std::array<QString, 4> energies{T::Electricite, T::GazNaturel, T::Propane, T::Mazout};
    const std::array<const char*, 4> names{"edTARVOEletric", "edTARVOGazNaturel", "edTARVOPropane", "edTARVOMazout"};
    for (int e = 0; e < 4; ++e) {
        const auto i = static_cast<std::size_t>(e);
        auto* label = new QLabel(energies[i], group);
        auto* field = numberField(QString::fromLatin1(names[i]), group);
        // Electricity takes the electricity rules; natural gas, propane and Mazout all take the
        // natural-gas rules.
        const TOVNumberFieldRules rules =
            KOREntryLimits::TARVO(e == 0 ? TOVKORTypeEnergie::Electricite : TOVKORTypeEnergie::GazNaturel);
        field->SetRange(rules.MinValue, rules.MaxValue, rules.Decimals);
        field->setFixedWidth(LargeurChamp);
        label->setBuddy(field);
        grid->addWidget(label, e, 0);
        grid->addWidget(field, e, 1);
        grid->addWidget(new QLabel(e == 0 ? T::UniteKwh : T::UniteKwhEquivalent, group), e, 2);
        m_tarvo[i] = field;
    }
    // The empty fourth column takes the extra width, which keeps labels, fields and units packed
    // on the left.
    grid->setColumnStretch(3, 1);
    layout->addWidget(group);
    layout->addStretch(1);
    return page;
}

void TfrmAjoutMesure::assignHelpTopics()
{
    using H = TKORHelpTopic;
    // Every widget named here is dereferenced, so this must run after all five pages are built. A
    // field and its information button share a topic, as ECS does.
    setHelp(this, H::AjoutMesure);
    setHelp(m_pages[tsSelBatiment], H::EditionMesure_SelectionBatiment);
    setHelp(m_pages[tsSelMesure], H::SelectionMesure);
    setHelp(m_pages[tsEditMesureStd], H::EditionMesure_Regulier);
    setHelp(chkECSElectrique, H::EditionMesure_Regulier);
    setHelp(btnInfoECS, H::EditionMesure_Regulier);
    setHelp(chkOverride, H::EditionMesure_Option_Justificatif);
    setHelp(edOverrideNbHeure, H::EditionMesure_Option_Justificatif);
    setHelp(memOverrideJust, H::EditionMesure_Option_Justificatif);
    setHelp(edPuissance, H::EditionMesure_Champ_Puissance);
    setHelp(cboPuissance, H::EditionMesure_Champ_Puissance);
    setHelp(edMesureDetailRefrig, H::EditionMesure_Champ_Refrigeration);
    setHelp(edLongueur, H::EditionMesure_Champ_Longueur);
    setHelp(edDescModele, H::EditionMesure_Champ_DesciptionModele);
    setHelp(btnInfoDescModele, H::EditionMesure_Champ_DesciptionModele);
    setHelp(cboEclIntCtrl, H::EditionMesure_Champ_ControlEclaireInterieur);
    setHelp(chkEspaceRefrigere, H::EditionMesure_Champ_Espace_Refrigere);
    setHelp(btnInfoEspaceRefrigere, H::EditionMesure_Champ_Espace_Refrigere);
    setHelp(btnZoneBasse, H::EditionMesure_Champ_Espace_Refrigere_BasseTemperature);
    setHelp(btnRefrigereBasse, H::EditionMesure_Champ_Espace_Refrigere_BasseTemperature);
    setHelp(btnZoneMoyenne, H::EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature);
    setHelp(btnRefrigereMoyenne, H::EditionMesure_Champ_Espace_Refrigere_MoyenneTemperature);
    setHelp(btnAireProduction, H::EditionMesure_Champ_Espace_Production);
    setHelp(btnBureaux, H::EditionMesure_Champ_Espace_Bureau);
    setHelp(edFluxLumineux, H::EditionMesure_Champ_FluxLumineux);
    setHelp(edQuantite, H::EditionMesure_Champ_Quantite);
    setHelp(edCOPConception, H::EditionMesure_Champ_COPConception);
    setHelp(edLongeurHotte, H::EditionMesure_Champ_LongueurHotte);
    setHelp(edPuissanceEquipRecup_KW, H::EditionMesure_Champ_Puissance_Recup_kW);
    setHelp(cboPuissanceVentilateurTourRefroid, H::EditionMesure_Champ_Puissance_Ventilateur_TourRefroid);
    setHelp(chkEfficactieLuminaire, H::EditionMesure_Option_LuminaireEfficace);
    setHelp(btnInfoDLC, H::EditionMesure_Option_LuminaireEfficace);
    setHelp(cboPuissanceMoteur, H::EditionMesure_Champ_Puissance_Moteur);
    setHelp(cboTemperatureCondensationMin, H::EditionMesure_Champ_Temperature_CondensationMin);
    setHelp(cboNombreGlace, H::EditionMesure_Champ_NbGlace);
    setHelp(edSuperficiePlanEau, H::EditionMesure_Champ_Superficie_eau);
    setHelp(edMesureDetailPourcentage, H::EditionMesure_Champ_Pourcentage);
    setHelp(edMesureDetailSuperficie, H::EditionMesure_Champ_Superficie);
    setHelp(m_pages[tsEditMesureAutre], H::Mesure_Autre);
    setHelp(edAutreNom, H::EditionMesure_Champ_Nom);
    setHelp(m_pages[tsEditMesureTARVO], H::Mesure_Tarvo);
}

// ---------------------------------------------------------------------------------------------
// Layout and values

TOVKORPageSaisie TfrmAjoutMesure::inputPage() const
{
    return m_layout.Page;
}

void TfrmAjoutMesure::ResetInputs()
{
    // Clears the values that would otherwise carry over from an earlier measure. The lists and the
    // value field are left alone: LayoutSaisieStd clears and refills the lists.
    edDescModele->clear();
    memOverrideJust->clear();
    edQuantite->SetValue(0.0);
    edOverrideNbHeure->SetValue(0.0);
    chkEfficactieLuminaire->setChecked(false);
    chkOverride->setChecked(false);
    chkEspaceRefrigere->setChecked(false);
    // group() returns the button's QButtonGroup, so this clears all four zone buttons, and the
    // next line clears both refrigerated buttons.
    releaseAll(btnBureaux->group());
    releaseAll(btnRefrigereBasse->group());
    for (TOVdxEditNumber* field : m_autreKwh)
        field->SetValue(0.0);
    for (TOVdxEditNumber* field : m_autreBrut)
        field->SetValue(0.0);
}

namespace {

QComboBox* listOf(const TOVKORSaisieLayout& layout, const std::array<QComboBox*, 4>& lists)
{
    // The champs order must match the order of the lists passed in. The list returned belongs to
    // the first of these Champs the layout shows, or nullptr when it shows none of them.
    const std::array<Champ, 4> champs{Champ::PuissanceGenerique, Champ::PuissanceVentilateur,
                                      Champ::TemperatureCondensation, Champ::PuissanceMoteur};
    for (std::size_t i = 0; i < champs.size(); ++i)
        if (layout.Shows(champs[i]))
            return lists[i];
    return nullptr;
}

} // namespace

void TfrmAjoutMesure::LayoutSaisieStd()
{
    // The header is updated even with no measure chosen; without one, the rows keep their previous
    // state.
    SetHeader(m_nav.GetHeaderText(KORApp().IsDeveloperRun()));
    if (!FxMesure)
        return;
    // A developer run prefixes the name with the measure's FID and " = ".
    lblNomMesure->setText(T::MesurePrefixe + (KORApp().IsDeveloperRun() ? QString::number(FxMesure->FID) +
                                                                              QStringLiteral(" = ") + FxMesure->FNom
                                                                        : FxMesure->FNom));
    // Every slot is dereferenced, which relies on each Champ having a row widget from
    // buildStandardPage.
    for (int c = 0; c < ChampSaisieCount; ++c)
        m_rows[static_cast<std::size_t>(c)]->setVisible(m_layout.Shows(static_cast<Champ>(c)));
    // Captions are filled and all unit labels blanked. Only the value field gets its unit back,
    // further down.
    for (int c = 0; c < ChampSaisieCount; ++c) {
        const auto champ = static_cast<Champ>(c);
        if (QLabel* caption = m_rowCaptions[static_cast<std::size_t>(c)])
            caption->setText(m_layout.Caption(champ));
        if (QLabel* unit = m_rowUnits[static_cast<std::size_t>(c)])
            unit->clear();
    }
    // A check box carries its caption as its own text, so the row caption is cleared to avoid
    // showing it twice.
    chkECSElectrique->setText(m_layout.Caption(Champ::ECSElectrique));
    chkEfficactieLuminaire->setText(m_layout.Caption(Champ::DLCPremium));
    // The caption of a check box is its own text.
    for (Champ champ : {Champ::ECSElectrique, Champ::DLCPremium})
        m_rowCaptions[static_cast<std::size_t>(idx(champ))]->clear();

    // The number field of the input kind, with the bounds of the entry rules.
    if (m_layout.EstNombre()) {
        // findChild matches by object name, so Valeur.Name must equal the name of one number
        // field. When none matches, no range, name or unit is set.
        if (auto* field = findChild<TOVdxEditNumber*>(m_layout.Valeur.Name)) {
            field->SetRange(m_layout.Valeur.MinValue, m_layout.Valeur.MaxValue, m_layout.Valeur.Decimals);
            field->setAccessibleName(m_layout.Valeur.Caption);
            // The unit label is found through the caption whose buddy is this field. Example: if
            // Valeur.Name is "edPuissance", the unit label of the Champ::Puissance row gets
            // Valeur.Unit.
            for (int c = 0; c < ChampSaisieCount; ++c)
                if (m_rowCaptions[static_cast<std::size_t>(c)] &&
                    m_rowCaptions[static_cast<std::size_t>(c)]->buddy() == field)
                    m_rowUnits[static_cast<std::size_t>(c)]->setText(m_layout.Valeur.Unit);
        }
    }
    // Quantity gets 0 decimals and the layout's bounds on every layout, whether or not its row is
    // shown.
    edQuantite->SetRange(m_layout.Quantite.MinValue, m_layout.Quantite.MaxValue, 0);

    // Row i of the control-mode list is ModesControle[i]; LoadInputs and collectInputs rely on
    // that. Index -1 leaves no mode chosen until values are loaded.
    cboEclIntCtrl->clear();
    for (const TOVKORGainControl* mode : m_layout.ModesControle)
        cboEclIntCtrl->addItem(mode->FDesc);
    cboEclIntCtrl->setCurrentIndex(-1);
    fitChoices(cboEclIntCtrl);

    const std::array<QComboBox*, 4> lists{cboPuissance, cboPuissanceVentilateurTourRefroid,
                                          cboTemperatureCondensationMin, cboPuissanceMoteur};
    QComboBox* kindList = listOf(m_layout, lists);
    // All four lists are cleared, so choices from an earlier measure do not linger. Only the list
    // of the shown kind is refilled, with row i matching Choix[i].
    for (QComboBox* list : lists) {
        list->clear();
        if (list == kindList)
            for (const TOVKORMesureChoix* choix : m_layout.Choix)
                list->addItem(choix->FDesc);
        list->setCurrentIndex(-1);
        fitChoices(list);
    }
    // The accessible names of the fields are their row captions.
    for (int c = 0; c < ChampSaisieCount; ++c)
        if (QLabel* caption = m_rowCaptions[static_cast<std::size_t>(c)]; caption && caption->buddy())
            caption->buddy()->setAccessibleName(caption->text());
    // Rows, ranges and lists have changed, so the wizard actions are recomputed.
    updateActions();
}

void TfrmAjoutMesure::LoadInputs()
{
    // Without an implanted measure there is nothing to load, and the widgets keep what ResetInputs
    // and LayoutSaisieStd left.
    if (!FxMesImplantation)
        return;
    // The guard turns the application's DisplayingData flag on for the whole load and turns it off
    // on every exit, including an exception. onAutreRadioClicked returns while the flag is on.
    struct Affichage
    {
        Affichage() { KORApp().SetDisplayingData(true); }
        ~Affichage() { KORApp().SetDisplayingData(false); }
    } affichage;
    // Hidden first; the call to onOverrideHoursChanged at the end shows it again if the loaded
    // hours exceed 8760.
    btnOverrideAvertissement->hide();
    // The model works out the values; the dialog only copies them into widgets. The flag passed
    // tells it whether the measure already exists.
    const TOVKORSaisieValeurs v = KORSaisie::LoadInputs(m_layout, *FxMesImplantation, !FNouvelleMesure);

    // Only the value of the page's own kind is set here. The common inputs below are set for every
    // page.
    switch (m_layout.Page) {
    case TOVKORPageSaisie::TARVO:
        for (std::size_t e = 0; e < 4; ++e)
            m_tarvo[e]->SetValue(v.TARVOKwh[e]);
        break;
    case TOVKORPageSaisie::Autre:
        edAutreNom->setText(v.AutreNom);
        // Both radio buttons are set explicitly. ApplyAutreMode then enables the matching column
        // before the values go in.
        rbSaisiAutreBrute->setChecked(v.AutreBrute);
        rbSaisiAutreEquiv->setChecked(!v.AutreBrute);
        ApplyAutreMode();
        for (std::size_t e = 0; e < 4; ++e) {
            m_autreBrut[e]->SetValue(v.AutreBrut[e]);
            m_autreKwh[e]->SetValue(v.AutreKwh[e]);
        }
        break;
    case TOVKORPageSaisie::Standard:
        if (m_layout.EstNombre()) {
            if (auto* field = findChild<TOVdxEditNumber*>(m_layout.Valeur.Name))
                field->SetValue(v.Valeur);
        } else if (QComboBox* list = listOf(m_layout, {cboPuissance, cboPuissanceVentilateurTourRefroid,
                                                       cboTemperatureCondensationMin, cboPuissanceMoteur})) {
            // The choice is matched by pointer in Choix; when it is missing, no row is selected.
            // Example: a value equal to Choix[2] selects row 2.
            const auto it = std::find(m_layout.Choix.begin(), m_layout.Choix.end(), v.Choix);
            list->setCurrentIndex(it == m_layout.Choix.end() ? -1 : static_cast<int>(it - m_layout.Choix.begin()));
        }
        break;
    }

    edQuantite->SetValue(v.Quantite);
    const auto mode = std::find(m_layout.ModesControle.begin(), m_layout.ModesControle.end(), v.ModeControl);
    cboEclIntCtrl->setCurrentIndex(
        mode == m_layout.ModesControle.end() ? -1 : static_cast<int>(mode - m_layout.ModesControle.begin()));
    edDescModele->setText(v.DescModele);
    chkEfficactieLuminaire->setChecked(v.DLCPremium);
    chkECSElectrique->setChecked(v.ECSElectrique);
    // Released first, so only the loaded zone ends up checked. With no Zone, all four stay
    // released.
    releaseAll(btnBureaux->group());
    if (v.Zone) {
        switch (*v.Zone) {
        case TOVKORTypeEspace::Regulier:
            btnBureaux->setChecked(true);
            break;
        case TOVKORTypeEspace::ProductionNonRefrigere:
            btnAireProduction->setChecked(true);
            break;
        case TOVKORTypeEspace::RefrigereBasseTemperature:
            btnZoneBasse->setChecked(true);
            break;
        case TOVKORTypeEspace::RefrigereMoyenneTemperature:
            btnZoneMoyenne->setChecked(true);
            break;
        }
    }
    releaseAll(btnRefrigereBasse->group());
    chkEspaceRefrigere->setChecked(v.EspaceRefrigere);
    if (v.TypeRefrigere == TOVKORTypeEspace::RefrigereBasseTemperature)
        btnRefrigereBasse->setChecked(true);
    else if (v.TypeRefrigere == TOVKORTypeEspace::RefrigereMoyenneTemperature)
        btnRefrigereMoyenne->setChecked(true);
    chkOverride->setChecked(v.Override);
    edOverrideNbHeure->SetValue(v.HoraireAnnuel);
    memOverrideJust->setPlainText(v.Justificatif);
    // The stored index is used as-is; -1 leaves the list empty.
    cboNombreGlace->setCurrentIndex(v.NbGlaceIndex);
    // Recomputed after the hours are set, so the default and warning buttons match the loaded
    // value.
    onOverrideHoursChanged();
    updateActions();
}

TOVKORSaisieValeurs TfrmAjoutMesure::collectInputs() const
{
    // Every input widget is read, including those of pages not shown. The value and the list
    // choice stay at their defaults when the layout has no number or no list.
    TOVKORSaisieValeurs v;
    if (m_layout.EstNombre())
        if (auto* field = findChild<TOVdxEditNumber*>(m_layout.Valeur.Name))
            v.Valeur = field->Value();
    if (const QComboBox* list = listOf(m_layout, {cboPuissance, cboPuissanceVentilateurTourRefroid,
                                                  cboTemperatureCondensationMin, cboPuissanceMoteur})) {
        // An index of -1 or one past Choix leaves v.Choix at its default.
        const int i = list->currentIndex();
        if (i >= 0 && i < static_cast<int>(m_layout.Choix.size()))
            v.Choix = m_layout.Choix[static_cast<std::size_t>(i)];
    }
    v.Quantite = edQuantite->Value();
    v.NbGlaceIndex = cboNombreGlace->currentIndex();
    v.DescModele = edDescModele->text();
    const int mode = cboEclIntCtrl->currentIndex();
    if (mode >= 0 && mode < static_cast<int>(m_layout.ModesControle.size()))
        v.ModeControl = m_layout.ModesControle[static_cast<std::size_t>(mode)];
    v.ECSElectrique = chkECSElectrique->isChecked();
    v.DLCPremium = chkEfficactieLuminaire->isChecked();
    // The first zone down in the order Bureaux, production, < 0 °C, 0 °C to 10 °C.
    if (btnBureaux->isChecked())
        v.Zone = TOVKORTypeEspace::Regulier;
    else if (btnAireProduction->isChecked())
        v.Zone = TOVKORTypeEspace::ProductionNonRefrigere;
    else if (btnZoneBasse->isChecked())
        v.Zone = TOVKORTypeEspace::RefrigereBasseTemperature;
    else if (btnZoneMoyenne->isChecked())
        v.Zone = TOVKORTypeEspace::RefrigereMoyenneTemperature;
    v.EspaceRefrigere = chkEspaceRefrigere->isChecked();
    // The medium-temperature button wins if both were checked, though the exclusive group keeps at
    // most one.
    if (btnRefrigereMoyenne->isChecked())
        v.TypeRefrigere = TOVKORTypeEspace::RefrigereMoyenneTemperature;
    else if (btnRefrigereBasse->isChecked())
        v.TypeRefrigere = TOVKORTypeEspace::RefrigereBasseTemperature;
    v.Override = chkOverride->isChecked();
    v.HoraireAnnuel = edOverrideNbHeure->Value();
    v.Justificatif = memOverrideJust->toPlainText();
    v.AutreNom = edAutreNom->text();
    // Only the raw radio button is read; the equivalent mode is its negation.
    v.AutreBrute = rbSaisiAutreBrute->isChecked();
    for (std::size_t e = 0; e < 4; ++e) {
        v.AutreBrut[e] = m_autreBrut[e]->Value();
        v.AutreKwh[e] = m_autreKwh[e]->Value();
        v.TARVOKwh[e] = m_tarvo[e]->Value();
    }
    return v;
}

void TfrmAjoutMesure::ApplyAutreMode()
{
    // One column is enabled at a time. collectInputs still reads the disabled column's values.
    const bool brut = rbSaisiAutreBrute->isChecked();
    grpAutreBrute->setEnabled(brut);
    grpAutreEquiv->setEnabled(!brut);
}

void TfrmAjoutMesure::onAutreRadioClicked()
{
    // Skipped while values are being displayed.
    if (KORApp().DisplayingData())
        return;
    ApplyAutreMode();
    // Switching mode zeroes both columns, so numbers entered in one mode do not stay behind in the
    // other.
    for (TOVdxEditNumber* field : m_autreKwh)
        field->SetValue(0.0);
    for (TOVdxEditNumber* field : m_autreBrut)
        field->SetValue(0.0);
}

void TfrmAjoutMesure::onBrutChanged()
{
    // Any raw change recomputes all four equivalents from all four raw values through
    // KORSaisie::EquivalentsKwh. Only the equivalent fields are written, and those have no
    // handler, so nothing loops back.
    std::array<double, 4> bruts{};
    for (std::size_t e = 0; e < 4; ++e)
        bruts[e] = m_autreBrut[e]->Value();
    const std::array<double, 4> kwh = KORSaisie::EquivalentsKwh(bruts);
    for (std::size_t e = 0; e < 4; ++e)
        m_autreKwh[e]->SetValue(kwh[e]);
}

void TfrmAjoutMesure::onOverrideHoursChanged()
{
    // Without an implanted measure there is no default schedule to compare with.
    if (!FxMesImplantation)
        return;
    const double typed = edOverrideNbHeure->TypedValue();
    // Exact double comparison: typing 4000 when Horaire() returns 4000 disables the default
    // button, and any other value enables it.
    btnOverrideDefaut->setEnabled(typed != FxMesImplantation->Horaire());
    // Shown only above 8760; at exactly 8760 it stays hidden.
    btnOverrideAvertissement->setVisible(typed > 8760.0);
}

void TfrmAjoutMesure::onOverrideDefault()
{
    // When SetValue changes the text, textChanged reruns onOverrideHoursChanged, which then
    // disables the default button.
    if (FxMesImplantation)
        edOverrideNbHeure->SetValue(FxMesImplantation->Horaire());
}

void TfrmAjoutMesure::onOverrideWarning()
{
    {
        // The dialog is disabled while the error is shown and re-enabled right after.
        setEnabled(false);
        KORApp().Dialogs().ShowDialogError(T::HeuresHorsLimites.arg(8760));
        setEnabled(true);
    }
    // After the message, the hours are set to 8760 and the button is hidden, since the value no
    // longer exceeds the limit.
    edOverrideNbHeure->SetValue(8760.0);
    btnOverrideAvertissement->hide();
}

void TfrmAjoutMesure::showInfo(const QString& title, const QString& text)
{
    // Same pattern: the dialog is disabled while the message is up.
    setEnabled(false);
    KORApp().Dialogs().ShowDialogInformationEx(T::Information, title, text);
    setEnabled(true);
}

void TfrmAjoutMesure::showInfoMessage(const QString& text)
{
    setEnabled(false);
    KORApp().Dialogs().ShowDialogInformation(text);
    setEnabled(true);
}
