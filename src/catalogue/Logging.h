#pragma once
// Diagnostic lines of the catalogue layer (database access, loading); they go to the log,
// never to the user, and never carry a password.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
