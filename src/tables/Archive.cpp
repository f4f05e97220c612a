/*
 * Lets minizip read a zip archive held in memory by giving it callbacks that read and seek in
 * m_memoire, then reads named parts through the unz functions. The archive object owns the bytes
 * and the position that every callback shares. Contient leaves the found part current, and Lire
 * relies on that before it opens, inflates and closes the part.
 */
#include "tables/Archive.h"

#include "app/KORError.h"
#include "tables/TableData.h"
#include "tables/Texts.h"

#include <algorithm>
#include <cstring>
#include <minizip/unzip.h>

namespace {

using Memoire = TTableArchive::Memoire;

// minizip's file functions over the bytes in memory: read and seek only.
voidpf ZCALLBACK ouvrir(voidpf opaque, const void*, int)
{
    // The file name is ignored: the opaque pointer is the memory itself, so each open starts at
    // its first byte.
    auto* memoire = static_cast<Memoire*>(opaque);
    memoire->Position = 0;
    return memoire;
}

uLong ZCALLBACK lire(voidpf, voidpf stream, void* buffer, uLong taille)
{
    auto* memoire = static_cast<Memoire*>(stream);
    const qint64 reste = memoire->Octets.size() - memoire->Position;
    // Copies at most what remains; a position at or past the end copies nothing and returns 0.
    const qint64 n = std::min<qint64>(static_cast<qint64>(taille), std::max<qint64>(reste, 0));
    if (n > 0)
        std::memcpy(buffer, memoire->Octets.constData() + memoire->Position, static_cast<std::size_t>(n));
    memoire->Position += n;
    return static_cast<uLong>(n);
}

uLong ZCALLBACK ecrire(voidpf, voidpf, const void*, uLong)
{
    // Writing is not supported: every write reports 0 bytes written.
    return 0;
}

ZPOS64_T ZCALLBACK position(voidpf, voidpf stream)
{
    return static_cast<ZPOS64_T>(static_cast<Memoire*>(stream)->Position);
}

long ZCALLBACK deplacer(voidpf, voidpf stream, ZPOS64_T offset, int origine)
{
    auto* memoire = static_cast<Memoire*>(stream);
    qint64 base = 0;
    if (origine == ZLIB_FILEFUNC_SEEK_CUR)
        base = memoire->Position;
    else if (origine == ZLIB_FILEFUNC_SEEK_END)
        base = memoire->Octets.size();
    // An offset larger than the whole archive is refused before the addition, whatever the origin;
    // SEEK_END with offset 0 on 1000 bytes lands at 1000, the end, which is allowed.
    if (offset > static_cast<ZPOS64_T>(memoire->Octets.size()))
        return -1;
    const qint64 cible = base + static_cast<qint64>(offset);
    if (cible < 0 || cible > memoire->Octets.size())
        return -1;
    memoire->Position = cible;
    return 0;
}

int ZCALLBACK fermer(voidpf, voidpf)
{
    // Nothing to release: the bytes belong to the archive object.
    return 0;
}

int ZCALLBACK erreur(voidpf, voidpf)
{
    return 0;
}

unzFile zip(void* p)
{
    return static_cast<unzFile>(p);
}

} // namespace

TTableArchive::TTableArchive(const QByteArray& bytes)
{
    m_memoire.Octets = bytes;
    // The callbacks reach m_memoire through its address, which stays valid because the archive can
    // be neither copied nor moved.
    zlib_filefunc64_def fonctions{ouvrir, lire, ecrire, position, deplacer, fermer, erreur, &m_memoire};
    m_zip = unzOpen2_64("", &fonctions);
    if (!m_zip)
        throw EKORError(KORTablesTexts::ArchiveIllisible);
}

TTableArchive::~TTableArchive()
{
    unzClose(zip(m_zip));
}

bool TTableArchive::Contient(const QString& nom) const
{
    // The last argument asks for a case-sensitive match of the part's name.
    return unzLocateFile(zip(m_zip), nom.toUtf8().constData(), 1) == UNZ_OK;
}

QByteArray TTableArchive::Lire(const QString& nom) const
{
    if (!Contient(nom) || unzOpenCurrentFile(zip(m_zip)) != UNZ_OK)
        throw EKORError(KORTablesTexts::PartieManquante.arg(nom));
    QByteArray content;
    char chunk[65536];
    for (;;) {
        const int n = unzReadCurrentFile(zip(m_zip), chunk, sizeof chunk);
        if (n < 0) {
            unzCloseCurrentFile(zip(m_zip));
            throw EKORError(KORTablesTexts::ArchiveIllisible);
        }
        if (n == 0)
            break;
        // Checked before appending, so content never exceeds OctetsParPartie; the current part is
        // closed before each throw.
        if (content.size() + n > TTableLimits::OctetsParPartie) {
            unzCloseCurrentFile(zip(m_zip));
            throw EKORError(KORTablesTexts::PartieTropGrande.arg(nom));
        }
        content.append(chunk, n);
    }
    // A part whose check sum does not match its content is damaged.
    if (unzCloseCurrentFile(zip(m_zip)) != UNZ_OK)
        throw EKORError(KORTablesTexts::ArchiveIllisible);
    return content;
}
