#pragma once
// kor-cli show --changes: what moved since the file's last save (model/ChangementsCalcul.h), as the
// window's list in plain text (nothing when nothing moved) or as JSON: the versions, then one entry
// per figure with its building number, measure number, field, stored and recomputed values.
#include <QTextStream>

class TOVKORChangementsCalcul;

void WriteChangements(const TOVKORChangementsCalcul& changements, bool json, QTextStream& out);
