#pragma once
// A table of buildings turned into a new project: the rules of the building fields of step 1 applied to
// every cell. The buildings are read from the first sheet whose first filled row holds a known heading;
// that row names the columns, every later row holding a value in an input column is one building,
// numbered in row order. Each value goes through the field's rules (TOVSiteFields, TOVEntryRules):
// bounds, decimals (a value with more decimals is rounded like the field, with a notice), the length
// of a text, the postal code's mask, the use types of the catalogue, the area range of the programme
// and what the programme requires (nature, source, area, address, city, postal code; the use type
// under the buildings programme). Every refused cell is listed, and the project is made only when
// nothing is refused. A column the programme does not use (the use type under programme 1, the
// consumption outside programme 3) is not taken, as step 1 would not keep it, with a notice.
#include "catalogue/Vocabulary.h"
#include "tables/TableData.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TOVKORProject;

struct TImportRefus
{
    QString Feuille;
    int Ligne = 0;   // 0: the whole sheet or table
    QString Colonne; // the heading (or the column's letters for a heading refused); empty: the row
    QString Valeur;
    QString Motif;

    // "Feuille « … », ligne …, colonne « … » : « … » — why", shorter when there is no row or column.
    QString Texte() const;
};

struct TImportBatiments
{
    QString Feuille; // the sheet read
    std::vector<TImportRefus> Refus;
    QStringList Avis;
    // The new project (modified, not saved, no file name); none when a cell was refused.
    std::unique_ptr<TOVKORProject> Projet;

    bool Accepte() const { return Refus.empty() && Projet != nullptr; }
    QStringList TextesRefus() const;
};

// The catalogue must be loaded (the use types). `noDossier` may be empty; otherwise it must fit the
// project number's mask, or it is refused too.
TImportBatiments ImporterBatiments(const TTableWorkbook& workbook, TOVProgramme programme, const QString& noDossier);
