// kor-cli compute on the sample catalogue (built from data/catalogue/*.sql into a temporary folder).
// Expected figures come from the sample curves and support classes, worked out by hand:
// - 1801 "Isolation de la toiture", existing all-electric building: segment up to 1 000 m² with
//   electrical = admissible = 14·x, class C (0,10 $/kWh) under programme 2.
// - 500002 "Autre mesure": electrical = the kWh entered, fuel = the sum of the fuel kWh, admissible =
//   min(E, E + C), class A (0,05 $/kWh).
#include "catalogue/CatalogueBuilder.h"
#include "cli/KorCli.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Serves both to build the two catalogues and as KOR_CATALOGUE_PASSWORD, so the CLI can open them.
const QString Password = QStringLiteral("compute-test-key");

class ComputeCommand : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The catalogues are built once into a shared directory that lives until
        // TearDownTestSuite. Every test reads them but writes only into its own m_dir.
        s_dir = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            s_dir->file(QStringLiteral("KORData.sdb")), Password, false);
        // The same catalogue whose roof-insulation curve stops at 1 000 m² for an existing
        // all-electric building.
        const QString trou = s_dir->file(QStringLiteral("courbe-courte.sql"));
        // The third script runs after schema and sample, so its DELETE removes the 1801 segments
        // above 1 000 m² only from CourbeCourte.sdb; KORData.sdb keeps the full curve.
        QFile sql(trou);
        sql.open(QIODevice::WriteOnly);
        sql.write("DELETE FROM tblMesureCourbe WHERE MesureID = 1801 AND ValeurMax > 1000;\n");
        sql.close();
        TOVCatalogueBuilder::Build({kor::test::SourcePath("data/catalogue/schema.sql"),
                                    kor::test::SourcePath("data/catalogue/sample.sql"), trou},
                                   s_dir->file(QStringLiteral("CourbeCourte.sdb")), Password, false);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    struct Run
    {
        int code = -1;
        QString out;
        QString err;
        QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    };

    // By default compute prints JSON and uses the full sample catalogue; an empty catalogue
    // argument selects KORData.sdb.
    Run run(const QString& input, const QStringList& flags = {QStringLiteral("--json")},
            const QString& catalogue = QString())
    {
        return runCommand(QStringLiteral("compute"), input, flags, catalogue);
    }

    Run runCommand(const QString& command, const QString& input, const QStringList& flags,
                   const QString& catalogue = QString())
    {
        // The input always goes to the same entree.json, truncated each time, so a later run in
        // one test replaces the earlier input.
        const QString path = m_dir.file(QStringLiteral("entree.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(input.toUtf8());
        file.close();

        TVexaAppContext context;
        context.Folder = m_dir.path();
        context.TempFolder = m_dir.path();
        context.LocalDataFolder = m_dir.path();
        QProcessEnvironment env;
        env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), Password);
        context.Environment = env;
        Run r;
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        // The order is --catalogue and its path, then the command, then the input path, then the
        // flags.
        QStringList args{QStringLiteral("--catalogue"),
                         catalogue.isEmpty() ? s_dir->file(QStringLiteral("KORData.sdb")) : catalogue, command, path};
        args << flags;
        r.code = RunKorCli(args, out, err, context);
        out.flush();
        err.flush();
        return r;
    }

    static inline TempDir* s_dir = nullptr;
    TempDir m_dir;
};

// Two buildings under programme 2. The Siège has two roof measures: 800 m², also copied to the
// Annexe through alsoTo, and 900 m². seal true lets the run pass step 2 without asking.
const QString DeuxBatiments = QStringLiteral(R"({ "programme": 2, "noDossier": "ABC1-23456", "confirmedByUser": true,
  "seal": true,
  "buildings": [
    { "name": "Siège", "address": "1 rue A", "city": "Québec", "postalCode": "G1A 1A1", "vocationId": 1,
      "nature": 2, "source": 1, "area": 1500, "consRef": [500000, 0, 0, 0],
      "measures": [ { "mesureId": 1801, "valeur": 800, "alsoTo": [2] },
                    { "mesureId": 1801, "valeur": 900 } ] },
    { "name": "Annexe", "address": "2 rue B", "city": "Québec", "postalCode": "G1A 1A2", "vocationId": 1,
      "nature": 2, "source": 1, "area": 600, "consRef": [100000, 0, 0, 0] } ] })");

} // namespace

TEST_F(ComputeCommand, BuildsTheProjectAsTheUserWouldAndReportsFiguresAndFindings)
{
    const Run r = run(DeuxBatiments);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject o = r.json();
    EXPECT_EQ(o.value("programme").toInt(), 2);
    EXPECT_TRUE(o.value("sealed").toBool());
    // The copy takes number 2 right after its original, so the Siège's second measure is 3 and
    // dernNoMesure is 3.
    EXPECT_EQ(o.value("dernNoMesure").toInt(), 3);
    // 11 200 + 12 600 + 8 400 kWh; supports 1 120 + 1 260 + 840 $.
    EXPECT_EQ(o.value("economiesAdmissiblesTotal").toInt(), 32200);
    EXPECT_EQ(o.value("appuiTotal").toDouble(), 3220.0);
    EXPECT_TRUE(o.value("admissible").toBool());
    EXPECT_FALSE(o.value("valid").toBool());
    EXPECT_FALSE(o.value("showAppui").toBool());

    const QJsonArray buildings = o.value("buildings").toArray();
    ASSERT_EQ(buildings.size(), 2);
    const QJsonObject siege = buildings[0].toObject();
    const QJsonArray mesures = siege.value("measures").toArray();
    ASSERT_EQ(mesures.size(), 2);
    EXPECT_EQ(mesures[0].toObject().value("no").toInt(), 1);
    EXPECT_EQ(mesures[0].toObject().value("electrique").toInt(), 11200);
    EXPECT_EQ(mesures[0].toObject().value("typeAppuiDesc").toString(), QStringLiteral("C(10¢)"));
    EXPECT_EQ(mesures[1].toObject().value("no").toInt(), 3);
    EXPECT_EQ(mesures[1].toObject().value("admissible").toInt(), 12600);
    // The Siège's total is its two supports, 1 120 + 1 260 = 2 380; the Annexe's 840 brings the
    // project to 3 220.
    EXPECT_EQ(siege.value("appuiTotal").toDouble(), 2380.0);
    // The copy on the 600 m² building holds the clamped area and its own figures.
    const QJsonObject annexe = buildings[1].toObject().value("measures").toArray()[0].toObject();
    EXPECT_EQ(annexe.value("no").toInt(), 2);
    EXPECT_EQ(annexe.value("valeur").toDouble(), 600.0);
    // 600 × 14 = 8 400 kWh, against 11 200 for the original 800 m².
    EXPECT_EQ(annexe.value("electrique").toInt(), 8400);

    // Roofs of 800 + 900 m² on a 1 500 m² building break the cumulative-area rule.
    const QJsonArray findings = siege.value("findings").toArray();
    ASSERT_EQ(findings.size(), 1);
    const QJsonObject finding = findings[0].toObject();
    // The finding carries the summed area, the building's area and the measures involved, 1 and 3;
    // copy number 2 sits on the Annexe and is not counted.
    EXPECT_EQ(finding.value("rule").toInt(), 40);
    EXPECT_EQ(finding.value("code").toInt(), 2);
    const QJsonObject detail = finding.value("details").toArray()[0].toObject();
    EXPECT_EQ(detail.value("total").toDouble(), 1700.0);
    EXPECT_EQ(detail.value("max").toDouble(), 1500.0);
    EXPECT_EQ(detail.value("measures").toArray(), (QJsonArray{1, 3}));

    const QJsonArray tree = o.value("tree").toArray();
    ASSERT_EQ(tree.size(), 1);
    // The tree text starts with a space before the building number.
    EXPECT_EQ(tree[0].toObject().value("text").toString(), QStringLiteral(" 1 - Siège"));
    EXPECT_EQ(tree[0].toObject().value("state").toString(), QStringLiteral("Error"));
    EXPECT_TRUE(o.value("messages").toArray().isEmpty());
}

TEST_F(ComputeCommand, MesureAutreInGrossUnitsAndExplanations)
{
    // consBrute true gives consEnergy in gross units, as the fuel comment below works out;
    // --explain asks for the explication lines.
    const Run r = run(QStringLiteral(R"({ "programme": 2, "noDossier": "ABC1-23456", "seal": true,
      "buildings": [ { "vocationId": 1, "nature": 2, "source": 2, "area": 1500,
        "measures": [ { "mesureId": 500002, "descModele": "Récupération", "consBrute": true,
                        "consEnergy": [1000, 100, 10, 3] } ] } ] })"),
                      {QStringLiteral("--json"), QStringLiteral("--explain")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject m = r.json().value("buildings").toArray()[0].toObject().value("measures").toArray()[0].toObject();
    // 100 m³ × 7,75 = 775; 10 L × 5,32 = 53,2 -> 53; 3 L × 7,58 = 22,74 -> 23: fuel 851 kWh.
    EXPECT_EQ(m.value("electrique").toInt(), 1000);
    EXPECT_EQ(m.value("combustible").toInt(), 851);
    // admissible = min(1 000, 1 000 + 851) = 1 000, and class A at 0,05 $/kWh gives 50 $.
    EXPECT_EQ(m.value("admissible").toInt(), 1000);
    EXPECT_EQ(m.value("appui").toDouble(), 50.0);
    EXPECT_FALSE(m.value("explication").toArray().isEmpty());
}

TEST_F(ComputeCommand, RefusedInputsEndWithExitTwoAndTheReason)
{
    // CheckInputs: a flux below the catalogue minimum and nothing else filled.
    Run r = run(QStringLiteral(R"({ "programme": 2, "seal": true, "buildings": [ { "vocationId": 1, "nature": 2,
      "source": 1, "area": 1500, "measures": [ { "mesureId": 1002, "valeur": 100 } ] } ] })"));
    // Exit code 2 means the input was refused: the reason goes to stderr and nothing goes to
    // stdout.
    EXPECT_EQ(r.code, 2);
    // Each parameter to complete is listed on its own line after a bullet.
    EXPECT_TRUE(r.err.contains(QStringLiteral("\n• Flux lumineux\n• Quantité\n• Numéro de modèle")))
        << r.err.toStdString();
    // Shown once, through the dialogs, under the name of the measure concerned.
    EXPECT_EQ(r.err.count(QStringLiteral("Un ou plusieurs paramètres sont invalides!")), 1) << r.err.toStdString();
    // The refusal line starts with the building and measure followed by an opening parenthesis;
    // only the end of that line is checked.
    const qsizetype refus = r.err.indexOf(QStringLiteral("Bâtiment 1, mesure 1002 ("));
    ASSERT_GE(refus, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.mid(refus)
                    .section(QLatin1Char('\n'), 0, 0)
                    .endsWith(QStringLiteral(
                        ") : Un ou plusieurs paramètres sont invalides! - Vous devez fournir des informations "
                        "adéquates pour les paramètres suivants afin de compléter la saisie de la mesure :")))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // Not offered: 1007 has no support class under programme 3.
    r = run(QStringLiteral(R"({ "programme": 3, "seal": true, "buildings": [ { "vocationId": 1, "nature": 2,
      "source": 1, "area": 12000, "measures": [ { "mesureId": 1007, "valeur": 5000 } ] } ] })"));
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("n’est pas offerte pour le bâtiment 1"))) << r.err.toStdString();

    // The step-2 transition refuses an area outside the programme.
    r = run(QStringLiteral(R"({ "programme": 2, "seal": true, "buildings": [ { "vocationId": 1, "nature": 2,
      "source": 1, "area": 10000 } ] })"));
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("hors de la limite du volet Prescriptif"))) << r.err.toStdString();

    // Unknown use type, bad JSON.
    r = run(QStringLiteral(R"({ "programme": 2, "buildings": [ { "vocationId": 999 } ] })"));
    EXPECT_EQ(r.code, 2);
    r = run(QStringLiteral("{ \"programme\": "));
    EXPECT_EQ(r.code, 2);
}

TEST_F(ComputeCommand, AlsoToRefusesABuildingWhereTheMeasureIsNotOffered)
{
    // 1822 (mode 11) has a curve up to 1 000 000 m², the largest area the window takes: a building of
    // 2 000 000 m² is refused at its area, before any measure is looked at.
    const QString entree = QStringLiteral(R"({ "programme": 1, "seal": true, "buildings": [
      { "name": "Usine", "nature": 2, "source": 1, "area": 500,
        "measures": [ { "mesureId": 1822, "quantite": 1, "alsoTo": [2] } ] },
      { "name": "Entrepôt", "nature": 2, "source": 1, "area": 2000000 } ] })");
    // Only the start of the range message is checked; it stops at the first digit of the upper
    // bound.
    const Run r = run(entree);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Erreur : Bâtiment 2 : « area » doit être compris entre 0 et 1")))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // Without the copy, on buildings the window takes, the measure goes to the first building alone.
    QString seule = entree;
    // Dropping alsoTo and bringing the area down to 900 000 m², within the window's limit, gives
    // an accepted project with no copy.
    seule.replace(QStringLiteral(", \"alsoTo\": [2]"), QString());
    seule.replace(QStringLiteral("2000000"), QStringLiteral("900000"));
    const Run ok = run(seule);
    ASSERT_EQ(ok.code, 0) << ok.err.toStdString();
    const QJsonArray buildings = ok.json().value("buildings").toArray();
    EXPECT_EQ(buildings[0].toObject().value("measures").toArray().size(), 1);
    EXPECT_TRUE(buildings[1].toObject().value("measures").toArray().isEmpty());
}

TEST_F(ComputeCommand, UsageAndCatalogueErrors)
{
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    // With no catalogue, no input path and an empty context, the command line is malformed and the
    // command ends with 1.
    EXPECT_EQ(RunKorCli({QStringLiteral("compute")}, o, e, TVexaAppContext{}), 1);
    // A catalogue path that does not exist ends with 4.
    EXPECT_EQ(run(DeuxBatiments, {QStringLiteral("--json")}, m_dir.file(QStringLiteral("absent.sdb"))).code, 4);
}

TEST_F(ComputeCommand, FrenchSummaryWithoutJson)
{
    const Run r = run(DeuxBatiments, {});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Appui financier total : 3\u00a0220 $"))) << r.out.toStdString();
    // Findings are listed by their French title, followed by their state in brackets.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Superficie cumulative supérieure à la superficie du bâtiment [Error]")));
}

namespace {

// One building of programme 1 with `mesure` (a JSON object), or with the building's keys `batiment`.
QString UnBatiment(const QString& batiment, const QString& mesure = QString())
{
    // Each placeholder becomes empty when its argument is empty, so the object stays valid JSON;
    // otherwise it adds a fragment led by a comma after area.
    return QStringLiteral(R"({ "programme": 1, "seal": true, "buildings": [ { "name": "Usine", "nature": 2,
      "source": 1, "area": 500 %1 %2 } ] })")
        .arg(batiment.isEmpty() ? QString() : QStringLiteral(", ") + batiment,
             mesure.isEmpty() ? QString() : QStringLiteral(", \"measures\": [ %1 ]").arg(mesure));
}

} // namespace

TEST_F(ComputeCommand, TheInputGoesThroughTheEntryRulesOfTheWindow)
{
    // What compute accepts is what the window would take and what the file keeps.
    const Run entier = run(UnBatiment(QString(), QStringLiteral(R"({ "mesureId": 1822, "quantite": 120 })")));
    ASSERT_EQ(entier.code, 0) << entier.err.toStdString();

    struct Case
    {
        QString input;
        QString message;
    };
    const QString autre = QStringLiteral(R"({ "programme": 2, "seal": true, "buildings": [ { "vocationId": 1,
      "nature": 2, "source": 2, "area": 1500, "measures": [ { "mesureId": 500002, "descModele": "R", %1 } ] } ] })");
    // 101 buildings, one more than the 100 a project may hold.
    QStringList batiments;
    for (int i = 0; i < 101; ++i)
        batiments << QStringLiteral(R"({ "name": "B" })");
    // Each case changes a single field. Each message is matched as a substring, so a bound that
    // follows "entre 0 et" need not be spelled out in full.
    const QList<Case> cases{
        {UnBatiment(QString(), QStringLiteral(R"({ "mesureId": 1822, "quantite": 120.5 })")),
         QStringLiteral("Bâtiment 1, mesure 1822 : « quantite » doit être un nombre entier.")},
        {UnBatiment(QString(), QStringLiteral(R"({ "mesureId": 1822, "quantite": -1 })")),
         QStringLiteral("Bâtiment 1, mesure 1822 : « quantite » doit être compris entre 0 et ")},
        {UnBatiment(QStringLiteral(R"("area": 1e308)")),
         QStringLiteral("Bâtiment 1 : « area » doit être compris entre 0 et 1")},
        {UnBatiment(QStringLiteral(R"("area": 500.5)")), QStringLiteral("Bâtiment 1 : « area » doit être un nombre entier.")},
        {UnBatiment(QStringLiteral(R"("consRef": [100, -5, 0, 0])")),
         QStringLiteral("Bâtiment 1 : « consRef[1] » doit être compris entre 0 et 1")},
        {UnBatiment(QStringLiteral(R"("name": "%1")").arg(QString(101, u'n'))),
         QStringLiteral("Bâtiment 1 : « name » doit compter au plus 100 caractères (il en compte 101).")},
        {UnBatiment(QStringLiteral(R"("postalCode": "G1A 1A1 et plus")")),
         QStringLiteral("Bâtiment 1 : « postalCode » doit compter au plus 7 caractères")},
        {autre.arg(QStringLiteral(R"("consBrute": true, "consEnergy": [1, 0, 0, 0], "consKwh": [5, 0, 0, 0])")),
         QStringLiteral("Bâtiment 1, mesure 500002 : « consKwh » ne se donne pas avec « consBrute » true")},
        {autre.arg(QStringLiteral(R"("consKwh": [1e308, 0, 0, 0])")),
         QStringLiteral("Bâtiment 1, mesure 500002 : « consKwh[0] » doit être compris entre")},
        {QStringLiteral(R"({ "programme": 1, "buildings": [ %1 ] })").arg(batiments.join(u',')),
         QStringLiteral("Le projet compte au plus 100 bâtiments (l’entrée en décrit 101).")},
    };
    // Each refused input must end with 2, name its field on stderr and leave stdout empty.
    for (const Case& c : cases) {
        const Run r = run(c.input);
        EXPECT_EQ(r.code, 2) << c.message.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(ComputeCommand, AnInputThatIsNoJsonIsRefusedInFrench)
{
    // The bytes are written raw through QFile rather than through a QString, so the invalid UTF-8
    // reaches the parser unchanged.
    const QList<QPair<QByteArray, QString>> cases{
        {"{ \"programme\": 1.e }", QStringLiteral("un nombre est mal écrit")},
        {"{ \"noDossier\": \"\xff\xfe\" }", QStringLiteral("le texte n’est pas en UTF-8 valide")},
        {"{ \"programme\": 1 ", QStringLiteral("un objet n’est pas fermé par « } »")},
    };
    for (const auto& [bytes, reason] : cases) {
        const QString path = m_dir.file(QStringLiteral("brut.json"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        TVexaAppContext context;
        context.Folder = m_dir.path();
        // Even with no --catalogue option, a malformed file ends with 2.
        EXPECT_EQ(RunKorCli({QStringLiteral("compute"), path}, o, e, context), 2);
        e.flush();
        // The reason is followed by a byte position, which is not checked.
        EXPECT_TRUE(err.startsWith(QStringLiteral("Erreur : Le fichier %1 n’est pas un JSON valide : %2 (position ")
                                       .arg(path, reason)))
            << err.toStdString();
    }
}

TEST_F(ComputeCommand, AMeasureBeyondItsCurveIsKeptWithoutSavingsAndTheMessageOnStderr)
{
    // 1 200 m² lies beyond the last segment (1 000 m²) of this catalogue's curve.
    const QString entree = QStringLiteral(R"({ "programme": 2, "seal": true, "buildings": [
      { "vocationId": 1, "nature": 2, "source": 1, "area": 1500, "measures": [ { "mesureId": 1801, "valeur": 1200 },
                                                                               { "mesureId": 1801, "valeur": 800 } ] } ] })");
    // The short-curve catalogue, whose roof curve ends at 1 000 m².
    const QString catalogue = s_dir->file(QStringLiteral("CourbeCourte.sdb"));
    const QString message = QStringLiteral("Aucune information trouvée dans la base de données EnvTherm");
    const Run r = run(entree, {QStringLiteral("--json"), QStringLiteral("--explain")}, catalogue);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The EnvTherm message appears once, although the file holds two roof measures.
    EXPECT_EQ(r.err.count(message), 1) << r.err.toStdString();
    const QJsonArray mesures = r.json().value("buildings").toArray()[0].toObject().value("measures").toArray();
    ASSERT_EQ(mesures.size(), 2);
    // The measure beyond the curve is kept with zero savings, and its explanation names the
    // missing segment.
    EXPECT_EQ(mesures[0].toObject().value("electrique").toInt(), 0);
    EXPECT_EQ(mesures[0].toObject().value("admissible").toInt(), 0);
    EXPECT_TRUE(mesures[0]
                    .toObject()
                    .value("explication")
                    .toVariant()
                    .toStringList()
                    .join(u'|')
                    .contains(QStringLiteral("Aucun segment de courbe")));
    // The 800 m² measure still lies on the curve: 800 × 14 = 11 200.
    EXPECT_EQ(mesures[1].toObject().value("electrique").toInt(), 11200);

    const QString projet = m_dir.file(QStringLiteral("projet.ovniv"));
    // create goes through the same loading and also prints the message once.
    const Run created = runCommand(QStringLiteral("create"), entree, {QStringLiteral("-o"), projet}, catalogue);
    EXPECT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_EQ(created.err.count(message), 1) << created.err.toStdString();
}

TEST_F(ComputeCommand, StderrCarriesNoQuestionTheInputAnswers)
{
    // "seal" answers the window's "Voulez-vous passer à l’étape 2 ?".
    const Run r = run(DeuxBatiments, {});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
}
