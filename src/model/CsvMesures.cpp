#include "model/CsvMesures.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {

// The spreadsheet's locale, whatever the user's: the file is for a French-locale spreadsheet.
QString nombre(double value, TOVMesureNombre kind)
{
    static const QLocale locale = [] {
        QLocale l(QLocale::French, QLocale::Canada);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    switch (kind) {
    case TOVMesureNombre::Entier:
        return locale.toString(value, 'f', 0);
    case TOVMesureNombre::Decimal2:
        return locale.toString(value, 'f', 2);
    case TOVMesureNombre::Reel:
        return locale.toString(value, 'g', 15);
    case TOVMesureNombre::Aucun:
        break;
    }
    return QString();
}

using Col = TOVMesureColonne;

// Whether a column's rows hold values of several units, written in a unit column of their own.
bool uniteParLigne(Col c)
{
    return c == Col::Portee || c == Col::Puissance;
}

// Whether a column holds the entered value of an input kind: a number only when the row says so
// (a list choice's description is a text).
bool valeurSaisie(Col c)
{
    return uniteParLigne(c) || c == Col::FluxLumineux || c == Col::Longueur || c == Col::Capacite;
}

// The unit a column's numbers share when its caption does not already name it.
QString uniteDeColonne(Col c)
{
    switch (c) {
    case Col::FluxLumineux:
        return QStringLiteral("lumens");
    case Col::Longueur:
        return QStringLiteral("pi");
    case Col::Capacite:
        return QStringLiteral("TR");
    case Col::GainElectriqueOld:
        return QStringLiteral("kWh");
    case Col::AppuiMesure:
        return QStringLiteral("$");
    default:
        return QString();
    }
}

QString entete(Col c)
{
    const QString caption = TOVMesureGrille::Caption(c);
    const QString unite = uniteDeColonne(c);
    return unite.isEmpty() ? caption : caption + QStringLiteral(" (") + unite + QLatin1Char(')');
}

// The number of a cell, or nothing when the cell holds a text or no value.
std::optional<double> nombreDe(const TOVMesureGrilleRow& row, Col c)
{
    const std::optional<double>& key = row.Key(c);
    if (TOVMesureGrille::NombreCsv(c) == TOVMesureNombre::Aucun || !key || !std::isfinite(*key))
        return std::nullopt;
    if (valeurSaisie(c) && !row.Unite(c))
        return std::nullopt;
    return key;
}

} // namespace

namespace TOVCsv {

QString Champ(const QString& text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString MesuresCsv(const std::vector<const TOVMesureGrilleRow*>& rows, const std::vector<TOVMesureColonne>& colonnes)
{
    const QString fin = QStringLiteral("\r\n");
    QString csv;
    QStringList champs;
    for (Col c : colonnes) {
        champs << Champ(entete(c));
        if (uniteParLigne(c))
            champs << Champ(QStringLiteral("Unité (%1)").arg(TOVMesureGrille::Caption(c)));
    }
    csv += champs.join(QLatin1Char(';')) + fin;
    for (const TOVMesureGrilleRow* row : rows) {
        champs.clear();
        for (Col c : colonnes) {
            const std::optional<double> valeur = nombreDe(*row, c);
            if (valeur)
                champs << nombre(*valeur, TOVMesureGrille::NombreCsv(c));
            else if (row->Affiche(c) == TOVMesureGrille::SansValeur())
                champs << QString(); // the grid's "---": no value
            else
                champs << Champ(row->Affiche(c).trimmed());
            if (uniteParLigne(c))
                champs << Champ(valeur ? row->Unite(c).value_or(QString()) : QString());
        }
        csv += champs.join(QLatin1Char(';')) + fin;
    }
    return csv;
}

} // namespace TOVCsv
