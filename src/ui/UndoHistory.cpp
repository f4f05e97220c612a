/*
 * Records each change of the open project after it has happened and replays it through a
 * QUndoStack. Record asks m_suivi for what changed since its last baseline and pushes a
 * TChangeCommand, which may merge into the command on top while the focus session is the same.
 * Undo and Redo first record any pending typing and start a new session, then move the stack. The
 * command calls back into Apply, which changes the project, takes a new baseline and keeps a
 * description that the indexChanged handler emits once the stack has moved. A refused change
 * queues a Reset of the whole history, and SyncModified keeps the project's modified flag in line
 * with the stack's clean state.
 */
#include "ui/UndoHistory.h"

#include "app/VexaDialogs.h"
#include "catalogue/AppKOR.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/commands/ChangeTexts.h"
#include "ui/Logging.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoCommand>
#include <QWidget>
#include <utility>

// One recorded change on the stack. It is pushed once done, so its first redo does nothing.
class TChangeCommand : public QUndoCommand
{
public:
    // The command's text is the change's Nom(), which UpdateActions later shows in the action
    // captions through undoText and redoText.
    TChangeCommand(TUndoHistory& history, std::unique_ptr<TKORChangement> change, quint64 session)
        : QUndoCommand(change->Nom()), m_history(history), m_change(std::move(change)), m_session(session)
    {
    }

    // Every TChangeCommand has the same id, so QUndoStack offers each push to mergeWith against
    // the command on top. The static_cast there relies on every command of id 1 being a
    // TChangeCommand.
    int id() const override { return 1; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const TChangeCommand*>(other);
        // Merging needs the same focus session and the consent of Fusionner, which absorbs the
        // next change into this one.
        if (next->m_session != m_session || !m_change->Fusionner(*next->m_change))
            return false;
        // Typed, then erased again: nothing left to undo.
        setObsolete(m_change->SansEffet());
        return true;
    }

    void undo() override { m_history.Apply(*m_change, true); }
    void redo() override
    {
        // QUndoStack::push calls redo at once, but the change is already on the project, so only
        // that first call is skipped. Later redos, after an undo, replay the change.
        if (m_pushed) {
            m_pushed = false;
            return;
        }
        m_history.Apply(*m_change, false);
    }

private:
    TUndoHistory& m_history;
    std::unique_ptr<TKORChangement> m_change;
    quint64 m_session;
    bool m_pushed = true;
};

// The step-1 field that shows a change of a building or of the project.
QString TUndoHistory::FieldOfChange(const TKORDescriptionChangement& change, const TOVKORSite* site)
{
    switch (change.Champ) {
    case TKORChampModifie::Nom:
        return QStringLiteral("edSiteTitle");
    case TKORChampModifie::Adresse:
        return QStringLiteral("edSiteLieuxAdresse1");
    case TKORChampModifie::Ville:
        return QStringLiteral("edSiteLieuxVille");
    case TKORChampModifie::CodePostal:
        return QStringLiteral("meSiteLieuxCodePostal");
    case TKORChampModifie::Superficie:
        return QStringLiteral("edSiteTotalArea");
    case TKORChampModifie::Vocation:
        return QStringLiteral("cboSiteVocation");
    case TKORChampModifie::Nature:
        return QStringLiteral("btnNatureNew");
    case TKORChampModifie::Source:
        return QStringLiteral("btnSourceEnergyElectricity");
    case TKORChampModifie::NoDossier:
        return QStringLiteral("edNumeroDossier");
    case TKORChampModifie::Consommation:
        // Consumption is resolved by the energy switch below, and any other field gives an empty
        // name.
        break;
    default:
        return QString();
    }
    QString quantite;
    switch (change.Energie) {
    case TOVKORTypeEnergie::GazNaturel:
        quantite = QStringLiteral("edSiteConsGazNaturel");
        break;
    case TOVKORTypeEnergie::Propane:
        quantite = QStringLiteral("edSiteConsPropane");
        break;
    case TOVKORTypeEnergie::Mazout:
        quantite = QStringLiteral("edSiteConsMazout");
        break;
    default:
        // Any energy not listed, electricity included, maps to the electricity field. For example,
        // a Propane consumption on a new site gives "edSiteConsPropanekWh".
        quantite = QStringLiteral("edSiteConsElectric");
        break;
    }
    // A new building is described by its kWh only.
    return site && site->IsNouveau() ? quantite + QStringLiteral("kWh") : quantite;
}

TUndoHistory::TUndoHistory(QWidget* window) : QObject(window), m_window(window)
{
    // Once the stack holds more than 100 commands, QUndoStack drops the oldest. The limit is set
    // while the stack is still empty, which QUndoStack requires.
    m_stack.setUndoLimit(Limite);
    m_undo = new QAction(QIcon(QStringLiteral(":/ui/icons/annuler.svg")), KORChangeTexts::Annuler, window);
    m_undo->setObjectName(QStringLiteral("actAnnuler"));
    m_undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    m_redo = new QAction(QIcon(QStringLiteral(":/ui/icons/retablir.svg")), KORChangeTexts::Retablir, window);
    m_redo->setObjectName(QStringLiteral("actRetablir"));
    // Redo answers both Ctrl+Y and Ctrl+Shift+Z, and eventFilter checks against these same
    // shortcuts.
    m_redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    window->addAction(m_undo);
    window->addAction(m_redo);
    connect(m_undo, &QAction::triggered, this, &TUndoHistory::Undo);
    connect(m_redo, &QAction::triggered, this, &TUndoHistory::Redo);

    // The handler runs after undo or redo has finished moving the index. m_applied is copied and
    // reset before the emit, so a handler that moves the stack again starts with nothing pending.
    connect(&m_stack, &QUndoStack::indexChanged, this, [this] {
        UpdateActions();
        SyncModified();
        if (m_applied) {
            const TKORDescriptionChangement change = *m_applied;
            m_applied.reset();
            emit changeApplied(change);
        }
        if (m_refused) {
            m_refused = false;
            // The stack is emptied once it has finished moving.
            QMetaObject::invokeMethod(
                this, [this] { Reset(m_project); }, Qt::QueuedConnection);
        }
    });
    connect(&m_stack, &QUndoStack::cleanChanged, this, &TUndoHistory::SyncModified);
    // Leaving a field ends what is typed into it.
    connect(qApp, &QApplication::focusChanged, this, [this] { ++m_session; });
    // The filter sees every object of the application; eventFilter narrows it to line edits inside
    // m_window.
    qApp->installEventFilter(this);
    UpdateActions();
}

TUndoHistory::~TUndoHistory()
{
    // Apply and SyncModified leave the project alone once this pointer is null.
    m_project = nullptr;
    m_stack.disconnect(this);
}

bool TUndoHistory::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is the event in which a focused widget claims a key before shortcuts get
    // it.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !m_window->isAncestorOf(edit))
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool undo = key->matches(QKeySequence::Undo);
    const bool redo =
        key->matches(QKeySequence::Redo) || m_redo->shortcuts().contains(QKeySequence(key->keyCombination()));
    // A field accepts these keys even with nothing of its own to undo: the window's actions then take them.
    if ((undo && !edit->isUndoAvailable()) || (redo && !edit->isRedoAvailable())) {
        // Ignoring the override hands the key back to the shortcut system, so the window's action
        // fires. Returning true keeps QLineEdit from accepting the override itself.
        event->ignore();
        return true;
    }
    // Otherwise the line edit keeps the key and undoes or redoes its own text.
    return false;
}

void TUndoHistory::Reset(TOVKORProject* project)
{
    // The flag must be read before the stack is cleared, because a cleared stack is clean.
    const bool modified = project && project->IsModified();
    // Emptying the stack makes it clean: no project may follow that.
    m_project = nullptr;
    m_applied.reset();
    m_stack.clear();
    m_project = project;
    if (project) {
        // The project's current state becomes the baseline that the next Relever compares against.
        m_suivi.Commencer(*project);
        if (modified)
            m_stack.resetClean();
    } else {
        m_suivi.Arreter();
    }
    // A new session ensures that no command of the new history merges with typing from before.
    ++m_session;
    UpdateActions();
}

void TUndoHistory::Record()
{
    if (!m_project)
        return;
    // Relever gives null when nothing changed. Nothing is pushed then, but the modified flag is
    // still synced.
    std::unique_ptr<TKORChangement> change = m_suivi.Relever(*m_project);
    if (change) {
        qCDebug(lcUi).noquote() << "change recorded:" << change->Nom();
        m_stack.push(new TChangeCommand(*this, std::move(change), m_session));
    }
    SyncModified();
}

void TUndoHistory::MarkSaved()
{
    m_stack.setClean();
    SyncModified();
}

void TUndoHistory::Undo()
{
    // What is being typed is a change of its own, undone first.
    Record();
    // The pending typing becomes a command of its own, and the new session keeps later typing from
    // merging into it.
    ++m_session;
    m_stack.undo();
}

void TUndoHistory::Redo()
{
    Record();
    ++m_session;
    m_stack.redo();
}

void TUndoHistory::Apply(const TKORChangement& change, bool undo)
{
    if (!m_project)
        return;
    if (!(undo ? change.Annuler(*m_project) : change.Refaire(*m_project))) {
        qCWarning(lcUi).noquote() << "change refused:" << change.Nom();
        // The stack's index still moves even though the project did not change. The indexChanged
        // handler reads this flag and then resets the history.
        m_refused = true;
        KORApp().Dialogs().ShowDialogError(KORChangeTexts::ChangementImpossible);
        return;
    }
    // A new baseline keeps the next Record from seeing the replayed change as a new one.
    m_suivi.Commencer(*m_project);
    m_applied = change.Description();
}

void TUndoHistory::SyncModified()
{
    if (m_project) {
        if (m_stack.isClean())
            m_project->ClearModified();
        else
            m_project->DataChanged();
    }
    UpdateActions();
    emit modifiedChanged();
}

void TUndoHistory::UpdateActions()
{
    // With no project, both actions are disabled whatever the stack holds.
    const bool open = m_project != nullptr;
    m_undo->setEnabled(open && m_stack.canUndo());
    m_redo->setEnabled(open && m_stack.canRedo());
    const QString undo =
        KORChangeTexts::Legende(KORChangeTexts::Annuler, m_undo->isEnabled() ? m_stack.undoText() : QString());
    const QString redo =
        KORChangeTexts::Legende(KORChangeTexts::Retablir, m_redo->isEnabled() ? m_stack.redoText() : QString());
    for (auto [action, text] : {std::pair{m_undo, undo}, std::pair{m_redo, redo}}) {
        action->setText(text);
        action->setIconText(text);
        action->setToolTip(text);
    }
}
