#pragma once
// The application object of a benchmark, started on a catalogue compiled from the delivered schema and
// the benchmark's own rows, in a temporary folder of the benchmark.
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "support/SourceTree.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <memory>

inline std::unique_ptr<TOVAppKOR> StartBenchApplication(const QTemporaryDir& dir, const QString& catalogueRows,
                                                        const QString& password)
{
    const QString schema = kor::test::SourcePath("data/catalogue/schema.sql");
    const QString data = dir.filePath(QStringLiteral("data.sql"));
    {
        QFile f(data);
        f.open(QIODevice::WriteOnly);
        f.write(catalogueRows.toUtf8());
    }
    const QString path = dir.filePath(QStringLiteral("KORData.sdb"));
    TOVCatalogueBuilder::Build({schema, data}, path, password, true);

    TVexaAppContext c;
    c.Folder = dir.path();
    c.Arguments = QStringList();
    c.TempFolder = dir.path();
    c.LocalDataFolder = dir.path();
    QProcessEnvironment pe;
    pe.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), password);
    c.Environment = pe;
    auto app = std::make_unique<TOVAppKOR>(c, TOVAppKORProgrammeMode::NIV);
    app->SetCataloguePath(path);
    app->Initialize();
    return app;
}
