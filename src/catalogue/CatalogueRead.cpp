#include "catalogue/CatalogueRead.h"

#include "catalogue/CatalogueLoader.h"

TKORCatalogueFile ReadCatalogueFile(const QString& path, const QString& password)
{
    TKORCatalogueFile file;
    file.Catalogue = TKORDM::OpenCatalogue(path, password);
    // A catalogue of another version is refused before it is read: its tables may differ.
    if (file.Catalogue.ExpectedVersion) {
        file.Contents = std::make_unique<TOVKORCatalogue>();
        LoadCatalogue(file.Catalogue.Connection, *file.Contents);
    }
    return file;
}
