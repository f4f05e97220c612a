#pragma once
// The maintainer's check of a loaded catalogue (kor-cli check-catalogue): what must be fixed before
// a catalogue ships, beyond what stops it from loading. Read-only on the catalogue; the database
// is the connection it was loaded from (the curve rows are not kept in memory).
#include "catalogue/Catalogue.h"
#include "catalogue/Database.h"

#include <QStringList>

// One French line per finding, grouped by kind of finding and ordered by id within a kind; empty
// when there is nothing to fix. Findings:
// - a measure offered nowhere (its six support class ids are 0 or less);
// - a support class id that names no class;
// - a curve-mode measure (modes 1, 2, 10, 11, 12, 14, 15) without any curve row;
// - a lighting measure (modes 5, 6, 7, 13) for which a source/space/kind of savings has a cross
//   effect neither in the measure nor in the definition of a programme where it is offered (the
//   use-type level varies with the building, so it guarantees nothing; the fuel savings of an
//   all-electric building have no entry and count as 0);
// - a rule of scope 2 or of an unknown check code;
// - a category whose parent is missing;
// - a "_lst" measure without choices;
// - a measure whose input code names no input kind.
QStringList CheckCatalogue(const TOVKORCatalogue& catalogue, TOVDatabase& db);
