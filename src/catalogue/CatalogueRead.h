#pragma once
// The reading of the catalogue file at start-up, in one piece that shows nothing and touches nothing
// of the application object, so that it may run on a worker thread: the connection opened (the key
// derivation of the cipher, most of the start-up's processor time), its version row read and, for the
// expected catalogue, the whole catalogue loaded into objects of its own. The thread that started it
// takes the result once the reading has ended; from then on that thread alone uses the connection
// (SQLCipher is built thread-safe: a connection may change threads while no other thread uses it).
#include "catalogue/Catalogue.h"
#include "catalogue/KORDM.h"

#include <QString>
#include <memory>

struct TKORCatalogueFile
{
    TKORCatalogueConnection Catalogue;
    std::unique_ptr<TOVKORCatalogue> Contents; // null when the version row is not the expected one
};

// Opens the catalogue at `path` (TKORDM::OpenCatalogue), then, when its version row is the expected
// one, loads it (LoadCatalogue). Raises the first failure with its message, as these two do.
TKORCatalogueFile ReadCatalogueFile(const QString& path, const QString& password);
