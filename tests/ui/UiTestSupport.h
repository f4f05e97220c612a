#pragma once
// Helpers of the user-interface tests: an installation in a temporary folder with every outside service
// replaced (dialogs recorded, no process started, help recorded), and a driver that answers the next
// modal box of the Qt dialog service.
#include "app/Services.h"
#include "app/VexaAppCustom.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class UiFakeLauncher : public IVexaLauncher
{
public:
    struct Call
    {
        QString Program;
        QStringList Arguments;
        QString WorkingFolder;
    };
    QList<Call> Calls;
    bool Succeeds = true;

    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override
    {
        Calls << Call{program, arguments, workingFolder};
        return Succeeds;
    }
};

class UiRecordingHelpViewer : public IHelpViewer
{
public:
    QStringList Calls; // "toc", "context <n>", "url <url>"

    bool ShowTableOfContents(const QString&) override
    {
        Calls << QStringLiteral("toc");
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

struct UiTestInstallation
{
    TempDir Dir;
    std::shared_ptr<RecordingDialogs> Dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<UiFakeLauncher> Launcher = std::make_shared<UiFakeLauncher>();
    std::shared_ptr<UiRecordingHelpViewer> Help = std::make_shared<UiRecordingHelpViewer>();
    // No override from the developer's shell; French (Canada) number formats as every test.
    QProcessEnvironment Environment = [] {
        QProcessEnvironment env;
        env.insert(QStringLiteral("KOR_LOCALE"), QStringLiteral("fr_CA"));
        return env;
    }();

    QString Folder() const { return Dir.path() + u'/'; }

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
        TVexaAppContext c;
        c.Folder = Dir.path();
        c.Arguments = arguments;
        c.TempFolder = Dir.file(QStringLiteral("tmp"));
        c.LocalDataFolder = Dir.file(QStringLiteral("data"));
        c.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        c.Environment = Environment;
        c.Dialogs = Dialogs;
        c.Launcher = Launcher;
        c.HelpViewer = Help;
        c.WaitWindow = std::make_shared<TVexaNoWaitWindow>();
        QDir().mkpath(c.TempFolder);
        return c;
    }
};

// Keeps the current directory of the test program: the start-up makes the executable's folder current.
class CurrentDirGuard
{
public:
    CurrentDirGuard() : m_saved(QDir::currentPath()) {}
    ~CurrentDirGuard() { QDir::setCurrent(m_saved); }

private:
    QString m_saved;
};

// Acts on the next message box once it is up and modal: `act` must close it (a key press or a click).
// Should no box appear, or `act` leave it open, every modal dialog is rejected after `timeoutMs` so that
// the test fails instead of hanging.
class ModalBoxDriver
{
public:
    explicit ModalBoxDriver(std::function<void(QMessageBox*)> act, int timeoutMs = 5000)
        : m_act(std::move(act)), m_timeoutMs(timeoutMs)
    {
        m_clock.start();
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool Acted() const { return m_acted; }
    bool TimedOut() const { return m_timedOut; }

private:
    void poll()
    {
        if (!m_acted) {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                m_acted = true;
                m_box = box;
                m_act(box);
                return;
            }
        } else if (!m_box) {
            m_timer.stop(); // the box is gone: done
            return;
        }
        if (m_clock.elapsed() > m_timeoutMs) {
            m_timedOut = true;
            m_timer.stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible())
                    dialog->reject();
        }
    }

    std::function<void(QMessageBox*)> m_act;
    int m_timeoutMs;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QPointer<QMessageBox> m_box;
    bool m_acted = false;
    bool m_timedOut = false;
};
