#pragma once
// An application object for a test: its folders are the test's temporary folder, it opens the
// given catalogue with the given password, and it speaks through the test's dialog service.
#include "catalogue/AppKOR.h"
#include "support/TestInstallation.h"

#include <QProcessEnvironment>

#include <memory>
#include <utility>

// The test installation's context (TestAppContext) in `folder` whose catalogue password is
// `cataloguePassword`, plus the settings of `extraSettings`.
inline TVexaAppContext FixtureAppContext(const QString& folder, const QString& cataloguePassword,
                                         std::shared_ptr<IVexaDialogs> dialogs = {},
                                         const QProcessEnvironment& extraSettings = {})
{
    QProcessEnvironment environment = extraSettings;
    environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), cataloguePassword);
    return TestAppContext(folder, environment, std::move(dialogs));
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
