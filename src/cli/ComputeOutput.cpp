/*
 * Writes the results of a project either as an indented JSON document or as a French plain-text
 * summary. WriteComputeResults builds the validation tree once, then hands the project, the tree
 * and the messages to resultJson or to printSummary. Both walk the sites in project order and each
 * site's measures by number. Both take the summary grid from sommaireJson, so the JSON and the
 * text show the same cells. The validation tree is walked recursively, by treeJson for JSON and by
 * printTree for text, and small helpers format yes/no, kWh and dollar values through
 * TOVNumberFormat.
 */
#include "cli/ComputeOutput.h"

#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "cli/ComputeInput.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/SommaireRows.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keeps the order of the four values, so index e of the JSON array matches ComputeEnergies[e].
QJsonArray intArray(const std::array<std::int32_t, 4>& values)
{
    QJsonArray array;
    for (std::int32_t v : values)
        array.append(v);
    return array;
}

// With a null parent it lists the tree's top-level nodes, otherwise the parent's children. It
// recurses into every node, so the JSON nests as deep as the tree and a leaf gets an empty
// "children" array.
QJsonArray treeJson(const TOVKORValidationTreeNode* parent, const TOVKORValidationTree& tree)
{
    QJsonArray nodes;
    const int count = parent ? parent->Count() : tree.TopLevelCount();
    for (int i = 0; i < count; ++i) {
        const TOVKORValidationTreeNode& node = parent ? parent->Item(i) : tree.TopLevel(i);
        QJsonObject o;
        o.insert(QStringLiteral("text"), node.Text);
        // The state is written as a name, not as its enum number.
        o.insert(QStringLiteral("state"), validationStateLevelName(node.Data()->StateLevel()));
        o.insert(QStringLiteral("children"), treeJson(&node, tree));
        nodes.append(o);
    }
    return nodes;
}

// Builds one object per validation finding of the site: the rule's number, its code as an integer,
// its description, and one detail per line of the finding. Each detail lists the sequence numbers
// of the measures it concerns, in xLstMesure order.
QJsonArray findingsJson(const TOVKORSite& site)
{
    QJsonArray findings;
    for (const TOVKORValidationInfoWithInfo* finding : site.ValidList().Values()) {
        QJsonArray details;
        for (const auto& line : finding->ListItem()) {
            QJsonArray numbers;
            for (const TOVKORMesureImplantee* mesure : line->xLstMesure)
                numbers.append(mesure->NoSequentiel());
            details.append(QJsonObject{{QStringLiteral("description"), line->FDescription},
                                       {QStringLiteral("total"), line->Total},
                                       {QStringLiteral("max"), line->MAX},
                                       {QStringLiteral("measures"), numbers}});
        }
        const TOVKORValidationInfo& rule = finding->ValidationInfo();
        findings.append(QJsonObject{{QStringLiteral("rule"), rule.FNo},
                                    {QStringLiteral("code"), int(rule.FCode)},
                                    {QStringLiteral("desc"), rule.FDesc},
                                    {QStringLiteral("details"), details}});
    }
    return findings;
}

// Reads the reference consumption of each energy in ComputeEnergies order, so index 0 is
// Electricite and index 3 is Mazout. kwh selects GetConsRefkWh instead of GetConsRef.
std::array<std::int32_t, 4> consommations(const TOVKORSite& site, bool kwh)
{
    std::array<std::int32_t, 4> values{};
    for (int e = 0; e < 4; ++e)
        values[e] = kwh ? site.GetConsRefkWh(ComputeEnergies[e]) : site.GetConsRef(ComputeEnergies[e]);
    return values;
}

// The summary grid of step 3, with the columns the programme shows: the same cells as the screen.
QJsonObject sommaireJson(const TOVKORProject& project)
{
    // The visible columns depend on the project's programme. Captions and cells are both taken in
    // SommaireColumns order and filtered by the same IsVisible test, so every row has exactly as
    // many cells as there are captions.
    const TKORSommaireColumns columns = SetSommaireProgrammeColumns(project.OVProg());
    QJsonArray captions;
    for (const TKORSommaireColumnInfo& info : SommaireColumns())
        if (columns.IsVisible(info.Column))
            captions.append(info.Caption);
    QJsonArray rows;
    for (const TKORSommaireRow& row : BuildSommaireRows(project, columns)) {
        QJsonArray cells;
        for (const TKORSommaireColumnInfo& info : SommaireColumns())
            if (columns.IsVisible(info.Column))
                cells.append(row.Cell(info.Column).Text);
        rows.append(cells);
    }
    return QJsonObject{{QStringLiteral("colonnes"), captions}, {QStringLiteral("lignes"), rows}};
}

// Builds one object per building, holding its measures in number order with the savings of each
// economy type, the support and the schedule. Then come the building totals, the reference
// consumptions, the findings, and last the project-level figures, the summary grid, the tree and
// the messages.
QJsonObject resultJson(TOVKORProject& project, const TOVKORValidationTree& tree, const QStringList& messages,
                       bool explain)
{
    QJsonArray buildings;
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        QJsonArray measures;
        for (const TOVKORMesureImplantee* m : site.MesureImplantee().ParNumero()) {
            QJsonObject o{{QStringLiteral("no"), m->NoSequentiel()},
                          {QStringLiteral("mesureId"), m->MesureInfo()->FID},
                          {QStringLiteral("nom"), m->NomAffiche()},
                          {QStringLiteral("valeur"), m->SaisiValeur()},
                          {QStringLiteral("quantite"), m->Quantite()},
                          {QStringLiteral("electrique"), m->GetEconomie(TOVKORTypeEconomie::Electrique)},
                          {QStringLiteral("combustible"), m->GetEconomie(TOVKORTypeEconomie::Combustible)},
                          {QStringLiteral("admissible"), m->GetEconomie(TOVKORTypeEconomie::Admissible)},
                          {QStringLiteral("appuiParKwh"), m->AppuiParKwh()},
                          {QStringLiteral("typeAppuiDesc"), m->TypeAppuiDesc()},
                          {QStringLiteral("appui"), m->GetAppui()},
                          {QStringLiteral("horaire"), m->Horaire()},
                          {QStringLiteral("horaireUtilise"), m->HoraireUtilise()}};
            // Without explain the "explication" key is left out entirely rather than written as an
            // empty array.
            if (explain)
                o.insert(QStringLiteral("explication"), QJsonArray::fromStringList(m->GetExplication()));
            measures.append(o);
        }
        buildings.append(QJsonObject{
            {QStringLiteral("no"), site.No()},
            {QStringLiteral("name"), site.Name()},
            {QStringLiteral("vocationCalculId"), site.VocationCalculID()},
            {QStringLiteral("economiesElectrique"), site.GetEconomiesElectrique()},
            {QStringLiteral("economiesCombustible"), site.GetEconomiesCombustible()},
            {QStringLiteral("economiesBatiment"), site.GetEconomiesBatiment()},
            {QStringLiteral("economiesAdmissibles"), site.GetEconomiesAdmissibles()},
            {QStringLiteral("appuiBase"), site.AppuiKWhBase()},
            {QStringLiteral("appuiBonification"), site.AppuiKWhBonis()},
            {QStringLiteral("kwhAppui"), site.GetkWHAppui()},
            {QStringLiteral("appuiTotal"), site.GetAppuiTotal()},
            {QStringLiteral("consRef"), intArray(consommations(site, false))},
            {QStringLiteral("consRefKwh"), intArray(consommations(site, true))},
            {QStringLiteral("measures"), measures},
            {QStringLiteral("findings"), findingsJson(site)},
        });
    }
    // The programme is cast to int so the JSON holds a plain number.
    return QJsonObject{
        {QStringLiteral("programme"), int(project.OVProg())},
        {QStringLiteral("noDossier"), project.NoDossier()},
        {QStringLiteral("sealed"), project.IsSealed()},
        {QStringLiteral("confirmedByUser"), project.IsConfirmedByUser()},
        {QStringLiteral("admissible"), project.GetIsAdmissible()},
        {QStringLiteral("valid"), project.IsValid()},
        {QStringLiteral("showAppui"), project.GetShowAppui()},
        {QStringLiteral("seuil"), project.GetSeuilAdmissibiliteString()},
        {QStringLiteral("economiesAdmissiblesTotal"), project.EconomiesAdmissiblesTotal()},
        {QStringLiteral("appuiTotal"), project.GetAppuiTotal()},
        {QStringLiteral("dernNoMesure"), project.DernNoMesure()},
        {QStringLiteral("buildings"), buildings},
        {QStringLiteral("sommaire"), sommaireJson(project)},
        {QStringLiteral("tree"), treeJson(nullptr, tree)},
        {QStringLiteral("messages"), QJsonArray::fromStringList(messages)},
    };
}

QString ouiNon(bool value)
{
    return value ? QStringLiteral("oui") : QStringLiteral("non");
}

QString kwh(std::int32_t value)
{
    return TOVNumberFormat::Entier(value) + QStringLiteral(" kWh");
}

// Uses the same integer formatting as kwh, with " $" appended.
QString dollars(double value)
{
    return TOVNumberFormat::Entier(value) + QStringLiteral(" $");
}

// Indents by two spaces per level, starting at two for the top level: depth 0 gives 2 spaces and
// depth 1 gives 4. A node's state is printed in brackets only when it is not Ok.
void printTree(QTextStream& out, const TOVKORValidationTreeNode& node, int depth)
{
    out << QString(2 * (depth + 1), QLatin1Char(' ')) << node.Text;
    if (node.Data()->StateLevel() != TOVKORValidationStateLevel::Ok)
        out << " [" << validationStateLevelName(node.Data()->StateLevel()) << ']';
    out << '\n';
    for (int i = 0; i < node.Count(); ++i)
        printTree(out, node.Item(i), depth + 1);
}

// Prints, in order: a header (with ", scellé" when sealed), each building's measures and totals,
// the summary grid, the project totals and flags, the validation tree, and the messages.
void printSummary(QTextStream& out, TOVKORProject& project, const TOVKORValidationTree& tree,
                  const QStringList& messages, bool explain)
{
    out << "Projet " << project.NoDossier() << " — programme " << int(project.OVProg()) << " ("
        << project.ProgrammeInfo().FProgDesc << ", " << project.ProgrammeInfo().FProgVoletDesc << ")"
        << (project.IsSealed() ? QStringLiteral(", scellé") : QString()) << '\n';
    for (const auto& sitePtr : project.Sites()) {
        const TOVKORSite& site = *sitePtr;
        out << '\n' << "Bâtiment " << site.GetNoEtNom() << '\n';
        for (const TOVKORMesureImplantee* m : site.MesureImplantee().ParNumero()) {
            out << "  Mesure " << m->NoSequentiel() << " : " << m->NomAffiche() << '\n';
            out << "    électrique " << kwh(m->GetEconomie(TOVKORTypeEconomie::Electrique)) << ", combustible "
                << kwh(m->GetEconomie(TOVKORTypeEconomie::Combustible)) << " éq., admissible "
                << kwh(m->GetEconomie(TOVKORTypeEconomie::Admissible)) << ", appui "
                << TOVNumberFormat::Nombre(m->GetAppui(), 2) << " $";
            if (!m->TypeAppuiDesc().isEmpty())
                out << " (" << m->TypeAppuiDesc() << ')';
            out << '\n';
            if (explain)
                for (const QString& line : m->GetExplication())
                    out << "      " << line << '\n';
        }
        out << "  Économies : électrique " << kwh(site.GetEconomiesElectrique()) << ", combustible "
            << kwh(site.GetEconomiesCombustible()) << " éq., bâtiment " << kwh(site.GetEconomiesBatiment())
            << ", admissibles " << kwh(site.GetEconomiesAdmissibles()) << '\n';
        // Only the ProgrammeOE_SurM programme prints the per-kWh base, bonus and total amounts.
        if (project.OVProg() == ProgrammeOE_SurM)
            out << "  Montant unitaire : base " << TOVNumberFormat::Decimal3Groupe(site.AppuiKWhBase())
                << " $/kWh, bonification " << TOVNumberFormat::Decimal3Groupe(site.AppuiKWhBonis()) << " $/kWh, total "
                << TOVNumberFormat::Decimal3Groupe(site.GetkWHAppui()) << " $/kWh\n";
        out << "  Appui financier : " << dollars(site.GetAppuiTotal()) << '\n';
    }
    // Reuses the JSON form of the grid, so the text shows the same captions and cells as the JSON
    // output.
    const QJsonObject sommaire = sommaireJson(project);
    out << '\n' << "Sommaire : ";
    // Each caption is followed by " | ", the last one included.
    for (const QJsonValue& caption : sommaire.value(QStringLiteral("colonnes")).toArray())
        out << caption.toString() << " | ";
    out << '\n';
    for (const QJsonValue& row : sommaire.value(QStringLiteral("lignes")).toArray()) {
        out << "  ";
        for (const QJsonValue& cell : row.toArray())
            out << cell.toString() << " | ";
        out << '\n';
    }
    out << '\n'
        << "Total des économies admissibles : " << kwh(project.EconomiesAdmissiblesTotal()) << '\n'
        << "Appui financier total : " << dollars(project.GetAppuiTotal()) << '\n'
        << "Seuil minimal : " << project.GetSeuilAdmissibiliteString()
        << " — admissible : " << ouiNon(project.GetIsAdmissible()) << '\n'
        << "Projet valide : " << ouiNon(project.IsValid()) << ", confirmé : " << ouiNon(project.IsConfirmedByUser())
        << ", sommaire affiché : " << ouiNon(project.GetShowAppui()) << '\n';
    out << '\n' << "Validation :" << '\n';
    // An empty tree prints "Aucun problème"; the loop below then prints nothing.
    if (tree.IsEmpty())
        out << "  Aucun problème" << '\n';
    for (int i = 0; i < tree.TopLevelCount(); ++i)
        printTree(out, tree.TopLevel(i), 0);
    // The Messages section is printed only when at least one message was collected.
    if (!messages.isEmpty()) {
        out << '\n' << "Messages :" << '\n';
        for (const QString& message : messages)
            out << "  " << message << '\n';
    }
}

} // namespace

// The validation tree is built here, before the format is chosen, so the JSON and the text report
// the same validation of the project.
void WriteComputeResults(TOVKORProject& project, const QStringList& messages, bool json, bool explain, QTextStream& out)
{
    TOVKORValidationTree tree;
    BuildValidationTree(tree, project);
    if (json)
        out << QJsonDocument(resultJson(project, tree, messages, explain)).toJson(QJsonDocument::Indented);
    else
        printSummary(out, project, tree, messages, explain);
}
