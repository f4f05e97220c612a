#pragma once
// What every fuzz program shares: a Qt application object, the French (Canada) number formats the
// program runs with, standard paths kept away from the user's, and, for the programs that need a
// catalogue, an application object over the catalogue delivered with the program (data/catalogue),
// built once in a temporary folder. The fuzz build (KOR_FUZZ_PLAINTEXT_FILES) keeps every database
// in clear unless a program asks for them encrypted (catalogue/ClearFiles.h), so the catalogue
// and the project files the fuzzer mutates are plain SQLite files.
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace kor::fuzz {

inline void StartQt(int* argc, char*** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    static QCoreApplication application(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A temporary folder for the whole run and the files written in it.
inline TempDir& Folder()
{
    static TempDir folder;
    return folder;
}

inline QString WriteFile(const QString& name, const QByteArray& content)
{
    const QString path = Folder().file(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The sample catalogue built with the catalogue builder, at `path`.
inline void BuildSampleCatalogue(const QString& path, const QString& password)
{
    TOVCatalogueBuilder::Build({kor::test::SourcePath("data/catalogue/schema.sql"),
                                kor::test::SourcePath("data/catalogue/sample.sql")},
                               path, password, true);
}

inline const QString CataloguePassword = QStringLiteral("fuzz-catalogue-key");

// A running application object over the sample catalogue; its dialogs are recorded, never shown.
struct App
{
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> app;

    App()
    {
        const QString catalogue = Folder().file(QStringLiteral("KORData.sdb"));
        BuildSampleCatalogue(catalogue, CataloguePassword);
        app = StartFixtureApp(FixtureAppContext(Folder().path(), CataloguePassword, dialogs), catalogue);
    }
};

} // namespace kor::fuzz
