#pragma once
// The largest projects a user can make, written as kor-cli inputs (the JSON of `compute`, `create` and
// `report`) from the loaded catalogue, so that they follow it when it changes:
// - LargestProjectInput(): 100 buildings (every use type, nature and heating source in turn) of 50
//   measures each, taken in turn among the measures the catalogue offers each building, so that every
//   input kind and option of the catalogue is entered;
// - LongestTextsInput(): a few buildings whose every text holds the longest text its field accepts
//   (name, address and city 100 characters, model 200, justification 1 000, name of a "Mesure Autre"
//   250, the file number's 10 and the postal code's 7 of their masks), full of quotes, <, &, accents and
//   typographic apostrophes.
// Each measure is first entered into a scratch project through the editor's rules (layout, check,
// apply, add); one that the check refuses or whose calculation shows a dialog is not written, so the
// input builds without a word from the program. The catalogue must be loaded and the application's
// dialog service must be `dialogs`. Header-only, for the test programs that link kor_cli.
#include "catalogue/AppKOR.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/VocationInfo.h"
#include "cli/ComputeInput.h"
#include "model/EnregistrementMesure.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/MesureSaisieRules.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/RecordingDialogs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace largest {

struct TLargestOptions
{
    int Batiments = 100;
    int MesuresParBatiment = 50;
    TOVProgramme Programme = ProgrammeOE_SurM;
    bool LongestTexts = false;
};

// Field lengths of the window and the editor.
inline constexpr int NomMax = 100;
inline constexpr int AdresseMax = 100;
inline constexpr int VilleMax = 100;
inline constexpr int DescModeleMax = 200;
inline constexpr int AutreNomMax = 250;
inline constexpr int JustificatifMax = 1000;

// A text of exactly `length` characters made of quotes, <, &, accents and typographic apostrophes,
// different for each `seed`, ending with a letter (trimming leaves it whole).
inline QString OddText(int length, int seed)
{
    const QString pattern = QStringLiteral("L’Œuvre « Été » & <Nord> \"Çà\" 'ô' %1 – ÀÉÎÕÜ;").arg(seed);
    QString text;
    while (text.size() < length)
        text += pattern;
    text.truncate(length);
    text[length - 1] = QChar(u'Z');
    return text;
}

namespace detail {

inline QJsonArray array4(const std::array<double, 4>& v)
{
    return QJsonArray{v[0], v[1], v[2], v[3]};
}

// Step-1 fields of building `n` (1-based).
inline QJsonObject building(const TLargestOptions& o, int n, const std::vector<int>& vocations)
{
    QJsonObject b;
    b[QStringLiteral("name")] =
        o.LongestTexts ? OddText(NomMax, n) : QStringLiteral("Bâtiment %1 – l’Érablière « Nord » & <B>").arg(n);
    b[QStringLiteral("address")] =
        o.LongestTexts ? OddText(AdresseMax, 100 + n) : QStringLiteral("%1, rue de l’Église").arg(n);
    b[QStringLiteral("city")] = o.LongestTexts ? OddText(VilleMax, 200 + n) : QStringLiteral("Trois-Rivières");
    b[QStringLiteral("postalCode")] = QStringLiteral("H2X 1Y%1").arg(n % 10);
    b[QStringLiteral("vocationId")] = vocations[std::size_t(n - 1) % vocations.size()];
    b[QStringLiteral("nature")] = n % 2 ? 1 : 2;
    b[QStringLiteral("source")] = ((n - 1) / 2) % 2 ? 2 : 1;
    b[QStringLiteral("area")] = o.Programme == ProgrammeOE_SurM ? 10000 + 437 * n : 500 + 93 * n;
    b[QStringLiteral("consRef")] = QJsonArray{2000000 + 1000 * n, 50000 + n, 1000 + n, 2000 + n};
    // Typed by the user where the program does not compute them (new buildings).
    b[QStringLiteral("consRefKwh")] = QJsonArray{2000000 + 1000 * n, 530000 + n, 7000 + n, 15000 + n};
    return b;
}

// The editor's inputs for the `j`-th measure of a building, within the bounds of its layout.
inline TOVKORSaisieValeurs inputs(const TOVKORSaisieLayout& layout, TOVKORSaisieValeurs v, int j, int n, bool longest)
{
    using Champ = TOVKORChampSaisie;
    if (layout.EstNombre()) {
        const double lo = std::max(layout.Valeur.MinValue, 0.0);
        const double hi = std::min(layout.Valeur.MaxValue, lo + 1000.0);
        const double scale = std::pow(10.0, layout.Valeur.Decimals);
        v.Valeur = std::round((lo + (hi - lo) * (0.2 + 0.15 * (j % 5))) * scale) / scale;
    }
    if (layout.EstListe() && !layout.Choix.empty())
        v.Choix = layout.Choix[std::size_t(j) % layout.Choix.size()];
    if (layout.Shows(Champ::Quantite))
        v.Quantite = 1 + j % 9;
    if (layout.Shows(Champ::NombreGlaces))
        v.NbGlaceIndex = j % 4;
    if (layout.Shows(Champ::ModeControl) && !layout.ModesControle.empty())
        v.ModeControl = layout.ModesControle[std::size_t(j) % layout.ModesControle.size()];
    if (layout.Shows(Champ::DescModele))
        v.DescModele = longest ? OddText(DescModeleMax, j) : QStringLiteral("Modèle « %1 » & <%2>").arg(j).arg(n);
    if (layout.Shows(Champ::ECSElectrique))
        v.ECSElectrique = j % 2 == 0;
    if (layout.Shows(Champ::DLCPremium))
        v.DLCPremium = j % 2 == 1;
    if (layout.Shows(Champ::EspaceRefrigere) && j % 3 != 0) {
        v.EspaceRefrigere = true;
        v.TypeRefrigere =
            j % 3 == 1 ? TOVKORTypeEspace::RefrigereMoyenneTemperature : TOVKORTypeEspace::RefrigereBasseTemperature;
    }
    if (layout.Shows(Champ::ZonesProgramme1))
        v.Zone = static_cast<TOVKORTypeEspace>(j % 4);
    if (layout.Shows(Champ::OverrideHoraire) && (longest || j % 4 == 0)) {
        v.Override = true;
        v.HoraireAnnuel = 2000 + j;
        v.Justificatif = longest ? OddText(JustificatifMax, j) : QStringLiteral("Horaire d’été « %1 »").arg(j);
    }
    if (layout.Page == TOVKORPageSaisie::Autre) {
        v.AutreNom = longest ? OddText(AutreNomMax, j) : QStringLiteral("Mesure autre nº %1 – l’été & <b>").arg(j);
        v.AutreBrute = false;
        v.AutreKwh = {1000.0 + j, 200.0, 0.0, 50.0};
    }
    if (layout.Page == TOVKORPageSaisie::TARVO)
        v.TARVOKwh = {1500.0 + j, 100.0, 10.0, 0.0};
    return v;
}

// The measure's keys of the kor-cli input for these inputs.
inline QJsonObject measure(const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& v)
{
    using Champ = TOVKORChampSaisie;
    QJsonObject m;
    m[QStringLiteral("mesureId")] = layout.Mesure->FID;
    if (layout.EstNombre())
        m[QStringLiteral("valeur")] = v.Valeur;
    if (layout.EstListe() && v.Choix)
        m[QStringLiteral("choixId")] = v.Choix->FID;
    if (layout.Shows(Champ::Quantite))
        m[QStringLiteral("quantite")] = v.Quantite;
    if (layout.Shows(Champ::NombreGlaces) && v.NbGlaceIndex >= 0)
        m[QStringLiteral("nbGlace")] = v.NbGlaceIndex + 1;
    if (layout.Shows(Champ::ModeControl) && v.ModeControl)
        m[QStringLiteral("controlId")] = v.ModeControl->FID;
    if (layout.Page == TOVKORPageSaisie::Autre)
        m[QStringLiteral("descModele")] = v.AutreNom;
    else if (layout.Shows(Champ::DescModele))
        m[QStringLiteral("descModele")] = v.DescModele;
    if (layout.Shows(Champ::ECSElectrique))
        m[QStringLiteral("ecsElectrique")] = v.ECSElectrique;
    if (layout.Shows(Champ::DLCPremium))
        m[QStringLiteral("dlcPremium")] = v.DLCPremium;
    if (layout.Shows(Champ::ZonesProgramme1) && v.Zone)
        m[QStringLiteral("typeEspace")] = ordinalOf(*v.Zone);
    if (layout.Shows(Champ::EspaceRefrigere))
        m[QStringLiteral("typeEspace")] = v.EspaceRefrigere && v.TypeRefrigere ? ordinalOf(*v.TypeRefrigere) : 0;
    if (layout.Shows(Champ::OverrideHoraire)) {
        m[QStringLiteral("horaireOverride")] = v.Override;
        m[QStringLiteral("horaireAnnuel")] = v.HoraireAnnuel;
        m[QStringLiteral("justificatif")] = v.Justificatif;
    }
    if (layout.Page == TOVKORPageSaisie::Autre) {
        m[QStringLiteral("consBrute")] = false;
        m[QStringLiteral("consKwh")] = array4(v.AutreKwh);
    }
    if (layout.Page == TOVKORPageSaisie::TARVO)
        m[QStringLiteral("consKwh")] = array4(v.TARVOKwh);
    return m;
}

// The catalogue's measures in id order.
inline std::vector<TOVKORMesureInfo*> catalogueMeasures()
{
    std::vector<TOVKORMesureInfo*> all;
    for (TOVKORCategorieMesureInfo* categorie : KORApp().Catalogue().CategorieMesure().Values())
        for (TOVKORMesureInfo* info : categorie->FMesures.Values())
            all.push_back(info);
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->FID < b->FID; });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Enters `info` for `site` in the scratch project; the inputs when nothing was refused or shown.
inline std::optional<QJsonObject> tryMeasure(TOVKORProject& scratch, TOVKORSite& site, TOVKORMesureInfo& info, int j,
                                             bool longest, RecordingDialogs& dialogs)
{
    const int shown = dialogs.Count();
    const std::vector<TOVKORSite*> sites{&site};
    const TOVKORSaisieLayout layout = KORSaisie::LayoutSaisie(info, scratch, sites);
    std::unique_ptr<TOVKORMesureImplantee> working = KORSaisie::CreateWorkingMesure(info, scratch, site);
    const TOVKORSaisieValeurs valeurs =
        inputs(layout, KORSaisie::LoadInputs(layout, *working, false), j, site.No(), longest);
    if (!KORSaisie::CheckInputs(layout, valeurs).Passe())
        return std::nullopt;
    KORSaisie::ApplyInputs(layout, valeurs, *working);
    if (!KORSaisie::AjouterMesures(scratch, sites, std::move(working), dialogs) || dialogs.Count() != shown)
        return std::nullopt;
    return measure(layout, valeurs);
}

} // namespace detail

// The kor-cli input of the project `o` describes (see the header).
inline QJsonObject ProjectInput(const TLargestOptions& o, RecordingDialogs& dialogs)
{
    std::vector<int> vocations;
    for (TOVKORVocationInfo* v : KORApp().Vocations().Values())
        vocations.push_back(v->FID);
    std::sort(vocations.begin(), vocations.end());

    QJsonObject input;
    input[QStringLiteral("programme")] = int(o.Programme);
    input[QStringLiteral("noDossier")] = QStringLiteral("QZX9-87654");
    input[QStringLiteral("seal")] = true;
    input[QStringLiteral("confirmedByUser")] = true;
    QJsonArray buildings;
    for (int n = 1; n <= o.Batiments; ++n)
        buildings.append(detail::building(o, n, vocations));
    input[QStringLiteral("buildings")] = buildings;

    // The scratch project: the same buildings, sealed, as kor-cli builds them.
    std::unique_ptr<TOVKORProject> scratch = BuildComputeProject(input, dialogs);
    TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
    const std::vector<TOVKORMesureInfo*> all = detail::catalogueMeasures();
    for (int b = 0; b < o.Batiments; ++b) {
        TOVKORSite& site = scratch->Site(b);
        std::vector<TOVKORMesureInfo*> offered;
        for (TOVKORMesureInfo* info : all)
            if (KORSaisie::EstOfferte(*info, *scratch, site, courbes))
                offered.push_back(info);
        QJsonArray measures;
        // Each building starts further along the catalogue, so that every measure is met.
        const std::size_t start = offered.empty() ? 0 : std::size_t(7 * b) % offered.size();
        for (std::size_t k = 0; k < 4 * offered.size() && measures.size() < o.MesuresParBatiment; ++k) {
            TOVKORMesureInfo& info = *offered[(start + k) % offered.size()];
            if (auto m = detail::tryMeasure(*scratch, site, info, int(measures.size()), o.LongestTexts, dialogs))
                measures.append(*m);
        }
        QJsonObject building = buildings.at(b).toObject();
        building[QStringLiteral("measures")] = measures;
        // Two items of the bonus grid, from its first two groups.
        if (o.Programme == ProgrammeOE_SurM) {
            QJsonArray items;
            for (const auto& groupe : KORApp().GetGrilleAppui(site.Nature()).FGroups)
                for (const auto& item : groupe->FItems)
                    if (items.size() < 2 && (b + item->FID) % 2 == 0) {
                        items.append(item->FID);
                        break;
                    }
            building[QStringLiteral("bonusItems")] = items;
        }
        buildings[b] = building;
    }
    input[QStringLiteral("buildings")] = buildings;
    return input;
}

inline QJsonObject LargestProjectInput(RecordingDialogs& dialogs)
{
    return ProjectInput(TLargestOptions{}, dialogs);
}

inline QJsonObject LongestTextsInput(RecordingDialogs& dialogs)
{
    TLargestOptions o;
    o.Batiments = 3;
    o.MesuresParBatiment = 25;
    // The prescriptive programme: the only one of the sample catalogue whose lighting hours may be
    // overridden, with their justification.
    o.Programme = ProgrammeOE_Presc;
    o.LongestTexts = true;
    return ProjectInput(o, dialogs);
}

} // namespace largest
