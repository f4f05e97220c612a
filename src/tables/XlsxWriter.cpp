/*
 * Wraps libxlsxwriter to write a workbook into a temporary file beside the target, which is moved
 * into place only when Fermer succeeds. Until that final rename the target is left as it was.
 * Calls follow an order: Feuille opens a sheet, the write calls fill it, and Fermer ends the
 * workbook. Every library error code goes through verifier and becomes an EKORError naming the
 * target.
 */
#include "tables/XlsxWriter.h"

#include "app/KORError.h"
#include "tables/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>
#include <xlsxwriter.h>

TXlsxWriter::TXlsxWriter(const QString& chemin) : m_chemin(chemin)
{
    const QFileInfo cible(chemin);
    // A name of our own beside the target: the rename that puts it in place stays on one file system.
    QTemporaryFile reserve(cible.absolutePath() + QStringLiteral("/.") + cible.fileName() + QStringLiteral(".XXXXXX"));
    // The file is closed at once but kept, so its name stays reserved for the library to write
    // over.
    reserve.setAutoRemove(false);
    if (!reserve.open())
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(chemin, reserve.errorString()));
    m_temporaire = reserve.fileName();
    reserve.close();
    m_workbook = workbook_new(QFile::encodeName(m_temporaire).constData());
    if (!m_workbook) {
        // Autoremove is off, so the reserved file must be removed here or it would stay behind.
        QFile::remove(m_temporaire);
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(chemin, QStringLiteral("classeur non créé")));
    }
    // Bold, wrapped format for heading cells, created in the workbook.
    m_gras = workbook_add_format(m_workbook);
    format_set_bold(m_gras);
    format_set_text_wrap(m_gras);
}

TXlsxWriter::~TXlsxWriter()
{
    // m_workbook is still set only when Fermer was never called, so the partial workbook is closed
    // to free it and its file discarded; the target is untouched.
    if (m_workbook) {
        workbook_close(m_workbook);
        QFile::remove(m_temporaire);
    }
}

void TXlsxWriter::verifier(int erreur) const
{
    if (erreur != LXW_NO_ERROR)
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(
            m_chemin, QString::fromUtf8(lxw_strerror(static_cast<lxw_error>(erreur)))));
}

void TXlsxWriter::Feuille(const QString& nom)
{
    // Every later write goes to this sheet until the next call.
    m_feuille = workbook_add_worksheet(m_workbook, nom.toUtf8().constData());
    if (!m_feuille)
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(m_chemin, nom));
}

void TXlsxWriter::Entetes(int ligne, const QStringList& entetes, double largeur)
{
    for (int c = 0; c < entetes.size(); ++c) {
        verifier(worksheet_write_string(m_feuille, static_cast<lxw_row_t>(ligne), static_cast<lxw_col_t>(c),
                                        entetes[c].toUtf8().constData(), m_gras));
        // Each column is at least 0.9 per character of its heading, e.g. a 30-character heading
        // gives 27 when largeur is smaller.
        Largeur(c, c, std::max(largeur, entetes[c].size() * 0.9));
    }
    // Freezes the rows down to and including the heading row, so they stay visible while
    // scrolling.
    worksheet_freeze_panes(m_feuille, static_cast<lxw_row_t>(ligne + 1), 0);
}

void TXlsxWriter::Texte(int ligne, int colonne, const QString& texte)
{
    // An empty text writes no cell, leaving it blank rather than holding an empty string.
    if (texte.isEmpty())
        return;
    verifier(worksheet_write_string(m_feuille, static_cast<lxw_row_t>(ligne), static_cast<lxw_col_t>(colonne),
                                    texte.toUtf8().constData(), nullptr));
}

void TXlsxWriter::Nombre(int ligne, int colonne, double valeur)
{
    verifier(worksheet_write_number(m_feuille, static_cast<lxw_row_t>(ligne), static_cast<lxw_col_t>(colonne), valeur,
                                    nullptr));
}

void TXlsxWriter::Largeur(int premiere, int derniere, double largeur)
{
    verifier(worksheet_set_column(m_feuille, static_cast<lxw_col_t>(premiere), static_cast<lxw_col_t>(derniere),
                                  largeur, nullptr));
}

void TXlsxWriter::Liste(int colonne, int premiereLigne, int derniereLigne, const QStringList& valeurs)
{
    std::vector<QByteArray> textes;
    for (const QString& v : valeurs)
        textes.push_back(v.toUtf8());
    std::vector<char*> pointeurs;
    // Pointers are taken only after textes is complete, so no reallocation moves the bytes they
    // point to; textes lives until the library call returns.
    for (QByteArray& t : textes)
        pointeurs.push_back(t.data());
    // The library reads value_list up to this null pointer.
    pointeurs.push_back(nullptr);
    lxw_data_validation validation{};
    validation.validate = LXW_VALIDATION_TYPE_LIST;
    validation.value_list = pointeurs.data();
    verifier(worksheet_data_validation_range(m_feuille, static_cast<lxw_row_t>(premiereLigne),
                                             static_cast<lxw_col_t>(colonne), static_cast<lxw_row_t>(derniereLigne),
                                             static_cast<lxw_col_t>(colonne), &validation));
}

void TXlsxWriter::ListeFormule(int colonne, int premiereLigne, int derniereLigne, const QString& formule)
{
    // texte keeps the formula bytes alive for the duration of the call.
    QByteArray texte = formule.toUtf8();
    lxw_data_validation validation{};
    validation.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
    validation.value_formula = texte.data();
    verifier(worksheet_data_validation_range(m_feuille, static_cast<lxw_row_t>(premiereLigne),
                                             static_cast<lxw_col_t>(colonne), static_cast<lxw_row_t>(derniereLigne),
                                             static_cast<lxw_col_t>(colonne), &validation));
}

void TXlsxWriter::Fermer()
{
    const lxw_error erreur = workbook_close(m_workbook);
    // Cleared before the result is checked, so the destructor never closes the workbook a second
    // time.
    m_workbook = nullptr;
    if (erreur != LXW_NO_ERROR) {
        QFile::remove(m_temporaire);
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(m_chemin, QString::fromUtf8(lxw_strerror(erreur))));
    }
    // The reserved name was private to the user; the workbook is an ordinary document.
    QFile::setPermissions(m_temporaire, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                            QFileDevice::ReadOther);
    // std::filesystem::rename replaces a file already at the target, and since both names are on
    // one file system the switch is a single step.
    std::error_code code;
    std::filesystem::rename(QFile::encodeName(m_temporaire).toStdString(), QFile::encodeName(m_chemin).toStdString(),
                            code);
    if (code) {
        // A failed rename leaves the target as it was and removes the written copy.
        QFile::remove(m_temporaire);
        throw EKORError(KORTablesTexts::EcritureImpossible.arg(m_chemin, QString::fromStdString(code.message())));
    }
}
