/*
 * Defines the catalogue log category under the name kor.catalogue.
 */
#include "catalogue/Logging.h"

Q_LOGGING_CATEGORY(lcCatalogue, "kor.catalogue")
