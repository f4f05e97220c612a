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
    for (TOVMesureColonne c : colonnes)
        champs << Champ(TOVMesureGrille::Caption(c));
    csv += champs.join(QLatin1Char(';')) + fin;
    for (const TOVMesureGrilleRow* row : rows) {
        champs.clear();
        for (TOVMesureColonne c : colonnes) {
            const TOVMesureNombre kind = TOVMesureGrille::NombreCsv(c);
            const std::optional<double>& key = row->Key(c);
            if (kind != TOVMesureNombre::Aucun && key && std::isfinite(*key))
                champs << nombre(*key, kind);
            else
                champs << Champ(row->Affiche(c));
        }
        csv += champs.join(QLatin1Char(';')) + fin;
    }
    return csv;
}

} // namespace TOVCsv
