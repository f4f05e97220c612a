/*
 * Defines the "kor.storage" log category that the project-file code writes its diagnostics to.
 */
#include "storage/Logging.h"

Q_LOGGING_CATEGORY(lcStorage, "kor.storage")
