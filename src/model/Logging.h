#pragma once
// Diagnostic lines of the project model (calculations, support, validation); they go to the log,
// never to the user.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcModel)
