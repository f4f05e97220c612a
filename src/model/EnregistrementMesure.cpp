#include "model/EnregistrementMesure.h"

#include "app/KORError.h"
#include "app/VexaDialogs.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/MesureInfo.h"
#include "model/Logging.h"
#include "model/MessagesCalcul.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/MesureSaisieRules.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <algorithm>
#include <exception>

namespace {

// A measure whose value no curve segment covers is kept with 0 savings (its explanation says
// why); only a calculation mode not foreseen leaves it without results.
bool calculAbouti(const TOVKORMesureImplantee& mesure)
{
    return mesure.Explication().Issue != TOVKORIssueCalcul::ModeNonPrevu;
}

// The message of a failure that nobody has shown yet.
void montrer(IVexaDialogs& dialogs, const std::exception& error)
{
    qCWarning(lcModel).noquote() << error.what();
    dialogs.ShowDialogError(QString::fromUtf8(error.what()));
}

} // namespace

namespace KORSaisie {

bool AjouterMesures(TOVKORProject& project, const std::vector<TOVKORSite*>& sites,
                    std::unique_ptr<TOVKORMesureImplantee> mesure, IVexaDialogs& dialogs,
                    std::vector<TOVKORMesureImplantee*>* created)
{
    std::vector<TOVKORMesureImplantee*> ajoutees;
    const std::int32_t dernierNumero = project.DernNoMesure();
    auto annuler = [&]() {
        for (TOVKORMesureImplantee* m : ajoutees) {
            const QUuid id = m->ID();
            m->Liste()->Remove(id);
        }
        ajoutees.clear();
        project.SetDernNoMesure(dernierNumero);
    };
    // One building or several: each message of the calculations is shown once.
    TOVKORMessagesRegroupes messages;
    try {
        if (sites.empty() || std::find(sites.begin(), sites.end(), nullptr) != sites.end())
            throw EKORError(KORModelTexts::MesureSansBatiment);
        if (!mesure || !mesure->MesureInfo())
            throw EKORError(KORModelTexts::MesureSansCatalogue);
        TOVKORMesureInfo& info = *mesure->MesureInfo();
        {
            TOVKORCourbeDisponibilite courbes(KORApp().DBConnection());
            VerifierOfferte(info, project, sites, courbes);
        }
        const bool clamp =
            LimiteSuperficie(info) && info.FSaisiInfo.FTypeSaisie == TOVKORTypeSaisieMesure::SuperficieGenerique_m2;
        const double valeur = mesure->SaisiValeur();

        // Each measure is clamped before it is added, so that its one calculation is the right one.
        for (std::size_t i = 0; i < sites.size(); ++i) {
            TOVKORSite& site = *sites[i];
            std::unique_ptr<TOVKORMesureImplantee> m =
                i == 0 ? std::move(mesure) : ajoutees.front()->Duplicate(project.GetProchainNoMesure());
            if (i == 0)
                m->AssignerNoSequentiel(project.GetProchainNoMesure());
            m->SetSaisiValeur(clamp ? std::min(valeur, AireLimite(info, site)) : valeur);
            TOVKORMesureImplantee& ajoutee = site.MesureImplantee().Ajouter(std::move(m));
            ajoutees.push_back(&ajoutee);
            if (!calculAbouti(ajoutee)) {
                annuler();
                messages.Montrer(dialogs);
                return false;
            }
        }
    } catch (const std::exception& error) {
        annuler();
        montrer(dialogs, error);
        return false;
    }
    messages.Montrer(dialogs);
    project.DataChanged();
    if (created)
        *created = ajoutees;
    return true;
}

bool ModifierMesure(TOVKORProject& project, const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs,
                    TOVKORMesureImplantee& mesure, IVexaDialogs& dialogs)
{
    // The copy and the measure meet the same messages: each is shown once.
    TOVKORMessagesRegroupes messages;
    try {
        if (!mesure.Liste())
            throw EKORError(KORModelTexts::MesureSansBatiment);
        std::unique_ptr<TOVKORMesureImplantee> essai = mesure.Duplicate(mesure.NoSequentiel());
        ApplyInputs(layout, valeurs, *essai);
        // The copy is computed in the measure's building without entering its list.
        essai->SetListe(mesure.Liste());
        essai->UpdateEconomie(project);
        if (!calculAbouti(*essai)) {
            messages.Montrer(dialogs);
            return false;
        }
        // The same inputs on the same building: the calculation that just passed passes again.
        ApplyInputs(layout, valeurs, mesure);
        mesure.UpdateEconomie(project);
    } catch (const std::exception& error) {
        montrer(dialogs, error);
        return false;
    }
    messages.Montrer(dialogs);
    project.DataChanged();
    return true;
}

} // namespace KORSaisie
