#pragma once
// TOrvalieLocalizer: the table of texts that several windows share, in French and English. A window asks
// for a text by the identity of one of the program's own string resources (a TOVResString object) and
// registers as a listener to refresh its captions when the language changes.
// One localizer per process, created on first use by OVLocalizer() and alive until the program ends;
// tests may build their own.
#include "app/AppTypes.h"

#include <QHash>
#include <QList>
#include <QString>

class TVexaAppCustom;

// One of the program's own string resources; its address is its identity.
struct TOVResString
{
    QString Text;
};

// Shared texts read by this system (registered in the localizer at start).
extern const TOVResString STRTraitementEnCours; // "Traitement en cours"
extern const TOVResString STRUnInstant;         // "Un instant s.v.p ..."

class IOVLocalizerListener
{
public:
    virtual ~IOVLocalizerListener() = default;
    // The language changed: read the texts again.
    virtual void LocalizerLanguageChanged() = 0;
};

class TOrvalieLocalizer
{
public:
    TOrvalieLocalizer() = default;
    TOrvalieLocalizer(const TOrvalieLocalizer&) = delete;
    TOrvalieLocalizer& operator=(const TOrvalieLocalizer&) = delete;

    // Registers `RessAddr` under `RessName` (replacing an earlier name of that resource) and stores its text
    // under that name in both languages (replacing earlier texts).
    void AddRessString(const QString& RessName, const TOVResString* RessAddr);

    // Text of a registered resource; an unregistered one raises EKORError "Élément introuvable".
    QString GetRessString(const TOVResString* ID) const;
    QString GetRessString(const TOVResString* ID, TVexaLangue Lng) const;
    QString GetRessStringWithEllipsis(const TOVResString* ID) const;
    QString GetRessStringWithEllipsis(const TOVResString* ID, TVexaLangue Lng) const;
    // "text [unit]", or "text\n[unit]" when AddLF.
    QString GetRessWithUnit(const TOVResString* RessId, const TOVResString* UnitId, bool AddLF) const;

    void SetRessString(TVexaLangue Lng, const QString& RessName, const QString& Value);
    void SetRessString(TVexaLangue Lng, const TOVResString* RessAddr, const QString& Value);

    // The attached application's language, otherwise the localizer's own (FR at creation).
    TVexaLangue GetCurrentLangueID() const;
    void SetLangue(TVexaLangue langue) { m_langue = langue; }
    void SetApplication(const TVexaAppCustom* app) { m_app = app; }
    const TVexaAppCustom* Application() const { return m_app; }

    TOVMeasuringUnitsMode UnitsMode() const { return m_unitsMode; }
    void SetUnitsMode(TOVMeasuringUnitsMode mode) { m_unitsMode = mode; }

    // A listener is registered once; registering it again is ignored.
    void RegisterLocalizerListener(IOVLocalizerListener* Listener);
    void UnRegisterLocalizerListener(IOVLocalizerListener* Listener);
    // Calls every listener in registration order.
    void NotifyListener();

private:
    QString nameOf(const TOVResString* id) const;

    TVexaLangue m_langue = TVexaLangue::FR;
    const TVexaAppCustom* m_app = nullptr;
    TOVMeasuringUnitsMode m_unitsMode = TOVMeasuringUnitsMode::Imperial;
    QList<IOVLocalizerListener*> m_listeners;
    QHash<const TOVResString*, QString> m_ressNames;
    QHash<QString, QString> m_stringsFR;
    QHash<QString, QString> m_stringsEN;
};

// Registers the shared texts of this system in `localizer`.
void RegisterSharedTexts(TOrvalieLocalizer& localizer);

// The localizer of the process, created (with the shared texts registered) on first use.
TOrvalieLocalizer& OVLocalizer();
