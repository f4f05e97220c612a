#pragma once
// TUndoHistory: the main window's history of the changes of the open project. Each change the user
// makes is recorded, after the fact, as one command of Qt's undo stack (a TKORChangement of the model:
// the project's state before and after it); keys typed into one field make one command until the focus
// leaves the field. The actions "Annuler" and "Rétablir" name the command they act on, and the project's
// modified flag follows the stack's clean state: undoing back to the saved state leaves the project
// unmodified. Opening, creating, closing, restoring a recovery copy and sealing start a new history.
//
// Owned by the main window; it borrows the open project (Reset) and never keeps it past a Reset.
#include "model/commands/ChangeDescription.h"
#include "model/commands/ProjectChange.h"

#include <QObject>
#include <QUndoStack>
#include <optional>

class QAction;
class QWidget;
class TOVKORProject;
class TOVKORSite;

class TUndoHistory : public QObject
{
    Q_OBJECT
public:
    // Commands kept before the oldest is forgotten.
    static constexpr int Limite = 100;

    // The actions are added to `window`, so that their shortcuts work on every page.
    explicit TUndoHistory(QWidget* window);
    // The stack, emptied as it goes, tells nobody any more: the project and the actions may be gone.
    ~TUndoHistory() override;

    QAction* UndoAction() const { return m_undo; }
    QAction* RedoAction() const { return m_redo; }
    const QUndoStack& Stack() const { return m_stack; }

    // A new history for `project` (nullptr: none). The project as it is is the clean state when it
    // has no unsaved change; otherwise no state of the new history is clean.
    void Reset(TOVKORProject* project);
    // Turns what changed since the last record into one command, then sets the project's modified
    // flag from the clean state.
    void Record();
    // The project was saved as it is now.
    void MarkSaved();
    // The object name of the step-1 field that shows a change of a building or of the project (empty
    // for a change shown elsewhere).
    static QString FieldOfChange(const TKORDescriptionChangement& change, const TOVKORSite* site);

    // Undoes or redoes one command (what the actions do).
    void Undo();
    void Redo();

protected:
    // Ctrl+Z in a field of the window undoes the field's own typing first, then the project's changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // An undo or a redo changed the project: the window shows the change.
    void changeApplied(const TKORDescriptionChangement& change);
    // The project's modified flag may have changed.
    void modifiedChanged();

private:
    friend class TChangeCommand;
    // Gives the project the state before (undo) or after the change; a refusal is told and ends the history.
    void Apply(const TKORChangement& change, bool undo);
    void SyncModified();
    void UpdateActions();

    QWidget* m_window;
    QUndoStack m_stack;
    TKORSuiviChangements m_suivi;
    TOVKORProject* m_project = nullptr;
    QAction* m_undo;
    QAction* m_redo;
    // Changes made within one focus session of a field may join.
    quint64 m_session = 0;
    std::optional<TKORDescriptionChangement> m_applied;
    bool m_refused = false;
};
