#pragma once
// The open and save dialogs of project files. The main window asks them through this interface so
// that a test can answer them without a modal dialog; the program uses the Qt file dialogs.
// Where they start and what they propose: KORProjectPaths.
#include "app/ProjectPaths.h"

#include <QString>
#include <optional>

class QWidget;

class IProjectFileDialogs
{
public:
    virtual ~IProjectFileDialogs() = default;
    // The file chosen to open, or nothing when the user cancelled. `filter` is the data module's
    // "description|pattern".
    virtual std::optional<QString> OpenProjectPath(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // The file chosen to save into (`proposedPath`: folder and name offered), or nothing when the user
    // cancelled.
    virtual std::optional<QString> SaveProjectPath(QWidget* parent, const QString& proposedPath, const QString& filter,
                                                   const QString& defaultExt) = 0;
};

class TQtProjectFileDialogs : public IProjectFileDialogs
{
public:
    std::optional<QString> OpenProjectPath(QWidget* parent, const QString& folder, const QString& filter) override;
    std::optional<QString> SaveProjectPath(QWidget* parent, const QString& proposedPath, const QString& filter,
                                           const QString& defaultExt) override;
};
