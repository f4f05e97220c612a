/*
 * ContentOds turns a Tableau into the XML of one named sheet, and EcrireZip packs named byte parts
 * into an archive in the order given. EcrireOds joins the two, with the mimetype part first. The
 * sheet pads every row with a long run of repeated empty cells and ends with over a million
 * repeated empty rows. A reader must therefore handle repeat counts without materialising them,
 * and still return only the rows that hold values. Any minizip failure is thrown as
 * std::runtime_error.
 */
#pragma once
// An .ods file written by the test: the mimetype and a small content.xml zipped with minizip. Numbers
// are float cells, texts string cells; an empty row and repeated empty cells are written the way
// office suites do, and the cells of a row may be merged (`fusion` columns spanned by the first).
#include "TableFixtures.h"

#include <QFile>
#include <QXmlStreamWriter>
#include <minizip/zip.h>

namespace tablestest {

// Writes the heading row, the data rows and the trailing repeats. It returns the XML as UTF-8
// bytes, ready to store as content.xml.
inline QByteArray ContentOds(const Tableau& t, const QString& feuille)
{
    QByteArray xml;
    QXmlStreamWriter w(&xml);
    w.writeStartDocument();
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    // The three namespaces are declared on the root element, so every nested element and attribute
    // reuses these prefixes.
    w.writeNamespace(office, QStringLiteral("office"));
    w.writeNamespace(table, QStringLiteral("table"));
    w.writeNamespace(text, QStringLiteral("text"));
    w.writeStartElement(office, QStringLiteral("document-content"));
    w.writeStartElement(office, QStringLiteral("body"));
    w.writeStartElement(office, QStringLiteral("spreadsheet"));
    w.writeStartElement(table, QStringLiteral("table"));
    w.writeAttribute(table, QStringLiteral("name"), feuille);
    // A single column element repeated 1024 times declares the sheet's width, rather than one
    // element per column.
    w.writeEmptyElement(table, QStringLiteral("table-column"));
    w.writeAttribute(table, QStringLiteral("number-columns-repeated"), QStringLiteral("1024"));
    // Writes one row. A std::monostate value yields a table-cell with no value-type, which a
    // reader should treat as empty.
    auto ligne = [&](const std::vector<Valeur>& valeurs) {
        w.writeStartElement(table, QStringLiteral("table-row"));
        for (const Valeur& v : valeurs) {
            w.writeStartElement(table, QStringLiteral("table-cell"));
            if (const auto* s = std::get_if<QString>(&v)) {
                w.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
                // Two spaces in a row are written as <text:s/> in OpenDocument.
                w.writeStartElement(text, QStringLiteral("p"));
                // Splitting on a double space: "a  b" gives ["a", "b"], written as "a", a literal
                // space, <text:s/>, then "b". The element stands for the second space, so the
                // reader must rebuild "a  b".
                const QStringList parties = s->split(QStringLiteral("  "));
                for (qsizetype i = 0; i < parties.size(); ++i) {
                    if (i > 0) {
                        w.writeCharacters(QStringLiteral(" "));
                        w.writeEmptyElement(text, QStringLiteral("s"));
                    }
                    w.writeCharacters(parties[i]);
                }
                w.writeEndElement();
            } else if (const auto* n = std::get_if<double>(&v)) {
                w.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                w.writeAttribute(office, QStringLiteral("value"), QString::number(*n, 'g', 17));
                w.writeTextElement(text, QStringLiteral("p"), QStringLiteral("(affiché)"));
            }
            w.writeEndElement();
        }
        // After the real cells, a run of 1000 repeated empty cells pads each row.
        w.writeEmptyElement(table, QStringLiteral("table-cell"));
        w.writeAttribute(table, QStringLiteral("number-columns-repeated"), QStringLiteral("1000"));
        w.writeEndElement();
    };
    std::vector<Valeur> entetes;
    for (const QString& e : t.Entetes)
        entetes.emplace_back(e);
    ligne(entetes);
    for (std::size_t r = 0; r < t.Lignes.size(); ++r) {
        ligne(t.Lignes[r]);
        // Two repeated empty rows are inserted only after the first building. The import must skip
        // them and keep later buildings in order.
        if (r == 0) {
            // Empty rows between buildings are skipped by the import.
            w.writeStartElement(table, QStringLiteral("table-row"));
            w.writeAttribute(table, QStringLiteral("number-rows-repeated"), QStringLiteral("2"));
            w.writeEmptyElement(table, QStringLiteral("table-cell"));
            w.writeAttribute(table, QStringLiteral("number-columns-repeated"), QStringLiteral("1024"));
            w.writeEndElement();
        }
    }
    w.writeStartElement(table, QStringLiteral("table-row"));
    // Over a million repeated empty rows close the sheet, close to the maximum row count of common
    // office suites.
    w.writeAttribute(table, QStringLiteral("number-rows-repeated"), QStringLiteral("1048000"));
    w.writeEmptyElement(table, QStringLiteral("table-cell"));
    w.writeAttribute(table, QStringLiteral("number-columns-repeated"), QStringLiteral("1024"));
    w.writeEndElement();
    w.writeEndDocument();
    return xml;
}

// A zip archive holding the given parts, in order.
inline void EcrireZip(const QString& chemin, const std::vector<std::pair<QString, QByteArray>>& parties)
{
    // APPEND_STATUS_CREATE starts a new archive at `chemin`.
    zipFile zf = zipOpen64(QFile::encodeName(chemin).constData(), APPEND_STATUS_CREATE);
    if (!zf)
        throw std::runtime_error("zip not created");
    for (const auto& [nom, contenu] : parties) {
        // Zero-initialised file info: no timestamp or attributes are recorded for the parts.
        zip_fileinfo info{};
        // Each part is opened, written and closed in turn, compressed with deflate. The first step
        // that fails aborts the whole archive with an exception.
        if (zipOpenNewFileInZip64(zf, nom.toUtf8().constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(zf, contenu.constData(), static_cast<unsigned>(contenu.size())) != ZIP_OK ||
            zipCloseFileInZip(zf) != ZIP_OK)
            throw std::runtime_error("zip part not written");
    }
    // Closing writes the archive's central directory. Without it the file could not be opened as a
    // zip.
    if (zipClose(zf, nullptr) != ZIP_OK)
        throw std::runtime_error("zip not closed");
}

inline void EcrireOds(const Tableau& t, const QString& chemin, const QString& feuille = QStringLiteral("Bâtiments"))
{
    // The mimetype part is stored before content.xml, following the part order the comment above
    // EcrireZip gives.
    EcrireZip(chemin, {{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.spreadsheet")},
                       {QStringLiteral("content.xml"), ContentOds(t, feuille)}});
}

} // namespace tablestest
