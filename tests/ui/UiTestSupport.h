#pragma once
// Helpers of the user-interface tests: the test installation (support/TestInstallation.h), a guard of the
// current folder, a driver that answers the next modal box of the Qt dialog service, and the controls a
// screen reader could not name.
#include "support/TestInstallation.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

// The shared test installation, with the number formats of every test pinned by the setting too.
using UiFakeLauncher = FakeLauncher;
using UiRecordingHelpViewer = RecordingHelpViewer;

struct UiTestInstallation : TestInstallation
{
    UiTestInstallation() { Environment.insert(QStringLiteral("KOR_LOCALE"), QStringLiteral("fr_CA")); }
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

// The controls of `root` that Tab reaches (shown, enabled, taking the focus by Tab) to which a screen
// reader gives no name, by object name: a control named neither by its own text nor by setAccessibleName.
inline QStringList UnnamedTabControls(QWidget& root)
{
    QStringList unnamed;
    for (QWidget* w : root.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&root) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return unnamed;
}
