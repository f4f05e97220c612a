#pragma once
// Diagnostic lines of the user interface; they go to the log, never to the user.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcUi)
