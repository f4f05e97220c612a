/*
 * Adds the shell's services to TVexaApp: toolkit translations installed only while the language is
 * French, a list of name=value options, listeners told of a units change, a counted wait window,
 * and help lookup that climbs the object tree for a context. Initialize must load the translation
 * before it can be installed; until then a request to install it does nothing.
 */
#include "app/OrvalieApplication.h"

#include "app/InstallLayout.h"
#include "app/KORError.h"
#include "app/Localizer.h"
#include "app/Logging.h"
#include "app/Resources.h"
#include "app/Texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QVariant>

// The resource of the toolkit's translations lives in this static library: referencing it here keeps the
// linker from dropping it.
static void initToolkitTranslationResource()
{
    Q_INIT_RESOURCE(kor_app_translations);
}

TOrvalieApplication::TOrvalieApplication(TVexaAppContext context) : TVexaApp(std::move(context))
{
    initToolkitTranslationResource();
    // A service given in the context is used, and a default is made otherwise, so neither member
    // is ever null; the setters also refuse null.
    m_waitWindow = Context().WaitWindow ? Context().WaitWindow : std::make_shared<TVexaNoWaitWindow>();
    m_helpViewer = Context().HelpViewer
                       ? Context().HelpViewer
                       : std::make_shared<TVexaExternalHelpViewer>(std::make_shared<TVexaProcessLauncher>());
}

TOrvalieApplication::~TOrvalieApplication()
{
    // The translator is removed before its member is destroyed, because the application holds only
    // a pointer to it.
    installToolkitTranslation(false);
}

void TOrvalieApplication::Initialize()
{
    QFile resource(ToolkitTranslationResource);
    // On a missing or unreadable file m_toolkitLoaded stays false and Initialize throws.
    if (!resource.exists() || !m_toolkitTranslator.load(ToolkitTranslationResource)) {
        qCCritical(lcApp) << "Toolkit translations missing:" << ToolkitTranslationResource;
        throw EKORError(AppTexts::TraductionsIntrouvables);
    }
    m_toolkitLoaded = true;
    installToolkitTranslation(LanguageID() == TVexaLangue::FR);
}

void TOrvalieApplication::installToolkitTranslation(bool install)
{
    // A repeated request in the same direction does nothing.
    if (install == m_toolkitInstalled)
        return;
    if (install) {
        // With no loaded file or no application, the translation stays off; a later call can
        // install it.
        if (!m_toolkitLoaded || !QCoreApplication::instance())
            return;
        // The flag follows installTranslator's result, so a failed install can be tried again.
        m_toolkitInstalled = QCoreApplication::installTranslator(&m_toolkitTranslator);
    } else {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(&m_toolkitTranslator);
        m_toolkitInstalled = false;
    }
}

QString TOrvalieApplication::Options(const QString& name) const
{
    // Example: line "Units=metric" and name "units" give the prefix "units=", which matches
    // regardless of case and returns "metric". The '=' keeps "A" from matching "AB=1", and a
    // missing name gives "0".
    const QString prefix = name + u'=';
    for (const QString& line : m_slOptions)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return QStringLiteral("0");
}

void TOrvalieApplication::SetOptions(const QString& name, const QString& value)
{
    const QString prefix = name + u'=';
    for (QString& line : m_slOptions)
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            // Example: "Units=imperial" set through "UNITS" to "metric" becomes "Units=metric".
            line = line.left(prefix.size()) + value; // keeps the name as first written
            return;
        }
    // A new option is appended at the end, with the name as written in this call.
    m_slOptions << prefix + value;
}

void TOrvalieApplication::RegisterListener(IOVAppListener* listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void TOrvalieApplication::UnRegisterListener(IOVAppListener* listener)
{
    m_listeners.removeAll(listener);
}

void TOrvalieApplication::NotifyListeners(std::uint8_t eventCode)
{
    // A listener may unregister itself (or another) while notified.
    const QList<IOVAppListener*> listeners = m_listeners;
    for (IOVAppListener* listener : listeners)
        if (m_listeners.contains(listener))
            listener->OVAppEvent(eventCode);
}

void TOrvalieApplication::SetUnitsMode(TOVMeasuringUnitsMode mode)
{
    m_unitsMode = mode;
    // Listeners are called even when the mode did not change.
    NotifyListeners(EventUnitsModeChanged);
}

void TOrvalieApplication::StartWait(QObject* Parent)
{
    // Only the outermost StartWait shows the window, parented to the main window when no parent is
    // given; the texts are read at that moment, in the current language.
    if (m_waitCount == 0) {
        TOrvalieLocalizer& localizer = OVLocalizer();
        m_waitWindow->ShowWait(Parent ? Parent : MainWindow(), localizer.GetRessString(&STRTraitementEnCours),
                               localizer.GetRessString(&STRUnInstant));
    }
    ++m_waitCount;
}

void TOrvalieApplication::EndWait()
{
    // An unbalanced EndWait is logged and the count never drops below zero.
    if (m_waitCount <= 0) {
        qCWarning(lcApp) << "EndWait without StartWait ignored";
        return;
    }
    // Example: two StartWait calls and one EndWait leave the window shown; the second EndWait
    // hides it.
    if (--m_waitCount == 0)
        m_waitWindow->HideWait();
}

void TOrvalieApplication::SetWaitWindow(std::shared_ptr<IVexaWaitWindow> window)
{
    if (!window)
        return;
    // A window already up is hidden before the new one takes over, so none stays on screen.
    if (m_waitCount > 0)
        m_waitWindow->HideWait();
    // The count is kept, so the new window is not shown now; only the EndWait that brings the
    // count to zero hides it.
    m_waitWindow = std::move(window);
}

void TOrvalieApplication::ChangeLanguageID(TVexaLangue language)
{
    // The result is discarded; the call is kept for its throw.
    ToOVLanguage(language); // refuses an unknown language before anything changes
    SetLanguageID(language);
    installToolkitTranslation(language == TVexaLangue::FR);
    // Listeners are called after the language is set, so they read the new texts.
    OVLocalizer().NotifyListener();
}

TOVLanguage TOrvalieApplication::ToOVLanguage(TVexaLangue language)
{
    switch (language) {
    case TVexaLangue::FR:
        return TOVLanguage::lgFrench;
    case TVexaLangue::EN:
        return TOVLanguage::lgEnglish;
    }
    // Reached only for a value that is neither FR nor EN.
    throw EKORError(AppTexts::LanguageInconnu);
}

int TOrvalieApplication::LoadRessource(QBuffer& ms, const QString& RessourceName, const QString& Filename) const
{
    // The layout is rebuilt from Folder() on each call, so the executable's folder is always
    // searched first.
    return VexaResources::LoadRessource(TKorInstallLayout(Folder()).DataFolders(), ms, RessourceName, Filename);
}

QString TOrvalieApplication::HelpFolder() const
{
    // The '/' is appended to whichever candidate FindFirst returns, whether or not it exists.
    return TKorInstallLayout::FindFirst(TKorInstallLayout(Folder()).DataFolders(), HelpFolderName) + u'/';
}

bool TOrvalieApplication::ShowHelp(int TopicID)
{
    // Zero or a negative topic opens the table of contents.
    if (TopicID < 1)
        return m_helpViewer->ShowTableOfContents(HelpFolder());
    return m_helpViewer->ShowContext(HelpFolder(), TopicID);
}

bool TOrvalieApplication::ShowHelp(const QString& TopicURL)
{
    if (TopicURL.isEmpty())
        return m_helpViewer->ShowTableOfContents(HelpFolder());
    return m_helpViewer->ShowUrl(HelpFolder(), TopicURL);
}

bool TOrvalieApplication::ShowHelp(const QObject* Ctrl)
{
    const auto contextOf = [](const QObject* object) {
        bool ok = false;
        // A missing or non-integer property counts as 0.
        const int context = object->property(HelpContextProperty).toInt(&ok);
        return ok ? context : 0;
    };
    const QObject* current = Ctrl;
    // The climb stops at the first object with a non-zero context or at the root. A negative
    // context stops it too, and then falls through to the table of contents, as does a null Ctrl.
    while (current && contextOf(current) == 0 && current->parent())
        current = current->parent();
    const int context = current ? contextOf(current) : 0;
    if (context > 0)
        return m_helpViewer->ShowContext(HelpFolder(), context);
    return m_helpViewer->ShowTableOfContents(HelpFolder());
}

bool TOrvalieApplication::ShowHelp()
{
    return m_helpViewer->ShowTableOfContents(HelpFolder());
}

void TOrvalieApplication::SetHelpViewer(std::shared_ptr<IHelpViewer> viewer)
{
    // A null viewer is ignored, so the current one stays.
    if (viewer)
        m_helpViewer = std::move(viewer);
}
