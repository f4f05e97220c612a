// The application object: folders, language, accessor, options, listeners, wait window, toolkit language
// and the start-up initialisation.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/KORError.h"
#include "app/Localizer.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {
TEST(Application, FoldersAndParams)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context({"projet.ovniv", "-MSSQL", "autre"}));
    EXPECT_EQ(app.Folder(), install.Folder());
    EXPECT_TRUE(app.Folder().endsWith(u'/'));
    EXPECT_TRUE(app.TempFolder().endsWith(u'/'));
    EXPECT_EQ(app.Params(), (QStringList{"projet.ovniv", "autre"}));
    EXPECT_TRUE(app.ParamSwitch("mssql"));
    EXPECT_FALSE(app.IsDeveloperRun());
    EXPECT_EQ(app.VersionsInfo().ApplicationVersion().ToString(), "1.2.3.252");
}

TEST(Application, DeveloperRunSwitch)
{
    TestInstallation install;
    for (const char* arg : {"-dev", "/DEV", "--dev"}) {
        TOrvalieApplication app(install.Context({arg}));
        EXPECT_TRUE(app.IsDeveloperRun()) << arg;
    }
}

TEST(Application, LanguageFromTheUserLocale)
{
    TestInstallation install;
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
    EXPECT_EQ(other->Count(), 2);
}

TEST(Application, OptionsByName)
{
    TestInstallation install;
    TOrvalieApplication app(install.Context());
    EXPECT_EQ(app.Options("Absent"), "0");
    app.SetOptions("Mode", "1");
    app.SetOptions("mode", "2");
    app.SetOptions("ModeBis", "3");
    EXPECT_EQ(app.Options("MODE"), "2");
    EXPECT_EQ(app.Options("ModeBis"), "3");
    EXPECT_EQ(app.Options("Mod"), "0");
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
    EXPECT_EQ(app.UnitsMode(), TOVMeasuringUnitsMode::Imperial);
}

class EventLog : public IOVAppListener
{
public:
    QList<int> Events;
    void OVAppEvent(std::uint8_t EventCode) override { Events << EventCode; }
};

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
    EXPECT_EQ(a.Events, QList<int>{2});
    EXPECT_EQ(b.Events, QList<int>{2});
    app.UnRegisterListener(&a);
    app.UnRegisterListener(&a);
    app.SetUnitsMode(TOVMeasuringUnitsMode::Imperial);
    EXPECT_EQ(a.Events, QList<int>{2});
    EXPECT_EQ(b.Events, (QList<int>{2, 2}));
}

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
    EXPECT_EQ(install.Wait->LastParent, &dialog);
    EXPECT_EQ(app.WaitCount(), 1);
}

TEST(Application, OVLanguage)
{
    EXPECT_EQ(TOrvalieApplication::ToOVLanguage(TVexaLangue::FR), TOVLanguage::lgFrench);
    EXPECT_EQ(TOrvalieApplication::ToOVLanguage(TVexaLangue::EN), TOVLanguage::lgEnglish);
    try {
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
    app.ChangeLanguageID(TVexaLangue::EN);
    EXPECT_EQ(app.LanguageID(), TVexaLangue::EN);
    EXPECT_EQ(app.OVLanguageID(), TOVLanguage::lgEnglish);
    EXPECT_FALSE(app.ToolkitTranslationInstalled());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
    app.ChangeLanguageID(TVexaLangue::FR);
    EXPECT_TRUE(app.ToolkitTranslationInstalled());
    EXPECT_EQ(listener.Calls, 2);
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
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

class FailingApp : public TOrvalieApplication
{
public:
    using TOrvalieApplication::TOrvalieApplication;
    void Initialize() override
    {
        TOrvalieApplication::Initialize();
        throw EKORError(QString::fromUtf8("Catalogue endommagé"));
    }
};

class StartupTest : public ::testing::Test
{
protected:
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
    EXPECT_TRUE(InitializeApplication(app.get()));
    EXPECT_EQ(QDir::currentPath() + u'/', QDir(install.Folder()).canonicalPath() + u'/');
    EXPECT_EQ(install.Dialogs->Count(), 0);
}

TEST_F(StartupTest, FailureShowsTheErrorThenTheFixedMessage)
{
    TestInstallation install;
    auto app = CreateApplication<FailingApp>(install.Context());
    ASSERT_TRUE(app);
    EXPECT_FALSE(InitializeApplication(app.get()));
    EXPECT_EQ(install.Dialogs->Texts(),
              (QStringList{QString::fromUtf8("Catalogue endommagé"),
                           QString::fromUtf8("Impossible d’initialiser le progiciel. Veuillez vérifier que "
                                             "votre installation est complète.")}));
    EXPECT_EQ(install.Dialogs->Records().first().Kind, TVexaDlgKind::Error);
}

class ThrowingApp : public TOrvalieApplication
{
public:
    explicit ThrowingApp(TVexaAppContext c) : TOrvalieApplication(std::move(c)) { throw EKORError("x"); }
};

TEST_F(StartupTest, NoApplicationObject)
{
    TestInstallation install;
    auto app = CreateApplication<ThrowingApp>(install.Context());
    EXPECT_FALSE(app);
    EXPECT_EQ(TVexaAppCustom::Current(), nullptr);
    RecordingDialogs fallback;
    EXPECT_FALSE(InitializeApplication(nullptr, &fallback));
    ASSERT_EQ(fallback.Count(), 1);
    EXPECT_TRUE(fallback.Last().Text.startsWith(QString::fromUtf8("Impossible d’initialiser")));
}

TEST_F(StartupTest, NumberLocaleFromTheSetting)
{
    TestInstallation install;
    install.Environment.insert("KOR_LOCALE", "fr_FR");
    auto app = CreateApplication<TOrvalieApplication>(install.Context());
    ASSERT_TRUE(InitializeApplication(app.get()));
    EXPECT_EQ(QLocale().name(), "fr_FR");
}
} // namespace
