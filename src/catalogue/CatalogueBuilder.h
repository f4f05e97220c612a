#pragma once
// Builds an encrypted catalogue file from SQL scripts (the sample catalogue of the build, or a
// catalogue prepared by the installation's maintainers). Used by kor-cli build-catalogue.
//
// The statements of each script run one by one, in one transaction, into a temporary file beside
// the target; only a complete build is renamed to the target, so a failing script never leaves a
// half-written catalogue behind. A failing statement stops the build with its file, its line and
// the database's message.
#include <QString>
#include <QStringList>

class TOVCatalogueBuilder
{
public:
    // `password` is the catalogue password (the key of the file). Raises EKORError when a script
    // is missing or fails, or when `target` exists and `force` is false.
    static void Build(const QStringList& sqlFiles, const QString& target, const QString& password, bool force);

    // Line (from 1) of the first token at `offset` or after it in `script`, skipping blanks and
    // SQL comments; exposed for the builder's own tests.
    static int LineOfStatement(const QByteArray& script, qsizetype offset, qsizetype* statementStart = nullptr);
};
