#pragma once
// Diagnostic lines of the application shell; they go to the log, never to the user.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)
