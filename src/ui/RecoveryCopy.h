#pragma once
// TRecoveryCopy: the main window's recovery copy. While the open project has unsaved changes, a copy
// is written a few seconds after the last change and at each step change; a save, a close or a quit
// without saving removes it. At start-up it offers the copies that a program ended abruptly left
// behind ("Restaurer" / "Ignorer"). The files themselves are the business of TKORRecoveryStore.
//
// Owned by the main window, which tells it about changes; it reads the open project through the
// getter it was given and never keeps it.
#include "storage/RecoveryStore.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class TOVKORProject;

class TRecoveryCopy : public QObject
{
    Q_OBJECT
public:
    // Milliseconds between the last change and its copy.
    static constexpr int DefaultDelay = 3000;

    TRecoveryCopy(std::function<TOVKORProject*()> openProject, QObject* parent);

    // The project changed: the copy follows a few seconds after the last change (nothing while the
    // project has no unsaved change).
    void ProjectChanged();
    // A step page was shown: a project with unsaved changes is copied at once.
    void StepChanged();
    // The changes were saved or given up: no copy any more.
    void Discard();
    // Asks about each copy left by a program that is no longer running, most recent first: "Ignorer"
    // removes it, closing the box keeps it for the next start. "Restaurer" gives the restored project
    // (modified, named after its original file) and leaves the other copies for the next start.
    std::unique_ptr<TOVKORProject> OfferOrphanCopies();

    void SetDelay(int milliseconds) { m_timer.setInterval(milliseconds); }
    bool CopyPending() const { return m_timer.isActive(); }
    TKORRecoveryStore& Store() { return m_store; }

private:
    void WriteNow();

    std::function<TOVKORProject*()> m_openProject;
    TKORRecoveryStore m_store;
    QTimer m_timer;
};
