#pragma once
// The messages that a calculation shows when it ends without results (no curve segment, a mode not
// foreseen). Outside any TOVKORMessagesRegroupes they are shown at once through the application's
// dialogs. While a TOVKORMessagesRegroupes is alive, they are held back, so that an operation that
// computes several measures (a group added to several buildings, a change tried on a copy first)
// shows each text once when it is done. Calculations run on the user-interface thread only.
#include <QStringList>

class IVexaDialogs;

namespace KORCalcul {

// Shows `text` now, or holds it back for the innermost TOVKORMessagesRegroupes.
void Signaler(const QString& text);

} // namespace KORCalcul

class TOVKORMessagesRegroupes
{
public:
    TOVKORMessagesRegroupes();
    // What was held back and not shown is dropped (the operation failed for another reason).
    ~TOVKORMessagesRegroupes();
    TOVKORMessagesRegroupes(const TOVKORMessagesRegroupes&) = delete;
    TOVKORMessagesRegroupes& operator=(const TOVKORMessagesRegroupes&) = delete;

    // Shows each distinct text held back, once, in the order of first appearance, then forgets them.
    void Montrer(IVexaDialogs& dialogs);

private:
    friend void KORCalcul::Signaler(const QString& text);

    QStringList m_textes;
    TOVKORMessagesRegroupes* m_englobant;
};
