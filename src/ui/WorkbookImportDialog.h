#pragma once
// The dialog that shows what a table of buildings gave: the buildings read, with the import's notices,
// and "Créer le projet"; or, when cells were refused, the list of every refusal, which the user may
// copy to correct the file, and "Fermer". It shows a result of the import rules (tables/) and decides
// nothing itself. "Aide" and F1 open the help page of the import. Made and run by
// KORWorkbook::ImporterDepuisClasseur.
#include <QDialog>

struct TImportBatiments;

class TWorkbookImportDialog : public QDialog
{
    Q_OBJECT
public:
    // The help page of the import ("Créer un projet à partir d'un classeur").
    static constexpr int HelpContext = 10901;

    TWorkbookImportDialog(const TImportBatiments& resultat, const QString& nomFichier, QWidget* parent = nullptr);
};
