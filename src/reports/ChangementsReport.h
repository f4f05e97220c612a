#pragma once
// The list of what moved since the last save (model/ChangementsCalcul.h) as HTML: a table in the
// reports' style, shown on its own by the window's dialog (printed and saved like a report) and as a
// section of the entry report. Every name is HTML-escaped, as in the reports.
#include <QString>
#include <QStringList>

class TOVKORChangementsCalcul;

// Appends the table of `changements` (title, versions when they differ, one row per figure that
// moved) to `sl`; nothing when there is no change.
void AddChangementsSection(const TOVKORChangementsCalcul& changements, QStringList& sl);

// Clears `sl` and fills it with a whole document: the reports' styles, the introduction, the table
// and the advice to save. `noDossier` names the project in the document's title.
void GetHTMLChangements(const TOVKORChangementsCalcul& changements, const QString& noDossier, QStringList& sl);
