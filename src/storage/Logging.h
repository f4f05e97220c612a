#pragma once
// Diagnostic lines of the project-file layer (saves, loads, measures left out); they go to the log,
// never to the user, and never carry a password.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStorage)
