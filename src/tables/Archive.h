#pragma once
// The parts of a zip archive held in memory (an .xlsx or .ods workbook), read through QuaZip. Each part
// is read at most up to TTableLimits::OctetsParPartie, whatever size the archive declares, so that a
// small archive that inflates without end is refused instead of filling the memory.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

class QuaZip;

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

private:
    QByteArray m_bytes;
    mutable QBuffer m_buffer;
    std::unique_ptr<QuaZip> m_zip;
};
