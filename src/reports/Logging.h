#pragma once
// Diagnostic lines of the reports layer (report building, PDF rendering); they go to the log, never
// to the user.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcReports)
