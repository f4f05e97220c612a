#include "app/WholeFile.h"

#include "app/SafeFile.h"

#include <QSaveFile>

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason)
{
    // QSaveFile would put a regular file in place of a device or a FIFO.
    if (const QString refusal = KORSafeFile::NonRegularRefusal(path); !refusal.isEmpty()) {
        if (reason)
            *reason = refusal;
        return false;
    }
    QSaveFile file(path);
    // The flush sends the buffered bytes to the disk; its failure must stop the commit, which does
    // not check it and would put a cut file in place of the old one.
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!written) {
        if (reason)
            *reason = file.errorString();
        file.cancelWriting();
    }
    return written;
}
