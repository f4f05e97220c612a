/*
 * Builds the data module. Each constructor first fixes the edition's extension and filter, then
 * keeps a catalogue connection only when its version row matches; otherwise it reports an
 * installation error. OpenCatalogue opens the catalogue and checks the row without any dialog, so
 * it can run on its own before the second constructor.
 */
#include "catalogue/KORDM.h"

#include "app/VexaDialogs.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

TKORDM::TKORDM(const QString& cataloguePath, const QString& cataloguePassword, TOVAppKORProgrammeMode ProgrammeMode,
               IVexaDialogs& dialogs)
    : m_cataloguePath(cataloguePath)
{
    // The edition is checked before the catalogue is opened, so an edition out of range raises
    // before the costly opening.
    SetEdition(ProgrammeMode);
    Adopt(OpenCatalogue(cataloguePath, cataloguePassword), dialogs);
}

TKORDM::TKORDM(TKORCatalogueConnection catalogue, TOVAppKORProgrammeMode ProgrammeMode, IVexaDialogs& dialogs)
    : m_cataloguePath(catalogue.Connection.path())
{
    SetEdition(ProgrammeMode);
    Adopt(std::move(catalogue), dialogs);
}

void TKORDM::SetEdition(TOVAppKORProgrammeMode ProgrammeMode)
{
    // The round trip through the ordinal catches a value outside the enumeration, such as one cast
    // from an integer.
    if (!enumFromOrdinal<TOVAppKORProgrammeMode>(ordinalOf(ProgrammeMode)))
        throw EKORError(KORTexts::ErrorMessage);
    m_programmeMode = ProgrammeMode;
    m_defaultExt = ProjectFileExtension(ProgrammeMode);
    m_filter = ProjectFileFilter(ProgrammeMode);
}

TKORCatalogueConnection TKORDM::OpenCatalogue(const QString& cataloguePath, const QString& cataloguePassword)
{
    TKORCatalogueConnection catalogue;
    catalogue.Connection.open(cataloguePath, cataloguePassword, TOVDatabase::OpenMode::ReadOnly);
    catalogue.ExpectedVersion = CheckVersionRow(catalogue.Connection);
    return catalogue;
}

void TKORDM::Adopt(TKORCatalogueConnection catalogue, IVexaDialogs& dialogs)
{
    // A refused catalogue never reaches FDSQLite, and the dialog is shown before the exception is
    // raised.
    if (!catalogue.ExpectedVersion) {
        qCCritical(lcCatalogue) << "catalogue refused by its version row:" << catalogue.Connection.path();
        dialogs.ShowDialogError(KORTexts::ErreurInstallation);
        throw EKORInstallationError(KORTexts::ErreurInstallation);
    }
    FDSQLite = std::move(catalogue.Connection);
}

bool TKORDM::CheckVersionRow(TOVDatabase& catalogue)
{
    TOVQuery query = catalogue.prepare(VersionQuery);
    // A table without a row identifies nothing: the catalogue is refused like a wrong row.
    if (!query.next())
        return false;
    // Only the first row is read; any further rows are ignored.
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
    // An edition whose code is "NIV" gives ".ovniv".
    return QStringLiteral(".ov") + programmeModeCode(ProgrammeMode).toLower();
}

QString TKORDM::ProjectFileFilter(TOVAppKORProgrammeMode ProgrammeMode)
{
    const QString pattern = QStringLiteral("*") + ProjectFileExtension(ProgrammeMode);
    // The same pattern fills both %1 places: the one shown in the description and the one that is
    // matched.
    return QStringLiteral("Fichiers projet  (%1)|%1").arg(pattern);
}
