#pragma once
// The parts of a zip archive held in memory (an .xlsx or .ods workbook), read through the minizip
// library. minizip, not QuaZip: libxlsxwriter, which writes the .xlsx files, links minizip, and QuaZip
// exports the same zip functions with other arguments, so the two cannot share one process. Each part
// is read at most up to TTableLimits::OctetsParPartie, whatever size the archive declares, so that a
// small archive that inflates without end is refused instead of filling the memory.
#include <QByteArray>
#include <QString>

class TTableArchive
{
public:
    // Opens the archive; bytes that are not a zip archive raise EKORError.
    explicit TTableArchive(const QByteArray& bytes);
    ~TTableArchive();
    TTableArchive(const TTableArchive&) = delete;
    TTableArchive& operator=(const TTableArchive&) = delete;

    bool Contient(const QString& nom) const;
    // The uncompressed part; a missing, unreadable or too large part raises EKORError.
    QByteArray Lire(const QString& nom) const;

    // Where minizip reads: the bytes and the position in them.
    struct Memoire
    {
        QByteArray Octets;
        qint64 Position = 0;
    };

private:
    Memoire m_memoire;
    void* m_zip = nullptr; // unzFile
};
