/*
 * Reads an xlsx archive by following its relationships. The root relationships give the workbook
 * part, and the workbook's relationships give the sheet parts and the shared strings. Each sheet's
 * XML is then walked cell by cell into a TTableSheetBuilder. Shared strings are read once for all
 * sheets, and one counter local to Lire carries the cell limit across every sheet. Merged ranges
 * are applied after a sheet is read, once its extent is known, and each part ends with
 * TXmlPart::VerifierFin so that a malformed part stops the read.
 */
#include "tables/XlsxReader.h"

#include "app/KORError.h"
#include "tables/Archive.h"
#include "tables/Texts.h"
#include "tables/XmlPart.h"

#include <QDir>
#include <QHash>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

namespace {

// A sheet as listed in the workbook: its tab name and the archive path of its part.
struct SheetRef
{
    QString Nom;
    QString Chemin;
};

// A relationship target made a path inside the archive, from the folder of the part that names it.
QString resoudre(const QString& dossier, const QString& cible)
{
    // "/xl/worksheets/sheet1.xml" loses its leading slash; "worksheets/sheet1.xml" from "xl"
    // becomes "xl/worksheets/sheet1.xml", and cleanPath folds any "..".
    if (cible.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(cible.mid(1));
    return QDir::cleanPath(dossier.isEmpty() ? cible : dossier + QLatin1Char('/') + cible);
}

QString dossierDe(const QString& chemin)
{
    // "xl/workbook.xml" gives "xl"; a part at the archive root gives an empty folder.
    const qsizetype slash = chemin.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : chemin.left(slash);
}

// The relationships of a part: id → target path, and type → target path of the first of each type.
struct Relations
{
    QHash<QString, QString> ParId;
    QHash<QString, QString> ParType; // by the last segment of the type ("worksheet", "sharedStrings")
};

Relations lireRelations(const TTableArchive& archive, const QString& partie, const QString& dossierSource)
{
    Relations relations;
    // A missing relationships part gives empty relations, so the caller falls back on its
    // defaults.
    if (!archive.Contient(partie))
        return relations;
    QXmlStreamReader xml(archive.Lire(partie));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const auto attributes = xml.attributes();
            const QString cible = resoudre(dossierSource, attributes.value(QLatin1String("Target")).toString());
            // Only the segment after the last '/' of the type URI is kept, which is the key the
            // caller looks up.
            const QString type = attributes.value(QLatin1String("Type")).toString().section(QLatin1Char('/'), -1);
            relations.ParId.insert(attributes.value(QLatin1String("Id")).toString(), cible);
            // The first relationship of a type wins; later ones of the same type are reachable
            // only by id.
            if (!relations.ParType.contains(type))
                relations.ParType.insert(type, cible);
        }
    }
    TXmlPart::VerifierFin(xml, partie);
    return relations;
}

// The relationship id of a <sheet>: the attribute "id" of the relationships namespace.
QString idRelation(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
            return a.value().toString();
    return QString();
}

std::vector<SheetRef> lireClasseur(const TTableArchive& archive, const QString& chemin, const Relations& relations)
{
    std::vector<SheetRef> feuilles;
    QXmlStreamReader xml(archive.Lire(chemin));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            const QString cible = relations.ParId.value(idRelation(xml.attributes()));
            // A sheet whose id names no relationship is left out; the others keep workbook order.
            if (!cible.isEmpty())
                feuilles.push_back(SheetRef{xml.attributes().value(QLatin1String("name")).toString(), cible});
        }
    }
    TXmlPart::VerifierFin(xml, chemin);
    return feuilles;
}

// The text of an <si> or <is> element: its <t> runs, without the phonetic runs (<rPh>).
QString texteRiche(QXmlStreamReader& xml)
{
    QString texte;
    // Depth of nested <rPh> elements: a <t> inside any of them is phonetic and skipped.
    int phonetique = 0;
    const QString finNom = xml.name().toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetique;
            else if (xml.name() == QLatin1String("t") && phonetique == 0)
                texte += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetique;
            else if (xml.name() == finNom)
                break;
        }
    }
    return texte;
}

QStringList lireChaines(const TTableArchive& archive, const QString& chemin)
{
    QStringList chaines;
    if (chemin.isEmpty() || !archive.Contient(chemin))
        return chaines;
    QXmlStreamReader xml(archive.Lire(chemin));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            chaines.append(texteRiche(xml));
            // Bounded by the cell limit, since every shared string could be used by a cell.
            if (chaines.size() > TTableLimits::CellulesMax)
                throw EKORError(KORTablesTexts::ClasseurTropGrand);
        }
    }
    TXmlPart::VerifierFin(xml, chemin);
    return chaines;
}

TTableCell celluleDe(const QString& type, const QString& valeur, const QString& texteEnLigne, bool aValeur,
                     const QStringList& chaines)
{
    if (type == QLatin1String("inlineStr"))
        return TTableCell::FromText(texteEnLigne);
    // A cell with no <v> gives an empty text, which Set does not store.
    if (!aValeur)
        return TTableCell::FromText(QString());
    if (type == QLatin1String("s")) {
        bool ok = false;
        const qlonglong index = valeur.trimmed().toLongLong(&ok);
        // The index must be a whole number within the shared strings: with seven strings, "7"
        // fails because the last index is 6.
        if (!ok || index < 0 || index >= chaines.size())
            throw EKORError(KORTablesTexts::ChaineInconnue.arg(valeur.left(20)));
        return TTableCell::FromText(chaines.at(static_cast<qsizetype>(index)));
    }
    if (type == QLatin1String("b"))
        return TTableCell::FromBoolean(valeur.trimmed() == QLatin1String("1"));
    if (type.isEmpty() || type == QLatin1String("n")) {
        bool ok = false;
        const double nombre = valeur.trimmed().toDouble(&ok);
        // Infinite or NaN values, and a value that does not read as a double, fall through to
        // text.
        if (ok && std::isfinite(nombre))
            return TTableCell::FromNumber(nombre);
    }
    // "str" (text result of a formula), "e" (an error such as #N/A), "d" (a date written out), or a
    // number that does not read: the text as written.
    return TTableCell::FromText(valeur);
}

void fusionner(TTableSheetBuilder& feuille, const QString& plage, int derniereLigne, int derniereColonne)
{
    const auto debut = TXmlPart::Reference(plage.section(QLatin1Char(':'), 0, 0));
    const auto fin = TXmlPart::Reference(plage.section(QLatin1Char(':'), 1, 1));
    if (!debut || !fin)
        return;
    const TTableCell* source = feuille.Get(debut->first, debut->second);
    if (!source)
        return;
    // Only cells still empty take the value, so A1:C2 with a value in A1 fills B1, C1, A2, B2 and
    // C2 unless they hold their own; each filled cell counts toward the cell limit.
    const TTableCell valeur = *source;
    // Only as far as the sheet holds values: a merge over a whole column adds nothing below the table.
    for (int ligne = debut->first; ligne <= std::min(fin->first, derniereLigne); ++ligne)
        for (int colonne = debut->second; colonne <= std::min(fin->second, derniereColonne); ++colonne)
            if ((ligne != debut->first || colonne != debut->second) && !feuille.Get(ligne, colonne))
                feuille.Set(ligne, colonne, valeur);
}

TTableSheet lireFeuille(const TTableArchive& archive, const SheetRef& ref, const QStringList& chaines, int* compteur)
{
    TTableSheetBuilder feuille(ref.Nom, compteur);
    QXmlStreamReader xml(archive.Lire(ref.Chemin));
    QStringList fusions;
    // ligne and colonne carry the position for rows and cells without an "r" attribute; colonne
    // starts at -1 so the first unreferenced cell of a row lands in column 0.
    int ligne = 0;
    int colonne = -1;
    int derniereLigne = 0;
    int derniereColonne = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringView nom = xml.name();
        if (nom == QLatin1String("row")) {
            bool ok = false;
            const int r = xml.attributes().value(QLatin1String("r")).toInt(&ok);
            // A row without a readable number follows the previous one, e.g. row 3 then an
            // unnumbered row gives 4.
            ligne = ok ? r : ligne + 1;
            colonne = -1;
        } else if (nom == QLatin1String("c")) {
            const QString reference = xml.attributes().value(QLatin1String("r")).toString();
            if (!reference.isEmpty()) {
                const auto position = TXmlPart::Reference(reference);
                // A reference that is present but unreadable is refused rather than guessed.
                if (!position)
                    throw EKORError(KORTablesTexts::CelluleHorsFeuille);
                // An explicit reference sets both row and column, so a later cell without
                // reference continues from it.
                ligne = position->first;
                colonne = position->second;
            } else {
                ++colonne;
            }
            const QString type = xml.attributes().value(QLatin1String("t")).toString();
            QString valeur;
            QString texteEnLigne;
            bool aValeur = false;
            // Reads inside the <c> until its end tag: <v> holds the value or the shared-string
            // index and <is> an inline string; any other child, such as a formula <f>, is passed
            // over.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v")) {
                    valeur = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    aValeur = true;
                } else if (xml.name() == QLatin1String("is")) {
                    texteEnLigne = texteRiche(xml);
                }
            }
            const TTableCell cell = celluleDe(type, valeur, texteEnLigne, aValeur, chaines);
            // Empty cells are passed too, so a cell outside the sheet's limits raises even when it
            // holds nothing.
            feuille.Set(ligne, colonne, cell);
            // Only cells holding a value extend the extent that clips merged ranges.
            if (!cell.EstVide()) {
                derniereLigne = std::max(derniereLigne, ligne);
                derniereColonne = std::max(derniereColonne, colonne);
            }
        } else if (nom == QLatin1String("mergeCell")) {
            // Merges wait until the walk ends, when every cell value and the sheet's extent are
            // known.
            fusions.append(xml.attributes().value(QLatin1String("ref")).toString());
        }
    }
    TXmlPart::VerifierFin(xml, ref.Chemin);
    for (const QString& plage : fusions)
        fusionner(feuille, plage, derniereLigne, derniereColonne);
    return feuille.Sheet();
}

} // namespace

namespace TXlsxReader {

TTableWorkbook Lire(const QByteArray& bytes)
{
    const TTableArchive archive(bytes);
    const Relations racine = lireRelations(archive, QStringLiteral("_rels/.rels"), QString());
    // Without root relationships or an officeDocument entry, the usual path xl/workbook.xml is
    // tried.
    const QString classeur = racine.ParType.value(QStringLiteral("officeDocument"), QStringLiteral("xl/workbook.xml"));
    const QString dossier = dossierDe(classeur);
    // The relationships of a part "d/p.xml" are in "d/_rels/p.xml.rels".
    const QString nomRelations =
        QStringLiteral("_rels/") + classeur.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    // E.g. "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", whose targets resolve from "xl".
    const Relations relations =
        lireRelations(archive, dossier.isEmpty() ? nomRelations : dossier + QLatin1Char('/') + nomRelations, dossier);
    // With no sharedStrings relationship the path is empty and no strings are read; any "s" cell
    // then fails its index check.
    const QStringList chaines = lireChaines(archive, relations.ParType.value(QStringLiteral("sharedStrings")));
    TTableWorkbook workbook;
    // One counter for the whole workbook, passed to each sheet's builder.
    int compteur = 0;
    for (const SheetRef& ref : lireClasseur(archive, classeur, relations))
        workbook.push_back(lireFeuille(archive, ref, chaines, &compteur));
    return workbook;
}

} // namespace TXlsxReader
