/*
 * Drives the recovery copy of the open project. Each change restarts a single-shot timer, and both
 * a step change and the timer's timeout call WriteNow. WriteNow asks TKORRecoveryStore for a copy
 * only while the project from the getter still has unsaved changes. At start-up, OfferOrphanCopies
 * asks the user about each unclaimed copy until one is restored.
 */
#include "ui/RecoveryCopy.h"

#include "catalogue/AppKOR.h"
#include "model/Project.h"
#include "storage/RecoveryTexts.h"
#include "ui/Logging.h"

TRecoveryCopy::TRecoveryCopy(std::function<TOVKORProject*()> openProject, QObject* parent)
    : QObject(parent), m_openProject(std::move(openProject))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(DefaultDelay);
    connect(&m_timer, &QTimer::timeout, this, [this] { WriteNow(); });
}

void TRecoveryCopy::ProjectChanged()
{
    const TOVKORProject* project = m_openProject();
    // Restarting the timer on each change puts the copy DefaultDelay after the last change;
    // changes one second apart keep pushing it back.
    if (project && project->IsModified())
        m_timer.start();
}

void TRecoveryCopy::StepChanged()
{
    const TOVKORProject* project = m_openProject();
    if (project && project->IsModified())
        WriteNow();
}

void TRecoveryCopy::WriteNow()
{
    // Stopping the timer first means a copy written for a step change is not written again when a
    // pending delay runs out.
    m_timer.stop();
    TOVKORProject* project = m_openProject();
    // Saved or closed meanwhile: the save or the close already removed the copy.
    if (!project || !project->IsModified())
        return;
    // The store reports a failure itself.
    m_store.WriteCopy(*project);
}

void TRecoveryCopy::Discard()
{
    m_timer.stop();
    m_store.DiscardCopy();
}

std::unique_ptr<TOVKORProject> TRecoveryCopy::OfferOrphanCopies()
{
    const QList<TKORRecoveryCopy> copies = m_store.ClaimOrphanCopies();
    std::unique_ptr<TOVKORProject> restored;
    for (const TKORRecoveryCopy& copy : copies) {
        // Once a project is restored, the remaining copies are released without a question.
        if (restored) {
            m_store.Release(copy);
            continue;
        }
        const int choice = KORApp().Dialogs().ShowCommandLinks(
            KORRecoveryTexts::Titre, QString(), TKORRecoveryStore::QuestionText(copy),
            {KORRecoveryTexts::Restaurer, KORRecoveryTexts::Ignorer});
        if (choice == 0) {
            auto project = std::make_unique<TOVKORProject>();
            // A copy that cannot be read was reported and put aside: the next one is offered.
            if (m_store.Restore(copy, *project))
                restored = std::move(project);
        } else if (choice == 1) {
            m_store.Remove(copy);
        } else {
            m_store.Release(copy);
        }
    }
    qCInfo(lcUi) << copies.size() << "recovery copies offered," << (restored ? "one restored" : "none restored");
    return restored;
}
