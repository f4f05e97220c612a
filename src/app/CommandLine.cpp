/*
 * Splits each argument by its first character: plain text goes to Params in order, while a leading
 * dash or slash makes a switch whose name and optional value go into the options. ResolveUserPath
 * anchors a user-given path to the start folder.
 */
#include "app/CommandLine.h"

#include "app/Logging.h"

#include <QDir>

TVexaCommandLine ParseCommandLine(const QStringList& args)
{
    TVexaCommandLine result;
    for (const QString& arg : args) {
        const bool dash = arg.startsWith(u'-');
        const bool slash = arg.startsWith(u'/');
        if (!dash && !slash) {
            result.Params << arg;
            continue;
        }
        // "-out:a.txt" gives rest "out:a.txt" and colon 3, so the name is "out" and the value is
        // "a.txt"; "/A" has colon -1, so it sets A with no value.
        const QString rest = arg.mid(1);
        const qsizetype colon = rest.indexOf(u':');
        const QString name = colon < 0 ? rest : rest.left(colon);
        // An absolute path such as "/home/marie/projet.ovniv" is not a switch: switch names hold neither
        // "/" nor ".".
        if (slash && (name.contains(u'/') || name.contains(u'.'))) {
            result.Params << arg;
            continue;
        }
        // "-" and "-:x" both end here, so the value of a nameless switch is dropped too.
        if (name.isEmpty()) {
            qCWarning(lcApp) << "Command-line switch without a name ignored";
            continue;
        }
        result.Options.SetSwitch(name);
        if (colon >= 0)
            result.Options.SetValue(name, rest.mid(colon + 1));
    }
    return result;
}

QString ResolveUserPath(const QString& folder, const QString& path)
{
    if (path.isEmpty())
        return path;
    // Example: folder "/tmp" and path "../x" give "/x"; an absolute path ignores the folder.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(path));
}
