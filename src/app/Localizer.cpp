/*
 * Keeps three tables: one from resource address to name, and one from name to text for each
 * language. Because every lookup goes through the name, a text set by name changes what each
 * resource registered under that name returns. Listeners are called on a language change, and
 * OVLocalizer builds the shared instance once with the shared texts registered.
 */
#include "app/Localizer.h"

#include "app/KORError.h"
#include "app/Texts.h"
#include "app/VexaAppCustom.h"

#include <memory>

const TOVResString STRTraitementEnCours{AppTexts::TraitementEnCours};
const TOVResString STRUnInstant{AppTexts::UnInstant};

// A null resource is ignored. Both languages start from the same text, so English differs only
// after SetRessString; renaming a resource leaves the old name's texts in the tables.
void TOrvalieLocalizer::AddRessString(const QString& RessName, const TOVResString* RessAddr)
{
    if (!RessAddr)
        return;
    m_ressNames.insert(RessAddr, RessName);
    m_stringsFR.insert(RessName, RessAddr->Text);
    m_stringsEN.insert(RessName, RessAddr->Text);
}

// Lookup is by address, so two resources with equal texts remain distinct.
QString TOrvalieLocalizer::nameOf(const TOVResString* id) const
{
    const auto it = m_ressNames.constFind(id);
    if (it == m_ressNames.constEnd())
        throw EKORError(AppTexts::ElementIntrouvable);
    return *it;
}

QString TOrvalieLocalizer::GetRessString(const TOVResString* ID) const
{
    return GetRessString(ID, GetCurrentLangueID());
}

QString TOrvalieLocalizer::GetRessString(const TOVResString* ID, TVexaLangue Lng) const
{
    const QString name = nameOf(ID);
    // EN reads the English table; any other language reads the French one.
    const QHash<QString, QString>& table = Lng == TVexaLangue::EN ? m_stringsEN : m_stringsFR;
    const auto it = table.constFind(name);
    if (it == table.constEnd())
        throw EKORError(AppTexts::ElementIntrouvable);
    return *it;
}

QString TOrvalieLocalizer::GetRessStringWithEllipsis(const TOVResString* ID) const
{
    return GetRessString(ID) + QStringLiteral("...");
}

QString TOrvalieLocalizer::GetRessStringWithEllipsis(const TOVResString* ID, TVexaLangue Lng) const
{
    return GetRessString(ID, Lng) + QStringLiteral("...");
}

// Example: "Surface" and "m²" with AddLF false give "Surface [m²]"; both parts come in the current
// language.
QString TOrvalieLocalizer::GetRessWithUnit(const TOVResString* RessId, const TOVResString* UnitId, bool AddLF) const
{
    return GetRessString(RessId) + (AddLF ? QStringLiteral("\n[") : QStringLiteral(" [")) + GetRessString(UnitId) +
           QStringLiteral("]");
}

// Stores by name even if no resource has that name yet; a later AddRessString of that name
// overwrites it in both languages.
void TOrvalieLocalizer::SetRessString(TVexaLangue Lng, const QString& RessName, const QString& Value)
{
    (Lng == TVexaLangue::EN ? m_stringsEN : m_stringsFR).insert(RessName, Value);
}

void TOrvalieLocalizer::SetRessString(TVexaLangue Lng, const TOVResString* RessAddr, const QString& Value)
{
    // An unregistered resource throws before anything is stored.
    SetRessString(Lng, nameOf(RessAddr), Value);
}

TVexaLangue TOrvalieLocalizer::GetCurrentLangueID() const
{
    // While an application is attached, SetLangue has no effect on the result.
    return m_app ? m_app->LanguageID() : m_langue;
}

void TOrvalieLocalizer::RegisterLocalizerListener(IOVLocalizerListener* Listener)
{
    if (Listener && !m_listeners.contains(Listener))
        m_listeners.append(Listener);
}

void TOrvalieLocalizer::UnRegisterLocalizerListener(IOVLocalizerListener* Listener)
{
    m_listeners.removeAll(Listener);
}

void TOrvalieLocalizer::NotifyListener()
{
    // A listener may unregister itself while notified: walk a copy, skipping those gone meanwhile.
    const QList<IOVLocalizerListener*> listeners = m_listeners;
    for (IOVLocalizerListener* listener : listeners)
        if (m_listeners.contains(listener))
            listener->LocalizerLanguageChanged();
}

void RegisterSharedTexts(TOrvalieLocalizer& localizer)
{
    localizer.AddRessString(QStringLiteral("STRTraitementEnCours"), &STRTraitementEnCours);
    localizer.AddRessString(QStringLiteral("STRUnInstant"), &STRUnInstant);
}

TOrvalieLocalizer& OVLocalizer()
{
    // A local static is built once, even when first calls run at the same time, and its unique_ptr
    // deletes the localizer at program exit.
    static const std::unique_ptr<TOrvalieLocalizer> instance = [] {
        auto localizer = std::make_unique<TOrvalieLocalizer>();
        RegisterSharedTexts(*localizer);
        return localizer;
    }();
    return *instance;
}
