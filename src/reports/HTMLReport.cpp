/*
 * Builds the project report as a QStringList of HTML lines, which JoinReport later joins.
 * GetHTMLReport writes the head with AddReportStyles, the identification table, the change list
 * when detailed, the building table, the charts and one block per building. The anonymous helpers
 * compose the rows and cells, and texts from the user or the catalogue pass through esc. Whether
 * support amounts show is read once and passed to both the table and the blocks.
 * GetLigneMesureRapport and GetInfoPourRapport give each measure's title and detail lines.
 */
#include "reports/HTMLReport.h"

#include "catalogue/AppKOR.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/MesureSaisieCaptions.h"
#include "catalogue/VocationInfo.h"
#include "model/MesureGrilleInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "reports/ChangementsReport.h"
#include "reports/ReportCharts.h"
#include "reports/Texts.h"

#include <QFileInfo>
#include <QLocale>
#include <optional>

namespace {

using Kind = TOVKORTypeSaisieMesure;
using Option = TOVKORMesureSaisieOption;
using Captions = TOVKORMesureSaisieInfoCaptions;

// The opening line of the report's tables.
const QString TableBordee = QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\">");
// The unbordered variant, used for the identification table and for each building's detail table.
const QString TableGrille = QStringLiteral("<table class=\"Grille\">");
// Opens a borderless table nested in a two-column row, and SousGrilleFin closes both; each
// SousGrilleDebut needs one SousGrilleFin.
const QString SousGrilleDebut = QStringLiteral("<tr><td colspan=\"2\"><table border=\"0\" class=\"SousGrille\">");
const QString SousGrilleFin = QStringLiteral("</table></td></tr>");

// Every text of the user or of the catalogue goes into the document through this.
QString esc(const QString& text)
{
    return text.toHtmlEscaped();
}

// "#,##0" (and its equivalents "#,0" and "#,#0"): whole number grouped by thousands.
QString entier(double value)
{
    return TOVNumberFormat::Entier(value);
}

// "#,0.000": three decimals, grouped.
QString decimal3Groupe(double value)
{
    return TOVNumberFormat::Decimal3Groupe(value);
}

// "#0.00": two decimals, no grouping, rounded like the other patterns.
QString decimal2(double value)
{
    // Uses the default locale's decimal sign with grouping off. For example, 1234.567 gives
    // 1234.57 with the local separator.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

QString programmeText(TOVProgramme code)
{
    // Both building volets share the same programme text, and any other code gives an empty
    // string, leaving the identification cell blank.
    switch (code) {
    case ProgrammeSI_Presc:
        return KORReportTexts::ProgrammeSystemesIndustriels;
    case ProgrammeOE_Presc:
    case ProgrammeOE_SurM:
        return KORReportTexts::ProgrammeBatiments;
    default:
        return QString();
    }
}

QString voletText(TOVProgramme code)
{
    switch (code) {
    case ProgrammeSI_Presc:
        return KORReportTexts::VoletMesuresPrescriptives;
    case ProgrammeOE_Presc:
        return KORReportTexts::VoletPrescriptif;
    case ProgrammeOE_SurM:
        return KORReportTexts::VoletSurMesure;
    default:
        return QString();
    }
}

// The use-type name of a building, empty when it has none (or the catalogue does not hold it).
QString vocationText(const TOVKORSite& site)
{
    TOVAppKOR* app = TOVAppKOR::Current();
    // IDs below 1 mean no use type, and a missing current application also yields an empty name.
    if (!app || site.VocationID() < 1)
        return QString();
    const TOVKORVocationInfo* vocation = app->Vocations().Find(site.VocationID());
    return vocation ? vocation->FNom : QString();
}

QString tr2(const QString& cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

QString td(const QString& cssClass, const QString& content)
{
    return QStringLiteral("<td class=\"%1\">%2</td>").arg(cssClass, content);
}

QString tdSpan(int span, const QString& cssClass, const QString& content)
{
    // An empty class writes no class attribute.
    if (cssClass.isEmpty())
        return QStringLiteral("<td colspan=\"%1\">%2</td>").arg(span).arg(content);
    return QStringLiteral("<td colspan=\"%1\" class=\"%2\">%3</td>").arg(span).arg(cssClass, content);
}

// A sub-title row of a building block.
QString sousTitre(const QString& text)
{
    return tr2(tdSpan(2, QStringLiteral("GrilleEnteteSousTitre"), text));
}

// A label and its right-aligned value in a SousGrille table.
QString ligneValeur(const QString& label, const QString& value)
{
    // The label goes in unescaped, so callers pass report texts or strings they have escaped.
    return tr2(QStringLiteral("<td>") + label + QStringLiteral("</td>") +
               td(QStringLiteral("GrilleDetailDroite"), value));
}

QString kwh(double value)
{
    return entier(value) + KORReportTexts::UniteKwh;
}

// "<LI>label : value</LI>" of an input kind or option.
QString item(const TOVInfoLigne& ligne)
{
    // Both the caption and the value are escaped.
    return QStringLiteral("<LI>%1 : %2</LI>").arg(esc(ligne.Caption), esc(ligne.Value));
}

void addBuildingTable(const TOVKORProject& project, QStringList& sl, bool bModeAnalyse, bool showAppui)
{
    const TOVProgramme prog = project.OVProg();
    const bool surMesure = prog == ProgrammeOE_SurM;
    // Analysis mode has no effect in the sur-mesure volet, which has its own two extra columns.
    const bool analyse = !surMesure && bModeAnalyse;
    const bool vocation = prog != ProgrammeSI_Presc;
    // The count is five fixed columns (name, nature, source, area, support), plus one for the use
    // type outside the industrial programme, plus two for the economy columns. Prescriptive
    // buildings in analysis mode give 5 + 1 + 2 = 8.
    const int n = 5 + (vocation ? 1 : 0) + (surMesure || analyse ? 2 : 0);

    const QString gauche = QStringLiteral("GrilleDetailGauche");
    const QString droite = QStringLiteral("GrilleDetailDroite");

    sl << TableBordee;
    QString header = QStringLiteral("<tr class=\"GrilleEnteteCentre\">");
    auto headerCell = [&header](const QString& text) {
        header += QStringLiteral("<td>") + text + QStringLiteral("</td>");
    };
    headerCell(KORReportTexts::ColSite);
    if (vocation)
        headerCell(KORReportTexts::ColVocation);
    headerCell(KORReportTexts::ColNature);
    headerCell(KORReportTexts::ColSource);
    headerCell(KORReportTexts::ColSuperficie);
    if (surMesure) {
        headerCell(KORReportTexts::ColEconomiesAdmissibles);
        headerCell(KORReportTexts::ColMontantUnitaireTotal);
    } else if (analyse) {
        headerCell(KORReportTexts::ColEconomiesElectriques);
        headerCell(KORReportTexts::ColEconomiesAdmissibles);
    }
    headerCell(KORReportTexts::ColAppuiFinancier);
    header += QStringLiteral("</tr>");
    sl << header;

    // When support is hidden, every support cell, the total included, shows the unavailable text.
    auto appuiText = [showAppui](double appui) {
        return showAppui ? entier(appui) + KORReportTexts::UniteDollars : KORReportTexts::NonDisponible;
    };

    // Each site's electric savings are 32-bit; the sum is kept in 64 bits and is gathered only in
    // analysis mode, where the total row prints it.
    qint64 totalElectrique = 0;
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        QString row = QStringLiteral("<tr>");
        row += td(gauche, esc(site.Name()));
        if (vocation)
            row += td(gauche, esc(vocationText(site)));
        row += td(gauche, natureText(site.Nature()));
        row += td(gauche, sourceText(site.Source()));
        row += td(droite, entier(site.Area()) + KORReportTexts::UniteM2);
        if (surMesure) {
            row += td(droite, kwh(site.GetEconomiesAdmissibles()));
            row += td(droite, decimal3Groupe(site.GetkWHAppui()) + KORReportTexts::UniteDollarsParKwh);
        } else if (analyse) {
            const std::int32_t electrique = site.GetEconomiesElectrique();
            totalElectrique += electrique;
            row += td(droite, entier(electrique) + KORReportTexts::UniteKwh);
            row += td(droite, entier(site.GetEconomiesAdmissibles()) + KORReportTexts::UniteKwh);
        }
        row += td(droite, appuiText(site.GetAppuiTotal()));
        row += QStringLiteral("</tr>");
        sl << row;
    }

    // The label cell spans every column before the totals. n - 3 leaves the two economy cells and
    // the support cell, and n - 1 leaves only the support cell, so 8 columns give a span of 5. The
    // count comes from SiteCount and takes an "s" when above one.
    const int count = project.SiteCount();
    QString total = QStringLiteral("<tr>");
    total += tdSpan(surMesure || analyse ? n - 3 : n - 1, gauche,
                    QString::number(count) + KORReportTexts::Site + (count > 1 ? QStringLiteral("s") : QString()));
    if (surMesure) {
        total += td(droite, kwh(project.EconomiesAdmissiblesTotal()));
        // The unit amount has no total, so its cell stays blank.
        total += td(droite, QStringLiteral("&nbsp;"));
    } else if (analyse) {
        total += td(droite, kwh(static_cast<double>(totalElectrique)));
        total += td(droite, kwh(project.EconomiesAdmissiblesTotal()));
    }
    total += td(droite, appuiText(project.GetAppuiTotal()));
    total += QStringLiteral("</tr>");
    sl << total;
    sl << QStringLiteral("</table>");
    sl << QStringLiteral("<br>");
}

// Writes two tables for one building. The bordered header table holds the name and, when detailed,
// the address and, for sur mesure, the reference consumption of each energy. The second table
// holds the savings, the support, the ticked bonus items and the measures. Detail adds lines to
// each part, while the summary lists each measure as a single bullet.
void addBuildingBlock(const TOVKORProject& project, const TOVKORSite& site, QStringList& sl, bool bDetaille,
                      bool showAppui)
{
    const bool surMesure = project.OVProg() == ProgrammeOE_SurM;

    sl << TableBordee;
    sl << tr2(tdSpan(2, QStringLiteral("GrilleEntete"), esc(site.Name())));
    if (bDetaille) {
        sl << tr2(tdSpan(2, QString(),
                         esc(site.Address()) + QStringLiteral(", ") + esc(site.City()) + QStringLiteral("  ") +
                             esc(site.PostalCode())));
        if (surMesure) {
            // Only these two natures get a heading, and any other nature shows the consumptions
            // without one.
            if (site.Nature() == TOVKORNature::NouveauBatiment)
                sl << tr2(tdSpan(2, QStringLiteral("GrilleDetailCentre"), KORReportTexts::ConsommationReferenceTARVO));
            else if (site.Nature() == TOVKORNature::BatimentExistant)
                sl << tr2(tdSpan(2, QStringLiteral("GrilleDetailCentre"), KORReportTexts::ConsommationAvantTravaux));
            sl << SousGrilleDebut;
            sl << ligneValeur(KORReportTexts::ConsElectricite, kwh(site.GetConsRefkWh(TOVKORTypeEnergie::Electricite)));
            sl << ligneValeur(KORReportTexts::ConsGazNaturel, kwh(site.GetConsRefkWh(TOVKORTypeEnergie::GazNaturel)));
            sl << ligneValeur(KORReportTexts::ConsPropane, kwh(site.GetConsRefkWh(TOVKORTypeEnergie::Propane)));
            sl << ligneValeur(KORReportTexts::ConsMazout, kwh(site.GetConsRefkWh(TOVKORTypeEnergie::Mazout)));
            sl << SousGrilleFin;
        }
    }
    sl << QStringLiteral("</table>");
    sl << TableGrille;

    if (surMesure) {
        sl << sousTitre(KORReportTexts::EconomiesEnergie);
        sl << SousGrilleDebut;
        sl << ligneValeur(KORReportTexts::EcoElectriques, kwh(site.GetEconomiesElectrique()));
        // Total building savings and the whole support section appear only in the detailed report.
        if (bDetaille)
            sl << ligneValeur(KORReportTexts::EcoTotales, kwh(site.GetEconomiesBatiment()));
        sl << ligneValeur(KORReportTexts::EcoAdmissibles, kwh(site.GetEconomiesAdmissibles()));
        sl << SousGrilleFin;
        if (bDetaille) {
            sl << sousTitre(KORReportTexts::AppuiFinancier);
            sl << SousGrilleDebut;
            // The unit amount has two decimals here but three in the building table.
            sl << ligneValeur(KORReportTexts::MontantUnitaireTotal,
                              decimal2(site.GetkWHAppui()) + KORReportTexts::UniteDollarsParKwh);
            // The support shows under the same condition as in the building table.
            sl << ligneValeur(KORReportTexts::MontantAppuiFinancier,
                              showAppui ? entier(site.GetAppuiTotal()) + KORReportTexts::UniteDollars
                                        : KORReportTexts::NonDisponible);
            sl << SousGrilleFin;
        }
    }

    // The bonus items ticked for the building, in the order of the grid of its nature.
    if (bDetaille && surMesure && site.NatureIsSet()) {
        QString items;
        const TOVKORGrilleAppui& grille = KORApp().GetGrilleAppui(site.Nature());
        for (const auto& groupe : grille.FGroups) {
            for (const auto& appuiItem : groupe->FItems) {
                if (site.GetAppuiSelectionner(appuiItem->FID))
                    items += QStringLiteral("<li>") + esc(appuiItem->FNo) + QStringLiteral(" - ") +
                             esc(appuiItem->FDescription) + QStringLiteral("</li>");
            }
        }
        if (!items.isEmpty()) {
            sl << sousTitre(KORReportTexts::GrilleBonification);
            sl << tr2(tdSpan(2, QString(), QStringLiteral("<ul>") + items + QStringLiteral("</ul>")));
        }
    }

    const std::vector<TOVKORMesureImplantee*> mesures = site.MesureImplantee().GetEnumerator();
    const int count = static_cast<int>(mesures.size());
    sl << sousTitre(KORReportTexts::MesuresTitre.arg(count > 1 ? QStringLiteral("s") : QString()).arg(count));
    sl << SousGrilleDebut;
    bool first = true;
    for (const TOVKORMesureImplantee* mesure : mesures) {
        // The measure line is plain text, so it is escaped here.
        const QString ligne = esc(GetLigneMesureRapport(*mesure));
        if (!bDetaille) {
            sl << tr2(tdSpan(2, QString(), QStringLiteral("<UL><LI>") + ligne + QStringLiteral("</LI></UL>")));
            continue;
        }
        // A rule separates consecutive measures and never comes before the first one.
        if (!first)
            sl << tr2(tdSpan(2, QString(), QStringLiteral("<hr>")));
        first = false;
        QString flux;
        // Only lumen inputs fill the right cell, as the quantity times the entered value. Spaces
        // become non-breaking so the amount stays on one line, and a measure without catalogue
        // info leaves the cell empty.
        if (mesure->MesureInfo() && mesure->MesureInfo()->FSaisiInfo.TypeSaisie() == Kind::FluxLumineux_lumen) {
            flux = entier(mesure->Quantite()) + KORReportTexts::Fois + entier(mesure->SaisiValeur()) +
                   KORReportTexts::UniteLumens;
            flux.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        }
        sl << tr2(QStringLiteral("<td>") + ligne + QStringLiteral("</td>") +
                  td(QStringLiteral("GrilleDetailDroite"), flux));
        QStringList detail;
        // The detail lines go in as they are, inside a cell spanning both columns;
        // GetInfoPourRapport escapes the captions and values it takes from the measure.
        GetInfoPourRapport(*mesure, detail);
        sl << QStringLiteral("<tr><td colspan=\"2\">");
        sl << detail;
        sl << QStringLiteral("</td></tr>");
    }
    sl << SousGrilleFin;
    sl << QStringLiteral("</table>");
    sl << QStringLiteral("<br>");
}

} // namespace

// Emits the CSS for the classes used by these tables and by the change list, wrapped in an HTML
// comment inside the style element.
void AddReportStyles(QStringList& sl)
{
    // Each selector on its own line (classes indented by four spaces), its braces on their own
    // lines, one property a line indented by eight spaces.
    struct Regle
    {
        const char* selecteur;
        QStringList proprietes;
    };
    const QStringList grille{QStringLiteral("padding: 2px"),          QStringLiteral("color: #000000"),
                             QStringLiteral("font-size: 8.0pt"),      QStringLiteral("font-style: normal"),
                             QStringLiteral("text-decoration: none"), QStringLiteral("text-align: left"),
                             QStringLiteral("vertical-align: middle")};
    const QStringList entete{QStringLiteral("padding: 1px"),        QStringLiteral("text-align: left"),
                             QStringLiteral("font-size: 12.0pt"),   QStringLiteral("font-weight: bold"),
                             QStringLiteral("background: #9F9C85"), QStringLiteral("width: auto"),
                             QStringLiteral("color: #FFFFFF")};
    const QStringList sousTitreProps{QStringLiteral("padding: 1px"),        QStringLiteral("text-align: left"),
                                     QStringLiteral("font-size: 10.0pt"),   QStringLiteral("font-weight: 600"),
                                     QStringLiteral("background: #C4C6B8"), QStringLiteral("width: auto"),
                                     QStringLiteral("color: #FFFFFF")};
    const QStringList detailCaption{QStringLiteral("padding: 1px"), QStringLiteral("font-size: 8.0pt"),
                                    QStringLiteral("width: auto"), QStringLiteral("font-weight: bold"),
                                    QStringLiteral("background-color: #EDF4F7")};
    // with replaces, in place, the property whose text starts with the name and a colon;
    // with(entete, "text-align", "center") turns "text-align: left" into "text-align: center".
    // plus appends properties after the base ones.
    auto with = [](QStringList props, const QString& name, const QString& value) {
        for (QString& p : props) {
            if (p.startsWith(name + QStringLiteral(":")))
                p = name + QStringLiteral(": ") + value;
        }
        return props;
    };
    auto plus = [](QStringList props, const QStringList& more) { return props + more; };

    // Several rules derive from the shared lists above, so editing grille, entete, sousTitreProps
    // or detailCaption changes every class built on them.
    const std::vector<Regle> regles{
        {"body", {QStringLiteral("font-family: Arial, Helvetica, sans-serif")}},
        {".Grille", plus(grille, {QStringLiteral("border: .5pt solid windowtext"),
                                  QStringLiteral("white-space: nowrap"), QStringLiteral("width: 675px")})},
        {".SousGrille", plus(grille, {QStringLiteral("border: 0pt solid windowtext"),
                                      QStringLiteral("white-space: nowrap"), QStringLiteral("width: 100%")})},
        {".GrilleEntete", entete},
        {".GrilleEnteteCentre", with(entete, QStringLiteral("text-align"), QStringLiteral("center"))},
        {".GrilleLigneVide",
         {QStringLiteral("text-align: left"), QStringLiteral("font-size: 5.0pt"), QStringLiteral("width: auto")}},
        {".GrilleEnteteSousTitre", sousTitreProps},
        {".GrilleCategorieMesure",
         {QStringLiteral("padding: 1px"), QStringLiteral("text-align: left"), QStringLiteral("font-size: 8.0pt"),
          QStringLiteral("font-weight: bold"), QStringLiteral("background: #D4D6D8"), QStringLiteral("width: auto"),
          QStringLiteral("color: #FFFFFF")}},
        {".GrilleEnteteColTitre",
         {QStringLiteral("padding: 1px"), QStringLiteral("text-align: center"), QStringLiteral("width: auto"),
          QStringLiteral("font-size: 8.0pt"), QStringLiteral("font-weight: bold"),
          QStringLiteral("background-color: #EDF4F7")}},
        {".GrilleEnteteSousTitreCentre", with(sousTitreProps, QStringLiteral("text-align"), QStringLiteral("center"))},
        {".GrilleDetailCaption", detailCaption},
        {".GrilleDetailCaptionCentre", plus(detailCaption, {QStringLiteral("text-align: center")})},
        {".GrilleDetailCaptionDroite",
         plus(detailCaption, {QStringLiteral("text-align: right"), QStringLiteral("padding-right: 6px")})},
        {".GrilleDetailDroite",
         {QStringLiteral("font-size: 8.0pt"), QStringLiteral("width: auto"), QStringLiteral("text-align: right"),
          QStringLiteral("padding-right: 6px")}},
        {".GrilleDetailCentre",
         {QStringLiteral("font-size: 8.0pt"), QStringLiteral("width: auto"), QStringLiteral("text-align: center"),
          QStringLiteral("padding-right: 6px")}},
        {".GrilleDetailGauche",
         {QStringLiteral("font-size: 8.0pt"), QStringLiteral("width: auto"), QStringLiteral("text-align: left"),
          QStringLiteral("padding-right: 6px")}},
    };

    sl << QStringLiteral("<style type=\"text/css\" id=\"KOR_styles\">");
    sl << QStringLiteral("<!--");
    for (const Regle& regle : regles) {
        const QString selecteur = QString::fromLatin1(regle.selecteur);
        // Class selectors are indented by four spaces and body by none, while properties always
        // take eight.
        const QString indent = selecteur.startsWith(QLatin1Char('.')) ? QStringLiteral("    ") : QString();
        sl << indent + selecteur;
        sl << indent + QStringLiteral("{");
        for (const QString& propriete : regle.proprietes)
            sl << QStringLiteral("        ") + propriete + QStringLiteral(";");
        sl << indent + QStringLiteral("}");
    }
    sl << QStringLiteral("-->");
    sl << QStringLiteral("</style>");
}

QString GetLigneMesureRapport(const TOVKORMesureImplantee& mesure)
{
    // Yields plain text, "number – category – name" with en dashes, and callers escape it. Without
    // catalogue info only the sequence number is returned.
    const QString tiret = QStringLiteral(" \u2013 ");
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    if (!info)
        return QString::number(mesure.NoSequentiel());
    return QString::number(mesure.NoSequentiel()) + tiret + info->GetCategorieFullDesc() + tiret + mesure.NomAffiche();
}

bool GetInfoPourRapport(const TOVKORMesureImplantee& mesure, QStringList& sl)
{
    // The list is cleared first and always gets one opening and one closing <UL>, even for a
    // measure without catalogue info.
    sl.clear();
    sl << QStringLiteral("<UL>");
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    if (info) {
        const TOVKORMesureSaisieInfo& saisie = info->FSaisiInfo;
        const Kind kind = saisie.TypeSaisie();
        // Special inputs list the typed consumption of all four energies in kWh, nested under one
        // item; other kinds show their single input line when they have one.
        if (kind == Kind::SpecialTARVO || kind == Kind::SpecialAutre) {
            auto conso = [&mesure](TOVKORTypeEnergie energie) {
                // The lambda's text also closes the <LI> that each calling line opens.
                return entier(mesure.GetConsommation(energie, TOVKORTypeEnergieUnit::Kwh)) + KORReportTexts::UniteKwh +
                       QStringLiteral("</LI>");
            };
            sl << QStringLiteral("<LI>") + KORReportTexts::EconomiesSaisies;
            sl << QStringLiteral("<UL>");
            sl << QStringLiteral("<LI>") + KORReportTexts::DetailElectricite + conso(TOVKORTypeEnergie::Electricite);
            sl << QStringLiteral("<LI>") + KORReportTexts::DetailGazNaturel + conso(TOVKORTypeEnergie::GazNaturel);
            sl << QStringLiteral("<LI>") + KORReportTexts::DetailPropane + conso(TOVKORTypeEnergie::Propane);
            sl << QStringLiteral("<LI>") + KORReportTexts::DetailMazout + conso(TOVKORTypeEnergie::Mazout);
            sl << QStringLiteral("</UL>");
            sl << QStringLiteral("</LI>");
        } else if (const std::optional<TOVInfoLigne> ligne = TOVMesureInfoLignes::LigneSaisie(mesure)) {
            sl << item(*ligne);
        }

        // The same lines as the grid's preview. The justification typed for overridden hours goes
        // under its "Horaire" line: a reviewer accepts the hours on it.
        const TOVProgramme programme = TOVMesureInfoLignes::ProgrammeDe(mesure);
        // Options are visited in the enum's order, so their lines keep that order. An option shows
        // only when the input info enables it and LigneOption returns a line for it.
        for (int ordinal = 0; ordinal < TOVEnumCount<Option>::value; ++ordinal) {
            const Option option = static_cast<Option>(ordinal);
            if (!saisie.GetOpt(option))
                continue;
            const std::optional<TOVInfoLigne> ligne = TOVMesureInfoLignes::LigneOption(mesure, option, programme);
            if (!ligne)
                continue;
            // A blank or whitespace-only justification leaves the plain line. Otherwise the <LI>
            // stays open so the justification nests under it, and both are closed after.
            if (option == Option::OverrideHoraire && !mesure.HoraireJust().trimmed().isEmpty()) {
                sl << QStringLiteral("<LI>%1 : %2").arg(esc(ligne->Caption), esc(ligne->Value));
                sl << QStringLiteral("<UL>");
                // The grid's cells keep their lines whole; a justification of many lines wraps.
                sl << QStringLiteral("<LI style=\"white-space: normal\">") +
                          esc(TOVMesureInfoLignes::LigneJustificatif(mesure).Caption) + QStringLiteral("</LI>");
                sl << QStringLiteral("</UL>");
                sl << QStringLiteral("</LI>");
            } else {
                sl << item(*ligne);
            }
        }
    }
    sl << QStringLiteral("</UL>");
    return !sl.isEmpty();
}

QString JoinReport(const QStringList& sl)
{
    // Lines are joined with newlines, with none after the last.
    return sl.join(QLatin1Char('\n'));
}

void GetHTMLReport(const TOVKORProject& project, QStringList& sl, bool bDetaille, bool bModeAnalyse,
                   const TOVKORChangementsCalcul* changements)
{
    sl.clear();
    const TOVProgramme prog = project.OVProg();
    // Evaluated once: every support cell of the building table and of the blocks depends on it.
    const bool showAppui = project.GetShowAppui();

    sl << QStringLiteral("<html>");
    sl << QStringLiteral("<head>");
    sl << QStringLiteral("<meta charset=\"utf-8\">");
    // The detailed and summary reports differ in title text, and the escaped project number fills
    // its placeholder.
    sl << QStringLiteral("<title>") +
              (bDetaille ? KORReportTexts::TitreSaisie : KORReportTexts::TitreSynthese).arg(esc(project.NoDossier())) +
              QStringLiteral("</title>");
    AddReportStyles(sl);
    sl << QStringLiteral("</head>");
    sl << QStringLiteral("<body>");

    // Identification of the project.
    QString progExe;
    // Without a current application the version cell stays blank.
    if (const TOVAppKOR* app = TOVAppKOR::Current())
        progExe = app->ProgExeName() + QStringLiteral(" ") + app->ProgVersion();
    // completeBaseName drops the folder and only the last suffix, so "dossiers/projet.v2.kor"
    // gives "projet.v2"; a project with no file name shows blank.
    const QString fichier = project.Filename().isEmpty() ? QString() : QFileInfo(project.Filename()).completeBaseName();
    const QString caption = QStringLiteral("GrilleDetailCaption");
    auto identification = [&](const QString& label, const QString& value) {
        sl << tr2(td(caption, label) + QStringLiteral("<td>") + esc(value) + QStringLiteral("</td>"));
    };
    sl << TableGrille;
    // Two equal columns, one for labels and one for values.
    sl << QStringLiteral("<col width=\"50%\">");
    sl << QStringLiteral("<col width=\"50%\">");
    sl << tr2(tdSpan(2, QStringLiteral("GrilleEntete"), KORReportTexts::InformationsProjet));
    sl << QStringLiteral("<tr class=\"GrilleEnteteSousTitre\">") +
              tdSpan(2, QString(), KORReportTexts::IdentificationProjet) + QStringLiteral("</tr>");
    identification(KORReportTexts::NomFichier, fichier);
    identification(KORReportTexts::NumeroProjet, project.NoDossier());
    identification(KORReportTexts::Programme, programmeText(prog));
    identification(KORReportTexts::Volet, voletText(prog));
    identification(KORReportTexts::VersionProgiciel, progExe);
    sl << QStringLiteral("</table>");
    sl << QStringLiteral("<br>");

    // The change list appears only in the detailed report and only when a calculation is passed;
    // AddChangementsSection still writes nothing when that calculation is empty.
    if (bDetaille && changements)
        AddChangementsSection(*changements, sl);

    // The building table comes before the charts, and the blocks then follow in the project's site
    // order.
    addBuildingTable(project, sl, bModeAnalyse, showAppui);
    AddReportCharts(project, sl);

    for (const auto& site : project.Sites())
        addBuildingBlock(project, *site, sl, bDetaille, showAppui);

    sl << QStringLiteral("</body>");
    sl << QStringLiteral("</html>");
}
