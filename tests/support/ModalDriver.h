#pragma once
// Runs `drive` on the modal dialog D once it is up (the window's actions open their dialogs with exec).
// A dialog the drive leaves open, as a failed expectation inside it does, is closed so that the test
// ends; Driven() tells whether the dialog ever came up.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <utility>

template <typename D> class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(D&)> drive) : m_drive(std::move(drive))
    {
        QTimer::singleShot(0, [this] { poll(); });
    }
    bool Driven() const { return m_driven; }

private:
    // Slow dialogs (the largest projects) may take seconds to come up.
    static constexpr int MaxTries = 3000;
    static constexpr int PollMs = 10;

    void poll()
    {
        auto* dlg = qobject_cast<D*>(QApplication::activeModalWidget());
        if (dlg && dlg->isVisible()) {
            m_driven = true;
            m_drive(*dlg);
            if (dlg->isVisible())
                dlg->done(QDialog::Rejected);
            return;
        }
        if (++m_tries < MaxTries)
            QTimer::singleShot(PollMs, [this] { poll(); });
    }

    std::function<void(D&)> m_drive;
    bool m_driven = false;
    int m_tries = 0;
};
