#pragma once
// An .xlsx file being written through libxlsxwriter: sheets, texts, numbers, a bold heading format,
// column widths and drop-down lists. The workbook is written under a temporary name beside the target
// and renamed onto it only once complete, so a failure leaves any previous file as it was. A failure
// raises EKORError with the system's message naming the file.
#include <QString>
#include <QStringList>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class TXlsxWriter
{
public:
    explicit TXlsxWriter(const QString& chemin);
    ~TXlsxWriter(); // without Fermer, the temporary file is removed and the target left untouched
    TXlsxWriter(const TXlsxWriter&) = delete;
    TXlsxWriter& operator=(const TXlsxWriter&) = delete;

    // A new sheet, written after the others; later calls write into it.
    void Feuille(const QString& nom);
    // A heading row in bold, the panes frozen below it, each column `largeur` characters wide at least.
    void Entetes(int ligne, const QStringList& entetes, double largeur = 14.0);
    void Texte(int ligne, int colonne, const QString& texte);
    void Nombre(int ligne, int colonne, double valeur);
    void Largeur(int premiere, int derniere, double largeur);
    // A drop-down list on the cells [premiereLigne, derniereLigne] of a column: the values of
    // `valeurs`, or the cells a formula names ("=Feuille!$B$2:$B$9").
    void Liste(int colonne, int premiereLigne, int derniereLigne, const QStringList& valeurs);
    void ListeFormule(int colonne, int premiereLigne, int derniereLigne, const QString& formule);
    // Writes the workbook and puts it in place of the target.
    void Fermer();

private:
    void verifier(int erreur) const;

    QString m_chemin;
    QString m_temporaire;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_feuille = nullptr;
    lxw_format* m_gras = nullptr;
};
