#pragma once
// Where the test, fuzz and benchmark programs find the files of the source tree (data/, fixtures,
// help pages) and the programs of the build. CMake writes both folders into "kor-paths.ini" beside
// each of these programs; they are read at run time, so that no object file carries a path of the
// clone and a clone at any other path reuses every object from the compiler cache.
//
// Header-only: the test programs, the fuzz programs and the benchmarks include it.
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace kor::test {

// The value of `key` in the kor-paths.ini beside the running program; ends the program with a
// message when the file or the key is missing, since every caller needs it to run at all.
inline QString BuildSetting(const QString& key)
{
    const QString folder = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QString path = folder + QStringLiteral("/kor-paths.ini");
    QFile file(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        const QString prefix = key + u'=';
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
    }
    std::fprintf(stderr, "%s: no '%s' (written by CMake at configure time)\n", qPrintable(path), qPrintable(key));
    std::exit(2);
}

// The file or folder at `relative` (e.g. "data/catalogue/schema.sql") in the source tree.
inline QString SourcePath(const char* relative)
{
    static const QString root = BuildSetting(QStringLiteral("source"));
    return root + u'/' + QString::fromUtf8(relative);
}

// The program `name` of the build (e.g. "kor"), in the folder of the executables.
inline QString BuiltProgram(const char* name)
{
    static const QString folder = BuildSetting(QStringLiteral("bin"));
    return folder + u'/' + QString::fromUtf8(name);
}

} // namespace kor::test
