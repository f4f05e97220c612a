#include "catalogue/KORDM.h"

#include "app/VexaDialogs.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

TKORDM::TKORDM(const QString& cataloguePath, const QString& cataloguePassword, TOVAppKORProgrammeMode ProgrammeMode,
               IVexaDialogs& dialogs)
    : m_cataloguePath(cataloguePath), m_programmeMode(ProgrammeMode)
{
    if (!enumFromOrdinal<TOVAppKORProgrammeMode>(ordinalOf(ProgrammeMode)))
        throw EKORError(KORTexts::ErrorMessage);
    m_defaultExt = ProjectFileExtension(ProgrammeMode);
    m_filter = ProjectFileFilter(ProgrammeMode);

    FDSQLite.open(cataloguePath, cataloguePassword, TOVDatabase::OpenMode::ReadOnly);
    if (!CheckVersionRow()) {
        qCCritical(lcCatalogue) << "catalogue refused by its version row:" << cataloguePath;
        dialogs.ShowDialogError(KORTexts::ErreurInstallation);
        FDSQLite.close();
        throw EKORInstallationError(KORTexts::ErreurInstallation);
    }
}

bool TKORDM::CheckVersionRow()
{
    TOVQuery query = FDSQLite.prepare(VersionQuery);
    // A table without a row identifies nothing: the catalogue is refused like a wrong row.
    if (!query.next())
        return false;
    return IsExpectedVersionRow(query.readText(QStringLiteral("OV_PROG")),
                                query.readText(QStringLiteral("OV_Version")));
}

bool TKORDM::IsExpectedVersionRow(const QString& programme, const QString& version)
{
    return programme.compare(ExpectedProgramme, Qt::CaseInsensitive) == 0 &&
           version.compare(ExpectedVersion, Qt::CaseInsensitive) == 0;
}

QString TKORDM::ProjectFileExtension(TOVAppKORProgrammeMode ProgrammeMode)
{
    return QStringLiteral(".ov") + programmeModeCode(ProgrammeMode).toLower();
}

QString TKORDM::ProjectFileFilter(TOVAppKORProgrammeMode ProgrammeMode)
{
    const QString pattern = QStringLiteral("*") + ProjectFileExtension(ProgrammeMode);
    return QStringLiteral("Fichiers projet  (%1)|%1").arg(pattern);
}
