#include "tables/Archive.h"

#include "app/KORError.h"
#include "tables/TableData.h"
#include "tables/Texts.h"

#include <quazip.h>
#include <quazipfile.h>

TTableArchive::TTableArchive(const QByteArray& bytes) : m_bytes(bytes), m_buffer(&m_bytes)
{
    m_zip = std::make_unique<QuaZip>(&m_buffer);
    if (!m_zip->open(QuaZip::mdUnzip))
        throw EKORError(KORTablesTexts::ArchiveIllisible);
}

TTableArchive::~TTableArchive()
{
    m_zip->close();
}

bool TTableArchive::Contient(const QString& nom) const
{
    return m_zip->setCurrentFile(nom);
}

QByteArray TTableArchive::Lire(const QString& nom) const
{
    if (!m_zip->setCurrentFile(nom))
        throw EKORError(KORTablesTexts::PartieManquante.arg(nom));
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        throw EKORError(KORTablesTexts::PartieManquante.arg(nom));
    QByteArray content;
    char chunk[65536];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            file.close();
            throw EKORError(KORTablesTexts::ArchiveIllisible);
        }
        if (n == 0)
            break;
        if (content.size() + n > TTableLimits::OctetsParPartie) {
            file.close();
            throw EKORError(KORTablesTexts::PartieTropGrande.arg(nom));
        }
        content.append(chunk, static_cast<qsizetype>(n));
    }
    file.close();
    if (file.getZipError() != UNZ_OK)
        throw EKORError(KORTablesTexts::ArchiveIllisible);
    return content;
}
