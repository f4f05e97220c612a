#pragma once
// Reads the whole reference catalogue from its database into memory, once, at start-up.
#include "catalogue/Catalogue.h"
#include "catalogue/Database.h"

// Empties the catalogue and fills it from db: programmes, use types, the support amounts of the
// two natures, validation rules with their groups, categories, support classes, measures with their
// choices, availability exceptions, activity flags, lighting control modes and the two bonus grids,
// in that order. Any failure (a missing table or column, a measure whose category does not exist,
// two rows with one key, a database error) empties the catalogue again and raises EKORError
// "Erreur d’initialisation de KOR-Database : " followed by the failure's message.
void LoadCatalogue(TOVDatabase& db, TOVKORCatalogue& catalogue);

// The statements the loading runs, exposed so that tests and tools can check the catalogue's
// schema against them.
namespace KORCatalogueSql {
extern const QString Mesure;
extern const QString MesureChoix;
extern const QString GroupeMesureValidation;
extern const QString GroupeMesureValidationMesure;
extern const QString DisponibiliteMesureVocation;
extern const QString GainControle;
// The bonus grid of a nature (NouveauBatiment or BatimentExistant); another nature is a range error.
QString AppuiGrille(TOVKORNature nature);
} // namespace KORCatalogueSql
