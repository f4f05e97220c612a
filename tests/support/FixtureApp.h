#pragma once
// An application object for a test: its folders are the test's temporary folder, it opens the
// given catalogue with the given password, and it speaks through the test's dialog service.
#include "catalogue/AppKOR.h"

#include <QProcessEnvironment>
#include <QStringList>

#include <memory>
#include <utility>

inline TVexaAppContext FixtureAppContext(const QString& folder, const QString& cataloguePassword,
                                         std::shared_ptr<IVexaDialogs> dialogs = {})
{
    TVexaAppContext context;
    context.Folder = folder;
    context.TempFolder = folder;
    context.LocalDataFolder = folder;
    context.Arguments = QStringList();
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), cataloguePassword);
    context.Environment = environment;
    context.Dialogs = std::move(dialogs);
    return context;
}

// Builds the application object of `context` and initializes it on `cataloguePath`.
inline std::unique_ptr<TOVAppKOR> StartFixtureApp(const TVexaAppContext& context, const QString& cataloguePath,
                                                  TOVAppKORProgrammeMode edition = TOVAppKORProgrammeMode::NIV)
{
    auto app = std::make_unique<TOVAppKOR>(context, edition);
    app->SetCataloguePath(cataloguePath);
    app->Initialize();
    return app;
}
