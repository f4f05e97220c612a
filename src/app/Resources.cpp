/*
 * Tries the sources in order; the first that yields data fills the buffer and returns its number.
 * A loose file therefore shadows the same resource in any rcc file, and both shadow the built-in
 * one. Each external rcc file is mapped only while one lookup reads it.
 */
#include "app/Resources.h"

#include "app/KORError.h"
#include "app/Logging.h"
#include "app/Texts.h"

#include <QAtomicInteger>
#include <QFile>
#include <QFileInfo>
#include <QResource>

namespace {
void fill(QBuffer& ms, const QByteArray& data)
{
    if (ms.isOpen())
        ms.close();
    ms.setData(data);
    ms.open(QIODevice::ReadWrite);
    ms.seek(ms.size());
}

bool readFile(const QString& path, QByteArray& data)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return true;
}

// The external resource file is registered under a root of its own for one lookup only, so that it can
// never shadow the resources built into the program nor stay mapped after the lookup.
bool readFromLibrary(const QString& library, const QString& name, QByteArray& data)
{
    // The atomic counter gives every lookup its own root, so lookups running at the same time
    // never share a mount point.
    static QAtomicInteger<int> counter;
    const QString root = QStringLiteral("/kor-ressources-lib-%1").arg(counter.fetchAndAddRelaxed(1));
    if (!QResource::registerResource(library, root)) {
        qCWarning(lcApp) << "Resource file not loadable:" << library;
        return false;
    }
    // The isFile test keeps a missing name or a folder from being read.
    const bool found = QFileInfo(QStringLiteral(":%1/%2/%3").arg(root, VexaResources::Prefix, name)).isFile() &&
                       readFile(QStringLiteral(":%1/%2/%3").arg(root, VexaResources::Prefix, name), data);
    QResource::unregisterResource(library, root);
    return found;
}
} // namespace

namespace VexaResources {
int LoadRessource(const QStringList& folders, QBuffer& ms, const QString& RessourceName, const QString& Filename)
{
    QByteArray data;
    if (!Filename.isEmpty()) {
        for (const QString& folder : folders) {
            // No separator is inserted between folder and FolderName, so each folder must end with
            // one.
            const QString path = folder + FolderName + u'/' + Filename;
            if (QFileInfo(path).isFile() && readFile(path, data)) {
                fill(ms, data);
                return 1;
            }
        }
    }
    if (!RessourceName.isEmpty()) {
        for (const QString& folder : folders) {
            const QString library = folder + LibraryName;
            if (QFileInfo(library).isFile() && readFromLibrary(library, RessourceName, data)) {
                fill(ms, data);
                return 2;
            }
        }
        const QString builtIn = QStringLiteral(":/%1/%2").arg(Prefix, RessourceName);
        // An empty built-in resource counts as missing, whereas an empty file from the first two
        // sources is returned.
        if (QFileInfo(builtIn).isFile() && readFile(builtIn, data) && !data.isEmpty()) {
            fill(ms, data);
            return 3;
        }
    }
    // Also reached when both names are empty.
    throw EKORError(AppTexts::RessourcesIntrouvables);
}
} // namespace VexaResources
