#pragma once
// The printable reports of a project: the entry report ("Rapport de saisie", detailed) and the
// summary report ("Rapport synthèse"), each optionally with the savings columns of the analysis
// mode. A report is an ordered list of HTML lines that, joined with line breaks, form one document;
// it is built entirely from the project in memory and from the catalogue of the running application
// object, and owns nothing. The viewer shows, prints and saves it; kor-cli writes it out.
//
// These operations live in the reports layer rather than on the project and measure classes so that
// the model does not depend on the reports.
//
// Every text that comes from the user or from the catalogue (names, addresses, descriptions, file
// names) is HTML-escaped, so that what was typed prints as typed and a project file received from
// someone else cannot inject markup into the viewer. The document declares UTF-8.
#include <QString>
#include <QStringList>

class TOVKORProject;
class TOVKORMesureImplantee;
class TOVKORChangementsCalcul;

// Clears `sl` and fills it with the report of `project`: the entry report when `bDetaille`, else
// the summary report; `bModeAnalyse` adds the savings columns of the analysis mode to the building
// table (programme codes 1 and 2; programme 3 always has its own pair of columns). The entry report
// shows `changements` (what moved since the last save, when the project has not been saved since)
// after the identification table; the summary report never does.
void GetHTMLReport(const TOVKORProject& project, QStringList& sl, bool bDetaille, bool bModeAnalyse,
                   const TOVKORChangementsCalcul* changements = nullptr);

// Appends the style element "KOR_styles" (its body wrapped in an HTML comment) to `sl`.
void AddReportStyles(QStringList& sl);

// Clears `sl` and fills it with the detail list of one measure (a "<UL>" list); true when `sl`
// holds at least one line.
bool GetInfoPourRapport(const TOVKORMesureImplantee& mesure, QStringList& sl);

// The line text of a measure in the reports: its number, " – ", the full category description,
// " – " and the name (the user's description for a measure of input kind SpecialAutre). Not escaped.
QString GetLigneMesureRapport(const TOVKORMesureImplantee& mesure);

// The report as one document: the lines joined with line breaks.
QString JoinReport(const QStringList& sl);
