#pragma once
// Replaceable services of the application object for the tests of the application shell, and a helper that
// builds a context confined to a temporary folder (no network, no process started, no user setting read).
#include "app/Services.h"
#include "app/VexaAppCustom.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <memory>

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
        f.open(QIODevice::ReadOnly);
        Calls << Call{file, signatureFile, trustedPublisher, f.readAll()};
        return Valid;
    }
};

class FakeLauncher : public IVexaLauncher
{
public:
    QStringList Started;
    bool Succeeds = true;

    bool StartDetached(const QString& program, const QStringList&, const QString&) override
    {
        Started << program;
        return Succeeds;
    }
};

class RecordingHelpViewer : public IHelpViewer
{
public:
    QStringList Calls; // "toc <folder>", "context <n>", "url <url>"

    bool ShowTableOfContents(const QString& helpFolder) override
    {
        Calls << QStringLiteral("toc ") + helpFolder;
        return true;
    }
    bool ShowContext(const QString&, int contextId) override
    {
        Calls << QStringLiteral("context %1").arg(contextId);
        return true;
    }
    bool ShowUrl(const QString&, const QString& url) override
    {
        Calls << QStringLiteral("url ") + url;
        return true;
    }
};

class RecordingWaitWindow : public IVexaWaitWindow
{
public:
    QStringList Calls; // "show <title>|<message>", "hide"
    QObject* LastParent = nullptr;

    void ShowWait(QObject* parent, const QString& title, const QString& message) override
    {
        LastParent = parent;
        Calls << QStringLiteral("show %1|%2").arg(title, message);
    }
    void HideWait() override { Calls << QStringLiteral("hide"); }
};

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

    void WriteFile(const QString& relative, const QByteArray& content) const
    {
        const QString path = Dir.file(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }

    TVexaAppContext Context(const QStringList& arguments = {}) const
    {
        TVexaAppContext c;
        c.Folder = Dir.path();
        c.Arguments = arguments;
        c.TempFolder = Dir.file(QStringLiteral("tmp"));
        c.LocalDataFolder = Dir.file(QStringLiteral("data"));
        c.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        c.Environment = Environment;
        c.Dialogs = Dialogs;
        c.Downloader = Downloader;
        c.Verifier = Verifier;
        c.Launcher = Launcher;
        c.HelpViewer = Help;
        c.WaitWindow = Wait;
        QDir().mkpath(c.TempFolder);
        return c;
    }
};
