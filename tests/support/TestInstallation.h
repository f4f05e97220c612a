#pragma once
// The test installation: an application object's context confined to a temporary folder, with every
// outside service replaced by a recording double (dialogs, downloads, signature checks, started programs,
// help, wait window), no command-line argument, French (Canada), and no setting read from the developer's
// shell (only the overrides the test puts in Environment). Every test program builds its application
// objects from it, directly (TestInstallation) or through FixtureAppContext (support/FixtureApp.h).
#include "app/Services.h"
#include "app/VexaAppCustom.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcessEnvironment>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <utility>

// Serves URLs from a table; any other URL fails.
class FakeDownloader : public IVexaDownloader
{
public:
    QMap<QString, QByteArray> Content;
    QStringList Requested; // every URL asked for, in order
    QStringList Targets;   // where each was written

    bool Download(const QUrl& url, const QString& targetFile) override
    {
        Requested << url.toString();
        Targets << targetFile;
        const auto it = Content.constFind(url.toString());
        if (it == Content.constEnd())
            return false;
        QFile out(targetFile);
        return out.open(QIODevice::WriteOnly) && out.write(*it) == it->size();
    }
};

// Answers `Valid` to every signature check and records what it was given.
class FakeVerifier : public IVexaSignatureVerifier
{
public:
    bool Valid = false;
    struct Call
    {
        QString File, Signature, Publisher;
        QByteArray FileContent;
    };
    QList<Call> Calls;

    bool Verify(const QString& file, const QString& signatureFile, const QString& trustedPublisher) override
    {
        QFile f(file);
        QByteArray content;
        if (f.open(QIODevice::ReadOnly))
            content = f.readAll();
        Calls << Call{file, signatureFile, trustedPublisher, content};
        return Valid;
    }
};

// Starts nothing; records each program asked for (Started) with its arguments and folder (Calls).
class FakeLauncher : public IVexaLauncher
{
public:
    struct Call
    {
        QString Program;
        QStringList Arguments;
        QString WorkingFolder;
    };
    QList<Call> Calls;
    QStringList Started;
    bool Succeeds = true;

    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        Calls << Call{program, arguments, workingFolder};
        Started << program;
        return Succeeds;
    }
};

// Records the pages asked for: "toc", "context <n>", "url <url>"; Folders holds the help folder of each call.
class RecordingHelpViewer : public IHelpViewer
{
public:
    QStringList Calls;
    QStringList Folders;

    bool ShowTableOfContents(const QString& helpFolder) override { return record(helpFolder, QStringLiteral("toc")); }
    bool ShowContext(const QString& helpFolder, int contextId) override
    {
        return record(helpFolder, QStringLiteral("context %1").arg(contextId));
    }
    bool ShowUrl(const QString& helpFolder, const QString& url) override
    {
        return record(helpFolder, QStringLiteral("url ") + url);
    }

private:
    bool record(const QString& folder, const QString& call)
    {
        Folders << folder;
        Calls << call;
        return true;
    }
};

// Records "show <title>|<message>" and "hide".
class RecordingWaitWindow : public IVexaWaitWindow
{
public:
    QStringList Calls;
    QObject* LastParent = nullptr;

    void ShowWait(QObject* parent, const QString& title, const QString& message) override
    {
        LastParent = parent;
        Calls << QStringLiteral("show %1|%2").arg(title, message);
    }
    void HideWait() override { Calls << QStringLiteral("hide"); }
};

// The context of an application object installed in `folder` (its temporary files in "tmp", its
// downloads in "data"), with `environment` as the only overrides of settings and `dialogs` as its dialog
// service. The other services are left to the caller (null: the defaults of a real run).
inline TVexaAppContext TestAppContext(const QString& folder, const QProcessEnvironment& environment,
                                      std::shared_ptr<IVexaDialogs> dialogs)
{
    TVexaAppContext c;
    c.Folder = folder;
    c.Arguments = QStringList();
    c.TempFolder = QDir(folder).filePath(QStringLiteral("tmp"));
    c.LocalDataFolder = QDir(folder).filePath(QStringLiteral("data"));
    c.UserLocale = QLocale(QLocale::French, QLocale::Canada);
    c.Environment = environment;
    c.Dialogs = std::move(dialogs);
    QDir().mkpath(c.TempFolder);
    return c;
}

// An installation in a temporary folder with every service replaced.
struct TestInstallation
{
    TempDir Dir;
    std::shared_ptr<RecordingDialogs> Dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<FakeDownloader> Downloader = std::make_shared<FakeDownloader>();
    std::shared_ptr<FakeVerifier> Verifier = std::make_shared<FakeVerifier>();
    std::shared_ptr<FakeLauncher> Launcher = std::make_shared<FakeLauncher>();
    std::shared_ptr<RecordingHelpViewer> Help = std::make_shared<RecordingHelpViewer>();
    std::shared_ptr<RecordingWaitWindow> Wait = std::make_shared<RecordingWaitWindow>();
    QProcessEnvironment Environment; // empty: no override from the developer's shell

    QString Folder() const { return Dir.path() + u'/'; }

    // Writes a file of the installation (folders created as needed).
    void WriteFile(const QString& relative, const QByteArray& content) const
    {
        const QString path = Dir.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }

    TVexaAppContext Context(const QStringList& arguments = {}) const
    {
        TVexaAppContext c = TestAppContext(Dir.path(), Environment, Dialogs);
        c.Arguments = arguments;
        c.Downloader = Downloader;
        c.Verifier = Verifier;
        c.Launcher = Launcher;
        c.HelpViewer = Help;
        c.WaitWindow = Wait;
        return c;
    }
};
