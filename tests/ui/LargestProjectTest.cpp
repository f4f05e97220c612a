// The largest projects of the sample catalogue (support/LargestProject.h) through the core and kor-cli:
// built as a user builds them, saved and loaded back equal, validated, and both reports written as HTML
// and PDF with the model's figures. Setting KOR_LARGEST_PROJECT_DIR keeps the kor-cli inputs, the
// project files and the reports there (scripts/measure-memory.sh uses them).
#include "support/LargestProject.h"

#include "catalogue/AppKOR.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/KORDM.h"
#include "catalogue/MesureInfo.h"
#include "cli/KorCli.h"
#include "model/ChangementsCalcul.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/ValidationTree.h"
#include "reports/HTMLReport.h"
#include "reports/ReportPdf.h"
#include "storage/ProjectFile.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The three savings types compared for every implemented measure in ExpectSameProject.
constexpr TOVKORTypeEconomie kEconomies[] = {TOVKORTypeEconomie::Electrique, TOVKORTypeEconomie::Combustible,
                                             TOVKORTypeEconomie::Admissible};
// The four energies whose reference kWh are compared for every building in ExpectSameProject.
constexpr TOVKORTypeEnergie kEnergies[] = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                           TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// Compares two projects field by field: first the project flags, then each building at the same
// index, then each building's measures paired in ParNumero order, and last the project totals.
void ExpectSameProject(const TOVKORProject& a, const TOVKORProject& b)
{
    EXPECT_EQ(a.NoDossier(), b.NoDossier());
    EXPECT_EQ(a.OVProg(), b.OVProg());
    EXPECT_EQ(a.IsSealed(), b.IsSealed());
    EXPECT_EQ(a.IsConfirmedByUser(), b.IsConfirmedByUser());
    // A fatal failure here returns from this helper only, so the index loop below never reads past
    // the shorter project; the calling test still continues.
    ASSERT_EQ(a.SiteCount(), b.SiteCount());
    for (int i = 0; i < a.SiteCount(); ++i) {
        const TOVKORSite& sa = a.Site(i);
        const TOVKORSite& sb = b.Site(i);
        // The trace is the zero-based building index.
        SCOPED_TRACE(i);
        EXPECT_EQ(sa.Name(), sb.Name());
        EXPECT_EQ(sa.Address(), sb.Address());
        EXPECT_EQ(sa.City(), sb.City());
        EXPECT_EQ(sa.PostalCode(), sb.PostalCode());
        EXPECT_EQ(sa.VocationID(), sb.VocationID());
        EXPECT_EQ(sa.Nature(), sb.Nature());
        EXPECT_EQ(sa.Source(), sb.Source());
        EXPECT_EQ(sa.Area(), sb.Area());
        for (TOVKORTypeEnergie e : kEnergies)
            EXPECT_EQ(sa.GetConsRefkWh(e), sb.GetConsRefkWh(e));
        EXPECT_EQ(sa.AppuiKWhBonis(), sb.AppuiKWhBonis());
        EXPECT_EQ(sa.GetEconomiesAdmissibles(), sb.GetEconomiesAdmissibles());
        EXPECT_EQ(sa.GetAppuiTotal(), sb.GetAppuiTotal());
        // Measures are paired by their position in ParNumero, not by Values order. The comparison
        // holds only if both projects list their measures in the same ParNumero order.
        const auto ma = sa.MesureImplantee().ParNumero();
        const auto mb = sb.MesureImplantee().ParNumero();
        // If the measure counts differ, the fatal failure returns from the helper. The remaining
        // buildings and the totals at the end are then not compared.
        ASSERT_EQ(ma.size(), mb.size());
        for (std::size_t k = 0; k < ma.size(); ++k) {
            const TOVKORMesureImplantee& x = *ma[k];
            const TOVKORMesureImplantee& y = *mb[k];
            SCOPED_TRACE(x.NoSequentiel());
            EXPECT_EQ(x.MesureInfo(), y.MesureInfo());
            EXPECT_EQ(x.SaisiValeur(), y.SaisiValeur());
            EXPECT_EQ(x.SaisiChoix(), y.SaisiChoix());
            EXPECT_EQ(x.Quantite(), y.Quantite());
            EXPECT_EQ(x.NbGlace(), y.NbGlace());
            EXPECT_EQ(x.ModeControl(), y.ModeControl());
            EXPECT_EQ(x.DescModele(), y.DescModele());
            EXPECT_EQ(x.HoraireOverride(), y.HoraireOverride());
            EXPECT_EQ(x.HoraireAnnuelOverride(), y.HoraireAnnuelOverride());
            EXPECT_EQ(x.HoraireJust(), y.HoraireJust());
            EXPECT_EQ(x.TypeEspace(), y.TypeEspace());
            EXPECT_EQ(x.IsDLCPremium(), y.IsDLCPremium());
            EXPECT_EQ(x.IsECSElectrique(), y.IsECSElectrique());
            for (TOVKORTypeEconomie t : kEconomies)
                EXPECT_EQ(x.GetEconomie(t), y.GetEconomie(t));
            EXPECT_EQ(x.GetAppui(), y.GetAppui());
        }
    }
    // The totals are reached only when no ASSERT above failed.
    EXPECT_EQ(a.EconomiesAdmissiblesTotal(), b.EconomiesAdmissiblesTotal());
    EXPECT_EQ(a.GetAppuiTotal(), b.GetAppuiTotal());
}

class ScaleLargestProject : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale is set before the application starts, so everything created
        // afterwards in this process formats under French (Canada).
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
        app = StartFixtureApp(FixtureAppContext(folder.path(), CatalogueFixture::password(), dialogs),
                              CatalogueFixture::sample());
        const QString keep = qEnvironmentVariable("KOR_LARGEST_PROJECT_DIR");
        // An unset or empty variable sends every output to the temporary folder.
        output = keep.isEmpty() ? folder.path() : keep;
        // mkpath creates any missing parent folders and also succeeds when the folder already
        // exists.
        QDir().mkpath(output);
    }

    QString file(const QString& name) const { return QDir(output).filePath(name); }

    // The project of `input` built as kor-cli builds it, saved, loaded back and compared; returns the
    // loaded project (validated) and leaves the input and the file in the output folder.
    std::unique_ptr<TOVKORProject> roundTrip(const QJsonObject& input, const QString& name)
    {
        // The input is written first, so it stays in the folder even when a later step of the
        // round trip fails.
        QFile json(file(name + QStringLiteral(".json")));
        EXPECT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(QJsonDocument(input).toJson());
        json.close();

        // Cleared so that the count below holds only the dialogs raised while building.
        dialogs->Clear();
        std::unique_ptr<TOVKORProject> built = BuildComputeProject(input, *dialogs);
        // The one word of the program: the confirmation of the step-2 transition (answered Yes).
        EXPECT_EQ(dialogs->Count(), 1) << dialogs->Texts().join('\n').toStdString();
        // The Count() > 0 test keeps Last() from being read on an empty record when no dialog was
        // raised.
        EXPECT_TRUE(dialogs->Count() > 0 &&
                    dialogs->Last().Text.startsWith(QStringLiteral("Une fois que vous passerez à l’étape 2")));
        // Cleared again so the check before returning sees only dialogs raised by saving, loading,
        // comparing and validating.
        dialogs->Clear();
        // The extension comes from the catalogue's DM here, while the kor-cli test writes .ovniv
        // directly.
        const QString path = file(name + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*built, path);

        auto loaded = std::make_unique<TOVKORProject>();
        TOVKORChiffresEnregistres stored;
        // Besides loading the project, the call fills stored with the figures saved in the file.
        EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(*loaded, path, false, &stored));
        ExpectSameProject(*built, *loaded);
        // Saved and reopened with the same catalogue: no figure moved.
        std::size_t mesures = 0;
        for (const auto& site : loaded->Sites())
            mesures += std::size_t(site->MesureImplantee().Count());
        // Stored holds one entry per measure and one per building. For the largest project that is
        // 100 × 50 = 5000 measures and 100 buildings.
        EXPECT_EQ(stored.Mesures.size(), mesures);
        EXPECT_EQ(stored.Sites.size(), std::size_t(loaded->SiteCount()));
        const TOVKORChangementsCalcul changements =
            ComparerChiffres(*loaded, stored, KORApp().VersionsInfo().ApplicationVersion().ToString());
        EXPECT_TRUE(changements.Vide()) << TOVKORChangementsTextes::Lignes(changements).join('\n').toStdString();

        // The validation run gives the same verdict on both.
        TOVKORValidationTree treeBuilt;
        TOVKORValidationTree treeLoaded;
        // Both the verdicts returned by the two runs and their trees' node counts must match.
        EXPECT_EQ(BuildValidationTree(treeBuilt, *built), BuildValidationTree(treeLoaded, *loaded));
        EXPECT_EQ(built->IsValid(), loaded->IsValid());
        EXPECT_EQ(treeBuilt.FlatNodes().size(), treeLoaded.FlatNodes().size());
        EXPECT_EQ(dialogs->Count(), 0) << dialogs->Texts().join('\n').toStdString();
        // The loaded project is returned, not the built one, so the callers check what came back
        // from the file.
        return loaded;
    }

    // Both reports as HTML and PDF; the building table shows each building's and the project's
    // figures as the model has them, and every name whole.
    void reports(const TOVKORProject& project, const QString& name)
    {
        // true writes the "-saisie" report and false the "-synthese" one, as the file names below
        // show.
        for (const bool detaille : {true, false}) {
            QStringList lines;
            // Outside programme 3 the building table shows the savings in analysis mode only.
            GetHTMLReport(project, lines, detaille, project.OVProg() != ProgrammeOE_SurM);
            const QString html = JoinReport(lines);
            SCOPED_TRACE(detaille);
            for (const auto& site : project.Sites()) {
                // Each building's admissible savings must appear as the Entier-formatted integer
                // followed by " kWh". Its name must appear HTML-escaped, as the page holds it.
                EXPECT_TRUE(
                    html.contains(TOVNumberFormat::Entier(site->GetEconomiesAdmissibles()) + QStringLiteral(" kWh")))
                    << site->No();
                EXPECT_TRUE(html.contains(site->Name().toHtmlEscaped())) << site->No();
            }
            // The totals row is found by its building count, such as "100 sites" or "3 sites". The
            // row is the text from there up to the next </tr>.
            const QString totals = QStringLiteral("%1 sites").arg(project.SiteCount());
            const int at = html.indexOf(totals);
            ASSERT_GE(at, 0);
            const QString row = html.mid(at, html.indexOf(QStringLiteral("</tr>"), at) - at);
            EXPECT_TRUE(
                row.contains(TOVNumberFormat::Entier(project.EconomiesAdmissiblesTotal()) + QStringLiteral(" kWh")))
                << row.toStdString();
            // The support shows as an integer with " $" when the project shows it, and as "N/D"
            // otherwise.
            EXPECT_TRUE(row.contains(project.GetShowAppui()
                                         ? TOVNumberFormat::Entier(project.GetAppuiTotal()) + QStringLiteral(" $")
                                         : QStringLiteral("N/D")))
                << row.toStdString();

            const QString base = file(name + (detaille ? QStringLiteral("-saisie") : QStringLiteral("-synthese")));
            QFile out(base + QStringLiteral(".html"));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(html.toUtf8());
            const int pages = WriteReportPdf(html, base + QStringLiteral(".pdf"));
            // The detailed report must have more pages than half the buildings. That is more than
            // 50 for 100 buildings and, by integer division, more than 1 for 3 buildings. The
            // summary needs only one page.
            EXPECT_GT(pages, detaille ? project.SiteCount() / 2 : 0);
            EXPECT_GT(QFileInfo(base + QStringLiteral(".pdf")).size(), 0);
        }
    }

    TempDir folder;
    QString output;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> app;
};

// The input kinds of the catalogue's measures offered to at least one building of the project.
QSet<int> OfferedKinds(const TOVKORProject& project)
{
    // The availability curves are read through the application's database connection and passed to
    // each EstOfferte check.
    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    QSet<int> kinds;
    for (TOVKORCategorieMesureInfo* categorie : KORApp().Catalogue().CategorieMesure().Values())
        for (TOVKORMesureInfo* info : categorie->FMesures.Values())
            for (const auto& site : project.Sites())
                if (KORSaisie::EstOfferte(*info, project, *site, courbes)) {
                    kinds.insert(ordinalOf(info->FSaisiInfo.TypeSaisie()));
                    // One building offering the measure is enough to add its input kind; the break
                    // leaves only the building loop, so the next measure is still checked.
                    break;
                }
    return kinds;
}

} // namespace

TEST_F(ScaleLargestProject, HundredBuildingsOfFiftyMeasuresGoThroughFileValidationAndReports)
{
    const QJsonObject input = largest::LargestProjectInput(*dialogs);
    auto project = roundTrip(input, QStringLiteral("largest"));
    // A fatal failure stops the test here, before the per-building checks rely on the count.
    ASSERT_EQ(project->SiteCount(), 100);
    QSet<int> kinds;
    bool bonus = false;
    for (const auto& site : project->Sites()) {
        EXPECT_EQ(site->MesureImplantee().Count(), 50) << site->No();
        // Collects the input kind of every measure entered. Comparing this set with OfferedKinds
        // requires every offered kind to be entered and no other kind.
        for (TOVKORMesureImplantee* m : site->MesureImplantee().Values())
            kinds.insert(ordinalOf(m->MesureInfo()->FSaisiInfo.TypeSaisie()));
        // True as soon as any building has bonus kWh.
        bonus = bonus || site->AppuiKWhBonis() > 0.0;
    }
    // Every input kind the catalogue offers to these buildings was entered.
    EXPECT_EQ(kinds, OfferedKinds(*project));
    EXPECT_TRUE(bonus);
    EXPECT_GT(project->EconomiesAdmissiblesTotal(), 0);
    // Complete, valid and confirmed: the reports show the support.
    EXPECT_TRUE(project->IsValid());
    EXPECT_TRUE(project->GetShowAppui());
    reports(*project, QStringLiteral("largest"));
}

TEST_F(ScaleLargestProject, LongestTextsKeepEveryCharacterThroughFileAndReports)
{
    const QJsonObject input = largest::LongestTextsInput(*dialogs);
    auto project = roundTrip(input, QStringLiteral("longest"));
    ASSERT_EQ(project->SiteCount(), 3);
    EXPECT_EQ(project->NoDossier().size(), 10);
    int descModele = 0, justificatif = 0, autreNom = 0;
    for (const auto& site : project->Sites()) {
        EXPECT_EQ(site->Name().size(), largest::NomMax);
        EXPECT_EQ(site->Address().size(), largest::AdresseMax);
        EXPECT_EQ(site->City().size(), largest::VilleMax);
        for (TOVKORMesureImplantee* m : site->MesureImplantee().Values()) {
            // A SpecialAutre measure whose description has length AutreNomMax counts as a long
            // other name. Any other measure whose description has length DescModeleMax counts as a
            // long model description, and this includes SpecialAutre measures of that length.
            const bool autre = m->MesureInfo()->FSaisiInfo.TypeSaisie() == TOVKORTypeSaisieMesure::SpecialAutre;
            if (autre && m->DescModele().size() == largest::AutreNomMax)
                ++autreNom;
            else if (m->DescModele().size() == largest::DescModeleMax)
                ++descModele;
            if (m->HoraireJust().size() == largest::JustificatifMax)
                ++justificatif;
        }
    }
    EXPECT_GT(descModele, 0);
    EXPECT_GT(justificatif, 0);
    EXPECT_GT(autreNom, 0);
    reports(*project, QStringLiteral("longest"));
}

// kor-cli create and report take the largest input to a file and both reports, HTML and PDF.
TEST_F(ScaleLargestProject, KorCliCreatesAndReportsTheLargestProject)
{
    const QJsonObject input = largest::LargestProjectInput(*dialogs);
    const QString json = file(QStringLiteral("largest-cli.json"));
    {
        QFile out(json);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(input).toJson());
    }
    // The fixture's application object is released before kor-cli runs, so kor-cli starts its own.
    app.reset(); // kor-cli makes its own application object
    const QString project = file(QStringLiteral("largest-cli") + QStringLiteral(".ovniv"));
    auto run = [&](const QStringList& args) {
        QString outText;
        QString errText;
        QTextStream out(&outText);
        QTextStream err(&errText);
        // This context carries no recording dialogs. The French (Canada) locale is set on the
        // context instead of through QLocale::setDefault.
        TVexaAppContext context = FixtureAppContext(folder.path(), CatalogueFixture::password());
        context.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        const int code =
            RunKorCli(QStringList{QStringLiteral("--catalogue"), CatalogueFixture::sample()} + args, out, err, context);
        EXPECT_EQ(code, 0) << errText.toStdString();
        return outText;
    };
    run({QStringLiteral("create"), json, QStringLiteral("-o"), project, QStringLiteral("--force")});
    // false writes the "-saisie" files and true adds --summary for the "-synthese" files,
    // following the same naming as reports().
    for (const bool summary : {false, true}) {
        const QString base =
            file(summary ? QStringLiteral("largest-cli-synthese") : QStringLiteral("largest-cli-saisie"));
        QStringList args{QStringLiteral("report"), project,
                         QStringLiteral("-o"),     base + QStringLiteral(".html"),
                         QStringLiteral("--pdf"),  base + QStringLiteral(".pdf")};
        if (summary)
            args << QStringLiteral("--summary");
        run(args);
        EXPECT_GT(QFileInfo(base + QStringLiteral(".html")).size(), 0);
        EXPECT_GT(QFileInfo(base + QStringLiteral(".pdf")).size(), 0);
    }
}
