#pragma once
// Guards of the application object's counters. A window that fills its controls from the model
// holds a TDisplayingDataGuard for the whole fill, so that the change handlers of those controls
// write nothing back; an operation that may take a while holds a TWaitGuard. Both lower their
// counter on every exit, an exception included, so that a failed action leaves the window usable.
#include "catalogue/AppKOR.h"
#include "ui/Logging.h"

#include <exception>

class TDisplayingDataGuard
{
public:
    TDisplayingDataGuard() { KORApp().SetDisplayingData(true); }
    // A destructor must not throw: an unbalanced counter is a fault of the program, logged.
    ~TDisplayingDataGuard()
    {
        try {
            KORApp().SetDisplayingData(false);
        } catch (const std::exception& e) {
            qCWarning(lcUi) << e.what();
        }
    }
    TDisplayingDataGuard(const TDisplayingDataGuard&) = delete;
    TDisplayingDataGuard& operator=(const TDisplayingDataGuard&) = delete;
};

class TWaitGuard
{
public:
    explicit TWaitGuard(QObject* parent = nullptr) { KORApp().StartWait(parent); }
    ~TWaitGuard() { KORApp().EndWait(); }
    TWaitGuard(const TWaitGuard&) = delete;
    TWaitGuard& operator=(const TWaitGuard&) = delete;
};
