// The application object: folders, language, accessor, options, listeners, wait window, toolkit language
// and the start-up initialisation.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/KORError.h"
#include "app/Localizer.h"
#include "app/CommandLine.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {
TEST(Application, FoldersAndParams)
{
    TestInstallation install;
    // Switches such as "-MSSQL" are removed from Params, leaving only the positional arguments in
    // their order.
    TOrvalieApplication app(install.Context({"projet.ovniv", "-MSSQL", "autre"}));
    EXPECT_EQ(app.Folder(), install.Folder());
    EXPECT_TRUE(app.Folder().endsWith(u'/'));
    EXPECT_TRUE(app.TempFolder().endsWith(u'/'));
    EXPECT_EQ(app.Params(), (QStringList{"projet.ovniv", "autre"}));
    // The switch is matched without regard to case, so "mssql" finds "-MSSQL".
    EXPECT_TRUE(app.ParamSwitch("mssql"));
    EXPECT_FALSE(app.IsDeveloperRun());
    EXPECT_EQ(app.VersionsInfo().ApplicationVersion(), BuildApplicationVersion());
}

TEST(Application, DeveloperRunSwitch)
{
    TestInstallation install;
    // The dash, slash and double-dash spellings of the developer switch are all recognised.
    for (const char* arg : {"-dev", "/DEV", "--dev"}) {
        TOrvalieApplication app(install.Context({arg}));
        EXPECT_TRUE(app.IsDeveloperRun()) << arg;
    }
}

TEST(Application, LanguageFromTheUserLocale)
{
    TestInstallation install;
    // Only English locales give EN; every other locale, including German and the C locale, gives
    // FR.
    const struct
    {
        QLocale locale;
        TVexaLangue language;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), TVexaLangue::EN},
                 {QLocale(QLocale::English, QLocale::Canada), TVexaLangue::EN},
                 {QLocale(QLocale::French, QLocale::Canada), TVexaLangue::FR},
                 {QLocale(QLocale::German, QLocale::Germany), TVexaLangue::FR},
                 {QLocale::c(), TVexaLangue::FR}};
    for (const auto& c : cases) {
        TVexaAppContext context = install.Context();
        context.UserLocale = c.locale;
        TOrvalieApplication app(context);
        EXPECT_EQ(app.LanguageID(), c.language) << c.locale.name().toStdString();
    }
}

// Current() points to the most recently built application. Destroying it resets Current() to null,
// not back to the object built before it.
TEST(Application, OneCurrentInstance)
{
    TestInstallation install;
    EXPECT_EQ(TVexaAppCustom::Current(), nullptr);
    {
        TOrvalieApplication first(install.Context());
        EXPECT_EQ(TOrvalieApplication::Current(), &first);
        EXPECT_EQ(TVexaApp::Current(), &first);
        {
            TOrvalieApplication second(install.Context());
            EXPECT_EQ(TOrvalieApplication::Current(), &second);
        }
        // After second is destroyed, Current() is null even though first still exists.
        EXPECT_EQ(TVexaAppCustom::Current(), nullptr);
    }
    EXPECT_EQ(TVexaAppCustom::Current(), nullptr);
}

TEST(Application, DialogServiceGivenByTheCaller)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    app.Dialogs().ShowDialogError("x");
    EXPECT_EQ(install.Dialogs->Texts(), QStringList{"x"});
    auto other = std::make_shared<RecordingDialogs>();
    app.SetDialogs(other);
    app.Dialogs().ShowDialogError("y");
    EXPECT_EQ(other->Texts(), QStringList{"y"});
    app.SetDialogs(nullptr); // ignored: there is always a service
    app.Dialogs().ShowDialogError("z");
    // The count is 2 because "y" and "z" both reached other, so passing null kept the previous
    // service.
    EXPECT_EQ(other->Count(), 2);
}

TEST(Application, OptionsByName)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    // An option that was never set reads as "0".
    EXPECT_EQ(app.Options("Absent"), "0");
    app.SetOptions("Mode", "1");
    app.SetOptions("mode", "2");
    app.SetOptions("ModeBis", "3");
    // Option names ignore case, so "mode" overwrote the value set as "Mode" and "MODE" reads 2.
    EXPECT_EQ(app.Options("MODE"), "2");
    EXPECT_EQ(app.Options("ModeBis"), "3");
    // Names must match in full, so the prefix "Mod" reads "0".
    EXPECT_EQ(app.Options("Mod"), "0");
    // The list keeps the first spelling of each name with its latest value, in the order the
    // options were first set.
    EXPECT_EQ(app.slOptions(), (QStringList{"Mode=2", "ModeBis=3"}));
}

TEST(Application, FlagsAndExtensionsOfThisSystem)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    EXPECT_FALSE(app.IsBetaVersion());
    EXPECT_FALSE(app.IsDeveloperVersion());
    EXPECT_FALSE(app.IsTesterVersion());
    EXPECT_TRUE(app.FileExtensionProject().isEmpty());
    EXPECT_TRUE(app.FileExtensionValidated().isEmpty());
    // On this system the version flags are false, both file extensions are empty, and the default
    // units are imperial.
    EXPECT_EQ(app.UnitsMode(), TOVMeasuringUnitsMode::Imperial);
}

class EventLog : public IOVAppListener
{
public:
    QList<int> Events;
    void OVAppEvent(std::uint8_t EventCode) override { Events << EventCode; }
};

// Registering one listener twice still gives one notification, and unregistering twice is
// harmless.
TEST(Application, ListenersRegisteredOnceGetTheUnitsEvent)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    EventLog a, b;
    app.RegisterListener(&a);
    app.RegisterListener(&a);
    app.RegisterListener(&b);
    app.SetUnitsMode(TOVMeasuringUnitsMode::Metric);
    EXPECT_EQ(app.UnitsMode(), TOVMeasuringUnitsMode::Metric);
    // A change of units sends event code 2 once to each registered listener.
    EXPECT_EQ(a.Events, QList<int>{2});
    EXPECT_EQ(b.Events, QList<int>{2});
    app.UnRegisterListener(&a);
    app.UnRegisterListener(&a);
    app.SetUnitsMode(TOVMeasuringUnitsMode::Imperial);
    EXPECT_EQ(a.Events, QList<int>{2});
    // After a is removed, only b receives the second change.
    EXPECT_EQ(b.Events, (QList<int>{2, 2}));
}

// Wait calls nest: only the first StartWait shows the window, and only the EndWait that returns
// the count to zero hides it.
TEST(Application, WaitWindowNests)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    QObject mainWindow, dialog;
    app.SetMainWindow(&mainWindow);

    app.StartWait();
    app.StartWait(&dialog);
    EXPECT_EQ(app.WaitCount(), 2);
    EXPECT_EQ(install.Wait->Calls, QStringList{"show Traitement en cours|Un instant s.v.p ..."});
    // The first StartWait had no argument, so the window is parented to the main window; the
    // dialog passed by the nested call is not used.
    EXPECT_EQ(install.Wait->LastParent, &mainWindow);
    app.EndWait();
    EXPECT_EQ(install.Wait->Calls.size(), 1); // still shown
    app.EndWait();
    EXPECT_EQ(install.Wait->Calls.last(), "hide");
    EXPECT_EQ(app.WaitCount(), 0);
    app.EndWait(); // unbalanced: ignored
    EXPECT_EQ(app.WaitCount(), 0);
    EXPECT_EQ(install.Wait->Calls.size(), 2);

    app.StartWait(&dialog);
    // Once the count is back at zero, a new StartWait uses the object it is given as parent.
    EXPECT_EQ(install.Wait->LastParent, &dialog);
    EXPECT_EQ(app.WaitCount(), 1);
}

TEST(Application, OVLanguage)
{
    EXPECT_EQ(TOrvalieApplication::ToOVLanguage(TVexaLangue::FR), TOVLanguage::lgFrench);
    EXPECT_EQ(TOrvalieApplication::ToOVLanguage(TVexaLangue::EN), TOVLanguage::lgEnglish);
    try {
        // Any value outside FR and EN raises EKORError.
        TOrvalieApplication::ToOVLanguage(static_cast<TVexaLangue>(7));
        ADD_FAILURE();
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), "Language inconnu !");
    }
}

TEST(Application, InitializeInstallsTheToolkitFrenchTexts)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    // Initialize needs an existing QCoreApplication to install the toolkit translation.
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    app.Initialize();
    EXPECT_TRUE(app.ToolkitTranslationLoaded());
    EXPECT_TRUE(app.ToolkitTranslationInstalled());
    // A text of the toolkit in French ("&Yes" of the standard buttons).
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Oui");
}

class LanguageListener : public IOVLocalizerListener
{
public:
    int Calls = 0;
    void LocalizerLanguageChanged() override { ++Calls; }
};

TEST(Application, ChangeLanguageSwitchesTheToolkitAndNotifies)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    app.Initialize();
    LanguageListener listener;
    OVLocalizer().RegisterLocalizerListener(&listener);
    // Switching to English removes the toolkit's French translator, and switching back to French
    // installs it again.
    app.ChangeLanguageID(TVexaLangue::EN);
    EXPECT_EQ(app.LanguageID(), TVexaLangue::EN);
    EXPECT_EQ(app.OVLanguageID(), TOVLanguage::lgEnglish);
    EXPECT_FALSE(app.ToolkitTranslationInstalled());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    app.ChangeLanguageID(TVexaLangue::FR);
    EXPECT_TRUE(app.ToolkitTranslationInstalled());
    // The listener is notified once for each successful change, so twice here.
    EXPECT_EQ(listener.Calls, 2);
    // An unknown language raises EKORError and leaves the current language unchanged.
    EXPECT_THROW(app.ChangeLanguageID(static_cast<TVexaLangue>(9)), EKORError);
    EXPECT_EQ(app.LanguageID(), TVexaLangue::FR);
    OVLocalizer().UnRegisterLocalizerListener(&listener);
}

TEST(Application, TranslatorRemovedWithTheApplication)
{
    TestInstallation install;
    {
        TOrvalieApplication app(install.Context());
        app.Initialize();
    }
    // Destroying the application removes its translator, so toolkit texts return to English.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

class FailingApp : public TOrvalieApplication
{
public:
    using TOrvalieApplication::TOrvalieApplication;
    void Initialize() override
    {
        TOrvalieApplication::Initialize();
        // The exception comes after the base initialisation, so startup has to deal with a partly
        // initialised application.
        throw EKORError(QString::fromUtf8("Catalogue endommagé"));
    }
};

class StartupTest : public ::testing::Test
{
protected:
    // Start-up changes both the current folder and the default locale, so each test restores them
    // for the tests that follow.
    void TearDown() override
    {
        QDir::setCurrent(m_cwd);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    }
    QString m_cwd = QDir::currentPath();
};

TEST_F(StartupTest, SuccessMakesTheFolderCurrent)
{
    TestInstallation install;
    auto app = CreateApplication<TOrvalieApplication>(install.Context());
    ASSERT_TRUE(app);
    EXPECT_EQ(InitializeApplication(app.get()), TKORStartupStatus::Ok);
    // Both sides are canonical and end with a slash, so symbolic links and a missing trailing
    // slash do not affect the comparison.
    EXPECT_EQ(QDir::currentPath() + u'/', QDir(install.Folder()).canonicalPath() + u'/');
    EXPECT_EQ(install.Dialogs->Count(), 0);
}

TEST_F(StartupTest, FailureShowsTheErrorThenTheFixedMessage)
{
    TestInstallation install;
    auto app = CreateApplication<FailingApp>(install.Context());
    ASSERT_TRUE(app);
    EXPECT_EQ(InitializeApplication(app.get()), TKORStartupStatus::Failed);
    // The error's own text is shown first, then the fixed message about the installation.
    EXPECT_EQ(install.Dialogs->Texts(),
              (QStringList{QString::fromUtf8("Catalogue endommagé"),
                           QString::fromUtf8("Impossible d’initialiser le progiciel. Veuillez vérifier que "
                                             "votre installation est complète.")}));
    EXPECT_EQ(install.Dialogs->Records().first().Kind, TVexaDlgKind::Error);
}

class ThrowingApp : public TOrvalieApplication
{
public:
    // Because the constructor throws, CreateApplication returns null and no application stays
    // current.
    explicit ThrowingApp(TVexaAppContext c) : TOrvalieApplication(std::move(c)) { throw EKORError("x"); }
};

TEST_F(StartupTest, NoApplicationObject)
{
    TestInstallation install;
    auto app = CreateApplication<ThrowingApp>(install.Context());
    EXPECT_FALSE(app);
    EXPECT_EQ(TVexaAppCustom::Current(), nullptr);
    RecordingDialogs fallback;
    // With no application, start-up reports through the fallback dialog service it is given, with
    // exactly one message.
    EXPECT_EQ(InitializeApplication(nullptr, &fallback), TKORStartupStatus::Failed);
    ASSERT_EQ(fallback.Count(), 1);
    EXPECT_TRUE(fallback.Last().Text.startsWith(QString::fromUtf8("Impossible d’initialiser")));
}

TEST_F(StartupTest, NumberLocaleFromTheSetting)
{
    TestInstallation install;
    // The KOR_LOCALE variable, for example fr_FR, becomes the default QLocale during start-up.
    install.Environment.insert("KOR_LOCALE", "fr_FR");
    auto app = CreateApplication<TOrvalieApplication>(install.Context());
    ASSERT_EQ(InitializeApplication(app.get()), TKORStartupStatus::Ok);
    EXPECT_EQ(QLocale().name(), "fr_FR");
}
// The project file named on the command line is the one of the folder the user started from, although
// start-up then makes the executable's folder current.
TEST_F(StartupTest, CommandLineProjectFileIsTakenFromTheStartFolder)
{
    TestInstallation install;
    TempDir workFolder;
    QDir().mkpath(workFolder.file(QStringLiteral("dossiers")));
    ASSERT_TRUE(QDir::setCurrent(workFolder.path()));
    const QString started = QDir(workFolder.path()).canonicalPath();
    const struct
    {
        QStringList args;
        QString expected;
    } cases[] = {
        {{QStringLiteral("dossiers/../projet.ovniv")}, started + QStringLiteral("/projet.ovniv")},
        {{QStringLiteral("-dev"), QStringLiteral("dossiers/Projet 2.ovniv")},
         started + QStringLiteral("/dossiers/Projet 2.ovniv")},
        {{QStringLiteral("/home/marie/projet.ovniv"), QStringLiteral("autre")}, QStringLiteral("/home/marie/projet.ovniv")},
        {{QStringLiteral("-MSSQL")}, QString()},
    };
    for (const auto& c : cases) {
        // Each case resets the current folder to the start folder, because the previous start-up
        // made the installation folder current.
        ASSERT_TRUE(QDir::setCurrent(started));
        auto app = CreateApplication<TOrvalieApplication>(install.Context(c.args));
        ASSERT_EQ(InitializeApplication(app.get()), TKORStartupStatus::Ok);
        EXPECT_EQ(QDir::currentPath() + u'/', QDir(install.Folder()).canonicalPath() + u'/');
        EXPECT_EQ(app->CommandLineProjectFile(), c.expected) << c.args.join(' ').toStdString();
    }
}

TEST(CommandLinePaths, ResolvedAgainstTheGivenFolder)
{
    EXPECT_EQ(ResolveUserPath("/tmp/travail", "projet.ovniv"), "/tmp/travail/projet.ovniv");
    // "../" and "./" are resolved: "/tmp/travail/" with "../autre/./r.html" gives
    // "/tmp/autre/r.html".
    EXPECT_EQ(ResolveUserPath("/tmp/travail/", "../autre/./r.html"), "/tmp/autre/r.html");
    EXPECT_EQ(ResolveUserPath("/tmp/travail", "/srv/projet.ovniv"), "/srv/projet.ovniv");
    // An empty argument stays empty instead of becoming the folder itself.
    EXPECT_EQ(ResolveUserPath("/tmp/travail", ""), "");
}

TEST(GraphicalSession, NeedsADisplayOrAChosenPlatform)
{
    const struct
    {
        const char* name;
        const char* value;
        bool available;
    } cases[] = {
        {nullptr, nullptr, false},
        {"DISPLAY", ":0", true},
        {"WAYLAND_DISPLAY", "wayland-0", true},
        {"QT_QPA_PLATFORM", "offscreen", true},
        {"DISPLAY", "", false},
        {"XDG_SESSION_TYPE", "tty", false},
    };
    for (const auto& c : cases) {
        QProcessEnvironment environment;
        // HOME is set in every case, so other variables alone never count as a graphical session.
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/marie"));
        if (c.name)
            environment.insert(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        EXPECT_EQ(HasGraphicalSession(environment), c.available) << (c.name ? c.name : "nothing");
    }
}

// The diagnostic lines stay off stderr unless the user asks for them; the filter applies to every layer's
// category.
TEST(DiagnosticFilter, KorCategoriesOffUnlessAskedFor)
{
    QProcessEnvironment quiet;
    // With no user rules, the filter turns off every kor category.
    EXPECT_EQ(DiagnosticFilterRules(quiet), "kor.*=false");
    QProcessEnvironment asked;
    asked.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("kor.storage.debug=true"));
    // Once the user sets QT_LOGGING_RULES, the filter returns an empty string, so it does not
    // override the user's rules.
    EXPECT_EQ(DiagnosticFilterRules(asked), "");

    QLoggingCategory::setFilterRules(DiagnosticFilterRules(quiet));
    const QLoggingCategory storage("kor.storage");
    const QLoggingCategory toolkit("qt.core.other");
    EXPECT_FALSE(lcApp().isWarningEnabled());
    EXPECT_FALSE(lcApp().isCriticalEnabled());
    EXPECT_FALSE(storage.isInfoEnabled());
    // Categories outside kor.* keep their warnings, because the rule names only kor categories.
    EXPECT_TRUE(toolkit.isWarningEnabled());
    // Clearing the rules at the end brings the kor categories back for the tests that follow.
    QLoggingCategory::setFilterRules(QString());
    EXPECT_TRUE(lcApp().isWarningEnabled());
}
} // namespace
