#include "model/MessagesCalcul.h"

#include "app/VexaDialogs.h"
#include "catalogue/AppKOR.h"

#include <utility>

namespace {

// The scope that holds the messages back; null when they are shown at once.
TOVKORMessagesRegroupes* s_actif = nullptr;

} // namespace

TOVKORMessagesRegroupes::TOVKORMessagesRegroupes() : m_englobant(s_actif)
{
    s_actif = this;
}

TOVKORMessagesRegroupes::~TOVKORMessagesRegroupes()
{
    s_actif = m_englobant;
}

void TOVKORMessagesRegroupes::Montrer(IVexaDialogs& dialogs)
{
    const QStringList textes = std::exchange(m_textes, {});
    for (const QString& text : textes)
        dialogs.ShowDialogError(text);
}

namespace KORCalcul {

void Signaler(const QString& text)
{
    if (!s_actif) {
        KORApp().Dialogs().ShowDialogError(text);
        return;
    }
    if (!s_actif->m_textes.contains(text))
        s_actif->m_textes << text;
}

} // namespace KORCalcul
