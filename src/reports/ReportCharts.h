#pragma once
// The pictures of a request in a report: after the building table, a table of class Grille with
// one sub-title row per picture (its title, as text), the picture as a PNG embedded in the
// document (a data URL, so a saved report stays one file; drawn at print resolution, it prints
// sharp and goes into the PDF at that resolution) whose alt text gives its figures, and a row with the same
// figures as text, so that a reader of the PDF, a search in it and a screen reader all find them.
// The project's figures come from BuildGraphiques; nothing is written when no picture applies.
// Needs a QGuiApplication (fonts).
#include <QStringList>

class TOVKORProject;

// Appends the pictures' table and a `br` line to `sl`.
void AddReportCharts(const TOVKORProject& project, QStringList& sl);
