#pragma once
// TKORDM: the data module of the program, the single holder of database connections. It opens the
// reference catalogue read-only with the catalogue password and refuses a catalogue that does not
// identify itself as the expected programme and version; it also holds the connection object used
// for project files and the project files' extension and dialog filter of the edition (the dialogs
// themselves belong to the user interface).
//
// Owned by the application object (TOVAppKOR), created by its Initialize and kept for the whole run.
// The development connection to a server copy of the catalogue is not offered: the switch MSSQL
// changes nothing.
#include "app/KORError.h"
#include "catalogue/Database.h"
#include "catalogue/Vocabulary.h"

#include <QString>

class IVexaDialogs;

// The catalogue file as the data module takes it: its connection, open read-only, and whether its
// version row (the creation event) names the expected catalogue. Reading it is the costly part of
// the start-up (the key derivation of the cipher), done on a worker thread by the desktop program.
struct TKORCatalogueConnection
{
    TOVDatabase Connection;
    bool ExpectedVersion = false;
};

class TKORDM
{
public:
    static inline const QString CatalogueFileName = QStringLiteral("KORData.sdb");
    static inline const QString VersionQuery = QStringLiteral("SELECT *  FROM tblOrvalie ");
    static inline const QString ExpectedProgramme = QStringLiteral("OV-KOR");
    static inline const QString ExpectedVersion = QStringLiteral("1.1");
    // Default file name of the save dialog.
    static inline const QString DefaultSaveFileName = QStringLiteral("SansTitre");

    // Opens the catalogue at `cataloguePath` read-only with `cataloguePassword` and checks its version
    // row (the creation event). An error while opening or reading raises EKORError with its message;
    // a wrong version row shows "Erreur d’installation." through `dialogs` and raises
    // EKORInstallationError.
    TKORDM(const QString& cataloguePath, const QString& cataloguePassword, TOVAppKORProgrammeMode ProgrammeMode,
           IVexaDialogs& dialogs);
    // The same with the catalogue already opened by OpenCatalogue (on any thread, finished before).
    TKORDM(TKORCatalogueConnection catalogue, TOVAppKORProgrammeMode ProgrammeMode, IVexaDialogs& dialogs);
    TKORDM(const TKORDM&) = delete;
    TKORDM& operator=(const TKORDM&) = delete;

    // The catalogue connection (always the SQLite catalogue).
    TOVDatabase& GetConnection() { return FDSQLite; }
    // Connection object for project files; the project-file layer opens and closes it per file.
    TOVDatabase& FDProject() { return m_project; }

    const QString& CataloguePath() const { return m_cataloguePath; }
    TOVAppKORProgrammeMode ProgrammeMode() const { return m_programmeMode; }
    // Default extension of the open and save dialogs, with its dot (".ovniv").
    const QString& DefaultExt() const { return m_defaultExt; }
    // Filter of both dialogs, as "description|pattern" ("Fichiers projet  (*.ovniv)|*.ovniv").
    const QString& Filter() const { return m_filter; }

    static QString ProjectFileExtension(TOVAppKORProgrammeMode ProgrammeMode);
    static QString ProjectFileFilter(TOVAppKORProgrammeMode ProgrammeMode);
    // Opens the catalogue read-only and reads its version row; an error while opening or reading
    // raises EKORError with its message. Shows nothing: the connection may be opened on a worker thread.
    static TKORCatalogueConnection OpenCatalogue(const QString& cataloguePath, const QString& cataloguePassword);
    // The version row test: programme "OV-KOR" and version "1.1", letter case ignored.
    static bool IsExpectedVersionRow(const QString& programme, const QString& version);

private:
    // Sets the edition's file extension and filter; an edition out of range raises EKORError.
    void SetEdition(TOVAppKORProgrammeMode ProgrammeMode);
    // Keeps the connection of an expected catalogue; refuses another one.
    void Adopt(TKORCatalogueConnection catalogue, IVexaDialogs& dialogs);
    // Runs the version query and tells whether the row identifies the expected catalogue.
    static bool CheckVersionRow(TOVDatabase& catalogue);

    TOVDatabase FDSQLite;
    TOVDatabase m_project;
    QString m_cataloguePath;
    TOVAppKORProgrammeMode m_programmeMode;
    QString m_defaultExt;
    QString m_filter;
};
