#pragma once
// TVexaUpdates: the forced update of the program (switch FORCE_UPDATE). It downloads the installer named by
// URL_INSTALLER of the update information together with its detached signature (the same URL followed by
// ".sig"), and starts the installer only when the signature is valid for the trusted publisher.
// Owned by TVexaApp.
#include <QString>

class TVexaAppCustom;

enum class TVexaUpdateOutcome
{
    NothingToDo,      // no update information, no installer URL, or no usable file name
    DownloadFailed,   // the installer or its signature could not be fetched
    SignatureRefused, // not signed by the trusted publisher: the download is deleted
    LaunchFailed,     // the installer could not be started
    Started,          // the installer runs; the application was asked to terminate
};

class TVexaUpdates
{
public:
    explicit TVexaUpdates(TVexaAppCustom& app) : m_app(app) {}
    TVexaUpdateOutcome ForceUpdate();

private:
    TVexaAppCustom& m_app;
};
